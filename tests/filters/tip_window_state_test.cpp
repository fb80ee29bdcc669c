// The tip window's decisions without the window: rank order, results present, the save
// question, the counts panel, the success panel and the program-function captions.
#include "filter_fixture.h"

#include "bettypes/bettype_context.h"
#include "filters/tip_window_state.h"
#include "shell/main_menu.h"

#include <QRegularExpression>

#include <algorithm>

using namespace kvtest;
using namespace filters;

namespace {

// Sets 13 games with "0" as the sign of the draw, which lets plans written with X or with 0 be
// treated alike.
class TipWindowState : public FilterTest {
protected:
    void SetUp() override
    {
        // The base setup runs first so that nothing it sets can overwrite the values below.
        FilterTest::SetUp();
        g_WETTART_sLandKZ = QStringLiteral("DE");
        g_WETTART_iAnzSpiele = 13;
        setDerivedBetTypeValues(QStringLiteral("0"));
    }
};

} // namespace

// Gives each game one rank from 1 to 13: banks before two-ways before three-ways, then by sign
// pattern, and for equal patterns by game number. Games 2, 9 and 12 hold the same "1" and so take
// ranks 1, 2 and 3.
TEST_F(TipWindowState, RankOrderFromBaseTips)
{
    // Index 0 is a filler, as games count from 1. "X2" in game 3 is read as "02" and gets rank 8.
    // "210" in game 1 matches no ranked pattern and waits until rank 12, just ahead of the empty
    // game 6 with 13.
    const char* const tipsText[14] = {"", "210", "1", "X2", "102", "0", "", "10", "2", "1", "21", "021", "1", "12"};
    for (int g = 1; g <= 13; ++g) {
        g_TIPPPLAN_sGrundtipp[g] = QString::fromLatin1(tipsText[g]);
        // The ways of a game are the length of its tip: 1 for a bank, 3 for a three-way, 0 for the
        // empty game. Both arrays have to agree before the ranking runs.
        g_TIPP_iWegeJeSpiel[g] = int(g_TIPPPLAN_sGrundtipp[g].size());
    }
    TIPP_Rangfolge_Aus_Grundtipp_Errechnen();
    // Banks 1 (games 2, 9, 12), draw (5), 2 (8); two-ways 10 (7), 12 (13), 02 (3), 21 (10);
    // three-ways 102 (4), 021 (11); then "210" (beyond 13) and the empty game, in game order.
    const char* const expected[14] = {"", "12", "1", "8", "10", "4", "13", "6", "5", "2", "9", "11", "3", "7"};
    for (int g = 1; g <= 13; ++g)
        EXPECT_EQ(g_TIPPPLAN_sRangfolge[g], QString::fromLatin1(expected[g])) << g;
}

TEST_F(TipWindowState, AllResultsPresent)
{
    QStringList cells;
    for (int g = 1; g <= 13; ++g)
        cells << QStringLiteral("1");
    EXPECT_TRUE(TIPP_FUNC_logAlleErgebnisseVorhanden(cells));
    // The list counts from 0, so entry 6 is game 7. One missing result is enough for a no, whether
    // it is a blank or, further down, a null string.
    cells[6] = QStringLiteral(" ");
    EXPECT_FALSE(TIPP_FUNC_logAlleErgebnisseVorhanden(cells));
    cells[6] = QString();
    EXPECT_FALSE(TIPP_FUNC_logAlleErgebnisseVorhanden(cells));
}

// Missing rows bring a question even when nothing was changed, and a check-only call stays silent
// even when tip and results were. Otherwise a changed tip alone saves the tip, while changed
// results save tip and results together.
TEST_F(TipWindowState, SaveQuestionDecisions)
{
    SaveState base;
    // Ten played rows, because a count of 0 is a case of its own that offers to reset and create
    // the rows.
    base.played = 10;
    base.name = QStringLiteral("Test");
    base.archiveName = QStringLiteral("DE13-SPIELPLAN-2026-11");
    base.weekYear = QStringLiteral("11/2026");
    base.reason = QStringLiteral("Soll das Programm vorerst noch nicht verlassen werden,");

    // The rows below are filled by position, so a new field needs its value at the same place in
    // each of them.
    struct Case {
        const char* what;
        bool incomplete, onlyCheck, results, changed, exists, archive;
        int played;
        bool ask;
        QString title;
        SaveQuestion::OnYes onYes;
    } cases[] = {
        {"incomplete", true, false, false, false, true, false, 10, true, "Tipp Test unvollständig", SaveQuestion::OnYes::CreateRows},
        {"none played", false, false, false, false, true, false, 0, true, "Tipp Test unvollständig", SaveQuestion::OnYes::ResetAndCreateRows},
        {"check only", false, true, true, true, true, false, 10, false, "", SaveQuestion::OnYes::Nothing},
        {"unchanged", false, false, false, false, true, false, 10, false, "", SaveQuestion::OnYes::Nothing},
        {"tip changed", false, false, false, true, false, false, 10, true, "Neuen Tipp speichern", SaveQuestion::OnYes::SaveTip},
        {"results, archive", false, false, true, false, true, true, 10, true, "Eingaben/Änderungen bei den Spielergebnissen speichern?", SaveQuestion::OnYes::SaveTipAndResults},
        {"results", false, false, true, false, true, false, 10, true, "Änderungen am Spielplan speichern?", SaveQuestion::OnYes::SaveTipAndResults},
        {"both, archive", false, false, true, true, false, true, 10, true, "Neuen Tipp und Eingaben/Änderungen am Spielplan speichern", SaveQuestion::OnYes::SaveTipAndResults},
        {"both", false, false, true, true, true, false, 10, true, "Tipp speichern", SaveQuestion::OnYes::SaveTipAndResults},
    };
    for (const Case& c : cases) {
        // A fresh copy per case, so no flag leaks into the next one.
        SaveState st = base;
        st.rowsIncomplete = c.incomplete;
        st.onlyCheck = c.onlyCheck;
        st.resultsChanged = c.results;
        st.tipChanged = c.changed;
        st.tipExists = c.exists;
        st.tipToArchive = c.archive;
        st.played = c.played;
        const SaveQuestion q = saveQuestion(st);
        EXPECT_EQ(q.ask, c.ask) << c.what;
        EXPECT_EQ(q.title, c.title) << c.what;
        // Cast to int so that a mismatch prints as a number.
        EXPECT_EQ(int(q.onYes), int(c.onYes)) << c.what;
        if (!c.ask) {
            // Where nothing is asked, the result is already yes and the caller may go on.
            EXPECT_TRUE(q.result) << c.what;
        }
    }

    SaveState st = base;
    st.name = QStringLiteral("TEST");
    st.resultsChanged = st.tipChanged = st.tipToArchive = true;
    // The lines are picked by index, so a line inserted into the question breaks these checks even
    // if the wording stays the same.
    EXPECT_EQ(saveQuestion(st).lines.at(1),
              QStringLiteral("Der neue Tipp TEST wird gespeichert, zusätzlich werden die Eingaben/Änderungen"));
    st.tipToArchive = false;
    const SaveQuestion both = saveQuestion(st);
    EXPECT_EQ(both.lines.at(2), QStringLiteral("Der Spielplan im Archiv: DE13-SPIELPLAN-2026-11 ist davon nicht betroffen."));
    EXPECT_EQ(both.lines.last(), QStringLiteral("Soll der Tipp TEST gespeichert werden?"));
}

// The way to the archive list that the question describes is a menu button and item the
// main menu really has.
TEST_F(TipWindowState, SaveQuestionNamesAMenuItemThatExists)
{
    // Both values are run because a changed tip leads to a different question than changed results
    // alone.
    for (const bool tipChanged : {false, true}) {
        SCOPED_TRACE(tipChanged);
        SaveState st;
        st.played = 10;
        st.name = QStringLiteral("TEST");
        st.weekYear = QStringLiteral("51/2026");
        st.resultsChanged = true;
        st.tipChanged = tipChanged;
        const QString text = saveQuestion(st).lines.join(u'\n');
        // The first capture is the button in square brackets, the second the item in single quotes
        // after it. [^']* also matches line breaks, so the two may stand on different lines of the
        // joined text.
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("Klicken Sie oben auf \\[([^\\]]+)\\][^']*'([^']+)'")).match(text);
        ASSERT_TRUE(m.hasMatch()) << text.toStdString();
        const auto& menu = shell::mainMenuDefinition();
        // Both searches begin at the second element, so the menu and the button's entries must
        // hold at least one; begin() + 1 on an empty list would be invalid.
        const auto button = std::find_if(menu.begin() + 1, menu.end(), [&m](const shell::MenuButton& b) { return b.caption == m.captured(1); });
        // Ends the test if no such button exists, because the next step reads the button's
        // entries.
        ASSERT_NE(button, menu.end()) << m.captured(1).toStdString();
        EXPECT_TRUE(std::any_of(button->entries.begin() + 1, button->entries.end(),
                                [&m](const shell::MenuEntry& e) { return e.caption.trimmed() == m.captured(2); }))
            << m.captured(2).toStdString();
    }
}

TEST_F(TipWindowState, SaveQuestionRunsTheAnswer)
{
    // Implements the window's interface with counters, so the question can run without real
    // saving.
    struct Window : SaveWindow {
        SaveState state;
        int saved = 0, results = 0;
        SaveState saveState() override { return state; }
        void saveTip() override { ++saved; }
        void saveResults() override { ++results; }
    } w;
    w.state.resultsChanged = true;
    w.state.name = QStringLiteral("T");
    // Above zero, since no played rows would bring the question about an incomplete tip instead.
    g_TIPP_nAnzTippsGespielt = 5;
    MessageBoxResponder boxes;
    // The answer is set up before the call because the message box opens inside it. Yes runs both
    // saves although the results alone were changed, as SaveTipAndResults demands.
    boxes.expect(QStringLiteral("Änderungen am Spielplan speichern?"), vbYes);
    EXPECT_TRUE(FILTERUNG_FUNC_logSpeicherAbfrage(w, QStringLiteral("x"), false));
    EXPECT_EQ(w.saved, 1);
    EXPECT_EQ(w.results, 1);
    // Cancel is the one answer that returns false, telling the caller to stay.
    boxes.expect(QStringLiteral("Änderungen am Spielplan speichern?"), vbCancel);
    EXPECT_FALSE(FILTERUNG_FUNC_logSpeicherAbfrage(w, QStringLiteral("x"), false));
    // No lets the caller go on like yes, but the tip is not saved again and its counter stays at
    // 1.
    boxes.expect(QStringLiteral("Änderungen am Spielplan speichern?"), vbNo);
    EXPECT_TRUE(FILTERUNG_FUNC_logSpeicherAbfrage(w, QStringLiteral("x"), false));
    EXPECT_EQ(w.saved, 1);
    // The last argument asks for a check only: true comes back with no box expected, though the
    // results still count as changed.
    EXPECT_TRUE(FILTERUNG_FUNC_logSpeicherAbfrage(w, QStringLiteral("x"), true));
}

// The counts run down step by step. Group 3 starts at 20000 - 1000 - 500 = 18500, loses 10 + 20 +
// 30 = 60 and leaves 18440. The last two removals, 40 and 50, bring after[5] to 18350.
TEST_F(TipWindowState, CountsPanel)
{
    setCounters(20000, {1000, 500, 10, 20, 30, 40, 50});
    TipCounts c = tipCounts();
    EXPECT_EQ(c.before[3], 18500);
    EXPECT_EQ(c.removedCount[3], -60);
    EXPECT_EQ(c.after[3], 18440);
    EXPECT_EQ(c.after[5], 18350);
    EXPECT_EQ(c.unit, QStringLiteral("Tipps"));
    EXPECT_EQ(c.unitWidth, 450);

    struct Case {
        int played;
        const char* unit;
    } units[] = {{10000, "Tipps"}, {9999, "Tippreihen"}, {1, "Tippreihe"}, {0, "Tippreihen"}};
    // The first counter also decides the unit: "Tipps" at 10000, "Tippreihen" at 9999, the
    // singular for 1 and the plural again for 0.
    for (const Case& u : units) {
        setCounters(u.played, {});
        EXPECT_EQ(tipCounts().unit, QString::fromLatin1(u.unit)) << u.played;
    }
}

TEST_F(TipWindowState, SuccessPanelAndCaptions)
{
    EXPECT_EQ(programFunctionCaption(1), QStringLiteral("&Tippzeich.- Filter "));
    // Three blocks with a selection add "[3]"; with none, the caption ends in a blank and has no
    // bracket.
    for (int b : {2, 5, 9})
        select(0, b, {1});
    EXPECT_EQ(programFunctionCaption(1), QStringLiteral("&Tippzeich.- Filter [3]"));

    g_BLOCKFILTER_iFilterArtNr = kKindTZ;
    g_BLOCKFILTER_iAktBlockNr[0] = 2;
    g_BLOCKFILTER_nGefiltert[0][2][1] = 1234;
    g_BLOCKFILTER_nGefiltert[0][2][6] = 5;
    // Lies in block 5, so it counts in the total but not for block 2: 1234 + 7 = 1241. The numbers
    // 1 and 2 of the last index share that row.
    g_BLOCKFILTER_nGefiltert[0][5][2] = 7;
    g_BLOCKFILTER_nGefiltertProBlock[0][2] = 1239;
    // Equals 1239 + 7; row 0 shows the stored sums, not the rows added up.
    g_TIPP_nAnzEntfTZ = 1246;
    SuccessPanel s = successPanel(1, 0);
    EXPECT_EQ(s.frameCaption, QStringLiteral("TZ-Filter-Erfolge"));
    EXPECT_EQ(s.blockCaption, QStringLiteral("Block 2"));
    EXPECT_EQ(s.unit[2], QStringLiteral("Tippzeichen-Folge"));
    EXPECT_EQ(s.block[1], QStringLiteral("-1.234 "));
    EXPECT_EQ(s.total[1], QStringLiteral("-1.241 "));
    EXPECT_EQ(s.block[0], QStringLiteral("-1.239 "));
    EXPECT_EQ(s.total[0], QStringLiteral("-1.246 "));

    // Layout of the sequence and difference filters: the difference row shows the block of the same number.
    g_BLOCKFILTER_iFilterArtNr = kKindSQ;
    g_BLOCKFILTER_nGefiltert[kKindDF][4][14] = 3;
    g_BLOCKFILTER_nGefiltert[kKindSQ][4][13] = 2;
    g_TIPP_nAnzEntfSQ = 2;
    // One more than the 3 removed in block 4, so the panel reports a deviation, stored total
    // before block sum: 4/3. The SQ total of 2 agrees with its block and is not reported.
    g_TIPP_nAnzEntfDF = 4;
    s = successPanel(3, 4);
    EXPECT_EQ(s.frameCaption, QStringLiteral("SP-Filter-Erfolge"));
    EXPECT_EQ(s.block[2], QStringLiteral("-3 "));
    EXPECT_EQ(s.block[1], QStringLiteral("-2 "));
    EXPECT_FALSE(s.blockVisible[0]);
    EXPECT_EQ(s.deviations, (QStringList{QStringLiteral("Abweichung DF"), QStringLiteral(" g_TIPP_nAnzEntfDF:4/3")}));

    // Function 5 belongs to the probability and odds filter, so the panel is left unfilled here.
    EXPECT_FALSE(successPanel(5, 4).filled);
}
