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
#include "systems/file_row_markers.h"
#include "systems/guarantee_state.h"
#include "systems/system_editor_grid.h"
#include "systems/system_export.h"
#include "systems/system_overview.h"
#include "systems/system_save.h"
#include "systems/systems_state.h"
#include "systems/window_link.h"
#include "tipplan/system_file.h"
#include "widgets/popup_menu.h"
#include "widgets/control_tags.h"
#include "widgets/data_grid.h"
#include "widgets/text_box.h"
#include "widgets/twips.h"
#include "systems/grid_columns.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kImportSection = QStringLiteral("SYSTEMIMPORT");

template <class T>
T* importNamed(T* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}

QString setting(const char* key, const QString& fallback)
{
    return INI_FUNC_sGetString(kImportSection, QString::fromUtf8(key), fallback, g_WETTART_sUserIni);
}

void setUpSignColumns(widgets::DataGrid* g)
{
    g->addColumn(systems::columns::kReihennr, QStringLiteral("Reihe"), 800, widgets::ColumnKind::Text, Qt::AlignCenter);
    g->addColumn(systems::columns::kZW0, QString(), 90);
    for (int i = 1; i <= 15; ++i)
        g->addColumn(widgets::ColumnKey::numbered(u"System", i), QString::number(i % 10), 210, widgets::ColumnKind::Text, Qt::AlignCenter);
    g->addColumn(systems::columns::kPosNr, QStringLiteral("PosNr"), 900, widgets::ColumnKind::Text, Qt::AlignRight | Qt::AlignVCenter);
}

// The rows of a vector shown on demand.
void showRows(widgets::DataGrid* g, const std::vector<frm3SystemImport::ImportRow>* rows)
{
    g->setVirtualRows(int(rows->size()), [rows](int r, std::vector<widgets::GridCell>& cells) {
        if (r < 1 || r > int(rows->size()) || cells.size() < 19)
            return;
        const auto& row = (*rows)[std::size_t(r - 1)];
        cells[1].text = core::Format(r, u"#,##0");
        for (int i = 1; i <= 15; ++i)
            cells[std::size_t(i + 2)].text = i <= row.signs.size() ? QString(row.signs[i - 1]) : QString();
        cells[18].text = QString::number(row.nr);
    });
    g->widenColumnsToContents();
}

} // namespace

frm3SystemImport::frm3SystemImport(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frm3SystemImport"));
    setWindowTitle(QStringLiteral("Eigensysteme erstellen"));
    // One size, 15360 x 9030 twips below the main window's menu bar: a resize in the normal
    // state ends in that size again.
    setFixedSize(widgets::twipsToPixels(15360), widgets::twipsToPixels(9030));
    ANZEIGE_Form_Positionieren(this);
    auto* main = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    main->addLayout(top);
    top->addWidget(new QLabel(QStringLiteral("Systemreihen aus Datei importieren:"), this));
    const char* kinds[4] = {".TXT", ".CSV", ".KSW", "keine"};
    for (int i = 0; i <= 3; ++i) {
        auto* o = importNamed(new QRadioButton(QString::fromLatin1(kinds[i]), this), QStringLiteral("optTippArt%1").arg(i));
        optTippArt.set(i, o);
        top->addWidget(o);
        connect(o, &QRadioButton::clicked, this, [this] {
            txtAnzWege->setMaximum(std::clamp(g_WETTART_iAnzHauptspiele, 1, 15));
            Form_Activate();
        });
    }
    optTippArt(0)->setChecked(true);
    txtAnzWege = importNamed(new QSpinBox(this), QStringLiteral("txtAnzWege"));
    top->addWidget(txtAnzWege);
    top->addWidget(new QLabel(QStringLiteral("Wege"), this));
    txtPfadTXTCSVKSWEinlesen = importNamed(new QLineEdit(this), QStringLiteral("txtPfadTXTCSVKSWEinlesen"));
    txtPfadTXTCSVKSWEinlesen->setReadOnly(true);
    top->addWidget(txtPfadTXTCSVKSWEinlesen, 1);
    cmdVerzeichnisWechseln = importNamed(new QPushButton(QStringLiteral("&Verzeichnis wechseln"), this), QStringLiteral("cmdVerzeichnisWechseln"));
    top->addWidget(cmdVerzeichnisWechseln);
    cmdDateiLöschen = importNamed(new QPushButton(QStringLiteral("Datei löschen"), this), QStringLiteral("cmdDateiLöschen"));
    top->addWidget(cmdDateiLöschen);

    auto* grids = new QGridLayout;
    main->addLayout(grids, 1);
    gridTextdateien = importNamed(new widgets::DataGrid(this), QStringLiteral("gridTextdateien"));
    gridTextdateien->addColumn(systems::columns::kTextdatei, QStringLiteral("Name der Textdatei"), 2965);
    gridTextdateien->addColumn(systems::columns::kZW, QStringLiteral("ZW"), 480, widgets::ColumnKind::Text, Qt::AlignRight | Qt::AlignVCenter);
    gridTextdateien->addColumn(systems::columns::kDW, QStringLiteral("DW"), 480, widgets::ColumnKind::Text, Qt::AlignRight | Qt::AlignVCenter);
    gridTextdateien->addColumn(systems::columns::kSatzanzahl, QStringLiteral("Reihen"), 850, widgets::ColumnKind::Text, Qt::AlignRight | Qt::AlignVCenter);
    gridTextdateien->setSelectionMode(QAbstractItemView::ExtendedSelection);
    gridTextdateien->setHeaderClickSorting(true);
    gridTextdateien->setTypeAheadSearch(true);
    auto* list = new QHBoxLayout;
    list->setSpacing(0);
    list->addWidget(gridTextdateien, 1);
    LineGridZeile = new systems::FileRowMarkers(gridTextdateien, this);
    list->addWidget(LineGridZeile);
    grids->addLayout(list, 0, 0);
    lblHinweisTextDateien = importNamed(new QLabel(this), QStringLiteral("lblHinweisTextDateien"));
    lblHinweisTextDateien->setWordWrap(true);
    lblManuelleEingabeText = importNamed(new QLabel(QStringLiteral("Manuelle Eingabe: Systemreihen in das Textfeld schreiben oder aus der Zwischenablage einfügen, "
                                                             "dann in die Vorschau-Tabelle übertragen."), this),
                                   QStringLiteral("lblManuelleEingabeText"));
    lblManuelleEingabeText->setWordWrap(true);
    grids->addWidget(lblHinweisTextDateien, 1, 0);
    grids->addWidget(lblManuelleEingabeText, 2, 0);
    auto* content = new QVBoxLayout;
    grids->addLayout(content, 0, 1, 3, 1);
    txtAktuelleTextDatei = importNamed(new QLineEdit(this), QStringLiteral("txtAktuelleTextDatei"));
    txtAktuelleTextDatei->setReadOnly(true);
    content->addWidget(txtAktuelleTextDatei);
    cmdVorschauDateiInhalt = importNamed(new QPushButton(QStringLiteral("Keine Textdatei ausgewählt"), this), QStringLiteral("cmdVorschauDateiInhalt"));
    cmdVorschauDateiInhalt->setFocusPolicy(Qt::NoFocus); // a caption bar: no click action
    content->addWidget(cmdVorschauDateiInhalt);
    txtVorschauDateiInhalt = importNamed(new QPlainTextEdit(this), QStringLiteral("txtVorschauDateiInhalt"));
    content->addWidget(txtVorschauDateiInhalt, 1);
    cmdVorschauDateiInhaltLöschen = importNamed(new QPushButton(QStringLiteral("&Löschen"), this), QStringLiteral("cmdVorschauDateiInhaltLöschen"));
    content->addWidget(cmdVorschauDateiInhaltLöschen);
    cmdTextAusZwischenAblage = importNamed(new QPushButton(QStringLiteral("Aus der Zwischenablage"), this), QStringLiteral("cmdTextAusZwischenAblage"));
    cmdÜbertragenInVorschauTabelle = importNamed(new QPushButton(QStringLiteral("In die Vorschau-Tabelle übertragen"), this),
                                           QStringLiteral("cmdÜbertragenInVorschauTabelle"));
    content->addWidget(cmdTextAusZwischenAblage);
    content->addWidget(cmdÜbertragenInVorschauTabelle);
    auto* editor = new QVBoxLayout;
    grids->addLayout(editor, 0, 2, 3, 1);
    cmdÜbertragInEditorTabelle = importNamed(new QPushButton(QStringLiteral("Ausgewählte Textdatei\nin Systemeditor übertragen"), this),
                                       QStringLiteral("cmdÜbertragInEditorTabelle"));
    editor->addWidget(cmdÜbertragInEditorTabelle);
    gridSystemEditor = importNamed(new systems::SystemEditorGrid(this), QStringLiteral("gridSystemEditor"));
    editor->addWidget(gridSystemEditor, 1);
    // Two rows of two, so that the column stays narrow enough for a laptop screen.
    auto* editorCommands = new QGridLayout;
    editor->addLayout(editorCommands);
    cmdEditEinfügen = importNamed(new QPushButton(QStringLiteral("Reihe anfügen"), this), QStringLiteral("cmdEditEinfügen"));
    cmdEditLöschen = importNamed(new QPushButton(QStringLiteral("Reihen löschen"), this), QStringLiteral("cmdEditLöschen"));
    cmdSystemreihenVorschauLöschen = importNamed(new QPushButton(QStringLiteral("&Löschen"), this), QStringLiteral("cmdSystemreihenVorschauLöschen"));
    cmdEditorBeenden = importNamed(new QPushButton(QStringLiteral("Editor beenden"), this), QStringLiteral("cmdEditorBeenden"));
    int position = 0;
    for (auto* b : {cmdEditEinfügen, cmdEditLöschen, cmdSystemreihenVorschauLöschen, cmdEditorBeenden}) {
        editorCommands->addWidget(b, position / 2, position % 2);
        ++position;
    }
    auto* counts = new QHBoxLayout;
    editor->addLayout(counts);
    txtAnzReihenSystemEditorVollständig = importNamed(new widgets::TextBox(this), QStringLiteral("txtAnzReihenSystemEditorVollständig"));
    txtAnzReihenSystemEditorUnvollständig = importNamed(new widgets::TextBox(this), QStringLiteral("txtAnzReihenSystemEditorUnvollständig"));
    for (auto* t : {txtAnzReihenSystemEditorVollständig, txtAnzReihenSystemEditorUnvollständig}) {
        t->setReadOnly(true);
        counts->addWidget(t);
    }
    txtAnzReihenSystemEditorUnvollständig->setUnitText(QStringLiteral("unvollständig"));
    gridSystemreihenVorschau = importNamed(new widgets::DataGrid(this), QStringLiteral("gridSystemreihenVorschau"));
    setUpSignColumns(gridSystemreihenVorschau);
    grids->addWidget(gridSystemreihenVorschau, 0, 3, 3, 1);
    cmdVorschauNachImportÜbertragen = importNamed(new QPushButton(QStringLiteral("Übertragen in Importtabelle"), this),
                                            QStringLiteral("cmdVorschauNachImportÜbertragen"));
    grids->addWidget(cmdVorschauNachImportÜbertragen, 3, 3);
    gridSystemreihenImport = importNamed(new widgets::DataGrid(this), QStringLiteral("gridSystemreihenImport"));
    setUpSignColumns(gridSystemreihenImport);
    grids->addWidget(gridSystemreihenImport, 0, 4, 3, 1);
    auto* importCommands = new QHBoxLayout;
    grids->addLayout(importCommands, 3, 4);
    txtSystemreihenImportAnzahlReihen = importNamed(new widgets::TextBox(this), QStringLiteral("txtSystemreihenImportAnzahlReihen"));
    txtSystemreihenImportAnzahlReihen->setReadOnly(true);
    importCommands->addWidget(txtSystemreihenImportAnzahlReihen, 1);
    cmdSystemreihenImportLöschen = importNamed(new QPushButton(QStringLiteral("&Löschen"), this), QStringLiteral("cmdSystemreihenImportLöschen"));
    importCommands->addWidget(cmdSystemreihenImportLöschen);

    auto* bottom = new QHBoxLayout;
    main->addLayout(bottom);
    cmdImportSystemSpeichern = importNamed(new QPushButton(QStringLiteral("System speichern"), this), QStringLiteral("cmdImportSystemSpeichern"));
    mnuSpeichern = new widgets::PopupMenu(this);
    const char* items[5][2] = {
        {"mnuSpeichern", "Speichern"},
        {"mnuSpeichernOhneKomma", "Speichern als TXT-Datei ohne Komma-Trennung"},
        {"mnuSpeichernMitKomma", "Speichern als CSV-Datei mit Komma-Trennung (WESTLOTTO)"},
        {"mnuSpeichernClipboardTXT", "Die Zwischenablage mit den Systemreihen im TXT-Format (ohne Komma-Trennung) befüllen"},
        {"mnuSpeichernClipboardCSV", "Die Zwischenablage mit den Systemreihen im CSV-Format (mit Komma-Trennung) befüllen"}};
    for (auto& item : items) {
        const QString key = QString::fromLatin1(item[0]);
        QAction* a = mnuSpeichern->addAction(QString::fromUtf8(item[1]));
        a->setObjectName(key);
        widgets::connectMenuItem(a, this, [this, key] { cmdImportSystemSpeichern_ItemClick(key); });
    }
    bottom->addWidget(cmdImportSystemSpeichern);
    auto* menuButton = importNamed(new QPushButton(QStringLiteral("▼"), this), QStringLiteral("cmdImportSystemSpeichernMenue"));
    menuButton->setMenu(mnuSpeichern);
    bottom->addWidget(menuButton);
    bottom->addWidget(new QLabel(QStringLiteral("Autor:"), this));
    txtAutorKZ = importNamed(new QSpinBox(this), QStringLiteral("txtAutorKZ"));
    txtAutorKZ->setRange(0, 255);
    txtAutorKZ->setValue(254);
    bottom->addWidget(txtAutorKZ);
    bottom->addStretch(1);
    cmdGarantieTabelle = importNamed(new QPushButton(QStringLiteral("Garantie berechnen"), this), QStringLiteral("cmdGarantieTabelle"));
    cmdBeenden = importNamed(new QPushButton(QStringLiteral("Schli&eßen"), this), QStringLiteral("cmdBeenden"));
    bottom->addWidget(cmdGarantieTabelle);
    bottom->addWidget(cmdBeenden);

    connect(cmdVerzeichnisWechseln, &QPushButton::clicked, this, [this] {
        platform::FileDialogRequest r;
        r.folder = true;
        r.title = QStringLiteral("Wählen Sie ein Verzeichnis aus, in dem sich Textdateien mit Systemreihen befinden");
        r.startFolder = readFolder();
        QString chosen = platform::askFileName(r, this);
        if (chosen.isEmpty() || kind() == systems::ImportKind::None)
            return;
        if (!chosen.endsWith(u'\\') && !chosen.endsWith(u'/'))
            chosen += u'\\';
        const int k = int(kind());
        sOrdnerEinlesen[k] = chosen;
        const char* keys[3] = {"Ordner TXT Einlesen", "Ordner CSV Einlesen", "Ordner KSW Einlesen"};
        INI_SetString(kImportSection, QString::fromLatin1(keys[k]), sOrdnerEinlesen[k], g_WETTART_sUserIni);
        Form_Activate();
    });
    connect(txtAnzWege, &QSpinBox::valueChanged, this, [this](int v) {
        iAnzWege = v;
        gridSystemEditor->setWays(v);
        Form_Activate();
    });
    connect(txtAnzWege, &QSpinBox::editingFinished, this,
            [this] { INI_SetString(kImportSection, QStringLiteral("Anzahl Wege"), QString::number(iAnzWege), g_WETTART_sUserIni); });
    connect(gridTextdateien, &widgets::DataGrid::currentCellChanged, this, [this] { showFileContent(); });
    connect(gridTextdateien->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!pasted_)
            showFileContent();
        SYSTEMIMPORT_Dateischalter_Aktualisieren();
    });
    connect(LineGridZeile, &systems::FileRowMarkers::arrowClicked, this, &frm3SystemImport::cmdÜbertragInEditorTabelle_Click);
    connect(cmdDateiLöschen, &QPushButton::clicked, this, &frm3SystemImport::cmdDateiLöschen_Click);
    connect(txtVorschauDateiInhalt, &QPlainTextEdit::textChanged, this, [this] {
        const bool filled = !txtVorschauDateiInhalt->toPlainText().isEmpty();
        cmdVorschauDateiInhaltLöschen->setEnabled(filled);
        if (!txtVorschauDateiInhalt->isReadOnly())
            cmdÜbertragenInVorschauTabelle->setEnabled(filled);
    });
    connect(cmdVorschauDateiInhaltLöschen, &QPushButton::clicked, this, &frm3SystemImport::SYSTEMIMPORT_Dateiinhalt_Leeren);
    connect(cmdTextAusZwischenAblage, &QPushButton::clicked, this, &frm3SystemImport::readClipboard);
    auto* paste = new QShortcut(QKeySequence::Paste, txtVorschauDateiInhalt, nullptr, nullptr, Qt::WidgetShortcut);
    connect(paste, &QShortcut::activated, this, &frm3SystemImport::readClipboard);
    connect(cmdÜbertragenInVorschauTabelle, &QPushButton::clicked, this, [this] {
        if (pasted_ || kind() == systems::ImportKind::None)
            SYSTEMIMPORT_Vorschautext_In_Vorschautabelle();
        else
            SYSTEMIMPORT_Textdateien_In_Vorschautabelle();
    });
    connect(cmdVorschauNachImportÜbertragen, &QPushButton::clicked, this, [this] {
        // The editor's complete rows go through the preview; without editor rows the preview
        // filled from files or the content box is transferred.
        if (gridSystemEditor->gridRowCount() > 0 && !SYSTEMIMPORT_Editor_In_Vorschautabelle())
            return;
        SYSTEMIMPORT_Vorschau_In_Importtabelle();
        SYSTEMIMPORT_Editor_Zaehlen();
    });
    connect(gridSystemEditor, &systems::SystemEditorGrid::rowsChanged, this, &frm3SystemImport::SYSTEMIMPORT_Editor_Zaehlen);
    connect(gridSystemEditor, &widgets::DataGrid::cellClicked, this, &frm3SystemImport::SYSTEMIMPORT_Editor_Zaehlen);
    connect(cmdEditEinfügen, &QPushButton::clicked, this, &frm3SystemImport::cmdEditEinfügen_Click);
    connect(cmdEditLöschen, &QPushButton::clicked, gridSystemEditor, &systems::SystemEditorGrid::deleteSelectedRows);
    connect(cmdSystemreihenVorschauLöschen, &QPushButton::clicked, this, &frm3SystemImport::cmdSystemreihenVorschauLöschen_Click);
    connect(cmdÜbertragInEditorTabelle, &QPushButton::clicked, this, &frm3SystemImport::cmdÜbertragInEditorTabelle_Click);
    connect(cmdEditorBeenden, &QPushButton::clicked, this, &frm3SystemImport::cmdEditorBeenden_Click);
    connect(cmdSystemreihenImportLöschen, &QPushButton::clicked, this, &frm3SystemImport::cmdSystemreihenImportLöschen_Click);
    gridSystemreihenImport->setSelectionMode(QAbstractItemView::ExtendedSelection);
    gridSystemreihenImport->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* deleteKey = new QShortcut(QKeySequence::Delete, gridSystemreihenImport, nullptr, nullptr, Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, [this] {
        SYSTEMIMPORT_Importreihen_Entfernen();
        gridSystemreihenImport->setFocus();
    });
    connect(cmdImportSystemSpeichern, &QPushButton::clicked, this, [this] { cmdImportSystemSpeichern_ItemClick(QStringLiteral("mnuSpeichern")); });
    connect(cmdGarantieTabelle, &QPushButton::clicked, this, &frm3SystemImport::cmdGarantieTabelle_Click);
    connect(cmdBeenden, &QPushButton::clicked, this, [this] {
        if (cmdBeenden_Click())
            close();
    });

    // Settings, each default following the one read before it.
    sOrdnerEinlesen[0] = setting("Ordner TXT Einlesen", g_SYSTEM_sEigenOrdner);
    sOrdnerEinlesen[1] = setting("Ordner CSV Einlesen", sOrdnerEinlesen[0]);
    sOrdnerEinlesen[2] = setting("Ordner KSW Einlesen", sOrdnerEinlesen[0]);
    sOrdnerTXTSpeichern = setting("Ordner TXT speichern", sOrdnerEinlesen[0]);
    sOrdnerCSVSpeichern = setting("Ordner CSV speichern", sOrdnerEinlesen[1]);
    setting("Ordner KSW speichern", sOrdnerEinlesen[2]);
    sOrdnerEigensystemeSpeichern = setting("Ordner Eigensysteme speichern", g_SYSTEM_sEigenOrdner);
    const QSignalBlocker quiet(txtAnzWege);
    txtAnzWege->setRange(1, std::clamp(g_WETTART_iAnzHauptspiele, 1, 15));
    txtAnzWege->setValue(INI_FUNC_iGetInteger(kImportSection, QStringLiteral("Anzahl Wege"), 7, g_WETTART_sUserIni));
    iAnzWege = txtAnzWege->value();
    gridSystemEditor->setWays(iAnzWege);
    SYSTEMIMPORT_Importtabelle_Loeschen();
    SYSTEMIMPORT_Editor_Zaehlen();
    cmdGarantieTabelle->setEnabled(false);
    setHints();
}

void frm3SystemImport::setHints()
{
    const auto tag = [](QWidget* w, const char* hint) { widgets::setTag(w, QStringLiteral("0,") + QString::fromUtf8(hint)); };
    const char* kinds[4] = {"Auswahl von .TXT-Dateien (ohne Kommatrennung)", "Auswahl von .CSV-Dateien (mit Kommatrennung)",
                            "Auswahl von .KSW-Dateien (Kurzschreibweise ohne Kommatrennung)", "Es ist kein Import aus Dateien vorgesehen"};
    for (int i = 0; i <= 3; ++i)
        tag(optTippArt(i), kinds[i]);
    tag(txtAnzWege, "Wie viele Wege umfasst das zu importierende System");
    tag(gridTextdateien, "Übersichtstabelle aller TXT bzw. CSV-Dateien im ausgewählten Verzeichnis");
    tag(cmdVerzeichnisWechseln, "Verzeichnis wechseln");
    tag(cmdDateiLöschen, "Ausgewählte Text-Datei/Dateien löschen");
    tag(LineGridZeile, "Position einer ausgewählten Textdatei");
    tag(cmdVorschauDateiInhalt, "Anzeige der ersten paar Sätze der ausgewählten Textdateien");
    tag(txtVorschauDateiInhalt, "Anzeige der ersten paar Sätze der ausgewählten Textdateien");
    tag(cmdVorschauDateiInhaltLöschen, "Löschen der Vorschau und Zwischenablage");
    tag(cmdÜbertragenInVorschauTabelle, "Prüfen des Datei-Inhalts und bei Richtigkeit übertragen in die Vorschautabelle");
    tag(cmdTextAusZwischenAblage, "Systemreihen einfügen, die sich aufgrund 'STRG+C' 'in der Zwischenablage befinden");
    tag(txtAnzReihenSystemEditorVollständig, "Anzahl der Systemreihen in der Vorschau-Tabelle");
    tag(cmdSystemreihenVorschauLöschen, "Löschen der Vorschautabelle");
    tag(cmdVorschauNachImportÜbertragen, "Übertragen der Systemreihen aus der Vorschau-Tabelle in die Import-Tabelle");
    tag(txtSystemreihenImportAnzahlReihen, "Anzahl der Systemreihen dieses Tipps");
    tag(cmdSystemreihenImportLöschen, "komplette Systemtabelle löschen, das Löschen mehrerer Systemreihen ist möglich");
    tag(cmdImportSystemSpeichern, "Die Systemreihen aus der Importtabelle als Systemdatei oder im TXT/CSV-Formati speichern");
    tag(cmdGarantieTabelle, "Wechsel ins Garantie-Berechnungsprogramm");
    tag(cmdBeenden, "Programm beenden - Rückkehr ins Menü");
}

frm3SystemImport::~frm3SystemImport()
{
    // The tables read the row vectors on demand; those go before the child widgets do.
    gridSystemreihenVorschau->setVirtualRows(0, nullptr);
    gridSystemreihenImport->setVirtualRows(0, nullptr);
}

systems::ImportKind frm3SystemImport::kind() const
{
    for (int i = 0; i <= 3; ++i)
        if (optTippArt(i)->isChecked())
            return systems::ImportKind(i);
    return systems::ImportKind::Txt;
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
    txtPfadTXTCSVKSWEinlesen->setText(platform::displayPath(readFolder()));
    const bool manual = kind() == systems::ImportKind::None;
    lblManuelleEingabeText->setVisible(manual);
    cmdVerzeichnisWechseln->setEnabled(!manual);
    txtVorschauDateiInhalt->setReadOnly(!manual);
    if (manual) {
        gridTextdateien->clearRows();
        txtAktuelleTextDatei->clear();
        txtPfadTXTCSVKSWEinlesen->clear();
        lblHinweisTextDateien->hide();
        if (!pasted_)
            txtVorschauDateiInhalt->clear();
    } else {
        SYSTEMIMPORT_Textdateien_Einlesen();
        if (gridTextdateien->gridRowCount() > 0) {
            gridTextdateien->setCurrentCell(gridTextdateien->gridRowCount(), systems::columns::kTextdatei);
            showFileContent();
        }
    }
    if (pasted_)
        LineGridZeile->showPastedMarker();
    else
        LineGridZeile->showMarkers(!manual);
    txtAnzWege->setEnabled(import_.empty() && gridSystemEditor->gridRowCount() == 0);
    // Typed or pasted content can be transferred while the box holds some; files while listed.
    cmdÜbertragenInVorschauTabelle->setEnabled(manual || pasted_ ? !txtVorschauDateiInhalt->toPlainText().isEmpty()
                                                                     : gridTextdateien->gridRowCount() > 0);
    SYSTEMIMPORT_Dateischalter_Aktualisieren();
}

void frm3SystemImport::SYSTEMIMPORT_Dateischalter_Aktualisieren()
{
    const std::size_t S = selectedFiles().size(); // the current row counts when none is selected
    const bool files = kind() != systems::ImportKind::None;
    cmdÜbertragInEditorTabelle->setEnabled(files && gridTextdateien->gridRowCount() > 0 && !pasted_);
    // Two lines, as the caption wraps on its button: one line would widen the column beyond a laptop screen.
    cmdÜbertragInEditorTabelle->setText(S == 1 ? QStringLiteral("Ausgewählte Textdatei\nin Systemeditor übertragen")
                                               : QStringLiteral("Ausgewählte Textdateien\nin Systemeditor übertragen"));
    if (pasted_) {
        // Pasted content: the delete command clears the clipboard while the content is shown.
        cmdVorschauDateiInhalt->setText(QStringLiteral("Inhalt in der Zwischenablage"));
        cmdVorschauDateiInhalt->setEnabled(true);
        cmdDateiLöschen->setText(QStringLiteral("Ablage löschen"));
        cmdDateiLöschen->setEnabled(!txtVorschauDateiInhalt->toPlainText().isEmpty());
    } else {
        cmdVorschauDateiInhalt->setText(S == 0 ? QStringLiteral("Keine Textdatei ausgewählt")
                                        : S == 1 ? QStringLiteral("Inhalt der ausgewählten Textdatei")
                                                 : QStringLiteral("Inhalt der %1 ausgewählten Textdateien").arg(S));
        cmdVorschauDateiInhalt->setEnabled(S > 0);
        cmdDateiLöschen->setText(S == 1 ? QStringLiteral("Datei löschen") : QStringLiteral("Dateien löschen"));
        cmdDateiLöschen->setEnabled(files && S > 0);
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
    txtVorschauDateiInhalt->clear();
    cmdDateiLöschen->setEnabled(false);
}

void frm3SystemImport::SYSTEMIMPORT_Dateiinhalt_Leeren()
{
    txtVorschauDateiInhalt->clear();
    cmdÜbertragenInVorschauTabelle->setEnabled(false);
    SYSTEMIMPORT_Dateischalter_Aktualisieren();
}

void frm3SystemImport::SYSTEMIMPORT_Textdateien_Einlesen()
{
    pasted_ = false;
    txtVorschauDateiInhalt->clear();
    auto* g = gridTextdateien;
    g->setLockUpdate(true);
    g->clearRows();
    const QString ext = systems::importExtension(kind());
    const QString folder = readFolder();
    for (const QString& file : platform::listEntries(folder, QLatin1Char('*') + ext)) {
        const QString path = folder + file;
        const auto text = platform::readCp1252File(path);
        if (!text)
            continue; // unreadable files are not listed
        const auto scan = systems::scanSystemText(*text, QFileInfo(platform::resolvePath(path)).size(), iAnzWege, kind());
        if (!scan.listed)
            continue;
        const int r = g->addRow();
        g->setCellText(r, systems::columns::kTextdatei, file.left(file.lastIndexOf(QLatin1Char('.'))));
        g->setCellText(r, systems::columns::kZW, QString::number(scan.twoWays));
        g->setCellText(r, systems::columns::kDW, QString::number(scan.threeWays));
        g->setCellText(r, systems::columns::kSatzanzahl, core::Format(scan.estimate, u"#,##0"));
    }
    g->setLockUpdate(false);
    g->refresh();
    g->widenColumnsToContents();
    const QString kindText = ext.mid(1);
    if (g->gridRowCount() == 0) {
        txtAktuelleTextDatei->setText(QStringLiteral("Keine ") + kindText + QStringLiteral("-Dateien vorhanden"));
        lblHinweisTextDateien->setText(QStringLiteral("Es befinden sich keine ") + ext + QStringLiteral("-Dateien mit genau ")
                                       + QString::number(iAnzWege) + QStringLiteral(" Wegen im ausgewählten Verzeichnis"));
    }
    lblHinweisTextDateien->setVisible(g->gridRowCount() == 0);
}

void frm3SystemImport::showFileContent()
{
    if (kind() == systems::ImportKind::None || pasted_)
        return;
    const std::vector<int> chosen = selectedFiles();
    QString content, shown;
    for (int r : chosen) {
        const QString name = gridTextdateien->cellText(r, systems::columns::kTextdatei) + systems::importExtension(kind());
        const auto text = platform::readCp1252File(readFolder() + name);
        if (!text)
            continue; // a file gone since the listing is skipped
        shown = name;
        content += systems::fileContentPreview(name, *text);
    }
    if (chosen.size() == 2)
        shown += QStringLiteral(" und eine weitere Datei");
    else if (chosen.size() > 2)
        shown += QStringLiteral(" und %1 weitere Dateien").arg(chosen.size() - 1);
    txtAktuelleTextDatei->setText(shown);
    txtVorschauDateiInhalt->setPlainText(content);
    LineGridZeile->showMarkers(true);
    // Another choice of files: what the preview held came from the former one.
    if (!preview_.empty())
        setPreview({});
    SYSTEMIMPORT_Dateischalter_Aktualisieren();
}

void frm3SystemImport::setPreview(std::vector<ImportRow> rows)
{
    preview_ = std::move(rows);
    showRows(gridSystemreihenVorschau, &preview_);
    SYSTEMIMPORT_Editor_Zaehlen();
}

std::vector<int> frm3SystemImport::selectedFiles() const
{
    std::vector<int> chosen;
    for (const QModelIndex& i : gridTextdateien->selectionModel()->selectedRows())
        chosen.push_back(i.row() + 1);
    if (chosen.empty() && gridTextdateien->currentRowNumber() > 0)
        chosen.push_back(gridTextdateien->currentRowNumber());
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

void frm3SystemImport::SYSTEMIMPORT_Textdateien_Loeschen()
{
    const std::vector<int> chosen = selectedFiles();
    if (chosen.empty() || kind() == systems::ImportKind::None)
        return;
    const QString ext = systems::importExtension(kind());
    const QString folder = platform::displayPath(readFolder());
    const QString question = chosen.size() == 1
        ? QStringLiteral("Soll die Datei ") + gridTextdateien->cellText(chosen[0], systems::columns::kTextdatei) + QStringLiteral(" im Verzeichnis:\r\n")
            + folder + QStringLiteral(" wirklich gelöscht werden?")
        : QStringLiteral("Sollen die ") + core::Format(int(chosen.size()), u"#,###") + QStringLiteral(" ausgewählten Dateien im Verzeichnis:\r\n")
            + folder + QStringLiteral(" wirklich gelöscht werden?");
    const QString title = chosen.size() == 1 ? QStringLiteral("Löschen einer Datei - Sicherheitsabfrage")
                                             : QStringLiteral("Löschen mehrerer Dateien - Sicherheitsabfrage");
    if (yvMsgBoxText(question, vbYesNo, title) != vbYes)
        return;
    for (int r : chosen) {
        // The name comes from the listing of this folder; it never leaves it.
        const QString local = platform::resolveInside(platform::resolvePath(readFolder()), gridTextdateien->cellText(r, systems::columns::kTextdatei) + ext);
        if (!local.isEmpty())
            platform::removeFile(local);
    }
    SYSTEMIMPORT_Textdateien_Einlesen();
}

void frm3SystemImport::SYSTEMIMPORT_Textdateien_In_Vorschautabelle()
{
    const bool shortNotation = kind() == systems::ImportKind::Ksw;
    QStringList lines;
    for (int r : selectedFiles()) {
        const auto text = platform::readCp1252File(readFolder() + gridTextdateien->cellText(r, systems::columns::kTextdatei) + systems::importExtension(kind()));
        if (!text)
            continue; // a file gone since the listing is skipped
        for (const QString& raw : text->split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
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
    const auto check = systems::checkPastedText(platform::normalizedToCrLf(txtVorschauDateiInhalt->toPlainText()), iAnzWege);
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
        txtVorschauDateiInhalt->setPlainText(pasted.content);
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
    // A line with other letters or too many signs is refused by its number: nothing is
    // skipped or shifted into other ways.
    pasted_ = true;
    optTippArt(3)->setChecked(true);
    Form_Activate();
    txtVorschauDateiInhalt->setPlainText(pasted.content);
    txtAktuelleTextDatei->clear();
    cmdÜbertragenInVorschauTabelle->setEnabled(true);
    gridTextdateien->clearSelection();
    SYSTEMIMPORT_Dateischalter_Aktualisieren();
    if (!pasted.fault.isEmpty()) {
        yvMsgBoxText(pasted.fault, vbOKOnly, QStringLiteral("Übertragen abgelehnt - ungültiger Dateiinhalt"));
        return;
    }
    if (yvMsgBoxText(QStringLiteral("Soll der Inhalt der Zwischenablage in den Editor übertragen werden? "), vbYesNo,
                     QStringLiteral("Info zur Zwischenablage"))
        != vbYes)
        return;
    auto* e = gridSystemEditor;
    e->setLockUpdate(true);
    for (const QString& signs : pasted.rows)
        e->setRowSigns(e->appendRow(QStringLiteral("aus Zwischenablage")), signs);
    e->setLockUpdate(false);
    e->refresh();
    SYSTEMIMPORT_Editor_Zaehlen();
}

void frm3SystemImport::SYSTEMIMPORT_Editor_Zaehlen()
{
    auto* e = gridSystemEditor;
    const int rows = e->gridRowCount();
    txtAnzReihenSystemEditorVollständig->setValue(e->completeRows());
    txtAnzReihenSystemEditorVollständig->setUnitText(QStringLiteral("Systemreihen"));
    txtAnzReihenSystemEditorUnvollständig->setValue(e->incompleteRows());
    cmdVorschauNachImportÜbertragen->setEnabled(!preview_.empty() || (rows > 0 && e->rowComplete(rows)));
    cmdSystemreihenVorschauLöschen->setEnabled(rows > 0);
    cmdEditLöschen->setEnabled(!e->selectedRowNumbers().empty());
    txtAnzWege->setEnabled(import_.empty() && rows == 0);
}

void frm3SystemImport::cmdEditEinfügen_Click()
{
    if (kind() != systems::ImportKind::None) {
        // Typing a row switches to manual entry.
        optTippArt(3)->setChecked(true);
        Form_Activate();
    }
    const int r = gridSystemEditor->appendRow();
    gridSystemEditor->setCurrentCell(r, systems::columns::kSystem1);
    gridSystemEditor->setFocus();
    SYSTEMIMPORT_Editor_Zaehlen();
}

void frm3SystemImport::cmdÜbertragInEditorTabelle_Click()
{
    const std::vector<int> chosen = selectedFiles();
    if (kind() == systems::ImportKind::None || chosen.empty())
        return;
    auto* e = gridSystemEditor;
    if (e->gridRowCount() > 0) {
        const int answer = yvMsgBoxText(QStringLiteral("Sollen die bestehenden Tippreihen im System-Editor\r\n")
                                            + (chosen.size() == 1 ? QStringLiteral("vor dem Einsetzen der ausgewählten Datei gelöscht\r\n")
                                                                  : QStringLiteral("vor dem Einsetzen der ausgewählten Dateien gelöscht\r\n"))
                                            + QStringLiteral("werden?"),
                                        vbYesNoCancel, QStringLiteral("Editor vor der Einlesen löschen"));
        if (answer == vbCancel)
            return;
        if (answer == vbYes)
            e->clearRows();
    }
    e->setLockUpdate(true);
    for (int r : chosen) {
        const QString name = gridTextdateien->cellText(r, systems::columns::kTextdatei);
        const auto text = platform::readCp1252File(readFolder() + name + systems::importExtension(kind()));
        if (!text)
            continue; // a file gone since the listing is skipped
        for (const QString& line : text->split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            e->setRowSigns(e->appendRow(name), systems::cleanedLine(line));
    }
    e->setLockUpdate(false);
    e->refresh();
    SYSTEMIMPORT_Editor_Zaehlen();
}

void frm3SystemImport::cmdSystemreihenVorschauLöschen_Click()
{
    if (yvMsgBoxText(QStringLiteral("Soll der komplette Inhalt im System-Editor\r\ngelöscht werden?"), vbYesNo,
                     QStringLiteral("Löschen der System-Editor")) != vbYes)
        return;
    gridSystemEditor->clearEditor();
}

void frm3SystemImport::cmdEditorBeenden_Click()
{
    auto* e = gridSystemEditor;
    e->removeEmptyRows();
    std::vector<int> incomplete;
    for (int r = 1; r <= e->gridRowCount(); ++r)
        if (!e->rowComplete(r))
            incomplete.push_back(r);
    e->selectRows(incomplete);
    if (incomplete.empty())
        return;
    const bool one = incomplete.size() == 1;
    const QString text = one ? QStringLiteral("Es gibt eine Systemreihe, die unvollständig ausgefüllt ist.\r\nWollen Sie diese Reihe nun bearbeiten?")
                             : QStringLiteral("Es gibt %1 Systemreihen, die unvollständig ausgefüllt sind.\r\nWollen Sie diese Reihen nun bearbeiten?")
                                   .arg(incomplete.size());
    if (yvMsgBoxText(text, vbYesNo, one ? QStringLiteral("Systemreihe unvollständig") : QStringLiteral("Systemreihen unvollständig")) == vbYes) {
        e->selectionModel()->setCurrentIndex(e->model()->index(incomplete.front() - 1, 0), QItemSelectionModel::NoUpdate);
        e->setFocus();
    }
}

bool frm3SystemImport::SYSTEMIMPORT_Editor_In_Vorschautabelle()
{
    auto* e = gridSystemEditor;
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
    for (int r = 1; r <= e->gridRowCount(); ++r) {
        const QString text = systems::cleanedLine(e->rowText(r));
        if (text.size() != iAnzWege)
            continue; // incomplete rows give no preview row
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
    const std::size_t n = preview_.size();
    txtAnzReihenSystemEditorVollständig->setValue(double(n));
    txtAnzReihenSystemEditorVollständig->setUnitText(n == 1 ? QStringLiteral("Systemreihe") : QStringLiteral("Systemreihen (Mehrfachreihen möglich)"));
    return true;
}

void frm3SystemImport::SYSTEMIMPORT_Vorschau_In_Importtabelle()
{
    // The rows that would be new, counted first (flags set and taken back), so that a table
    // beyond its limit is refused before anything changes.
    std::int64_t fresh = 0;
    std::vector<std::int32_t> marked;
    for (const ImportRow& row : preview_) {
        if (row.nr < 1 || std::size_t(row.nr) >= logReiheVorhanden.size() || logReiheVorhanden[std::size_t(row.nr)])
            continue;
        logReiheVorhanden[std::size_t(row.nr)] = true;
        marked.push_back(row.nr);
        ++fresh;
    }
    for (std::int32_t nr : marked)
        logReiheVorhanden[std::size_t(nr)] = false;
    if (std::int64_t(import_.size()) + fresh > systems::kMaxTableRows) {
        yvMsgBoxText(systems::tooManyRowsMessage(QStringLiteral("Import-Tabelle"), std::int64_t(import_.size()) + fresh), vbOKOnly,
                     QStringLiteral("Übertragen abgelehnt - zu viele Systemreihen"));
        return;
    }
    int transferred = 0, duplicates = 0;
    for (const ImportRow& row : preview_) {
        if (row.nr < 1 || std::size_t(row.nr) >= logReiheVorhanden.size())
            continue;
        if (logReiheVorhanden[std::size_t(row.nr)]) {
            ++duplicates;
            continue;
        }
        logReiheVorhanden[std::size_t(row.nr)] = true;
        import_.push_back(row);
        ++transferred;
    }
    setPreview({});
    refreshImportTable();
    if (!import_.empty())
        gridSystemreihenImport->setCurrentCell(1, systems::columns::kReihennr);
    const int R = int(import_.size());
    QStringList lines;
    if (transferred == 1)
        lines << QStringLiteral("Es wurden eine Systemreihe in die Importtabelle übernommen.");
    else if (transferred > 1)
        lines << QStringLiteral("Es wurden ") + core::Format(transferred, u"#,##0") + QStringLiteral(" Systemreihen in die Importtabelle übernommen.");
    else
        lines << QStringLiteral("Es können keine Systemreihen in die Importtabelle übernommen werden.");
    if (transferred >= 1 && R != transferred)
        lines << QStringLiteral("Inzwischen befinden sich ") + core::Format(R, u"#,##0") + QStringLiteral(" Systemreihen in der Tabelle.");
    if (duplicates == 1)
        lines << QStringLiteral("Eine Systemreihe war doppelt oder mehrfach vorhanden und wurde");
    else if (duplicates >= 2)
        lines << QStringLiteral("\r\n") + core::Format(duplicates, u"#,##0") + QStringLiteral(" Systemreihen waren doppelt oder mehrfach vorhanden und wurden");
    if (duplicates >= 1)
        lines << QStringLiteral("abgewiesen, denn jede Systemreihe kann nur einmal in einer Kelvora") << QStringLiteral("-Systemdatei vertreten sein!");
    lines << QStringLiteral("\r\nAufgrund des Inhalts in der Importtabelle können nur noch Systemreihen")
          << QStringLiteral("mit ") + QString::number(iAnzWege) + QStringLiteral(" Wege ausgewählt und hinzugefügt werden.");
    yvMsgBoxText(lines.join(QStringLiteral("\r\n")), vbOKOnly, QStringLiteral("Infos zur Übergabe"));
}

void frm3SystemImport::refreshImportTable()
{
    showRows(gridSystemreihenImport, &import_);
    txtSystemreihenImportAnzahlReihen->setValue(double(import_.size()));
    txtSystemreihenImportAnzahlReihen->setUnitText(import_.size() == 1 ? QStringLiteral("Systemreihe")
                                                                       : QStringLiteral("Systemreihen (Mehrfachreihen unmöglich)"));
    cmdSystemreihenImportLöschen->setEnabled(!import_.empty());
    cmdImportSystemSpeichern->setEnabled(!import_.empty());
    txtAnzWege->setEnabled(import_.empty() && gridSystemEditor->gridRowCount() == 0);
}

void frm3SystemImport::SYSTEMIMPORT_Importtabelle_Loeschen()
{
    import_.clear();
    logReiheVorhanden.assign(std::size_t(tipplan::fullCombinationRows(15)) + 1, false);
    refreshImportTable();
    txtSystemreihenImportAnzahlReihen->setUnitText(QStringLiteral("Systemreihen"));
}

void frm3SystemImport::SYSTEMIMPORT_Importreihen_Entfernen()
{
    std::vector<bool> selected(import_.size(), false);
    bool any = false;
    for (const QModelIndex& i : gridSystemreihenImport->selectionModel()->selectedRows())
        if (i.row() >= 0 && std::size_t(i.row()) < selected.size())
            selected[std::size_t(i.row())] = any = true;
    if (!any)
        return;
    std::vector<ImportRow> kept;
    for (std::size_t i = 0; i < import_.size(); ++i) {
        if (selected[i])
            logReiheVorhanden[std::size_t(import_[i].nr)] = false;
        else
            kept.push_back(import_[i]);
    }
    import_.swap(kept);
    auto* g = gridSystemreihenImport;
    const int remembered = g->currentRowNumber();
    g->clearSelection();
    refreshImportTable();
    // The current row stays where it was (the last row when it lay beyond), nine rows below
    // the top where it can.
    if (!import_.empty()) {
        const int current = std::clamp(remembered, 1, int(import_.size()));
        g->setCurrentCell(current, systems::columns::kReihennr);
        g->clearSelection();
        g->scrollTo(g->model()->index(current > 9 ? current - 10 : 0, 0), QAbstractItemView::PositionAtTop);
    }
}

void frm3SystemImport::cmdSystemreihenImportLöschen_Click()
{
    const int R = int(import_.size());
    const int S = int(gridSystemreihenImport->selectionModel()->selectedRows().size());
    if (R == 0)
        return;
    if (S > 1 && S < R) {
        SYSTEMIMPORT_Importreihen_Entfernen();
        return;
    }
    if (S == 1 && R > 1) {
        const int answer = yvMsgBoxText(QStringLiteral("Hinweis: Eine einzelne Systemreihe kann mit der Taste ENTF gelöscht werden.\r\n"
                                                       "Dann erscheint auch diese Löschabfrage nicht.\r\n\r\n"
                                                       "Soll die komplette Tippimport-Tabelle gelöscht werden?\r\n"
                                                       "JA: Komplett-Löschung  NEIN: nur die ausgewählte Systemreihe löschen"),
                                        vbYesNo, QStringLiteral("Löschen aus der Import-Tabelle"));
        logGespeichert = false;
        if (answer == vbYes)
            SYSTEMIMPORT_Importtabelle_Loeschen();
        else
            SYSTEMIMPORT_Importreihen_Entfernen();
        return;
    }
    if (yvMsgBoxText(QStringLiteral("Soll die komplette IMPORT-Tabelle gelöscht werden?"), vbYesNo, QStringLiteral("Löschen der Import-Tabelle")) != vbYes)
        return;
    logGespeichert = false;
    SYSTEMIMPORT_Importtabelle_Loeschen();
    cmdGarantieTabelle->setEnabled(false);
}

QStringList frm3SystemImport::importSigns() const
{
    QStringList rows;
    for (const ImportRow& r : import_)
        rows << r.signs;
    return rows;
}

bool frm3SystemImport::normaliseForSaving()
{
    const auto a = systems::analyseRows(importSigns(), iAnzWege);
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
    const QStringList rows = systems::normalisedRows(importSigns(), a);
    const int W = a.ways();
    logReiheVorhanden.assign(logReiheVorhanden.size(), false);
    for (int i = 0; i < rows.size(); ++i) {
        import_[std::size_t(i)].signs = rows[i];
        import_[std::size_t(i)].nr = *systems::rowNumberOf(rows[i], W);
        logReiheVorhanden[std::size_t(import_[std::size_t(i)].nr)] = true;
    }
    {
        const QSignalBlocker quiet(txtAnzWege);
        txtAnzWege->setValue(W);
    }
    iAnzWege = W;
    refreshImportTable();
    Form_Activate();
    return true;
}

void frm3SystemImport::cmdImportSystemSpeichern_ItemClick(const QString& sKey)
{
    if (import_.empty() || !normaliseForSaving())
        return;
    if (sKey == QLatin1String("mnuSpeichern")) {
        saveOwnSystem();
    } else if (sKey == QLatin1String("mnuSpeichernOhneKomma") || sKey == QLatin1String("mnuSpeichernMitKomma")) {
        exportRows(sKey == QLatin1String("mnuSpeichernMitKomma"));
    } else if (sKey == QLatin1String("mnuSpeichernClipboardTXT") || sKey == QLatin1String("mnuSpeichernClipboardCSV")) {
        // The rows of the import table, not those of a tip.
        platform::setClipboardText(systems::clipboardRows(importSigns(), iAnzWege, sKey.endsWith(QLatin1String("CSV"))));
        yvMsgBoxText(QStringLiteral("Es wurden ") + core::Format(int(import_.size()), u"#,##0")
                         + QStringLiteral(" Systemreihen in die Zwischenablage übertragen."),
                     vbOKOnly, QStringLiteral("Zwischenablage"));
        logGespeichert = true;
    }
}

void frm3SystemImport::saveOwnSystem()
{
    const auto a = systems::analyseRows(importSigns(), iAnzWege);
    platform::FileDialogRequest r;
    r.save = true;
    r.title = QStringLiteral("Neues KelvoraIII-System anlegen");
    r.filter = QStringLiteral("*.SYSTEM|*.SYSTEM|");
    r.startFolder = sOrdnerEigensystemeSpeichern;
    r.fileName = systems::proposedSystemName(sOrdnerEigensystemeSpeichern, a.twoWays, a.threeWays, int(import_.size()));
    core::checkTypedName(r);
    QString path = platform::askFileName(r, this);
    if (path.isEmpty())
        return;
    // A name without the extension would give the system's siblings wrong names.
    if (!path.endsWith(QStringLiteral(".SYSTEM"), Qt::CaseInsensitive))
        path += QStringLiteral(".SYSTEM");
    sOrdnerEigensystemeSpeichern = YV_FUNC_sOrdner(path);
    INI_SetString(kImportSection, QStringLiteral("Ordner Eigensysteme Speichern"), sOrdnerEigensystemeSpeichern, g_WETTART_sUserIni);
    const QString name = YV_FUNC_sDateiname(path);
    const bool exists = platform::fileExists(path);
    if (exists && yvMsgBoxText(QStringLiteral("Es existiert bereits ein System mit dem Namen: ") + name + QStringLiteral("\r\nSoll er überschrieben werden?"),
                               vbYesNo, QStringLiteral("System gibt es schon")) != vbYes)
        return;
    std::vector<bool> flags(std::size_t(tipplan::fullCombinationRows(iAnzWege)) + 1, false);
    for (const ImportRow& row : import_)
        flags[std::size_t(row.nr)] = true;
    // The new file replaces the old one only when it is complete; the old guarantee goes after.
    if (!systems::saveOwnSystem(path, iAnzWege, flags, txtAutorKZ->value()))
        return;
    platform::removeFile(systems::siblingPath(path, QStringLiteral(".GAR")));
    sSystemDatei = path;
    if (exists)
        yvMsgBoxText(QStringLiteral("Das System '") + name + QStringLiteral("' wurde überschrieben."), vbOKOnly, QStringLiteral("Überschreibung erfolgreich"));
    else
        yvMsgBoxText(QStringLiteral("Das neue System '") + name + QStringLiteral("' wurde gespeichert"), vbOKOnly, QStringLiteral("Speicherung erfolgreich"));
    logGespeichert = true;
    cmdGarantieTabelle->setEnabled(true);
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
    const QString proposal = systems::SYSTEMIMPORT_FUNC_sImportDateiname(folder, ext);
    r.fileName = platform::fileNameOf(proposal);
    core::checkTypedName(r);
    QString path = platform::askFileName(r, this).toUpper();
    if (path.isEmpty())
        return;
    path.replace(ext.toUpper(), ext);
    folder = YV_FUNC_sOrdner(path);
    INI_SetString(kImportSection, comma ? QStringLiteral("Ordner CSV Speichern") : QStringLiteral("Ordner TXT Speichern"), folder, g_WETTART_sUserIni);
    if (systems::exportSystemRows(importSigns(), iAnzWege, path, comma))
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
    if (!logGespeichert && !import_.empty())
        unsaved = QStringLiteral("Es wurde noch nichts gespeichert.");
    else if (!logGespeichert && gridSystemEditor->completeRows() > 0)
        unsaved = QStringLiteral("Im Editor sind noch Eingaben vorhanden.");
    if (!unsaved.isEmpty()
        && yvMsgBoxText(unsaved + QStringLiteral("\r\nSoll das Programm wirklich verlassen werden?"), vbYesNo,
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
