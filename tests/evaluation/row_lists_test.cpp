#include "evaluation/row_lists.h"

#include "evaluation_fixture.h"
#include "platform/file_io.h"
#include "support/program_folder_fixture.h"
#include "tipplan/row_matrix.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace evaluation;

namespace {

// Three three-ways: 27 played rows; with the results 1, 1, 1 one row has 3 hits and six 2.
void threeWays(const QStringList& results)
{
    kvtest::evaluationTip({"102", "102", "102"}, 2, results);
    TIPPREIHEN_Treffertabelle_Aufbauen(fromFixtureList());
}

TEST(RowLists, SlipAndFieldWithOneRuleForZeroFields)
{
    struct Case {
        int p, F, slip, field;
    };
    for (const Case& c : {Case{25, 12, 3, 1}, Case{30, 12, 3, 6}, Case{25, 0, 3, 1}, Case{5, -3, 1, 5}, Case{4, 1, 4, 1}}) {
        const TrfRecord r = recordOf(c.p, c.F, 0, 7);
        EXPECT_EQ(r.nScheinNr, c.slip) << c.p << "/" << c.F;
        EXPECT_EQ(r.iTippfeld, c.field) << c.p << "/" << c.F;
    }
}

TEST(RowLists, RecordsAreSixteenLittleEndianBytesAndDamageIsRefused)
{
    const std::vector<TrfRecord> records = {recordOf(1, 12, 9, 258), recordOf(70000, 12, 13, 14348907)};
    const QByteArray bytes = encodeRecords(records);
    ASSERT_EQ(bytes.size(), 32);
    EXPECT_EQ(QByteArray(bytes.constData() + 12, 4), QByteArray("\x02\x01\x00\x00", 4));
    EXPECT_EQ(decodeRecords(bytes), records);
    EXPECT_FALSE(decodeRecords(bytes.left(31)).has_value());
    // The list file holds the same bytes, written straight from the records.
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/GEWINNREIHEN.TRF");
    ASSERT_TRUE(writeListFile(path, records));
    EXPECT_EQ(kvtest::readLocalFile(path), bytes);
    ASSERT_TRUE(writeListFile(path, {}));
    EXPECT_EQ(kvtest::readLocalFile(path), QByteArray());
}

TEST(RowLists, WinRowsByThresholdAndOrder)
{
    threeWays({"1", "1", "1"});
    std::vector<TrfRecord> r = selectWinRows(2, true, true, 12); // "mind." 2, by hits
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[0].iTreffer, 3);
    for (std::size_t i = 1; i < r.size(); ++i)
        EXPECT_EQ(r[i].iTreffer, 2);
    r = selectWinRows(2, true, false, 12); // "Scheine": running order
    for (std::size_t i = 1; i < r.size(); ++i)
        EXPECT_LT(r[i - 1].nLfdNr, r[i].nLfdNr);
    r = selectWinRows(2, false, true, 12); // "genau": one chance value
    EXPECT_EQ(r.size(), 6u);
    EXPECT_TRUE(selectWinRows(4, true, true, 12).empty());
    EXPECT_EQ(winNoRowsHint(0, false, "4"), "Es sind leider keine Treffer in den gespielten Tippreihen vorhanden!\r\n(Auswertung ab 4 Richtige)");
    EXPECT_EQ(winUnitText(1, 0), "Trefferreihe");
    EXPECT_EQ(winUnitText(2, 1), "Trefferchancen");
}

// Reading the plan's rows must not forget that their list is the row order: the filters'
// fast paths rely on it after an evaluation.
TEST(RowLists, ReadingTheRowsKeepsTheirListKnownAsTheRowOrder)
{
    threeWays({"1", "1", "1"});
    for (std::ptrdiff_t k = 1; k <= 27; ++k)
        ASSERT_EQ(std::as_const(vvPosNr)[k], k);
    vvPosNr.markIdentity(27);
    computeHitBalance(27, 0.5, fromFixtureList());
    selectWinRows(2, true, true, 12);
    EXPECT_EQ(vvPosNr.knownIdentity(), 27);
    vvPosNr[1] = 1; // a write forgets it
    EXPECT_EQ(vvPosNr.knownIdentity(), 0);
}

TEST(RowLists, OpenGamesListByChanceAndKeepTheHits)
{
    threeWays({"1", "", ""});
    const std::vector<TrfRecord> r = selectWinRows(3, true, true, 12);
    ASSERT_EQ(r.size(), 9u); // every row with sign 1 in game 1 can still reach 3
    EXPECT_EQ(r[0].iTreffer, 1);
    // The running number counts every played row, listed or not.
    int p = 0;
    for (int k = 1; k <= g_TIPP_nAnzKombiTippPlan; ++k) {
        ++p;
        if (vvTipp(vvPosNr[k], 1) == 1) {
            EXPECT_EQ(r[0].nPosNr, vvPosNr[k]);
            EXPECT_EQ(r[0].nLfdNr, p);
            break;
        }
    }
}

TEST(RowLists, ViewRowsAndSpecialEvaluation)
{
    threeWays({"1", "1", "1"});
    for (int k = 1; k <= 3; ++k)
        vvTipp.state(vvPosNr[k]) = 5; // removed by the tip-sign filter
    std::vector<std::int32_t> rows = listViewRows(6);
    EXPECT_EQ(rows.size(), 24u);
    EXPECT_EQ(listViewRows(5).size(), 3u);
    EXPECT_EQ(listViewRows(0).size(), 27u);
    const std::vector<TrfRecord> rec = specialEvaluation(rows, true, 0, 12); // prize ranks: hits above 1
    ASSERT_EQ(rows.size(), rec.size());
    for (std::size_t i = 0; i < rec.size(); ++i) {
        EXPECT_EQ(rec[i].nPosNr, rows[i]);
        EXPECT_GE(rec[i].iTreffer, 2);
    }
    std::vector<std::int32_t> all = listViewRows(0);
    EXPECT_EQ(specialEvaluation(all, false, 0, 12).size(), 8u); // exactly no hit: 2 x 2 x 2 rows
}

TEST(RowLists, ListFileIsWrittenWhole)
{
    kvtest::TempProgramFolder folder(false);
    const QString path = folder.path() + "/TIPPREIHEN.TRF";
    ASSERT_TRUE(writeListFile(path, {recordOf(30, 12, 11, 99)}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto back = decodeRecords(f.readAll());
    ASSERT_TRUE(back && back->size() == 1);
    EXPECT_EQ((*back)[0].nScheinNr, 3);
    EXPECT_EQ((*back)[0].iTippfeld, 6);
}

} // namespace

namespace {

// Winnings come from the hits, whatever the colours: the bonus of the Austrian bet type
// for games 1 to 5 right is paid with hit colouring switched off.
TEST(RowLists, WinningsOfARowFromItsHitsNeverFromColours)
{
    kvtest::evaluationTip({"1", "1", "1", "1", "1", "10"}, 2, {"1", "1", "1", "1", "1", "1"});
    g_WETTART_sLandKZ = "AT";
    g_WETTART_iAnzGewinnraenge = 5;
    for (int r = 1; r <= 5; ++r)
        g_SPIELPLAN_dGewinnquote[r] = 100.0 / r;
    TIPPREIHEN_Treffertabelle_Aufbauen(fromFixtureList(), false);
    g_TIPPREIHEN_dEinsatzFaktor = 2;
    std::vector<std::int32_t> rows = listViewRows(6);
    ASSERT_EQ(rows.size(), 2u);
    for (std::int32_t r : rows) {
        const std::uint8_t* row = vvTipp.row(r);
        const int h = rowHits(row, 6, g_TIPPREIHEN_iTrefferTab.data());
        const auto w = rowWinnings(row, h);
        ASSERT_TRUE(w.has_value());
        EXPECT_DOUBLE_EQ(*w, h == 6 ? 2 * 100.0 + 2 * 20.0 : 2 * 50.0 + 2 * 20.0) << h;
    }
    g_WETTART_sLandKZ = "DE";
    EXPECT_DOUBLE_EQ(*rowWinnings(vvTipp.row(rows[0]), 6), 200.0);
    EXPECT_FALSE(rowWinnings(vvTipp.row(rows[0]), 1).has_value()); // rank 6 is beyond the prize ranks
}

} // namespace
