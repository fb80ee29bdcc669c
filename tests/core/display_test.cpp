/*
 * Checks the helpers that place windows, lock forms, show progress and waiting notices, and word
 * texts for display. Pure calculations are tested with tables of cases; the rest runs on real Qt
 * widgets, with a stub as the main window. Some helpers take no main window as an argument, so the
 * stub must exist before they are called. Stored lengths are twips, 15 to a pixel. Tests that set
 * a global path, the country code, the window keeper or the exit function reset it at their end,
 * because later tests run in the same process.
 */
#include "core/bettype_values.h"
#include "core/display_helpers.h"
#include "core/flags.h"
#include "core/progress_display.h"
#include "core/main_state.h"
#include "core/program_exit.h"
#include "core/window_placement.h"
#include "core/recent_tips.h"
#include "widgets/screen_fit.h"
#include "widgets/window_opener.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "support/ui_helpers.h"
#include "widgets/basic_controls.h"
#include "widgets/control_array.h"
#include "widgets/text_box.h"
#include "support/main_window_stub.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

using core::Twips;

TEST(WindowPlacement, FormBelowTheMenuBar)
{
    struct Case {
        int mainW, mainH, coolbar, statusTop, formW, formH;
        int top, left;
    };
    // Top is the menu bar height plus half the free space. In the first row (15000 - 1185 - 8000)
    // / 2 = 2907.5 rounds to 2908. In the fourth the form is taller than the 13815 available, so
    // top is 14500 - 14000 = 500. In the fifth 14500 - 16000 is negative and becomes 0, as does
    // left. In the last, with a status bar position of -1, a form too tall for the space starts at
    // the menu bar, 1185.
    const Case cases[] = {
        // centred in the space below the menu bar; an exact half rounds to even
        {12000, 15000, 1185, 14500, 6000, 8000, 1185 + 2908, 3000},
        {12001, 15001, 1000, 14500, 6000, 8000, 1000 + 3000, 3000},   // 3000.5 -> 3000
        {12003, 15003, 1000, 14500, 6000, 8000, 1000 + 3002, 3002},   // 3001.5 -> 3002
        // taller than the space: its bottom meets the status bar, but never above 0
        {12000, 15000, 1185, 14500, 6000, 14000, 500, 3000},
        {12000, 15000, 1185, 14500, 14000, 16000, 0, 0},
        // never above the menu bar
        {12000, 9000, 1185, -1, 6000, 8000, 1185, 3000},
    };
    for (const Case& c : cases) {
        const Twips t = core::formPosition(c.mainW, c.mainH, c.coolbar, c.statusTop, c.formW, c.formH);
        EXPECT_EQ(t.top, c.top) << c.formH;
        EXPECT_EQ(t.left, c.left) << c.formW;
    }
}

TEST(WindowPlacement, MainWindowWithinTheWorkArea)
{
    const Twips area{0, 0, 20000, 15000};
    struct Case {
        Twips stored, expected;
    };
    // The values stand in the order left, top, width, height, and each direction is corrected on
    // its own. In the third row top 14800 lies beyond 15000 - 500, so top and height become those
    // of the area while left and width stay. In the last row left and width are replaced, but the
    // height of 9000 is kept.
    const Case cases[] = {
        {{100, 200, 13920, 12000}, {100, 200, 13920, 12000}},
        {{100, 200, 13920, 20000}, {100, 0, 13920, 15000}},     // too tall: top and height of the area
        {{100, 14800, 13920, 400}, {100, 0, 13920, 15000}},     // top within 500 of the bottom
        {{-10, -20, 100, 100}, {0, 0, 20000, 15000}},           // negative and tiny values
        {{19600, 0, 25000, 9000}, {0, 0, 20000, 9000}},         // too wide
    };
    for (const Case& c : cases) {
        const Twips t = core::mainWindowPosition(c.stored, area);
        EXPECT_EQ(t.left, c.expected.left);
        EXPECT_EQ(t.top, c.expected.top);
        EXPECT_EQ(t.width, c.expected.width);
        EXPECT_EQ(t.height, c.expected.height);
    }
}

TEST(WindowPlacement, MainWindowSectionReadAndWritten)
{
    kvtest::TempProgramFolder folder(false);
    g_MAIN_sProgrammIni = folder.file(QStringLiteral("INI/KelvoraIII.INI"));
    folder.writeText(QStringLiteral("INI/KelvoraIII.INI"),
                     QStringLiteral("[ALLGEMEIN]\nA=1\n[MAINWINDOW]\nHEIGHT=6000\nWIDTH=9000\nTOP=150\nLEFT=300\n"));
    kvtest::MainWindowStub main;
    const Twips area = core::workAreaTwips(&main);
    ANZEIGE_Hauptfenster_Position_Laden(&main);
    // The stored twips divided by 15: 9000 gives 600 pixels, 6000 gives 400. The position, 20 and
    // 10 pixels, counts from the corner of the work area and not of the screen, so a task bar at
    // the left or top shifts it.
    EXPECT_EQ(main.width(), 600);
    EXPECT_EQ(main.height(), 400);
    EXPECT_EQ(main.pos(), QPoint(20 + area.left / 15, 10 + area.top / 15));

    main.resize(700, 500);
    ANZEIGE_Hauptfenster_Position_Speichern(&main);
    const QString text = folder.readText(QStringLiteral("INI/KelvoraIII.INI"));
    // Only the beginning is compared: the foreign section stays in place, and 500 and 700 pixels
    // return as 7500 and 10500 twips.
    EXPECT_TRUE(text.startsWith(QStringLiteral("[ALLGEMEIN]\r\nA=1\r\n[MAINWINDOW]\r\nHEIGHT=7500\r\nWIDTH=10500\r\n")))
        << text.toStdString();

    // Without the section the defaults apply, fitted to the work area with the window's frame.
    folder.writeText(QStringLiteral("INI/KelvoraIII.INI"), QStringLiteral("[ALLGEMEIN]\n"));
    ANZEIGE_Hauptfenster_Position_Laden(&main);
    // The default of 13920 by 15600 twips is cut to the work area. The height must end up below
    // that limit to leave room for the frame, but by less than 1500 twips, which is 100 pixels.
    EXPECT_LT(main.height() * 15, qMin(15600, area.height));
    EXPECT_GT(main.height() * 15, qMin(15600, area.height) - 1500);
    EXPECT_LE(main.width() * 15, qMin(13920, area.width));

    // A maximised window comes back maximised, and restored to the size it had before.
    main.resize(700, 500);
    kvtest::showWindow(&main);
    main.setWindowState(Qt::WindowMaximized);
    ANZEIGE_Hauptfenster_Position_Speichern(&main);
    const QString maximiert = folder.readText(QStringLiteral("INI/KelvoraIII.INI"));
    EXPECT_TRUE(maximiert.contains(QStringLiteral("HEIGHT=7500\r\nWIDTH=10500\r\n"))) << maximiert.toStdString();
    EXPECT_TRUE(maximiert.contains(QStringLiteral("MAXIMIERT=1\r\n")));
    // A second window that was never maximised, so its state can only come from the file.
    kvtest::MainWindowStub wieder;
    ANZEIGE_Hauptfenster_Position_Laden(&wieder);
    EXPECT_TRUE(wieder.windowState() & Qt::WindowMaximized);
    g_MAIN_sProgrammIni.clear();
}

TEST(WindowPlacement, AFramedMainWindowBeyondTheWorkAreaIsPulledBack)
{
    kvtest::MainWindowStub main;
    kvtest::showWindow(&main);
    const QRect area = main.screen()->availableGeometry();
    main.move(area.left() + 50, area.top() + 50);
    // The contents alone are as large as the work area and start 50 pixels inside it, so the
    // window sticks out at the right and bottom before the frame is even counted.
    main.resize(area.width(), area.height());
    fitMainWindow(&main);
    EXPECT_TRUE(area.contains(main.frameGeometry()));
}

TEST(WindowPlacement, AFramedFormBeyondTheWorkAreaIsMovedBack)
{
    QDialog form;
    form.resize(400, 300);
    // The frame's size is known only once the window is shown, and the expected positions below
    // are worked out from it.
    kvtest::showWindow(&form);
    const QRect area = form.screen()->availableGeometry();
    // One pixel beyond the left edge, beyond the right and bottom edges, and wholly inside.
    // QRect::right() and bottom() name the last pixel within the area, hence the + 1 before the
    // frame's size is taken off. The third form must not move.
    const struct {
        QPoint at;
        QPoint back; // the frame's top left afterwards
    } cases[] = {
        {{area.left() - 1, area.top() + 40}, {area.left(), area.top() + 40}},
        {{area.right() - 100, area.bottom() - 50}, {area.right() + 1 - form.frameGeometry().width(), area.bottom() + 1 - form.frameGeometry().height()}},
        {{area.left() + 30, area.top() + 30}, {area.left() + 30, area.top() + 30}},
    };
    for (const auto& c : cases) {
        form.move(c.at);
        widgets::keepFrameOnScreen(&form);
        EXPECT_EQ(form.frameGeometry().topLeft(), c.back) << c.at.x() << "," << c.at.y();
    }
}

TEST(WindowPlacement, FormPlacedOnTheMainWindow)
{
    kvtest::MainWindowStub main;
    kvtest::showWindow(&main);
    QDialog form;
    form.resize(400, 300);
    ANZEIGE_Form_Positionieren(&form);
    const int coolbar = main.coolbar->height();
    // Centred by the outer widths, frame included, and in pixels with whole-number division.
    EXPECT_EQ(form.pos().x(), (main.frameGeometry().width() - form.frameGeometry().width()) / 2);
    EXPECT_GE(form.pos().y(), coolbar);

    ANZEIGE_Formgroesse_Merken(&form);
    // Index 0 holds the width and index 1 the height, both with the frame and in twips.
    EXPECT_EQ(g_ANZEIGE_nFormGroesse[0], form.frameGeometry().width() * 15);
    EXPECT_EQ(g_ANZEIGE_nFormGroesse[1], form.frameGeometry().height() * 15);
}

// A window taller than the room above the main window's status bar, where the hints show, is
// made lower, never below its least height, and stands above the status bar.
TEST(WindowPlacement, ATallFormLeavesTheStatusBarInView)
{
    kvtest::MainWindowStub main;
    main.resize(1000, 640);
    kvtest::showWindow(&main);
    const QWidget* status = main.findChild<QWidget*>(QStringLiteral("StatusBar1"));
    const int statusTop = status->mapToGlobal(QPoint(0, 0)).y();
    // Two least heights, one that fits above the status bar and one that should not. Where the
    // status bar really lies depends on the screen, so the comparison below and not the number
    // decides which result is expected.
    for (const int least : {200, 900}) {
        QDialog form;
        form.setMinimumHeight(least);
        form.resize(500, 1200);
        ANZEIGE_Form_Positionieren(&form);
        if (least < statusTop) {
            EXPECT_LT(form.height(), 1200);
            EXPECT_LE(form.geometry().bottom(), statusTop) << form.geometry().bottom();
        } else {
            EXPECT_EQ(form.height(), least); // too tall to fit: it keeps its least height
        }
    }
}

// Every window shown stays clear of the main window's status bar: one shown onto it moves up,
// one that grows onto it while it shows moves up too, one taller than the room is made lower,
// never below its least height, and stands at the top of the screen.
TEST(WindowPlacement, EveryWindowStaysClearOfTheStatusBarAlsoWhenItGrows)
{
    kvtest::MainWindowStub main;
    main.resize(1000, 640);
    kvtest::showWindow(&main);
    // The keeper is shared by the whole program. Without it neither showing nor growing would move
    // the form, and it is taken out at the end so that other tests' windows stay where they are
    // put.
    widgets::setWindowKeeper(&core::keepAboveStatusBar);
    const QWidget* status = main.findChild<QWidget*>(QStringLiteral("StatusBar1"));
    const QRect bar(status->mapToGlobal(QPoint(0, 0)), status->size());
    const int top = main.screen()->availableGeometry().top();
    // QRect::bottom() is the last row of the form, so it has to be less than the first row of the
    // bar.
    const auto clear = [&](const QDialog& form) { return form.geometry().bottom() < bar.top() && !form.geometry().intersects(bar); };
    QDialog form(&main, Qt::Dialog);
    form.resize(400, 200);
    // The form starts 50 pixels above the bar and is 200 high, so it would reach 150 pixels too
    // far down. It has to move without losing height.
    form.move(main.geometry().left() + 100, bar.top() - 50);
    widgets::showInFront(&form);
    kvtest::processEvents();
    EXPECT_TRUE(clear(form)) << form.geometry().bottom() << " / " << bar.top();
    EXPECT_EQ(form.height(), 200);
    // This height leaves 100 pixels of the room free, enough for the frame, so the form must move
    // up and keep its full height.
    form.resize(400, bar.top() - top - 100); // grows while it shows
    kvtest::processEvents();
    EXPECT_TRUE(clear(form)) << form.geometry().bottom() << " / " << bar.top();
    EXPECT_EQ(form.height(), bar.top() - top - 100);
    // Higher than the room itself. Moving is no longer enough and the height has to shrink.
    form.resize(400, bar.top() + 300);
    kvtest::processEvents();
    EXPECT_TRUE(clear(form)) << form.geometry().bottom() << " / " << bar.top();
    EXPECT_LT(form.height(), bar.top() - top);
    form.setMinimumHeight(bar.top() + 100); // too tall to fit: its least height, from the top
    kvtest::processEvents();
    EXPECT_EQ(form.height(), bar.top() + 100);
    // The 40 pixels allow for some distance between the top of the screen and the frame.
    EXPECT_LE(form.frameGeometry().top(), top + 40);
    widgets::setWindowKeeper({});
}

TEST(ProgressDisplay, StepsInTwelfths)
{
    // A twelfth of the total, rounded up: 1000 / 12 = 83.3 gives 84, and 13 gives 2. Rounding up
    // keeps the step at 1 or more for each positive total; only 0 gives 0.
    EXPECT_EQ(core::twelfthStep(1000), 84);
    EXPECT_EQ(core::twelfthStep(12), 1);
    EXPECT_EQ(core::twelfthStep(0), 0);
    EXPECT_EQ(core::twelfthStep(13), 2);
    EXPECT_EQ(core::twelfthStep(1594323), 132861);

    QWidget window;
    auto* progBar = new widgets::ProgressBar(&window);
    // The start function receives only the window, so it has to find the bar and the label by
    // these object names.
    progBar->setObjectName(QStringLiteral("progBar"));
    auto* lblHinweis = new QLabel(&window);
    lblHinweis->setObjectName(QStringLiteral("lblHinweis"));
    lblHinweis->hide();
    progBar->hide();
    // isVisible() is true only when the parent window is shown too. Both controls were hidden
    // before, so it is the call that has to show them.
    window.show();

    // The step is handed back through this argument. The -1 proves that it was set; the 7 further
    // down proves that it is left alone when no bar is wanted.
    int nStep = -1;
    ANZEIGE_Filterfortschritt_Starten(&window, QStringLiteral("Tippreihen werden gefiltert ..."), Qt::red, 1000, nStep, true);
    EXPECT_EQ(nStep, 84);
    EXPECT_TRUE(progBar->isVisible());
    EXPECT_EQ(progBar->maximum(), 1000);
    EXPECT_EQ(progBar->value(), 0);
    EXPECT_TRUE(lblHinweis->isVisible());
    EXPECT_EQ(lblHinweis->text(), QStringLiteral("Tippreihen werden gefiltert ..."));
    EXPECT_EQ(lblHinweis->palette().color(QPalette::WindowText), QColor(Qt::red));

    nStep = 7;
    ANZEIGE_Filterfortschritt_Starten(&window, QStringLiteral("ohne Balken"), Qt::black, 50, nStep, false);
    EXPECT_FALSE(progBar->isVisible());
    EXPECT_EQ(nStep, 7);
}

// The lock disables every enabled control; the unlock enables exactly those again.
TEST(ProgressDisplay, LockAndUnlockTheRightControls)
{
    QDialog window;
    auto* frame = new widgets::Frame(QStringLiteral("Rahmen"), &window);
    auto* inFrame = new QPushButton(frame);
    auto* disabledBefore = new widgets::TextBox(&window);
    disabledBefore->setEnabled(false);
    auto* disabledInFrame = new widgets::CheckBox(QString(), frame);
    disabledInFrame->setEnabled(false);
    auto* enabled = new widgets::TextBox(&window);
    auto* action = new QAction(QStringLiteral("Menüeintrag"), &window);
    auto* actionOff = new QAction(QStringLiteral("aus"), &window);
    actionOff->setEnabled(false);
    // A dialog is a window of its own although it is a child here, and the lock must not reach
    // into it.
    QDialog child(&window);
    auto* inChildWindow = new QPushButton(&child);

    // false locks the form and true unlocks it.
    ANZEIGE_Formular_Sperren(&window, false);
    for (QWidget* w : std::initializer_list<QWidget*>{frame, inFrame, disabledBefore, disabledInFrame, enabled})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_FALSE(action->isEnabled());
    EXPECT_TRUE(inChildWindow->isEnabled());

    // If the second lock recorded the state afresh, it would find everything disabled already, and
    // the unlock would then have nothing to enable.
    ANZEIGE_Formular_Sperren(&window, false);   // a second lock changes nothing
    ANZEIGE_Formular_Sperren(&window, true);
    EXPECT_TRUE(frame->isEnabled());
    EXPECT_TRUE(inFrame->isEnabled());
    EXPECT_TRUE(enabled->isEnabled());
    EXPECT_TRUE(action->isEnabled());
    EXPECT_FALSE(disabledBefore->isEnabled());
    EXPECT_FALSE(disabledInFrame->isEnabled());
    EXPECT_FALSE(actionOff->isEnabled());
}

TEST(ProgressDisplay, WaitNotice)
{
    kvtest::MainWindowStub main;
    kvtest::showWindow(&main);
    QPushButton* notice = main.notice;
    struct Case {
        const char* action;
        const char* detail;
        const char* caption;
        int flag, image, widthTwips;
    };
    // A notice shows either a flag or a numbered picture, and the other value is 0. For "Wettart
    // laden" the detail selects the flag, and one without a flag, as "XY", falls back to picture
    // 6110. The last row expects the same caption as the row before it, although its action is
    // another.
    const Case cases[] = {
        {"Wettart laden", "1X", "Die Wettart wird geladen -\nBitte warten ...", 5, 0, 3495},
        {"Wettart laden", "GE", "Die Wettart wird geladen -\nBitte warten ...", 2, 0, 3495},
        {"Neuer Tipp", "", "Der neue Tipp wird vorbereitet -\nBitte warten ...", 0, 6103, 3900},
        {"Wettart laden", "XY", "Die Wettart wird geladen -\nBitte warten ...", 0, 6110, 3495},
        {"Tipp laden", "", "Der neue Tipp wird vorbereitet -\nBitte warten ...", 0, 6103, 3900},
        {"Systeme entpacken", "Profisysteme", "Profisysteme\nwerden entpackt ...", 0, 6405, 3900},
        {"Systeme anlegen", "Eigensysteme", "Diverse Eigensysteme\nwerden angelegt ...", 0, 6405, 3900},
        {"Sequenzen anlegen", "", "Die Standard-Sequenzen werden angelegt ...", 0, 6405, 3900},
        {"Basisdateien entpacken", "Rangkürzungsbasen", "Die Standard-Sequenzen werden angelegt ...", 0, 6405, 3900},
    };
    // With a tip path that does not exist, "Tipp laden" has to show the same caption and picture
    // as "Neuer Tipp".
    g_TIPP_sAktTippMitPfad = QStringLiteral("/gibt/es/nicht.TIPP");
    for (const Case& c : cases) {
        ANZEIGE_BitteWarten_Anzeigen(QString::fromUtf8(c.action), QString::fromUtf8(c.detail));
        EXPECT_EQ(notice->text(), QString::fromUtf8(c.caption)) << c.action;
        EXPECT_EQ(notice->property("flagge").toInt(), c.flag) << c.action << c.detail;
        EXPECT_EQ(notice->property("bildNr").toInt(), c.image) << c.action << c.detail;
        // 3495 twips are 233 pixels and 3900 are 260.
        EXPECT_EQ(notice->width(), widgets::twipsToPixels(c.widthTwips)) << c.action;
        EXPECT_TRUE(notice->isVisible());
        const QWidget* area = notice->parentWidget();
        EXPECT_EQ(notice->x(), (area->width() - notice->width()) / 2);
    }
    g_TIPP_sAktTippMitPfad.clear();
    // An empty action takes the notice away.
    ANZEIGE_BitteWarten_Anzeigen(QString());
    EXPECT_FALSE(notice->isVisible());
}

TEST(DisplayHelpers, OptionGroup)
{
    QWidget window;
    widgets::ControlArray<widgets::OptionButton> opt;
    // Index 2 is left out on purpose, so the group has a gap for the calls that ask for a missing
    // option.
    for (int i : {0, 1, 3})
        opt.set(i, new widgets::OptionButton(QString::number(i), &window));
    const QColor grau(0xE0, 0xE0, 0xE0);
    auto background = [&](int i) { return opt(i)->palette().color(QPalette::Window); };

    // The calls build on one another, so their order matters. A number from 0 selects that option;
    // a negative one is a default that takes effect only if none is selected. The result is the
    // selected index, or -1 for none.
    EXPECT_EQ(ANZEIGE_FUNC_iOption_Waehlen(opt, -3, grau), 3);         // none selected: select 3
    EXPECT_EQ(ANZEIGE_FUNC_iOption_Waehlen(opt, 1, grau), 1);
    EXPECT_EQ(ANZEIGE_FUNC_iOption_Waehlen(opt, -3, grau), 1);         // one selected: unchanged
    EXPECT_EQ(background(1), widgets::kLightCyan);
    EXPECT_EQ(background(0), grau);
    EXPECT_EQ(ANZEIGE_FUNC_iOption_Waehlen(opt, 150, grau), 1);        // 100 and above: unchanged
    // Clears the selection, so that the default on the next line can take effect. As there is no
    // negative zero, -100 stands for option 0 as the default.
    EXPECT_EQ(ANZEIGE_FUNC_iOption_Waehlen(opt, -999, grau), -1);
    EXPECT_EQ(ANZEIGE_FUNC_iOption_Waehlen(opt, -100, grau), 0);
    // Asking directly for a missing option clears the selection, and the backgrounds return to the
    // button colour instead of the grey passed in. As a default, the same missing option changes
    // nothing.
    EXPECT_EQ(ANZEIGE_FUNC_iOption_Waehlen(opt, 2, grau), -1);         // missing option: none, button face
    EXPECT_EQ(background(0), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(ANZEIGE_FUNC_iOption_Waehlen(opt, -2, grau), -1);        // missing option ignored
}

TEST(DisplayHelpers, SystemText)
{
    struct Case {
        int z, d, r, g;
        bool tipps;
        const char* text;
    };
    // The shared word ending is shortened to "Zwei-" when both counts are singular or both plural,
    // as with 2 and 3 or 1 and 1; with 1 and 3 both words are written out. Parts with a count of 0
    // drop out, and without any ways the text begins with a blank. The last flag changes the
    // wording from "Tippreihen" to "Tipps".
    const Case cases[] = {
        {2, 3, 1234, 4, false, "2 Zwei- und 3 Dreiwege in 1.234 Tippreihen - 4. Rang-Garantie"},
        {1, 3, 0, 0, false, "1 Zweiweg und 3 Dreiwege"},
        {2, 1, 0, 0, false, "2 Zweiwege und 1 Dreiweg"},
        {1, 1, 0, 0, false, "1 Zwei- und 1 Dreiweg"},
        {1, 0, 2, 0, true, "1 Zweiweg in 2 Tipps"},
        {3, 0, 1, 0, true, "3 Zweiwege in 1 Tipp"},
        {0, 0, 1, 1, false, " in 1 Tippreihe - 1. Rang-Garantie"},
        {0, 0, 0, 0, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ANZEIGE_FUNC_sSystemText(c.z, c.d, c.r, c.g, c.tipps), QString::fromUtf8(c.text));
}

TEST(DisplayHelpers, CountryFlag)
{
    QWidget window;
    auto* image = new QLabel(&window);
    // The function looks up the label by this name and notes the flag shown in the property
    // "flagge", so no picture has to be compared.
    image->setObjectName(QStringLiteral("Image1"));
    g_WETTART_sLandKZ = QStringLiteral("AT");
    ANZEIGE_Landesflagge_Anzeigen(&window);
    EXPECT_EQ(image->property("flagge").toInt(), 6);
    g_WETTART_sLandKZ = QStringLiteral("XX");   // no flag: the picture stays
    ANZEIGE_Landesflagge_Anzeigen(&window);
    EXPECT_EQ(image->property("flagge").toInt(), 6);
    g_WETTART_sLandKZ.clear();
}

int g_ends = 0;

TEST(DisplayHelpers, DiagnosticPrompt)
{
    // The exit is replaced by a counter, so the test process goes on running and can check when
    // the program would have ended.
    setProgramExitFunction([] { ++g_ends; });
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Weitermachen?"), vbYes)
        .expect(QStringLiteral("Meldung nur für YV: GT_Filterung"), vbNo)
        .expect(QStringLiteral("iBlock=21"), vbOK);
    ANZEIGE_Diagnose_Weitermachen(QStringLiteral("TZ_Filterung"), QStringLiteral("iArt=7"), 0);
    EXPECT_EQ(g_ends, 0);
    // The question is appended on a line of its own, and the text is filled with blanks to 100
    // characters: 21 characters get 79 blanks.
    EXPECT_EQ(boxes.last().text, QStringLiteral("iArt=7\r\nWeitermachen?").leftJustified(100, QLatin1Char(' ')));
    EXPECT_EQ(boxes.last().buttons, vbYesNo);
    // With a countdown of 5 the text carries no added question, and the answer "Nein" is without
    // effect. With 30, below, the box becomes an error notice and the program ends after it.
    ANZEIGE_Diagnose_Weitermachen(QStringLiteral("GT_Filterung"), QStringLiteral("iBlock=21"), 5);
    EXPECT_EQ(boxes.last().countdown, 5);
    EXPECT_EQ(g_ends, 0); // "Nein" does not end the program
    EXPECT_EQ(boxes.last().text, QStringLiteral("iBlock=21").leftJustified(100, QLatin1Char(' ')));
    ANZEIGE_Diagnose_Weitermachen(QStringLiteral("SQ_Filterung"), QStringLiteral("iBlock=21"), 30);
    EXPECT_EQ(boxes.last().buttons, vbFehlerHinweis);
    EXPECT_EQ(boxes.last().text, QStringLiteral("iBlock=21"));   // an error notice is not padded
    EXPECT_EQ(g_ends, 1);
    setProgramExitFunction(nullptr);
}

} // namespace

// Each country shows its own flag: Finland ("SU") a blue cross on white, not Sweden's
// yellow cross on blue.
TEST(CountryFlags, FinlandHasABlueCrossOnWhite)
{
    // If the number were wrong, the pixels of another flag would be compared, so the test stops
    // here.
    ASSERT_EQ(flagNumber(QStringLiteral("SU")), 7);
    const QImage flag = core::flagIcon(7).pixmap(32, 32).toImage();
    // Two points in opposite white fields, one on the upright bar and one on the crossbar. The
    // upright at x = 11 lies left of the middle of the 32 pixels.
    const struct {
        QPoint at;
        QColor colour;
    } points[] = {{{3, 8}, Qt::white}, {{25, 24}, Qt::white}, {{11, 8}, QColor(0, 47, 108)}, {{25, 16}, QColor(0, 47, 108)}};
    for (const auto& p : points)
        EXPECT_EQ(flag.pixelColor(p.at).rgb(), p.colour.rgb()) << p.at.x() << "," << p.at.y();
}
