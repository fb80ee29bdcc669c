#include "printing/fixture_list_printout.h"

#include "platform/print_target.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace printing;

FixtureListPrint list(const QString& nr)
{
    FixtureListPrint in;
    in.seasonNumber = nr;
    in.from = QStringLiteral("16.02.2019");
    in.to = QStringLiteral("17.02.2019");
    for (int g = 1; g <= 13; ++g) {
        PrintedGame& p = in.games[g];
        p.countryCode = QStringLiteral("DE");
        p.league = QStringLiteral("1. Bundesliga Herren"); // 20 characters, cut to 15
        p.home = QStringLiteral("Heim %1 mit langem Name und mehr").arg(g); // cut to the team width
        p.away = QStringLiteral("Gast %1").arg(g);
        p.weekday = QStringLiteral("SA");
        p.gameDate = QStringLiteral("16.02.2019");
        p.kickOffTime = QStringLiteral("15:30");
        p.score = QStringLiteral("2:1");
        p.resultSign = g % 3 == 0 ? QStringLiteral("0") : g % 3 == 1 ? QStringLiteral("1") : QStringLiteral("2");
    }
    in.games[4].weekday = QStringLiteral("XX");
    in.games[5].resultSign.clear();
    in.c1 = 5, in.c0 = 4, in.c2 = 4, in.wechsel = 12;
    in.r1 = 2, in.r0 = 1, in.r2 = 1, in.rV = 3;
    return in;
}

TEST(FixtureListPrintout, FieldsAndRemarks)
{
    EXPECT_EQ(leftField(QStringLiteral("abc"), 5), QStringLiteral("abc  "));
    EXPECT_EQ(leftField(QStringLiteral("abcdefg"), 5), QStringLiteral("abcde"));
    EXPECT_EQ(rightField(QStringLiteral("7"), 2, 2), QStringLiteral(" 7"));
    EXPECT_EQ(rightField(QStringLiteral("12345"), 3, 3), QStringLiteral("345"));
    EXPECT_EQ(countRemark(4, 4, 5), QStringLiteral(" (V=8)  ")); // 5 + 8 = 13 characters
    EXPECT_EQ(runRemark(3, 5), QStringLiteral(" (V=3)    "));
    EXPECT_EQ(printoutPage(QStringLiteral("07/2019")).lead, QStringLiteral("  "));
    EXPECT_EQ(printoutPage(QStringLiteral("07/2019")).leftTwips, 540);
    EXPECT_EQ(printoutPage(QStringLiteral("08/2019")).lead, QString());
    EXPECT_EQ(printoutPage(QStringLiteral("A1/2019")).leftTwips, 300); // no digits: week 0
}

TEST(FixtureListPrintout, MatchTableAndCountLine)
{
    auto record = std::make_shared<platform::PrintRecord>();
    platform::RecordingPrintTarget target(record);
    bool sections = false;
    ASSERT_TRUE(printFixtureList(target, list(QStringLiteral("07/2019")), [&](platform::PrintTarget&, const PrintoutPage& p) {
        sections = p.lead == u"  ";
    }));
    EXPECT_TRUE(sections);
    const QStringList lines = record->lines();
    const auto find = [&](const QString& part) {
        for (const QString& l : lines)
            if (l.contains(part))
                return l;
        return QString();
    };
    EXPECT_TRUE(find(QStringLiteral("TOTO-Veranstaltung 07/2019     16.02.2019 - 17.02.2019")).startsWith(QStringLiteral("  ")));
    const QString row1 = find(QStringLiteral(" 1 DE   1. Bundesliga "));
    EXPECT_EQ(row1, QStringLiteral("   1 DE   1. Bundesliga H Heim 1 mit langem Name - Gast 1                  SA 16.02.19  15:30h  2:1  1"));
    EXPECT_TRUE(find(QStringLiteral(" 4 DE")).contains(QStringLiteral("XX abgesagt  gelost  2:1  1")));
    EXPECT_TRUE(find(QStringLiteral(" 5 DE")).endsWith(QStringLiteral("-:-  -")));
    EXPECT_EQ(find(QStringLiteral("Anzahl:")),
              QStringLiteral("  Anzahl: Eins-Null-Zwei: 5-4-4 (V=8)     Folge: Eins-Null-Zwei: 2-1-1 (V=3)    Tippzeichenwechsel: 12"));
    // The home team of a home win is bold, the away team of an away win.
    bool homeBold = false, awayBold = false;
    for (const platform::PrintItem& item : record->items) {
        homeBold = homeBold || (item.text.startsWith(QStringLiteral("Heim 1 ")) && item.font.bold);
        awayBold = awayBold || (item.text.startsWith(QStringLiteral("Heim 2 ")) && item.font.bold);
    }
    EXPECT_TRUE(homeBold);
    EXPECT_FALSE(awayBold);
}

// A game without a kick-off time shows an empty time column, no lone unit.
TEST(FixtureListPrintout, GameWithoutKickOffTimeHasNoUnit)
{
    auto record = std::make_shared<platform::PrintRecord>();
    platform::RecordingPrintTarget target(record);
    FixtureListPrint in = list(QStringLiteral("07/2019"));
    in.games[6].kickOffTime.clear();
    ASSERT_TRUE(printFixtureList(target, in, [](platform::PrintTarget&, const PrintoutPage&) {}));
    bool found = false;
    for (const QString& l : record->lines())
        if (l.contains(QStringLiteral(" 6 DE"))) {
            found = true;
            EXPECT_TRUE(l.contains(QStringLiteral("SA 16.02.19          2:1"))) << l.toStdString();
        }
    EXPECT_TRUE(found);
}

TEST(FixtureListPrintout, HandicapColumnOnlyFromTheFirstThirteenGames)
{
    FixtureListPrint in = list(QStringLiteral("08/2019"));
    in.gameCount = 14;
    in.games[14] = in.games[1];
    in.games[14].hcp = QStringLiteral("1:0");
    auto record = std::make_shared<platform::PrintRecord>();
    platform::RecordingPrintTarget t1(record);
    printFixtureList(t1, in);
    EXPECT_FALSE(record->lines().filter(QStringLiteral("Hcp Erg")).size());
    in.games[2].hcp = QStringLiteral("0:1");
    auto record2 = std::make_shared<platform::PrintRecord>();
    platform::RecordingPrintTarget t2(record2);
    printFixtureList(t2, in);
    EXPECT_EQ(record2->lines().filter(QStringLiteral("Hcp Erg")).size(), 1);
    EXPECT_EQ(record2->lines().filter(QStringLiteral("0:1 2:1")).size(), 1);
    EXPECT_EQ(record2->lines().filter(QStringLiteral("-:- 2:1")).size(), 11); // game 5 has no result
}

// A section of kind k over the list of `list`: signs 1-0-2 everywhere, Kracher "2", Bombe "0".
PredictionSection section(int kind)
{
    PredictionSection s;
    s.kind = kind;
    s.title = QStringLiteral("Titel %1").arg(kind);
    for (int g = 1; g <= 15; ++g) {
        PredictionSection::Row& r = s.rows[g];
        r.values = kind == 1   ? std::array<QString, 3>{QStringLiteral("5"), QStringLiteral("3"), QStringLiteral("2")}
                   : kind == 2 ? std::array<QString, 3>{QStringLiteral("45"), QStringLiteral("30"), QStringLiteral("25")}
                               : std::array<QString, 3>{QStringLiteral("1,85"), QStringLiteral("3,40"), QStringLiteral("120,00")};
        r.a = QStringLiteral("1"), r.b = QStringLiteral("0"), r.c = QStringLiteral("2");
        r.kracher = QStringLiteral("-"), r.bombe = QStringLiteral("-");
        r.rf = QString::number(g);
    }
    s.hitsA = 5, s.hitsB = 4, s.hitsC = 3, s.wechsel = 7, s.kracherHits = 2, s.bombeHits = 1;
    s.baseTip = QStringLiteral("ABC_ABC_ABC_A-BC");
    s.maxRun = {0, 1, 1, 1, 2};
    s.sum = QStringLiteral("42");
    s.pValue = QStringLiteral("0"), s.quoteText = QStringLiteral("0");
    return s;
}

TEST(FixtureListPrintout, EvaluationLinesOfTheThreeKinds)
{
    PredictionSection s = section(1);
    s.limits = {QStringLiteral("8"), QStringLiteral("2")};
    PredictionSection p = section(2);
    p.limits = {QStringLiteral("25"), QStringLiteral("20")};
    PredictionSection q = section(3);
    q.limits = {QStringLiteral("5"), QStringLiteral("10")};
    q.sum = QStringLiteral("1.234");
    q.pValue = QStringLiteral("12,34");
    q.quoteText = QStringLiteral("2,3 Mio");
    const struct {
        const PredictionSection* s;
        int line;
        const char* text;
    } cases[] = {
        {&s, 1, "Grundtipp: ABC_ABC_ABC_A-BC"},
        {&s, 5, "V-Treffer:  7   V-Folge:  2"},
        {&s, 6, "Anzahl Grundtippwechsel:  7"},
        {&s, 7, "Kracher (Tendenzzahl 8):  2"},
        {&s, 9, "Kracher & Bomben  (2-8):  3"},
        {&s, 10, "Summe Tendenzwerte:      42"},
        {&s, 11, "Wahrscheinl/p-Wert:       0"},
        {&s, 13, "13er-Quote ohne JP:  12.345"},
        {&p, 7, "Kracher(Bereich 11-25%):  2"},
        {&p, 8, "Bomben (Bereich  1-10%):  1"},
        {&p, 9, "Kracher & Bomben (>20%):  3"},
        {&q, 7, "Kracher (Q: 5,01-   10):  2"},
        {&q, 8, "Bomben  (Q:10,01-99,99):  1"},
        {&q, 9, "Kracher & Bomben(>5):  3"},
        {&q, 10, "Quotenfaktor voll.:   1.234"},
        {&q, 11, "Wahrscheinl/p-Wert:   12,34"},
        {&q, 12, "Theoretische Quote: 2,3 Mio"},
        {&q, 14, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(evaluationLine(*c.s, c.line, QStringLiteral("12.345")), QString::fromUtf8(c.text)) << c.s->kind << " " << c.line;
}

// Rows line up under their headings in every kind; kind 1 opens with the prize block lines.
TEST(FixtureListPrintout, PredictionSectionsKeepTheirColumns)
{
    FixtureListPrint in = list(QStringLiteral("08/2019"));
    in.gameCount = 15;
    in.games[14] = in.games[1];
    in.games[15] = in.games[2];
    std::array<QString, 14> prize;
    for (int l = 1; l <= 13; ++l)
        prize[l] = QStringLiteral("Zeile %1").arg(l, 2, 10, QLatin1Char('0')).leftJustified(37, u'.') + QStringLiteral(" ¦");
    auto record = std::make_shared<platform::PrintRecord>();
    platform::RecordingPrintTarget target(record);
    ASSERT_TRUE(printFixtureList(target, in, [&](platform::PrintTarget& t, const PrintoutPage& p) {
        for (int kind = 1; kind <= 3; ++kind)
            printPredictionSection(t, p, in, section(kind), prize, QStringLiteral("12.345"));
    }));
    QStringList lines = record->lines();
    for (QString& l : lines)
        l.remove(QRegularExpression(QStringLiteral("\\s+$")));
    for (int kind = 1; kind <= 3; ++kind) {
        const int title = int(lines.indexOf(QStringLiteral("Veranstaltung 08/2019 - 16.02.2019 DE ¦ Titel %1").arg(kind)));
        ASSERT_GE(title, 0) << kind;
        const QString& head = lines[title + 1];
        const qsizetype bar1 = head.indexOf(u'¦'), bar2 = head.indexOf(u'¦', bar1 + 1);
        for (int g = 1; g <= 15; ++g) {
            const QString& row = lines[title + 2 + g];
            // Kind 1 has no prize block line beyond row 13, only blanks in its place.
            if (kind == 1 && g > 13) {
                EXPECT_EQ(row.indexOf(u'¦'), bar2) << row.toStdString();
                continue;
            }
            EXPECT_EQ(row.indexOf(u'¦'), bar1) << kind << " " << row.toStdString();
            // The odds columns are as wide as their texts, so only the other kinds keep the second bar.
            if (kind < 3) {
                EXPECT_EQ(row.indexOf(u'¦', bar1 + 1), bar2) << kind << " " << row.toStdString();
            }
            EXPECT_EQ(row.endsWith(u'¦'), g > 13) << kind << " " << row.toStdString(); // evaluation lines 1..13 only
        }
    }
    for (const char* row : {
             "Zeile 01............................. ¦  1  2:1 1  5-3-2  1-0-2 --   1 ¦ Grundtipp: ABC_ABC_ABC_A-BC",
             "Zeile 05............................. ¦  5  -:- -  5-3-2  1-0-2 --   5 ¦ V-Treffer:  7   V-Folge:  2",
             "                                        14  2:1 1  5-3-2  1-0-2 --  14 ¦",
             " 3 Heim 3 mit lan - Gast 3          0 ¦  45% - 30% - 25%  1-0-2 --   3 ¦ B-Treffer:  4   B-Folge:  1",
             " 5 Heim 5 mit lan - Gast 5          - ¦  45% - 30% - 25%  1-0-2 --   5 ¦ V-Treffer:  7   V-Folge:  2",
             " 2 Heim 2 mit lan - Gast 2          2 ¦  1,85   3,40   20,00  1-0-2 --   2 ¦ A-Treffer:  5   A-Folge:  1",
         })
        EXPECT_TRUE(lines.contains(QString::fromUtf8(row))) << row;
}

// The ranking's font tells how the result met the prediction.
TEST(FixtureListPrintout, RankingFontFollowsTheHit)
{
    FixtureListPrint in = list(QStringLiteral("08/2019"));
    in.gameCount = 6;
    PredictionSection s = section(2);
    const struct {
        const char* result;
        const char* kracher;
        const char* bombe;
        const char* rf;
        bool bold, underline;
        unsigned colour;
    } cases[] = {
        {"1", "-", "-", "7", true, false, 0x0000FF},   // first sign: bold blue
        {"2", "2", "-", "12", true, true, 0xFF0000},   // third sign and Kracher: red, underlined
        {"2", "-", "2", "9", true, true, 0xC000C0},    // third sign and Bombe: purple, underlined
        {"0", "0", "-", "14", true, true, 0},          // second sign and Kracher: bold black, underlined
        {"0", "-", "-", "8", false, false, 0},         // second sign alone
        {"", "1", "2", "6", false, false, 0},          // no result
    };
    for (int g = 1; g <= 6; ++g) {
        const auto& c = cases[g - 1];
        in.games[g].resultSign = QString::fromLatin1(c.result);
        s.rows[g].kracher = QString::fromLatin1(c.kracher);
        s.rows[g].bombe = QString::fromLatin1(c.bombe);
        s.rows[g].rf = QString::fromLatin1(c.rf);
    }
    auto record = std::make_shared<platform::PrintRecord>();
    platform::RecordingPrintTarget target(record);
    printPredictionSection(target, printoutPage(in.seasonNumber), in, s, {}, QString());
    for (const auto& c : cases) {
        const QString rf = QString::fromLatin1(c.rf).right(2);
        const auto item = std::find_if(record->items.begin(), record->items.end(), [&](const platform::PrintItem& i) { return i.text == rf; });
        ASSERT_NE(item, record->items.end()) << c.rf;
        EXPECT_EQ(item->font.bold, c.bold) << c.rf;
        EXPECT_EQ(item->font.underline, c.underline) << c.rf;
        EXPECT_EQ(item->colour, c.colour) << c.rf;
        // A ranking below 10 keeps its leading blank out of the underline.
        if (rf.size() == 1) {
            EXPECT_FALSE(std::prev(item)->font.underline) << c.rf;
        }
    }
}

TEST(FixtureListPrintout, PdfReadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("spielplan.pdf"));
    auto target = platform::openPdfFile(path, QStringLiteral("Spielplan"));
    const FixtureListPrint in = list(QStringLiteral("07/2019"));
    ASSERT_TRUE(printFixtureList(*target, in, [&](platform::PrintTarget& t, const PrintoutPage& p) {
        for (int kind = 1; kind <= 3; ++kind)
            printPredictionSection(t, p, in, section(kind), {}, QStringLiteral("12.345"));
    }));
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(-1));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("TOTO-Veranstaltung 07/2019"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("abgesagt")));
    EXPECT_TRUE(text.contains(QStringLiteral("Tippzeichenwechsel: 12")));
    // The reader joins runs of blanks.
    EXPECT_TRUE(text.contains(QStringLiteral("RF ¦ Auswertung d. Totoparameter")));
    EXPECT_TRUE(text.contains(QStringLiteral("Veranstaltung 07/2019 - 16.02.2019 DE ¦ Titel 3")));
    EXPECT_TRUE(text.contains(QStringLiteral("13er-Quote ohne JP: 12.345")));
}

} // namespace
