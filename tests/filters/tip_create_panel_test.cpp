#include "filters/frame_lock.h"
#include "filters/tip_create_panel.h"
#include "filters/tip_window_state.h"
#include "support/signal_log.h"
#include "support/ui_helpers.h"
#include "tipplan/tip_state.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

using filters::TipCreatePanel;

TEST(TipCreatePanel, WindowStatesFollowTheLockAndTheSetting)
{
    const struct {
        bool tipLocked, releaseAtOnce, release, changed, unsaved;
        bool released;
        int picture;
        const char* hint;
    } cases[] = {
        {false, false, true, true, false, true, TipCreatePanel::kPictureCreate, "Es wurden Änderun- gen vorgenommen!"},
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
        g_TIPP_logTippGesperrt = c.tipLocked;
        g_TIPP_logBearbeitungSofortFreigeben = c.releaseAtOnce;
        g_TIPP_logTippGeändert = c.unsaved;
        bool signalled = !c.released;
        QObject::connect(&panel, &TipCreatePanel::stateSet, [&](bool released) { signalled = released; });
        EXPECT_EQ(panel.TIPP_Fensterstatus_Setzen(c.release, c.changed), c.released);
        EXPECT_EQ(signalled, c.released);
        EXPECT_EQ(g_TIPP_logSperreAngezeigt, !c.released);
        EXPECT_EQ(panel.cmdTippBearbeiten->isVisibleTo(&panel), !c.released);
        EXPECT_EQ(panel.cmdTippErstellen->isVisibleTo(&panel), c.released);
        if (c.released) {
            EXPECT_EQ(panel.createPicture(), c.picture);
        }
        EXPECT_EQ(panel.lblHinweis->text(), QString::fromUtf8(c.hint));
    }
    EXPECT_EQ(TipCreatePanel().lockColour(), QColor()); // untouched until locked
}

TEST(TipCreatePanel, RunningStateAndCancelButton)
{
    TipCreatePanel panel;
    panel.FILTERUNG_Filterlauf_Anzeigen(true);
    EXPECT_EQ(panel.lblHinweis->text(), "Die Filterung wird durchgeführt!");
    EXPECT_EQ(panel.lblHinweis->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(panel.cmdBitteWarten->isVisibleTo(&panel));
    panel.FILTERUNG_Abbruchschalter_Anzeigen(true);
    EXPECT_TRUE(panel.cmdAbbrechen->isVisibleTo(&panel));
    kvtest::click(panel.cmdAbbrechen);
    EXPECT_TRUE(g_TIPP_logAbbruchAngefordert);
    panel.FILTERUNG_Abbruchschalter_Anzeigen(false);
    panel.FILTERUNG_Filterlauf_Anzeigen(false);
    EXPECT_FALSE(panel.cmdAbbrechen->isVisibleTo(&panel));
    EXPECT_FALSE(panel.cmdBitteWarten->isVisibleTo(&panel));
    EXPECT_TRUE(panel.cmdTippErstellen->isVisibleTo(&panel));
    EXPECT_EQ(panel.createPicture(), TipCreatePanel::kPictureComplete);

    panel.FILTERUNG_Hinweis_Setzen(true, QStringLiteral("Tipp-Änderung!\nErzeugen notwendig"));
    EXPECT_TRUE(panel.rowsMustBeCreated());
    EXPECT_TRUE(panel.cmdBitteWarten->isVisibleTo(&panel));
    EXPECT_FALSE(panel.cmdTippErstellen->isVisibleTo(&panel));
    EXPECT_EQ(panel.lblHinweis->text(), "Tipp-Änderung!\nErzeugen notwendig");
}

TEST(TipCreatePanel, ProgressStaysWithinItsRange)
{
    TipCreatePanel panel;
    EXPECT_FALSE(panel.progBar->isVisibleTo(&panel));
    panel.showProgress(true);
    EXPECT_TRUE(panel.progBar->isVisibleTo(&panel));
    // A count beyond the announced total shows a full bar.
    const struct {
        int maximum, value, shown;
    } cases[] = {{100, 40, 40}, {100, 100, 100}, {100, 250, 100}, {0, 5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        panel.setProgressRange(c.maximum);
        panel.setProgressValue(c.value);
        EXPECT_EQ(panel.progBar->minimum(), 0);
        EXPECT_EQ(panel.progBar->maximum(), c.maximum);
        EXPECT_EQ(panel.progBar->value(), c.shown);
    }
    panel.showProgress(false);
    EXPECT_FALSE(panel.progBar->isVisibleTo(&panel));
}

TEST(FrameLock, OnlyTheHolderReleasesTheFrames)
{
    QWidget window;
    window.setObjectName(QStringLiteral("frm3TippErstellung"));
    auto* a = new widgets::Frame(QString(), &window);
    a->setObjectName(QStringLiteral("frameA"));
    auto* b = new widgets::Frame(QString(), &window);
    b->setObjectName(QStringLiteral("frameB"));
    b->setEnabled(false);
    auto* create = new TipCreatePanel(&window);
    auto* switcher = new QWidget(&window);

    TIPP_Frames_Sperren(&window, switcher, QStringLiteral("Gesamt-Filterung"), true);
    EXPECT_FALSE(a->isEnabled());
    EXPECT_TRUE(create->isEnabled());
    EXPECT_FALSE(switcher->isEnabled());
    // A second key neither locks nor releases.
    TIPP_Frames_Sperren(&window, switcher, QStringLiteral("KVX-Speichern"), true);
    TIPP_Frames_Sperren(&window, switcher, QStringLiteral("KVX-Speichern"), false);
    EXPECT_FALSE(a->isEnabled());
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
    kvtest::SignalLog log;
    QObject::connect(&panel, &TipCreatePanel::frameDoubleClicked, log.recordPlain("double"));
    QObject::connect(&panel, &TipCreatePanel::editButtonHovered, [&log](bool entered) { log.record("hover")(entered ? 1 : 0); });
    log.expectEach({
        {"double", 0, [&] {
             QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
             EXPECT_TRUE(QApplication::sendEvent(&panel, &dbl));
         }},
        {"hover", 1, [&] { kvtest::hover(panel.cmdTippBearbeiten); }},
        {"hover", 0, [&] {
             QEvent leave(QEvent::Leave);
             QApplication::sendEvent(panel.cmdTippBearbeiten, &leave);
         }},
    });
}
