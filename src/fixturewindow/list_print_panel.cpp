/*
 * Puts one button in the window that asks for a printer and, unless the dialog is cancelled, runs
 * the printout synchronously. It also watches the button's events so that the window hears when
 * the button takes the keyboard focus.
 */
#include "fixturewindow/list_print_panel.h"

#include "widgets/control_tags.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>

namespace fixturewindow {

ListPrintPanel::ListPrintPanel(ListPrintoutRoles roles, QWidget* parent) : QWidget(parent), printout_(std::move(roles))
{
    setObjectName(QStringLiteral("pnlDrucken"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    cmdDrucken_ = new QPushButton(QStringLiteral("Drucken"), this);
    cmdDrucken_->setObjectName(QStringLiteral("cmdDrucken"));
    // In a dialog a push button is auto-default unless told otherwise, and Enter could then start
    // a printout.
    cmdDrucken_->setAutoDefault(false);
    cmdDrucken_->setToolTip(QStringLiteral("Alle Angaben auf dem Drucker protokollieren"));
    widgets::setTag(cmdDrucken_, QStringLiteral("0,Alle Angaben auf dem Drucker protokollieren"));
    cmdDrucken_->installEventFilter(this);
    connect(cmdDrucken_, &QPushButton::clicked, this, [this] { cmdDrucken_Click(); });
    row->addWidget(cmdDrucken_);
    setSizePolicy(cmdDrucken_->sizePolicy());
}

void ListPrintPanel::cmdDrucken_Click()
{
    if (!printout_.choosePrinter())
        return;
    // A disabled button emits no clicks, so no second printout can start until this one returns.
    cmdDrucken_->setEnabled(false);
    printout_.printOnListPrinter();
    cmdDrucken_->setEnabled(true);
}

bool ListPrintPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cmdDrucken_ && event->type() == QEvent::FocusIn)
        emit focused();
    return QWidget::eventFilter(watched, event);
}

} // namespace fixturewindow
