/*
 * Drives the block filter panel as a user would, with clicks, typed text and sent events, and
 * compares what it shows with the global filter tables. One fixture owns the panel and a plan of
 * seven games. The panel takes its kind from a global, so a test fills the tables, calls
 * showKind() and then picks a block by button to refill the fields. Typing runs the other way,
 * from the boxes into the tables. These are indexed by kind, block and then game or row, and index
 * 0 of a game selection holds the number of selected games. The lock and run flags are global too
 * and change how the same call behaves.
 */
#include "filters/block_filter_panel.h"

#include "filter_fixture.h"
#include "filters/block_filter_ops.h"
#include "filters/block_navigation.h"
#include "filters/probability_panel.h"
#include "filters/run_context.h"
#include "filters/difference_filter.h"
#include "filters/sequence_filter.h"
#include "filters/stage.h"
#include "tipplan/plan_grid_support.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/program_settings_values.h"
#include "filters/tip_window_state.h"
#include "support/filter_controls.h"
#include "support/program_folder_fixture.h"
#include "support/signal_log.h"
#include "support/ui_helpers.h"
#include "test_grid_columns.h"
#include "widgets/control_tags.h"
#include "widgets/palette.h"
#include "filters/grid_columns.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <functional>
#include <tuple>

using filters::BlockFilterPanel;

namespace {

// Sends a press and a release straight to the widget. sendEvent() is synchronous, so the handlers
// have run when this returns and the caller can check the result at once. pos is in the widget's
// own coordinates.
void mouseClick(QWidget* w, Qt::MouseButton button, QPoint pos)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    // The button that caused the release is named, but the set of buttons still held is empty, as
    // Qt reports it for a single button.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// The plain field colours: yellow for a normal field, light yellow for its muted form during a
// run. Black is the back colour of a limit that is not admissible.
const QColor kYellow(255, 255, 0);
const QColor kLightYellow(255, 255, 128);
const QColor kBlack(0, 0, 0);

// The panel is a member, so it is constructed before SetUp() fills the plan and the frame titles.
// A test therefore has to call a show method before it can expect these on screen.
class BlockPanelTest : public kvtest::FilterTest {
protected:
    void SetUp() override
    {
        FilterTest::SetUp();
        // Seven games, numbered from 1: game 2 is "10", game 3 is "102", and so on. The counts
        // expected below, such as 7 for "all games" or "0...3" for a range, follow from this plan.
        kvtest::plan({"1", "10", "102", "2", "0", "12", "1"});
        for (int f = 1; f <= 6; ++f)
            g_BLOCKFILTER_sRahmenTitel[f] = QStringLiteral("Rahmen") + QString::number(f);
    }
    // The kind goes to the panel through the global, so it must be set before the call. Each kind
    // keeps its own current block, which means that coming back to a kind also brings back its
    // block.
    void showKind(int kind)
    {
        g_BLOCKFILTER_iFilterArtNr = kind;
        panel.BLOCKFILTER_Filterblockübersicht_Anzeigen();
    }
    // Reads the block of whatever kind is set at the moment of the call; after showKind() it
    // answers for the new kind.
    int current() const { return g_BLOCKFILTER_iAktBlockNr[g_BLOCKFILTER_iFilterArtNr]; }

    BlockFilterPanel panel;
};

} // namespace

// Runs the same steps for all four kinds: pick a block by button, page on by one, page over both
// ends, then jump to a far block that makes the block list scroll.
TEST_F(BlockPanelTest, ShowsAndPagesTheBlocksOfEveryKind)
{
    kvtest::showWindow(&panel);
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        // Block 4 gets games 2 and 3, so its column must carry an "X" in grid row 2.
        kvtest::select(kind, 4, {2, 3});
        showKind(kind);

        // The current block shows in three places that have to agree: the cell colour, the column
        // heading and the end colour of the block button's gradient.
        kvtest::click(filtercontrols::cmdBlockNr(panel, 4));
        EXPECT_EQ(current(), 4);
        auto* g = filtercontrols::gridFilterblöcke(panel);
        EXPECT_EQ(g->cellText(2, testgrid::kFB4), "X");
        EXPECT_EQ(g->cellBackColor(2, testgrid::kFB4), QColor(192, 255, 255));
        EXPECT_EQ(g->columnHeaderBackColor(testgrid::kFB4), QColor(0, 0, 255));
        EXPECT_EQ(g->columnHeaderForeColor(testgrid::kFB4), kYellow);
        EXPECT_EQ(panel.blockButtonLook(4).to, QColor(0, 0, 255));
        EXPECT_EQ(panel.scrollTwips(), 0);

        // Paging wraps; a block that is not current any more keeps its in-use colours.
        kvtest::click(filtercontrols::cmdFilterBlockWechsel(panel, 1));
        EXPECT_EQ(current(), 5);
        EXPECT_EQ(panel.blockButtonLook(4).from, QColor(253, 206, 187));
        EXPECT_EQ(g->columnHeaderBackColor(testgrid::kFB4), QColor(216, 228, 248));
        EXPECT_EQ(g->cellBackColor(2, testgrid::kFB4), tipplan::infoBackground());
        // Block 1 goes back to 20 and block 20 on to 1. A current block of 0 leads to block 1 in
        // both directions, so paging back from it must not give 20 or a negative number.
        const struct { int from; bool forward; int to; } pages[] = {{1, false, 20}, {20, true, 1}, {0, true, 1}, {0, false, 1}};
        for (const auto& p : pages) {
            // Written past the panel on purpose: paging has to start from the global, not from the
            // block that was shown last.
            g_BLOCKFILTER_iAktBlockNr[kind] = p.from;
            panel.BLOCKFILTER_Block_Blättern(p.forward);
            EXPECT_EQ(current(), p.to) << p.from << p.forward;
        }
        // Block 4 needed no scrolling, block 15 does. The frame title is put together from the
        // stored title and the number of the current block.
        kvtest::click(filtercontrols::cmdBlockNr(panel, 15));
        EXPECT_EQ(panel.scrollTwips(), 3770);
        EXPECT_EQ(filtercontrols::frameFilterart(panel, 2)->title(), "Rahmen2 Block-Nr. 15");
    }
}

// Types one value into every block of every kind and reads them all back only afterwards. Two
// blocks or kinds that shared a storage place would overwrite each other and show up in the second
// pass.
TEST_F(BlockPanelTest, EveryBlockOfEveryKindKeepsWhatWasTyped)
{
    kvtest::showWindow(&panel);
    // Kinds 0 and 1 spread over rows 1 to 12: block 11 uses row 12, block 12 starts again at row
    // 1. Kind 2 has row 13 and kind 3 has row 14 for itself.
    auto rowOf = [](int kind, int b) { return kind <= 1 ? 1 + b % 12 : 12 + kind - 1; };
    // A value within the row's limits (the sequence maximum takes 0 to 7), different in neighbouring blocks and kinds.
    auto valueOf = [](int kind, int b) { return QString::number(kind == 2 ? (b + kind) % 8 : (b * 7 + kind * 3) % 16); };
    for (int kind = 0; kind < 4; ++kind) {
        showKind(kind);
        // From block 20 the first click forward wraps to block 1, so the loop meets the blocks in
        // the order 1 to 20.
        g_BLOCKFILTER_iAktBlockNr[kind] = 20;
        for (int b = 1; b <= 20; ++b) {
            kvtest::click(filtercontrols::cmdFilterBlockWechsel(panel, 1));
            ASSERT_EQ(current(), b);
            // For kind 0 and block 1 this types 7 into row 2; block 2 gets 14 in row 3, and block
            // 3 gets 21 % 16 = 5 in row 4.
            kvtest::typeText(panel.txtMax(rowOf(kind, b)), valueOf(kind, b));
        }
    }
    // Kinds and blocks are read in the opposite order to the typing, so the boxes have to be
    // refilled from the tables and cannot just still hold what was typed last.
    for (int kind = 3; kind >= 0; --kind) {
        showKind(kind);
        g_BLOCKFILTER_iAktBlockNr[kind] = 1; // paging back from block 1 wraps to block 20
        for (int b = 20; b >= 1; --b) {
            // Button 0 pages back, button 1 pages forward.
            kvtest::click(filtercontrols::cmdFilterBlockWechsel(panel, 0));
            ASSERT_EQ(current(), b);
            EXPECT_EQ(panel.txtMax(rowOf(kind, b))->text(), valueOf(kind, b)) << kind << " " << b;
            EXPECT_EQ(g_BLOCKFILTER_sMaximum[kind][b][rowOf(kind, b)], valueOf(kind, b));
        }
    }
}

// A right click in a block's column switches the whole block: a block with games selected is
// emptied, an empty one gets all games. The block clicked also becomes the current one.
TEST_F(BlockPanelTest, RightClickSwitchesAllGamesOfABlock)
{
    kvtest::showWindow(&panel);
    showKind(0);
    auto* g = filtercontrols::gridFilterblöcke(panel);
    auto rightClick = [&](int block) {
        // columnNumber() counts from 1 while model columns count from 0, hence the minus 1. The
        // rectangle is in viewport coordinates, and the viewport is also the widget that receives
        // an item view's mouse events.
        const QRect cell = g->visualRect(g->model()->index(0, g->columnNumber(widgets::ColumnKey::numbered(u"FB", block)) - 1));
        mouseClick(g->viewport(), Qt::RightButton, cell.center());
    };
    // Only one of the seven games is selected. Such a partly filled block is emptied by the first
    // click (count 0) and filled by the second (count 7).
    kvtest::select(0, 3, {2});
    // Cleared first, so that the flag found set afterwards can only come from the click.
    g_TIPP_logTippGeändert = false;
    rightClick(3);
    EXPECT_EQ(current(), 3);
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[0][3][0], 0);
    EXPECT_TRUE(g_TIPP_logTippGeändert);
    rightClick(3);
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[0][3][0], 7);
    EXPECT_EQ(g->cellText(7, testgrid::kFB3), "X");

    // Locked for editing: nothing happens; a DF block without comparison file: its message only.
    g_TIPP_logSperreAngezeigt = true;
    rightClick(5);
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[0][5][0], 0);
    // The locked click must not even move the current block, which stays at 3.
    EXPECT_EQ(current(), 3);
    g_TIPP_logSperreAngezeigt = false;
    showKind(3);
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Vergleichsdatei fehlt"));
    rightClick(6);
    // The comparison file is checked before the selection changes, so game 1 is still unselected
    // after the message.
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[3][6][1], 0);

    // A left click shows the block.
    mouseClick(g->viewport(), Qt::LeftButton,
               g->visualRect(g->model()->index(0, g->columnNumber(testgrid::kFB9) - 1)).center());
    EXPECT_EQ(current(), 9);
}

// Block 2 exists in kinds 0 and 1 with different games. Limits, negation and ranges are entered in
// turn for both, and each must be found again only where it was entered.
TEST_F(BlockPanelTest, TypedLimitsStayWithTheirBlockAndKind)
{
    kvtest::showWindow(&panel);
    kvtest::select(0, 1, {1, 2, 3, 4, 5});
    kvtest::select(0, 2, {1, 2, 3, 4, 5});
    kvtest::select(1, 2, {6, 7});
    showKind(0);
    kvtest::click(filtercontrols::cmdBlockNr(panel, 1));
    kvtest::typeText(panel.txtMin(1), QStringLiteral("2"));
    kvtest::click(filtercontrols::cmdBlockNr(panel, 2));
    EXPECT_TRUE(panel.txtMin(1)->text().isEmpty());
    kvtest::typeText(panel.txtMax(3), QStringLiteral("1"));
    // Keeps the range text of kind 0 as it is now, to compare it after the same block number has
    // been worked on in kind 1.
    const QString tzRanges = g_BLOCKFILTER_sBereich[0][2][1];

    showKind(1);
    kvtest::click(filtercontrols::cmdBlockNr(panel, 2));
    EXPECT_TRUE(panel.txtMax(3)->text().isEmpty());
    // Option 1 is the negated one. The mark goes into the title of frame 1 but not of frame 5.
    kvtest::click(panel.optNegierung(1));
    EXPECT_EQ(g_BLOCKFILTER_iNegierung[1][2], 1);
    EXPECT_EQ(filtercontrols::frameFilterart(panel, 1)->title(), "Rahmen1 Block-Nr. 2 [NEG]");
    EXPECT_EQ(filtercontrols::frameFilterart(panel, 5)->title(), "Rahmen5 Block-Nr. 2");
    // The GT block's ranges are filed under GT only.
    EXPECT_EQ(g_BLOCKFILTER_sBereich[1][2][1], QStringLiteral("0...2"));
    EXPECT_EQ(g_BLOCKFILTER_sBereich[0][2][1], tzRanges);

    showKind(0);
    // Kind 0 still has block 2 as its current one, so one step back shows block 1 and one step
    // forward shows block 2 again.
    kvtest::click(filtercontrols::cmdFilterBlockWechsel(panel, 0));
    EXPECT_EQ(panel.txtMin(1)->text(), "2");
    EXPECT_FALSE(panel.optNegierung(1)->isChecked());
    kvtest::click(filtercontrols::cmdFilterBlockWechsel(panel, 1));
    EXPECT_EQ(panel.txtMax(3)->text(), "1");
    EXPECT_EQ(g_BLOCKFILTER_sMinimum[0][1][1], "2");
    EXPECT_EQ(g_BLOCKFILTER_sMaximum[0][2][3], "1");
    EXPECT_TRUE(g_BLOCKFILTER_sMaximum[1][2][3].isEmpty());
    EXPECT_EQ(panel.cmdRange(1)->text(), "0...3"); // games 1 to 3 of block 2 can have a "1"

    // With the rank display the fixed column is headed RF and shows the ranks.
    g_TIPPPLAN_sRangfolge[1] = QStringLiteral("7");
    kvtest::click(filtercontrols::chkAnzeigeRangfolge(panel));
    EXPECT_EQ(filtercontrols::gridFilterblöcke(panel)->columnCaption(filters::columns::kNr), "RF");
    EXPECT_EQ(filtercontrols::gridFilterblöcke(panel)->cellText(1, filters::columns::kNr), "7");
}

// Checks which characters a limit field accepts as they are typed. A character that would break
// the rule of its row is dropped, while those accepted before it stay.
TEST_F(BlockPanelTest, LimitFieldsTakeWhatTheirRowAllows)
{
    filters::RunContext window;
    filters::ResultRowForecastView forecast;
    filters::ProbabilityPanel wq(window, forecast);
    kvtest::showWindow(&panel);
    kvtest::showWindow(&wq);
    kvtest::select(0, 1, {1, 2, 3});
    showKind(0);
    // The box, what is typed and what is left. Row 1 takes up to 15, so of "16" only the "1"
    // stays. Row 13 differs by side: its minimum takes "12", but its maximum ends at 7, so "8"
    // leaves the box empty. Letters and the minus sign are dropped, a leading zero is kept. On the
    // other panel row 15 allows three decimals and row 16 nine digits.
    struct Case {
        widgets::TextBox* box;
        const char* typed;
        const char* kept;
    } cases[] = {
        {panel.txtMin(1), "15", "15"},   {panel.txtMin(1), "16", "1"},   {panel.txtMax(12), "123", "12"},
        {panel.txtMin(4), "x7", "7"},    {panel.txtMax(9), "09", "09"},  {panel.txtMin(13), "12", "12"},
        {panel.txtMax(13), "8", ""},     {panel.txtMax(13), "7", "7"},   {panel.txtMax(13), "12", "1"},
        {panel.txtMax(14), "-1", "1"},   {filtercontrols::txtMin(wq, 15), "12,34567", "12,345"},
        {filtercontrols::txtMax(wq, 16), "1234567890", "123456789"},
    };
    for (const Case& c : cases) {
        kvtest::typeText(c.box, QString::fromUtf8(c.typed));
        EXPECT_EQ(c.box->text(), QString::fromUtf8(c.kept)) << c.box->objectName().toStdString() << " " << c.typed;
    }
    // Each frame is headed by its columns, each heading over its own column.
    const QStringList captions = {"min.", "max.", "Bereich", "betroffen", "entfernt"};
    for (const auto& [f, row] : {std::pair{1, 1}, std::pair{6, 14}}) {
        // Frames count from 1, these labels from 0. The first heading of a frame is that label
        // itself, not a second one laid over it.
        EXPECT_EQ(panel.columnHeading(f, 0), filtercontrols::lblFilterArtBez(panel, f - 1));
        const QWidget* column[5] = {panel.txtMin(row), panel.txtMax(row), panel.cmdRange(row), panel.lblBetroffen(row),
                                    panel.lblGefiltert(row)};
        for (int c = 0; c < 5; ++c) {
            const QLabel* heading = panel.columnHeading(f, c);
            EXPECT_EQ(heading->text(), captions[c]) << f;
            // geometry() is relative to the parent widget. The centre of a heading has to lie
            // between the left and right edge of its column, so small differences in width do no
            // harm.
            const int centre = heading->geometry().center().x();
            EXPECT_GE(centre, column[c]->geometry().left()) << f << " " << c;
            EXPECT_LE(centre, column[c]->geometry().right()) << f << " " << c;
        }
    }
    // The other panel keeps all five headings in one label, padded with blanks. Skipping empty
    // parts makes the amount of padding irrelevant.
    EXPECT_EQ(filtercontrols::lblFilterArtBez(wq, 7)->text().split(u' ', Qt::SkipEmptyParts), captions);
}

// Follows one inadmissible limit from the field through a filter run and back to a valid value. A
// block of three games cannot hold a sign four times, so a minimum of 4 is refused.
TEST_F(BlockPanelTest, InvalidLimitsAreShownAndSkippedByTheRun)
{
    kvtest::showWindow(&panel);
    kvtest::select(0, 1, {1, 2, 3});
    showKind(0);
    kvtest::click(filtercontrols::cmdBlockNr(panel, 1));
    kvtest::typeText(panel.txtMin(1), QStringLiteral("4"));
    // The look is copied before the state changes; its tip is compared later with invalidLimit()
    // and with the text of the message box.
    const filters::FieldLook bad = panel.minLook(1);
    EXPECT_EQ(bad.back, kBlack);
    EXPECT_EQ(bad.title, "Die Filter-Einstellung ist unzulässig!");
    EXPECT_EQ(bad.tip, "Der höchste Minimumwert darf nur 3 sein,\r\ndenn es sind nur 3 Spiele für diese Filterung ausgewählt worden!");
    // Only the side at fault turns black. The maximum keeps its plain colours, although the row as
    // a whole counts as faulty.
    EXPECT_EQ(panel.maxLook(1).back, kYellow);
    EXPECT_EQ(panel.maxLook(1).backDisabled, kLightYellow);
    EXPECT_TRUE(panel.boundsMarkedFaulty(1));
    QString title, tip;
    // invalidLimit() returns its reason through title and tip and must give the same text as the
    // field.
    EXPECT_TRUE(panel.invalidLimit(1, title, tip));
    EXPECT_EQ(tip, bad.tip);

    // Plain fields while the check is switched off during a run: the limit is still refused.
    g_FILTERKONTROLLE_logDeaktiviert = true;
    g_TIPP_logFilterungLäuft = true;
    panel.FILTERKONTROLLE_Durchführen(0);
    EXPECT_EQ(panel.minLook(1).back, kLightYellow);
    EXPECT_TRUE(panel.invalidLimit(1, title, tip));
    g_TIPP_logFilterungLäuft = false;
    g_FILTERKONTROLLE_logDeaktiviert = false;

    // The run asks about the row and skips it: the tip keeps its rows.
    const int before = g_TIPP_nAnzTippsVorTZ;
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Ungültige Filterbedingung"), vbOK);
        filters::stageOf(filters::kStageTZ)->run(panel.runContext(), 20);
        // The question put by the run must carry the field's reason, so that the user can tell
        // which limit is meant.
        EXPECT_TRUE(boxes.last().text.contains(bad.tip));
    }
    computeStageCounters();
    // A skipped row removes nothing: the removed count is 0 and the number of tips before the
    // stage is the same as before the run.
    EXPECT_EQ(g_TIPP_nAnzEntfTZ, 0);
    EXPECT_EQ(g_TIPP_nAnzTippsVorTZ, before);

    // A valid limit: plain again; marked in muted colours while locked, released after.
    g_TIPP_logFilterungLäuft = true;
    kvtest::typeText(panel.txtMin(1), QStringLiteral("1"));
    EXPECT_EQ(panel.minLook(1).back, kLightYellow);
    EXPECT_TRUE(panel.minLook(1).title.isEmpty());
    // While the run flag is set, releasing the colours has no effect. Only the second call, made
    // after the flag is cleared, brings back the full yellow.
    panel.FILTERKONTROLLE_Farben_Freigeben();
    EXPECT_EQ(panel.minLook(1).back, kLightYellow);
    g_TIPP_logFilterungLäuft = false;
    panel.FILTERKONTROLLE_Farben_Freigeben();
    EXPECT_EQ(panel.minLook(1).back, kYellow);
    EXPECT_FALSE(panel.boundsMarkedFaulty(1));
    EXPECT_FALSE(panel.invalidLimit(1, title, tip));
}

// Compares limits with known results instead of possible ranges: green where the result meets the
// limit, red where it does not. The games have the results 1, 0 and 1.
TEST_F(BlockPanelTest, ResultsColourTheFieldsOfTheShownBlock)
{
    kvtest::showWindow(&panel);
    kvtest::select(0, 1, {1, 2, 3});
    // The "1" occurs twice, which meets the minimum of 2 in row 1. The "0" occurs once, which
    // exceeds the maximum of 0 in row 2.
    kvtest::limits(0, 1, 1, QStringLiteral("2"), QString());
    kvtest::limits(0, 1, 2, QString(), QStringLiteral("0"));
    const QString results[] = {"", "1", "0", "1"};
    // The callback gives the result of a game by number; games 4 to 7 return an empty text and so
    // count as not played yet.
    panel.setFixtureCells([&](int g) { return g <= 3 ? results[g] : QString(); }, {});
    showKind(0);
    kvtest::click(filtercontrols::cmdBlockNr(panel, 1));
    EXPECT_EQ(panel.minLook(1).back, QColor(0, 255, 0));
    EXPECT_EQ(panel.minLook(1).tip, "Es gab 2 Einser in den ausgewählten 3 Spielen");
    EXPECT_EQ(panel.maxLook(2).back, QColor(255, 0, 0));
    EXPECT_EQ(panel.maxLook(2).title, "Die Filter-Einstellung trifft nicht zu!");

    // The sequence row goes on to the sequence filter's own check once its limits are
    // admissible: "10" (sequence 2) occurs once in the results 1 0 1 of games 1..3.
    kvtest::select(2, 1, {1, 2, 3});
    kvtest::limits(2, 1, 13, QString(), QStringLiteral("0"));
    showKind(2);
    kvtest::click(filtercontrols::cmdBlockNr(panel, 1));
    EXPECT_EQ(panel.maxLook(13).title, "Es sind keine Sequenzen ausgewählt");
    // Block 1 now uses sequences of length 2 and picks number 2 of them. Without a picked sequence
    // the check ends with the message tested above.
    g_SQ_iSequenzlänge[1] = 2;
    g_SQ_iSequenzAuswahl[1][2][2] = 1;
    g_SQ_iSequenzAuswahl[1][2][0] = 1;
    kvtest::limits(2, 1, 13, QStringLiteral("1"), QStringLiteral("1"));
    // The limits are set from outside and not typed, so the check of row 13 is started by hand.
    // One hit meets both the minimum and the maximum of 1.
    panel.FILTERKONTROLLE_Durchführen(13);
    EXPECT_EQ(panel.minLook(13).back, QColor(0, 255, 0));
    EXPECT_EQ(panel.maxLook(13).back, QColor(0, 255, 0));
    kvtest::limits(2, 1, 13, QString(), QStringLiteral("0"));
    panel.FILTERKONTROLLE_Durchführen(13);
    EXPECT_EQ(panel.maxLook(13).back, QColor(255, 0, 0));
    // Games 4..7 are still open: whatever they bring, the maximum removes the result row.
    EXPECT_TRUE(panel.maxLook(13).tip.startsWith("Egal, wie die restlichen Ergebnisse sein werden"));
    // A minimum of 5 above a maximum of 1 is not admissible. That is found before any comparison
    // with the results, so the field is black and not red.
    kvtest::limits(2, 1, 13, QStringLiteral("5"), QStringLiteral("1"));
    panel.FILTERKONTROLLE_Durchführen(13);
    EXPECT_EQ(panel.maxLook(13).back, kBlack);
    showKind(0);
    kvtest::click(filtercontrols::cmdBlockNr(panel, 1));

    // A negated block shows plain fields and keeps the tooltips.
    kvtest::click(panel.optNegierung(1));
    EXPECT_EQ(panel.minLook(1).back, kYellow);
    EXPECT_EQ(panel.minLook(1).tip, "Es gab 2 Einser in den ausgewählten 3 Spielen");
}

// Works on the global state without a panel, so it resets the state itself. Entries 2 and 7 belong
// to the blocks of that number, entry 21 deletes all blocks at once.
TEST(BlockNavigation, DeleteMenuListsTheBlocksInUse)
{
    kvtest::freshState();
    kvtest::betType(5);
    g_BLOCKFILTER_iFilterArtNr = 3;
    kvtest::select(3, 2, {1});
    filters::DeleteMenu m = filters::deleteMenuOf(3);
    EXPECT_TRUE(m.visible[2]);
    // With a single block in use the entry for all blocks stays hidden; it appears below when
    // block 7 joins block 2.
    EXPECT_FALSE(m.visible[21]);
    EXPECT_EQ(m.caption[2], "Differenzen-Filterblock 2 löschen");
    // A DF block with only its comparison file is in use; so is a TZ block with only a limit.
    g_DF_sVergleichsdatei[7] = QStringLiteral("V.TXT");
    // The menu is a snapshot and has to be fetched again after each change.
    m = filters::deleteMenuOf(3);
    EXPECT_TRUE(m.visible[7]);
    EXPECT_TRUE(m.visible[21]);
    EXPECT_EQ(m.caption[21], "Alle Differenzen-Filterblöcke löschen");
    kvtest::limits(0, 9, 12, QString(), QStringLiteral("1"));
    kvtest::limits(2, 9, 12, QString(), QStringLiteral("1"));
    EXPECT_TRUE(filters::blockInUse(0, 9));
    // The same limit in row 12 makes block 9 count as used for kind 0 but not for kind 2.
    EXPECT_FALSE(filters::blockInUse(2, 9));
    // Captions are filled in for unused blocks as well; whether an entry appears depends on
    // visible alone.
    EXPECT_EQ(filters::deleteMenuOf(1).caption[3], "Grundtipp-Filterblock 3 löschen");
}

// Clicks five help buttons and checks the text, the buttons offered and the signals. The program
// INI lies in a temporary folder, because ticking the check box writes a setting.
TEST_F(BlockPanelTest, InfoButtonsShowTheHelpOfThePart)
{
    kvtest::TempProgramFolder folder;
    g_MAIN_sProgrammIni = folder.file(QStringLiteral("INI/KelvoraIII.INI"));
    int releases = 0, previewCloses = 0;
    QObject::connect(&panel, &BlockFilterPanel::releaseWanted, [&] { ++releases; });
    // Every help button first asks the window to close its range preview.
    QObject::connect(&panel, &BlockFilterPanel::previewCloseWanted, [&] { ++previewCloses; });
    g_BLOCKFILTER_iAktBlockNr[0] = 3;
    g_MAIN_sFensterKZ = QStringLiteral("TZ");
    // The lock stays on for the whole test. What the later messages offer changes only through the
    // window code, the frame and the release setting.
    g_TIPP_logSperreAngezeigt = true;
    showKind(0);
    {
        // The tip-sign help comes without the lock note, even on a criterion frame.
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Info zum Tippzeichen-Filter"));
        kvtest::click(panel.cmdFilterHinweis(2));
        EXPECT_EQ(boxes.last().buttons, vbOKOnly);
        EXPECT_TRUE(boxes.last().text.startsWith(
            "Der Tippzeichen-Filter richtet sich nach dem Vorkommen der Tippkennzeichen 1,0 und 2 in den"));
        EXPECT_TRUE(boxes.last().text.contains("Tippzeichen-Anzahl Block-Nr. 3"));
    }
    {
        // The base-tip help asks to release the locked tip; the check box ends the hint.
        g_MAIN_sFensterKZ = QStringLiteral("GT");
        showKind(1);
        kvtest::MessageBoxResponder boxes;
        // Answers Yes with the check box ticked. Yes must lead to one release signal, the check
        // box to the INI entry read below.
        boxes.expect(QStringLiteral("Info zum Grundtipp-Filter"), vbYes, 1);
        kvtest::click(panel.cmdFilterHinweis(0));
        EXPECT_TRUE(boxes.last().text.endsWith(
            "Sperre sofort aufheben: Wollen Sie den Tipp jetzt gleich für die Bearbeitung freigeben?"));
        EXPECT_EQ(releases, 1);
        // The default passed is true, so false can only come from an entry that was really
        // written.
        EXPECT_FALSE(INI_FUNC_logGetBoolean(QStringLiteral("ALLGEMEIN"), QStringLiteral("Hinweis Tipp-Bearbeitung anzeigen"),
                                            true, g_MAIN_sProgrammIni));
        // Released at once by the setting: no note, no question.
        g_TIPP_logBearbeitungSofortFreigeben = true;
        boxes.expect(QStringLiteral("Info zum Grundtipp-Filter"));
        kvtest::click(panel.cmdFilterHinweis(1));
        EXPECT_EQ(boxes.last().buttons, vbOKOnly);
        // Sequence and difference frames show their catalogue texts.
        boxes.expect(QStringLiteral("SQ-INF: SQ-ALLGEMEIN"));
        // Button 5 gives the sequence text although kind 1 is shown, while button 0 follows the
        // kind: base tip before, difference block after showKind(3).
        kvtest::click(panel.cmdFilterHinweis(5));
        boxes.expect(QStringLiteral("DF-INF: DF-FILTERBLOCK"));
        showKind(3);
        kvtest::click(panel.cmdFilterHinweis(0));
    }
    EXPECT_EQ(releases, 1);
    // One for each of the five clicks, whereas the release was asked for only once.
    EXPECT_EQ(previewCloses, 5);
}

// The panel's buttons, fields, frames and block headings say which row, frame or block they
// belong to; whoever handles them connects to these signals.
TEST_F(BlockPanelTest, ControlsReportTheirRowFrameAndBlock)
{
    showKind(0);
    kvtest::SignalLog log;
    QObject::connect(&panel, &BlockFilterPanel::rowClearClicked, log.record("clear"));
    QObject::connect(&panel, &BlockFilterPanel::rangeClicked, log.record("range"));
    QObject::connect(&panel, &BlockFilterPanel::limitFieldFocused, log.record("field"));
    QObject::connect(&panel, &BlockFilterPanel::frameDoubleClicked, log.record("frame"));
    QObject::connect(&panel, &BlockFilterPanel::headerDoubleClicked, log.record("header"));
    log.expectEach({
        {"clear", 9, [&] { kvtest::click(filtercontrols::cmdDelBereich(panel, 9)); }},
        {"range", 6, [&] {
             // The button is switched on first, because a disabled button ignores clicks.
             panel.cmdRange(6)->setEnabled(true);
             kvtest::click(panel.cmdRange(6));
         }},
        {"field", 11, [&] {
             // Sent directly, since the panel is not shown in this test and could not receive real
             // focus.
             QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
             QApplication::sendEvent(panel.txtMax(11), &in);
         }},
        {"frame", 4, [&] {
             QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), filtercontrols::frameFilterart(panel, 4)->mapToGlobal(QPointF(2, 2)),
                             Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(filtercontrols::frameFilterart(panel, 4), &dbl);
         }},
        {"header", 3, [&] { emit filtercontrols::gridFilterblöcke(panel)->horizontalHeader()->sectionDoubleClicked(
                                filtercontrols::gridFilterblöcke(panel)->columnNumber(testgrid::kFB3) - 1); }},
    });
    // A heading that is not a block's says nothing; the clear buttons carry their own captions.
    log.got.clear();
    // Cleared before, so an empty log proves that the number column sent nothing. The signal
    // carries the section index counted from 0.
    emit filtercontrols::gridFilterblöcke(panel)->horizontalHeader()->sectionDoubleClicked(filtercontrols::gridFilterblöcke(panel)->columnNumber(filters::columns::kNr) - 1);
    EXPECT_TRUE(log.got.empty());
    QStringList captions;
    for (int r = 1; r <= 12; ++r)
        captions << filtercontrols::cmdDelBereich(panel, r)->text();
    EXPECT_EQ(captions.join(QString()), "ABCVABCVWKBV");
}

// Whoever switches the block kind tells the panel the kind; the panel picks its frames and
// names its sign rows and its negated option itself.
TEST_F(BlockPanelTest, ShowsTheFramesAndCaptionsOfAKind)
{
    const struct {
        int kind;
        const char* frames; // visible frames 1..6
    } cases[] = {{0, "111100"}, {1, "111100"}, {2, "000010"}, {3, "000001"}, {99, "000000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        panel.showFramesOfKind(c.kind);
        // Built as a string of six digits, so a failure shows all frames at once. isHidden() is
        // used because isVisible() is false for every child as long as the panel itself is not
        // shown.
        QString shown;
        for (int f = 1; f <= 6; ++f)
            shown += filtercontrols::frameFilterart(panel, f)->isHidden() ? u'0' : u'1';
        EXPECT_EQ(shown, QString::fromLatin1(c.frames));
    }
    panel.showSignCaptions("1", "0", "2");
    QStringList captions;
    for (int r = 1; r <= 12; ++r)
        captions << filtercontrols::cmdDelBereich(panel, r)->text();
    // The three signs replace A, B and C in rows 1 to 3 and again in rows 5 to 7; the other six
    // captions stay.
    EXPECT_EQ(captions.join(QString()), "102V102VWKBV");
    panel.showNegationAsGroupCondition(true);
    EXPECT_EQ(panel.optNegierung(1)->text(), "Gruppen-Beding.");
    panel.showNegationAsGroupCondition(false);
    EXPECT_EQ(panel.optNegierung(1)->text(), "Filter-Negierung");
}

// The range preview asks the panel to mark a range button, to say whether the block is
// negated and to focus a minimum field.
TEST_F(BlockPanelTest, MarksRangesAndTellsTheNegation)
{
    showKind(0);
    panel.markRange(5, true);
    // The mark is a style sheet of the one button: the neighbour must have none, and removing the
    // mark must leave an empty sheet, not another colour.
    EXPECT_TRUE(panel.cmdRange(5)->styleSheet().contains(widgets::kAqua.name()));
    EXPECT_TRUE(panel.cmdRange(4)->styleSheet().isEmpty());
    panel.markRange(5, false);
    EXPECT_TRUE(panel.cmdRange(5)->styleSheet().isEmpty());
    for (int i : {0, 1}) {
        panel.optNegierung(i)->setChecked(true);
        EXPECT_EQ(panel.negated(), i == 1);
    }
}

// A row holds a bound when either box shows text; clearing empties both boxes.
TEST_F(BlockPanelTest, TellsAndClearsTheBoundsOfARow)
{
    showKind(0);
    struct Case {
        const char* min;
        const char* max;
        bool holds;
    };
    // All four combinations of empty and filled, with the answer expected from both holdsBound()
    // and clearStoredBounds().
    const Case cases[] = {{"", "", false}, {"2", "", true}, {"", "5", true}, {"2", "5", true}};
    for (const Case& c : cases) {
        panel.showMinimum(3, QString::fromLatin1(c.min));
        panel.showMaximum(3, QString::fromLatin1(c.max));
        EXPECT_EQ(panel.holdsBound(3), c.holds) << c.min << "/" << c.max;
        panel.clearBounds(3);
        EXPECT_TRUE(panel.txtMin(3)->text().isEmpty());
        EXPECT_TRUE(panel.txtMax(3)->text().isEmpty());
        EXPECT_FALSE(panel.holdsBound(3));

        // The block's stored bounds go with the boxes; true when there were any.
        SCOPED_TRACE(std::string(c.min) + "/" + c.max);
        // The boxes get texts that differ from the stored bounds. In the first case they hold "x"
        // and "y" while the table is empty, and the answer must still be false: it comes from the
        // table, not from the boxes.
        panel.showBounds(13, QStringLiteral("x"), QStringLiteral("y"));
        g_BLOCKFILTER_sMinimum[filters::kKindSQ][2][13] = QString::fromLatin1(c.min);
        g_BLOCKFILTER_sMaximum[filters::kKindSQ][2][13] = QString::fromLatin1(c.max);
        // Kind and block are passed in, so this works on the sequence kind while kind 0 is shown.
        EXPECT_EQ(panel.clearStoredBounds(filters::kKindSQ, 2, 13), c.holds);
        EXPECT_FALSE(panel.holdsBound(13));
        EXPECT_TRUE(g_BLOCKFILTER_sMinimum[filters::kKindSQ][2][13].isEmpty());
        EXPECT_TRUE(g_BLOCKFILTER_sMaximum[filters::kKindSQ][2][13].isEmpty());
    }
}

// Typing into a bound box tells the row, the side and the box's text, after the model took it.
TEST_F(BlockPanelTest, TypedBoundsAreReportedWithRowAndSide)
{
    kvtest::showWindow(&panel);
    kvtest::select(0, 1, {1, 2, 3, 4, 5});
    showKind(0);
    kvtest::click(filtercontrols::cmdBlockNr(panel, 1));
    struct Case {
        int row;
        bool max;
        const char* typed;
    };
    const Case cases[] = {{1, false, "2"}, {12, true, "11"}, {13, false, "3"}, {14, true, "7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        std::vector<std::tuple<int, bool, QString, QString>> got;
        const auto connection = QObject::connect(&panel, &BlockFilterPanel::boundEdited, [&](int row, bool isMax, const QString& text) {
            // Looked up while the signal is being sent, which proves that the table already holds
            // the text at that moment and not only later.
            const auto& store = isMax ? g_BLOCKFILTER_sMaximum : g_BLOCKFILTER_sMinimum;
            got.emplace_back(row, isMax, text, store[0][current()][row]);
        });
        kvtest::typeText(c.max ? panel.txtMax(c.row) : panel.txtMin(c.row), QString::fromLatin1(c.typed));
        // The lambda writes to got, which ends with this round of the loop, so the connection must
        // not outlive it.
        QObject::disconnect(connection);
        // back() on an empty vector is undefined, so the test has to stop here if nothing was
        // reported.
        ASSERT_FALSE(got.empty());
        const QString typed = QString::fromLatin1(c.typed);
        // A text such as "11" may be reported once per character; only the last report has to
        // carry the whole text.
        EXPECT_EQ(got.back(), std::make_tuple(c.row, c.max, typed, typed));
    }
}

// What the sequence and difference panels show and switch in their rows.
TEST_F(BlockPanelTest, ShowsAndSwitchesTheControlsOfARow)
{
    showKind(0);
    panel.showBounds(13, QStringLiteral("2"), QStringLiteral("5"));
    EXPECT_EQ(std::make_pair(panel.minimumText(13), panel.maximumText(13)), std::make_pair(QString("2"), QString("5")));
    EXPECT_EQ(std::make_pair(panel.txtMin(13)->text(), panel.txtMax(13)->text()), std::make_pair(QString("2"), QString("5")));
    for (bool on : {true, false}) {
        panel.enableBounds(14, on);
        // The two lines belong together: with on set, the "and" demands that both boxes are
        // enabled; without it, the "or" demands that neither is.
        EXPECT_EQ(panel.txtMin(14)->isEnabled() && panel.txtMax(14)->isEnabled(), on);
        EXPECT_EQ(panel.txtMin(14)->isEnabled() || panel.txtMax(14)->isEnabled(), on);
        panel.setRangeEnabled(13, on);
        EXPECT_EQ(panel.cmdRange(13)->isEnabled(), on);
        panel.enableHelp(5, on);
        EXPECT_EQ(panel.cmdFilterHinweis(5)->isEnabled(), on);
        panel.enableNegation(on);
        EXPECT_EQ(panel.optNegierung(0)->isEnabled() && panel.optNegierung(1)->isEnabled(), on);
        EXPECT_EQ(panel.optNegierung(0)->isEnabled() || panel.optNegierung(1)->isEnabled(), on);
        panel.chooseNegation(on);
        EXPECT_EQ(panel.negated(), on);
    }
    panel.showRangeCaption(14, QStringLiteral("0...4"));
    EXPECT_EQ(panel.cmdRange(14)->text(), "0...4");
    // A range only shown: black with a range, grey without, never clickable.
    const struct {
        bool any;
        QColor text;
    } looks[] = {{true, kBlack}, {false, widgets::kOliveGrey}};
    for (const auto& l : looks) {
        // Switched on before each call, so the disabled state found below is the work of
        // showRangeOnly().
        panel.setRangeEnabled(13, true);
        panel.showRangeOnly(13, QStringLiteral("0...9"), l.any);
        EXPECT_EQ(panel.cmdRange(13)->text(), "0...9");
        EXPECT_FALSE(panel.cmdRange(13)->isEnabled());
        // Read from the disabled colour group, as the button is drawn with that one here.
        EXPECT_EQ(panel.cmdRange(13)->palette().color(QPalette::Disabled, QPalette::ButtonText), l.text) << l.any;
    }
    panel.showAffected(14, QStringLiteral("1.234 "));
    panel.showFiltered(14, QStringLiteral("7 "));
    EXPECT_EQ(std::make_pair(panel.lblBetroffen(14)->text(), panel.lblGefiltert(14)->text()),
              std::make_pair(QString("1.234 "), QString("7 ")));
    EXPECT_EQ(panel.blockHint(3), "1,Filterblock mit Mausklick auswählen");
    EXPECT_EQ(widgets::tag(panel.cmdRange(14)), "1,keine Vorschau möglich");
}
