#pragma once
// The general settings of the random reduction ("WP ..." keys of the program INI section
// [ALLGEMEIN]) moved between the INI and the controls of a settings window; both windows
// that edit them (this subsystem's and the general settings) hold these controls.
#include "widgets/basic_controls.h"
#include "widgets/control_array.h"
#include "widgets/text_box.h"

#include <QString>

namespace reductions {

struct ZkParameterControls {
    widgets::ControlArray<widgets::OptionButton> optBevorzugteZufallskürzung;   // 0, 4, 5, 6, 7
    widgets::ControlArray<widgets::OptionButton> optWPAbdeckungsbreite;         // 0..3
    widgets::TextBox* txtWPAnzDL = nullptr;
    widgets::TextBox* txtWPMinPrz = nullptr;
    widgets::TextBox* txtWPMaxZeitGesamt = nullptr;
    widgets::TextBox* txtWPMaxZeitFund = nullptr;
    widgets::TextBox* txtWPBevorzugteAnzTipps = nullptr;
    widgets::TextBox* txtInterneMinDIFF = nullptr;
    widgets::TextBox* txtInterneGewichtung = nullptr;

    // What the controls show, for the unsaved-changes test.
    QString snapshot() const;
};

} // namespace reductions

void ZK_WP_Parameter_Einlesen(reductions::ZkParameterControls& oForm);
// False when a value could not be written (the INI layer has told the user).
bool ZK_WP_Parameter_Schreiben(reductions::ZkParameterControls& oForm);
