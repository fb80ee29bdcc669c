/*
 * Shows what a minimum or maximum number of differences does to the current tip, one row per
 * difference value. A fill begins in start, which readies the columns, resets the cells and leaves
 * the grid locked; then the counts come from the global analysis tables that a filter run fills,
 * the typed bounds are marked, the grid is unlocked and the block's totals go out as signals.
 * Tooltips work the other way: the event filter turns the mouse position into a cell, and the
 * explanation is built from that cell's text and the global counts.
 */
#include "filters/difference_analysis_grid.h"

#include "filters/grid_style.h"
#include "core/bettype_values.h"
#include "core/control_hints.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/program_settings_values.h"
#include "filters/block_filter_model.h"
#include "filters/difference_filter.h"
#include "tipplan/plan_grid_support.h"
#include "tipplan/tip_state.h"
#include "widgets/control_tags.h"
#include "widgets/palette.h"
#include "filters/grid_columns.h"
#include "platform/file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QHelpEvent>
#include <QToolTip>
#include <QVBoxLayout>

namespace filters {

namespace {

// Row of this filter's bounds and results in the shared block-filter tables; it must equal kDfRow
// of the filter run, which writes the results read here.
constexpr int kDfGridRow = 14;
// Index 0 is a placeholder so that columns count from 1: 1 and 2 belong to the minimum, 3 is the
// spacer, 4 and 5 belong to the maximum.
const widgets::ColumnKey kColumns[6] = {widgets::ColumnKey(), filters::columns::kBetroffen_MIN, filters::columns::kEntfernbar_MIN,
    filters::columns::kLinie, filters::columns::kBetroffen_MAX, filters::columns::kEntfernbar_MAX};

int dfGames() { return tipplan::gridGames(); }
// The same choice the filter run makes: it books removals at the bounds alone for these blocks, so
// other values of d have nothing to show. Without quick mode b is an index and must lie within the
// table.
bool shortFormOf(int b) { return g_DF_logSchnellmodus == 1 || g_BLOCKFILTER_iNegierung[kKindDF][b] == 1; }
QString plain(int n) { return core::Format(n, u"#,##0"); }
QString thousands(int n) { return core::Format(n, u"#,###"); }
// Row counts reach millions: 32 bits; a cell that holds no number counts 0.
int numberOf(QString text) { return core::CLngChecked(core::parseInForce(text.remove(QLatin1Char('.'))).value_or(0)).value_or(0); }

} // namespace

DifferenceAnalysisGrid::DifferenceAnalysisGrid(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frameDifferenzen"));
    gridDifferenzen_ = new widgets::DataGrid(this);
    gridDifferenzen_->setObjectName(QStringLiteral("gridDifferenzen"));
    gridDifferenzen_->setWindowTitle(QStringLiteral("Differenzen-Übersicht"));
    widgets::setTag(gridDifferenzen_, QStringLiteral("1,Zeigen Sie auf eine Zahl, um ihre Erläuterung zu sehen"));
    // Tooltip events of an item view arrive at its viewport, so the filter has to sit there and
    // not on the grid itself.
    gridDifferenzen_->viewport()->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(gridDifferenzen_);
}

// Called by start while the grid has no columns yet. The columns are added in the order of
// kColumns, which lets a model column plus 1 serve as the index into it.
void DifferenceAnalysisGrid::DF_GridDifferenzen_Einrichten()
{
    auto* g = gridDifferenzen_;
    styleFilterGrid(g);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->setMinimumSectionSize(1); // the spacer is a few pixels wide
    const char* captions[6] = {"", "Betr.Min", "Ent.Min", "", "Bet.Max", "Ent.Max"};
    for (int c = 1; c <= 5; ++c)
        g->addColumn(kColumns[c], QString::fromLatin1(captions[c]), c == 3 ? 50 : 840, widgets::ColumnKind::Text,
                     Qt::AlignRight | Qt::AlignVCenter);
    g->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    g->widenColumnsToContents(); // the bold headings in the platform's font
}

// The common start of both fills: the bounds, the columns and the rows d = 0..n.
void DifferenceAnalysisGrid::start(bool shortForm, int& min, int& max, const QString& sMin, const QString& sMax)
{
    const int n = dfGames();
    // Empty or unreadable text gives 0. The minimum is passed on as it is, even above n, so it has
    // to be tested before it serves as a row or table index.
    min = numberOf(sMin);
    max = numberOf(sMax);
    // No maximum means no upper limit: with n = 13 both an empty text and 20 become 13.
    if (max > n || sMax.trimmed().isEmpty())
        max = n;
    auto* g = gridDifferenzen_;
    // Stays locked on return; DF_GridDifferenzen_Anzeigen unlocks and refreshes after its own
    // changes, so that reset and fill appear as one.
    g->setLockUpdate(true);
    if (g->gridColumnCount() == 0)
        DF_GridDifferenzen_Einrichten();
    // One row more than there are games, because d = 0 has a row too: d stands in row d + 1, which
    // makes 14 rows for 13 games.
    if (g->gridRowCount() != n + 1) {
        g->setRowCount(n + 1);
        g->keepColumnsInView(); // beside the numbers of these rows; the plan beside the grid gives way
    }
    for (int r = 1; r <= n + 1; ++r)
        for (int c = 1; c <= 5; ++c) {
            // The long form overwrites these zeros for each d; in the short form the cells start
            // empty and just those at the bounds get a number. Resetting the background takes away
            // the marks of the previous fill.
            const bool removable = c == 2 || c == 5;
            g->setCellText(r, kColumns[c], removable && !shortForm ? QStringLiteral("0") : QString());
            g->setCellBackColor(r, kColumns[c], c == 3 ? QColor() : tipplan::infoBackground());
            g->setCellToolTip(r, kColumns[c], QString());
        }
}

void DifferenceAnalysisGrid::DF_GridDifferenzen_Anzeigen(int iBlockNr, const QString& sMin, const QString& sMax)
{
    DF_Blocknummer_Prüfen(iBlockNr);
    const int b = iBlockNr, n = dfGames();
    const bool shortForm = shortFormOf(b);
    int min = 0, max = n;
    start(shortForm, min, max, sMin, sMax);
    auto* g = gridDifferenzen_;
    const bool hasMin = !sMin.trimmed().isEmpty(), hasMax = !sMax.trimmed().isEmpty();
    // Bounds outside 0..n have no row: a minimum of 15 with 13 games marks nothing.
    const auto mark = [&](int d, int c) {
        if (d >= 0 && d <= n)
            g->setCellBackColor(d + 1, kColumns[c], widgets::kOrange);
    };
    if (shortForm) {
        // The range test guards the table access, as start leaves the minimum uncapped. A quick
        // run books its removals under the index of the bound itself, so this single entry is the
        // whole number and needs no summing.
        if (hasMin && min >= 0 && min <= n) {
            g->setCellText(min + 1, kColumns[2], plain(g_DF_nAnalyseEntfernbarMin[b][min]));
            mark(min, 2);
        }
        if (hasMax) {
            g->setCellText(max + 1, kColumns[5], plain(g_DF_nAnalyseEntfernbarMax[b][max]));
            mark(max, 5);
        }
    } else {
        for (int d = 0; d <= n; ++d) {
            // A MIN of d removes the differences below d, a MAX of d those above d.
            int bMin = 0, eMin = 0, bMax = 0, eMax = 0;
            // The minimum tables hold rows by their smallest difference, so the effect of a bound
            // is a running sum. With 5, 3 and 2 rows at 0, 1 and 2, a MIN of 2 gives 5 + 3 = 8 and
            // a MIN of 0 gives 0.
            for (int j = 0; j < d; ++j) {
                bMin += g_DF_nAnalyseBetroffenMin[b][j];
                eMin += g_DF_nAnalyseEntfernbarMin[b][j];
            }
            // The maximum tables go by the largest difference and are summed from the other end;
            // for d = n the loop does not run and the sum is 0.
            for (int k = d + 1; k <= n; ++k) {
                bMax += g_DF_nAnalyseBetroffenMax[b][k];
                eMax += g_DF_nAnalyseEntfernbarMax[b][k];
            }
            g->setCellText(d + 1, kColumns[1], plain(bMin));
            g->setCellText(d + 1, kColumns[2], plain(eMin));
            g->setCellText(d + 1, kColumns[4], plain(bMax));
            g->setCellText(d + 1, kColumns[5], plain(eMax));
            g->setCellToolTip(d + 1, kColumns[5], QStringLiteral("Maximal entfernbar"));
        }
        if (hasMin) {
            mark(min, 1);
            mark(min, 2);
        }
        if (hasMax) {
            mark(max, 4);
            mark(max, 5);
        }
    }
    g->setLockUpdate(false);
    g->refresh();
    DF_Blockergebnis_Anzeigen(b);
}

void DifferenceAnalysisGrid::DF_Blockergebnis_Anzeigen(int iBlockNr)
{
    if (iBlockNr < 1 || iBlockNr > kBlocks)
        return;
    const int b = iBlockNr;
    const bool any = !g_BLOCKFILTER_sMinimum[kKindDF][b][kDfGridRow].isEmpty() || !g_BLOCKFILTER_sMaximum[kKindDF][b][kDfGridRow].isEmpty();
    if (!any) {
        emit affectedShown(QString());
        emit filteredShown(QString());
        return;
    }
    // Negated blocks and quick runs do not count the affected rows.
    if (!shortFormOf(b))
        emit affectedShown(plain(g_BLOCKFILTER_nBetroffen[kKindDF][b][kDfGridRow]) + u' ');
    emit filteredShown(plain(g_BLOCKFILTER_nGefiltert[kKindDF][b][kDfGridRow]) + u' ');
}

void DifferenceAnalysisGrid::DF_Analyse_Zurücksetzen(int iVonBlock, int iBisBlock)
{
    DF_Filterdaten_Initialisieren(false, true, iVonBlock, iBisBlock);
    // The first block of the span decides the look of the whole grid. Its range is tested first
    // because shortFormOf uses it as an index.
    const bool blank = g_DF_logSchnellmodus == 1 || (iVonBlock >= 1 && iVonBlock <= kBlocks && shortFormOf(iVonBlock));
    auto* g = gridDifferenzen_;
    g->setLockUpdate(true);
    for (int r = 1; r <= g->gridRowCount(); ++r)
        for (int c : {1, 2, 4, 5}) {
            g->setCellText(r, kColumns[c], blank ? QString() : QStringLiteral("0"));
            g->setCellBackColor(r, kColumns[c], tipplan::infoBackground());
        }
    g->setLockUpdate(false);
    g->refresh();
}

QString DifferenceAnalysisGrid::DF_GridDifferenzen_Erläuterung_Anzeigen(int nZeile, int nSpalte, QString& sTitel)
{
    // Works on the current block and not on a passed one, so the grid must be showing that block
    // when a tooltip is asked for.
    const int b = g_BLOCKFILTER_iAktBlockNr[kKindDF];
    if (b < 1 || b > kBlocks || nZeile < 1 || nZeile > gridDifferenzen_->gridRowCount() || nSpalte < 1 || nSpalte > 5 ||
        nSpalte == 3)
        return {};
    const QString& path = g_DF_sVergleichsdatei[b];
    if (path.isEmpty() || !QFileInfo::exists(path))
        return {};
    const int n = dfGames();
    const qint64 size = QFileInfo(path).size();
    // A row takes n characters and two for the line end; adding 0.9999 before the cut rounds up,
    // so a last row without line end counts. With n = 13, 28 bytes give 1.87 + 0.9999, cut to 2;
    // 30 bytes also give 2.
    const int fileRows = int(double(size) / double(n + 2) + 0.9999);
    QString single;
    if (fileRows == 1) {
        QFile f(path);
        if (platform::openFileAs(f, platform::FileKind::Any))
            single = QString::fromLatin1(f.readLine()).trimmed();
    }
    // Inside the tooltip event: the hint without letting other events run.
    core::showHint(widgets::tag(gridDifferenzen_));

    // The number is read back from the shown text, which numberOf frees of its dots, so it is the
    // one the user sees. An empty cell gets no explanation.
    const QString cell = gridDifferenzen_->cellText(nZeile, kColumns[nSpalte]);
    if (cell.isEmpty()) {
        sTitel.clear();
        return {};
    }
    const int x = numberOf(cell);
    if (x == 0) {
        sTitel = QStringLiteral("Keine Auswirkung");
        return QStringLiteral("Es wurde nichts gefiltert");
    }
    const bool negated = g_BLOCKFILTER_iNegierung[kKindDF][b] == 1;
    const bool maxColumn = nSpalte >= 4, removable = nSpalte == 2 || nSpalte == 5;
    if (negated && !removable)
        return {};
    const int d = nZeile - 1;
    const QString X = thousands(x);
    const int E = numberOf(gridDifferenzen_->cellText(nZeile, kColumns[maxColumn ? 5 : 2]));
    // The texts use T as the rows before filtering and V as those left before this filter, so T -
    // V is what other filters took: 1000 and 800 give 200.
    const int T = g_TIPP_nAnzTippsVorTZ, V = g_TIPP_nAnzTippsVorDF;
    const int K = g_BLOCKFILTER_iSpielauswahl[kKindDF][b][0];
    const QString bound = maxColumn ? QStringLiteral("MAX") : QStringLiteral("MIN");
    const QString than = maxColumn ? QStringLiteral("mehr als") : QStringLiteral("weniger als");

    // Composed here: "Anzahl betroffener Tippreihen bei MIN-Angabe = '", "Anzahl entfernbarer Tippreihen bei MIN-Angabe = '",
    // "Anzahl betroffener Tippreihen bei MAX-Angabe = '", "Anzahl entfernbarer Tippreihen bei MAX-Angabe = '".
    sTitel = (removable ? QStringLiteral("Anzahl entfernbarer Tippreihen bei ") : QStringLiteral("Anzahl betroffener Tippreihen bei "))
             + bound + QStringLiteral("-Angabe = '") + QString::number(d) + u'\'';
    const QString allRows = QStringLiteral("Wenn man alle ") + comparisonRowsCaption_ + QStringLiteral(" Tippreihen der Vergleichsdatei ")
                            + comparisonFileCaption_;
    const QString p1 = !negated && fileRows == 1
                           ? QStringLiteral("Wenn man die Tippreihe: ") + single + QStringLiteral(" der Vergleichsdatei ") + comparisonFileCaption_
                           : allRows;
    const QString p4 = (d == 1 ? QStringLiteral("einer Position ") : QString::number(d) + QStringLiteral(" Positionen "))
                       + QStringLiteral("in den ausgewählten ") + QString::number(K) + QStringLiteral(" Spielen voneinander unterscheiden.\r\n");
    const QString nothingLeft = QStringLiteral("Diese Filterung würde bewirken, dass keine einzige Reihe mehr übrig bleibt!");

    QStringList lines{QString()};
    if (!removable) {
        lines << p1
              << (T == 1 ? QStringLiteral("mit der Tippreihe dieses Tipps im ungefilterten Zustand vergleicht,")
                         : QStringLiteral("mit allen ") + thousands(T) + QStringLiteral(" Reihen dieses Tipps im ungefilterten Zustand vergleicht,"))
              << QStringLiteral("dann gibt es insgesamt ") + X + QStringLiteral(" Tippreihen, die sich in ") + than << p4;
        // The minimum columns read "wenn man die Filterung mit dem 'MIN'-Wert = '" and "Wenn man als 'MIN'-Wert = '", the maximum ones 'MAX'.
        if (V != T)
            lines << QStringLiteral("Da durch andere Filtermaßnahmen bereits ") + thousands(T - V) + QStringLiteral(" Reihen aus dem Tipp")
                  << QStringLiteral("entfernt worden sind, können max. noch ") + thousands(E) + QStringLiteral(" Reihen gefiltert werden,")
                  << QStringLiteral("wenn man die Filterung mit dem '") + bound + QStringLiteral("'-Wert = '") + QString::number(d)
                         + QStringLiteral("' durchführen würde.\r\n");
        // Removing as many rows as are left would empty the tip, for example V = 800 and E = 800.
        if (V == E)
            lines << nothingLeft;
    } else {
        lines << (negated ? allRows : p1)
              << (V == 1 && !negated ? QStringLiteral("mit der Tippreihe dieses Tipps im Zustand nach den bisherigen Filterungen")
                                     : QStringLiteral("mit allen ") + thousands(V) + QStringLiteral(" Reihen dieses Tipps nach den bisherigen Filterungen"))
              << QStringLiteral("vergleicht, dann gibt es insgesamt ") + X + QStringLiteral(" Tippreihen, die sich in ") + than << p4
              << QStringLiteral("Wenn man als '") + bound + QStringLiteral("'-Wert = '") + QString::number(d)
                     + QStringLiteral("' eingibt und filtert, werden durch diese")
              << QStringLiteral("Filtereinstellung ") + X + QStringLiteral(" Tippreihen entfernt.\r\n");
        if (V == E)
            lines << nothingLeft + (negated ? QStringLiteral("\r\n") : QString());
        if (negated)
            lines << QStringLiteral("Der Unterschied zur Normal-Filterung ist, dass hier eine Tippreihe erhalten")
                  << QStringLiteral("bleibt, wenn sie den Vergleich mit irgendeiner Tippreihe aus der Differenzen-")
                  << QStringLiteral("datei besteht, bei der Normal-Filterung hingegen muss die den Vergleich mit")
                  << QStringLiteral("allen Tippreihen aus der Differenzendatei überstehen!");
    }
    return YV_FUNC_sZeilen_Verbinden(lines, 0);
}

bool DifferenceAnalysisGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == gridDifferenzen_->viewport() && event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // Model indexes count from 0, the explanation from 1. A position beside the cells gives an
        // invalid index and so an empty text.
        const QModelIndex index = gridDifferenzen_->indexAt(help->pos());
        QString title;
        const QString text = index.isValid() ? DF_GridDifferenzen_Erläuterung_Anzeigen(index.row() + 1, index.column() + 1, title)
                                             : QString();
        showTitledToolTip(help->globalPos(), title, text, gridDifferenzen_->viewport());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace filters
