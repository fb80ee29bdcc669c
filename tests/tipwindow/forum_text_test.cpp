/*
 * Checks the forum export of a tip: the plan and structure texts, and the block of tip rows
 * between spoiler tags. The fixture resets the global tip state, then sets a three-game plan, the
 * country and the team names, since the functions under test read globals besides their arguments.
 * Each test changes only the globals it needs before calling.
 */
#include "tipwindow/forum_text.h"

#include "core/bettype_values.h"
#include "filters/filter_fixture.h"
#include "filters/structure_count.h"

#include <gtest/gtest.h>

using namespace tipwindow;

namespace {

const QString P(kForumFill);

class ForumText : public ::testing::Test {
protected:
    void SetUp() override
    {
        kvtest::freshState();
        kvtest::betType(3, QStringLiteral("X"));
        // One, two and three signs multiply to 1 * 2 * 3 = 6 rows, the number the row block test
        // counts on.
        kvtest::plan({"1", "1X", "1X2"});
        g_WETTART_sLandKZ = QStringLiteral("DE");
        // Games count from 1, so slot 0 stays empty.
        home = {QString(), "A", "Lang", "B"};
        gast = {QString(), "B", "C", "C"};
    }
    std::array<QString, 16> home, gast;
};

TEST_F(ForumText, PlanLinesPadThePairingsAndShowTheSigns)
{
    const tipwindow::ForumText t = forumText(ForumKind::Plan, ForumRows::None, home, gast, "6", QString());
    const QStringList lines = t.message.split("\r\n");
    // The longest pairing "Lang - C" sets the width: 8 characters, shorter ones dotted.
    EXPECT_TRUE(lines.contains("[color=#000000]" + P + "1: A - B ..: " + P + "1"));
    EXPECT_TRUE(lines.contains("[color=#000000]" + P + "2: Lang - C: " + P + "1X"));
    EXPECT_TRUE(lines.contains("[color=#000000]" + P + "3: B - C ..: " + P + "1X2"));
    EXPECT_TRUE(lines.contains("Reihenanzahl: 6"));
    EXPECT_TRUE(t.text.startsWith("[FONT=courier new][color=#000000]Reihenanzahl: 6\r\n[/color]\r\n"));
    EXPECT_TRUE(t.text.endsWith("[/FONT]"));
    EXPECT_FALSE(t.text.contains(P));
    // In the text each fill character becomes a grey underscore, which closes the black colour tag
    // and opens it again.
    EXPECT_TRUE(t.text.contains("[color=#000000][/color][color=#E5E5E5]_[/color][color=#000000]1: A - B ..: "));
}

TEST_F(ForumText, StructureCountsAreKeptWholeAndPercentsLoseTheirBlanks)
{
    g_STRUKTUR_nAnzDivStrukturen[6][1][1] = 123456;
    g_STRUKTUR_nAnzDivStrukturen[6][1][0] = 7;
    g_STRUKTUR_nAnzDivStrukturen[6][1][2] = 0;
    g_STRUKTUR_sPrzDivStrukturen[6][1][1] = "45 %";
    g_STRUKTUR_sPrzDivStrukturen[6][1][0] = "";
    g_STRUKTUR_sPrzDivStrukturen[6][1][2] = "";
    const tipwindow::ForumText t = forumText(ForumKind::Structure, ForumRows::None, home, gast, "6", QString());
    const QString line = t.message.split("\r\n").filter(P + "1: ").value(0);
    const QString p2 = P + P, p3 = p2 + P, p4 = p3 + P;
    // Signs come in the order 1, 0, 2, and an empty percentage is written as 0%.
    EXPECT_EQ(line, "[color=#000000]" + P + "1: A - B ....  123456" + p4 + "7" + p4 + "0" + p2 + " - " + p2 + "45%" + p3 + "0%" + p3 + "0%");
}

TEST_F(ForumText, RowsBlockInSpoilerTagsWithTheDrawSymbolOutsideGermany)
{
    QString block = Forumstext_Tippreihen(ForumRows::Spoiler, QString());
    EXPECT_TRUE(block.startsWith("[SPOILER]\r\n"));
    EXPECT_TRUE(block.endsWith("\r\n[/SPOILER]"));
    // Six row breaks plus two that belong to the tags.
    EXPECT_EQ(block.count("\r\n"), 6 + 2);
    EXPECT_TRUE(block.contains("100\r\n"));
    // Only the country changes; the same stored rows now show draws as X.
    g_WETTART_sLandKZ = QStringLiteral("AT");
    block = Forumstext_Tippreihen(ForumRows::Spoil, QString());
    EXPECT_TRUE(block.startsWith("[SPOIL]\r\n"));
    EXPECT_TRUE(block.contains("1XX\r\n"));
    EXPECT_FALSE(block.contains("0"));
    // No played row and no text file: no block.
    for (std::int64_t r = 1; r <= vvTipp.lastRow(); ++r)
        vvTipp.state(r) = 1;
    EXPECT_TRUE(Forumstext_Tippreihen(ForumRows::Spoiler, QString()).isEmpty());
}

} // namespace
