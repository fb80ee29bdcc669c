#include "support/desktop_steps.h"

#include "shell/frm3main.h"
#include "support/ui_helpers.h"
#include "widgets/data_grid.h"

#include <QAbstractButton>
#include <QAction>
#include <QCalendarWidget>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <gtest/gtest.h>

namespace kvtest {

QAction* mainMenuEntry(frm3Main* main, int button, const QString& caption)
{
    QStringList shown;
    for (int i = 1; i <= 40; ++i)
        if (QAction* a = main->menuEntry(button, i); a && a->isVisible()) {
            if (a->text().contains(caption))
                return a;
            shown << a->text();
        }
    ADD_FAILURE() << "no menu entry " << caption.toStdString() << " in " << shown.join(u'|').toStdString();
    return nullptr;
}

void chooseMainMenu(frm3Main* main, int button, const QString& caption)
{
    QAction* entry = mainMenuEntry(main, button, caption);
    QToolButton* opener = main->menuButton(button);
    ASSERT_NE(opener, nullptr);
    if (entry)
        DesktopUser::choose(opener, opener->menu(), entry);
}

int betTypeMenuItem(frm3Main* main, const QString& code)
{
    for (int k = 1; k <= 15; ++k)
        if (main->menuEntry(7, 7 + k)->text().startsWith(code))
            return 7 + k;
    return 0;
}

void showPageOf(QWidget* control)
{
    ASSERT_NE(control, nullptr);
    for (QWidget* w = control; w; w = w->parentWidget()) {
        auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
        if (!tabs || tabs->indexOf(w) < 0 || tabs->currentWidget() == w)
            continue;
        QTabBar* bar = tabs->tabBar();
        DesktopUser::click(bar, Qt::LeftButton, bar->tabRect(tabs->indexOf(w)).center());
    }
    ASSERT_TRUE(control->isVisible()) << control->objectName().toStdString() << " is not shown";
}

void typeIntoField(QWidget* field, const QString& text)
{
    showPageOf(field);
    DesktopUser::click(field);
    DesktopUser::key(Qt::Key_A, Qt::ControlModifier);
    DesktopUser::type(text + QLatin1Char('\t'));
}

void typeIntoGridCell(widgets::DataGrid* grid, int row, const widgets::ColumnKey& key, const QString& text, QChar leave)
{
    ASSERT_NE(grid, nullptr);
    showPageOf(grid);
    const auto shownEditor = [grid]() -> QLineEdit* {
        for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                return e;
        return nullptr;
    };
    QPoint centre = cellCentre(grid, row, key);
    // A grid in a window whose content scrolls: the cell brought into view first, as a person
    // scrolls to it before clicking.
    for (QWidget* w = grid->parentWidget(); w; w = w->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(w); area && area->widget()) {
            const QPoint at = grid->viewport()->mapTo(area->widget(), centre);
            area->ensureVisible(at.x(), at.y(), 20, 20);
            processEvents();
            centre = cellCentre(grid, row, key);
        }
    // A grid that steps on after Enter has its editor open in this cell already.
    if (QLineEdit* open = shownEditor(); !open || !open->geometry().contains(centre))
        DesktopUser::click(grid->viewport(), Qt::LeftButton, centre);
    if (!shownEditor())
        DesktopUser::key(Qt::Key_F2);
    ASSERT_NE(shownEditor(), nullptr) << "no editor in row " << row << " column " << key.text().toStdString();
    DesktopUser::key(Qt::Key_A, Qt::ControlModifier);
    DesktopUser::type(text + leave);
    processEvents();
}

void printToPdfFile(DesktopUser& user, const QString& path)
{
    const auto dialog = [] { return qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()); };
    // The keys go to the window with the focus: the dialog must have it before the file name is typed.
    user.once(QStringLiteral("the print dialog"), [dialog] { return dialog() && dialog()->isVisible() && QApplication::activeWindow() == dialog(); }, [dialog, path] {
        QPrintDialog* d = dialog();
        auto* printers = d->findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(printers, nullptr);
        int pdf = -1;
        for (int i = 0; i < printers->count(); ++i)
            if (printers->itemText(i).contains(QStringLiteral("PDF")))
                pdf = i;
        ASSERT_GE(pdf, 0) << "the print dialog offers no PDF file";
        if (printers->currentIndex() != pdf) {
            DesktopUser::click(printers);
            DesktopUser::key(pdf > printers->currentIndex() ? Qt::Key_End : Qt::Key_Home);
            DesktopUser::key(Qt::Key_Return);
        }
        ASSERT_EQ(printers->currentIndex(), pdf);
        // The file field completes paths from the disk: its list pops up while the name is typed,
        // and on a loaded machine it can take keys or put another entry in. A person looks at
        // the field, closes the list and types the name again until it stands there.
        auto* file = d->findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(file, nullptr);
        // Its completion list is not what the roads test; without it no key goes astray.
        file->setCompleter(nullptr);
        for (int attempt = 0; attempt < 5 && (attempt == 0 || file->text() != path); ++attempt) {
            if (attempt > 0 && QApplication::activePopupWidget())
                DesktopUser::key(Qt::Key_Escape);
            typeIntoField(file, path);
            processEvents();
        }
        if (QApplication::activePopupWidget())
            DesktopUser::key(Qt::Key_Escape); // a list still open would take the click on OK
        ASSERT_EQ(file->text(), path);
        auto* buttons = d->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        DesktopUser::click(buttons->button(QDialogButtonBox::Ok));
    });
}

QString pdfTextOf(const QString& path)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!tool.waitForFinished(-1) || tool.exitCode() != 0)
        return QString();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

CalendarDay calendarDay(const QCalendarWidget* calendar, int day)
{
    auto* days = calendar ? calendar->findChild<QTableView*>() : nullptr;
    if (!days)
        return {};
    QModelIndex cell;
    int found = 0;
    for (int r = 1; r < days->model()->rowCount(); ++r)
        for (int c = 1; c < days->model()->columnCount(); ++c)
            if (days->model()->index(r, c).data().toInt() == day) {
                cell = days->model()->index(r, c);
                ++found;
            }
    if (found != 1)
        return {};
    return {days->viewport(), days->visualRect(cell).center()};
}

} // namespace kvtest
