#pragma once
// The print button of the fixture-list window: the print dialog, then the printout of the list.
#include "fixturewindow/list_printout.h"

#include <QWidget>

class QPushButton;

namespace fixturewindow {

class ListPrintPanel : public QWidget {
    Q_OBJECT
public:
    ListPrintPanel(ListPrintoutRoles roles, QWidget* parent);

signals:
    // The button took the focus: no match is worked on while it has it.
    void focused();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdDrucken_Click();

    ListPrintout printout_;
    QPushButton* cmdDrucken_;
};

} // namespace fixturewindow
