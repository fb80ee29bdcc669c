#pragma once
// The "Wettart" frame of the bet type's master data: the bet type's file, country, code and
// number of games, shown read-only, and the way to a new bet type.
#include <QGroupBox>

class QLabel;
class QPushButton;
namespace widgets {
class TextBox;
}

namespace shell {

class MasterBetTypeFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit MasterBetTypeFrame(QWidget* parent);

    // The flag, once the window has its size.
    void showFlag();
    void showBetType();
    void allowNewBetType(bool logErlaubt);
    QString countryCode() const;
    QString countryName() const;
    int gamesPerTip() const;

signals:
    void newBetTypeWanted();

private:
    QPushButton* cmdWettartDatei_ = nullptr;
    widgets::TextBox* txtLand_ = nullptr;
    widgets::TextBox* txtLandKZ_ = nullptr;
    widgets::TextBox* txtSpieleProTipp_ = nullptr;
    QPushButton* cmdWettartNeu_ = nullptr;
    QLabel* Image1_ = nullptr;
};

} // namespace shell
