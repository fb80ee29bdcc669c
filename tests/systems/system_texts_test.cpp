/*
 * Checks the figures and texts kept about a system: how often each sign falls on each position,
 * and which prize rank is guaranteed. The functions under test work on global arrays and on the
 * INI file that lies beside the .SYSTEM path they are given, so each test fills one of the two,
 * makes the call and compares both. Sign comes first and position second in the structure arrays,
 * with position 0 for the average.
 */
#include "systems_fixture.h"

#include "core/ini_access.h"
#include "systems/system_structure.h"
#include "tipplan/system_texts.h"

#include <gtest/gtest.h>

using namespace systemstest;

TEST(SystemStructure, PercentagesAndAveragesOfTheWorkedExample)
{
    kvtest::TempProgramFolder folder(false);
    // 10 rows, W = 2: position 1 "1"/draw/"2" = 5/3/2, position 2 = 4/4/2.
    auto& n = g_SYSTEM_nStrukturAnzahl;
    n[1][1] = 5, n[0][1] = 3, n[2][1] = 2;
    n[1][2] = 4, n[0][2] = 4, n[2][2] = 2;
    // The 7 lies past the two positions of the system: it enters neither percentages nor averages,
    // yet it is written with the counts and comes back when they are read.
    n[1][3] = 7; // after W: kept
    const QString path = folder.file(QStringLiteral("S.SYSTEM"));
    SYSTEM_Struktur_Errechnen(path, 2);
    auto& d = g_SYSTEM_dStrukturProzent;
    EXPECT_DOUBLE_EQ(d[1][1], 50);
    EXPECT_DOUBLE_EQ(d[0][1], 30);
    EXPECT_DOUBLE_EQ(d[2][1], 20);
    EXPECT_DOUBLE_EQ(d[1][2], 40);
    EXPECT_DOUBLE_EQ(d[0][2], 40);
    EXPECT_DOUBLE_EQ(d[2][2], 20);
    EXPECT_DOUBLE_EQ(d[1][0], 45);
    EXPECT_DOUBLE_EQ(d[0][0], 35);
    EXPECT_DOUBLE_EQ(d[2][0], 20);
    // 4.5 tells the roundings apart: half to even would give 4, while 3.5 becomes 4 either way.
    EXPECT_EQ(n[1][0], 5); // 4.5 half up
    EXPECT_EQ(n[0][0], 4); // 3.5
    EXPECT_EQ(n[2][0], 2);
    EXPECT_EQ(INI_FUNC_sGetString("STRUKTUR", "Systemreihen Anzahl 1", "", path), "5;5;4;7;0;0;0;0;0;0;0;0;0;0;0;0");
    EXPECT_EQ(INI_FUNC_sGetString("STRUKTUR", "Systemreihen Prozent 0", "", path), "35;30;40;0;0;0;0;0;0;0;0;0;0;0;0;0");

    // Read back into cleared arrays.
    systemsState.reset();
    SYSTEM_Struktur_Einlesen(path);
    EXPECT_EQ(n[1][3], 7);
    EXPECT_DOUBLE_EQ(d[0][0], 35);

    // One row of each sign: 33,33 / 33,34 / 33,33.
    systemsState.reset();
    n[0][1] = n[1][1] = n[2][1] = 1;
    SYSTEM_Struktur_Errechnen(path, 1);
    // Field 0 is the average, so field 1 is position 1. Three thirds at two decimals make only
    // 99,99; the missing 0,01 is added to sign 1.
    EXPECT_EQ(INI_FUNC_sGetString("STRUKTUR", "Systemreihen Prozent 1", "", path).section(';', 1, 1), "33,34");
    EXPECT_EQ(INI_FUNC_sGetString("STRUKTUR", "Systemreihen Prozent 2", "", path).section(';', 1, 1), "33,33");
}

TEST(SystemStructure, CountedFromRowNumbers)
{
    // W = 2: row 1 "1","1", row 6 draw,"2", row 9 "2","2".
    const int rows[] = {1, 6, 9};
    // (number - 1) / 3 gives the sign of position 1 and the remainder that of position 2, with 0
    // for "1", 1 for the draw and 2 for "2". Rows 6 and 9 both leave remainder 2, hence the count
    // of 2 below.
    systems::countStructure(rows, 3, 2);
    EXPECT_EQ(g_SYSTEM_nStrukturAnzahl[1][1], 1);
    EXPECT_EQ(g_SYSTEM_nStrukturAnzahl[0][1], 1);
    EXPECT_EQ(g_SYSTEM_nStrukturAnzahl[2][1], 1);
    EXPECT_EQ(g_SYSTEM_nStrukturAnzahl[2][2], 2);
}

TEST(SystemTexts, MinimumGuaranteeRules)
{
    kvtest::TempProgramFolder folder(false);
    const struct {
        const char* name;
        const char* ini;
        int ways;
        const char* minimum;
        const char* ranks; // texts 0..7 afterwards
        // True where the call itself has to store the derived minimum. GUELTIG already has one in
        // its file, and unknown guarantees are not stored.
        bool written;
    } cases[] = {
        {"GUELTIG", "Pro Rang=3. Rang;12,50%;60,00%;100,00%;100,00%;-;-;-\nMindestgarantie=3. Rang", 6, "3. Rang",
         "3. Rang;12,50%;60,00%;100,00%;100,00%;-;-;-", false},
        {"ABGELEITET", "Pro Rang=;25,00%;80,00%;100,00%;100,00%;unbek.;unbek.;unbek.", 6, "3. Rang",
         "3. Rang;25,00%;80,00%;100,00%;100,00%;100,00%;100,00%;100,00%", true},
        {"EINEDEZIMALE", "Pro Rang=;12,5%;80,00%;100,00%;100,00%;unbek.;unbek.;unbek.", 6, "unbek.",
         "unbek.;unbek.;unbek.;unbek.;unbek.;unbek.;unbek.;unbek.", false},
        {"FEHLT", "", 6, "unbek.", "unbek.;unbek.;unbek.;unbek.;unbek.;unbek.;unbek.;unbek.", false},
        {"KEINE", "Pro Rang=;10,00%;50,00%;90,00%;95,00%;99,00%;99,50%;99,90%", 9, "<keine>",
         "<keine>;10,00%;50,00%;90,00%;95,00%;99,00%;99,50%;99,90%", true},
        {"ZWEIWEGE", "Pro Rang=;50,00%;100,00%;100,00%;100,00%;100,00%;100,00%;100,00%", 2, "2. Rang",
         "2. Rang;50,00%;100,00%;100,00%;-;-;-;-", true},
    };
    for (const auto& c : cases) {
        const QString rel = QString::fromLatin1(c.name) + QStringLiteral(".INI");
        folder.writeText(rel, QStringLiteral("[GARANTIE]\n") + QString::fromUtf8(c.ini) + QStringLiteral("\n"));
        const QString path = folder.file(QString::fromLatin1(c.name) + QStringLiteral(".SYSTEM"));
        // The minimum is the first rank at 100,00%, and unknown ranks behind it become 100,00%
        // too. One percentage without two decimals makes the whole list unknown. With 2 ways,
        // ranks 1 to 3 stay and 4 to 7 turn into "-".
        SYSTEM_Garantie_Daten_Einlesen(path, 4, c.ways);
        QStringList texts;
        for (const QString& t : g_SYSTEM_sGarantieProRang)
            texts << t;
        EXPECT_EQ(texts.join(';'), QString::fromUtf8(c.ranks)) << c.name;
        EXPECT_EQ(g_SYSTEM_sMindestgarantie, QString::fromUtf8(c.minimum)) << c.name;
        // The stored minimum may match the expected one only if it was written or was there
        // before; for the unknown cases the file must not contain "unbek.".
        EXPECT_EQ(INI_FUNC_sGetString("GARANTIE", "Mindestgarantie", "", path) == QString::fromUtf8(c.minimum), c.written || std::string(c.name) == "GUELTIG") << c.name;
    }
    // A full system reads nothing: its ranks up to its ways are guaranteed.
    SYSTEM_Garantie_Daten_Einlesen(folder.file(QStringLiteral("NIRGENDS.SYSTEM")), 1, 2);
    EXPECT_EQ(g_SYSTEM_sMindestgarantie, "1. Rang");
    EXPECT_EQ(g_SYSTEM_sGarantieProRang[2], "100,00%");
    EXPECT_EQ(g_SYSTEM_sGarantieProRang[3], "-");
    // The call must not leave an INI file behind for a system that has none.
    EXPECT_FALSE(folder.exists(QStringLiteral("NIRGENDS.INI")));
}
