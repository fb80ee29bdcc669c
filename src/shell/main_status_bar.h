#pragma once
// The main window's status bar "StatusBar1": seven panels "StatusBar1_Panel1..7"; panel 3
// shows hints, panels 6 and 7 the date and the time of the program's clock.
#include <QStatusBar>

#include <array>

class QLabel;

namespace shell {

class MainStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit MainStatusBar(QWidget* parent);

    // Panel 1..7; nullptr for any other number.
    QLabel* panel(int iPanel) const;

private:
    void updateClock();

    std::array<QLabel*, 8> panels_{};
};

} // namespace shell
