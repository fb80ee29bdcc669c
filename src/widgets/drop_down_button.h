#pragma once
// A button with a drop-down menu: a click on its face is the button's own command, a
// click on its arrow opens the menu (the opening can be refused), items are numbered from
// 1 and carry a key; the menu can also be opened from code.
#include <QList>
#include <QToolButton>
#include <functional>

class QAbstractButton;
class QMenu;
class QAction;

namespace widgets {

class DropDownButton : public QToolButton {
    Q_OBJECT
public:
    explicit DropDownButton(const QString& caption = QString(), QWidget* parent = nullptr);

    // Asked before the menu opens; false keeps it closed.
    void setOpeningCheck(std::function<bool()> check) { openingCheck_ = std::move(check); }

    // Appends an item to the menu or to one of its submenus; its number is the count of items
    // so far, whichever menu holds it.
    QAction* addItem(const QString& key, const QString& caption, QMenu* into = nullptr);
    // Appends a submenu as an item of its own (numbered, with its key, choosing it runs
    // nothing); the items added into it follow it in the numbering.
    QMenu* addSubmenu(const QString& key, const QString& caption, QMenu* into = nullptr);
    // Removes item iNr (the items after it move up one number).
    void removeItem(int iNr);
    int itemCount() const;
    QAction* item(int iNr) const; // nullptr outside 1..itemCount()
    QString itemKey(int iNr) const;
    QMenu* dropDownMenu() const { return menu_; }

    // Opens the menu below the button unless the opening check refuses; true when open.
    bool openMenu();
    // The point of the arrow (for a mouse click on it).
    QPoint arrowPoint() const;

signals:
    void itemClicked(int iNr, const QString& key);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // A caption wider than the face wraps at its blanks (a tall button shows two lines).
    void paintEvent(QPaintEvent* event) override;

private:
    QMenu* menu_;
    QList<QAction*> items_;
    std::function<bool()> openingCheck_;
};

// Gives a plain push button the arrow of a drop-down button: a small arrow at its right edge
// that opens the menu, while a click on the face stays the button's own command. Returns
// the arrow (named "<button>Pfeil").
QToolButton* addMenuArrow(QAbstractButton* button, QMenu* menu);

} // namespace widgets
