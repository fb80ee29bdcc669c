#pragma once
// "Wettart/Spielplan/Prognosen:" of the general settings: the bet-type menu's order and the
// bet types it shows (a list that expands over its neighbours while it is worked on), the
// fixture lists, predictions, filter runs, saving tips and colourings.
#include "widgets/basic_controls.h"
#include "widgets/text_box.h"
#include "widgets/control_array.h"

class QLabel;
namespace widgets {
class DataGrid;
}
class QVBoxLayout;

namespace shell {

class FixtureSettingsFrame : public widgets::Frame {
    Q_OBJECT
public:
    explicit FixtureSettingsFrame(QWidget* parent);

    // Lists every bet type of the program folder, ticked unless the settings hide it from the menu.
    void fillBetTypeList();
    bool isBetTypeListExpanded() const;
    void expandBetTypeList(bool logAufklappen);
    // Codes of the unticked bet types, each followed by ";".
    QString hiddenBetTypes() const;
    bool filterControlOff() const;
    bool successAtBlockEnd() const;

    widgets::DataGrid* gridWettarten() const { return gridWettarten_; }
    widgets::OptionButton* optWASortierung(int i) const { return optWASortierung_(i); }
    widgets::CheckBox* chkFloskelautomatik() const { return chkFloskelautomatik_; }
    widgets::CheckBox* chkSpielPlanArchivToTippAutomatik() const { return chkSpielPlanArchivToTippAutomatik_; }
    widgets::CheckBox* chkSpielPlanArchivToTipp() const { return chkSpielPlanArchivToTipp_; }
    widgets::CheckBox* chkSpielPlanTippToArchiv() const { return chkSpielPlanTippToArchiv_; }
    widgets::CheckBox* chkPrognoseDatumAnzeigen() const { return chkPrognoseDatumAnzeigen_; }
    widgets::TextBox* txtSpeichernUnterTrenntext() const { return txtSpeichernUnterTrenntext_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildChecks(QVBoxLayout* ls);
    void placeBetTypeList();

    widgets::ControlArray<widgets::OptionButton> optWASortierung_;
    widgets::ControlArray<widgets::OptionButton> optSPAutomatik_;
    QLabel* lblWettarten_ = nullptr;
    QWidget* listPlace_ = nullptr;   // the collapsed list's place in the layout
    widgets::DataGrid* gridWettarten_ = nullptr;
    widgets::CheckBox* chkFloskelautomatik_ = nullptr;
    widgets::CheckBox* chkSpielPlanArchivToTippAutomatik_ = nullptr;
    widgets::CheckBox* chkSpielPlanArchivToTipp_ = nullptr;
    widgets::CheckBox* chkSpielPlanTippToArchiv_ = nullptr;
    widgets::CheckBox* chkPrognoseDatumAnzeigen_ = nullptr;
    widgets::CheckBox* chkFilterKontrolle_ = nullptr;
    widgets::CheckBox* chkAnzeigeBeiBlockEnde_ = nullptr;
    widgets::TextBox* txtSpeichernUnterTrenntext_ = nullptr;
    widgets::ControlArray<widgets::OptionButton> optSpielErgebnisEinfärben_;
};

} // namespace shell
