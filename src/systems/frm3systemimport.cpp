#include "systems/frm3systemimport.h"

#include "core/bettype_values.h"
#include "core/core_state.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/utilities.h"
#include "core/window_placement.h"
#include "core/window_titles.h"
#include "core/typed_names.h"
#include "platform/clipboard.h"
#include "platform/file_dialog.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "systems/guarantee_state.h"
#include "systems/system_editor_grid.h"
#include "systems/system_export.h"
#include "systems/system_overview.h"
#include "systems/system_save.h"
#include "systems/systems_state.h"
#include "systems/window_link.h"
#include "tipplan/system_file.h"
#include "widgets/data_grid.h"
#include "widgets/screen_fit.h"
#include "widgets/twips.h"
#include "systems/grid_columns.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kImportSection = QStringLiteral("SYSTEMIMPORT");

QString setting(const char* key, const QString& fallback)
{
    return iniGetPath(kImportSection, QString::fromUtf8(key), fallback, g_WETTART_sUserIni);
}

} // namespace

frm3SystemImport::frm3SystemImport(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frm3SystemImport"));
    setWindowTitle(QStringLiteral("Eigensysteme erstellen"));
    buildLayout();
    // One size, 15360 x 9030 twips below the main window's menu bar: a resize in the normal
    // state ends in that size again. Wider where the file list and the tables beside it need it.
    const int least = layout()->totalMinimumSize().width();
    setFixedSize(widgets::sizeOnScreen(this, QSize(std::max(widgets::twipsToPixels(15360), least), widgets::twipsToPixels(9030))));
    ANZEIGE_Form_Positionieren(this);
    connectPanels();
    readSettings();
}

// The source strip on top; under it the file list, the content, the editor, the preview and
// the import table side by side; the save strip at the foot.
void frm3SystemImport::buildLayout()
{
    auto* main = new QVBoxLayout(this);
    source_ = new systems::ImportSourceBar(this);
    main->addWidget(source_);
    auto* grids = new QGridLayout;
    main->addLayout(grids, 1);
    files_ = new systems::ImportFileList(this);
    grids->addWidget(files_, 0, 0, 3, 1);
    content_ = new systems::ImportContentPanel(this);
    grids->addWidget(content_, 0, 1, 3, 1);
    editor_ = new systems::ImportEditorPanel(this);
    grids->addWidget(editor_, 0, 2, 3, 1);
    previewTable_ = new systems::ImportPreviewTable(this);
    grids->addWidget(previewTable_, 0, 3, 3, 1);
    grids->addWidget(previewTable_->transferCommand(), 3, 3);
    importTable_ = new systems::ImportTable(this);
    grids->addWidget(importTable_, 0, 4, 3, 1);
    grids->addWidget(importTable_->commands(), 3, 4);
    saveBar_ = new systems::ImportSaveBar(this);
    main->addWidget(saveBar_);
}

void frm3SystemImport::connectPanels()
{
    connect(source_, &systems::ImportSourceBar::kindClicked, this, [this] {
        source_->setWaysMaximum(std::clamp(g_WETTART_iAnzHauptspiele, 1, 15));
        Form_Activate();
    });
    connect(source_, &systems::ImportSourceBar::folderClicked, this, &frm3SystemImport::chooseFolder);
    connect(source_, &systems::ImportSourceBar::waysChanged, this, [this](int v) {
        iAnzWege = v;
        editor_->editor()->setWays(v);
        Form_Activate();
    });
    connect(source_, &systems::ImportSourceBar::waysEdited, this,
            [this] { INI_SetString(kImportSection, QStringLiteral("Anzahl Wege"), QString::number(iAnzWege), g_WETTART_sUserIni); });
    connect(source_, &systems::ImportSourceBar::deleteClicked, this, &frm3SystemImport::cmdDateiLöschen_Click);
    connect(files_, &systems::ImportFileList::currentChanged, this, [this] { showFileContent(); });
    connect(files_, &systems::ImportFileList::selectionChanged, this, [this] {
        if (!pasted_)
            showFileContent();
        SYSTEMIMPORT_Dateischalter_Aktualisieren();
    });
    connect(files_, &systems::ImportFileList::arrowClicked, this, &frm3SystemImport::cmdÜbertragInEditorTabelle_Click);
    connect(content_, &systems::ImportContentPanel::clearClicked, this, &frm3SystemImport::SYSTEMIMPORT_Dateiinhalt_Leeren);
    connect(content_, &systems::ImportContentPanel::clipboardWanted, this, &frm3SystemImport::readClipboard);
    connect(content_, &systems::ImportContentPanel::transferClicked, this, [this] {
        if (pasted_ || kind() == systems::ImportKind::None)
            SYSTEMIMPORT_Vorschautext_In_Vorschautabelle();
        else
            SYSTEMIMPORT_Textdateien_In_Vorschautabelle();
    });
    connect(previewTable_, &systems::ImportPreviewTable::transferClicked, this, [this] {
        // The editor's complete rows go through the preview; without editor rows the preview
        // filled from files or the content box is transferred.
        if (editor_->editor()->gridRowCount() > 0 && !SYSTEMIMPORT_Editor_In_Vorschautabelle())
            return;
        SYSTEMIMPORT_Vorschau_In_Importtabelle();
        SYSTEMIMPORT_Editor_Zaehlen();
    });
    connect(editor_, &systems::ImportEditorPanel::rowsChanged, this, &frm3SystemImport::SYSTEMIMPORT_Editor_Zaehlen);
    connect(editor_, &systems::ImportEditorPanel::appendClicked, this, &frm3SystemImport::cmdEditEinfügen_Click);
    connect(editor_, &systems::ImportEditorPanel::fromFilesClicked, this, &frm3SystemImport::cmdÜbertragInEditorTabelle_Click);
    connect(importTable_, &systems::ImportTable::deleteClicked, this, &frm3SystemImport::cmdSystemreihenImportLöschen_Click);
    connect(importTable_, &systems::ImportTable::rowsChanged, this, &frm3SystemImport::refreshImportTable);
    connect(saveBar_, &systems::ImportSaveBar::saveChosen, this, &frm3SystemImport::cmdImportSystemSpeichern_ItemClick);
    connect(saveBar_, &systems::ImportSaveBar::guaranteeClicked, this, &frm3SystemImport::cmdGarantieTabelle_Click);
    connect(saveBar_, &systems::ImportSaveBar::closeClicked, this, [this] {
        if (cmdBeenden_Click())
            close();
    });
}

// Settings, each default following the one read before it.
void frm3SystemImport::readSettings()
{
    sOrdnerEinlesen[0] = setting("Ordner TXT Einlesen", g_SYSTEM_sEigenOrdner);
    sOrdnerEinlesen[1] = setting("Ordner CSV Einlesen", sOrdnerEinlesen[0]);
    sOrdnerEinlesen[2] = setting("Ordner KSW Einlesen", sOrdnerEinlesen[0]);
    sOrdnerTXTSpeichern = setting("Ordner TXT speichern", sOrdnerEinlesen[0]);
    sOrdnerCSVSpeichern = setting("Ordner CSV speichern", sOrdnerEinlesen[1]);
    setting("Ordner KSW speichern", sOrdnerEinlesen[2]);
    sOrdnerEigensystemeSpeichern = setting("Ordner Eigensysteme speichern", g_SYSTEM_sEigenOrdner);
    source_->setWaysRange(std::clamp(g_WETTART_iAnzHauptspiele, 1, 15),
                          INI_FUNC_iGetInteger(kImportSection, QStringLiteral("Anzahl Wege"), 7, g_WETTART_sUserIni));
    iAnzWege = source_->ways();
    editor_->editor()->setWays(iAnzWege);
    SYSTEMIMPORT_Importtabelle_Loeschen();
    SYSTEMIMPORT_Editor_Zaehlen();
    saveBar_->setGuaranteeEnabled(false);
}

void frm3SystemImport::chooseFolder()
{
    platform::FileDialogRequest r;
    r.folder = true;
    r.title = QStringLiteral("Wählen Sie ein Verzeichnis aus, in dem sich Textdateien mit Systemreihen befinden");
    r.startFolder = readFolder();
    r.homeFolder = g_SYSTEM_sEigenOrdner;
    QString chosen = platform::askFileName(r, this);
    if (chosen.isEmpty() || kind() == systems::ImportKind::None)
        return;
    if (!chosen.endsWith(u'\\') && !chosen.endsWith(u'/'))
        chosen += u'\\';
    const int k = int(kind());
    sOrdnerEinlesen[k] = chosen;
    const char* keys[3] = {"Ordner TXT Einlesen", "Ordner CSV Einlesen", "Ordner KSW Einlesen"};
    iniSetPath(kImportSection, QString::fromLatin1(keys[k]), sOrdnerEinlesen[k], g_WETTART_sUserIni);
    Form_Activate();
}

frm3SystemImport::~frm3SystemImport()
{
    // The tables read the row vectors on demand; those go before the child widgets do.
    static const std::vector<ImportRow> none;
    previewTable_->showRows(&none);
}

QString frm3SystemImport::readFolder() const
{
    const int k = int(kind());
    return k <= 2 ? sOrdnerEinlesen[k] : QString();
}

void frm3SystemImport::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void frm3SystemImport::Form_Activate()
{
    g_MAIN_sFormName = QStringLiteral("frm3SystemImport");
    g_MAIN_sFensterTitel = QStringLiteral("Eigensysteme erstellen");
    g_MAIN_sFensterKZ = QStringLiteral("IM");
    ANZEIGE_Fenstertitel_Setzen(this, QStringLiteral("Eigensysteme erstellen"), false);
    const bool manual = kind() == systems::ImportKind::None;
    source_->showFolder(platform::displayPath(readFolder()), !manual);
    files_->showManualHint(manual);
    content_->setEditable(manual);
    if (manual) {
        files_->clear();
        content_->showFileName(QString());
        source_->showFolder(QString(), false);
        if (!pasted_)
            content_->clearText();
    } else {
        SYSTEMIMPORT_Textdateien_Einlesen();
        if (files_->count() > 0) {
            files_->selectLast();
            showFileContent();
        }
    }
    if (pasted_)
        files_->showPastedMarker();
    else
        files_->showMarkers(!manual);
    source_->setWaysEnabled(importTable_->rows().empty() && editor_->editor()->gridRowCount() == 0);
    // Typed or pasted content can be transferred while the box holds some; files while listed.
    content_->setTransferEnabled(manual || pasted_ ? !content_->isEmpty() : files_->count() > 0);
    SYSTEMIMPORT_Dateischalter_Aktualisieren();
}

void frm3SystemImport::SYSTEMIMPORT_Dateischalter_Aktualisieren()
{
    const std::size_t S = files_->selectedFiles().size(); // the current row counts when none is selected
    const bool files = kind() != systems::ImportKind::None;
    editor_->setFromFilesCommand(files && files_->count() > 0 && !pasted_, S == 1);
    if (pasted_) {
        // Pasted content: the delete command clears the clipboard while the content is shown.
        content_->setCaption(QStringLiteral("Inhalt in der Zwischenablage"), true);
        source_->setDeleteCommand(QStringLiteral("Ablage löschen"), !content_->isEmpty());
    } else {
        content_->setCaption(S == 0   ? QStringLiteral("Keine Textdatei ausgewählt")
                             : S == 1 ? QStringLiteral("Inhalt der ausgewählten Textdatei")
                                      : QStringLiteral("Inhalt der %1 ausgewählten Textdateien").arg(S),
                             S > 0);
        source_->setDeleteCommand(S == 1 ? QStringLiteral("Datei löschen") : QStringLiteral("Dateien löschen"), files && S > 0);
    }
    // The clipboard command stays enabled: the clipboard may fill at any time, and an empty
    // one is told by the command itself.
}

void frm3SystemImport::cmdDateiLöschen_Click()
{
    if (!pasted_) {
        SYSTEMIMPORT_Textdateien_Loeschen();
        return;
    }
    platform::setClipboardText(QString());
    content_->clearText();
    source_->setDeleteCommand(QStringLiteral("Ablage löschen"), false);
}

void frm3SystemImport::SYSTEMIMPORT_Dateiinhalt_Leeren()
{
    content_->clearText();
    content_->setTransferEnabled(false);
    SYSTEMIMPORT_Dateischalter_Aktualisieren();
}

void frm3SystemImport::SYSTEMIMPORT_Textdateien_Einlesen()
{
    pasted_ = false;
    content_->clearText();
    if (files_->list(readFolder(), kind(), iAnzWege) == 0)
        content_->showFileName(QStringLiteral("Keine ") + systems::importExtension(kind()).mid(1) + QStringLiteral("-Dateien vorhanden"));
}

void frm3SystemImport::showFileContent()
{
    if (kind() == systems::ImportKind::None || pasted_)
        return;
    const auto shown = files_->content(readFolder(), kind());
    content_->showFileName(shown.name);
    content_->setText(shown.text);
    files_->showMarkers(true);
    // Another choice of files: what the preview held came from the former one.
    if (!preview_.empty())
        setPreview({});
    SYSTEMIMPORT_Dateischalter_Aktualisieren();
}

void frm3SystemImport::setPreview(std::vector<ImportRow> rows)
{
    preview_ = std::move(rows);
    leftInEditor_.clear();
    previewTable_->showRows(&preview_);
    SYSTEMIMPORT_Editor_Zaehlen();
}

void frm3SystemImport::SYSTEMIMPORT_Textdateien_Loeschen()
{
    if (kind() != systems::ImportKind::None && files_->askDelete(readFolder(), kind()))
        SYSTEMIMPORT_Textdateien_Einlesen();
}

void frm3SystemImport::SYSTEMIMPORT_Textdateien_In_Vorschautabelle()
{
    const bool shortNotation = kind() == systems::ImportKind::Ksw;
    QStringList lines;
    for (int r : files_->selectedFiles()) {
        const platform::TextRead text = platform::readCp1252File(readFolder() + files_->fileName(r) + systems::importExtension(kind()));
        if (!text.ok())
            continue; // a file gone since the listing is skipped
        for (const QString& raw : text.text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            lines << systems::cleanedLine(raw).left(iAnzWege);
    }
    if (!fitsPreview(lines, shortNotation))
        return;
    const QString draw = g_WETTART_sTippzeichen[0].isEmpty() ? QStringLiteral("0") : g_WETTART_sTippzeichen[0];
    std::vector<ImportRow> rows;
    for (QString& s : lines) {
        if (shortNotation) {
            for (std::int32_t nr : systems::expandShortNotation(s, iAnzWege))
                rows.push_back({systems::rowSigns(nr, iAnzWege), nr});
            continue;
        }
        for (QChar d : {QChar(u'0'), QChar(u'X'), QChar(u'N')})
            s.replace(d, draw);
        if (const auto nr = systems::rowNumberOf(s, iAnzWege))
            rows.push_back({s, *nr});
    }
    setPreview(std::move(rows));
}

bool frm3SystemImport::fitsPreview(const QStringList& lines, bool shortNotation)
{
    std::int64_t total = 0;
    for (const QString& s : lines)
        total += systems::previewRowCount(s, iAnzWege, shortNotation);
    if (total <= systems::kMaxTableRows)
        return true;
    yvMsgBoxText(systems::tooManyRowsMessage(QStringLiteral("Vorschau-Tabelle"), total), vbOKOnly,
                 QStringLiteral("Übertragen abgelehnt - zu viele Systemreihen"));
    return false;
}

void frm3SystemImport::SYSTEMIMPORT_Vorschautext_In_Vorschautabelle()
{
    const auto check = systems::checkPastedText(platform::normalizedToCrLf(content_->text()), iAnzWege);
    if (!check.ok) {
        yvMsgBoxText(check.message, vbOKOnly, QStringLiteral("Übertragen abgelehnt - ungültiger Dateiinhalt"));
        return;
    }
    if (!fitsPreview(check.rows, false))
        return;
    std::vector<ImportRow> rows;
    for (const QString& s : check.rows)
        rows.push_back({s, *systems::rowNumberOf(s, iAnzWege)});
    setPreview(std::move(rows));
}

void frm3SystemImport::readClipboard()
{
    auto symbol = [](int i, const char* fallback) {
        return g_WETTART_sTippzeichen[std::size_t(i)].isEmpty() ? QString::fromLatin1(fallback) : g_WETTART_sTippzeichen[std::size_t(i)];
    };
    const auto pasted = systems::clipboardRows(platform::normalizedToCrLf(platform::clipboardText()), iAnzWege, symbol(0, "0"),
                                               symbol(1, "1"), symbol(2, "2"));
    if (pasted.rows.isEmpty()) {
        content_->setText(pasted.content);
        yvMsgBoxText(QStringLiteral("In der Zwischenablage ist kein oder kein brauchbarer Inhalt vorhanden,\r\n"
                                    "deshalb kann nichts eingefügt werden. \r\n\r\n"
                                    "Allgemeiner Hinweis: In die Zwischenablage kann man einen Inhalt\r\n"
                                    "einfügen, indem man einen Text markiert und die Tastenkombination\r\n"
                                    "Steuerungstaste STRG (links unten) gedrückt hält und dann auf den \r\n"
                                    "Buchstaben 'C' drückt.\r\n\r\n"
                                    "Für den Import in den Systemeditor geeignet sind also Tippreihen\r\n"
                                    "die z.B. von einer Internetseite in die Zwischenablage kopiert werden. "),
                     vbOKOnly, QStringLiteral("Info zur Zwischenablage"));
        return;
    }
    // Manual mode; the pasted text stays in the content box (it can go to the preview from there).
    pasted_ = true;
    source_->chooseKind(systems::ImportKind::None);
    Form_Activate();
    content_->setText(pasted.content);
    content_->showFileName(QString());
    content_->setTransferEnabled(true);
    files_->clearSelection();
    SYSTEMIMPORT_Dateischalter_Aktualisieren();
    if (!pasted.fault.isEmpty()) {
        yvMsgBoxText(pasted.fault, vbOKOnly, QStringLiteral("Übertragen abgelehnt - ungültiger Dateiinhalt"));
        return;
    }
    QStringList question;
    if (pasted.skipped)
        question << QStringLiteral("Der Inhalt in der Zwischenablage ist für die Übertragung in den ")
                 << QStringLiteral("Editor nicht geeignet. Es kann versucht werden, falls es sich nur") << QStringLiteral("um kleine Fehler handelt.")
                 << QString();
    question << QStringLiteral("Soll der Inhalt der Zwischenablage in den Editor übertragen werden? ");
    if (yvMsgBoxText(question.join(QStringLiteral("\r\n")), vbYesNo, QStringLiteral("Info zur Zwischenablage")) != vbYes)
        return;
    auto* e = editor_->editor();
    e->setLockUpdate(true);
    for (const QString& signs : pasted.rows)
        e->setRowSigns(e->appendRow(QStringLiteral("aus Zwischenablage")), signs);
    e->setLockUpdate(false);
    e->refresh();
    SYSTEMIMPORT_Editor_Zaehlen();
}

void frm3SystemImport::SYSTEMIMPORT_Editor_Zaehlen()
{
    const auto* e = editor_->editor();
    const int rows = e->gridRowCount();
    editor_->showCounts();
    previewTable_->setTransferEnabled(!preview_.empty() || (rows > 0 && e->rowComplete(rows)));
    source_->setWaysEnabled(importTable_->rows().empty() && rows == 0);
}

void frm3SystemImport::cmdEditEinfügen_Click()
{
    if (kind() != systems::ImportKind::None) {
        // Typing a row switches to manual entry.
        source_->chooseKind(systems::ImportKind::None);
        Form_Activate();
    }
    auto* e = editor_->editor();
    e->setCurrentCell(e->appendRow(), systems::columns::kSystem1);
    e->setFocus();
    SYSTEMIMPORT_Editor_Zaehlen();
}

void frm3SystemImport::cmdÜbertragInEditorTabelle_Click()
{
    const std::vector<int> chosen = files_->selectedFiles();
    if (kind() == systems::ImportKind::None || chosen.empty())
        return;
    auto* e = editor_->editor();
    if (e->gridRowCount() > 0) {
        const int answer = yvMsgBoxText(QStringLiteral("Sollen die bestehenden Tippreihen im System-Editor\r\n")
                                            + (chosen.size() == 1 ? QStringLiteral("vor dem Einsetzen der ausgewählten Datei gelöscht\r\n")
                                                                  : QStringLiteral("vor dem Einsetzen der ausgewählten Dateien gelöscht\r\n"))
                                            + QStringLiteral("werden?"),
                                        vbYesNoCancel | vbDefaultButton2, QStringLiteral("Editor vor der Einlesen löschen"));
        if (answer == vbCancel)
            return;
        if (answer == vbYes)
            e->clearRows();
    }
    e->setLockUpdate(true);
    for (int r : chosen) {
        const QString name = files_->fileName(r);
        const platform::TextRead text = platform::readCp1252File(readFolder() + name + systems::importExtension(kind()));
        if (!text.ok())
            continue; // a file gone since the listing is skipped
        for (const QString& line : text.text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            e->setRowSigns(e->appendRow(name), systems::cleanedLine(line));
    }
    e->setLockUpdate(false);
    e->refresh();
    SYSTEMIMPORT_Editor_Zaehlen();
}

bool frm3SystemImport::SYSTEMIMPORT_Editor_In_Vorschautabelle()
{
    auto* e = editor_->editor();
    const bool shortNotation = kind() == systems::ImportKind::Ksw;
    QStringList complete;
    for (int r = 1; r <= e->gridRowCount(); ++r) {
        const QString text = systems::cleanedLine(e->rowText(r));
        if (text.size() == iAnzWege)
            complete << text;
    }
    if (!fitsPreview(complete, shortNotation))
        return false;
    std::vector<ImportRow> rows;
    QList<int> incomplete;
    for (int r = 1; r <= e->gridRowCount(); ++r) {
        const QString text = systems::cleanedLine(e->rowText(r));
        if (text.size() != iAnzWege) {
            // Incomplete rows give no preview row; the report of the transfer names them.
            if (!text.isEmpty())
                incomplete << r;
            continue;
        }
        if (shortNotation) {
            const auto expanded = systems::expandShortNotation(text, iAnzWege);
            for (std::int32_t nr : expanded)
                rows.push_back({systems::rowSigns(nr, iAnzWege), nr});
            if (!expanded.empty())
                continue;
        } else if (const auto nr = systems::rowNumberOf(text, iAnzWege)) {
            rows.push_back({text, *nr});
            continue;
        }
        // Letters of the short notation outside its kind: nothing is transferred.
        yvMsgBoxText(QStringLiteral("In der %1. Reihe des System-Editors steht '%2'.\r\n"
                                    "Die Reihe enthält Zeichen, die kein Totokennzeichen sind.").arg(r).arg(text),
                     vbOKOnly, QStringLiteral("Übertragen abgelehnt - ungültige Systemreihe"));
        e->setCurrentCell(r, systems::columns::kSystem1);
        return false;
    }
    setPreview(std::move(rows));
    leftInEditor_ = incomplete;
    editor_->showPreviewCount(preview_.size());
    return true;
}

void frm3SystemImport::SYSTEMIMPORT_Vorschau_In_Importtabelle()
{
    int duplicates = 0;
    const int transferred = importTable_->add(preview_, duplicates);
    if (transferred < 0)
        return;
    const QList<int> incomplete = leftInEditor_;
    setPreview({});
    importTable_->reportTransfer(transferred, duplicates, iAnzWege, incomplete);
}

void frm3SystemImport::refreshImportTable()
{
    const bool empty = importTable_->rows().empty();
    saveBar_->setSaveEnabled(!empty);
    source_->setWaysEnabled(empty && editor_->editor()->gridRowCount() == 0);
}

void frm3SystemImport::SYSTEMIMPORT_Importtabelle_Loeschen()
{
    importTable_->clear();
}

void frm3SystemImport::SYSTEMIMPORT_Importreihen_Entfernen()
{
    importTable_->removeSelected();
}

void frm3SystemImport::cmdSystemreihenImportLöschen_Click()
{
    const auto done = importTable_->askDelete();
    if (done == systems::ImportTable::Deletion::Asked || done == systems::ImportTable::Deletion::All)
        logGespeichert = false;
    if (done == systems::ImportTable::Deletion::All)
        saveBar_->setGuaranteeEnabled(false);
}

bool frm3SystemImport::normaliseForSaving()
{
    const auto a = systems::analyseRows(importTable_->signs(), iAnzWege);
    if (a.conform())
        return true;
    if (yvMsgBoxText(systems::conformityQuestion(a), vbOKCancel, QStringLiteral("Das System ist nicht konform - Anpassung erforderlich")) != vbOK)
        return false;
    if (a.ways() == 0) {
        // One row (or rows alike in every position) leave no way: no system.
        yvMsgBoxText(QStringLiteral("Nach dem Weglassen der Bänke bleibt kein Zwei- oder Dreiweg übrig.\r\n"
                                    "Aus diesen Systemreihen kann kein System gebildet werden."),
                     vbOKOnly, QStringLiteral("Kein System möglich"));
        return false;
    }
    const int W = a.ways();
    importTable_->replace(systems::normalisedRows(importTable_->signs(), a), W);
    source_->setWaysQuietly(W);
    iAnzWege = W;
    Form_Activate();
    return true;
}

void frm3SystemImport::cmdImportSystemSpeichern_ItemClick(const QString& sKey)
{
    if (importTable_->rows().empty() || !normaliseForSaving())
        return;
    if (sKey == QLatin1String("mnuSpeichern")) {
        saveOwnSystem();
    } else if (sKey == QLatin1String("mnuSpeichernOhneKomma") || sKey == QLatin1String("mnuSpeichernMitKomma")) {
        exportRows(sKey == QLatin1String("mnuSpeichernMitKomma"));
    } else if (sKey == QLatin1String("mnuSpeichernClipboardTXT") || sKey == QLatin1String("mnuSpeichernClipboardCSV")) {
        // The rows of the import table, not those of a tip.
        platform::setClipboardText(systems::clipboardRows(importTable_->signs(), iAnzWege, sKey.endsWith(QLatin1String("CSV"))));
        yvMsgBoxText(QStringLiteral("Es wurden ") + core::Format(int(importTable_->rows().size()), u"#,##0")
                         + QStringLiteral(" Systemreihen in die Zwischenablage übertragen."),
                     vbOKOnly, QStringLiteral("Zwischenablage"));
        logGespeichert = true;
    }
}

void frm3SystemImport::saveOwnSystem()
{
    const auto a = systems::analyseRows(importTable_->signs(), iAnzWege);
    platform::FileDialogRequest r;
    r.save = true;
    r.title = QStringLiteral("Neues KelvoraIII-System anlegen");
    r.filter = QStringLiteral("*.SYSTEM|*.SYSTEM|");
    r.startFolder = sOrdnerEigensystemeSpeichern;
    r.homeFolder = g_SYSTEM_sEigenOrdner;
    r.fileName = systems::proposedSystemName(sOrdnerEigensystemeSpeichern, a.twoWays, a.threeWays, int(importTable_->rows().size()));
    core::checkTypedName(r);
    QString path = platform::askFileName(r, this);
    if (path.isEmpty())
        return;
    // A name without the extension would give the system's siblings wrong names.
    if (!path.endsWith(QStringLiteral(".SYSTEM"), Qt::CaseInsensitive))
        path += QStringLiteral(".SYSTEM");
    sOrdnerEigensystemeSpeichern = YV_FUNC_sOrdner(path);
    iniSetPath(kImportSection, QStringLiteral("Ordner Eigensysteme Speichern"), sOrdnerEigensystemeSpeichern, g_WETTART_sUserIni);
    const QString name = YV_FUNC_sDateiname(path);
    const bool exists = platform::fileExists(path);
    if (exists && yvMsgBoxText(QStringLiteral("Es existiert bereits ein System mit dem Namen: ") + name + QStringLiteral("\r\nSoll er überschrieben werden?"),
                               vbYesNo | vbDefaultButton2, QStringLiteral("System gibt es schon")) != vbYes)
        return;
    std::vector<bool> flags(std::size_t(tipplan::fullCombinationRows(iAnzWege)) + 1, false);
    for (const ImportRow& row : importTable_->rows())
        flags[std::size_t(row.nr)] = true;
    // The new file replaces the old one only when it is complete; the old guarantee goes after.
    if (!systems::saveOwnSystem(path, iAnzWege, flags, saveBar_->author()))
        return;
    platform::removeFile(systems::siblingPath(path, QStringLiteral(".GAR")));
    sSystemDatei = path;
    if (exists)
        yvMsgBoxText(QStringLiteral("Das System '") + name + QStringLiteral("' wurde überschrieben."), vbOKOnly, QStringLiteral("Überschreibung erfolgreich"));
    else
        yvMsgBoxText(QStringLiteral("Das neue System '") + name + QStringLiteral("' wurde gespeichert"), vbOKOnly, QStringLiteral("Speicherung erfolgreich"));
    logGespeichert = true;
    saveBar_->setGuaranteeEnabled(true);
    g_GARANTIE_sPfad = sSystemDatei;
}

void frm3SystemImport::exportRows(bool comma)
{
    QString& folder = comma ? sOrdnerCSVSpeichern : sOrdnerTXTSpeichern;
    const QString ext = comma ? QStringLiteral(".csv") : QStringLiteral(".txt");
    platform::FileDialogRequest r;
    r.save = true;
    r.title = comma ? QStringLiteral("Systemreihen in Import-Tabelle als CSV-Datei (mit Komma) speichern")
                    : QStringLiteral("Systemreihen in Import-Tabelle als TXT-Datei (ohne Komma) speichern");
    r.filter = QLatin1Char('*') + ext + QLatin1Char('|') + QLatin1Char('*') + ext + QLatin1Char('|');
    r.startFolder = folder;
    r.homeFolder = g_SYSTEM_sEigenOrdner;
    const QString proposal = systems::SYSTEMIMPORT_FUNC_sImportDateiname(folder, ext);
    r.fileName = platform::fileNameOf(proposal);
    core::checkTypedName(r);
    QString path = platform::askFileName(r, this).toUpper();
    if (path.isEmpty())
        return;
    path.replace(ext.toUpper(), ext);
    folder = YV_FUNC_sOrdner(path);
    iniSetPath(kImportSection, comma ? QStringLiteral("Ordner CSV Speichern") : QStringLiteral("Ordner TXT Speichern"), folder, g_WETTART_sUserIni);
    if (systems::exportSystemRows(importTable_->signs(), iAnzWege, path, comma))
        logGespeichert = true;
}

void frm3SystemImport::cmdGarantieTabelle_Click()
{
    g_GARANTIE_sPfad = sSystemDatei;
    g_GARANTIE_logAufrufVonAussen = false;
    guaranteeState.listHandedOverSystem = true;
    systems::openWindow(QStringLiteral("frm3Garantie"));
    guaranteeState.listHandedOverSystem = false;
    if (cmdBeenden_Click())
        close();
}

bool frm3SystemImport::cmdBeenden_Click()
{
    QString unsaved;
    if (!logGespeichert && !importTable_->rows().empty())
        unsaved = QStringLiteral("Es wurde noch nichts gespeichert.");
    else if (!logGespeichert && editor_->editor()->completeRows() > 0)
        unsaved = QStringLiteral("Im Editor sind noch Eingaben vorhanden.");
    if (!unsaved.isEmpty()
        && yvMsgBoxText(unsaved + QStringLiteral("\r\nSoll das Programm wirklich verlassen werden?"),
                        vbYesNo | vbDefaultButton2, // "Ja" drops the unsaved rows
                        QStringLiteral("Sicherheitsabfrage vor Beenden"))
            != vbYes)
        return false;
    closing_ = true;
    return true;
}

void frm3SystemImport::closeEvent(QCloseEvent* event)
{
    if (!closing_ && !cmdBeenden_Click()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
