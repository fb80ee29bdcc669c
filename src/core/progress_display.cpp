/*
 * Drives what the user sees during long work: a notice centred on the main window, a hint label
 * with a progress bar, and the locking of a window's controls. The controls are found by object
 * name at each call, so a missing one is skipped rather than treated as an error. The notice and
 * progress functions run the event loop themselves, because the caller's work would otherwise keep
 * the changes from being painted; queued events can therefore run inside these calls. Locking
 * keeps its state as a property on each control, so lock and unlock share no list.
 */
#include "core/progress_display.h"

#include "core/bettype_values.h"
#include "platform/path_resolver.h"
#include "core/flags.h"
#include "core/recent_tips.h"
#include "widgets/twips.h"
#include "widgets/window_opener.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

#include <cmath>

namespace core {

// Adding 0.99999 before cutting off rounds up: 100 gives 8.33 + 0.99999, so 9, while 12 gives
// 1.99999 and stays 1. A maximum of 0 gives step 0.
int twelfthStep(int maximum)
{
    return static_cast<int>(static_cast<double>(maximum) / 12.0 + 0.99999);
}

namespace {

// Numbers without a case of their own, kImageLoad among them, get the reload icon.
QIcon builtInImage(int number)
{
    QStyle* style = QApplication::style();
    switch (number) {
    case kImageNewTip:
        return style->standardIcon(QStyle::SP_FileIcon);
    case kImageUnpack:
        return style->standardIcon(QStyle::SP_DriveHDIcon);
    default:
        return style->standardIcon(QStyle::SP_BrowserReload);
    }
}

void setImage(QPushButton* notice, int number)
{
    notice->setIcon(builtInImage(number));
    notice->setProperty("bildNr", number);
    notice->setProperty("flagge", 0);
}

// The counterpart of setImage: of the two properties "bildNr" and "flagge" one is set to 0
// whenever the other is given. When no icon exists for the flag the button keeps its previous one.
void setFlag(QPushButton* notice, int flag)
{
    const QIcon icon = flagIcon(flag);
    if (!icon.isNull())
        notice->setIcon(icon);
    notice->setProperty("bildNr", 0);
    notice->setProperty("flagge", flag);
}

void setWidth(QPushButton* notice, int twips)
{
    notice->resize(widgets::twipsToPixels(twips), notice->height());
}

} // namespace

} // namespace core

namespace core {

namespace {

QPushButton* waitNotice()
{
    QWidget* main = widgets::mainWindow();
    return main ? main->findChild<QPushButton*>(QStringLiteral("cmdTmpHinweis")) : nullptr;
}

} // namespace

// Does nothing without a main window or notice. Image 0 keeps the current icon, and size and
// position stay as they were, since only ANZEIGE_BitteWarten_Anzeigen centres the notice.
void setWaitNoticeCaption(const QString& caption, int image)
{
    QPushButton* notice = waitNotice();
    if (!notice)
        return;
    notice->setText(caption);
    if (image != 0)
        setImage(notice, image);
    notice->setVisible(true);
    notice->raise();
    QCoreApplication::processEvents();
}

} // namespace core

// Picks caption, image and sometimes width by the action text, then centres the notice. A
// non-empty action that matches no branch shows the notice with its present caption.
void ANZEIGE_BitteWarten_Anzeigen(const QString& sAktion, const QString& sDetailIn)
{
    using namespace core;
    QWidget* main = widgets::mainWindow();
    auto* notice = waitNotice();
    if (!notice)
        return;
    // Must come before flagNumber, which is given the replaced code.
    const QString sDetail = sDetailIn == QLatin1String("GE") ? QStringLiteral("DE") : sDetailIn;
    const QString sBitteWarten = QStringLiteral("Bitte warten ...");
    auto caption = [&](const QString& a, const QString& b) { notice->setText(a + QLatin1Char('\n') + b); };
    auto newTip = [&] {
        caption(QStringLiteral("Der neue Tipp wird vorbereitet -"), sBitteWarten);
        setImage(notice, kImageNewTip);
        setWidth(notice, 3900);
    };

    if (sAktion == QLatin1String("Wettart laden")) {
        caption(QStringLiteral("Die Wettart wird geladen -"), sBitteWarten);
        const int flag = flagNumber(sDetail);
        if (flag > 0) {
            setFlag(notice, flag);
        } else {
            setImage(notice, kImageLoad);
            setWidth(notice, 3495);
        }
    } else if (sAktion == QLatin1String("Neuer Tipp")) {
        newTip();
    } else if (sAktion == QLatin1String("Tipp laden")) {
        // Without an existing file for the current tip there is nothing to load, so the new-tip
        // notice appears instead.
        if (!g_TIPP_sAktTippMitPfad.isEmpty() && platform::fileExists(g_TIPP_sAktTippMitPfad)) {
            caption(QStringLiteral("Der Tipp wird geladen -"), sBitteWarten);
            setImage(notice, kImageLoad);
            setWidth(notice, 3495);
        } else {
            newTip();
        }
    } else if (sAktion == QLatin1String("Systeme entpacken")) {
        caption(sDetail, QStringLiteral("werden entpackt ..."));
        setImage(notice, kImageUnpack);
    } else if (sAktion == QLatin1String("Systeme anlegen")) {
        caption(QStringLiteral("Diverse ") + sDetail, QStringLiteral("werden angelegt ..."));
        setImage(notice, kImageUnpack);
    } else if (sAktion == QLatin1String("Sequenzen anlegen")) {
        notice->setText(QStringLiteral("Die Standard-Sequenzen werden angelegt ..."));
        setImage(notice, kImageUnpack);
    }

    notice->setVisible(!sAktion.isEmpty());
    const QWidget* area = notice->parentWidget() ? notice->parentWidget() : main;
    auto half = [](int space) { return static_cast<int>(std::floor(space / 2.0)); };
    // Runs after the branches because they may change the width. The floor matters when the notice
    // is wider than its area: a space of -5 gives -3, where integer division would give -2.
    notice->move(half(area->width() - notice->width()), half(area->height() - notice->height()));
    if (notice->isVisible())
        notice->raise();
    QCoreApplication::processEvents();
}

// With a null window only the first event turn happens and nStep is left alone.
void ANZEIGE_Filterfortschritt_Starten(QWidget* frm, const QString& sText, const QColor& colour, int nMax, int& nStep,
                                       bool logBalkenZeigen)
{
    QCoreApplication::processEvents();
    if (!frm)
        return;
    if (auto* lblHinweis = frm->findChild<QLabel*>(QStringLiteral("lblHinweis"))) {
        lblHinweis->setVisible(true);
        lblHinweis->setText(sText);
        QPalette pal = lblHinweis->palette();
        pal.setColor(QPalette::WindowText, colour);
        lblHinweis->setPalette(pal);
        lblHinweis->repaint();
    }
    if (auto* progBar = frm->findChild<QProgressBar*>(QStringLiteral("progBar"))) {
        if (logBalkenZeigen) {
            progBar->setVisible(true);
            // A negative maximum is raised to 0; Qt shows a bar whose range is 0 to 0 as a busy
            // indicator.
            progBar->setRange(0, qMax(0, nMax));
            progBar->setValue(0);
            nStep = core::twelfthStep(nMax);
        } else {
            progBar->setVisible(false);
        }
    } else if (logBalkenZeigen) {
        // A window without a bar still gets its step, so the caller can count in the same way.
        nStep = core::twelfthStep(nMax);
    }
    QCoreApplication::processEvents();
}

// Locks do not nest: a second lock finds the controls already disabled and marks nothing new, and
// a single unlock releases them all. The window itself is not among its children and stays
// enabled.
void ANZEIGE_Formular_Sperren(QWidget* frm, bool logEntsperren)
{
    if (!frm)
        return;
    const QList<QWidget*> controls = frm->findChildren<QWidget*>();
    const QList<QAction*> actions = frm->findChildren<QAction*>();
    if (!logEntsperren) {
        for (QWidget* c : controls) {
            // Child windows such as open dialogs have a window() of their own and are left usable;
            // names beginning with "qt_" belong to Qt's internal widgets.
            if (c->window() != frm->window() || c->objectName().startsWith(QLatin1String("qt_")))
                continue;
            // Tests for an explicit disable rather than isEnabled(), which is also false for a
            // child once its parent has been disabled earlier in this loop.
            if (!c->testAttribute(Qt::WA_ForceDisabled)) {
                c->setProperty(core::kLockedProperty, true);
                c->setEnabled(false);
            }
        }
        for (QAction* a : actions) {
            if (a->isEnabled()) {
                a->setProperty(core::kLockedProperty, true);
                a->setEnabled(false);
            }
        }
        return;
    }
    for (QWidget* c : controls) {
        if (c->property(core::kLockedProperty).toBool()) {
            // An invalid QVariant removes the dynamic property, so the next lock starts without
            // old marks.
            c->setProperty(core::kLockedProperty, QVariant());
            c->setEnabled(true);
        }
    }
    for (QAction* a : actions) {
        if (a->property(core::kLockedProperty).toBool()) {
            a->setProperty(core::kLockedProperty, QVariant());
            a->setEnabled(true);
        }
    }
}
