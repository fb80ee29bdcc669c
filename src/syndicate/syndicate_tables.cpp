/*
 * Turns semicolon-separated table files into grid rows and back again. readTable checks each line
 * against the layout from fields() and gives up the whole file at the first bad one. The load
 * functions split the accepted lines into rows for the grid and, for bookings, payments and tip
 * data, lines held back because they lie outside the view. On saving, the matching line builders
 * join both parts and writeTable replaces the complete file, so held-back lines must travel from
 * load to save or they would vanish. Money and shares are kept as whole hundredths and become text
 * only for the grid or the file.
 */
#include "syndicate/syndicate_tables.h"

#include "core/message_box.h"
#include "core/numbers.h"
#include "core/utilities.h"
#include "platform/codec.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "syndicate/grid_columns.h"

#include <QDate>
#include <QDir>
#include <algorithm>

namespace syndicate {

namespace {

std::vector<Field> makeFields(std::initializer_list<Field> list) { return std::vector<Field>(list); }

// Leading blanks stay, so a right-aligned number keeps its padding on the left.
QString trimmedRight(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    return s.left(n);
}

// With `bothEnds` false only the blanks behind each field go, which is how all loaders except
// loadTipData keep their cells.
QStringList trimmedFields(const QString& line, bool bothEnds)
{
    QStringList f = splitLine(line);
    for (QString& x : f)
        x = bothEnds ? x.trimmed() : trimmedRight(x);
    return f;
}

// Accepts exactly `n` ASCII digits. QChar::isDigit would also let digits of other scripts through.
bool isDigits(const QString& s, int n)
{
    if (s.size() != n)
        return false;
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

QString withoutEuro(QString s)
{
    s.remove(QStringLiteral("€"));
    return s.trimmed();
}

// What the writer could not keep of a line: a left-aligned field longer than its width is cut
// on the next save, and a number with more digits than its field holds is no value of the table.
// Fields are measured as the loaders keep them.
QString overWide(Table table, const QString& line)
{
    // A bookings line is trimmed as a whole because loadBookings does the same; blanks before its
    // first field therefore do not count towards the width.
    const QStringList f = trimmedFields(table == Table::Bookings ? line.trimmed() : trimmedRight(line), false);
    const auto& layout = fields(table);
    for (size_t i = 0; i < layout.size() && i < size_t(f.size()); ++i) {
        // loadTipData trims both ends of a field, so padding on the left must not make a tip field
        // look too long.
        const QString kept = table == Table::TipData ? f[int(i)].trimmed() : f[int(i)];
        const Field& field = layout[i];
        // formatField cuts left-aligned text, so a longer value is reported here before a save
        // could shorten it.
        if (!field.right && kept.size() > field.width)
            return QStringLiteral("Feld \"%1\" ist länger als %2 Zeichen (\"%3\")").arg(field.key.text()).arg(field.width).arg(kept);
        // Only digits count for a right-aligned field, since formatField lets it grow. In the
        // four-wide kAnzTipps "12,50" has five characters but four digits and passes, while
        // "12345" is refused.
        const auto digits = std::count_if(kept.begin(), kept.end(), [](QChar c) { return c.isDigit(); });
        if (field.right && digits > field.width)
            return QStringLiteral("Feld \"%1\" hat mehr als %2 Ziffern (\"%3\")").arg(field.key.text()).arg(field.width).arg(kept.trimmed());
    }
    return QString();
}

QString damaged(const QString& path, int lineNo, const QString& why)
{
    return QStringLiteral("Die Tabelle %1 ist in Zeile %2 beschädigt: %3.\r\nSie wird nicht verarbeitet und nicht "
                          "zurückgeschrieben. Bitte die Zeile berichtigen.")
        .arg(platform::displayPath(path))
        .arg(lineNo)
        .arg(why);
}

} // namespace

// The order of the entries is the order of the fields in a file line, and the functions below
// address cells by these positions (f[11] is the member's balance, f[3] and f[4] the payment's
// amounts). Moving, inserting or resizing an entry means adapting those indices and the fixed
// column offset in loadPayments. The lists are built once, so the returned reference stays valid.
const std::vector<Field>& fields(Table table)
{
    static const std::vector<Field> members = makeFields({
        {columns::kKennung, 8, false}, {columns::kAnrede, 8, false},
        {columns::kFamilienname, 20, false}, {columns::kVorname, 20, false},
        {columns::kE_Mail, 35, false}, {columns::kSpielvertrag, 1, false},
        {columns::kAltersnachweis, 1, false}, {columns::kStrasse, 35, false},
        {columns::kLand, 2, false}, {columns::kPLZ, 5, false},
        {columns::kOrt, 35, false}, {columns::kKontostand, 10, false}});
    static const std::vector<Field> bookings = makeFields({
        {columns::kVA_Jahr, 4, false}, {columns::kVA_Woche, 2, false},
        {columns::kKennung, 8, false}, {columns::kTG_Name, 4, false},
        {columns::kTGAnzDW, 4, false}, {columns::kAnzTipps, 4, true},
        {columns::kVerbundKZ, 3, true}, {columns::kBuchungsart, 6, false},
        {columns::kBuchungsdatum, 10, false}, {columns::kBuchungszeit, 8, false},
        {columns::kVA_Jahr_Bis, 4, false}, {columns::kVA_Woche_Bis, 2, false},
        {columns::kAnzTippsFolgeWoche, 10, false}});
    static const std::vector<Field> payments = makeFields({
        {columns::kDatum, 10, false}, {columns::kKennung, 8, false},
        {columns::kZahlungstext, 35, false}, {columns::kBetrag, 12, true},
        {columns::kGebühren, 12, true}});
    // Six fixed fields are followed by four numbered kinds of "TrfRang" (positions 6 to 9), four
    // of "GewRang" (10 to 13) and the sum at 14. tipDataLines relies on the money starting at 10.
    static const std::vector<Field> tips = [] {
        std::vector<Field> f = makeFields({
            {columns::kVA_Jahr, 4, false}, {columns::kVA_Woche, 2, false},
            {columns::kTG_Name, 4, false}, {columns::kTGAnzDW, 4, false},
            {columns::kAnzTipps, 4, false}, {columns::kKZ_Fertig, 1, false}});
        for (int i = 1; i <= 4; ++i)
            f.push_back({widgets::ColumnKey::numbered(u"TrfRang", i), 3, false});
        for (int i = 1; i <= 4; ++i)
            f.push_back({widgets::ColumnKey::numbered(u"GewRang", i), 12, true});
        f.push_back({columns::kGewSumme, 12, true});
        return f;
    }();
    static const std::vector<Field> draws = makeFields({
        {columns::kVA_Jahr, 4, false}, {columns::kVA_Woche, 2, false},
        {columns::kVA_Beginn, 10, false}, {columns::kVA_Ende, 10, false},
        {columns::kAbgabedatum, 10, false}, {columns::kGutschriftsdatum, 10, false},
        {columns::kJackpot, 2, false}, {columns::k1_Rang, 12, true},
        {columns::k2_Rang, 10, true}, {columns::k3_Rang, 9, true},
        {columns::k4_Rang, 7, true}});
    switch (table) {
    case Table::Members: return members;
    case Table::Bookings: return bookings;
    case Table::Payments: return payments;
    case Table::TipData: return tips;
    case Table::DrawData: break;
    }
    return draws;
}

// Gives the position of a column within a file line, or -1 when the table has no such column;
// check for that before indexing.
int fieldNumber(Table table, const widgets::ColumnKey& key)
{
    const auto& f = fields(table);
    for (size_t i = 0; i < f.size(); ++i)
        if (f[i].key == key)
            return static_cast<int>(i);
    return -1;
}

// Brings one cell to its file width. With width 4 a right-aligned "7" becomes "   7" and "12345"
// stays whole, while a left-aligned "ABCDE" is cut to "ABCD". A field number outside the layout
// throws, because at() is used.
QString formatField(Table table, int field, const QString& text)
{
    const Field& f = fields(table).at(std::size_t(field));
    if (f.right)
        return text.rightJustified(f.width); // numbers widen their field rather than lose digits
    return text.left(f.width).leftJustified(f.width);
}

// The layout decides the number of fields: cells missing at the end are written as blanks and
// surplus cells are dropped, so readTable finds the count it expects.
QString formatLine(Table table, const QStringList& cells)
{
    QStringList out;
    for (int i = 0; i < int(fields(table).size()); ++i)
        out << formatField(table, i, i < cells.size() ? cells[i] : QString());
    return out.join(QLatin1Char(';'));
}

// Empty parts are kept, so "a;;b" gives three fields and positions do not shift.
QStringList splitLine(const QString& line) { return line.split(QLatin1Char(';')); }

// Reads all or nothing: the result holds either every non-blank line of the file or, with `ok`
// false, an error text and no lines. Later functions index fields without asking for their number
// because the count was checked here.
TableFile readTable(const QString& path, Table table)
{
    TableFile result;
    // A file that is not there is no error: the result comes back without lines or error text, and
    // `exists` tells it from an empty table.
    if (path.isEmpty() || !platform::fileExists(path))
        return result;
    result.exists = true;
    const platform::TextRead text = platform::readCp1252File(path);
    if (!text.ok()) {
        result.ok = false;
        result.error = QStringLiteral("Die Tabelle %1 kann nicht gelesen werden.")
                           .arg(platform::displayPath(path));
        return result;
    }
    const QStringList raw = text.text.split(platform::kCrLf);
    const int expected = static_cast<int>(fields(table).size());
    for (int i = 0; i < raw.size(); ++i) {
        const QString& line = raw[i];
        // Skips the empty piece behind the last line end as well. The index still advances, so the
        // number in an error message matches the line in the file.
        if (line.trimmed().isEmpty())
            continue;
        const QStringList f = splitLine(line.trimmed());
        QString why;
        // The field count must be tested first, since the later branches read f[0] to f[4]
        // directly. Member lines get only the count and width checks; they carry no week.
        if (f.size() != expected)
            why = QStringLiteral("%1 statt %2 Felder").arg(f.size()).arg(expected);
        else if (const QString wide = overWide(table, line); !wide.isEmpty())
            why = wide;
        else if (table == Table::Payments) {
            // The date stands in the file as year.month.day. The amount is required, whereas an
            // empty fee is accepted.
            if (!QDate::fromString(f[0].trimmed(), QStringLiteral("yyyy.MM.dd")).isValid())
                why = QStringLiteral("kein Datum \"%1\"").arg(f[0]);
            else if (!parseCents(f[3]) || (!f[4].trimmed().isEmpty() && !parseCents(f[4])))
                why = QStringLiteral("kein gültiger Betrag");
        } else if (table != Table::Members && (!isDigits(f[0], 4) || !isDigits(f[1], 2)))
            why = QStringLiteral("Jahr und Woche \"%1;%2\" sind keine Woche").arg(f[0], f[1]);
        if (!why.isEmpty()) {
            // The lines already collected are dropped, so that a caller cannot show or write back
            // the first part of a damaged table.
            result.ok = false;
            result.lines.clear();
            result.error = damaged(path, i + 1, why);
            return result;
        }
        // The line is stored untrimmed because loadPayments cuts the Kennung out of it by
        // character position.
        result.lines << line;
    }
    return result;
}

// Replaces the whole file, so `lines` must hold the complete table including what a view held
// back. Each line gets its own line end; an empty list writes an empty file.
bool writeTable(const QString& path, const QStringList& lines)
{
    QString text;
    for (const QString& l : lines)
        text += l + platform::kCrLf;
    return platform::writeCp1252File(path, text, platform::Durability::Flushed);
}

// `what` is a German plural noun that follows "Die " in the message. On false the user has already
// been told.
bool writeTableOrTell(const QString& path, const QStringList& lines, const QString& what)
{
    if (writeTable(path, lines))
        return true;
    yvMsgBoxText(QStringLiteral("Die ") + what + QStringLiteral(" konnten nicht gespeichert werden."),
                 vbOKOnly | vbCritical, QStringLiteral("Speichern"));
    return false;
}

// To be asked before a table is shown or changed: on false the message from readTable has been
// displayed and the caller should stop.
bool usableOrTell(const TableFile& file)
{
    if (file.ok)
        return true;
    yvMsgBoxText(file.error, vbOKOnly | vbCritical, QStringLiteral("Beschädigte Tabelle"));
    return false;
}

// Compares whole lines, ignoring case first and using case only to break ties, so the same set of
// lines comes out in the same order. Since year and week, or the year-first payment date, open the
// line, text order is also order in time.
void sortLines(QStringList& lines)
{
    std::stable_sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
}

// ---- money and shares ----

namespace {

// Reads "[-]digits[,digits]" with "." between thousands, or "[-]digits[.digits]" when the text
// has no comma and at most one point: the value in 10^-decimals units.
std::optional<qint64> parseFixed(QString s, int decimals)
{
    // Removes the currency sign and inner blanks, so the " €" that loadMembers appends can be read
    // back.
    s = withoutEuro(s);
    s.remove(QLatin1Char(' '));
    if (s.isEmpty())
        return std::nullopt;
    // The sign is taken off before the digit groups are examined; a second "-" fails the digit
    // test below.
    bool negative = false;
    if (s.startsWith(QLatin1Char('-'))) {
        negative = true;
        s = s.mid(1);
    }
    QString whole, frac;
    // A comma decides what a point means. "1.234,5" has a thousands point and gives 123450 with
    // two decimals. "1.234" has none, so its point is the decimal one, and three decimals are then
    // too many: it is refused rather than taken for 1234.
    if (s.contains(QLatin1Char(','))) {
        const QStringList parts = s.split(QLatin1Char(','));
        if (parts.size() != 2)
            return std::nullopt;
        whole = parts[0];
        frac = parts[1];
        // Thousands points must stand between groups of three digits.
        const QStringList groups = whole.split(QLatin1Char('.'));
        // Starts at the second group because the first may have another length: "1234,50" and
        // "1.234,50" pass, "12.34,50" does not.
        for (int i = 1; i < groups.size(); ++i)
            if (groups[i].size() != 3)
                return std::nullopt;
        whole.remove(QLatin1Char('.'));
    } else {
        const QStringList parts = s.split(QLatin1Char('.'));
        if (parts.size() > 2)
            return std::nullopt;
        whole = parts[0];
        frac = parts.size() == 2 ? parts[1] : QString();
        if (parts.size() == 2 && frac.isEmpty())
            return std::nullopt;
    }
    // A missing whole part (",50") is refused, as are surplus decimals, which would otherwise need
    // rounding. Fifteen digits plus two decimals make at most 17 digits, which fits a qint64.
    if (whole.isEmpty() || frac.size() > decimals || whole.size() > 15)
        return std::nullopt;
    if (s.endsWith(QLatin1Char(',')))
        return std::nullopt;
    for (QChar c : whole + frac)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    // Builds the value digit by digit and fills absent decimals with zero: "12,5" goes 12, 125,
    // 1250. No floating point is involved, so no cent is lost.
    qint64 v = whole.toLongLong();
    for (int i = 0; i < decimals; ++i)
        v = v * 10 + (i < frac.size() ? frac.at(i).digitValue() : 0);
    return negative ? -v : v;
}

// The way back from parseFixed. The sign is set aside and put in front at the end, since -5 cents
// has the whole part 0 and would otherwise lose it; the result is "-0,05".
QString fixedText(qint64 v, int decimals, bool thousands, bool dropZeros)
{
    const bool negative = v < 0;
    qint64 a = negative ? -v : v;
    qint64 unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    QString whole = QString::number(a / unit);
    // Works from the right, so an inserted point does not shift the places still to come: 1234567
    // becomes "1234.567", then "1.234.567".
    if (thousands)
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, QLatin1Char('.'));
    // Without the padding 1205 would read "12,5" instead of "12,05".
    QString frac = QString::number(a % unit).rightJustified(decimals, QLatin1Char('0'));
    // 250 becomes "2,5"; for 300 nothing is left of the decimals and the comma goes too, giving
    // "3".
    if (dropZeros)
        while (frac.endsWith(QLatin1Char('0')))
            frac.chop(1);
    return (negative ? QStringLiteral("-") : QString()) + whole + (frac.isEmpty() ? QString() : QStringLiteral(",") + frac);
}

} // namespace

std::optional<qint64> parseCents(const QString& text) { return parseFixed(text, 2); }

// The form written to the files: 123456 gives "1234.56". It has no thousands points, so parseCents
// takes the single point for the decimal one.
QString centsPlain(qint64 cents) { return fixedText(cents, 2, false, false).replace(QLatin1Char(','), QLatin1Char('.')); }

QString centsGerman(qint64 cents, bool thousands) { return fixedText(cents, 2, thousands, false); }

std::optional<qint64> parseShare(const QString& text) { return parseFixed(text, 2); }

// Shares drop their trailing zeros, unlike money: 1250 gives "12,5" and 1200 gives "12".
QString shareText(qint64 hundredths) { return fixedText(hundredths, 2, false, true); }

// Rounds hundredths to whole rows, an exact half going to the even number: 250 gives 2, 350 gives
// 4, 251 gives 3. Negative values are rounded by their amount, so -350 gives -4.
qint64 wholeRows(qint64 hundredths)
{
    const bool negative = hundredths < 0;
    const qint64 a = negative ? -hundredths : hundredths;
    qint64 q = a / 100;
    const qint64 r = a % 100;
    if (r > 50 || (r == 50 && (q % 2) == 1))
        ++q;
    return negative ? -q : q;
}

// ---- file rows <-> grid rows ----

QString weekKey(const QString& year, const QString& week) { return year + QLatin1Char(';') + week; }

// Rows of one week, and of one Kennung unless `code` is empty, go to the grid; the rest is held
// back as finished file lines for bookingLines.
TableView loadBookings(const TableFile& file, const QString& year, const QString& week, const QString& code)
{
    TableView v;
    for (const QString& raw : file.lines) {
        const QString line = raw.trimmed();
        const QStringList f = splitLine(line);
        // The fields still carry their padding here, so `code` must be given as stored in the
        // file, blanks included. memberChoices returns it in that form.
        const bool inView = f.size() > 2 && f[0] == year && f[1] == week && (code.isEmpty() || f[2] == code);
        if (!inView)
            v.heldBack << line;
        else
            v.rows.push_back(trimmedFields(line, false));
    }
    sortLines(v.heldBack);
    return v;
}

// Joins the grid rows with what loadBookings held back and sorts them into one complete table.
// Leaving out `heldBack` would delete the other weeks from the file.
QStringList bookingLines(const std::vector<QStringList>& rows, const QStringList& heldBack)
{
    QStringList lines = heldBack;
    for (const QStringList& r : rows)
        lines << formatLine(Table::Bookings, r);
    sortLines(lines);
    return lines;
}

// Adds the shares first and rounds once. Three rows of "0,5" make 150 hundredths and so 2 rows;
// rounded singly, each would give 0. Cells that are no number count as zero.
qint64 bookedRows(const std::vector<QStringList>& rows)
{
    qint64 sum = 0;
    for (const QStringList& r : rows)
        if (r.size() > 5)
            sum += parseShare(r[5]).value_or(0);
    return wholeRows(sum);
}

// Guards against overwriting a table with a much shorter one: below 20 lines the new table must
// not have fewer than the file. 15 lines over 18 are refused, 15 over 15 are allowed, and from 20
// lines on the check no longer applies.
bool bookingSaveAllowed(int newLines, int linesOnDisk)
{
    return newLines >= 20 || newLines >= linesOnDisk;
}

// 800 cents for every 12 rows, rounded on the total: 1 row costs 67 cents, 3 rows 200, 12 rows
// 800. Adding up rounded single rows would give 804 for the last.
qint64 stakeCents(qint64 rows) { return qRound64(double(rows) * 800.0 / 12.0); }

// Fills the first four cells of a new draw row from a date one week after the given one: year,
// week, start, and an end four days later. "30.12.2024" leads to "06.01.2025" and "10.01.2025".
// Nothing is returned when the text is no valid date.
std::optional<QStringList> drawRowAfter(const QString& handInDate)
{
    const QDate last = QDate::fromString(handInDate.trimmed(), QStringLiteral("dd.MM.yyyy"));
    if (!last.isValid())
        return std::nullopt;
    const QDate d = last.addDays(7);
    const QString j = YV_FUNC_sJahrWoche(d);
    return QStringList{j.left(4), j.right(2), d.toString(QStringLiteral("dd.MM.yyyy")), d.addDays(4).toString(QStringLiteral("dd.MM.yyyy"))};
}

TableView loadPayments(const TableFile& file, const QString& code)
{
    TableView v;
    for (const QString& line : file.lines) {
        // The Kennung starts at character 11, behind the ten of the date and the semicolon. `code`
        // is brought to eight characters, so a short one matches the padded field.
        if (!code.isEmpty() && line.mid(11, 8) != code.leftJustified(8).left(8)) {
            v.heldBack << line;
            continue;
        }
        QStringList f = trimmedFields(line, false);
        const QString d = f[0].trimmed();
        // Turns "2024.03.15" into "15.03.2024" for the grid; paymentLines turns it back.
        f[0] = d.mid(8, 2) + QLatin1Char('.') + d.mid(5, 2) + QLatin1Char('.') + d.left(4);
        // An empty fee does not parse and so stays empty in the grid.
        for (int i : {3, 4})
            if (const auto c = parseCents(f[i]))
                f[i] = centsGerman(*c);
        v.rows.push_back(f);
    }
    sortLines(v.heldBack);
    return v;
}

// One invalid row stops the whole save: no lines are returned and `error`, if given, names the
// row, counted from 1. Otherwise the result is the complete sorted table, held-back lines
// included.
std::optional<QStringList> paymentLines(const std::vector<QStringList>& rows, const QStringList& heldBack,
                                        QString* error)
{
    QStringList lines = heldBack;
    for (size_t i = 0; i < rows.size(); ++i) {
        QStringList f = rows[i];
        // Short rows are filled up so that f[3] and f[4] can be read below.
        while (f.size() < 5)
            f << QString();
        const QString rowName = QStringLiteral("Zeile %1").arg(i + 1);
        const QDate date = QDate::fromString(f[0].trimmed(), QStringLiteral("dd.MM.yyyy"));
        if (!date.isValid()) {
            if (error)
                *error = QStringLiteral("Die %1 enthält kein gültiges Datum (TT.MM.JJJJ). Die Einzahlungen wurden nicht gespeichert.").arg(rowName);
            return std::nullopt;
        }
        const auto amount = parseCents(f[3]);
        // An empty fee counts as zero and is written as "0.00"; an empty amount is an error.
        const auto fee = f[4].trimmed().isEmpty() ? std::optional<qint64>(0) : parseCents(f[4]);
        // The length is measured as written, with point and sign, so 999999999.99 just fits its
        // twelve characters. formatField would not cut a longer number but widen the field.
        if (!amount || !fee || centsPlain(*amount).size() > 12 || centsPlain(*fee).size() > 12) {
            if (error)
                *error = QStringLiteral("Die %1 enthält keinen gültigen Betrag. Die Einzahlungen wurden nicht gespeichert.").arg(rowName);
            return std::nullopt;
        }
        lines << formatLine(Table::Payments, {date.toString(QStringLiteral("yyyy.MM.dd")), f[1], f[2],
                                              centsPlain(*amount), centsPlain(*fee)});
    }
    sortLines(lines);
    return lines;
}

// Pairs "Familienname, Vorname" with the Kennung, which keeps its padding. With `contractOnly`
// only members whose kSpielvertrag field is "1" are listed. The fields are indexed directly, so
// the lines must come from readTable.
std::vector<std::pair<QString, QString>> memberChoices(const TableFile& file, bool contractOnly)
{
    std::vector<std::pair<QString, QString>> out;
    for (const QString& line : file.lines) {
        const QStringList f = splitLine(line);
        if (contractOnly && f[5].trimmed() != QLatin1String("1"))
            continue;
        out.push_back({trimmedRight(f[2]) + QStringLiteral(", ") + trimmedRight(f[3]), f[0]});
    }
    return out;
}

// The whole table goes to the grid in file order and nothing is held back. A balance that cannot
// be parsed is shown as it stands.
TableView loadMembers(const TableFile& file)
{
    TableView v;
    for (const QString& line : file.lines) {
        QStringList f = trimmedFields(line, false);
        if (const auto c = parseCents(f[11]))
            f[11] = centsGerman(*c) + QStringLiteral(" €");
        v.rows.push_back(f);
    }
    return v;
}

// Finds the first row without its key and returns its number, counted from 1, the column for the
// cursor and the finished message. Draw data has two keys, year before week. Nothing is returned
// when all rows are complete.
std::optional<MissingKey> rowWithoutKey(Table table, const std::vector<QStringList>& rows)
{
    struct Key {
        int field;
        const char* lacks; // "keine Kennung"
        const char* wanted; // "eine Kennung"
    };
    std::vector<Key> keys;
    const char* saved = "";
    switch (table) {
    case Table::Members: keys = {{0, "keine Kundennummer", "eine Kundennummer"}}; saved = "Die Mitspieler"; break;
    case Table::Payments: keys = {{1, "keine Kennung", "eine Kennung"}}; saved = "Die Einzahlungen"; break;
    case Table::Bookings: keys = {{2, "keine Kennung", "eine Kennung"}}; saved = "Die Buchungen"; break;
    case Table::TipData: keys = {{2, "keine Bezeichnung", "eine Bezeichnung"}}; saved = "Die Tippdaten"; break;
    case Table::DrawData: keys = {{0, "kein Jahr", "ein Jahr"}, {1, "keine Woche", "eine Woche"}}; saved = "Die VA-Daten"; break;
    }
    for (size_t i = 0; i < rows.size(); ++i)
        for (const Key& k : keys) {
            // value() gives an empty text for a position the row does not have, so a short row
            // counts as lacking its key.
            const QString value = rows[i].value(k.field).trimmed();
            // A member is known by the customer number his Kennung begins with.
            const bool missing = table == Table::Members ? core::Val(value.left(5)) == 0 : value.isEmpty();
            if (missing)
                return MissingKey{int(i) + 1, fields(table)[std::size_t(k.field)].key,
                                  QStringLiteral("Die Zeile %1 hat %2: Bitte zunächst %3 eingeben! %4 wurden nicht gespeichert.")
                                      .arg(i + 1)
                                      .arg(QString::fromUtf8(k.lacks), QString::fromUtf8(k.wanted), QString::fromUtf8(saved))};
        }
    return std::nullopt;
}

// Keeps the order of the grid rows, without sorting. At the first unusable balance no lines are
// returned, and `badRow` receives the row counted from 1; both output pointers may be null.
std::optional<QStringList> memberLines(const std::vector<QStringList>& rows, QString* error, int* badRow)
{
    QStringList lines;
    for (size_t i = 0; i < rows.size(); ++i) {
        QStringList f = rows[i];
        while (f.size() < 12)
            f << QString();
        // The two yes/no fields are one character wide in the file. Empty, "0" and "false" in any
        // case become "0", everything else "1".
        for (int k : {5, 6}) {
            const QString t = f[k].trimmed();
            f[k] = (t.isEmpty() || t == QLatin1String("0") || t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
                       ? QStringLiteral("0")
                       : QStringLiteral("1");
        }
        if (!f[11].trimmed().isEmpty()) {
            const auto c = parseCents(f[11]);
            // This field is left-aligned, so formatField would cut a longer number: "12345678.90"
            // has eleven characters and would lose its last digit. Hence the limit of ten.
            if (!c || centsPlain(*c).size() > 10) {
                if (error)
                    *error = QStringLiteral("Die Zeile %1 enthält keinen gültigen Kontostand. Die Mitspieler wurden nicht gespeichert.").arg(i + 1);
                if (badRow)
                    *badRow = int(i) + 1;
                return std::nullopt;
            }
            f[11] = centsPlain(*c);
        }
        lines << formatLine(Table::Members, f);
    }
    return lines;
}

// Without `onlyWeek` all rows are shown and nothing is held back. The cells are trimmed on both
// sides, so year and week are compared without padding.
TableView loadTipData(const TableFile& file, bool onlyWeek, const QString& year, const QString& week)
{
    TableView v;
    for (const QString& line : file.lines) {
        const QStringList f = trimmedFields(line, true);
        if (onlyWeek && (f[1] != week || f[0] != year))
            v.heldBack << line;
        else
            v.rows.push_back(f);
    }
    sortLines(v.heldBack);
    return v;
}

// Takes the currency sign off the winnings, which start at position 10, since it would otherwise
// be written into the fixed-width fields. The lines held back by loadTipData are merged in before
// sorting.
QStringList tipDataLines(const std::vector<QStringList>& rows, const QStringList& heldBack)
{
    QStringList lines = heldBack;
    for (QStringList f : rows) {
        for (int i = 10; i < f.size(); ++i)
            f[i] = withoutEuro(f[i]);
        lines << formatLine(Table::TipData, f);
    }
    sortLines(lines);
    return lines;
}

TableView loadDrawData(const TableFile& file)
{
    TableView v;
    for (const QString& line : file.lines)
        v.rows.push_back(trimmedFields(line, false));
    return v;
}

// The amounts per rank start at position 7 and lose their currency sign. The rows are the whole
// table and keep their grid order.
QStringList drawDataLines(const std::vector<QStringList>& rows)
{
    QStringList lines;
    for (QStringList f : rows) {
        for (int i = 7; i < f.size(); ++i)
            f[i] = withoutEuro(f[i]);
        lines << formatLine(Table::DrawData, f);
    }
    return lines;
}

} // namespace syndicate
