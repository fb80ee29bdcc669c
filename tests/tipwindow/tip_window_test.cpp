// The tip-creation window offscreen, the way a new user takes it: a new tip from the main
// window, a plan, the rows, a tip-sign block, the rows view, results, hits and winnings.
#include "core/window_placement.h"
#include "widgets/screen_fit.h"
#include "../bench/sequential_pass.h"
#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/recent_tips.h"
#include "evaluation/hit_balance_view.h"
#include "evaluation/tip_fixture_grid.h"
#include "evaluation/tip_rows_view.h"
#include "evaluation/win_evaluation_view.h"
#include "filters/block_filter_model.h"
#include "filters/block_filter_panel.h"
#include "filters/tip_plan_filter_grid.h"
#include "predictions/prognosis_grid.h"
#include "filters/pipeline.h"
#include "fixtures/fixture_list.h"
#include "shell/window_registry.h"
#include "support/filter_controls.h"
#include "support/clock_random.h"
#include "support/edit_endings.h"
#include "support/message_box_responder.h"
#include "support/panel_controls.h"
#include "support/program_folder_fixture.h"
#include "support/tip_window_fixture.h"
#include "support/ui_helpers.h"
#include "support/tip_window_controls.h"
#include "tipplan/plan_model.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tip_plan_input_grid.h"
#include "tipplan/tip_state.h"
#include "tipwindow/auxiliary_menu.h"
#include "tipwindow/frm3tipperstellung.h"
#include "tipwindow/filter_area.h"
#include "tipwindow/plan_area.h"
#include "tipwindow/auxiliary_area.h"
#include "tipwindow/tip_info_panel.h"
#include "test_grid_columns.h"
#include "reductions/random_panel.h"
#include "reductions/random_reduction.h"
#include "filters/tip_counts_panel.h"
#include "filters/probability_filter.h"
#include "filters/structure_grid.h"
#include "filters/tip_create_panel.h"
#include "core/program_settings_values.h"
#include "widgets/twips.h"
#include "widgets/data_grid.h"
#include "widgets/text_box.h"
#include "test_grid_columns.h"
#include "tipwindow/grid_columns.h"

#include <QToolButton>
#include <QDialog>
#include <QContextMenuEvent>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <map>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A left click (or a double-click) at a point of a widget.
void windowClickAt(QWidget* w, QPoint at, bool twice = false)
{
    const QPointF local(at), global(w->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
    if (twice) {
        QMouseEvent again(QEvent::MouseButtonDblClick, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &again);
        QApplication::sendEvent(w, &release);
    }
    kvtest::processEvents();
}

class TipWindowTest : public kvtest::TipWindowFixture {
protected:
    void SetUp() override
    {
        boxes.allowAny(vbNo);
        startProgram();
    }

    // The week's fixture list and a new tip of the nine-row plan with its rows created.
    frm3TippErstellung* createdNineRowTip(const QString& name)
    {
        weekFixtureList();
        frm3TippErstellung* w = openTip(name);
        if (w) {
            nineRowPlan(w);
            kvtest::click(kvtest::cmdTippErstellen(w));
        }
        return w;
    }

    kvtest::FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 5, 0))};
    kvtest::MessageBoxResponder boxes;
};

TEST_F(TipWindowTest, NewTipPlanRowsBlockResultsHitsAndWinnings)
{
    ASSERT_TRUE(windowExists(QStringLiteral("frm3TippErstellung")));
    weekFixtureList();
    frm3TippErstellung* w = openTip(QStringLiteral("2026-11 NEU.TIPP"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(g_TIPP_logTippGeändert);
    EXPECT_EQ(panels::gridSpielplan(*w->fixtureGrid())->gridRowCount(), 13);
    EXPECT_EQ(panels::gridSpielplan(*w->fixtureGrid())->cellText(3, tipwindow::columns::kHeim), "Heim 3");

    // The plan: eleven banks and two three-ways, nine rows.
    for (int g = 1; g <= 13; ++g) {
        g_TIPPPLAN_sGrundtipp[g] = g <= 11 ? QStringLiteral("1") : QStringLiteral("102");
        g_TIPP_iWegeJeSpiel[g] = g <= 11 ? 1 : 3;
    }
    TIPPPLAN_Wege_Auswerten();
    FILTERUNG_FUNC_logTippZurücksetzenAb(w->runContext(), QStringLiteral("TP"));
    kvtest::click(kvtest::cmdTippErstellen(w));
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 9);
    EXPECT_EQ(kvtest::cmdTippErstellen(w)->text(), "Tippreihen vollständig");
    kvtest::click(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdTippreihenAnzeigenX"));
    EXPECT_EQ(panels::gridTippreihen(*w->infoPanel()->tipRows())->gridRowCount(), 9);

    // A tip-sign block through the block model: no away win in any game.
    for (int g = 1; g <= 13; ++g)
        g_BLOCKFILTER_iSpielauswahl[0][1][g] = 1;
    g_BLOCKFILTER_iSpielauswahl[0][1][0] = 13;
    g_BLOCKFILTER_sMaximum[0][1][3] = QStringLiteral("0");
    FILTERUNG_FUNC_logTippZurücksetzenAb(w->runContext(), QStringLiteral("TZ"));
    kvtest::click(kvtest::cmdTippErstellen(w));
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 4);
    kvtest::click(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdTippreihenAnzeigenX"));
    ASSERT_EQ(panels::gridTippreihen(*w->infoPanel()->tipRows())->gridRowCount(), 4);
    EXPECT_EQ(panels::gridTippreihen(*w->infoPanel()->tipRows())->cellText(1, testgrid::kTipp1), "1");

    // Results: every home side wins.
    for (int g = 1; g <= 13; ++g)
        w->fixtureGrid()->enterResult(g, tipwindow::columns::kTorErg, QStringLiteral("2:1"));
    EXPECT_EQ(g_SPIELPLAN_sTotoKZ[13], "1");
    EXPECT_EQ(panels::gridTippreihen(*w->infoPanel()->tipRows())->cellText(1, testgrid::kTreffer).toInt() >= 11, true);

    kvtest::click(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdTrefferbilanzAnzeigenX"));
    const evaluation::HitBalance& b = w->infoPanel()->hitBalance()->balance();
    EXPECT_EQ(b.counts[13], 1);
    EXPECT_EQ(b.counts[12], 2);
    EXPECT_EQ(b.counts[11], 1);
    auto* grid = panels::gridTrefferbilanz(*w->infoPanel()->hitBalance());
    EXPECT_EQ(grid->cellText(1, testgrid::kTREFFER), "1");
    EXPECT_EQ(grid->cellText(1, testgrid::kGEWINN), "10.000,00"); // paid from the hits, at the bet type's stake
    EXPECT_EQ(grid->cellText(2, testgrid::kGEWINN), "200,00");
    EXPECT_TRUE(panels::lblFooter(*w->infoPanel()->hitBalance())->text().contains(g_WETTART_iAnzRaenge >= 3 ? "10.210,00" : "10.200,00"));

    // The win evaluation lists the winning rows, the best first, with their winnings.
    kvtest::click(w->cmdProgrammfunktion(8));
    auto* gw = panels::gridGewinnauswertung(*w->winEvaluation());
    ASSERT_GE(gw->gridRowCount(), 3);
    EXPECT_EQ(gw->cellText(1, testgrid::kTreffer), "13");
    EXPECT_EQ(gw->cellText(1, testgrid::kGEWINN), "10.000,00");
}

// Every role of the window's run context is one of the window's own: a role left unset falls
// back to an empty one, and a run would then show nothing and save nothing.
TEST_F(TipWindowTest, EveryRoleOfTheRunContextShowsOnTheWindow)
{
    weekFixtureList();
    frm3TippErstellung* w = openTip(QStringLiteral("2026-11 ROLLEN.TIPP"));
    ASSERT_NE(w, nullptr);
    const filters::RunContext& run = w->runContext();
    const filters::RunContext& none = filters::noContext();
    EXPECT_NE(&run.progress(), &none.progress());
    EXPECT_NE(&run.link(), &none.link());
    EXPECT_NE(&run.frame(), &none.frame());
    EXPECT_NE(&run.display(), &none.display());
    EXPECT_EQ(&run.blockView(), static_cast<filters::BlockFilterView*>(w->filterArea()));

    run.progress().setRange(10);
    run.progress().setValue(12); // held at the bar's end
    run.progress().setBarVisible(true);
    run.progress().setHint(QStringLiteral("Rollen"));
    auto* bar = kvtest::control<QProgressBar>(w->tipCreate(), QStringLiteral("progBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->value(), 10);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(kvtest::lblHinweis(w)->text(), "Rollen");
    // A run's hint line takes the colour the run gives (Windows value 255 is red), its text kept.
    run.progress().setHintColoured(QStringLiteral("Läuft"), 255);
    EXPECT_EQ(kvtest::lblHinweis(w)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    run.progress().setHintColour(0);
    EXPECT_EQ(kvtest::lblHinweis(w)->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(kvtest::lblHinweis(w)->text(), "Läuft");
    run.progress().setBarVisible(false);

    EXPECT_TRUE(run.frame().isTipWindow());
    run.frame().arrangeForPart(QStringLiteral("GW"));
    EXPECT_EQ(run.frame().partShown(), "GW");
    EXPECT_EQ(w->tipCreate()->title(), "Auswertung");
    run.frame().setCreateFrameCaption(QStringLiteral("Lauf"));
    EXPECT_EQ(w->tipCreate()->title(), "Lauf");
}

TEST_F(TipWindowTest, ViewOptionsAndPlacementAreKept)
{
    weekFixtureList();
    frm3TippErstellung* w = openTip(QStringLiteral("2026-11 OPT.TIPP"));
    ASSERT_NE(w, nullptr);
    // Drawn for 1024 x 602, its parts need more: the basis of the plan, the filter frames.
    EXPECT_EQ(windowMinimum_, QSize(1240, 700));
    EXPECT_GT(w->maximumWidth(), 1240);
    kvtest::click(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdTippreihenAnzeigenX"));
    kvtest::click(kvtest::infoControl<QCheckBox>(w->infoPanel(), "chkTrefferFärben_1"));
    kvtest::typeText(kvtest::infoControl<QLineEdit>(w->infoPanel(), "txtAnzTippfelder"), "6");
    EXPECT_EQ(INI_FUNC_iGetCheckBox("DARSTELLUNG", "Treffer färben", 0, g_MAIN_sProgrammIni), 1);
    EXPECT_EQ(INI_FUNC_sGetString("SCHEINDRUCK", "Max. Druck Tipps je Schein", "", g_WETTART_sUserIni), "6");
    delete w;

    frm3TippErstellung* again = openTip(QStringLiteral("2026-11 OPT2.TIPP"));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(kvtest::infoControl<QCheckBox>(again->infoPanel(), "chkTrefferFärben_4")->isChecked());
    EXPECT_EQ(kvtest::infoControl<QLineEdit>(again->infoPanel(), "txtAnzTippfelder")->text(), "6");
}

// Larger than drawn, the window keeps its arrangement: the columns share the width, the upper
// frames take the extra height (the fixture grid shows all games), the bottom strip moves down
// whole; back at the drawn size every frame is where it was.
TEST_F(TipWindowTest, GrowsWithItsWindowAndKeepsItsArrangement)
{
    weekFixtureList();
    frm3TippErstellung* w = openTip(QStringLiteral("2026-11 GROSS.TIPP"));
    ASSERT_NE(w, nullptr);
    const QRect createFrame = w->tipCreate()->geometry(), fixtures = w->frameSpielplan()->geometry();
    const QRect strip = kvtest::control(w, QStringLiteral("picWechsel"))->geometry();
    w->resize(1240, 700);
    kvtest::processEvents();
    EXPECT_EQ(kvtest::control(w, QStringLiteral("picWechsel"))->geometry(), QRect(0, strip.y() + 98, 1240, strip.height()));
    EXPECT_EQ(w->tipCreate()->height(), createFrame.height());
    EXPECT_EQ(w->tipCreate()->y(), createFrame.y() + 98);
    EXPECT_NEAR(w->tipCreate()->geometry().right(), createFrame.right() * 1240 / 1024, 2);
    EXPECT_GT(w->frameSpielplan()->height(), fixtures.height() + 90);
    EXPECT_GT(w->frameSpielplan()->width(), fixtures.width());
    const widgets::DataGrid* grid = panels::gridSpielplan(*w->fixtureGrid());
    EXPECT_LE(grid->verticalHeader()->length(), grid->viewport()->height()); // 13 games without scrolling
    w->resize(w->minimumSize());
    kvtest::processEvents();
    EXPECT_EQ(w->tipCreate()->geometry(), createFrame);
    EXPECT_EQ(w->frameSpielplan()->geometry(), fixtures);
}

// What each part shows: its areas, the middle-frame view and choice, the create frame.
TEST_F(TipWindowTest, EveryPartButtonArrangesItsAreasAndViews)
{
    frm3TippErstellung* w = createdNineRowTip(QStringLiteral("2026-11 TEILE.TIPP"));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(g_TIPP_nAnzTippsGespielt, 9);

    const QPoint createFrame(widgets::twipsToPixels(13430), widgets::twipsToPixels(6360));
    EXPECT_EQ(w->tipCreate()->pos(), createFrame);
    EXPECT_EQ(kvtest::control(w, QStringLiteral("picWechsel"))->pos(), QPoint(0, widgets::twipsToPixels(7875)));

    struct Row {
        int button;
        const char* code;
        const char* title;
        int kind;
        bool blockArea, planInput;
        int panel;
        const char* choice;
    };
    const Row rows[] = {
        {1, "TZ", "Tippzeichenfilter", 0, true, false, 0, "filter"},
        {2, "GT", "Grundtippfilter", 1, true, false, 0, "filter"},
        {3, "SQ", "Sequenzenfilter", 2, true, false, 0, "filter"},
        {4, "DF", "Differenzenfilter", 3, true, false, 0, "filter"},
        {5, "WQ", "Wahrscheinlichkeits- und Quoten-Filter", 4, false, false, 1, "filter"},
        {6, "RK", "Rangkürzung", 99, false, false, 2, "struktur"},
        {7, "ZK", "Zufallskürzung", 99, false, false, 3, "struktur"},
        {8, "GW", "Gewinnauswertung", 99, false, false, 0, "trefferbilanz"},
        {0, "TP", "Tipp-Plan und Tipp-Basis", 99, false, true, 0, "prognose"},
    };
    const std::map<QString, QWidget*> grids = {{"filter", kvtest::infoControl<QWidget>(w->infoPanel(), "viewFilterblöcke")}, {"struktur", w->infoPanel()->structureView()},
                                               {"tippreihen", w->infoPanel()->tipRows()}, {"trefferbilanz", w->infoPanel()->hitBalance()}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        // A shown simulation area closes on every part but the random reduction.
        w->frameBrevalonSimulation()->show();
        w->frameSpielplan()->hide();
        kvtest::click(w->cmdProgrammfunktion(r.button));
        const bool zk = QString(r.code) == "ZK";
        EXPECT_EQ(w->frameBrevalonSimulation()->isHidden(), !zk);
        EXPECT_EQ(w->frameSpielplan()->isHidden(), zk);
        w->frameBrevalonSimulation()->hide();
        w->frameSpielplan()->show();
        EXPECT_EQ(g_MAIN_sFensterKZ, r.code);
        EXPECT_EQ(g_ANZEIGE_sAktTeil, r.code);
        EXPECT_EQ(g_MAIN_sFensterTitel, QString::fromUtf8(r.title));
        EXPECT_EQ(g_BLOCKFILTER_iFilterArtNr, r.kind);
        EXPECT_EQ(w->picBlockfilter()->isVisible(), r.blockArea);
        EXPECT_EQ(w->frameTippplanFürEingabe()->isVisible(), r.planInput);
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(w->picSpRkZk(i)->isVisible(), r.panel == i) << i;
        EXPECT_EQ(w->winEvaluationPanel()->isVisible(), QString(r.code) == "GW");
        EXPECT_EQ(g_BLOCKFILTER_iMarkierteFunktion, r.button);
        // The count and run rows of TZ name the signs, those of GT the base-tip classes.
        if (r.kind <= 1) {
            const bool tz = r.kind == 0;
            EXPECT_EQ(filtercontrols::cmdDelBereich(*w->filterArea()->blockPanel(), 1)->text(), tz ? QStringLiteral("1") : g_TIPP_sGrundtippZeichen[1]);
            EXPECT_EQ(filtercontrols::cmdDelBereich(*w->filterArea()->blockPanel(), 6)->text(), tz ? g_WETTART_sTippzeichen[0] : g_TIPP_sGrundtippZeichen[2]);
            EXPECT_EQ(filtercontrols::cmdDelBereich(*w->filterArea()->blockPanel(), 7)->text(), tz ? QStringLiteral("2") : g_TIPP_sGrundtippZeichen[3]);
        }
        // WQ shows the prognosis with the filter successes below it.
        const QString view = QString(r.code) == "WQ" ? QStringLiteral("prognose") : QString::fromUtf8(r.choice);
        EXPECT_EQ(w->infoPanel()->shownView(), view);
        EXPECT_EQ(w->infoPanel()->shownChoice(), QString::fromUtf8(r.choice));
        for (const auto& [name, grid] : grids) {
            EXPECT_EQ(grid->isVisible(), name == view) << name.toStdString();
        }
        // The win evaluation swaps the pair of commands in the create frame.
        const bool gw = QString(r.code) == "GW";
        EXPECT_EQ(w->tipCreate()->title(), gw ? "Auswertung" : "Tipp-Erstellung");
        EXPECT_EQ(kvtest::cmdTippErstellen(w)->x(), widgets::twipsToPixels(gw ? 2060 : 15));
        EXPECT_EQ(kvtest::lblHinweis(w)->x(), widgets::twipsToPixels(gw ? 2060 : 15));
        // The scrolled contents of the part containers keep at least their own height, also
        // when they changed while their part was hidden.
        for (QWidget* inner : w->findChildren<QWidget*>(QRegularExpression(QStringLiteral("_Inhalt$"))))
            if (inner->isVisible()) {
                EXPECT_GE(inner->height(), inner->minimumSizeHint().height()) << inner->objectName().toStdString();
            }
        // A picture of every part when KV_SCREENSHOTS names a folder.
        if (const QString folder = qEnvironmentVariable("KV_SCREENSHOTS"); !folder.isEmpty())
            w->grab().save(folder + QStringLiteral("/") + QString::fromLatin1(r.code) + QStringLiteral(".png"));
    }
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 9); // switching parts ran no stage

    // The block filter shown is not arranged again by its own button; WQ is.
    kvtest::click(w->cmdProgrammfunktion(1));
    g_BLOCKFILTER_sRahmenTitel[1] = QStringLiteral("geändert");
    kvtest::click(w->cmdProgrammfunktion(1));
    EXPECT_EQ(g_BLOCKFILTER_sRahmenTitel[1], "geändert");
    kvtest::click(w->cmdProgrammfunktion(5));
    g_ANZEIGE_sAktTeil.clear();
    kvtest::click(w->cmdProgrammfunktion(5));
    EXPECT_EQ(g_ANZEIGE_sAktTeil, "WQ");
}

// Opened by another window (the fixture list, the slip print) without a current tip, the window
// tells what to do instead of a data error with the program's internal names.
TEST_F(TipWindowTest, WithoutACurrentTipTheUserIsToldWhatToDo)
{
    g_TIPP_sAktTippMitPfad.clear();
    boxes.expect(QStringLiteral("Es ist kein Tipp als 'aktueller Tipp' gekennzeichnet."), vbOK);
    ASSERT_TRUE(openRegisteredWindow(QStringLiteral("frm3TippErstellung")));
    kvtest::processEvents();
    EXPECT_EQ(boxes.last().title.trimmed(), "Funktion kann nicht ausgeführt werden");
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("'Neuen Tipp anlegen'")));
    EXPECT_FALSE(boxes.saw(QStringLiteral("Daten-Fehler!")));
    EXPECT_EQ(shownTipWindow(), nullptr);
}

// A window opened from the tip window names itself in the part code (the base filter's "SI");
// a run afterwards arranges the tip window for the part it shows, without a message.
TEST_F(TipWindowTest, RunAfterAnOwnedWindowKeepsThePartShown)
{
    weekFixtureList();
    frm3TippErstellung* w = openTip(QStringLiteral("2026-11 TEIL.TIPP"));
    ASSERT_NE(w, nullptr);
    nineRowPlan(w);
    kvtest::click(w->cmdProgrammfunktion(6));
    g_MAIN_sFensterKZ = QStringLiteral("SI");
    boxes.clear();
    TIPP_Gesamt_Filterung_Durchführen(w->runContext());
    EXPECT_FALSE(boxes.saw(QStringLiteral("ANZEIGE_Form_Anpassen"))) << boxes.last().text.toStdString();
    EXPECT_EQ(w->runContext().frame().partShown(), "RK");
    EXPECT_EQ(g_MAIN_sFensterKZ, "RK");
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 9);
}

TEST_F(TipWindowTest, CreateAsksOnlyOnCompleteRowsAndResetsFromTheChosenPart)
{
    weekFixtureList();
    frm3TippErstellung* w = openTip(QStringLiteral("2026-11 ERST.TIPP"));
    ASSERT_NE(w, nullptr);
    nineRowPlan(w);
    boxes.clear();
    kvtest::click(kvtest::cmdTippErstellen(w));
    EXPECT_EQ(boxes.count(), 0); // rows to create: no question
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 9);

    // In TP only Yes and No; No leaves the rows alone.
    boxes.expect(QStringLiteral("Tipp-Erstellung durchführen"), vbNo);
    kvtest::click(kvtest::cmdTippErstellen(w));
    EXPECT_EQ(boxes.last().buttons, vbYesNo);
    EXPECT_FALSE(g_TIPP_logErzeugenNotwendig);

    // In SQ: Cancel does nothing, No reruns from SQ, Yes from the start.
    kvtest::click(w->cmdProgrammfunktion(3));
    boxes.clear();
    boxes.expect(QStringLiteral("Tipp-Erstellung durchführen"), vbCancel);
    kvtest::click(kvtest::cmdTippErstellen(w));
    EXPECT_EQ(boxes.last().buttons, vbYesNoCancel);
    EXPECT_TRUE(boxes.last().text.contains("bei [NEIN] ab Sequenzenfilter"));
    EXPECT_EQ(kvtest::cmdTippErstellen(w)->text(), "Tippreihen vollständig");
    boxes.expect(QStringLiteral("Tipp-Erstellung durchführen"), vbNo);
    kvtest::click(kvtest::cmdTippErstellen(w));
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 9);
    EXPECT_EQ(g_MAIN_sFensterKZ, "SQ"); // the run comes back to the part it started in
    boxes.expect(QStringLiteral("Tipp-Erstellung durchführen"), vbYes);
    kvtest::click(kvtest::cmdTippErstellen(w));
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 9);
    EXPECT_EQ(kvtest::cmdTippErstellen(w)->text(), "Tippreihen vollständig");

    // A double-click on the create frame rebuilds from the plan without a question.
    g_TIPPPLAN_sGrundtipp[1] = QStringLiteral("102");
    g_TIPP_iWegeJeSpiel[1] = 3;
    TIPPPLAN_Wege_Auswerten();
    boxes.clear();
    windowClickAt(w->tipCreate(), QPoint(5, 5), true);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 27);
    EXPECT_EQ(kvtest::cmdTippErstellen(w)->text(), "Tippreihen vollständig");

    // A locked tip: the lock button offers the release on hover and releases on a click.
    w->tipCreate()->TIPP_Fensterstatus_Setzen(false, false);
    EXPECT_FALSE(kvtest::cmdTippErstellen(w)->isVisible());
    EXPECT_FALSE(w->frameTippplanFürEingabe()->isEnabled());
    kvtest::hover(kvtest::cmdTippBearbeiten(w));
    EXPECT_EQ(kvtest::cmdTippBearbeiten(w)->text(), "Bearbeitung zulassen");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(kvtest::cmdTippBearbeiten(w), &leave);
    EXPECT_EQ(kvtest::cmdTippBearbeiten(w)->text(), "Bearbeitung ist gesperrt");
    kvtest::click(kvtest::cmdTippBearbeiten(w));
    EXPECT_TRUE(kvtest::cmdTippErstellen(w)->isVisible());
    EXPECT_TRUE(w->frameTippplanFürEingabe()->isEnabled());
}

TEST_F(TipWindowTest, WinEvaluationPrintingAndCloseAskFirst)
{
    // Slip printing is offered only with its window: a stand-in for this test.
    struct SlipWindowStandIn {
        SlipWindowStandIn() { registerWindow(QStringLiteral("frm3ScheinDruck"), [](QWidget* o) -> QDialog* { return new QDialog(o); }); }
        ~SlipWindowStandIn() { registerWindow(QStringLiteral("frm3ScheinDruck"), WindowFactory()); }
    } slipWindow;
    weekFixtureList();
    frm3TippErstellung* w = openTip(QStringLiteral("2026-11 GW.TIPP"));
    ASSERT_NE(w, nullptr);
    nineRowPlan(w);

    // Incomplete rows: the win evaluation offers to create them and stays in the part.
    boxes.expect(QStringLiteral("Die Gewinnauswertung kann deshalb nicht"), vbNo);
    kvtest::click(w->cmdProgrammfunktion(8));
    EXPECT_EQ(boxes.last().title.trimmed(), "Tipp 2026-11 GW unvollständig");
    EXPECT_EQ(g_MAIN_sFensterKZ, "TP");
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 0);
    boxes.expect(QStringLiteral("Die Gewinnauswertung kann deshalb nicht"), vbYes);
    kvtest::click(w->cmdProgrammfunktion(8));
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 9);
    EXPECT_EQ(g_MAIN_sFensterKZ, "TP");
    kvtest::click(w->cmdProgrammfunktion(8));
    EXPECT_EQ(g_MAIN_sFensterKZ, "GW");

    // Slip printing for a bet type without slips is refused.
    g_WETTART_logTippscheindruck = false;
    boxes.expect(QStringLiteral("kein Tippscheindruck möglich"), vbOK);
    kvtest::click(w->cmdProgrammfunktion(9));
    EXPECT_EQ(boxes.last().title.trimmed(), "Nicht möglich");
    EXPECT_TRUE(w->isVisible());

    // Closing asks to save the changed tip; Cancel keeps the window open.
    boxes.expect(QString(), vbCancel);
    kvtest::click(w->cmdProgrammfunktion(10));
    kvtest::processEvents();
    EXPECT_TRUE(w->isVisible());
}

// A window opened from the tip window (the back-test's simulation window) names itself the
// shown window; rows created afterwards come back to the tip window's own part.
TEST_F(TipWindowTest, RowsCreatedAfterTheSimulationWindowKeepTheTipWindowsPart)
{
    weekFixtureList();
    frm3TippErstellung* w = openTip(QStringLiteral("2026-11 SI.TIPP"));
    ASSERT_NE(w, nullptr);
    nineRowPlan(w);
    g_MAIN_sFensterKZ = QStringLiteral("SI");
    boxes.expect(QStringLiteral("Die Gewinnauswertung kann deshalb nicht"), vbYes);
    kvtest::click(w->cmdProgrammfunktion(8));
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 9);
    EXPECT_EQ(g_MAIN_sFensterKZ, "TP");
    for (const auto& b : boxes.boxes())
        EXPECT_FALSE(b.text.contains(QStringLiteral("ANZEIGE_"))) << b.text.toStdString();
}

TEST_F(TipWindowTest, MiddleFrameViewsAndDisplayHelpers)
{
    weekFixtureList();
    frm3TippErstellung* w = openTip(QStringLiteral("2026-11 ANSICHT.TIPP"));
    ASSERT_NE(w, nullptr);
    g_WETTART_logTippscheindruck = false;

    w->infoPanel()->ANZEIGE_GridImMittelframe_Anzeigen(QStringLiteral("Prognose"), QStringLiteral("Filter"));
    EXPECT_TRUE(w->filterArea()->countsPanel()->successFrame()->isVisible());
    EXPECT_FALSE(kvtest::infoControl<QGroupBox>(w->infoPanel(), "frameStrukturAuswahl")->isVisible());
    EXPECT_EQ(w->infoPanel()->title(), "Prognose");
    EXPECT_FALSE(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdPrognosenAnzeigenX")->isEnabled());

    kvtest::click(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdStrukturAnzeigenX"));
    EXPECT_EQ(w->infoPanel()->title(), "Tippstruktur");
    EXPECT_TRUE(w->infoPanel()->structureView()->isVisible());
    EXPECT_TRUE(kvtest::infoControl<QGroupBox>(w->infoPanel(), "frameStrukturAuswahl")->isVisible());
    EXPECT_TRUE(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdPrognosenAnzeigenX")->isEnabled());
    EXPECT_EQ(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdStrukturAnzeigenX")->property("BackColorFrom").value<QColor>(), QColor(128, 255, 255));
    EXPECT_EQ(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdPrognosenAnzeigenX")->property("BackColorFrom").value<QColor>(), QColor(252, 252, 251));
    EXPECT_FALSE(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdTippscheineAnzeigenX")->isEnabled());

    boxes.expect(QStringLiteral("Falsche ANZEIGE_GridImMittelframe_Anzeigen"), vbOK);
    w->infoPanel()->ANZEIGE_GridImMittelframe_Anzeigen(QStringLiteral("Quatsch"));
    EXPECT_EQ(boxes.last().title.trimmed(), "quatsch");
    for (QWidget* grid : {static_cast<QWidget*>(kvtest::infoControl<QWidget>(w->infoPanel(), "viewFilterblöcke")), static_cast<QWidget*>(w->infoPanel()->structureView()),
                          static_cast<QWidget*>(w->infoPanel()->tipRows()), static_cast<QWidget*>(w->infoPanel()->hitBalance())})
        EXPECT_FALSE(grid->isVisible());

    // The random reduction's view, whose name has an umlaut, is no wrong view.
    boxes.clear();
    w->infoPanel()->ANZEIGE_GridImMittelframe_Anzeigen(QStringLiteral("Zufallskürzung"));
    EXPECT_FALSE(boxes.saw(QStringLiteral("Falsche ANZEIGE_GridImMittelframe_Anzeigen")));
    EXPECT_EQ(w->infoPanel()->shownView(), "zufallskürzung");

    // An unknown part code is told; the title stays, the middle frame shows the prognosis.
    kvtest::click(w->cmdProgrammfunktion(6));
    boxes.expect(QStringLiteral("ANZEIGE_Form_Anpassen - XY"), vbOK);
    w->runContext().frame().arrangeForPart(QStringLiteral("XY"));
    EXPECT_EQ(g_MAIN_sFensterTitel, "Rangkürzung");
    EXPECT_EQ(w->infoPanel()->shownView(), "prognose");
    w->runContext().frame().arrangeForPart(QStringLiteral("YV")); // arranged like the plan
    EXPECT_TRUE(w->frameTippplanFürEingabe()->isVisible());
    EXPECT_EQ(g_MAIN_sFensterKZ, "YV");

    // The file name on its button: cut with a tooltip when too long, whole otherwise.
    struct Name {
        QString file;
        QString caption;
        bool tooltip;
    };
    const QString n40 = QStringLiteral("A").repeated(35) + QStringLiteral(".TIPP");
    const QString n34 = QStringLiteral("B").repeated(29) + QStringLiteral(".TIPP");
    const Name names[] = {{n40, n40.left(31) + QStringLiteral(" ..."), true}, {n34, n34, false}, {QString(), QStringLiteral("unbekannt"), false}};
    QPushButton* nameButton = kvtest::tipFileControl(w, "cmdTippDateiName");
    for (const Name& n : names) {
        g_TIPP_sAktTippMitPfad = n.file.isEmpty() ? QString() : g_WETTART_sTippOrdner + n.file;
        w->tipFilePanel()->showTipName(34);
        EXPECT_EQ(nameButton->text(), n.caption);
        EXPECT_EQ(nameButton->toolTip().contains(QStringLiteral("Speicherort:")), n.tooltip);
        EXPECT_EQ(nameButton->property("BalloonTooltip").toBool(), n.tooltip);
    }

    // The success panel of the special filters: removed rows negated, "0 " for none.
    g_BLOCKFILTER_iFilterArtNr = 4;
    g_TIPP_nAnzEntfSQ = 1234;
    g_TIPP_nAnzEntfDF = 0;
    g_TIPP_nAnzEntfWQ = 6;
    w->filterArea()->countsPanel()->ANZEIGE_FilterErfolg_Anzeigen();
    auto* counts = w->findChild<filters::TipCountsPanel*>();
    ASSERT_NE(counts, nullptr);
    EXPECT_EQ(w->filterArea()->countsPanel()->successFrame()->title(), "SP-Filter-Erfolge");
    EXPECT_EQ(filtercontrols::txtEntfGesamt(*counts, 1)->text(), "-1.234 ");
    EXPECT_EQ(filtercontrols::txtEntfGesamt(*counts, 2)->text(), "0 ");
    EXPECT_EQ(filtercontrols::txtEntfGesamt(*counts, 0)->text(), "-1.240 ");
    EXPECT_EQ(filtercontrols::txtFilterart(*counts, 3)->unitText(), "Wahrscheinlichkeit");
}

// Clicks into the fixture grid (twice: a double-click): a cell of game g in column `key`, or the column's heading.
void windowClickCell(widgets::DataGrid* grid, int g, const widgets::ColumnKey& key, bool twice = false)
{
    const QModelIndex index = grid->model()->index(g - 1, grid->columnNumber(key) - 1);
    grid->scrollTo(index);
    windowClickAt(grid->viewport(), grid->visualRect(index).center(), twice);
}

void clickHeading(widgets::DataGrid* grid, const widgets::ColumnKey& key)
{
    const int section = grid->columnNumber(key) - 1;
    grid->scrollTo(grid->model()->index(0, section));
    QHeaderView* header = grid->horizontalHeader();
    windowClickAt(header->viewport(), QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2));
}

TEST_F(TipWindowTest, FixtureGridCancelsGamesChoosesGamesAndDeletesResults)
{
    weekFixtureList();
    g_SPIELPLAN_sSpieldatum[4] = QStringLiteral("14.03.2026"); // a Saturday
    g_SPIELPLAN_sSpieltag[4] = QStringLiteral("SA");
    g_WETTART_logSpielausfall2 = true;
    g_SPIELPLAN_sTorErgebnis[4] = QStringLiteral("1:0");
    g_SPIELPLAN_sTotoKZ[4] = QStringLiteral("1");
    frm3TippErstellung* w = openTip(QStringLiteral("2026-11 SPIEL.TIPP"));
    ASSERT_NE(w, nullptr);
    widgets::DataGrid* grid = panels::gridSpielplan(*w->fixtureGrid());

    // Cancelling game 4 under rule 2 empties its result; taking it back restores the weekday.
    boxes.expect(QStringLiteral("als ausgefallen gekennzeichnet werden?"), vbYes);
    windowClickCell(grid, 4, tipwindow::columns::kSpieltag);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("Soll das Spiel Nr. 4 Heim 4 - Gast 4")));
    EXPECT_EQ(boxes.last().title.trimmed(), "Spiel Nr. 4 als ausgefallen kennzeichnen");
    EXPECT_EQ(grid->cellText(4, tipwindow::columns::kSpieltag), "XX");
    EXPECT_EQ(g_SPIELPLAN_sSpieltag[4], "XX");
    EXPECT_EQ(grid->cellText(4, tipwindow::columns::kTorErg), "");
    EXPECT_EQ(g_SPIELPLAN_sTotoKZ[4], "");
    boxes.expect(QStringLiteral("Soll diese Kennzeichnung wieder aufgehoben werden?"), vbYes);
    windowClickCell(grid, 4, tipwindow::columns::kSpieltag);
    EXPECT_EQ(boxes.last().title.trimmed(), "Spielausfall im Spiel Nr. 4 rückgängig machen");
    EXPECT_EQ(grid->cellText(4, tipwindow::columns::kSpieltag), "SA");

    // A team click chooses the game only in a block-filter part of an open tip.
    windowClickCell(grid, 7, tipwindow::columns::kHeim);
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[0][1][7], 0);
    kvtest::click(w->cmdProgrammfunktion(1));
    const int block = g_BLOCKFILTER_iAktBlockNr[0];
    ASSERT_GE(block, 1);
    windowClickCell(grid, 7, tipwindow::columns::kHeim);
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[0][block][7], 1);
    EXPECT_EQ(grid->cellBackColor(7, tipwindow::columns::kHeim), QColor(192, 255, 255)); // a chosen game is light blue
    EXPECT_NE(grid->cellBackColor(6, tipwindow::columns::kHeim), QColor(192, 255, 255));
    windowClickCell(grid, 7, tipwindow::columns::kGast);
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[0][block][7], 0);
    // Two clicks fast enough to be a double-click toggle the game twice.
    {
        const QModelIndex index = grid->model()->index(7, grid->columnNumber(tipwindow::columns::kHeim) - 1);
        windowClickAt(grid->viewport(), grid->visualRect(index).center(), true);
        EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[0][block][8], 0);
    }
    w->tipCreate()->TIPP_Fensterstatus_Setzen(false, false);
    windowClickCell(grid, 7, tipwindow::columns::kHeim);
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[0][block][7], 0);

    // Tab from a Toto code goes to the goal result of the next game, Shift+Tab back.
    const auto tabIn = [grid](int g, const widgets::ColumnKey& key, Qt::KeyboardModifiers modifiers) {
        windowClickCell(grid, g, key);
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                editor = e;
        ASSERT_NE(editor, nullptr);
        kvtest::pressKey(editor, modifiers ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
        kvtest::processEvents();
    };
    const auto current = [grid] {
        return std::make_pair(grid->currentIndex().row() + 1, grid->columnKey(grid->currentIndex().column() + 1));
    };
    tabIn(3, tipwindow::columns::kTotoKZ, Qt::NoModifier);
    EXPECT_EQ(current(), std::make_pair(4, tipwindow::columns::kTorErg));
    tabIn(5, tipwindow::columns::kTorErg, Qt::ShiftModifier);
    EXPECT_EQ(current(), std::make_pair(4, tipwindow::columns::kTotoKZ));
    tabIn(13, tipwindow::columns::kTotoKZ, Qt::NoModifier);
    EXPECT_EQ(current().first, 13);

    // The heading "Tor" offers to delete all results, "Heimmannschaft" does nothing.
    w->fixtureGrid()->enterResult(2, tipwindow::columns::kTorErg, QStringLiteral("2:2"));
    boxes.clear();
    clickHeading(grid, tipwindow::columns::kHeim);
    EXPECT_EQ(boxes.count(), 0);
    boxes.expect(QStringLiteral("Sollen alle Spiel-Ergebnisse"), vbYes);
    clickHeading(grid, tipwindow::columns::kTorErg);
    EXPECT_EQ(grid->cellText(2, tipwindow::columns::kTorErg), "");
}

// What one area shows another area fills: the block overview as the filter view, the prognosis
// grid as the plan part's view, the game choice of a block in the filter plan grid, the
// prognosis transfer of a released tip.
TEST_F(TipWindowTest, AreasFollowEachOther)
{
    frm3TippErstellung* w = createdNineRowTip(QStringLiteral("2026-11 AREA.TIPP"));
    ASSERT_NE(w, nullptr);

    kvtest::click(w->cmdProgrammfunktion(1));
    widgets::DataGrid* blocks = filtercontrols::gridFilterblöcke(*w->filterArea()->blockPanel());
    EXPECT_TRUE(kvtest::infoControl<QWidget>(w->infoPanel(), "viewFilterblöcke")->isAncestorOf(blocks));
    EXPECT_TRUE(blocks->isVisible());
    kvtest::click(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdStrukturAnzeigenX"));
    EXPECT_FALSE(blocks->isVisible());
    blocks->clearRows();
    kvtest::click(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdSonstigesX"));
    EXPECT_TRUE(blocks->isVisible());
    EXPECT_GT(blocks->gridRowCount(), 0);
    // The face shows the filter view; the arrow at its edge opens the auxiliary menu.
    EXPECT_FALSE(w->auxiliaryArea()->menu()->isVisible());
    auto* arrow = kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdSonstigesX")->findChild<QToolButton*>(QStringLiteral("cmdSonstigesXPfeil"));
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_EQ(arrow->geometry().right(), kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdSonstigesX")->width() - 3);
    kvtest::click(arrow);
    EXPECT_TRUE(w->auxiliaryArea()->menu()->isVisible());
    w->auxiliaryArea()->menu()->hide();

    // A game chosen in the fixture grid is chosen in the filter plan grid too.
    widgets::DataGrid* plan = kvtest::control<widgets::DataGrid>(w, QStringLiteral("gridTippplanImFilterfenster"));
    EXPECT_EQ(plan->columnCaption(tipwindow::columns::kSpielauswahl), "+");
    windowClickCell(panels::gridSpielplan(*w->fixtureGrid()), 7, tipwindow::columns::kHeim);
    ASSERT_EQ(g_BLOCKFILTER_iSpielauswahl[0][g_BLOCKFILTER_iAktBlockNr[0]][7], 1);
    EXPECT_EQ(plan->columnCaption(tipwindow::columns::kSpielauswahl), "-");
    // Each click of a double-click on a team toggles the game once.
    windowClickCell(panels::gridSpielplan(*w->fixtureGrid()), 8, tipwindow::columns::kGast, true);
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[0][g_BLOCKFILTER_iAktBlockNr[0]][8], 0);
    windowClickCell(panels::gridSpielplan(*w->fixtureGrid()), 8, tipwindow::columns::kGast);
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[0][g_BLOCKFILTER_iAktBlockNr[0]][8], 1);

    // The plan part shows the prognosis grid as the middle frame's view.
    kvtest::click(w->cmdProgrammfunktion(0));
    EXPECT_TRUE(w->infoPanel()->isAncestorOf(kvtest::control<widgets::DataGrid>(w, QStringLiteral("gridPrognose"))));
    EXPECT_TRUE(kvtest::control<widgets::DataGrid>(w, QStringLiteral("gridPrognose"))->isVisible());

    // A stored tip shown in the plan part offers the transfer once it is released.
    g_TIPP_logBearbeitungGesperrt = true;
    w->tipCreate()->TIPP_Fensterstatus_Setzen(false, false);
    w->planArea()->planAreaShown(QStringLiteral("TP"));
    EXPECT_TRUE(kvtest::control<QPushButton>(w, QStringLiteral("cmdPrognoseÜbertragen"))->isHidden());
    boxes.expect(QStringLiteral("Sind Sie sicher, dass Sie das wollen?"), vbYes);
    kvtest::click(kvtest::cmdTippBearbeiten(w));
    EXPECT_TRUE(kvtest::cmdTippErstellen(w)->isVisible());
    EXPECT_FALSE(kvtest::control<QPushButton>(w, QStringLiteral("cmdPrognoseÜbertragen"))->isHidden());
}

// A measurement, not a check: run with --gtest_also_run_disabled_tests. Switching through
// the parts of a full tip of the 15-game bet type (every game a three-way) against one plain
// pass over its rows.
class PartSwitchTime : public kvtest::TipWindowFixture {
protected:
    void SetUp() override
    {
        boxes.allowAny(vbNo);
        startProgram(QString(), 15);
    }
    kvtest::MessageBoxResponder boxes;
};

TEST_F(PartSwitchTime, DISABLED_AgainstOnePassOverTheRows)
{
    ASSERT_EQ(g_WETTART_iAnzSpiele, 15);
    frm3TippErstellung* w = openTip(QStringLiteral("VOLL15.TIPP"));
    ASSERT_NE(w, nullptr);
    for (int g = 1; g <= 15; ++g) {
        g_TIPPPLAN_sGrundtipp[g] = QStringLiteral("102");
        g_TIPP_iWegeJeSpiel[g] = 3;
    }
    TIPPPLAN_Wege_Auswerten();
    FILTERUNG_FUNC_logTippZurücksetzenAb(w->runContext(), QStringLiteral("TP"));
    QElapsedTimer t;
    t.start();
    kvtest::click(kvtest::cmdTippErstellen(w));
    const qint64 create = t.nsecsElapsed();
    ASSERT_EQ(g_TIPP_nAnzTippsGespielt, 14348907);

    // The fast plain pass (8-byte words, four accumulators), the best of three.
    qint64 pass = 0;
    unsigned sum = 0;
    for (int i = 0; i < 3; ++i) {
        t.restart();
        sum += unsigned(bench::sequentialPass());
        const qint64 p = std::max<qint64>(t.nsecsElapsed(), 1);
        pass = i == 0 ? p : std::min(pass, p);
    }
    const int order[] = {1, 2, 3, 4, 5, 6, 7, 0};
    qint64 slowest = 0;
    QString each;
    t.restart();
    for (int b : order) {
        QElapsedTimer one;
        one.start();
        kvtest::click(w->cmdProgrammfunktion(b));
        slowest = std::max(slowest, one.nsecsElapsed());
        each += QStringLiteral(" %1 %2").arg(g_MAIN_sFensterKZ).arg(one.nsecsElapsed() / 1e6, 0, 'f', 1);
    }
    const qint64 switches = t.nsecsElapsed() / 8;
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 14348907); // no stage ran
    std::printf("rows created in %.0f ms; plain pass %.2f ms (sum %u); one part switch %.2f ms (slowest %.2f ms); "
                "ratio %.2f\nper part (ms):%s\n",
                create / 1e6, pass / 1e6, sum, switches / 1e6, slowest / 1e6, double(switches) / double(pass),
                qPrintable(each));
}

// The separator line under the thirteenth game: only for "DE15", shortened by a vertical bar.
TEST(SuperGameLine, PlaceFromTheGridMeasures)
{
    GridLineMeasures m;
    m.left = 600;
    m.top = 300;
    m.width = 4000;
    m.headerHeight = 20;
    m.rowHeight = 18;
    m.gridLineWidth = 1;
    m.scrollBarSize = 16;
    EXPECT_TRUE(superGameLine(m, QStringLiteral("DE13")).isNull());
    struct Case {
        int scrollBars;
        bool caption;
        QRect line;
    };
    const Case cases[] = {
        {0, false, QRect(615, 300 + 300 + 13 * 15 * 20, 4000 - 45, 20)},
        {3, false, QRect(615, 300 + 300 + 13 * 15 * 20, 4000 - 240 - 45, 20)},
        {1, true, QRect(615, 300 + 150 + 300 + 13 * 15 * 20, 4000 - 240 - 45, 20)},
        {2, false, QRect(615, 300 + 300 + 13 * 15 * 20, 4000 - 45, 20)},
    };
    for (const Case& c : cases) {
        m.scrollBars = c.scrollBars;
        m.captionVisible = c.caption;
        m.captionHeight = 10;
        EXPECT_EQ(superGameLine(m, QStringLiteral("DE15")), c.line) << c.scrollBars;
    }
}

} // namespace

TEST_F(TipWindowTest, RightClickOnTheRandomReductionShowsItsSimulationRows)
{
    frm3TippErstellung* w = createdNineRowTip(QStringLiteral("2026-11 SIMU.TIPP"));
    ASSERT_NE(w, nullptr);
    kvtest::click(w->cmdProgrammfunktion(7));
    g_ZK_sSimErgebnis[1] = QStringLiteral("09-1\tGES\t1\t36");
    g_ZK_sSimErgebnis[2] = QStringLiteral("09-1\tSUM\t1\t36");
    auto rightClick = [&] {
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
        QApplication::sendEvent(w->filterArea()->randomPanel(), &menu);
        kvtest::processEvents();
    };
    // No leaves everything as it was.
    boxes.expect(QStringLiteral("Simulation"), vbNo);
    rightClick();
    EXPECT_TRUE(w->frameBrevalonSimulation()->isHidden());
    EXPECT_FALSE(w->frameSpielplan()->isHidden());

    boxes.expect(QStringLiteral("Simulation"), vbYes);
    rightClick();
    EXPECT_FALSE(w->frameBrevalonSimulation()->isHidden());
    EXPECT_TRUE(w->frameSpielplan()->isHidden());
    EXPECT_TRUE(w->infoPanel()->isHidden());
    auto* grid = w->findChild<widgets::DataGrid*>(QStringLiteral("gridBrevalonSimulation"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->gridRowCount(), 2);

    // A double click on the grid hides the area again; the rows stay stored.
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &twice);
    kvtest::processEvents();
    EXPECT_TRUE(w->frameBrevalonSimulation()->isHidden());
    EXPECT_FALSE(w->frameSpielplan()->isHidden());
    EXPECT_FALSE(w->infoPanel()->isHidden());
    EXPECT_EQ(g_ZK_sSimErgebnis[2], QStringLiteral("09-1\tSUM\t1\t36"));
}

// The cells typed into in the tip window end their entries through the one check of every grid:
// a result sign longer than its field and a prize quote with a third decimal are told once and
// stay in their cells however the entry ends (keys, another cell, any control of the window, its
// closing); the window stays open and keeps what the cells held.
TEST_F(TipWindowTest, ARefusedEntryIsToldOnceAndStaysHoweverItEnds)
{
    const auto fixtureGrid = [](frm3TippErstellung* w) { return panels::gridSpielplan(*w->fixtureGrid()); };
    const auto hitBalance = [](frm3TippErstellung* w) {
        kvtest::click(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdTrefferbilanzAnzeigenX"));
        return panels::gridTrefferbilanz(*w->infoPanel()->hitBalance());
    };
    const struct {
        const char* what;
        std::function<frm3TippErstellung*()> open;
        std::function<widgets::DataGrid*(frm3TippErstellung*)> grid;
        widgets::ColumnKey key;
        const char* typed;
        const char* told;
    } cases[] = {
        {"result sign", [this] { return createdNineRowTip(QStringLiteral("2026-11 ZEICHEN")); }, fixtureGrid,
         tipwindow::columns::kTotoKZ, "12", "das Feld fasst höchstens 1 Zeichen"},
        {"prize quote", [this] { return evaluatedTip(QStringLiteral("2026-11 QUOTE")); }, hitBalance, testgrid::kQUOTE,
         "1,234", "kein gültiger Wert"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frm3TippErstellung* w = c.open();
        ASSERT_NE(w, nullptr);
        widgets::DataGrid* g = c.grid(w);
        const QString before = g->cellText(3, c.key);
        kvtest::personClicks(g->viewport(), kvtest::cellCentre(g, 3, c.key));
        if (!g->openEditor())
            kvtest::pressKey(g, Qt::Key_F2);
        QLineEdit* e = g->openEditor();
        ASSERT_NE(e, nullptr);
        e->selectAll();
        kvtest::typeKeys(e, QString::fromUtf8(c.typed));
        kvtest::expectRefusedHoweverTheEditEnds(w, g, 3, c.key, QString::fromUtf8(c.typed), QString::fromUtf8(c.told), 5, c.key);
        kvtest::pressKey(g->openEditor(), Qt::Key_Escape);
        kvtest::processEvents();
        EXPECT_EQ(g->cellText(3, c.key), before);
        kvtest::deleteWindows(QStringLiteral("frm3TippErstellung"));
    }
}

// The plan of 15 games in a window too low for all of them (above the main window's status bar
// on a small screen): its last games scroll, never more than two, and they show again whole once
// the window is tall enough.
class TipWindowFifteenGames : public kvtest::TipWindowFixture {
protected:
    void SetUp() override
    {
        boxes.allowAny(vbNo);
        startProgram(QString(), 15);
    }
    kvtest::MessageBoxResponder boxes;
};

TEST_F(TipWindowFifteenGames, ThePlansLastGamesScrollOnlyWhereTheWindowIsTooLow)
{
    ASSERT_EQ(g_WETTART_iAnzSpiele, 15);
    weekFixtureList();
    frm3TippErstellung* w = openTip(QStringLiteral("2026-11 FUENFZEHN.TIPP"));
    ASSERT_NE(w, nullptr);
    const widgets::DataGrid* plan = panels::gridTippplanFürEingabe(*w->planGrid());
    const int row = plan->verticalHeader()->defaultSectionSize();
    // The heights a taller desktop gives the window: the placement would keep it above the
    // status bar of the test's screen.
    widgets::setWindowKeeper({});
    w->setMinimumHeight(700);
    const QWidget* frame = kvtest::control(w, QStringLiteral("frameTippplanFürEingabe"));
    const auto pageRoom = [frame] { // the basis page below the plan
        int room = -1;
        for (const QScrollArea* page : frame->findChildren<QScrollArea*>())
            if (page->isVisible())
                room = std::max(room, page->viewport()->height());
        return room;
    };
    const struct {
        int height, gamesInView;
    } cases[] = {{700 + 2 * row + 40, 15}, {700 + 2 * row, 15}, {700 + row, 14}, {700 + row - 1, 13}, {700, 13}};
    int roomBesideAllGames = -1;
    for (const auto& c : cases) {
        w->resize(w->width(), c.height);
        kvtest::processEvents();
        kvtest::processEvents(); // the plan's new least height, then the frame's layout
        EXPECT_GE(plan->viewport()->height(), c.gamesInView * row) << c.height;
        EXPECT_TRUE(c.gamesInView < 15 || plan->verticalScrollBar()->maximum() == 0) << c.height;
        // Lower than all games need, the plan gives way, not the basis page below it.
        if (c.height == 700 + 2 * row)
            roomBesideAllGames = pageRoom();
        EXPECT_GE(pageRoom(), roomBesideAllGames) << c.height;
    }
    EXPECT_GT(roomBesideAllGames, 0);
    widgets::setWindowKeeper(&core::keepAboveStatusBar);
}
