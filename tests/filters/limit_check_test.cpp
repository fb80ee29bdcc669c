#include "filters/block_filter_model.h"
#include "filters/limit_check.h"

#include <gtest/gtest.h>

using filters::checkBlockLimits;

TEST(LimitCheck, BlockRowsAgainstTheSelectedGames)
{
    const QString un = QStringLiteral("Die Filter-Einstellung ist unzulässig!");
    const struct {
        const char* min; const char* max; int n;
        bool evaluate; const char* minText; const char* maxText;
    } cases[] = {
        {"", "", 5, false, "", ""},
        {"5", "3", 2, false, "Der Minimumwert darf nicht höher sein als der Maximumwert!",
         "Der Maximumwert darf nicht kleiner sein als der Minimumwert!"},
        {"4", "5", 3, false,
         "Der höchste Minimumwert darf nur 3 sein,\r\ndenn es sind nur 3 Spiele für diese Filterung ausgewählt worden!",
         "Der höchste Maximumwert darf nur 3 sein,\r\ndenn es sind nur 3 Spiele für diese Filterung ausgewählt worden!"},
        {"", "2", 1, false, "",
         "Der höchste Maximumwert darf nur 1 sein,\r\ndenn es ist nur ein Spiel für diese Filterung ausgewählt worden!"},
        {"1", "", 0, false,
         "Der höchste Minimumwert darf nur 0 sein,\r\ndenn es sind keine Spiele für diese Filterung ausgewählt worden!", ""},
        {"0", "", 0, true, "Es sind keine Spiele für die Filterung ausgewählt worden!", ""},
        {"", "2", 5, true, "", ""},
        {"2", "2", 5, true, "", ""},
    };
    for (const auto& c : cases) {
        const auto v = checkBlockLimits(QString::fromUtf8(c.min), QString::fromUtf8(c.max), c.n);
        const std::string what = std::string(c.min) + ".." + c.max + " n " + std::to_string(c.n);
        EXPECT_EQ(v.evaluate, c.evaluate) << what;
        EXPECT_EQ(v.min.text, QString::fromUtf8(c.minText)) << what;
        EXPECT_EQ(v.max.text, QString::fromUtf8(c.maxText)) << what;
        EXPECT_EQ(v.min.inadmissible, *c.minText != 0) << what;
        if (*c.minText && c.n > 0) {
            EXPECT_EQ(v.min.title, un) << what;
        }
    }
    EXPECT_EQ(checkBlockLimits(QStringLiteral("0"), QString(), 0).min.title, "Eine Filterung ist nicht möglich!");

    // Decimal rows: no game limit.
    EXPECT_TRUE(filters::checkDecimalLimits(QStringLiteral("1,50"), QStringLiteral("1,20")).blocksRun());
    const auto ok = filters::checkDecimalLimits(QStringLiteral("1,20"), QStringLiteral("1,50"));
    EXPECT_TRUE(ok.evaluate);
    EXPECT_FALSE(ok.blocksRun());
}

TEST(LimitCheck, ModelRowsUseTheBlocksSelection)
{
    g_BLOCKFILTER_iSpielauswahl[1][4][2] = 1;
    g_BLOCKFILTER_iSpielauswahl[1][4][7] = 1;
    g_BLOCKFILTER_sMinimum[1][4][3] = QStringLiteral("3");
    const auto v = filters::checkModelLimits(1, 4, 3);
    EXPECT_TRUE(v.blocksRun());
    EXPECT_TRUE(v.min.text.startsWith(QStringLiteral("Der höchste Minimumwert darf nur 2 sein,")));
    // The same limit filed under another kind is no concern of this one.
    EXPECT_FALSE(filters::checkModelLimits(0, 4, 3).evaluate);
    EXPECT_FALSE(filters::checkModelLimits(7, 4, 3).evaluate);
}

TEST(LimitCheck, MutedColoursTurnNormalOnRelease)
{
    const auto muted = filters::checkColours(true);
    EXPECT_EQ(muted.green, QColor(128, 255, 128));
    EXPECT_EQ(filters::checkColours(false).yellow, QColor(255, 255, 0));
    EXPECT_EQ(filters::releasedColour(muted.green), QColor(0, 255, 0));
    EXPECT_EQ(filters::releasedColour(muted.red), QColor(255, 0, 0));
    EXPECT_EQ(filters::releasedColour(muted.yellow), QColor(255, 255, 0));
    EXPECT_EQ(filters::releasedColour(QColor(0, 0, 0)), QColor(0, 0, 0));
}
