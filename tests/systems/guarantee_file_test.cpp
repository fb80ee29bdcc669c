/*
 * Checks how win cases are stored per view in a system's guarantee file, and how the texts per
 * rank are settled, loaded and reset. The file tests encode or store views, read them back and
 * compare, also with damaged bytes and failing writes. The text tests work on program globals:
 * they set the inputs, call a function and compare what it leaves there. Since those globals
 * outlive a test, the inputs have to be set before the call.
 */
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"

#include "app/wiring.h"
#include "core/bettype_values.h"
#include "filters/block_filter_ops.h"
#include "tipfiles/tip_data_reset.h"
#include "filters/difference_filter.h"
#include "filters/pipeline.h"
#include "filters/probability_filter.h"
#include "filters/sequence_filter.h"
#include "filters/sign_filter.h"
#include "tipfiles/tipfiles_state.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "systems/guarantee_file.h"
#include "systems/guarantee_state.h"
#include "systems/guarantee_texts.h"

#include <gtest/gtest.h>
#include <cerrno>
#include <functional>

using namespace systems;

namespace {

// The counts are indexed by rank, so element 0 belongs to no rank and stays 0 in these tests.
WinCase winCase(int cls, std::array<std::int32_t, 8> counts, int frequency)
{
    WinCase w;
    w.classValue = cls;
    w.counts = counts;
    w.frequency = frequency;
    return w;
}

// The two win cases of rows 11, 00 and 22 of two three-ways.
const std::vector<WinCase> kExample = {winCase(0, {0, 0, 2, 1, 0, 0, 0, 0}, 6),
                                       winCase(0, {0, 1, 0, 2, 0, 0, 0, 0}, 3)};

QByteArray hex(const char* h) { return QByteArray::fromHex(h); }

} // namespace

// The size is 5 bytes for each of the 5 views, used or empty, plus 20 for each win case: 25 + 2 *
// 20 = 65.
TEST(GuaranteeFile, WorkedExampleIs65BytesAndReadsBack)
{
    GuaranteeFile f;
    f.views[1] = kExample;
    const QByteArray bytes = encodeGuaranteeFile(f);
    EXPECT_EQ(bytes, hex("0102000000" "0200000000" "0300000000" "0400000000" "0500000000"
                         "0001000000" "0200000000" "0000000000" "0006000000"
                         "0102000000" "0000000000" "0000000000" "0003000000"));
    GuaranteeFile back;
    QString reason;
    ASSERT_TRUE(parseGuaranteeFile(bytes, back, reason));
    // The total is not among the stored cases' fields; 9 is the sum of the frequencies 6 and 3.
    const GuaranteeTable t = viewTable(back, 1);
    ASSERT_EQ(t.cases.size(), 2u);
    EXPECT_EQ(t.cases[0].frequency, 6);
    EXPECT_EQ(t.cases[1].frequency, 3);
    EXPECT_EQ(t.total, 9);
    // Encoding the parsed file again must give the same bytes, which also covers fields that the
    // checks above don't look at.
    EXPECT_EQ(encodeGuaranteeFile(back), bytes);
}

TEST(GuaranteeFile, NegativeCountsOrFrequenciesAreRefusedAsDamaged)
{
    // The worked example with one field of the first win case made negative.
    const char* const header = "0102000000" "0200000000" "0300000000" "0400000000" "0500000000";
    // Header and second case stay as in the worked example, so each variant still has 65 bytes and
    // can't be refused for its length.
    const char* const secondCase = "0102000000" "0000000000" "0000000000" "0003000000";
    const struct {
        const char* what;
        const char* firstCase;
    } cases[] = {
        {"frequency", "0001000000" "0200000000" "0000000000" "00FAFFFFFF"},
        {"rank 3 count", "00FFFF0000" "0200000000" "0000000000" "0006000000"},
        {"rank 6 count", "0001000000" "020000FFFF" "0000000000" "0006000000"},
        {"rank 7 count", "0001000000" "0200000000" "00FFFFFFFF" "0006000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GuaranteeFile f;
        QString reason;
        EXPECT_FALSE(parseGuaranteeFile(hex(header) + hex(c.firstCase) + hex(secondCase), f, reason));
        // The reason has to name the sign; a refusal on other grounds would not prove this check.
        EXPECT_TRUE(reason.contains(QStringLiteral("negative"))) << reason.toStdString();
    }
}

TEST(GuaranteeFile, StoringAViewKeepsTheOthersAndReplacesItsBlock)
{
    kvtest::TempProgramFolder folder(false);
    folder.writeFile("SYS/ABC.SYSTEM", QByteArray(30, '\0'));
    folder.writeFile("SYS/abc.gar", QByteArray());
    // The sibling is found whatever its case.
    const QString gar = guaranteeFilePath(folder.file("SYS/ABC.SYSTEM"));
    EXPECT_TRUE(gar.endsWith("SYS/abc.gar"));
    // Only the path found is kept. With the empty file gone, the first store below has to create
    // the file itself.
    ASSERT_TRUE(platform::removeFile(gar));

    // Values at the edges: 32767 is the largest signed 16-bit number, 96096 needs a wider field,
    // and the last case has no hits at all but still a frequency.
    const std::vector<WinCase> big = {winCase(1, {0, 1, 30, 420, 3640, 21840, 32767, 96096}, 7),
                                      winCase(2, {0, 0, 0, 0, 0, 0, 0, 1}, 5), winCase(3, {}, 1)};
    ASSERT_TRUE(storeGuaranteeView(gar, 1, kExample));
    EXPECT_EQ(folder.readFile("SYS/abc.gar").size(), 65);
    ASSERT_TRUE(storeGuaranteeView(gar, 2, big));
    ASSERT_TRUE(storeGuaranteeView(gar, 5, kExample));
    // View 3 is stored after view 5, so its cases must reach their own view whatever the order of
    // the calls, and view 4 must stay empty.
    ASSERT_TRUE(storeGuaranteeView(gar, 3, big));
    GuaranteeFile f;
    ASSERT_EQ(readGuaranteeFile(gar, f), GuaranteeFileRead::Ok);
    EXPECT_EQ(f.views[1].size(), 2u);
    EXPECT_EQ(f.views[3].size(), 3u);
    EXPECT_EQ(f.views[4].size(), 0u);
    EXPECT_EQ(f.views[5].size(), 2u);
    EXPECT_EQ(f.views[2][0].counts, big[0].counts);
    EXPECT_EQ(f.views[5][1].frequency, 3);

    // A shorter block leaves nothing of the old one.
    ASSERT_TRUE(storeGuaranteeView(gar, 3, {kExample[0]}));
    // Views 1, 2, 3 and 5 now hold 2, 3, 1 and 2 cases: 25 bytes for the views plus 8 * 20 for the
    // cases, 185 in all. Bytes left over from the three old cases of view 3 would make the file
    // longer.
    EXPECT_EQ(folder.readFile("SYS/abc.gar").size(), 5 * (5 + 4 * (2 + 3 + 1 + 2)));
}

TEST(GuaranteeFile, FailuresKeepTheOldFileAndAreReported)
{
    kvtest::TempProgramFolder folder(false);
    const QString gar = folder.file("T.GAR");
    ASSERT_TRUE(storeGuaranteeView(gar, 1, kExample));
    const QByteArray before = folder.readFile("T.GAR");

    kvtest::MessageBoxResponder boxes;
    // One message for each failure below, in the order they are provoked: the count too large, the
    // failed save, the damaged file.
    boxes.expect("zu groß").expect("Fehler beim Speichern").expect("beschädigt");
    // Rank 3 beyond the file's 16-bit field.
    EXPECT_FALSE(storeGuaranteeView(gar, 2, {winCase(0, {0, 0, 0, 40000, 0, 0, 0, 0}, 1)}));
    // Only the rename step reports an error; 0 lets the other steps go on. The hook is global, so
    // it is taken out again before the file is written below.
    platform::setFileFaultForTest([](platform::FileStep s, const QString&) {
        return s == platform::FileStep::Rename ? EIO : 0;
    });
    EXPECT_FALSE(storeGuaranteeView(gar, 2, kExample));
    platform::setFileFaultForTest({});
    // Compared after both failed stores, so neither the refused count nor the broken rename may
    // have changed a byte.
    EXPECT_EQ(folder.readFile("T.GAR"), before);

    // One byte short of the 65 that the file needs.
    folder.writeFile("T.GAR", before.left(64));
    GuaranteeFile f;
    EXPECT_EQ(readGuaranteeFile(gar, f), GuaranteeFileRead::Damaged);
    // A damaged file hands out no cases, not even those that could still be read.
    EXPECT_TRUE(f.views[1].empty());
}

// Element 0 is the minimum guarantee, the first rank at 100,00%. In the first case that is rank 2.
// In the second the limit of 4 ranks turns ranks 5 to 7 into dashes and no rank is left at
// 100,00%, hence <keine>. Unknown shares move the word to element 0 and leave dashes behind.
TEST(GuaranteeTexts, SettlingFollowsWaysAndTheBetTypesRanks)
{
    struct Case {
        int ways;
        bool limit;
        RankTexts in, out;
    } cases[] = {
        {2, false, {"", "50,00%", "100,00%", "100,00%", "-", "-", "-", "-"},
         {"2. Rang", "50,00%", "100,00%", "100,00%", "-", "-", "-", "-"}},
        {8, true, {"", "10,00%", "20,00%", "30,00%", "40,00%", "50,00%", "60,00%", "70,00%"},
         {"<keine>", "10,00%", "20,00%", "30,00%", "40,00%", "-", "-", "-"}},
        {8, false, {"", "unbek.", "unbek.", "unbek.", "unbek.", "unbek.", "unbek.", "unbek."},
         {"unbek.", "-", "-", "-", "-", "-", "-", "-"}},
    };
    g_WETTART_iAnzRaenge = 4;
    for (const Case& c : cases) {
        g_GARANTIE_nAnzWege = c.ways;
        guaranteeState.rankLimit = c.limit;
        g_GARANTIE_sProRang = c.in;
        GARANTIE_Mindestgarantie_Ermitteln();
        EXPECT_EQ(g_GARANTIE_sProRang, c.out);
        EXPECT_EQ(g_GARANTIE_sMindestgarantie, c.out[0]);
    }
}

TEST(GuaranteeTexts, SystemSettingsAreRepairedOnlyWhenNeeded)
{
    kvtest::TempProgramFolder folder(false);
    g_GARANTIE_nAnzWege = 9;
    // These settings agree with each other: rank 3 is the first at 100,00% and is also named as
    // the minimum guarantee. Reading them must therefore leave the file byte for byte as it was.
    folder.writeText("S.INI", "[GARANTIE]\r\nPro Rang=3. Rang;1,00%;2,00%;100,00%;100,00%;-;-;-\r\n"
                              "Mindestgarantie=3. Rang\r\n");
    const QByteArray before = folder.readFile("S.INI");
    GARANTIE_Garantie_Daten_Einlesen(folder.file("S.SYSTEM"));
    EXPECT_EQ(folder.readFile("S.INI"), before);
    EXPECT_EQ(g_GARANTIE_sProRang[3], "100,00%");

    // Without the guarantee section the texts become unknown, and this time they are also written
    // back to the file.
    folder.writeText("S.INI", "[STRUKTUR]\r\n");
    GARANTIE_Garantie_Daten_Einlesen(folder.file("S.SYSTEM"));
    EXPECT_EQ(g_GARANTIE_sMindestgarantie, "unbek.");
    EXPECT_TRUE(folder.readText("S.INI").contains("Pro Rang=unbek.;-;-;-;-;-;-;-\r\nMindestgarantie=unbek."));
}

TEST(GuaranteeTexts, TipResetAndSystemOrigin)
{
    // The reset acts on the tip's texts and the transfer brings them into the general ones, so the
    // comparison covers both calls. Element 0 is empty here, not unknown, because nothing has been
    // settled yet.
    GARANTIE_Tippgarantie_Zurücksetzen();
    GARANTIE_Tippgarantie_Übertragen(true);
    EXPECT_EQ(g_GARANTIE_sProRang, (RankTexts{"", "unbek.", "unbek.", "unbek.", "unbek.", "unbek.", "unbek.", "unbek."}));

    kvtest::TempProgramFolder folder(false);
    // The byte 0x11 at offset 11 is the 17 in the expected text.
    QByteArray sys = QByteArray(10, '\0') + hex("0011000000") + QByteArray(20, '\0');
    folder.writeFile("O.SYSTEM", sys);
    g_GARANTIE_sPfad = folder.file("O.SYSTEM");
    EXPECT_EQ(GARANTIE_FUNC_sSystemUrsprung(), "Eigensystem von User 17");
    // The path stays the same and only the contents change, so the second call has to read the
    // file again.
    folder.writeFile("O.SYSTEM", QByteArray(25, '\0'));
    EXPECT_EQ(GARANTIE_FUNC_sSystemUrsprung(), "Fehler");
}

// Whatever changes the tip's rows leaves its guarantee unknown.
TEST(GuaranteeTexts, ResetsOfTheTipsRowsMakeItsGuaranteeUnknown)
{
    using filters::noContext;
    // The name is printed when a comparison fails, to show which reset left the old texts
    // standing.
    const std::pair<const char*, std::function<void()>> resets[] = {
        {"all tip data", [] { TIPP_Alle_Tippdaten_Initialisieren(); }},
        {"from the plan", [] { FILTERUNG_FUNC_logTippZurücksetzenAb(noContext(), QStringLiteral("TP")); }},
        {"from the rank reduction", [] { FILTERUNG_FUNC_logTippZurücksetzenAb(noContext(), QStringLiteral("RK")); }},
        {"tip signs", [] { TZ_Tippergebnisse_Zurücksetzen(noContext(), QStringLiteral("1")); }},
        {"base tip", [] { GT_Tippergebnisse_Zurücksetzen(noContext(), QStringLiteral("1")); }},
        {"sequences", [] { SQ_Tippergebnisse_Zurücksetzen(noContext(), QStringLiteral("1")); }},
        {"differences", [] { DF_Tippergebnisse_Zurücksetzen(noContext(), QStringLiteral("1")); }},
        {"probabilities", [] { WQ_Tippergebnisse_Zurücksetzen(noContext(), QStringLiteral("1")); }},
    };
    for (const auto& [name, reset] : resets) {
        app::resetProgramState();
        // Known texts are set anew for each entry. Otherwise the unknown ones left by the reset
        // before would let a reset that does nothing pass.
        g_TIPP_sGarantieProRang = {"2. Rang", "87,50%", "100,00%", "100,00%", "100,00%", "-", "-", "-"};
        reset();
        EXPECT_EQ(g_TIPP_sGarantieProRang, (RankTexts{"", "unbek.", "unbek.", "unbek.", "unbek.", "unbek.", "unbek.", "unbek."}))
            << name;
    }
}
