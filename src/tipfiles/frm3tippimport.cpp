/*
 * Runs the window that takes tip rows from text files or the clipboard to a new tip, an export
 * file or the clipboard. Rows pass through the text box, the preview table and the import table;
 * the two tables live in tables_ and are drawn by showTables(). The selection in the file list
 * fills the box, and fromClipboard_ decides whether the preview is then parsed from the box or
 * from the selected files. Long runs poll m_logAbbruch_ through a callback that handles events,
 * which lets the cancel button through. m_logGespeichert_ decides whether closing asks about
 * unsaved rows.
 */
#include "tipfiles/frm3tippimport.h"
#include "bettypes/master_file.h"

#include "core/bettype_values.h"
#include "core/control_hints.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/recent_tips.h"
#include "core/utilities.h"
#include "core/window_titles.h"
#include "core/typed_names.h"
#include "platform/file_io.h"
#include "platform/clipboard.h"
#include "platform/codec.h"
#include "platform/clock.h"
#include "platform/file_dialog.h"
#include "platform/path_resolver.h"
#include "tipfiles/exports.h"
#include "tipfiles/import_table_panel.h"
#include "tipfiles/list_helpers.h"
#include "tipfiles/new_tip.h"
#include "tipfiles/tip_data_reset.h"
#include "tipfiles/tip_save.h"
#include "tipfiles/window_run.h"
#include "tipplan/tip_state.h"
#include "widgets/popup_menu.h"
#include "widgets/screen_fit.h"
#include "widgets/control_tags.h"
#include "tipfiles/grid_columns.h"

#include <QApplication>
#include <algorithm>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

using bettypes::kAllgemein;

using tipfiles::named;

// File names are appended directly to the stored folders, so a chosen folder must end with a
// separator. Either kind of slash counts as one; otherwise a backslash is added.
QString withSeparator(const QString& folder)
{
    return folder.endsWith(u'\\') || folder.endsWith(u'/') ? folder : folder + u'\\';
}

} // namespace

// Builds a name from year, week, the initials in the program INI and the first free number, and
// returns it with the folder in front. When all thousand numbers are taken the result is empty.
QString TIPPIMPORT_FUNC_sNamensvorschlag(const QString& sOrdner, const QString& sEndung)
{
    const QString jw = YV_FUNC_sJahrWoche(platform::today());
    const QString initials = INI_FUNC_sGetString(kAllgemein, QStringLiteral("Namensvorschlag Initialen-Text"), QStringLiteral("INITIALEN"),
                                                 g_MAIN_sProgrammIni);
    const QString stem = sOrdner + jw.left(4) + u'-' + jw.right(2) + u'-' + initials + QStringLiteral("-IMPORT-");
    // Counting from 1001 and keeping the last three digits gives leading zeros without padding:
    // 1001 becomes "001", 1999 becomes "999", and 2000 comes last as "000".
    for (int nr = 1001; nr <= 2000; ++nr) {
        const QString candidate = stem + QString::number(nr).right(3) + sEndung;
        if (!platform::fileExists(candidate))
            return candidate;
    }
    return {};
}

// Builds the widgets, then connects them, then reads the remembered folders. The file list is not
// filled here but by activate() at the first show.
frm3TippImport::frm3TippImport(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frm3TippImport"));
    auto* main = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    main->addLayout(top);
    optTippArt_.set(0, named(new widgets::OptionButton(QStringLiteral(".TXT-Dateien anzeigen"), this), QStringLiteral("optTippArt_0"),
                            QStringLiteral("Auswahl von .TXT-Dateien (ohne Kommatrennung)")));
    optTippArt_.set(1, named(new widgets::OptionButton(QStringLiteral(".CSV-Dateien anzeigen"), this), QStringLiteral("optTippArt_1"),
                            QStringLiteral("Auswahl von .CSV-Dateien (mit Kommatrennung)")));
    optTippArt_(0)->setChecked(true);
    cmdVerzeichnisWechseln_ = named(new QPushButton(QStringLiteral("&Verzeichnis wechseln"), this), QStringLiteral("cmdVerzeichnisWechseln"),
                                   QStringLiteral("Verzeichnis wechseln"));
    txtAktuelleTextDatei_ = named(new QLineEdit(this), QStringLiteral("txtAktuelleTextDatei"));
    txtPfadFürTxtoderCSVEinlesen_ = named(new QLineEdit(this), QStringLiteral("txtPfadFürTxtoderCSVEinlesen"),
                                          QStringLiteral("Auswählen eines anderen Verzeichnisses"));
    for (QLineEdit* e : {txtAktuelleTextDatei_, txtPfadFürTxtoderCSVEinlesen_})
        e->setReadOnly(true);
    // "Anzeige, wenn Tipp eingelesen wird" only describes this label: labels show no hint.
    lblHinweis_ = named(new QLabel(QStringLiteral("Tipp einlesen ..."), this), QStringLiteral("lblHinweis"));
    // "Abbrechen der Filterung/Reduktion" would name the wrong run: this button stops reading a tip.
    cmdAbbrechen_ = named(new QPushButton(QStringLiteral("Abbrechen"), this), QStringLiteral("cmdAbbrechen"));
    progBar_ = named(new widgets::ProgressBar(this), QStringLiteral("progBar"));
    for (QWidget* w : std::initializer_list<QWidget*>{optTippArt_(0), optTippArt_(1), cmdVerzeichnisWechseln_, txtAktuelleTextDatei_,
                                                      txtPfadFürTxtoderCSVEinlesen_, lblHinweis_, cmdAbbrechen_, progBar_})
        top->addWidget(w);
    // These stay hidden until a run needs them: parsing files and the transfer to the import table
    // show the label and the cancel button, and hide both again at the end.
    lblHinweis_->hide();
    cmdAbbrechen_->hide();
    progBar_->hide();

    auto* columns = new QHBoxLayout;
    main->addLayout(columns, 1);
    auto* left = new QVBoxLayout;
    auto* middle = new QVBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(middle, 1);

    gridTextdateien_ = named(new widgets::DataGrid(this), QStringLiteral("gridTextdateien"),
                            QStringLiteral("Übersichtstabelle aller TXT bzw. CSV-Dateien im ausgewählten Verzeichnis"));
    gridTextdateien_->addColumn(tipfiles::columns::kTextdatei, QStringLiteral("Name der Textdatei"), 2550);
    gridTextdateien_->addColumn(tipfiles::columns::kSatzanzahl, QStringLiteral("Tipps"), 850, widgets::ColumnKind::Text,
                               Qt::AlignRight | Qt::AlignVCenter);
    gridTextdateien_->addColumn(tipfiles::columns::kDatum, QStringLiteral("Datum - Uhrzeit "), 2000);
    // Several files can be selected at once; preview, deletion and parsing work on the whole
    // selection.
    gridTextdateien_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    gridTextdateien_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tipfiles::makeListSortable(gridTextdateien_);
    tipfiles::widenForListedTimes(gridTextdateien_, tipfiles::columns::kDatum);
    gridTextdateien_->keepColumnsInView();
    cmdDateiLöschen_ = named(new QPushButton(QStringLiteral("Text-Dateien &Löschen"), this), QStringLiteral("cmdDateiLöschen"),
                            QStringLiteral("Ausgewählte Text-Datei/Dateien löschen"));
    cmdTextAusZwischenAblage_ = named(new QPushButton(QStringLiteral("Tippreihen aus Ablage einfügen (copy/paste)"), this),
                                     QStringLiteral("cmdTextAusZwischenAblage"),
                                     QStringLiteral("Tippreihen einfügen, die sich aufgrund 'STRG+C' 'in der Zwischenablage befinden"));
    left->addWidget(gridTextdateien_, 1);
    cmdAuswahl_ = named(new QPushButton(QStringLiteral("Auswahl"), this), QStringLiteral("cmdAuswahl"),
                        QStringLiteral("Alle Tippreihen an- oder abwählen"));
    left->addWidget(cmdDateiLöschen_);
    left->addWidget(cmdAuswahl_);
    left->addWidget(cmdTextAusZwischenAblage_);
    // The strip takes its mark positions from the list and the paste button, so both have to be
    // created before it.
    LineGridZeile_ = named(new tipfiles::FileMarkerStrip(gridTextdateien_, cmdTextAusZwischenAblage_, this), QStringLiteral("LineGridZeile"),
                           QStringLiteral("Von den ausgewählten Dateien werden die ersten paar Sätze angezeigt"));
    // The left and middle columns are already in the layout, so index 1 puts the strip between
    // them and moves the middle column to index 2.
    columns->insertWidget(1, LineGridZeile_);

    const QString previewHint = QStringLiteral("Anzeige der ersten paar Sätze der ausgewählten Textdateien");
    cmdVorschauDateiInhalt_ = named(new QPushButton(QStringLiteral("Inhalt der ausgewählten Textdatei"), this),
                                   QStringLiteral("cmdVorschauDateiInhalt"), previewHint);
    txtVorschauDateiInhalt_ = named(new QPlainTextEdit(this), QStringLiteral("txtVorschauDateiInhalt"), previewHint);
    txtVorschauDateiInhalt_->setFont(QFont(QStringLiteral("Monospace")));
    cmdÜbertragenInVorschauTabelle_ =
        named(new QPushButton(QStringLiteral("Inhalt (nach erfolgreicher Prüfung) in die Tippreihen-Vorschau-Tabelle übertragen"), this),
              QStringLiteral("cmdÜbertragenInVorschauTabelle"),
              QStringLiteral("Prüfen des Datei-Inhalts und bei Richtigkeit übertragen in die Vorschautabelle"));
    cmdVorschauDateiInhaltLöschen_ = named(new QPushButton(QStringLiteral("&Löschen"), this), QStringLiteral("cmdVorschauDateiInhaltLöschen"),
                                          QStringLiteral("Löschen der Vorschau und Zwischenablage"));
    gridTippreihenVorschau_ = named(new widgets::DataGrid(this), QStringLiteral("gridTippreihenVorschau"),
                                    QStringLiteral("Vorschau-Tabelle - Datensätze können mehrfach auftauchen"));
    txtTippreihenVorschauAnzahlReihen_ = named(new QLineEdit(this), QStringLiteral("txtTippreihenVorschauAnzahlReihen"),
                                              QStringLiteral("Anzahl der Tippreihen in der Vorschau-Tabelle"));
    cmdTippreihenVorschauLöschen_ = named(new QPushButton(QStringLiteral("&Löschen"), this), QStringLiteral("cmdTippreihenVorschauLöschen"),
                                         QStringLiteral("Löschen der Vorschautabelle"));
    cmdVorschauNachImportÜbertragen_ =
        named(new QPushButton(QStringLiteral("Alle Tippreihen aus der Vorschau-Tabelle in die Import-Tabelle übertragen/anhängen"), this),
              QStringLiteral("cmdVorschauNachImportÜbertragen"),
              QStringLiteral("Übertragen der Tippreihen aus der Vorschau-Tabelle in die Import-Tabelle"));
    for (QWidget* w : std::initializer_list<QWidget*>{cmdVorschauDateiInhalt_, txtVorschauDateiInhalt_, cmdÜbertragenInVorschauTabelle_,
                                                      cmdVorschauDateiInhaltLöschen_, gridTippreihenVorschau_,
                                                      txtTippreihenVorschauAnzahlReihen_, cmdTippreihenVorschauLöschen_,
                                                      cmdVorschauNachImportÜbertragen_})
        middle->addWidget(w);

    // The panel shows the import rows and reports clicks by signals; the rows themselves belong to
    // tables_ in this window, so a change there must be followed by showTables().
    importTable_ = new tipfiles::ImportTablePanel(this);
    columns->addWidget(importTable_, 1);
    txtTippreihenVorschauAnzahlReihen_->setReadOnly(true);
    tipfiles::setUpImportRowGrid(gridTippreihenVorschau_);

    // clicked also comes when the option is already chosen, so a second click reads the folder
    // again.
    connect(optTippArt_(0), &QAbstractButton::clicked, this, [this] { activate(); });
    connect(optTippArt_(1), &QAbstractButton::clicked, this, [this] { activate(); });
    connect(cmdVerzeichnisWechseln_, &QPushButton::clicked, this, [this] {
        platform::FileDialogRequest r;
        r.folder = true;
        r.title = QStringLiteral("Wählen Sie ein Verzeichnis aus, in dem sich Textdateien mit Tippreihen befinden");
        r.startFolder = YV_FUNC_sOrdner(g_TIPP_sAktTippMitPfad);
        r.homeFolder = g_WETTART_sTippOrdner;
        // An empty answer means the dialog was cancelled; folder, INI entry and list then stay as
        // they are.
        const QString chosen = platform::askFileName(r, this);
        if (chosen.isEmpty())
            return;
        // TXT and CSV keep separate folders, and the choice goes to the type now shown. It is
        // written to the user INI at once, under the key the constructor reads, so the next window
        // starts there.
        const bool txt = optTippArt_(0)->isChecked();
        (txt ? m_sOrdnerTxtEinlesen_ : m_sOrdnerCsvEinlesen_) = withSeparator(chosen);
        iniSetPath(kAllgemein, txt ? QStringLiteral("Import-Ordner TXT Einlesen") : QStringLiteral("Import-Ordner CSV Einlesen"),
                      withSeparator(chosen), g_WETTART_sUserIni);
        activate();
    });
    connect(gridTextdateien_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { TIPPIMPORT_Dateiinhalt_Anzeigen(); });
    // Scrolling moves the marks with their rows; pasted text keeps its own mark.
    connect(gridTextdateien_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        // The check matters beyond the marks: the call resets fromClipboard_, and the next
        // transfer would then parse the selected files in place of the pasted text.
        if (!fromClipboard_)
            TIPPIMPORT_Dateimarkierungen_Anzeigen(true);
    });
    gridTextdateien_->installEventFilter(this);
    connect(cmdDateiLöschen_, &QPushButton::clicked, this, [this] { TIPPIMPORT_Textdateien_Löschen(); });
    connect(cmdAuswahl_, &QPushButton::clicked, this, [this] { cmdAuswahl_Click(); });
    connect(cmdTextAusZwischenAblage_, &QPushButton::clicked, this, [this] { pasteFromClipboard(); });
    connect(cmdVorschauDateiInhaltLöschen_, &QPushButton::clicked, this, [this] {
        // Clearing raises textChanged, but that handler leaves the transfer button alone while the
        // box is read-only. For a file preview the button therefore has to be disabled here.
        txtVorschauDateiInhalt_->clear();
        cmdÜbertragenInVorschauTabelle_->setEnabled(false);
    });
    // For pasted text, which can be edited, the transfer button follows the content of the box.
    // For a file preview TIPPIMPORT_Dateiinhalt_Anzeigen sets that button itself; the delete
    // button follows the text in both cases.
    connect(txtVorschauDateiInhalt_, &QPlainTextEdit::textChanged, this, [this] {
        const bool text = !txtVorschauDateiInhalt_->toPlainText().isEmpty();
        if (!txtVorschauDateiInhalt_->isReadOnly())
            cmdÜbertragenInVorschauTabelle_->setEnabled(text);
        cmdVorschauDateiInhaltLöschen_->setEnabled(text);
    });
    connect(cmdÜbertragenInVorschauTabelle_, &QPushButton::clicked, this, [this] { TIPPIMPORT_Vorschau_Füllen(); });
    connect(cmdTippreihenVorschauLöschen_, &QPushButton::clicked, this, [this] {
        tables_.clearPreview();
        showTables();
    });
    connect(cmdVorschauNachImportÜbertragen_, &QPushButton::clicked, this, [this] { TIPPIMPORT_Vorschau_In_Import_Übertragen(); });
    connect(importTable_, &tipfiles::ImportTablePanel::deleteClicked, this, [this] { cmdTippreihenImportLöschen_Click(); });
    // The delete key removes the selected rows without a question. The focus goes back to the rows
    // afterwards, so that the key can be pressed again at once.
    connect(importTable_, &tipfiles::ImportTablePanel::deleteKeyPressed, this, [this] {
        tables_.removeRows(importTable_->selectedRows());
        showTables();
        importTable_->focusRows();
    });
    connect(importTable_, &tipfiles::ImportTablePanel::saveChosen, this, [this](const QString& key) { saveImportedRows(key); });
    // The click arrives while a run handles events in its callback, so the run stands still as
    // long as the question is open. "Ja" only sets the flag; the run learns of it when that
    // callback returns.
    connect(cmdAbbrechen_, &QPushButton::clicked, this, [this] {
        if (yvMsgBoxText(QStringLiteral("Soll der Vorgang abgebrochen werden?"), vbYesNo, QStringLiteral("Abbrechen")) == vbYes)
            m_logAbbruch_ = true;
    });
    connect(importTable_, &tipfiles::ImportTablePanel::closeClicked, this, [this] { cmdBeenden_Click(); });

    // Load: folders, both tables empty.
    const QString tips = g_WETTART_sTippOrdner;
    // Reads one remembered folder from the user INI, with a default for a key that has no entry
    // yet.
    auto folderOf = [](const QString& key, const QString& def) { return iniGetPath(kAllgemein, key, def, g_WETTART_sUserIni); };
    m_sOrdnerTxtEinlesen_ = folderOf(QStringLiteral("Import-Ordner TXT Einlesen"), tips);
    // The folder for reading TXT files must be known by now: it is the default for reading CSV
    // files and for saving both kinds of text file.
    m_sOrdnerCsvEinlesen_ = folderOf(QStringLiteral("Import-Ordner CSV Einlesen"), m_sOrdnerTxtEinlesen_);
    m_sOrdnerTippSpeichern_ = folderOf(QStringLiteral("Import-Ordner KV3 speichern"), tips);
    m_sOrdnerTxtSpeichern_ = folderOf(QStringLiteral("Import-Ordner TXT speichern"), m_sOrdnerTxtEinlesen_);
    m_sOrdnerCsvSpeichern_ = folderOf(QStringLiteral("Import-Ordner CSV speichern"), m_sOrdnerTxtEinlesen_);
    tables_.clearPreview();
    tables_.clearImport();
    showTables();
    // The opening size is the one its laid-out contents ask, set before the window is shown,
    // so that it opens alike every time.
    layout()->activate();
    resize(widgets::sizeOnScreen(this, sizeHint()));
}

frm3TippImport::~frm3TippImport()
{
    tables_.clearPreview();
    tables_.import.clear();
}

// The first show fills the list. A later show of the same window leaves the list, the selection
// and the preview as they were.
void frm3TippImport::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!activated_) {
        activated_ = true;
        activate();
    }
}

// Follows the chosen option, so every caller gets the folder that belongs to the listed files.
// Callers append the file name without a separator of their own.
QString frm3TippImport::readFolder() const
{
    return optTippArt_(0)->isChecked() ? m_sOrdnerTxtEinlesen_ : m_sOrdnerCsvEinlesen_;
}

// Sets the program-wide window state and title, then reads the folder again. It runs at the first
// show, after a change of file type or folder and after an export to a text file. Text in the box
// is lost, as the list starts by clearing it.
void frm3TippImport::activate()
{
    g_MAIN_sFensterKZ = QStringLiteral("TI");
    g_MAIN_sFormName = objectName();
    g_MAIN_sFensterTitel = QStringLiteral("Import von Text- und CSV-Dateien");
    ANZEIGE_Fenstertitel_Setzen(this, g_MAIN_sFensterTitel);
    txtPfadFürTxtoderCSVEinlesen_->setText(platform::displayPath(readFolder()));
    TIPPIMPORT_Textdateien_Auflisten();
}

// The rows count from 1, as cellText() and removeRow() expect them; Qt's own model and selectRow()
// count from 0.
std::vector<int> frm3TippImport::selectedFiles() const
{
    return tipfiles::selectedGridRows(gridTextdateien_);
}

// Rebuilds the list from the folder, restores the user's sort order and selects the file shown
// last, or the first one if that name is no longer listed. The preview is loaded once at the end.
void frm3TippImport::TIPPIMPORT_Textdateien_Auflisten()
{
    txtVorschauDateiInhalt_->clear();
    const bool txt = optTippArt_(0)->isChecked();
    const int n = g_WETTART_iAnzSpiele;
    // Clearing, filling and selecting would otherwise each report a changed selection and load a
    // preview from a half-built list.
    QSignalBlocker block(gridTextdateien_->selectionModel());
    gridTextdateien_->clearRows();
    int select = 0;
    for (const QString& name : platform::listEntries(readFolder(), txt ? QStringLiteral("*.TXT") : QStringLiteral("*.CSV"))) {
        const QFileInfo info(platform::resolvePath(readFolder() + name));
        // An empty file keeps this "0" and is not opened.
        QString count = QStringLiteral("0");
        if (info.size() > 0) {
            // The lines the transfer reads, whatever their line ends.
            const tipfiles::ImportFileLines read = tipfiles::importFileLines(readFolder() + name);
            // The first line alone decides whether a file is valid. With 11 matches "10210210210"
            // passes and the number of lines is shown; "1021021021" has ten signs and gives
            // "ungültig". A file without lines gives an empty string here and fails the same
            // length check.
            const QString l = tipfiles::normalisedLine(read.lines.value(0));
            bool valid = l.size() == n;
            for (QChar c : l)
                valid = valid && (c == u'1' || c == u'0' || c == u'2' || c == u'X' || c == u'N');
            count = valid ? core::Format(double(read.lines.size()), u"#,##0") : QStringLiteral("ungültig");
        }
        const int r = gridTextdateien_->addRow();
        gridTextdateien_->setCellText(r, tipfiles::columns::kTextdatei, name);
        gridTextdateien_->setCellText(r, tipfiles::columns::kSatzanzahl, count);
        gridTextdateien_->setCellText(r, tipfiles::columns::kDatum, tipfiles::listedTime(info.lastModified()));
    }
    // A list the user sorted stays sorted when it is built again.
    if (const int c = gridTextdateien_->sortColumn(); c > 0)
        gridTextdateien_->sortRows(c, gridTextdateien_->sortOrder());
    tipfiles::numberListRows(gridTextdateien_);
    gridTextdateien_->widenColumnsToContents(); // a longer name scrolls sideways rather than being cut
    const int rows = gridTextdateien_->gridRowCount();
    // Compares by name without regard to case, as the row number may have changed since the last
    // listing. The loop ends at the first hit.
    for (int r = 1; r <= rows && select == 0; ++r)
        if (gridTextdateien_->cellText(r, tipfiles::columns::kTextdatei).compare(m_sLetzteTextdatei_, Qt::CaseInsensitive) == 0)
            select = r;
    // Without files there is nothing to select: the arrow and its line go, the delete button is
    // disabled through the empty selection, and the name field says which kind of file is missing.
    if (rows == 0) {
        TIPPIMPORT_Dateimarkierungen_Anzeigen(false);
        txtAktuelleTextDatei_->setText(txt ? QStringLiteral("Keine TXT-Dateien vorhanden") : QStringLiteral("Keine CSV-Dateien vorhanden"));
        return;
    }
    if (select == 0)
        select = 1;
    gridTextdateien_->setCurrentCell(select, tipfiles::columns::kTextdatei);
    // setCurrentCell() counts rows from 1, selectRow() from 0.
    gridTextdateien_->selectRow(select - 1);
    // The signals come back before the one explicit load, so that later clicks in the list reach
    // the preview again.
    block.unblock();
    TIPPIMPORT_Dateiinhalt_Anzeigen();
}

// Makes the file list the source again: resetting fromClipboard_ lets the next transfer parse the
// selected files. Handlers that run by themselves, such as scrolling and focus, therefore check
// the flag before they call this. The delete button follows the selection as well.
void frm3TippImport::TIPPIMPORT_Dateimarkierungen_Anzeigen(bool logAnzeigen)
{
    fromClipboard_ = false;
    const std::vector<int> sel = selectedFiles();
    // rowAt(0) gives the top visible row counted from 0, or -1 when there is none. A result of 4
    // becomes row 5; -1 becomes 0 and is replaced by 1 below.
    const int first = gridTextdateien_->rowAt(0) + 1;
    LineGridZeile_->setMarkers(tipfiles::fileMarkers(sel, first > 0 ? first : 1, gridTextdateien_->gridRowCount(), logAnzeigen));
    const bool txt = optTippArt_(0)->isChecked();
    cmdDateiLöschen_->setEnabled(!sel.empty());
    // One selected file gives the singular; several, but also none, give the plural.
    if (sel.size() == 1)
        cmdDateiLöschen_->setText(txt ? QStringLiteral("TXT-Datei löschen") : QStringLiteral("CSV-Datei löschen"));
    else
        cmdDateiLöschen_->setText(txt ? QStringLiteral("TXT-Dateien löschen") : QStringLiteral("CSV-Dateien löschen"));
}

// Fills the box with a headed extract of each selected file and empties the preview table. The box
// is for viewing only here: the transfer reads the files again and in full, so the shortened text
// does not limit what is imported.
void frm3TippImport::TIPPIMPORT_Dateiinhalt_Anzeigen()
{
    TIPPIMPORT_Dateimarkierungen_Anzeigen(true);
    // Must come before the text is set, because the textChanged handler looks at this state to
    // decide whether it may switch the transfer button.
    txtVorschauDateiInhalt_->setReadOnly(true);
    QString text;
    const std::vector<int> sel = selectedFiles();
    for (int r : sel) {
        const QString name = gridTextdateien_->cellText(r, tipfiles::columns::kTextdatei);
        const tipfiles::ImportFileLines read = tipfiles::importFileLines(readFolder() + name);
        // A file that cannot be read gets no section, and the name field keeps the name set before
        // it.
        if (!read.ok())
            continue;
        const QStringList* lines = &read.lines;
        txtAktuelleTextDatei_->setText(name);
        const QString head = QStringLiteral("Datei: ") + name;
        // The underline is as long as the heading: "Datei: A.TXT" has 12 characters and gets 12
        // equals signs.
        text += head + QStringLiteral("\r\n") + QString(head.size(), u'=') + QStringLiteral("\r\n");
        for (const QString& line : lines->mid(0, 8))
            text += line + QStringLiteral("\r\n");
        if (lines->size() >= 8)
            text += QStringLiteral(">>>>> usw. <<<<<\r\n");
        text += QStringLiteral("\r\n");
    }
    // The plain name is kept before the words about further files are added, as the list is later
    // searched for exactly this name. With three files the field reads, for example, "C.TXT und 2
    // weitere Dateien", while "C.TXT" is remembered.
    m_sLetzteTextdatei_ = txtAktuelleTextDatei_->text();
    const int n = int(sel.size());
    if (n == 2)
        txtAktuelleTextDatei_->setText(m_sLetzteTextdatei_ + QStringLiteral(" und eine weitere Datei"));
    else if (n > 2)
        txtAktuelleTextDatei_->setText(m_sLetzteTextdatei_ + QStringLiteral(" und ") + QString::number(n - 1) + QStringLiteral(" weitere Dateien"));
    txtVorschauDateiInhalt_->setPlainText(text);
    // Set by hand, as the textChanged handler does not touch this button while the box is
    // read-only.
    cmdÜbertragenInVorschauTabelle_->setEnabled(!text.isEmpty());
    cmdVorschauDateiInhalt_->setText(n == 1 ? QStringLiteral("Inhalt der ausgewählten Textdatei")
                                           : QStringLiteral("Inhalt der ") + QString::number(n) + QStringLiteral(" gewählten Textdateien"));
    // The preview rows came from the earlier selection and no longer match the files now shown.
    // The import table is left alone.
    tables_.clearPreview();
    showTables();
}

// Deletes the selected files after a question and takes their rows out of the list, without
// reading the folder again. The preview is reloaded at the end, also after a "no".
void frm3TippImport::TIPPIMPORT_Textdateien_Löschen()
{
    ANZEIGE_Hinweis_In_Statuszeile(widgets::tag(cmdDateiLöschen_));
    std::vector<int> sel = selectedFiles();
    if (sel.empty())
        return;
    if (tipfiles::confirmDeletingListed(gridTextdateien_, tipfiles::columns::kTextdatei,
                                        {platform::displayPath(readFolder()) + QStringLiteral(" wirklich gelöscht werden?")}, sel)) {
        // Only names of this folder's list are deleted, never a path leading elsewhere.
        for (int r : sel) {
            // The result is empty when the name does not lead to a place inside the folder;
            // nothing is deleted for such a row.
            const QString local = platform::resolveInside(readFolder(), gridTextdateien_->cellText(r, tipfiles::columns::kTextdatei));
            if (!local.isEmpty())
                QFile::remove(local);
        }
        // Rows are removed from the bottom up, because each removal moves the rows below it. With
        // rows 2 and 5 selected, removing 2 first would turn 5 into 4, and the wrong row would go.
        std::sort(sel.begin(), sel.end(), std::greater<int>());
        // Each removal can change the selection and would load a preview in between. The block
        // ends with these braces, before the one reload below.
        QSignalBlocker block(gridTextdateien_->selectionModel());
        for (int r : sel)
            gridTextdateien_->removeRow(r);
        tipfiles::numberListRows(gridTextdateien_);
    }
    TIPPIMPORT_Dateiinhalt_Anzeigen();
}

void frm3TippImport::cmdAuswahl_Click()
{
    if (selectedFiles().size() < 2) {
        for (int r = 1; r <= gridTextdateien_->gridRowCount(); ++r)
            if (gridTextdateien_->cellText(r, tipfiles::columns::kTextdatei).startsWith(QStringLiteral("2022-39")))
                gridTextdateien_->selectionModel()->select(gridTextdateien_->model()->index(r - 1, 0),
                                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    } else {
        // This runs the selection handler: the box is emptied, its transfer button is disabled,
        // and the line of the marks falls back to the first row.
        gridTextdateien_->clearSelection();
    }
    QApplication::processEvents();
}

// Puts the clipboard text into the box and makes the box the source of the next transfer. The text
// can be edited there before it is parsed.
void frm3TippImport::pasteFromClipboard()
{
    QString text = platform::clipboardText();
    // Text made of blanks and line ends counts as empty too. The box, its caption and the current
    // source then stay as they are.
    if (text.trimmed().isEmpty()) {
        QStringList z{QString(), QStringLiteral("In der Zwischenablage ist kein Inhalt vorhanden, deshalb kann"),
                      QStringLiteral("nichts eingefügt werden. In die Zwischenablage kann man einen"),
                      QStringLiteral("Inhalt einfügen, indem man etwas markiert und dann STRG+C drückt.\r\n"),
                      QStringLiteral("Diese Kopier-/Einfüge-Technik wird als 'Copy/Paste' bezeichnet.")};
        // Works on a copy of the present marks, so that the marks beside selected files remain
        // while the clipboard mark, the arrow and its line go.
        tipfiles::FileMarkers m = LineGridZeile_->markers();
        m.shown[tipfiles::kClipboardMarker] = false;
        m.arrow = false;
        m.lineTo = 0;
        LineGridZeile_->setMarkers(m);
        yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbOKOnly, QStringLiteral("Info zur Zwischenablage"));
        return;
    }
    txtAktuelleTextDatei_->setText(QStringLiteral("Der Inhalt stammt aus der Zwischenablage"));
    cmdVorschauDateiInhalt_->setText(QStringLiteral("Inhalt aus der Zwischenablage"));
    if (!text.endsWith(QStringLiteral("\r\n")))
        text += QStringLiteral("\r\n");
    // The box must be writable before the text is set; otherwise the textChanged handler would not
    // enable the transfer button.
    txtVorschauDateiInhalt_->setReadOnly(false);
    txtVorschauDateiInhalt_->setPlainText(text);
    LineGridZeile_->setMarkers(tipfiles::clipboardMarkers());
    // From here on scrolling and focus leave the marks alone, and the transfer parses the box.
    // Choosing a file or rebuilding a list that has files resets the flag.
    fromClipboard_ = true;
}

// Parses the current source into the preview table. Pasted text is taken from the box with the
// user's edits; files are read from disk by the paths of the selected rows, and that run can be
// cancelled.
void frm3TippImport::TIPPIMPORT_Vorschau_Füllen()
{
    const int n = g_WETTART_iAnzSpiele;
    if (fromClipboard_) {
        // The box gives its lines with LF; the pasted text was CR LF throughout.
        QString text = txtVorschauDateiInhalt_->toPlainText();
        // Two steps keep a CR from being doubled: replacing LF directly would turn an existing CR
        // LF into CR CR LF. Bringing everything to LF first makes each line end the same.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
        tipfiles::parsePastedText(text, n, tables_.preview);
    } else {
        QStringList paths;
        for (int r : selectedFiles())
            paths << readFolder() + gridTextdateien_->cellText(r, tipfiles::columns::kTextdatei);
        // An earlier cancel must not stop this run before it starts.
        m_logAbbruch_ = false;
        cmdAbbrechen_->show();
        lblHinweis_->show();
        // The callback lets the window handle clicks, among them the cancel button, and hands the
        // flag back to the parser.
        tipfiles::parseFiles(paths, n, g_WETTART_sTippzeichen[0], tables_.preview, [this] {
            QApplication::processEvents();
            return m_logAbbruch_;
        });
        cmdAbbrechen_->hide();
        lblHinweis_->hide();
    }
    showTables();
}

// Moves on from the preview table to the import table, with the same cancel callback as the
// parsing of files. The display is refreshed after a cancelled run too.
void frm3TippImport::TIPPIMPORT_Vorschau_In_Import_Übertragen()
{
    m_logAbbruch_ = false;
    cmdAbbrechen_->show();
    lblHinweis_->show();
    tables_.transfer([this] {
        QApplication::processEvents();
        return m_logAbbruch_;
    });
    cmdAbbrechen_->hide();
    lblHinweis_->hide();
    showTables();
}

// Brings both grids, the row count and the two preview buttons in line with tables_. Code that
// changes the tables has to call it, as nothing here watches them. The show() of the import panel
// takes the rows to display and is not the one of QWidget.
void frm3TippImport::showTables()
{
    const int p = tables_.preview.count();
    txtTippreihenVorschauAnzahlReihen_->setText(tipfiles::showImportRows(gridTippreihenVorschau_, tables_.preview, true));
    importTable_->show(tables_.import);
    cmdTippreihenVorschauLöschen_->setEnabled(p > 0);
    cmdVorschauNachImportÜbertragen_->setEnabled(p > 0);
}

// The number of selected rows decides what is asked. With 10 rows, one selected row offers the
// whole table or just that row, none or all 10 ask about the whole table, and 2 to 9 are removed
// without a question.
void frm3TippImport::cmdTippreihenImportLöschen_Click()
{
    const std::set<int> sel = importTable_->selectedRows();
    const int s = int(sel.size()), t = tables_.import.count();
    if (s == 1 && t > 1) {
        QStringList z{QString(), QStringLiteral("Hinweis: Eine einzelne Tippreihe kann mit der Taste ENTF gelöscht werden."),
                      QStringLiteral("Dann erscheint auch diese Löschabfrage nicht.\r\n"),
                      QStringLiteral("Soll die komplette Tippimport-Tabelle gelöscht werden?"),
                      QStringLiteral("JA: Komplett-Löschung  NEIN: nur die ausgewählte Tippreihe löschen")};
        // Because of vbEscapeNothing the answer can be neither yes nor no; then nothing is removed
        // and the saved mark stays.
        const int a = yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbYesNo | vbDefaultButton2 | vbEscapeNothing,
                                   QStringLiteral("Löschen aus der Import-Tabelle"));
        if (a == vbYes || a == vbNo)
            m_logGespeichert_ = false;
        if (a == vbYes)
            tables_.clearImport();
        else if (a == vbNo)
            tables_.removeRows(sel);
    } else if (s == t || s == 0) {
        if (yvMsgBoxText(QStringLiteral("Soll die komplette IMPORT-Tabelle gelöscht werden?"), vbYesNo | vbDefaultButton2,
                         QStringLiteral("Löschen der Import-Tabelle")) == vbYes) {
            m_logGespeichert_ = false;
            tables_.clearImport();
        }
    } else {
        tables_.removeRows(sel);
    }
    showTables();
}

// Returning to the list brings its marks up to date, unless pasted text is the source. The event
// is passed on, so the list still handles its focus itself.
bool frm3TippImport::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == gridTextdateien_ && event->type() == QEvent::FocusIn && !fromClipboard_)
        TIPPIMPORT_Dateimarkierungen_Anzeigen(true);
    return QDialog::eventFilter(watched, event);
}

// Turns the import rows into the current tip and then saves or copies that tip according to the
// menu key. The saving branches set m_logGespeichert_, which cmdBeenden_Click reads; a cancelled
// dialog returns before that and leaves it unchanged.
void frm3TippImport::saveImportedRows(const QString& sKey)
{
    tipfiles::WindowRun run(this);
    // Saved as a tip, the rows are a new tip: nothing of the tip held before goes into it.
    if (sKey == QLatin1String("mnuSpeichern"))
        TIPP_Alle_Tippdaten_Initialisieren();
    tables_.buildTip(run);
    if (sKey == QLatin1String("mnuSpeichern")) {
        // A cancelled name dialog leaves the path as it was: empty here.
        const QString before = g_TIPP_sAktTippMitPfad;
        g_TIPP_sAktTippMitPfad.clear();
        TIPPDATEI_Neuen_Tipp_Anlegen();
        // The path was cleared before the dialog, so an empty one can only mean that no name was
        // chosen. The former path is then put back.
        if (g_TIPP_sAktTippMitPfad.isEmpty()) {
            g_TIPP_sAktTippMitPfad = before;
            lblHinweis_->hide();
            return;
        }
        m_sOrdnerTippSpeichern_ = YV_FUNC_sOrdner(g_TIPP_sAktTippMitPfad);
        iniSetPath(kAllgemein, QStringLiteral("Import-Ordner KV3 Speichern"), m_sOrdnerTippSpeichern_, g_WETTART_sUserIni);
        // Has to be asked before the save, since the file exists afterwards in either case. The
        // answer also picks the closing message and whether the fixture list is copied.
        const bool exists = platform::fileExists(g_TIPP_sAktTippMitPfad);
        if (exists && yvMsgBoxText(QStringLiteral("Es existiert bereits ein Tipp mit dem Namen: ") + g_TIPP_sAktTippOhnePfad +
                                       QStringLiteral("\r\nSoll er überschrieben werden?"),
                                   vbYesNo | vbDefaultButton2, QStringLiteral("Tipp gibt es schon")) != vbYes) {
            lblHinweis_->hide();
            return;
        }
        // The existing set is replaced by the save as a whole; nothing is deleted before.
        TIPPDATEI_Nur_Gespielte_Tippreihen_Speichern(run, tipfiles::frameLockOf(run), false, false);
        // Without a file on disk there is no success message, and the rows are not marked as
        // saved.
        if (!platform::fileExists(g_TIPP_sAktTippMitPfad)) {
            lblHinweis_->hide();
            return;
        }
        if (exists)
            yvMsgBoxText(QStringLiteral("Der Tipp '") + g_TIPP_sAktTippOhnePfad + QStringLiteral("' wurde überschrieben."), vbOKOnly,
                         QStringLiteral("Überschreibung erfolgreich"));
        else {
            tipfiles::copyCurrentFixtureList(g_TIPP_sAktTippMitPfad);
            yvMsgBoxText(QStringLiteral("Der neue Tipp '") + g_TIPP_sAktTippOhnePfad + QStringLiteral("' wurde gespeichert"), vbOKOnly,
                         QStringLiteral("Speicherung erfolgreich"));
        }
        m_logGespeichert_ = true;
    } else if (sKey == QLatin1String("mnuSpeichernOhneKomma") || sKey == QLatin1String("mnuSpeichernMitKomma")) {
        const bool csv = sKey == QLatin1String("mnuSpeichernMitKomma");
        // A reference, so that the folder assigned after the dialog lands in the member for the
        // chosen file type.
        QString& folder = csv ? m_sOrdnerCsvSpeichern_ : m_sOrdnerTxtSpeichern_;
        platform::FileDialogRequest r;
        r.save = true;
        r.title = csv ? QStringLiteral("Tippreihen in Import-Tabelle als CSV-Datei (mit Komma) speichern")
                      : QStringLiteral("Tippreihen in Import-Tabelle als TXT-Datei (ohne Komma) speichern");
        r.filter = csv ? QStringLiteral("*.csv|*.csv|") : QStringLiteral("*.txt|*.txt|");
        r.startFolder = folder;
        r.homeFolder = g_WETTART_sTippOrdner;
        // The suggestion searches the folder for a free number and returns a full path; the dialog
        // gets the name alone, as the folder is passed separately.
        r.fileName = YV_FUNC_sDateiname(TIPPIMPORT_FUNC_sNamensvorschlag(folder, csv ? QStringLiteral(".csv") : QStringLiteral(".txt")));
        core::checkTypedName(r);
        QString path = core::storedName(platform::askFileName(r, this));
        if (path.isEmpty()) {
            lblHinweis_->hide();
            return;
        }
        path.replace(csv ? QStringLiteral(".CSV") : QStringLiteral(".TXT"), csv ? QStringLiteral(".csv") : QStringLiteral(".txt"));
        folder = YV_FUNC_sOrdner(path);
        iniSetPath(kAllgemein, csv ? QStringLiteral("Import-Ordner CSV Speichern") : QStringLiteral("Import-Ordner TXT Speichern"), folder,
                      g_WETTART_sUserIni);
        g_TIPP_nAnzTippsGespielt = tables_.import.count();
        TIPPDATEI_Tippreihen_Exportieren(path, sKey);
        // Whether the rows count as saved depends on the file being there after the export, not on
        // the call having returned.
        m_logGespeichert_ = platform::fileExists(path);
        // Reads the folder again, so that a file saved into the folder on display appears in the
        // list.
        activate();
    } else if (sKey == QLatin1String("mnuSpeichernClipboardTXT") || sKey == QLatin1String("mnuSpeichernClipboardCSV")) {
        TIPPDATEI_Tippreihen_In_Zwischenablage(sKey == QLatin1String("mnuSpeichernClipboardCSV"));
        m_logGespeichert_ = !platform::clipboardText().isEmpty();
    } else {
        // Every key not named above ends here, so a new menu entry needs its own branch before
        // this one.
        TIPPDATEI_Tippreihen_In_Zwischenablage_Stapelwette();
        m_logGespeichert_ = !platform::clipboardText().isEmpty();
    }
    // The early returns above hide the label themselves, as they do not reach this line.
    lblHinweis_->hide();
}

// Asks only when import rows are left and nothing has been saved; any answer but yes keeps the
// window and its rows. The tables are therefore emptied after the question and not before it.
void frm3TippImport::cmdBeenden_Click()
{
    if (tables_.import.count() > 0 && !m_logGespeichert_ &&
        yvMsgBoxText(QStringLiteral("Es wurde noch nichts gespeichert.\r\nSoll das Programm wirklich verlassen werden?"),
                     vbYesNo | vbDefaultButton2, // "Ja" drops the unsaved rows
                     QStringLiteral("Sicherheitsabfrage vor Beenden")) != vbYes)
        return;
    tables_.clearPreview();
    tables_.import.clear();
    close();
}
