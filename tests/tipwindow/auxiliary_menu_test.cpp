/*
 * Tests the auxiliary menu of the tip window by choosing its items by number and watching what
 * reaches the program INI, the globals, the clipboard and a set of hooks. The hooks stand in for
 * the tip window: they return a prepared file choice and write down each request to release the
 * tip or take over a part. The tests fill in hooks and globals before they build the menu, choose
 * items, and compare the notes, captions and stored settings. Message boxes are answered by a
 * responder that must be told of each box before the choice that opens it.
 */
#include "tipwindow/auxiliary_menu.h"

#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/recent_tips.h"
#include "filters/filter_fixture.h"
#include "filters/sign_filter.h"
#include "filters/tip_window_state.h"
#include "platform/clipboard.h"
#include "reductions/random_reduction.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"

#include <gtest/gtest.h>

using namespace tipwindow;

namespace {

// The fixture gives each test its own temporary folder and program INI, together with hooks that
// write into its members.
class AuxiliaryMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_MAIN_sProgrammIni = folder.file(QStringLiteral("INI/KelvoraIII.INI"));
        hooks.releaseTipForEditing = [this] { ++released; };
        // One entry is the part, then "+" for a transfer by rank or "=" for one without, then the
        // source file, for example "TZ+" and the path.
        hooks.takeOverPart = [this](const QString& part, const QString& source, bool byRank) {
            taken << part + (byRank ? QStringLiteral("+") : QStringLiteral("=")) + source;
        };
        hooks.resetFromPart = [this](const QString& part) { taken << QStringLiteral("reset ") + part; };
        // The value of chosen is read when the dialog would open, so a test can change it between
        // two choices of the same menu.
        hooks.chooseTip = [this](const QString& title) {
            dialogTitle = title;
            return chosen;
        };
    }
    kvtest::TempProgramFolder folder;
    AuxiliaryMenuHooks hooks;
    int released = 0;
    QStringList taken;
    QString chosen, dialogTitle;
};

TEST_F(AuxiliaryMenuTest, SwitchesWriteTheProgramIniAndRenewTheirCaptions)
{
    g_FILTERUNG_iErfolgSekunden = 0; // a stored 99 stands as 0
    g_TIPP_logBearbeitungSofortFreigeben = false;
    INI_SetBoolean("ALLGEMEIN", "Hinweis Tipp-Bearbeitung anzeigen", true, g_MAIN_sProgrammIni);
    AuxiliaryMenu menu(hooks);
    // A caption says what the next click will do, not what holds now: with 0 seconds item 3 offers
    // to show the hints, and after the click it offers to hide them.
    EXPECT_EQ(menu.item(3)->text(), "Hinweise während den Filterungen anzeigen");
    EXPECT_EQ(menu.item(4)->text(), "Hinweistext beim Laden eines Tipps nicht anzeigen");
    EXPECT_EQ(menu.item(5)->text(), "Bearbeitung eines bestehenden Tipps künftig ohne Abfrage zulassen");

    menu.choose(3);
    EXPECT_EQ(g_FILTERUNG_iErfolgSekunden, 5);
    EXPECT_TRUE(g_FILTERUNG_logErfolgMeldung);
    // The default passed is 0, so the 5 must have been stored in the INI and not just set in the
    // global.
    EXPECT_EQ(INI_FUNC_iGetInteger("ALLGEMEIN", "Filtererfolg-Anzeige Sekunden", 0, g_MAIN_sProgrammIni), 5);
    EXPECT_EQ(menu.item(3)->text(), "Hinweise während den Filterungen nicht anzeigen");

    menu.choose(4);
    // Here the default is true, so false can come from the file alone; the same goes for the last
    // check of this test.
    EXPECT_FALSE(INI_FUNC_logGetBoolean("ALLGEMEIN", "Hinweis Tipp-Bearbeitung anzeigen", true, g_MAIN_sProgrammIni));
    EXPECT_EQ(menu.item(4)->text(), "Hinweistext beim Laden eines Tipps anzeigen");

    menu.choose(5); // on: the shown tip is released at once
    EXPECT_TRUE(g_TIPP_logBearbeitungSofortFreigeben);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(menu.item(5)->text(), "Bearbeitung eines bestehenden Tipps nicht ohne Abfrage zulassen");
    menu.choose(5); // off: only the switch
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(INI_FUNC_logGetBoolean("ALLGEMEIN", "Bearbeitung sofort freigeben", true, g_MAIN_sProgrammIni));
}

TEST_F(AuxiliaryMenuTest, FilterBlocksOnlyInTheBlockParts)
{
    bool shown = false;
    // The hook reads the local variable by reference, so each case can change the answer without
    // building a new menu.
    hooks.filterBlocksShown = [&] { return shown; };
    AuxiliaryMenu menu(hooks);
    struct Case {
        const char* part;
        bool gridShown, enabled;
    };
    for (const Case& c : {Case{"TZ", false, true}, Case{"DF", false, true}, Case{"TZ", true, false}, Case{"TP", false, false},
                          Case{"WQ", false, false}, Case{"GW", false, false}}) {
        g_MAIN_sFensterKZ = c.part;
        shown = c.gridShown;
        // The menu works out the state of item 2 when it is about to open, so the signal is sent
        // after window code and grid have been set. Part TZ is enabled while the grid is hidden
        // and disabled once it is shown.
        emit menu.aboutToShow();
        EXPECT_EQ(menu.item(2)->isEnabled(), c.enabled) << c.part << c.gridShown;
    }
}

TEST_F(AuxiliaryMenuTest, TakingOverConditionsChecksTheChosenTip)
{
    g_TIPP_sAktTippMitPfad = folder.file("TIPPS/DE13/MEIN.TIPP");
    AuxiliaryMenu menu(hooks);
    {
        // The current tip itself: said so, nothing taken.
        chosen = g_TIPP_sAktTippMitPfad;
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Eine Übernahme wird deshalb nicht durchgeführt.", vbNo);
        menu.choose(7);
        EXPECT_EQ(dialogTitle, "Einlesen der Tippzeichenfilter-Filterbedingungen aus einem anderen KelvoraIII-Tipp");
    }
    {
        // A settings file without its tip file: the error, and nothing is taken from it.
        chosen = folder.file("TIPPS/DE13/ANDERER.ini");
        // This INI stays in the folder and is the source of the successful transfer in the last
        // block, so the blocks must keep their order.
        folder.writeText("TIPPS/DE13/ANDERER.INI", "[TZ-FILTER EINGABEWERTE]\n");
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Unzulässige Tippdatei");
        menu.choose(7);
    }
    {
        // A tip without its settings file: said so; the current conditions are kept.
        chosen = folder.file("TIPPS/DE13/OHNE.TIPP");
        kvtest::MessageBoxResponder boxes;
        boxes.expect("OHNE.INI\r\nist nicht vorhanden. Es werden keine Filterbedingungen übernommen.");
        menu.choose(7);
    }
    // The list is checked once for all three refused choices; a single request from one of them
    // would show here.
    EXPECT_TRUE(taken.isEmpty());
    {
        chosen = folder.file("TIPPS/DE13/ANDERER.TIPP");
        kvtest::MessageBoxResponder boxes;
        // Yes makes item 6 ask for five parts by rank and for a reset of RK. Cancel for item 8 and
        // No for item 12 add nothing to the list.
        boxes.expect("Übernahme von Filterbedingungen", vbYes);
        menu.choose(6);
        boxes.expect("Übernahme von Filterbedingungen", vbCancel);
        menu.choose(8);
        boxes.expect("Übernahme von Filterbedingungen", vbNo); // parts without blocks: only Yes goes on
        menu.choose(12);
    }
    // The hook receives the path in capital letters, whatever the spelling of the choice.
    const QString src = chosen.toUpper();
    EXPECT_EQ(taken, QStringList({"TZ+" + src, "GT+" + src, "SQ+" + src, "DF+" + src, "WQ+" + src, "reset RK"}));
}

TEST_F(AuxiliaryMenuTest, RandomReductionSettingsAreCopiedAndTakeEffectAtOnce)
{
    g_TIPP_sAktTippMitPfad = folder.file("TIPPS/DE13/MEIN.TIPP");
    chosen = folder.file("TIPPS/DE13/ANDERER.TIPP");
    // The source holds two settings that the current tip does not have.
    folder.writeText("TIPPS/DE13/ANDERER.INI", "[ZK-FILTER EINGABEWERTE]\nZufallskürzung gewünscht=1\nPrognosetabelle=2\n");
    // The current INI holds three kinds of content: an old input value, old results and a section
    // that has nothing to do with the reduction.
    folder.writeText("TIPPS/DE13/MEIN.INI", "[ZK-FILTER EINGABEWERTE]\nAlt=1\n[ZK-FILTER ERGEBNISSE]\nX=3\n[ANDERES]\nY=4\n");
    AuxiliaryMenu menu(hooks);
    kvtest::MessageBoxResponder boxes;
    boxes.expect("Übernahme von Filterbedingungen", vbYes);
    menu.choose(13);
    EXPECT_EQ(taken, QStringList({"reset ZK"}));
    const QString ini = folder.file("TIPPS/DE13/MEIN.INI");
    EXPECT_EQ(INI_FUNC_sGetString("ZK-FILTER EINGABEWERTE", "Zufallskürzung gewünscht", "", ini), "1");
    EXPECT_EQ(INI_FUNC_sGetString("ZK-FILTER EINGABEWERTE", "Prognosetabelle", "", ini), "2");
    EXPECT_EQ(g_ZK_iKürzungsart, 1); // in effect without loading the tip again
    EXPECT_EQ(g_ZK_iPrognoseTab, 2);
    // The default "-" comes back when a key is gone. The input section is replaced as a whole, so
    // Alt disappears, and the old results are removed with it; the unrelated section keeps its
    // value.
    EXPECT_EQ(INI_FUNC_sGetString("ZK-FILTER EINGABEWERTE", "Alt", "-", ini), "-");
    EXPECT_EQ(INI_FUNC_sGetString("ZK-FILTER ERGEBNISSE", "X", "-", ini), "-");
    EXPECT_EQ(INI_FUNC_sGetString("ANDERES", "Y", "", ini), "4");
}

TEST_F(AuxiliaryMenuTest, ForumTextGoesToTheClipboard)
{
    kvtest::freshState();
    kvtest::plan({"1", "10"});
    // Teams are counted from 1 like the games, so entry 0 stays empty and the two games of the
    // plan are A against C and B against D.
    hooks.homeTeams = [] { return std::array<QString, 16>{QString(), "A", "B"}; };
    hooks.awayTeams = [] { return std::array<QString, 16>{QString(), "C", "D"}; };
    // The row count reaches the text through this hook, as "Reihenanzahl: 2" in its first line.
    hooks.playedRows = [] { return QStringLiteral("2"); };
    AuxiliaryMenu menu(hooks);
    kvtest::MessageBoxResponder boxes;
    boxes.expect("Text in Zwischenablage eingestellt - für Beitrag in Totoforum");
    // This time the item is triggered as an action, the way a click in the menu would do it, and
    // not through choose().
    menu.item(16)->trigger();
    const QString clip = platform::clipboardText();
    EXPECT_TRUE(clip.startsWith("[FONT=courier new][color=#000000]Reihenanzahl: 2\r\n"));
    EXPECT_TRUE(clip.contains("[SPOILER]\r\n"));
    EXPECT_TRUE(clip.endsWith("[/FONT]"));
}

} // namespace
