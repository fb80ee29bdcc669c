/*
 * Shows one structure view as a grid with a row per game and two column groups, percentages and
 * counts, of which one is visible at a time. A fill rebuilds the columns, has the structure
 * recounted if its total disagrees with the stage counter, writes and colours the cells, forms the
 * averages and finally fits the widths. Column numbers 1 to 7 tie keys, signs and footers
 * together, with 4 as the spacer; the grid's own positions are one lower. Later resizes repeat
 * only the fitting.
 */
#include "filters/structure_grid.h"

#include "filters/grid_style.h"
#include "core/bettype_values.h"
#include "core/numbers.h"
#include "filters/structure_count.h"
#include "tipplan/plan_grid_support.h"
#include "tipplan/plan_model.h"
#include "widgets/control_tags.h"
#include "widgets/twips.h"
#include "widgets/palette.h"
#include "filters/grid_columns.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QVBoxLayout>

namespace filters {

namespace {

// Columns 1..7 and the sign each shows (-1: the spacer).
const widgets::ColumnKey kStructureKeys[8] = {widgets::ColumnKey(), filters::columns::kPRZ1, filters::columns::kPRZ0,
    filters::columns::kPRZ2, filters::columns::kZW, filters::columns::kABS1, filters::columns::kABS0, filters::columns::kABS2};
// A percent column and the count column four places on must show the same sign, because the fill
// writes both from one lookup.
const int kStructureSignOf[8] = {-1, 1, 0, 2, -1, 1, 0, 2};
constexpr int kColumnTwips = 1110;

using widgets::kBlue;
using widgets::kBlack;
using widgets::kWhite;

// Accepts sign values 0 to 2 only. The spacer's -1 would turn into a huge index, so callers have
// to rule it out beforehand.
const QString& symbolOf(int sign) { return g_WETTART_sTippzeichen[std::size_t(sign)]; }

// Gives the number from 1 to 7, or -1 for a key that is not in the list; subtract one for the
// grid's position.
int columnOf(const widgets::ColumnKey& key)
{
    for (int c = 1; c <= 7; ++c)
        if (kStructureKeys[c] == key)
            return c;
    return -1;
}

} // namespace

// A view outside 0 to 6 gives an empty title. The literals hold umlauts, hence the UTF-8
// conversion.
QString structureViewTitle(int view)
{
    static const char* const titles[7] = {"Struktur im ungefilterten Tipp",  "Struktur nach Tippzeichen-Filter",
                                          "Struktur nach Grundtipp-Filter",  "Struktur nach Spezial-Filter",
                                          "Struktur nach Rangkürzung",       "Struktur entfernte Tippreihen",
                                          "Struktur gespielte Tippreihen"};
    return view >= 0 && view < 7 ? QString::fromUtf8(titles[view]) : QString();
}

StructureGrid::StructureGrid(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frameStruktur"));
    // The child widgets get this widget as parent, so Qt deletes them with it.
    gridStruktur_ = new widgets::DataGrid(this);
    gridStruktur_->setObjectName(QStringLiteral("gridStruktur"));
    widgets::setTag(gridStruktur_, QStringLiteral("0,Verteilung der Tippzeichen je Spiel - Doppelklick zählt neu"));
    connect(gridStruktur_, &widgets::DataGrid::cellDoubleClicked, this, &StructureGrid::gridDoubleClicked);
    lblNixDaHinweis_ = new QLabel(this);
    lblNixDaHinweis_->setObjectName(QStringLiteral("lblNixDaHinweis"));
    lblNixDaHinweis_->setVisible(false);
    txtTRStrukturAuswahl_ = new QLabel(this);
    txtTRStrukturAuswahl_->setObjectName(QStringLiteral("txtTRStrukturAuswahl"));
    lblFooter_ = new QLabel(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtTRStrukturAuswahl_);
    layout->addWidget(lblNixDaHinweis_);
    layout->addWidget(gridStruktur_);
    layout->addWidget(lblFooter_);
    // Scrolled by pixels: the counts' group starts exactly at the left edge.
    gridStruktur_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The viewport is watched, not the grid, because its width is what the columns share, and it
    // also changes when a scroll bar comes or goes.
    gridStruktur_->viewport()->installEventFilter(this);
}

bool StructureGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == gridStruktur_->viewport() && event->type() == QEvent::Resize)
        fitColumnGroup();
    // The event is passed on after the fitting, so the grid still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void StructureGrid::fitColumnGroup()
{
    auto* g = gridStruktur_;
    // A resize can arrive before the first fill has added the columns.
    if (g->gridColumnCount() < 7)
        return;
    // One group in view, percentages or counts: the other is hidden, so the grid's last column
    // stands whole at its right edge. At least the widest cell ("100 %") and heading.
    // Counts of the largest tips have seven digits and more: each shows whole beside the
    // other two, in the regular weight where the bold one would take more than a third.
    const auto leastWidth = [this, g](const QFont& font) {
        const QFontMetrics fm(font);
        int least = std::max(fm.horizontalAdvance(QStringLiteral("100 %")), fm.horizontalAdvance(QStringLiteral("- 0 -"))) + 12;
        if (firstInView_ == 5)
            for (int r = 1; r <= g->gridRowCount(); ++r)
                for (int c = 5; c <= 7; ++c)
                    least = std::max(least, fm.horizontalAdvance(g->cellText(r, kStructureKeys[c])) + 8);
        return least;
    };
    // Starts from bold at each fitting, so a grid that was once too narrow returns to bold when it
    // is widened. In a viewport of 300 pixels, a least width of 104 needs 312 and switches to
    // regular.
    QFont font = g->font();
    font.setBold(true);
    if (3 * leastWidth(font) > g->viewport()->width())
        font.setBold(false);
    // Set only on a real change, which spares the grid needless font updates.
    if (font != g->font())
        g->setFont(font);
    const int least = leastWidth(font);
    // Measured again because the weight may have changed. With 300 pixels and a least width of 90
    // the columns get 100 each; with 110 they get 110, and the group is wider than the view and
    // scrolls.
    const int width = std::max(least, g->viewport()->width() / 3);
    for (int c = 1; c <= 7; ++c)
        if (c != 4) {
            // Comparing the two conditions shows columns 5 to 7 when the counts are chosen and 1
            // to 3 otherwise.
            g->setColumnVisible(kStructureKeys[c], (c >= 5) == (firstInView_ == 5));
            g->setColumnWidth(c - 1, width);
        }
    g->setScrollLeft(0);
}

// Adds the columns in the order of their numbers, which the position arithmetic elsewhere depends
// on. The spacer has no sign and therefore no caption.
void StructureGrid::STRUKTUR_GridStruktur_Spalten_Aufbauen()
{
    auto* g = gridStruktur_;
    styleFilterGrid(g);
    for (int c = 1; c <= 7; ++c) {
        const QString caption = kStructureSignOf[c] < 0 ? QString() : QStringLiteral("- ") + symbolOf(kStructureSignOf[c]) + QStringLiteral(" -");
        g->addColumn(kStructureKeys[c], caption, kStructureSignOf[c] < 0 ? 10 : kColumnTwips, widgets::ColumnKind::Text, Qt::AlignCenter);
    }
    g->setColumnVisible(kStructureKeys[4], false);
    if (g_WETTART_log12XDarstellung) {
        // Only the order on screen changes: each sign keeps its own column.
        QHeaderView* h = g->horizontalHeader();
        // Moves sign 2 in front of the draw in both groups: 1, 0, 2 becomes 1, 2, 0 on screen.
        // Logical positions are unchanged, so access by key and the widths set by position still
        // reach the right column.
        h->moveSection(h->visualIndex(columnOf(filters::columns::kPRZ2) - 1), 1);
        h->moveSection(h->visualIndex(columnOf(filters::columns::kABS2) - 1), 5);
    }
    footer_[0] = QStringLiteral("ø");
}

void StructureGrid::STRUKTUR_GridStruktur_Einrichten()
{
    setUpGameGrid(gridStruktur_, [this] { STRUKTUR_GridStruktur_Spalten_Aufbauen(); });
}

void StructureGrid::setGridHint(const QString& hint)
{
    widgets::setTag(gridStruktur_, QStringLiteral("0,") + hint);
}

void StructureGrid::showGameNumbers()
{
    tipplan::showGameNumbers(*gridStruktur_);
}

// The empty key stands for the fixed column; an unknown key gives an empty text.
QString StructureGrid::footerText(const widgets::ColumnKey& key) const
{
    if (key.isEmpty())
        return footer_[0];
    const int c = columnOf(key);
    return c > 0 ? footer_[c] : QString();
}

void StructureGrid::STRUKTUR_GridStruktur_Anzeigen()
{
    const int view = m_STRUKTUR_iAnzeigeBereich_;
    // Leaves before anything is touched, so the previous content stays.
    if (view < 0 || view > 6)
        return;
    lblNixDaHinweis_->setVisible(false);
    STRUKTUR_GridStruktur_Einrichten();
    auto* g = gridStruktur_;
    // Held until the cells are filled; the exit above comes before it, so the lock is always
    // released again.
    g->setLockUpdate(true);
    g->setWindowTitle(structureViewTitle(view));
    // The recount renews all views, not just this one, and the total is read only after it.
    if (recount_ && g_STRUKTUR_nAnzDivStrukturenSUM[view] != structureViewCounter(view))
        STRUKTUR_Ermitteln();
    const int total = g_STRUKTUR_nAnzDivStrukturenSUM[view];
    // The fill goes on without rows: signs of the base tip then show a dash beneath the hint.
    if (total == 0) {
        showEmptyViewHint(lblNixDaHinweis_, emptyViewText(view));
    }
    txtTRStrukturAuswahl_->setText(core::Format(total, u"#,##0"));

    const int n = tipplan::gridGames();
    double sums[3] = {}; // by sign value
    for (int game = 1; game <= n; ++game) {
        // The three signs of the game in both groups: percent text, count or "-".
        for (int c = 1; c <= 3; ++c) {
            const int s = kStructureSignOf[c];
            QString percent, count;
            const QString& symbol = symbolOf(s);
            // Signs outside the game's base tip stay blank, while a dash marks one that belongs to
            // it but has no stored percent text. An empty symbol is excluded because it would
            // match any tip.
            if (!symbol.isEmpty() && g_TIPPPLAN_sGrundtipp[std::size_t(game)].contains(symbol)) {
                const QString& p = g_STRUKTUR_sPrzDivStrukturen[view][game][s];
                percent = p.isEmpty() ? QStringLiteral("-") : p;
                count = p.isEmpty() ? QStringLiteral("-") : core::Format(g_STRUKTUR_nAnzDivStrukturen[view][game][s], u"#,##0");
                // Only counts that are shown enter the sums, so the averages describe the visible
                // cells.
                if (!p.isEmpty())
                    sums[s] += g_STRUKTUR_nAnzDivStrukturen[view][game][s];
            }
            g->setCellText(game, kStructureKeys[c], percent);
            g->setCellText(game, kStructureKeys[c + 4], count);
        }
        // The result's sign in green and blue, the other two in orange; no result: neutral.
        const QString result = resultSign_ ? resultSign_(game).trimmed() : QString();
        // Stays -1 without a fixture grid, with a blank result or with one that matches no symbol;
        // the game is then coloured neutrally.
        int resultSignValue = -1;
        for (int s : {1, 0, 2})
            if (!result.isEmpty() && tipplan::sameSigns(result, symbolOf(s)))
                resultSignValue = s;
        for (int c = 1; c <= 7; ++c) {
            if (c == 4)
                continue;
            const widgets::ColumnKey& key = kStructureKeys[c];
            const bool filled = !g->cellText(game, key).isEmpty();
            const bool hit = resultSignValue >= 0 && kStructureSignOf[c] == resultSignValue;
            // Blank cells stay white even in a game with a result, so orange marks only signs that
            // were on offer.
            QColor back = filled ? tipplan::infoBackground() : kWhite;
            if (resultSignValue >= 0 && filled)
                back = hit ? widgets::kLightGreen : widgets::kOrange;
            g->setCellBackColor(game, key, back);
            g->setCellForeColor(game, key, hit ? kBlue : kBlack);
            g->setCellBold(game, key, hit);
        }
    }

    // Zero when no cell held a count; the footers then show a dash and the division is skipped.
    const double all = sums[0] + sums[1] + sums[2];
    for (int c = 1; c <= 7; ++c) {
        if (c == 4)
            continue;
        // The count footer is the average number of games per row with that sign. For 100 rows of
        // 13 games the sums total 1300; a sign with 650 has a share of 0.5, shown as 50 percent or
        // as 6.5 games.
        const double share = all != 0 ? sums[kStructureSignOf[c]] / all : 0;
        footer_[c] = all == 0 ? QStringLiteral("-")
                     : c < 4  ? core::Format(share, u"#0.0%")
                              : core::Format(share * n, u"#,##0.0");
    }
    // The counts come into view with the absolute display; the averages line under the grid
    // holds those of the group in view (on one line).
    firstInView_ = m_STRUKTUR_iProzAbs_ == 2 ? 5 : 1;
    QStringList shown{footer_[0]};
    for (int c = firstInView_; c < firstInView_ + 3; ++c)
        shown << footer_[c];
    lblFooter_->setText(shown.join(QStringLiteral("   ")));
    // Released before the refresh so that the finished fill is drawn in one go.
    g->setLockUpdate(false);
    g->refresh();
    fitColumnGroup(); // after the refresh, which scrolls back to the start
}

} // namespace filters
