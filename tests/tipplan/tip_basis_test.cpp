/*
 * Tests how a reduced system becomes the basis of a tip: its file is read, its rows are laid onto
 * the plan, and guarantee, origin and information texts are worked out. Most tests write small
 * system files into a temporary folder, set up matrix, plan and ranks in globals, call one
 * function and read the row states back, where 0 means played. Refused or missing systems are
 * checked by the message box, the lock flag and the calls noted by a view. The helpers systemFile,
 * systemRow and plan supply the input for this.
 */
#include "tips_fixture.h"

#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/startup_tables.h"
#include "filters/run_context.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "tipplan/plan_rows.h"
#include "tipplan/tip_basis.h"

#include <QtEndian>
#include <gtest/gtest.h>

using namespace tipstest;

namespace {

// A system file of our own: the rows as (state 0, row number), then the trailer.
QByteArray systemFile(const QList<int>& reihen, int twoWays, int dreiwege)
{
    QByteArray out;
    // A record is 5 bytes: one for the state and four for the row number, lowest byte first
    // whatever the machine's own order.
    auto record = [&](unsigned char a, std::int32_t nr) {
        out.append(char(a));
        char b[4];
        qToLittleEndian<std::int32_t>(nr, b);
        out.append(b, 4);
    };
    for (int r : reihen)
        record(0, r);
    // The trailer is 25 bytes, as long as five records: an empty record, 15 blanks and 5 bytes
    // with the ways. A file with one row has 30 bytes.
    record(0, 0);
    out.append(QByteArray(15, ' '));
    // One two-way and one three-way give the bytes 2, 4, 0, 1, 1: the sum first, the two single
    // counts last.
    const char ways[5] = {char(twoWays + dreiwege), 4, 0, char(twoWays), char(dreiwege)};
    out.append(ways, 5);
    return out;
}

// Row number of a system row in the full combination of its ways (sign values).
int systemRow(std::initializer_list<int> signs)
{
    // The signs are read as a number in base 3 and counted from 1. {1, 2} has the digits 0 and 2,
    // so its row is 0*3 + 2 + 1 = 3. The values index this table and must lie between 0 and 2.
    static const int digit[3] = {1, 0, 2}; // sign value -> digit
    int nr = 0;
    for (int v : signs)
        nr = nr * 3 + digit[v];
    return nr + 1;
}

// Builds the whole starting state. The matrix must come before the codes, because a build sets
// every state to 0, which would count as played. The ranks are written after setPlan, which
// initialises the plan again.
void plan(int n, std::initializer_list<const char*> baseTips, std::initializer_list<const char*> ranks)
{
    setBetType(n);
    ASSERT_TRUE(TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(n));
    allCodes(255); // as the reset of the plan stage leaves them
    setPlan(baseTips);
    int g = 0;
    for (const char* r : ranks)
        g_TIPPPLAN_sRangfolge[++g] = QString::fromUtf8(r);
}

// Notes the calls as words in the order they arrive; what it does not override, such as the state
// of the guarantee button, comes from BasisView itself.
struct RecordingView : tipplan::BasisView {
    QStringList calls;
    void lockTip() override { calls << "gesperrt"; }
    void switchOffRankReduction() override { calls << "RK aus"; }
    void enableRankReduction() override { calls << "RK frei"; }
};

} // namespace

TEST(TipBasis, SystemRowLaidOntoThePlanByRank)
{
    kvtest::TempProgramFolder ordner(false);
    // A system sign names a place in the base tip, not a result: 1 is its first sign, 0 the
    // second, 2 the third. The row {1, 2} takes the first of "10" and the third of "021", both 1,
    // which with the bank gives 111, row 1.
    ordner.writeFile(QStringLiteral("S.SYSTEM"), systemFile({systemRow({1, 2})}, 1, 1));
    plan(3, {"1", "10", "021"}, {"1", "2", "3"});
    ASSERT_TRUE(TIPPBASIS_System_Auf_Tipp_Umstellen(core::noProgress(), tipplan::noTipWindow(), ordner.file(QStringLiteral("S.SYSTEM"))));
    EXPECT_EQ(playedRows(), (QList<int>{1}));
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 1);
    EXPECT_EQ(g_TIPP_nAnzTippsVorZK, 1);
    EXPECT_EQ(g_TIPP_nAnzEntfGesamt, 0);
    EXPECT_EQ(g_TIPP_nAnzKombiTippPlan, 6); // the plan's rows, the rest of them 255
}

TEST(TipBasis, TipRowsAreTheSystemRowsMappedThroughTheRanks)
{
    kvtest::TempProgramFolder ordner(false);
    // System of two two-ways and one three-way, rows given as (column 1, 2, 3).
    ordner.writeFile(QStringLiteral("S.SYSTEM"),
                     systemFile({systemRow({1, 1, 1}), systemRow({1, 0, 2}), systemRow({0, 1, 0}),
                                  systemRow({0, 0, 2})},
                                 2, 1));
    // The three-way is game 1 but follows the last column by its rank.
    plan(4, {"102", "1", "21", "X1"}, {"4", "1", "2", "3"});
    ASSERT_TRUE(TIPPBASIS_System_Auf_Tipp_Umstellen(core::noProgress(), tipplan::noTipWindow(), ordner.file(QStringLiteral("S.SYSTEM"))));
    // Columns 1 and 2 belong to games 3 and 4, column 3 to game 1. The row {1, 0, 2} takes 2 from
    // "21", 1 from "X1" and 2 from "102"; with the bank in game 2 that is 2121.
    EXPECT_EQ(gespielt(), sortiert({"1120", "2121", "0110", "2111"}));
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 4);
}

TEST(TipBasis, GamesWithoutRankStillFollowASystemColumn)
{
    // Like the two extra games of a 15-game bet type: ranks only for the main games.
    kvtest::TempProgramFolder ordner(false);
    ordner.writeFile(QStringLiteral("S.SYSTEM"), systemFile({systemRow({1, 1}), systemRow({0, 2})}, 1, 1));
    plan(5, {"1", "10", "102", "2", "1"}, {"1", "2", "3", "", ""});
    ASSERT_TRUE(TIPPBASIS_System_Auf_Tipp_Umstellen(core::noProgress(), tipplan::noTipWindow(), ordner.file(QStringLiteral("S.SYSTEM"))));
    // {1, 1} takes the first signs of "10" and "102", giving 11121; {0, 2} takes the second and
    // the third, giving 10221.
    EXPECT_EQ(gespielt(), sortiert({"11121", "10221"}));

    // Ranks out of range or given twice are no column either.
    plan(5, {"1", "10", "102", "2", "1"}, {"1", "99", "3", "16", "1"});
    ASSERT_TRUE(TIPPBASIS_System_Auf_Tipp_Umstellen(core::noProgress(), tipplan::noTipWindow(), ordner.file(QStringLiteral("S.SYSTEM"))));
    EXPECT_EQ(gespielt(), sortiert({"11121", "10221"}));
}

TEST(TipBasis, RefusedSystemsLeaveTheRowsAlone)
{
    kvtest::TempProgramFolder ordner(false);
    // A "2" in the two-way's column is no sign of that game.
    ordner.writeFile(QStringLiteral("ZW2.SYSTEM"), systemFile({systemRow({2, 1})}, 1, 1));
    // 27 bytes do not divide into records of 5 bytes, which is reported as damaged.
    ordner.writeFile(QStringLiteral("KAPUTT.SYSTEM"), QByteArray(27, '\0'));
    plan(3, {"1", "10", "021"}, {"1", "2", "3"});
    // Code 9 is neither 0 for played nor the 255 set by plan(), so any write to the states would
    // be seen at the end.
    allCodes(9);
    kvtest::MessageBoxResponder boxes;
    // The four messages stand in the order of the four calls below: unsuitable, missing, damaged,
    // and a game without a base tip.
    boxes.expect(QStringLiteral("passt nicht zum Tippplan"))
        .expect(QStringLiteral("System fehlt"))
        .expect(QStringLiteral("beschädigt"))
        .expect(QStringLiteral("Spielvorhersage für Spiel Nr2fehlt"));
    EXPECT_FALSE(TIPPBASIS_System_Auf_Tipp_Umstellen(core::noProgress(), tipplan::noTipWindow(), ordner.file(QStringLiteral("ZW2.SYSTEM"))));
    EXPECT_FALSE(TIPPBASIS_System_Auf_Tipp_Umstellen(core::noProgress(), tipplan::noTipWindow(), ordner.file(QStringLiteral("FEHLT.SYSTEM"))));
    EXPECT_EQ(boxes.boxes()[1].buttons, vbFehlerHinweis);
    EXPECT_FALSE(TIPPBASIS_System_Auf_Tipp_Umstellen(core::noProgress(), tipplan::noTipWindow(), ordner.file(QStringLiteral("KAPUTT.SYSTEM"))));
    g_TIPPPLAN_sGrundtipp[2].clear();
    // The ways must be counted again after the base tip is emptied, since the counts kept from
    // setPlan still include game 2.
    TIPPPLAN_Wege_Zählen();
    EXPECT_FALSE(TIPPBASIS_System_Auf_Tipp_Umstellen(core::noProgress(), tipplan::noTipWindow(), ordner.file(QStringLiteral("ZW2.SYSTEM"))));
    for (int r = 1; r <= 27; ++r)
        ASSERT_EQ(vvTipp.state(r), 9);
}

TEST(TipBasis, BanksOnlyPlanIsItsOwnFullCombination)
{
    kvtest::TempProgramFolder ordner(false);
    g_SYSTEM_sStandardOrdner = ordner.path() + QStringLiteral("\\StandardSysteme\\");
    plan(3, {"1", "2", "1"}, {});
    // A reduced system of rank 3 is asked for, but a plan of banks has just one row, so the load
    // itself changes kind and rank to 1.
    g_TIPP_iBasisSystemart = 2;
    g_TIPP_iBasisGarantie = 3;
    RecordingView a;
    TIPPBASIS_Basissystem_Laden(a);
    EXPECT_EQ(g_TIPP_iBasisSystemart, 1);
    EXPECT_EQ(g_TIPP_iBasisGarantie, 1);
    EXPECT_EQ(g_TIPP_sUrsprung, "Vollsystem");
    EXPECT_TRUE(a.calls.contains("RK frei"));
    EXPECT_FALSE(a.guaranteeButtonEnabled()); // nothing to guarantee without ways
}

TEST(TipBasis, MissingSystemOfTheChosenRank)
{
    kvtest::TempProgramFolder ordner(false);
    g_SYSTEM_sStandardOrdner = ordner.path() + QStringLiteral("\\StandardSysteme\\");
    // The folder gets a system of rank 2 and none of rank 3, which is the rank both loads ask for.
    ordner.writeFile(QStringLiteral("StandardSysteme/S2-01-01.SYSTEM"), systemFile({1}, 1, 1));
    ordner.writeText(QStringLiteral("StandardSysteme/S2-01-01.INI"),
                     QStringLiteral("[ECKDATEN]\nAnzahl Zweiwege=1\nAnzahl Dreiwege=1\n"));
    EXPECT_EQ(tipplan::systemFile(2, 2, 1, 1), g_SYSTEM_sStandardOrdner + "S2-01-01.SYSTEM");

    // Without rows: the lower rank serves quietly.
    plan(3, {"1", "10", "102"}, {"1", "2", "3"});
    g_TIPP_iBasisSystemart = 2;
    g_TIPP_iBasisGarantie = 3;
    // This count decides between the two outcomes: at 0 the load may step down to rank 2, while
    // with 5 rows it keeps the chosen rank and locks the tip.
    g_TIPP_nAnzTippsVorTZ = 0;
    g_TIPP_logTippGesperrt = false;
    RecordingView a;
    TIPPBASIS_Basissystem_Laden(a);
    EXPECT_EQ(g_TIPP_sUrsprung, g_SYSTEM_sStandardOrdner + "S2-01-01.SYSTEM");
    EXPECT_FALSE(g_TIPP_logTippGesperrt);
    EXPECT_TRUE(a.calls.contains("RK aus"));
    for (int r = 1; r <= 7; ++r)
        EXPECT_EQ(g_SYSTEM_sGarantieProRang[r], "unbek.");

    // With rows: locked, and the message names the chosen rank.
    g_TIPP_nAnzTippsVorTZ = 5;
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Ausgewähltes Kürzungssystem ist nicht vorhanden"));
    // A second view keeps the calls of the first load out of this check.
    RecordingView b;
    TIPPBASIS_Basissystem_Laden(b);
    EXPECT_TRUE(g_TIPP_logTippGesperrt);
    EXPECT_TRUE(b.calls.contains("gesperrt"));
    EXPECT_EQ(boxes.last().text,
              "Es fehlt das Garantie-Kürzungssystem für den 3. Rang \r\n"
              "für 1 Zweiwege und 1 Dreiwege.\r\n\r\n"
              "Der Tipp kann deshalb nicht verändert werden! \r\n"
              "Die Gewinnauswertung kann jedoch durchgeführt werden! ");
    // The lock flag is global and would otherwise stay set for the tests that follow.
    g_TIPP_logTippGesperrt = false;
}

TEST(TipBasis, GuaranteeTexts)
{
    // From the first 100,00% on, every later entry becomes 100,00%, even the 98,00% behind it; the
    // 75,00% before it stays.
    std::array<QString, 8> t{"3. Rang", "75,00%", "100,00%", "98,00%", "unbek.", "-", "x", "y"};
    tipplan::guaranteeFrom100Percent(t);
    EXPECT_EQ(t[1], "75,00%");
    for (int r = 2; r <= 7; ++r)
        EXPECT_EQ(t[r], "100,00%");

    kvtest::TempProgramFolder ordner(false);
    // The same rule holds for values read from a settings file: rank 1 keeps 90,00%, and rank 7
    // becomes 100,00% although the file has a dash there.
    ordner.writeText(QStringLiteral("EIGEN/MEIN.INI"),
                     QStringLiteral("[GARANTIE]\nPro Rang=2. Rang;90,00%;100,00%;95,00%;-;-;-;-\n"));
    ordner.writeFile(QStringLiteral("EIGEN/MEIN.GAR"), QByteArray(25, '\0'));
    g_TIPP_iBasisSystemart = 4;
    // The origin names the system file, but the guarantee is found in the INI and GAR files of the
    // same base name; the system file itself is not written here.
    g_TIPP_sUrsprung = ordner.file(QStringLiteral("EIGEN/MEIN.SYSTEM"));
    tipplan::BasisView v;
    EXPECT_TRUE(TIPPBASIS_FUNC_logGarantieAnzeigen(v));
    EXPECT_EQ(g_SYSTEM_sGarantieProRang[1], "90,00%");
    EXPECT_EQ(g_SYSTEM_sGarantieProRang[7], "100,00%");
    g_TIPP_iBasisSystemart = 5;
    EXPECT_FALSE(TIPPBASIS_FUNC_logGarantieAnzeigen(v));
    EXPECT_EQ(g_SYSTEM_sGarantieProRang[2], "unbek.");
}

TEST(TipBasis, InformationTexts)
{
    EXPECT_EQ(tipplan::systemOriginText(4, QStringLiteral("C:\\X\\EigenSysteme\\MEINSYSTEM-07.SYSTEM")),
              "Basis-System: Meinsystem-07");
    EXPECT_EQ(tipplan::systemOriginText(2, QStringLiteral("<KV3-ORDNER>\\StandardSysteme\\s3-04-02.SYSTEM")),
              "Basis-System: S3-04-02.SYSTEM");
    EXPECT_EQ(tipplan::systemOriginText(1, QString()), "Basis-System: Vollsystem");
    // A long name loses the "Basis-System: " in front and is cut to 40 characters: 26 letters, the
    // hyphen and 13 more.
    EXPECT_EQ(tipplan::systemOriginText(4, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ-ABCDEFGHIJKLMNOPQRSTUVWXYZ.SYSTEM")),
              "Abcdefghijklmnopqrstuvwxyz-Abcdefghijklm");
    EXPECT_EQ(tipplan::basisKindText(5), "Importier. Tipp");
    EXPECT_EQ(tipplan::basisRankText(3, QStringLiteral("C:\\S3.SYSTEM")), "3. Rang Gar.");
    EXPECT_EQ(tipplan::basisRankText(3, QStringLiteral("Import aus Datei")), "Garant. unbek");
    EXPECT_EQ(tipplan::basisRankText(6, QString()), "Garant. unbek");
    // Kind 2 uses columns 1 to 4 for the ranks 2 to 5, kind 3 columns 5 to 8. Kind 4 goes to
    // column 9, and 0 means that no column is marked.
    const struct { int kind, rank, column; } columns[] = {
        {1, 1, 0}, {2, 2, 1}, {2, 5, 4}, {2, 6, 0}, {3, 2, 5}, {3, 5, 8}, {4, 7, 9}, {5, 3, 5}, {0, 5, 0},
    };
    for (const auto& s : columns)
        EXPECT_EQ(tipplan::markedColumn(s.kind, s.rank), s.column) << s.kind << "/" << s.rank;
}

TEST(TipBasis, HintOnEditingAStoredTip)
{
    kvtest::TempProgramFolder ordner(false);
    g_MAIN_sProgrammIni = ordner.file(QStringLiteral("INI/KelvoraIII.INI"));
    ordner.writeText(QStringLiteral("INI/KelvoraIII.INI"), QStringLiteral("[ALLGEMEIN]\n"));
    EXPECT_FALSE(TIPPBASIS_Hinweis_Tippbearbeitung_Anzeigen(QStringLiteral("TZ"), false)); // no box

    kvtest::MessageBoxResponder boxes;
    // The answer is Yes with the check box ticked. The tick means "do not show again", so 0 is
    // stored; the reading below passes 1 as default, which proves that the 0 was written.
    boxes.expect(QStringLiteral("Info zur Bearbeitung"), vbYes, 1);
    EXPECT_TRUE(TIPPBASIS_Hinweis_Tippbearbeitung_Anzeigen(QStringLiteral("TP"), false));
    EXPECT_EQ(boxes.last().buttons, vbYesNo);
    EXPECT_TRUE(boxes.last().checkBox);
    EXPECT_TRUE(boxes.last().text.endsWith("gleich für die Bearbeitung freigeben?"));
    EXPECT_TRUE(boxes.last().text.contains("Zeitgewinn.\r\n\r\nAuf Wunsch"));
    EXPECT_EQ(INI_FUNC_iGetCheckBox(QStringLiteral("ALLGEMEIN"), QStringLiteral("Hinweis Tipp-Bearbeitung anzeigen"), 1,
                                    g_MAIN_sProgrammIni),
              0);
    // Switched off: no box any more.
    EXPECT_FALSE(TIPPBASIS_Hinweis_Tippbearbeitung_Anzeigen(QStringLiteral("TP"), true));
    EXPECT_EQ(boxes.count(), 1);
}

TEST(TipBasis, SystemInformationTable)
{
    const auto saved = g_SYSTEM_nSysInfoTab;
    g_SYSTEM_nSysInfoTab.fill(0);
    EXPECT_FALSE(tipplan::systemInfo().available);

    g_SYSTEM_nSysInfoTab[255] = 1;
    for (int m = 0; m <= 9; ++m)
        g_SYSTEM_nSysInfoTab(4, 2, m) = 100 + m;
    g_SYSTEM_nSysInfoTab(0, 0, 9) = 77;
    setBetType(13);
    // Four two-ways and two three-ways lead to the table entries (4, 2, m) filled above.
    setPlan({"10", "10", "10", "10", "102", "102", "1", "1", "1", "1", "1", "1", "1"});
    g_TIPP_iBasisSystemart = 2;
    g_TIPP_iBasisGarantie = 3;
    auto info = tipplan::systemInfo();
    EXPECT_EQ(info.markiert, 2);
    EXPECT_EQ(info.rows[0], 100);
    EXPECT_EQ(info.rows[8], 108);
    EXPECT_TRUE(info.rankText9.isEmpty());

    // An own system of unknown rank counts the tip's rows.
    g_TIPP_iBasisSystemart = 4;
    g_TIPP_iBasisGarantie = 0;
    // Row 9 takes the tip's own count of 1234 here instead of the 109 from the table.
    g_TIPP_nAnzTippsVorTZ = 1234;
    info = tipplan::systemInfo();
    EXPECT_EQ(info.rankText9, "?. Rg:");
    EXPECT_EQ(info.rows[9], 1234);
    g_TIPP_iBasisGarantie = 4;
    EXPECT_EQ(tipplan::systemInfo().rankText9, "4. Rg:");

    // Without a plan there are no ways, so the entry (0, 0, 0) is read, which the fill left at 0.
    setPlan({});
    EXPECT_EQ(tipplan::systemInfo().rows[0], 0);
    g_SYSTEM_nSysInfoTab = saved;
}
