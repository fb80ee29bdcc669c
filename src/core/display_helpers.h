#pragma once
// Small display services of the windows: the country flag, option
// groups, the one-line text of a betting system and the diagnostic prompt.
#include "widgets/control_array.h"
#include "widgets/palette.h"

#include <QColor>
#include <QRadioButton>
#include <QString>
#include <map>

class QWidget;

// Puts the flag of the current bet type's country into the window's "Image1".
void ANZEIGE_Landesflagge_Anzeigen(QWidget* frm);

namespace core {
// Shows what a handler changed at once (a status text, a title, an option group): what waits to
// be drawn is drawn now, while the clicks and keys that wait keep their turn for the loop's next
// round. Served here, a key typed just after the click that runs the handler would act before the
// handler has done its work (an Escape closing the window before its question is asked).
void showAtOnce();
// The option group behind ANZEIGE_FUNC_iOption_Waehlen, by index.
int chooseOption(const std::map<int, QRadioButton*>& group, int iIndex, const QColor& colour);
} // namespace core

// Index 0..99 selects that option (a missing one deselects all, colour button face),
// -999 deselects all, other negatives select option -index (-100: 0) when none is
// selected, 100 and above change nothing. Colours the group; returns the selected index
// or -1.
template <class T>
int ANZEIGE_FUNC_iOption_Waehlen(const widgets::ControlArray<T>& group, int iIndex, const QColor& colour)
{
    std::map<int, QRadioButton*> options;
    for (const auto& [index, control] : group)
        if (control)
            options[index] = control.data();
    return core::chooseOption(options, iIndex, colour);
}

// "2 Zwei- und 3 Dreiwege in 1.234 Tippreihen - 4. Rang-Garantie" and its variants.
QString ANZEIGE_FUNC_sSystemText(int iZweiwege, int iDreiwege, int nReihen, int iRang, bool logTipps);

// Asks whether to go on after an internal inconsistency; No ends the program.
// Seconds 0: a plain question; 1..20: with a countdown; above 20: an error notice, then the end.
void ANZEIGE_Diagnose_Weitermachen(const QString& sTitel, const QString& sText, int iSekunden);
