#include "widgets/drop_down_button.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace widgets {

DropDownButton::DropDownButton(const QString& caption, QWidget* parent) : QToolButton(parent), menu_(new QMenu(this))
{
    setText(caption);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setPopupMode(QToolButton::MenuButtonPopup);
    // The menu is shown by openMenu only, so that the opening check always runs first.
    setMenu(menu_);
}

QAction* DropDownButton::addItem(const QString& key, const QString& caption)
{
    QAction* a = menu_->addAction(caption);
    a->setData(key);
    const int nr = itemCount();
    connect(a, &QAction::triggered, this, [this, nr, key] { emit itemClicked(nr, key); });
    return a;
}

int DropDownButton::itemCount() const
{
    return int(menu_->actions().size());
}

QAction* DropDownButton::item(int iNr) const
{
    const auto list = menu_->actions();
    return iNr >= 1 && iNr <= list.size() ? list.at(iNr - 1) : nullptr;
}

QString DropDownButton::itemKey(int iNr) const
{
    const QAction* a = item(iNr);
    return a ? a->data().toString() : QString();
}

bool DropDownButton::openMenu()
{
    if (openingCheck_ && !openingCheck_())
        return false;
    menu_->popup(mapToGlobal(QPoint(0, height())));
    return true;
}

QPoint DropDownButton::arrowPoint() const
{
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    const QRect r = style()->subControlRect(QStyle::CC_ToolButton, &opt, QStyle::SC_ToolButtonMenu, this);
    return r.isValid() && !r.isEmpty() ? r.center() : QPoint(width() - 3, height() / 2);
}

void DropDownButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    const QRect face = style()->subControlRect(QStyle::CC_ToolButton, &opt, QStyle::SC_ToolButton, this);
    const QString shown = QString(opt.text).remove(u'&');
    if (opt.text.contains(u' ') && fontMetrics().horizontalAdvance(shown) > face.width() - 6
        && 2 * fontMetrics().lineSpacing() <= face.height())
        opt.text.replace(u' ', u'\n');
    painter.drawComplexControl(QStyle::CC_ToolButton, opt);
}

void DropDownButton::mousePressEvent(QMouseEvent* event)
{
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    const QRect arrow = style()->subControlRect(QStyle::CC_ToolButton, &opt, QStyle::SC_ToolButtonMenu, this);
    if (event->button() == Qt::LeftButton && arrow.contains(event->position().toPoint())) {
        event->accept();
        openMenu();
        return;
    }
    QToolButton::mousePressEvent(event);
}

} // namespace widgets
