// The sequence panel: the rule sentence, the possible range, the lengths that follow the
// game selection, the choice of "keine", the separation hint and the deletion of blocks.
#include "filter_fixture.h"

#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "filters/block_filter_panel.h"
#include "filters/sequence_files.h"
#include "filters/sequence_filter.h"
#include "filters/sequence_panel.h"
#include "bettypes/base_files.h"
#include "support/file_dialog_responder.h"
#include "support/filter_controls.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "support/ui_helpers.h"

using namespace filters;

// Checks the sentence and the range function on plain values first, then the range computation of
// the block frame on the global filter state. No panel is built for this.
TEST(SequenceRuleTest, SentenceUnderTheTable)
{
    struct Case { SequenceRule rule; const char* sentence; };
    // The fields are the number of games, whether the length is still to be chosen, the number of
    // selected sequences, the filter method, the mark for faulty bounds, and the two bounds. The
    // first four cases carry a minimum of 1 and still get a step or a notice: missing choices win
    // over bounds.
    const Case cases[] = {
        {{0, false, 1, 0, false, "1", ""}, "1. Schritt: Mindestens zwei Spiele auswählen"},
        {{1, false, 1, 0, false, "1", ""}, "- Für Sequenzenfilterung mind. 2 Spiele auswählen -"},
        {{5, true, 1, 0, false, "1", ""}, "2. Schritt: Sequenzengrösse(2er, 3er, ...)auswählen"},
        {{5, false, 0, 0, false, "1", ""}, "Es sind noch keine Sequenzen ausgewählt!"},
        {{5, false, 2, 0, true, "1", ""}, "- Fehler bei der MIN. oder MAX.-Eingabe -"},
        {{5, false, 2, 0, false, "", ""}, "- es sind noch keine MIN./MAX-Angaben eingegeben -"},
        {{5, false, 1, 2, false, "2", "2"}, "Reihe bleibt, wenn diese Sequenz genau 2x vorkommt"},
        {{5, false, 3, 1, false, "1", "3"}, "Alle gewählten SQ müssen 1-3x vorkommen"},
        {{5, false, 2, 0, false, "", "1"}, "Irgendeine der gewählten SQ darf max. 1x vorkommen"},
        {{5, false, 1, 0, false, "", "3"}, "Reihe bleibt, wenn diese Sequenz 3-mal vorkommt"},
        {{5, false, 2, 1, false, "", "0"}, "Alle ausgewählten SQ dürfen nicht vorkommen"},
        {{5, false, 2, 2, false, "4", ""}, "Irgendeine d. gewählten SQ muss min. 4x vorkommen"},
        {{5, false, 2, 0, false, "1", ""}, "Irgendeine d. gewählten SQ muss min. 1x vorkommen"},
    };
    // The literals are UTF-8 bytes, so fromUtf8 is needed for the umlauts to compare equal.
    for (const Case& c : cases)
        EXPECT_EQ(sequenceRuleSentence(c.rule), QString::fromUtf8(c.sentence)) << c.sentence;

    struct Range { int games, length; bool separate; int max; };
    // Separated sequences share no game, which gives 13 / 3 = 4 in whole numbers. Overlapping ones
    // may start at each game that leaves room: 13 - 3 + 1 = 11. Length 0 must give 0 and not reach
    // the division.
    const Range ranges[] = {{13, 3, true, 4}, {13, 3, false, 11}, {6, 6, true, 1}, {6, 6, false, 1}, {13, 0, true, 0}};
    for (const Range& r : ranges)
        EXPECT_EQ(sequenceRangeMax(r.games, r.length, r.separate), r.max) << r.games << " " << r.length;

    // The frame's range computation takes row 13 from the sequence block, for SQ only.
    kvtest::betType(7);
    kvtest::select(kKindSQ, 2, {1, 2, 3, 4, 5, 6, 7});
    g_SQ_iSequenzlänge[2] = 3;
    g_SQ_iSeparat[2] = 0;
    g_BLOCKFILTER_iFilterArtNr = kKindSQ;
    g_BLOCKFILTER_iAktBlockNr[kKindSQ] = 2;
    // The game selection is evaluated before the ranges, which depend on the number of chosen
    // games.
    FILTERUNG_Spielauswahl_Ermitteln(kKindSQ, 2);
    ASSERT_TRUE(BLOCKFILTER_Bereiche_Errechnen());
    // Seven games, length 3, overlapping: 7 - 3 + 1 = 5.
    EXPECT_EQ(g_BLOCKFILTER_iBereichMax[13], 5);
    EXPECT_EQ(g_BLOCKFILTER_sBereich[kKindSQ][2][13], "0...5");
    g_SQ_iSeparat[2] = 1;
    BLOCKFILTER_Bereiche_Errechnen();
    // The same block with separation: 7 / 3 = 2 in whole numbers.
    EXPECT_EQ(g_BLOCKFILTER_iBereichMax[13], 2);
    g_BLOCKFILTER_iFilterArtNr = kKindTZ;
    kvtest::select(kKindTZ, 1, {1, 2});
    g_BLOCKFILTER_iAktBlockNr[kKindTZ] = 1;
    FILTERUNG_Spielauswahl_Ermitteln(kKindTZ, 1);
    BLOCKFILTER_Bereiche_Errechnen();
    // Row 13 had 2 from the sequence block a moment ago. For a TZ block it must go back to 0 and
    // not keep that value.
    EXPECT_EQ(g_BLOCKFILTER_iBereichMax[13], 0);
}

namespace {

// Gives each test a block frame with a sequence panel on it, seven games, block 1 as the current
// SQ block and a program folder of its own.
class SequencePanelTest : public kvtest::FilterTest {
protected:
    void SetUp() override
    {
        FilterTest::SetUp();
        kvtest::plan({"1", "10", "102", "2", "0", "12", "1"});
        g_MAIN_sProgrammIni = folder.file(QStringLiteral("INI/KelvoraIII.INI"));
        // The INI file starts empty, so no stored answer can suppress the separation hint before a
        // test has switched it off.
        folder.writeFile(QStringLiteral("INI/KelvoraIII.INI"), QByteArray());
        g_BLOCKFILTER_iFilterArtNr = kKindSQ;
        g_BLOCKFILTER_iAktBlockNr[kKindSQ] = 1;
    }
    // Selects games 1 to count and deselects the rest up to 7. The count at index 0 is not written
    // here; taking over or showing the selection is left to the panel.
    void selectGames(int b, int count)
    {
        for (int g = 1; g <= 7; ++g)
            g_BLOCKFILTER_iSpielauswahl[kKindSQ][b][g] = g <= count ? 1 : 0;
    }

    // The order of these members matters: the panel is built on the frame and must come after it.
    // Destruction runs the other way round, so the panel goes first.
    kvtest::TempProgramFolder folder;
    BlockFilterPanel frame;
    SequencePanel panel{frame};
};

} // namespace

TEST_F(SequencePanelTest, LengthsFollowTheGameSelection)
{
    selectGames(1, 5);
    g_SQ_iSequenzlänge[1] = 5;
    // One sequence is ticked in each of the lengths 5, 4 and 3, to show which of them survive when
    // the games become fewer.
    g_SQ_iSequenzAuswahl[1][5][7] = g_SQ_iSequenzAuswahl[1][4][3] = g_SQ_iSequenzAuswahl[1][3][2] = 1;
    panel.SQ_Filterblock_Anzeigen(1);
    // Five games and length 5 leave room for one sequence, with or without separation.
    EXPECT_EQ(frame.cmdRange(13)->text(), "0...1");
    // isHidden is asked and not isVisible, because the window is not shown in the test: isVisible
    // would be false for a child of an unshown window even if it was not hidden itself.
    EXPECT_FALSE(filtercontrols::optSequenzenGroesse(panel, 5)->isHidden());
    // Each new selection asks the window to close its range preview.
    int previewCloses = 0;
    QObject::connect(&panel, &SequencePanel::previewCloseWanted, [&] { ++previewCloses; });

    // Five games down to three: lengths 5 and 4 lose their sequences and their options.
    selectGames(1, 3);
    panel.SQ_Spielauswahl_Übernehmen(1);
    EXPECT_EQ(previewCloses, 1);
    // The length falls from 5 to 3, the longest that three games can hold, and not to "keine".
    EXPECT_EQ(g_SQ_iSequenzlänge[1], 3);
    EXPECT_EQ(g_SQ_iSequenzAuswahl[1][5][7], 0);
    EXPECT_EQ(g_SQ_iSequenzAuswahl[1][4][3], 0);
    // Length 3 still fits, so its sequence stays while those of 5 and 4 are gone.
    EXPECT_EQ(g_SQ_iSequenzAuswahl[1][3][2], 1);
    EXPECT_TRUE(filtercontrols::optSequenzenGroesse(panel, 5)->isHidden());
    EXPECT_TRUE(filtercontrols::optSequenzenGroesse(panel, 4)->isHidden());
    EXPECT_FALSE(filtercontrols::optSequenzenGroesse(panel, 3)->isHidden());
    EXPECT_EQ(frame.cmdRange(13)->text(), "0...1");
    EXPECT_EQ(filtercontrols::lblEineMixAlle(panel)->text(), "- es sind noch keine MIN./MAX-Angaben eingegeben -");
    EXPECT_TRUE(filtercontrols::chkSeparierung(panel)->isEnabled());

    // One game: no length fits, the hint shows.
    selectGames(1, 1);
    panel.SQ_Spielauswahl_Übernehmen(1);
    EXPECT_EQ(previewCloses, 2);
    EXPECT_EQ(g_SQ_iSequenzlänge[1], 0);
    // The shortest sequence needs two games, so with one game no length is offered.
    for (int l = 2; l <= 6; ++l)
        EXPECT_TRUE(filtercontrols::optSequenzenGroesse(panel, l)->isHidden()) << l;
    EXPECT_FALSE(filtercontrols::lblSeqHinweis(panel)->isHidden());
    EXPECT_EQ(filtercontrols::lblEineMixAlle(panel)->text(), "- Für Sequenzenfilterung mind. 2 Spiele auswählen -");
    EXPECT_EQ(frame.cmdRange(13)->text(), "0...0");
    EXPECT_FALSE(filtercontrols::chkSeparierung(panel)->isEnabled()); // no length: not active
    EXPECT_TRUE(filtercontrols::optSequenzenGroesse(panel, 0)->isEnabled());
}

// A bound typed into row 13 of the block frame renews the sentence; other rows leave it.
TEST_F(SequencePanelTest, SentenceFollowsTheTypedBoundsOfItsRow)
{
    selectGames(1, 3);
    g_SQ_iSequenzlänge[1] = 3;
    g_SQ_iSequenzAuswahl[1][3][2] = 1;
    panel.SQ_Filterblock_Anzeigen(1);
    // The boxes are typed into one after the other, so bounds add up: when the minimum of row 13
    // gets its 1, the maximum already holds 1.
    const struct {
        QWidget* box;
        bool renewed;
    } cases[] = {{frame.txtMax(13), true}, {frame.txtMin(12), false}, {frame.txtMin(13), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        // A text that no rule yields. If it is still there after the typing, the sentence was not
        // renewed.
        filtercontrols::lblEineMixAlle(panel)->setText(QStringLiteral("alt"));
        kvtest::typeText(c.box, QStringLiteral("1"));
        // Built from what the frame holds after the typing. The sentence function has its own test
        // above, so this checks the moment of renewal and the values handed over.
        const SequenceRule rule{3, false, 1, g_SQ_iFiltermethode[1], frame.boundsMarkedFaulty(13), frame.minimumText(13),
                                frame.maximumText(13)};
        EXPECT_EQ(filtercontrols::lblEineMixAlle(panel)->text(), c.renewed ? sequenceRuleSentence(rule) : QStringLiteral("alt"));
    }
}

TEST_F(SequencePanelTest, ChoosingNoLengthAsksBeforeTheSequencesAreLost)
{
    selectGames(1, 6);
    g_SQ_iSequenzlänge[1] = 2;
    g_SQ_iSequenzAuswahl[1][2][4] = 1;
    panel.SQ_Filterblock_Anzeigen(1);
    const QString title = QStringLiteral("Achtung: Alle ausgewählten Sequenzen gehen verloren!");
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(title, vbNo);
        // 0 stands for "keine". One ticked sequence is enough to bring up the question.
        panel.SQ_Sequenzengrösse_Wählen(0);
        EXPECT_EQ(g_SQ_iSequenzlänge[1], 2);
        // After No the option of the old length has to be checked again, or the buttons would
        // contradict the stored length 2.
        EXPECT_TRUE(filtercontrols::optSequenzenGroesse(panel, 2)->isChecked());
        EXPECT_EQ(g_SQ_iSequenzAuswahl[1][2][4], 1);
    }
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(title, vbYes);
        panel.SQ_Sequenzengrösse_Wählen(0);
        EXPECT_EQ(g_SQ_iSequenzlänge[1], 0);
        EXPECT_EQ(g_SQ_iSequenzAuswahl[1][2][4], 0);
        EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[kKindSQ][1][0], 0); // the games went with it
    }
    // Without selected sequences: no question.
    selectGames(1, 6);
    // The Yes above also cleared the games, so they are selected again and taken over before a
    // length can be chosen.
    panel.SQ_Spielauswahl_Übernehmen(1);
    panel.SQ_Sequenzengrösse_Wählen(3);
    EXPECT_EQ(g_SQ_iSequenzlänge[1], 3);
    // Length 3 has no ticked sequence, so nothing would be lost and no answer is prepared for a
    // box.
    panel.SQ_Sequenzengrösse_Wählen(0);
    EXPECT_EQ(g_SQ_iSequenzlänge[1], 0);
}

TEST_F(SequencePanelTest, SeparationHintAndBlockDeletion)
{
    selectGames(1, 6);
    g_SQ_iSequenzlänge[1] = 3;
    panel.SQ_Filterblock_Anzeigen(1);
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Überlappende Sequenz-Ermittlung zulassen"), vbOK, 1);
        // setChecked does not emit clicked, so the handler is called directly after the box has
        // changed.
        filtercontrols::chkSeparierung(panel)->setChecked(false);
        panel.SQ_Separierung_Umschalten();
    }
    EXPECT_EQ(g_SQ_iSeparat[1], 0);
    // The answer to the hint is kept in the INI file. "0" there is why the next switch comes
    // without a box.
    EXPECT_EQ(INI_FUNC_sGetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Hinweis Separierung anzeigen"), QString(),
                                  g_MAIN_sProgrammIni, 255),
              "0");
    filtercontrols::chkSeparierung(panel)->setChecked(true);
    panel.SQ_Separierung_Umschalten(); // no box any more
    EXPECT_EQ(g_SQ_iSeparat[1], 1);

    // Deleting block 4 while block 1 is shown: No leaves it current; Yes clears it.
    selectGames(4, 6);
    g_SQ_iSequenzlänge[4] = 2;
    const QString one = QStringLiteral("Soll der Filterblock Nr. 4 des Sequenzenfilters gelöscht werden?");
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(one, vbNo);
        panel.SQ_Filterblöcke_Löschen(4, 4);
    }
    // The block is shown before the question is asked, so it stays current even after No, while
    // its settings are untouched.
    EXPECT_EQ(g_BLOCKFILTER_iAktBlockNr[kKindSQ], 4);
    EXPECT_EQ(g_SQ_iSequenzlänge[4], 2);
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(one, vbYes);
        panel.SQ_Filterblöcke_Löschen(4, 4);
    }
    EXPECT_EQ(g_SQ_iSequenzlänge[4], 0);
    // Block 1 lies outside the deleted range 4 to 4 and keeps its length.
    EXPECT_EQ(g_SQ_iSequenzlänge[1], 3);
}

TEST_F(SequencePanelTest, MenuSwitchesAlternatingAndAllSequences)
{
    // The alternating sequences have to be built before the panel can switch them on or off.
    SQ_Wechselsequenzen_Aufbauen();
    selectGames(1, 6);
    g_SQ_iSequenzlänge[1] = 3;
    g_SQ_iSequenzAuswahl[1][2][1] = 1; // another length holds a sequence
    panel.SQ_Filterblock_Anzeigen(1);
    // Menu items are counted from 1 here, but the action list from 0. The menu is looked up on
    // each call, so the result fits the menu as it was last built.
    auto item = [&](int i) { return filtercontrols::cmdWechselSeq(panel)->findChild<QMenu*>()->actions()[i - 1]; };
    {
        // One click: the six alternating sequences on, the minimum 1 given.
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Wechselsequenzen wurden aktiviert"));
        panel.SQ_Standard_Wechselsequenzen_Umschalten();
    }
    // Index 0 holds the number of selected sequences of the length.
    EXPECT_EQ(g_SQ_iSequenzAuswahl[1][3][0], 6);
    EXPECT_EQ(g_BLOCKFILTER_sMinimum[kKindSQ][1][13], "1");
    panel.SQ_Sequenzenmenü_Aufbauen();
    EXPECT_FALSE(item(1)->isEnabled());
    EXPECT_TRUE(item(2)->isEnabled());
    // The text mentions the two-game sequences because one of length 2 was ticked at the start,
    // beside the shown length 3.
    EXPECT_EQ(item(6)->text(), "Alle Sequenzen (auch die 2-er-Sequenzen) deaktivieren");
    EXPECT_TRUE(item(6)->isVisible());
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Wechselsequenzen wurden deaktiviert"));
        panel.SQ_Standard_Wechselsequenzen_Umschalten();
    }
    EXPECT_EQ(g_SQ_iSequenzAuswahl[1][3][0], 0);

    panel.SQ_Sequenzenmenü_Ausführen(4, QString());
    // Three signs on three games give 3 x 3 x 3 = 27 sequences.
    EXPECT_EQ(g_SQ_iSequenzAuswahl[1][3][0], 27);
    panel.SQ_Sequenzenmenü_Aufbauen();
    EXPECT_FALSE(item(4)->isEnabled());
    EXPECT_EQ(item(4)->text(), "Alle 3-er Sequenzen aktivieren");
    // A click on the rule label deselects the sequences of the shown length, as item 5 does.
    kvtest::click(filtercontrols::lblEineMixAlle(panel));
    EXPECT_EQ(g_SQ_iSequenzAuswahl[1][3][0], 0);
    // The click on the label cleared the shown length 3 but left the sequence of length 2. Item 6
    // below clears both.
    EXPECT_EQ(g_SQ_iSequenzAuswahl[1][2][1], 1);
    panel.SQ_Sequenzenmenü_Ausführen(6, QString());
    EXPECT_EQ(g_SQ_iSequenzAuswahl[1][3][0], 0);
    EXPECT_EQ(g_SQ_iSequenzAuswahl[1][2][1], 0);
    EXPECT_EQ(filtercontrols::lblEineMixAlle(panel)->text(), "Es sind noch keine Sequenzen ausgewählt!");
}

TEST_F(SequencePanelTest, SavesTheSelectionAsASequenceFile)
{
    selectGames(1, 6);
    g_SQ_iSequenzlänge[1] = 3;
    panel.SQ_Filterblock_Anzeigen(1);
    {
        kvtest::MessageBoxResponder boxes;
        // With no sequence selected the save ends in this message, before a file dialog is
        // answered.
        boxes.expect(QStringLiteral("Speicherung sinnlos"));
        panel.SQ_Sequenzenmenü_Ausführen(9, QString());
    }
    // Ticked out of order on purpose, so the ascending order in the file cannot come from the
    // order of ticking.
    for (int k : {20, 5, 11}) {
        g_SQ_iSequenzAuswahl[1][3][k] = 1;
        g_SQ_sSequenzZeichen[3][k] = QStringLiteral("S%1").arg(k);
    }
    folder.writeFile(QStringLiteral("SQ/ALT.TXT"), "alt\r\n");
    const QString path = folder.file(QStringLiteral("SQ/ALT.TXT"));
    kvtest::FileDialogResponder dialogs;
    // The first answer is ALT.TXT.txt, which does not exist. The question about an existing file
    // can come up for it just when the doubled ending is cut back to ALT.TXT.
    dialogs.answer(path + QStringLiteral(".txt")).answer(path);
    {
        // An existing file is kept when the user says No.
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Datei schon vorhanden"), vbNo);
        panel.SQ_Sequenzenmenü_Ausführen(9, QString());
    }
    EXPECT_EQ(dialogs.requests()[0].fileName, "KV-SQ-03-3");
    EXPECT_TRUE(dialogs.requests()[0].save);
    EXPECT_EQ(folder.readFile(QStringLiteral("SQ/ALT.TXT")), "alt\r\n");
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Datei schon vorhanden"), vbYes);
        boxes.expect(QStringLiteral("Sequenzen wurden gespeichert"));
        panel.SQ_Sequenzenmenü_Ausführen(9, QString());
    }
    EXPECT_EQ(folder.readFile(QStringLiteral("SQ/ALT.TXT")), "S5\r\nS11\r\nS20\r\n"); // ascending numbers
}

TEST_F(SequencePanelTest, TicksTheSequencesOfATextFile)
{
    // The first entry is empty because sequence numbers start at 1. X2 is number 6 and 22 number
    // 9.
    const char* signs[10] = {"", "11", "1X", "12", "X1", "XX", "X2", "21", "2X", "22"};
    for (int k = 1; k <= 9; ++k)
        g_SQ_sSequenzZeichen[2][k] = QString::fromLatin1(signs[k]);
    selectGames(1, 6);
    g_SQ_iSequenzlänge[1] = 2;
    panel.SQ_Filterblock_Anzeigen(1);
    folder.writeFile(QStringLiteral("BASEN/SYS-A.TXT"), "X2\r\n\r\n22\r\n");
    folder.writeFile(QStringLiteral("BASEN/SYS-B.TXT"), "X2\r\n1A\r\n");
    kvtest::FileDialogResponder dialogs;
    // The file with the wrong character is answered first, so the good one is read into a
    // selection that is still empty.
    dialogs.answer(folder.file(QStringLiteral("BASEN/SYS-B.TXT"))).answer(folder.file(QStringLiteral("BASEN/SYS-A.TXT")));
    bool cancel = false;

    // Any character other than a sign: the file is ignored silently.
    panel.SQ_Sequenzen_Aus_Textdatei_Ankreuzen(cancel);
    EXPECT_TRUE(cancel);
    // Number 6 is X2, the correct first line of that file. It stays unticked: one wrong character
    // refuses the file as a whole.
    EXPECT_EQ(g_SQ_iSequenzAuswahl[1][2][6], 0);
    panel.SQ_Sequenzen_Aus_Textdatei_Ankreuzen(cancel);
    EXPECT_EQ(dialogs.requests()[1].filter, "SYS*.TXT|*.TXT|");
    // X2 and 22 are ticked, and the empty line between them is passed over.
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(g_SQ_iSequenzAuswahl[1][2][k], k == 6 || k == 9 ? 1 : 0) << k;
    EXPECT_EQ(g_SQ_iSequenzAuswahl[1][2][0], 2);

    // Only the selected sequences shown: the message, nothing else.
    filtercontrols::optSequenzenAnzeigen(panel, 1)->setChecked(true);
    kvtest::MessageBoxResponder boxes;
    // Both prepared dialog answers are used up by now, so the message has to come before a file is
    // asked for.
    boxes.expect(QStringLiteral("Geht nur, wenn alle Sequenzen angezeigt werden"));
    panel.SQ_Sequenzen_Aus_Textdatei_Ankreuzen(cancel);
}

TEST_F(SequencePanelTest, LoadsASequenceFileAndRefusesADamagedOne)
{
    const char* signs = "1X2";
    for (int k = 1; k <= 27; ++k) {
        const int d = k - 1;
        // The number less one is written with three digits to the base 3, where 0, 1 and 2 stand
        // for 1, X and 2. For k = 6, d is 5, its digits are 0, 1, 2 and the sequence is 1X2.
        g_SQ_sSequenzZeichen[3][k] = QString(QChar(signs[d / 9])) + QChar(signs[d / 3 % 3]) + QChar(signs[d % 3]);
    }
    selectGames(1, 6);
    g_SQ_iSequenzlänge[1] = 3;
    panel.SQ_Filterblock_Anzeigen(1);
    // Four lines are sequence 1X2 (one cut to three characters), "12" is too short.
    const QByteArray content = "1X2\r\nABC\r\n102\r\n1022\r\n12\r\n";
    const SequenceFileScan scan = scanSequenceFile(QString::fromLatin1(content), 1, 3);
    EXPECT_EQ(scan.f, 4);
    EXPECT_EQ(scan.u, 3);
    EXPECT_EQ(scan.firstDuplicate, "'102'");
    EXPECT_EQ(scan.x, 1);
    EXPECT_EQ(scan.e, 5);
    // "12" has two characters where the length asks for three.
    EXPECT_EQ(scan.firstUnusable, "'12'");

    folder.writeFile(QStringLiteral("SQ/03/EINS.TXT"), content);
    const QString path = folder.file(QStringLiteral("SQ/03/EINS.TXT"));
    {
        kvtest::FileDialogResponder dialogs;
        dialogs.answer(path);
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Sequenzen wurden aktiviert"));
        panel.SQ_Sequenzenmenü_Ausführen(8, QString());
        EXPECT_EQ(dialogs.requests()[0].title, "Öffnen...");
        // The record is counted over the lines of the file from 1: "12" is the fifth.
        EXPECT_TRUE(boxes.boxes()[0].text.contains("benützbar ist. Dieser Inhalt steht im 5. Datensatz: '12'"));
    }
    EXPECT_EQ(g_SQ_iSequenzAuswahl[1][3][6], 1);
    {
        // All already selected: No keeps them, Yes deselects them.
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Sequenzen sind bereits aktiviert"), vbNo);
        // The path is handed over this time, so no file dialog takes part.
        panel.SQ_Sequenzenmenü_Ausführen(8, path);
        boxes.expect(QStringLiteral("Sequenzen sind bereits aktiviert"), vbYes);
        boxes.expect(QStringLiteral("Sequenzen wurden deaktiviert"));
        // Checked between the two answers: the No has kept sequence 6 selected.
        EXPECT_EQ(g_SQ_iSequenzAuswahl[1][3][6], 1);
        panel.SQ_Sequenzenmenü_Ausführen(8, path);
    }
    EXPECT_EQ(g_SQ_iSequenzAuswahl[1][3][6], 0);

    // A damaged file: a German message, the selection unchanged.
    folder.writeFile(QStringLiteral("SQ/03/KAPUTT.TXT"), QByteArray("1X2\r\n\0\x01\x02", 8));
    {
        // The length 8 given for the bytes takes in the zero byte and the two behind it: five for
        // the first line and its end, then three. Without it the content would stop at the zero.
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Sequenzendatei nicht geladen"));
        panel.SQ_Sequenzenmenü_Ausführen(8, folder.file(QStringLiteral("SQ/03/KAPUTT.TXT")));
    }
    // The first line of the damaged file is 1X2, which is sequence 6. It is not ticked either, so
    // the file is refused before the selection changes.
    EXPECT_EQ(g_SQ_iSequenzAuswahl[1][3][6], 0);
}

// A double click on a row of the sequence table is reported with the row.
TEST_F(SequencePanelTest, ReportsADoubleClickedSequence)
{
    std::vector<int> rows;
    QObject::connect(&panel, &SequencePanel::sequenceDoubleClicked, [&rows](int r) { rows.push_back(r); });
    // The signal of the grid is emitted by hand in place of a mouse event; the column plays no
    // part in the report.
    emit filtercontrols::gridSequenzen(panel)->cellDoubleClicked(3, filtercontrols::gridSequenzen(panel)->columnKey(1));
    // Comparing the whole list also shows that the row was reported once and not twice.
    EXPECT_EQ(rows, std::vector<int>{3});
}
