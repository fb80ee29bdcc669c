#pragma once
// The settings of new and edited tips and of the filters in the general settings: the name
// proposed for a new tip, the presets of a new tip (basis system with its guarantee rank,
// prediction kind with its table, random reduction), the tip history and the filters' notes.
#include "reductions/zk_parameters.h"
#include "widgets/basic_controls.h"
#include "widgets/text_box.h"
#include "widgets/control_array.h"

class QVBoxLayout;

namespace shell {

class NewTipSettingsFrame : public widgets::Frame {
    Q_OBJECT
public:
    // zk: gets the preferred random reduction and its number of tips.
    NewTipSettingsFrame(QWidget* parent, reductions::ZkParameterControls& zk);

    // The initials of a new tip's name, as stored (shown in upper case).
    void showInitials(const QString& s);
    QString initials() const;
    // True while the initials are still the placeholder the program ships with.
    bool initialsMissing() const;
    // Basis system 1..4 with its guarantee rank as stored.
    void showBaseSystem(int iSystem, int iRang);
    int baseSystem() const { return baseSystem_; }
    int guaranteeRank() const { return guaranteeRank_; }
    // The preferred prediction kind 0..3 (the program's preference follows a click).
    void showPredictionKind(int iArt);
    // The preferred prediction table 1..6 (A..F); 1 for none.
    void showPredictionTable(int iTab);
    int predictionTable() const;

    widgets::TextBox* txtInitialen() const { return txtInitialen_; }
    widgets::CheckBox* chkInitialen() const { return chkInitialen_; }
    widgets::CheckBox* chkTippplanVorschlagNeuanlage() const { return chkTippplanVorschlagNeuanlage_; }
    widgets::OptionButton* optBevorzugtesBasissystem(int i) const { return optBevorzugtesBasissystem_(i); }
    widgets::TextBox* txtBevorzugterGarantieRang() const { return txtBevorzugterGarantieRang_; }
    widgets::OptionButton* optBevorzugtePrognArt(int i) const { return optBevorzugtePrognArt_(i); }
    widgets::TextBox* txtBevorzugtePrognTab() const { return txtBevorzugtePrognTab_; }
    widgets::CheckBox* chkDreiwegsprung() const { return chkDreiwegsprung_; }
    widgets::TextBox* txtTippHistory() const { return txtTippHistory_; }
    widgets::CheckBox* chkDFSchnellmodus() const { return chkDFSchnellmodus_; }

private:
    void buildPresets(QVBoxLayout* lt, reductions::ZkParameterControls& zk);
    void buildEditingAndFilters(QVBoxLayout* lt);
    void baseSystemChosen(int i);
    void predictionKindChosen(int i);
    void presetPredictionTable();
    void proposalClicked();

    widgets::CheckBox* chkInitialen_ = nullptr;   // the check box built into txtInitialen
    widgets::TextBox* txtInitialen_ = nullptr;
    widgets::CheckBox* chkTippplanVorschlagNeuanlage_ = nullptr;
    widgets::ControlArray<widgets::OptionButton> optBevorzugtesBasissystem_;
    widgets::TextBox* txtBevorzugterGarantieRang_ = nullptr;
    widgets::ControlArray<widgets::OptionButton> optBevorzugtePrognArt_;
    widgets::TextBox* txtBevorzugtePrognTab_ = nullptr;
    widgets::CheckBox* chkDreiwegsprung_ = nullptr;
    widgets::TextBox* txtTippHistory_ = nullptr;
    widgets::CheckBox* chkDFSchnellmodus_ = nullptr;
    int baseSystem_ = 1;
    int guaranteeRank_ = 1;
};

} // namespace shell
