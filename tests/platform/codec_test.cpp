#include "platform/codec.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Codec, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(toCp1252(fromCp1252(all)), all);
}

TEST(Codec, HighControlRangeAndUmlauts)
{
    struct Case { unsigned char byte; char16_t ch; };
    const Case cases[] = {
        {0x80, u'€'}, {0x82, u'‚'}, {0x84, u'„'}, {0x85, u'…'}, {0x8A, u'Š'}, {0x8C, u'Œ'},
        {0x91, u'‘'}, {0x93, u'“'}, {0x96, u'–'}, {0x97, u'—'}, {0x99, u'™'}, {0x9F, u'Ÿ'},
        {0x81, 0x81}, {0x9D, 0x9D},
        {0xC4, u'Ä'}, {0xD6, u'Ö'}, {0xDC, u'Ü'}, {0xE4, u'ä'}, {0xF6, u'ö'}, {0xFC, u'ü'}, {0xDF, u'ß'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp1252ToUnicode(c.byte), c.ch) << int(c.byte);
        EXPECT_EQ(toCp1252(QString(QChar(c.ch))), QByteArray(1, char(c.byte))) << int(c.byte);
    }
    EXPECT_EQ(fromCp1252(QByteArray("Gr\xFC\xDF" "e \x80")), QStringLiteral("Grüße €"));
}

TEST(Codec, UnmappableCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(toCp1252(QStringLiteral("a中b")), QByteArray("a?b"));
    // A character outside the basic plane is one '?', not two.
    EXPECT_EQ(toCp1252(QStringLiteral("x\U0001F600y")), QByteArray("x?y"));
}

TEST(Codec, UpperCasedLettersWithoutACodeKeepTheirLetter)
{
    // Names are stored upper-cased: a capital that Windows-1252 lacks must not turn into '?'.
    const struct {
        const char* name;
        QByteArray stored;
    } cases[] = {
        {"µ-tipp", QByteArray("\xB5-TIPP")},
        {"ƒ-tipp", QByteArray("\x83-TIPP")},
        {"öäü-ÿ", QByteArray("\xD6\xC4\xDC-\x9F")},
    };
    for (const auto& c : cases) {
        const QString upper = QString::fromUtf8(c.name).toUpper();
        EXPECT_EQ(toCp1252(upper), c.stored) << c.name;
        EXPECT_EQ(fromCp1252(toCp1252(upper)).toUpper(), upper) << c.name;
    }
}

// Every line end a player's file may have (Linux, Windows, old Mac, mixed) gives the same lines;
// the end of the last line starts none, and a blank line in between stays a line.
TEST(Codec, TextLinesEndAtCrLfLoneCrAndLoneLf)
{
    struct Case {
        const char* name;
        QString text;
        QStringList lines;
    };
    const QStringList abc{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    const Case cases[] = {
        {"CR LF", QStringLiteral("a\r\nb\r\nc\r\n"), abc},
        {"LF", QStringLiteral("a\nb\nc\n"), abc},
        {"CR", QStringLiteral("a\rb\rc\r"), abc},
        {"mixed, no end after the last", QStringLiteral("a\nb\r\nc"), abc},
        {"LF CR is two ends", QStringLiteral("a\n\rb"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {"blank line", QStringLiteral("a\n\nc\n"), {QStringLiteral("a"), QString(), QStringLiteral("c")}},
        {"empty", QString(), {}},
        {"one end", QStringLiteral("\n"), {QString()}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textLines(c.text), c.lines) << c.name;
}
