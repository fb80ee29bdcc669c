#pragma once
// The prognosis-type column of the fixture-list window: the protection caption, the type menu,
// the designation (next type), the letter buttons A..F, the protection switch of the shown
// type and the two information buttons.
#include "widgets/control_array.h"

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
namespace widgets {
class DropDownButton;
}

namespace fixturewindow {

class PrognosisTypePanel : public QWidget {
    Q_OBJECT
public:
    explicit PrognosisTypePanel(QWidget* parent);

    // Type k (1..6) is shown: its letter on the menu button, its designation beside it.
    void showType(int k);
    // The switch is offered while not every prognosis is protected anyway; its caption and the
    // frame caption follow the protection of type t.
    void showProtection(bool allProtected, int t, bool typeProtected);
    // The letter buttons coloured by their data and protection, the shown type in bold.
    void colourTypes(int shown, const std::array<bool, 14>& hasData, const std::array<bool, 7>& protectedTypes);
    // The captions as shown ("[A]", the designation), for the printout.
    QString letterText() const;
    QString designationText() const;

signals:
    void typeChosen(int k); // a letter or a menu item 1..6
    void nextTypeRequested();
    void protectionSwitchRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* lblPrognoseArt = nullptr;
    widgets::DropDownButton* cmdPrognAuswLinks = nullptr;
    QPushButton* cmdPrognAuswMitte = nullptr;
    widgets::ControlArray<QPushButton> cmdPrognAuswRechts;
    QPushButton* cmdPrognoseschutz = nullptr;
    QLabel* lblHinweisKeinDownload = nullptr;
};

} // namespace fixturewindow
