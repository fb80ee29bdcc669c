#include "systems_fixture.h"

#include "core/ini_access.h"
#include "systems/system_list.h"
#include "tipplan/system_file.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace systemstest;

TEST(SystemList, TitleByTickedKinds)
{
    const char* expected[16] = {
        "keine Systemart ausgewählt", "Eigensysteme", "Profisysteme", "Profi- und Eigensysteme",
        "Standardsysteme", "Standard- und Eigensysteme", "Standard- und Profisysteme",
        "Standard- , Profi- und Eigensysteme", "Vollsysteme", "Voll- und Eigensysteme", "Voll- und Profisysteme",
        "Voll- , Profi- und Eigensysteme", "Voll- und Standardsysteme", "Voll- , Standard- und Eigensysteme",
        "Voll- , Standard- und Profisysteme", "Voll- , Standard- , Profi- und Eigensysteme"};
    for (int m = 0; m < 16; ++m)
        EXPECT_EQ(systems::overviewTitle(m & 8, m & 4, m & 2, m & 1), QStringLiteral("Übersicht: ") + QString::fromUtf8(expected[m]));
}

TEST(SystemList, FullSystemsOfTheRanges)
{
    systems::ListFilter f;
    f.kinds[systems::kFull] = true;
    f.twoWaysTo = 2, f.threeWaysTo = 1;
    const auto rows = systems::systemListRows(f);
    ASSERT_EQ(rows.size(), 5u);
    const int expected[5][3] = {{0, 1, 3}, {1, 0, 2}, {1, 1, 6}, {2, 0, 4}, {2, 1, 12}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(rows[i].twoWays, expected[i][0]);
        EXPECT_EQ(rows[i].threeWays, expected[i][1]);
        EXPECT_EQ(rows[i].rows, expected[i][2]);
        EXPECT_EQ(rows[i].path(), "VollsystemVollsystem.SYSTEM");
    }
    EXPECT_EQ(rows[2].texts[0], "1. Rang");
    EXPECT_EQ(rows[2].texts[2], "100,00%");
    EXPECT_EQ(rows[2].texts[3], "-");
    // Nine ways: every rank.
    f.twoWaysFrom = f.twoWaysTo = 9, f.threeWaysFrom = f.threeWaysTo = 0;
    f.twoWaysMax = 9;
    const auto nine = systems::systemListRows(f);
    ASSERT_EQ(nine.size(), 1u);
    EXPECT_EQ(nine[0].texts[7], "100,00%");
    EXPECT_EQ(systems::rowsText(nine[0].rows), "512");
    EXPECT_EQ(systems::rowsText(19683), "19.683");
}

TEST(SystemList, FolderSystemsFromTheirTrailers)
{
    kvtest::TempProgramFolder folder(false);
    useLibraries(folder);
    folder.writeFile(QStringLiteral("StandardSysteme/S3-01-01.SYSTEM"), systemBytes({1, 5, 9}, 1, 1));
    folder.writeText(QStringLiteral("StandardSysteme/S3-01-01.INI"),
                     QStringLiteral("[GARANTIE]\nPro Rang=2. Rang;33,33%;100,00%;-;-;-;-;-\nMindestgarantie=2. Rang\n"));
    // Another installation's spelling: upper-case names.
    QDir(folder.file("EigenSysteme")).removeRecursively();
    folder.writeFile(QStringLiteral("EIGENSYSTEME/AUTOR.SYSTEM"), systemBytes({1, 2}, 1, 0, 254));
    folder.writeFile(QStringLiteral("EIGENSYSTEME/OHNE.SYSTEM"), systemBytes({1, 2}, 1, 0, 0));
    folder.writeFile(QStringLiteral("EIGENSYSTEME/KAPUTT.SYSTEM"), QByteArray(23, '\0'));
    folder.writeFile(QStringLiteral("EIGENSYSTEME/UNTER/TIEF.SYSTEM"), systemBytes({1, 3}, 0, 1));

    systems::ListFilter f;
    f.kinds = {false, false, true, true, true};
    auto rows = systems::systemListRows(f);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "S3-01-01");
    EXPECT_EQ(rows[0].description, "Standardsystem");
    EXPECT_EQ(rows[0].rank, 2);
    EXPECT_EQ(rows[0].rows, 3);
    EXPECT_EQ(rows[0].texts[2], "100,00%");
    EXPECT_EQ(rows[1].name, "AUTOR");
    EXPECT_EQ(rows[1].description, g_SYSTEM_sAutor[254]);
    EXPECT_FALSE(rows[1].description.isEmpty());
    EXPECT_EQ(rows[1].rank, 0); // unknown guarantee
    EXPECT_EQ(rows[2].description, "");

    // Subfolders by the user setting; the range test applies to every kind.
    INI_SetInteger("SYSTEMAUSWAHL", "Eigensysteme-Unterordner mitanzeigen", 2, g_WETTART_sUserIni);
    EXPECT_EQ(systems::ownSystemFolders().size(), 2);
    f.kinds = {false, false, false, false, true};
    f.twoWaysTo = 0;
    rows = systems::systemListRows(f);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].path(), g_SYSTEM_sEigenOrdner + "UNTER\\TIEF.SYSTEM");
}

TEST(SystemList, SortedByWaysWithGroups)
{
    std::vector<systems::SystemListRow> rows(4);
    const int ways[4][3] = {{2, 1, 9}, {1, 1, 6}, {2, 1, 4}, {1, 0, 2}};
    for (int i = 0; i < 4; ++i)
        rows[i].twoWays = ways[i][0], rows[i].threeWays = ways[i][1], rows[i].rows = ways[i][2];
    systems::sortByWays(rows);
    EXPECT_EQ(rows[0].rows, 2);
    EXPECT_EQ(rows[2].rows, 4);
    EXPECT_EQ(systems::wayGroups(rows), (std::vector<int>{1, 2, 3, 3}));
}
