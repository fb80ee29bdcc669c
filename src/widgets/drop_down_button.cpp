/*
 * Joins a button's own command with a menu whose entries are numbered from 1 across the menu and
 * its submenus. Each added action goes into one flat list, which the numbering, the key lookups
 * and the removal share, while the QMenu only shows it. A press on the arrow runs through
 * openMenu, so the opening check can refuse it; a press elsewhere stays with QToolButton. The free
 * function at the end gives another button a separate arrow, kept in place by an event filter.
 */
#include "widgets/drop_down_button.h"

#include "widgets/popup_menu.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include <algorithm>

namespace widgets {

DropDownButton::DropDownButton(const QString& caption, QWidget* parent) : QToolButton(parent), menu_(new PopupMenu(this))
{
    setText(caption);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setPopupMode(QToolButton::MenuButtonPopup);
    // The menu is shown by openMenu only, so that the opening check always runs first.
    setMenu(menu_);
}

QAction* DropDownButton::addItem(const QString& key, const QString& caption, QMenu* into)
{
    QAction* a = (into ? into : menu_)->addAction(caption);
    a->setData(key);
    items_.append(a);
    const int nr = itemCount();
    // The number is taken after the append, so the first item added reports 1.
    connectMenuItem(a, this, [this, nr, key] { emit itemClicked(nr, key); });
    return a;
}

QMenu* DropDownButton::addSubmenu(const QString& key, const QString& caption, QMenu* into)
{
    QMenu* parent = into ? into : menu_;
    auto* sub = new PopupMenu(parent);
    sub->setTitle(caption);
    parent->addMenu(sub);
    sub->menuAction()->setData(key);
    // The submenu's own action takes a number too: a submenu added after two items is 3, and the
    // first item put into it is 4.
    items_.append(sub->menuAction());
    return sub;
}

void DropDownButton::removeItem(int iNr)
{
    // Deleting the action also takes it out of the menu that shows it.
    if (iNr >= 1 && iNr <= items_.size())
        delete items_.takeAt(iNr - 1);
}

int DropDownButton::itemCount() const
{
    return int(items_.size());
}

QAction* DropDownButton::item(int iNr) const
{
    return iNr >= 1 && iNr <= items_.size() ? items_.at(iNr - 1) : nullptr;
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
    // popup returns at once, so true means the menu was opened, not that an item was chosen.
    menu_->popup(mapToGlobal(QPoint(0, height())));
    return true;
}

QPoint DropDownButton::arrowPoint() const
{
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    const QRect r = style()->subControlRect(QStyle::CC_ToolButton, &opt, QStyle::SC_ToolButtonMenu, this);
    // A style that gives no arrow area leaves a point 3 pixels from the right edge, at half
    // height.
    return r.isValid() && !r.isEmpty() ? r.center() : QPoint(width() - 3, height() / 2);
}

void DropDownButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    const QRect face = style()->subControlRect(QStyle::CC_ToolButton, &opt, QStyle::SC_ToolButton, this);
    // The & marks a shortcut letter and must not count towards the width.
    const QString shown = QString(opt.text).remove(u'&');
    // With a face 80 wide and 30 high, a caption over 74 pixels wraps if a line takes at most 15.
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
        // The press ends here: passed on, QToolButton would open the menu itself, without the
        // opening check.
        event->accept();
        openMenu();
        return;
    }
    QToolButton::mousePressEvent(event);
}

namespace {

// Keeps the arrow at the right edge of its button whatever size the layout gives it.
class ArrowPlacer : public QObject {
public:
    ArrowPlacer(QAbstractButton* button, QToolButton* arrow) : QObject(arrow), button_(button), arrow_(arrow) {}

    void place()
    {
        // A quarter of the button's width, held between 8 and 16: a button 40 wide gets an arrow
        // of 10 at x 28, one 100 wide an arrow of 16 at x 82.
        const int w = std::min(16, std::max(8, button_->width() / 4));
        arrow_->setGeometry(button_->width() - w - 2, 2, w, std::max(0, button_->height() - 4));
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            place();
        // The button must still handle its own resize and show events.
        return false;
    }

private:
    QAbstractButton* button_;
    QToolButton* arrow_;
};

} // namespace

QToolButton* addMenuArrow(QAbstractButton* button, QMenu* menu)
{
    auto* arrow = new QToolButton(button);
    arrow->setObjectName(button->objectName() + QStringLiteral("Pfeil"));
    arrow->setArrowType(Qt::DownArrow);
    arrow->setAutoRaise(true);
    arrow->setFocusPolicy(Qt::NoFocus);
    // With the menu as context, the connection ends when the menu is deleted.
    QObject::connect(arrow, &QToolButton::clicked, menu, [arrow, menu] {
        menu->popup(arrow->mapToGlobal(QPoint(0, arrow->height())));
    });
    auto* placer = new ArrowPlacer(button, arrow);
    button->installEventFilter(placer);
    // A button that already has its size may send no resize event, so the arrow is placed once
    // here.
    placer->place();
    return arrow;
}

} // namespace widgets
