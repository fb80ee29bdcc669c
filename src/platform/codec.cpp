/*
 * Converts between Windows-1252 bytes and UTF-16 text, and upper-cases and splits such text. One
 * table for bytes 0x80 to 0x9F serves both directions: cp1252ToUnicode() indexes it and
 * unicodeToCp1252() searches it, so they stay inverse only while its entries are distinct.
 * toUpperCp1252() and toCp1252() both rely on the -1 that unicodeToCp1252() gives for a character
 * without a code.
 */
#include "platform/codec.h"

#include <QHash>

namespace platform {

namespace {

// 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

char16_t cp1252ToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return char16_t(byte);
}

int unicodeToCp1252(char16_t ch)
{
    // 0x80 to 0x9F must go to the search: U+0081 is found at index 1 and gives 0x81, but U+0080 is
    // not in the table and gives -1.
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return int(ch);
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == ch)
            return 0x80 + i;
    }
    return -1;
}

QString toUpperCp1252(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        const QChar upper = c.toUpper();
        if (upper != c && unicodeToCp1252(upper.unicode()) >= 0)
            c = upper;
    }
    return out;
}

QString fromCp1252(const char* data, qsizetype size)
{
    QString text(size, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < size; ++i)
        out[i] = QChar(cp1252ToUnicode(static_cast<unsigned char>(data[i])));
    return text;
}

QString fromCp1252(const QByteArray& bytes)
{
    return fromCp1252(bytes.constData(), bytes.size());
}

QByteArray toCp1252(const QString& text)
{
    // One byte per UTF-16 unit is the upper bound; each surrogate pair writes one byte for two
    // units, so the unused end is cut off below.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    qsizetype n = 0;
    const QChar* in = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = in[i].unicode();
        // A surrogate pair is one character: one '?' for both halves.
        if (QChar::isHighSurrogate(ch) && i + 1 < text.size() && QChar::isLowSurrogate(in[i + 1].unicode()))
            ++i;
        // For a pair, ch still holds the first half, which has no code.
        int code = unicodeToCp1252(ch);
        if (code < 0) {
            // Names are upper-cased for storing: the capital of a Windows-1252 letter that has
            // none there ("µ", "ƒ") is stored as that letter, so the name reads back and finds
            // its file again instead of becoming "?".
            static const QHash<char16_t, char> capitalsWithoutCode = [] {
                QHash<char16_t, char> table;
                for (int b = 0; b < 256; ++b) {
                    const char16_t small = cp1252ToUnicode(static_cast<unsigned char>(b));
                    const char32_t capital = QChar::toUpper(char32_t(small));
                    // Byte 0xB5, for one: its capital U+039C has no code, so the table maps U+039C
                    // back to 0xB5.
                    if (capital != small && capital <= 0xFFFF && unicodeToCp1252(char16_t(capital)) < 0)
                        table.insert(char16_t(capital), char(b));
                }
                return table;
            }();
            const auto it = capitalsWithoutCode.constFind(ch);
            // Without the cast, a byte such as 0xB5 is negative where char is signed, and would be
            // written as '?' below.
            if (it != capitalsWithoutCode.constEnd())
                code = static_cast<unsigned char>(*it);
        }
        out[n++] = code < 0 ? '?' : char(code);
    }
    bytes.truncate(n);
    return bytes;
}

// Scans once, with start at the beginning of the current line: "a\r\n\nb" gives "a", an empty line
// and "b".
QStringList textLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // After a final line end start equals n, so nothing is added; an empty text gives an empty
    // list.
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

} // namespace platform
