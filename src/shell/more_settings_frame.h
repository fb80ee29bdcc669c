#pragma once
// The lower half of the tip settings in the general settings: when a random reduction by wished
// percentages stops, the basic-tip symbols, further switches and the look of the main menu.
// Holds, hidden, the stored values that pass through unchanged.
#include "reductions/zk_parameters.h"
#include "widgets/basic_controls.h"
#include "widgets/text_box.h"
#include "widgets/control_array.h"

class QVBoxLayout;

namespace shell {

// The look of the main window's menu bar as the settings show it.
struct MenuLook {
    int iFarbe = 1;    // 1 green, 2 blue
    int iGroesse = 0;  // 1..4, 0 when no size is chosen
    int iSchrift = 0;
    bool logFett = false;
};

class MoreSettingsFrame : public widgets::Frame {
    Q_OBJECT
public:
    // zk: gets the stop conditions, the optimisation and the hidden inner values.
    MoreSettingsFrame(QWidget* parent, reductions::ZkParameterControls& zk);

    // The goal of the random reduction by wished percentages (0 deviation, 1 coverage).
    void showReductionGoal(int iZiel);
    // The reader takes G-A-Ü whenever "A-B-C" is off: a file without either shows G-A-Ü.
    void settleSymbols();
    // The menu's font size as stored (8..14; 8 for anything else).
    void showFontSize(int iSchrift);
    int fontSize() const;
    MenuLook menuLook() const;

    widgets::OptionButton* optGrundtippSymbole(int i) const { return optGrundtippSymbole_(i); }
    widgets::CheckBox* chkWQRundung() const { return chkWQRundung_; }
    widgets::OptionButton* optButtonSize(int i) const { return optButtonSize_(i); }
    widgets::TextBox* txtFontsize() const { return txtFontsize_; }
    widgets::OptionButton* optCoolbarColor(int i) const { return optCoolbarColor_(i); }

signals:
    // The menu's look was changed; logGroesse: its buttons' size, which moves the windows.
    void menuLookChanged(bool logGroesse);

private:
    void buildStops(QVBoxLayout* lt, reductions::ZkParameterControls& zk);
    void buildHidden(reductions::ZkParameterControls& zk);

    widgets::ControlArray<widgets::OptionButton> optGrundtippSymbole_;
    widgets::CheckBox* chkWQRundung_ = nullptr;
    widgets::ControlArray<widgets::OptionButton> optButtonSize_;
    widgets::CheckBox* chkFettschrift_ = nullptr;
    widgets::TextBox* txtFontsize_ = nullptr;
    widgets::ControlArray<widgets::OptionButton> optCoolbarColor_;
    widgets::ControlArray<widgets::OptionButton> optZKBrevalonKriterium_;
};

} // namespace shell
