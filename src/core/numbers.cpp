/*
 * Converts between doubles and number texts and rounds values. For reading, Val and parseNumber
 * collect a text in C notation, which fromCNotation turns into a double free of any locale.
 * Writing starts from significantDigits, which gives at most 15 decimal digits and the place of
 * the point; Str lays them out plainly, applySection by a compiled pattern section. The symbols in
 * force come from program-wide state on each call, so they must be set before CDbl, parseInForce,
 * Str or Format is used.
 */
#include "core/numbers.h"

#include "core/main_state.h"

#include <QList>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace core {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// A number text in C notation ("-12.5e3") to double, independent of any locale.
std::optional<double> fromCNotation(const std::string& s)
{
    if (s.empty())
        return std::nullopt;
    double value = 0.0;
    const char* first = s.data();
    // from_chars accepts a leading minus but no leading plus, so the plus is stepped over.
    if (*first == '+')
        ++first;
    const auto [ptr, ec] = std::from_chars(first, s.data() + s.size(), value);
    if (ec == std::errc::result_out_of_range)
        return std::nullopt;
    if (ec != std::errc() || ptr != s.data() + s.size())
        return std::nullopt;
    return value;
}

// Decimal digits of |x| rounded to 15 significant digits: |x| = 0.d1d2d3... * 10^point.
// Trailing zeros are removed; zero gives no digits.
std::string significantDigits(double x, int& point)
{
    // Most values are whole hundredths (odds, stakes): the double nearest to a decimal of at
    // most 15 digits gives back that decimal at 15 digits, so its digits are those of the
    // whole number of hundredths, without the formatting of the C library.
    const double a = std::fabs(x);
    // Below 1e12 the hundredths have at most 15 digits, so this path keeps to the same limit as
    // the one below.
    if (a < 1e12) {
        const long long hundredths = std::llround(a * 100.0);
        if (double(hundredths) / 100.0 == a) {
            std::string digits = std::to_string(hundredths);
            // The last two digits are the hundredths: 1.5 gives "150" with point 1, later cut to
            // "15"; 0.05 gives "5" with point -1, that is 0.5 * 10^-1.
            point = int(digits.size()) - 2;
            while (!digits.empty() && digits.back() == '0')
                digits.pop_back();
            if (digits.empty())
                point = 0;
            return digits;
        }
    }
    // The digits printf's "%.14e" gives, from the C++ library in a fraction of the time (both
    // round the exact binary value, a tie to even).
    char buf[64];
    *std::to_chars(buf, buf + sizeof buf - 1, std::fabs(x), std::chars_format::scientific, 14).ptr = '\0';
    std::string digits;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits += *p;
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    // Scientific form has one digit before the point, this form has none, hence the plus one:
    // 1234.567 has exponent 3 and point 4.
    point = exponent + 1;
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    if (digits.empty())
        point = 0;
    return digits;
}

// Rounds the digit string half away from zero so that at most `decimals` digits follow
// the point.
void roundDigits(std::string& digits, int& point, int decimals)
{
    // Index of the first digit to drop. For 1.005 at two decimals the digits are "1005" and point
    // is 1, so keep is 3, the 5 there rounds up and 1.01 results. The double itself lies slightly
    // below 1.005; working on the 15-digit form evens that out.
    const int keep = point + decimals;
    if (keep >= int(digits.size()))
        return;
    // The value is less than a tenth of the last kept place, so it rounds to zero.
    if (keep < 0) {
        digits.clear();
        point = 0;
        return;
    }
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    // The carry runs left over nines. If it passes the first digit, a 1 is put in front and the
    // point moves: 9.99 at one decimal goes from "99" to "100" with point 2, which is 10.
    if (up) {
        int k = keep - 1;
        while (k >= 0 && digits[k] == '9') {
            digits[k] = '0';
            --k;
        }
        if (k >= 0) {
            ++digits[k];
        } else {
            digits.insert(digits.begin(), '1');
            ++point;
        }
    }
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    if (digits.empty())
        point = 0;
}

struct Section {
    QString prefix;       // text before the first digit place
    QString suffix;       // text after the last digit place
    int minInt = 0;       // integer digits always shown
    int minDec = 0;       // decimals always shown
    int maxDec = 0;       // decimals at most
    bool grouping = false;
    bool percent = false;
    bool hasDigits = false;
};

// Cuts a pattern at semicolons that are neither quoted nor escaped by a backslash. The part after
// the last semicolon is added even when empty, so there is at least one section, which FormatWith
// relies on.
QList<QStringView> splitSections(QStringView pattern)
{
    QList<QStringView> out;
    qsizetype start = 0;
    bool quoted = false;
    for (qsizetype k = 0; k < pattern.size(); ++k) {
        const QChar c = pattern[k];
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && c == u'\\')
            ++k;
        else if (!quoted && c == u';') {
            out << pattern.mid(start, k - start);
            start = k + 1;
        }
    }
    out << pattern.mid(start);
    return out;
}

// Reads the pattern once from left to right. literal points to the prefix until the first digit
// place or decimal point, then to the suffix. "#,##0.0#" gives grouping, minInt 1, minDec 1 and
// maxDec 2.
Section compile(QStringView pattern)
{
    Section s;
    bool inDecimals = false;
    bool seenZeroInt = false;
    int intPlaces = 0;
    QString* literal = &s.prefix;
    for (qsizetype k = 0; k < pattern.size(); ++k) {
        const QChar c = pattern[k];
        if (c == u'0' || c == u'#') {
            s.hasDigits = true;
            literal = &s.suffix;
            s.suffix.clear(); // text between digit places is not shown
            if (inDecimals) {
                ++s.maxDec;
                if (c == u'0')
                    s.minDec = s.maxDec;
            } else {
                ++intPlaces;
                if (c == u'0')
                    seenZeroInt = true;
                // From the first 0 on, each integer place is required: "0##" shows 7 as "007".
                if (seenZeroInt)
                    ++s.minInt;
            }
        } else if (c == u'.' && !inDecimals) {
            inDecimals = true;
            if (!s.hasDigits)
                literal = &s.suffix, s.hasDigits = true; // ".00": no integer places
        } else if (c == u',' && !inDecimals) {
            // A comma after an integer place switches grouping on for the whole number, wherever
            // it stands; before the first place it is plain text.
            if (intPlaces > 0)
                s.grouping = true;
            else
                literal->append(c);
        } else if (c == u'%') {
            s.percent = true;
            literal->append(c);
        } else if (c == u'\\') {
            if (k + 1 < pattern.size())
                literal->append(pattern[++k]);
        } else if (c == u'"') {
            // A quote that is never closed takes the rest of the pattern as text.
            const qsizetype end = pattern.indexOf(u'"', k + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end;
            literal->append(pattern.mid(k + 1, stop - k - 1));
            k = stop;
        } else {
            literal->append(c);
        }
    }
    return s;
}

// Lays out the absolute value; a minus comes only from the negative flag, so a section made for
// negative numbers can mark them in its own way.
QString applySection(double value, const Section& s, bool negative, const QString& decimal,
                     const QString& thousands)
{
    if (!s.hasDigits)
        return s.prefix + s.suffix;
    double v = std::fabs(value);
    if (s.percent)
        v *= 100.0;
    int point = 0;
    std::string digits = significantDigits(v, point);
    roundDigits(digits, point, s.maxDec);

    std::string whole;
    if (point > 0)
        for (int k = 0; k < point; ++k)
            whole += k < int(digits.size()) ? digits[k] : '0';
    // Fraction digits: from the point to the end, zeros in front where the point lies left of them.
    std::string frac;
    // 0.05 has digits "5" and point -1, so one zero goes in front and frac becomes "05".
    for (int k = std::min(point, 0); k < 0; ++k)
        frac += '0';
    for (int k = std::max(point, 0); k < int(digits.size()); ++k)
        frac += digits[k];
    while (int(frac.size()) < s.minDec)
        frac += '0';
    // Without a 0 among the integer places nothing is added: with a decimal comma 0.5 under "#.00"
    // shows as ",50".
    while (int(whole.size()) < s.minInt)
        whole.insert(whole.begin(), '0');

    QString text;
    for (int k = 0; k < int(whole.size()); ++k) {
        if (s.grouping && k > 0 && (int(whole.size()) - k) % 3 == 0)
            text += thousands;
        text += QChar(whole[k]);
    }
    if (!frac.empty())
        text += decimal + QString::fromLatin1(frac.data(), qsizetype(frac.size()));
    // Tested after rounding, so -0.004 under "0.00" shows no minus.
    const bool isZero = digits.empty();
    return (negative && !isZero ? QStringLiteral("-") : QString()) + s.prefix + text + s.suffix;
}

} // namespace

QString decimalSymbol() { return g_YV_sDezimalzeichen; }
QString thousandsSymbol() { return g_YV_sTausenderzeichen; }

// Int goes down and Fix goes towards zero: -1.5 gives -2 and -1.
double Int(double x) { return std::floor(x); }
double Fix(double x) { return std::trunc(x); }

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and
// 0.125 at two decimals gives 0.12. Negative decimals count as 0.
double RoundHalfEven(double x, int decimals)
{
    if (decimals <= 0)
        return std::nearbyint(x);
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(x * scale) / scale;
}

// Adds a half and rounds down, so halves move towards plus infinity: 2.5 gives 3 but -2.5 gives
// -2. roundDigits differs here and goes away from zero.
double RoundHalfUp(double x, int decimals)
{
    const double scale = std::pow(10.0, std::max(decimals, 0));
    return std::floor(x * scale + 0.5) / scale;
}

namespace {

// Rounds halves to even and checks the range of the target type.
std::optional<int> roundedInRange(double x, double lowest, double highest)
{
    // NaN would pass both range comparisons below, and converting it to int is undefined.
    if (!std::isfinite(x))
        return std::nullopt;
    const double r = std::nearbyint(x);
    // The rounded value is checked, so 32767.4 still fits CIntChecked while 32767.5 becomes 32768
    // and is refused.
    if (r < lowest || r > highest)
        return std::nullopt;
    return int(r);
}

int orOverflow(std::optional<int> r)
{
    if (!r)
        throw ConversionError("Überlauf");
    return *r;
}

} // namespace

std::optional<int> CIntChecked(double x) { return roundedInRange(x, -32768.0, 32767.0); }
std::optional<int> CLngChecked(double x) { return roundedInRange(x, -2147483648.0, 2147483647.0); }
int CLngOrZero(double x) { return CLngChecked(x).value_or(0); }
// Cuts the decimals off before converting: 2.9 gives 2, where CLngOrZero gives 3. NaN, infinities
// and values out of range give 0.
int FixOrZero(double x) { return std::isfinite(x) ? CLngOrZero(Fix(x)) : 0; }

int CInt(double x) { return orOverflow(CIntChecked(x)); }
int CLng(double x) { return orOverflow(CLngChecked(x)); }
int CInt(const QString& text) { return CInt(CDbl(text)); }
int CLng(const QString& text) { return CLng(CDbl(text)); }

// Accepts one to nine ASCII digits and nothing else, no sign, blank or symbol. Leading zeros count
// towards the nine; "007" gives 7.
std::optional<int> plainDigits(QStringView text)
{
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    // Unsigned, because the loop runs on over non-digits too; nine digits always fit an int.
    std::uint32_t v = 0;
    bool digits = true;
    for (QChar c : text) {
        digits = digits && c >= u'0' && c <= u'9';
        v = v * 10u + std::uint32_t(c.unicode() - u'0');
    }
    return digits ? std::optional<int>(int(v)) : std::nullopt;
}

// Reads the number at the start of a text and ignores what follows. Only the point is a decimal
// sign, whatever symbols are in force: "12abc" gives 12, "1,5" gives 1 and "abc" gives 0.
double Val(QStringView text)
{
    qsizetype k = 0;
    while (k < text.size() && isBlank(text[k]))
        ++k;
    std::string s;
    if (k < text.size() && (text[k] == u'-' || text[k] == u'+'))
        s += char(text[k++].unicode());
    bool digits = false;
    while (k < text.size() && text[k].isDigit() && text[k].unicode() < 128) {
        s += char(text[k++].unicode());
        digits = true;
    }
    if (k < text.size() && text[k] == u'.') {
        s += '.';
        ++k;
        while (k < text.size() && text[k].unicode() >= '0' && text[k].unicode() <= '9') {
            s += char(text[k++].unicode());
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    // The exponent letter, d included, is passed on as e, and only if a digit follows: "2em" stays
    // 2 here, while parseNumber refuses such a text.
    if (k < text.size() && (text[k] == u'e' || text[k] == u'E' || text[k] == u'd' || text[k] == u'D')) {
        qsizetype e = k + 1;
        std::string exp = "e";
        if (e < text.size() && (text[e] == u'-' || text[e] == u'+'))
            exp += char(text[e++].unicode());
        const qsizetype firstDigit = e;
        while (e < text.size() && text[e].unicode() >= '0' && text[e].unicode() <= '9')
            exp += char(text[e++].unicode());
        if (e > firstDigit)
            s += exp;
    }
    return fromCNotation(s).value_or(0.0);
}

// Reads the whole text or gives nothing. With a decimal comma and a thousands point, "1.234,50"
// becomes "1234.50" for fromCNotation. The spacing of thousands symbols is not checked, so "1.5"
// gives 15 with these symbols.
std::optional<double> parseNumber(QStringView text, QStringView decimal, QStringView thousands)
{
    QStringView t = text;
    while (!t.isEmpty() && isBlank(t.front()))
        t = t.mid(1);
    while (!t.isEmpty() && isBlank(t.back()))
        t.chop(1);
    bool negative = false;
    if (!t.isEmpty() && (t.front() == u'-' || t.front() == u'+')) {
        negative = t.front() == u'-';
        t = t.mid(1);
        while (!t.isEmpty() && isBlank(t.front()))
            t = t.mid(1);
    } else if (!t.isEmpty() && (t.back() == u'-' || t.back() == u'+')) {
        // The sign may also stand at the end: "5-" gives -5. With signs at both ends the second
        // one is left over and the text is refused.
        negative = t.back() == u'-';
        t.chop(1);
        while (!t.isEmpty() && isBlank(t.back()))
            t.chop(1);
    }
    std::string s = negative ? "-" : "";
    bool digits = false;
    bool inDecimals = false;
    qsizetype k = 0;
    while (k < t.size()) {
        const char16_t c = t[k].unicode();
        if (c >= u'0' && c <= u'9') {
            s += char(c);
            digits = true;
            ++k;
        } else if (!decimal.isEmpty() && !inDecimals && t.mid(k).startsWith(decimal)) {
            s += '.';
            inDecimals = true;
            k += decimal.size();
        } else if (!thousands.isEmpty() && !inDecimals && t.mid(k).startsWith(thousands)) {
            // The test for an empty symbol above matters: an empty one would match everywhere and
            // never move k on.
            k += thousands.size();
        } else {
            break;
        }
    }
    if (!digits)
        return std::nullopt;
    if (k < t.size() && (t[k] == u'e' || t[k] == u'E' || t[k] == u'd' || t[k] == u'D')) {
        ++k;
        s += 'e';
        if (k < t.size() && (t[k] == u'-' || t[k] == u'+'))
            s += char(t[k++].unicode());
        const qsizetype first = k;
        while (k < t.size() && t[k].unicode() >= '0' && t[k].unicode() <= '9')
            s += char(t[k++].unicode());
        if (k == first)
            return std::nullopt;
    }
    if (k != t.size())
        return std::nullopt;
    return fromCNotation(s);
}

std::optional<double> parseInForce(QStringView text)
{
    return parseNumber(text, decimalSymbol(), thousandsSymbol());
}

double CDbl(const QString& text)
{
    if (const auto v = parseInForce(text))
        return *v;
    throw ConversionError("Keine Zahl: " + text.toStdString());
}

QString Str(double x)
{
    // significantDigits finds no digits in these values, so without this branch they would come
    // out as 0.
    if (!std::isfinite(x))
        return std::isnan(x) ? QStringLiteral("NaN") : (x < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf"));
    int point = 0;
    const std::string digits = significantDigits(x, point);
    if (digits.empty())
        return QStringLiteral("0");
    QString out = x < 0 ? QStringLiteral("-") : QString();
    const QString dec = decimalSymbol();
    // Plain notation covers 0.0001 (point -3) up to 15 integer places. 0.00001 has point -4 and
    // becomes 1E-05; 1e15 has point 16 and becomes 1E+15.
    if (point > 15 || point < -3) {
        // Exponent form: d,ddd E+xx
        out += QChar(digits[0]);
        if (digits.size() > 1)
            out += dec + QString::fromLatin1(digits.data() + 1, qsizetype(digits.size() - 1));
        const int e = point - 1;
        out += QStringLiteral("E") + QChar(e < 0 ? u'-' : u'+') + QStringLiteral("%1").arg(std::abs(e), 2, 10, QChar(u'0'));
        return out;
    }
    if (point <= 0) {
        out += QStringLiteral("0") + dec + QString(-point, u'0') + QString::fromLatin1(digits.data(), qsizetype(digits.size()));
        return out;
    }
    // The usual case, made in one piece: at most 15 places before the point and 17 digits.
    if (dec.size() == 1 && dec.front().unicode() < 0x80) {
        char text[40];
        int n = 0;
        if (x < 0)
            text[n++] = '-';
        for (int k = 0; k < point; ++k)
            text[n++] = k < int(digits.size()) ? digits[std::size_t(k)] : '0';
        if (int(digits.size()) > point) {
            text[n++] = char(dec.front().unicode());
            for (std::size_t k = std::size_t(point); k < digits.size(); ++k)
                text[n++] = digits[k];
        }
        return QString::fromLatin1(text, n);
    }
    // The same layout for a decimal symbol that is empty, longer than one character or not ASCII.
    for (int k = 0; k < point; ++k)
        out += k < int(digits.size()) ? QChar(digits[k]) : QChar(u'0');
    if (int(digits.size()) > point)
        out += dec + QString::fromLatin1(digits.data() + point, qsizetype(digits.size()) - point);
    return out;
}

QString FormatWith(double x, QStringView pattern, const QString& decimal, const QString& thousands)
{
    if (pattern.isEmpty()) {
        QString s = Str(x);
        // Str writes with the symbol in force, so a different one is put in afterwards. The
        // thousands symbol plays no part, since Str does not group.
        return decimal == decimalSymbol() ? s : s.replace(decimalSymbol(), decimal);
    }
    const QList<QStringView> sections = splitSections(pattern);
    // The second section gets no minus of its own, so "0;(0)" turns -5 into (5). If it is empty,
    // the first section is used and the minus is added.
    if (x < 0 && sections.size() >= 2 && !sections[1].isEmpty())
        return applySection(x, compile(sections[1]), false, decimal, thousands);
    // The choice goes by the unrounded value: 0.001 takes the first section even if it shows as
    // zero there.
    if (x == 0 && sections.size() >= 3 && !sections[2].isEmpty())
        return applySection(x, compile(sections[2]), false, decimal, thousands);
    return applySection(x, compile(sections[0]), x < 0, decimal, thousands);
}

QString Format(double x, QStringView pattern)
{
    return FormatWith(x, pattern, decimalSymbol(), thousandsSymbol());
}

} // namespace core
