/*
 * Checks that the counts panel turns global counters into formatted texts, and that the bar of
 * program-function buttons keeps its captions, colours and enabled states right. The tests fill
 * the g_ globals or select blocks first, then call a display method and read the controls back,
 * since the figures are taken from the globals when that method runs. Signals are counted where
 * the panel or bar leaves work to its window. CountsPanelTest is an alias for the shared filter
 * fixture.
 */
#include "filters/tip_counts_panel.h"

#include "core/program_settings_values.h"
#include "filter_fixture.h"
#include "widgets/control_tags.h"
#include "support/filter_controls.h"
#include <QApplication>
#include <QMenu>
#include <QToolButton>

using CountsPanelTest = kvtest::FilterTest;

// Removals are stored as positive numbers and shown with a minus sign and dots between the
// thousands. The block fields also end in a blank, so 1234 becomes "-1.234 ".
TEST_F(CountsPanelTest, CountsAndSuccessesOfTheShownBlock)
{
    kvtest::betType(9);
    // The first number is the starting count, the list holds the removals step by step. Row 1
    // takes off the first one: 19683 - 100 = 19583. Row 3 adds up the third to fifth: 30 + 20 + 3
    // = 53.
    kvtest::setCounters(19683, {100, 50, 30, 20, 3, 0, 0});
    // 10000 played rows bring the short unit "Tipps"; 9999 would still read "Tippreihen".
    g_TIPP_nAnzTippsGespielt = 10000;
    g_BLOCKFILTER_iFilterArtNr = 0;
    g_BLOCKFILTER_iAktBlockNr[0] = 2;
    g_BLOCKFILTER_nGefiltert[0][2][1] = 1234;
    g_BLOCKFILTER_nGefiltert[0][2][9] = 5;
    // The block sum is a stored value of its own, here 1234 + 5, and fills field 0.
    g_BLOCKFILTER_nGefiltertProBlock[0][2] = 1239;

    filters::TipCountsPanel panel;
    panel.BLOCKFILTER_Tippanzahlen_Anzeigen(0, 1);
    EXPECT_EQ(filtercontrols::txtAnzTippsVorher(panel, 1)->text(), "19.683");
    EXPECT_EQ(filtercontrols::txtAnzEntfernt(panel, 3)->text(), "-53"); // sequences, differences and W/Q together
    EXPECT_EQ(filtercontrols::txtAnzTippsNachher(panel, 1)->text(), "19.583");
    EXPECT_EQ(filtercontrols::txtAnzTippsGespielt(panel)->unitText(), "Tipps");
    EXPECT_EQ(panel.successFrame()->title(), "TZ-Filter-Erfolge");
    EXPECT_EQ(filtercontrols::lblFilterBlock(panel, 0)->text(), "Block 2");
    EXPECT_EQ(filtercontrols::txtFilterart(panel, 1)->unitText(), "Tippzeichen-Anzahl");
    EXPECT_EQ(filtercontrols::txtEntfBlock(panel, 1)->text(), "-1.234 ");
    EXPECT_EQ(filtercontrols::txtEntfBlock(panel, 3)->text(), "-5 ");
    EXPECT_EQ(filtercontrols::txtEntfBlock(panel, 0)->text(), "-1.239 ");

    // Program functions 5 and 6 hand the panel to the probability and odds filter.
    int handed = 0;
    QObject::connect(&panel, &filters::TipCountsPanel::probabilitySuccessWanted, [&] { ++handed; });
    // Function 6 emits the signal and leaves the frame as the earlier call filled it, so the title
    // still names the TZ filter.
    panel.BLOCKFILTER_Filtererfolge_Anzeigen(0, 6);
    EXPECT_EQ(handed, 1);
    EXPECT_EQ(panel.successFrame()->title(), "TZ-Filter-Erfolge");
}

TEST_F(CountsPanelTest, ProgramFunctionCaptionsAndHighlight)
{
    kvtest::betType(5);
    // Three blocks of kind 1 with a selection make the "[3]" that button 2 shows further down; the
    // button number is one above the kind.
    for (int b : {1, 4, 9})
        kvtest::select(1, b, {1});
    filters::ProgramFunctionBar bar;
    // Built with its own captions and status hints; the probability button counts its bounds.
    const struct {
        int button;
        const char* caption;
        const char* hint;
    } built[] = {{0, "Tipp-Plan Tipp-&Basis", "0,Wechsel zum Programm Tipp-Plan und Tipp-Basis"},
                 {5, "&Quoten-Filter ", "0,Wechsel zum Wahrscheinlichkeits- und Quoten-Filter"},
                 {10, "Schli&eßen", "0,Programmteil verlassen - Rückkehr ins Menü"}};
    for (const auto& b : built) {
        EXPECT_EQ(bar.cmdProgrammfunktion(b.button)->text(), QString::fromUtf8(b.caption)) << b.button;
        EXPECT_EQ(widgets::tag(bar.cmdProgrammfunktion(b.button)), QString::fromUtf8(b.hint)) << b.button;
    }
    // The print button shares its cell with the arrow that opens the print menu.
    QMenu printMenu;
    bar.setPrintMenu(&printMenu);
    auto* arrow = bar.findChild<QToolButton*>(QStringLiteral("cmdProgrammfunktion_9_Menü"));
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->menu(), &printMenu);
    bar.resize(900, 80);
    bar.show();
    // The positions are settled once the shown bar has run its layout, so pending events are
    // processed before the comparisons.
    QApplication::processEvents();
    EXPECT_GT(bar.cmdProgrammfunktion(9)->y(), bar.cmdProgrammfunktion(0)->y());
    EXPECT_GT(arrow->y(), bar.cmdProgrammfunktion(0)->geometry().bottom());
    EXPECT_GE(arrow->x(), bar.cmdProgrammfunktion(9)->geometry().right());
    bar.showProbabilityCaption();
    EXPECT_EQ(bar.cmdProgrammfunktion(5)->text(), "Quotenfilter");
    int others = 0;
    QObject::connect(&bar, &filters::ProgramFunctionBar::otherCaptionsWanted, [&] { ++others; });
    const QColor highlight(128, 255, 255), normalFrom(252, 252, 251);
    bar.BLOCKFILTER_Programmfunktionen_Beschriften(2);
    EXPECT_EQ(bar.cmdProgrammfunktion(1)->text(), "&Tippzeich.-Filter ");
    EXPECT_EQ(bar.cmdProgrammfunktion(2)->text(), "&Grundtipp-Filter [3]");
    // The captions written to break on a narrow button read as one word on the bar.
    bar.showRankCaption(QStringLiteral("Rangkür- zung [1]"));
    // Hyphen and blank both vanish inside a word, while "&Tippzeich.- Filter " loses just the
    // blank and keeps its hyphen.
    EXPECT_EQ(bar.cmdProgrammfunktion(6)->text(), "Rangkürzung [1]");
    bar.showRandomCaption(QStringLiteral("Zufalls- kürzung"));
    EXPECT_EQ(bar.cmdProgrammfunktion(7)->text(), "Zufallskürzung");
    EXPECT_EQ(bar.cmdProgrammfunktion(8)->text(), "&Gewinnauswertg.");
    EXPECT_EQ(bar.colourFrom(2), highlight);
    EXPECT_EQ(others, 1);
    bar.BLOCKFILTER_Programmfunktionen_Beschriften(2);
    EXPECT_EQ(bar.colourTo(2), highlight);
    // A number without a button falls back to 0: button 2 loses its highlight, button 0 gets it
    // and the global records 0.
    bar.BLOCKFILTER_Programmfunktionen_Beschriften(99);
    EXPECT_EQ(bar.colourFrom(2), normalFrom);
    EXPECT_EQ(bar.colourFrom(0), highlight);
    EXPECT_EQ(g_BLOCKFILTER_iMarkierteFunktion, 0);
}

// The bar's own buttons answer its methods: slip printing on and off, the focus to the first part.
TEST_F(CountsPanelTest, SlipPrintingSwitchAndFirstFunctionFocus)
{
    filters::ProgramFunctionBar bar;
    // Both directions are run, and button 8 has to stay enabled each time, so a switch that also
    // hit its neighbour would show.
    for (bool enabled : {false, true, false}) {
        bar.setSlipPrintingEnabled(enabled);
        EXPECT_EQ(bar.cmdProgrammfunktion(9)->isEnabled(), enabled);
        EXPECT_TRUE(bar.cmdProgrammfunktion(8)->isEnabled());
    }
    bar.show();
    // The focus starts on button 10 so that the move to button 0 can be seen.
    bar.cmdProgrammfunktion(10)->setFocus();
    bar.focusFirstFunction();
    EXPECT_EQ(bar.focusWidget(), bar.cmdProgrammfunktion(0));
}
