/*
 * Checks how numbers are turned into text, read back from text, rounded and converted to integers.
 * Most tests are tables of an input and its expected result, written in German notation with a
 * comma for decimals and a point for thousands. The last test compares the plain number text with
 * a slow, direct reference over a large set of values. The tests share no state, but the expected
 * texts rely on that notation being in force.
 */
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

TEST(NumberFormat, PatternsInGermanNotation)
{
    // Patterns are written with a point for decimals and a comma for grouping, whatever the output
    // uses. A 0 forces a digit while # shows one only if needed, so 5 in "#000" gives "005" and 0
    // in "#,###" gives nothing. A percent sign multiplies by 100: 0.256 becomes "25,6%".
    // Semicolons separate the forms for positive, negative and zero values, and the negative form
    // brings its own sign, as in "(5)" for -5.
    const struct { double value; const char* pattern; const char* text; } cases[] = {
        {1234.5, "#,##0.00", "1.234,50"},
        {-1234.5, "#,##0.00", "-1.234,50"},
        {14348907, "#,##0", "14.348.907"},
        {999, "#,##0", "999"},
        {0, "#,##0", "0"},
        {0, "#,###", ""},
        {0, "#", ""},
        {7, "00", "07"},
        {123, "00", "123"},
        {5, "#000", "005"},
        {2.22, "#0.00", "2,22"},
        {0.05, "0.0", "0,1"},
        {1000.5, "#,###.#", "1.000,5"},
        {0.5, "#.0", ",5"},
        {12.5, "0.##", "12,5"},
        {50, "0.##", "50"},
        {0.256, "#0.0%", "25,6%"},
        {3, "## Mio \xE2\x82\xAC", "3 Mio \xE2\x82\xAC"},
        {1234, "#,##0 \xE2\x82\xAC", "1.234 \xE2\x82\xAC"},
        {1.5, "0.00 p", "1,50 p"},
        {-5, "0;(0)", "(5)"},
        {0, "0;-0;\"null\"", "null"},
        {1234567.891, "#,###,##0.00", "1.234.567,89"},
        {0.1, "#0.00 p", "0,10 p"}, {100, "#0.00 p", "100,00 p"},
        {250, "#,##0", "250"}, {800000, "#,##0", "800.000"}, {1, "#.0", "1,0"},
        {2.51, "##0.##", "2,51"}, {27, "#,###.00", "27,00"}, {14348907, "#,###.00", "14.348.907,00"},
        {100.0 / 3, "###.#", "33,3"}, {0.12345, "#0.0000", "0,1235"}, {0, "#,###,###", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::Format(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.text))
            << c.value << " " << c.pattern;
}

TEST(NumberFormat, HalvesRoundAwayFromZeroOnTheDecimalValue)
{
    // As a double, 1.005 lies slightly below its decimal value, so rounding the binary value would
    // give "1,00". The expected "1,01" needs the decimal digits to be rounded. 9.995 carries into
    // a new digit, and -0.001 loses its sign once it rounds to zero.
    const struct { double value; const char* pattern; const char* text; } cases[] = {
        {0.5, "0", "1"}, {2.5, "0", "3"}, {-2.5, "0", "-3"}, {0.125, "0.00", "0,13"},
        {1.005, "0.00", "1,01"}, {12.345, "#0.00", "12,35"}, {9.995, "0.00", "10,00"},
        {-0.001, "0.00", "0,00"}, {0.4, "#", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::Format(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.text))
            << c.value << " " << c.pattern;
}

TEST(NumberFormat, WithOtherSymbols)
{
    // The last two arguments are the decimal and the grouping symbol. They change the output only,
    // the pattern keeps its own notation.
    EXPECT_EQ(core::FormatWith(1000.5, u"#,###.#", ".", ","), "1,000.5");
    // An empty grouping symbol leaves the thousands ungrouped.
    EXPECT_EQ(core::FormatWith(1000, u"#,##0", ",", ""), "1000");
}

TEST(NumberText, PlainTextOfANumber)
{
    // The sum of 0.1 and 0.2 is not exactly 0.3 in binary, and limiting the text to 15 significant
    // digits hides that. Small values switch to an exponent of at least two digits: 0.001 stays
    // plain, 0.00001 does not.
    const struct { double value; const char* text; } cases[] = {
        {1.5, "1,5"}, {-3, "-3"}, {0, "0"}, {1234567.25, "1234567,25"}, {0.1 + 0.2, "0,3"},
        {0.001, "0,001"}, {1e20, "1E+20"}, {0.00001, "1E-05"}, {-2.5e-7, "-2,5E-07"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::Str(c.value), QString::fromUtf8(c.text)) << c.value;
}

TEST(NumberParse, ValReadsTheLeadingNumberWithAPoint)
{
    // Reading stops at the first character that cannot continue the number: "1,5" gives 1 because
    // only the point is a decimal sign here, and "2E" gives 2 because no exponent digits follow. A
    // text without a leading number gives 0, not an error.
    const struct { const char* text; double value; } cases[] = {
        {" 12", 12}, {"1.5", 1.5}, {"  -3.25abc", -3.25}, {"", 0}, {"abc", 0}, {"   ", 0},
        {"1,5", 1}, {"1e3", 1000}, {"2E", 2}, {"+7", 7}, {".5", 0.5},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(core::Val(QString::fromUtf8(c.text)), c.value) << c.text;
}

// Ten digits are refused by length even where the value would fit an int, as with 1234567890.
// Signs, blanks and digits of other scripts are refused too.
TEST(NumberParse, PlainDigitsAreWhatValReads)
{
    // Only texts wholly of 1 to 9 digits; where it gives a value, Val gives the same.
    const struct { const char* text; std::optional<int> value; } cases[] = {
        {"0", 0}, {"7", 7}, {"00012", 12}, {"999999999", 999999999}, {"1234567890", std::nullopt},
        {"", std::nullopt}, {" 7", std::nullopt}, {"7 ", std::nullopt}, {"-3", std::nullopt}, {"+3", std::nullopt},
        {"1.5", std::nullopt}, {"12x", std::nullopt}, {"\u0663", std::nullopt},
        {"-53333333", std::nullopt}, {"\uffff\uffff\uffff\uffff\uffff\uffff\uffff\uffff\uffff", std::nullopt},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(core::plainDigits(text), c.value) << c.text;
        // Tests whether a value is present, not whether it is nonzero, so "0" is compared as well.
        if (c.value) {
            EXPECT_DOUBLE_EQ(core::Val(text), *c.value) << c.text;
        }
    }
}

TEST(NumberParse, WholeTextInTheNotationInForce)
{
    // The point is a grouping sign here, so "1.5" reads as 15, while Val reads 1.5 from the same
    // text. A minus may also follow the number. Anything left over makes the whole text invalid.
    const struct { const char* text; std::optional<double> value; } cases[] = {
        {"1.234,5", 1234.5}, {"1,5", 1.5}, {"1.5", 15}, {" 12 ", 12}, {"-2,5", -2.5}, {"2,5-", -2.5},
        {"1,5E2", 150}, {"abc", std::nullopt}, {"", std::nullopt}, {"12abc", std::nullopt},
        {"1,2,3", std::nullopt}, {",", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::parseInForce(QString::fromUtf8(c.text)), c.value) << c.text;
    // The throwing counterpart to the empty result above.
    EXPECT_THROW(core::CDbl("x"), core::ConversionError);
}

TEST(NumberRounding, WholeNumbersAndHalves)
{
    // Half up means the floor of x + 0.5, so -2.5 goes to -2 and not to -3. Int goes down to the
    // next lower whole number and Fix cuts towards zero, which differ only for negative fractions:
    // -2.7 gives -3 and -2.
    const struct { double x; double halfEven, halfUp, intPart, fixPart; } cases[] = {
        {2.5, 2, 3, 2, 2}, {3.5, 4, 4, 3, 3}, {-2.5, -2, -2, -3, -2}, {-3.5, -4, -3, -4, -3}, {0.5, 0, 1, 0, 0},
        {2.7, 3, 3, 2, 2}, {-2.7, -3, -3, -3, -2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(core::RoundHalfEven(c.x), c.halfEven) << c.x;
        EXPECT_EQ(core::RoundHalfUp(c.x), c.halfUp) << c.x;
        EXPECT_EQ(core::Int(c.x), c.intPart) << c.x;
        EXPECT_EQ(core::Fix(c.x), c.fixPart) << c.x;
    }
    // 0.125 is exact in binary, so this is a true half: 12.5 goes to the even 12.
    EXPECT_DOUBLE_EQ(core::RoundHalfEven(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(core::RoundHalfUp(0.125, 2), 0.13);
    EXPECT_DOUBLE_EQ(core::RoundHalfUp(-0.125, 2), -0.12); // Int(100 x + 0.5) / 100
}

TEST(NumberConversion, SixteenAndThirtyTwoBit)
{
    EXPECT_EQ(core::CIntChecked(2.5), 2);
    EXPECT_EQ(core::CIntChecked(3.5), 4);
    EXPECT_EQ(core::CIntChecked(32767.4), 32767);
    // The range is checked after rounding: 32767.5 goes to the even 32768, which no longer fits,
    // while 32767.4 still does. At the lower end -32768.5 goes to -32768 and is accepted.
    EXPECT_EQ(core::CIntChecked(32767.5), std::nullopt);
    EXPECT_EQ(core::CIntChecked(-32768.5), -32768);
    EXPECT_EQ(core::CIntChecked(40000), std::nullopt);
    EXPECT_EQ(core::CIntChecked(NAN), std::nullopt);
    EXPECT_EQ(core::CLngChecked(40000), 40000);
    EXPECT_EQ(core::CLngChecked(2147483647.5), std::nullopt);
    EXPECT_EQ(core::CInt(QStringLiteral("2,5")), 2);
    EXPECT_EQ(core::CInt(QStringLiteral("3,5")), 4);
    EXPECT_THROW(core::CInt(QStringLiteral("abc")), core::ConversionError);
    // Text that is no number and a number out of range raise the same error type.
    EXPECT_THROW(core::CInt(40000.0), core::ConversionError);
    // Typed counts: the whole part, and 0 instead of undefined behaviour beyond an int.
    EXPECT_EQ(core::FixOrZero(7.9), 7);
    EXPECT_EQ(core::FixOrZero(-7.9), -7);
    EXPECT_EQ(core::FixOrZero(core::Val(u"99999999999")), 0);
    EXPECT_EQ(core::FixOrZero(INFINITY), 0);
}

} // namespace

namespace {

// Str as the C library's 15 significant digits give it, without any shortcut.
QString plainStr(double x)
{
    char buf[64];
    // One digit before the point and 14 after it make the 15 significant digits. The sign is left
    // out here and added again below.
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(x));
    std::string digits;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits += *p;
    // The loop stopped at the "e", so the exponent follows. Adding 1 gives the number of digits
    // before the decimal sign: 1234.5 prints with exponent 3, so point is 4.
    int point = std::atoi(p + 1) + 1;
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    // Zero has lost all its digits by now. Returning before the sign is built also covers -0.0.
    if (digits.empty())
        return QStringLiteral("0");
    const QString sign = x < 0 ? QStringLiteral("-") : QString();
    const QString d = core::decimalSymbol();
    const QString all = QString::fromStdString(digits);
    // Exponent form starts at 1e15 (point 16) and below 0.0001 (point -3 is still plain, -4 is
    // not).
    if (point > 15 || point < -3)
        return sign + all.left(1) + (all.size() > 1 ? d + all.mid(1) : QString()) + QStringLiteral("E") + (point - 1 < 0 ? u'-' : u'+') +
               QStringLiteral("%1").arg(std::abs(point - 1), 2, 10, QChar(u'0'));
    // For 0.001 point is -2, which puts two zeros between the decimal sign and the digit.
    if (point <= 0)
        return sign + QStringLiteral("0") + d + QString(-point, u'0') + all;
    QString whole = all.left(point);
    // Puts back the zeros stripped above: 100 has only the digit 1 left and point 3, so two are
    // added.
    whole += QString(point - whole.size(), u'0');
    return sign + whole + (all.size() > point ? d + all.mid(point) : QString());
}

} // namespace

TEST(NumberFormat, StrOfHundredthsAndOtherValuesAsTheFifteenDigitsGiveThem)
{
    // A fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 rnd(48);
    const double edges[] = {0.0, -0.0, 0.01, 0.05, 0.1, 0.3, 1.0 / 3, 2.35, -2.35, 100, 1e11 + 0.01, 999999999999.99, 1e12, 1e12 + 0.5,
                            1e15, 1e16, 1e-5, 5e-300, 123456789012.34, 0.1 + 0.2, 4.35, 1.005, -1e-3};
    std::vector<double> values(std::begin(edges), std::end(edges));
    for (int k = 0; k < 20000; ++k) {
        // Hundredths between about -1e13 and 1e13, both signs.
        const double hundredths = double(std::int64_t(rnd() % 2000000000000000ULL) - 1000000000000000LL) / 100.0;
        values.push_back(hundredths);
        values.push_back(double(rnd() % 100000) / 100.0);
        // The shift leaves 53 random bits, which a double holds exactly. Scaling by powers of two
        // from -60 to 19 reaches both the plain and the exponent form.
        values.push_back(std::ldexp(double(rnd() >> 11), int(rnd() % 80) - 60));
        values.push_back(double(rnd() % 1000) / 1000.0);
    }
    for (const double v : values)
        ASSERT_EQ(core::Str(v), plainStr(v)) << v;
}
