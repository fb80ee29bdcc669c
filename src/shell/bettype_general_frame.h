#pragma once
// The general data of the bet type, which apply to every rule: the presets of a new fixture
// list, the draw symbol, the bet type's name and features, the usual match duration,
// acceptance buffer and match days.
#include "widgets/basic_controls.h"
#include "widgets/text_box.h"
#include "bettypes/master_file.h"
#include "widgets/control_array.h"

#include <QGroupBox>

class QLabel;
class WeekdayGrid;

namespace shell {

class BetTypeGeneralFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit BetTypeGeneralFrame(QWidget* parent);
    ~BetTypeGeneralFrame() override;

    // The note about the usual match days.
    void showDaysNote();
    void showGeneral(const bettypes::GeneralData& a);
    void collectInto(bettypes::GeneralData& a) const;
    // What the inputs show, for the unsaved-changes test.
    QString inputState() const;

    QLabel* lblInfoSpieltage() const { return lblInfoSpieltage_; }
    widgets::OptionButton* optReihenfolge(int i) const { return optReihenfolge_(i); }
    widgets::OptionButton* optSpielausfall(int i) const { return optSpielausfall_(i); }
    widgets::TextBox* txtRemisSymbol() const { return txtRemisSymbol_; }
    widgets::TextBox* txtSpieldauer() const { return txtSpieldauer_; }
    widgets::TextBox* txtAnnahmePuffer() const { return txtAnnahmePuffer_; }
    WeekdayGrid* gridSpieltage() const { return gridSpieltage_; }

private:
    void drawSymbolChanged();

    QLabel* lblInfoSpieltage_ = nullptr;
    widgets::ControlArray<widgets::OptionButton> optReihenfolge_;
    widgets::ControlArray<widgets::OptionButton> optSPNummerierung_;
    widgets::ControlArray<widgets::OptionButton> optSpielausfall_;
    widgets::TextBox* txtRemisSymbol_ = nullptr;
    widgets::TextBox* txtWABezeichnung_ = nullptr;
    widgets::CheckBox* chkSuperspiel_ = nullptr;
    widgets::CheckBox* chkTippscheinDruck_ = nullptr;
    widgets::CheckBox* chkQuotenAutomatik_ = nullptr;
    widgets::CheckBox* chkHöhererTippReihenpreis_ = nullptr;
    widgets::CheckBox* chkDatenservice_ = nullptr;
    widgets::TextBox* txtSpieldauer_ = nullptr;
    widgets::TextBox* txtAnnahmePuffer_ = nullptr;
    WeekdayGrid* gridSpieltage_ = nullptr;
};

} // namespace shell
