#include "systems/frm3garantie.h"

#include "core/window_placement.h"
#include "widgets/popup_menu.h"
#include "widgets/twips.h"
#include "core/bettype_values.h"
#include "core/display_helpers.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/recent_tips.h"
#include "core/startup_tables.h"
#include "core/utilities.h"
#include "core/window_progress.h"
#include "core/window_titles.h"
#include "core/windows_helpers.h"
#include "core/typed_names.h"
#include "platform/file_dialog.h"
#include "widgets/control_tags.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/user_settings.h"
#include "systems/guarantee_export.h"
#include "systems/guarantee_file.h"
#include "systems/guarantee_printout.h"
#include "systems/guarantee_run.h"
#include "systems/guarantee_sheet.h"
#include "systems/guarantee_state.h"
#include "systems/guarantee_texts.h"
#include "systems/system_list.h"
#include "systems/window_link.h"
#include "tipfiles/tip_settings.h"
#include "tipfiles/tipfiles_state.h"
#include "widgets/palette.h"
#include "systems/grid_columns.h"

#include <QApplication>
#include <QCloseEvent>
#include <QShowEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

namespace {

const QString kSection = QStringLiteral("GARANTIE");
const QString kKeyRanks = QStringLiteral("Gewinnfälle anzeigen bis Rang");
const QString kKeyLimit = QStringLiteral("Berechnung auf Gewinnfälle begrenzen");
const QString kKeyRange = QStringLiteral("GTF/1/0/2 - 100% je Bereich");
const QString kKindKeys[5] = {QString(), QStringLiteral("Vollsysteme"), QStringLiteral("Standardsysteme"),
                              QStringLiteral("Profisysteme"), QStringLiteral("Eigensysteme")};

QString sign(int v) { return g_WETTART_sTippzeichen[std::size_t(v)].isEmpty() ? QString::number(v) : g_WETTART_sTippzeichen[std::size_t(v)]; }

// Texts of a view: menu text, view text of the caption line, row-header caption.
struct ViewTexts {
    QString menu, caption, header;
};
ViewTexts viewTexts(int v)
{
    if (v == 1)
        return {QStringLiteral("für die 'Normal-Darstellung'"), QStringLiteral("- Sortierung: Normal"), QStringLiteral("POS")};
    if (v == 2)
        return {QStringLiteral("nach 'Grundtipp-Fehler'"), QStringLiteral("- Sortierung: GT-Fehler"), QStringLiteral("GTF")};
    const QString s = sign(v == 3 ? 1 : v == 4 ? 0 : 2);
    return {QStringLiteral("nach 'Tippkennzeichen ") + s + u'\'', QStringLiteral("- Sortierung: TKZ -") + s + u'-',
            QStringLiteral("[-") + s + QStringLiteral("-]")};
}
QString viewMenuText(int v) { return viewTexts(v).menu; }
QString viewCaptionText(int v) { return viewTexts(v).caption; }
QString rowHeaderCaption(int v) { return viewTexts(v).header; }
// The list's sort in the per-user settings, shared with the system overview.
const QString kSortSection = QStringLiteral("gridSystemdateien");
const std::vector<widgets::ColumnKey> kWaysOrder{systems::columns::kZW, systems::columns::kDW, systems::columns::kAnzTipps};

widgets::ColumnKey rankKey(int r) { return widgets::ColumnKey::numbered(u"Trf", r); }
widgets::ColumnKey listRankKey(int r) { return widgets::ColumnKey::numbered(u"Garantie Rang", r); }

} // namespace

frm3Garantie::frm3Garantie(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frm3Garantie"));
    buildLayout();
    setHints();
    readSettings();
    ANZEIGE_FUNC_iOption_Waehlen(optSortierungNach, 1, widgets::kPanelBlue);
    ANZEIGE_FUNC_iOption_Waehlen(optZusammenfassenAbRang, 8, widgets::kPanelBlue);
    ANZEIGE_FUNC_iOption_Waehlen(optSystemOderTipp, 1, palette().button().color());
    if (g_GARANTIE_logAufrufVonAussen) {
        g_MAIN_sFensterKZ = QStringLiteral("GT");
        for (QWidget* w : std::initializer_list<QWidget*>{gridSystemDateien, lblHinweisSystemDateien, cmdTabelleOnOff,
                                                          chkSystemeStapelberechnung, chkBerechnungBegrenzen,
                                                          cmdGarantieBerechnen, lblHinweis, progBar})
            w->hide();
        for (const auto& [i, c] : optSystemOderTipp)
            c->hide();
        for (const auto& [i, c] : chkSystemArt)
            c->hide();
    }
    // One size: 9030 twips high, 15360 wide (the table layout 9120), below the main
    // window's menu bar.
    resize(widgets::twipsToPixels(g_GARANTIE_logAufrufVonAussen ? 9120 : 15360), widgets::twipsToPixels(9030));
    ANZEIGE_Form_Positionieren(this);
}

void frm3Garantie::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        Form_Activate();
}

void frm3Garantie::Form_Activate()
{
    g_MAIN_sFormName = objectName();
    if (g_GARANTIE_logAufrufVonAussen) {
        g_MAIN_sFensterTitel = QStringLiteral("Garantietabelle");
        g_MAIN_sFensterKZ = QStringLiteral("GT");
        ANZEIGE_Fenstertitel_Setzen(this, QStringLiteral("Garantietabelle"), true);
        GARANTIE_Garantietabelle_Einlesen(0);
    } else {
        g_MAIN_sFensterTitel = QStringLiteral("Garantieberechnung");
        g_MAIN_sFensterKZ = QStringLiteral("GB");
        ANZEIGE_Fenstertitel_Setzen(this, QStringLiteral("Garantieberechnung"));
        GARANTIE_Systemliste_Füllen();
    }
}

void frm3Garantie::setHints()
{
    const auto tag = [](QWidget* w, const QString& hint) { widgets::setTag(w, QStringLiteral("0,") + hint); };
    tag(optSystemOderTipp(1), QStringLiteral("Systeme berechnen"));
    tag(optSystemOderTipp(2), QStringLiteral("Tipps berechnen"));
    tag(txtVerzeichnisWechseln, QStringLiteral("Tippverzeichnis auswählen"));
    tag(gridSystemDateien, QStringLiteral("Anzeige der Systeme im ausgewählten Verzeichnis"));
    tag(cmdTabelleOnOff, QStringLiteral("Übersichtstabelle vergrößern und verkleinern"));
    tag(cmdBeenden, QStringLiteral("Programm beenden - Rückkehr ins Menü"));
    const char* views[] = {"", "Normale Darstellung ", "Darstellung absteigend nach Grundtippfehler",
                           "Darstellung absteigend nach Tippkennzeichen 1", "Darstellung absteigend nach Tippkennzeichen 0",
                           "Darstellung absteigend nach Tippkennzeichen 2"};
    for (int v = 1; v <= 5; ++v)
        tag(optSortierungNach(v), QString::fromUtf8(views[v]));
    tag(optZusammenfassenAbRang(0), QStringLiteral("keine Zusammenfassung der verschiedenen Gewinnfälle"));
    for (int s = 1; s <= 7; ++s)
        tag(optZusammenfassenAbRang(s), QStringLiteral("Zusammenfassung ab dem %1. Rang").arg(s));
    tag(optZusammenfassenAbRang(8), QStringLiteral("Zusammenfassung des Frontranges - ein Fall pro Rang"));
    tag(chkBereich, QStringLiteral("Jeder Bereich wird eigenständig bewertet"));
    tag(txtMaxGewinnRängeAnzeigen, QStringLiteral("Wie viele Gewinnränge sollen max. angezeigt werden?"));
    tag(gridGarantieTabelle, QStringLiteral("Anzeige der Garantiefälle"));
    tag(cmdSystemDrucken, QStringLiteral("Den Tipp drucken oder die Garantietabelle exportieren"));
}

void frm3Garantie::waitHint(const QString& text)
{
    lblHinweisGarantieTabelle->setText(text);
    lblHinweisGarantieTabelle->show();
    QApplication::processEvents();
    API_Warten(systems::kWaitPause);
}

QWidget* frm3Garantie::optionPanel(const QString& name)
{
    auto* panel = new QWidget(this);
    panel->setObjectName(name);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    return panel;
}

void frm3Garantie::buildLayout()
{
    auto* root = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    root->addLayout(left, 3);
    root->addLayout(right, 2);

    auto* mode = new QHBoxLayout;
    // Each option group has a panel of its own: option buttons of one parent exclude each
    // other, and choosing a view must not take the dot from "Systeme/Tipps berechnen".
    auto* modePanel = optionPanel(QStringLiteral("picTippsOderSysteme"));
    mode->addWidget(modePanel);
    const char* modeNames[] = {"", "Systeme berechnen", "Tipps berechnen"};
    for (int i = 1; i <= 2; ++i) {
        auto* o = new widgets::OptionButton(QString::fromUtf8(modeNames[i]), modePanel);
        o->setObjectName(QStringLiteral("optSystemOderTipp_%1").arg(i));
        optSystemOderTipp.set(i, o);
        modePanel->layout()->addWidget(o);
        connect(o, &QRadioButton::clicked, this, [this, i] { optSystemOderTipp_Click(i); });
    }
    txtVerzeichnisWechseln = new QPushButton(QStringLiteral("Tippverzeichnis ..."), this);
    txtVerzeichnisWechseln->setObjectName(QStringLiteral("txtVerzeichnisWechseln"));
    txtVerzeichnisWechseln->setToolTip(QStringLiteral("Tippverzeichnis auswählen"));
    txtVerzeichnisWechseln->hide();
    connect(txtVerzeichnisWechseln, &QPushButton::clicked, this, [this] { txtVerzeichnisWechseln_Click(); });
    mode->addWidget(txtVerzeichnisWechseln);
    left->addLayout(mode);
    auto* kinds = new QHBoxLayout;
    for (int k = 1; k <= 4; ++k) {
        auto* c = new widgets::CheckBox(kKindKeys[k], this);
        c->setObjectName(QStringLiteral("chkSystemArt_%1").arg(k));
        chkSystemArt.set(k, c);
        kinds->addWidget(c);
        connect(c, &QCheckBox::clicked, this, [this] { chkSystemArt_Click(); });
    }
    left->addLayout(kinds);
    lblSystemlisteKopf = new QLabel(this);
    lblSystemlisteKopf->setObjectName(QStringLiteral("lblSystemlisteKopf"));
    left->addWidget(lblSystemlisteKopf);
    gridSystemDateien = new widgets::DataGrid(this);
    gridSystemDateien->setObjectName(QStringLiteral("gridSystemDateien"));
    left->addWidget(gridSystemDateien, 1);
    lblHinweisSystemDateien = new QLabel(this);
    lblHinweisSystemDateien->setObjectName(QStringLiteral("lblHinweisSystemDateien"));
    lblHinweisSystemDateien->hide();
    left->addWidget(lblHinweisSystemDateien);
    cmdTabelleOnOff = new QPushButton(QStringLiteral("Garantietab. ausblenden"), this);
    cmdTabelleOnOff->setObjectName(QStringLiteral("cmdTabelleOnOff"));
    left->addWidget(cmdTabelleOnOff);
    connect(cmdTabelleOnOff, &QPushButton::clicked, this, [this] { cmdTabelleOnOff_Click(); });
    gridSystemDateien->viewport()->installEventFilter(this); // the last column follows the list's width
    gridSystemDateien->setHeaderClickSorting(true);
    gridSystemDateien->setTypeAheadSearch(true);
    connect(gridSystemDateien, &widgets::DataGrid::headerClicked, this,
            [this](int column) { gridSystemDateien_HeaderClick(column); });
    connect(gridSystemDateien, &widgets::DataGrid::currentCellChanged, this, [this](int row, const widgets::ColumnKey&) {
        if (filling_ || busy_ || row == listRow_ || row < 1)
            return;
        listRow_ = row;
        if (!tableShown_) // showing the table reads the current row
            return;
        GARANTIE_Garantietabelle_Einlesen(row);
    });

    auto* name = new QHBoxLayout;
    txtAktuellesSystem = new QLineEdit(this);
    txtAktuellesSystem->setObjectName(QStringLiteral("txtAktuellesSystem"));
    txtAktuellesSystem->setReadOnly(true);
    txtSystempfad = new QLineEdit(this);
    txtSystempfad->setObjectName(QStringLiteral("txtSystempfad"));
    txtSystempfad->setReadOnly(true);
    lblSystemZWDWTipps = new QLabel(this);
    lblSystemZWDWTipps->setObjectName(QStringLiteral("lblSystemZWDWTipps"));
    name->addWidget(txtAktuellesSystem);
    name->addWidget(txtSystempfad);
    // The same table in the stand-alone table window, with its own print and export.
    cmdTabellenfenster_ = new QPushButton(QStringLiteral("Eigenes Fenster ..."), this);
    cmdTabellenfenster_->setObjectName(QStringLiteral("cmdTabellenfenster"));
    widgets::setTag(cmdTabellenfenster_, QStringLiteral("0,Die Garantietabelle des Systems im eigenen Fenster zeigen"));
    name->addWidget(cmdTabellenfenster_);
    connect(cmdTabellenfenster_, &QPushButton::clicked, this, [this] {
        if (listRow_ < 1 && !g_GARANTIE_logAufrufVonAussen)
            return;
        if (listRow_ >= 1 && !g_GARANTIE_logAufrufVonAussen)
            takeRequestFromRow(listRow_);
        systems::openWindow(QStringLiteral("frm3GarantieTabelle"));
    });
    right->addLayout(name);
    right->addWidget(lblSystemZWDWTipps);

    auto* views = new QHBoxLayout;
    auto* viewPanel = optionPanel(QStringLiteral("picSortierungNach"));
    views->addWidget(viewPanel);
    const char* viewNames[] = {"", "Normal", "GTF", "Kz 1", "Kz 0", "Kz 2"};
    for (int v = 1; v <= 5; ++v) {
        auto* o = new widgets::OptionButton(QString::fromUtf8(viewNames[v]), viewPanel);
        o->setObjectName(QStringLiteral("optSortierungNach_%1").arg(v));
        optSortierungNach.set(v, o);
        viewPanel->layout()->addWidget(o);
        connect(o, &QRadioButton::clicked, this, [this, v] { GARANTIE_Sortierung_Wählen(v); });
    }
    chkBereich = new widgets::CheckBox(QStringLiteral("100% je Bereich"), this);
    chkBereich->setObjectName(QStringLiteral("chkBereich"));
    views->addWidget(chkBereich);
    connect(chkBereich, &QCheckBox::clicked, this, [this] { GARANTIE_Tabelle_Aufbauen(); });
    right->addLayout(views);
    auto* summary = new QHBoxLayout;
    summary->addWidget(new QLabel(QStringLiteral("Zusammenfassung:"), this));
    auto* summaryPanel = optionPanel(QStringLiteral("picZusammenfassenAbRang"));
    summary->addWidget(summaryPanel);
    for (int s = 0; s <= 8; ++s) {
        const QString caption = s == 0 ? QStringLiteral("fälle") : s == 8 ? QStringLiteral("pro Rang")
                                                                          : QString::number(s) + QStringLiteral(".Rg");
        auto* o = new widgets::OptionButton(caption, summaryPanel);
        o->setObjectName(QStringLiteral("optZusammenfassenAbRang_%1").arg(s));
        optZusammenfassenAbRang.set(s, o);
        summaryPanel->layout()->addWidget(o);
        connect(o, &QRadioButton::clicked, this, [this, s] {
            summary_ = ANZEIGE_FUNC_iOption_Waehlen(optZusammenfassenAbRang, s, widgets::kPanelBlue);
            GARANTIE_Tabelle_Aufbauen();
        });
    }
    txtMaxGewinnRängeAnzeigen = new QLineEdit(this);
    txtMaxGewinnRängeAnzeigen->setObjectName(QStringLiteral("txtMaxGewinnRängeAnzeigen"));
    txtMaxGewinnRängeAnzeigen->setMaxLength(1);
    summary->addWidget(txtMaxGewinnRängeAnzeigen);
    connect(txtMaxGewinnRängeAnzeigen, &QLineEdit::editingFinished, this, [this] {
        shownRanks_ = std::clamp(txtMaxGewinnRängeAnzeigen->text().toInt(), 1, 7);
        txtMaxGewinnRängeAnzeigen->setText(QString::number(shownRanks_));
        INI_SetString(kSection, kKeyRanks, txtMaxGewinnRängeAnzeigen->text(), g_MAIN_sProgrammIni);
        GARANTIE_Tabelle_Aufbauen();
        for (int r = 1; r <= 7 && gridSystemDateien->columnNumber(listRankKey(r)) > 0; ++r)
            gridSystemDateien->setColumnVisible(listRankKey(r), r <= shownRanks_);
    });
    right->addLayout(summary);

    lblTabellenkopf = new QLabel(this);
    lblTabellenkopf->setObjectName(QStringLiteral("lblTabellenkopf"));
    right->addWidget(lblTabellenkopf);
    gridGarantieTabelle = new widgets::DataGrid(this);
    gridGarantieTabelle->setObjectName(QStringLiteral("gridGarantieTabelle"));
    gridGarantieFuss = new widgets::DataGrid(this);
    gridGarantieFuss->setObjectName(QStringLiteral("gridGarantieFuss"));
    gridGarantieFuss->setMaximumHeight(60);
    for (widgets::DataGrid* g : {gridGarantieTabelle, gridGarantieFuss}) {
        g->addColumn(systems::columns::kKopf, rowHeaderCaption(1), 600);
        for (int r = 1; r <= 7; ++r)
            g->addColumn(rankKey(r), r == 1 ? QStringLiteral("1.R.") : QString::number(r) + QStringLiteral(". Rang"),
                         r == 1 ? 600 : std::min(700 + 70 * (r - 1), 980), widgets::ColumnKind::Text,
                         Qt::AlignRight | Qt::AlignVCenter);
        g->addColumn(systems::columns::kTrennstrich1, QString(), 45);
        g->addColumn(systems::columns::kFälle, QStringLiteral("Fälle"), 950, widgets::ColumnKind::Text,
                     Qt::AlignRight | Qt::AlignVCenter);
        g->addColumn(systems::columns::kProzent, QStringLiteral("in %"), 790, widgets::ColumnKind::Text,
                     Qt::AlignRight | Qt::AlignVCenter);
        g->addColumn(systems::columns::kintern, QString(), 0);
        g->setColumnVisible(systems::columns::kintern, false);
    }
    right->addWidget(gridGarantieTabelle, 1);
    right->addWidget(gridGarantieFuss);
    lblHinweisGarantieTabelle = new QLabel(this);
    lblHinweisGarantieTabelle->setObjectName(QStringLiteral("lblHinweisGarantieTabelle"));
    right->addWidget(lblHinweisGarantieTabelle);

    auto* bottom = new QHBoxLayout;
    cmdGarantieBerechnen = new QPushButton(QStringLiteral("Garantie berechnen"), this);
    cmdGarantieBerechnen->setObjectName(QStringLiteral("cmdGarantieBerechnen"));
    menuBerechnen = new widgets::PopupMenu(this);
    for (int item = 1; item <= 2; ++item)
        widgets::connectMenuItem(menuBerechnen->addAction(QString()), this, [this, item] { cmdGarantieBerechnen_Menu(item); });
    connect(menuBerechnen, &QMenu::aboutToShow, this, [this] {
        menuBerechnen->actions()[0]->setText(QStringLiteral("Berechnung ") + viewMenuText(view_));
        menuBerechnen->actions()[1]->setText(QStringLiteral("Berechnung 'Normal/GTF/1/0/2' im Stapel"));
    });
    cmdGarantieBerechnen->setMenu(menuBerechnen);
    chkBerechnungBegrenzen = new widgets::CheckBox(
        QStringLiteral("Berechnung auf %1 Gewinnränge begrenzen").arg(g_WETTART_iAnzRaenge), this);
    chkBerechnungBegrenzen->setObjectName(QStringLiteral("chkBerechnungBegrenzen"));
    chkSystemeStapelberechnung = new widgets::CheckBox(QStringLiteral("Alle Systeme per Stapellauf berechnen"), this);
    chkSystemeStapelberechnung->setObjectName(QStringLiteral("chkSystemeStapelberechnung"));
    cmdSystemDrucken = new QPushButton(QStringLiteral("Drucken- Export"), this);
    cmdSystemDrucken->setObjectName(QStringLiteral("cmdSystemDrucken"));
    menuDrucken = new widgets::PopupMenu(this);
    const char* printItems[] = {
        "Garantietabelle für die ausgewählte Sortierung drucken - Einzeldruck",
        "Garantietabelle für die ausgewählte Sortierung drucken -  incl. Mindestgarantie-Tabelle",
        "Garantietabelle für die ausgewählte Sortierung drucken -  incl. Zusammenfassung",
        "Garantietabelle für die ausgewählte Sortierung drucken -  incl. Mindestgarantie und Zusammenfassung",
        "Garantietabellen für alle berechneten Sortierungen drucken - Komplettdruck aller Garantietabellen",
        "Garantietabelle ins Text-Format exportieren (mit Semikolon)",
        "Garantietabelle im Text-Format exportieren (mit Tabulator-Trennung)",
        "Garantietabelle im EXCEL-Format exportieren"};
    for (int item = 1; item <= 8; ++item) {
        widgets::connectMenuItem(menuDrucken->addAction(QString::fromUtf8(printItems[item - 1])), this,
                               [this, item] { cmdSystemDrucken_Menu(item); });
    }
    cmdSystemDrucken->setMenu(menuDrucken);
    progBar = new widgets::ProgressBar(this);
    progBar->setObjectName(QStringLiteral("progBar"));
    progBar->hide();
    lblHinweis = new QLabel(QStringLiteral("Berechnung läuft ..."), this);
    lblHinweis->setObjectName(QStringLiteral("lblHinweis"));
    lblHinweis->hide();
    cmdAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    cmdAbbrechen->setObjectName(QStringLiteral("cmdAbbrechen"));
    cmdAbbrechen->hide();
    connect(cmdAbbrechen, &QPushButton::clicked, this, [this] { cmdAbbrechen_Click(); });
    cmdBeenden = new QPushButton(QStringLiteral("Schließen"), this);
    cmdBeenden->setObjectName(QStringLiteral("cmdBeenden"));
    connect(cmdBeenden, &QPushButton::clicked, this, [this] { cmdBeenden_Click(); });
    // The two options one above the other, so that the row fits a laptop screen.
    auto* options = new QVBoxLayout;
    options->setSpacing(0);
    options->addWidget(chkBerechnungBegrenzen);
    options->addWidget(chkSystemeStapelberechnung);
    bottom->addWidget(cmdGarantieBerechnen);
    bottom->addLayout(options);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdSystemDrucken, progBar, lblHinweis, cmdAbbrechen, cmdBeenden})
        bottom->addWidget(w);
    right->addLayout(bottom);
    connect(chkBerechnungBegrenzen, &QCheckBox::clicked, this, [this] {
        const QString p = QString::number(g_WETTART_iAnzRaenge);
        if (chkBerechnungBegrenzen->value() == 1)
            yvMsgBoxText(QStringLiteral("Wenn Garantieberechnungen ausgeführt werden, werden die Garantien nur\r\n"
                                        "für die tatsächlichen Gewinnränge (=")
                             + p + QStringLiteral(". Rang) durchgeführt. Dadurch \r\nlaufen die Berechnungen schneller ab."),
                         vbOKOnly, QStringLiteral("Berechnungs-Begrenzung ist aktiv"));
        else
            yvMsgBoxText(QStringLiteral("Wenn Garantieberechnungen ausgeführt werden, wird maximal bis zum 7. Rang\r\n"
                                        "berechnet. Das kann u.U. sehr viel länger dauern als wenn die Berechnungen\r\n"
                                        "nur für die tatsächlichen Gewinnränge (=")
                             + p + QStringLiteral(". Rang) stattfinden."),
                         vbOKOnly, QStringLiteral("Keine Begrenzung bei der Garantieberechnung"));
    });
}

void frm3Garantie::readSettings()
{
    txtMaxGewinnRängeAnzeigen->setText(INI_FUNC_sGetString(kSection, kKeyRanks, QStringLiteral("4"), g_MAIN_sProgrammIni));
    shownRanks_ = std::clamp(core::FixOrZero(core::Val(txtMaxGewinnRängeAnzeigen->text())), 1, 7);
    chkBerechnungBegrenzen->setValue(INI_FUNC_iGetCheckBox(kSection, kKeyLimit, 1, g_MAIN_sProgrammIni));
    chkBereich->setValue(INI_FUNC_iGetCheckBox(kSection, kKeyRange, 0, g_MAIN_sProgrammIni));
    const int defaults[5] = {0, 1, 1, 1, 0};
    for (int k = 1; k <= 4; ++k)
        chkSystemArt(k)->setValue(
            INI_FUNC_sGetString(QStringLiteral("SYSTEMAUSWAHL"), kKindKeys[k], QString::number(defaults[k]), g_WETTART_sUserIni)
            == QLatin1String("1"));
}

void frm3Garantie::writeSettings()
{
    INI_SetString(kSection, kKeyRanks, txtMaxGewinnRängeAnzeigen->text(), g_MAIN_sProgrammIni);
    INI_SetCheckBox(kSection, kKeyLimit, chkBerechnungBegrenzen->value(), g_MAIN_sProgrammIni);
    INI_SetCheckBox(kSection, kKeyRange, chkBereich->value(), g_MAIN_sProgrammIni);
}

void frm3Garantie::optSystemOderTipp_Click(int index)
{
    ANZEIGE_FUNC_iOption_Waehlen(optSystemOderTipp, index, palette().button().color());
    if (index == 2)
        g_GARANTIE_iBasisSystemKZ = 0;
    chkSystemeStapelberechnung->setText(index == 1 ? QStringLiteral("Alle Systeme im Stapel berechnen")
                                                   : QStringLiteral("Alle Tipps im Stapel berechnen"));
    for (int k = 1; k <= 4; ++k)
        chkSystemArt(k)->setVisible(index == 1);
    txtVerzeichnisWechseln->setVisible(index == 2);
    Form_Activate();
}

void frm3Garantie::chkSystemArt_Click()
{
    GARANTIE_Tabelle_Leeren();
    optZusammenfassenAbRang(0)->setEnabled(true);
    if (chkSystemArt(1)->value() == 1) { // full systems have one view and one case
        summary_ = ANZEIGE_FUNC_iOption_Waehlen(optZusammenfassenAbRang, 8, widgets::kPanelBlue);
        view_ = ANZEIGE_FUNC_iOption_Waehlen(optSortierungNach, 1, widgets::kPanelBlue);
        optZusammenfassenAbRang(0)->setEnabled(false);
        cmdSystemDrucken->setEnabled(true);
    }
    for (int j = 1; j <= 4; ++j)
        INI_SetString(QStringLiteral("SYSTEMAUSWAHL"), kKindKeys[j], QString::number(chkSystemArt(j)->value()),
                      g_WETTART_sUserIni);
    Form_Activate();
}

void frm3Garantie::txtVerzeichnisWechseln_Click()
{
    platform::FileDialogRequest request;
    request.folder = true;
    request.title = QStringLiteral("Wählen Sie ein Verzeichnis aus, in dem sich KelvoraIII-Tippdateien befinden");
    request.startFolder = YV_FUNC_sOrdner(g_TIPP_sAktTippMitPfad);
    QString folder = platform::askFileName(request, this);
    if (folder.isEmpty())
        return;
    if (!folder.endsWith(u'\\') && !folder.endsWith(u'/'))
        folder += u'\\';
    INI_SetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Garantie-Ordner TIPP Einlesen"), folder, g_WETTART_sUserIni);
    Form_Activate();
}

void frm3Garantie::GARANTIE_Systemliste_Füllen()
{
    const bool tips = optSystemOderTipp(2)->isChecked();
    const bool kinds[5] = {tips, !tips && chkSystemArt(1)->value(), !tips && chkSystemArt(2)->value(),
                           !tips && chkSystemArt(3)->value(), !tips && chkSystemArt(4)->value()};
    const int mainGames = g_WETTART_iAnzHauptspiele > 0 ? g_WETTART_iAnzHauptspiele : g_WETTART_iLetzteSpielNr;
    widgets::DataGrid* g = gridSystemDateien;
    lblSystemlisteKopf->setText(systems::overviewTitle(chkSystemArt(1)->value(), chkSystemArt(2)->value(),
                                                       chkSystemArt(3)->value(), chkSystemArt(4)->value()));
    lblHinweisSystemDateien->setText(QStringLiteral("Die ") + (tips ? QStringLiteral("Tipps") : QStringLiteral("Systeme"))
                                     + QStringLiteral(" werden eingelesen - bitte warten!"));
    lblHinweisSystemDateien->show();
    QApplication::processEvents();

    std::vector<systems::ListEntry> entries;
    if (kinds[0]) {
        const QString folder = INI_FUNC_sGetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Garantie-Ordner TIPP Einlesen"),
                                                   YV_FUNC_sOrdner(g_TIPP_sAktTippMitPfad), g_WETTART_sUserIni);
        entries = systems::fileEntries(0, folder, g_WETTART_iLetzteSpielNr, g_WETTART_iLetzteSpielNr);
    }
    if (kinds[1])
        entries = systems::fullSystemEntries(mainGames);
    for (int k = 2; k <= 4; ++k) {
        if (!kinds[k])
            continue;
        const QStringList folders = k == 2 ? QStringList{g_SYSTEM_sStandardOrdner}
            : k == 3                       ? QStringList{g_SYSTEM_sProfiOrdner}
                                           : systems::ownSystemFolders();
        for (const QString& folder : folders)
            if (!folder.isEmpty())
                for (auto& e : systems::fileEntries(k, folder, mainGames, mainGames))
                    entries.push_back(e);
    }

    if (!tips && guaranteeState.listHandedOverSystem)
        addRequestedSystem(entries, mainGames);
    guaranteeState.listHandedOverSystem = false;

    filling_ = true;
    g->setLockUpdate(true);
    g->clearColumns();
    g->addColumn(systems::columns::kBasisSystemKZ, QStringLiteral("BasisSystemKZ"));
    g->addColumn(systems::columns::kSystempfad, QStringLiteral("Systempfad"));
    g->addColumn(systems::columns::kSystemdatei, tips ? QStringLiteral("Tippdatei") : QStringLiteral("System"),
                 tips ? 2520 : 3020);
    for (const widgets::ColumnKey& k : {systems::columns::kBK, systems::columns::kZW, systems::columns::kDW})
        g->addColumn(k, k.text().left(1), 500,
                     widgets::ColumnKind::Text, Qt::AlignCenter);
    g->addColumn(systems::columns::kAnzTipps, QStringLiteral("Tipps"), 890, widgets::ColumnKind::Text,
                 Qt::AlignRight | Qt::AlignVCenter);
    g->addColumn(systems::columns::kGarantie_Zusammenfassung, QStringLiteral("Garantie"), 900);
    g->addColumn(systems::columns::kTrennstrich1, QString(), 75);
    for (int r = 1; r <= 7; ++r)
        g->addColumn(listRankKey(r), QString::number(r) + QStringLiteral(".Rang"), 880, widgets::ColumnKind::Text,
                     Qt::AlignRight | Qt::AlignVCenter);
    g->addColumn(systems::columns::kTrennstrich2, QString(), 75);
    g->addColumn(systems::columns::kSystembezeichnung, tableShown_ ? QStringLiteral("Systemart") : QStringLiteral("Systembezeichnung"),
                 3050);
    g->setColumnVisible(systems::columns::kBasisSystemKZ, false);
    g->setColumnVisible(systems::columns::kSystempfad, false);
    g->setColumnVisible(systems::columns::kBK, tips);
    for (int r = 1; r <= 7; ++r)
        g->setColumnVisible(listRankKey(r), r <= shownRanks_);
    g->setRowCount(int(entries.size()));
    for (int i = 1; i <= int(entries.size()); ++i) {
        const systems::ListEntry& e = entries[std::size_t(i - 1)];
        g->setCellText(i, systems::columns::kBasisSystemKZ, QString::number(e.kind));
        g->setCellText(i, systems::columns::kSystempfad, e.folder);
        g->setCellText(i, systems::columns::kSystemdatei, e.name);
        g->setCellText(i, systems::columns::kBK, e.banks);
        g->setCellText(i, systems::columns::kZW, QString::number(e.twoWays));
        g->setCellText(i, systems::columns::kDW, QString::number(e.threeWays));
        g->setCellText(i, systems::columns::kAnzTipps, core::Format(double(e.rows), u"#,###"));
        g->setCellText(i, systems::columns::kGarantie_Zusammenfassung, e.texts[0]);
        for (int r = 1; r <= 7; ++r)
            g->setCellText(i, listRankKey(r), e.texts[std::size_t(r)]);
        g->setCellText(i, systems::columns::kSystembezeichnung, e.designation);
    }
    sortListAsStored();
    colourListRows(tips ? Colouring::None : Colouring::WayGroups);
    g->setLockUpdate(false);
    g->refresh();
    designationMinimum_ = 1800;
    widenDesignationColumn();
    filling_ = false;
    if (entries.empty()) {
        lblHinweisSystemDateien->setText(tips ? QStringLiteral("Keine Tipps vorhanden")
                                         : !(kinds[1] || kinds[2] || kinds[3] || kinds[4])
                                         ? QStringLiteral("Keine Systeme vorhanden\r\nEs ist keine Systemart ausgewählt")
                                         : QStringLiteral("Keine Systeme vorhanden!"));
        listRow_ = 0;
        GARANTIE_Tabelle_Leeren();
        return;
    }
    lblHinweisSystemDateien->hide();
    int current = g->gridRowCount();
    const QString requested = g_GARANTIE_sPfad.isEmpty() ? QString() : platform::resolvePath(g_GARANTIE_sPfad);
    for (int i = 1; i <= g->gridRowCount() && !requested.isEmpty(); ++i)
        if (g->cellText(i, systems::columns::kBasisSystemKZ) != QLatin1String("1")
            && platform::resolvePath(rowPath(i)) == requested) {
            current = i;
            break;
        }
    // The chosen row with up to eight rows above it in sight.
    g->scrollTo(g->model()->index(std::max(current - 9, 0), 0), QAbstractItemView::PositionAtTop);
    selectListRow(current);
}

void frm3Garantie::addRequestedSystem(std::vector<systems::ListEntry>& entries, int mainGames) const
{
    // The system just saved by the import is shown even when its kind is not ticked or it
    // lies outside the system folders.
    if (!g_GARANTIE_sPfad.endsWith(QStringLiteral(".SYSTEM"), Qt::CaseInsensitive) || !platform::fileExists(g_GARANTIE_sPfad))
        return;
    const QString wanted = platform::resolvePath(g_GARANTIE_sPfad);
    for (const systems::ListEntry& e : entries)
        if (e.kind != 1 && platform::resolvePath(e.path()) == wanted)
            return;
    const QString folder = YV_FUNC_sOrdner(g_GARANTIE_sPfad);
    const QString local = platform::resolvePath(folder);
    const int kind = !g_SYSTEM_sStandardOrdner.isEmpty() && platform::resolvePath(g_SYSTEM_sStandardOrdner) == local ? 2
        : !g_SYSTEM_sProfiOrdner.isEmpty() && platform::resolvePath(g_SYSTEM_sProfiOrdner) == local                 ? 3
                                                                                                                  : 4;
    for (const systems::ListEntry& e : systems::fileEntries(kind, folder, mainGames, mainGames))
        if (platform::resolvePath(e.path()) == wanted)
            entries.push_back(e);
}

void frm3Garantie::colourListRows(Colouring colouring)
{
    // Way groups: rows of the same two-ways and three-ways (their texts joined) form a group;
    // groups alternate between the tooltip colour and light cyan. Alternating: odd rows white,
    // even rows the tooltip colour.
    widgets::DataGrid* g = gridSystemDateien;
    QString previous;
    int group = 0;
    for (int i = 1; i <= g->gridRowCount() && colouring != Colouring::None; ++i) {
        const QString joined = g->cellText(i, systems::columns::kZW) + g->cellText(i, systems::columns::kDW);
        if (i == 1 || joined != previous)
            ++group;
        previous = joined;
        if (colouring == Colouring::WayGroups) {
            g->setRowBackColor(i, group % 2 ? widgets::kInfoYellow : widgets::kLightCyan);
            for (const widgets::ColumnKey& sep : {systems::columns::kTrennstrich1, systems::columns::kTrennstrich2})
                g->setCellBackColor(i, sep, palette().color(QPalette::Button));
        } else {
            g->setRowBackColor(i, i % 2 ? QColor(Qt::white) : widgets::kInfoYellow);
        }
    }
}

void frm3Garantie::sortListAsStored()
{
    // Column 5 (two-ways) always stands for ways and rows, ascending.
    const int column = platform::userSetting(kSortSection, QStringLiteral("SortCol"), QStringLiteral("1")).toInt();
    const int code = platform::userSetting(kSortSection, QStringLiteral("SortDesc"), QStringLiteral("1")).toInt();
    if (column == 5)
        gridSystemDateien->sortRows(kWaysOrder);
    else if (column >= 1 && column <= gridSystemDateien->gridColumnCount())
        gridSystemDateien->sortRows(column, widgets::DataGrid::sortOrderOfValue(code));
}

void frm3Garantie::gridSystemDateien_HeaderClick(int column)
{
    widgets::DataGrid* g = gridSystemDateien;
    filling_ = true;
    g->setLockUpdate(true);
    if (column == 5) {
        g->sortRows(kWaysOrder);
        colourListRows(Colouring::WayGroups);
    } else {
        colourListRows(Colouring::Alternating);
    }
    g->setLockUpdate(false);
    g->refresh();
    if (column == 5) {
        designationMinimum_ = 3200;
        widenDesignationColumn();
    }
    filling_ = false;
    if (column == 5 && g->gridRowCount() > 0)
        selectListRow(1);
    else
        listRow_ = g->currentRowNumber();
    for (int c = 1; c <= g->gridColumnCount(); ++c)
        if (g->columnSortValue(c) != 0) {
            platform::setUserSetting(kSortSection, QStringLiteral("SortCol"), QString::number(c));
            platform::setUserSetting(kSortSection, QStringLiteral("SortDesc"), QString::number(g->columnSortValue(c)));
            break;
        }
}

QString frm3Garantie::rowPath(int row) const
{
    const int kind = gridSystemDateien->cellText(row, systems::columns::kBasisSystemKZ).toInt();
    if (kind == 1)
        return QString();
    return gridSystemDateien->cellText(row, systems::columns::kSystempfad)
        + gridSystemDateien->cellText(row, systems::columns::kSystemdatei) + systems::kindExtension(kind);
}

void frm3Garantie::selectListRow(int row)
{
    filling_ = true;
    gridSystemDateien->setCurrentCell(row, systems::columns::kSystemdatei);
    filling_ = false;
    listRow_ = row;
    GARANTIE_Garantietabelle_Einlesen(row);
}

void frm3Garantie::takeRequestFromRow(int row)
{
    const widgets::DataGrid* g = gridSystemDateien;
    const int kind = g->cellText(row, systems::columns::kBasisSystemKZ).toInt();
    g_GARANTIE_iBasisSystemKZ = kind;
    g_GARANTIE_nAnzZW = g->cellText(row, systems::columns::kZW).toInt();
    g_GARANTIE_nAnzDW = g->cellText(row, systems::columns::kDW).toInt();
    g_GARANTIE_nAnzWege = g->cellText(row, systems::columns::kBK).toInt() + g_GARANTIE_nAnzZW + g_GARANTIE_nAnzDW;
    g_GARANTIE_nAnzTipps = g->cellText(row, systems::columns::kAnzTipps).remove(u'.').remove(u',').toInt();
    if (kind != 1)
        g_GARANTIE_sPfad = rowPath(row);
    cmdGarantieBerechnen->setEnabled(kind != 1);
}

void frm3Garantie::GARANTIE_Garantietabelle_Einlesen(int row)
{
    if (row > 0 && row <= gridSystemDateien->gridRowCount())
        takeRequestFromRow(row);
    if (g_GARANTIE_iBasisSystemKZ > 4)
        g_GARANTIE_iBasisSystemKZ = 0;
    table_ = systems::GuaranteeTable();
    const int zw = g_GARANTIE_nAnzZW, dw = g_GARANTIE_nAnzDW;
    if (g_GARANTIE_iBasisSystemKZ == 1) {
        const std::int64_t full = (std::int64_t(1) << zw) * systems::outcomeCount(dw);
        if (g_GARANTIE_logAufrufVonAussen)
            g_GARANTIE_nAnzTipps = int(full);
        if (g_GARANTIE_nAnzTipps != full) {
            // Reported, and the table stays empty: nothing else of the program is touched.
            yvMsgBoxText(QStringLiteral("Fehler Vollsystem Reihen"));
            showNotComputed();
            return;
        }
        table_ = systems::fullSystemTable(zw, dw);
        g_GARANTIE_sProRang[0] = QStringLiteral("1. Rang");
        for (int r = 1; r <= 7; ++r)
            g_GARANTIE_sProRang[std::size_t(r)] = r <= zw + dw + 1 ? systems::kHundred : QStringLiteral("-");
        for (int v = 1; v <= 5; ++v)
            optSortierungNach(v)->setEnabled(v == 1);
        if (view_ != 1)
            view_ = ANZEIGE_FUNC_iOption_Waehlen(optSortierungNach, 1, widgets::kPanelBlue);
        cmdSystemDrucken->setEnabled(true);
        GARANTIE_Tabelle_Aufbauen();
        return;
    }
    if (g_GARANTIE_logAufrufVonAussen && row == 0)
        g_GARANTIE_nAnzTipps = INI_FUNC_nGetLong(QStringLiteral("ECKDATEN"), QStringLiteral("Tippreihen Rest"), 0,
                                                 INI_FUNC_sIniDatei(g_GARANTIE_sPfad));
    systems::GuaranteeFile file;
    if (g_GARANTIE_sPfad.isEmpty()
        || systems::readGuaranteeFile(systems::guaranteeFilePath(g_GARANTIE_sPfad), file)
               != systems::GuaranteeFileRead::Ok) {
        cmdSystemDrucken->setEnabled(false);
        for (int v = 1; v <= 5; ++v)
            optSortierungNach(v)->setEnabled(false);
        showNotComputed();
        return;
    }
    cmdSystemDrucken->setEnabled(true);
    systems::readRequestTexts(g_GARANTIE_iBasisSystemKZ, g_GARANTIE_sPfad);
    for (int v = 1; v <= 5; ++v)
        optSortierungNach(v)->setEnabled(!file.views[std::size_t(v)].empty());
    if (singleRun_ && file.views[std::size_t(view_)].size() > systems::kWaitThreshold)
        waitHint(QStringLiteral("Die Garantietabelle\r\nwird eingelesen -\r\n\r\nbitte warten ..."));
    table_ = systems::viewTable(file, view_);
    GARANTIE_Tabelle_Aufbauen();
}

void frm3Garantie::GARANTIE_Tabelle_Leeren()
{
    rows_.clear();
    gridGarantieTabelle->clearRows();
    gridGarantieFuss->clearRows();
    lblTabellenkopf->clear();
    gridGarantieTabelle->setColumnCaption(systems::columns::kKopf, rowHeaderCaption(view_));
}

void frm3Garantie::showNotComputed()
{
    GARANTIE_Tabelle_Leeren();
    if (!chkSystemeStapelberechnung->value() && !batchViews_)
        lblHinweisGarantieTabelle->setText(QStringLiteral("Die Garantietabelle ist \r\nnoch nicht berechnet"));
    lblHinweisGarantieTabelle->show();
    gridGarantieFuss->setRowCount(1);
    gridGarantieFuss->setCellText(1, systems::columns::kKopf, QStringLiteral("GAR:"));
}

void frm3Garantie::GARANTIE_Tabelle_Aufbauen()
{
    GARANTIE_Tabelle_Leeren();
    const int kind = std::clamp(g_GARANTIE_iBasisSystemKZ, 0, 5);
    const QString name = kind == 1 ? QStringLiteral("%1 ZW / %2 DW").arg(g_GARANTIE_nAnzZW).arg(g_GARANTIE_nAnzDW)
                                   : YV_FUNC_sDateiname(g_GARANTIE_sPfad)
                                         .remove(QStringLiteral(".SYSTEM"))
                                         .remove(QStringLiteral(".TIPP"));
    QString caption = g_SYSTEM_sTippArt[std::size_t(kind)] + u' ' + name + QStringLiteral(" - ")
        + core::Format(g_GARANTIE_nAnzTipps, u"#,##0") + QStringLiteral(" Reihen  ") + viewCaptionText(view_);
    if (caption.size() < 78)
        caption = QStringLiteral("Garantie ") + caption;
    lblTabellenkopf->setText(caption);
    txtAktuellesSystem->setText(kind == 1 ? QStringLiteral("VOLLSYSTEM")
                                          : YV_FUNC_sDateiname(g_GARANTIE_sPfad)
                                                .remove(QStringLiteral(".SYSTEM"))
                                                .remove(QStringLiteral(".TIPP"))
                                                .remove(QStringLiteral(".TXT")));
    txtSystempfad->setText(kind == 1 ? QString() : platform::displayPath(YV_FUNC_sOrdner(g_GARANTIE_sPfad)));
    GARANTIE_Zusammenfassung_Optionen_Anzeigen();
    if (table_.cases.empty() || table_.total == 0) {
        showNotComputed();
        return;
    }
    if (singleRun_ && table_.cases.size() > systems::kWaitThreshold)
        waitHint(QStringLiteral("Die Garantietabelle\r\nwird aufgebaut -\r\n\r\nbitte warten ..."));
    lblHinweisGarantieTabelle->hide();
    rows_ = systems::buildTableRows(table_, {view_, summary_, shownRanks_, view_ != 1 && chkBereich->value() == 1});
    widgets::DataGrid* g = gridGarantieTabelle;
    g->setLockUpdate(true);
    g->setRowCount(int(rows_.size()));
    for (int i = 1; i <= int(rows_.size()); ++i) {
        const systems::TableRow& row = rows_[std::size_t(i - 1)];
        const bool sum = row.intern == QLatin1String("SUM:");
        g->setCellText(i, systems::columns::kKopf, row.header);
        for (int r = 1; r <= 7; ++r) {
            const widgets::ColumnKey key = rankKey(r);
            const QColor back = sum ? widgets::kLightCyan : row.pairB ? widgets::kLightCyan : widgets::kInfoYellow;
            g->setCellText(i, key, row.ranks[std::size_t(r)]);
            g->setCellBackColor(i, key, back);
            g->setCellForeColor(i, key, r <= shownRanks_ ? QColor(Qt::black) : back); // ranks beyond M unseen
        }
        g->setCellText(i, systems::columns::kFälle, row.count);
        g->setCellText(i, systems::columns::kProzent, row.percent);
        g->setCellText(i, systems::columns::kintern, row.intern);
        for (const widgets::ColumnKey& k : {systems::columns::kKopf, systems::columns::kFälle, systems::columns::kProzent})
            g->setCellBackColor(i, k, sum || row.pairB ? widgets::kPaleSky : widgets::kPaleYellow);
    }
    g->setLockUpdate(false);
    g->refresh();
    const auto footer = systems::footerTexts(g_GARANTIE_sProRang);
    gridGarantieFuss->setRowCount(1);
    gridGarantieFuss->setCellText(1, systems::columns::kKopf, QStringLiteral("GAR:"));
    for (int r = 1; r <= 7; ++r)
        gridGarantieFuss->setCellText(1, rankKey(r), footer[std::size_t(r)]);
    gridGarantieFuss->setCellText(1, systems::columns::kFälle, core::Format(double(table_.total), u"#,##0"));
    gridGarantieFuss->setCellText(1, systems::columns::kProzent, QStringLiteral("100,00%"));
}

void frm3Garantie::GARANTIE_Zusammenfassung_Optionen_Anzeigen()
{
    const bool none = g_GARANTIE_iBasisSystemKZ == 1 || table_.cases.empty();
    const int n = none ? 0 : std::min({g_GARANTIE_nAnzWege + 1, shownRanks_ + 1, 7});
    for (int i = 1; i <= 7; ++i) {
        optZusammenfassenAbRang(i)->setVisible(i <= n);
        optZusammenfassenAbRang(i)->setEnabled(i <= n);
        optZusammenfassenAbRang(i)->setText(i == shownRanks_ + 1 ? QStringLiteral("nein")
                                                                 : QString::number(i) + QStringLiteral(".Rg"));
    }
    if (summary_ >= 1 && summary_ <= 7 && n > 0 && n < 7 && summary_ > n)
        summary_ = ANZEIGE_FUNC_iOption_Waehlen(optZusammenfassenAbRang, n, widgets::kPanelBlue);
    optZusammenfassenAbRang(8)->setEnabled(view_ == 1);
}

void frm3Garantie::GARANTIE_Sortierung_Wählen(int view)
{
    view_ = ANZEIGE_FUNC_iOption_Waehlen(optSortierungNach, view, widgets::kPanelBlue);
    if (view_ != 1 && summary_ == 8)
        summary_ = ANZEIGE_FUNC_iOption_Waehlen(optZusammenfassenAbRang, 1, widgets::kPanelBlue);
    optZusammenfassenAbRang(8)->setEnabled(view_ == 1);
    chkBereich->setEnabled(view_ != 1);
    GARANTIE_Garantietabelle_Einlesen(g_GARANTIE_logAufrufVonAussen ? 0 : listRow_);
}

void frm3Garantie::setBusy(bool on)
{
    busy_ = on;
    cmdBeenden->setVisible(!on);
    cmdBeenden->setEnabled(!on);
    cmdAbbrechen->setVisible(on);
    cmdAbbrechen->setEnabled(on);
}

void frm3Garantie::lockControls(bool locked)
{
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w == cmdAbbrechen || w->parentWidget() != this)
            continue;
        if (locked && w->isEnabled()) {
            w->setProperty("kvLocked", true);
            w->setEnabled(false);
        } else if (!locked && w->property("kvLocked").toBool()) {
            w->setProperty("kvLocked", QVariant());
            w->setEnabled(true);
        }
    }
}

void frm3Garantie::cmdGarantieBerechnen_Menu(int item)
{
    lockControls(true);
    const int rememberedView = view_;
    cancel_ = false;
    batchViews_ = false;
    recompute_ = false;
    const bool batchSystems = chkSystemeStapelberechnung->value() == 1;
    const int answer = item == 1
        ? yvMsgBoxText(QStringLiteral("Soll die Garantie berechnet werden?"), vbYesNo, QStringLiteral("Garantie berechnen?"))
        : yvMsgBoxText(QStringLiteral("Soll die Garantie für alle Darstellungs-Formen (Normal/GTF/TKZ)\r\n"
                                      "im Stapeldurchlauf berechnet werden?"),
                       vbYesNo, QStringLiteral("Garantie-Stapelberechnung durchführen"));
    if (answer == vbYes) {
        batchViews_ = item == 2;
        singleRun_ = item == 1 && !batchSystems;
        if (batchViews_ || batchSystems)
            recompute_ = yvMsgBoxText(QStringLiteral("Sollen Garantietabellen, die bereits berechnet sind, im Stapeldurchlauf\r\n"
                                                     "erneut berechnet werden?. Bei [Nein] werden sie übersprungen."),
                                      vbYesNoCancel, QStringLiteral("Garantie neu berechnen?"))
                == vbYes;
        auto driver = [this] {
            if (g_GARANTIE_iBasisSystemKZ == 1)
                return;
            lblHinweisGarantieTabelle->hide();
            if (!table_.cases.empty()) {
                if (!singleRun_ && !recompute_)
                    return;
                if (singleRun_
                    && yvMsgBoxText(QStringLiteral("Die Garantietabelle ist bereits berechnet.\r\n"
                                                   "Soll die Berechnung trotzdem durchgeführt werden?"),
                                    vbYesNo, QStringLiteral("Garantie neu berechnen?"))
                        != vbYes)
                    return;
            }
            setBusy(true);
            systems::RunWaits waits;
            waits.single = singleRun_;
            waits.casesBefore = table_.cases.size();
            waits.hint = [this](const QString& text) { waitHint(text); };
            GARANTIE_Tabelle_Leeren();
            core::WindowProgress progress(this, &cancel_);
            systems::GuaranteeTable computed;
            const systems::RunResult result = systems::computeAndStoreGuarantee(
                progress, view_, chkBerechnungBegrenzen->value() == 1, computed, waits);
            setBusy(false);
            if (result != systems::RunResult::Stored)
                return;
            table_ = computed;
            GARANTIE_Tabelle_Aufbauen();
            if (listRow_ >= 1 && listRow_ <= gridSystemDateien->gridRowCount()) {
                gridSystemDateien->setCellText(listRow_, systems::columns::kGarantie_Zusammenfassung, g_GARANTIE_sProRang[0]);
                for (int r = 1; r <= 7; ++r)
                    gridSystemDateien->setCellText(listRow_, listRankKey(r), g_GARANTIE_sProRang[std::size_t(r)]);
            }
            if (!singleRun_) { // a batch lets the window breathe between its tables
                QApplication::processEvents();
                API_Warten(systems::kWaitPause);
            }
        };
        for (;;) {
            if (item == 1) {
                driver();
            } else {
                for (int i = 0; i < 5 && !cancel_; ++i) {
                    GARANTIE_Sortierung_Wählen((rememberedView - 1 + i) % 5 + 1);
                    driver();
                }
            }
            if (!batchSystems || cancel_ || listRow_ >= gridSystemDateien->gridRowCount() || listRow_ < 1)
                break;
            selectListRow(listRow_ + 1);
        }
    }
    batchViews_ = false;
    lockControls(false);
    setBusy(false);
    view_ = ANZEIGE_FUNC_iOption_Waehlen(optSortierungNach, rememberedView, widgets::kPanelBlue);
    GARANTIE_Garantietabelle_Einlesen(listRow_);
    chkBereich->setEnabled(view_ != 1);
}

void frm3Garantie::cmdTabelleOnOff_Click()
{
    tableShown_ = !tableShown_;
    cmdTabelleOnOff->setText(tableShown_ ? QStringLiteral("Garantietab. ausblenden") : QStringLiteral("Garantietab. einblenden"));
    for (QWidget* w : std::initializer_list<QWidget*>{gridGarantieTabelle, gridGarantieFuss, chkSystemeStapelberechnung,
                                                      chkBerechnungBegrenzen, cmdGarantieBerechnen, cmdSystemDrucken,
                                                      lblTabellenkopf, cmdTabellenfenster_})
        w->setVisible(tableShown_);
    for (const auto& [i, o] : optSortierungNach)
        o->setVisible(tableShown_);
    for (const auto& [i, o] : optZusammenfassenAbRang)
        o->setVisible(tableShown_);
    lblHinweisGarantieTabelle->setVisible(tableShown_ && table_.cases.empty());
    // Without the table the list takes its room.
    if (auto* root = qobject_cast<QHBoxLayout*>(layout()))
        root->setStretch(1, tableShown_ ? 2 : 0);
    if (gridSystemDateien->columnNumber(systems::columns::kSystembezeichnung) > 0)
        gridSystemDateien->setColumnCaption(systems::columns::kSystembezeichnung,
                                            tableShown_ ? QStringLiteral("Systemart") : QStringLiteral("Systembezeichnung"));
    if (tableShown_ && listRow_ >= 1) {
        gridSystemDateien->setEnabled(false);
        GARANTIE_Garantietabelle_Einlesen(listRow_);
        gridSystemDateien->setEnabled(true);
        gridSystemDateien->setFocus();
    }
}

bool frm3Garantie::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == gridSystemDateien->viewport())
        widenDesignationColumn();
    return QWidget::eventFilter(watched, event);
}

void frm3Garantie::widenDesignationColumn()
{
    widgets::DataGrid* g = gridSystemDateien;
    const int column = g->columnNumber(systems::columns::kSystembezeichnung) - 1;
    if (column < 0)
        return;
    int others = 0;
    for (int c = 0; c < g->gridColumnCount(); ++c)
        if (c != column && !g->isColumnHidden(c))
            others += g->columnWidth(c);
    g->setColumnWidth(column, std::max(widgets::twipsToPixels(designationMinimum_), g->viewport()->width() - others));
}

void frm3Garantie::cmdAbbrechen_Click()
{
    cancel_ = yvMsgBoxText(QStringLiteral("Soll die Garantie-Berechnung abgebrochen werden?"), vbYesNo,
                           QStringLiteral("Abbrechen?"))
        == vbYes;
    if (cancel_)
        lblHinweisGarantieTabelle->hide();
}

void frm3Garantie::cmdSystemDrucken_Menu(int item)
{
    if (item >= 1 && item <= 5)
        GARANTIE_Tabelle_Drucken(item == 2 || item >= 4, item >= 3, item == 5);
    else if (item == 6)
        GARANTIE_Tabelle_Exportieren(QStringLiteral("Text"), QStringLiteral(";"));
    else if (item == 7)
        GARANTIE_Tabelle_Exportieren(QStringLiteral("Text"), QStringLiteral("\t"));
    else if (item == 8)
        GARANTIE_Tabelle_Exportieren(QStringLiteral("Excel"), QString());
}

void frm3Garantie::GARANTIE_Tabelle_Drucken(bool logMitMindestgarantie, bool logMitZusammenfassung,
                                           bool logAlleSortierungen)
{
    systems::PrintoutRequest request;
    request.withMinimum = logMitMindestgarantie;
    request.withSummary = logMitZusammenfassung;
    request.allViews = logAlleSortierungen;
    request.view = view_;
    request.summary = summary_;
    request.shownRanks = shownRanks_;
    request.kind = std::clamp(g_GARANTIE_iBasisSystemKZ, 0, 4);
    request.path = g_GARANTIE_sPfad;
    request.twoWays = g_GARANTIE_nAnzZW;
    request.threeWays = g_GARANTIE_nAnzDW;
    request.rows = g_GARANTIE_nAnzTipps;
    request.games = g_WETTART_iLetzteSpielNr;
    if (request.kind == 4)
        request.designation = g_GARANTIE_logAufrufVonAussen || listRow_ < 1
            ? GARANTIE_FUNC_sSystemUrsprung()
            : gridSystemDateien->cellText(listRow_, systems::columns::kSystembezeichnung);
    systems::PrintoutHooks hooks;
    hooks.show = [this](int view, int summary) {
        if (view != view_)
            GARANTIE_Sortierung_Wählen(view);
        if (summary != summary_) {
            summary_ = ANZEIGE_FUNC_iOption_Waehlen(optZusammenfassenAbRang, summary, widgets::kPanelBlue);
            GARANTIE_Tabelle_Aufbauen();
        }
        systems::PrintedView shown;
        shown.rows = rows_;
        for (int r = 1; r <= 7; ++r)
            shown.footer[std::size_t(r)] = gridGarantieFuss->cellText(1, rankKey(r));
        shown.footerCases = gridGarantieFuss->cellText(1, systems::columns::kFälle);
        shown.footerPercent = gridGarantieFuss->cellText(1, systems::columns::kProzent);
        return shown;
    };
    hooks.hint = [this](const QString& hint) {
        lblHinweisGarantieTabelle->setText(hint);
        lblHinweisGarantieTabelle->setVisible(!hint.isEmpty() && !tableShown_);
        QApplication::processEvents();
    };
    systems::GARANTIE_Tabelle_Drucken(this, request, hooks, systems::guaranteeFilePath(g_GARANTIE_sPfad));
}

void frm3Garantie::GARANTIE_Tabelle_Exportieren(const QString& sArt, const QString& sTrenner)
{
    const systems::ExportTable t =
        systems::exportTableOf(lblTabellenkopf->text(), rowHeaderCaption(view_), rows_,
                               systems::footerTexts(g_GARANTIE_sProRang), core::Format(double(table_.total), u"#,##0"),
                               shownRanks_);
    systems::exportGuaranteeTable(this, sArt, sTrenner, txtSystempfad->text(), txtAktuellesSystem->text(), t);
}

void frm3Garantie::cmdBeenden_Click()
{
    if (busy_)
        return;
    writeSettings();
    close();
}

void frm3Garantie::closeEvent(QCloseEvent* event)
{
    if (busy_) { // a running computation is stopped through its cancel button
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
