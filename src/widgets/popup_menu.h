#pragma once
// A popup menu whose chosen item runs only after the menu has closed and its own mouse or
// key event has returned: an item that opens a modal window then neither runs inside the
// menu's event handling nor has the menu deleted under it. Items triggered from code run
// at once.
#include <QMenu>
#include <functional>

class QAction;

namespace widgets {

class PopupMenu : public QMenu {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent = nullptr);

    // True while the menu handles the mouse release or key press that may choose an item.
    bool choosing() const { return choosing_ > 0; }

    // True when the latest closing of the menu chose an item (until it opens again).
    bool itemChosen() const { return itemChosen_; }

    // True while the menu is being shown: input that reaches it then is dropped.
    bool opening() const { return opening_; }

    // Appends an item whose command is connected as connectMenuItem does.
    QAction* addItem(const QString& caption, QObject* context, std::function<void()> command);

    // Shows the menu once at a global point; it deletes itself after it has closed.
    void popupOnce(const QPoint& at);

    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void leaveChoosing();

    int choosing_ = 0;
    // While it is being shown: a menu opened by a button has not yet entered the loop that
    // its closing ends.
    bool opening_ = false;
    bool closeWhenShown_ = false;
    bool deletePending_ = false;
    bool itemChosen_ = false;
};

// Connects a menu item to its command. Chosen by the user in a PopupMenu, the command is
// posted to the event loop of `context` and runs once the menu has closed; triggered in any
// other way (code, shortcut) it runs at once.
void connectMenuItem(QAction* item, QObject* context, std::function<void()> command);

} // namespace widgets
