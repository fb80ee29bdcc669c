/*
 * Checks the panel that creates a tip: which button and hint it shows while locked, released,
 * running or in need of new rows, and how its progress bar and page behave. The panel combines
 * call arguments with the g_TIPP globals, so the tests set these before the call they examine.
 * CreateControls fetches the child widgets by object name and the checks read them directly. The
 * frames around the panel are locked by a free function that knows its holder by a key.
 */
#include "filters/frame_lock.h"
#include "filters/tip_create_panel.h"
#include "filters/tip_window_state.h"
#include "support/signal_log.h"
#include "support/ui_helpers.h"
#include "tipplan/tip_state.h"
#include "widgets/control_tags.h"
#include "widgets/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

using filters::TipCreatePanel;

namespace {

// The panel's controls, found by the object names the window audit and the tests know.
struct CreateControls {
    // A control renamed in the panel must be renamed here too. The pointers are not owned: the
    // widgets belong to the panel, so the struct must not be used once the panel is gone.
    explicit CreateControls(QWidget* panel)
        : lblHinweis(kvtest::control<QLabel>(panel, QStringLiteral("lblHinweis"))),
          progBar(kvtest::control<QProgressBar>(panel, QStringLiteral("progBar"))),
          cmdTippErstellen(kvtest::control<QPushButton>(panel, QStringLiteral("cmdTippErstellen"))),
          cmdTippBearbeiten(kvtest::control<QPushButton>(panel, QStringLiteral("cmdTippBearbeiten"))),
          cmdBitteWarten(kvtest::control<QPushButton>(panel, QStringLiteral("cmdBitteWarten"))),
          cmdAbbrechen(kvtest::control<QPushButton>(panel, QStringLiteral("cmdAbbrechen"))),
          mnuTippErstellen(kvtest::control<QMenu>(panel, QStringLiteral("mnuTippErstellen")))
    {
    }
    QLabel* lblHinweis;
    QProgressBar* progBar;
    QPushButton* cmdTippErstellen;
    QPushButton* cmdTippBearbeiten;
    QPushButton* cmdBitteWarten;
    QPushButton* cmdAbbrechen;
    QMenu* mnuTippErstellen;
};

} // namespace

// The panel is released when the tip is not locked and either the caller asks for it or the
// setting frees it. Once released, pending changes choose the create picture. Without them the
// picture is the complete one, and the unsaved flag decides between two hints.
TEST(TipCreatePanel, WindowStatesFollowTheLockAndTheSetting)
{
    const struct {
        bool tipLocked, releaseAtOnce, release, changed, unsaved;
        bool released;
        // Compared for released cases alone; the 0 in the locked ones is a filler.
        int picture;
        const char* hint;
    } cases[] = {
        {false, false, true, true, false, true, TipCreatePanel::kPictureCreate, "Es wurden Änderungen vorgenommen!"},
        {false, false, true, false, false, true, TipCreatePanel::kPictureComplete, "Der Tipp kann jetzt bearbeitet werden"},
        {false, false, true, false, true, true, TipCreatePanel::kPictureComplete, "Die Änderungen sind noch nicht gespeich."},
        {false, false, false, true, false, false, 0, "Es sind noch keine Tippreihen erzeugt!"},
        // A tip that may not be changed stays locked; the setting releases a loaded tip at once.
        {true, true, true, true, false, false, 0, "Es sind noch keine Tippreihen erzeugt!"},
        {false, true, false, false, false, true, TipCreatePanel::kPictureComplete, "Der Tipp kann jetzt bearbeitet werden"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hint);
        TipCreatePanel panel;
        const CreateControls ui(&panel);
        // The globals are written after the panel is built, so the status call has to read them
        // itself; values picked up in the constructor would be those of the case before.
        g_TIPP_logTippGesperrt = c.tipLocked;
        g_TIPP_logBearbeitungSofortFreigeben = c.releaseAtOnce;
        g_TIPP_logTippGeändert = c.unsaved;
        // Starts as the opposite of the expected value, so a signal that never comes fails the
        // check.
        bool signalled = !c.released;
        QObject::connect(&panel, &TipCreatePanel::stateSet, [&](bool released) { signalled = released; });
        EXPECT_EQ(panel.TIPP_Fensterstatus_Setzen(c.release, c.changed), c.released);
        EXPECT_EQ(signalled, c.released);
        EXPECT_EQ(g_TIPP_logSperreAngezeigt, !c.released);
        // Edit and create button exclude each other. isVisibleTo asks whether a button would show
        // if the panel did; isVisible would be false here, as the panel is never shown.
        EXPECT_EQ(ui.cmdTippBearbeiten->isVisibleTo(&panel), !c.released);
        EXPECT_EQ(ui.cmdTippErstellen->isVisibleTo(&panel), c.released);
        if (c.released) {
            EXPECT_EQ(panel.createPicture(), c.picture);
        }
        EXPECT_EQ(ui.lblHinweis->text(), QString::fromUtf8(c.hint));
    }
    // A default QColor is invalid, which stands for no colour set.
    EXPECT_EQ(TipCreatePanel().lockColour(), QColor()); // untouched until locked
}

// The run and the cancel button are switched by separate calls. The run puts the wait button in
// place of the create button; ending it brings the create button back with the complete picture.
TEST(TipCreatePanel, RunningStateAndCancelButton)
{
    TipCreatePanel panel;
    const CreateControls ui(&panel);
    panel.FILTERUNG_Filterlauf_Anzeigen(true);
    EXPECT_EQ(ui.lblHinweis->text(), "Die Filterung wird durchgeführt!");
    EXPECT_EQ(ui.lblHinweis->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(ui.cmdBitteWarten->isVisibleTo(&panel));
    panel.FILTERUNG_Abbruchschalter_Anzeigen(true);
    EXPECT_TRUE(ui.cmdAbbrechen->isVisibleTo(&panel));
    // The request is left in a global flag, so code that knows nothing of the panel can read it.
    kvtest::click(ui.cmdAbbrechen);
    EXPECT_TRUE(g_TIPP_logAbbruchAngefordert);
    panel.FILTERUNG_Abbruchschalter_Anzeigen(false);
    panel.FILTERUNG_Filterlauf_Anzeigen(false);
    EXPECT_FALSE(ui.cmdAbbrechen->isVisibleTo(&panel));
    EXPECT_FALSE(ui.cmdBitteWarten->isVisibleTo(&panel));
    EXPECT_TRUE(ui.cmdTippErstellen->isVisibleTo(&panel));
    EXPECT_EQ(panel.createPicture(), TipCreatePanel::kPictureComplete);

    // A hint that demands new rows also replaces the create button by the wait button, and
    // rowsMustBeCreated keeps the demand readable. The line break must reach the label intact.
    panel.FILTERUNG_Hinweis_Setzen(true, QStringLiteral("Tipp-Änderung!\nErzeugen notwendig"));
    EXPECT_TRUE(panel.rowsMustBeCreated());
    EXPECT_TRUE(ui.cmdBitteWarten->isVisibleTo(&panel));
    EXPECT_FALSE(ui.cmdTippErstellen->isVisibleTo(&panel));
    EXPECT_EQ(ui.lblHinweis->text(), "Tipp-Änderung!\nErzeugen notwendig");
}

TEST(TipCreatePanel, ProgressStaysWithinItsRange)
{
    TipCreatePanel panel;
    const CreateControls ui(&panel);
    EXPECT_FALSE(ui.progBar->isVisibleTo(&panel));
    panel.showProgress(true);
    EXPECT_TRUE(ui.progBar->isVisibleTo(&panel));
    // A count beyond the announced total shows a full bar.
    const struct {
        int maximum, value, shown;
    } cases[] = {{100, 40, 40}, {100, 100, 100}, {100, 250, 100}, {0, 5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The range comes first because the value is cut to it: 250 against 100 shows 100, and 5
        // against 0 shows 0. QProgressBar by itself ignores a value above a range such as 0 to 100
        // instead of capping it.
        panel.setProgressRange(c.maximum);
        panel.setProgressValue(c.value);
        EXPECT_EQ(ui.progBar->minimum(), 0);
        EXPECT_EQ(ui.progBar->maximum(), c.maximum);
        EXPECT_EQ(ui.progBar->value(), c.shown);
    }
    panel.showProgress(false);
    EXPECT_FALSE(ui.progBar->isVisibleTo(&panel));
}

// The first key to lock becomes the holder and stays so until it releases. The release brings back
// the state a frame had before the lock instead of simply enabling it.
TEST(FrameLock, OnlyTheHolderReleasesTheFrames)
{
    QWidget window;
    window.setObjectName(QStringLiteral("frm3TippErstellung"));
    // The widgets get the window as their parent, so it deletes them when the test ends.
    auto* a = new widgets::Frame(QString(), &window);
    a->setObjectName(QStringLiteral("frameA"));
    auto* b = new widgets::Frame(QString(), &window);
    b->setObjectName(QStringLiteral("frameB"));
    // Disabled before the lock, so it must still be disabled after the release; enabling frames
    // blindly would open one that was closed for another reason.
    b->setEnabled(false);
    auto* create = new TipCreatePanel(&window);
    auto* switcher = new QWidget(&window);

    TIPP_Frames_Sperren(&window, switcher, QStringLiteral("Gesamt-Filterung"), true);
    EXPECT_FALSE(a->isEnabled());
    // Qt disables children along with their parent, so locking this panel too would put its own
    // buttons out of use.
    EXPECT_TRUE(create->isEnabled());
    EXPECT_FALSE(switcher->isEnabled());
    // A second key neither locks nor releases.
    TIPP_Frames_Sperren(&window, switcher, QStringLiteral("KVX-Speichern"), true);
    TIPP_Frames_Sperren(&window, switcher, QStringLiteral("KVX-Speichern"), false);
    EXPECT_FALSE(a->isEnabled());
    // The key differs from the locking one in upper and lower case alone and still releases.
    TIPP_Frames_Sperren(&window, switcher, QStringLiteral("gesamt-filterung"), false);
    EXPECT_TRUE(a->isEnabled());
    EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(switcher->isEnabled());
    // Free again for the next holder.
    TIPP_Frames_Sperren(&window, switcher, QStringLiteral("KVX-Speichern"), true);
    EXPECT_FALSE(a->isEnabled());
    TIPP_Frames_Sperren(&window, switcher, QStringLiteral("KVX-Speichern"), false);
    EXPECT_TRUE(a->isEnabled());
}

// A double click on the frame and the mouse over the edit button are signalled; the window
// decides what they do.
TEST(TipCreatePanel, SignalsFrameDoubleClicksAndEditButtonHover)
{
    TipCreatePanel panel;
    const CreateControls ui(&panel);
    kvtest::SignalLog log;
    QObject::connect(&panel, &TipCreatePanel::frameDoubleClicked, log.recordPlain("double"));
    // The bool of the signal is logged as 1 for entering and 0 for leaving.
    QObject::connect(&panel, &TipCreatePanel::editButtonHovered, [&log](bool entered) { log.record("hover")(entered ? 1 : 0); });
    log.expectEach({
        {"double", 0, [&] {
             // Sent straight to the panel, so no window has to be shown. The true result means
             // that the event was handled.
             QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
             EXPECT_TRUE(QApplication::sendEvent(&panel, &dbl));
         }},
        {"hover", 1, [&] { kvtest::hover(ui.cmdTippBearbeiten); }},
        {"hover", 0, [&] {
             // No real mouse moves away, so the leave event is sent by hand after the hover step.
             QEvent leave(QEvent::Leave);
             QApplication::sendEvent(ui.cmdTippBearbeiten, &leave);
         }},
    });
}

// The controls stand at fixed places on the frame's own page in a smaller font; the hit
// evaluation's pair joins them and trades places with them for the win evaluation.
TEST(TipCreatePanel, PageHoldsTheControlsAndSwapsThemWithTheEvaluationPair)
{
    QWidget window;
    auto* panel = new TipCreatePanel(&window);
    const CreateControls ui(panel);
    auto* page = panel->findChild<QWidget*>(QStringLiteral("picTippErstellen"));
    ASSERT_NE(page, nullptr);
    // Twips go 1440 to the inch, so 1680 are 112 pixels at 96 dots per inch. Each number is
    // converted by itself; converting the sum of left and width instead could round to another
    // pixel.
    const auto at = [](int left, int top, int width, int height) {
        return QRect(widgets::twipsToPixels(left), widgets::twipsToPixels(top), widgets::twipsToPixels(width),
                     widgets::twipsToPixels(height));
    };
    // The four buttons share one rectangle, as the panel's state decides which one shows. The hint
    // ends at 450 above them; they end at 960 and the bar starts at 990.
    const struct {
        QWidget* control;
        QRect place;
    } controls[] = {{ui.lblHinweis, at(15, 0, 1760, 450)},       {ui.cmdTippErstellen, at(15, 480, 1680, 480)},
                    {ui.cmdTippBearbeiten, at(15, 480, 1680, 480)}, {ui.cmdBitteWarten, at(15, 480, 1680, 480)},
                    {ui.cmdAbbrechen, at(15, 480, 1680, 480)},   {ui.progBar, at(15, 990, 1680, 120)}};
    for (const auto& c : controls) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        EXPECT_EQ(c.control->parentWidget(), page);
        EXPECT_EQ(c.control->geometry(), c.place);
        // The size is a factor of the window's font, not a fixed point size, so it holds for
        // whatever font the window runs with.
        EXPECT_DOUBLE_EQ(c.control->font().pointSizeF(), window.font().pointSizeF() * 0.7);
    }
    EXPECT_DOUBLE_EQ(ui.mnuTippErstellen->font().pointSizeF(), window.font().pointSizeF() * 0.7);
    EXPECT_EQ(widgets::tag(ui.cmdTippErstellen), "0,Tippreihen erstellen: Tipp-Plan, Basis und alle Filter anwenden");

    // Both are created without a parent; addEvaluationControls puts them on the page, which then
    // owns and deletes them.
    auto* automatic = new QCheckBox(QStringLiteral("Treffer-Automatik"));
    auto* evaluate = new QPushButton(QStringLiteral("Treffer ermitteln"));
    panel->addEvaluationControls(automatic, evaluate);
    EXPECT_EQ(automatic->parentWidget(), page);
    EXPECT_EQ(evaluate->parentWidget(), page);
    // The hint ends at 15 + 1760 = 1775, so a pair starting at 2060 covers none of the panel's own
    // controls.
    EXPECT_EQ(automatic->geometry(), at(2060, 0, 1680, 400));
    EXPECT_EQ(evaluate->geometry(), at(2060, 480, 1680, 480));
    window.show();
    // isVisible needs the ancestors to be shown as well, so window.show has to come first.
    EXPECT_TRUE(automatic->isVisible());
    EXPECT_TRUE(evaluate->isVisible());
    EXPECT_DOUBLE_EQ(evaluate->font().pointSizeF(), window.font().pointSizeF() * 0.7);

    // The pair in front starts at the frame's edge, where the narrow frame shows it whole.
    const int x15 = widgets::twipsToPixels(15), x2060 = widgets::twipsToPixels(2060);
    // Going back and forth twice catches places that drift and a swap that works one time but not
    // again.
    for (bool evaluation : {true, false, true, false}) {
        SCOPED_TRACE(evaluation);
        panel->showEvaluationInFront(evaluation);
        EXPECT_EQ(ui.lblHinweis->x(), evaluation ? x2060 : x15);
        for (QWidget* w : {ui.cmdTippErstellen, ui.cmdTippBearbeiten, ui.cmdBitteWarten, ui.cmdAbbrechen})
            EXPECT_EQ(w->geometry(), evaluation ? at(2060, 480, 1680, 480) : at(15, 480, 1680, 480));
        // The checkbox keeps its 1680 by 400 on either side; just the left edge changes.
        EXPECT_EQ(automatic->geometry(), evaluation ? at(15, 0, 1680, 400) : at(2060, 0, 1680, 400));
        EXPECT_EQ(evaluate->x(), evaluation ? x15 : x2060);
        EXPECT_EQ(ui.lblHinweis->y(), 0); // only across
    }
}

// Editing is offered exactly while the frame is locked.
TEST(TipCreatePanel, EditIsOfferedWhileLocked)
{
    TipCreatePanel panel;
    // Both globals must be false: a locked tip would stay locked in the last status call, and
    // release at once would turn the first one into a release.
    g_TIPP_logTippGesperrt = false;
    g_TIPP_logBearbeitungSofortFreigeben = false;
    EXPECT_FALSE(panel.editOffered());
    panel.TIPP_Fensterstatus_Setzen(false, false);
    EXPECT_TRUE(panel.editOffered());
    panel.TIPP_Fensterstatus_Setzen(true, false);
    EXPECT_FALSE(panel.editOffered());
}
