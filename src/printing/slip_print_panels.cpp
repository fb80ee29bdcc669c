/*
 * Builds the panels of the slip print window: tip data, preview, print controls and extra
 * lotteries. The panels show what they are given through their setters and report the user's
 * actions as signals; loading, choosing a slip and printing are left to whoever receives these. In
 * the preview, build has to come before fillFixtures and showSlip, because it creates the rows and
 * columns, keeps the signs and resets the sheet that showSlip compares with. The lottery panel
 * holds its own marks and announces them after each action of the user.
 */
#include "printing/slip_print_panels.h"

#include "core/bettype_values.h"
#include "core/control_hints.h"
#include "core/utilities.h"
#include "fixtures/fixture_list.h"
#include "platform/path_resolver.h"
#include "tipfiles/new_tip.h"
#include "widgets/control_tags.h"
#include "widgets/data_grid.h"
#include "widgets/drop_down_button.h"
#include "widgets/text_box.h"
#include "printing/grid_columns.h"

#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <utility>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

namespace printing {

namespace {

// The stored number has red in its lowest byte and blue in the third, the reverse of QRgb, so it
// is taken apart by hand: 0x0000FF gives pure red. A game number outside 1..15 takes the colour of
// the nearest end.
QColor slipGameColour(int g)
{
    const unsigned c = unsigned(g_WETTART_nSpielFarbe[std::size_t(std::clamp(g, 1, 15))]);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// The key is the letter C and the sheet column. The click handler of the preview reads the number
// back from the key's text, so both have to change together.
widgets::ColumnKey slipColumnKey(int column) { return widgets::ColumnKey::numbered(u"C", column); }

// The games both grids show at the window's least size; further games scroll.
constexpr int kLeastSlipRows = 10;

widgets::TextBox* slipNumberBox(QWidget* parent, const char* name, const QString& hint)
{
    auto* box = new widgets::TextBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setNumberFormat(QStringLiteral("0"));
    if (!hint.isEmpty())
        widgets::setTag(box, QStringLiteral("0,") + hint);
    // Room for the largest count, 14348907 rows of 15 games, at the window's least size: a
    // narrower box would show the number's end only.
    QStyleOptionFrame frame;
    // The style adds its frame and padding to the text size, so the minimum width is right under
    // any desktop style and font, which a fixed pixel number would not be.
    frame.initFrom(box);
    const QFontMetrics metrics = box->fontMetrics();
    const QSize text(metrics.horizontalAdvance(QStringLiteral("14348907")) + 2 * metrics.averageCharWidth(), metrics.height());
    box->setMinimumWidth(box->style()->sizeFromContents(QStyle::CT_LineEdit, &frame, text, box).width());
    return box;
}

QPushButton* slipButton(const QString& caption, QWidget* parent, const char* name, const QString& hint)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Without a hint the button gets no tag at all, rather than a tag that holds only the "0,".
    if (!hint.isEmpty())
        widgets::setTag(b, QStringLiteral("0,") + hint);
    return b;
}

} // namespace

// ---------------------------------------------------------------- tip data

SlipTipPanel::SlipTipPanel(QWidget* parent)
    : widgets::Frame(QStringLiteral("Tippdaten"), parent), cmdTippLaden(new widgets::DropDownButton(QStringLiteral("Tipp laden"), this)),
      cmdTippDateiName(slipButton(QString(), this, "cmdTippDateiName", QString())), lblSpeicherort(new QLabel(this)),
      lblVeranstaltung(new QLabel(this)), txtTippreihenGesamt(slipNumberBox(this, "txtTippreihenGesamt", QString())),
      txtTippscheineGesamt(slipNumberBox(this, "txtTippscheineGesamt", QString())), progBar(new widgets::ProgressBar(this)),
      lblHinweis(new QLabel(QStringLiteral("Tipps einlesen ..."), this))
{
    setObjectName(QStringLiteral("frameTippdatei"));
    cmdTippLaden->setObjectName(QStringLiteral("cmdTippLaden"));
    widgets::setTag(cmdTippLaden, QStringLiteral("0,Einen anderen Tipp für den Scheindruck laden"));
    // "Tipp laden über Windows-Dateiauswahl": the item opens this desktop's own file dialog, not a Windows one.
    cmdTippLaden->addItem(QStringLiteral("1"), QStringLiteral("Tipp laden über System-Dateiauswahl"));
    cmdTippLaden->addItem(QStringLiteral("2"), QStringLiteral("Tipp laden über Kelvora-Dateiauswahl"));
    lblSpeicherort->setObjectName(QStringLiteral("lblSpeicherort"));
    lblVeranstaltung->setObjectName(QStringLiteral("lblVeranstaltung"));
    progBar->setObjectName(QStringLiteral("progBar"));
    lblHinweis->setObjectName(QStringLiteral("lblHinweis"));
    progBar->hide();
    lblHinweis->hide();
    // Both boxes only display counts, which showCounts sets.
    for (widgets::TextBox* t : {txtTippreihenGesamt, txtTippscheineGesamt})
        t->setReadOnly(true);
    auto* grid = new QGridLayout(this);
    grid->addWidget(cmdTippLaden, 0, 0);
    grid->addWidget(cmdTippDateiName, 0, 1, 1, 2);
    const char16_t* captions[] = {u"Datei:", u"Ordner:", u"Datum:"};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(QString::fromUtf16(captions[i]), this);
        // The event filter recognises the captions by this name prefix; a caption renamed here
        // would no longer answer a click.
        l->setObjectName(QStringLiteral("lblTippDatei_%1").arg(i));
        // A QLabel has no clicked signal, so its mouse events are caught by this panel.
        l->installEventFilter(this);
        grid->addWidget(l, i + 1, 0);
    }
    grid->addWidget(lblSpeicherort, 2, 1, 1, 2);
    grid->addWidget(lblVeranstaltung, 3, 1, 1, 2);
    grid->addWidget(txtTippreihenGesamt, 1, 1);
    grid->addWidget(txtTippscheineGesamt, 1, 2);
    grid->addWidget(progBar, 4, 0, 1, 2);
    grid->addWidget(lblHinweis, 4, 2);
    // The signal goes out before the menu opens, so that a directly connected receiver can still
    // renew the recent tips through setRecentTips. Returning true lets the menu open in every
    // case.
    cmdTippLaden->setOpeningCheck([this] {
        emit loadMenuOpening();
        return true;
    });
    // A click on the button itself counts as item 2, as does a click on the file name button
    // below.
    connect(cmdTippLaden, &QToolButton::clicked, this, [this] { emit loadChosen(2); });
    // Items count from 1. The first two are the fixed ways to load and are told by number; from 3
    // on the number says nothing lasting, as the list of recent tips changes.
    connect(cmdTippLaden, &widgets::DropDownButton::itemClicked, this, [this](int i, const QString& key) {
        if (i <= 2)
            emit loadChosen(i);
        else
            emit recentChosen(key); // the recent tips carry their path as key
    });
    connect(cmdTippDateiName, &QPushButton::clicked, this, [this] { emit loadChosen(2); });
}

// Any mouse button counts. The event is passed on afterwards, so the caption still handles it as
// usual.
bool SlipTipPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && watched->objectName().startsWith(QLatin1String("lblTippDatei_")))
        emit whereAsked();
    return widgets::Frame::eventFilter(watched, event);
}

void SlipTipPanel::showTip(const QString& path, const QString& event)
{
    // The members keep the whole name and folder; only the texts on the controls are shortened.
    tipName_ = YV_FUNC_sDateiname(path);
    folder_ = YV_FUNC_sOrdner(path);
    // Up to 26 characters show in full. A name of 40 characters shows its first 23 and " ...".
    cmdTippDateiName->setText(tipName_.size() > 26 ? tipName_.left(23) + QStringLiteral(" ...") : tipName_);
    // The folder as the system writes it, not in the stored upper-case form.
    const QString shown = platform::displayPath(folder_);
    // Setting an empty tooltip for a short folder also clears the one that a longer folder left
    // behind.
    lblSpeicherort->setToolTip(shown.size() > 35 ? shown : QString());
    lblSpeicherort->setText(tipfiles::shownFolder(path, 35));
    lblVeranstaltung->setText(event);
}

// The unit text is chosen anew from each number, so it has to be set together with the count.
void SlipTipPanel::showCounts(int rows, int slips)
{
    txtTippreihenGesamt->setText(QString::number(rows));
    txtTippreihenGesamt->setUnitText(rowsUnit(rows));
    txtTippreihenGesamt->fitNumbersUpTo(rows);
    txtTippscheineGesamt->setText(QString::number(slips));
    txtTippscheineGesamt->setUnitText(slipsUnit(slips));
    txtTippscheineGesamt->fitNumbersUpTo(slips);
}

void SlipTipPanel::setRecentTips(const std::vector<RecentTipItem>& tips)
{
    // Removes from the end, since items count from 1 and itemCount() is therefore the number of
    // the last one. With five items, 5, 4 and 3 go, and the two fixed items keep the numbers that
    // itemClicked relies on.
    while (cmdTippLaden->itemCount() > 2)
        cmdTippLaden->removeItem(cmdTippLaden->itemCount());
    for (const RecentTipItem& t : tips)
        cmdTippLaden->addItem(t.path, t.caption);
}

// ---------------------------------------------------------------- preview

SlipPreviewPanel::SlipPreviewPanel(QWidget* parent)
    : QWidget(parent), gridSpielplan(new widgets::DataGrid(this)), gridTippschein(new widgets::DataGrid(this)),
      lblTippschein(new QLabel(QStringLiteral("Tippschein"), this)),
      cmdMinus(slipButton(QStringLiteral("-"), this, "cmdMinus", QStringLiteral("Vorheriger Tippschein"))),
      cmdPlus(slipButton(QStringLiteral("+"), this, "cmdPlus", QStringLiteral("Nächster Tippschein"))),
      txtAktuellerScheinNr(slipNumberBox(this, "txtAktuellerScheinNr", QStringLiteral("Nummer des angezeigten Tippscheins")))
{
    gridSpielplan->setObjectName(QStringLiteral("gridSpielplan"));
    gridTippschein->setObjectName(QStringLiteral("gridTippschein"));
    lblTippschein->setObjectName(QStringLiteral("lblTippschein"));
    // The tip's name, slip and rows of a large tip break onto a second line rather than be cut.
    lblTippschein->setWordWrap(true);
    auto* fixtureCaption = new QLabel(QStringLiteral("Spielpaarungen"), this);
    fixtureCaption->setObjectName(QStringLiteral("lblSpielplan"));
    auto* nav = new QHBoxLayout;
    nav->addWidget(cmdMinus);
    nav->addWidget(txtAktuellerScheinNr);
    nav->addWidget(cmdPlus);
    nav->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(fixtureCaption);
    left->addWidget(gridSpielplan, 1);
    auto* right = new QVBoxLayout;
    right->addLayout(nav);
    right->addWidget(gridTippschein, 1);
    auto* row = new QHBoxLayout;
    row->addLayout(left, 2);
    row->addLayout(right, 3);
    // The slip's description over both grids: beside the slip number it broke into lines at
    // the window's least width, which the window's least height did not count, so that the
    // slip's last games and its scroll bar lay outside the window.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(lblTippschein);
    column->addLayout(row, 1);
    txtAktuellerScheinNr->installEventFilter(this);

    // The buttons only ask for the neighbouring slip and leave the number as it is. The receiver
    // answers through setSlipLimits, which also disables a button at its end of the range, so no
    // limit is tested here.
    connect(cmdMinus, &QPushButton::clicked, this, [this] { emit slipChosen(currentSlip() - 1); });
    connect(cmdPlus, &QPushButton::clicked, this, [this] { emit slipChosen(currentSlip() + 1); });
    // QLineEdit emits returnPressed before editingFinished, so the flag is already set when the
    // next handler runs. That is how Enter is told from merely leaving the box.
    connect(txtAktuellerScheinNr, &QLineEdit::returnPressed, this, [this] { enter_ = true; });
    connect(txtAktuellerScheinNr, &QLineEdit::editingFinished, this, [this] {
        emit slipChosen(currentSlip());
        // Reads and clears the flag in one step; left set, it would make the next loss of focus
        // count as Enter. The chosen slip is announced first, so the receiver of slipNumberEntered
        // already works with the new one.
        if (std::exchange(enter_, false))
            emit slipNumberEntered();
    });
    // The key "C7" gives column 7 of the sheet. The red separator columns have C keys as well, so
    // columns such as 1 and 5 are passed on too, and the receiver has to tell them from boxes.
    connect(gridTippschein, &widgets::DataGrid::cellClicked, this, [this](int row, const widgets::ColumnKey& key) {
        if (key.text().startsWith(QLatin1Char('C')))
            emit boxClicked(row, key.text().mid(1).toInt());
    });
    // Both grids show the same games: scrolling one (wheel, keys or bar) scrolls the other. Their
    // views differ in height (the slip's sideways bar), so that one at its end takes the other to
    // its end: the last game stands in both.
    for (auto [from, to] : {std::pair{gridSpielplan, gridTippschein}, std::pair{gridTippschein, gridSpielplan}})
        connect(from->verticalScrollBar(), &QScrollBar::valueChanged, to, [this, from, to](int value) {
            // Setting the other bar fires its valueChanged at once, which comes back here. The
            // flag ends that inner call, which must not clear it; only the outer call does so
            // after its work.
            if (std::exchange(scrolling_, true))
                return;
            QScrollBar* bar = to->verticalScrollBar();
            // If this bar ends at 5 and the other at 6, then 3 moves the other to 3, but 5 moves
            // it to 6.
            bar->setValue(value >= from->verticalScrollBar()->maximum() ? bar->maximum() : value);
            scrolling_ = false;
        });
}

// The height that the window needs beyond its least size to show every game. With 13 rows it is
// three row heights, with 10 or fewer it is 0.
int SlipPreviewPanel::scrolledGamesHeight() const
{
    const int rows = gridTippschein->gridRowCount();
    return (rows - std::min(rows, kLeastSlipRows)) * gridTippschein->verticalHeader()->defaultSectionSize();
}

// Sets up both grids for a bet type and a number of tip fields, with 12 fields where none are
// given. The slip grid has the columns of a SlipSheet: a red separator in column 1, then three
// boxes and a separator for each field, so the grid and the sheet share their column numbers.
void SlipPreviewPanel::build(int fields, const SlipSigns& signs)
{
    signs_ = signs;
    const int F = fields > 0 ? fields : 12;
    const int games = signs.games;
    // Both grids are locked while they are filled; each lock needs its release after the last
    // cell.
    gridSpielplan->setLockUpdate(true);
    gridSpielplan->clearColumns();
    // The widths of date, day and time stand again in fillFixtures, which puts them back before it
    // shares out the room. Change them in both places.
    const struct {
        const widgets::ColumnKey& key;
        const char16_t* caption;
        int width;
    } cols[] = {{printing::columns::kLandKZ, u"LA", 450}, {printing::columns::kHeim, u"Heimmannschaft", 2000},
        {printing::columns::kStrich, u"-", 200}, {printing::columns::kGast, u"Gastmannschaft", 2000},
        {printing::columns::kSpieldatum, u"Datum", 1245}, {printing::columns::kSpieltag, u"Tag", 420},
        {printing::columns::kSpielzeit, u"Zeit", 550}};
    for (const auto& c : cols)
        gridSpielplan->addColumn(c.key, QString::fromUtf16(c.caption), c.width);
    for (int g = 1; g <= games; ++g) {
        const int r = gridSpielplan->addRow();
        gridSpielplan->setRowLabel(r, QString::number(g));
        gridSpielplan->setCellText(r, printing::columns::kStrich, QStringLiteral("-"));
    }
    gridSpielplan->setLockUpdate(false);
    // The pairings show all their columns; the slip beside them scrolls.
    gridSpielplan->setMinimumWidth(gridSpielplan->widthOfColumns() + gridSpielplan->verticalScrollBar()->sizeHint().width());

    const QString draw = g_WETTART_sTippzeichen[0];
    // Gives the three signs of a game in box order. It has to match the order in which signBox
    // numbers the boxes, or a cross would stand over the wrong sign. The Austrian order applies to
    // the main games only, the order "0-1-2" to the extra games only.
    auto symbols = [&](bool extra) {
        if (extra)
            return signs.superOrder == QLatin1String("0-1-2") ? QStringList{draw, QStringLiteral("1"), QStringLiteral("2")}
                                                              : QStringList{QStringLiteral("1"), draw, QStringLiteral("2")};
        return signs.austrian ? QStringList{QStringLiteral("1"), QStringLiteral("2"), draw}
                              : QStringList{QStringLiteral("1"), draw, QStringLiteral("2")};
    };
    gridTippschein->setLockUpdate(true);
    gridTippschein->clearColumns();
    gridTippschein->addColumn(slipColumnKey(1), QString(), 67);
    gridTippschein->setColumnBackColor(slipColumnKey(1), Qt::red);
    for (int f = 1; f <= F; ++f) {
        // The heading runs over the three boxes: field 7 reads T, 0, 7 and field 12 reads T, 1, 2.
        // The tens digit is either 0 or 1, so the heading holds for up to 19 fields.
        const QString heads[3] = {QStringLiteral("T"), f < 10 ? QStringLiteral("0") : QStringLiteral("1"), QString::number(f % 10)};
        for (int b = 1; b <= 3; ++b)
            gridTippschein->addColumn(slipColumnKey(boxColumn(f, b)), heads[b - 1], 250, widgets::ColumnKind::Text, Qt::AlignCenter);
        // Field f ends with column 4f + 1: field 1 has its boxes in columns 2 to 4 and its
        // separator in 5.
        gridTippschein->addColumn(slipColumnKey(4 * f + 1), QString(), 67);
        gridTippschein->setColumnBackColor(slipColumnKey(4 * f + 1), Qt::red);
    }
    for (int g = 1; g <= games; ++g) {
        const int r = gridTippschein->addRow();
        // The fixture list's own game number comes first; the running number stands in where it
        // has none.
        gridTippschein->setRowLabel(r, g_SPIELPLAN_sSpielnummer[g].isEmpty() ? QString::number(g) : g_SPIELPLAN_sSpielnummer[g]);
        const QStringList s = symbols(g > signs.mainGames);
        for (int f = 1; f <= F; ++f)
            for (int b = 1; b <= 3; ++b) {
                const widgets::ColumnKey key = slipColumnKey(boxColumn(f, b));
                gridTippschein->setCellText(r, key, s[b - 1]);
                gridTippschein->setCellBackColor(r, key, slipGameColour(g));
                gridTippschein->setCellForeColor(r, key, Qt::red);
            }
    }
    if (games > 13)
        gridTippschein->setLineAfterRow(13);
    gridTippschein->setLockUpdate(false);
    // At the window's least size the first games show and the others scroll, so that the window
    // of 15 games fits above the main window's status bar; it opens tall enough for all of them
    // where the screen has the room (scrolledGamesHeight).
    const int least = std::min(games, kLeastSlipRows);
    gridTippschein->showRowsWithoutScrolling(least);
    gridSpielplan->showRowsWithoutScrolling(least);
    // This matches what the cells above look like: no cross, and own box 0, which is no box, hence
    // red signs on the game's colour. showSlip paints only differences from shown_, so a new look
    // for fresh cells here must also go into the Empty case of paintCell.
    shown_ = SlipPreview{SlipSheet::empty(games, F), std::vector<std::uint8_t>(std::size_t(F + 1) * std::size_t(games + 1), 0)};
}

// Fills the rows that build created and then shares out the column widths. It has to run again
// after each build, since that clears the columns.
void SlipPreviewPanel::fillFixtures()
{
    gridSpielplan->setLockUpdate(true);
    for (int g = 1; g <= gridSpielplan->gridRowCount(); ++g) {
        gridSpielplan->setCellText(g, printing::columns::kLandKZ, g_SPIELPLAN_sLandKZ[g]);
        gridSpielplan->setCellText(g, printing::columns::kHeim, g_SPIELPLAN_sHeim[g]);
        gridSpielplan->setCellText(g, printing::columns::kGast, g_SPIELPLAN_sGast[g]);
        gridSpielplan->setCellText(g, printing::columns::kSpieldatum, g_SPIELPLAN_sSpieldatum[g]);
        gridSpielplan->setCellText(g, printing::columns::kSpieltag, g_SPIELPLAN_sSpieltag[g]);
        gridSpielplan->setCellText(g, printing::columns::kSpielzeit, g_SPIELPLAN_sSpielzeit[g]);
    }
    // In DE15 game 14 asks for the home goals and game 15 for the away goals.
    if (signs_.mainGames < 14 && gridSpielplan->gridRowCount() >= 15) {
        gridSpielplan->setCellText(14, printing::columns::kGast, QStringLiteral("<- Anzahl Heimtore"));
        gridSpielplan->setCellText(15, printing::columns::kHeim, QStringLiteral("Anzahl Gasttore ->"));
    }
    if (gridSpielplan->gridRowCount() > 13)
        gridSpielplan->setLineAfterRow(13);
    gridSpielplan->setLockUpdate(false);
    // The club names whole; kick-off columns without a text give their room to them first.
    const struct {
        const widgets::ColumnKey& key;
        int width;
    } kickOff[] = {{printing::columns::kSpieldatum, 1245}, {printing::columns::kSpieltag, 420}, {printing::columns::kSpielzeit, 550}};
    // An earlier call may have narrowed these columns for a list without kick-offs.
    for (const auto& k : kickOff) // as built: a list with kick-offs shows them whole
        gridSpielplan->setColumnWidthTwips(k.key, k.width);
    // Taken after the widths are restored, so that the surplus is only what the widening adds.
    const int before = gridSpielplan->widthOfColumns();
    gridSpielplan->widenColumnsToContents();
    int surplus = gridSpielplan->widthOfColumns() - before;
    QFont boldFont = gridSpielplan->font(); // the heading of the current column is bold
    boldFont.setBold(true);
    const QFontMetrics bold(boldFont);
    // Goes through date, day and time in turn until the surplus is used up. With a surplus of 50
    // pixels, a first empty column of 83 that needs 45 gives 38, and the next empty one gives at
    // most the remaining 12.
    for (const auto& k : kickOff) {
        const widgets::ColumnKey& key = k.key;
        // A single kick-off text in any row is enough for the column to keep its width.
        bool empty = true;
        for (int g = 1; g <= gridSpielplan->gridRowCount(); ++g)
            empty = empty && gridSpielplan->cellText(g, key).isEmpty();
        // columnNumber counts from 1, the view's own sections from 0.
        const int c = gridSpielplan->columnNumber(key) - 1;
        // The column never gets narrower than its bold heading with the padding, so the heading
        // stays readable.
        const int least = bold.horizontalAdvance(gridSpielplan->model()->headerData(c, Qt::Horizontal).toString()) + gridSpielplan->cellPadding() + 8;
        if (empty && surplus > 0 && gridSpielplan->columnWidth(c) > least) {
            const int given = std::min(surplus, gridSpielplan->columnWidth(c) - least);
            gridSpielplan->setColumnWidth(c, gridSpielplan->columnWidth(c) - given);
            surplus -= given;
        }
    }
    // build set the minimum for the first widths; without this the widened club names would no
    // longer fit in.
    gridSpielplan->setMinimumWidth(gridSpielplan->widthOfColumns() + gridSpielplan->verticalScrollBar()->sizeHint().width());
}

// Paints one box from shown_, which therefore has to hold the new slip already. Each case sets
// both colours and the bold state, because the cell may come from any of the other cases.
void SlipPreviewPanel::paintCell(int game, int column)
{
    const widgets::ColumnKey key = slipColumnKey(column);
    // Turns a sheet column back into field and box: column 7 gives field (7 + 3) / 4 = 2 and box 7
    // - 4 - 1 = 2. It holds for box columns; a separator would give box 0.
    const int f = (column + 3) / 4;
    const int box = column - 4 * (f - 1) - 1;
    switch (shown_.sheet.at(game, column)) {
    case SlipCell::Tip:
        gridTippschein->setCellBackColor(game, key, Qt::black);
        gridTippschein->setCellForeColor(game, key, Qt::white);
        gridTippschein->setCellBold(game, key, true);
        break;
    case SlipCell::Hand:
        gridTippschein->setCellBackColor(game, key, Qt::blue);
        gridTippschein->setCellForeColor(game, key, Qt::white);
        gridTippschein->setCellBold(game, key, true);
        break;
    case SlipCell::Empty:
        gridTippschein->setCellBackColor(game, key, slipGameColour(game));
        // The tip's own box after a cross by hand moved away from it.
        gridTippschein->setCellForeColor(game, key, shown_.ownBox(f, game) == box ? Qt::black : Qt::red);
        gridTippschein->setCellBold(game, key, false);
        break;
    }
}

// Shows another slip and repaints only the boxes that differ from the one before, which keeps
// paging quick with many fields. If the number of games or fields has changed, every box is
// painted.
void SlipPreviewPanel::showSlip(const SlipPreview& preview, const QString& caption)
{
    const SlipSheet& next = preview.sheet;
    gridTippschein->setLockUpdate(true);
    const bool sameShape = next.games == shown_.sheet.games && next.fields == shown_.sheet.fields;
    // The old state has to be copied before the next line replaces it. With another shape the copy
    // stays empty, and the condition in the loop then never reads it.
    const SlipPreview before = sameShape ? shown_ : SlipPreview{};
    shown_ = preview;
    for (int g = 1; g <= next.games && g <= gridTippschein->gridRowCount(); ++g)
        for (int f = 1; f <= next.fields; ++f)
            for (int b = 1; b <= 3; ++b) {
                const int c = boxColumn(f, b);
                // A changed own box alone also needs a repaint, since it decides the text colour
                // of an empty cell.
                if (!sameShape || before.sheet.at(g, c) != next.at(g, c) || before.ownBox(f, g) != preview.ownBox(f, g))
                    paintCell(g, c);
            }
    gridTippschein->setLockUpdate(false);
    gridTippschein->refresh();
    // An empty caption leaves the present description standing.
    if (!caption.isEmpty())
        lblTippschein->setText(caption);
}

// The limits are set before the number they apply to. Setting the text does not raise
// editingFinished, so the receiver of slipChosen can call this without starting the signal again.
// With a single slip, both buttons are off.
void SlipPreviewPanel::setSlipLimits(int minimum, int maximum, int value)
{
    txtAktuellerScheinNr->setLimits(minimum, maximum);
    txtAktuellerScheinNr->fitNumbersUpTo(maximum);
    txtAktuellerScheinNr->setText(QString::number(value));
    cmdMinus->setEnabled(value > minimum);
    cmdPlus->setEnabled(value < maximum);
}

// The box itself holds the current slip; the panel keeps no second copy that could differ from it.
int SlipPreviewPanel::currentSlip() const { return int(txtAktuellerScheinNr->value()); }

// ---------------------------------------------------------------- single and serial print

SlipPrintPanel::SlipPrintPanel(QWidget* parent)
    : QWidget(parent), frameEinzeldruck(new widgets::Frame(QStringLiteral("Einzeldruck"), this)),
      frameSeriendruck(new widgets::Frame(QStringLiteral("Seriendruck"), this)),
      cmdEinzeldruck(slipButton(QStringLiteral("Einzeldruck"), frameEinzeldruck, "cmdEinzeldruck", QStringLiteral("Einzeldruck durchführen"))),
      txtScheinVon(slipNumberBox(frameSeriendruck, "txtScheinVon", QStringLiteral("Scheinnummer, ab der im Stapel gedruckt werden soll"))),
      txtScheinBis(slipNumberBox(frameSeriendruck, "txtScheinBis", QStringLiteral("Scheinnummer, bis zu der gedruckt werden soll"))),
      cmdSeriendruck(new widgets::DropDownButton(QStringLiteral("Seriendruck"), frameSeriendruck)),
      cmdAbbrechen(slipButton(QStringLiteral("Druck anhalten"), frameSeriendruck, "cmdAbbrechen", QString())),
      cmdTippfenster(slipButton(QStringLiteral("akt. Tipp"), this, "cmdTippfenster", QStringLiteral("Wechsel zum aktuellen Tipp"))),
      cmdBeenden(slipButton(QStringLiteral("Schließen"), this, "cmdBeenden", QStringLiteral("Programm beenden - Rückkehr ins Menü")))
{
    // The boxes and buttons of the frames were created with the frames as parents. Members are
    // initialised in the order of their declaration, so the class has to declare both frames ahead
    // of them.
    frameEinzeldruck->setObjectName(QStringLiteral("frameEinzeldruck"));
    frameSeriendruck->setObjectName(QStringLiteral("frameSeriendruck"));
    cmdSeriendruck->setObjectName(QStringLiteral("cmdSeriendruck"));
    widgets::setTag(cmdSeriendruck, QStringLiteral("0,Seriendruck starten"));
    cmdSeriendruck->addItem(QStringLiteral("1"), QStringLiteral("Seriendruck"));
    cmdSeriendruck->addItem(QStringLiteral("2"), QStringLiteral("Tippliste drucken"));
    cmdSeriendruck->addItem(QStringLiteral("3"), QStringLiteral("Tippliste als PDF erstellen"));
    // Stays hidden until setRunning(true) shows it in place of the serial print button.
    cmdAbbrechen->hide();
    auto* single = new QVBoxLayout(frameEinzeldruck);
    single->addWidget(cmdEinzeldruck);
    auto* serial = new QGridLayout(frameSeriendruck);
    serial->addWidget(new QLabel(QStringLiteral("von Schein"), frameSeriendruck), 0, 0);
    serial->addWidget(txtScheinVon, 0, 1);
    serial->addWidget(new QLabel(QStringLiteral("bis Schein"), frameSeriendruck), 1, 0);
    serial->addWidget(txtScheinBis, 1, 1);
    serial->addWidget(cmdSeriendruck, 2, 0, 1, 2);
    serial->addWidget(cmdAbbrechen, 3, 0, 1, 2);
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(frameEinzeldruck);
    box->addWidget(frameSeriendruck);
    // These two buttons belong to the panel and not to a frame, so they remain usable while
    // setPrintEnabled has switched the frames off.
    auto* leave = new QVBoxLayout;
    leave->addStretch(1);
    leave->addWidget(cmdTippfenster);
    leave->addWidget(cmdBeenden);
    box->addLayout(leave);

    connect(cmdEinzeldruck, &QPushButton::clicked, this, &SlipPrintPanel::singlePrint);
    // A click on the button itself starts item 1, the serial print, without opening the list.
    connect(cmdSeriendruck, &QToolButton::clicked, this, [this] { emit serialItem(1); });
    connect(cmdSeriendruck, &widgets::DropDownButton::itemClicked, this, [this](int i, const QString&) { emit serialItem(i); });
    connect(cmdAbbrechen, &QPushButton::clicked, this, &SlipPrintPanel::stopRequested);
    // The flag tells which end was left: true for the first slip, false for the last. The panel
    // does not compare the two numbers; that is up to the receiver.
    connect(txtScheinVon, &QLineEdit::editingFinished, this, [this] { emit rangeLeft(true); });
    connect(txtScheinBis, &QLineEdit::editingFinished, this, [this] { emit rangeLeft(false); });
    connect(cmdTippfenster, &QPushButton::clicked, this, &SlipPrintPanel::toTipWindow);
    connect(cmdBeenden, &QPushButton::clicked, this, &SlipPrintPanel::closeRequested);
}

// Without slips both ends are limited to 0..0, otherwise to 1..maximum. An order of from before to
// is not enforced here.
void SlipPrintPanel::setRange(int maximum, int from, int to)
{
    const int minimum = maximum > 0 ? 1 : 0;
    txtScheinVon->setLimits(minimum, maximum);
    txtScheinBis->setLimits(minimum, maximum);
    setFrom(from);
    setTo(to);
}

int SlipPrintPanel::from() const { return int(txtScheinVon->value()); }
int SlipPrintPanel::to() const { return int(txtScheinBis->value()); }
// Setting the text does not raise editingFinished, so a receiver of rangeLeft can correct a number
// without being called again.
void SlipPrintPanel::setFrom(int v) { txtScheinVon->setText(QString::number(v)); }
void SlipPrintPanel::setTo(int v) { txtScheinBis->setText(QString::number(v)); }

// Disabling a frame disables its children without touching their own state, so the states set by
// setRunning return with the frame. The stop button lies in the serial frame too and cannot be
// clicked while that is off.
void SlipPrintPanel::setPrintEnabled(bool on)
{
    frameEinzeldruck->setEnabled(on);
    frameSeriendruck->setEnabled(on);
}

// Swaps the serial print button for the stop button and blocks everything that would start a
// second print, change the range or leave the window during the run.
void SlipPrintPanel::setRunning(bool running)
{
    cmdSeriendruck->setVisible(!running);
    cmdAbbrechen->setVisible(running);
    // Enabled anew at each start, because setStopEnabled(false) may have switched it off in the
    // run before.
    cmdAbbrechen->setEnabled(running);
    cmdEinzeldruck->setEnabled(!running);
    cmdTippfenster->setEnabled(!running);
    cmdBeenden->setEnabled(!running);
    txtScheinVon->setEnabled(!running);
    txtScheinBis->setEnabled(!running);
}

void SlipPrintPanel::setStopEnabled(bool on) { cmdAbbrechen->setEnabled(on); }

// Qt gives no focus to a disabled widget, so this works only while the frame is enabled and no
// print is running.
void SlipPrintPanel::focusSinglePrint() { cmdEinzeldruck->setFocus(); }

// ---------------------------------------------------------------- extra lotteries

SlipLotteryPanel::SlipLotteryPanel(QWidget* parent) : widgets::Frame(QStringLiteral("Zusatzlotterien"), parent)
{
    setObjectName(QStringLiteral("frameZusatzlotterien"));
    // The order is fixed: even numbers are "Ja", odd ones "Nein", and i / 2 is the lottery. The
    // marks and the lottery boxes drawn by drawSlip use the same numbers 0..5.
    const char* names[6] = {"txtSpiel77Ja", "txtSpiel77Nein", "txtSuper6Ja", "txtSuper6Nein", "txtGlücksspiraleJa", "txtGlücksspiraleNein"};
    const char16_t* captions[3] = {u"Spiel 77", u"Super 6", u"Glückss."};
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < 6; ++i) {
        auto* t = new widgets::TextBox(this);
        // Read as UTF-8, not Latin-1 as for the other controls, because two of the names contain
        // an umlaut.
        t->setObjectName(QString::fromUtf8(names[i]));
        t->setMaxLength(1);
        t->setReadOnly(true); // only "X" or nothing: the clicks and the space bar set it
        t->setUnitText(i % 2 == 0 ? QStringLiteral("Ja") : QStringLiteral("Nein"));
        widgets::setTag(t, QStringLiteral("0,%1 %2 ankreuzen").arg(QString::fromUtf16(captions[i / 2]), i % 2 == 0 ? u"Ja" : u"Nein"));
        t->installEventFilter(this);
        fields_[std::size_t(i)] = t;
        if (i % 2 == 0)
            grid->addWidget(new QLabel(QString::fromUtf16(captions[i / 2]), this), i / 2, 0);
        // Box 3, for example, is "Nein" of Super 6 and stands in row 1, column 2; column 0 holds
        // the caption, which is added once per pair.
        grid->addWidget(t, i / 2, 1 + i % 2);
    }
}

// Shows the marks without announcing them, so that the owner setting them does not get its own
// change back as a signal.
void SlipLotteryPanel::setMarks(const LotteryMarks& marks)
{
    marks_ = marks;
    show(false);
}

void SlipLotteryPanel::toggle(int box)
{
    lotteryToggle(marks_, box);
    show(true);
}

// Writes all six boxes each time, as an action on one may change the mark of another.
void SlipLotteryPanel::show(bool announce)
{
    for (int i = 0; i < 6; ++i)
        fields_[std::size_t(i)]->setText(marks_[std::size_t(i)] ? QStringLiteral("X") : QString());
    if (announce)
        emit marksChanged(marks_);
}

// Mouse, space bar and loss of focus each have their own rule for the marks, and each one
// announces the result even if nothing changed, so receivers of marksChanged have to cope with
// repeats.
bool SlipLotteryPanel::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < 6; ++i) {
        if (watched != fields_[std::size_t(i)])
            continue;
        if (event->type() == QEvent::MouseButtonRelease) {
            lotteryClick(marks_, i);
            show(true);
        } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
            toggle(i);
            // The space bar is used up here and does not reach the text box; the other events go
            // on to the base class.
            return true;
        } else if (event->type() == QEvent::FocusOut) {
            lotteryLeave(marks_, i);
            show(true);
        }
    }
    return widgets::Frame::eventFilter(watched, event);
}

} // namespace printing
