#pragma once
// What a person does again and again on the desktop (see desktop_user.h): choose an entry of
// the main window's menu bar, type into a field or a grid cell with mouse and keys.
#include "support/desktop_user.h"
#include "widgets/column_key.h"

#include <QPoint>
#include <QString>

class QAction;
class QCalendarWidget;
class QWidget;
class frm3Main;
namespace widgets {
class DataGrid;
}

namespace kvtest {

// The entry of menu `button` of the main window whose caption holds `caption`; fails the test
// (naming the entries there are) and gives nullptr when there is none.
QAction* mainMenuEntry(frm3Main* main, int button, const QString& caption);
// That entry chosen with the mouse through the menu's popup.
void chooseMainMenu(frm3Main* main, int button, const QString& caption);
// The item of the "Wettart" menu that switches to the bet type `code`; 0 when there is none.
int betTypeMenuItem(frm3Main* main, const QString& code);

// Where a day of the month shown stands in a calendar: its table's viewport, and the middle of
// the day's cell there (none when the day is not shown once). The first row of the table names
// the weekdays, the first column the weeks.
struct CalendarDay {
    QWidget* viewport = nullptr;
    QPoint at;
};
CalendarDay calendarDay(const QCalendarWidget* calendar, int day);

// The page of a tab widget that holds the control brought to the front by a click on its tab.
void showPageOf(QWidget* control);

// A click into the field (on its page), its text selected with Ctrl+A, the text typed, Tab to
// leave it.
void typeIntoField(QWidget* field, const QString& text);

// A click on the cell (scrolled into view first; F2 when the click opens no editor), its text
// selected, the text typed, and `leave` (Enter, or Tab).
void typeIntoGridCell(widgets::DataGrid* grid, int row, const widgets::ColumnKey& key, const QString& text,
                      QChar leave = u'\n');

// The next step of `user`: in the print dialog the program shows, the file output ("PDF")
// chosen, `path` typed as its file, and "Drucken".
void printToPdfFile(DesktopUser& user, const QString& path);

// The text of a PDF file as pdftotext reads it (empty when it cannot).
QString pdfTextOf(const QString& path);

} // namespace kvtest
