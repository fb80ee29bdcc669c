/*
 * Counts, for the tip rows of a chosen view, how often each sign is played in each open match,
 * leaving out rows that can no longer reach a prize rank. The fill first gets the hits and the
 * number of open matches, from a hit table or from the result signs, then filters the rows by
 * state code and by hits, and writes the counts into the grid. A flag keeps a finished fill until
 * the grid is cleared, so a change of view or results shows only after a clear.
 */
#include "filters/open_matches_grid.h"

#include "filters/grid_style.h"
#include "core/bettype_values.h"
#include "core/numbers.h"
#include "filters/structure_count.h"
#include "tipplan/plan_grid_support.h"
#include "tipplan/plan_model.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tip_state.h"
#include "widgets/palette.h"
#include "filters/grid_columns.h"

#include <QVBoxLayout>
#include <algorithm>

namespace filters {

namespace {

// Both arrays are indexed by grid column, which counts from 1; entry 0 is a filler. The columns
// stand in the order 1, 0, 2, so kSignOf turns a column into the sign index that the counts use.
const widgets::ColumnKey kKeys[4] = {widgets::ColumnKey(), filters::columns::kABS1, filters::columns::kABS0, filters::columns::kABS2};
const int kSignOf[4] = {-1, 1, 0, 2};
using widgets::kWhite;

// The state codes a tip-row view counts (255 never).
void visibleCodes(int view, bool* visible)
{
    // Views 1 to 4 take the played rows (code 0) plus the codes from a bound up: code 70 counts in
    // view 1 but not in view 2. View 5 takes only removed rows, view 6 only played ones, and view
    // 0 both.
    for (int c = 0; c < 256; ++c) {
        bool v = c <= 254;
        switch (view) {
        case 1: v = v && (c == 0 || c >= 65); break;
        case 2: v = v && (c == 0 || c >= 129); break;
        case 3: v = v && (c == 0 || c >= 240); break;
        case 4: v = v && (c == 0 || c >= 241); break;
        case 5: v = v && c >= 1; break;
        case 6: v = c == 0; break;
        default: break;
        }
        visible[c] = v;
    }
}

QString emptyText(int view)
{
    if (view == 0)
        return QStringLiteral("Zurzeit sind keine Tippreihen vorhanden");
    if (view == 5)
        return QStringLiteral("Es sind zurzeit keine entfernten Tippreihen vorhanden");
    if (view == 6)
        return QStringLiteral("Es sind zurzeit keine gespielten Tippreihen vorhanden");
    return QStringLiteral("Es sind zurzeit keine Tippreihen vorhanden");
}

} // namespace

OpenMatchesGrid::OpenMatchesGrid(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frameOffeneSpiele"));
    gridStrukturOffeneSpiele_ = new widgets::DataGrid(this);
    gridStrukturOffeneSpiele_->setObjectName(QStringLiteral("gridStrukturOffeneSpiele"));
    lblNixDaHinweis_ = new QLabel(this);
    lblNixDaHinweis_->setObjectName(QStringLiteral("lblNixDaHinweis"));
    lblNixDaHinweis_->setVisible(false);
    txtTippreihenAuswahl_ = new QLabel(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtTippreihenAuswahl_);
    layout->addWidget(lblNixDaHinweis_);
    layout->addWidget(gridStrukturOffeneSpiele_);
}

void OpenMatchesGrid::STRUKTUR_GridOffeneSpiele_Spalten_Aufbauen()
{
    auto* g = gridStrukturOffeneSpiele_;
    styleFilterGrid(g);
    for (int c = 1; c <= 3; ++c)
        g->addColumn(kKeys[c], QStringLiteral("- ") + g_WETTART_sTippzeichen[std::size_t(kSignOf[c])] + QStringLiteral(" -"), 1110,
                     widgets::ColumnKind::Text, Qt::AlignCenter);
}

void OpenMatchesGrid::STRUKTUR_GridOffeneSpiele_Einrichten()
{
    setUpGameGrid(gridStrukturOffeneSpiele_, [this] { STRUKTUR_GridOffeneSpiele_Spalten_Aufbauen(); });
}

void OpenMatchesGrid::STRUKTUR_GridOffeneSpiele_Leeren(bool logMitSpalten)
{
    if (logMitSpalten)
        gridStrukturOffeneSpiele_->clearColumns();
    else
        gridStrukturOffeneSpiele_->clearRows();
    // Without this the next request would return at once and leave the grid empty.
    g_STRUKTUR_logOffeneSpieleAngezeigt_ = false;
}

bool OpenMatchesGrid::STRUKTUR_GridOffeneSpiele_Anzeigen()
{
    if (g_STRUKTUR_logOffeneSpieleAngezeigt_)
        return true;
    const int n = tipplan::gridGames();
    // Three signs by 16 entries, addressed as sign * 16 + game; sign 2 in game 15 is entry 47, the
    // last one.
    int hits[48] = {};
    int open = 0;
    if (hitTable_) {
        hitTable_(hits, open);
    } else {
        for (int g = 1; g <= n; ++g) {
            // Without a result source every match counts as open.
            const QString r = resultSign_ ? resultSign_(g).trimmed() : QString();
            if (r.isEmpty()) {
                ++open;
                continue;
            }
            for (int s = 0; s < 3; ++s)
                hits[s * 16 + g] = tipplan::sameSigns(r, g_WETTART_sTippzeichen[std::size_t(s)]) ? 1 : 0;
        }
    }
    // Returns before the grid is touched and with the flag still unset, so a later call tries
    // again.
    if (open == 0)
        return false;

    STRUKTUR_GridOffeneSpiele_Einrichten();
    auto* g = gridStrukturOffeneSpiele_;
    g->setLockUpdate(true);
    const int view = std::clamp(iAnsicht_, 0, 6);
    // A total that differs from the number of rows before the first filter means the structure
    // counts are out of date; they are needed below to tell whether the view is empty.
    if (g_STRUKTUR_nAnzDivStrukturenSUM[0] != g_TIPP_nAnzTippsVorTZ)
        STRUKTUR_Ermitteln();
    bool visible[256];
    visibleCodes(view, visible);
    // A row with more hits than t among the decided matches can still reach the lowest rank.
    const int t = g_WETTART_iLetzteSpielNr - g_WETTART_iAnzRaenge - open;
    lblNixDaHinweis_->setVisible(false);
    int rows = 0;
    if (g_STRUKTUR_nAnzDivStrukturenSUM[view] != 0) {
        int count[3][16] = {};
        for (int k = 1; k <= g_TIPP_nAnzKombiTippPlan; ++k) {
            const std::uint8_t* row = vvTipp.row(std::as_const(vvPosNr)[k]);
            if (!visible[vvTipp.state(std::as_const(vvPosNr)[k])])
                continue;
            int h = 0;
            // The remainder by 3 reduces a cell to its sign index 0, 1 or 2, and the table adds 1
            // for a right sign. Open matches add nothing.
            for (int game = 1; game <= n; ++game)
                h += hits[(row[game] % 3) * 16 + game];
            // With 13 games, 4 ranks and 3 open matches t is 6. A row with 7 hits can still reach
            // 10, the fourth rank counted down from 13, while one with 6 cannot.
            if (h <= t)
                continue;
            ++rows;
            for (int game = 1; game <= n; ++game)
                ++count[row[game] % 3][game];
        }
        for (int game = 1; game <= n; ++game) {
            // Asks the result signs even when a hit table supplied the hits.
            const bool decided = resultSign_ && !resultSign_(game).trimmed().isEmpty();
            for (int c = 1; c <= 3; ++c) {
                const int s = kSignOf[c];
                const QString& symbol = g_WETTART_sTippzeichen[std::size_t(s)];
                const bool planned = !symbol.isEmpty() && g_TIPPPLAN_sGrundtipp[std::size_t(game)].contains(symbol);
                // A sign in the plan that no counted row carries shows 0; a sign outside the plan
                // stays blank.
                g->setCellText(game, kKeys[c], !decided && planned ? core::Format(count[s][game], u"#,##0") : QString());
                g->setCellBackColor(game, kKeys[c], decided ? tipplan::buttonFace() : planned ? tipplan::infoBackground() : kWhite);
            }
        }
    } else {
        g->clearRows();
        if (showEmptyHint_) {
            showEmptyViewHint(lblNixDaHinweis_, emptyText(view));
        }
    }
    g->setLockUpdate(false);
    g->refresh();
    // An empty view shows 0 here and counts as filled as well.
    txtTippreihenAuswahl_->setText(QString::number(rows));
    g_STRUKTUR_logOffeneSpieleAngezeigt_ = true;
    return true;
}

} // namespace filters
