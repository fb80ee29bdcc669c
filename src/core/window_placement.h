#pragma once
// Where windows stand: every window below the main window's menu bar, the main window
// itself where it stood at the end of the last run ([MAINWINDOW] of the program INI).
// All values in twips.
#include <QRect>
#include "core/core_state.h"

class QWidget;

// Width (0) and height (1) of a window, remembered for its own resize handling.
inline auto& g_ANZEIGE_nFormGroesse = coreState.g_ANZEIGE_nFormGroesse;

// Places a window centred below the main window's menu bar "Coolbar1", above its status
// bar "StatusBar1".
void ANZEIGE_Form_Positionieren(QWidget* frm);

// Restores and stores the main window's position and size ([MAINWINDOW] HEIGHT, WIDTH,
// TOP, LEFT of the program settings file, and MAXIMIERT for a maximised window; a maximised
// window stores the size it is restored to). The restored window fits the work area with
// its frame.
void ANZEIGE_Hauptfenster_Position_Laden(QWidget* frmMain);
void ANZEIGE_Hauptfenster_Position_Speichern(QWidget* frmMain);
// Once the window system has framed the window: a frame larger than the estimate that left
// the window beyond the work area is pulled back into it.
void fitMainWindow(QWidget* frmMain);

void ANZEIGE_Formgroesse_Merken(QWidget* frm);

namespace core {

struct Twips {
    int left = 0, top = 0, width = 0, height = 0;
};

// The top and left of a window (twips) from the heights of main window, menu bar, window
// and the top of the status bar (statusTop < 0: no status bar) and the two widths.
Twips formPosition(int mainWidth, int mainHeight, int coolbarHeight, int statusTop, int formWidth, int formHeight);

// The main window's rectangle from the stored values and the work area (all twips).
Twips mainWindowPosition(Twips stored, Twips workArea);

// Work area of the screen the window is on (the desktop without panels), in twips.
Twips workAreaTwips(const QWidget* w);

// The greatest height (pixels) of the window's inside whose frame fits between the top of the
// main window and its status bar, where the hints show (-1: no main window or status bar).
int roomAboveStatusBar(const QWidget* frm);

// Keeps a window clear of the main window's status bar, where the hints show: a window whose
// frame reaches onto the bar is made lower, never below its least height, and moved up, never
// above the screen's free area. The window opener applies it to every window it shows, also
// when one grows (widgets::setWindowKeeper).
void keepAboveStatusBar(QWidget* frm);

} // namespace core
