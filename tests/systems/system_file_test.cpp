#include "systems_fixture.h"

#include "core/ini_access.h"
#include "support/message_box_responder.h"
#include "systems/system_list.h"
#include "systems/system_save.h"
#include "tipplan/plan_model.h"
#include "tipplan/system_file.h"

#include <gtest/gtest.h>

using namespace systemstest;

namespace {

// Flags of the full combination of W ways with the rows whose positions 1..zw use only
// "1" and draw (digits 0 and 1).
std::vector<bool> fullSystemFlags(int zw, int dw)
{
    const int W = zw + dw;
    std::vector<bool> flags(std::size_t(tipplan::fullCombinationRows(W)) + 1, false);
    for (int i = 1; i < int(flags.size()); ++i) {
        int code = i - 1;
        bool ok = true;
        for (int p = W; p >= 1; --p, code /= 3)
            ok = ok && (p > zw || code % 3 < 2);
        flags[std::size_t(i)] = ok;
    }
    return flags;
}

struct RecordingProgress : core::Progress {
    int shown = 0;
    void setBarVisible(bool v) override { shown += v ? 1 : 0; }
};

} // namespace

TEST(SystemFile, SavedFullSystemHasTheDocumentedBytesAndReadsBackUnchanged)
{
    kvtest::TempProgramFolder folder(false);
    useLibraries(folder);
    const QString path = g_SYSTEM_sEigenOrdner + QStringLiteral("VOLL.SYSTEM");
    // The plan of an open tip: the system is saved with a plan of its own.
    g_TIPPPLAN_sGrundtipp.fill(QStringLiteral("1"));
    g_TIPP_iWegeJeSpiel.fill(1);
    const auto saved = systems::saveOwnSystem(path, 5, fullSystemFlags(3, 2), 254);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->twoWays, 3);
    EXPECT_EQ(saved->threeWays, 2);
    EXPECT_EQ(saved->rows, 72);

    const QByteArray bytes = folder.readFile(QStringLiteral("EigenSysteme/VOLL.SYSTEM"));
    ASSERT_EQ(bytes.size(), 385);
    EXPECT_EQ(bytes.mid(380), QByteArray("\x05\x04\x00\x03\x02", 5));
    EXPECT_EQ(bytes.mid(365, 15), QByteArray("AAADD          "));
    EXPECT_EQ(std::uint8_t(bytes[360]), 254); // the author box's preset
    EXPECT_EQ(bytes.mid(0, 5), QByteArray("\x00\x01\x00\x00\x00", 5));

    const QString ini = g_SYSTEM_sEigenOrdner + QStringLiteral("VOLL.INI");
    EXPECT_EQ(INI_FUNC_sGetString("ECKDATEN", "Wege", "", ini), ";2;2;2;3;3;0;0;0;0;0;0;0;0;0;0");
    EXPECT_EQ(INI_FUNC_nGetLong("ECKDATEN", "Tippreihen Rest", 0, ini), 72);
    EXPECT_EQ(INI_FUNC_iGetInteger("ALLGEMEIN", "Basis Systemart", 0, ini), 4);
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[1], "1");
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[5], "1");
    EXPECT_EQ(g_TIPP_iWegeJeSpiel[4], 1);

    // Decoded and encoded again: the same bytes; the rows read as they are stored.
    const auto content = tipplan::decodeSystemFile(bytes);
    ASSERT_TRUE(content);
    EXPECT_EQ(tipplan::encodeSystemFile(*content), bytes);
    RecordingProgress progress;
    ASSERT_TRUE(SYSTEM_Systemdatei_Einlesen(progress, path));
    EXPECT_EQ(g_SYSTEM_nAnzReihen, 72);
    EXPECT_EQ(g_SYSTEM_nReihenPosNr[1], 1);
    EXPECT_EQ(std::vector<std::int32_t>(g_SYSTEM_nReihenPosNr.begin() + 1, g_SYSTEM_nReihenPosNr.end()), content->rows);

    // Saved again from the rows read: byte for byte the same file.
    std::vector<bool> flags(244, false);
    for (int i = 1; i <= g_SYSTEM_nAnzReihen; ++i)
        flags[std::size_t(g_SYSTEM_nReihenPosNr[std::size_t(i)])] = true;
    ASSERT_TRUE(systems::saveOwnSystem(path, 5, flags, 254));
    EXPECT_EQ(folder.readFile(QStringLiteral("EigenSysteme/VOLL.SYSTEM")), bytes);
}

TEST(SystemFile, RowNumbersAndTheDrawSymbol)
{
    kvtest::TempProgramFolder folder(false);
    useLibraries(folder);
    // W = 2: the row "0","2" is 1 + 1*3 + 2 = 6; with "1","1" (row 1) and "1","0" (row 2)
    // position 1 shows "1" and draw, position 2 all three signs.
    std::vector<bool> flags(10, false);
    flags[1] = flags[2] = flags[6] = true;
    g_WETTART_sTippzeichen[0] = QStringLiteral("X");
    const QString path = g_SYSTEM_sEigenOrdner + QStringLiteral("KLEIN.SYSTEM");
    g_TIPPPLAN_sGrundtipp.fill(QString());
    ASSERT_TRUE(systems::saveOwnSystem(path, 2, flags, 0));
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[1], QString());
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[2], QString());
    const QByteArray bytes = folder.readFile(QStringLiteral("EigenSysteme/KLEIN.SYSTEM"));
    EXPECT_EQ(bytes.mid(10, 5), QByteArray("\x00\x06\x00\x00\x00", 5));
    EXPECT_EQ(bytes.mid(20, 15), QByteArray("AD             ")); // any draw symbol
}

TEST(SystemFile, TrailerOnlyFileHasNoRowsAndShowsNoProgress)
{
    kvtest::TempProgramFolder folder(false);
    folder.writeFile(QStringLiteral("LEER.SYSTEM"), systemBytes({}, 1, 1));
    g_SYSTEM_nAnzReihen = 9;
    RecordingProgress progress;
    ASSERT_TRUE(SYSTEM_Systemdatei_Einlesen(progress, folder.file(QStringLiteral("LEER.SYSTEM"))));
    EXPECT_EQ(g_SYSTEM_nAnzReihen, 0);
    EXPECT_EQ(progress.shown, 0);
}

TEST(SystemFile, DamagedFilesAreRefusedAndTheRowsKept)
{
    kvtest::TempProgramFolder folder(false);
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"KURZ", QByteArray(24, '\0')},
        {"KEINSATZ", systemBytes({1, 2}, 1, 1) + "x"},
        {"ABSTEIGEND", systemBytes({3, 2}, 1, 1)},
        {"DOPPELT", systemBytes({2, 2}, 1, 1)},
        {"ZUGROSS", systemBytes({1, 10}, 1, 1)},  // beyond 3^2 rows
        {"ZUVIELEWEGE", systemBytes({1}, 9, 9)},
        {"OHNEWEGE", systemBytes({1}, 0, 0)},
    };
    g_SYSTEM_nReihenPosNr = {0, 7};
    g_SYSTEM_nAnzReihen = 1;
    for (const auto& c : cases) {
        const QString path = folder.file(QString::fromLatin1(c.name) + QStringLiteral(".SYSTEM"));
        folder.writeFile(QString::fromLatin1(c.name) + QStringLiteral(".SYSTEM"), c.bytes);
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("ist beschädigt"));
        EXPECT_FALSE(SYSTEM_Systemdatei_Einlesen(core::noProgress(), path)) << c.name;
        EXPECT_EQ(g_SYSTEM_nAnzReihen, 1) << c.name;
        EXPECT_EQ(g_SYSTEM_nReihenPosNr[1], 7) << c.name;
    }
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Der Systemname ist leer")).expect(QStringLiteral("existiert nicht"));
    EXPECT_FALSE(SYSTEM_Systemdatei_Einlesen(core::noProgress(), QString()));
    EXPECT_FALSE(SYSTEM_Systemdatei_Einlesen(core::noProgress(), folder.file(QStringLiteral("FEHLT.SYSTEM"))));
}

TEST(SystemFile, SystemsThatCannotBeStoredAreRefusedBeforeAnythingIsWritten)
{
    kvtest::TempProgramFolder folder(false);
    useLibraries(folder);
    const QString path = g_SYSTEM_sEigenOrdner + QStringLiteral("X.SYSTEM");
    // 10 three-ways: 59,049 rows, beyond the 16-bit counts of the INI.
    std::vector<bool> many(std::size_t(tipplan::fullCombinationRows(10)) + 1, true);
    many[0] = false;
    // One row only: every position a single sign, a system of no ways.
    std::vector<bool> one(10, false);
    one[5] = true;
    // Position 1 only ever "1".
    std::vector<bool> bank(10, false);
    bank[1] = bank[2] = bank[3] = true;
    const std::vector<bool> none(10, false);
    const struct {
        int W;
        const std::vector<bool>* flags;
        const char* message;
    } cases[] = {
        {10, &many, "höchstens 32.767 Tippreihen"},
        {2, &one, "nur ein Tippzeichen"},
        {2, &bank, "An Position 1 kommt nur ein Tippzeichen vor"},
        {2, &none, "keine Tippreihen"},
    };
    for (const auto& c : cases) {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QString::fromUtf8(c.message));
        EXPECT_FALSE(systems::saveOwnSystem(path, c.W, *c.flags, 0)) << c.message;
        EXPECT_FALSE(folder.exists(QStringLiteral("EigenSysteme/X.SYSTEM"))) << c.message;
        EXPECT_FALSE(folder.exists(QStringLiteral("EigenSysteme/X.INI"))) << c.message;
    }
}

TEST(SystemFile, ReplacingASystemDropsOnlyWhatDescribedTheOldRows)
{
    kvtest::TempProgramFolder folder(false);
    useLibraries(folder);
    // A system of another installation: lower-case siblings, guarantee keys of its rows.
    folder.writeFile(QStringLiteral("EigenSysteme/Mein.system"), systemBytes({1, 5, 9}, 0, 2));
    folder.writeFile(QStringLiteral("EigenSysteme/mein.gar"), QByteArray(65, '\0'));
    folder.writeText(QStringLiteral("EigenSysteme/mein.ini"),
                     QStringLiteral("[GARANTIE]\nPro Rang=1. Rang;100,00%;-;-;-;-;-;-\nMindestgarantie=1. Rang\n"
                                    "[NOTIZ]\nText=bleibt\n"));
    const QString path = g_SYSTEM_sEigenOrdner.toUpper() + QStringLiteral("MEIN.SYSTEM");
    std::vector<bool> flags(10, false);
    flags[1] = flags[2] = flags[6] = true;
    ASSERT_TRUE(systems::saveOwnSystem(path, 2, flags, 0));
    EXPECT_EQ(folder.readFile(QStringLiteral("EigenSysteme/Mein.system")).size(), 40);
    EXPECT_FALSE(folder.exists(QStringLiteral("EigenSysteme/mein.gar")));
    EXPECT_EQ(INI_FUNC_sGetString("GARANTIE", "Mindestgarantie", "", path), "");
    EXPECT_EQ(INI_FUNC_sGetString("NOTIZ", "Text", "", path), "bleibt");
    EXPECT_EQ(INI_FUNC_nGetLong("ECKDATEN", "Tippreihen Rest", 0, path), 3);
    EXPECT_EQ(systems::siblingPath(QStringLiteral("C:\\A.B\\X.system"), QStringLiteral(".GAR")), "C:\\A.B\\X.GAR");
    EXPECT_EQ(systems::siblingPath(QStringLiteral("C:\\A.B\\X"), QStringLiteral(".GAR")), "C:\\A.B\\X.GAR");
}

TEST(SystemFile, StoredRowCountMustFitTheFile)
{
    kvtest::TempProgramFolder folder(false);
    folder.writeFile(QStringLiteral("S.SYSTEM"), systemBytes({1, 2, 3}, 1, 1));
    const QString path = folder.file(QStringLiteral("S.SYSTEM"));
    folder.writeText(QStringLiteral("S.INI"), QStringLiteral("[ECKDATEN]\nTippreihen Rest=3\n"));
    EXPECT_EQ(systems::checkedRowCount(path), 3);
    // A count written wrong (such as a 16-bit overflow) is refused.
    folder.writeFile(QStringLiteral("T.SYSTEM"), systemBytes({1, 2, 3}, 1, 1));
    folder.writeText(QStringLiteral("T.INI"), QStringLiteral("[ECKDATEN]\nTippreihen Rest=-3\n"));
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("passt nicht zur Systemdatei"));
    EXPECT_FALSE(systems::checkedRowCount(folder.file(QStringLiteral("T.SYSTEM"))));
}
