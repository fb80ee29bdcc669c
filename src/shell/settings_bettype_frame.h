#pragma once
// The current bet type in the general settings: country, code, number of games and the
// federal state of the slips (German bet types only), with the way to another bet type.
#include "widgets/basic_controls.h"
#include "widgets/text_box.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace shell {

class SettingsBetTypeFrame : public widgets::Frame {
    Q_OBJECT
public:
    explicit SettingsBetTypeFrame(QWidget* parent);

    void showFlag();
    // The current bet type and the federal states it offers.
    void showBetType();
    // The federal state of the slips as stored (the placeholder without a German bet type).
    void showFederalState(const QString& sBundesland);
    QString federalState() const;
    // The placeholder entry shown without a German bet type.
    static QString noFederalState();

    widgets::TextBox* txtLandName() const { return txtLandName_; }
    widgets::TextBox* txtLandKZ() const { return txtLandKZ_; }
    widgets::TextBox* txtSpieleProTipp() const { return txtSpieleProTipp_; }
    QComboBox* txtBundesland() const { return txtBundesland_; }
    QPushButton* cmdWettartÖffnen() const { return cmdWettartÖffnen_; }

signals:
    // Another bet type (its file) was chosen from the button's menu.
    void betTypeChosen(const QString& sPfad);

private:
    void offerBetTypes();

    widgets::TextBox* txtLandName_ = nullptr;
    widgets::TextBox* txtLandKZ_ = nullptr;
    widgets::TextBox* txtSpieleProTipp_ = nullptr;
    QComboBox* txtBundesland_ = nullptr;
    QLabel* Image1_ = nullptr;
    QPushButton* cmdWettartÖffnen_ = nullptr;
};

} // namespace shell
