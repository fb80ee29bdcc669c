/*
 * Shows the hit balance as a grid with a caption, a hint label and a footer, and passes typed
 * quotes on. TIPPREIHEN_GridTrefferbilanz_Anzeigen has computeHitBalance do the work, keeps the
 * result in balance_ and writes it into the cells. The global flag
 * g_TIPPREIHEN_logTrefferbilanzAktuell tells whether the grid is up to date, so a new view or
 * stake shows only after a call that forces a refill. filling_ separates cell changes made by the
 * code from those made by the user.
 */
#include "evaluation/hit_balance_view.h"

#include "core/control_hints.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "evaluation/view_colours.h"
#include "evaluation/grid_columns.h"
#include "fixtures/fixture_list.h"
#include "widgets/control_tags.h"

#include <QVBoxLayout>

namespace evaluation {

namespace {

// Widths of the count columns in twips: narrow beside the quote and winnings, wide when those two
// are hidden.
constexpr int kCountNarrow = 800;
constexpr int kCountWide = 1200;

// One item of the footer, kept on one line.
QString footerItem(const QString& text) { return text.toHtmlEscaped().replace(u' ', QStringLiteral("&nbsp;")); }

// The footer under the columns shown: rows counted (under TREFFER and, while games are open,
// CHANCEN), average hits, and once every result is known the total winnings in blue and bold.
// Where the frame is narrower than the footer, it breaks between its items.
QString footerText(const HitBalance& b)
{
    // Spaces inside an item are already unbreakable, so the plain spaces around each separator are
    // the only places where the label can wrap.
    QString s = footerItem(QStringLiteral("S: ") + b.footHits);
    if (b.open != 0)
        s += QStringLiteral(" &nbsp; ") + footerItem(b.footChances);
    s += QStringLiteral(" &nbsp; ") + footerItem(b.footQuote);
    if (b.open == 0)
        s += QStringLiteral(" &nbsp; <span style=\"color:#0000ff; font-weight:bold\">") + footerItem(b.footWinnings) + QStringLiteral("</span>");
    return s;
}

} // namespace

HitBalanceView::HitBalanceView(QWidget* parent)
    : QWidget(parent), gridTrefferbilanz(new widgets::DataGrid(this)), lblCaption(new QLabel(this)),
      lblNixDaHinweis(new QLabel(this)), lblFooter(new QLabel(this))
{
    gridTrefferbilanz->setObjectName(QStringLiteral("gridTrefferbilanz"));
    widgets::setTag(gridTrefferbilanz, QStringLiteral("0,Trefferbilanz je Gewinnrang"));
    connect(gridTrefferbilanz, &widgets::DataGrid::cellEntered, this, [this](int row, const widgets::ColumnKey&) {
        core::showHint(widgets::tag(gridTrefferbilanz));
        emit rankEntered(row);
    });
    lblNixDaHinweis->setObjectName(QStringLiteral("lblNixDaHinweis"));
    // Shown only for the wait text and for an empty view, so it starts hidden.
    lblNixDaHinweis->hide();
    QFont bold = gridTrefferbilanz->font();
    bold.setBold(true);
    gridTrefferbilanz->setFont(bold);
    gridTrefferbilanz->addColumn(evaluation::columns::kSTUFE, QString(), 400);
    lblFooter->setObjectName(QStringLiteral("lblFooter"));
    lblFooter->setTextFormat(Qt::RichText);
    lblFooter->setWordWrap(true);
    gridTrefferbilanz->addColumn(evaluation::columns::kTREFFER, QStringLiteral("Treffer"), kCountWide, widgets::ColumnKind::Text, Qt::AlignRight | Qt::AlignVCenter);
    gridTrefferbilanz->addColumn(evaluation::columns::kCHANCEN, QStringLiteral("Chancen"), kCountWide, widgets::ColumnKind::Text, Qt::AlignRight | Qt::AlignVCenter);
    gridTrefferbilanz->addColumn(evaluation::columns::kQUOTE, QStringLiteral("Quote"), 1100, widgets::ColumnKind::Decimal, Qt::AlignRight | Qt::AlignVCenter);
    gridTrefferbilanz->addColumn(evaluation::columns::kGEWINN, QStringLiteral("Gewinn"), 1100, widgets::ColumnKind::Text, Qt::AlignRight | Qt::AlignVCenter);
    // The official quotes are typed where they show; the cell keeps the balance's figure
    // until the next fill reads the quote back.
    connect(gridTrefferbilanz, &widgets::DataGrid::cellEdited, this, [this](int row, const widgets::ColumnKey& key) {
        // filling_ keeps out changes that come from the code itself. Grid rows count from 1 and
        // balance_.rows from 0, hence the limits here and the row - 1 below.
        if (filling_ || key != evaluation::columns::kQUOTE || row < 1 || row > int(balance_.rows.size()))
            return;
        // Must be read before the cell is set back, or the typed text would be lost.
        const QString typed = gridTrefferbilanz->cellText(row, key);
        filling_ = true;
        gridTrefferbilanz->setCellText(row, key, balance_.rows[std::size_t(row - 1)].quoteText);
        filling_ = false;
        // Only prize rows have a quote, and a row number above 7 is not passed on as a rank. In
        // any other row the typed text is simply undone.
        if (balance_.rows[std::size_t(row - 1)].prize && row <= 7)
            emit quoteTyped(row, typed);
    });
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(lblCaption);
    box->addWidget(lblNixDaHinweis);
    box->addWidget(gridTrefferbilanz, 1);
    box->addWidget(lblFooter);
    // The default source is the global fixture list; setFixtureSource replaces it.
    fixtureSource_ = [] { return fromFixtureList(); };
}

void HitBalanceView::TIPPREIHEN_GridTrefferbilanz_Leeren()
{
    // Clears the grid and marks it out of date, but leaves balance_ alone, so balance() still
    // returns the last result until the next fill.
    gridTrefferbilanz->clearRows();
    g_TIPPREIHEN_logTrefferbilanzAktuell = false;
}

void HitBalanceView::TIPPREIHEN_GridTrefferbilanz_Anzeigen(bool logNeu)
{
    if (logNeu)
        TIPPREIHEN_GridTrefferbilanz_Leeren();
    // A hidden view does no counting. The flag stays false in that case, so a later call without
    // logNeu fills the grid once the view is visible.
    if (!isVisible() || g_TIPPREIHEN_logTrefferbilanzAktuell)
        return;
    // A large plan takes a while: the hint is painted before the count starts.
    balance_ = computeHitBalance(view_, stake_, fixtureSource_(), colourHits_(), [this](const QString& wait) {
        // Called from within computeHitBalance, and only if there are rows to count and the plan
        // is large.
        lblNixDaHinweis->setText(wait);
        lblNixDaHinweis->show();
        if (layout())
            layout()->activate();
        // repaint() draws at once; a normal update would wait for the event loop, which does not
        // run during the count. The layout is activated first so that the label already has its
        // place.
        lblNixDaHinweis->repaint();
        lblNixDaHinweis->hide();
    });
    const HitBalance& b = balance_;
    filling_ = true;
    gridTrefferbilanz->setLockUpdate(true);
    // Needed even though a forced call has cleared the grid already, because a call without logNeu
    // may find old rows.
    gridTrefferbilanz->clearRows();
    for (const HitBalanceRow& r : b.rows) {
        const int i = gridTrefferbilanz->addRow();
        gridTrefferbilanz->setCellText(i, evaluation::columns::kSTUFE, r.level);
        gridTrefferbilanz->setCellBold(i, evaluation::columns::kSTUFE, r.prize);
        // An empty view shows the bare levels; the remaining cells have nothing to say.
        if (b.empty)
            continue;
        const std::pair<widgets::ColumnKey, QString> texts[] = {{evaluation::columns::kTREFFER, r.hitsText},
            {evaluation::columns::kCHANCEN, r.chancesText}, {evaluation::columns::kQUOTE, r.quoteText},
            {evaluation::columns::kGEWINN, r.prize && b.open == 0 ? core::Format(r.winnings, u"#,##0.00") : QString()}};
        // Hits, quote and winnings share the row's colour, while the chances have their own.
        // Winnings are left blank outside the prize rows and while a result is missing.
        for (const auto& [k, text] : texts) {
            gridTrefferbilanz->setCellText(i, k, text);
            gridTrefferbilanz->setCellBackColor(i, k, toQColor(k == evaluation::columns::kCHANCEN ? r.chanceBack : r.back));
            gridTrefferbilanz->setCellForeColor(i, k, toQColor(r.text));
            gridTrefferbilanz->setCellBold(i, k, r.bold);
        }
        gridTrefferbilanz->setCellToolTip(i, evaluation::columns::kTREFFER, r.tooltip);
        gridTrefferbilanz->setCellToolTip(i, evaluation::columns::kCHANCEN, r.tooltip);
    }
    // Chances make sense only with results missing, quote and winnings only with all of them
    // known, so the two groups replace each other.
    gridTrefferbilanz->setColumnVisible(evaluation::columns::kCHANCEN, b.open != 0);
    gridTrefferbilanz->setColumnVisible(evaluation::columns::kQUOTE, b.open == 0);
    gridTrefferbilanz->setColumnVisible(evaluation::columns::kGEWINN, b.open == 0);
    // A corrected quote is computed, not typed.
    gridTrefferbilanz->setColumnEditable(evaluation::columns::kQUOTE, !b.empty && g_SPIELPLAN_iQuotenkorrektur == 0);
    // The counts take the room of the hidden quote and winnings while games are open.
    for (const widgets::ColumnKey& key : {evaluation::columns::kTREFFER, evaluation::columns::kCHANCEN})
        gridTrefferbilanz->setColumnWidthTwips(key, b.open == 0 ? kCountNarrow : kCountWide);
    // Millions of rows and winnings must show every digit in the bold font.
    gridTrefferbilanz->widenColumnsToContents();
    // Updates are released only after columns and widths are settled, so the grid is redrawn once
    // instead of cell by cell.
    gridTrefferbilanz->setLockUpdate(false);
    gridTrefferbilanz->refresh();
    filling_ = false;
    lblCaption->setText(b.caption);
    // Sets the final state of the label, which the wait callback may have used for its own text.
    lblNixDaHinweis->setVisible(b.empty);
    lblNixDaHinweis->setText(b.empty ? b.emptyText : QString());
    lblFooter->setText(b.empty ? QString() : footerText(b));
    // "nAnztipps,g_STRUKTUR_nAnzDivStrukturenSUM(iAnzeigeBereich)": the box names both counts in words, not by their variables.
    if (b.mismatch && !b.empty)
        yvMsgBoxText(QStringLiteral("Die gezählten Tippreihen (") + QString::number(b.rowsCounted)
                         + QStringLiteral(") weichen von der Struktur-Zählung (") + QString::number(b.structureCount)
                         + QStringLiteral(") ab.\r\nDie Trefferbilanz zeigt die gezählten Tippreihen. Ein Doppelklick auf die "
                                          "Struktur-Anzeige zählt die Struktur neu."),
                     vbOKOnly, QStringLiteral("Trefferbilanz"));
    // Set before filled() goes out, so a listener that calls
    // TIPPREIHEN_GridTrefferbilanz_Anzeigen(false) returns at once instead of starting another
    // fill.
    g_TIPPREIHEN_logTrefferbilanzAktuell = true;
    emit filled();
}

} // namespace evaluation
