// The INFO frame on its own: each view shows its grid, its choice frame and its marked button;
// the wide switch tells the window before and after; the grids with a row per game take the
// super match's line.
#include "app/wiring.h"
#include "evaluation/hit_balance_view.h"
#include "evaluation/tip_rows_view.h"
#include "evaluation/tip_slips_view.h"
#include "filters/open_matches_grid.h"
#include "filters/structure_grid.h"
#include "support/filter_controls.h"
#include "support/panel_controls.h"
#include "support/program_folder_fixture.h"
#include "support/tip_window_controls.h"
#include "support/ui_helpers.h"
#include "tipwindow/tip_info_panel.h"
#include "widgets/control_tags.h"
#include "widgets/data_grid.h"

#include <QGroupBox>
#include <QPushButton>
#include <vector>
#include <gtest/gtest.h>

namespace {

// The panel under test sits in a real, shown window, and plain widgets take the place of the
// prognosis and filter views that are handed in from outside. Each test drives the panel through
// its public calls or its own buttons, then reads back visibility, width, tags and the signals it
// sent. The panel is built in SetUp, after the members, because it needs the window and the four
// handed-in widgets to exist.
class TipInfoPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes before the panel is built, so nothing an earlier test left in the
        // program's state reaches its constructor.
        app::resetProgramState();
        panel = new tipwindow::TipInfoPanel(&window, typing);
        panel->setPrognosisView(prognosis, prognosisChoice);
        panel->setFilterView(blocks, filterChoice);
        window.resize(1200, 700);
        // isVisible() is true only when every ancestor is shown too, so without this call the
        // visibility checks would fail for the right view as well.
        window.show();
    }
    // Declared first, so it is set up before the window and torn down after it.
    kvtest::TempProgramFolder folder;
    QWidget window;
    bool typing = false;
    tipwindow::TipInfoPanel* panel = nullptr;
    // These four take window as parent in their initialisers, so window has to stay declared above
    // them. Qt deletes children with their parent, hence no delete here.
    QWidget* prognosis = new QWidget(&window);
    QGroupBox* prognosisChoice = new QGroupBox(&window);
    QWidget* blocks = new QWidget(&window);
    QGroupBox* filterChoice = new QGroupBox(&window);
};

TEST_F(TipInfoPanelTest, EachViewShowsItsGridChoiceAndMarkedButton)
{
    // view is the name passed in, shown the name reported back: "Prognose" comes back as
    // "prognose". A nullptr skips that check; the choice frames of the prognosis and the filter
    // are the handed-in ones and are checked separately below.
    const struct {
        const char* view;
        const char* choice;
        const char* button;
        const char* shown;
    } cases[] = {
        {"Prognose", nullptr, "cmdPrognosenAnzeigenX", "prognose"},
        {"Struktur", "frameStrukturAuswahl", "cmdStrukturAnzeigenX", "struktur"},
        {"filter", nullptr, nullptr, "filter"},
        {"Tippreihen", "frameTippreihenAuswahl", "cmdTippreihenAnzeigenX", "tippreihen"},
        {"Trefferbilanz", "frameTrefferbilanzAuswahl", "cmdTrefferbilanzAnzeigenX", "trefferbilanz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        // Fresh counters for each view, so the expected 1 or 0 belongs to this one switch and not
        // to a running total.
        int stale = 0, filterChoiceShown = 0;
        const auto a = QObject::connect(panel, &tipwindow::TipInfoPanel::prognosisStale, [&] { ++stale; });
        const auto b = QObject::connect(panel, &tipwindow::TipInfoPanel::filterChoiceShown, [&] { ++filterChoiceShown; });
        panel->ANZEIGE_GridImMittelframe_Anzeigen(QString::fromUtf8(c.view));
        EXPECT_EQ(panel->shownView(), c.shown);
        const QString view = QString::fromUtf8(c.shown);
        // grids and names run in parallel, so a new view has to be added at the same position in
        // both and the loop's 5 raised. Comparing each name with the shown one proves that one
        // grid is visible and the other four are hidden.
        QWidget* const grids[] = {prognosis, panel->structureView(), kvtest::infoControl<QWidget>(panel, "viewFilterblöcke"), panel->tipRows(), panel->hitBalance()};
        const char* const names[] = {"prognose", "struktur", "filter", "tippreihen", "trefferbilanz"};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(grids[i]->isVisible(), view == QLatin1String(names[i])) << names[i];
        // The open matches are a grid of the panel as well, but none of the five views may bring
        // them up.
        EXPECT_FALSE(panel->openMatches()->isVisible());
        EXPECT_EQ(prognosisChoice->isVisible(), view == QLatin1String("prognose"));
        EXPECT_EQ(filterChoice->isVisible(), view == QLatin1String("filter"));
        // Exactly one signal when the filter is shown and none otherwise; the prognosis has the
        // same rule for its stale signal.
        EXPECT_EQ(filterChoiceShown, view == QLatin1String("filter") ? 1 : 0);
        EXPECT_EQ(stale, view == QLatin1String("prognose") ? 1 : 0);
        if (c.choice) {
            EXPECT_TRUE(kvtest::infoControl<QGroupBox>(panel, QString::fromUtf8(c.choice))->isVisible());
        }
        // The button of the shown view is marked and cannot be clicked again.
        if (c.button) {
            EXPECT_FALSE(kvtest::infoControl<QPushButton>(panel, QString::fromUtf8(c.button))->isEnabled());
        }
        // The lambdas hold references to counters that end with this pass, so both connections
        // must go before the next view is shown.
        QObject::disconnect(a);
        QObject::disconnect(b);
    }
}

TEST_F(TipInfoPanelTest, WideSwitchTellsTheWindowAndAnotherViewNarrowsIt)
{
    // Chosen before the signals are connected, so only the switch itself is recorded.
    panel->ANZEIGE_GridImMittelframe_Anzeigen(QStringLiteral("Tippreihen"));
    // Vectors rather than flags: they show the value of each signal and also that it came once.
    std::vector<bool> changing, changed;
    QObject::connect(panel, &tipwindow::TipInfoPanel::widthChanging, [&](bool wide) { changing.push_back(wide); });
    QObject::connect(panel, &tipwindow::TipInfoPanel::widthChanged, [&](bool wide) { changed.push_back(wide); });
    const int narrow = panel->width();
    kvtest::infoControl<QPushButton>(panel, "cmdTippAnzeigeGröße")->click();
    ASSERT_TRUE(panel->wideTipDisplay());
    EXPECT_GT(panel->width(), narrow);
    EXPECT_EQ(changing, std::vector<bool>{true});
    EXPECT_EQ(changed, std::vector<bool>{true});
    // Another view is shown at the frame's normal size.
    panel->ANZEIGE_GridImMittelframe_Anzeigen(QStringLiteral("Struktur"));
    // The button is not clicked again here; choosing another view alone ends the wide display and
    // reports false as the second entry.
    EXPECT_FALSE(panel->wideTipDisplay());
    EXPECT_EQ(changed, (std::vector<bool>{true, false}));
}

TEST_F(TipInfoPanelTest, SuperMatchLineGoesToTheGridsShown)
{
    // No view has been chosen yet, so the line must reach the grids whether or not they are on
    // show.
    panel->setSuperMatchLine(13);
    for (widgets::DataGrid* g : {filtercontrols::gridStruktur(*panel->structureView()), panels::gridTippscheine(*panel->tipSlips()),
                                 filtercontrols::gridStrukturOffeneSpiele(*panel->openMatches())})
        EXPECT_EQ(g->lineAfterRow(), 13) << g->objectName().toStdString();
}

// The views tell the panel what happened on their own controls: a slip step narrows the wide
// views, a double click on the structure counts it afresh; each view carries its own hints.
TEST_F(TipInfoPanelTest, ViewsSignalStepsAndDoubleClicksAndCarryTheirHints)
{
    int narrow = 0, refresh = 0;
    QObject::connect(panel, &tipwindow::TipInfoPanel::narrowWanted, [&] { ++narrow; });
    QObject::connect(panel, &tipwindow::TipInfoPanel::refreshWanted, [&] { ++refresh; });
    evaluation::TipSlipsView* slips = panel->tipSlips();
    const struct {
        QPushButton* button;
        const char* hint;
    } steps[] = {{panels::cmdAnfang(*slips), "0,Erster Tippschein"},
                 {panels::cmdMinus(*slips), "0,Vorheriger Tippschein"},
                 {panels::cmdPlus(*slips), "0,Nächster Tippschein"},
                 {panels::cmdEnde(*slips), "0,Letzter Tippschein"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.hint);
        // Taken anew for each button, so every step has to send exactly one signal of its own.
        const int before = narrow;
        step.button->setEnabled(true); // no slips: the view disables its steps
        kvtest::click(step.button);
        EXPECT_EQ(narrow, before + 1);
        EXPECT_EQ(widgets::tag(step.button), QString::fromUtf8(step.hint));
    }
    // Four slip steps are done by now, and none of them may ask for a recount.
    EXPECT_EQ(refresh, 0);
    // The grid's signal is raised directly, without a mouse event; this tests the path from the
    // structure view to the panel, not the grid's own click handling.
    emit filtercontrols::gridStruktur(*panel->structureView())->cellDoubleClicked(1, widgets::ColumnKey());
    EXPECT_EQ(refresh, 1);
    const std::pair<QWidget*, const char*> hints[] = {
        {filtercontrols::gridStruktur(*panel->structureView()), "0,Verteilung der Tippzeichen je Spiel - Doppelklick zählt neu"},
        {panels::gridTippreihen(*panel->tipRows()), "0,Tippreihen der gewählten Ansicht"},
        {panels::gridTippscheine(*slips), "0,Gespielte Tippreihen je Tippschein"}};
    for (const auto& [w, hint] : hints)
        EXPECT_EQ(widgets::tag(w), QString::fromUtf8(hint)) << w->objectName().toStdString();
}

// The filter blocks' view follows a block-filter part only while it is the view chosen.
TEST_F(TipInfoPanelTest, FilterBlocksViewShowsInABlockPartWhileChosen)
{
    // Both conditions are needed: only "filter" together with a block part shows the view, the
    // other three combinations hide it.
    const struct {
        const char* view;
        bool blockPart, shown;
    } cases[] = {{"filter", true, true}, {"filter", false, false}, {"Struktur", true, false}, {"Struktur", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.view) + (c.blockPart ? " block" : ""));
        // The view is chosen again in each pass, since the result of the next call depends on it.
        // The second pass also proves that a view shown by the first is hidden again.
        panel->ANZEIGE_GridImMittelframe_Anzeigen(QString::fromLatin1(c.view));
        panel->showFilterBlocksView(c.blockPart);
        // isVisibleTo(panel) asks about the view relative to the panel, whatever the state of the
        // window around it.
        EXPECT_EQ(kvtest::infoControl<QWidget>(panel, "viewFilterblöcke")->isVisibleTo(panel), c.shown);
    }
}

} // namespace
