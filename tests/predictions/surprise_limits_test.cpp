/*
 * Checks how an entered surprise percentage is clamped against its counterpart, how the display
 * option advances, and which limits a menu item resets. The menu test reads defaults from the user
 * INI with readSurpriseDefaults and passes them to runLimitsMenuItem, which asks through a message
 * box and changes the global limit arrays only on Yes.
 */
#include "predictions/surprise_limits.h"

#include "core/bettype_values.h"
#include "fixtures/prediction_state.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"

#include <gtest/gtest.h>

using namespace predictions;

namespace {

TEST(SurpriseLimits, KracherStaysAboveBombe)
{
    // Kracher is raised to at least Bombe plus 1 and capped at 30: 12 against 15 gives 16, 40
    // gives 30. The cap wins over the floor, so against 30 the result is 30, not 31. Bombe is held
    // one below Kracher but not under 0: 30 against 24 gives 23, and -3 gives 0.
    const struct {
        bool kracher;
        int entered, other, result;
    } cases[] = {
        {true, 12, 15, 16}, {true, 40, 15, 30}, {true, 20, 15, 20}, {true, 10, 30, 30},
        {false, 30, 24, 23}, {false, 0, 0, 0}, {false, 10, 24, 10}, {false, -3, 24, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.kracher ? kracherPercentLimit(c.entered, c.other) : bombePercentLimit(c.entered, c.other), c.result)
            << (c.kracher ? "Kracher " : "Bombe ") << c.entered << " against " << c.other;
    // Options run from 0 to 3 and wrap round; -1 is handed back unchanged.
    EXPECT_EQ(nextDisplayOption(3), 0);
    EXPECT_EQ(nextDisplayOption(1), 2);
    EXPECT_EQ(nextDisplayOption(-1), -1);
}

class SurpriseMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.writeText(QStringLiteral("INI/USER-DE13.INI"),
                         QStringLiteral("[Prognoseart B]\nProzentKracher 1=22\nProzentBombe 1=12\nQuotexKracher 1=6,5\n"));
        g_WETTART_sUserIni = folder.file(QStringLiteral("INI/USER-DE13.INI"));
        g_PROGNOSE_sArtName[2] = QStringLiteral("[B] Experten");
        for (int t = 1; t <= 6; ++t)
            for (int o = 0; o <= 2; ++o) {
                // 1 differs from the defaults checked below, so an entry still at 1 was not
                // touched.
                g_PROGNOSE_vvKracherProzent[t][o] = 1;
                g_PROGNOSE_vvBombeProzent[t][o] = 1;
                g_PROGNOSE_vvKracherQuote[t][o] = 1;
                g_PROGNOSE_vvBombeQuote[t][o] = 1;
            }
    }
    kvtest::TempProgramFolder folder{false};
};

TEST_F(SurpriseMenu, ResetsOnlyWhatTheItemNamesAndOnlyOnYes)
{
    const SurpriseDefaults d = readSurpriseDefaults();
    // Missing keys take what the user settings file writes for them.
    EXPECT_EQ(d.kracherPercent[1][0], 24);
    EXPECT_EQ(d.bombePercent[1][0], 15);
    EXPECT_DOUBLE_EQ(d.kracherQuote[1][0], 5.0);
    EXPECT_DOUBLE_EQ(d.bombeQuote[1][0], 10.0);
    // The file has keys for type B and sign 1 only; "6,5" is read with a decimal comma.
    EXPECT_EQ(d.kracherPercent[2][1], 22);
    EXPECT_DOUBLE_EQ(d.kracherQuote[2][1], 6.5);

    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Grenzwerte Prognoseart: [B] Experten"), vbNo);
    EXPECT_FALSE(runLimitsMenuItem(3, 2, d));
    EXPECT_EQ(g_PROGNOSE_vvKracherProzent[2][1], 1) << "No changes nothing";

    boxes.expect(QStringLiteral("Grenzwerte Prognoseart: [B] Experten"), vbYes);
    EXPECT_TRUE(runLimitsMenuItem(3, 2, d));
    EXPECT_TRUE(boxes.last().text.endsWith(QStringLiteral("Wettart-Datei zurückgesetzt werden?")));
    EXPECT_EQ(g_PROGNOSE_vvKracherProzent[2][1], 22);
    EXPECT_EQ(g_PROGNOSE_vvBombeProzent[2][1], 12);
    EXPECT_DOUBLE_EQ(g_PROGNOSE_vvKracherQuote[2][1], 6.5);
    EXPECT_EQ(g_PROGNOSE_vvKracherProzent[1][1], 1) << "only type B";

    boxes.expect(QStringLiteral("Komplettlöschung der Grenzwerte"), vbYes);
    // Item 5 is not limited to the type passed: with 2 given, type 6 is reset as well.
    EXPECT_TRUE(runLimitsMenuItem(5, 2, d));
    EXPECT_DOUBLE_EQ(g_PROGNOSE_vvBombeQuote[6][2], 10.0);
    EXPECT_EQ(g_PROGNOSE_vvKracherProzent[6][2], 1) << "odds only";
    EXPECT_FALSE(runLimitsMenuItem(7, 2, d));
}

} // namespace
