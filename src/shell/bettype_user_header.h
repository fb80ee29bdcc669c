#pragma once
// The "Wettart" frame of the bet type's user settings: the bet type shown read-only and the
// limit of tips on the clipboard (only where the bet type has that limit).
#include "widgets/basic_controls.h"
#include "widgets/text_box.h"

#include <QGroupBox>

class QLabel;
class QPushButton;

namespace shell {

class BetTypeUserHeader : public QGroupBox {
    Q_OBJECT
public:
    explicit BetTypeUserHeader(QWidget* parent);

    // The flag and whether the clipboard limit shows, once the window has its size.
    void showMarks();
    // The current bet type.
    void showBetType();
    int maxClipboardTips() const;
    void showMaxClipboardTips(int iAnzahl);

    widgets::TextBox* txtSpieleProTipp() const { return txtSpieleProTipp_; }
    widgets::TextBox* txtMaxTippsZwischenablage() const { return txtMaxTippsZwischenablage_; }

private:
    QPushButton* cmdLand_ = nullptr;
    widgets::TextBox* txtBezeichnung_ = nullptr;
    widgets::TextBox* txtLandKZ_ = nullptr;
    widgets::TextBox* txtSpieleProTipp_ = nullptr;
    QLabel* lblZwischenAblage_ = nullptr;
    widgets::TextBox* txtMaxTippsZwischenablage_ = nullptr;
    QLabel* Image1_ = nullptr;
};

} // namespace shell
