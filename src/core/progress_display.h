#pragma once
// Long runs: the wait notice on the main window, the hint label and progress bar of a
// window (controls "lblHinweis" and "progBar"), and locking a window's controls.
#include <QColor>
#include <QString>

class QWidget;

// Shows, changes or hides (empty action) the main window's wait notice "cmdTmpHinweis".
void ANZEIGE_BitteWarten_Anzeigen(const QString& sAktion, const QString& sDetail = QString());

// Shows the hint label with the text and colour; with logBalkenZeigen shows the progress
// bar from 0 to nMax and gives the step of one twelfth (nMax / 12 rounded up) in nStep,
// without it hides the bar and leaves nStep alone.
void ANZEIGE_Filterfortschritt_Starten(QWidget* frm, const QString& sText, const QColor& colour, int nMax,
                                       int& nStep, bool logBalkenZeigen);

// Lock: disables every enabled control of the window and marks it. Unlock: enables every
// marked control again; controls that were disabled before the lock stay disabled.
void ANZEIGE_Formular_Sperren(QWidget* frm, bool logEntsperren);

namespace core {

// Gives the main window's wait notice a caption of its own (and, when not 0, a built-in image)
// and shows it.
void setWaitNoticeCaption(const QString& caption, int image = 0);

// Step of a bar advanced in twelfths: the whole part of (maximum / 12 + 0.99999).
int twelfthStep(int maximum);

// The mark of a control disabled by a lock.
inline constexpr const char* kLockedProperty = "kvGesperrt";

// Built-in image numbers of the wait notice.
inline constexpr int kImageNewTip = 6103;
inline constexpr int kImageLoad = 6110;
inline constexpr int kImageUnpack = 6405;

} // namespace core
