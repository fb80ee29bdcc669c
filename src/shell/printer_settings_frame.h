#pragma once
// "Drucker-Einstellungen": the printers of slips and tip lists, the notes before printing and
// what the slips get as their running number (nothing, a text, the file name).
#include "widgets/basic_controls.h"
#include "widgets/text_box.h"
#include "widgets/control_array.h"

#include <functional>

class QComboBox;

namespace shell {

class PrinterSettingsFrame : public widgets::Frame {
    Q_OBJECT
public:
    explicit PrinterSettingsFrame(QWidget* parent);

    // The text a numbering by text starts with (the user's initials).
    void setNumberingTextSource(std::function<QString()> source);
    // After reading: only the field of the numbering chosen is open, the others are empty.
    void settleNumbering();

    QComboBox* txtDruckerTippscheine() const { return txtDruckerTippscheine_; }
    QComboBox* txtDruckerTipplisten() const { return txtDruckerTipplisten_; }
    widgets::OptionButton* optDruckScheinNummer(int i) const { return optDruckScheinNummer_(i); }
    widgets::TextBox* txtScheinNr() const { return txtScheinNr_; }
    widgets::TextBox* txtMaxStellenDateiname() const { return txtMaxStellenDateiname_; }

private:
    void numberingChosen(int i);

    QComboBox* txtDruckerTippscheine_ = nullptr;
    QComboBox* txtDruckerTipplisten_ = nullptr;
    widgets::ControlArray<widgets::OptionButton> optDruckScheinNummer_;
    widgets::TextBox* txtScheinNr_ = nullptr;
    widgets::TextBox* txtMaxStellenDateiname_ = nullptr;
    std::function<QString()> numberingText_;
};

} // namespace shell
