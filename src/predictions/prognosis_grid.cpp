/*
 * Shows one prediction table as a grid, one row per game, and marks where known results match it.
 * showTable does the work: it brings the stored texts to the current draw symbol, writes cells and
 * colours, counts the hits and puts the counts into footerTexts_. colourRank reads the cells just
 * written to colour the ranking. In the tip window a FooterRow paints the counts below their
 * columns, and placeFooter reserves the room for it whenever the view lays itself out.
 */
#include "predictions/prognosis_grid.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/numbers.h"
#include "core/program_settings_values.h"
#include "core/utilities.h"
#include "predictions/prediction_tables.h"
#include "widgets/palette.h"
#include "predictions/grid_columns.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>

namespace predictions {

namespace {

using widgets::kLightOrange;
const widgets::ColumnKey kClass[3] = {columns::kA_G, columns::kB_A, columns::kC_Ü};

// The columns of the sign values are keyed by the sign's number.
widgets::ColumnKey signKey(int s) { return widgets::ColumnKey::numbered(u"", s); }

// Brings both spellings of the draw to the bet type's symbol: with X, "1-0-2" becomes "1-X-2".
// Stored signs and results both pass through here, since they are compared as plain text.
QString drawSymbol(QString s)
{
    const QString d = g_WETTART_sTippzeichen[0].isEmpty() ? QStringLiteral("0") : g_WETTART_sTippzeichen[0];
    s.replace(u'0', d);
    s.replace(u'X', d);
    return s;
}

// The counted columns, each with its footer.
const widgets::ColumnKey kFooterKeys[8] = {kClass[0], kClass[1], kClass[2], columns::kKracher, columns::kBombe,
                                           signKey(1), signKey(0), signKey(2)};
// Used for the margin below the cells and for the height of the row, which must agree.
constexpr int kFooterHeight = 18;

// One row under the grid with each count centred under its column, "S:" under the game numbers.
class FooterRow : public QWidget {
public:
    // The grid is the parent, so it also deletes the row; the plain pointer back to it stays valid
    // as long as the row lives.
    explicit FooterRow(PrognosisGrid* grid) : QWidget(grid), grid_(grid)
    {
        setObjectName(QStringLiteral("gridPrognoseFooter"));
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, widgets::kPanelBlue);
        setPalette(pal);
        QFont f = font();
        f.setBold(true);
        setFont(f);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Width of the row header as seen from the footer: with the viewport at x 31 and the
        // footer at x 1 it is 30.
        const int offset = grid_->viewport()->geometry().x() - x();
        if (!grid_->verticalHeader()->isHidden())
            painter.drawText(QRect(0, 0, offset, height()), Qt::AlignCenter, grid_->footerText(widgets::ColumnKey()));
        // Without the clip, counts of columns scrolled to the left would be painted over the "S:".
        painter.setClipRect(QRect(offset, 0, width() - offset, height()));
        for (const widgets::ColumnKey& key : kFooterKeys) {
            // columnNumber counts from 1, the Qt calls below from 0; a missing column ends up
            // negative and is skipped.
            const int c = grid_->columnNumber(key) - 1;
            if (c < 0 || grid_->isColumnHidden(c))
                continue;
            const QRect cell(offset + grid_->columnViewportPosition(c), 0, grid_->columnWidth(c), height());
            painter.drawText(cell, Qt::AlignCenter, grid_->footerText(key));
        }
    }

private:
    PrognosisGrid* grid_;
};

} // namespace

PrognosisGrid::PrognosisGrid(Host host, QWidget* parent) : widgets::DataGrid(parent), host_(host)
{
    setObjectName(QStringLiteral("gridPrognose"));
    const int w = host == Host::TipWindow ? 265 : 235;
    const QString letters[3] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    for (int k = 0; k < 3; ++k) {
        // The captions are the configured signs of the three classes, with A, B or C in place of
        // an empty one.
        const QString& set = g_TIPP_sGrundtippZeichen[k + 1];
        addColumn(kClass[k], set.isEmpty() ? letters[k] : set, w, widgets::ColumnKind::Text, Qt::AlignCenter);
    }
    addColumn(columns::kLINE1, QString(), 10);
    addColumn(columns::kKracher, QStringLiteral("K"), w, widgets::ColumnKind::Text, Qt::AlignCenter);
    addColumn(columns::kBombe, QStringLiteral("B"), w, widgets::ColumnKind::Text, Qt::AlignCenter);
    addColumn(columns::kLINE2, QString(), 10);
    addColumn(columns::kRF, QStringLiteral("RF"), 330, widgets::ColumnKind::Text, Qt::AlignCenter);
    addColumn(columns::kLINE3, QString(), 10);
    const bool tip = host == Host::TipWindow;
    // Added for both hosts and merely hidden outside the tip window, so showTable can fill them
    // without asking which host it has.
    for (int s : {1, 0, 2}) {
        const widgets::ColumnKey key = signKey(s);
        addColumn(key, u'-' + symbol(s) + u'-', 555, widgets::ColumnKind::Text, Qt::AlignCenter);
        setColumnVisible(key, tip);
    }
    setColumnVisible(columns::kLINE3, tip);

    // The default key stands for the row header, where FooterRow looks up its label.
    footerTexts_.insert(widgets::ColumnKey(), QStringLiteral("S:"));
    for (const widgets::ColumnKey& key : kFooterKeys)
        footerTexts_.insert(key, QStringLiteral("0"));
    if (tip) {
        footerRow_ = new FooterRow(this);
        // The counts follow the columns when they scroll or change width.
        connect(horizontalScrollBar(), &QScrollBar::valueChanged, footerRow_, qOverload<>(&QWidget::update));
        connect(horizontalHeader(), &QHeaderView::sectionResized, footerRow_, qOverload<>(&QWidget::update));
    }
}

void PrognosisGrid::updateGeometries()
{
    // The base class must go first: the table view sets its own viewport margins there, which
    // would undo the room made for the footer.
    widgets::DataGrid::updateGeometries();
    placeFooter();
}

void PrognosisGrid::placeFooter()
{
    if (!footerRow_)
        return;
    // The table view sets the header margins; the footer takes its room below the cells.
    QMargins m = viewportMargins();
    // Set only when it differs, because setting the margins makes the view lay itself out again.
    if (m.bottom() != kFooterHeight) {
        m.setBottom(kFooterHeight);
        setViewportMargins(m);
    }
    const QRect v = viewport()->geometry();
    const int left = frameWidth();
    // QRect's bottom and right are the last pixels inside, hence the + 1: with left 1 and right
    // 200 the width is 200.
    footerRow_->setGeometry(left, v.bottom() + 1, v.right() + 1 - left, kFooterHeight);
    footerRow_->update();
}

// Works from the cell texts, so the row's class, Kracher and Bombe cells must be filled first.
// Without a match the RF cell keeps the background it has.
void PrognosisGrid::colourRank(int g, const QString& result)
{
    // The class of the hit decides; a Bombe or Kracher hit outranks it.
    QColor c;
    const QColor classColours[3] = {widgets::kGreen, QColor(255, 255, 0), QColor(255, 128, 128)};
    for (int k = 2; k >= 0 && !c.isValid(); --k)
        if (cellText(g, kClass[k]) == result)
            c = classColours[k];
    if (cellText(g, columns::kBombe) == result)
        c = QColor(192, 0, 192);
    else if (cellText(g, columns::kKracher) == result)
        c = QColor(255, 0, 0);
    if (c.isValid())
        setCellBackColor(g, columns::kRF, c);
}

// Fills the grid from table 0 to 13; results is indexed by game number, and an empty entry means
// that no result is known. With onlyDefaults the hits are counted but not coloured.
void PrognosisGrid::showTable(int table, const std::array<QString, 16>& results, bool onlyDefaults)
{
    table = std::clamp(table, 0, 13);
    auto& p = fixtures::g_prediction;
    const int n = games();
    // Stays locked until all rows are written; an early return in between would leave the grid
    // locked.
    setLockUpdate(true);
    setRowCount(n);
    showRowsWithoutScrolling(n);
    hits_ = {};
    marks_ = {};
    // Read at every display: the settings window may have changed them.
    const bool hitColours = INI_FUNC_logGetBoolean(QStringLiteral("DARSTELLUNG"), QStringLiteral("Treffer färben"), true, g_MAIN_sProgrammIni);
    // A value set in rankColours_ takes precedence over the program setting.
    const bool rankColours = rankColours_.value_or(
        INI_FUNC_logGetBoolean(QStringLiteral("DARSTELLUNG"), QStringLiteral("Rangfolge färben"), true, g_MAIN_sProgrammIni));
    const QColor tooltip = QApplication::palette().color(QPalette::ToolTipBase);
    const QColor button = QApplication::palette().color(QPalette::Button);
    for (int g = 1; g <= n; ++g) {
        // The converted texts are written back, so showing a table also changes the shared data;
        // converting them again with the same symbol changes nothing.
        p.vvGrundtipp[table][g] = drawSymbol(p.vvGrundtipp[table][g]);
        p.vvKracher[table][g] = drawSymbol(p.vvKracher[table][g]);
        p.vvBombe[table][g] = drawSymbol(p.vvBombe[table][g]);
        const QString& order = p.vvGrundtipp[table][g];
        const QString result = results[g].isEmpty() ? QString() : drawSymbol(results[g]);
        const bool main = g <= mainGames();
        const bool colour = !onlyDefaults && !result.isEmpty() && hitColours;
        for (int k = 0; k < 3; ++k) {
            // Characters 0, 2 and 4 of "1-X-2" are the first, second and third choice.
            const QString sign = order.mid(2 * k, 1);
            setCellText(g, kClass[k], sign);
            setCellBold(g, kClass[k], true);
            // The test for an empty result is needed: a short order text gives an empty sign,
            // which would otherwise equal it.
            const bool hit = !result.isEmpty() && result == sign;
            setCellBackColor(g, kClass[k], hit && colour ? widgets::kGreen : tooltip);
            setCellForeColor(g, kClass[k], hit && colour ? widgets::kBlue : QColor(0, 0, 0));
            // With 11 main games, a hit in game 12 may be coloured but does not raise the count.
            hits_[k] += hit && main; // extra games are not counted
        }
        setCellText(g, columns::kKracher, main ? p.vvKracher[table][g] : QString());
        setCellText(g, columns::kBombe, main ? p.vvBombe[table][g] : QString());
        setCellText(g, columns::kRF, main ? p.vvRangfolge[table][g] : QString());
        // A result hits the Bombe first, else the Kracher; only that cell turns bold. A table of
        // defaults only is counted too, but shows no hit colours.
        const bool bombe = main && !result.isEmpty() && p.vvBombe[table][g] == result;
        const bool kracher = main && !result.isEmpty() && !bombe && p.vvKracher[table][g] == result;
        // Counted independently of the Bombe: when both marks equal the result both counts rise,
        // though only the Bombe cell turns bold.
        marks_[0] += main && !result.isEmpty() && p.vvKracher[table][g] == result;
        marks_[1] += bombe;
        for (const widgets::ColumnKey& key : {columns::kKracher, columns::kBombe}) {
            setCellBackColor(g, key, main ? kLightOrange : button);
            setCellBold(g, key, colour && (key == columns::kBombe ? bombe : kracher));
        }
        // The plain background comes before colourRank, which would otherwise be painted over and,
        // without a match, would leave the colour of the table shown before.
        setCellBackColor(g, columns::kRF, button);
        if (main && rankColours && !onlyDefaults && !result.isEmpty())
            colourRank(g, result);
        // The column of the result sign (tip window).
        for (int s = 0; s <= 2; ++s) {
            const bool sign = main && !result.isEmpty() && result == symbol(s);
            // Signs 1, 0 and 2 count in marks_[2], [3] and [4], the order of the last three footer
            // keys.
            marks_[2 + (s == 1 ? 0 : s == 0 ? 1 : 2)] += sign;
            setCellBackColor(g, signKey(s), sign && colour ? widgets::kLightGreen : tooltip);
            setCellForeColor(g, signKey(s), sign && colour ? widgets::kBlue : QColor(0, 0, 0));
        }
        for (const widgets::ColumnKey& key : {columns::kLINE1, columns::kLINE2, columns::kLINE3})
            setCellBackColor(g, key, widgets::kPanelBlue);
        // The table's input values (tip window).
        for (int s = 0; s <= 2; ++s) {
            QString v;
            // The table number decides the source: table 9 shows the odds of type 3, and table 13
            // cuts "4-3-3" at characters 0, 2 and 4 for home, draw and away.
            if (table >= 1 && table <= 6)
                v = p.vvProzent[table][g][s];
            else if (table >= 7 && table <= 12)
                v = core::Format(p.vvQuote[table - 6][g][s], u"#0.00");
            else if (table == 13)
                v = p.sTendenz[g].mid(s == 1 ? 0 : s == 0 ? 2 : 4, 1);
            setCellText(g, signKey(s), v);
        }
    }
    // Must keep the order of kFooterKeys, since the loop pairs the two by index.
    const int counts[8] = {hits_[0], hits_[1], hits_[2], marks_[0], marks_[1], marks_[2], marks_[3], marks_[4]};
    for (int i = 0; i < 8; ++i)
        footerTexts_.insert(kFooterKeys[i], QString::number(counts[i]));
    if (footerRow_)
        footerRow_->update();
    setLockUpdate(false);
    refresh();
}

} // namespace predictions
