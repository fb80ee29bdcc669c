// The tip plan on a real desktop as a player types into it: a new tip takes the keys typed at
// once into its first cell, and after typing into the plan one quick click on a button of the
// window acts (press and release both waiting, as the X server brings them).
#include "core/bettype_values.h"
#include "filters/block_filter_model.h"
#include "fixtures/fixture_file.h"
#include "support/clock_random.h"
#include "support/desktop_steps.h"
#include "support/file_dialog_responder.h"
#include "support/panel_controls.h"
#include "support/shown_box_responder.h"
#include "support/tip_window_controls.h"
#include "support/tip_window_fixture.h"
#include "tipplan/plan_model.h"
#include "tipplan/tip_state.h"
#include "tipwindow/frm3tipperstellung.h"
#include "widgets/data_grid.h"
#include "test_grid_columns.h"

#include <QPushButton>
#include <gtest/gtest.h>
#include <functional>

namespace {

class DesktopPlanKeys : public kvtest::TipWindowFixture {
protected:
    void SetUp() override
    {
        KV_DESKTOP_ONLY();
        startProgram();
        // This week's list, without results.
        weekFixtureList();
        ASSERT_TRUE(TIPPINI_Spielplan_Schreiben(fixtures::kAktuellerSpielplan,
                                                g_WETTART_sSpielplanOrdner + QStringLiteral("DE13-SPIELPLAN-2026-11.INI"), 0));
    }
    kvtest::FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 5, 0))};
    kvtest::FileDialogResponder dialogs;
};

QString planRow(widgets::DataGrid* plan, int g)
{
    return plan->cellText(g, testgrid::kA) + plan->cellText(g, testgrid::kB) + plan->cellText(g, testgrid::kC);
}

// A click into cell A of game `g`, and the keys typed there.
void typeIntoGame(widgets::DataGrid* plan, int g, const QString& keys)
{
    const QModelIndex cell = plan->model()->index(g - 1, plan->columnNumber(testgrid::kA) - 1);
    kvtest::DesktopUser::click(plan->viewport(), Qt::LeftButton, plan->visualRect(cell).center());
    kvtest::DesktopUser::type(keys);
}

// Each case a new tip, its hint answered Yes, its plan typed as a player does, then one click.
struct QuickClickCase {
    const char* what;
    std::function<QWidget*(frm3TippErstellung*)> button;
    bool onCaption; // a person clicks the caption of a button with a menu arrow
    const char* box;  // the question the click brings; none: `acted` tells
    std::function<bool()> acted;
    bool rowsCreated; // when the window is closed
};

TEST_F(DesktopPlanKeys, KeysTypedAtOnceLandAndOneClickOnAButtonActs)
{
    using kvtest::DesktopUser;
    const QuickClickCase cases[] = {
        {"Schließen", [](frm3TippErstellung* w) { return w->cmdProgrammfunktion(10); }, false,
         "Soll das Programm vorerst noch nicht verlassen werden,", {}, false},
        {"Tippzeich.-Filter", [](frm3TippErstellung* w) { return w->cmdProgrammfunktion(1); }, false, nullptr,
         [] { return g_BLOCKFILTER_iProgrammfunktion == 1; }, false},
        {"Tippreihen erstellen", [](frm3TippErstellung* w) { return kvtest::cmdTippErstellen(w); }, false, nullptr,
         [] { return g_TIPP_nAnzTippsGespielt > 0; }, true},
        {"Speichern", [](frm3TippErstellung* w) { return kvtest::tipFileControl<QWidget>(w, QStringLiteral("cmdTippSpeichern")); },
         true, "Soll der Tipp vorerst noch nicht gespeichert,", {}, false},
    };
    kvtest::ShownBoxResponder boxes;
    DesktopUser user;
    int n = 0;
    for (const QuickClickCase& c : cases) {
        const QString name = QStringLiteral("TASTEN%1").arg(++n);
        user.in(QStringLiteral("frm3Main"), [&, name](QWidget*) {
            dialogs.answer(g_WETTART_sTippOrdner + name);
            boxes.expect(QStringLiteral("Hinweise für die Erstellung des neuen Toto-Tipps"), QStringLiteral("cmdJa"));
            kvtest::chooseMainMenu(mainWindow(), 1, QStringLiteral("Neuen Tipp anlegen"));
        });
        user.in(QStringLiteral("frm3TippErstellung"), [&, name](QWidget* window) {
            SCOPED_TRACE(c.what);
            auto* w = static_cast<frm3TippErstellung*>(window);
            widgets::DataGrid* plan = panels::gridTippplanFürEingabe(*w->planGrid());
            // No click first: the keys go where the window shows the cursor.
            DesktopUser::type(QStringLiteral("1\n12\n210\n"));
            EXPECT_EQ(planRow(plan, 1), QStringLiteral("1"));
            EXPECT_EQ(planRow(plan, 2), QStringLiteral("12"));
            EXPECT_EQ(planRow(plan, 3), QStringLiteral("210"));
            // Typed into the plan, the grid left as the typing leaves it, then one click.
            typeIntoGame(plan, 4, QStringLiteral("102\n1\n10\n"));
            QWidget* button = c.button(w);
            if (c.box)
                boxes.expect(QString::fromUtf8(c.box), QStringLiteral("cmdAbbrechen"));
            const qsizetype asked = boxes.texts().size();
            DesktopUser::quickClick(button, c.onCaption ? QPoint(8, button->height() / 2) : QPoint(-1, -1));
            const bool acted = c.box ? boxes.texts().size() == asked + 1 : c.acted();
            EXPECT_TRUE(acted) << "the first click did nothing";
            if (!acted) {
                w->QDialog::done(QDialog::Rejected); // the road goes on without asking the window
                return;
            }
            EXPECT_EQ(planRow(plan, 4), QStringLiteral("102"));
            // Closed without saving.
            if (c.rowsCreated)
                boxes.expect(QStringLiteral("Soll der Tipp ") + name + QStringLiteral(" gespeichert werden?"), QStringLiteral("cmdNein"));
            else
                boxes.expect(QStringLiteral("Soll das Programm vorerst noch nicht verlassen werden,"), QStringLiteral("cmdNein"));
            DesktopUser::click(w->cmdProgrammfunktion(10));
        });
    }
    user.in(QStringLiteral("frm3Main"), [](QWidget*) {});
    ASSERT_TRUE(user.run());
}

} // namespace
