#include "systems_fixture.h"

#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"

#include "core/bettype_values.h"
#include "systems/guarantee_rows.h"
#include "systems/guarantee_run.h"
#include "systems/guarantee_state.h"
#include "tipfiles/rows_file.h"
#include "tipfiles/tipfiles_state.h"
#include "tipplan/row_matrix.h"

#include <gtest/gtest.h>

using namespace systems;

namespace {

QByteArray systemFile(const std::vector<std::int32_t>& rows, int W, int zw, int dw)
{
    QByteArray b;
    auto rec = [&](int byte, std::int32_t v) {
        const auto u = std::uint32_t(v);
        const char r[5] = {char(byte), char(u), char(u >> 8), char(u >> 16), char(u >> 24)};
        b.append(r, 5);
    };
    for (std::int32_t r : rows)
        rec(0, r);
    rec(0, 17);
    rec(0, 0);
    rec(0, 0);
    rec(0, 0);
    const char last[5] = {char(W), 4, 0, char(zw), char(dw)};
    b.append(last, 5);
    return b;
}

} // namespace

// Rows 111, 112 and 120 of three ways: position 1 a bank, 2 a two-way, 3 a three-way.
TEST(GuaranteeRows, SystemGivesItsDerivedPlanAndLeavesTheOpenTipAlone)
{
    kvtest::TempProgramFolder folder(false);
    g_WETTART_sTippzeichen[0] = "0";
    g_WETTART_iAnzSpiele = 13;
    g_WETTART_nAnzVollTipps = 1594323;
    folder.writeFile("S.SYSTEM", systemFile({1, 3, 8}, 3, 1, 1));
    GuaranteeRows r;
    ASSERT_EQ(loadSystemRows(core::noProgress(), folder.file("S.SYSTEM"), 3, r), RowsLoad::Ok);
    EXPECT_EQ(r.rows, (std::vector<std::int32_t>{1, 3, 8}));
    EXPECT_EQ(r.baseTips[1], "1");
    EXPECT_EQ(r.baseTips[2], "12");
    EXPECT_EQ(r.baseTips[3], "102");
    EXPECT_EQ(r.banks + 10 * r.twoWays + 100 * r.threeWays, 111);
    int outcomes = 0;
    for (std::size_t o = 1; o < r.states.size(); ++o)
        outcomes += isOutcomeState(r.states[o]);
    EXPECT_EQ(outcomes, 6);
    EXPECT_EQ(r.states[4], 255); // 1 0 1: the draw is no sign of position 2
    EXPECT_EQ(g_WETTART_iAnzSpiele, 13);
    EXPECT_EQ(g_WETTART_nAnzVollTipps, 1594323);

    // A row outside the full combination: the system reader refuses the file as damaged.
    kvtest::MessageBoxResponder boxes;
    boxes.expect("ist beschädigt");
    folder.writeFile("S.SYSTEM", systemFile({1, 28}, 3, 1, 1));
    EXPECT_EQ(loadSystemRows(core::noProgress(), folder.file("S.SYSTEM"), 3, r), RowsLoad::Failed);
}


TEST(GuaranteeRows, TipGivesPlayedRowsAndReducedOutcomes)
{
    kvtest::TempProgramFolder folder(false);
    // Two games: 1/0 and three-way; plan rows 1, 2, 3, 4, 5, 6.
    std::uint8_t states[10] = {255, 0, 7, 240, 0, 255, 0, 255, 255, 255};
    std::int32_t posNr[7] = {0, 1, 2, 3, 4, 5, 6};
    tipfiles::PlanRows plan{states, 1, posNr, 6};
    const char code[15] = {'A', '1', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    char planCode[15];
    std::copy(code, code + 15, planCode);
    planCode[0] = tipfiles::planCodeChar("10", u'0');
    planCode[1] = tipfiles::planCodeChar("102", u'0');
    tipfiles::Header h;
    h.games = 2;
    h.twoWays = 1;
    h.threeWays = 1;
    std::vector<std::uint8_t> bytes;
    tipfiles::encodeRowsFile(plan, tipfiles::kKindBytes, planCode, h, bytes);
    folder.writeFile("T.TIPP", QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));

    const auto before = g_TIPP_sGarantieProRang;
    GuaranteeRows r;
    ASSERT_EQ(loadTipRows(folder.file("T.TIPP"), 2, r), RowsLoad::Ok);
    EXPECT_EQ(r.rows, (std::vector<std::int32_t>{1, 4, 6}));
    EXPECT_EQ(std::vector<std::uint8_t>(r.states.begin() + 1, r.states.end()),
              (std::vector<std::uint8_t>{0, 7, 240, 0, 255, 0, 255, 255, 255}));
    EXPECT_EQ(g_TIPP_sGarantieProRang, before);
    EXPECT_TRUE(vvTipp.empty());

    kvtest::MessageBoxResponder boxes;
    boxes.expect("kann nicht gelesen werden").expect("existiert nicht");
    EXPECT_EQ(loadTipRows(folder.file("T.TIPP"), 3, r), RowsLoad::Failed);
    EXPECT_EQ(loadTipRows(folder.file("X.TIPP"), 2, r), RowsLoad::Failed);
}

// Base tips not written in the order 1, 0, 2 list their rows in another order than the row
// numbers: the rows file keeps the tip window's plan order, and the guarantee must read the
// played rows in that order, for every storage kind.
TEST(GuaranteeRows, TipRowsAreTakenInThePlanOrderOfTheTip)
{
    kvtest::TempProgramFolder folder(false);
    for (int kind : {tipfiles::kKindRuns, tipfiles::kKindBytes, tipfiles::kKindPositions}) {
        SCOPED_TRACE(kind);
        const std::vector<std::int32_t> played = systemstest::writeOutOfOrderTip(folder.file("T.TIPP"), kind);
        ASSERT_EQ(played.size(), 8u);
        GuaranteeRows r;
        ASSERT_EQ(loadTipRows(folder.file("T.TIPP"), 3, r), RowsLoad::Ok);
        EXPECT_EQ(r.rows, played);
    }
}

namespace {
// Asks for a cancel at its n-th poll (never with 0).
class CancellingProgress : public core::Progress {
public:
    explicit CancellingProgress(int at) : at_(at) {}
    bool cancelRequested() const override { return at_ > 0 && ++polls_ >= at_; }

private:
    int at_;
    mutable int polls_ = 0;
};
} // namespace

TEST(GuaranteeRun, StoresFileAndTextsOrNothingWhenCancelled)
{
    kvtest::TempProgramFolder folder(false);
    g_WETTART_sTippzeichen[0] = "0";
    g_WETTART_iAnzRaenge = 4;
    g_WETTART_iAnzSpiele = 13;
    // Rows 11, 00 and 22 of two three-ways.
    folder.writeFile("S.SYSTEM", systemFile({1, 5, 9}, 2, 0, 2));
    g_GARANTIE_sPfad = folder.file("S.SYSTEM");
    g_GARANTIE_iBasisSystemKZ = 4;
    g_GARANTIE_nAnzWege = 2;

    GuaranteeTable t;
    CancellingProgress cancel(1);
    EXPECT_EQ(computeAndStoreGuarantee(cancel, kViewNormal, false, t), RunResult::Cancelled);
    EXPECT_FALSE(folder.exists("S.GAR"));
    EXPECT_FALSE(folder.exists("S.INI"));

    CancellingProgress never(0);
    EXPECT_EQ(computeAndStoreGuarantee(never, kViewNormal, false, t), RunResult::Stored);
    EXPECT_EQ(folder.readFile("S.GAR").size(), 65);
    EXPECT_TRUE(folder.readText("S.INI").contains("Pro Rang=2. Rang;33,33%;100,00%;100,00%;-;-;-;-"));
    EXPECT_EQ(g_GARANTIE_nAnzDW, 2);
    EXPECT_EQ(g_WETTART_iAnzSpiele, 13);

    g_GARANTIE_iBasisSystemKZ = 1;
    EXPECT_EQ(computeAndStoreGuarantee(never, kViewNormal, false, t), RunResult::Skipped);
}

// An own system without its settings file: the guarantee run counts its sign structure and
// stores it with the guarantee, so that its [STRUKTUR] exists as after the system overview.
TEST(GuaranteeRun, SystemWithoutSettingsGetsItsStructureStored)
{
    kvtest::TempProgramFolder folder(false);
    g_WETTART_sTippzeichen[0] = "0";
    g_WETTART_iAnzRaenge = 4;
    g_WETTART_iAnzSpiele = 13;
    // Rows 111, 112 and 120 of three ways.
    folder.writeFile("S.SYSTEM", systemFile({1, 3, 8}, 3, 1, 1));
    g_GARANTIE_sPfad = folder.file("S.SYSTEM");
    g_GARANTIE_iBasisSystemKZ = 4;
    g_GARANTIE_nAnzWege = 3;
    GuaranteeTable t;
    ASSERT_EQ(computeAndStoreGuarantee(core::noProgress(), kViewNormal, false, t), RunResult::Stored);
    const QString ini = folder.readText("S.INI");
    // "1" three times at position 1, twice at 2, once at 3 (on average 2); "2" at 2 and 3.
    EXPECT_TRUE(ini.contains("[STRUKTUR]")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("Systemreihen Anzahl 1=2;3;2;1;")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("Systemreihen Anzahl 2=1;0;1;1;")) << ini.toStdString();

    // A stored structure is kept as it is.
    folder.writeText("S.INI", "[STRUKTUR]\r\nSystemreihen Anzahl 0=5;0;0;0\r\n");
    ASSERT_EQ(computeAndStoreGuarantee(core::noProgress(), kViewNormal, false, t), RunResult::Stored);
    const QString kept = folder.readText("S.INI");
    EXPECT_TRUE(kept.startsWith("[STRUKTUR]\r\nSystemreihen Anzahl 0=5;0;0;0\r\n")) << kept.toStdString();
    EXPECT_FALSE(kept.contains("Systemreihen Anzahl 1")) << kept.toStdString();
}
