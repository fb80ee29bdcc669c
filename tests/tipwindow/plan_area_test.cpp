// The plan part of the tip-creation window offscreen: a plan typed into the input grid, a
// game cleared by a double-click, the basis choice (full combination or a system), the
// prognosis choice and the game selection of the block filters' plan grid.
#include "support/clock_random.h"
#include "support/message_box_responder.h"
#include "shell/window_registry.h"
#include "support/panel_controls.h"
#include "support/tip_window_fixture.h"
#include "tipwindow/plan_area.h"
#include "tipwindow/new_tip_presets.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/program_settings_values.h"
#include "filters/block_filter_model.h"
#include "filters/tip_plan_filter_grid.h"
#include "fixtures/fixture_list.h"
#include "fixtures/prediction_state.h"
#include "predictions/prognosis_choice.h"
#include "predictions/prediction_tables.h"
#include "predictions/prognosis_grid.h"
#include "support/ui_helpers.h"
#include "support/tip_window_controls.h"
#include "systems/guarantee_state.h"
#include "systems/systems_state.h"
#include "systems/window_link.h"
#include "tipplan/carry_over.h"
#include "tipplan/plan_model.h"
#include "tipplan/plan_rows.h"
#include "tipplan/row_matrix.h"
#include "tipplan/system_file.h"
#include "tipplan/tip_basis.h"
#include "tipplan/tip_basis_panel.h"
#include "tipplan/tip_plan_input_grid.h"
#include "tipplan/tip_state.h"
#include "test_grid_columns.h"
#include "tipwindow/grid_columns.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <array>
#include <memory>
#include <tuple>

namespace {

void typeKey(QWidget* w, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

// Types signs and Enter ('\n') into the focused grid, key by key.
void typeSigns(QWidget* grid, const char* keys)
{
    for (const char* k = keys; *k; ++k) {
        if (*k == '\n')
            typeKey(grid, Qt::Key_Return, QStringLiteral("\r"));
        else
            typeKey(grid, Qt::Key_0 + (*k - '0'), QString(QLatin1Char(*k)));
    }
}

QPoint planCellCentre(widgets::DataGrid* g, int row, const widgets::ColumnKey& key)
{
    const QModelIndex i = g->model()->index(row - 1, g->columnNumber(key) - 1);
    return g->visualRect(i).center();
}

void mouse(QWidget* w, QEvent::Type type, const QPoint& p)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void mouseClick(QWidget* w, const QPoint& p)
{
    mouse(w, QEvent::MouseButtonPress, p);
    mouse(w, QEvent::MouseButtonRelease, p);
    kvtest::processEvents();
}

void planClickCell(widgets::DataGrid* g, int row, const widgets::ColumnKey& key) { mouseClick(g->viewport(), planCellCentre(g, row, key)); }

// What the mouse gives for a double-click: press, release, double-click, release.
void planDoubleClickCell(widgets::DataGrid* g, int row, const widgets::ColumnKey& key)
{
    const QPoint p = planCellCentre(g, row, key);
    mouseClick(g->viewport(), p);
    mouse(g->viewport(), QEvent::MouseButtonDblClick, p);
    mouse(g->viewport(), QEvent::MouseButtonRelease, p);
    kvtest::processEvents();
}

void clickHeader(widgets::DataGrid* g, const widgets::ColumnKey& key)
{
    QHeaderView* h = g->horizontalHeader();
    const int logical = g->columnNumber(key) - 1;
    const QPoint p(h->sectionViewportPosition(logical) + h->sectionSize(logical) / 2, h->height() / 2);
    mouseClick(h->viewport(), p);
}

class PlanAreaTest : public kvtest::TipWindowFixture {
protected:
    void SetUp() override
    {
        boxes.allowAny(vbNo);
        startProgram(QStringLiteral("Bevorzugte Prognosetabelle=3\n"));
        g_SPIELPLAN_sVAKennung = QStringLiteral("2026-11");
        for (int g = 1; g <= 13; ++g) {
            g_SPIELPLAN_sHeim[g] = QStringLiteral("Heim %1").arg(g);
            g_SPIELPLAN_sGast[g] = QStringLiteral("Gast %1").arg(g);
        }
        window = openTip(QStringLiteral("2026-11 PLAN.TIPP"));
        ASSERT_NE(window, nullptr);
        grid = panels::gridTippplanFürEingabe(*window->planGrid());
    }
    void TearDown() override
    {
        systems::setWindowOpener(&openRegisteredWindow);
        TipWindowFixture::TearDown();
    }

    // Eleven banks "1" and two three-ways typed from game 1 on.
    void typePlan()
    {
        planClickCell(grid, 1, testgrid::kA);
        grid->setFocus();
        for (int g = 1; g <= 11; ++g)
            typeSigns(grid, "1\n");
        typeSigns(grid, "102102");
        window->planGrid()->commitEdit();
        kvtest::processEvents();
    }
    QString shownCounts() const
    {
        return panels::txtAnzBkZwDw(*kvtest::control<tipplan::TipBasisPanel>(window, QStringLiteral("frameTippbasis")), 1)->text() + QLatin1Char('/') + panels::txtAnzBkZwDw(*kvtest::control<tipplan::TipBasisPanel>(window, QStringLiteral("frameTippbasis")), 2)->text()
            + QLatin1Char('/') + panels::txtAnzBkZwDw(*kvtest::control<tipplan::TipBasisPanel>(window, QStringLiteral("frameTippbasis")), 3)->text();
    }

    kvtest::FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 5, 0))};
    kvtest::MessageBoxResponder boxes;
    frm3TippErstellung* window = nullptr;
    widgets::DataGrid* grid = nullptr;
};

TEST_F(PlanAreaTest, PlanTypedRowsCreatedAndAClearedGameTakesItsRowsAlong)
{
    typePlan();
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[11], "1");
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[12], "102");
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[13], "102");
    EXPECT_EQ(shownCounts(), "11/0/2");
    kvtest::click(kvtest::cmdTippErstellen(window));
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 9);

    // A tip built on an own system keeps its plan frame.
    g_TIPP_iBasisSystemart = 4;
    boxes.expect(QStringLiteral("Funktion hier nicht möglich"), vbOK);
    planDoubleClickCell(grid, 12, tipwindow::columns::kRF);
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[12], "102");
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 9);
    g_TIPP_iBasisSystemart = 1;

    // Clearing game 12: the grid, the counts of the basis panel and the rows follow.
    planDoubleClickCell(grid, 12, tipwindow::columns::kRF);
    EXPECT_TRUE(g_TIPPPLAN_sGrundtipp[12].isEmpty());
    EXPECT_TRUE(grid->cellText(12, testgrid::kA).isEmpty());
    EXPECT_EQ(g_TIPP_iWegeJeSpiel[12], 0);
    EXPECT_EQ(shownCounts(), "11/0/1");
    EXPECT_TRUE(g_TIPP_logErzeugenNotwendig);
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 0); // no row of the old plan stays in the tip

    // Leaving the grid while a sign is typed takes the sign and ends the editing.
    planClickCell(grid, 12, testgrid::kA);
    typeSigns(grid, "2");
    window->txtEinsatzJeTipp()->setFocus();
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(grid, &out);
    kvtest::processEvents();
    EXPECT_EQ(window->planGrid()->editRow(), 0);
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[12], "2");
    EXPECT_EQ(shownCounts(), "12/0/1");

    // A click on a sign cell starts its edit, a click on the rank cell ends it.
    planClickCell(grid, 12, testgrid::kA);
    EXPECT_EQ(window->planGrid()->editRow(), 12);
    EXPECT_EQ(window->planGrid()->editColumn(), grid->columnNumber(testgrid::kA));
    planClickCell(grid, 12, tipwindow::columns::kRF);
    EXPECT_EQ(window->planGrid()->editColumn(), grid->columnNumber(tipwindow::columns::kRF));
}

// Counts the key presses that reach the plan grid. A key reaches it once when typed and at
// most once more when it waited its turn; a key handed round for ever would hang the window,
// so past a bound the presses are swallowed (ending the round) and the count tells the fault.
class GridKeyCount : public QObject {
public:
    explicit GridKeyCount(QWidget* grid, int bound) : grid_(grid), bound_(bound) { qApp->installEventFilter(this); }
    ~GridKeyCount() override { qApp->removeEventFilter(this); }
    int presses = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != grid_ || event->type() != QEvent::KeyPress)
            return false;
        return ++presses > bound_;
    }

private:
    QWidget* grid_;
    int bound_;
};

// The window's displays serve its events while a key is handled (the counts and the structure
// do): whenever the grid shows its cells anew, the events waiting meanwhile run, keys included.
class ServingDisplay {
public:
    explicit ServingDisplay(widgets::DataGrid* grid)
        : shown_(QObject::connect(grid->model(), &QAbstractItemModel::modelReset, [this] {
              if (serving_)
                  return;
              serving_ = true;
              QApplication::processEvents();
              serving_ = false;
          }))
    {
    }
    ~ServingDisplay() { QObject::disconnect(shown_); }

private:
    bool serving_ = false;
    QMetaObject::Connection shown_;
};

// A plan typed at any speed is the plan typed: with every key queued before the first is handled,
// and with the window's own work done between two keys, each sign lands in the cell it was
// typed for, over an empty plan and over a plan of three-ways in every game.
struct TypedPlan {
    bool filled; // every game "102" before typing
    const char* keys;
    std::array<const char*, 13> plan;
    const char* counts; // banks/two-ways/three-ways shown
};

const TypedPlan kTypedPlans[] = {
    {false, "1\n1020\n21\n2\n10210\n1\n02\n2101\n0\n120",
     {"1", "102", "0", "21", "2", "102", "10", "1", "02", "210", "1", "0", "120"}, "6/3/4"},
    {false, "1\n12\n210\n", {"1", "12", "210", "", "", "", "", "", "", "", "", "", ""}, "1/1/1"},
    // "1" and Enter move on over signs already there; "2" in B drops the 2 of C, "0" fills C again.
    {true, "1\n12\n210\n", {"102", "120", "102", "102", "102", "102", "102", "102", "102", "102", "102", "102", "102"}, "0/0/13"},
};

// All keys queued in one pass, each waiting while the one before is handled, or one per pass.
enum class Speed { AllAtOnce, WhileBusy, OnePerPass };

class PlanTypingSpeed : public PlanAreaTest, public ::testing::WithParamInterface<std::tuple<int, Speed>> {};

TEST_P(PlanTypingSpeed, APlanTypedAtAnySpeedIsThePlanTyped)
{
    const TypedPlan& c = kTypedPlans[std::get<0>(GetParam())];
    const Speed speed = std::get<1>(GetParam());
    if (c.filled) {
        clickHeader(grid, testgrid::kC); // three-ways in every game, "Nein": not after the prognosis
        ASSERT_EQ(g_TIPPPLAN_sGrundtipp[13], "102");
    }
    const QString keys = QString::fromLatin1(c.keys);
    planClickCell(grid, 1, testgrid::kA);
    grid->setFocus();
    {
        GridKeyCount count(grid, 4 * int(keys.size()));
        ServingDisplay display(grid);
        if (speed == Speed::AllAtOnce) {
            kvtest::typeAllAtOnce(keys);
        } else if (speed == Speed::WhileBusy) {
            kvtest::typeWhileBusy(keys);
        } else {
            for (const QChar k : keys)
                kvtest::typeAllAtOnce(QString(k));
        }
        EXPECT_LE(count.presses, 2 * keys.size()) << "a waiting key was handed round again";
    }
    window->planGrid()->commitEdit();
    kvtest::processEvents();
    for (int g = 1; g <= 13; ++g) {
        EXPECT_EQ(g_TIPPPLAN_sGrundtipp[g], QString::fromLatin1(c.plan[g - 1])) << "game " << g;
        EXPECT_EQ(grid->cellText(g, testgrid::kA) + grid->cellText(g, testgrid::kB) + grid->cellText(g, testgrid::kC),
                  QString::fromLatin1(c.plan[g - 1]))
            << "game " << g;
    }
    EXPECT_EQ(shownCounts(), c.counts);
}

INSTANTIATE_TEST_SUITE_P(FastOrSlow, PlanTypingSpeed,
                         ::testing::Combine(::testing::Range(0, int(std::size(kTypedPlans))),
                                            ::testing::Values(Speed::AllAtOnce, Speed::WhileBusy, Speed::OnePerPass)));

// Keys that wait while a sign is taken go on to where the focus then is: here the editor of
// the rank cell, which passes Enter on to the grid. Each waiting key is handled once; the
// window goes on serving its events.
TEST_F(PlanAreaTest, AKeyThatWaitedIsHandledOnceWhereverItGoes)
{
    clickHeader(grid, testgrid::kC);
    ASSERT_EQ(g_TIPPPLAN_sGrundtipp[1], "102");
    planClickCell(grid, 1, testgrid::kB);
    grid->setFocus();
    QHeaderView* h = grid->horizontalHeader();
    const int rights = h->visualIndex(grid->columnNumber(tipwindow::columns::kRF) - 1) - h->visualIndex(grid->columnNumber(testgrid::kC) - 1);
    ASSERT_GT(rights, 0);
    QList<std::pair<int, QString>> keys{{Qt::Key_2, QStringLiteral("2")}};
    for (int i = 0; i < rights; ++i)
        keys.append({Qt::Key_Right, QString()});
    keys.append({Qt::Key_3, QStringLiteral("3")});
    keys.append({Qt::Key_Return, QStringLiteral("\r")});
    {
        GridKeyCount count(grid, 4 * int(keys.size()));
        ServingDisplay display(grid);
        kvtest::typeWhileBusy(keys);
        EXPECT_LE(count.presses, 2 * keys.size()) << "a waiting key was handed round again";
    }
    kvtest::processEvents();
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[1], "12");
    EXPECT_EQ(grid->cellText(1, testgrid::kA) + grid->cellText(1, testgrid::kB) + grid->cellText(1, testgrid::kC), "12");
    EXPECT_EQ(grid->indexWidget(grid->currentIndex()), nullptr); // the rank's editor closed
}

// A double-click clears a game; the sign cells then take the keys typed, never a text editor
// (not even the one F2 opens in other cells).
TEST_F(PlanAreaTest, ASignCellTakesItsKeysWithoutATextEditor)
{
    clickHeader(grid, testgrid::kC);
    planDoubleClickCell(grid, 2, testgrid::kB);
    ASSERT_TRUE(g_TIPPPLAN_sGrundtipp[2].isEmpty());
    grid->setFocus();
    planClickCell(grid, 2, testgrid::kA);
    kvtest::typeWhileBusy({{Qt::Key_F2, QString()}, {Qt::Key_1, QStringLiteral("1")}, {Qt::Key_2, QStringLiteral("2")},
                           {Qt::Key_Return, QStringLiteral("\r")}});
    window->planGrid()->commitEdit();
    kvtest::processEvents();
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[2], "12");
    EXPECT_EQ(grid->cellText(2, testgrid::kA) + grid->cellText(2, testgrid::kB), "12");
    for (const widgets::ColumnKey& sign : {testgrid::kA, testgrid::kB, testgrid::kC}) {
        planDoubleClickCell(grid, 3, sign);
        EXPECT_EQ(grid->indexWidget(grid->currentIndex()), nullptr) << sign.text().toStdString();
    }
}

TEST_F(PlanAreaTest, BasisKindAndRankFollowEachOther)
{
    typePlan();
    tipplan::TipBasisPanel* b = kvtest::control<tipplan::TipBasisPanel>(window, QStringLiteral("frameTippbasis"));
    EXPECT_EQ(panels::optBasisSystem(*b, 1)->text(), "Vollsystem");
    struct Step {
        const char* control;
        int index;
        int kind, rank;
    };
    const Step steps[] = {
        {"optGarRang", 3, 2, 3},     // a rank of a system on a full combination: standard system
        {"optGarRang", 1, 1, 1},     // rank 1: the full combination
        {"optBasisSystem", 3, 3, 2}, // profi system with rank 1: rank 2
        {"optBasisSystem", 1, 1, 1},
    };
    for (const Step& s : steps) {
        auto* o = QString::fromLatin1(s.control) == QLatin1String("optGarRang") ? panels::optGarRang(*b, s.index) : panels::optBasisSystem(*b, s.index);
        kvtest::click(o);
        EXPECT_EQ(g_TIPP_iBasisSystemart, s.kind) << s.control << s.index;
        EXPECT_EQ(g_TIPP_iBasisGarantie, s.rank) << s.control << s.index;
        EXPECT_TRUE(g_TIPP_logErzeugenNotwendig);
    }
}

TEST_F(PlanAreaTest, SystemChosenInTheOverviewBecomesTheBasis)
{
    // A plan of banks only offers no system for its own ways.
    for (int g = 1; g <= 13; ++g) {
        g_TIPPPLAN_sGrundtipp[g] = QStringLiteral("1");
        g_TIPP_iWegeJeSpiel[g] = 1;
        g_TIPPPLAN_sRangfolge[g] = QString::number(g);
    }
    TIPPPLAN_Wege_Auswerten();
    kvtest::control<QMenu>(window, QStringLiteral("mnuSystemLaden"))->popup(QPoint(0, 0));
    kvtest::processEvents();
    EXPECT_FALSE(kvtest::control<QMenu>(window, QStringLiteral("mnuSystemLaden"))->actions().value(0)->isEnabled());
    EXPECT_TRUE(kvtest::control<QMenu>(window, QStringLiteral("mnuSystemLaden"))->actions().value(0)->text().contains("(0 Zweiwege und 0 Dreiwege)"));
    kvtest::control<QMenu>(window, QStringLiteral("mnuSystemLaden"))->hide();

    // The overview answers with a standard system of two two-ways and one three-way.
    int opened = 0;
    QString answer = QStringLiteral("<KV3-ORDNER>\\StandardSysteme\\S3-02-01.SYSTEM");
    systems::setWindowOpener([&](const QString& name) {
        EXPECT_EQ(name, "frm3SystemUebersicht");
        EXPECT_TRUE(g_SYSTEM_logZeigeVoll && g_SYSTEM_logZeigeStandard && g_SYSTEM_logZeigeProfi && g_SYSTEM_logZeigeEigen);
        EXPECT_EQ(g_SYSTEM_iAnzeigeUmfang, 1);
        ++opened;
        g_SYSTEM_iAuswahlZW = 2;
        g_SYSTEM_iAuswahlDW = 1;
        g_SYSTEM_iAuswahlBasisSystemKZ = 2;
        g_SYSTEM_iAuswahlGarantieRangKZ = 3;
        g_SYSTEM_nAnzReihen = 4;
        g_SYSTEM_sAuswahlPfad = answer;
        return true;
    });
    kvtest::click(kvtest::control<QPushButton>(window, QStringLiteral("cmdSystemLaden")));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(g_TIPP_sUrsprung, answer);
    EXPECT_EQ(g_TIPP_iBasisSystemart, 2);
    EXPECT_EQ(g_TIPP_iBasisGarantie, 3);
    EXPECT_EQ(g_TIPP_iAnzBänke, 10);
    EXPECT_EQ(g_TIPP_iAnzZweiwege, 2);
    EXPECT_EQ(g_TIPP_iAnzDreiwege, 1);
    int ways[4] = {};
    for (int g = 1; g <= 13; ++g)
        ++ways[std::clamp(g_TIPP_iWegeJeSpiel[g], 0, 3)];
    EXPECT_EQ(ways[1], 10);
    EXPECT_EQ(ways[2], 2);
    EXPECT_EQ(ways[3], 1);

    // A system of the plan's own ways keeps the user's positions.
    std::swap(g_TIPPPLAN_sGrundtipp[1], g_TIPPPLAN_sGrundtipp[13]);
    std::swap(g_TIPP_iWegeJeSpiel[1], g_TIPP_iWegeJeSpiel[13]);
    TIPPPLAN_Wege_Auswerten();
    const QString first = g_TIPPPLAN_sGrundtipp[1];
    answer = QStringLiteral("<KV3-ORDNER>\\StandardSysteme\\S2-02-01.SYSTEM");
    kvtest::click(kvtest::control<QPushButton>(window, QStringLiteral("cmdSystemLaden")));
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[1], first);

    EXPECT_EQ(g_TIPP_iBasisSystemart, 2);

    // The guarantee table is asked for the tip's basis.
    QString asked;
    systems::setWindowOpener([&](const QString& name) {
        asked = name;
        EXPECT_TRUE(g_GARANTIE_logAufrufVonAussen);
        EXPECT_EQ(g_GARANTIE_iBasisSystemKZ, 2);
        EXPECT_EQ(g_GARANTIE_nAnzZW, 2);
        EXPECT_EQ(g_GARANTIE_nAnzDW, 1);
        EXPECT_EQ(g_GARANTIE_nAnzWege, 3);
        EXPECT_EQ(g_GARANTIE_sPfad, g_TIPP_sUrsprung);
        return true;
    });
    auto* basis = kvtest::control<tipplan::TipBasisPanel>(window, QStringLiteral("frameTippbasis"));
    panels::cmdGarantieTabelle(*basis)->setEnabled(true);
    kvtest::click(panels::cmdGarantieTabelle(*basis));
    EXPECT_EQ(asked, "frm3Garantie");
    // The command hands the focus to the first program function.
    EXPECT_TRUE(window->cmdProgrammfunktion(0)->hasFocus());
    EXPECT_FALSE(g_GARANTIE_logAufrufVonAussen);

    // Closing the overview without a choice changes nothing; an imported tip has no system.
    systems::setWindowOpener([&](const QString&) { return ++opened > 0; });
    const QString origin = g_TIPP_sUrsprung;
    g_TIPP_logErzeugenNotwendig = false;
    kvtest::click(kvtest::control<QPushButton>(window, QStringLiteral("cmdSystemLaden")));
    EXPECT_EQ(g_TIPP_sUrsprung, origin);
    EXPECT_FALSE(g_TIPP_logErzeugenNotwendig);
    g_TIPP_iBasisSystemart = 5;
    boxes.expect(QStringLiteral("Aufruf nicht möglich"), vbOK);
    const int before = opened;
    kvtest::click(kvtest::control<QPushButton>(window, QStringLiteral("cmdSystemLaden")));
    EXPECT_EQ(opened, before);
}

TEST_F(PlanAreaTest, PrognosisChoiceSetsTheTableField)
{
    QComboBox* field = kvtest::control<QComboBox>(window, QStringLiteral("txtPrognTab"));
    // A new tip made without a prediction.
    EXPECT_TRUE(kvtest::control<QRadioButton>(window, QStringLiteral("optPrognoseArt_%1").arg(0))->isChecked());
    EXPECT_FALSE(field->isEnabled());
    EXPECT_TRUE(field->currentText().isEmpty());
    struct Case {
        int option;
        bool enabled;
        const char* letter;
        int table;
    };
    const Case cases[] = {{0, false, "", 0}, {2, true, "C", 3}, {3, true, "C", 9}, {1, false, "", 13}};
    for (const Case& c : cases) {
        kvtest::click(kvtest::control<QRadioButton>(window, QStringLiteral("optPrognoseArt_%1").arg(c.option)));
        EXPECT_EQ(field->isEnabled(), c.enabled) << c.option;
        EXPECT_EQ(field->currentText(), c.letter) << c.option;
        EXPECT_EQ(g_PROGNOSE_iTabElementNrAnzeige, c.table) << c.option;
        EXPECT_EQ(g_PROGNOSE_iOptionNrTippplan, c.option);
    }
    // A decided game's rank takes the colour of the class its result hit, while the box is ticked.
    PROGNOSE_Ergebnistabelle_Zurücksetzen(0); // neutral order 1, 0, 2 in every game
    kvtest::click(kvtest::control<QRadioButton>(window, QStringLiteral("optPrognoseArt_%1").arg(0)));
    g_SPIELPLAN_sTotoKZ[1] = QStringLiteral("1");
    kvtest::click(kvtest::control<QCheckBox>(window, QStringLiteral("chkRangfolgeFärben"))); // off
    EXPECT_NE(kvtest::control<widgets::DataGrid>(window, QStringLiteral("gridPrognose"))->cellBackColor(1, tipwindow::columns::kRF), QColor(0, 255, 0));
    kvtest::click(kvtest::control<QCheckBox>(window, QStringLiteral("chkRangfolgeFärben"))); // on
    EXPECT_EQ(kvtest::control<widgets::DataGrid>(window, QStringLiteral("gridPrognose"))->cellBackColor(1, tipwindow::columns::kRF), QColor(0, 255, 0));
    EXPECT_NE(kvtest::control<widgets::DataGrid>(window, QStringLiteral("gridPrognose"))->cellBackColor(2, tipwindow::columns::kRF), QColor(0, 255, 0));

    // Preset rules outside the window: a letter typed in the field wins over the preferred one.
    EXPECT_EQ(predictions::presetTable(3, QStringLiteral("F")).table, 12);
    EXPECT_EQ(predictions::presetTable(2, QStringLiteral("Z")).table, 1);

    // The automatic asks first; No leaves it off and the transfer buttons usable.
    EXPECT_TRUE(kvtest::control<QCheckBox>(window, QStringLiteral("chkAutomatik"))->isEnabled());
    boxes.expect(QStringLiteral("Soll die automatische Prognosen-Übertragung wirklich aktiviert werden?"), vbNo);
    kvtest::click(kvtest::control<QCheckBox>(window, QStringLiteral("chkAutomatik")));
    EXPECT_FALSE(kvtest::control<QCheckBox>(window, QStringLiteral("chkAutomatik"))->isChecked());
    EXPECT_TRUE(kvtest::control<QPushButton>(window, QStringLiteral("cmdPrognoseÜbertragen"))->isEnabled());
}

TEST_F(PlanAreaTest, NewTipTakesThePreferredPrognosisWithItsTable)
{
    g_USER_iBevorzugtePrognoseart = 3;
    window->newTipPresets()->preset();
    EXPECT_TRUE(kvtest::control<QRadioButton>(window, QStringLiteral("optPrognoseArt_%1").arg(3))->isChecked());
    EXPECT_EQ(kvtest::control<QComboBox>(window, QStringLiteral("txtPrognTab"))->currentText(), "C");
    EXPECT_TRUE(kvtest::control<QComboBox>(window, QStringLiteral("txtPrognTab"))->isEnabled());
    EXPECT_EQ(g_PROGNOSE_iTabellenNr, 3);
    EXPECT_EQ(g_PROGNOSE_iTabElementNr, 9);
    EXPECT_EQ(g_PROGNOSE_iTabElementNrAnzeige, 9);
}

TEST_F(PlanAreaTest, NewTipTakesThePrognosisChosenForItsList)
{
    g_USER_iBevorzugtePrognoseart = 3; // table C by the program settings
    const struct {
        const char* option;
        const char* letter;
        int tipOption;
        const char* field;
        int table;
    } cases[] = {
        {"0", "0", 3, "C", 9}, // none chosen for the list: the preferred one
        {"3", "1", 3, "A", 7},
        {"2", "2", 2, "B", 2},
        {"1", "0", 1, "", 13},
    };
    ASSERT_FALSE(g_TIPPDATEI_sSpielplanNeuerTipp.isEmpty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Prognose Option Nummer"), QString::fromLatin1(c.option), g_TIPPDATEI_sSpielplanNeuerTipp);
        INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Prognose Tabelle Nummer"), QString::fromLatin1(c.letter), g_TIPPDATEI_sSpielplanNeuerTipp);
        window->newTipPresets()->preset();
        EXPECT_TRUE(kvtest::control<QRadioButton>(window, QStringLiteral("optPrognoseArt_%1").arg(c.tipOption))->isChecked());
        EXPECT_EQ(kvtest::control<QComboBox>(window, QStringLiteral("txtPrognTab"))->currentText(), QString::fromLatin1(c.field));
        EXPECT_EQ(g_PROGNOSE_iOptionNr, c.tipOption);
        EXPECT_EQ(g_PROGNOSE_iTabElementNr, c.table);
    }
}

// A new tip set up with the odds of table A chosen for its list keeps that prognosis when the
// hint's "Nein" empties its plan. Stored under another name, its part shown anew shows the
// prognosis it was made with, not "keine Prognose" beside "aufgrund dieser Prognose".
TEST_F(PlanAreaTest, ANewTipWithAnEmptiedPlanShowsItsPrognosisAfterAPartSwitch)
{
    INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Prognose Option Nummer"), QStringLiteral("3"), g_TIPPDATEI_sSpielplanNeuerTipp);
    INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Prognose Tabelle Nummer"), QStringLiteral("1"), g_TIPPDATEI_sSpielplanNeuerTipp);
    const auto option = [this](int i) { return kvtest::control<QRadioButton>(window, QStringLiteral("optPrognoseArt_%1").arg(i)); };
    window->newTipPresets()->preset();
    ASSERT_TRUE(option(3)->isChecked());
    boxes.expect(QStringLiteral("Hinweise für die Erstellung des neuen Toto-Tipps"), vbNo);
    window->newTipPresets()->showHint();
    EXPECT_TRUE(option(0)->isChecked()); // the empty plan shows no prognosis
    EXPECT_EQ(g_PROGNOSE_iOptionNr, 3);
    EXPECT_EQ(g_PROGNOSE_iTabellenNr, 1);
    EXPECT_EQ(g_PROGNOSE_iTabElementNr, 7);
    g_TIPP_sAktTippMitPfad = g_WETTART_sTippOrdner + QStringLiteral("2026-11 PLAN-1.TIPP");
    kvtest::click(window->cmdProgrammfunktion(1));
    EXPECT_TRUE(option(3)->isChecked());
    EXPECT_EQ(kvtest::control<QComboBox>(window, QStringLiteral("txtPrognTab"))->currentText(), "A");
    EXPECT_EQ(kvtest::control<QLabel>(window, QStringLiteral("lblHinweisPrognose"))->text(), "Der Tipp wurde aufgrund dieser Prognose erstellt!");
}

TEST_F(PlanAreaTest, PrognosisTransferAsksWhetherTheRowsStayAndMakesTheChoiceTheTips)
{
    typePlan();
    kvtest::click(kvtest::control<QRadioButton>(window, QStringLiteral("optPrognoseArt_%1").arg(1)));
    EXPECT_EQ(kvtest::control<QLabel>(window, QStringLiteral("lblHinweisPrognose"))->text(), "Hinweis: Tipp wurde mit anderer Prognose erstellt!");
    ASSERT_TRUE(kvtest::control<QPushButton>(window, QStringLiteral("cmdPrognoseÜbertragen"))->isEnabled());
    for (int answer : {vbYes, vbNo}) {
        boxes.expect(QStringLiteral("Prognose übertragen ohne Tipps zu verändern"), answer);
        kvtest::click(kvtest::control<QPushButton>(window, QStringLiteral("cmdPrognoseÜbertragen")));
        EXPECT_FALSE(g_PROGNOSE_logOhneTippreihenÜbertragung); // used once, then cleared
    }
    EXPECT_EQ(g_PROGNOSE_iOptionNr, 1);
    EXPECT_EQ(g_PROGNOSE_iTabElementNr, 13);
    EXPECT_EQ(g_TIPP_iAnzBänke, 11);
    EXPECT_EQ(g_TIPP_iAnzDreiwege, 2);
    kvtest::click(kvtest::control<QRadioButton>(window, QStringLiteral("optPrognoseArt_%1").arg(1)));
    EXPECT_EQ(kvtest::control<QLabel>(window, QStringLiteral("lblHinweisPrognose"))->text(), "Der Tipp wurde aufgrund dieser Prognose erstellt!");

    // With the automatic on, a choice transfers at once; the first sign typed by hand ends it.
    boxes.expect(QStringLiteral("Soll die automatische Prognosen-Übertragung wirklich aktiviert werden?"), vbYes);
    kvtest::click(kvtest::control<QCheckBox>(window, QStringLiteral("chkAutomatik")));
    EXPECT_TRUE(kvtest::control<QCheckBox>(window, QStringLiteral("chkAutomatik"))->isChecked());
    EXPECT_FALSE(kvtest::control<QPushButton>(window, QStringLiteral("cmdPrognoseÜbertragen"))->isEnabled());
    boxes.expect(QStringLiteral("Automatik wurde deaktiviert"), vbOK);
    planClickCell(grid, 1, testgrid::kA);
    grid->setFocus();
    typeSigns(grid, "2");
    EXPECT_FALSE(kvtest::control<QCheckBox>(window, QStringLiteral("chkAutomatik"))->isChecked());
    EXPECT_TRUE(kvtest::control<QPushButton>(window, QStringLiteral("cmdPrognoseÜbertragen"))->isEnabled());
}

TEST_F(PlanAreaTest, PrognosisTransferOnAnImportedTipCarriesTheRowsWithTheirGamesByRank)
{
    // An imported tip: games 1..3 play "10" (rank 2), "102" (rank 1) and "1" (rank 3), the
    // other games banks "1" at their own rank; three rows of its own.
    const char* const baseTips[] = {"10", "102", "1"};
    const char* const ranks[] = {"2", "1", "3"};
    for (int g = 1; g <= 13; ++g) {
        g_TIPPPLAN_sGrundtipp[g] = g <= 3 ? QString::fromLatin1(baseTips[g - 1]) : QStringLiteral("1");
        g_TIPP_iWegeJeSpiel[g] = int(g_TIPPPLAN_sGrundtipp[g].size());
    }
    TIPPPLAN_Wege_Auswerten();
    for (int g = 1; g <= 13; ++g)
        g_TIPPPLAN_sRangfolge[g] = g <= 3 ? QString::fromLatin1(ranks[g - 1]) : QString::number(g);
    g_TIPP_iBasisSystemart = 5;
    TIPP_Vollvariation_Zurücksetzen(true);
    VollVariationTippPlan(13, 255);
    const QString banks(10, u'1');
    for (const char* row : {"101", "021", "111"})
        vvTipp.state(MAIN_FUNC_nReihenNrAusText(QString::fromLatin1(row) + banks)) = 0;
    g_TIPP_nAnzTippsVorTZ = g_TIPP_nAnzTippsGespielt = 3;
    TIPPPLAN_Tippplan_Merken();

    // The prediction plays 1, 0, 2 in every game and ranks the games by their numbers: the
    // transfer puts the rank-1 entry "102" on game 1 and "10" on game 2, and each row keeps
    // the class of its sign in the game that moved.
    PROGNOSE_Ergebnistabelle_Zurücksetzen(0);
    kvtest::click(kvtest::control<QRadioButton>(window, QStringLiteral("optPrognoseArt_0")));
    boxes.expect(QStringLiteral("Prognose übertragen ohne Tipps zu verändern"), vbNo);
    kvtest::click(kvtest::control<QPushButton>(window, QStringLiteral("cmdPrognoseÜbertragen")));
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[1], "102");
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[2], "10");
    QStringList played;
    for (std::ptrdiff_t r = 1; r <= vvTipp.lastRow(); ++r)
        if (vvTipp.state(r) == 0) {
            QString text;
            for (int g = 1; g <= 13; ++g)
                text += QChar(u'0' + vvTipp(r, g));
            played << text;
        }
    played.sort();
    EXPECT_EQ(played, QStringList({"011" + banks, "111" + banks, "201" + banks}));
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 3);
}

TEST_F(PlanAreaTest, HeaderOfTheFilterPlanGridSelectsAndDeselectsAllGames)
{
    typePlan();
    g_BLOCKFILTER_iAktBlockNr[0] = 1;
    kvtest::click(window->cmdProgrammfunktion(1));
    ASSERT_EQ(g_BLOCKFILTER_iFilterArtNr, 0);
    const int b = g_BLOCKFILTER_iAktBlockNr[0];
    ASSERT_GE(b, 1);
    widgets::DataGrid* fg = kvtest::control<widgets::DataGrid>(window, QStringLiteral("gridTippplanImFilterfenster"));
    EXPECT_EQ(fg->columnCaption(tipwindow::columns::kSpielauswahl), "+");
    clickHeader(fg, tipwindow::columns::kSpielauswahl);
    for (int g = 1; g <= 13; ++g)
        EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[0][b][g], 1) << g;
    EXPECT_EQ(fg->columnCaption(tipwindow::columns::kSpielauswahl), "-");
    clickHeader(fg, tipwindow::columns::kSpielauswahl);
    for (int g = 1; g <= 13; ++g)
        EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[0][b][g], 0) << g;
    EXPECT_EQ(fg->columnCaption(tipwindow::columns::kSpielauswahl), "+");

    // A click on a game's row toggles that game alone.
    planClickCell(fg, 4, tipwindow::columns::kRF);
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[0][b][4], 1);
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[0][b][5], 0);
    planClickCell(fg, 4, tipwindow::columns::kRF);
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[0][b][4], 0);
}

} // namespace

