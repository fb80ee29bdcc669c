/*
 * Checks the hints that controls carry in their tags and the captions built for windows. A tag is
 * a prefix, a comma and a hint; the tests feed such tags in and read back the status bar panels of
 * a stub main window or the tooltips of the controls. The title test sets global values first,
 * then reads the captions of a window and of the main window. Each test that reads panels creates
 * the stub before it calls the code it checks.
 */
#include "core/bettype_values.h"
#include "platform/path_resolver.h"
#include "core/control_hints.h"
#include "core/main_state.h"
#include "core/window_titles.h"
#include "platform/program_folder.h"
#include "support/ui_helpers.h"
#include "widgets/basic_controls.h"
#include "widgets/control_tags.h"
#include "widgets/data_grid.h"
#include "widgets/text_box.h"
#include "support/main_window_stub.h"

#include <QDialog>
#include <QDir>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The hint is what follows the first comma, so later commas belong to it: "0,Minimum, Maximum,
// Linie" shows "Minimum, Maximum, Linie". With nothing after the comma panel 2 still gets its
// label; without a comma both panels end up empty.
TEST(ControlHints, TagGoesToPanelsTwoAndThree)
{
    kvtest::MainWindowStub main;
    struct Case {
        const char* tag;
        const char* panel2;
        const char* panel3;
    };
    const Case cases[] = {
        {"0,Programmteil verlassen - Rückkehr ins Menü", "Programm-Funktion: ", "Programmteil verlassen - Rückkehr ins Menü"},
        {"0,Minimum, Maximum, Linie", "Programm-Funktion: ", "Minimum, Maximum, Linie"},
        {"0,", "Programm-Funktion: ", ""},
        {"ohne Komma", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        // Both panels start with a leftover text, so an empty expectation proves that the call
        // cleared them and did not just leave them alone.
        main.findChild<QLabel*>(QStringLiteral("StatusBar1_Panel2"))->setText(QStringLiteral("alt"));
        main.findChild<QLabel*>(QStringLiteral("StatusBar1_Panel3"))->setText(QStringLiteral("alt"));
        EXPECT_TRUE(ANZEIGE_Hinweis_In_Statuszeile(QString::fromUtf8(c.tag), 0));
        EXPECT_EQ(main.panel(2), QString::fromUtf8(c.panel2)) << c.tag;
        EXPECT_EQ(main.panel(3), QString::fromUtf8(c.panel3)) << c.tag;
    }
}

// Focus and mouse show the hint through the one application filter; the inner parts of
// a grid show the grid's hint, labels and frames none.
TEST(ControlHints, FocusAndHoverShowTheControlsHint)
{
    kvtest::MainWindowStub main;
    // Declared after its parent, so it is destroyed first and leaves the parent's list of
    // children. In the other order the parent would delete an object that lives on the stack.
    QDialog window(&main);
    auto* layout = new QVBoxLayout(&window);
    auto* text = new widgets::TextBox(&window);
    widgets::setTag(text, QStringLiteral("0,Anzahl der Tippreihen"));
    auto* button = new QPushButton(QStringLiteral("OK"), &window);
    widgets::setTag(button, QStringLiteral("0,Fenster schließen"));
    auto* grid = new widgets::DataGrid(&window);
    widgets::setTag(grid, QStringLiteral("0,Spielplan"));
    auto* frame = new widgets::Frame(QStringLiteral("Rahmen"), &window);
    widgets::setTag(frame, QStringLiteral("0,Rahmen"));
    // Has no tag of its own but sits in a tagged frame, so hovering it would reveal a search that
    // climbs up to the frame's hint.
    auto* inFrame = new QPushButton(frame);
    auto* check = new widgets::CheckBox(QStringLiteral("Ton"), &window);
    widgets::setTag(check, QStringLiteral("0,Ton einschalten"));
    layout->addWidget(check);
    layout->addWidget(text);
    layout->addWidget(button);
    layout->addWidget(grid);
    layout->addWidget(frame);
    kvtest::showWindow(&window);

    kvtest::focusIn(text);
    EXPECT_EQ(main.panel(2), QStringLiteral("Programm-Funktion: "));
    EXPECT_EQ(main.panel(3), QStringLiteral("Anzahl der Tippreihen"));
    kvtest::hover(button);
    EXPECT_EQ(main.panel(3), QStringLiteral("Fenster schließen"));
    // The mouse is over the viewport, an inner widget that was given no tag here; the hint has to
    // come from the grid around it.
    kvtest::hover(grid->viewport());
    EXPECT_EQ(main.panel(3), QStringLiteral("Spielplan"));
    // None of these three hovers may touch the panel, so one check after them is enough: the
    // grid's hint still stands.
    kvtest::hover(inFrame);
    kvtest::hover(frame);
    kvtest::hover(check);   // check boxes show their hint on the focus only
    EXPECT_EQ(main.panel(3), QStringLiteral("Spielplan"));
    kvtest::focusIn(check);
    EXPECT_EQ(main.panel(3), QStringLiteral("Ton einschalten"));
    kvtest::focusIn(grid);  // grids under the mouse only
    EXPECT_EQ(main.panel(3), QStringLiteral("Ton einschalten"));
}

// Filling respects a tooltip that is already there, while clearing removes it whoever set it. So
// preset keeps "schon gesetzt" in the first pass and takes "Hinweis" from its tag only after the
// clear.
TEST(ControlHints, TooltipsFromTags)
{
    QWidget window;
    auto* text = new widgets::TextBox(&window);
    widgets::setTag(text, QStringLiteral("0,Hinweis Text"));
    auto* preset = new widgets::TextBox(&window);
    widgets::setTag(preset, QStringLiteral("0,Hinweis"));
    preset->setToolTip(QStringLiteral("schon gesetzt"));
    auto* option = new widgets::OptionButton(QStringLiteral("A"), &window);
    widgets::setTag(option, QStringLiteral("0,Option"));
    auto* button = new QPushButton(&window);
    widgets::setTag(button, QStringLiteral("0,Knopf"));
    auto* label = new QLabel(&window);
    widgets::setTag(label, QStringLiteral("0,Beschriftung"));
    auto* grid = new widgets::DataGrid(&window);
    widgets::setTag(grid, QStringLiteral("0,Tabelle"));
    auto* oneChar = new widgets::CheckBox(QString(), &window);
    // A tag of a single character has neither comma nor hint, so it must give no tooltip.
    widgets::setTag(oneChar, QStringLiteral("0"));

    YV_ToolTips_Aus_Tags_Setzen(&window, true);
    EXPECT_EQ(text->toolTip(), QStringLiteral("Hinweis Text"));
    EXPECT_EQ(preset->toolTip(), QStringLiteral("schon gesetzt"));
    EXPECT_EQ(option->toolTip(), QStringLiteral("Option"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Knopf"));
    // The button carries a marker property beside its tooltip, and both have to go together when
    // the tooltips are cleared.
    EXPECT_TRUE(button->property(core::kBalloonTipProperty).toBool());
    EXPECT_TRUE(label->toolTip().isEmpty());
    EXPECT_TRUE(grid->toolTip().isEmpty());
    EXPECT_TRUE(oneChar->toolTip().isEmpty());

    YV_ToolTips_Aus_Tags_Setzen(&window, false);
    EXPECT_TRUE(preset->toolTip().isEmpty());
    EXPECT_TRUE(button->toolTip().isEmpty());
    EXPECT_FALSE(button->property(core::kBalloonTipProperty).toBool());
    YV_ToolTips_Aus_Tags_Setzen(&window, true);
    EXPECT_EQ(preset->toolTip(), QStringLiteral("Hinweis"));
}

TEST(WindowTitles, CaptionsOfWindowAndMainWindow)
{
    kvtest::MainWindowStub main;
    g_MAIN_sProgrammVersion = QStringLiteral("3.0.70");
    g_WETTART_sLandname = QStringLiteral("Deutschland");
    // The count appears in the main window's caption only, as "15 Spiele"; the other window keeps
    // the wording "13er-Wette".
    g_WETTART_iAnzSpiele = 15;
    QWidget window;
    window.setObjectName(QStringLiteral("frm3Tippen"));
    main.findChild<QLabel*>(QStringLiteral("StatusBar1_Panel3"))->setText(QStringLiteral("letzter Hinweis"));

    // One call sets three things: the caption of the given window, the caption of the main window,
    // and panel 3, where the folder replaces the last hint.
    ANZEIGE_Fenstertitel_Setzen(&window, QStringLiteral("Tipp erstellen"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("KelvoraIII - 3.0.70 - Deutschland 13er-Wette + SUPERSPIEL     "
                                                   "<Tipp erstellen>     ") + kPublisherWebAddress);
    EXPECT_EQ(main.windowTitle(), QStringLiteral("KelvoraIII - 3.0.70 - Deutschland 15 Spiele     <") + kPublisherName
                                      + QStringLiteral(">     ") + kPublisherWebAddress);
    EXPECT_EQ(main.panel(3), QStringLiteral("KelvoraIII-Ordner: ") + platform::displayPath(platform::programFolder()));

    ANZEIGE_Fenstertitel_Setzen(&window, QStringLiteral("Garantietabelle"), true);
    // The short form leaves out the web address only: a guarantee table names its bet type.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("KelvoraIII - 3.0.70 - Deutschland 13er-Wette + SUPERSPIEL     <Garantietabelle>     "));

    // The main window's own call leaves the long form alone.
    ANZEIGE_Fenstertitel_Setzen(&main, QStringLiteral("egal"));
    EXPECT_TRUE(main.windowTitle().contains(QStringLiteral("Deutschland 15 Spiele")));
    // Globals outlive a test, so the country and the number of games go back to empty for the
    // tests that follow.
    g_WETTART_sLandname.clear();
    g_WETTART_iAnzSpiele = 0;
}

} // namespace
