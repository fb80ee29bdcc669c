#pragma once
// Tests of the tip-creation window: the program started in a fresh program folder (German
// 13-game bet type) with its main window, the week's fixture list, the window opened from the
// main window. The windows go before the program at the end of each test.
#include "core/bettype_values.h"
#include "core/recent_tips.h"
#include "evaluation/tip_fixture_grid.h"
#include "filters/block_filter_panel.h"
#include "filters/pipeline.h"
#include "fixtures/fixture_file.h"
#include "fixtures/fixture_list.h"
#include "platform/path_resolver.h"
#include "shell/frm3main.h"
#include "support/filter_controls.h"
#include "support/panel_controls.h"
#include "support/program_start.h"
#include "support/tip_window_controls.h"
#include "support/ui_helpers.h"
#include "tipfiles/tipfiles_state.h"
#include "tipplan/plan_model.h"
#include "tipplan/tip_state.h"
#include "tipwindow/frm3tipperstellung.h"
#include "tipwindow/tip_file_panel.h"
#include "tipwindow/win_evaluation_panel.h"
#include "tipwindow/filter_area.h"
#include "tipwindow/fixture_list_button.h"
#include "tipwindow/grid_columns.h"
#include "widgets/twips.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace kvtest {

class TipWindowFixture : public ::testing::Test {
public:
    // The week's fixture list and the plans are open to other suites that fill a tip alike.

    // The week's fixture list in memory: 13 games with their teams and the prize quotes.
    static void weekFixtureList()
    {
        g_SPIELPLAN_sVAKennung = QStringLiteral("2026-11");
        for (int g = 1; g <= 13; ++g) {
            g_SPIELPLAN_sLandKZ[g] = QStringLiteral("D");
            g_SPIELPLAN_sHeim[g] = QStringLiteral("Heim %1").arg(g);
            g_SPIELPLAN_sGast[g] = QStringLiteral("Gast %1").arg(g);
        }
        const double quotes[] = {0, 10000, 100, 10, 1, 0.5, 0, 0};
        for (int r = 1; r <= 7; ++r)
            g_SPIELPLAN_dGewinnquote[r] = quotes[r];
    }

    // Eleven banks "1" and two three-ways: nine rows once created.
    static void nineRowPlan(frm3TippErstellung* w)
    {
        for (int g = 1; g <= 13; ++g) {
            g_TIPPPLAN_sGrundtipp[g] = g <= 11 ? QStringLiteral("1") : QStringLiteral("102");
            g_TIPP_iWegeJeSpiel[g] = g <= 11 ? 1 : 3;
        }
        TIPPPLAN_Wege_Auswerten();
        FILTERUNG_FUNC_logTippZurücksetzenAb(w->runContext(), QStringLiteral("TP"));
    }

    // Set in the window as a user sets them: block 1 of the sign filter over every game with at
    // most `twos` signs "2", and the random reduction to `rows` rows by a plain draw. The window
    // shows the random reduction's part afterwards.
    static void twosAtMostAndRandomRows(frm3TippErstellung* w, int twos, int rows)
    {
        click(w->cmdProgrammfunktion(1));
        widgets::DataGrid* blocks = filtercontrols::gridFilterblöcke(*w->filterArea()->blockPanel());
        const int column = blocks->columnNumber(widgets::ColumnKey::numbered(u"FB", 1));
        ASSERT_GT(column, 0);
        clickAt(blocks->viewport(), Qt::RightButton, blocks->visualRect(blocks->model()->index(0, column - 1)).center());
        typeText(w->filterArea()->blockPanel()->txtMax(3), QString::number(twos));
        click(w->cmdProgrammfunktion(7));
        click(panels::optZKFilterungOnOff(*w->filterArea()->randomPanel(), 1));
        click(panels::optZKWunschPrz(*w->filterArea()->randomPanel(), 0));
        typeText(panels::txtZKVorgabeTipps(*w->filterArea()->randomPanel()), QString::number(rows));
    }

    // Three-ways in every game of the bet type: the full variation once created.
    static void fullPlan(frm3TippErstellung* w)
    {
        for (int g = 1; g <= g_WETTART_iAnzSpiele; ++g) {
            g_TIPPPLAN_sGrundtipp[g] = QStringLiteral("102");
            g_TIPP_iWegeJeSpiel[g] = 3;
        }
        TIPPPLAN_Wege_Auswerten();
        FILTERUNG_FUNC_logTippZurücksetzenAb(w->runContext(), QStringLiteral("TP"));
    }

protected:
    // `allgemein`: further lines of [ALLGEMEIN] in the program settings; `games` of the bet type.
    void startProgram(const QString& allgemein = QString(), int games = 13)
    {
        program_ = std::make_unique<StartedProgram>(folder, allgemein, games);
        ASSERT_TRUE(program_->started());
    }
    void TearDown() override
    {
        deleteWindows(QStringLiteral("frm3TippErstellung"));
        program_.reset();
    }

    // The tip window shown, or nullptr.
    static frm3TippErstellung* shownTipWindow()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frm3TippErstellung") && w->isVisible())
                return static_cast<frm3TippErstellung*>(w);
        return nullptr;
    }

    // Opens the tip window from the main window on the tip `name` of the tips folder (a new
    // tip when it does not exist); nullptr when no window shows.
    // A new tip takes its list from the disk: a list set in memory (weekFixtureList) is stored
    // and named as the list of the new tip, as the new-tip command names one.
    frm3TippErstellung* openTip(const QString& name)
    {
        g_TIPP_sAktTippMitPfad = g_WETTART_sTippOrdner + name;
        if (!g_SPIELPLAN_sVAKennung.isEmpty() && !platform::fileExists(g_TIPP_sAktTippMitPfad)) {
            const QString list = newTipLists_.filePath(QStringLiteral("LISTE-DES-NEUEN-TIPPS.INI"));
            EXPECT_TRUE(TIPPINI_Spielplan_Schreiben(fixtures::kAktuellerSpielplan, list, 0));
            g_TIPPDATEI_sSpielplanNeuerTipp = list;
        }
        program_->mainWindow()->MAIN_Tippfenster_Oeffnen(QStringLiteral("TP"), true);
        processEvents();
        // The arrangement is checked at the size the window is drawn for, below the least size
        // its parts need on the screen.
        frm3TippErstellung* w = shownTipWindow();
        if (w) {
            windowMinimum_ = w->minimumSize();
            const QSize drawn(widgets::twipsToPixels(15360), widgets::twipsToPixels(9030));
            w->setMinimumSize(drawn);
            w->resize(drawn);
            processEvents();
        }
        return w;
    }

    // A new tip `name` of the week's 13 games with eleven banks "1" and two three-ways, its
    // nine rows created with the window's button; nullptr when no window shows.
    frm3TippErstellung* tipWithNineRows(const QString& name)
    {
        weekFixtureList();
        frm3TippErstellung* w = openTip(name);
        if (!w)
            return nullptr;
        nineRowPlan(w);
        click(kvtest::cmdTippErstellen(w));
        return w;
    }

    // The tip of tipWithNineRows with every home side winning and the win evaluation shown;
    // nullptr when no window shows.
    frm3TippErstellung* evaluatedTip(const QString& name)
    {
        frm3TippErstellung* w = tipWithNineRows(name);
        if (!w)
            return nullptr;
        for (int g = 1; g <= 13; ++g)
            w->fixtureGrid()->enterResult(g, tipwindow::columns::kTorErg, QStringLiteral("2:1"));
        click(w->cmdProgrammfunktion(8));
        return w;
    }

    // The program's main window (nullptr before startProgram).
    frm3Main* mainWindow() const { return program_ ? program_->mainWindow() : nullptr; }
    // An entry of the main window's menu bar, chosen with the mouse.
    void mainMenu(int button, int item) { program_->chooseMenu(button, item); }

    TempProgramFolder folder;

    QSize windowMinimum_; // the least size of the window openTip opened, as the window set it

private:
    std::unique_ptr<StartedProgram> program_;
    QTemporaryDir newTipLists_; // outside the program folder, where no window lists it
};

} // namespace kvtest
