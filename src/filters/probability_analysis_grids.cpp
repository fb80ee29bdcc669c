/*
 * Shows how the rows of a tip spread over 41 classes of p-value or odds, before and after a filter
 * simulation. Both grids run through the same code, switched by a bool odds: setUp builds the
 * columns, show fills them, and headerExplanation words the heading tooltips that eventFilter
 * displays. The figures are not computed here but read from shared g_WQ_ tables, so show must run
 * again after those change. Columns are created on the first show, and the filled grid is then the
 * source from which classTable reads its export table. Footer texts are kept in footer_ between a
 * show and later footerText calls.
 */
#include "filters/probability_analysis_grids.h"
#include "widgets/control_tags.h"

#include "filters/grid_style.h"
#include "core/bettype_values.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "filters/probability_filter.h"
#include "tipplan/plan_grid_support.h"
#include "filters/grid_columns.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QToolTip>
#include <QVBoxLayout>

namespace filters {

namespace {

// Classes are numbered from 1 to this value, matching the 1-based grid rows. The last class has no
// upper bound, and index 0 of the count tables holds the total instead of a class.
constexpr int kClasses = 41;

// Picks one of four shared tables by measure and state. Callers read index 0 as the total of rows
// and 1 to kClasses as the class counts, so each table needs at least 42 elements.
const double* counts(bool odds, bool after)
{
    if (odds)
        return after ? g_WQ_dQuotenAnzahlNachher : g_WQ_dQuotenAnzahlVorher;
    return after ? g_WQ_dPWertAnzahlNachher : g_WQ_dPWertAnzahlVorher;
}

// An average of 0 stands for "no result": averageText then gives an empty text and show leaves the
// whole column blank.
double average(bool odds, bool after)
{
    if (odds)
        return after ? g_WQ_dQuoteSchnittNachher : g_WQ_dQuoteSchnittVorher;
    return after ? g_WQ_dPWertSchnittNachher : g_WQ_dPWertSchnittVorher;
}

// Odds are rounded to whole numbers with grouping, p-values keep two decimals. The average is
// formatted as stored, without the division by 100 that the p-value bounds need.
QString averageText(bool odds, bool after)
{
    const double a = average(odds, after);
    return a == 0 ? QString() : core::Format(a, odds ? u"#,###" : u"#0.00");
}

// Element m is the upper bound of class m and element m - 1 its lower one, so class 1 also reads
// element 0. The p-value bounds are stored in hundredths, the odds as plain amounts.
const double* bounds(bool odds) { return odds ? g_WQ_dQuotenklassen : g_WQ_dPWertKlassen; }

// Names a class by its upper bound only. A stored p-value bound of 250 becomes "2.50 p"; an odds
// bound of 2500000 becomes "2.5 Mio", while one below a million is written out in full.
QString rowCaption(bool odds, int m)
{
    // The open last class has no upper bound to show, so it is answered before the table is read.
    if (m == kClasses)
        return QStringLiteral("darüber");
    const double b = bounds(odds)[m];
    if (!odds)
        return core::Format(b / 100, u"#0.00") + QStringLiteral(" p");
    return b < 1000000 ? core::Format(b, u"#,##0") : core::Format(b / 1000000, u"#.0") + QStringLiteral(" Mio");
}

// The bound for the hidden fourth column, which classTable exports. Unlike the caption it carries
// no unit and does not shorten millions, so 2500000 keeps all its digits. It is also called for
// the last class, so the bounds tables need an element at index 41.
QString hiddenBound(bool odds, int m) { return odds ? core::Format(bounds(odds)[m], u"#,##0") : core::Format(bounds(odds)[m] / 100, u"#0.00"); }

// What a count of class m before or after means, in words.
QString cellExplanation(bool odds, bool after, int m, double count)
{
    const QString N = core::Format(count, u"#,##0");
    const double* b = bounds(odds);
    QString lines[4];
    // The sentence is built in the plural first and then adapted to small counts by text
    // replacement below. Changing a word here can therefore stop one of those replacements from
    // matching.
    if (odds) {
        lines[1] = after ? QStringLiteral("Nach der Simulation mit dem Quotenfilter verbleiben")
                         : QStringLiteral("Im Zustand vor der Anwendung des Quotenfilters gibt es");
        lines[2] = N + QStringLiteral(" Tippreihen im Tipp, die als Gewinnreihen eine Quote");
        // The limit for the last class is fixed wording, not taken from the table. It has to be
        // kept in step with the bound of class 40, as do the "100 p" texts of the other branch.
        lines[3] = m == kClasses ? QStringLiteral("über 10 Millionen Euro im 1. Rang bringen würden.")
                                 : QStringLiteral("zwischen ") + core::Format(b[m - 1], u"#,##0") + QStringLiteral(" € und ")
                                       + core::Format(b[m], u"#,##0") + QStringLiteral(" € im 1. Rang bringen würden.");
    } else {
        lines[1] = after ? QStringLiteral("Nach der Simulation mit dem Wahrscheinlichkeitsfilter verbleiben")
                         : QStringLiteral("Im Zustand vor der Anwendung des Wahrscheinlichkeitsfilters");
        lines[2] = (after ? QString() : QStringLiteral("gibt es ")) + N + QStringLiteral(" Tippreihen im Tipp, die als Gewinnreihen einen p-Wert");
        // The lower limit is shown one hundredth above the previous bound, so that neighbouring
        // classes do not overlap: stored bounds of 250 and 300 read as 2.51 p to 3.00 p. The odds
        // branch shows the previous bound unchanged.
        if (m == kClasses)
            lines[3] = after ? QStringLiteral("über 100 p im 1. Rang aufweisen würden.") : QStringLiteral("von über 100 im 1. Rang aufweisen würden.");
        else
            lines[3] = QStringLiteral("zwischen ") + core::Format((b[m - 1] + 1) / 100, u"0.00") + QStringLiteral(" p und ")
                       + core::Format(b[m] / 100, u"0.00") + QStringLiteral(" p im 1. Rang bringen würden.");
    }
    QString text = YV_FUNC_sZeilen_Verbinden(std::span<QString>(lines), 0);
    // Covers 0 as well as 1, since the zero wording below is also singular ("keine Tippreihe").
    // The replacement works on word endings, so "Tippreihen" and "Gewinnreihen" change together.
    if (count < 2)
        text.replace(QStringLiteral("reihen"), QStringLiteral("reihe"))
            .replace(QStringLiteral("verbleiben"), QStringLiteral("verbleibt"))
            .replace(QStringLiteral("würden"), QStringLiteral("würde"));
    // The text in front of the 0 keeps counts such as 10 or 200 from matching. In the odds
    // sentence the number opens its line, so the line break serves as that anchor and the lines
    // must be joined with "\r\n".
    if (odds)
        text.replace(QStringLiteral("\r\n0 Tipp"), QStringLiteral("\r\nkeine Tipp"));
    else
        text.replace(QStringLiteral("es 0 Tipp"), QStringLiteral("es keine Tipp"));
    return text;
}

} // namespace

// Creates both grids with their footer and average labels, but no columns or rows; those come with
// the first show. The widgets have this widget as parent, which deletes them with itself.
ProbabilityAnalysisGrids::ProbabilityAnalysisGrids(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frameWQAnalyse"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // Index 0 is the p-value grid and 1 the odds grid, the same order as the bool odds used as an
    // index elsewhere. The footer labels follow it directly, while the average labels are stored
    // one higher, at 1 and 2.
    for (int i = 0; i < 2; ++i) {
        auto* g = new widgets::DataGrid(this);
        g->setObjectName(i == 0 ? QStringLiteral("gridWahrscheinlichkeitsFilter") : QStringLiteral("gridQuotenfilter"));
        // Qt delivers tooltip events of a header to its viewport, so the filter has to sit there
        // and not on the header itself. eventFilter compares against the same object.
        g->horizontalHeader()->viewport()->installEventFilter(this);
        (i == 0 ? gridWahrscheinlichkeitsFilter_ : gridQuotenfilter_) = g;
        // The clicked cell does not matter; the signal only tells which table is meant, true for
        // the odds.
        connect(g, &widgets::DataGrid::cellDoubleClicked, this, [this, i] { emit tableDoubleClicked(i == 1); });
        lblFooter_[i] = new QLabel(this);
        lblQuoteVorher_[i + 1] = new QLabel(this);
        lblQuoteNachher_[i + 1] = new QLabel(this);
        lblQuoteVorher_[i + 1]->setObjectName(QStringLiteral("lblQuoteVorher_%1").arg(i + 1));
        lblQuoteNachher_[i + 1]->setObjectName(QStringLiteral("lblQuoteNachher_%1").arg(i + 1));
        layout->addWidget(g);
        layout->addWidget(lblFooter_[i]);
        layout->addWidget(lblQuoteVorher_[i + 1]);
        layout->addWidget(lblQuoteNachher_[i + 1]);
    }
    widgets::setTag(gridWahrscheinlichkeitsFilter_, QStringLiteral("3,Analyse p-Werte d. Tipps"));
    widgets::setTag(gridQuotenfilter_, QStringLiteral("3,Analyse Quoten des Tipps"));
    // A double-click on a grid has the tip window write it at once, unasked and over the last one, into "\pwerte.txt" or
    // "\quoten.xls" of the program folder (tableDoubleClicked).
}

// Reads the table back from the grid as displayed text, so it gives what the last show wrote: no
// rows before that, and empty count cells where no average was available.
AnalysisTable ProbabilityAnalysisGrids::classTable(bool odds) const
{
    const widgets::DataGrid* grid = odds ? gridQuotenfilter_ : gridWahrscheinlichkeitsFilter_;
    AnalysisTable t;
    // The hidden bound column takes the place of the visible caption column, giving bare numbers
    // instead of "p" or "Mio" texts. It is addressed by position, so it must stay the fourth
    // column added in setUp.
    const widgets::ColumnKey keys[3] = {grid->columnKey(4), filters::columns::kVorher, filters::columns::kNachher};
    for (const widgets::ColumnKey& k : keys)
        t.headers << grid->columnCaption(k);
    for (int r = 1; r <= grid->gridRowCount(); ++r) {
        QStringList row;
        for (const widgets::ColumnKey& k : keys)
            row << grid->cellText(r, k);
        t.rows.push_back(row);
    }
    return t;
}

// Runs once per grid, when the row builders find no columns yet. The order of the addColumn calls
// is part of the contract, because show and classTable reach the hidden column as number 4.
void ProbabilityAnalysisGrids::setUp(bool odds)
{
    auto* g = odds ? gridQuotenfilter_ : gridWahrscheinlichkeitsFilter_;
    styleFilterGrid(g);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int width = odds ? 1065 : 915;
    // The class bounds in a first column of their own, as the fixed column of the layout.
    g->verticalHeader()->setVisible(false);
    g->addColumn(filters::columns::kKlasse, odds ? QStringLiteral("1. Rang") : QStringLiteral("p-Wert"), 825, widgets::ColumnKind::Text,
                 Qt::AlignLeft | Qt::AlignVCenter);
    g->addColumn(filters::columns::kVorher, odds ? QStringLiteral("vor (Q)") : QStringLiteral("vor (W)"), width, widgets::ColumnKind::Text,
                 Qt::AlignRight | Qt::AlignVCenter);
    g->addColumn(filters::columns::kNachher, odds ? QStringLiteral("nach (Q)") : QStringLiteral("nach (W)"), width, widgets::ColumnKind::Text,
                 Qt::AlignRight | Qt::AlignVCenter);
    const widgets::ColumnKey& hidden = odds ? filters::columns::kQuoten : filters::columns::kPWerte;
    g->addColumn(hidden, hidden.text(), 0);
    g->setColumnVisible(hidden, false);
    g->widenColumnsToContents(); // the bold headings in the platform's font
    // Captions are measured before any row exists, since show fills the cells only later. Going
    // through rowCaption keeps the measured texts identical to the displayed ones; the bounds must
    // be in place by then.
    for (int m = 1; m <= kClasses; ++m) // and the class bounds the rows show bold
        g->widenColumnFor(filters::columns::kKlasse, rowCaption(odds, m));
    // The caption part of the footer is set only here; show later replaces just the two totals in
    // elements 1 and 2.
    footer_[odds][0] = QStringLiteral("Reihen:");
}

void ProbabilityAnalysisGrids::WQ_GridWahrscheinlichkeitsFilter_Einrichten() { setUp(false); }
void ProbabilityAnalysisGrids::WQ_GridQuotenfilter_Einrichten() { setUp(true); }

// Empties and recreates the rows on each call but keeps existing columns, so nothing set on a cell
// earlier is carried over.
void ProbabilityAnalysisGrids::WQ_GridWahrscheinlichkeitsFilter_Zeilen_Aufbauen()
{
    auto* g = gridWahrscheinlichkeitsFilter_;
    if (g->gridColumnCount() == 0)
        WQ_GridWahrscheinlichkeitsFilter_Einrichten();
    else
        g->clearRows();
    g->setRowCount(kClasses);
}

// Unlike the p-value grid, a grid that already has columns and rows is left as it is, and show
// overwrites its cells in place. The header stretch is therefore applied only when something was
// built.
void ProbabilityAnalysisGrids::WQ_GridQuotenfilter_Zeilen_Aufbauen()
{
    auto* g = gridQuotenfilter_;
    if (g->gridColumnCount() > 0 && g->gridRowCount() > 0)
        return;
    if (g->gridColumnCount() == 0)
        WQ_GridQuotenfilter_Einrichten();
    if (g->gridRowCount() == 0)
        g->setRowCount(kClasses);
    g->horizontalHeader()->setStretchLastSection(true);
}

void ProbabilityAnalysisGrids::WQ_GridWahrscheinlichkeitsFilter_Anzeigen() { show(false); }
void ProbabilityAnalysisGrids::WQ_GridQuotenfilter_Anzeigen() { show(true); }

// Fills one grid completely from the shared tables, and may be called repeatedly. Count columns,
// footer totals and average labels are refreshed together, so they belong to the same state of the
// results.
void ProbabilityAnalysisGrids::show(bool odds)
{
    // Comes before the row builders because setUp already reads the class bounds when it measures
    // the captions, and the cell loop needs them again.
    WQ_Klassentabellen_Aufbauen();
    auto* g = odds ? gridQuotenfilter_ : gridWahrscheinlichkeitsFilter_;
    // Holds back updates while some two hundred cells are written. Nothing between here and the
    // release at the end returns early; a new exit would have to release the lock too.
    g->setLockUpdate(true);
    if (odds)
        WQ_GridQuotenfilter_Zeilen_Aufbauen();
    else
        WQ_GridWahrscheinlichkeitsFilter_Zeilen_Aufbauen();
    for (int m = 1; m <= kClasses; ++m) {
        g->setCellText(m, filters::columns::kKlasse, rowCaption(odds, m));
        g->setCellBold(m, filters::columns::kKlasse, true);
        for (bool after : {false, true}) {
            const widgets::ColumnKey& key = after ? filters::columns::kNachher : filters::columns::kVorher;
            // The average decides for the whole column, not the single count. With an average
            // present, a class without rows shows 0 and has a tooltip; without one, every cell of
            // the column is cleared, which also removes values from an earlier run.
            const bool shown = average(odds, after) != 0;
            const double n = counts(odds, after)[m];
            g->setCellText(m, key, shown ? core::Format(n, u"#,##0") : QString());
            g->setCellToolTip(m, key, shown ? cellExplanation(odds, after, m, n) : QString());
            g->setCellBackColor(m, key, tipplan::infoBackground());
            g->setCellBold(m, key, true);
        }
        // Kept in step with the visible caption on each show, since classTable takes the bounds
        // from this column.
        g->setCellText(m, g->columnKey(4), hiddenBound(odds, m));
    }
    // The totals come from index 0 of the count tables. A total of 0 leaves its footer part empty,
    // whereas the average label depends on the average itself.
    for (bool after : {false, true}) {
        const double total = counts(odds, after)[0];
        footer_[odds][after ? 2 : 1] = total == 0 ? QString() : core::Format(total, u"#,##0");
        (after ? lblQuoteNachher_ : lblQuoteVorher_)[odds ? 2 : 1]->setText(averageText(odds, after));
    }
    lblFooter_[odds]->setText(footer_[odds][0] + u' ' + footer_[odds][1] + QStringLiteral("   ") + footer_[odds][2]);
    g->setLockUpdate(false);
    g->refresh();
}

// Answers from the texts stored by the last show without recalculating. An empty key asks for the
// caption, and columns other than the two counts have no footer. A grid that is not the odds grid
// is treated as the p-value grid.
QString ProbabilityAnalysisGrids::footerText(const widgets::DataGrid* grid, const widgets::ColumnKey& key) const
{
    const int odds = grid == gridQuotenfilter_ ? 1 : 0;
    if (key.isEmpty())
        return footer_[odds][0];
    return key == filters::columns::kVorher ? footer_[odds][1] : key == filters::columns::kNachher ? footer_[odds][2] : QString();
}

QString ProbabilityAnalysisGrids::WQ_Wahrscheinlichkeitsfilter_Erläuterung_Anzeigen(int iSpalte, QString& sTitel) const
{
    return headerExplanation(false, iSpalte, sTitel);
}

QString ProbabilityAnalysisGrids::WQ_Quotenfilter_Erläuterung_Anzeigen(int iSpalte, QString& sTitel) const
{
    return headerExplanation(true, iSpalte, sTitel);
}

// Composes the tooltip in three parts: a fixed introduction, the prediction basis, and either the
// average or a hint on how to start the calculation. Column 1 is the state before and 2 the state
// after filtering; for other values the result is empty and the title stays untouched.
QString ProbabilityAnalysisGrids::headerExplanation(bool odds, int column, QString& title) const
{
    if (column != 1 && column != 2)
        return {};
    const bool after = column == 2;
    // Turns the table number 1 to 6 into the letter A to F, for example 3 into C. Outside that
    // range both the letter and the name stay empty, which also keeps the name array from being
    // read with an invalid index.
    const QString T = g_WQ_iPrognoseTab >= 1 && g_WQ_iPrognoseTab <= 6 ? QString(QChar(u'A' + g_WQ_iPrognoseTab - 1)) : QString();
    const QString K = g_WQ_iPrognoseTab >= 1 && g_WQ_iPrognoseTab <= 6 ? g_PROGNOSE_sArtName[std::size_t(g_WQ_iPrognoseTab)].mid(4) : QString();
    QStringList lines{QString()};
    // Only the start of the closing sentence; the average is added at the end, and the sentence is
    // dropped when there are no counts.
    QString closing;
    if (odds && !after) {
        title = QStringLiteral("Analyse des Tippzustands vor der Quoten-Filterung");
        lines << QStringLiteral("Aufgrund der Analyse des Tipps lässt sich erkennen, wie viele")
              << QStringLiteral("Tippreihen sich im jeweiligen Quotenbereich befinden. Dadurch")
              << QStringLiteral("fällt es einfacher, sich für einen Quotenbereich zu entscheiden,")
              << QStringLiteral("den man spielen möchte.\r\n");
        closing = QStringLiteral("Die Durchschnittsquote liegt vor der Filterung bei ");
    } else if (odds) {
        title = QStringLiteral("Simulation des Tippzustands nach der Quoten-Filterung");
        lines << QStringLiteral("Sofern unten ein gewünschter Quoten-Bereich eingeben wurde, ")
              << QStringLiteral("kann vor einer tatsächlichen Filterung analysiert werden, wie")
              << QStringLiteral("viele Reihen durch diese Einstellung entfernt werden könnten.\r\n");
        closing = QStringLiteral("Die Durchschnittsquote liegt nach der Filterung bei ");
    } else if (!after) {
        title = QStringLiteral("Analyse des Tippzustands vor der Wahrscheinlichkeits-Filterung");
        lines << QStringLiteral("Aufgrund der Analyse des Tipps lässt sich erkennen, wie viele Tipp-")
              << QStringLiteral("reihen sich im jeweiligen Wahrscheinlichkeitsbereich befinden. Da-")
              << QStringLiteral("durch fällt es einfacher, sich für einen Wahrscheinlichkeitsbereich")
              << QStringLiteral("zu entscheiden, den man spielen möchte.\r\n");
        closing = QStringLiteral("Der durchschnittliche p-Wert liegt vor der Filterung bei ");
    } else {
        title = QStringLiteral("Simulation des Tippzustands nach der Wahrscheinlichkeits-Filterung");
        lines << QStringLiteral("Sofern unten ein gewünschter Wahrscheinlichkeits-Bereich eingeben wurde, ")
              << QStringLiteral("kann vor einer tatsächlichen Filterung analysiert werden, wie viele Reihen")
              << QStringLiteral("durch diese Einstellung entfernt werden könnten.\r\n");
        closing = QStringLiteral("Der durchschnittliche p-Wert liegt nach der Filterung bei ");
    }

    // The basis paragraph: which prediction the values came from.
    const bool unset = g_WQ_iGewünscht == 0 || (after && !probabilityConditionSet(odds ? 2 : 1));
    // The value -1 selects the instructions on what to choose first. It applies when nothing is
    // selected, and in the after column also when this filter has no condition, even though a
    // prediction type is set; the before column then still names that type. Types outside 0 to 3
    // add no paragraph.
    const int basis = unset ? -1 : g_WQ_iPrognoseArt;
    const QString tableLine = QStringLiteral(" herangezogen.");
    if (odds) {
        switch (basis) {
        case -1:
            lines << QStringLiteral("Für die Berechnung der Quoten wählen Sie zuerst 'W/Q-Filterung'")
                  << QStringLiteral("aus, danach die Prognose-Art und ggfls. die Prognose-Tabelle 1-6.");
            if (after)
                lines << QStringLiteral("Geben Sie unten die Mindest- und/oder Maximal-Quote ein.");
            break;
        case 0:
            lines << QStringLiteral("Für die Berechnung der Quoten wurde keine Prognose herangezogen,")
                  << QStringLiteral("jedes Tippkennzeichen wird mit dem Faktor 3,00 bewertet.")
                  << QStringLiteral("Eine realistische Quotenberechnung ist deshalb nicht gegeben.");
            break;
        case 1:
            if (after)
                lines << QStringLiteral("Für die Berechnung der Quoten wurden die Prognose lt. den amt-")
                      << QStringLiteral("lichen Tendenzen herangezogen. Die amtlichen Tendenzen sind ")
                      << QStringLiteral("nur bedingt für eine realistische Quotenberechnung geeignet.");
            else
                lines << QStringLiteral("Für die Berechnung der Quoten wurden die amtlichen Tendenzen ")
                      << QStringLiteral("herangezogen. Diese sind nur bedingt für eine gute Quotenbe-")
                      << QStringLiteral("rechnung - mit Ausnahme für auszulosende Spiele - geeignet.");
            break;
        case 2:
            if (after)
                lines << QStringLiteral("Für die Berechnung der Quoten wurden die Prognose nach pro-")
                      << QStringLiteral("zentualen Einschätzung lt. der Prognose-Tabelle ") + T + tableLine;
            else
                lines << QStringLiteral("Für die Berechnung der Quoten wurden die prozentualen Ein-")
                      << QStringLiteral("schätzungen lt. der Prognose-Tabelle ") + T + tableLine;
            lines << QStringLiteral("Es handelt sich um ") + K + u'.';
            break;
        case 3:
            // The parentheses are needed because << binds tighter than ?:, so without them the
            // choice would not be between the two texts.
            lines << (after ? QStringLiteral("Für die Berechnung wurde die Prognose lt. den Buchmacher-")
                            : QStringLiteral("Für die Berechnung der Quoten wurden die Prognose lt. Buchmacher-"))
                  << QStringLiteral("quoten der Prognose-Tabelle ") + T + QStringLiteral(" herangezogen")
                  << QStringLiteral("Es handelt sich um ") + K + u'.';
            break;
        default: break;
        }
    } else {
        switch (basis) {
        case -1:
            if (after)
                lines << QStringLiteral("Für die Berechnung der Wahrscheinlichkeit wählen Sie zuerst 'W/Q-Fil-'")
                      << QStringLiteral("terung aus, danach die Prognose-Art und ggfls. die Tabelle 1-6.");
            else
                lines << QStringLiteral("Für die Berechnung der Wahrscheinlichkeit wählen Sie zuerst 'W/Q-")
                      << QStringLiteral("Filterung' aus, danach die Prognose-Art und ggfls. die Tabelle 1-6.");
            break;
        case 0:
            if (after)
                lines << QStringLiteral("Für die Berechnung der Wahrscheinlichkeit wurde keine Prognose herangezogen,")
                      << QStringLiteral("jedes Tippkennzeichen wird mit dem Faktor 3,00 gleich bewertet.")
                      << QStringLiteral("Eine realistische Wahrscheinlichkeitsberechnung ist deshalb nicht gegeben.");
            else
                lines << QStringLiteral("Für die Berechnung der Wahrscheinlichkeit wurde keine Prognose,")
                      << QStringLiteral("herangezogen, jedes Tippkennzeichen wurde mit dem Faktor 3,00 bewertet.")
                      << QStringLiteral("Es ist deshalb nicht als Wahrscheinlichkeitsberechnung zu betrachten.");
            break;
        case 1:
            if (after)
                lines << QStringLiteral("Für die Berechnung der Wahrscheinlichkeit wurden die amtlichen Tendenzen ")
                      << QStringLiteral("herangezogen. Diese sind nur bedingt für eine gute Wahrscheinlichkeitsbe-")
                      << QStringLiteral("rechnung - mit Ausnahme für auszulosende Spiele - geeignet.");
            else
                lines << QStringLiteral("Für die Berechnung der Wahrscheinlichkeit wurden die amtlichen")
                      << QStringLiteral("Tendenzen herangezogen. Diese sind nur bedingt für eine aussage-")
                      << QStringLiteral("kräftige Berechnung geeignet (Ausnahme: ausgeloste Spiele).");
            break;
        case 2:
            if (after)
                lines << QStringLiteral("Für die Berechnung der Wahrscheinlichkeit wurden die prozentualen Einschät-")
                      << QStringLiteral("zungen lt. der Prognose-Tabelle ") + T + tableLine;
            else
                lines << QStringLiteral("Für die Berechnung der Wahrscheinlichkeit wurden die prozentualen")
                      << QStringLiteral("Einschätzungen lt. der Prognose-Tabelle ") + T + tableLine;
            lines << QStringLiteral("Es handelt sich um ") + K + u'.';
            break;
        case 3:
            lines << (after ? QStringLiteral("Für die Berechnung wurde die Buchmacherquoten der Prognose-Tabelle ")
                            : QStringLiteral("Für die Berechnung wurden die Buchmacherquoten der Prognose-Tabelle "))
                             + T
                  << QStringLiteral("herangezogen. Es handelt sich um ") + K + u'.';
            break;
        default: break;
        }
    }
    QString text = YV_FUNC_sZeilen_Verbinden(lines, 0) + QStringLiteral("\r\n");
    // Without a total nothing has been calculated yet, so the text is moved from past to present
    // tense instead of quoting an average. The replacement covers the whole text, introduction
    // included.
    if (counts(odds, after)[0] == 0) {
        text += QStringLiteral("\r\nDie Berechnung wird durch Klick auf [Tipp-Analyse] gestartet.");
        // The plural has to be replaced first: "wurde" is contained in "wurden", and the reverse
        // order would leave "wirdn".
        text.replace(QStringLiteral("wurden"), QStringLiteral("werden")).replace(QStringLiteral("wurde"), QStringLiteral("wird"));
    } else {
        text += QStringLiteral("\r\n") + closing + averageText(odds, after) + u'.';
    }
    return text;
}

// Handles only tooltip events over the two grid headings and passes everything else to the base
// class.
bool ProbabilityAnalysisGrids::eventFilter(QObject* watched, QEvent* event)
{
    for (auto* g : {gridWahrscheinlichkeitsFilter_, gridQuotenfilter_}) {
        if (watched != g->horizontalHeader()->viewport() || event->type() != QEvent::ToolTip)
            continue;
        // The cast relies on the type check above, since Qt sends ToolTip events as QHelpEvent.
        auto* help = static_cast<QHelpEvent*>(event);
        QString title;
        // The position is already relative to the viewport, as logicalIndexAt expects. Qt counts
        // sections from 0 and the grid columns from 1, hence the added one; a point beside the
        // sections gives -1 and so column 0.
        const widgets::ColumnKey key = g->columnKey(g->horizontalHeader()->logicalIndexAt(help->pos()) + 1);
        // Translates the key into the 1 or 2 that headerExplanation understands. Over other
        // headings it is 0, which yields an empty title and text.
        const int column = key == filters::columns::kVorher ? 1 : key == filters::columns::kNachher ? 2 : 0;
        const QString text = headerExplanation(g == gridQuotenfilter_, column, title);
        showTitledToolTip(help->globalPos(), title, text, g);
        // Marks the event as handled for every heading, so the header does not go on to show a
        // tooltip of its own.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace filters
