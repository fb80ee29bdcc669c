#include "systems/older_guarantee.h"

#include "platform/file_io.h"
#include "platform/print_target.h"
#include "support/program_folder_fixture.h"
#include "older_enumeration.h"
#include "systems_fixture.h"

#include <gtest/gtest.h>
#include <QDir>
#include <random>

QT_BEGIN_NAMESPACE
#include "support/qstring_printer.h"
QT_END_NAMESPACE

using namespace systems;
using namespace systems::older;
using olderref::enumerate;
using olderref::planRows;

namespace {

Lists fastLists(const GuaranteeRows& g, const Conditions& c)
{
    Tables t(c);
    EXPECT_EQ(computeTables(g, c, t), RunEnd::Done);
    return buildLists(t);
}

// A tip of 2 two-ways and 3 three-ways whose detail list runs over a page.
PrintData printData(const QString& name)
{
    PrintData d;
    d.name = name;
    d.twoWays = 2;
    d.threeWays = 3;
    d.rows = "12";
    d.rankTexts = {"", "  3,7%", " 25,9%", " 70,4%", "100,0%", "100,0%", "100,0%"};
    d.total = QStringList{"HEAD", "----"};
    d.detail << "DHEAD" << "DRULE";
    for (int i = 1; i <= 27; ++i)
        d.detail << QStringLiteral("case %1").arg(i);
    return d;
}

} // namespace

TEST(OlderGuarantee, OneRowOverThreeThreeWaysGivesTheListsOfTheExample)
{
    GuaranteeRows g = planRows({"102", "102", "102"});
    g.rows = {1};
    const Conditions c{3, 3, kSeparationNone};
    const Lists l = fastLists(g, c);
    EXPECT_EQ(l.detail, (QStringList{
                            "    1.Rang    2.Rang    3.Rang       Fälle  Prozent",
                            QString(51, u'-'),
                            "         1         -         -           1    3,70%",
                            "         -         1         -           6   22,22%",
                            "         -         -       0-1          20   74,07%",
                            QString(51, u'-'),
                            QString(30, u' ') + "          27  100,00%",
                            QString(51, u'='),
                        }));
    EXPECT_EQ(l.total.mid(2, 4), (QStringList{
                                     "         1         -         -           1    3,70%",
                                     "         -         1         -           6   22,22%",
                                     "         -         -         1          12   44,44%",
                                     "         -         -         -           8   29,63%",
                                 }));
    EXPECT_EQ(l.total.size(), 9);
    for (const QString& line : l.total)
        EXPECT_EQ(line.size(), 51);
    EXPECT_EQ(l.rankTexts, (std::array<QString, 7>{"", "  3,7%", " 25,9%", " 70,4%", "100,0%", "100,0%", "100,0%"}));
    EXPECT_EQ(l.storedTexts[3], QStringLiteral("70,37%"));
    EXPECT_EQ(enumerate(g, c).outcomes, 27);
    EXPECT_EQ(buildLists(enumerate(g, c)).detail, l.detail);
}

TEST(OlderGuarantee, TwoRowsOfThreeGamesGiveTheCaseLineOfTheExample)
{
    GuaranteeRows g = planRows({"102", "102", "102"});
    g.rows = {1, 2}; // 111 and 110
    const Lists l = fastLists(g, Conditions{2, 0, kSeparationNone});
    // Outcome 111: row 111 hits all three (rank 1), row 110 two (rank 2).
    EXPECT_TRUE(l.detail.filter(QRegularExpression("^         1         1 ")).size() == 1) << l.detail.join('\n').toStdString();
    EXPECT_EQ(l.detail.at(0), "    1.Rang    2.Rang       Fälle  Prozent");
}

TEST(OlderGuarantee, ClassesGroupTheCasesWithSubTotals)
{
    GuaranteeRows g = planRows({"10", "102", "12"});
    g.rows = {1, 14};
    for (int sep : {0, 1, 2, 3}) {
        const Lists l = fastLists(g, Conditions{2, 2, sep});
        EXPECT_EQ(l.detail.first().left(4), sep == 3 ? QStringLiteral("GTF|") : '"' + QString::number(sep) + "\"|");
        EXPECT_EQ(l.detail.last(), QString(2 * 10 + 19, u'='));
        // Within each class the shares add up to 100 per cent: every group ends in its total or is one line.
        for (int i = 0; i < l.detail.size(); ++i)
            if (l.detail.at(i).startsWith("   |") && l.detail.at(i).endsWith("100,00%")) {
                EXPECT_TRUE(l.detail.at(i - 1).startsWith("   | ")) << i;
            }
    }
}

TEST(OlderGuarantee, FastRunEqualsTheDescribedEnumerationOnRandomTipsAndSystems)
{
    std::mt19937 rng(32);
    const std::vector<QString> tipChoices = {"1", "0", "2", "10", "02", "21", "12", "102", "210", "021"};
    for (int round = 0; round < 60; ++round) {
        const int W = 2 + int(rng() % 6);
        std::vector<QString> tips;
        for (int p = 0; p < W; ++p)
            tips.push_back(tipChoices[rng() % tipChoices.size()]);
        GuaranteeRows g = planRows(tips);
        std::vector<std::int32_t> plan;
        for (std::size_t o = 1; o < g.states.size(); ++o)
            if (g.states[o] == 0)
                plan.push_back(std::int32_t(o));
        // Played rows a random part of the plan; a reduced tip also keeps rows removed by a reduction.
        const bool reduced = round % 3 == 1;
        for (std::int32_t o : plan) {
            if (rng() % 3 != 0)
                g.rows.push_back(o);
            else if (reduced)
                g.states[std::size_t(o)] = std::uint8_t(240 + rng() % 15);
            else if (round % 3 == 2)
                g.states[std::size_t(o)] = 255;
        }
        if (g.rows.empty())
            g.rows.push_back(plan.front()), g.states[std::size_t(plan.front())] = 0;
        const int R = 1 + int(rng() % 6);
        const Conditions c{R, int(rng() % (R + 1)), int(rng() % 5)};
        const Lists fast = fastLists(g, c);
        const Lists slow = buildLists(enumerate(g, c));
        ASSERT_EQ(fast.total, slow.total) << "round " << round;
        ASSERT_EQ(fast.detail, slow.detail) << "round " << round;
        ASSERT_EQ(fast.rankTexts, slow.rankTexts) << "round " << round;
    }
}

TEST(OlderGuarantee, OriginAndSystemPatterns)
{
    const std::pair<const char*, const char*> origins[] = {
        {"C:\\KV3\\StandardSysteme\\S3-04-02.SYSTEM", "S3-04-02"},
        {"Importierter Tipp", "Import"},
        {"", "unbekannt"},
        {"Vollsystem", "Vollsystem"},
        {"unbekannt", "unbekannt"},
    };
    for (const auto& [in, out] : origins)
        EXPECT_EQ(originText(in), QStringLiteral("Ursprung:  ") + out) << in;
    EXPECT_EQ(systemPattern("3", "4", "*"), "?3-04-??.SYSTEM");
    EXPECT_EQ(systemPattern("*", "*", "*"), QStringLiteral("?" "?-?" "?-?" "?.SYSTEM"));
    EXPECT_EQ(systemPattern("", "12", "**"), QStringLiteral("?" "?-12-?" "?.SYSTEM"));
}

TEST(OlderGuarantee, ExportKeepsCaseLinesAndDropsRulesAndTotals)
{
    GuaranteeRows g = planRows({"102", "102"});
    g.rows = {1, 2, 3}; // a full two-way... every outcome hits rank 1 or 2
    const Lists l = fastLists(g, Conditions{2, 0, kSeparationNone});
    QStringList exported;
    for (const QString& line : l.total)
        if (!exportLine(line).isEmpty())
            exported << exportLine(line);
    ASSERT_EQ(exported.size(), 3) << l.total.join('\n').toStdString();
    EXPECT_EQ(exported.at(0), ";1.Rang;2.Rang;Fälle;Prozent");
    EXPECT_TRUE(exported.at(1).startsWith(";1;2;3;")) << exported.at(1).toStdString();
    // A class total and a class sub-rule are not exported; a single line at 100,00 % is.
    EXPECT_TRUE(exportLine("   |" + QString(18, u' ') + "           5  100,00%").isEmpty());
    EXPECT_TRUE(exportLine("   | " + QString(18, u' ') + QString(20, u'-')).isEmpty());
    EXPECT_EQ(exportLine(" 3 |        1        -           5  100,00%"), ";3;|;1;-;5;100,00%");
}

TEST(OlderGuarantee, StoredResultComesBackAndLongListsKeepEveryLine)
{
    kvtest::TempProgramFolder folder;
    const QString ini = folder.path() + QStringLiteral("/X.INI");
    Stored s;
    for (int i = 1; i <= 1002; ++i)
        s.detail << QStringLiteral("   line %1").arg(i);
    s.total << QStringLiteral("  lead") << QStringLiteral("         1         -           1   50,00%");
    s.ranks = "2";
    s.summaryFrom = "2";
    s.separation = 3;
    s.rankTexts = {"<keine>", "50,00%", "100,00%", "100,00%", "100,00%", "100,00%", "100,00%", "unbek."};
    ASSERT_TRUE(storeResult(ini, s));
    Stored back = loadResult(ini);
    EXPECT_EQ(back.detail, s.detail);
    EXPECT_EQ(back.total, s.total);
    EXPECT_EQ(back.separation, 3);
    EXPECT_EQ(back.ranks, "2");
    EXPECT_EQ(back.summaryFrom, "2");
    EXPECT_EQ(back.rankTexts, s.rankTexts);
    EXPECT_EQ(lineKey(1), "001");
    EXPECT_EQ(lineKey(1000), "1000");

    // A shorter result leaves no old line behind.
    s.detail = QStringList{"  a", "  b"};
    ASSERT_TRUE(storeResult(ini, s));
    const auto text = platform::readCp1252File(ini);
    ASSERT_TRUE(text.ok());
    EXPECT_FALSE(text.text.contains("line 3"));
    EXPECT_EQ(loadResult(ini).detail, s.detail);
    EXPECT_TRUE(QFile::exists(folder.path() + "/X-GAR-TOTAL.TXT"));
    EXPECT_TRUE(QFile::exists(folder.path() + "/X-GAR-DETAIL.TXT"));
    EXPECT_EQ(platform::readCp1252File(folder.path() + "/X-GAR-DETAIL.TXT").text, ";a\r\n;b\r\n");

    // A file never computed reloads with the defaults.
    const Stored none = loadResult(folder.path() + "/Y.INI");
    EXPECT_TRUE(none.total.isEmpty());
    EXPECT_EQ(none.ranks, "6");
    EXPECT_EQ(none.summaryFrom, "4");
    EXPECT_EQ(none.separation, kSeparationNone);
}

TEST(OlderGuarantee, PrintHasTitleRankLineAndBreaksTheDetailAfter26Lines)
{
    auto record = std::make_shared<platform::PrintRecord>();
    platform::RecordingPrintTarget target(record);
    layoutPrint(target, printData("EINTIPPMITLANGEMNAMEN"));
    const QStringList lines = record->lines();
    EXPECT_EQ(record->pages(), 2);
    EXPECT_TRUE(lines.contains("* Garantie-Tabelle für den Tipp: EINTIPPMITLANGEMN *"));
    EXPECT_TRUE(lines.contains("* Zweiwege: 2    Dreiwege: 3    Tippreihen:     12 *"));
    EXPECT_TRUE(lines.contains("      3,7%     25,9%     70,4%    100,0%    100,0%    100,0%"));
    EXPECT_FALSE(lines.join('\n').contains("Notizen: "));
    // Page 2 starts with the header (without the notes of page 1) and the detail heading lines.
    const int at = int(lines.indexOf("case 27"));
    ASSERT_GT(at, 3);
    EXPECT_EQ(lines.at(at - 1), "DRULE");
    EXPECT_EQ(lines.at(at - 2), "DHEAD");
    EXPECT_EQ(lines.count("Voraussetzung für die Garantie-Berechnung sind"), 1);
    EXPECT_TRUE(record->ended);
}

// The printout through the print target's PDF backend: a file of two pages with the texts.
TEST(OlderGuarantee, PrintReachesAPdfFile)
{
    kvtest::TempProgramFolder folder;
    const PrintData d = printData("WOCHE11");
    const QString pdf = folder.file("WOCHE11.PDF");
    {
        auto target = platform::openPdfFile(pdf, QStringLiteral("Garantie-Berechnung"));
        layoutPrint(*target, d);
    }
    const QString text = systemstest::pdfText(pdf);
    EXPECT_EQ(text.count(u'\f'), 2) << text.toStdString();
    EXPECT_TRUE(text.contains("Garantie-Tabelle für den Tipp: WOCHE11"));
    EXPECT_TRUE(text.contains("case 27"));
    EXPECT_TRUE(text.contains("100,0%"));
}

TEST(OlderGuarantee, CountsThatAreNoWholeNumbersAreNeitherStoredNorTaken)
{
    kvtest::TempProgramFolder folder;
    const QString ini = folder.path() + QStringLiteral("/X.INI");
    Stored s;
    s.total << QStringLiteral("  lead");
    struct Case { const char* ranks; const char* summaryFrom; } const cases[] = {{"abc", "4"}, {"6", ""}, {"1e3", "4"}};
    for (const Case& c : cases) {
        s.ranks = c.ranks;
        s.summaryFrom = c.summaryFrom;
        EXPECT_FALSE(storeResult(ini, s)) << c.ranks << "|" << c.summaryFrom;
        EXPECT_FALSE(QFile::exists(ini));
        EXPECT_FALSE(QFile::exists(folder.path() + "/X-GAR-TOTAL.TXT"));
    }
    folder.writeFile("X.INI", "[GARANTIE-TOTAL]\r\nAnzahl Gewinnraenge=#WERT!\r\n[GARANTIE-DETAIL]\r\nSeparierung=1e10\r\n");
    const Stored back = loadResult(ini);
    EXPECT_TRUE(back.numbersUnreadable);
    EXPECT_EQ(back.ranks, "6");
    EXPECT_EQ(back.separation, kSeparationNone);
}

// Only a percentage for the first rank is a computed guarantee: "-" or an empty text makes every
// rank unknown, so the window neither shows a result nor asks whether to compute it again.
TEST(OlderGuarantee, FirstRankWithoutAPercentageMeansNotComputed)
{
    kvtest::TempProgramFolder folder;
    const std::pair<const char*, const char*> cases[] = {
        {"<keine>;-;-;-;-;-;-;-", "unbek."}, {";;100,00%;100,00%", "unbek."}, {"2. Rang; 87,5%;100,00%", " 87,5%"}};
    for (const auto& [stored, first] : cases) {
        folder.writeFile("X.INI", QByteArray("[GARANTIE]\r\nPro Rang=") + stored + "\r\n");
        const Stored back = loadResult(folder.path() + QStringLiteral("/X.INI"));
        EXPECT_EQ(back.rankTexts[1], QString::fromLatin1(first)) << stored;
        if (back.rankTexts[1] == QLatin1String("unbek.")) {
            EXPECT_EQ(back.rankTexts[2], QStringLiteral("unbek.")) << stored;
        }
    }
}
