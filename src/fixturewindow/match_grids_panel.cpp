#include "fixturewindow/match_grids_panel.h"

#include "core/bettype_values.h"
#include "core/fixture_slots.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/utilities.h"
#include "evaluation/result_entry.h"
#include "fixtures/country_table.h"
#include "fixtures/fixture_list.h"
#include "fixtures/new_fixture_list.h"
#include "fixturewindow/club_exchange.h"
#include "fixturewindow/column_delete.h"
#include "fixturewindow/fixture_window_logic.h"
#include "fixturewindow/grid_columns.h"
#include "fixturewindow/handicap_grid.h"
#include "fixturewindow/kickoff_entry.h"
#include "fixturewindow/kickoff_schedule.h"
#include "fixturewindow/match_grid_entry.h"
#include "fixturewindow/result_rules.h"
#include "fixturewindow/results_entry.h"
#include "fixturewindow/stakes_frame.h"
#include "predictions/prediction_tables.h"
#include "widgets/control_tags.h"
#include "widgets/data_grid.h"
#include "widgets/drop_down_button.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <array>

namespace fixturewindow {

namespace {

const widgets::ColumnKey kMatchKeys[4] = {columns::kLandKZ, columns::kLiga, columns::kHeim, columns::kGast};

fixtures::GameTexts* matchArray(const widgets::ColumnKey& key)
{
    if (key == columns::kLandKZ) return &g_SPIELPLAN_sLandKZ;
    if (key == columns::kLiga) return &g_SPIELPLAN_sBemerkungen;
    if (key == columns::kHeim) return &g_SPIELPLAN_sHeim;
    if (key == columns::kGast) return &g_SPIELPLAN_sGast;
    if (key == columns::kSpieldatum) return &g_SPIELPLAN_sSpieldatum;
    if (key == columns::kSpielzeit) return &g_SPIELPLAN_sSpielzeit;
    return nullptr;
}

QPushButton* headButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// Asks whether a result of an import may replace a contradicting one.
bool replaceResult(int game, const QString& conflict, const QString& against)
{
    QStringList z{QString(), conflict, against, QStringLiteral("Soll das neue Ergebnis eingesetzt werden?")};
    return yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbYesNo | vbQuestion, QStringLiteral("Spiel ") + QString::number(game)) == vbYes;
}

bool cancelledGame(int g) { return g_SPIELPLAN_sSpieltag[g] == u"XX"; }

} // namespace

MatchGridsPanel::MatchGridsPanel(QWidget* window, QWidget* parent) : QWidget(parent)
{
    auto* sp = new QVBoxLayout(this);
    sp->setContentsMargins(0, 0, 0, 0);
    auto* grids = new QHBoxLayout;
    grids->setSpacing(2); // the room goes to the team names
    gridSpielplanSP_ = new widgets::DataGrid(this);
    gridSpielplanSP_->setObjectName(QStringLiteral("gridSpielplanSP"));
    gridSpielplanSP_->addColumn(columns::kNR, QStringLiteral("Nr"), 300, widgets::ColumnKind::Text, Qt::AlignCenter);
    gridSpielplanSP_->addColumn(columns::kLandKZ, QStringLiteral("Land"), 540);
    gridSpielplanSP_->addColumn(columns::kLiga, QStringLiteral("Liga/Bemerkung"), 1600);
    gridSpielplanSP_->addColumn(columns::kHeim, QStringLiteral("Heim-Mannschaft"), 2000);
    gridSpielplanSP_->addColumn(columns::kStrich, QString(), 150, widgets::ColumnKind::Text, Qt::AlignCenter);
    gridSpielplanSP_->addColumn(columns::kGast, QStringLiteral("Gast-Mannschaft"), 2000);
    // Each row's own number: sorting by it puts the rows back into match order.
    gridSpielplanSP_->addColumn(columns::kRF, QStringLiteral("RF"), 300, widgets::ColumnKind::Text, Qt::AlignRight);
    gridSpielplanSP_->setColumnVisible(columns::kRF, false);
    connect(gridSpielplanSP_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (section + 1 == gridSpielplanSP_->columnNumber(columns::kLandKZ))
            gridSpielplanSP_->sortRows(gridSpielplanSP_->columnNumber(columns::kRF));
    });
    for (const widgets::ColumnKey& k : kMatchKeys)
        gridSpielplanSP_->setColumnEditable(k, true);
    widgets::setTag(gridSpielplanSP_, QStringLiteral("0,Spielpaarungen: Länderkennzeichen, Liga/Bemerkung, Heim- und Gastmannschaft"));
    gridAnpfiffzeiten_ = new widgets::DataGrid(this);
    gridAnpfiffzeiten_->setObjectName(QStringLiteral("gridAnpfiffzeiten"));
    gridAnpfiffzeiten_->addColumn(columns::kSpieldatum, QStringLiteral("Datum"), 1100, widgets::ColumnKind::Text, Qt::AlignCenter);
    gridAnpfiffzeiten_->addColumn(columns::kSpieltag, QStringLiteral("Tag"), 400, widgets::ColumnKind::Text, Qt::AlignCenter);
    gridAnpfiffzeiten_->addColumn(columns::kSpielzeit, QStringLiteral("Zeit"), 600, widgets::ColumnKind::Text, Qt::AlignCenter);
    gridAnpfiffzeiten_->widenColumnFor(columns::kSpieldatum, QStringLiteral("88.88.8888"));
    gridAnpfiffzeiten_->widenColumnFor(columns::kSpielzeit, QStringLiteral("88:88"));
    gridAnpfiffzeiten_->setColumnEditable(columns::kSpieldatum, true);
    gridAnpfiffzeiten_->setColumnEditable(columns::kSpielzeit, true);
    gridErgebnisse_ = new widgets::DataGrid(this);
    gridErgebnisse_->setObjectName(QStringLiteral("gridErgebnisse"));
    gridErgebnisse_->addColumn(columns::kTorErg, QStringLiteral("Erg."), 500, widgets::ColumnKind::Text, Qt::AlignCenter);
    gridErgebnisse_->addColumn(columns::kTotoKZ, QStringLiteral("Tipp"), 480, widgets::ColumnKind::Text, Qt::AlignCenter);
    gridErgebnisse_->widenColumnFor(columns::kTorErg, QStringLiteral("10:10"));
    gridErgebnisse_->setColumnEditable(columns::kTorErg, true);
    gridErgebnisse_->setColumnEditable(columns::kTotoKZ, true);
    widgets::setTag(gridErgebnisse_, QStringLiteral("0,Tor-Ergebnisse und Toto-Kennzeichen der Spiele"));
    // Matches, kick-offs and results show every game of the bet type.
    for (widgets::DataGrid* g : {gridSpielplanSP_, gridAnpfiffzeiten_, gridErgebnisse_}) {
        // The window's width is spent to the pixel: a heading keeps its weight when a cell of
        // its column is selected, as bold it would not fit.
        g->horizontalHeader()->setHighlightSections(false);
        // The match grid's number column names the rows of all four side by side.
        g->verticalHeader()->hide();
        g->showRowsWithoutScrolling(predictions::games());
    }
    pnlHandicap_ = new HandicapGrid(this);
    pnlHandicap_->grid()->verticalHeader()->hide();
    pnlHandicap_->grid()->showRowsWithoutScrolling(predictions::games());
    pnlHandicap_->setCancelled(cancelledGame);
    pnlHandicap_->setResultCheck([this](int g, const QString& h) { handicapResultCheck(g, h); });
    connect(pnlHandicap_, &HandicapGrid::changed, this, &MatchGridsPanel::resultsChanged);
    connect(pnlHandicap_, &HandicapGrid::rowMarked, this, &MatchGridsPanel::markRow);
    connect(pnlHandicap_, &HandicapGrid::backOut, this, [this] {
        // Before the first handicap: the kick-off time of the last game.
        kickOffEntry_->goToCell(predictions::games(), 3);
    });
    // After the last sign: the first cell of the percentage prognosis grid.
    connect(pnlHandicap_, &HandicapGrid::forwardOut, this, &MatchGridsPanel::leftForward);
    frameEinsatz_ = new StakesFrame(this);
    connect(frameEinsatz_, &StakesFrame::rowUnmarked, this, [this] { markRow(0); });
    // The match grid takes the room the others leave; they keep the width of their columns.
    kickOffEntry_ = new KickOffEntry(gridAnpfiffzeiten_);
    // The row holds the place of the kick-off grid's narrow form; its expanded form reaches to
    // the left over the end of the pairings. When Enter after the last pairing or a click
    // elsewhere switches the form, no column of the window moves under the mouse.
    kickOffPlace_ = new QWidget(this);
    kickOffPlace_->setObjectName(QStringLiteral("kickOffPlace"));
    kickOffPlace_->setFixedWidth(gridAnpfiffzeiten_->minimumWidth());
    kickOffPlace_->installEventFilter(this);
    for (widgets::DataGrid* g : {gridErgebnisse_, pnlHandicap_->grid()})
        g->setFixedWidth(g->widthOfColumns());
    // The team columns share what the window leaves, never less than one of the longest club
    // names (team names never show bold); the dash between them takes no more than it needs.
    const QFontMetrics fm(gridSpielplanSP_->font());
    const int padding = gridSpielplanSP_->cellPadding();
    for (const widgets::ColumnKey& k : {columns::kHeim, columns::kGast})
        gridSpielplanSP_->setColumnWidth(gridSpielplanSP_->columnNumber(k) - 1, fm.horizontalAdvance(QStringLiteral("Borussia Mönchengladbach")) + padding);
    const int dash = fm.horizontalAdvance(QStringLiteral("-")) + padding;
    gridSpielplanSP_->horizontalHeader()->setMinimumSectionSize(dash);
    gridSpielplanSP_->setColumnWidth(gridSpielplanSP_->columnNumber(columns::kStrich) - 1, dash);
    gridSpielplanSP_->setMinimumWidth(gridSpielplanSP_->widthOfColumns());
    for (const widgets::ColumnKey& k : {columns::kHeim, columns::kGast})
        gridSpielplanSP_->horizontalHeader()->setSectionResizeMode(gridSpielplanSP_->columnNumber(k) - 1, QHeaderView::Stretch);
    frameEinsatz_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    // The column heads above the grids; all open the column-delete menu of cmdLandKZ.
    auto* heads = new QHBoxLayout;
    cmdLandKZ_ = new widgets::DropDownButton(QStringLiteral("LK"), this);
    cmdLandKZ_->setObjectName(QStringLiteral("cmdLandKZ"));
    widgets::setTag(cmdLandKZ_, QStringLiteral("0,Alle Länderkennzeichen löschen"));
    for (int item = 1; item <= kColumnDeleteItems; ++item)
        cmdLandKZ_->addItem(QString::number(item), columnDeleteCaption(item));
    connect(cmdLandKZ_, &QToolButton::clicked, this, [this] { cmdLandKZ_->openMenu(); });
    // Items 1..14 empty columns of the list after a question, 15 closes.
    connect(cmdLandKZ_, &widgets::DropDownButton::itemClicked, this, [this](int item, const QString&) {
        const QString question = columnDeleteQuestion(item);
        if (question.isEmpty() || yvMsgBoxText(question, vbYesNo | vbDefaultButton2, QStringLiteral("Löschabfrage")) != vbYes)
            return;
        emit columnDeletionChosen(columnDeletionOf(item));
    });
    heads->addWidget(cmdLandKZ_);
    unmarkOnFocus_ = {cmdLandKZ_};
    const struct {
        const char* name;
        const char* caption;
        const char* tag;
    } headButtons[] = {{"cmdBemerk", "Liga/Turnier", "0,Alle Liga-Einträge löschen"},
                       {"cmdMannschaften_0", "Heimmannschaft", "0,Alle Heim- und Gast-Mannschaften löschen"},
                       {"cmdMannschaften_1", "Gastmannschaft", "0,Alle Heim- und Gast-Mannschaften löschen"},
                       {"cmdErgebnis", "Tore KZ", "0,Tor-Ergebnisse und Toto-Kennzeichen löschen"}};
    // The kick-off head switches the kick-off grid between its narrow and its expanded form.
    cmdSpielbeginn_ = headButton(this, QStringLiteral("cmdSpielbeginn"), QStringLiteral("Anpfiff"));
    widgets::setTag(cmdSpielbeginn_, QStringLiteral("0,Anpfiffzeiten mit oder ohne Datum anzeigen"));
    connect(cmdSpielbeginn_, &QPushButton::clicked, this, [this] { kickOffEntry_->setExpanded(!kickOffEntry_->expanded()); });
    for (const auto& h : headButtons) {
        auto* b = headButton(this, QString::fromLatin1(h.name), QString::fromUtf8(h.caption));
        widgets::setTag(b, QString::fromUtf8(h.tag));
        connect(b, &QPushButton::clicked, this, [this] { cmdLandKZ_->openMenu(); });
        heads->addWidget(b);
        if (b->objectName() != u"cmdErgebnis")
            unmarkOnFocus_.append(b);
        else
            cmdErgebnis_ = b;
    }
    heads->insertWidget(heads->count() - 1, cmdSpielbeginn_);
    heads->addStretch();
    sp->addLayout(heads);
    grids->addWidget(gridSpielplanSP_, 1);
    grids->addWidget(kickOffPlace_, 0);
    grids->addWidget(gridErgebnisse_, 0);
    grids->addWidget(pnlHandicap_, 0);
    grids->addWidget(frameEinsatz_, 0);
    sp->addLayout(grids);
    connect(gridSpielplanSP_, &widgets::DataGrid::cellEdited, this, &MatchGridsPanel::matchEdited);
    matchEntry_ = new MatchGridEntry(gridSpielplanSP_, window);
    connect(gridSpielplanSP_, &widgets::DataGrid::cellClicked, this, [this](int r, const widgets::ColumnKey&) { raiseGameNumbers(r); });
    matchEntry_->setInputHint(INI_FUNC_iGetCheckBox(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Hinweis Spielplan eingeben"), 1,
                                                    g_MAIN_sProgrammIni) != 0);
    matchEntry_->setCheckTeams(INI_FUNC_iGetCheckBox(QStringLiteral("ALLGEMEIN"), QStringLiteral("Spielplan-Eingaben prüfen ja"), 1,
                                                     g_WETTART_sUserIni) != 0);
    connect(matchEntry_, &MatchGridEntry::cellWritten, this, &MatchGridsPanel::matchEdited);
    connect(matchEntry_, &MatchGridEntry::rowMarked, this, &MatchGridsPanel::markRow);
    // After the last pairing the kick-offs follow, from the date of game 1.
    connect(matchEntry_, &MatchGridEntry::lastGameDone, this, [this] { kickOffEntry_->goToCell(1, 1); });
    connect(matchEntry_, &MatchGridEntry::kickOffsNarrow, this, [this] { kickOffEntry_->setExpanded(false); });
    connect(kickOffEntry_, &KickOffEntry::formChanged, this, [this] {
        showKickOffHead();
        placeKickOffs();
    });
    connect(kickOffEntry_, &KickOffEntry::cellWritten, this, &MatchGridsPanel::kickOffEdited);
    connect(kickOffEntry_, &KickOffEntry::rowMarked, this, &MatchGridsPanel::markRow);
    // Before the first kick-off: the away team of the last game; after the last: the results.
    connect(kickOffEntry_, &KickOffEntry::backOut, this, [this] { matchEntry_->startEditing({predictions::games(), 5}); });
    connect(kickOffEntry_, &KickOffEntry::forwardOut, this, [this] { resultsEntry_->startEditing(1, 1); });
    resultsEntry_ = new ResultsEntry(gridErgebnisse_);
    resultsEntry_->setCancelled(cancelledGame);
    connect(resultsEntry_, &ResultsEntry::rowMarked, this, &MatchGridsPanel::markRow);
    // Before the first result: the kick-off time of the last game; after the last: the percentages.
    connect(resultsEntry_, &ResultsEntry::backOut, this, [this] { kickOffEntry_->goToCell(predictions::games(), 3); });
    connect(resultsEntry_, &ResultsEntry::forwardOut, this, &MatchGridsPanel::leftForward);
    connect(gridAnpfiffzeiten_, &widgets::DataGrid::cellEdited, this, &MatchGridsPanel::kickOffEdited);
    connect(gridAnpfiffzeiten_, &widgets::DataGrid::cellClicked, this, [this](int r, const widgets::ColumnKey& k) {
        if (k == columns::kSpieltag)
            toggleCancelledGame(r);
    });
    connect(gridErgebnisse_, &widgets::DataGrid::cellEdited, this, &MatchGridsPanel::resultEdited);
    for (QWidget* c : std::as_const(unmarkOnFocus_))
        c->installEventFilter(this);
    // DE15: a line under game 13 sets the goal rows of the super match apart.
    const std::pair<widgets::DataGrid*, const char*> lines[4] = {{gridSpielplanSP_, "lineGridSpielplanSP"},
                                                                 {gridAnpfiffzeiten_, "lineGridAnpfiffzeiten"},
                                                                 {gridErgebnisse_, "lineGridErgebnisse"},
                                                                 {pnlHandicap_->grid(), "lineGridHandicap"}};
    for (const auto& [grid, name] : lines) {
        grid->rowLine()->setObjectName(QString::fromLatin1(name));
        grid->setLineAfterRow(g_WETTART_sWettartKZ == u"DE15" ? 13 : 0);
    }
}

void MatchGridsPanel::placeKickOffs()
{
    const QRect place = kickOffPlace_->geometry();
    const int width = gridAnpfiffzeiten_->width();
    gridAnpfiffzeiten_->setGeometry(place.x() + place.width() - width, place.y(), width, place.height());
    gridAnpfiffzeiten_->raise();
}

bool MatchGridsPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == kickOffPlace_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        placeKickOffs();
    // These controls show their hint through the hint filter; no match is worked on while they have the focus.
    if (event->type() == QEvent::FocusIn && watched->isWidgetType() && unmarkOnFocus_.contains(static_cast<QWidget*>(watched)))
        markRow(0);
    return QWidget::eventFilter(watched, event);
}

void MatchGridsPanel::showList()
{
    fillGames();
    pnlHandicap_->showList(predictions::games());
    for (int g = 1; g <= predictions::games(); ++g)
        colourCancelled(g);
}

void MatchGridsPanel::showHandicaps() { pnlHandicap_->showList(predictions::games()); }

void MatchGridsPanel::focusSign(int game)
{
    gridErgebnisse_->setFocus(Qt::BacktabFocusReason);
    gridErgebnisse_->setCurrentCell(game, columns::kTotoKZ);
}

void MatchGridsPanel::focusFirstPairing() { matchEntry_->startEditing({1, 3}); }

QString MatchGridsPanel::homeTeam(int game) const { return gridSpielplanSP_->cellText(game, columns::kHeim); }

QString MatchGridsPanel::awayTeam(int game) const { return gridSpielplanSP_->cellText(game, columns::kGast); }

QString MatchGridsPanel::handicap(int game) const { return pnlHandicap_->handicap(game); }

QString MatchGridsPanel::handicapGoals(int game) const { return pnlHandicap_->grid()->cellText(game, columns::kTorErg).trimmed(); }

// Austrian lists number their games up to 18; a click on game 6 or later moves its number on.
void MatchGridsPanel::raiseGameNumbers(int a)
{
    if (g_WETTART_sLandKZ != u"AT" || a < 6 || a > predictions::games())
        return;
    std::array<int, 17> p{};
    for (int i = 1; i <= predictions::games() && i <= 16; ++i)
        p[std::size_t(i)] = core::FixOrZero(core::Val(gridSpielplanSP_->cellText(i, columns::kNR)));
    renumberAustrianGames(p, a);
    for (int i = 1; i <= predictions::games(); ++i)
        g_SPIELPLAN_sSpielnummer[i] = QString::number(p[std::size_t(i)]);
    showGameNumbers();
}

// SPIELPLAN_Spielnummern_Anzeigen
void MatchGridsPanel::showGameNumbers()
{
    if (g_WETTART_sLandKZ != u"AT")
        return;
    const bool filling = filling_;
    filling_ = true;
    for (int i = 1; i <= predictions::games(); ++i)
        gridSpielplanSP_->setCellText(i, columns::kNR, g_SPIELPLAN_sSpielnummer[i]);
    filling_ = filling;
    emit gameNumbersChanged();
}

void MatchGridsPanel::showKickOffHead()
{
    const bool wide = kickOffEntry_->expanded();
    cmdSpielbeginn_->setText(wide ? QStringLiteral(" Datum    TG  Zeit") : QStringLiteral("Anpfiff"));
    cmdErgebnis_->setVisible(!wide);
}

bool MatchGridsPanel::isGoalRowLabel(int row, const widgets::ColumnKey& key) const
{
    return g_WETTART_sWettartKZ == u"DE15" && ((row == 14 && key == columns::kGast) || (row == 15 && key == columns::kHeim));
}

void MatchGridsPanel::fillGames()
{
    const bool filling = filling_;
    filling_ = true;
    const int n = predictions::games();
    for (auto* g : {gridSpielplanSP_, gridAnpfiffzeiten_, gridErgebnisse_}) {
        g->setLockUpdate(true);
        g->setRowCount(n);
    }
    matchEntry_->setGames(n);
    kickOffEntry_->setGames(n);
    resultsEntry_->setGames(n);
    for (int i = 1; i <= n; ++i) {
        gridSpielplanSP_->setCellText(i, columns::kNR, g_SPIELPLAN_sSpielnummer[i]);
        for (const widgets::ColumnKey& k : kMatchKeys)
            gridSpielplanSP_->setCellText(i, k, (*matchArray(k))[i]);
        gridSpielplanSP_->setCellText(i, columns::kStrich, QStringLiteral("-"));
        gridSpielplanSP_->setCellText(i, columns::kRF, QString::number(i));
        gridAnpfiffzeiten_->setCellText(i, columns::kSpieldatum, g_SPIELPLAN_sSpieldatum[i]);
        gridAnpfiffzeiten_->setCellText(i, columns::kSpieltag, g_SPIELPLAN_sSpieltag[i]);
        gridAnpfiffzeiten_->setCellToolTip(i, columns::kSpieltag,
                                          QStringLiteral("Kennzeichnung für Spielausfall\naktivieren bzw. aufheben:\nKlick auf Wochentag bzw. 'XX'"));
        gridAnpfiffzeiten_->setCellText(i, columns::kSpielzeit, g_SPIELPLAN_sSpielzeit[i]);
        gridErgebnisse_->setCellText(i, columns::kTorErg, g_SPIELPLAN_sTorErgebnis[i]);
        gridErgebnisse_->setCellText(i, columns::kTotoKZ, g_SPIELPLAN_sTotoKZ[i]);
    }
    // DE15: rows 14 and 15 carry the goals of the super match, labelled in the other team's cell.
    if (g_WETTART_sWettartKZ == u"DE15" && n >= 15) {
        const QColor face = QApplication::palette().color(QPalette::Button);
        gridSpielplanSP_->setCellText(14, columns::kGast, QStringLiteral("<- Anzahl Heimtore"));
        gridSpielplanSP_->setCellBackColor(14, columns::kGast, face);
        gridSpielplanSP_->setCellText(15, columns::kHeim, QStringLiteral("Anzahl Gasttore ->"));
        gridSpielplanSP_->setCellBackColor(15, columns::kHeim, face);
    }
    for (auto* g : {gridSpielplanSP_, gridAnpfiffzeiten_, gridErgebnisse_}) {
        g->setLockUpdate(false);
        g->refresh();
    }
    kickOffEntry_->setExpanded(false); // a list is shown with the narrow kick-offs
    filling_ = filling;
}

void MatchGridsPanel::matchEdited(int row, const widgets::ColumnKey& key)
{
    fixtures::GameTexts* a = matchArray(key);
    if (filling_ || !a || row < 1 || row > predictions::games())
        return;
    (*a)[row] = gridSpielplanSP_->cellText(row, key).trimmed();
    if (key == columns::kHeim || key == columns::kGast) {
        // Short names of the exchange table and search words become the club's full name.
        const QString team = completeTeamName((*a)[row]);
        (*a)[row] = team;
        filling_ = true;
        gridSpielplanSP_->setCellText(row, key, team);
        filling_ = false;
    }
    if (key == columns::kLandKZ) {
        (*a)[row] = (*a)[row].toUpper();
        // The FIFA code follows the country code at once, so that a reopened list reads as it was saved.
        g_SPIELPLAN_sFifaKZ[row] = SPIELPLAN_FUNC_sFifaKZ((*a)[row]);
    }
}

void MatchGridsPanel::kickOffEdited(int row, const widgets::ColumnKey& key)
{
    fixtures::GameTexts* a = matchArray(key);
    if (filling_ || !a || row < 1 || row > predictions::games())
        return;
    // The cell is checked however its entry ended (Tab, Return or a click elsewhere): what the
    // list cannot use is refused, and the cell shows what the list holds.
    const QString typed = gridAnpfiffzeiten_->cellText(row, key).trimmed();
    if (const KickOffRefusal refusal = kickOffRefusal(row, key, typed); !refusal.text.isEmpty()) {
        filling_ = true;
        gridAnpfiffzeiten_->setCellText(row, key, (*a)[row]);
        filling_ = false;
        gridAnpfiffzeiten_->tellRefusal([&refusal] { yvMsgBoxText(refusal.text, vbOKOnly | vbExclamation, refusal.title); });
        return;
    }
    (*a)[row] = typed;
    if (key == columns::kSpieldatum) {
        const QString wt = fixtures::weekdayCodeOf(g_SPIELPLAN_sSpieldatum[row]);
        // A cancelled game keeps its mark; a date that is no date leaves the weekday as it was.
        if (g_SPIELPLAN_sSpieltag[row] != u"XX" && (!wt.isEmpty() || g_SPIELPLAN_sSpieldatum[row].isEmpty()))
            g_SPIELPLAN_sSpieltag[row] = wt;
        // Without a date the game has no time either.
        if (g_SPIELPLAN_sSpieldatum[row].isEmpty()) {
            g_SPIELPLAN_sSpielzeit[row].clear();
            filling_ = true;
            gridAnpfiffzeiten_->setCellText(row, columns::kSpielzeit, QString());
            filling_ = false;
        }
    }
    // A cancelled game has no result under rule 2, also when its date is typed afresh.
    const bool clear = key == columns::kSpieldatum && !g_SPIELPLAN_sSpieldatum[row].isEmpty()
        && g_SPIELPLAN_sSpieltag[row] == u"XX" && g_WETTART_logSpielausfall2;
    filling_ = true;
    gridAnpfiffzeiten_->setCellText(row, key, (*a)[row]);
    gridAnpfiffzeiten_->setCellText(row, columns::kSpieltag, g_SPIELPLAN_sSpieltag[row]);
    if (clear)
        clearResults(row);
    filling_ = false;
    if (clear) {
        pnlHandicap_->showList(predictions::games());
        emit resultsChanged();
    }
    if (key == columns::kSpieldatum)
        colourCancelled(row);
    pnlHandicap_->SPIELPLAN_Handicapzeile_Färben(row);
}

void MatchGridsPanel::resultEdited(int row, const widgets::ColumnKey& key)
{
    if (filling_ || row < 1 || row > predictions::games())
        return;
    QString typed = gridErgebnisse_->cellText(row, key).trimmed().toUpper();
    // The two goal rows of DE15 hold the number of goals as a digit, never the draw symbol.
    const bool goalRow = g_WETTART_sWettartKZ == u"DE15" && row > g_WETTART_iAnzHauptspiele;
    const auto restore = [this, row] {
        filling_ = true;
        gridErgebnisse_->setCellText(row, columns::kTorErg, g_SPIELPLAN_sTorErgebnis[row]);
        gridErgebnisse_->setCellText(row, columns::kTotoKZ, g_SPIELPLAN_sTotoKZ[row]);
        filling_ = false;
    };
    // A typed entry was checked as its edit ended; a cell written otherwise is checked here.
    if (const std::optional<widgets::CellRuleRefusal> refused = resultRefusal(row, key, typed)) {
        gridErgebnisse_->tellRefusal([&refused] { yvMsgBoxText(refused->text, vbOKOnly | vbExclamation, refused->title); });
        restore();
        return;
    }
    evaluation::ResultColumn column = evaluation::ResultColumn::TorErg;
    if (key == columns::kTorErg) {
        typed.remove(u' ');
        if (typed == u":")
            typed.clear();
    } else {
        column = evaluation::ResultColumn::TotoKZ;
        if (typed == u"0" || typed == u"X" || typed == u"N")
            typed = goalRow ? QStringLiteral("0") : predictions::symbol(0);
    }
    // The rules of the results (goal rows, handicap check) store the row, or both goal rows.
    evaluation::ResultCells cells = evaluation::resultCellsFromFixtureList();
    evaluation::evaluateResultEdit(cells, row, column, typed, g_SPIELPLAN_sTotoKZ[row]);
    filling_ = true;
    for (int g : {row, 14, 15}) {
        if (g > predictions::games() || (g != row && !goalRow))
            continue;
        gridErgebnisse_->setCellText(g, columns::kTorErg, g_SPIELPLAN_sTorErgebnis[g]);
        gridErgebnisse_->setCellText(g, columns::kTotoKZ, g_SPIELPLAN_sTotoKZ[g]);
    }
    filling_ = false;
    emit resultsChanged();
}


void MatchGridsPanel::toggleCancelledGame(int n)
{
    if (filling_ || n < 1 || n > predictions::games())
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
    filling_ = true;
    if (!cancelled) {
        g_SPIELPLAN_sSpieltag[n] = QStringLiteral("XX");
        // Under rule 2 a cancelled game counts right for every sign: it has no result.
        if (g_WETTART_logSpielausfall2)
            clearResults(n);
    } else {
        g_SPIELPLAN_sSpieltag[n] = g_SPIELPLAN_sSpieldatum[n].isEmpty() ? QString() : fixtures::weekdayCodeOf(g_SPIELPLAN_sSpieldatum[n]);
    }
    gridAnpfiffzeiten_->setCellText(n, columns::kSpieltag, g_SPIELPLAN_sSpieltag[n]);
    filling_ = false;
    pnlHandicap_->showList(predictions::games());
    colourCancelled(n);
    emit resultsChanged();
}

// Both result grids and their variables lose the results of game n (the caller holds the
// fill lock).
void MatchGridsPanel::clearResults(int n)
{
    g_SPIELPLAN_sTorErgebnis[n].clear();
    g_SPIELPLAN_sTotoKZ[n].clear();
    g_SPIELPLAN_sTorErgebnisHCP[n].clear();
    g_SPIELPLAN_sTotoKZHCP[n].clear();
    gridErgebnisse_->setCellText(n, columns::kTorErg, QString());
    gridErgebnisse_->setCellText(n, columns::kTotoKZ, QString());
}

void MatchGridsPanel::colourCancelled(int n)
{
    if (!g_WETTART_logSpielausfall2 || n < 1 || n > predictions::games())
        return;
    const bool cancelled = g_SPIELPLAN_sSpieltag[n] == u"XX";
    const QColor border = QApplication::palette().color(QPalette::Active, QPalette::Mid);
    gridErgebnisse_->setCellBackColor(n, columns::kTorErg, cancelled ? border : QColor(192, 255, 192));
    gridErgebnisse_->setCellBackColor(n, columns::kTotoKZ, cancelled ? border : QColor(0, 255, 0));
}

void MatchGridsPanel::handicapResultCheck(int game, const QString& handicap)
{
    const QString result = gridErgebnisse_->cellText(game, columns::kTorErg).trimmed();
    const QString kept = evaluation::SPIELPLAN_FUNC_sHandicapPrüfen(handicap, result, game);
    if (kept == result)
        return;
    g_SPIELPLAN_sTorErgebnis[game] = kept;
    if (kept.contains(u':'))
        g_SPIELPLAN_sTotoKZ[game] = evaluation::totoCodeOf(kept);
    filling_ = true;
    gridErgebnisse_->setCellText(game, columns::kTorErg, kept);
    gridErgebnisse_->setCellText(game, columns::kTotoKZ, g_SPIELPLAN_sTotoKZ[game]);
    filling_ = false;
}

std::pair<QString, QString> MatchGridsPanel::shownResult(int game) const
{
    return {gridErgebnisse_->cellText(game, columns::kTorErg), gridErgebnisse_->cellText(game, columns::kTotoKZ)};
}

bool MatchGridsPanel::setImportedSign(int iSpiel, const QString& sTotoKZ)
{
    if (iSpiel < 1 || iSpiel > predictions::games())
        return false;
    const QString draw = predictions::symbol(0);
    const auto [goals, sign] = shownResult(iSpiel);
    QString ofGoals;
    SPIELPLAN_TotoKZ_Aus_Torergebnis(goals, ofGoals, draw);
    QString conflict;
    if (goals.contains(u':') && ofGoals != sTotoKZ)
        conflict = QStringLiteral("Das Torergebnis: ") + goals;
    else if (!sign.isEmpty() && sign != sTotoKZ)
        conflict = (goals.contains(u':') ? QStringLiteral("Das bisherige Toto-KZ: ") : QStringLiteral("Die bisherige Toto-KZ: ")) + sign;
    if (!conflict.isEmpty() && !replaceResult(iSpiel, conflict, QStringLiteral("passt nicht zur Toto-KZ:") + sTotoKZ))
        return false;
    filling_ = true;
    gridErgebnisse_->setCellText(iSpiel, columns::kTotoKZ, sTotoKZ);
    gridErgebnisse_->setCellBold(iSpiel, columns::kTotoKZ, true);
    filling_ = false;
    g_SPIELPLAN_sTotoKZ[iSpiel] = sTotoKZ;
    return true;
}

bool MatchGridsPanel::setImportedGoals(int iSpiel, const QString& sTorergebnis)
{
    if (iSpiel < 1 || iSpiel > predictions::games())
        return false;
    const QString draw = predictions::symbol(0);
    const auto [goals, sign] = shownResult(iSpiel);
    QString d;
    SPIELPLAN_TotoKZ_Aus_Torergebnis(sTorergebnis, d, draw);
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
    const QString newSign = SPIELPLAN_FUNC_sTorergebnis_Normieren(normal, draw);
    filling_ = true;
    gridErgebnisse_->setCellText(iSpiel, columns::kTorErg, sTorergebnis);
    gridErgebnisse_->setCellText(iSpiel, columns::kTotoKZ, newSign);
    filling_ = false;
    // The list in memory follows the grid at once, so that a save keeps what the import set.
    g_SPIELPLAN_sTorErgebnis[iSpiel] = sTorergebnis;
    g_SPIELPLAN_sTotoKZ[iSpiel] = newSign;
    return true;
}

// Marks the row of a game in the match grid (light yellow) and gives the row marked before its
// colour back; 0 only removes the mark.
void MatchGridsPanel::markRow(int iSpiel)
{
    if (iSpiel == highlightedRow_)
        return;
    // The match cells of a row; the goal-row labels of DE15 keep their own colour.
    const auto colourRow = [this](int row, const QColor& colour) {
        if (row < 1 || row > gridSpielplanSP_->gridRowCount())
            return;
        for (const widgets::ColumnKey& k : kMatchKeys)
            if (!isGoalRowLabel(row, k))
                gridSpielplanSP_->setCellBackColor(row, k, colour);
    };
    colourRow(highlightedRow_, QColor());
    highlightedRow_ = iSpiel >= 1 && iSpiel <= gridSpielplanSP_->gridRowCount() ? iSpiel : 0;
    colourRow(highlightedRow_, kHighlightedMatch);
}

// The list in memory follows the grids at once, so that nothing deleted comes back.
void MatchGridsPanel::clearColumns(const ColumnDeletion& d)
{
    const struct {
        bool on;
        widgets::DataGrid* grid;
        widgets::ColumnKey key;
        fixtures::GameTexts* values;
    } cleared[] = {
        {d.countries, gridSpielplanSP_, columns::kLandKZ, &g_SPIELPLAN_sLandKZ},
        {d.countries, nullptr, widgets::ColumnKey(), &g_SPIELPLAN_sFifaKZ},
        {d.leagues, gridSpielplanSP_, columns::kLiga, &g_SPIELPLAN_sBemerkungen},
        {d.home, gridSpielplanSP_, columns::kHeim, &g_SPIELPLAN_sHeim},
        {d.away, gridSpielplanSP_, columns::kGast, &g_SPIELPLAN_sGast},
        {d.days, gridAnpfiffzeiten_, columns::kSpieldatum, &g_SPIELPLAN_sSpieldatum},
        {d.days, gridAnpfiffzeiten_, columns::kSpieltag, &g_SPIELPLAN_sSpieltag},
        {d.times, gridAnpfiffzeiten_, columns::kSpielzeit, &g_SPIELPLAN_sSpielzeit},
        {d.goals, gridErgebnisse_, columns::kTorErg, &g_SPIELPLAN_sTorErgebnis},
        {d.signs, gridErgebnisse_, columns::kTotoKZ, &g_SPIELPLAN_sTotoKZ},
    };
    filling_ = true;
    for (const auto& c : cleared) {
        if (!c.on)
            continue;
        for (int i = 1; i <= 15; ++i) {
            (*c.values)[i].clear();
            const widgets::ColumnKey& key = c.key;
            if (c.grid && i <= predictions::games() && !(c.grid == gridSpielplanSP_ && isGoalRowLabel(i, key)))
                c.grid->setCellText(i, key, QString());
        }
    }
    for (int g = 1; g <= predictions::games(); ++g)
        colourCancelled(g);
    filling_ = false;
}

} // namespace fixturewindow
