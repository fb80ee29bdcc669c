#pragma once
// The one message box of the program: yvMsgBoxText shows a given text, yvMsgBox a text
// of the message catalogue (data/INI/DEU-TEXTE.HTM) by its key. Both go through a
// presenter seam: the program shows its own box window, tests install a responder.

#include "core/core_state.h"
#include "widgets/message_box_types.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <span>
#include <vector>

class QWidget;

// ---- program-wide state ----

// Silent mode: while true, every box answers Yes (6) without showing anything. It is
// read-only here: only a SilentMessages guard switches it on, so that it can never stay on
// after the run that needed it.
inline const bool& g_YV_logKeineMeldungen = coreState.g_YV_logKeineMeldungen;

// State of the check box of the latest box that was shown (1 ticked, 0 not).
inline auto& g_YV_iCheckboxWert = coreState.g_YV_iCheckboxWert;

// Pending placeholder pairs for the next catalogue message: (j,1) placeholder,
// (j,2) replacement, j = 1..g_YV_iAnzPlatzhalter (at most 10).
inline auto& g_YV_iAnzPlatzhalter = coreState.g_YV_iAnzPlatzhalter;
inline auto& g_YV_sPlatzhalter = coreState.g_YV_sPlatzhalter;

// Switches the silent mode on (or, with false, off: a question that a silent run must
// still ask) for its lifetime and gives back the previous state, also when the run that
// set it ends by an exception or an early return.
class SilentMessages {
public:
    explicit SilentMessages(bool on = true) : previous_(coreState.g_YV_logKeineMeldungen) { coreState.g_YV_logKeineMeldungen = on; }
    ~SilentMessages() { end(); }
    SilentMessages(const SilentMessages&) = delete;
    SilentMessages& operator=(const SilentMessages&) = delete;
    // Switches it on again after end(), remembering the state of that moment.
    void begin(bool on = true)
    {
        if (!ended_)
            return;
        ended_ = false;
        previous_ = coreState.g_YV_logKeineMeldungen;
        coreState.g_YV_logKeineMeldungen = on;
    }
    // Gives back the previous state before the guard goes out of scope.
    void end()
    {
        if (ended_)
            return;
        ended_ = true;
        coreState.g_YV_logKeineMeldungen = previous_;
    }

private:
    bool previous_;
    bool ended_ = false;
};

// ---- the boxes ----

// The advice after a failed write, naming the cause the system gave (an errno): a full disk
// is no write-protected file.
QString writeFailureHint(int error);

// Shows a text; returns the code of the pressed button (6 in silent mode).
int yvMsgBoxText(const QString& sPrompt, int lButtons = vbOKOnly, const QString& sTitle = QString(),
                 const QString& sHelpFile = QString(), int lHelpContext = 0, int lShowCheckbox = 0,
                 const QString& sCheckboxCaption = QString(), int lCheckboxOption = -2,
                 int lCountdown = 0, const QString& sPicture = QString());

// Own captions of the Yes, No and Cancel buttons of a box (empty: the standard caption).
struct ButtonCaptions {
    QString yes, no, cancel;
};
// Shows a text with own button captions; returns the code of the pressed button as
// yvMsgBoxText does (vbYes, vbNo, vbCancel; 6 in silent mode).
int yvMsgBoxCaptions(const QString& sPrompt, int lButtons, const QString& sTitle, const ButtonCaptions& captions);

// Shows the catalogue text of a key, its placeholders filled; a non-empty title replaces
// the catalogue's. Returns the pressed button, 0 when no text could be shown, 6 in silent mode.
int yvMsgBox(const QString& sKey, int lButtons = vbOKOnly, const QString& sTitle = QString(),
             const QString& sHelpFile = QString(), int lHelpContext = 0, int lShowCheckbox = 0,
             const QString& sCheckboxCaption = QString(), int lCheckboxOption = -2,
             int lCountdown = 0, const QString& sPicture = QString());

// Joins entries 1..upper bound of a text array (entry 0 unused), each non-empty entry
// followed by CR LF, trailing CR LFs removed. With a count > 0 every entry above the
// count is cleared first (in the caller's array).
QString YV_FUNC_sZeilen_Verbinden(std::span<QString> sZeilen, int iAnzahl);
QString YV_FUNC_sZeilen_Verbinden(QStringList& sZeilen, int iAnzahl);

// Reports inconsistent data found by a window (its objectName) or a module.
// The window variant sets an empty value text to "(ohne Inhalt)".
void YV_Datenfehler_Formular(QWidget* frm, const QString& sMeldung, QString& sWert, int iStop);
void YV_Datenfehler_Formular(QWidget* frm, const QString& sMeldung, QString&& sWert, int iStop);
void YV_Datenfehler_Modul(const QString& sModul, const QString& sMeldung, const QString& sWert, int iStop);

// ---- presenter seam ----

namespace core {

using Presenter = std::function<widgets::MessageAnswer(const widgets::MessageRequest&)>;

// Replaces the presenter (tests); an empty function restores the program's box window.
void setPresenter(Presenter presenter);

// The caption that counts down; "#sec#" stands for the remaining seconds.
inline const QString kCountdownCaption = QStringLiteral("   ... noch #sec# Sekunden ...");

} // namespace core
