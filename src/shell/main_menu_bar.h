#pragma once
// The main window's menu bar "Coolbar1": nine buttons with their drop-down entries, numbered
// from 1 as the menu definition gives them, the country flags on entries and the bar's look.
// It tells clicks, hovers and its menus opening and closing by signals.
#include <QIcon>
#include <QToolBar>

#include <array>
#include <vector>

class QAction;
class QMenu;
class QToolButton;

namespace shell {

class MainMenuBar : public QToolBar {
    Q_OBJECT
public:
    explicit MainMenuBar(QWidget* parent);

    QAction* entry(int iButton, int iItem) const;
    QToolButton* button(int iButton) const;
    // Entries whose window or command is available are enabled, the others greyed.
    void enableEntries();
    // The hint an entry shows in the status bar while the mouse is on it.
    void setEntryHint(int iButton, int iItem, const QString& sHinweis);
    QString entryHint(int iButton, int iItem) const;
    // Puts the flag of the country code on a drop-down item (no flag: picture cleared).
    void setFlag(const QString& sLandKZ, int iButton, int iItem);
    // Colour scheme 1 green / 2 blue, font size, bold, symbol size 1..4 (others count as 4),
    // visible. Gives the width the bar needs to show all its buttons.
    int applyLook(int iFarbschema, int iSchriftgroesse, bool logFett, int iSymbolgroesse, bool logSichtbar);
    int symbolSize() const { return symbolSize_; }
    // While a menu or a modal window had the mouse, the button never saw it leave.
    void clearHighlight(int iButton);

signals:
    // A button without a menu was clicked.
    void buttonClicked(int iButton);
    void itemClicked(int iButton, int iItem);
    void itemHovered(int iButton, int iItem);
    void menuOpening(int iButton);
    // A button's menu has closed (after the event that closed it); itemChosen: with a choice.
    void menuClosed(int iButton, bool itemChosen);
    // A press on the bar's own surface (not on a button).
    void surfacePressed();

protected:
    bool event(QEvent* event) override;

private:
    void buildButtons();

    struct Button {
        QToolButton* button = nullptr;
        QMenu* menu = nullptr;
        std::vector<QAction*> items; // index 0 unused
        QIcon symbol;                // as the style gives it, at whatever sizes it has
    };
    std::array<Button, 10> buttons_{};
    std::array<QIcon, 8> ImageList3232{}; // flags 1..7
    int symbolSize_ = 4;
};

} // namespace shell
