#pragma once
// The five fixed-width text tables of a syndicate quarter: record layouts, reading with a
// check of every line, atomic writing, and the moves between a file and the rows of a grid.
// Money is carried in whole cents, shares in hundredths of a tip row.
#include "widgets/column_key.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace syndicate {

enum class Table { Members, Bookings, Payments, TipData, DrawData };

struct Field {
    widgets::ColumnKey key; // grid column key
    int width;
    bool right;     // right-aligned
};
const std::vector<Field>& fields(Table table);
int fieldNumber(Table table, const widgets::ColumnKey& key); // 0-based index, -1 when missing

// One field of a record: the text cut or filled to the field's width on the field's side.
QString formatField(Table table, int field, const QString& text);
// One record line: every cell cut or filled to its width, joined by ";".
QString formatLine(Table table, const QStringList& cells);
QStringList splitLine(const QString& line);

// A table file as read: its non-empty lines in file order, exactly as they stand.
struct TableFile {
    bool exists = false;
    bool ok = true;
    QStringList lines;
    QString error;  // German, names the file and the line
};
// Reads and checks every line: the right number of fields, and year, week and date fields
// that can decide a week. A damaged file gives ok false and no lines.
TableFile readTable(const QString& path, Table table);
// Writes the lines, each ending with CR LF, through a temporary file flushed to the disk.
bool writeTable(const QString& path, const QStringList& lines);
// The same; a failure is told as "Die <what> konnten nicht gespeichert werden.".
bool writeTableOrTell(const QString& path, const QStringList& lines, const QString& what);
// Tells the user about a damaged or unreadable table; true when the file can be used.
bool usableOrTell(const TableFile& file);
// Ascending text order without regard to case, the order of the sorted tables.
void sortLines(QStringList& lines);

// ---- money and shares ----
// An amount as text in cents: "1.234,50", "100,00 €", "100.00", "-12,5". Nothing for a text
// that holds no complete amount (empty, "12,", letters).
std::optional<qint64> parseCents(const QString& text);
QString centsPlain(qint64 cents);                        // 1234.50
QString centsGerman(qint64 cents, bool thousands = true); // 1.234,50
// A share count in hundredths: "12" 1200, "2,4" 240, " 3.5" 350; nothing when no number.
std::optional<qint64> parseShare(const QString& text);
QString shareText(qint64 hundredths);                    // 240 -> 2,4
// Whole rows of a sum of shares, halves to the even number.
qint64 wholeRows(qint64 hundredths);

// ---- file rows <-> grid rows ----
struct TableView {
    std::vector<QStringList> rows; // grid cells in record order
    QStringList heldBack;          // lines not shown, sorted (written back as they are)
};
QString weekKey(const QString& year, const QString& week); // "2021;02"

// Bookings of one week (and one member when `code` is not empty); held-back lines trimmed.
TableView loadBookings(const TableFile& file, const QString& year, const QString& week, const QString& code);
QStringList bookingLines(const std::vector<QStringList>& rows, const QStringList& heldBack);
// Footer values of the bookings grid: total rows and the stake (total / 12 * 8 euros) in cents.
qint64 bookedRows(const std::vector<QStringList>& rows);

// A bookings save that would shrink the table to fewer than 20 lines looks like a lost table
// and is refused; a young table that grows is written.
bool bookingSaveAllowed(int newLines, int linesOnDisk);
// The stake of booked rows in cents, rounded to the cent: 8 euros for every 12 rows.
qint64 stakeCents(qint64 rows);

TableView loadPayments(const TableFile& file, const QString& code);
// The payment lines, or nothing with `error` naming the first row without a valid amount.
std::optional<QStringList> paymentLines(const std::vector<QStringList>& rows, const QStringList& heldBack,
                                        QString* error);

// The member chooser's entries: "<Familienname>, <Vorname>" with the Kennung as in the file,
// in file order; with `contractOnly` only members whose game contract is on file.
std::vector<std::pair<QString, QString>> memberChoices(const TableFile& file, bool contractOnly);

TableView loadMembers(const TableFile& file);
// The first row that lacks its table's key field (a member's customer number, the Kennung of a
// payment or booking, a tip's name, a draw's year and week), by which the row is found and
// told apart: its number, the field and the message telling it; nothing when every row has it.
struct MissingKey {
    int row = 0;
    widgets::ColumnKey key;
    QString text;
};
std::optional<MissingKey> rowWithoutKey(Table table, const std::vector<QStringList>& rows);

// The member lines, or nothing with `error` and `badRow` naming the first row with no valid
// balance.
std::optional<QStringList> memberLines(const std::vector<QStringList>& rows, QString* error, int* badRow = nullptr);

TableView loadTipData(const TableFile& file, bool onlyWeek, const QString& year, const QString& week);
QStringList tipDataLines(const std::vector<QStringList>& rows, const QStringList& heldBack);

// The first cells of a new draw-data row after a row whose hand-in date is `handInDate`:
// year, week, start and end; nothing when that is no date.
std::optional<QStringList> drawRowAfter(const QString& handInDate);

TableView loadDrawData(const TableFile& file);
QStringList drawDataLines(const std::vector<QStringList>& rows);

} // namespace syndicate
