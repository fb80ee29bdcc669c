#include "support/ui_helpers.h"
#include "widgets/data_grid.h"
#include "widgets/drop_down_button.h"
#include "widgets/popup_menu.h"
#include "widgets/window_opener.h"
#include "test_grid_columns.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// What the command of a menu item found when it ran.
struct CommandRun {
    int runs = 0;
    bool menuVisible = true;
    bool menuChoosing = true;
    int dialogResult = -2;
};

// A command that opens a real modal window, closed by the user shortly after.
int runModalWindow()
{
    QDialog dialog;
    QTimer::singleShot(20, &dialog, [&dialog] { dialog.accept(); });
    return dialog.exec();
}

class PopupMenuTest : public ::testing::Test {
protected:
    void TearDown() override { delete owner_.data(); }
    QPointer<QWidget> owner_ = new QWidget;
};

// Chosen with the mouse, an item runs after the menu has closed and returned from its own
// event: a modal window it opens cannot have the menu deleted under it. A one-off menu is
// deleted after its item has run.
TEST_F(PopupMenuTest, ChosenItemOpensAModalWindowAfterTheMenuHasClosed)
{
    CommandRun run;
    QPointer<widgets::PopupMenu> menu = new widgets::PopupMenu(owner_);
    QAction* item = menu->addItem(QStringLiteral("Umrechnen"), owner_, [&run, &menu] {
        ++run.runs;
        run.menuVisible = menu && menu->isVisible();
        run.menuChoosing = menu && menu->choosing();
        run.dialogResult = runModalWindow();
    });
    menu->popupOnce(QPoint(10, 10));
    kvtest::processEvents();
    ASSERT_TRUE(menu->isVisible());
    kvtest::clickAt(menu, menu->actionGeometry(item).center());
    kvtest::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(run.runs, 1);
    EXPECT_FALSE(run.menuVisible);
    EXPECT_FALSE(run.menuChoosing);
    EXPECT_EQ(run.dialogResult, int(QDialog::Accepted));
    EXPECT_TRUE(menu.isNull());
}

// Enter on the highlighted item takes the same road; an item triggered from code runs at once.
TEST_F(PopupMenuTest, KeyChoiceIsDeferredAndATriggerFromCodeRunsAtOnce)
{
    CommandRun run;
    auto* menu = new widgets::PopupMenu(owner_);
    QAction* item = menu->addItem(QStringLiteral("Speichern"), owner_, [&run, menu] {
        ++run.runs;
        run.menuChoosing = menu->choosing();
    });
    item->trigger();
    EXPECT_EQ(run.runs, 1);

    menu->popup(QPoint(10, 10));
    kvtest::processEvents();
    menu->setActiveAction(item);
    kvtest::pressKey(menu, Qt::Key_Return);
    EXPECT_EQ(run.runs, 1); // not yet: the menu is still in its key event
    kvtest::processEvents();
    EXPECT_EQ(run.runs, 2);
    EXPECT_FALSE(run.menuChoosing);
    EXPECT_TRUE(menu->itemChosen());
}

// The drop-down button's items take the same road.
TEST_F(PopupMenuTest, DropDownButtonItemsRunAfterTheirMenuHasClosed)
{
    auto* b = new widgets::DropDownButton(QStringLiteral("Speichern"), owner_);
    b->addItem(QStringLiteral("TXT"), QStringLiteral("Als Text"));
    kvtest::showWindow(owner_);
    bool menuOpen = true;
    int chosen = 0;
    QObject::connect(b, &widgets::DropDownButton::itemClicked, owner_, [&](int nr, const QString&) {
        chosen = nr;
        menuOpen = b->dropDownMenu()->isVisible();
    });
    kvtest::clickAt(b, b->arrowPoint());
    QMenu* menu = b->dropDownMenu();
    ASSERT_TRUE(menu->isVisible());
    kvtest::clickAt(menu, menu->actionGeometry(b->item(1)).center());
    kvtest::processEvents();
    EXPECT_EQ(chosen, 1);
    EXPECT_FALSE(menuOpen);
}

// Items in submenus count on in the order they were added, the headings among them; an item
// chosen in a submenu runs with its number and key once the menus have closed; removing the
// last item leaves the others as they were.
TEST_F(PopupMenuTest, DropDownButtonItemsOfSubmenusKeepTheirNumbers)
{
    auto* b = new widgets::DropDownButton(QStringLiteral("Speichern"), owner_);
    b->addItem(QStringLiteral("A"), QStringLiteral("Speichern"));
    QMenu* heading = b->addSubmenu(QString(), QStringLiteral("Teilweise"));
    b->addItem(QStringLiteral("B"), QStringLiteral("...ohne Filter"), heading);
    QMenu* deeper = b->addSubmenu(QStringLiteral("C"), QStringLiteral("...entfernte Reihen"), heading);
    b->addItem(QStringLiteral("D"), QStringLiteral("......durch TZ"), deeper);
    b->addItem(QStringLiteral("E"), QStringLiteral("Als Text"));
    ASSERT_EQ(b->itemCount(), 6);
    const char* const keys[] = {"A", "", "B", "C", "D", "E"};
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(b->itemKey(i), QString::fromLatin1(keys[i - 1])) << i;
    EXPECT_EQ(b->dropDownMenu()->actions().size(), 3); // a short list: the rest in the submenus
    EXPECT_EQ(b->item(2), heading->menuAction());

    kvtest::showWindow(owner_);
    std::pair<int, QString> chosen;
    bool menuOpen = true;
    QObject::connect(b, &widgets::DropDownButton::itemClicked, owner_, [&](int nr, const QString& key) {
        chosen = {nr, key};
        menuOpen = b->dropDownMenu()->isVisible() || heading->isVisible();
    });
    kvtest::clickAt(b, b->arrowPoint());
    ASSERT_TRUE(b->dropDownMenu()->isVisible());
    kvtest::clickAt(b->dropDownMenu(), b->dropDownMenu()->actionGeometry(heading->menuAction()).center());
    kvtest::waitUntil([heading] { return heading->isVisible(); });
    kvtest::clickAt(heading, heading->actionGeometry(b->item(3)).center());
    kvtest::processEvents();
    EXPECT_EQ(chosen, std::make_pair(3, QStringLiteral("B")));
    EXPECT_FALSE(menuOpen);

    b->removeItem(6);
    EXPECT_EQ(b->itemCount(), 5);
    EXPECT_EQ(b->dropDownMenu()->actions().size(), 2);
    EXPECT_EQ(b->itemKey(5), QStringLiteral("D"));
}

// A field whose leaving serves events (a display brought up to date at once) is left when the
// menu of a tool button opens. What reaches the menu then, before it is on the screen, must
// not leave the button's press in the menu's loop with nothing to end it.
TEST_F(PopupMenuTest, InputWhileTheMenuOpensLeavesNoLoopWaiting)
{
    const struct {
        const char* what;
        std::function<void(widgets::PopupMenu*, QAction*)> act;
    } cases[] = {
        {"item clicked", [](widgets::PopupMenu* m, QAction* item) { kvtest::clickAt(m, m->actionGeometry(item).center()); }},
        {"Escape", [](widgets::PopupMenu* m, QAction*) { kvtest::pressKey(m, Qt::Key_Escape); }},
        {"closed", [](widgets::PopupMenu* m, QAction*) { m->close(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* window = new QWidget(owner_);
        window->setWindowFlag(Qt::Window);
        auto* field = new QLineEdit(window);
        auto* opener = new QToolButton(window);
        auto* layout = new QVBoxLayout(window);
        layout->addWidget(field);
        layout->addWidget(opener);
        auto* menu = new widgets::PopupMenu(opener);
        QAction* item = menu->addItem(QStringLiteral("Tippliste drucken"), window, [] {});
        opener->setMenu(menu);
        opener->setPopupMode(QToolButton::InstantPopup);
        kvtest::showWindow(window);
        field->setFocus();
        kvtest::typeText(field, QStringLiteral("4,66"), true, false);
        QObject::connect(field, &QLineEdit::editingFinished, window, [&c, menu, item, window] {
            QMetaObject::invokeMethod(window, [&c, menu, item] { c.act(menu, item); }, Qt::QueuedConnection);
            QCoreApplication::processEvents();
        });
        EXPECT_FALSE(kvtest::menuLoopHung(menu, [opener] { kvtest::clickAt(opener, opener->rect().center()); }));
        EXPECT_FALSE(menu->isVisible());
        delete window;
    }
}

// Tab goes from input to input: read-only columns between them (the dash between the teams)
// and at the start of a row are no stops, in both directions.
TEST(DataGridTabs, TabSkipsReadOnlyColumns)
{
    widgets::DataGrid grid;
    for (const widgets::ColumnKey& key : {testgrid::kNr, testgrid::kHeim, testgrid::kStrich, testgrid::kGast})
        grid.addColumn(key, key.text(), 600);
    grid.setColumnEditable(testgrid::kHeim, true);
    grid.setColumnEditable(testgrid::kGast, true);
    grid.setRowCount(2);
    kvtest::showWindow(&grid);
    const auto at = [&grid] { return std::pair{grid.currentIndex().row() + 1, grid.currentIndex().column() + 1}; };
    grid.setCurrentIndex(grid.model()->index(0, 1));
    const std::pair<int, int> forward[] = {{1, 4}, {2, 2}, {2, 4}};
    for (const auto& expected : forward) {
        kvtest::pressKey(&grid, Qt::Key_Tab);
        EXPECT_EQ(at(), expected);
    }
    const std::pair<int, int> back[] = {{2, 2}, {1, 4}, {1, 2}};
    for (const auto& expected : back) {
        kvtest::pressKey(&grid, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(at(), expected);
    }
}

} // namespace
