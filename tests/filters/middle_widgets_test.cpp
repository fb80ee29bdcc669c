// The grids and panels of the sequence, difference and probability/odds filters and of the
// sign structure, filled from the stages' state.
#include "filter_fixture.h"

#include "core/main_state.h"
#include "filters/difference_analysis_grid.h"
#include "filters/difference_filter.h"
#include "filters/open_matches_grid.h"
#include "filters/probability_analysis_grids.h"
#include "filters/probability_filter.h"
#include "filters/sequence_files.h"
#include "filters/sequence_filter.h"
#include "filters/result_row_forecast.h"
#include "filters/sequence_grid.h"
#include "fixtures/fixture_list.h"
#include "bettypes/base_files.h"
#include "filters/structure_count.h"
#include "filters/structure_grid.h"
#include "support/main_window_stub.h"
#include "support/filter_controls.h"
#include "support/program_folder_fixture.h"
#include "tipplan/plan_grid_support.h"
#include "test_grid_columns.h"
#include "filters/grid_columns.h"

#include <QApplication>
#include <QHeaderView>
#include <tuple>

using namespace kvtest;
using namespace filters;
using namespace filtercontrols;

namespace {

// The tests write the filter stages' global state first, then have a view fill itself and read
// cells, colours, footers and hints back as displayed text, because the grids take their numbers
// from that state at the moment they are filled. A change of state therefore shows only after the
// next fill. In the structure grid kHit backs the sign that came and kMiss the other signs of a
// decided game; the difference grid uses kMiss to mark the entered bound, and kWhite is a cell
// with nothing to show.
const QColor kHit(192, 255, 192), kMiss(255, 224, 192), kWhite(255, 255, 255);

} // namespace

TEST_F(FilterTest, StructureGridShowsAViewWithResultsAndFooters)
{
    // The row count is the product of the signs per game: 3 x 2 x 1 = 6. Game 1 thus has each sign
    // in 2 rows, game 2 has 1 and 0 in 3 rows each, and game 3 has the 1 in all 6.
    plan({"102", "10", "1"}); // 6 played rows
    StructureGrid view;
    // Only game 1 has a result, a 2. An empty sign means the game is still open, so games 2 and 3
    // get the neutral background instead of hit or miss colours.
    view.setResultSign([](int game) { return game == 1 ? QStringLiteral("2") : QString(); });
    view.STRUKTUR_GridStruktur_Anzeigen();
    auto* g = gridStruktur(view);
    EXPECT_EQ(g->windowTitle(), "Struktur gespielte Tippreihen");
    EXPECT_EQ(view.rowCountText(), "6");
    EXPECT_FALSE(lblNixDaHinweis(view)->isVisibleTo(&view));
    EXPECT_EQ(g->columnCaption(filters::columns::kABS0), "- 0 -");

    struct Cell { int game; widgets::ColumnKey key; const char* text; QColor back; bool bold; };
    // In game 1 each sign stands in 2 of 6 rows, yet sign 1 reads 34 % and sign 2 reads 33 %: the
    // rounding remainder goes to the 1, so the three shares add up to 100. Only the sign that came
    // is bold.
    const Cell cells[] = {
        {1, filters::columns::kPRZ2, "33 %", kHit, true},   {1, filters::columns::kABS2, "2", kHit, true},
        {1, filters::columns::kPRZ1, "34 %", kMiss, false}, {1, filters::columns::kABS0, "2", kMiss, false},
        {2, filters::columns::kPRZ1, "50 %", tipplan::infoBackground(), false},
        {2, filters::columns::kPRZ2, "", kWhite, false},    {2, filters::columns::kABS2, "", kWhite, false}, // not in the base tip
        {3, filters::columns::kABS1, "6", tipplan::infoBackground(), false},
    };
    for (const Cell& c : cells) {
        const widgets::ColumnKey& key = c.key;
        EXPECT_EQ(g->cellText(c.game, key), c.text) << c.game << key.text().toStdString();
        EXPECT_EQ(g->cellBackColor(c.game, key), c.back) << c.game << key.text().toStdString();
        EXPECT_EQ(g->cellBold(c.game, key), c.bold) << c.game << key.text().toStdString();
    }
    // Signs over all games: 1 eleven times, the draw five, 2 twice, in 6 rows of 3 games.
    const std::pair<widgets::ColumnKey, const char*> footers[]
        = {{filters::columns::kPRZ1, "61,1%"}, {filters::columns::kPRZ0, "27,8%"}, {filters::columns::kPRZ2, "11,1%"},
            {filters::columns::kABS1, "1,8"}, {filters::columns::kABS0, "0,8"}, {filters::columns::kABS2, "0,3"}};
    // The percentages divide by all 18 signs, the counts by the 6 rows: sign 1 gives 11 / 18 =
    // 61,1 % and 11 / 6 = 1,8 per row, the draw 5 / 18 = 27,8 % and 5 / 6 = 0,8.
    for (const auto& [key, text] : footers)
        EXPECT_EQ(view.footerText(key), text) << key.text().toStdString();
    // An empty column key addresses the caption cell of the footer, not a sum.
    EXPECT_EQ(view.footerText(widgets::ColumnKey()), "ø");

    // No removed rows: the hint, "-" for the signs of the base tip, "-" footers.
    view.setView(5);
    // Display 2 brings the counts into view. View and display take effect with the fill that
    // follows, so both are set before it.
    view.setDisplay(2);
    view.STRUKTUR_GridStruktur_Anzeigen();
    EXPECT_TRUE(lblNixDaHinweis(view)->isVisibleTo(&view));
    EXPECT_EQ(lblNixDaHinweis(view)->text(), "Zurzeit sind keine entfernten Tippreihen vorhanden");
    EXPECT_EQ(g->cellText(1, filters::columns::kPRZ0), "-");
    EXPECT_EQ(g->cellText(1, filters::columns::kABS0), "-");
    // A sign outside the base tip stays blank even in an empty view; "-" is kept for signs that
    // could have had rows.
    EXPECT_EQ(g->cellText(2, filters::columns::kABS2), "");
    EXPECT_EQ(view.footerText(filters::columns::kPRZ1), "-");
    // Column numbers start at 1: three percentage columns and the ZW column come first, so the
    // counts begin at 5.
    EXPECT_EQ(view.firstColumnInView(), 5);
}

// However wide the grid, one group of three columns fills it: the counts start at its left edge,
// no percentage column stays in view beside them.
TEST_F(FilterTest, StructureGridShowsOneWholeGroupOfColumns)
{
    plan({"102", "10", "1"});
    StructureGrid view;
    // The size is fixed and the view shown because the pixel checks below need a real viewport; a
    // widget never shown has no settled header geometry.
    view.resize(520, 400);
    view.show();
    auto* g = gridStruktur(view);
    for (const auto& [display, first, last] : {std::tuple{1, filters::columns::kPRZ1, filters::columns::kPRZ2},
                                                std::tuple{2, filters::columns::kABS1, filters::columns::kABS2}}) {
        view.setDisplay(display);
        view.STRUKTUR_GridStruktur_Anzeigen();
        // Pending layout and scroll events have to run before the header is asked which column
        // lies at a pixel.
        QApplication::processEvents();
        const QHeaderView* h = g->horizontalHeader();
        // The header counts columns from 0 and the grid from 1, hence the + 1. Pixel 1 and, below,
        // three pixels short of the right edge fall inside the outer columns rather than on their
        // borders.
        EXPECT_EQ(g->columnKey(h->logicalIndexAt(1) + 1).text(), first.text()) << display;
        EXPECT_EQ(g->columnKey(h->logicalIndexAt(g->viewport()->width() - 3) + 1).text(), last.text()) << display;
    }
}

TEST_F(FilterTest, StructureGridCaptionsAndOrderOfTheSigns)
{
    betType(3, QStringLiteral("X"));
    // The 1-2-X order is set before the columns are set up, since it is the setup that arranges
    // them.
    g_WETTART_log12XDarstellung = true;
    StructureGrid view;
    view.STRUKTUR_GridStruktur_Einrichten();
    auto* g = gridStruktur(view);
    EXPECT_EQ(g->columnCaption(filters::columns::kPRZ0), "- X -");
    EXPECT_EQ(g->gridRowCount(), 3);
    // columnNumber counts from 1 while Qt's isColumnHidden counts from 0.
    EXPECT_TRUE(g->isColumnHidden(g->columnNumber(filters::columns::kZW) - 1));
    // 1, 2, X on screen; each sign keeps its own column.
    QHeaderView* h = g->horizontalHeader();
    const widgets::ColumnKey order[] = {filters::columns::kPRZ1, filters::columns::kPRZ2, filters::columns::kPRZ0, filters::columns::kZW,
        filters::columns::kABS1, filters::columns::kABS2, filters::columns::kABS0};
    // Only the visual position moves. Code that addresses a column by its key or number still
    // reaches the same sign, so fills need not know about the screen order.
    for (int visual = 0; visual < 7; ++visual)
        EXPECT_EQ(g->columnKey(h->logicalIndex(visual) + 1), order[visual]) << visual;
}

namespace {

// Block 1 of the difference filter over 4 games with a hand-made analysis.
void differenceAnalysis()
{
    // Four games give five possible differences, 0 to 4, so the analysis arrays run over d = 0..4
    // and the grid has one row more than there are games.
    betType(4);
    g_BLOCKFILTER_iAktBlockNr[kKindDF] = 1;
    select(kKindDF, 1, {1, 2, 3});
    // Each entry counts the rows that belong to exactly that difference; the grid does the
    // summing. The 4 at betrMin[4] and the 5 at betrMax[0] lie outside every sum, so a sum that
    // wrongly took in its own row would show up in the expected table.
    const int betrMin[] = {1, 2, 3, 0, 4}, entMin[] = {1, 1, 2, 0, 0};
    const int betrMax[] = {5, 0, 1, 2, 3}, entMax[] = {0, 0, 1, 1, 2};
    for (int d = 0; d <= 4; ++d) {
        g_DF_nAnalyseBetroffenMin[1][d] = betrMin[d];
        g_DF_nAnalyseEntfernbarMin[1][d] = entMin[d];
        g_DF_nAnalyseBetroffenMax[1][d] = betrMax[d];
        g_DF_nAnalyseEntfernbarMax[1][d] = entMax[d];
    }
    // The stored minimum also decides whether the block result is shown: while it holds a text,
    // the two labels carry the counts set below, and once it is cleared they go empty.
    g_BLOCKFILTER_sMinimum[kKindDF][1][14] = QStringLiteral("2");
    g_BLOCKFILTER_nBetroffen[kKindDF][1][14] = 1234;
    g_BLOCKFILTER_nGefiltert[kKindDF][1][14] = 7;
}

} // namespace

TEST_F(FilterTest, DifferenceAnalysisGridLongAndShortForm)
{
    differenceAnalysis();
    DifferenceAnalysisGrid view;
    // The view does not own the result labels; it sends their texts by signal, and plain labels
    // stand in for the receivers here.
    QLabel betroffen, gefiltert;
    QObject::connect(&view, &DifferenceAnalysisGrid::affectedShown, &betroffen, &QLabel::setText);
    QObject::connect(&view, &DifferenceAnalysisGrid::filteredShown, &gefiltert, &QLabel::setText);
    // The two texts are the MIN and MAX bounds as entered. They choose the marked rows, d = 2 for
    // the MIN columns and d = 3 for the MAX columns, and leave the sums as they are.
    view.DF_GridDifferenzen_Anzeigen(0, QStringLiteral("2"), QStringLiteral("3")); // 0: the current block
    auto* g = gridDifferenzen(view);
    ASSERT_EQ(g->gridRowCount(), 5);
    // Row d: MIN sums below d, MAX sums above d.
    const char* expected[5][4] = {{"0", "0", "6", "4"}, {"1", "1", "6", "4"}, {"3", "2", "5", "3"},
                                  {"6", "4", "3", "2"}, {"6", "4", "0", "0"}};
    const widgets::ColumnKey keys[4] = {filters::columns::kBetroffen_MIN, filters::columns::kEntfernbar_MIN,
        filters::columns::kBetroffen_MAX, filters::columns::kEntfernbar_MAX};
    for (int d = 0; d <= 4; ++d)
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(g->cellText(d + 1, keys[c]), expected[d][c]) << d << " " << c;
            const bool marked = (c < 2 && d == 2) || (c >= 2 && d == 3);
            // Comparing the two truth values also fails when a cell outside the bounds is
            // coloured, not just when a marked one is not.
            EXPECT_EQ(g->cellBackColor(d + 1, keys[c]) == kMiss, marked) << d << " " << c;
        }
    EXPECT_EQ(betroffen.text(), "1.234 ");
    EXPECT_EQ(gefiltert.text(), "7 ");

    // Negated: only the removals at the bounds; the affected label keeps its text; no MAX
    // entered: none shown.
    g_BLOCKFILTER_iNegierung[kKindDF][1] = 1;
    // The marker text shows whether the signal is sent at all: a negated block must leave the
    // affected label alone, not empty it.
    betroffen.setText(QStringLiteral("alt"));
    view.DF_GridDifferenzen_Anzeigen(1, QStringLiteral("2"), QString());
    for (int d = 0; d <= 4; ++d)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(g->cellText(d + 1, keys[c]), d == 2 && c == 1 ? "2" : "") << d << " " << c;
    EXPECT_EQ(betroffen.text(), "alt");

    // No bounds stored: both labels emptied; the reset zeroes the block and blanks the grid.
    g_BLOCKFILTER_sMinimum[kKindDF][1][14].clear();
    view.DF_Blockergebnis_Anzeigen(1);
    EXPECT_EQ(betroffen.text(), "");
    EXPECT_EQ(gefiltert.text(), "");
    // The negation is switched off before the reset so that the grid is back in its long form,
    // where the zeroed counts appear as "0". Under negation a cell without an entered bound would
    // be blank.
    g_BLOCKFILTER_iNegierung[kKindDF][1] = 0;
    view.DF_Analyse_Zurücksetzen(1, 1);
    EXPECT_EQ(g_DF_nAnalyseBetroffenMax[1][0], 0);
    EXPECT_EQ(g_BLOCKFILTER_nGefiltert[kKindDF][1][14], 0);
    EXPECT_EQ(g->cellText(4, keys[3]), "0");
}

TEST_F(FilterTest, DifferenceAnalysisExplanations)
{
    TempProgramFolder folder{false};
    differenceAnalysis();
    // One comparison row of four signs. The explanations quote the row itself when the file has
    // only this one.
    folder.writeFile(QStringLiteral("DF/EINE.TXT"), "1021\r\n");
    g_DF_sVergleichsdatei[1] = folder.file(QStringLiteral("DF/EINE.TXT"));
    // The two counts are the rows before any filtering and the rows reaching this filter. While
    // they are equal, nothing was removed earlier and the paragraph about removed rows is left
    // out.
    g_TIPP_nAnzTippsVorTZ = g_TIPP_nAnzTippsVorDF = 6;
    DifferenceAnalysisGrid view;
    view.setComparisonCaptions(QStringLiteral("1"), QStringLiteral("EINE.TXT"));
    // The explanations work from the grid's cells, so the grid has to be filled before they are
    // asked for.
    view.DF_GridDifferenzen_Anzeigen(1, QString(), QString());

    QString title;
    kvtest::MainWindowStub main;
    // Grid row r stands for the bound r - 1. Row 1 is MIN = 0, where no row can differ in fewer
    // than 0 positions, so there is nothing to explain.
    EXPECT_EQ(view.DF_GridDifferenzen_Erläuterung_Anzeigen(1, 1, title), "Es wurde nichts gefiltert");
    EXPECT_EQ(title, "Keine Auswirkung");
    EXPECT_EQ(main.panel(3), "Zeigen Sie auf eine Zahl, um ihre Erläuterung zu sehen"); // the grid's hint
    const QString one = view.DF_GridDifferenzen_Erläuterung_Anzeigen(2, 1, title);
    EXPECT_EQ(title, "Anzahl betroffener Tippreihen bei MIN-Angabe = '1'");
    EXPECT_EQ(one, "Wenn man die Tippreihe: 1021 der Vergleichsdatei EINE.TXT\r\n"
                   "mit allen 6 Reihen dieses Tipps im ungefilterten Zustand vergleicht,\r\n"
                   "dann gibt es insgesamt 1 Tippreihen, die sich in weniger als\r\n"
                   "einer Position in den ausgewählten 3 Spielen voneinander unterscheiden.");

    // Rows removed before: the paragraph on them; removable all that is left: the warning.
    g_TIPP_nAnzTippsVorDF = 4;
    const QString max = view.DF_GridDifferenzen_Erläuterung_Anzeigen(1, 4, title);
    EXPECT_EQ(title, "Anzahl betroffener Tippreihen bei MAX-Angabe = '0'");
    EXPECT_TRUE(max.contains("die sich in mehr als\r\n0 Positionen in den ausgewählten 3 Spielen voneinander unterscheiden.\r\n\r\n"
                             "Da durch andere Filtermaßnahmen bereits 2 Reihen aus dem Tipp\r\n"
                             "entfernt worden sind, können max. noch 4 Reihen gefiltert werden,\r\n"
                             "wenn man die Filterung mit dem 'MAX'-Wert = '0' durchführen würde.\r\n\r\n"
                             "Diese Filterung würde bewirken, dass keine einzige Reihe mehr übrig bleibt!"))
        << max.toStdString();

    // Negated: the removal at the bound, with the note on the difference.
    g_BLOCKFILTER_iNegierung[kKindDF][1] = 1;
    view.DF_GridDifferenzen_Anzeigen(1, QStringLiteral("2"), QString());
    // In a negated block the affected column is blank, and a blank cell yields no explanation. The
    // removable column beside it has a number in row 3, the row for the bound 2.
    EXPECT_EQ(view.DF_GridDifferenzen_Erläuterung_Anzeigen(3, 1, title), "");
    const QString negated = view.DF_GridDifferenzen_Erläuterung_Anzeigen(3, 2, title);
    EXPECT_TRUE(negated.startsWith("Wenn man alle 1 Tippreihen der Vergleichsdatei EINE.TXT\r\nmit allen 4 Reihen"));
    EXPECT_TRUE(negated.endsWith("allen Tippreihen aus der Differenzendatei überstehen!"));

    // Row counts of a large tip pass 32,767: they are named instead of ending the program.
    g_BLOCKFILTER_iNegierung[kKindDF][1] = 0;
    // 1594323 is 3 to the power of 13, the full tip over 13 games.
    g_TIPP_nAnzTippsVorTZ = g_TIPP_nAnzTippsVorDF = 1594323;
    // The numbers are put straight into the cells, thousands dots included, because the
    // explanation reads the displayed text. It must take "40.000" as forty thousand, beyond the
    // range of a 16-bit integer.
    gridDifferenzen(view)->setCellText(2, filters::columns::kBetroffen_MIN, QStringLiteral("40.000"));
    gridDifferenzen(view)->setCellText(2, filters::columns::kEntfernbar_MIN, QStringLiteral("1.200.000"));
    const QString large = view.DF_GridDifferenzen_Erläuterung_Anzeigen(2, 1, title);
    EXPECT_TRUE(large.contains(QStringLiteral("dann gibt es insgesamt 40.000 Tippreihen"))) << large.toStdString();

    // No comparison file: no explanation.
    g_DF_sVergleichsdatei[1].clear();
    EXPECT_EQ(view.DF_GridDifferenzen_Erläuterung_Anzeigen(3, 2, title), "");
}

TEST_F(FilterTest, ProbabilityAnalysisGridsCellsFootersAndExplanations)
{
    // Odds before: 3 rows in classes 2 and 3; p-values after: 1 row in class 1.
    g_WQ_dQuotenAnzahlVorher[0] = 3;
    g_WQ_dQuotenAnzahlVorher[2] = 1;
    g_WQ_dQuotenAnzahlVorher[3] = 2;
    g_WQ_dQuoteSchnittVorher = 400;
    g_WQ_dPWertAnzahlNachher[0] = g_WQ_dPWertAnzahlNachher[1] = 1;
    g_WQ_dPWertSchnittNachher = 0.5;
    ProbabilityAnalysisGrids view;
    view.WQ_GridQuotenfilter_Anzeigen();
    view.WQ_GridWahrscheinlichkeitsFilter_Anzeigen();
    auto* q = gridQuotenfilter(view);
    auto* w = gridWahrscheinlichkeitsFilter(view);
    ASSERT_EQ(q->gridRowCount(), 41);

    const widgets::ColumnKey &klasse = filters::columns::kKlasse, &vorher = filters::columns::kVorher,
                             &nachher = filters::columns::kNachher;
    // The caption is a class's upper bound and the lower one is the caption of the row before: row
    // 2 covers 250 to 500. From row 31 on the steps are one million, and the last class is open
    // upwards.
    const std::pair<int, const char*> oddsRows[] = {{1, "250"}, {30, "800.000"}, {31, "1,0 Mio"}, {40, "10,0 Mio"}, {41, "darüber"}};
    for (const auto& [m, caption] : oddsRows)
        EXPECT_EQ(q->cellText(m, klasse), caption) << m;
    EXPECT_EQ(w->cellText(2, klasse), "0,15 p");
    EXPECT_EQ(w->cellText(41, filters::columns::kPWerte), "100,01");

    // Every class shows its count once there is an analysis, in words as well.
    EXPECT_EQ(q->cellText(1, vorher), "0");
    // The wording follows the count: none, one and several rows each have their own sentence, so
    // the tooltips of classes 1, 2 and 3 are checked one by one.
    EXPECT_EQ(q->cellToolTip(1, vorher), "Im Zustand vor der Anwendung des Quotenfilters gibt es\r\n"
                                         "keine Tippreihe im Tipp, die als Gewinnreihe eine Quote\r\n"
                                         "zwischen 0 € und 250 € im 1. Rang bringen würde.");
    EXPECT_TRUE(q->cellToolTip(2, vorher).startsWith("Im Zustand vor der Anwendung des Quotenfilters gibt es\r\n1 Tippreihe im"));
    EXPECT_TRUE(q->cellToolTip(2, vorher).endsWith("zwischen 250 € und 500 € im 1. Rang bringen würde."));
    EXPECT_TRUE(q->cellToolTip(3, vorher).startsWith("Im Zustand vor der Anwendung des Quotenfilters gibt es\r\n2 Tippreihen im Tipp, die als Gewinnreihen"));
    EXPECT_EQ(w->cellToolTip(1, nachher), "Nach der Simulation mit dem Wahrscheinlichkeitsfilter verbleibt\r\n"
                                          "1 Tippreihe im Tipp, die als Gewinnreihe einen p-Wert\r\n"
                                          "zwischen 0,01 p und 0,10 p im 1. Rang bringen würde.");
    EXPECT_EQ(q->cellText(1, nachher), "");
    EXPECT_EQ(q->cellToolTip(1, nachher), "");
    EXPECT_EQ(view.footerText(q, widgets::ColumnKey()), "Reihen:");
    EXPECT_EQ(view.footerText(q, vorher), "3");
    EXPECT_EQ(view.footerText(q, nachher), "");
    // Label index 2 belongs to the odds and 1 to the p-values. An average that was not calculated
    // leaves its label empty instead of showing 0.
    EXPECT_EQ(lblQuoteVorher(view, 2)->text(), "400");
    EXPECT_EQ(lblQuoteNachher(view, 1)->text(), "0,50");
    EXPECT_EQ(lblQuoteVorher(view, 1)->text(), "");

    // The export reads the class bound, before and after of every row; a double click on a
    // grid tells which of the two it was.
    const AnalysisTable odds = view.classTable(true);
    ASSERT_EQ(odds.headers.size(), 3);
    EXPECT_EQ(odds.headers[1], q->columnCaption(vorher));
    EXPECT_EQ(odds.headers[2], q->columnCaption(nachher));
    ASSERT_EQ(odds.rows.size(), 41u);
    // The exported rows count from 0, so rows[2] is class 3 with its 2 rows. The last field is
    // empty and not "0", as in the grid.
    EXPECT_EQ(odds.rows[2], (QStringList{q->cellText(3, q->columnKey(4)), "2", ""}));
    EXPECT_EQ(view.classTable(false).rows[0][2], "1");
    std::vector<bool> clicked;
    QObject::connect(&view, &ProbabilityAnalysisGrids::tableDoubleClicked, [&](bool o) { clicked.push_back(o); });
    // Emitting the grids' own signals stands in for the mouse. The view passes them on as one
    // signal whose flag is true for the odds grid and false for the p-value grid.
    emit q->cellDoubleClicked(1, vorher);
    emit w->cellDoubleClicked(2, nachher);
    EXPECT_EQ(clicked, (std::vector<bool>{true, false}));

    // Header explanations: the filter switched off asks for it; no analysis speaks of
    // the calculation to come; an analysis closes with its average.
    QString title;
    // Column 1 explains the state before filtering and column 2 the state after; other columns
    // give an empty text. Although the filter is off, the average still closes the text, since it
    // depends only on the analysis being there.
    const QString off = view.WQ_Quotenfilter_Erläuterung_Anzeigen(1, title);
    EXPECT_EQ(title, "Analyse des Tippzustands vor der Quoten-Filterung");
    EXPECT_TRUE(off.contains("den man spielen möchte.\r\n\r\nFür die Berechnung der Quoten wählen Sie zuerst 'W/Q-Filterung'\r\n"));
    EXPECT_TRUE(off.endsWith("\r\n\r\nDie Durchschnittsquote liegt vor der Filterung bei 400.")) << off.toStdString();
    // The texts are wrapped by hand, so the line breaks and even the hyphens inside words are part
    // of what is compared.
    EXPECT_TRUE(view.WQ_Wahrscheinlichkeitsfilter_Erläuterung_Anzeigen(1, title).contains("wählen Sie zuerst 'W/Q-\r\nFilterung' aus"));
    EXPECT_EQ(view.WQ_Quotenfilter_Erläuterung_Anzeigen(3, title), "");

    g_WQ_iGewünscht = 1;
    g_WQ_iPrognoseArt = 0;
    // A bound for the odds alone does not count as a p-value filter: the text for the state before
    // the p-value filter speaks of the calculation to come, while the one for the state after
    // still asks for the filter to be chosen.
    g_WQ_sMax[2] = QStringLiteral("100000"); // odds bounds only
    const QString none = view.WQ_Wahrscheinlichkeitsfilter_Erläuterung_Anzeigen(1, title);
    EXPECT_TRUE(none.contains("Für die Berechnung der Wahrscheinlichkeit wird keine Prognose,\r\nherangezogen, jedes Tippkennzeichen wird mit"))
        << none.toStdString();
    EXPECT_TRUE(none.endsWith("\r\n\r\nDie Berechnung wird durch Klick auf [Tipp-Analyse] gestartet."));
    EXPECT_TRUE(view.WQ_Wahrscheinlichkeitsfilter_Erläuterung_Anzeigen(2, title).contains("wählen Sie zuerst 'W/Q-Fil-'"));
    g_WQ_iPrognoseArt = 2;
    g_WQ_iPrognoseTab = 2;
    // The explanation cuts the name apart: the table letter follows from the table number 2, and
    // "[B] " is dropped so that only "Experten" is left.
    g_PROGNOSE_sArtName[2] = QStringLiteral("[B] Experten");
    const QString percent = view.WQ_Quotenfilter_Erläuterung_Anzeigen(2, title);
    EXPECT_EQ(title, "Simulation des Tippzustands nach der Quoten-Filterung");
    EXPECT_TRUE(percent.contains("zentualen Einschätzung lt. der Prognose-Tabelle B herangezogen.\r\nEs handelt sich um Experten.\r\n"))
        << percent.toStdString();
}

TEST_F(FilterTest, SequenceGridListsTicksAndCounts)
{
    betType(6);
    g_BLOCKFILTER_iAktBlockNr[kKindSQ] = 2;
    SequenceGrid view;
    int changed = 0;
    // The signal carries the block number and the sum collects it. In block 2 each signal adds 2,
    // so 2 means exactly one signal and 4 means two.
    QObject::connect(&view, &SequenceGrid::selectionChanged, [&](int b) { changed += b; });
    auto* g = filtercontrols::gridSequenzen(view);
    const widgets::ColumnKey &take = filters::columns::kNehmen, &number = filters::columns::kSEQNR;

    // No length: eight empty rows, nothing to choose.
    view.SQ_GridSequenzen_Anzeigen(2);
    EXPECT_EQ(g->windowTitle(), "Keine Sequenzen ausgewählt");
    EXPECT_EQ(g->gridRowCount(), 8);
    EXPECT_EQ(g->columnCaption(take), "+");
    EXPECT_EQ(filtercontrols::optSequenzenAnzeigen(view, 0)->text(), "Alle (0)");
    EXPECT_EQ(filtercontrols::optSequenzenAnzeigen(view, 1)->text(), "Gewählt (0)");
    EXPECT_FALSE(filtercontrols::optSequenzenAnzeigen(view, 1)->isEnabled());

    // Length 3, sequences 5 and 20, display "gewählt": two rows.
    g_SQ_iSequenzlänge[2] = 3;
    g_SQ_iAnzeige[2] = 1;
    // The selection is indexed by block, length and sequence number. Slot 0 of a length is its
    // count, which the selection calls keep in step; here only the marks are set, and the grid
    // still finds two.
    g_SQ_iSequenzAuswahl[2][3][5] = g_SQ_iSequenzAuswahl[2][3][20] = 1;
    g_SQ_sSequenzZeichen[3][20] = QStringLiteral("201");
    g_SQ_nAnalyseAnzahl[2][20] = 1234;
    view.SQ_GridSequenzen_Anzeigen(2);
    ASSERT_EQ(g->gridRowCount(), 2);
    // In the reduced display the grid row and the sequence number part ways: row 2 is sequence 20.
    // Whatever acts on a row must take the number from the cell.
    EXPECT_EQ(g->cellText(1, number), "5");
    EXPECT_EQ(g->cellText(2, number), "20");
    EXPECT_TRUE(g->cellChecked(2, take));
    // The stored signs are spread over the game columns, "201" giving 2 in game 1 and 1 in game 3.
    // Columns beyond the length stay blank.
    EXPECT_EQ(g->cellText(2, testgrid::kSPIEL1) + g->cellText(2, testgrid::kSPIEL3), "21");
    EXPECT_EQ(g->cellText(2, testgrid::kSPIEL4), "");
    EXPECT_EQ(g->cellText(2, testgrid::kAnz2), "1.234");
    EXPECT_EQ(filtercontrols::optSequenzenAnzeigen(view, 0)->text(), "Alle (27)");
    EXPECT_EQ(filtercontrols::optSequenzenAnzeigen(view, 1)->text(), "Gewählt (2)");
    EXPECT_EQ(g->windowTitle(), "Vierer-Sequenzen ");

    // Nothing selected and "gewählt": back to all 27.
    SQ_Sequenzauswahl_Setzen(2, 2, 3, 3, false);
    g_SQ_iAnzeige[2] = 1;
    view.SQ_GridSequenzen_Anzeigen(2);
    EXPECT_EQ(g->gridRowCount(), 27);
    EXPECT_EQ(g->cellText(27, number), "27");
    // The grid writes this fallback into the state as well: a display of chosen sequences with
    // none chosen would be an empty list, so the option returns to 0 and is disabled.
    EXPECT_EQ(g_SQ_iAnzeige[2], 0);
    EXPECT_FALSE(filtercontrols::optSequenzenAnzeigen(view, 1)->isEnabled());

    // A tick is taken at once; other columns do nothing.
    g->setCellChecked(7, take, true);
    view.SQ_Sequenzauswahl_Übernehmen(7, 2);
    EXPECT_EQ(g_SQ_iSequenzAuswahl[2][3][7], 0);
    view.SQ_Sequenzauswahl_Übernehmen(7, 1);
    EXPECT_EQ(g_SQ_iSequenzAuswahl[2][3][7], 1);
    EXPECT_EQ(g_SQ_iSequenzAuswahl[2][3][0], 1);
    EXPECT_EQ(filtercontrols::optSequenzenAnzeigen(view, 1)->text(), "Gewählt (1)");
    // One signal of block 2 so far: neither filling the grid nor the click on the other column
    // sent one.
    EXPECT_EQ(changed, 2);

    // Length 2 all selected: "-"; the header click deselects all; length 4 untouched.
    g_SQ_iSequenzlänge[2] = 2;
    // Length 2 has 3 x 3 = 9 sequences. With all of them selected the header offers the way back,
    // "-", and its click clears them; with fewer it reads "+".
    SQ_Sequenzauswahl_Setzen(2, 2, 2, 2, true);
    // This mark in another length of the same block shows that the header click stays within the
    // length on display.
    g_SQ_iSequenzAuswahl[2][4][1] = 1;
    view.SQ_GridSequenzen_Anzeigen(2);
    EXPECT_EQ(g->columnCaption(take), "-");
    view.SQ_Alle_Sequenzen_Umschalten(2);
    EXPECT_EQ(g_SQ_iSequenzAuswahl[2][2][0], 9);
    view.SQ_Alle_Sequenzen_Umschalten(1);
    EXPECT_EQ(g_SQ_iSequenzAuswahl[2][2][0], 0);
    EXPECT_EQ(g_SQ_iSequenzAuswahl[2][2][9], 0);
    EXPECT_EQ(g_SQ_iSequenzAuswahl[2][4][1], 1);
    EXPECT_EQ(g->columnCaption(take), "+");
    EXPECT_EQ(filtercontrols::optSequenzenAnzeigen(view, 1)->text(), "Gewählt (0)");
    EXPECT_EQ(changed, 4);

    // Length 6: 729 rows.
    g_SQ_iSequenzlänge[2] = 6;
    view.SQ_GridSequenzen_Anzeigen(2);
    EXPECT_EQ(g->gridRowCount(), 729);
    EXPECT_EQ(filtercontrols::optSequenzenAnzeigen(view, 0)->text(), "Alle (729)");
}

TEST_F(FilterTest, ResultRowForecastTextsAndRanks)
{
    betType(3);
    g_WETTART_iAnzRaenge = 2;
    // Ranks count from 1, so slot 0 is only a filler. A factor of 1.0 leaves the odds of rank 1 as
    // calculated.
    g_WETTART_dRangFaktor = {0, 1.0, 0.1};
    // Game g: home 1/2 (odds 2), draw and away 1/4 (odds 4).
    setPredictionTableSource([](int) {
        wq::Table t = wq::evenTable();
        for (int g = 1; g <= 15; ++g)
            for (int s = 0; s < 3; ++s) {
                // The second index is the sign: 0 draw, 1 home win, 2 away win. The probabilities
                // 1/2 + 1/4 + 1/4 add up to 1, so the odds are fair without a margin.
                t.fairOdds[g][s] = s == 1 ? 2.0 : 4.0;
                t.probability[g][s] = 1.0 / t.fairOdds[g][s];
            }
        return t;
    });
    QString results[4];
    ResultRowForecastView view;
    // The array is captured by reference: results entered further down reach the view at its next
    // fill without setting the source again.
    view.setResultSign([&](int g) { return results[g]; });

    // Nothing known, no prognosis: p 1, the average odds, no range.
    view.WQ_Quotenvorhersage_Und_Filterkontrolle_Anzeigen(0, 0);
    EXPECT_EQ(lblPWert(view, 1)->text(), "1,00 p");
    // With three open games of even chances the odds are 3 x 3 x 3 = 27.
    EXPECT_EQ(lblQuote(view, 1)->text(), "27 €");
    EXPECT_EQ(lblWQChancenBereich(view, 2)->text(), "Es ist keine Prognose berücksichtigt!");
    EXPECT_EQ(lblPWert(view, 0)->text(), "Relativer p-Wert nach 0 Spielen: ");

    // One home win known with percentage table A: 3 x 1/2, odds 2 x 9; the open games span
    // favourites to outsiders.
    g_WQ_iPrognoseArt = 2;
    g_WQ_iPrognoseTab = 1;
    results[1] = QStringLiteral("1");
    view.WQ_Quotenvorhersage_Und_Filterkontrolle_Anzeigen(0, 0);
    EXPECT_EQ(lblPWert(view, 1)->text(), "1,50 p");
    EXPECT_EQ(lblQuote(view, 1)->text(), "18 €");
    EXPECT_EQ(lblPWert(view, 0)->text(), "Relativer p-Wert nach 1 Spiel: ");
    EXPECT_EQ(lblQuote(view, 0)->text(), "Theo. Quote nach 1 Spiel: ");
    // Each open game multiplies the p-value by 3 times its probability: 1,5 for the favourite and
    // 0,75 for an outsider. From 1,5 this gives 1,5 x 0,75 x 0,75 = 0,84 up to 1,5 x 1,5 x 1,5 =
    // 3,38. The odds run the other way, 2 x 2 x 2 = 8 to 2 x 4 x 4 = 32.
    EXPECT_EQ(lblWQChancenBereich(view, 1)->text(), "Möglicher p-Wert: 0,84 p - 3,38 p");
    EXPECT_EQ(lblWQChancenBereich(view, 2)->text(), "Mögliche Quote: 8 € - 32 €");
    EXPECT_FALSE(cmdWQErgebnis(view)->isVisibleTo(&view));

    // Complete: the forecast per rank beside the real odds.
    results[2] = QStringLiteral("0");
    results[3] = QStringLiteral("2");
    // The jackpot carried over is taken out of the paid odds, shared among the winners: 50.000 -
    // 100.000 / 4 = 25.000. Rank 2 has no carry-over and shows its real odds unchanged.
    g_SPIELPLAN_dGewinnquote[1] = 50000;
    g_SPIELPLAN_dAnzGewinner[1] = 4;
    g_SPIELPLAN_dJPVorwoche[1] = 100000;
    g_SPIELPLAN_dGewinnquote[2] = 12.5;
    view.WQ_Quotenvorhersage_Und_Filterkontrolle_Anzeigen(0, 0);
    EXPECT_TRUE(cmdWQErgebnis(view)->isVisibleTo(&view));
    const QStringList lines = cmdWQErgebnis(view)->toolTip().split(QStringLiteral("\r\n"));
    // One heading and one line for each of the two ranks.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "Quoten-Vorhersage (ohne Jackpot!): ");
    EXPECT_EQ(lines[1], "1. Rang: 32,00 € - (Quote ohne JP: 25.000,00 €)");
    EXPECT_TRUE(lines[2].endsWith(" € - (Reale Quote: 12,50 €)"));
    // The row 1, 0, 2 has a p-value of 1,5 x 0,75 x 0,75 = 0,84, below the 1 of an average row.
    EXPECT_EQ(lblWQChancenBereich(view, 1)->text(), "Wahrscheinlichk. liegt unter Durchschnitt!");
    // 32 € against the average 27 €: within 10 € of it.
    EXPECT_EQ(lblWQChancenBereich(view, 2)->text(), "Die Quote ist durchschnittlich!");

    // Decimals give way as the number grows: from ten million on the millions are whole, below
    // that they keep one place. The p-values likewise go from two places to one to none.
    EXPECT_EQ(forecastOddsText(12345678), "12 Mio €");
    EXPECT_EQ(forecastOddsText(2345678), "2,3 Mio €");
    EXPECT_EQ(forecastPValueText(123.4), "123 p");
    EXPECT_EQ(forecastPValueText(12.34), "12,3 p");
}

TEST_F(FilterTest, ResultRowForecastRefusesAResultWithoutOdds)
{
    betType(3);
    g_WETTART_dRangFaktor = {0, 1.0, 0.1};
    setPredictionTableSource([](int) {
        wq::Table t = wq::evenTable();
        // The draw in game 2 gets no odds, and that is the sign entered as its result below. The
        // product over the games would be worthless, so the forecast has to stop.
        t.fairOdds[2][0] = 0;
        return t;
    });
    g_SPIELPLAN_sTotoKZ[2] = QStringLiteral("0");
    ResultRowForecastView view;
    lblPWert(view, 2)->setText(QStringLiteral("alt"));
    // The responder must be in place before the call, because the message box is raised inside it.
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Falscher Fehler"));
    view.WQ_Quotenvorhersage_Anzeigen(2, 1);
    // The old text is still there: the refusal comes before the label is written.
    EXPECT_EQ(lblPWert(view, 2)->text(), "alt");
    setPredictionTableSource(nullptr);
}

TEST_F(FilterTest, OpenMatchesGridCountsTheRowsThatCanStillWin)
{
    // 2 x 2 x 3 = 12 rows. With one rank a row needs all three games right, so only those with the
    // draw in game 1 remain: 1 x 2 x 3 = 6.
    plan({"10", "10", "102"}); // 12 played rows
    g_WETTART_iAnzRaenge = 1;
    QString results[4] = {QString(), QStringLiteral("0")};
    OpenMatchesGrid view;
    view.setResultSign([&](int g) { return results[g]; });
    // t = 3 games - 1 rank - 2 open = 0: the rows with the draw in game 1 can still win.
    ASSERT_TRUE(view.STRUKTUR_GridOffeneSpiele_Anzeigen());
    auto* g = gridStrukturOffeneSpiele(view);
    const widgets::ColumnKey &abs1 = filters::columns::kABS1, &abs0 = filters::columns::kABS0, &abs2 = filters::columns::kABS2;
    EXPECT_EQ(view.rowSelection(), "6");
    EXPECT_EQ(g->cellText(1, abs0), "");
    // A decided game is greyed out and left blank; counts appear only for games still open.
    EXPECT_EQ(g->cellBackColor(1, abs0), tipplan::buttonFace());
    // Counts cover the 6 rows still in play, not all 12: game 2 splits them between two signs, 3
    // each, and game 3 between three signs, 2 each.
    EXPECT_EQ(g->cellText(2, abs1), "3");
    EXPECT_EQ(g->cellText(2, abs2), "");
    EXPECT_EQ(g->cellBackColor(2, abs2), kWhite);
    EXPECT_EQ(g->cellText(3, abs2), "2");
    EXPECT_EQ(g->cellBackColor(3, abs2), tipplan::infoBackground());

    // No refill until cleared; without an open match the window goes back to its rows.
    results[2] = results[3] = QStringLiteral("1");
    // The new results are in, yet the grid keeps its old numbers, since a filled grid is left
    // alone. Whoever changes results or the view has to call the clearing method first.
    EXPECT_TRUE(view.STRUKTUR_GridOffeneSpiele_Anzeigen());
    EXPECT_EQ(g->cellText(2, abs1), "3");
    view.STRUKTUR_GridOffeneSpiele_Leeren(false);
    EXPECT_FALSE(view.STRUKTUR_GridOffeneSpiele_Anzeigen());

    // A view without rows: the hint and 0.
    results[3].clear();
    view.setView(5);
    view.STRUKTUR_GridOffeneSpiele_Leeren(false);
    EXPECT_TRUE(view.STRUKTUR_GridOffeneSpiele_Anzeigen());
    EXPECT_EQ(g->gridRowCount(), 0);
    EXPECT_EQ(lblNixDaHinweis(view)->text(), "Es sind zurzeit keine entfernten Tippreihen vorhanden");
    EXPECT_EQ(view.rowSelection(), "0");
}

TEST_F(FilterTest, NineSequenceFilesSelectedInFull)
{
    TempProgramFolder folder{false};
    // The folder setting is in upper case and ends in a backslash, unlike the path the files are
    // written to below, and the files must be found all the same.
    g_SQ_sSequenzenOrdner = folder.file(QStringLiteral("SEQUENZEN")).toUpper() + u'\\';
    for (int k = 1; k <= 81; ++k)
        g_SQ_sSequenzZeichen[4][std::size_t(k)] = QString::number(1000 + k);
    QByteArray a, b;
    // File A lists sequences 1 to 9 (signs 1001 to 1009) and file B sequences 10 to 18 (1010 to
    // 1018), so the two do not overlap and each letter depends on its own nine.
    for (int k = 1; k <= 9; ++k) {
        a += QByteArray::number(1000 + k) + "\r\n";
        b += QByteArray::number(1009 + k) + "\r\n";
    }
    folder.writeFile(QStringLiteral("Sequenzen/04/KV-SQ-04-09-A.TXT"), a);
    folder.writeFile(QStringLiteral("Sequenzen/04/KV-SQ-04-09-B.TXT"), b);
    // Ticks 1 to 17 cover A in full and eight of the nine in B. A file counts only when all its
    // sequences are selected.
    for (int k = 1; k <= 17; ++k)
        g_SQ_iSequenzAuswahl[1][4][k] = 1;
    EXPECT_EQ(SQ_FUNC_sSequenzdateien_Erkennen(1), "A"); // B lacks its ninth
    g_SQ_iSequenzAuswahl[1][4][18] = 1;
    EXPECT_EQ(SQ_FUNC_sSequenzdateien_Erkennen(1), "AB");
    EXPECT_EQ(SQ_FUNC_sSequenzdateien_Erkennen(2), "");

    betType(6);
    g_SQ_iSequenzlänge[1] = 3;
    SequenceGrid view;
    view.SQ_GridSequenzen_Anzeigen(1);
    // The grid adds the letters of the recognised files to its title; with none, the title ends in
    // a blank.
    EXPECT_EQ(filtercontrols::gridSequenzen(view)->windowTitle(), "Vierer-Sequenzen AB");
}
