/*
 * Reads system rows from files and pasted text, tests and expands them, and turns them into the
 * rows of a normalised system. The same sign has three codings that must not be mixed: the draw is
 * value 0 in signValue, 2 in signMask and digit 1 in row numbers. Pasted short notation goes
 * through previewRowCount before expandShortNotation, because one line can stand for up to 3 to
 * the power of N rows. analyseRows has to run before conformityQuestion and normalisedRows, which
 * both work from its result.
 */
#include "systems/system_import.h"

#include "core/bettype_values.h"
#include "core/numbers.h"
#include "tipplan/system_file.h"
#include "platform/path_resolver.h"

namespace systems {

namespace {

// Sign value (0 draw, 1 "1", 2 "2") of a plain sign character; -1 otherwise.
int signValue(QChar c)
{
    switch (c.toUpper().unicode()) {
    case u'1':
        return 1;
    case u'0':
    case u'X':
    case u'N':
        return 0;
    case u'2':
        return 2;
    default:
        return -1;
    }
}

// Digit of a sign value in a row number: "1" 0, draw 1, "2" 2.
int digitOf(int value)
{
    return value == 1 ? 0 : value == 0 ? 1 : 2;
}

QString drawSymbol()
{
    return g_WETTART_sTippzeichen[0].isEmpty() ? QStringLiteral("0") : g_WETTART_sTippzeichen[0];
}

} // namespace

QString importExtension(ImportKind kind)
{
    switch (kind) {
    case ImportKind::Txt:
        return QStringLiteral(".TXT");
    case ImportKind::Csv:
        return QStringLiteral(".CSV");
    case ImportKind::Ksw:
        return QStringLiteral(".KSW");
    default:
        return QString();
    }
}

QString cleanedLine(const QString& line)
{
    QString s = line.toUpper();
    s.remove(QLatin1Char(','));
    s.remove(QLatin1Char('\t'));
    s.remove(QLatin1Char(' '));
    return s;
}

// In the mask 1 stands for sign 1, 2 for the draw and 4 for sign 2, so A gives 3, B 5, C 6 and D
// 7. A result of 0 marks a character that is no sign.
int signMask(QChar c, bool shortNotation)
{
    const int v = signValue(c);
    if (v >= 0)
        return v == 1 ? 1 : v == 0 ? 2 : 4;
    if (!shortNotation)
        return 0;
    switch (c.toUpper().unicode()) {
    case u'A':
        return 1 | 2;
    case u'B':
        return 1 | 4;
    case u'C':
        return 2 | 4;
    case u'D':
    case u'3':
        return 7;
    default:
        return 0;
    }
}

// Counts the banks, two-ways and three-ways of a file from the signs seen in each position. After
// a wrong line length or a bad sign the result holds the estimate but no counts. N above 15 is
// refused, as occurs has room for positions 1 to 15.
FileScan scanSystemText(const QString& text, qint64 byteLength, int N, ImportKind kind)
{
    FileScan scan;
    if (N < 1 || N > 15)
        return scan;
    const bool shortNotation = kind == ImportKind::Ksw;
    int occurs[16] = {};
    bool valid = true;
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty() && text.endsWith(QStringLiteral("\r\n")))
        lines.removeLast(); // the break that ends the last line
    // split returns one empty piece for an empty text, which would count as a line of the wrong
    // length.
    if (text.isEmpty())
        lines.clear();
    for (const QString& raw : lines) {
        const QString s = cleanedLine(raw);
        // The raw length plus 2 for the line break is a row's size in the file: 9000 bytes with 7
        // characters a line give 1000 rows. It is set before the length check, so an early return
        // still carries it; the last line read decides.
        scan.estimate = int(core::RoundHalfEven(double(byteLength) / double(raw.size() + 2)));
        if (s.size() != N)
            return scan; // a line of the wrong length ends the reading
        for (int i = 0; i < N; ++i) {
            const int m = signMask(s[i], shortNotation);
            valid = valid && m != 0;
            occurs[i + 1] |= m;
        }
    }
    if (!valid)
        return scan;
    for (int i = 1; i <= N; ++i) {
        const int count = (occurs[i] & 1) + (occurs[i] >> 1 & 1) + (occurs[i] >> 2 & 1);
        scan.banks += count == 1;
        scan.twoWays += count == 2;
        scan.threeWays += count == 3;
    }
    // Each valid line leaves a count of 1 to 3 in every position, so the sum misses N only when
    // there was no line.
    scan.listed = scan.banks + scan.twoWays + scan.threeWays == N;
    return scan;
}

std::optional<std::int32_t> rowNumberOf(const QString& signs, int N)
{
    if (signs.size() < N || N < 1 || N > 15)
        return std::nullopt;
    // Reads the signs as a base 3 number, first sign highest. For 1 0 2 the digits 0, 1, 2 make nr
    // 0, 1, 5, and so row 6. With 15 signs the highest row is 14,348,907, which fits 32 bits.
    std::int32_t nr = 0;
    for (int i = 0; i < N; ++i) {
        const int v = signValue(signs[i]);
        if (v < 0)
            return std::nullopt;
        nr = nr * 3 + digitOf(v);
    }
    return nr + 1;
}

// Each way multiplies the list by its number of signs and keeps it ascending. AB with N = 2 goes
// from 0 to 0, 1 and then to 0, 2, 3, 5, returned as rows 1, 3, 4, 6. A character that is no sign
// empties the list.
std::vector<std::int32_t> expandShortNotation(const QString& cleaned, int N)
{
    std::vector<std::int32_t> rows{0};
    for (int i = 0; i < N && i < cleaned.size(); ++i) {
        const int m = signMask(cleaned[i], true);
        std::vector<std::int32_t> next;
        next.reserve(rows.size() * 3);
        for (std::int32_t r : rows)
            for (int d = 0; d < 3; ++d) // digits in row order: "1", draw, "2"
                if (m & (d == 0 ? 1 : d == 1 ? 2 : 4))
                    next.push_back(r * 3 + d);
        rows.swap(next);
    }
    for (auto& r : rows)
        ++r;
    return rows;
}

// The row count is a product, found without building the rows: AD2 gives 2 * 3 * 1 = 6. The paste
// functions use it to refuse a block before expandShortNotation needs the memory.
std::int64_t previewRowCount(const QString& cleaned, int N, bool shortNotation)
{
    if (!shortNotation)
        return 1;
    std::int64_t rows = 1;
    for (int i = 0; i < N && i < cleaned.size(); ++i) {
        const int m = signMask(cleaned[i], true);
        rows *= (m & 1) + (m >> 1 & 1) + (m >> 2 & 1);
    }
    return rows;
}

QString tooManyRowsMessage(const QString& table, std::int64_t rows)
{
    return QStringLiteral("Die %1 kann höchstens %2 Systemreihen aufnehmen,\r\n"
                          "mit diesem Übertragen wären es aber %3 Systemreihen.\r\n\r\n"
                          "Ein System kann höchstens 32.767 Systemreihen umfassen.\r\n"
                          "Das Übertragen wird deshalb abgelehnt, es wurde nichts verändert.")
        .arg(table, core::Format(double(kMaxTableRows), u"#,##0"), core::Format(double(rows), u"#,##0"));
}

QString fileContentPreview(const QString& name, const QString& text)
{
    const QString crlf = QStringLiteral("\r\n");
    // Padding first and cutting afterwards gives a heading of exactly 37 characters. The 7 in the
    // underline is the length of the prefix, so a name of 10 characters gets 17 equals signs.
    QString out = (QStringLiteral("Datei: ") + name + QString(37, QLatin1Char(' '))).left(37) + crlf;
    out += QString(std::min(int(name.size()) + 7, 37), QLatin1Char('=')) + crlf;
    QStringList lines = QString(text).replace(crlf, QStringLiteral("\n")).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the line break after the last line starts no line
    for (int i = 0; i < lines.size(); ++i) {
        out += lines[i].toUpper() + crlf;
        if (i + 1 == 8) {
            out += QStringLiteral(">>>>> usw. <<<<<") + crlf;
            break;
        }
    }
    return out + crlf;
}

// Each character yields one entry with its signs in the order 1, draw, 2. One that is no sign
// yields an empty entry, so entries and positions keep matching.
QStringList shortNotationPlan(const QString& cleaned)
{
    QStringList plan;
    for (QChar c : cleaned) {
        const int m = signMask(c, true);
        QString g;
        if (m & 1)
            g += g_WETTART_sTippzeichen[1].isEmpty() ? QStringLiteral("1") : g_WETTART_sTippzeichen[1];
        if (m & 2)
            g += drawSymbol();
        if (m & 4)
            g += g_WETTART_sTippzeichen[2].isEmpty() ? QStringLiteral("2") : g_WETTART_sTippzeichen[2];
        plan << g;
    }
    return plan;
}

namespace {

QString withoutSeparators(QString s)
{
    s.remove(QLatin1Char(','));
    s.remove(QLatin1Char('\t'));
    s.remove(QLatin1Char(' '));
    return s;
}

// The refusal of a cleaned line: a character that is no sign, more than N signs, or fewer.
// Empty when the line is usable.
QString lineFault(int lineNumber, const QString& s, int N)
{
    // Running to the longer of N and the line length finds both faults: a short line meets a null
    // character at its end, a long one reaches position N.
    const int last = std::max<int>(N, int(s.size()));
    for (int i = 0; i < last; ++i) {
        const QChar c = i < s.size() ? s[i] : QChar();
        if (i < N && !c.isNull() && QStringLiteral("102XN").contains(c))
            continue;
        QString message = QStringLiteral("Im ") + core::Format(lineNumber, u"#,##0") + QStringLiteral(". Datensatz steht '") + s
            + QStringLiteral("'\r\n") + QStringLiteral("Der Datensatz enthält mit '") + (c.isNull() ? QString() : QString(c))
            + QStringLiteral("' aber kein Totokennzeichen");
        if (i >= N)
            message += QStringLiteral("\r\n(mehr als ") + QString::number(N) + QStringLiteral(" Zeichen)");
        return message;
    }
    return QString();
}

// A pasted line in the short notation: N characters with a letter A to D or a "3" among its
// signs. Only capitals count: lower-case letters in pasted text are taken for words.
bool pastedShortNotation(const QString& s, int N)
{
    if (N < 1 || s.size() != N)
        return false;
    bool letter = false;
    for (QChar c : s) {
        if (QStringLiteral("ABCD3").contains(c))
            letter = true;
        else if (!QStringLiteral("102XN").contains(c))
            return false;
    }
    return letter;
}

// The N signs of a row number of the full combination, in the given symbols.
QString signsOfRow(std::int32_t nr, int N, const QString& one, const QString& draw, const QString& two)
{
    // Reverses rowNumberOf: row 6 with N = 3 starts at 5, whose remainders 2, 1, 0 come last sign
    // first, so prepending gives 1 0 2.
    QStringList signs;
    for (std::int32_t code = nr - 1, j = 0; j < N; ++j, code /= 3)
        signs.prepend(code % 3 == 0 ? one : code % 3 == 1 ? draw : two);
    return signs.join(QString());
}

} // namespace

// More lenient than checkPastedText: a bad character is left out, and a last line without a break
// still counts. A fault stops further short notation rows but not plain ones, so rows can be
// filled while fault is set.
ClipboardRows clipboardRows(const QString& text, int N, const QString& draw, const QString& one, const QString& two)
{
    ClipboardRows out;
    std::int64_t expanded = 0;
    qsizetype from = 0;
    while (from < text.size()) {
        qsizetype end = text.indexOf(QStringLiteral("\r\n"), from);
        if (end < 0)
            end = text.size();
        const QString line = text.mid(from, end - from);
        from = end + 2;
        if (!line.isEmpty())
            out.content += line + QStringLiteral("\r\n");
        const QString cleaned = withoutSeparators(line);
        if (pastedShortNotation(cleaned, N)) {
            // The whole block the line stands for, as a file of the short notation gives it.
            expanded += previewRowCount(cleaned, N, true);
            // expanded sums over the whole paste, so several small blocks together can pass the
            // limit; the first message is kept.
            if (out.fault.isEmpty() && expanded > kMaxTableRows)
                out.fault = tooManyRowsMessage(QStringLiteral("Editor-Tabelle"), expanded);
            if (out.fault.isEmpty())
                for (std::int32_t nr : expandShortNotation(cleaned, N))
                    out.rows << signsOfRow(nr, N, one, draw, two);
            continue;
        }
        // Only the first N characters count; one that is no sign is skipped and marks the paste.
        QString signs;
        for (QChar c : cleaned.left(N)) {
            c = c.toUpper();
            if (c == QLatin1Char('1'))
                signs += one;
            else if (c == QLatin1Char('0') || c == QLatin1Char('X') || c == QLatin1Char('N'))
                signs += draw;
            else if (c == QLatin1Char('2'))
                signs += two;
            else
                out.skipped = true;
        }
        if (!signs.isEmpty())
            out.rows << signs;
    }
    return out;
}

// All or nothing: the first fault empties rows and returns before ok is set. Text without a line
// break ends as ok with no rows.
PasteCheck checkPastedText(const QString& text, int N)
{
    PasteCheck check;
    std::int64_t expanded = 0;
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast(); // text after the last line break is not used
    for (int k = 0; k < lines.size(); ++k) {
        const QString s = withoutSeparators(lines[k]);
        if (s.isEmpty())
            continue;
        if (pastedShortNotation(s, N)) {
            expanded += previewRowCount(s, N, true);
            if (expanded > kMaxTableRows) {
                check.message = tooManyRowsMessage(QStringLiteral("Vorschau-Tabelle"), expanded);
                check.rows.clear();
                return check;
            }
            for (std::int32_t nr : expandShortNotation(s, N))
                check.rows << signsOfRow(nr, N, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("2"));
            continue;
        }
        // Exactly N signs: a longer line would not fit the table, a shorter one misses signs.
        check.message = lineFault(k + 1, s, N);
        if (!check.message.isEmpty()) {
            check.rows.clear();
            return check;
        }
        check.rows << s;
    }
    check.ok = true;
    return check;
}

// Collects which signs each position uses; the number of different ones makes it a bank, two-way
// or three-way. N has to stay within 15, the room in used and kind.
RowAnalysis analyseRows(const QStringList& rows, int N)
{
    RowAnalysis a;
    bool used[16][3] = {};
    for (const QString& r : rows)
        for (int j = 1; j <= N && j <= r.size(); ++j) {
            const int v = signValue(r[j - 1]);
            if (v >= 0)
                used[j][v] = true;
        }
    int kind[16] = {};
    for (int j = 1; j <= N; ++j) {
        kind[j] = int(used[j][0]) + int(used[j][1]) + int(used[j][2]);
        a.banks += kind[j] == 1;
        a.twoWays += kind[j] == 2;
        a.threeWays += kind[j] == 3;
        a.orderFault = a.orderFault || (kind[j] == 2 && j > 1 && kind[j - 1] == 3);
        a.markFault = a.markFault || (kind[j] == 2 && used[j][2]);
        // The map is indexed by the old sign value and gives the new one. A two-way holding sign 2
        // is mapped so that its two signs stay different and become 1 and 0.
        a.map[std::size_t(j)] = {0, 1, 2};
        if (kind[j] == 2 && used[j][2]) {
            if (used[j][1]) // 1 and 2: 2 -> 0
                a.map[std::size_t(j)] = {0, 1, 0};
            else // 0 and 2: 0 -> 1, 2 -> 0
                a.map[std::size_t(j)] = {1, 1, 0};
        }
    }
    // Two passes put the two-ways before the three-ways, each in their old order, and leave out
    // the banks: kinds 3, 1, 2, 3, 2 give the order 3, 5, 1, 4.
    for (int want : {2, 3})
        for (int j = 1; j <= N; ++j)
            if (kind[j] == want)
                a.wayOrder.push_back(j);
    return a;
}

QString conformityQuestion(const RowAnalysis& a)
{
    QStringList lines;
    if (a.banks == 1)
        lines << QStringLiteral("Es befindet sich 1 Bank im System. Diese wird beim Import");
    else if (a.banks > 1)
        lines << QStringLiteral("Es befinden sich ") + QString::number(a.banks) + QStringLiteral(" Bänke im System. Diese werden beim Import");
    if (a.banks >= 1)
        lines << QStringLiteral("weggelassen. Systeme dürfen niemals Bänke enthalten!\r\n");
    if (a.markFault)
        lines << QStringLiteral("Zweiwege müssen immer mit den Tippkennzeichen 1 und 0")
              << QStringLiteral("gekennzeichnet sein. Das ist hier nicht der Fall.")
              << QStringLiteral("Beim Zweiweg 0/2 wird die 0 zur 1 und die 2 zur 0,")
              << QStringLiteral("beim Zweiweg 1/2 wird die 2 zur 0 umgewandelt.\r\n");
    if (a.orderFault)
        lines << QStringLiteral("Beim Erstellen eines Systems müssen zuerst Zweiwege und")
              << QStringLiteral("danach Dreiwege aufgeführt sein. Das ist hier nicht der Fall.")
              << QStringLiteral("Die ZW/DW Reihenfolge muss getauscht werden!\r\n");
    lines << QStringLiteral("Sollen diese Änderungen durchgeführt werden?");
    return lines.join(QStringLiteral("\r\n"));
}

// Rebuilds each row in wayOrder with mapped signs. Rows 021 and 221 with N = 3 become 1 and 0:
// positions 2 and 3 are banks, and the two-way 0/2 turns into 1/0.
QStringList normalisedRows(const QStringList& rows, const RowAnalysis& a)
{
    static const char digit[3] = {'0', '1', '2'};
    QStringList out;
    for (const QString& r : rows) {
        QString s;
        for (int j : a.wayOrder) {
            // A missing or unknown sign gives -1 and has to become a blank before the map is
            // indexed.
            const int v = j <= r.size() ? signValue(r[j - 1]) : -1;
            s += QLatin1Char(v < 0 ? ' ' : digit[a.map[std::size_t(j)][std::size_t(v)]]);
        }
        out << s;
    }
    return out;
}

QString proposedSystemName(const QString& sOrdner, int twoWays, int dw, int rows)
{
    QString f = sOrdner;
    while (f.endsWith(QLatin1Char('\\')) || f.endsWith(QLatin1Char('/')))
        f.chop(1);
    f = platform::fileNameOf(f);
    // Adding 100 and keeping two digits pads with a zero: twoWays 4, dw 3 and 24 rows give
    // [04-03-24].
    return f + QStringLiteral(" #000 [") + QString::number(100 + twoWays).right(2) + QLatin1Char('-')
        + QString::number(100 + dw).right(2) + QLatin1Char('-') + QString::number(rows) + QStringLiteral("].SYSTEM");
}

// Missing signs become blanks and extra ones are cut, so lines of one N and one comma setting have
// equal length, as exportSystemRows expects.
QString exportLine(const QString& signs, int N, bool comma)
{
    QStringList parts;
    for (int i = 0; i < N; ++i)
        parts << (i < signs.size() ? QString(signs[i]) : QStringLiteral(" "));
    return parts.join(comma ? QStringLiteral(",") : QString());
}

} // namespace systems
