/*
 * Checks the start-up readers that depend on files: the system table loaded from
 * INI/SysInfoTab.ini and the federal state kept in the user settings. The readers put their
 * results into global tables and variables, so the tests set these to a known state first and look
 * at them after the call. Each test works in a temporary program folder.
 */
#include "core/bettype_values.h"
#include "core/startup_tables.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct SysInfoFile : ::testing::Test {
    kvtest::TempProgramFolder folder{false};
    void SetUp() override
    {
        // The placeholder creates the INI folder, so that only the table file itself is missing.
        folder.writeFile("INI/.keep", QByteArray());
        // The table is global: without clearing it, a flag left by an earlier load would hide a
        // failed one.
        g_SYSTEM_nSysInfoTab.fill(0);
    }
};

TEST_F(SysInfoFile, MissingFileIsToldAndLeavesTheFlagOff)
{
    kvtest::MessageBoxResponder boxes;
    boxes.expect("Datei mit den System-Informationen fehlt!");
    MAIN_SysInfoTab_Einlesen();
    EXPECT_EQ(g_SYSTEM_nSysInfoTab(15, 15, 0), 0);
    // The folder as the user finds it on this computer.
    const QString shown = platform::displayPath(platform::programFolder() + QStringLiteral("/INI/"));
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("Die Datei 'SysInfTab.ini' im Verzeichnis ") + shown + QStringLiteral(" fehlt!\r\n")))
        << boxes.last().text.toStdString();
    EXPECT_FALSE(shown.contains(u'\\'));
}

TEST_F(SysInfoFile, EmptyFileSetsTheFlag)
{
    folder.writeFile("INI/SysInfoTab.ini", QByteArray());
    MAIN_SysInfoTab_Einlesen();
    EXPECT_EQ(g_SYSTEM_nSysInfoTab(15, 15, 0), 1);
}

TEST(ShippedSysInfoFile, LoadsWithFullSystemRowCounts)
{
    kvtest::TempProgramFolder folder; // with the shipped data
    g_SYSTEM_nSysInfoTab.fill(0);
    // A record takes 80 bytes including its line end. A remainder would be a partial record, which
    // the loader ignores without a message.
    EXPECT_EQ(folder.readFile("INI/SysInfoTab.ini").size() % 80, 0);
    MAIN_SysInfoTab_Einlesen();
    EXPECT_EQ(g_SYSTEM_nSysInfoTab(15, 15, 0), 1);
    // the full system of i two-ways and j three-ways has 2^i * 3^j rows
    for (int i = 0; i <= 15; ++i)
        for (int j = i == 0 ? 1 : 0; i + j <= 15; ++j)
            ASSERT_EQ(g_SYSTEM_nSysInfoTab(i, j, 0), (1 << i) * int(std::pow(3, j))) << i << "/" << j;
}

TEST(FederalState, OfTheUserSettings)
{
    kvtest::TempProgramFolder folder(false);
    // Outside the German bet types the state is number 0, and asking for it must not create the
    // settings file.
    g_WETTART_logDeutsch = false;
    g_WETTART_sUserIni = folder.file("INI/USER-XX.INI");
    EXPECT_EQ(MAIN_FUNC_sAktuellesBundesland(), "<kein Bundesland>");
    EXPECT_EQ(g_DRUCKEN_iAktBundesland, 0);
    EXPECT_FALSE(folder.exists("INI/USER-XX.INI"));

    g_WETTART_logDeutsch = true;
    g_WETTART_sUserIni = folder.file("INI/USER-DE13.INI");
    folder.writeFile("INI/USER-DE13.INI", "[TIPPSCHEIN-DRUCK]\r\nAktuelles Bundesland NR=10\r\n");
    EXPECT_EQ(MAIN_FUNC_sAktuellesBundesland(), "Nordrhein-Westfalen");
    EXPECT_EQ(g_DRUCKEN_iAktBundesland, 10);

    // The states are numbered 1 to 16, so 17 falls back to 1, and the corrected number is written
    // back to the file.
    folder.writeFile("INI/USER-DE13.INI", "[TIPPSCHEIN-DRUCK]\r\nAktuelles Bundesland NR=17\r\n");
    EXPECT_EQ(MAIN_FUNC_sAktuellesBundesland(), QString::fromUtf8("Baden-Württemberg"));
    EXPECT_EQ(g_DRUCKEN_iAktBundesland, 1);
    EXPECT_EQ(folder.readFile("INI/USER-DE13.INI"), "[TIPPSCHEIN-DRUCK]\r\nAktuelles Bundesland NR=1\r\n");
    // Both globals outlive the test, and the path points into its temporary folder.
    g_WETTART_logDeutsch = false;
    g_WETTART_sUserIni.clear();
}

} // namespace
