#include "fixturewindow/frm3spielplan.h"

#include "core/bettype_values.h"
#include "core/core_state.h"
#include "core/fixture_slots.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/program_settings_values.h"
#include "core/utilities.h"
#include "core/window_titles.h"
#include "core/windows_helpers.h"
#include "fixtures/archive_roles.h"
#include "fixtures/bookmaker_import.h"
#include "fixtures/club_names.h"
#include "fixtures/country_table.h"
#include "fixtures/data_service.h"
#include "fixtures/fixture_list.h"
#include "fixtures/frm3spielplananlegenneu.h"
#include "fixtures/league_files.h"
#include "fixtures/new_fixture_list.h"
#include "fixtures/prediction_state.h"
#include "fixtures/results_history.h"
#include "fixturewindow/batch_conversion.h"
#include "fixturewindow/fixture_window_logic.h"
#include "fixturewindow/archive_commands.h"
#include "fixturewindow/club_exchange.h"
#include "fixturewindow/column_delete.h"
#include "fixturewindow/command_button.h"
#include "fixturewindow/handicap_grid.h"
#include "fixturewindow/info_text.h"
#include "fixturewindow/kickoff_entry.h"
#include "fixturewindow/level_files_panel.h"
#include "fixturewindow/tip_transfer_frame.h"
#include "fixturewindow/kickoff_schedule.h"
#include "fixturewindow/match_grid_entry.h"
#include "fixturewindow/result_rules.h"
#include "fixturewindow/results_entry.h"
#include "fixturewindow/stakes_frame.h"
#include "evaluation/result_entry.h"
#include "filters/result_row_forecast.h"
#include "fixturewindow/prediction_commands.h"
#include "fixturewindow/prediction_controller.h"
#include "fixturewindow/prediction_inputs_panel.h"
#include "fixturewindow/prognosis_frame.h"
#include "fixturewindow/prognosis_type_panel.h"
#include "platform/clipboard.h"
#include "platform/file_dialog.h"
#include "platform/path_resolver.h"
#include "predictions/conversions.h"
#include "predictions/evaluation.h"
#include "predictions/evaluation_panel.h"
#include "predictions/prediction_input_grids.h"
#include "predictions/prediction_tables.h"
#include "predictions/prognosis_grid.h"
#include "predictions/ranking.h"
#include "predictions/surprise_limits.h"
#include "fixturewindow/type_protection.h"
#include "fixturewindow/window_settings.h"
#include "core/control_hints.h"
#include "widgets/teardown.h"
#include "widgets/text_box.h"
#include "widgets/control_tags.h"
#include "widgets/data_grid.h"
#include "widgets/drop_down_button.h"
#include "widgets/popup_menu.h"
#include "widgets/window_opener.h"
#include "widgets/screen_fit.h"
#include "fixturewindow/grid_columns.h"

#include <QAction>
#include <QApplication>
#include <cmath>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <vector>

namespace fixturewindow {
namespace {
std::function<void()>& tipWindowOpener()
{
    static std::function<void()> opener;
    return opener;
}
} // namespace
void setTipWindowOpener(std::function<void()> opener) { tipWindowOpener() = std::move(opener); }
} // namespace fixturewindow

namespace {

const widgets::ColumnKey kMatchKeys[4]
    = {fixturewindow::columns::kLandKZ, fixturewindow::columns::kLiga, fixturewindow::columns::kHeim, fixturewindow::columns::kGast};

fixtures::GameTexts* matchArray(const widgets::ColumnKey& key)
{
    if (key == fixturewindow::columns::kLandKZ) return &g_SPIELPLAN_sLandKZ;
    if (key == fixturewindow::columns::kLiga) return &g_SPIELPLAN_sBemerkungen;
    if (key == fixturewindow::columns::kHeim) return &g_SPIELPLAN_sHeim;
    if (key == fixturewindow::columns::kGast) return &g_SPIELPLAN_sGast;
    if (key == fixturewindow::columns::kSpieldatum) return &g_SPIELPLAN_sSpieldatum;
    if (key == fixturewindow::columns::kSpielzeit) return &g_SPIELPLAN_sSpielzeit;
    return nullptr;
}

// The pool sign of a typed result: "1" home win, the draw symbol, "2" away win; empty when
// the text is no result.
QString signOfResult(const QString& result)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})\\s*:\\s*(\\d{1,2})\\s*$"));
    const auto m = re.match(result);
    if (!m.hasMatch())
        return QString();
    const int h = m.captured(1).toInt(), a = m.captured(2).toInt();
    return h > a ? QStringLiteral("1") : h < a ? QStringLiteral("2") : predictions::symbol(0);
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const QString& hint = QString())
{
    return fixturewindow::button(parent, name, caption, hint);
}

QLineEdit* headerBox(QWidget* parent, const QString& name)
{
    auto* t = new QLineEdit(parent);
    t->setObjectName(name);
    t->setReadOnly(true);
    t->setMaximumWidth(110);
    return t;
}

} // namespace

frm3SpielPlan::frm3SpielPlan(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frm3SpielPlan"));
    setWindowTitle(QStringLiteral("KelvoraIII - Spielplan und Prognosen"));
    setWindowFlags((windowFlags() & ~Qt::WindowMinimizeButtonHint) | Qt::WindowMaximizeButtonHint);
    Form_Load();
}

void frm3SpielPlan::Form_Load()
{
    logFensterFüllen = true;
    // Everything but the command bar scrolls where the screen is too low for all of it.
    auto* inhalt = new QWidget(this);
    inhalt->setObjectName(QStringLiteral("inhalt"));
    auto* main = new QVBoxLayout(inhalt);
    main->setContentsMargins(0, 0, 0, 0);

    // Matches, kick-offs and results.
    frameSpielPlan = new QGroupBox(this);
    frameSpielPlan->setObjectName(QStringLiteral("frameSpielPlan"));
    widgets::setTag(frameSpielPlan, QStringLiteral("0,Alle Spielpaarungen mit Angaben zur Liga, Spielzeiten und Ergebnissen"));
    frameSpielPlan->installEventFilter(this);
    auto* sp = new QVBoxLayout(frameSpielPlan);
    auto* header = new QHBoxLayout;
    txtWWJJJJ = headerBox(frameSpielPlan, QStringLiteral("txtWWJJJJ"));
    // Begin and end show their weekday in front and their time as the box's unit text.
    const auto dateBox = [this](const QString& name) {
        auto* t = new widgets::TextBox(frameSpielPlan);
        t->setObjectName(name);
        t->setReadOnly(true);
        // Room for the date and its time as unit text ("20:30h bis").
        const QFontMetrics fm(t->font());
        t->setFixedWidth(fm.horizontalAdvance(QStringLiteral("88.88.8888")) + fm.horizontalAdvance(QStringLiteral("88:88h bis")) + 30);
        return t;
    };
    txtTTMMJJJJ = dateBox(QStringLiteral("txtTTMMJJJJ"));
    txtTTMMJJJJBis = dateBox(QStringLiteral("txtTTMMJJJJBis"));
    txtTTMMJJJJBis->installEventFilter(this);
    widgets::setTag(txtWWJJJJ, QStringLiteral("0,Veranstaltungswoche oder lfd. Veranstaltungsnummer und Jahr"));
    widgets::setTag(txtTTMMJJJJ, QStringLiteral("0,Beginndatum dieser Veranstaltung (wann das erste Spiel stattfindet)"));
    widgets::setTag(txtTTMMJJJJBis, QStringLiteral("0,Enddatum dieser Veranstaltung (wann das letzte Spiel stattfindet)"));
    const auto headerLabel = [this](const QString& name) {
        auto* l = new QLabel(frameSpielPlan);
        l->setObjectName(name);
        return l;
    };
    lblTTMMJJJJ = headerLabel(QStringLiteral("lblTTMMJJJJ"));
    lblTTMMJJJJBis = headerLabel(QStringLiteral("lblTTMMJJJJBis"));
    // A click on the caption rebuilds the total club-name file from the league files.
    lblVA = new QLabel(QStringLiteral("Veranstaltung:"), frameSpielPlan);
    lblVA->setObjectName(QStringLiteral("lblVA"));
    lblVA->installEventFilter(this);
    header->addWidget(lblVA);
    header->addWidget(txtWWJJJJ);
    txtNrSaison = headerBox(frameSpielPlan, QStringLiteral("txtNrSaison"));
    widgets::setTag(txtNrSaison, widgets::tag(txtWWJJJJ));
    header->addWidget(txtNrSaison);
    header->addWidget(lblTTMMJJJJ);
    header->addWidget(txtTTMMJJJJ);
    header->addWidget(lblTTMMJJJJBis);
    header->addWidget(txtTTMMJJJJBis);
    header->addStretch();
    // The closing line and the moment of the prognoses, under the event's dates.
    auto* closing = new QHBoxLayout;
    lblAbpfiffoderAnnahmeschluss = headerLabel(QStringLiteral("lblAbpfiffoderAnnahmeschluss"));
    lblAnnahmeschlussWochentag = headerLabel(QStringLiteral("lblAnnahmeschlussWochentag"));
    lblAnnahmeschlussDatum = headerLabel(QStringLiteral("lblAnnahmeschlussDatum"));
    lblAnnahmeschlussUhrzeit = headerLabel(QStringLiteral("lblAnnahmeschlussUhrzeit"));
    lblPrognoseVomWochentag = headerLabel(QStringLiteral("lblPrognoseVomWochentag"));
    lblPrognoseVomDatum = headerLabel(QStringLiteral("lblPrognoseVomDatum"));
    lblPrognoseVomUhrzeit = headerLabel(QStringLiteral("lblPrognoseVomUhrzeit"));
    for (QLabel* l : {lblAbpfiffoderAnnahmeschluss, lblAnnahmeschlussWochentag, lblAnnahmeschlussDatum, lblAnnahmeschlussUhrzeit})
        closing->addWidget(l);
    closing->addSpacing(24);
    closing->addWidget(new QLabel(QStringLiteral("Prognose vom"), frameSpielPlan));
    for (QLabel* l : {lblPrognoseVomWochentag, lblPrognoseVomDatum, lblPrognoseVomUhrzeit})
        closing->addWidget(l);
    closing->addStretch();
    const struct {
        QCheckBox** box;
        const char* name;
        QString caption;
        QString key;
        bool* flag;
        QString hint;
    } schutz[3] = {
        {&chkErgebnisSchutz, "chkErgebnisSchutz", QStringLiteral("Tore && Quoten nicht überschr."), QStringLiteral("Ergebnisschutz"),
         &g_SPIELPLAN_logErgebnisschutz, QString()},
        {&chkSpielplanSchutz, "chkSpielplanSchutz", QStringLiteral("Spielplan nicht überschreiben"), QStringLiteral("Spielplanschutz"),
         &g_SPIELPLAN_logSpielplanschutz,
         QStringLiteral("Bestimmen,ob der Spielplan incl. amtl. Tendenzen überschrieben werden darf, falls der heruntergeladene Spielplan schon besteht")},
        {&chkPrognoseSchutz, "chkPrognoseSchutz", QStringLiteral("Alle Prognosen schützen"), QStringLiteral("Prognoseschutz"),
         &g_SPIELPLAN_logPrognoseschutz,
         QStringLiteral("Bestimmen, ob die Prognosen überschrieben werden sollen, falls der heruntergeladene Spielplan schon besteht")},
    };
    for (const auto& c : schutz) {
        // "&&" is how a caption shows one "&"; a single one would underline the blank after it.
        auto* box = new QCheckBox(c.caption, frameSpielPlan);
        box->setObjectName(QString::fromLatin1(c.name));
        box->setToolTip(c.hint);
        box->setChecked(*c.flag);
        *c.box = box;
        closing->addWidget(box);
        const QString key = c.key;
        bool* flag = c.flag;
        connect(box, &QCheckBox::clicked, this, [this, key, flag](bool on) {
            *flag = on;
            INI_SetCheckBox(QStringLiteral("SPIEL-PLAN"), key, on ? 1 : 0, g_WETTART_sUserIni);
            if (flag == &g_SPIELPLAN_logPrognoseschutz) {
                SPIELPLAN_Prognoseschutz_Einlesen();
                showProtection();
                SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen();
            }
        });
    }
    sp->addLayout(header);
    sp->addLayout(closing);

    auto* grids = new QHBoxLayout;
    gridSpielplanSP = new widgets::DataGrid(frameSpielPlan);
    gridSpielplanSP->setObjectName(QStringLiteral("gridSpielplanSP"));
    gridSpielplanSP->addColumn(fixturewindow::columns::kNR, QStringLiteral("Nr"), 300, widgets::ColumnKind::Text, Qt::AlignCenter);
    gridSpielplanSP->addColumn(fixturewindow::columns::kLandKZ, QStringLiteral("Land"), 540);
    gridSpielplanSP->addColumn(fixturewindow::columns::kLiga, QStringLiteral("Liga/Bemerkung"), 1600);
    gridSpielplanSP->addColumn(fixturewindow::columns::kHeim, QStringLiteral("Heim-Mannschaft"), 2000);
    gridSpielplanSP->addColumn(fixturewindow::columns::kStrich, QString(), 150, widgets::ColumnKind::Text, Qt::AlignCenter);
    gridSpielplanSP->addColumn(fixturewindow::columns::kGast, QStringLiteral("Gast-Mannschaft"), 2000);
    // Each row's own number: sorting by it puts the rows back into match order.
    gridSpielplanSP->addColumn(fixturewindow::columns::kRF, QStringLiteral("RF"), 300, widgets::ColumnKind::Text, Qt::AlignRight);
    gridSpielplanSP->setColumnVisible(fixturewindow::columns::kRF, false);
    connect(gridSpielplanSP->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (section + 1 == gridSpielplanSP->columnNumber(fixturewindow::columns::kLandKZ))
            gridSpielplanSP->sortRows(gridSpielplanSP->columnNumber(fixturewindow::columns::kRF));
    });
    for (const widgets::ColumnKey& k : kMatchKeys)
        gridSpielplanSP->setColumnEditable(k, true);
    widgets::setTag(gridSpielplanSP, QStringLiteral("0,Spielpaarungen: Länderkennzeichen, Liga/Bemerkung, Heim- und Gastmannschaft"));
    gridAnpfiffzeiten = new widgets::DataGrid(frameSpielPlan);
    gridAnpfiffzeiten->setObjectName(QStringLiteral("gridAnpfiffzeiten"));
    gridAnpfiffzeiten->addColumn(fixturewindow::columns::kSpieldatum, QStringLiteral("Datum"), 1100, widgets::ColumnKind::Text, Qt::AlignCenter);
    gridAnpfiffzeiten->addColumn(fixturewindow::columns::kSpieltag, QStringLiteral("Tag"), 400, widgets::ColumnKind::Text, Qt::AlignCenter);
    gridAnpfiffzeiten->addColumn(fixturewindow::columns::kSpielzeit, QStringLiteral("Zeit"), 600, widgets::ColumnKind::Text, Qt::AlignCenter);
    gridAnpfiffzeiten->widenColumnFor(fixturewindow::columns::kSpieldatum, QStringLiteral("88.88.8888"));
    gridAnpfiffzeiten->widenColumnFor(fixturewindow::columns::kSpielzeit, QStringLiteral("88:88"));
    gridAnpfiffzeiten->setColumnEditable(fixturewindow::columns::kSpieldatum, true);
    gridAnpfiffzeiten->setColumnEditable(fixturewindow::columns::kSpielzeit, true);
    gridErgebnisse = new widgets::DataGrid(frameSpielPlan);
    gridErgebnisse->setObjectName(QStringLiteral("gridErgebnisse"));
    gridErgebnisse->addColumn(fixturewindow::columns::kTorErg, QStringLiteral("Erg."), 500, widgets::ColumnKind::Text, Qt::AlignCenter);
    gridErgebnisse->addColumn(fixturewindow::columns::kTotoKZ, QStringLiteral("Tipp"), 480, widgets::ColumnKind::Text, Qt::AlignCenter);
    gridErgebnisse->widenColumnFor(fixturewindow::columns::kTorErg, QStringLiteral("10:10"));
    gridErgebnisse->setColumnEditable(fixturewindow::columns::kTorErg, true);
    gridErgebnisse->setColumnEditable(fixturewindow::columns::kTotoKZ, true);
    widgets::setTag(gridErgebnisse, QStringLiteral("0,Tor-Ergebnisse und Toto-Kennzeichen der Spiele"));
    // Matches, kick-offs and results show every game of the bet type.
    for (widgets::DataGrid* g : {gridSpielplanSP, gridAnpfiffzeiten, gridErgebnisse}) {
        // The match grid's number column names the rows of all four side by side.
        g->verticalHeader()->hide();
        g->showRowsWithoutScrolling(predictions::games());
    }
    pnlHandicap_ = new fixturewindow::HandicapGrid(frameSpielPlan);
    pnlHandicap_->grid()->verticalHeader()->hide();
    pnlHandicap_->grid()->showRowsWithoutScrolling(predictions::games());
    pnlHandicap_->setCancelled([](int g) { return g_SPIELPLAN_sSpieltag[g] == u"XX"; });
    pnlHandicap_->setResultCheck([this](int g, const QString& h) { handicapResultCheck(g, h); });
    connect(pnlHandicap_, &fixturewindow::HandicapGrid::changed, this, [this] { SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen(); });
    connect(pnlHandicap_, &fixturewindow::HandicapGrid::rowMarked, this, [this](int g) { SPIELPLAN_Spielzeile_Hervorheben(g); });
    connect(pnlHandicap_, &fixturewindow::HandicapGrid::backOut, this, [this] {
        // Before the first handicap: the kick-off time of the last game.
        kickOffEntry_->goToCell(predictions::games(), 3);
    });
    // After the last sign: the first cell of the percentage prognosis grid.
    connect(pnlHandicap_, &fixturewindow::HandicapGrid::forwardOut, this, [this] { editFirstPercentage(); });
    frameEinsatz_ = new fixturewindow::StakesFrame(frameSpielPlan);
    frameEinsatz_->setShownPath([this] { return sAktSpielplanPfad; });
    connect(frameEinsatz_, &fixturewindow::StakesFrame::rowUnmarked, this, [this] { SPIELPLAN_Spielzeile_Hervorheben(0); });
    // The match grid takes the room the others leave; they keep the width of their columns.
    kickOffEntry_ = new fixturewindow::KickOffEntry(gridAnpfiffzeiten);
    for (widgets::DataGrid* g : {gridErgebnisse, pnlHandicap_->grid()})
        g->setFixedWidth(g->widthOfColumns());
    // The team columns share what the window leaves, never less than a long club name.
    for (const widgets::ColumnKey& k : {fixturewindow::columns::kHeim, fixturewindow::columns::kGast})
        gridSpielplanSP->widenColumnFor(k, QStringLiteral("Bayer 04 Leverkusen"));
    gridSpielplanSP->setMinimumWidth(gridSpielplanSP->widthOfColumns());
    for (const widgets::ColumnKey& k : {fixturewindow::columns::kHeim, fixturewindow::columns::kGast})
        gridSpielplanSP->horizontalHeader()->setSectionResizeMode(gridSpielplanSP->columnNumber(k) - 1, QHeaderView::Stretch);
    frameEinsatz_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    // The column heads above the grids; all open the column-delete menu of cmdLandKZ.
    auto* heads = new QHBoxLayout;
    cmdLandKZ = new widgets::DropDownButton(QStringLiteral("LK"), frameSpielPlan);
    cmdLandKZ->setObjectName(QStringLiteral("cmdLandKZ"));
    widgets::setTag(cmdLandKZ, QStringLiteral("0,Alle Länderkennzeichen löschen"));
    for (int item = 1; item <= fixturewindow::kColumnDeleteItems; ++item)
        cmdLandKZ->addItem(QString::number(item), fixturewindow::columnDeleteCaption(item));
    connect(cmdLandKZ, &QToolButton::clicked, this, [this] { cmdLandKZ->openMenu(); });
    connect(cmdLandKZ, &widgets::DropDownButton::itemClicked, this, [this](int i, const QString&) { cmdLandKZ_MenuClick(i); });
    heads->addWidget(cmdLandKZ);
    unmarkOnFocus_ = {txtWWJJJJ, txtNrSaison, txtTTMMJJJJBis, cmdLandKZ};
    const struct {
        const char* name;
        const char* caption;
        const char* tag;
    } headButtons[] = {{"cmdBemerk", "Liga/Turnier", "0,Alle Liga-Einträge löschen"},
                       {"cmdMannschaften_0", "Heimmannschaft", "0,Alle Heim- und Gast-Mannschaften löschen"},
                       {"cmdMannschaften_1", "Gastmannschaft", "0,Alle Heim- und Gast-Mannschaften löschen"},
                       {"cmdErgebnis", "Tore KZ", "0,Tor-Ergebnisse und Toto-Kennzeichen löschen"}};
    // The kick-off head switches the kick-off grid between its narrow and its expanded form.
    cmdSpielbeginn = button(frameSpielPlan, QStringLiteral("cmdSpielbeginn"), QStringLiteral("Anpfiff"));
    widgets::setTag(cmdSpielbeginn, QStringLiteral("0,Anpfiffzeiten mit oder ohne Datum anzeigen"));
    connect(cmdSpielbeginn, &QPushButton::clicked, this, [this] {
        kickOffEntry_->setExpanded(!kickOffEntry_->expanded());
    });
    for (const auto& h : headButtons) {
        auto* b = button(frameSpielPlan, QString::fromLatin1(h.name), QString::fromUtf8(h.caption));
        widgets::setTag(b, QString::fromUtf8(h.tag));
        connect(b, &QPushButton::clicked, this, [this] { cmdLandKZ->openMenu(); });
        heads->addWidget(b);
        if (b->objectName() != u"cmdErgebnis")
            unmarkOnFocus_.append(b);
    }
    heads->insertWidget(heads->count() - 1, cmdSpielbeginn);
    heads->addStretch();
    sp->addLayout(heads);
    grids->addWidget(gridSpielplanSP, 1);
    grids->addWidget(gridAnpfiffzeiten, 0);
    grids->addWidget(gridErgebnisse, 0);
    grids->addWidget(pnlHandicap_, 0);
    grids->addWidget(frameEinsatz_, 0);
    sp->addLayout(grids);
    main->addWidget(frameSpielPlan, 0);
    connect(gridSpielplanSP, &widgets::DataGrid::cellEdited, this, [this](int r, const widgets::ColumnKey& k) { matchEdited(r, k); });
    matchEntry_ = new fixturewindow::MatchGridEntry(gridSpielplanSP, this);
    connect(gridSpielplanSP, &widgets::DataGrid::cellClicked, this,
        [this](int r, const widgets::ColumnKey&) { raiseGameNumbers(r); });
    archiveHintPending_ = INI_FUNC_sGetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Hinweis Spielplan anzeigen"), QStringLiteral("1"),
                                                g_MAIN_sProgrammIni) == u"1";
    matchEntry_->setInputHint(INI_FUNC_iGetCheckBox(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Hinweis Spielplan eingeben"), 1,
                                                    g_MAIN_sProgrammIni) != 0);
    matchEntry_->setCheckTeams(INI_FUNC_iGetCheckBox(QStringLiteral("ALLGEMEIN"), QStringLiteral("Spielplan-Eingaben prüfen ja"), 1,
                                                     g_WETTART_sUserIni) != 0);
    connect(
        matchEntry_, &fixturewindow::MatchGridEntry::cellWritten, this, [this](int r, const widgets::ColumnKey& k) { matchEdited(r, k); });
    connect(matchEntry_, &fixturewindow::MatchGridEntry::rowMarked, this, [this](int g) { SPIELPLAN_Spielzeile_Hervorheben(g); });
    // After the last pairing the kick-offs follow, from the date of game 1.
    connect(matchEntry_, &fixturewindow::MatchGridEntry::lastGameDone, this, [this] { kickOffEntry_->goToCell(1, 1); });
    connect(matchEntry_, &fixturewindow::MatchGridEntry::kickOffsNarrow, this, [this] { kickOffEntry_->setExpanded(false); });
    connect(kickOffEntry_, &fixturewindow::KickOffEntry::formChanged, this, [this] { showKickOffHead(); });
    connect(kickOffEntry_, &fixturewindow::KickOffEntry::cellWritten, this,
        [this](int r, const widgets::ColumnKey& k) { kickOffEdited(r, k); });
    connect(kickOffEntry_, &fixturewindow::KickOffEntry::rowMarked, this, [this](int g) { SPIELPLAN_Spielzeile_Hervorheben(g); });
    // Before the first kick-off: the away team of the last game; after the last: the results.
    connect(kickOffEntry_, &fixturewindow::KickOffEntry::backOut, this, [this] { matchEntry_->startEditing({predictions::games(), 5}); });
    connect(kickOffEntry_, &fixturewindow::KickOffEntry::forwardOut, this, [this] { resultsEntry_->startEditing(1, 1); });
    resultsEntry_ = new fixturewindow::ResultsEntry(gridErgebnisse);
    resultsEntry_->setCancelled([](int g) { return g_SPIELPLAN_sSpieltag[g] == u"XX"; });
    connect(resultsEntry_, &fixturewindow::ResultsEntry::rowMarked, this, [this](int g) { SPIELPLAN_Spielzeile_Hervorheben(g); });
    // Before the first result: the kick-off time of the last game; after the last: the percentages.
    connect(resultsEntry_, &fixturewindow::ResultsEntry::backOut, this, [this] { kickOffEntry_->goToCell(predictions::games(), 3); });
    connect(resultsEntry_, &fixturewindow::ResultsEntry::forwardOut, this, [this] { editFirstPercentage(); });
    connect(gridAnpfiffzeiten, &widgets::DataGrid::cellEdited, this, [this](int r, const widgets::ColumnKey& k) { kickOffEdited(r, k); });
    connect(gridAnpfiffzeiten, &widgets::DataGrid::cellClicked, this, [this](int r, const widgets::ColumnKey& k) {
        if (k == fixturewindow::columns::kSpieltag)
            toggleCancelledGame(r);
    });

    connect(gridErgebnisse, &widgets::DataGrid::cellEdited, this, [this](int r, const widgets::ColumnKey& k) { resultEdited(r, k); });

    // Prediction inputs of the shown type, the prognosis grid and the display options.
    prediction_ = new fixturewindow::PredictionController(this, {[this] { return logFensterFüllen; },
                                                                 [this] { frameEinsatz_->SPIELPLAN_Quotenniveau_Ermitteln(); },
                                                                 [this](int game) { SPIELPLAN_Spielzeile_Hervorheben(game); }});
    auto* inputs = prediction_->inputsPanel();
    frameProzente = inputs->inputGrids();
    connect(inputs, &fixturewindow::PredictionInputsPanel::oddsMenuItem, this, [this](int item) { cmdQuotexToProzent_MenuClick(item); });
    connect(inputs, &fixturewindow::PredictionInputsPanel::backOut, this, [this](int game) {
        gridErgebnisse->setFocus(Qt::BacktabFocusReason);
        gridErgebnisse->setCurrentCell(game, fixturewindow::columns::kTotoKZ);
    });
    connect(inputs, &fixturewindow::PredictionInputsPanel::batchRequested, this, [this] { SPIELPLAN_Quoten_Stapeldurchlauf_Starten(); });
    connect(inputs, &fixturewindow::PredictionInputsPanel::specialStatisticsRequested, this, [this] { SPIELPLAN_Spezialstatistik_Erstellen(); });
    connect(inputs, &fixturewindow::PredictionInputsPanel::limitTablesRequested, this, [this] { SPIELPLAN_Grenzwerttabellen_Drucken(); });
    auto* middle = new QHBoxLayout;
    middle->addWidget(prediction_->typePanel());
    middle->addWidget(inputs, 4);
    framePrognose_ = prediction_->frame();
    for (QPushButton* b : prediction_->frame()->headButtons())
        unmarkOnFocus_ << b;
    middle->addWidget(framePrognose_, 3);
    // Takes the place of the prognosis while the list is transferred into tips.
    frameÜbertragen_ = new fixturewindow::TipTransferFrame(this);
    frameÜbertragen_->hide();
    middle->addWidget(frameÜbertragen_, 3);
    main->addLayout(middle, 1);
    main->addWidget(prediction_->addEvaluationPanel(this));

    // The command bar.
    auto* bar = new QHBoxLayout;
    const QString wechsel[5][2] = {{}, {QStringLiteral("Akt. VA"), QStringLiteral("Aktuellen Spielplan laden und anzeigen")},
                                   {QStringLiteral("Letzte VA"), QStringLiteral("Spielplan der Vorwoche laden und anzeigen")},
                                   {QStringLiteral("Folge VA"), QStringLiteral("Spielplan der Folgewoche laden und anzeigen")},
                                   {QStringLiteral("Öffnen"), QStringLiteral("Spielplan aus Archiv laden und anzeigen")}};
    for (int i = 1; i <= 4; ++i) {
        auto* b = button(this, QStringLiteral("cmdSpielplanWechsel_%1").arg(i), wechsel[i][0], wechsel[i][1]);
        cmdSpielplanWechsel.set(i, b);
        bar->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdSpielplanWechsel_Click(i); });
    }
    cmdSpielplanöffnen_ = button(this, QStringLiteral("cmdSpielplanöffnen"), QStringLiteral("Sp. öffnen"),
                                 QStringLiteral("Laden eines beliebigen Spielplans aus dem Archiv"));
    widgets::setTag(cmdSpielplanöffnen_, QStringLiteral("0,Laden eines beliebigen Spielplans aus dem Archiv"));
    bar->addWidget(cmdSpielplanöffnen_);
    connect(cmdSpielplanöffnen_, &QPushButton::clicked, this, [this] { SPIELPLAN_Spielplan_Öffnen(); });
    cmdSpielplanNeu = button(this, QStringLiteral("cmdSpielplanNeu"), QStringLiteral("Neuanlage"), QStringLiteral("Neuen Spielplan anlegen"));
    cmdSpielplanspeichern = new widgets::DropDownButton(QStringLiteral("speich."), this);
    cmdSpielplanspeichern->setObjectName(QStringLiteral("cmdSpielplanspeichern"));
    cmdSpielplanspeichern->setToolTip(QStringLiteral("Speichern des Spielplans"));
    cmdSpielplanspeichern->addItem(QStringLiteral("1"), QStringLiteral("Spielplan speichern"));
    cmdSpielplanspeichern->addItem(QStringLiteral("2"), QStringLiteral("Spielplan speichern &unter"));
    cmdSpielplanspeichern->addItem(QStringLiteral("3"), QStringLiteral("Spielplan-Hinweistext erstellen"));
    connect(cmdSpielplanspeichern, &widgets::DropDownButton::itemClicked, this,
            [this](int i, const QString&) { cmdSpielplanspeichern_MenuClick(i); });
    cmdSpielplanDatei = button(this, QStringLiteral("cmdSpielplanDatei"), QString());
    cmdSpielplanDatei->setFlat(true);
    connect(cmdSpielplanDatei, &QPushButton::clicked, this, [this] { SPIELPLAN_Buchmacherliste_Neu_Berechnen(); });
    cmdTippfenster = button(this, QStringLiteral("cmdTippfenster"), QStringLiteral("Tippfenster"));
    widgets::setTag(cmdTippfenster, QStringLiteral("0,Wechsel zum aktuellen Tipp"));
    cmdBeenden = button(this, QStringLiteral("cmdBeenden"), QStringLiteral("Schli&eßen"));
    widgets::setTag(cmdBeenden, QStringLiteral("0,Programm beenden - Rückkehr ins Menü"));
    // The head of the tendency grid carries the import menu.
    cmdTendenzHead = new widgets::DropDownButton(predictions::symbol(0) == u"X" ? QStringLiteral("1-X-2") : QStringLiteral("1-0-2"), this);
    cmdTendenzHead->setObjectName(QStringLiteral("cmdTendenzHead"));
    widgets::setTag(cmdTendenzHead, QStringLiteral("0,Alle Tendenzen zurücksetzen (Standardwert: 4-3-3)"));
    const char* imports[] = {"Ligadateien zusammenbauen", "Quinielista Quoten Analyse", "Spiele für Quiniela von LA1X2",
                             "Quoten von loteria", "Spielpaarungen für Deutschland einsetzen", "TotoErgebnisse für Deutschland einsetzen",
                             "Lotofoot", "Spielpaarungen für Marathon", "Marathon-EXCEL-Importieren", "Schließen"};
    for (int i = 0; i < 10; ++i) {
        QAction* a = cmdTendenzHead->addItem(QString::number(i + 1), QString::fromUtf8(imports[i]));
        // "Lotofoot" is not part of this program.
        a->setEnabled(i != 6);
    }
    connect(cmdTendenzHead, &QToolButton::clicked, this, [this] { cmdTendenzHead->openMenu(); });
    connect(cmdTendenzHead, &widgets::DropDownButton::itemClicked, this, [this](int i, const QString&) { cmdTendenzHead_MenuClick(i); });
    bar->addWidget(cmdTendenzHead);
    cmdVAAktuellLaden = new widgets::DropDownButton(QStringLiteral("Download alle (letzt./akt./folg.)"), this);
    cmdVAAktuellLaden->setObjectName(QStringLiteral("cmdVAAktuellLaden"));
    widgets::setTag(cmdVAAktuellLaden, QStringLiteral("0,Herunterladen eines oder aller drei Spielpläne aus dem Internet"));
    cmdVAAktuellLaden->addItem(QStringLiteral("1"), QStringLiteral("Komplettdownload Letzte-Aktuelle-Folgende Veranstaltung"));
    cmdVAAktuellLaden->addItem(QStringLiteral("2"), QStringLiteral("Download"));
    connect(cmdVAAktuellLaden, &QToolButton::clicked, this, [this] { cmdVAAktuellLaden_MenuClick(1); });
    connect(cmdVAAktuellLaden, &widgets::DropDownButton::itemClicked, this, [this](int i, const QString&) { cmdVAAktuellLaden_MenuClick(i); });
    bar->addWidget(cmdVAAktuellLaden);
    const QString archiv = QStringLiteral("Herunterladen des aktuellen Spielplans, des Spielplans der Vorwoche sowie des "
                                          "Spielplans der Folgewoche aus dem Internet");
    const QString blättern[2] = {QStringLiteral("Voriger Spielplan"), QStringLiteral("Nächster Spielplan")};
    for (int i = 0; i <= 1; ++i) {
        auto* b = button(this, QStringLiteral("cmdSPArchivLaden_%1").arg(i), blättern[i], archiv);
        cmdSPArchivLaden_.set(i, b);
        bar->insertWidget(5 + i, b);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdSPArchivLaden_Click(i); });
    }
    auto* bar2 = new QHBoxLayout;
    cmdSpielplanLöschen_ = button(this, QStringLiteral("cmdSpielplanLöschen"), QStringLiteral("löschen"),
                                  QStringLiteral("Spielplan-Datei löschen (tatsächliche Lösung!!!)"));
    connect(cmdSpielplanLöschen_, &QPushButton::clicked, this, [this] { cmdSpielplanLöschen_Click(); });
    cmdAktualitätZuordnen_ = new widgets::DropDownButton(QStringLiteral("Aktualität zuordnen"), this);
    cmdAktualitätZuordnen_->setObjectName(QStringLiteral("cmdAktualitätZuordnen"));
    widgets::setTag(cmdAktualitätZuordnen_,
                    QStringLiteral("0,Wochenwechsel manuell durchführen /  Aktualität der Spielpläne neu zuordnen"));
    cmdAktualitätZuordnen_->addItem(QStringLiteral("1"), QStringLiteral("Aktualität aufgrund Datum automatisch setzen"));
    for (int k = 1; k <= 3; ++k)
        cmdAktualitätZuordnen_->addItem(QString::number(k + 1), QString());
    cmdAktualitätZuordnen_->addItem(QStringLiteral("5"), QStringLiteral("Schließen"));
    cmdAktualitätZuordnen_->setEnabled(INI_FUNC_iGetCheckBox(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Aktualität manuell"), 0,
                                                             g_MAIN_sProgrammIni) != 0);
    connect(cmdAktualitätZuordnen_, &QToolButton::clicked, this, [this] { cmdAktualitätZuordnen_->openMenu(); });
    connect(cmdAktualitätZuordnen_, &widgets::DropDownButton::itemClicked, this,
            [this](int i, const QString&) { cmdAktualitätZuordnen_MenuClick(i); });
    cmdÜbertragen_ = button(this, QStringLiteral("cmdÜbertragen"), QStringLiteral("An Tipps übertragen"),
                            QStringLiteral("Übertragen aller Daten an Tipps für diese Veranstaltung"));
    connect(cmdÜbertragen_, &QPushButton::clicked, this, [this] { cmdÜbertragen_Click(); });
    cmdDrucken_ = button(this, QStringLiteral("cmdDrucken"), QStringLiteral("Drucken"), QStringLiteral("Alle Angaben auf dem Drucker protokollieren"));
    widgets::setTag(cmdDrucken_, QStringLiteral("0,Alle Angaben auf dem Drucker protokollieren"));
    connect(cmdDrucken_, &QPushButton::clicked, this, [this] { cmdDrucken_Click(); });
    // The archive tools.
    auto* bar3 = new QHBoxLayout;
    cmdErrechneQuotenNiveau_ = button(this, QStringLiteral("cmdErrechneQuotenNiveau"), QStringLiteral("Errechnung Quotenniveau"),
                                      QStringLiteral("Quotenniveau-Tabellen aus dem Archiv errechnen"));
    connect(cmdErrechneQuotenNiveau_, &QPushButton::clicked, this, [this] { cmdErrechneQuotenNiveau_Click(); });
    cmdInfoQuoten_ = button(this, QStringLiteral("cmdInfoQuoten"), QStringLiteral("Info Quoten"),
                            QStringLiteral("Quoteninformation und Umrechnung DE13 nach GE13"));
    connect(cmdInfoQuoten_, &QPushButton::clicked, this, [this] { cmdInfoQuoten_Click(); });
    bar3->addWidget(cmdErrechneQuotenNiveau_);
    bar3->addWidget(cmdInfoQuoten_);
    const QString werkzeuge[4][2] = {{}, {QStringLiteral("DE13 als GE13"), QStringLiteral("Archiv DE13 als GE13 kopieren")},
                                     {QStringLiteral("Gewinnzahlen"), QStringLiteral("Gewinnzahlen aus Gewinndaten erstellen")},
                                     {QStringLiteral("Bankenstatistik"), QStringLiteral("Bankenstatistik drucken")}};
    for (int i = 1; i <= 3; ++i) {
        auto* b = button(this, QStringLiteral("Command%1").arg(i), werkzeuge[i][0], werkzeuge[i][1]);
        Command_.set(i, b);
        bar3->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdArchivwerkzeug_Click(i); });
    }
    // The result history files are written when the button gets the focus, as a click does.
    cmdPrognosenHeader_ = button(this, QStringLiteral("cmdPrognosenHeader"), QStringLiteral("Gewinnzahlen-Dateien"),
                                 QStringLiteral("Gewinnzahlen-Dateien aus dem Archiv schreiben"));
    cmdPrognosenHeader_->installEventFilter(this);
    // Its caption says under the mouse that it uploads.
    cmdDownloadHeader_ = button(this, QStringLiteral("cmdDownloadHeader"), QStringLiteral("Download aus Internet"),
                                QStringLiteral("Spielpläne speichern und auf den Server hochladen"));
    widgets::setTag(cmdDownloadHeader_, QStringLiteral("0,Spielpläne speichern und auf den Server hochladen"));
    cmdDownloadHeader_->installEventFilter(this);
    cmdDownloadHeader_->setVisible(g_WETTART_sWettartKZ != u"DE15");
    connect(cmdDownloadHeader_, &QPushButton::clicked, this, [this] { cmdDownloadHeader_Click(); });
    connect(frameEinsatz_, &fixturewindow::StakesFrame::uploadRequested, this, [this] { cmdDownloadHeader_Click(); });
    pnlNiveauDateien_ = new fixturewindow::LevelFilesPanel(this);
    connect(pnlNiveauDateien_, &fixturewindow::LevelFilesPanel::writeHitClasses, this,
            [this](int r, int von, int bis, int fav) { SPIELPLAN_Niveau_Trefferklassen_Schreiben(r, von, bis, fav); });
    connect(pnlNiveauDateien_, &fixturewindow::LevelFilesPanel::writeFavouriteSeries, this,
            [this](int r) { SPIELPLAN_Niveau_Trefferklassen_Erstellen(r, 1, 7, true); });
    connect(pnlNiveauDateien_, &fixturewindow::LevelFilesPanel::writeWeekDetails, this,
            [this](int r, int von, int bis) { SPIELPLAN_Niveau_Wochendetails_Schreiben(r, von, bis); });
    connect(pnlNiveauDateien_, &fixturewindow::LevelFilesPanel::printFilterStatistics, this,
            [this](int r, int fav) { SPIELPLAN_Filterstatistik_Drucken(r, fav); });
    bar3->addWidget(cmdPrognosenHeader_);
    bar3->addWidget(cmdDownloadHeader_);
    bar3->addStretch();
    // The level files of the archive get a row of their own.
    auto* bar4 = new QHBoxLayout;
    bar4->addWidget(pnlNiveauDateien_);
    bar4->addStretch();
    bar2->addWidget(cmdSpielplanNeu);
    bar2->addWidget(cmdSpielplanspeichern);
    for (QWidget* b : std::initializer_list<QWidget*>{cmdSpielplanLöschen_, cmdAktualitätZuordnen_, cmdÜbertragen_, cmdDrucken_,
                                                      cmdSpielplanDatei})
        bar2->addWidget(b);
    bar2->addStretch();
    cmdEinstellungen = new widgets::DropDownButton(QStringLiteral("Einstellungen"), this);
    cmdEinstellungen->setObjectName(QStringLiteral("cmdEinstellungen"));
    widgets::setTag(cmdEinstellungen, QStringLiteral("0,Ein- und Ausschalten für das automatische Ergänzen der Hilfstabellen"));
    cmdEinstellungen->addItem(QStringLiteral("1"), QStringLiteral("Anzeigen einer INFO über die Bedienungsmöglichkeiten bei der Spielplan-Eingabe"));
    cmdEinstellungen->addItem(QStringLiteral("2"), QString());
    cmdEinstellungen->addItem(QStringLiteral("3"), QString());
    cmdEinstellungen->addItem(QStringLiteral("4"), QStringLiteral("Schließen"));
    // The captions of the two switches follow their state each time the menu opens.
    cmdEinstellungen->setOpeningCheck([this] {
        cmdEinstellungen->item(2)->setText(fixturewindow::completionItemCaption(switches_.logFloskelautomatik));
        cmdEinstellungen->item(3)->setText(fixturewindow::tooltipItemCaption(switches_.logToolTipps));
        return true;
    });
    connect(cmdEinstellungen, &QToolButton::clicked, this, [this] { cmdEinstellungen->openMenu(); });
    connect(cmdEinstellungen, &widgets::DropDownButton::itemClicked, this, [this](int i, const QString&) { cmdEinstellungen_MenuClick(i); });
    bar2->addWidget(cmdEinstellungen);
    bar2->addWidget(cmdTippfenster);
    bar2->addWidget(cmdBeenden);
    bar->addStretch();
    auto* bars = widgets::scrollingContent(this, inhalt);
    bars->addLayout(bar);
    bars->addLayout(bar2);
    bars->addLayout(bar3);
    bars->addLayout(bar4);
    connect(cmdSpielplanNeu, &QPushButton::clicked, this, [this] { cmdSpielplanNeu_Click(); });
    connect(cmdSpielplanspeichern, &QToolButton::clicked, this, [this] { cmdSpielplanspeichern_MenuClick(1); });
    connect(cmdTippfenster, &QPushButton::clicked, this, [this] { cmdTippfenster_Click(); });
    connect(cmdBeenden, &QPushButton::clicked, this, [this] { cmdBeenden_Click(); });
    unmarkOnFocus_ << cmdEinstellungen << cmdTippfenster << cmdBeenden << cmdDrucken_ << cmdSpielplanöffnen_;
    for (QWidget* c : std::as_const(unmarkOnFocus_))
        c->installEventFilter(this);

    logSaisonNummerierung = fixturewindow::seasonNumbering();
    // Read here, applied only when the user changes them in the settings menu.
    switches_ = fixturewindow::readWindowSwitches();
    API_Fenster_Icon_Setzen(this, QStringLiteral("A00"));
    // The window opens as large as the screen lets it show its content and grows with it; what
    // does not fit scrolls.
    setMinimumSize(widgets::sizeOnScreen(this, QSize(1024, 600)));
    resize(widgets::sizeOnScreen(this, inhalt->sizeHint() + QSize(30, 60)));
    frameEinsatz_->Form_Load();
    prediction_->load();
    // DE15: a line under game 13 of every grid of games sets the goal rows of the super match apart.
    const std::pair<widgets::DataGrid*, const char*> lines[9] = {
        {prediction_->frame()->grid(), "lineGridPrognoseYV"}, {gridSpielplanSP, "lineGridSpielplanSP"},
        {frameProzente->tendencyGrid(), "lineGridTendenzen"}, {frameProzente->percentGrid(), "lineGridProzentPrognose"},
        {frameProzente->oddsGrid(), "lineGridQuotenPrognose"}, {frameProzente->fairPercentGrid(), "lineGridFairProzente"},
        {gridAnpfiffzeiten, "lineGridAnpfiffzeiten"}, {gridErgebnisse, "lineGridErgebnisse"}, {pnlHandicap_->grid(), "lineGridHandicap"}};
    for (const auto& [grid, name] : lines) {
        grid->rowLine()->setObjectName(QString::fromLatin1(name));
        grid->setLineAfterRow(g_WETTART_sWettartKZ == u"DE15" ? 13 : 0);
    }
}

bool frm3SpielPlan::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblVA && event->type() == QEvent::MouseButtonRelease) {
        SPIELPLAN_Clubnamen_Gesamtdatei_Aufbauen();
        return true;
    }
    // Leaving the end date lets the automatic assignment file the lists anew, when it is switched on.
    if (watched == txtTTMMJJJJBis && event->type() == QEvent::FocusOut && g_SPIELPLAN_logAktualitätAutomatisch)
        SPIELPLAN_Aktualität_Automatisch_Zuordnen();
    if (watched == frameSpielPlan && event->type() == QEvent::MouseButtonRelease) {
        stampPrognosisWithBegin();
        return true;
    }
    if (watched == cmdDownloadHeader_ && event->type() == QEvent::Enter)
        cmdDownloadHeader_->setText(QStringLiteral("Upload auf den Server"));
    if (watched == cmdDownloadHeader_ && event->type() == QEvent::Leave)
        cmdDownloadHeader_->setText(QStringLiteral("Download vom Internet"));
    // The frame shows its hint under the mouse; the program's hint filter leaves frames out.
    if (watched == frameSpielPlan && event->type() == QEvent::Enter)
        core::showHint(widgets::tag(frameSpielPlan));
    // These controls show their hint through the hint filter; no match is worked on while they have the focus.
    if (event->type() == QEvent::FocusIn && watched->isWidgetType() && unmarkOnFocus_.contains(static_cast<QWidget*>(watched)))
        SPIELPLAN_Spielzeile_Hervorheben(0);
    if (watched == cmdPrognosenHeader_ && event->type() == QEvent::FocusIn) {
        SPIELPLAN_Gewinnzahlen_Dateien_Schreiben();
        return false;
    }
    return QDialog::eventFilter(watched, event);
}

void frm3SpielPlan::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!loaded_) {
        loaded_ = true;
        Form_Activate();
    }
}

// A hint of this window must not stay in the status bar once another window is active or this one is gone.
void frm3SpielPlan::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        core::showHint(QString());
}

void frm3SpielPlan::done(int result)
{
    QDialog::done(result);
    core::showHint(QString());
}

void frm3SpielPlan::closeLater()
{
    closing_ = true;
    QMetaObject::invokeMethod(this, [this] { done(QDialog::Accepted); }, Qt::QueuedConnection);
}

void frm3SpielPlan::reject()
{
    // Escape and the title-bar close ask like the close button, so that no change is lost unasked.
    if (!closing_ && !txtWWJJJJ->text().trimmed().isEmpty()) {
        logBeenden = true;
        const bool leave = SPIELPLAN_FUNC_logÄnderungen_Sichern();
        logBeenden = false;
        if (!leave)
            return;
    }
    QDialog::reject();
}

void frm3SpielPlan::Form_Activate()
{
    g_MAIN_sFormName = objectName();
    g_MAIN_sFensterTitel = QStringLiteral("Spielplan und Prognosen");
    g_MAIN_sFensterKZ = QStringLiteral("SX");
    ANZEIGE_Fenstertitel_Setzen(this, g_MAIN_sFensterTitel);
    logFensterFüllen = true;
    if (g_SPIELPLAN_iAnsicht < 1 || g_SPIELPLAN_iAnsicht > 4) {
        g_SPIELPLAN_iAnsicht = 4;
        showNewListDialog();
        return;
    }
    activateFromPath();
}

// The new-list dialog records the list it creates under the view; the window then shows
// the list of the view.
void frm3SpielPlan::showNewListDialog()
{
    auto* dlg = new frm3SpielplanAnlegenNeu(this, txtWWJJJJ->text());
    // The dialog still runs its own handler when it finishes: the window goes on afterwards.
    connect(dlg, &QDialog::finished, this, [this, dlg] {
        dlg->deleteLater();
        QMetaObject::invokeMethod(this, [this] { Form_Activate(); }, Qt::QueuedConnection);
    });
    if (widgets::openMode() == widgets::OpenMode::Modal)
        dlg->exec();
    else
        dlg->show();
}

void frm3SpielPlan::activateFromPath()
{
    int& view = g_SPIELPLAN_iAnsicht;
    sAktSpielplanPfad = fixturewindow::pathOfView(view);
    sAktSpielplanDatei = platform::fileNameOf(sAktSpielplanPfad);
    if (!fixturewindow::loadList(sAktSpielplanPfad))
        sAktSpielplanPfad.clear(), sAktSpielplanDatei.clear();
    else
        fixturewindow::SPIELPLAN_Anpfiffzeiten_Vervollständigen(sAktSpielplanPfad);
    if (!sAktSpielplanPfad.isEmpty())
        fixturewindow::SPIELPLAN_Prognosedatum_Angleichen(view);
    showList();

    frameSpielPlan->setTitle(fixturewindow::kindText(view).remove(u'\''));
    cmdSpielplanDatei->setText(sAktSpielplanDatei);
    if (!sAktSpielplanDatei.isEmpty() &&
        !fixturewindow::sameEvent(fixturewindow::eventIdFromFileName(sAktSpielplanDatei), txtWWJJJJ->text())) {
        const QString text = QStringLiteral("Die im Spielplan gespeicherte Veranstaltung ") + txtWWJJJJ->text().trimmed() +
                             QStringLiteral(" passt nicht zum Dateinamen des Spielplans.\r\n"
                                            "Kelvora kann diesen Spielplan nicht benützen. Soll er gelöscht werden?");
        if (yvMsgBoxText(text, vbYesNo, QStringLiteral("Ungültiger Spielplan: ") + sAktSpielplanDatei) != vbYes) {
            yvMsgBoxText(QStringLiteral("Berichtigen Sie diesen Spielplan manuell oder entfernen ihn\r\naus dem Spielplanarchiv: \\SPIELPLAN\\") +
                             g_WETTART_sWettartKZ + QStringLiteral("\r\n"),
                         vbOKOnly, QStringLiteral("Abbruch wegen ") + sAktSpielplanDatei);
            closeLater();
            return;
        }
        SPIELPLAN_Aktualitätspfad_Speichern(view, QString());
        platform::removeFile(sAktSpielplanPfad);
        sAktSpielplanPfad.clear();
        sAktSpielplanDatei.clear();
        // The deleted file's content is no list any more: the window closes below.
        fixturewindow::clearList();
        showList();
    }
    if (view == 4 && !sAktSpielplanPfad.isEmpty()) {
        for (int j = 1; j <= 3; ++j)
            if (SPIELPLAN_FUNC_sAktualitätspfad(j) == sAktSpielplanPfad) {
                view = j;
                break;
            }
    }
    for (int j = 1; j <= 3; ++j) {
        cmdSpielplanWechsel(j)->setEnabled(!SPIELPLAN_FUNC_sAktualitätspfad(j).isEmpty());
        QFont f = cmdSpielplanWechsel(j)->font();
        f.setBold(j == view);
        cmdSpielplanWechsel(j)->setFont(f);
    }
    cmdSpielplanWechsel(4)->setEnabled(true);
    for (int k = 1, v = 1; k <= 3; ++k, ++v) {
        if (v == view)
            ++v;
        otherKinds_[k] = v;
        cmdAktualitätZuordnen_->item(k + 1)->setText(QStringLiteral("Spielplan ") + txtWWJJJJ->text() + QStringLiteral(" als ") +
                                                     fixturewindow::kindText(v) + QStringLiteral(" bestimmen"));
    }
    cmdVAAktuellLaden->item(2)->setText(QStringLiteral("Download ") + fixturewindow::kindText(view));
    cmdVAAktuellLaden->item(2)->setVisible(view >= 1 && view <= 3);
    if (QString(txtWWJJJJ->text()).remove(u'/').trimmed().isEmpty()) {
        closeLater();
        return;
    }
    logFensterFüllen = false;
    sEingabeSicherung = fixturewindow::inputSnapshot();
    sPrognoseSicherung = fixturewindow::prognosisSnapshot();
    shownChoice_ = prediction_->shownOption();
    cmdPrognAuswRechts_Click(g_PROGNOSE_iPrognTab);
    fixturewindow::SPIELPLAN_Archivinformation_Anzeigen(archiveHintPending_);
    showStoredMessage();
}

// A message stored in the list is shown at every activation until the user deletes it.
void frm3SpielPlan::showStoredMessage()
{
    if (g_SPIELPLAN_sInfoTitel.isEmpty())
        return;
    const QString text = fixturewindow::infoTextForDisplay(g_SPIELPLAN_sInfoText) +
                         QStringLiteral("\r\n\r\nSoll die Nachricht gelöscht werden?");
    if (yvMsgBoxText(text, vbYesNo | vbQuestion, g_SPIELPLAN_sInfoTitel) != vbYes)
        return;
    if (!sAktSpielplanPfad.isEmpty()) {
        IniWriteBatch batch;
        iniDeleteKey(QStringLiteral("SPIEL-PLAN"), QStringLiteral("INFO-Titel"), sAktSpielplanPfad);
        iniDeleteKey(QStringLiteral("SPIEL-PLAN"), QStringLiteral("INFO-Text"), sAktSpielplanPfad);
    }
    g_SPIELPLAN_sInfoTitel.clear();
    g_SPIELPLAN_sInfoText.clear();
}

void frm3SpielPlan::showList()
{
    txtWWJJJJ->setText(g_SPIELPLAN_sVAKennung);
    txtNrSaison->setText(g_SPIELPLAN_sVAKennung.isEmpty()
                             ? QString()
                             : fixturewindow::seasonBoxText(g_SPIELPLAN_sVAKennung, logSaisonNummerierung, txtNrSaison->text()));
    SPIELPLAN_Veranstaltungsdaten_Anzeigen();
    fillGames();
    pnlHandicap_->showList(predictions::games());
    for (int g = 1; g <= predictions::games(); ++g)
        SPIELPLAN_Spielausfall_Färben(g);
    frameEinsatz_->showList();
    frameProzente->showType();
}

// The list and the window's own record of the shown prediction inputs.
bool frm3SpielPlan::savePlan(const QString& path, QString& prognosisShot)
{
    if (!fixturewindow::saveList(path, g_SPIELPLAN_iAnsicht, prognosisShot))
        return false;
    std::vector<fixturewindow::PrognosisInputRow> inputs;
    const auto column = [&inputs](widgets::DataGrid* grid, const widgets::ColumnKey& key, const QString& iniKey) {
        fixturewindow::PrognosisInputRow r{iniKey, {}};
        for (int i = 1; i <= 15; ++i)
            r.rows[i] = grid->cellText(i, key);
        inputs.push_back(r);
    };
    fixturewindow::PrognosisInputRow tendencies{QStringLiteral("Amtliche Tendenzen"), {}};
    widgets::DataGrid* t = frameProzente->tendencyGrid();
    for (int i = 1; i <= 15; ++i)
        tendencies.rows[i] = t->cellText(i, fixturewindow::columns::kTDZ1) + u'-' + t->cellText(i, fixturewindow::columns::kTDZ0) + u'-' +
                             t->cellText(i, fixturewindow::columns::kTDZ2);
    inputs.push_back(tendencies);
    for (int o : {1, 0, 2})
        column(frameProzente->percentGrid(), widgets::ColumnKey::numbered(u"PRZ", o),
            QStringLiteral("Prozentwerte ") + QString::number(o));
    for (int o : {1, 0, 2})
        column(
            frameProzente->oddsGrid(), widgets::ColumnKey::numbered(u"QUO", o), QStringLiteral("Festquoten ") + QString::number(o));
    const auto [kracher, bombe] = prediction_->inputsPanel()->limitTexts(1);
    fixturewindow::SPIELPLAN_Prognoseeingaben_Schreiben(path, inputs, kracher, bombe);
    return true;
}

void frm3SpielPlan::SPIELPLAN_Veranstaltungsdaten_Anzeigen()
{
    const fixturewindow::EventHeaderTexts h = fixturewindow::eventHeaderTexts(g_SPIELPLAN_iAnsicht);
    txtTTMMJJJJ->setText(g_SPIELPLAN_sVABeginnDatum);
    lblTTMMJJJJ->setText(g_SPIELPLAN_sVABeginnWochentag);
    txtTTMMJJJJ->setUnitText(h.beginUnit);
    txtTTMMJJJJBis->setText(g_SPIELPLAN_sVAEndeDatum);
    lblTTMMJJJJBis->setText(g_SPIELPLAN_sVAEndeWochentag);
    txtTTMMJJJJBis->setUnitText(h.endUnit);
    lblAbpfiffoderAnnahmeschluss->setText(h.closingCaption);
    lblAnnahmeschlussWochentag->setText(h.closingWeekday);
    lblAnnahmeschlussDatum->setText(h.closingDate);
    lblAnnahmeschlussUhrzeit->setText(h.closingTime);
    lblPrognoseVomWochentag->setText(h.prognosisWeekday);
    lblPrognoseVomDatum->setText(h.prognosisDate);
    lblPrognoseVomUhrzeit->setText(h.prognosisTime);
}

void frm3SpielPlan::editFirstPercentage()
{
    widgets::DataGrid* g = frameProzente->percentGrid();
    g->setFocus(Qt::TabFocusReason);
    g->setCurrentCell(1, g->columnKey(1));
    SPIELPLAN_Spielzeile_Hervorheben(1);
    g->edit(g->currentIndex());
}

// Austrian lists number their games up to 18; a click on game 6 or later moves its number on.
void frm3SpielPlan::raiseGameNumbers(int a)
{
    if (g_WETTART_sLandKZ != u"AT" || a < 6 || a > predictions::games())
        return;
    std::array<int, 17> p{};
    for (int i = 1; i <= predictions::games() && i <= 16; ++i)
        p[std::size_t(i)] = core::FixOrZero(core::Val(gridSpielplanSP->cellText(i, fixturewindow::columns::kNR)));
    fixturewindow::renumberAustrianGames(p, a);
    for (int i = 1; i <= predictions::games(); ++i)
        g_SPIELPLAN_sSpielnummer[i] = QString::number(p[std::size_t(i)]);
    SPIELPLAN_Spielnummern_Anzeigen();
}

void frm3SpielPlan::SPIELPLAN_Spielnummern_Anzeigen()
{
    if (g_WETTART_sLandKZ != u"AT")
        return;
    const bool filling = logFensterFüllen;
    logFensterFüllen = true;
    for (int i = 1; i <= predictions::games(); ++i)
        gridSpielplanSP->setCellText(i, fixturewindow::columns::kNR, g_SPIELPLAN_sSpielnummer[i]);
    frameProzente->showType();
    logFensterFüllen = filling;
}

void frm3SpielPlan::showKickOffHead()
{
    const bool wide = kickOffEntry_->expanded();
    cmdSpielbeginn->setText(wide ? QStringLiteral(" Datum    TG  Zeit") : QStringLiteral("Anpfiff"));
    if (auto* results = findChild<QPushButton*>(QStringLiteral("cmdErgebnis")))
        results->setVisible(!wide);
}

bool frm3SpielPlan::isGoalRowLabel(int row, const widgets::ColumnKey& key) const
{
    return g_WETTART_sWettartKZ == u"DE15"
        && ((row == 14 && key == fixturewindow::columns::kGast) || (row == 15 && key == fixturewindow::columns::kHeim));
}

void frm3SpielPlan::fillGames()
{
    const bool filling = logFensterFüllen;
    logFensterFüllen = true;
    const int n = predictions::games();
    for (auto* g : {gridSpielplanSP, gridAnpfiffzeiten, gridErgebnisse}) {
        g->setLockUpdate(true);
        g->setRowCount(n);
    }
    matchEntry_->setGames(n);
    kickOffEntry_->setGames(n);
    resultsEntry_->setGames(n);
    for (int i = 1; i <= n; ++i) {
        gridSpielplanSP->setCellText(i, fixturewindow::columns::kNR, g_SPIELPLAN_sSpielnummer[i]);
        for (const widgets::ColumnKey& k : kMatchKeys)
            gridSpielplanSP->setCellText(i, k, (*matchArray(k))[i]);
        gridSpielplanSP->setCellText(i, fixturewindow::columns::kStrich, QStringLiteral("-"));
        gridSpielplanSP->setCellText(i, fixturewindow::columns::kRF, QString::number(i));
        gridAnpfiffzeiten->setCellText(i, fixturewindow::columns::kSpieldatum, g_SPIELPLAN_sSpieldatum[i]);
        gridAnpfiffzeiten->setCellText(i, fixturewindow::columns::kSpieltag, g_SPIELPLAN_sSpieltag[i]);
        gridAnpfiffzeiten->setCellToolTip(i, fixturewindow::columns::kSpieltag,
                                          QStringLiteral("Kennzeichnung für Spielausfall\naktivieren bzw. aufheben:\nKlick auf Wochentag bzw. 'XX'"));
        gridAnpfiffzeiten->setCellText(i, fixturewindow::columns::kSpielzeit, g_SPIELPLAN_sSpielzeit[i]);
        gridErgebnisse->setCellText(i, fixturewindow::columns::kTorErg, g_SPIELPLAN_sTorErgebnis[i]);
        gridErgebnisse->setCellText(i, fixturewindow::columns::kTotoKZ, g_SPIELPLAN_sTotoKZ[i]);
    }
    // DE15: rows 14 and 15 carry the goals of the super match, labelled in the other team's cell.
    if (g_WETTART_sWettartKZ == u"DE15" && n >= 15) {
        const QColor face = QApplication::palette().color(QPalette::Button);
        gridSpielplanSP->setCellText(14, fixturewindow::columns::kGast, QStringLiteral("<- Anzahl Heimtore"));
        gridSpielplanSP->setCellBackColor(14, fixturewindow::columns::kGast, face);
        gridSpielplanSP->setCellText(15, fixturewindow::columns::kHeim, QStringLiteral("Anzahl Gasttore ->"));
        gridSpielplanSP->setCellBackColor(15, fixturewindow::columns::kHeim, face);
    }
    for (auto* g : {gridSpielplanSP, gridAnpfiffzeiten, gridErgebnisse}) {
        g->setLockUpdate(false);
        g->refresh();
    }
    kickOffEntry_->setExpanded(false); // a list is shown with the narrow kick-offs
    logFensterFüllen = filling;
}

void frm3SpielPlan::matchEdited(int row, const widgets::ColumnKey& key)
{
    fixtures::GameTexts* a = matchArray(key);
    if (logFensterFüllen || !a || row < 1 || row > predictions::games())
        return;
    (*a)[row] = gridSpielplanSP->cellText(row, key).trimmed();
    if (key == fixturewindow::columns::kHeim || key == fixturewindow::columns::kGast) {
        // Short names of the exchange table and search words become the club's full name.
        const QString team = fixturewindow::completeTeamName((*a)[row]);
        (*a)[row] = team;
        logFensterFüllen = true;
        gridSpielplanSP->setCellText(row, key, team);
        logFensterFüllen = false;
    }
    if (key == fixturewindow::columns::kLandKZ) {
        (*a)[row] = (*a)[row].toUpper();
        // The FIFA code follows the country code at once, so that a reopened list reads as it was saved.
        g_SPIELPLAN_sFifaKZ[row] = SPIELPLAN_FUNC_sFifaKZ((*a)[row]);
    }
}

void frm3SpielPlan::kickOffEdited(int row, const widgets::ColumnKey& key)
{
    fixtures::GameTexts* a = matchArray(key);
    if (logFensterFüllen || !a || row < 1 || row > predictions::games())
        return;
    (*a)[row] = gridAnpfiffzeiten->cellText(row, key).trimmed();
    if (key == fixturewindow::columns::kSpieldatum) {
        const QString wt = fixtures::weekdayCodeOf(g_SPIELPLAN_sSpieldatum[row]);
        // A cancelled game keeps its mark; a date that is no date leaves the weekday as it was.
        if (g_SPIELPLAN_sSpieltag[row] != u"XX" && (!wt.isEmpty() || g_SPIELPLAN_sSpieldatum[row].isEmpty()))
            g_SPIELPLAN_sSpieltag[row] = wt;
        // Without a date the game has no time either.
        if (g_SPIELPLAN_sSpieldatum[row].isEmpty()) {
            g_SPIELPLAN_sSpielzeit[row].clear();
            logFensterFüllen = true;
            gridAnpfiffzeiten->setCellText(row, fixturewindow::columns::kSpielzeit, QString());
            logFensterFüllen = false;
        }
    }
    // A cancelled game has no result under rule 2, also when its date is typed afresh.
    const bool clear = key == fixturewindow::columns::kSpieldatum && !g_SPIELPLAN_sSpieldatum[row].isEmpty()
        && g_SPIELPLAN_sSpieltag[row] == u"XX" && g_WETTART_logSpielausfall2;
    logFensterFüllen = true;
    gridAnpfiffzeiten->setCellText(row, key, (*a)[row]);
    gridAnpfiffzeiten->setCellText(row, fixturewindow::columns::kSpieltag, g_SPIELPLAN_sSpieltag[row]);
    if (clear)
        clearResults(row);
    logFensterFüllen = false;
    if (clear) {
        pnlHandicap_->showList(predictions::games());
        SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen();
    }
    if (key == fixturewindow::columns::kSpieldatum)
        SPIELPLAN_Spielausfall_Färben(row);
    pnlHandicap_->SPIELPLAN_Handicapzeile_Färben(row);
}

void frm3SpielPlan::resultEdited(int row, const widgets::ColumnKey& key)
{
    if (logFensterFüllen || row < 1 || row > predictions::games())
        return;
    QString typed = gridErgebnisse->cellText(row, key).trimmed().toUpper();
    const QString title = QStringLiteral("Ergebnis von Spiel ") + QString::number(row);
    // The two goal rows of DE15 hold the number of goals as a digit, never the draw symbol.
    const bool goalRow = g_WETTART_sWettartKZ == u"DE15" && row > g_WETTART_iAnzHauptspiele;
    const auto restore = [this, row] {
        logFensterFüllen = true;
        gridErgebnisse->setCellText(row, fixturewindow::columns::kTorErg, g_SPIELPLAN_sTorErgebnis[row]);
        gridErgebnisse->setCellText(row, fixturewindow::columns::kTotoKZ, g_SPIELPLAN_sTotoKZ[row]);
        logFensterFüllen = false;
    };
    evaluation::ResultColumn column = evaluation::ResultColumn::TorErg;
    if (key == fixturewindow::columns::kTorErg) {
        typed.remove(u' ');
        if (typed == u":")
            typed.clear();
        if (!typed.isEmpty() && signOfResult(typed).isEmpty()) {
            yvMsgBoxText(QStringLiteral("Das Ergebnis \"") + typed + QStringLiteral("\" ist ungültig.\r\nBitte als Heimtore:Gasttore eingeben, z.B. 2:1."),
                         vbOKOnly | vbExclamation, title);
            restore();
            return;
        }
    } else {
        column = evaluation::ResultColumn::TotoKZ;
        if (typed == u"0" || typed == u"X" || typed == u"N") {
            typed = goalRow ? QStringLiteral("0") : predictions::symbol(0);
        } else if (!typed.isEmpty() && typed != u"1" && typed != u"2") {
            yvMsgBoxText(QStringLiteral("Als Tippzeichen sind nur 1, ") + predictions::symbol(0) + QStringLiteral(" und 2 möglich."),
                         vbOKOnly | vbExclamation, title);
            restore();
            return;
        }
    }
    // The rules of the results (goal rows, handicap check) store the row, or both goal rows.
    evaluation::ResultCells cells = evaluation::resultCellsFromFixtureList();
    evaluation::evaluateResultEdit(cells, row, column, typed, g_SPIELPLAN_sTotoKZ[row]);
    logFensterFüllen = true;
    for (int g : {row, 14, 15}) {
        if (g > predictions::games() || (g != row && !goalRow))
            continue;
        gridErgebnisse->setCellText(g, fixturewindow::columns::kTorErg, g_SPIELPLAN_sTorErgebnis[g]);
        gridErgebnisse->setCellText(g, fixturewindow::columns::kTotoKZ, g_SPIELPLAN_sTotoKZ[g]);
    }
    logFensterFüllen = false;
    SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen();
}

frm3SpielPlan::~frm3SpielPlan()
{
    // Hiding the dialog while it is destroyed moves the focus out of a text box; its handler
    // must not run on the half-destroyed window.
    widgets::silenceChildren(this);
}

void frm3SpielPlan::cmdQuotexToProzent_MenuClick(int item)
{
    if (!m_logStapeldurchlauf && !recomputing_) {
        prediction_->oddsMenuItem(item);
        return;
    }
    // Unattended: the draw-aware mode without a question.
    const int t = g_PROGNOSE_iPrognTab;
    if (!m_logStapeldurchlauf) {
        convertOddsToPercentages(t, predictions::OddsMode::DrawNotLowest);
        prediction_->afterCommand(fixturewindow::After::ShowAndEvaluate);
        return;
    }
    // The batch: the shown list, then every older list of the archive in one loop. Only the
    // lists whose percentages changed are written; the notes of all of them come in one box.
    fixturewindow::BatchResult result;
    const QString name = sAktSpielplanDatei;
    for (const QString& n : predictions::percentagesOfType(t, predictions::OddsMode::DrawNotLowest))
        result.notes << name + QStringLiteral(": ") + n;
    prediction_->afterCommand(fixturewindow::After::ShowAndEvaluate);
    if (!sAktSpielplanPfad.isEmpty() && fixturewindow::inputSnapshot() != sEingabeSicherung) {
        if (savePlan(sAktSpielplanPfad, sPrognoseSicherung))
            ++result.converted;
        else
            result.failed << name;
    } else {
        ++result.unchanged;
    }
    const fixturewindow::BatchResult older = fixturewindow::convertOlderLists(sAktSpielplanPfad, t);
    result.converted += older.converted;
    result.unchanged += older.unchanged;
    result.notes << older.notes;
    result.failed << older.failed;
    result.damaged << older.damaged;
    m_logStapeldurchlauf = false;
    fixturewindow::tellBatchResult(result);
    // The batch leaves the last list it read in memory: the window shows its own list again.
    Form_Activate();
}

void frm3SpielPlan::SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen() { prediction_->evaluate(); }

void frm3SpielPlan::SPIELPLAN_Prognoseschutz_Einlesen() { prediction_->readProtection(); }

void frm3SpielPlan::showProtection() { prediction_->showProtection(); }

void frm3SpielPlan::toggleCancelledGame(int n)
{
    if (logFensterFüllen || n < 1 || n > predictions::games())
        return;
    const QString h = g_SPIELPLAN_sHeim[n].isEmpty() ? QStringLiteral(" ")
                                                     : QStringLiteral(" ") + g_SPIELPLAN_sHeim[n] + QStringLiteral(" - ") + g_SPIELPLAN_sGast[n];
    const QString nr = QString::number(n);
    const bool cancelled = g_SPIELPLAN_sSpieltag[n] == u"XX";
    QStringList z{QString()};
    if (!cancelled)
        z << QStringLiteral("Soll das Spiel Nr. ") + nr + h << QStringLiteral("als ausgefallen gekennzeichnet werden?");
    else
        z << QStringLiteral("Das Spiel Nr. ") + nr + h << QStringLiteral("ist als ausgefallen gekennzeichnet.\r\n")
          << QStringLiteral("Soll diese Kennzeichnung wieder aufgehoben werden?");
    const QString title = cancelled ? QStringLiteral("Spielausfall im Spiel Nr. ") + nr + QStringLiteral(" rückgängig machen")
                                    : QStringLiteral("Spiel Nr. ") + nr + QStringLiteral(" als ausgefallen kennzeichnen");
    if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbYesNo | vbQuestion, title) != vbYes)
        return;
    logFensterFüllen = true;
    if (!cancelled) {
        g_SPIELPLAN_sSpieltag[n] = QStringLiteral("XX");
        // Under rule 2 a cancelled game counts right for every sign: it has no result.
        if (g_WETTART_logSpielausfall2)
            clearResults(n);
    } else {
        g_SPIELPLAN_sSpieltag[n] = g_SPIELPLAN_sSpieldatum[n].isEmpty() ? QString() : fixtures::weekdayCodeOf(g_SPIELPLAN_sSpieldatum[n]);
    }
    gridAnpfiffzeiten->setCellText(n, fixturewindow::columns::kSpieltag, g_SPIELPLAN_sSpieltag[n]);
    logFensterFüllen = false;
    pnlHandicap_->showList(predictions::games());
    SPIELPLAN_Spielausfall_Färben(n);
    SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen();
}

// Both result grids and their variables lose the results of game n (the caller holds the
// fill lock).
void frm3SpielPlan::clearResults(int n)
{
    g_SPIELPLAN_sTorErgebnis[n].clear();
    g_SPIELPLAN_sTotoKZ[n].clear();
    g_SPIELPLAN_sTorErgebnisHCP[n].clear();
    g_SPIELPLAN_sTotoKZHCP[n].clear();
    gridErgebnisse->setCellText(n, fixturewindow::columns::kTorErg, QString());
    gridErgebnisse->setCellText(n, fixturewindow::columns::kTotoKZ, QString());
}

void frm3SpielPlan::SPIELPLAN_Spielausfall_Färben(int n)
{
    if (!g_WETTART_logSpielausfall2 || n < 1 || n > predictions::games())
        return;
    const bool cancelled = g_SPIELPLAN_sSpieltag[n] == u"XX";
    const QColor border = QApplication::palette().color(QPalette::Active, QPalette::Mid);
    gridErgebnisse->setCellBackColor(n, fixturewindow::columns::kTorErg, cancelled ? border : QColor(192, 255, 192));
    gridErgebnisse->setCellBackColor(n, fixturewindow::columns::kTotoKZ, cancelled ? border : QColor(0, 255, 0));
}

void frm3SpielPlan::handicapResultCheck(int game, const QString& handicap)
{
    const QString result = gridErgebnisse->cellText(game, fixturewindow::columns::kTorErg).trimmed();
    const QString kept = evaluation::SPIELPLAN_FUNC_sHandicapPrüfen(handicap, result, game);
    if (kept == result)
        return;
    g_SPIELPLAN_sTorErgebnis[game] = kept;
    if (kept.contains(u':'))
        g_SPIELPLAN_sTotoKZ[game] = evaluation::totoCodeOf(kept);
    logFensterFüllen = true;
    gridErgebnisse->setCellText(game, fixturewindow::columns::kTorErg, kept);
    gridErgebnisse->setCellText(game, fixturewindow::columns::kTotoKZ, g_SPIELPLAN_sTotoKZ[game]);
    logFensterFüllen = false;
}

namespace {
// Asks whether a result of an import may replace a contradicting one.
bool replaceResult(int game, const QString& conflict, const QString& against)
{
    QStringList z{QString(), conflict, against, QStringLiteral("Soll das neue Ergebnis eingesetzt werden?")};
    return yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbYesNo | vbQuestion, QStringLiteral("Spiel ") + QString::number(game)) == vbYes;
}
} // namespace

bool frm3SpielPlan::SPIELPLAN_FUNC_logTotoKZ_Setzen(int iSpiel, const QString& sTotoKZ)
{
    if (iSpiel < 1 || iSpiel > predictions::games())
        return false;
    const QString draw = predictions::symbol(0);
    const QString goals = gridErgebnisse->cellText(iSpiel, fixturewindow::columns::kTorErg);
    const QString sign = gridErgebnisse->cellText(iSpiel, fixturewindow::columns::kTotoKZ);
    QString ofGoals;
    fixturewindow::SPIELPLAN_TotoKZ_Aus_Torergebnis(goals, ofGoals, draw);
    QString conflict;
    if (goals.contains(u':') && ofGoals != sTotoKZ)
        conflict = QStringLiteral("Das Torergebnis: ") + goals;
    else if (!sign.isEmpty() && sign != sTotoKZ)
        conflict = (goals.contains(u':') ? QStringLiteral("Das bisherige Toto-KZ: ") : QStringLiteral("Die bisherige Toto-KZ: ")) + sign;
    if (!conflict.isEmpty() && !replaceResult(iSpiel, conflict, QStringLiteral("passt nicht zur Toto-KZ:") + sTotoKZ))
        return false;
    logFensterFüllen = true;
    gridErgebnisse->setCellText(iSpiel, fixturewindow::columns::kTotoKZ, sTotoKZ);
    gridErgebnisse->setCellBold(iSpiel, fixturewindow::columns::kTotoKZ, true);
    logFensterFüllen = false;
    g_SPIELPLAN_sTotoKZ[iSpiel] = sTotoKZ;
    return true;
}

bool frm3SpielPlan::SPIELPLAN_FUNC_logTorergebnis_Setzen(int iSpiel, const QString& sTorergebnis)
{
    if (iSpiel < 1 || iSpiel > predictions::games())
        return false;
    const QString draw = predictions::symbol(0);
    const QString goals = gridErgebnisse->cellText(iSpiel, fixturewindow::columns::kTorErg);
    const QString sign = gridErgebnisse->cellText(iSpiel, fixturewindow::columns::kTotoKZ);
    QString d;
    fixturewindow::SPIELPLAN_TotoKZ_Aus_Torergebnis(sTorergebnis, d, draw);
    QString conflict;
    if (!goals.isEmpty() && goals != sTorergebnis)
        conflict = QStringLiteral("Das bisherige Torergebnis: ") + goals;
    else if (!goals.isEmpty() && !sign.isEmpty() && sign != d)
        conflict = QStringLiteral("Die bisherige Toto-KZ: ") + sign;
    else if (goals.isEmpty() && !sign.isEmpty() && sign != d)
        conflict = QStringLiteral("Das bisherige Toto-KZ: ") + sign;
    if (!conflict.isEmpty() && !replaceResult(iSpiel, conflict, QStringLiteral("passt nicht zum Tor-Ergebnis:") + sTorergebnis))
        return false;
    QString normal = sTorergebnis;
    const QString newSign = fixturewindow::SPIELPLAN_FUNC_sTorergebnis_Normieren(normal, draw);
    logFensterFüllen = true;
    gridErgebnisse->setCellText(iSpiel, fixturewindow::columns::kTorErg, sTorergebnis);
    gridErgebnisse->setCellText(iSpiel, fixturewindow::columns::kTotoKZ, newSign);
    logFensterFüllen = false;
    // The list in memory follows the grid at once, so that a save keeps what the import set.
    g_SPIELPLAN_sTorErgebnis[iSpiel] = sTorergebnis;
    g_SPIELPLAN_sTotoKZ[iSpiel] = newSign;
    return true;
}

void frm3SpielPlan::SPIELPLAN_Hinweistext_Erstellen()
{
    std::array<fixturewindow::InfoGame, 16> games;
    const int n = predictions::games();
    widgets::DataGrid* percent = frameProzente->percentGrid();
    for (int g = 1; g <= n; ++g) {
        games[std::size_t(g)] = {pnlHandicap_->handicap(g), gridSpielplanSP->cellText(g, fixturewindow::columns::kHeim),
                                 gridSpielplanSP->cellText(g, fixturewindow::columns::kGast),
                                 frameProzente->oddsGrid()->cellText(g, fixturewindow::columns::kQUO1)};
        // Odds of 3,00 show as the even split 34/33/33: only other percentages are a prognosis.
        std::vector<double> shares;
        for (int o : {1, 0, 2})
            if (const QString t = percent->cellText(g, widgets::ColumnKey::numbered(u"PRZ", o)).trimmed(); !t.isEmpty())
                shares.push_back(core::Val(t));
        games[std::size_t(g)].percentages =
            shares.size() == 3 && *std::max_element(shares.begin(), shares.end()) - *std::min_element(shares.begin(), shares.end()) > 1;
    }
    const fixturewindow::InfoMessage m = fixturewindow::composeInfoText(games, n);
    if (m.empty())
        return;
    const QString shown = fixturewindow::infoTextForDisplay(m.text) + QStringLiteral("\r\n\r\nSoll die Nachricht so gespeichert werden?");
    // "Nein" keeps the list's message as it was: the next save must not store the refused one.
    if (yvMsgBoxText(shown, vbYesNo | vbQuestion, m.title) != vbYes)
        return;
    g_SPIELPLAN_sInfoText = m.text;
    g_SPIELPLAN_sInfoTitel = m.title;
    if (sAktSpielplanPfad.isEmpty())
        return;
    IniWriteBatch batch;
    INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("INFO-Titel"), m.title, sAktSpielplanPfad);
    INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("INFO-Text"), m.text, sAktSpielplanPfad);
}

void frm3SpielPlan::SPIELPLAN_Spielplan_Speichern_Unter()
{
    platform::FileDialogRequest r;
    r.save = true;
    r.title = QStringLiteral("Speichern...");
    r.filter = g_WETTART_sWettartKZ + QStringLiteral("*.INI|") + g_WETTART_sWettartKZ + QStringLiteral("*.ini|");
    r.startFolder = g_WETTART_sSpielplanOrdner;
    r.fileName = cmdSpielplanDatei->text();
    const QString path = platform::askFileName(r, this).toUpper();
    if (path.isEmpty())
        return;
    const auto box = [](QStringList lines, const QString& title) {
        lines.prepend(QString());
        yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 0), vbOKOnly, title);
    };
    const QString rule = QStringLiteral("[Wettart(Landkz)][Anzahl Spiele][-SPIELPLAN-][JAHR][-][WOCHE bzw. Veranstaltungsnummer]");
    const QString tail = QStringLiteral("Danach können z.B. die Initialen oder 'Mein-Name' angehängt werden.");
    const QString ok = QStringLiteral("Speicherung erfolgreich");
    const QString refused = QStringLiteral("Speicherung abgelehnt");
    if (path == sAktSpielplanPfad.toUpper()) {
        if (savePlan(sAktSpielplanPfad, sPrognoseSicherung))
            box({QStringLiteral("Der Spielplan wurde unter seinen ursprünglichen Namen gespeichert")}, ok);
        Form_Activate();
        return;
    }
    const int p = path.indexOf(g_WETTART_sWettartKZ.toUpper() + QStringLiteral("-SPIELPLAN"));
    if (p < 0) {
        box({QStringLiteral("Der Name des Spielplans ist ungültig. Der Name hat folgenden vorgeschriebenen Aufbau:"), rule, tail}, refused);
        Form_Activate();
        return;
    }
    QString id;
    if (g_WETTART_logSpielplanNummer)
        id = QString::number(QFileInfo(path).completeBaseName().mid(15, 4).toInt());
    else
        id = path.mid(p + 20, 2) + u'/' + path.mid(p + 15, 4);
    if (!fixturewindow::sameEvent(id, txtWWJJJJ->text())) {
        box({QStringLiteral("Der Spielplan kann unter diesem Namen nicht gespeichert, weil die Angaben für"),
             QStringLiteral("die Veranstaltungs-Nr (Woche) und Jahr nicht übereinstimmen."),
             QStringLiteral("Die Namen für die Spielpläne haben einen folgenden fest vorgeschriebenen Aufbau:"), rule, tail},
            refused);
        Form_Activate();
        return;
    }
    if (platform::fileExists(path)) {
        QStringList z{QString(), QStringLiteral("Es soll folgender bereits bestehende Spielplan überschrieben werden:"),
                      platform::displayPath(path), QStringLiteral("Soll der Spielplan wirklich überschrieben werden?")};
        if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbYesNo | vbQuestion, QStringLiteral("Sicherheitsabfrage")) != vbYes) {
            Form_Activate();
            return;
        }
    }
    // The copy gets the list as shown; the shown file and its snapshots stay as they were.
    QString shot = sPrognoseSicherung;
    const QString name = platform::fileNameOf(path);
    if (savePlan(path, shot))
        box({QStringLiteral("Der Spielplan ") + txtWWJJJJ->text() + QStringLiteral(" wurde zusätzlich im Archiv unter dem Namen "),
             name + QStringLiteral(" gespeichert.")},
            ok);
    else
        box({QStringLiteral("Die zusätzliche Speicherung unter dem Namen:"), name + QStringLiteral(" wurde nicht durchgeführt.")},
            QStringLiteral("Fehler beim Speichern"));
    Form_Activate();
}

void frm3SpielPlan::cmdSpielplanspeichern_MenuClick(int item)
{
    if (item == 1) {
        // Saved, or nothing to save: the user learns that the list on disk is the one shown.
        if (SPIELPLAN_FUNC_logÄnderungen_Sichern() && !sAktSpielplanPfad.isEmpty() && fixturewindow::inputSnapshot() == sEingabeSicherung)
            yvMsgBoxText(QStringLiteral("Der Spielplan ist gespeichert:\r\n") + platform::displayPath(sAktSpielplanPfad),
                         vbOKOnly | vbInformation, QStringLiteral("Spielplan speichern"), QString(), 0, 0, QString(), -2, 3);
    }
    else if (item == 2)
        SPIELPLAN_Spielplan_Speichern_Unter();
    else if (item == 3)
        SPIELPLAN_Hinweistext_Erstellen();
}

void frm3SpielPlan::cmdLandKZ_MenuClick(int item)
{
    const QString question = fixturewindow::columnDeleteQuestion(item);
    if (question.isEmpty() || yvMsgBoxText(question, vbYesNo, QStringLiteral("Löschabfrage")) != vbYes)
        return;
    const fixturewindow::ColumnDeletion d = fixturewindow::columnDeletionOf(item);
    const struct {
        bool on;
        widgets::DataGrid* grid;
        widgets::ColumnKey key;
        fixtures::GameTexts* values;
    } columns[] = {
        {d.countries, gridSpielplanSP, fixturewindow::columns::kLandKZ, &g_SPIELPLAN_sLandKZ},
        {d.countries, nullptr, widgets::ColumnKey(), &g_SPIELPLAN_sFifaKZ},
        {d.leagues, gridSpielplanSP, fixturewindow::columns::kLiga, &g_SPIELPLAN_sBemerkungen},
        {d.home, gridSpielplanSP, fixturewindow::columns::kHeim, &g_SPIELPLAN_sHeim},
        {d.away, gridSpielplanSP, fixturewindow::columns::kGast, &g_SPIELPLAN_sGast},
        {d.days, gridAnpfiffzeiten, fixturewindow::columns::kSpieldatum, &g_SPIELPLAN_sSpieldatum},
        {d.days, gridAnpfiffzeiten, fixturewindow::columns::kSpieltag, &g_SPIELPLAN_sSpieltag},
        {d.times, gridAnpfiffzeiten, fixturewindow::columns::kSpielzeit, &g_SPIELPLAN_sSpielzeit},
        {d.goals, gridErgebnisse, fixturewindow::columns::kTorErg, &g_SPIELPLAN_sTorErgebnis},
        {d.signs, gridErgebnisse, fixturewindow::columns::kTotoKZ, &g_SPIELPLAN_sTotoKZ},
    };
    // The list in memory follows the grids at once, so that nothing deleted comes back.
    logFensterFüllen = true;
    for (const auto& c : columns) {
        if (!c.on)
            continue;
        for (int i = 1; i <= 15; ++i) {
            (*c.values)[i].clear();
            const widgets::ColumnKey& key = c.key;
            if (c.grid && i <= predictions::games() && !(c.grid == gridSpielplanSP && isGoalRowLabel(i, key)))
                c.grid->setCellText(i, key, QString());
        }
    }
    if (d.tendencies) {
        SPIELPLAN_Tendenzen_Zurücksetzen();
        SPIELPLAN_Handicap_Löschen();
        frameProzente->showType();
        pnlHandicap_->showList(predictions::games());
    }
    for (int g = 1; g <= predictions::games(); ++g)
        SPIELPLAN_Spielausfall_Färben(g);
    logFensterFüllen = false;
    if (d.signs || d.tendencies)
        SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen();
}

void frm3SpielPlan::cmdEinstellungen_MenuClick(int item)
{
    if (item == 1)
        fixturewindow::SPIELPLAN_Hinweis_Spielplaneingabe_Anzeigen();
    else if (item == 2)
        fixturewindow::askCompletionSwitch(switches_.logFloskelautomatik);
    else if (item == 3 && fixturewindow::askTooltipSwitch(switches_.logToolTipps))
        YV_ToolTips_Aus_Tags_Setzen(this, switches_.logToolTipps);
}

bool frm3SpielPlan::SPIELPLAN_FUNC_logÄnderungen_Sichern()
{
    if (sAktSpielplanPfad.isEmpty())
        return true;
    const bool planOk =
        fixturewindow::SPIELPLAN_FUNC_logVeranstaltungsdaten_Prüfen(sAktSpielplanPfad, cmdSpielplanDatei->text(), g_SPIELPLAN_iAnsicht);
    // The check may have corrected the header.
    SPIELPLAN_Veranstaltungsdaten_Anzeigen();
    if (!planOk)
        return false;
    // A new odds level is stored whatever the answer to the question below, except "Abbrechen":
    // that leaves the file as it is.
    frameEinsatz_->SPIELPLAN_Quotenniveau_Ermitteln();
    const auto storeLevel = [this] {
        const QString plan = QStringLiteral("SPIEL-PLAN");
        if (INI_FUNC_iGetInteger(plan, QStringLiteral("Quotenniveau"), 0, sAktSpielplanPfad) == g_SPIELPLAN_iQuotenniveau[0])
            return;
        IniWriteBatch batch;
        INI_SetInteger(plan, QStringLiteral("Quotenniveau"), g_SPIELPLAN_iQuotenniveau[0], sAktSpielplanPfad);
        for (int r = 1; r <= 7; ++r)
            INI_SetInteger(plan, QStringLiteral("Quotenniveau Rang ") + QString::number(r), g_SPIELPLAN_iQuotenniveau[std::size_t(r)],
                           sAktSpielplanPfad);
    };
    // Closing the window also loses a changed prognosis choice: that asks as well.
    if (fixturewindow::inputSnapshot() == sEingabeSicherung && !(logBeenden && prediction_->shownOption() != shownChoice_)) {
        storeLevel();
        return true;
    }
    const int answer = yvMsgBoxText(QStringLiteral("Der Spielplan bzw. die Prognose wurde geändert.\r\nSollen die Änderungen gespeichert werden?"),
                                    vbYesNoCancel | vbQuestion, QStringLiteral("Spielplan: ") + cmdSpielplanDatei->text());
    if (answer == vbCancel)
        return false;
    storeLevel();
    if (answer != vbYes)
        return true;
    // Decided on the list as it stands before the save.
    const bool offerUpload = publishable();
    if (offerUpload)
        prepareInfoTextForPublishing();
    // A failed write keeps the window open with the changes (the file layer told why).
    const bool saved = savePlan(sAktSpielplanPfad, sPrognoseSicherung);
    // A changed prognosis got a new moment, shown at once.
    SPIELPLAN_Veranstaltungsdaten_Anzeigen();
    if (!saved)
        return false;
    // Only a list that is stored is offered for upload.
    if (offerUpload && yvMsgBoxText(QStringLiteral("Soll dieser Spielplan auf die Server hochgeladen werden?"), vbYesNo | vbQuestion,
                                    QStringLiteral("Spielplan-Upload")) == vbYes)
        SPIELPLAN_Spielpläne_Veröffentlichen();
    sEingabeSicherung = fixturewindow::inputSnapshot();
    return true;
}

bool frm3SpielPlan::publishable() const
{
    if (g_SPIELPLAN_iAnsicht < 1 || g_SPIELPLAN_iAnsicht > 3
        || !INI_FUNC_logGetBoolean(QStringLiteral("ALLGEMEIN"), QStringLiteral("Datenservice wird angeboten"), false, g_WETTART_sWettartIni))
        return false;
    for (int i = 1; i <= predictions::games(); ++i)
        if (!g_SPIELPLAN_sTotoKZ[i].isEmpty())
            return false;
    return true;
}

// The handicaps of the main games become the list's stored message, so that every user who
// downloads the list is told of them.
void frm3SpielPlan::prepareInfoTextForPublishing()
{
    std::array<fixturewindow::InfoGame, 16> games;
    for (int k = 1; k <= std::min(15, g_WETTART_iAnzHauptspiele); ++k)
        games[std::size_t(k)] = {pnlHandicap_->grid()->cellText(k, fixturewindow::columns::kTorErg).trimmed(),
                                 gridSpielplanSP->cellText(k, fixturewindow::columns::kHeim),
                                 gridSpielplanSP->cellText(k, fixturewindow::columns::kGast),
                                 frameProzente->oddsGrid()->cellText(k, fixturewindow::columns::kQUO1)};
    const fixturewindow::InfoMessage m = fixturewindow::handicapInfoText(games, g_WETTART_iAnzHauptspiele);
    if (m.empty())
        return;
    g_SPIELPLAN_sInfoText = m.text;
    g_SPIELPLAN_sInfoTitel = m.title;
}

void frm3SpielPlan::stampPrognosisWithBegin()
{
    if (sAktSpielplanPfad.isEmpty() || logFensterFüllen)
        return;
    g_SPIELPLAN_sPrognoseDatum = g_SPIELPLAN_sVABeginnDatum;
    g_SPIELPLAN_sPrognoseUhrzeit = g_SPIELPLAN_sVABeginnUhrzeit;
    g_SPIELPLAN_sPrognoseWochentag = g_SPIELPLAN_sVABeginnWochentag;
    const bool saved = savePlan(sAktSpielplanPfad, sPrognoseSicherung);
    SPIELPLAN_Veranstaltungsdaten_Anzeigen();
    // The file holds what the window shows: no question for it afterwards.
    if (saved)
        sEingabeSicherung = fixturewindow::inputSnapshot();
}

void frm3SpielPlan::cmdSpielplanWechsel_Click(int i)
{
    if (!SPIELPLAN_FUNC_logÄnderungen_Sichern())
        return;
    if (i == 4) {
        // One question is enough: the open below does not ask again.
        const int shown = g_SPIELPLAN_iAnsicht;
        g_SPIELPLAN_iAnsicht = 4;
        // A cancelled dialog leaves the list shown as it was.
        if (!openChosenList())
            g_SPIELPLAN_iAnsicht = shown;
        return;
    }
    g_SPIELPLAN_iAnsicht = i;
    Form_Activate();
}

void frm3SpielPlan::SPIELPLAN_Spielplan_Öffnen()
{
    if (!SPIELPLAN_FUNC_logÄnderungen_Sichern())
        return;
    openChosenList();
}

bool frm3SpielPlan::openChosenList()
{
    platform::FileDialogRequest r;
    r.title = QStringLiteral("Öffnen...");
    r.filter = g_WETTART_sWettartKZ + QStringLiteral("*.INI|") + g_WETTART_sWettartKZ + QStringLiteral("*.ini|");
    r.startFolder = g_WETTART_sSpielplanOrdner;
    const QString path = platform::askFileName(r, this).toUpper();
    if (path.isEmpty())
        return false;
    int view = g_SPIELPLAN_iAnsicht;
    if (g_SPIELPLAN_logAktualitätAutomatisch) {
        // The assignment by date stays as it is: the list is shown as what it is.
        g_SPIELPLAN_iAnsicht = SPIELPLAN_FUNC_iAktualität(path);
        if (g_SPIELPLAN_iAnsicht == 4)
            SPIELPLAN_Aktualitätspfad_Speichern(4, path);
        Form_Activate();
        return true;
    }
    if (view >= 1 && view <= 3) {
        int assigned = 0;
        for (int j = 1; j <= 3 && assigned == 0; ++j) {
            QString p, name;
            SPIELPLAN_Aktualitätspfad_Ermitteln(j, p, name);
            if (!p.isEmpty() && p.compare(path, Qt::CaseInsensitive) == 0)
                assigned = j;
        }
        const QString w = INI_FUNC_sGetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Woche/Jahr"), QString(), path);
        if (assigned != 0 && assigned != view) {
            QStringList z{QString(),
                          QStringLiteral("Der Spielplan ") + w + QStringLiteral(" ist bereits als ") + fixturewindow::kindText(assigned) +
                              QStringLiteral(" zugeordnet"),
                          QStringLiteral("und wird nun als solcher eingelesen. Wenn Sie diesen Spielplan als neuen"),
                          fixturewindow::kindText(view) + QStringLiteral(" zuordnen wollen, können Sie das anschließend"),
                          QStringLiteral("über Schalter [Aktualität zuordnen] manuell durchführen.")};
            yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbOKOnly | vbExclamation,
                         QStringLiteral("ACHTUNG: Dieser Spielplan ist bereits zugeordnet!"));
            view = assigned;
        } else if (assigned == 0) {
            QStringList z{QString(),
                          QStringLiteral("Soll der Spielplan ") + w + QStringLiteral(" als neuer ") + fixturewindow::kindText(view) +
                              QStringLiteral(" bestimmt werden?"),
                          QStringLiteral("(Bei [Nein] wird der Spielplan zwar geladen, allerdings als 'Spielplan im Archiv')")};
            const int answer = yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbYesNoCancel | vbQuestion,
                                            QStringLiteral("Soll diese Zuordnung durchgeführt werden?"));
            if (answer == vbCancel)
                return false;
            if (answer != vbYes)
                view = 4;
        }
    }
    g_SPIELPLAN_iAnsicht = view;
    SPIELPLAN_Aktualität_Nach_Datei_Zuordnen(view, path);
    SPIELPLAN_Aktualitätspfad_Speichern(view, path);
    Form_Activate();
    return true;
}

void frm3SpielPlan::cmdSPArchivLaden_Click(int iIndex)
{
    if (!SPIELPLAN_FUNC_logÄnderungen_Sichern())
        return;
    const QString pattern = fixturewindow::archivePattern(g_WETTART_sLandKZ, g_WETTART_sWettartKZ);
    const QStringList names = pattern.isEmpty() ? QStringList() : platform::listEntries(g_WETTART_sSpielplanOrdner, pattern);
    if (names.isEmpty())
        return;
    g_SPIELPLAN_iAnsicht = 4;
    const QString next = fixturewindow::archiveNeighbour(names, cmdSpielplanDatei->text(), iIndex == 1);
    if (next.isEmpty()) {
        yvMsgBoxText(iIndex == 0 ? QStringLiteral("Keine älteren Spielpläne vorhanden") : QStringLiteral("Keine jüngeren Spielpläne vorhanden"),
                     vbOKOnly | vbInformation, QStringLiteral("Spielplan-Archiv"));
        m_logStapeldurchlauf = false;
        return;
    }
    const QString path = (g_WETTART_sSpielplanOrdner + next).toUpper();
    SPIELPLAN_Aktualitätspfad_Speichern(4, path);
    g_SPIELPLAN_iAnsicht = SPIELPLAN_FUNC_iAktualität(path);
    Form_Activate();
}

void frm3SpielPlan::cmdSpielplanLöschen_Click()
{
    QStringList z{QString()};
    const int view = g_SPIELPLAN_iAnsicht;
    if (view >= 1 && view <= 3 && !g_SPIELPLAN_logAktualitätAutomatisch) {
        z << QStringLiteral("Dieser Spielplan wird gelöscht. Wenn nur die Zuordnung als")
          << fixturewindow::kindText(view) + QStringLiteral(" gelöscht werden soll, ")
          << QStringLiteral("das kann bei [Aktualität zuordnen] durchgeführt werden.\r\n");
    }
    z << QStringLiteral("Soll dieser Spielplan tatsächlich gelöscht werden?");
    if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbYesNo | vbQuestion, QStringLiteral("Löschung: ") + sAktSpielplanDatei) != vbYes)
        return;
    if (sAktSpielplanPfad.isEmpty() || !platform::fileExists(sAktSpielplanPfad))
        return;
    const QStringList names = platform::listEntries(g_WETTART_sSpielplanOrdner, g_WETTART_sWettartKZ + QStringLiteral("*.INI"));
    const QString successor = fixturewindow::successorAfterDelete(names, sAktSpielplanDatei);
    platform::removeFile(sAktSpielplanPfad);
    SPIELPLAN_Aktualität_Automatisch_Zuordnen();
    if (successor.isEmpty()) {
        sAktSpielplanPfad.clear();
        closeLater();
        return;
    }
    const QString path = (g_WETTART_sSpielplanOrdner + successor).toUpper();
    int v = 4;
    for (int j = 1; j <= 3; ++j)
        if (SPIELPLAN_FUNC_sAktualitätspfad(j).compare(path, Qt::CaseInsensitive) == 0)
            v = j;
    SPIELPLAN_Aktualitätspfad_Speichern(v, path);
    g_SPIELPLAN_iAnsicht = v;
    // The deleted list has no file to be saved into: no save question for it.
    sEingabeSicherung = fixturewindow::inputSnapshot();
    Form_Activate();
}

void frm3SpielPlan::cmdAktualitätZuordnen_MenuClick(int item)
{
    if (item == 1) {
        SPIELPLAN_Aktualität_Automatisch_Zuordnen();
        Form_Activate();
        return;
    }
    if (item < 2 || item > 4 || !SPIELPLAN_FUNC_logÄnderungen_Sichern())
        return;
    const int v = otherKinds_[item - 1];
    const QString w = INI_FUNC_sGetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Woche/Jahr"), QString(), sAktSpielplanPfad);
    if (yvMsgBoxText(QStringLiteral("Soll der Spielplan ") + w + QStringLiteral(" als ") + fixturewindow::kindText(v) +
                         QStringLiteral(" bestimmt werden?"),
                     vbYesNo | vbQuestion, QStringLiteral("Manuelle Zuordnung bzgl. der Aktualität von Spielplänen")) != vbYes)
        return;
    g_SPIELPLAN_iAnsicht = v;
    SPIELPLAN_Aktualität_Nach_Datei_Zuordnen(v, sAktSpielplanPfad);
    Form_Activate();
}

void frm3SpielPlan::cmdÜbertragen_Click()
{
    if (!SPIELPLAN_FUNC_logÄnderungen_Sichern())
        return;
    const QString w = txtWWJJJJ->text();
    const QStringList tips = fixturewindow::tipsOfEvent(g_WETTART_sTippOrdner, w);
    // The tips found take the place of the prognosis while the command runs.
    frameÜbertragen_->showTips(g_WETTART_sTippOrdner, tips, w);
    framePrognose_->hide();
    frameÜbertragen_->show();
    const std::unique_ptr<void, std::function<void(void*)>> back(this, [this](void*) {
        frameÜbertragen_->hide();
        framePrognose_->show();
    });
    if (tips.isEmpty()) {
        QStringList z{QString(),
                      QStringLiteral("Für den Spielplan ") + w + QStringLiteral(" sind in dieser Wettart noch keine"),
                      QStringLiteral("keine Tipps erstellt worden. Somit kann keine Aktualisierung"),
                      QStringLiteral("vorgenommen werden.\r\n"),
                      QStringLiteral("Hinweis: Soll dieser Spielplan auf einen bestehenden Tipp"),
                      QStringLiteral("übertragen werden, der einen anderen Spielplan enthält,"),
                      QStringLiteral("so kann dies nur vom Tipp aus durchführt werden. Dazu (z.B.)"),
                      QStringLiteral("im Tippfenster auf den Button bei den Spielpaarungen klicken.")};
        yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbOKOnly, QStringLiteral("Keine Aktualisierung möglich"));
        return;
    }
    QStringList z{QString(), QStringLiteral("Soll der Spielplan ") + w + QStringLiteral(" incl. Prognose"),
                  QStringLiteral("auf alle für diesen Spieltag angelegten"),
                  QStringLiteral("Tippdateien (siehe Liste) übertragen werden?\r\n"), tips.join(QStringLiteral(", "))};
    if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbYesNo | vbQuestion, QStringLiteral("Übertragung an relevante Tipps")) != vbYes)
        return;
    QStringList done, failed;
    for (const QString& tip : tips)
        (fixturewindow::transferListIntoTip(g_WETTART_sTippOrdner + tip.left(tip.size() - 5) + QStringLiteral(".INI")) ? done : failed) << tip;
    // The user is told what was transferred, and where it failed.
    QStringList told;
    if (!done.isEmpty())
        told << QStringLiteral("Der Spielplan ") + w + QStringLiteral(" wurde incl. Prognose in diese Tippdateien übertragen:") +
                    QStringLiteral("\r\n") + done.join(QStringLiteral(", "));
    if (!failed.isEmpty())
        told << QStringLiteral("Der Spielplan konnte nicht übertragen werden in:\r\n") + failed.join(QStringLiteral("\r\n"));
    yvMsgBoxText(told.join(QStringLiteral("\r\n\r\n")), vbOKOnly | (failed.isEmpty() ? vbInformation : vbExclamation),
                 QStringLiteral("Übertragung an relevante Tipps"));
}

void frm3SpielPlan::cmdSpielplanNeu_Click()
{
    if (!SPIELPLAN_FUNC_logÄnderungen_Sichern())
        return;
    showNewListDialog();
}

void frm3SpielPlan::cmdTippfenster_Click()
{
    if (!SPIELPLAN_FUNC_logÄnderungen_Sichern())
        return;
    closeLater();
    if (auto& opener = fixturewindow::tipWindowOpener())
        QTimer::singleShot(0, qApp, opener);
}

void frm3SpielPlan::cmdBeenden_Click()
{
    logBeenden = true;
    if (SPIELPLAN_FUNC_logÄnderungen_Sichern())
        closeLater();
    logBeenden = false;
}

void frm3SpielPlan::cmdPrognAuswRechts_Click(int k) { prediction_->showType(k); }

// Marks the row of a game in the match grid (light yellow) and gives the row marked before its
// colour back; 0 only removes the mark.
void frm3SpielPlan::SPIELPLAN_Spielzeile_Hervorheben(int iSpiel)
{
    if (iSpiel == highlightedRow_)
        return;
    // The match cells of a row; the goal-row labels of DE15 keep their own colour.
    const auto colourRow = [this](int row, const QColor& colour) {
        if (row < 1 || row > gridSpielplanSP->gridRowCount())
            return;
        for (const widgets::ColumnKey& k : kMatchKeys)
            if (!isGoalRowLabel(row, k))
                gridSpielplanSP->setCellBackColor(row, k, colour);
    };
    colourRow(highlightedRow_, QColor());
    highlightedRow_ = iSpiel >= 1 && iSpiel <= gridSpielplanSP->gridRowCount() ? iSpiel : 0;
    colourRow(highlightedRow_, fixturewindow::kHighlightedMatch);
}

void frm3SpielPlan::cmdVAAktuellLaden_MenuClick(int item)
{
    if (item != 1 && item != 2)
        return;
    if (!g_WETTART_logDeutsch) {
        yvMsgBoxText(QStringLiteral("Ein Datenservice wird für diese Wettart nicht angeboten"), vbOKOnly,
                     QStringLiteral("Kein Download möglich"));
        return;
    }
    if (!SPIELPLAN_FUNC_logÄnderungen_Sichern())
        return;
    if (item == 1) {
        SPIELPLAN_Spielpläne_Herunterladen(1, 3);
        g_SPIELPLAN_iAnsicht = 1;
    } else {
        // Download numbering: 1 previous, 2 current, 3 next event; the archive view has none.
        static const int number[5] = {0, 2, 1, 3, 0};
        const int n = g_SPIELPLAN_iAnsicht >= 1 && g_SPIELPLAN_iAnsicht <= 4 ? number[g_SPIELPLAN_iAnsicht] : 0;
        if (n == 0)
            return;
        SPIELPLAN_Spielpläne_Herunterladen(n, n);
    }
    SPIELPLAN_Aktualität_Automatisch_Zuordnen();
    Form_Activate();
}

void frm3SpielPlan::MARATHONBET_Zwischenablage_Übernehmen()
{
    QString error;
    const auto games = fixtures::parsePastedPoolPage(platform::clipboardText(), error);
    if (!games) {
        yvMsgBoxText(error, vbOKOnly | vbExclamation, QStringLiteral("Zwischenablage übernehmen"));
        return;
    }
    // Only the window's boxes and grids change; the list is stored by the window's save.
    const int t = std::clamp(g_PROGNOSE_iPrognTab, 1, 6);
    for (int i = 1; i <= std::min(13, predictions::games()); ++i) {
        const fixtures::PastedPoolGame& g = (*games)[std::size_t(i)];
        g_SPIELPLAN_sHeim[i] = g.home;
        g_SPIELPLAN_sGast[i] = g.away;
        g_SPIELPLAN_sSpieltag[i] = g.weekday;
        g_SPIELPLAN_sSpielzeit[i] = g.kickOffTime;
        auto& percent = fixtures::g_prediction.vvProzent[t][i];
        percent[1] = g.percent1;
        percent[2] = g.percent2;
        percent[0] = g.percent0;
    }
    showList();
    SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen();
}

void frm3SpielPlan::SPIELPLAN_Quoten_Stapeldurchlauf_Starten()
{
    m_logStapeldurchlauf = true;
    cmdQuotexToProzent_MenuClick(2);
}

void frm3SpielPlan::SPIELPLAN_Buchmacherliste_Neu_Berechnen()
{
    recomputing_ = true;
    // A refused clipboard leaves the odds in the window; the remaining steps work on those.
    importFromClipboard(8);
    // The grids write every accepted value through to the tables, so the fair odds and the
    // conversion below read the odds as shown.
    frameProzente->fairOdds(16);
    cmdQuotexToProzent_MenuClick(1);
    recomputing_ = false;
}

void frm3SpielPlan::cmdTendenzHead_MenuClick(int item)
{
    if (item == 1) {
        SPIELPLAN_Ligenpaket_Erstellen();
    } else if (item == 5 && g_WETTART_sLandKZ == u"AT") {
        MARATHONBET_Zwischenablage_Übernehmen();
    } else if ((item >= 2 && item <= 6) || item == 8) {
        importFromClipboard(item);
    } else if (item == 9) {
        MARATHONBET_Spielplan_Importieren();
        if (yvMsgBoxText(QStringLiteral("Stapeldurchlauf"), vbYesNo | vbQuestion, QStringLiteral("Umrechnen")) == vbYes) {
            m_logStapeldurchlauf = true;
            cmdQuotexToProzent_MenuClick(2);
        }
    }
}
