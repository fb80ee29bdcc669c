/*
 * Shows one stage of the tip in a virtual grid that keeps only row numbers and asks for the cells
 * of a line when it needs them. A refill builds the hit table and text tables, lists the rows of
 * the chosen view, narrows them in the special evaluation, writes the list file and only then
 * gives the grid its line count and callback. Drawing and searching both go from a line number
 * through rows_ to a row of the matrix, and take slip and field from records_ or from the line
 * number. The global flag g_TIPPREIHEN_logTippreihenAktuell marks the result as current, so a
 * refill without clearing does nothing until the view is emptied.
 */
#include "evaluation/tip_rows_view.h"
#include "evaluation/line_search.h"

#include "core/bettype_values.h"
#include "core/message_box.h"
#include "core/program_settings_values.h"
#include "core/utilities.h"
#include "evaluation/tip_row_cells.h"
#include "evaluation/view_colours.h"
#include "filters/structure_count.h"
#include "tipplan/row_matrix.h"

#include "widgets/control_tags.h"
#include "widgets/held_keys.h"
#include "widgets/twips.h"
#include "widgets/palette.h"
#include "evaluation/grid_columns.h"

#include <QEvent>
#include <QHeaderView>
#include <QMetaObject>
#include <QVBoxLayout>

namespace evaluation {

namespace {

// Indexed by view_, so the order must stay that of views 0 to 6.
constexpr const char16_t* kCaptions[7] = {
    u"Tippreihen vor Filterungen",
    u"Tippreihen nach Tippzeichen-Filter",
    u"Tippreihen nach Grundtipp-Filter",
    u"Tippreihen nach Spezial-Filter",
    u"Tippreihen nach Rangkürzung",
    u"Alle entfernten Tippreihen",
    u"Gespielte Tippreihen",
};


// How a column of the tip-rows grid looks, in the grid's column order.
enum class Back { Face, White, Header, Info, Yellow };
struct ColumnLook {
    int width;             // twips; 0: the sign columns' width
    Back back;
    Qt::Alignment align;   // of the cells
};

// Decides in three steps: sign columns by their prefix, named columns by the table, and the rest
// by the default at the end. A new column that is not entered in the table gets that default look.
ColumnLook lookOf(const widgets::ColumnKey& key)
{
    const QString& k = key.text();
    const Qt::Alignment centre = Qt::AlignCenter, right = Qt::AlignRight | Qt::AlignVCenter;
    static const QHash<widgets::ColumnKey, ColumnLook> fixed = {
        {columns::kReihennr, {900, Back::Face, right}},   {columns::kSchein, {800, Back::Face, right}},
        {columns::kTippfeld, {300, Back::Face, right}},   {columns::kZW0, {75, Back::White, centre}},
        {columns::kTreffer, {255, Back::Yellow, centre}}, {columns::kChance, {255, Back::Yellow, centre}},
        {columns::kTZ_WECHSEL, {420, Back::Info, centre}}, {columns::kGT_WECHSEL, {420, Back::Info, centre}},
        {columns::kPWERT, {780, Back::Info, right}},      {columns::kQUOTE1, {1100, Back::Info, right}},
        {columns::kFKZ, {450, Back::Info, centre}},
        {columns::kFILTER, {3800, Back::Info, Qt::AlignLeft | Qt::AlignVCenter}},
        // Spacers between the groups.
        {columns::kZW1, {80, Back::Header, centre}},      {columns::kZW2, {80, Back::Header, centre}},
        {columns::kZW3, {50, Back::Header, centre}},      {columns::kZW4, {50, Back::Header, centre}},
        {columns::kZW5, {80, Back::Header, centre}},      {columns::kZW6, {50, Back::Header, centre}},
        {columns::kZW7, {50, Back::Header, centre}},      {columns::kZW8, {80, Back::Header, centre}},
        {columns::kZW9, {80, Back::Header, centre}}};
    // Tippfeld shares the prefix but is no sign column; without the exception it would get width 0
    // and so the width of a sign column.
    if (k.startsWith(QLatin1String("Tipp")) && k != QLatin1String("Tippfeld"))
        return {0, Back::Info, centre};
    // layoutColumns recognises the counting columns by exactly this width of 300 and widens them
    // for the number of games, so a change here must be made there too.
    return fixed.value(key, {300, Back::Info, centre}); // the sign and base-tip statistics
}

QColor colourOf(Back b)
{
    switch (b) {
    case Back::Face: return toQColor(kButtonFace);
    case Back::White: return QColor(Qt::white);
    case Back::Header: return widgets::kPanelBlue;
    case Back::Info: return toQColor(kInfoBackground);
    case Back::Yellow: return QColor(255, 255, 0);
    }
    // Reached only by a value outside the enumeration; the result is an invalid QColor.
    return QColor();
}

} // namespace

TipRowsView::TipRowsView(QWidget* parent)
    : QWidget(parent), gridTippreihen(new widgets::DataGrid(this)), lblCaption(new QLabel(this)), lblNixDaHinweis(new QLabel(this))
{
    gridTippreihen->setObjectName(QStringLiteral("gridTippreihen"));
    widgets::setTag(gridTippreihen, QStringLiteral("0,Tippreihen der gewählten Ansicht"));
    lblNixDaHinweis->setObjectName(QStringLiteral("lblNixDaHinweis"));
    lblNixDaHinweis->setWordWrap(true);
    lblNixDaHinweis->setAlignment(Qt::AlignHCenter | Qt::AlignTop); // centred over the panel in either width
    lblNixDaHinweis->hide();
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(lblCaption);
    box->addWidget(lblNixDaHinweis);
    box->addWidget(gridTippreihen, 1);
    // The refill calls the source without testing it, so there must be one from the start.
    fixtureSource_ = [] { return fromFixtureList(); };
    // The view sees the grid's resize events before the grid does, which is how eventFilter
    // notices a change of width.
    gridTippreihen->installEventFilter(this);
    connect(gridTippreihen, &widgets::DataGrid::focusLost, this, &TipRowsView::scrollToSignColumns);
    gridTippreihen->setSearchFunction(
        [this](const widgets::ColumnKey& key, const QString& text, int from, int to) { return searchLines(key, text, from, to); });
}

// The hint stays visible until a caller hides it. The font size stays on the label as well, so it
// is passed with each text.
void TipRowsView::showHint(const QString& text, int points)
{
    QFont f = lblNixDaHinweis->font();
    f.setPointSize(points);
    lblNixDaHinweis->setFont(f);
    lblNixDaHinweis->setText(text);
    lblNixDaHinweis->show();
}

QString TipRowsView::listFilePath()
{
    // No separator is inserted: the file lies inside the folder only if the folder's path ends
    // with one.
    return g_WETTART_sTippOrdner + QStringLiteral("TIPPREIHEN.TRF");
}

// The refill calls this only while the grid has no columns, so captions, widths and tags are taken
// from the bet type and games in memory at that moment. Columns are added in the order of
// tipRowKeys, which makes the grid's column number equal to the position used in fillLine.
void TipRowsView::layoutColumns()
{
    const auto& keys = tipRowKeys();
    // Width in twips for the columns whose look has width 0: 225 for DE15, otherwise 195 with open
    // games and 205 without.
    const int w = g_WETTART_sWettartKZ == QLatin1String("DE15") ? 225 : (g_TIPPREIHEN_iAnzOffeneSpiele ? 195 : 205);
    YV_Spielnummern_Vorbelegen();
    // Positions 5 to 19 are games 1 to 15 and show only the last character of the game number:
    // position 16 is game 12, and a number "12" appears as "2".
    const auto caption = [&](int i) -> QString {
        if (i >= 5 && i <= 19)
            return g_SPIELPLAN_sSpielnummer[std::size_t(i - 4)].right(1);
        static const QHash<widgets::ColumnKey, QString> fixed = {
            {columns::kReihennr, QStringLiteral("Reihe")}, {columns::kSchein, QStringLiteral("Schein")},
            {columns::kTippfeld, QStringLiteral("Nr")},    {columns::kTreffer, QStringLiteral("T")},
            {columns::kChance, QStringLiteral("C")},       {columns::kTZ_WECHSEL, QStringLiteral("TW")},
            {columns::kGT_WECHSEL, QStringLiteral("GW")},  {columns::kPWERT, QStringLiteral("p-Wert")},
            {columns::kQUOTE1, QStringLiteral("Quote €")}, {columns::kFKZ, QStringLiteral("FKZ")},
            {columns::kFILTER, QStringLiteral("Filtermaßnahme")}};
        const widgets::ColumnKey& key = keys[std::size_t(i)];
        // The table is asked before the prefixes, so the change columns TW and GW keep their own
        // captions instead of being read as a sign or base-tip column.
        if (fixed.contains(key))
            return fixed[key];
        const QString& k = key.text();
        if (k.startsWith(QLatin1String("TZ_")))
            return k.endsWith(u'V') ? QStringLiteral("V") : g_WETTART_sTippzeichen[std::size_t(k.right(1).toInt())];
        if (k.startsWith(QLatin1String("GT_"))) {
            // The last letter picks the base tip: A, B and C give 1, 2 and 3, anything else 4. For
            // the GT_FOL columns 4 means the caption V, for the others the fourth base-tip
            // character.
            const int u = k.endsWith(u'A') ? 1 : k.endsWith(u'B') ? 2 : k.endsWith(u'C') ? 3 : 4;
            return k.startsWith(QLatin1String("GT_FOL")) && u == 4 ? QStringLiteral("V") : g_TIPP_sGrundtippZeichen[std::size_t(u)];
        }
        return QString();
    };
    QFont bold = gridTippreihen->font();
    bold.setBold(true);
    gridTippreihen->setFont(bold);
    // signColumnsLeft gives a distance in pixels, which fits the scroll position only when the
    // grid scrolls by pixels and not by whole columns.
    gridTippreihen->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    gridTippreihen->horizontalHeader()->setMinimumSectionSize(1); // spacers are a few pixels wide
    for (int i = 1; i <= kTipRowColumns; ++i) {
        const widgets::ColumnKey& k = keys[std::size_t(i)];
        const ColumnLook look = lookOf(k);
        gridTippreihen->addColumn(k, caption(i), look.width ? look.width : w, widgets::ColumnKind::Text, look.align);
        // Sign columns of games the bet type does not have stay white and empty.
        const bool unusedGame = i >= 5 && i <= 19 && i - 4 > g_WETTART_iAnzSpiele;
        gridTippreihen->setColumnBackColor(k, colourOf(unusedGame ? Back::White : look.back));
        gridTippreihen->setColumnHeaderLook(k, widgets::kPanelBlue, QColor(), true);
        const ColumnLabel label = tipRowColumnLabel(k);
        gridTippreihen->setColumnTag(k, label.tag);
        gridTippreihen->setColumnToolTipText(k, label.toolTip);
        // Hits, chances, slip fields and the sign statistics count up to the bet type's games.
        if (!k.text().startsWith(QLatin1String("Tipp")) && (look.width == 300 || k == columns::kTreffer || k == columns::kChance))
            gridTippreihen->widenColumnFor(k, QString::number(g_WETTART_iAnzSpiele));
    }
    // Hidden and not left out, because a missing column would shift all later positions against
    // tipRowKeys.
    gridTippreihen->setColumnVisible(evaluation::columns::kZW1, false);
}

// Adds the widths of the row number and the spacer ZW0, and in view 6 those of slip and field.
// columnNumber counts from 1 and columnWidth from 0, hence the subtraction.
int TipRowsView::signColumnsLeft() const
{
    // Hidden columns count nothing: the first sign column stands at the left edge.
    const auto width = [this](const widgets::ColumnKey& key) { return gridTippreihen->columnWidth(gridTippreihen->columnNumber(key) - 1); };
    int x = width(columns::kReihennr) + width(columns::kZW0);
    if (view_ == 6)
        x += width(columns::kSchein) + width(columns::kTippfeld);
    return x;
}

void TipRowsView::applyWidthLayout()
{
    // Exactly 5000 twips already counts as wide. At 15 twips per pixel, 333 pixels (4995) are
    // narrow and 334 (5010) wide. eventFilter compares later widths with the value kept here.
    wide_ = widgets::pixelsToTwips(gridTippreihen->width()) >= 5000;
    gridTippreihen->setFilterVisible(wide_);
    gridTippreihen->setAllowFilterEdit(true);
    gridTippreihen->setFilterLabel(QStringLiteral("Suche:"));
    gridTippreihen->setNoHighlight(!wide_);
    gridTippreihen->setScrollLeft(wide_ ? 0 : signColumnsLeft());
}

bool TipRowsView::eventFilter(QObject* watched, QEvent* event)
{
    // A width across 5000 twips switches the layout at once, whenever the window resizes the grid.
    if (watched == gridTippreihen && event->type() == QEvent::Resize && gridTippreihen->gridColumnCount() > 0
        && (widgets::pixelsToTwips(gridTippreihen->width()) >= 5000) != wide_)
        applyWidthLayout();
    // The base class does not consume the event, so the grid still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void TipRowsView::scrollToSignColumns()
{
    if (gridTippreihen->gridRowCount() < 1)
        return;
    gridTippreihen->setLockUpdate(true);
    gridTippreihen->setScrollLeft(signColumnsLeft());
    gridTippreihen->setLockUpdate(false);
    gridTippreihen->viewport()->update();
}

// The grid drops its lines before the lists are cleared, since its callback reads them. Columns,
// caption and hint stay as they are.
void TipRowsView::TIPPREIHEN_GridTippreihen_Leeren()
{
    gridTippreihen->setVirtualRows(0, {});
    rows_.clear();
    records_.clear();
    g_TIPPREIHEN_logTippreihenAktuell = false;
}

// While the view is hidden this only stores the number and empties the grid; the next refill on a
// visible view shows the new stage.
void TipRowsView::TIPPREIHEN_Ansicht_Wechseln(int iAnsicht)
{
    view_ = iAnsicht;
    TIPPREIHEN_GridTippreihen_Anzeigen(true);
}

// With logNeu the old lines go even when the view is hidden. The flag then stays false, so a later
// call with logNeu false fills the grid once the view is visible.
void TipRowsView::TIPPREIHEN_GridTippreihen_Anzeigen(bool logNeu)
{
    if (logNeu)
        TIPPREIHEN_GridTippreihen_Leeren();
    if (!isVisible() || g_TIPPREIHEN_logTippreihenAktuell)
        return;
    // Read once, so that the hit table and the game texts rest on the same fixture cells.
    const FixtureCells cells = fixtureSource_();
    QString hitCaption;
    TIPPREIHEN_Treffertabelle_Aufbauen(cells, colourHits_(), &hitCaption);
    if (!hitCaption.isEmpty())
        emit hitCaptionChanged(hitCaption);
    if (gridTippreihen->gridColumnCount() == 0)
        layoutColumns();
    TIPPREIHEN_Spieltexte_Aufbauen(cells);
    TIPPREIHEN_Treffertexte_Aufbauen();
    // Any other number falls back to the played rows. This has to come before view_ chooses the
    // visible columns and indexes kCaptions.
    if (view_ < 0 || view_ > 6)
        view_ = 6;
    const int o = g_TIPPREIHEN_iAnzOffeneSpiele;
    slipColumns_ = view_ == 6 && g_WETTART_logTippscheindruck;
    gridTippreihen->setColumnVisible(evaluation::columns::kSchein, slipColumns_);
    gridTippreihen->setColumnVisible(evaluation::columns::kTippfeld, slipColumns_);
    gridTippreihen->setColumnVisible(evaluation::columns::kChance, o > 0);
    for (const widgets::ColumnKey& k : {columns::kZW9, columns::kFKZ, columns::kFILTER})
        gridTippreihen->setColumnVisible(k, view_ != 6);
    lblCaption->setText(QString::fromUtf16(kCaptions[view_]));

    STRUKTUR_Ermitteln();
    rows_ = listViewRows(view_);
    records_.clear();
    reported_ = false;
    if (rows_.empty()) {
        showHint(filters::emptyViewText(view_), 10);
    } else {
        lblNixDaHinweis->hide();
    }
    if (evaluation_ == 1 && !rows_.empty()) {
        // The hits pass can take a while on a big plan: the hint is painted before it starts.
        showHint(o > 0 ? QStringLiteral("Die Tippreihen mit Treffern und Chancen werden ermittelt - bitte warten ...")
                       : QStringLiteral("Die Tippreihen mit Treffern werden ermittelt -\r\nbitte warten ..."),
                 10);
        // The label has only just been shown: activating the layout gives it its place at once,
        // and repaint then draws it without waiting for the event loop, which the following pass
        // holds up.
        if (layout())
            layout()->activate();
        lblNixDaHinweis->repaint();
        // The pass can leave rows_ empty, hence the second test below. placeOf reads records_[k -
        // 1] as the place of line k, so both lists must keep the same order.
        records_ = specialEvaluation(rows_, atLeast_, threshold_, rowsPerSlip_);
        if (rows_.empty())
            showHint(o > 0 ? QStringLiteral("Spezialauswertung - nur Tipps mit Treffern/Chancen:\r\nEs sind keine Tippreihen mit Treffern oder Chancen vorhanden")
                           : QStringLiteral("Spezialauswertung - nur Tipps mit Treffern anzeigen:\r\nEs sind keine Tippreihen mit Treffern vorhanden"),
                     8);
        else
            lblNixDaHinweis->hide();
    }
    // Without a folder the path would be a bare file name in the working directory.
    if (!g_WETTART_sTippOrdner.isEmpty())
        writeListFile(listFilePath(), records_); // empty in the all-rows evaluation
    // Set only after rows_ and records_ are final, because from here on the grid may ask for
    // lines.
    gridTippreihen->setVirtualRows(int(rows_.size()), [this](int line, std::vector<widgets::GridCell>& c) { fillLine(line, c); });
    g_TIPPREIHEN_logTippreihenAktuell = true;
    if (!rows_.empty())
        gridTippreihen->setCurrentCell(1, evaluation::columns::kTipp1);
    // Comes after the current cell is set, since moving that cell can scroll the grid; the scroll
    // position chosen here is the one that stays.
    applyWidthLayout();
    emit filled(int(rows_.size()));
}

// The grid is a child widget, deleted by the QWidget destructor only after this class's members
// are gone. Both callbacks capture this and would then read destroyed lists.
TipRowsView::~TipRowsView()
{
    gridTippreihen->setVirtualRows(0, {});
    gridTippreihen->setSearchFunction({});
}

void TipRowsView::reportBrokenLine()
{
    yvMsgBoxText(QStringLiteral("Die Tippreihen-Anzeige enthält eine ungültige Zeile (BOCK m_TIPPREIHEN_vvPosNr).\r\n"
                                "Der Tipp bleibt unverändert erhalten; die Anzeige wird neu aufgebaut."),
                 vbOKOnly, QStringLiteral("Daten-Fehler!"));
    TIPPREIHEN_GridTippreihen_Anzeigen(true);
}

// Not "Fehler gridTippreihenX" for a record of another row: a line's row and its place come from the one
// record made for it in memory, never from a list file read back.
LinePlace TipRowsView::placeOf(int line, std::int32_t r) const
{
    // In the special evaluation the place is the one stored for the line; in the all-rows
    // evaluation it is worked out from the line number and the rows per slip.
    const TrfRecord rec = evaluation_ == 1 && line <= int(records_.size()) ? records_[std::size_t(line - 1)]
                                                                          : recordOf(line, rowsPerSlip_, 0, r);
    return {rec.nLfdNr, rec.nScheinNr, rec.iTippfeld};
}

// Gives no value when the column's cells must be compared as texts, which is different from a
// search that ran over the lines.
std::optional<int> TipRowsView::searchLines(const widgets::ColumnKey& key, const QString& text, int fromLine, int toLine) const
{
    TipRowPrefix prefix;
    if (!prefix.prepare(tipRowColumn(key), text))
        return std::nullopt;
    const std::int32_t last = vvTipp.lastRow();
    // Working out a place for each line is spared unless the column shows the number, slip or
    // field.
    const bool withPlace = prefix.needsPlace();
    return firstMatchingLine(std::max(1, fromLine), std::min(toLine, int(rows_.size())), [&](int line) {
        const std::int32_t r = rows_[std::size_t(line - 1)];
        // A line naming no row shows nothing (its drawing reports it).
        return r > 0 && r <= last && prefix.matches(r, withPlace ? placeOf(line, r) : LinePlace());
    });
}

// The entries of out are indexed by column position, with entry 0 unused. For a line outside the
// list they stay as they came.
void TipRowsView::fillLine(int line, std::vector<widgets::GridCell>& out)
{
    if (line < 1 || line > int(rows_.size()))
        return;
    const std::int32_t r = rows_[std::size_t(line - 1)];
    if (r <= 0 || r > vvTipp.lastRow()) {
        // An inconsistent mapping is reported once; the tip and the program carry on.
        if (!reported_) {
            // Set before the report is handed over, so that further lines drawn in the meantime do
            // not queue a second box. The next refill resets it.
            reported_ = true;
            // The report opens a message box and rebuilds rows_, which must not happen in the
            // middle of the grid's request for a line.
            widgets::afterBoxes(this, [this] { reportBrokenLine(); });
        }
        return;
    }
    const LinePlace place = placeOf(line, r);
    // A search reads one column of many lines: only that text is built.
    if (const int c = gridTippreihen->gridModel()->searchColumn(); c > 0 && c < int(out.size())) {
        out[std::size_t(c)].text = tipRowCellText(c, r, place);
        return;
    }
    RowCells cells;
    fillTipRowCells(cells, r, place, slipColumns_);
    // Bounded by both sizes, since the grid decides how many entries out has.
    for (int i = 1; i <= kTipRowColumns && i < int(out.size()); ++i) {
        widgets::GridCell& c = out[std::size_t(i)];
        c.text = cells[std::size_t(i)].text;
        c.toolTip = cells[std::size_t(i)].tip;
        if (cells[std::size_t(i)].back != 0)
            c.backColor = toQColor(cells[std::size_t(i)].back);
    }
}

} // namespace evaluation
