/*
 * Shows one slip of played rows in a grid, with a line per game and the hits of each field below,
 * and lets the user step or type to another slip. Changes end in
 * TIPPREIHEN_GridTippscheine_Anzeigen, which clears, recounts the slips, rebuilds the hit and text
 * tables, sets up the grid and then copies the page from slipPage into it. The slip number lives
 * in its text box, not in a member; slips_ and rowsPerSlip_ complete the state. The global
 * g_TIPPREIHEN_logTippscheineAktuell tells whether the display is up to date and is reset by
 * clearing.
 */
#include "evaluation/tip_slips_view.h"

#include "core/bettype_values.h"
#include "core/utilities.h"
#include "evaluation/tip_slips.h"
#include "evaluation/view_colours.h"
#include "tipplan/tip_state.h"
#include "widgets/control_tags.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace evaluation {

namespace {
const QString kFooter = QStringLiteral("S:");
}

TipSlipsView::TipSlipsView(QWidget* parent)
    : QWidget(parent), gridTippscheine(new widgets::DataGrid(this)), lblCaption(new QLabel(this)),
      lblTippsVonBis(new QLabel(this)), lblNixDaHinweis(new QLabel(this)), txtAktuellerScheinNr(new widgets::TextBox(this)),
      txtTippscheineGesamt(new widgets::TextBox(this)), cmdAnfang(new QPushButton(QStringLiteral("|<"), this)),
      cmdMinus(new QPushButton(QStringLiteral("<"), this)), cmdPlus(new QPushButton(QStringLiteral(">"), this)),
      cmdEnde(new QPushButton(QStringLiteral(">|"), this))
{
    gridTippscheine->setObjectName(QStringLiteral("gridTippscheine"));
    lblTippsVonBis->setObjectName(QStringLiteral("lblTippsVonBis"));
    lblNixDaHinweis->setObjectName(QStringLiteral("lblNixDaHinweis"));
    txtAktuellerScheinNr->setObjectName(QStringLiteral("txtAktuellerScheinNr"));
    txtTippscheineGesamt->setObjectName(QStringLiteral("txtTippscheineGesamt"));
    txtTippscheineGesamt->setReadOnly(true);
    // There is no upper limit until the first count sets one.
    txtAktuellerScheinNr->setLimits(1, std::nullopt);
    lblNixDaHinweis->hide();
    // As narrow as their arrows: at the style's least width the row is wider than the view, and
    // the slip numbers of a large tip need the room.
    for (auto [button, name] : {std::pair{cmdAnfang, "cmdAnfang"}, {cmdMinus, "cmdMinus"}, {cmdPlus, "cmdPlus"}, {cmdEnde, "cmdEnde"}}) {
        button->setObjectName(QString::fromLatin1(name));
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 10);
    }
    auto* nav = new QHBoxLayout;
    nav->setSpacing(2);
    nav->addWidget(cmdAnfang);
    nav->addWidget(cmdMinus);
    nav->addWidget(txtAktuellerScheinNr);
    nav->addWidget(cmdPlus);
    nav->addWidget(cmdEnde);
    nav->addWidget(txtTippscheineGesamt);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addLayout(nav);
    // Its own line: beside the navigation the narrow frame leaves it no room; the rows of a
    // large tip break onto a second line.
    lblTippsVonBis->setWordWrap(true);
    box->addWidget(lblTippsVonBis);
    box->addWidget(lblCaption);
    box->addWidget(lblNixDaHinweis);
    box->addWidget(gridTippscheine, 1);
    fixtureSource_ = [] { return fromFixtureList(); };

    // goToSlip drops numbers outside 1..slips_, so the handlers need no limit checks of their own.
    connect(cmdAnfang, &QPushButton::clicked, this, [this] { goToSlip(1); });
    connect(cmdMinus, &QPushButton::clicked, this, [this] { goToSlip(currentSlip() - 1); });
    connect(cmdPlus, &QPushButton::clicked, this, [this] { goToSlip(currentSlip() + 1); });
    connect(cmdEnde, &QPushButton::clicked, this, [this] { goToSlip(slips_); });
    // Qt runs slots in connection order: connected after the goToSlip handlers, slipStepped goes
    // out when the view has already handled the step.
    for (QPushButton* b : {cmdAnfang, cmdMinus, cmdPlus, cmdEnde})
        connect(b, &QPushButton::clicked, this, &TipSlipsView::slipStepped);
    const std::pair<QWidget*, const char16_t*> hints[] = {
        {cmdAnfang, u"0,Erster Tippschein"},
        {cmdMinus, u"0,Vorheriger Tippschein"},
        {cmdPlus, u"0,Nächster Tippschein"},
        {cmdEnde, u"0,Letzter Tippschein"},
        {gridTippscheine, u"0,Gespielte Tippreihen je Tippschein"},
    };
    for (const auto& [w, text] : hints)
        widgets::setTag(w, QString::fromUtf16(text));
    // The connection is kept so that setTypingRule can remove exactly this handler.
    slipNumberTyped_ = connect(txtAktuellerScheinNr, &QLineEdit::editingFinished, this,
                               [this] { TIPPREIHEN_GridTippscheine_Anzeigen(true, true); });
}

void TipSlipsView::setTypingRule(const TypingRuleInstaller& install)
{
    // An empty installer leaves the view's own handler in force.
    if (!install)
        return;
    // Removed before the shared rule takes over, otherwise leaving the box could fill the grid
    // twice.
    disconnect(slipNumberTyped_);
    install(txtAktuellerScheinNr, [this] { TIPPREIHEN_GridTippscheine_Anzeigen(true, true); });
}

int TipSlipsView::currentSlip() const
{
    // 0 stands for no slip; slipCount turns it into 1 as soon as slips exist.
    return txtAktuellerScheinNr->text().trimmed().isEmpty() ? 0 : int(txtAktuellerScheinNr->value());
}

void TipSlipsView::goToSlip(int n)
{
    if (n < 1 || n > slips_)
        return;
    txtAktuellerScheinNr->setText(QString::number(n));
    TIPPREIHEN_GridTippscheine_Anzeigen(true, true);
}

void TipSlipsView::setRowsPerSlip(int F)
{
    // The box's own limits: 1 to 16 fields.
    F = std::clamp(F, 1, 16);
    if (F == rowsPerSlip_)
        return;
    rowsPerSlip_ = F;
    // Counted here as well because the display call returns early while the view is hidden; slips_
    // and both boxes follow the new field count even then. With 30 rows, going from 12 to 16
    // fields takes the count from 3 to 2, and slip 3 falls back to 1.
    TIPPREIHEN_Anzahl_Tippscheine_Errechnen();
    TIPPREIHEN_GridTippscheine_Anzeigen(true, true);
}

void TipSlipsView::TIPPREIHEN_Anzahl_Tippscheine_Errechnen()
{
    const SlipCount c = slipCount(g_TIPP_nAnzTippsGespielt, rowsPerSlip_, currentSlip());
    slips_ = c.slips;
    txtTippscheineGesamt->fitNumbersUpTo(c.slips);
    txtAktuellerScheinNr->fitNumbersUpTo(c.slips);
    txtTippscheineGesamt->setText(QString::number(c.slips));
    // The upper limit stays at least 1 so the range remains valid without slips; the text is set
    // last, after the limits that apply to it.
    txtAktuellerScheinNr->setLimits(1, std::max(c.slips, 1));
    txtAktuellerScheinNr->setText(c.current > 0 ? QString::number(c.current) : QString());
}

void TipSlipsView::TIPPREIHEN_GridTippscheine_Leeren(bool logSpaltenLöschen)
{
    // Columns have to go when the field count changes, since TIPPREIHEN_GridTippscheine_Einrichten
    // only creates them in a grid that has none.
    if (logSpaltenLöschen)
        gridTippscheine->clearColumns();
    else
        gridTippscheine->clearRows();
    g_TIPPREIHEN_logTippscheineAktuell = false;
}

void TipSlipsView::TIPPREIHEN_GridTippscheine_Spalten_Anlegen()
{
    QFont f = gridTippscheine->font();
    f.setBold(rowsPerSlip_ > 0);
    gridTippscheine->setFont(f);
    for (const SlipColumn& c : slipColumns(rowsPerSlip_)) {
        gridTippscheine->addColumn(c.key, c.caption, c.widthTwips, widgets::ColumnKind::Text, Qt::AlignCenter);
        if (c.separator)
            gridTippscheine->setColumnHeaderLook(c.key, QColor(Qt::red), QColor(Qt::black), false);
    }
}

void TipSlipsView::TIPPREIHEN_GridTippscheine_Einrichten()
{
    // A grid with columns and rows is already set up and is kept; only its cells are refilled by
    // the caller.
    if (gridTippscheine->gridColumnCount() > 0 && gridTippscheine->gridRowCount() > 0)
        return;
    gridTippscheine->setLockUpdate(true);
    if (gridTippscheine->gridColumnCount() == 0)
        TIPPREIHEN_GridTippscheine_Spalten_Anlegen();
    else
        gridTippscheine->clearRows();
    YV_Grid_Spielzeilen_Fuellen(gridTippscheine, false);
    // The footer line: the hits of every field.
    const int footer = gridTippscheine->addRow();
    // The footer was added after the game lines, so it is the grid's last row; the display method
    // finds it by the row count.
    gridTippscheine->setRowLabel(footer, kFooter);
    gridTippscheine->setRowLabelBold(footer, true);
    for (int c = 1; c <= gridTippscheine->gridColumnCount(); ++c) {
        const widgets::ColumnKey key = gridTippscheine->columnKey(c);
        if (key.text().startsWith(QLatin1String("ZWI")))
            for (int r = 1; r <= footer; ++r)
                gridTippscheine->setCellBackColor(r, key, QColor(Qt::red));
    }
    gridTippscheine->setLockUpdate(false);
    gridTippscheine->refresh();
}

void TipSlipsView::TIPPREIHEN_GridTippscheine_Anzeigen(bool logLeeren, bool logSpaltenLöschen)
{
    if (logLeeren)
        TIPPREIHEN_GridTippscheine_Leeren(logSpaltenLöschen);
    // While hidden nothing is filled; after clearing, the flag stays reset, so the next call with
    // the view visible does the work.
    if (!isVisible() || g_TIPPREIHEN_logTippscheineAktuell)
        return;
    TIPPREIHEN_Anzahl_Tippscheine_Errechnen();
    const FixtureCells cells = fixtureSource_();
    // Both tables come before slipPage, which reads hits, colours and texts from them.
    TIPPREIHEN_Treffertabelle_Aufbauen(cells, colourHits_());
    TIPPREIHEN_Spieltexte_Aufbauen(cells);
    TIPPREIHEN_GridTippscheine_Einrichten();

    if (g_TIPP_nAnzTippsGespielt > 0) {
        lblNixDaHinweis->hide();
    } else {
        txtAktuellerScheinNr->setText(QString());
        txtTippscheineGesamt->setText(QStringLiteral("0"));
        lblTippsVonBis->setText(QStringLiteral("Keine Tippreihen vorhanden"));
        lblNixDaHinweis->setText(QStringLiteral("Es gibt zurzeit keine gespielten Tippreihen"));
        lblNixDaHinweis->show();
        lblCaption->setText(QStringLiteral("Tippscheine"));
        emit noRowsPlayed();
    }
    const int current = currentSlip();
    // Without slips current and slips_ are both 0, which disables all four buttons.
    cmdMinus->setEnabled(current >= 2);
    cmdAnfang->setEnabled(current >= 2);
    cmdPlus->setEnabled(current < slips_);
    cmdEnde->setEnabled(current < slips_);
    txtAktuellerScheinNr->setEnabled(slips_ != 0);
    // Nothing to copy. The flag is left unset, so the next visible call runs through again.
    if (current == 0)
        return;

    const SlipPage page = slipPage(current, slips_, rowsPerSlip_);
    // The last row is the footer and must not be taken for a game.
    const int n = std::min(g_WETTART_iAnzSpiele, gridTippscheine->gridRowCount() - 1);
    const int footer = gridTippscheine->gridRowCount();
    gridTippscheine->setLockUpdate(true);
    lblCaption->setText(page.caption);
    lblTippsVonBis->setText(page.rangeLabel);
    std::size_t next = 0;
    for (int c = 1; c <= gridTippscheine->gridColumnCount(); ++c) {
        const widgets::ColumnKey key = gridTippscheine->columnKey(c);
        if (key.text().startsWith(QLatin1String("ZWI")))
            continue;
        // Fields come in ascending column order, so one cursor is enough. It moves only on a
        // match; on a short last slip, such as 1 row in 12 fields, the remaining columns find no
        // field and are written empty, white and with a black footer.
        const SlipField* f = next < page.fields.size() && page.fields[next].column == c ? &page.fields[next++] : nullptr;
        for (int g = 1; g <= n; ++g) {
            gridTippscheine->setCellText(g, key, f ? f->text[g] : QString());
            gridTippscheine->setCellToolTip(g, key, f ? f->toolTip[g] : QString());
            gridTippscheine->setCellBackColor(g, key, f ? toQColor(f->back[g]) : QColor(Qt::white));
        }
        gridTippscheine->setCellText(footer, key, f ? QString::number(f->hits) : QString());
        gridTippscheine->setCellForeColor(footer, key, f && f->blueFooter ? QColor(Qt::blue) : QColor(Qt::black));
    }
    gridTippscheine->setLockUpdate(false);
    gridTippscheine->refresh();
    g_TIPPREIHEN_logTippscheineAktuell = true;
}

} // namespace evaluation

QString evaluation::TipSlipsView::caption() const
{
    return lblCaption->text();
}
