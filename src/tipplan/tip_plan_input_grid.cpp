/*
 * Shows the tip plan as an editable grid and turns keys, cell clicks and header clicks into
 * changes of the shared g_TIPPPLAN_ and g_TIPP_ arrays. Typed signs first stand in the grid cells
 * only; they enter the plan when the edit leaves the cell or the grid loses the focus. Commands
 * that alter the plan call resetTipFrom on the link first, then change the arrays, evaluate the
 * ways and refill the grid from the arrays. filling_ marks the grid's own writing, so that the
 * signals it causes are not taken for user input. The host_ callbacks are optional, and each is
 * tested before use.
 */
#include "tipplan/tip_plan_input_grid.h"

#include "core/bettype_values.h"
#include "tipplan/plan_grid_support.h"
#include "core/message_box.h"
#include "core/program_settings_values.h"
#include "core/startup_tables.h"
#include "tipplan/carry_over.h"
#include "tipplan/grid_columns.h"
#include "tipplan/plan_keys.h"
#include "tipplan/tip_basis.h"
#include "tipplan/tip_window_link.h"
#include "widgets/control_tags.h"
#include "widgets/held_keys.h"
#include "widgets/palette.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

namespace tipplan {

namespace {

using columns::kWege;
using columns::kW;
// The switch's circle arrow as a character the platform's fonts hold (no symbol font needed): not "q" in "webdings", which Linux lacks.
const QString kSwitchSymbol = QString(QChar(0x21BB));
// The index 0 to 2 is also the position of the sign in the game's g_TIPPPLAN_sGrundtipp text.
const widgets::ColumnKey kSign[3] = {columns::kA, columns::kB, columns::kC};
using columns::kKracher;
using columns::kBombe;
using columns::kRF;
const widgets::ColumnKey& kAuswahl = columns::kSpielauswahl;
const QString kTP = QStringLiteral("TP");

using widgets::kYellow;
using widgets::kOrange;

// Three limits are used below: games() bounds the plan entries, gameRows() the rows of the grid,
// and mainGames() the games that carry K, B and a rank number.
int games() { return tipplan::gridGames(); }
int gameRows() { return tipplan::gridGameRows(); }
int mainGames() { return tipplan::gridMainGames(); }
using tipplan::buttonFace;
using tipplan::infoBackground;

// Falls back to "0" when the bet type has no sign at index 0, so key entry is never handed an
// empty draw sign.
QString draw() { return g_WETTART_sTippzeichen[0].isEmpty() ? QStringLiteral("0") : g_WETTART_sTippzeichen[0]; }

// The range test guards the array access; a way count outside 0 to 3 gives an empty cell.
QString wayWord(int ways) { return ways >= 0 && ways <= 3 ? g_TIPPPLAN_sWegArt[ways] : QString(); }

// Puts an empty entry in front, so the message lines are handed over from index 1 on.
QString joined(QStringList lines)
{
    lines.prepend(QString());
    return YV_FUNC_sZeilen_Verbinden(lines, 0);
}

// The sign cells are typed into through the grid's keys (planKey): a text editor opened
// there would take the keys, and what it held would never become the row's signs.
class KeysOnlyCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override { return nullptr; }
};

} // namespace

// link and progress are kept as pointers and not owned, so both must outlive this widget.
TipPlanInputGrid::TipPlanInputGrid(TipWindowLink& link, core::Progress& progress, QWidget* parent)
    : QWidget(parent), link_(&link), progress_(&progress)
{
    setObjectName(QStringLiteral("frameTippplanFürEingabe"));
    gridTippplanFürEingabe = new widgets::DataGrid(this);
    gridTippplanFürEingabe->setObjectName(QStringLiteral("gridTippplanFürEingabe"));
    // Must exist before the columns are created, because their set-up installs it. Qt does not
    // take ownership of a column delegate, so the grid is made its parent.
    signCells_ = new KeysOnlyCells(gridTippplanFürEingabe);
    lblPrognoseUrsprung = new QLabel(this);
    lblPrognoseUrsprung->setObjectName(QStringLiteral("lblPrognoseUrsprung"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0); // the basis pages below share the frame's height with all games
    layout->addWidget(gridTippplanFürEingabe);
    layout->addWidget(lblPrognoseUrsprung);

    gridTippplanFürEingabe->installEventFilter(this);
    // Tooltip events of a header arrive at its viewport, while keys and focus changes arrive at
    // the grid, hence two filters for one eventFilter.
    gridTippplanFürEingabe->horizontalHeader()->viewport()->installEventFilter(this);
    gridTippplanFürEingabe->horizontalHeader()->setSectionsClickable(true);
    // Qt counts sections from 0, the plan's columns count from 1. The logical index stays the same
    // when sections are moved, so the moved separator columns do not disturb it.
    connect(gridTippplanFürEingabe->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int logical) { TIPPPLAN_Spaltenkopf_Klick(logical + 1); });
    connect(gridTippplanFürEingabe, &widgets::DataGrid::cellClicked, this, &TipPlanInputGrid::cellClicked);
    widgets::setTag(gridTippplanFürEingabe, QStringLiteral("0,Tipp-Plan mit Bänken,Zwei- und Dreiwege in der Grundtipp-Reihenfolge"));
    connect(gridTippplanFürEingabe, &widgets::DataGrid::cellDoubleClicked, this,
            [this](int row, const widgets::ColumnKey&) { emit rowDoubleClicked(row); });
    connect(gridTippplanFürEingabe, &widgets::DataGrid::cellEdited, this, &TipPlanInputGrid::cellEdited);
    connect(gridTippplanFürEingabe, &widgets::DataGrid::currentCellChanged, this, [this](int row, const widgets::ColumnKey& key) {
        // Without this test a refill that moves the current cell would start or end an edit.
        if (filling_)
            return;
        const int col = gridTippplanFürEingabe->columnNumber(key);
        // A cell that DoEdit has already stored as the edit position needs no second run.
        if (row != editRow_ || col != editCol_)
            DoEdit(row, col);
    });
}

// The clamp keeps the row count usable: 0 games still give one row, and 18 would give 15.
void TipPlanInputGrid::keepAllGamesInView()
{
    keepGamesInView(std::clamp(g_WETTART_iAnzSpiele, 1, 15));
}

// Leaves the grid alone when its kvRowsShown property already holds the wanted number of rows.
void TipPlanInputGrid::keepGamesInView(int rows)
{
    // With the room of a horizontal scroll bar, should the columns not fit the plan's width.
    if (gridTippplanFürEingabe->property("kvRowsShown").toInt() != rows)
        gridTippplanFürEingabe->showRowsWithoutScrolling(rows);
}

int TipPlanInputGrid::rowHeight() const { return gridTippplanFürEingabe->verticalHeader()->defaultSectionSize(); }

// ---------------------------------------------------------------- set-up and fill

void TipPlanInputGrid::TIPPPLAN_GridTippplanFürEingabe_Einrichten()
{
    auto* g = gridTippplanFürEingabe;
    // Makes the call repeatable: once columns and rows exist nothing is rebuilt, so each refill
    // can call this first.
    if (g->gridColumnCount() > 0 && g->gridRowCount() > 0)
        return;
    g->setLockUpdate(true);
    if (g->gridColumnCount() == 0)
        TIPPPLAN_GridTippplanFürEingabe_Spalten_Anlegen();
    // Locked a second time because creating the columns ends with an unlock; otherwise every cell
    // set below could repaint the grid.
    g->setLockUpdate(true);
    g->setRowCount(gameRows());
    for (int r = 1; r <= gameRows(); ++r) {
        g->setCellBold(r, kRF, true);
        g->setCellText(r, kW, kSwitchSymbol);
        for (const widgets::ColumnKey& k : kSign) {
            g->setCellBackColor(r, k, kYellow);
            g->setCellBold(r, k, true);
        }
        g->setCellBold(r, kKracher, true);
        g->setCellBold(r, kBombe, true);
        // Rows beyond the main games have no K, B or rank number, so these cells are painted like
        // the surroundings.
        if (r > mainGames())
            for (const widgets::ColumnKey& k : {kKracher, kBombe, kRF})
                g->setCellBackColor(r, k, buttonFace());
    }
    g->setLockUpdate(false);
    g->refresh();
}

void TipPlanInputGrid::TIPPPLAN_GridTippplanFürEingabe_Spalten_Anlegen()
{
    // The order of the addColumn calls fixes the column numbers used as literals elsewhere: 1 kind
    // of way, 2 switch, 3 to 5 signs, 6 K, 7 B, 8 RF, 9 tick box, 10 to 12 separators. A new
    // column in between would shift them all.
    auto* g = gridTippplanFürEingabe;
    g->clearColumns();
    g->setLockUpdate(true);
    const auto center = Qt::AlignCenter;
    g->addColumn(kWege, QStringLiteral("B/Z/D"), 750);
    for (const QString& way : g_TIPPPLAN_sWegArt)
        g->widenColumnFor(kWege, way); // "Dreiweg" whole, not "Drei…"
    g->addColumn(kW, QStringLiteral("W"), 300, widgets::ColumnKind::Text, center);
    for (int i = 0; i < 3; ++i) {
        g->addColumn(kSign[i], g_TIPP_sGrundtippZeichen[i + 1], 240, widgets::ColumnKind::Text, center);
        // Editable, yet no text editor opens: the delegate set next refuses to create one, and the
        // signs come in through planKey.
        g->setColumnEditable(kSign[i], true);
        g->setItemDelegateForColumn(g->columnNumber(kSign[i]) - 1, signCells_);
    }
    g->addColumn(kKracher, QStringLiteral("K"), 240, widgets::ColumnKind::Text, center);
    g->addColumn(kBombe, QStringLiteral("B"), 240, widgets::ColumnKind::Text, center);
    g->addColumn(kRF, QStringLiteral("RF"), 330, widgets::ColumnKind::Whole, center);
    g->setColumnEditable(kRF, true);
    // This caption is also the state of the swap mode: "D" swaps two games directly, "V" shifts
    // the games between them. TIPPPLAN_Spiele_Tauschen reads it from here.
    g->addColumn(kAuswahl, QStringLiteral("D"), 275, widgets::ColumnKind::CheckBox, center);
    g->setColumnEditable(kAuswahl, true);
    for (const widgets::ColumnKey& line : {columns::kLINE1, columns::kLINE2, columns::kLINE3})
        g->addColumn(line, QString(), 10);
    QHeaderView* h = g->horizontalHeader();
    // The separators were added last and are moved into place by view only: the first after the
    // signs, the second after B, the third after RF. Each current position is looked up anew
    // because the move before has shifted the sections. Shown order by column number: 1 2 3 4 5 10
    // 6 7 11 8 12 9.
    h->moveSection(h->visualIndex(9), 5);
    h->moveSection(h->visualIndex(10), 8);
    h->moveSection(h->visualIndex(11), 10);
    h->setStretchLastSection(true);
    g->setLockUpdate(false);
    g->refresh();
}

// Without a ratings callback the rank numbers stay as they are.
void TipPlanInputGrid::computeRanks()
{
    if (host_.ratings)
        TIPPPLAN_Prognosegrid_Grundtipp_Anzeigen(host_.ratings());
}

// Reads what the cells show, which can be ahead of the plan while a row is being typed.
std::array<QString, 3> TipPlanInputGrid::signCells(int g) const
{
    return {gridTippplanFürEingabe->cellText(g, kSign[0]), gridTippplanFürEingabe->cellText(g, kSign[1]),
            gridTippplanFürEingabe->cellText(g, kSign[2])};
}

void TipPlanInputGrid::writeRow(int g)
{
    auto* grid = gridTippplanFürEingabe;
    grid->setCellText(g, kWege, wayWord(g_TIPP_iWegeJeSpiel[g]));
    // mid gives an empty text past the end, so a shorter entry clears the remaining cells: "10"
    // fills the first two and empties the third.
    for (int i = 0; i < 3; ++i)
        grid->setCellText(g, kSign[i], g_TIPPPLAN_sGrundtipp[g].mid(i, 1));
    // The K, B and RF cells of the rows below the main games are left untouched.
    if (g <= mainGames()) {
        grid->setCellText(g, kKracher, g_TIPPPLAN_sKracher[g]);
        grid->setCellText(g, kBombe, g_TIPPPLAN_sBomben[g]);
        grid->setCellText(g, kRF, g_TIPPPLAN_sRangfolge[g]);
    }
}

void TipPlanInputGrid::TIPPPLAN_GridTippplanFürEingabe_Anzeigen()
{
    TIPPPLAN_GridTippplanFürEingabe_Einrichten();
    // The earlier value is restored at the end instead of plain false, because a caller such as
    // TIPPPLAN_Zelleneingabe_Übernehmen may still be filling.
    const bool wasFilling = filling_;
    filling_ = true;
    gridTippplanFürEingabe->setLockUpdate(true);
    // Comes before the rows, as writeRow shows the rank numbers.
    computeRanks();
    for (int g = 1; g <= gameRows(); ++g)
        writeRow(g);
    gridTippplanFürEingabe->setLockUpdate(false);
    gridTippplanFürEingabe->refresh();
    filling_ = wasFilling;
    // The check runs on the finished grid, after the cells have been written.
    if (host_.checkAgainstResults)
        host_.checkAgainstResults(1, mainGames());
    if (host_.prognosisName)
        lblPrognoseUrsprung->setText(host_.prognosisName());
}

void TipPlanInputGrid::refill() { TIPPPLAN_GridTippplanFürEingabe_Anzeigen(); }

// ---------------------------------------------------------------- editing

void TipPlanInputGrid::DoEdit(int row, int column)
{
    // The old position is kept for the commit while the new one is already stored, so that a
    // currentCellChanged for the new cell finds nothing left to do. Row 0 and column 0 stand for
    // "no edit".
    const int oldRow = editRow_;
    const int oldCol = editCol_;
    editRow_ = row;
    editCol_ = column;
    // Leaving a sign cell ends its edit: the row goes into the plan.
    if (oldRow > 0 && oldCol >= kColA && oldCol <= kColC && (oldRow != row || oldCol != column))
        TIPPPLAN_Zelleneingabe_Übernehmen(oldRow, oldCol);
    const bool wasFilling = filling_;
    // setCurrentCell emits currentCellChanged; the flag keeps that from calling DoEdit again.
    filling_ = true;
    if (row > 0 && column > 0)
        gridTippplanFürEingabe->setCurrentCell(row, gridTippplanFürEingabe->columnKey(column));
    else
        gridTippplanFürEingabe->setCurrentIndex(QModelIndex());
    filling_ = wasFilling;
}

void TipPlanInputGrid::focusEdit() { gridTippplanFürEingabe->setFocus(Qt::OtherFocusReason); }

// Ends the edit but does not throw the input away: leaving a sign cell through DoEdit takes the
// row into the plan.
void TipPlanInputGrid::AbortEdit()
{
    if (editRow_ > 0)
        DoEdit(0, 0);
}

// Takes the row into the plan like AbortEdit, but the edit position stays, so typing can go on in
// the same cell.
void TipPlanInputGrid::commitEdit()
{
    if (editRow_ > 0 && editCol_ >= kColA && editCol_ <= kColC)
        TIPPPLAN_Zelleneingabe_Übernehmen(editRow_, editCol_);
}

bool TipPlanInputGrid::TIPPPLAN_Zelle_Bearbeiten(int keyCode, Qt::KeyboardModifiers shift)
{
    // 9 is the code for Tab, which planKey also passes for Backtab together with the shift
    // modifier.
    if (keyCode != 9)
        return false;
    const int row = gridTippplanFürEingabe->currentRowNumber();
    const int col = gridTippplanFürEingabe->columnNumber(gridTippplanFürEingabe->currentColumnKey());
    const int n = games();
    if (row < 1 || n < 1)
        return false;
    // Only the outer sign columns are handled, so that the signs form one closed run. With 13
    // games, Tab in the third sign of game 13 goes to the first sign of game 1, and Shift+Tab
    // there goes back. In any other cell false leaves the key to the grid.
    if (shift == Qt::NoModifier && col == kColC)
        DoEdit(row < n ? row + 1 : 1, kColA);
    else if (shift != Qt::NoModifier && col == kColA)
        DoEdit(row > 1 ? row - 1 : n, kColC);
    else
        return false;
    return true;
}

// Takes an edited cell over into the plan. Sign columns hand over the whole row, column 8 hands
// over all rank numbers, since one changed rank can affect others. A row outside the plan's games
// is ignored.
void TipPlanInputGrid::TIPPPLAN_Zelleneingabe_Übernehmen(int iZeile, int iSpalte)
{
    const int r = iZeile;
    if (r < 1 || r > games())
        return;
    auto* grid = gridTippplanFürEingabe;
    const bool wasFilling = filling_;
    filling_ = true; // refreshing the grid must not move the edit
    if (iSpalte >= kColA && iSpalte <= kColC) {
        // The cells are passed on for checking and then written back, so the grid shows the signs
        // as they were taken.
        std::array<QString, 3> cells = signCells(r);
        takeSignCells(r, cells);
        grid->setLockUpdate(true);
        for (int i = 0; i < 3; ++i)
            grid->setCellText(r, kSign[i], cells[i]);
        // An empty third sign means the game is no three-way, and K and B belong to three-ways
        // only.
        if (cells[2].isEmpty()) {
            grid->setCellText(r, kKracher, QString());
            grid->setCellText(r, kBombe, QString());
        }
        grid->setCellText(r, kWege, wayWord(g_TIPP_iWegeJeSpiel[r]));
        computeRanks();
        for (int g = 1; g <= mainGames(); ++g)
            grid->setCellText(g, kRF, g_TIPPPLAN_sRangfolge[g]);
        grid->setLockUpdate(false);
        grid->refresh();
        // The ways are evaluated before the refill and the basis information, which both show
        // results of the evaluation.
        TIPPPLAN_Wege_Auswerten();
        refill();
        if (host_.showBasisInfo)
            host_.showBasisInfo();
        if (host_.checkAgainstResults)
            host_.checkAgainstResults(r, r);
    } else if (iSpalte == 8 && r <= mainGames()) {
        // Sized 16 so that games 1 to 15 can be used as the index; element 0 stays unused.
        std::array<QString, 16> rf{};
        for (int g = 1; g <= mainGames(); ++g)
            rf[g] = grid->cellText(g, kRF);
        takeRankCell(r, rf, mainGames());
        grid->setLockUpdate(true);
        for (int g = 1; g <= mainGames(); ++g)
            grid->setCellText(g, kRF, rf[g]);
        grid->setLockUpdate(false);
        grid->refresh();
        // Restored before DoEdit, which saves and restores the flag for itself. The edit then goes
        // on in the next row's rank cell, and from the last row to row 1.
        filling_ = wasFilling;
        DoEdit(r < grid->gridRowCount() ? r + 1 : 1, 8);
    }
    filling_ = wasFilling;
}

// keyAscii goes in and out: it is set to 0 when the key was used, which planKey reads as "taken".
// An unused key keeps its value.
void TipPlanInputGrid::TIPPPLAN_Tasteneingabe(int& keyAscii)
{
    // A running edit decides the cell; without one it is the grid's current cell.
    const int row = editRow_ > 0 ? editRow_ : gridTippplanFürEingabe->currentRowNumber();
    const int col = editRow_ > 0 ? editCol_ : gridTippplanFürEingabe->columnNumber(gridTippplanFürEingabe->currentColumnKey());
    if (row < 1 || row > games())
        return;
    std::array<QString, 3> cells = signCells(row);
    // Works on a copy of the row's signs, so a key that is not handled leaves the grid unchanged.
    const PlanKeyOutcome out = planKeyEntry(cells, row, col, keyAscii, games(), draw(), g_TIPP_logDreiwegsprung);
    if (!out.handled)
        return;
    keyAscii = 0;
    // Stores this cell as the edit position, so that DoEdit below sees it being left and takes the
    // row into the plan.
    editRow_ = row;
    editCol_ = col;
    if (out.cellsChanged) {
        // Only a key that changes the row gives the tip's rows back.
        link_->resetTipFrom(kTP);
        auto* grid = gridTippplanFürEingabe;
        // The new signs must be in the grid before DoEdit, because the commit reads them from the
        // cells and not from this array.
        grid->setLockUpdate(true);
        for (int i = 0; i < 3; ++i)
            grid->setCellText(row, kSign[i], cells[i]);
        grid->setLockUpdate(false);
        grid->refresh();
    }
    DoEdit(out.nextRow, out.nextCol);
    // Last, so that a row committed by DoEdit is already part of the plan.
    if (out.cellsChanged && host_.showStructure)
        host_.showStructure();
}

bool TipPlanInputGrid::eventFilter(QObject* watched, QEvent* event)
{
    auto* grid = gridTippplanFürEingabe;
    if (watched == grid->horizontalHeader()->viewport() && event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // Beside the sections logicalIndexAt gives -1, which makes this column 0.
        const int col = grid->horizontalHeader()->logicalIndexAt(help->pos()) + 1;
        const ColumnInfo info = TIPPPLAN_Spalteninfo_Anzeigen(col);
        if (info.title.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), info.title + QStringLiteral("\n\n") + info.text, grid);
        return true;
    }
    if (watched == grid && event->type() == QEvent::FocusOut) {
        // Takes the typed row at once, so that a button clicked next works with the current plan.
        // Whether the edit also ends is decided in the delayed check below.
        commitEdit();
        // Leaving the grid ends its cell editing (its own editor taking the focus is no leaving).
        QTimer::singleShot(0, this, [this, grid] {
            QWidget* f = QApplication::focusWidget();
            if (f != grid && !grid->isAncestorOf(f))
                AbortEdit();
        });
    }
    if (watched != grid || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // A key typed while an earlier one is still handled, or waits, takes its turn after it.
    // A key this grid gives back is handled here once and never held again: coming back while
    // a key runs (passed on by an editor) it goes no further. Keys given back after a box are
    // typed keys like any other.
    if (heldKeys_.givesBack(event)) {
        if (keyRunning_)
            return true;
    } else if (keyRunning_ || heldKeys_.givingBack() || !heldKeys_.empty()) {
        heldKeys_.hold(key);
        return true;
    }
    // While this is set, a key that arrives during planKey is held back, or dropped when it is one
    // just given back, so two keys never change the plan at the same time.
    keyRunning_ = true;
    const bool taken = planKey(key);
    keyRunning_ = false;
    // Started from the event loop, so that the current key event is finished before the held ones
    // are sent.
    if (!heldKeys_.empty() && !heldKeys_.givingBack())
        QTimer::singleShot(0, this, [this] { replayHeldKeys(); });
    return taken;
}

// The held keys go where a key typed now goes: the grid, or the editor that has the focus.
void TipPlanInputGrid::replayHeldKeys()
{
    // The target is looked up anew, since the focus may have moved after the keys were held.
    heldKeys_.giveBack([this](QWidget*) -> QWidget* {
        QWidget* target = QApplication::focusWidget();
        return target && target->isVisible() ? target : gridTippplanFürEingabe;
    });
}

// Translates Qt keys into the character codes that TIPPPLAN_Tasteneingabe expects: 13, 8, 27 or a
// printable character from 32 on. The return value tells eventFilter whether the grid may still
// act on the key.
bool TipPlanInputGrid::planKey(QKeyEvent* key)
{
    auto* grid = gridTippplanFürEingabe;
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        // Qt reports Shift+Tab as a key of its own, so it is mapped back to Tab with shift.
        const Qt::KeyboardModifiers mods = key->key() == Qt::Key_Backtab ? Qt::ShiftModifier : key->modifiers();
        return TIPPPLAN_Zelle_Bearbeiten(9, mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    }
    const int col = grid->columnNumber(grid->currentColumnKey());
    // Outside the sign columns the grid handles keys itself, such as typing into the rank cell.
    if (col < kColA || col > kColC)
        return false;
    int ascii = 0;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        ascii = 13;
    else if (key->key() == Qt::Key_Backspace)
        ascii = 8;
    else if (key->key() == Qt::Key_Escape)
        ascii = 27;
    else if (!key->text().isEmpty() && key->text().at(0).unicode() >= 32)
        ascii = key->text().at(0).unicode();
    if (ascii == 0)
        return false; // arrows and the like move as the grid moves
    // TIPPPLAN_Tasteneingabe prefers the stored edit position, so it is brought to the current
    // cell first; otherwise the sign could land in another row.
    if (editRow_ != grid->currentRowNumber() || editCol_ != col) {
        editRow_ = grid->currentRowNumber();
        editCol_ = col;
    }
    TIPPPLAN_Tasteneingabe(ascii);
    return ascii == 0;
}

// ---------------------------------------------------------------- mouse commands

bool TipPlanInputGrid::refusedForFixedFrame(bool catalogue)
{
    // Returns true, after showing a notice, for basis kinds 4 and 5, whose ways are fixed by the
    // own system or the imported rows. The flag chooses between the catalogue message and the
    // separate hint.
    if (g_TIPP_iBasisSystemart == 4) {
        if (catalogue)
            yvMsgBox(QStringLiteral("TP-MSG: EIGENSYSTEM-TIPPPLAN"));
        else
            TIPPPLAN_Hinweis_Eigensystem();
        return true;
    }
    if (g_TIPP_iBasisSystemart == 5) {
        if (catalogue)
            yvMsgBox(QStringLiteral("TP-MSG: IMPORTTIP-TIPPPLAN"));
        else
            TIPPPLAN_Hinweis_Importtipp();
        return true;
    }
    return false;
}

void TipPlanInputGrid::afterHeaderAction()
{
    if (host_.computeBlockRanges)
        host_.computeBlockRanges();
}

// Gives every game the same number of ways and sets the three counts to match. With 13 games and
// ways = 2 they become 0, 13 and 0. ways must lie in 0 to 3, the range of the table below.
void TipPlanInputGrid::fillAllGames(int ways)
{
    // Index of the sign combination by number of ways: 1 for a bank, 4 for a two-way, 10 for a
    // three-way. The question texts in TIPPPLAN_Spaltenkopf_Klick show entries 4 and 10 and must
    // stay in step.
    static const int kKombi[] = {0, 1, 4, 10};
    const int n = games();
    g_TIPP_iAnzBänke = ways == 1 ? n : 0;
    g_TIPP_iAnzZweiwege = ways == 2 ? n : 0;
    g_TIPP_iAnzDreiwege = ways == 3 ? n : 0;
    for (int g = 1; g <= n; ++g) {
        g_TIPP_iWegeJeSpiel[g] = ways;
        g_TIPPPLAN_sGrundtipp[g] = g_WETTART_sZeichenKombi[kKombi[ways]];
        g_TIPPPLAN_sKracher[g].clear();
        g_TIPPPLAN_sBomben[g].clear();
    }
}

void TipPlanInputGrid::TIPPPLAN_Spaltenkopf_Klick(int iSpalte)
{
    // A row still being typed goes into the plan first, so the command works on the complete plan.
    AbortEdit();
    const int n = games();
    switch (iSpalte) {
    case 1:
        if (refusedForFixedFrame(false))
            return;
        // The second button, No, is the default, so pressing Enter by habit does not lose the
        // plan.
        if (yvMsgBoxText(QStringLiteral("Soll der komplette Tipp-Plan gelöscht werden?"), vbYesNo | vbDefaultButton2,
                         QStringLiteral("Tipp-Plan leeren")) == vbYes) {
            TIPPPLAN_Änderung_Übernehmen(*link_);
            refill();
        }
        break;
    case 3:
    case 4:
    case 5: {
        if (refusedForFixedFrame(false))
            return;
        // Columns 3, 4 and 5 stand for 1, 2 and 3 ways, whatever sign their captions show.
        const int wege = iSpalte - 2;
        static const char* kKind[] = {"", "Bänke", "Zweiwege", "Dreiwege"};
        const QString kind = QString::fromUtf8(kKind[wege]);
        QString line3;
        if (wege == 1)
            line3 = QStringLiteral("Bei [Nein] werden überall '1'er-Bänke eingetragen.");
        else if (wege == 2)
            line3 = QStringLiteral("Bei [Nein] werden überall '") + g_WETTART_sZeichenKombi[4] + QStringLiteral("'-Zweiwege eingetragen.");
        else
            line3 = QStringLiteral("Bei [Nein] werden überall '") + g_WETTART_sZeichenKombi[10] + QStringLiteral("'-Dreiwege eingetragen.");
        const int answer = yvMsgBoxText(
            joined({QStringLiteral("In alle ") + QString::number(n) + QStringLiteral(" Spiele können ") + kind
                        + QStringLiteral(" eingesetzt werden. Wenn ja,"),
                    QStringLiteral("sollen diese dabei an die aktuelle Prognose angepasst werden?"), line3}),
            vbYesNoCancel, QStringLiteral("In alle Spiele ") + kind + QStringLiteral(" einsetzen"));
        // Cancel leaves the plan and the tip's rows alone. Yes and No both fill all games; they
        // differ only in whether the signs then follow the prediction.
        if (answer == vbYes || answer == vbNo) {
            link_->resetTipFrom(kTP);
            fillAllGames(wege);
            if (host_.takePrognosis)
                host_.takePrognosis(answer == vbYes);
            else
                TIPPPLAN_Wege_Auswerten();
            // The basis is loaded after the games are filled, since a system is chosen by the
            // numbers of two-ways and three-ways.
            if (host_.loadBasis)
                host_.loadBasis();
            else
                TIPPBASIS_Basissystem_Laden();
            refill();
        }
        break;
    }
    case 6:
    case 7: {
        bool planHasMark = false;
        bool prognosisOffers = false;
        // A "-" in the prediction counts as no mark, and so does a missing callback.
        const auto offered = [&](int g, const widgets::ColumnKey& key) {
            const QString m = host_.prognosisMark ? host_.prognosisMark(g, key) : QString();
            return m == QLatin1String("-") ? QString() : m;
        };
        // Gathers two facts in one pass: whether the plan has a mark to delete, and whether the
        // prediction has one for a three-way. Existing marks win, so a first click offers to
        // delete them and a later one to insert new ones.
        for (int g = 1; g <= mainGames(); ++g) {
            planHasMark = planHasMark || !g_TIPPPLAN_sKracher[g].isEmpty() || !g_TIPPPLAN_sBomben[g].isEmpty();
            if (g_TIPP_iWegeJeSpiel[g] == 3 && (!offered(g, kKracher).isEmpty() || !offered(g, kBombe).isEmpty()))
                prognosisOffers = true;
        }
        if (planHasMark) {
            if (yvMsgBoxText(QStringLiteral("Sollen alle 'Kracher' und 'Bomben' gelöscht werden?"), vbYesNo | vbDefaultButton2,
                             QStringLiteral("Kracher und Bomben löschen")) == vbYes) {
                link_->resetTipFrom(kTP);
                for (int g = 1; g <= games(); ++g) {
                    g_TIPPPLAN_sKracher[g].clear();
                    g_TIPPPLAN_sBomben[g].clear();
                }
                refill();
            }
        } else if (!prognosisOffers) {
            yvMsgBoxText(joined({QStringLiteral("Es können keine 'Kracher'/'Bomben' eingesetzt werden! Entweder sind in der"),
                                 QStringLiteral("angezeigten Prognose keine vorhanden oder im Tipp-Plan ist bei diesen Spielen"),
                                 QStringLiteral("kein Dreiweg gesetzt.")}),
                         vbOKOnly, QStringLiteral("Einsetzen ist nicht möglich"));
        } else if (yvMsgBoxText(joined({QStringLiteral("Sollen die lt. Prognose vorgeschlagenen 'Kracher' und 'Bomben' in den"),
                                        QStringLiteral("betroffenen (Dreiweg)-Spielen im Tipp-Plan eingesetzt werden?")}),
                                vbYesNo, QStringLiteral("'Kracher' und 'Bomben' einsetzen")) == vbYes) {
            link_->resetTipFrom(kTP);
            for (int g = 1; g <= mainGames(); ++g)
                if (g_TIPP_iWegeJeSpiel[g] == 3) {
                    // An unmarked game gets an empty text here.
                    g_TIPPPLAN_sKracher[g] = offered(g, kKracher);
                    g_TIPPPLAN_sBomben[g] = offered(g, kBombe);
                }
            refill();
        }
        break;
    }
    case 8:
        yvMsgBox(QStringLiteral("TP-INF: TIPPPLAN-RANGFOLGE"));
        break;
    case 9: {
        // The caption is the only record of the swap mode, so changing it below is the whole
        // switch.
        const bool toDirect = gridTippplanFürEingabe->columnCaption(kAuswahl) == QLatin1String("V");
        QStringList lines;
        if (toDirect)
            lines = {QStringLiteral("Der Direkt-Tausch-Modus kann nun aktiviert"), QStringLiteral("werden. Hierbei werden zwei Spiele, die über"),
                     QStringLiteral("die Kontroll-Kästchen ausgewählt werden,"), QStringLiteral("direkt miteinander ausgetauscht.\r\n"),
                     QStringLiteral("Soll der Direkt-Tausch-Modus aktiviert werden?")};
        else
            lines = {QStringLiteral("Der Verschiebe-Modus kann nun aktiviert werden."), QStringLiteral("Hierbei muß als erstes das Spiel durch das "),
                     QStringLiteral("Anklicken des Kontroll-Kästchens ausgewählt"), QStringLiteral("werden, das verschoben werden soll. Danach"),
                     QStringLiteral("muß die Position angeklickt werden, wohin das"), QStringLiteral("Spiel verschoben werden soll. Dabei werden "),
                     QStringLiteral("auch alle dazwischen liegenden Spiele um jew."), QStringLiteral("eine Position in Tauschrichtung verschoben.\r\n"),
                     QStringLiteral("Soll der Verschiebe-Tausch-Modus aktiviert werden?")};
        if (yvMsgBoxText(joined(lines), vbYesNo, QStringLiteral("Tauschmodus ändern")) == vbYes)
            gridTippplanFürEingabe->setColumnCaption(kAuswahl, toDirect ? QStringLiteral("D") : QStringLiteral("V"));
        break;
    }
    default:
        break;
    }
    // Also runs after a question answered with No; a refusal for kinds 4 and 5 has returned
    // before.
    afterHeaderAction();
}

void TipPlanInputGrid::cellClicked(int row, const widgets::ColumnKey& key)
{
    // TIPPPLAN_Zelle_Klick needs this argument, but its result has no use for this signal.
    bool cancel = false;
    TIPPPLAN_Zelle_Klick(row, gridTippplanFürEingabe->columnNumber(key), cancel);
}

void TipPlanInputGrid::TIPPPLAN_Zelle_Klick(int iZeile, int iSpalte, bool& cancel)
{
    // Comes before the range test and any change, so that a half-typed row is in the plan before a
    // way, order or mark of it is switched.
    if (iSpalte < kColA || iSpalte > kColC)
        AbortEdit();
    if (iZeile < 1 || iZeile > games())
        return;
    // The tick box in column 9 must still receive its click; for the sign columns the value is
    // decided again below.
    cancel = iSpalte != 9;
    switch (iSpalte) {
    case 1:
        // A refused step leaves the tip as it was.
        if (g_TIPP_iBasisSystemart >= 1 && g_TIPP_iBasisSystemart <= 3) {
            link_->resetTipFrom(kTP);
            TIPPPLAN_Wegeart_Weiterschalten(iZeile);
            if (host_.showBasisInfo)
                host_.showBasisInfo();
        } else {
            refusedForFixedFrame(true);
        }
        break;
    // Allowed for every basis kind, because the order of the signs changes but not the number of
    // ways. For an imported tip the rows are then carried over to the changed plan.
    case 2:
        if (g_TIPP_iWegeJeSpiel[iZeile] >= 1 && g_TIPP_iWegeJeSpiel[iZeile] <= 3) {
            link_->resetTipFrom(kTP);
            switchOrder(iZeile);
            if (g_TIPP_iBasisSystemart == 5)
                TIPPBASIS_Tippreihen_Auf_Geänderten_Tippplan_Übertragen(*progress_);
        }
        break;
    case kColA:
    case kColB:
    case kColC:
        // Sign cells are changed by typing, so the click itself alters nothing and returns without
        // a refill; for a fixed basis the edit is ended.
        cancel = refusedForFixedFrame(true);
        if (cancel)
            AbortEdit();
        return;
    case 6:
    case 7:
        // K and B are for three-ways among the main games; a click elsewhere is ignored before the
        // tip is reset.
        if (iZeile > mainGames() || g_TIPP_iWegeJeSpiel[iZeile] != 3)
            return;
        link_->resetTipFrom(kTP);
        if (iSpalte == 6)
            toggleKracher(iZeile);
        else
            toggleBombe(iZeile);
        break;
    default:
        return;
    }
    TIPPPLAN_Wege_Auswerten();
    refill();
}

void TipPlanInputGrid::cellEdited(int row, const widgets::ColumnKey& key)
{
    // Ticks removed by TIPPPLAN_Spiele_Tauschen also arrive here and must not start another swap.
    if (filling_)
        return;
    const int col = gridTippplanFürEingabe->columnNumber(key);
    // The grid is still closing its editor: the refill that follows waits for that.
    if (col == 9)
        widgets::afterBoxes(this, [this, row, col] { TIPPPLAN_Spiele_Tauschen(row, col); });
    else if (col == 8)
        QTimer::singleShot(0, this, [this, row, col] { TIPPPLAN_Zelleneingabe_Übernehmen(row, col); });
}

void TipPlanInputGrid::TIPPPLAN_Spiele_Tauschen(int iZeile, int iSpalte)
{
    if (iSpalte != 9)
        return;
    auto* grid = gridTippplanFürEingabe;
    QList<int> ticked;
    for (int g = 1; g <= mainGames(); ++g)
        if (grid->cellChecked(g, kAuswahl))
            ticked << g;
    // The first tick only chooses a game; the swap starts once a second one is set.
    if (ticked.size() != 2)
        return;
    int first = ticked[0];
    int second = ticked[1];
    QString direction = QStringLiteral("oben");
    // ticked is in ascending order and iZeile is the game ticked last, so this makes first the
    // game to move and second its target. Ticking 3 and then 7 keeps 3 to 7 with direction "oben";
    // ticking 7 and then 3 gives 7 to 3 with "unten".
    if (iZeile == first) {
        std::swap(first, second);
        direction = QStringLiteral("unten");
    }
    const bool direct = grid->columnCaption(kAuswahl) == QLatin1String("D");
    // A direct swap has no direction, so the lower game is named first in the question.
    if (direct && first > second)
        std::swap(first, second);
    const bool imported = g_TIPP_iBasisSystemart == 5;
    QStringList lines;
    const auto gameLine = [&](int g) {
        return QStringLiteral("Spiel ") + QString::number(g) + QStringLiteral(": ") + grid->cellText(g, kWege)
            + QStringLiteral(" ") + g_TIPPPLAN_sGrundtipp[g];
    };
    if (imported) {
        lines = {QStringLiteral("Sollen die Tippkennzeichen des importierten Tipps in den"),
                 QStringLiteral("Spielen ") + QString::number(first) + QStringLiteral(" und ") + QString::number(second)
                     + QStringLiteral(" miteinander vertauscht werden? ")};
        if (!direct)
            lines << QStringLiteral("Alle dazwischenliegenden Spiele werden nach ") + direction + QStringLiteral(" verschoben.");
    } else {
        lines = {QStringLiteral("Sollen die Tipp-Vorhersagen für die folgenden"),
                 QStringLiteral("beiden Spiele miteinander vertauscht werden? \r\n"), gameLine(first), gameLine(second)};
    }
    const QString title = direct ? QStringLiteral("Spiele tauschen - Direkttausch") : QStringLiteral("Spiele tauschen - Verschiebemodus");
    if (yvMsgBoxText(joined(lines), vbYesNo, title) == vbYes) {
        link_->resetTipFrom(kTP);
        if (direct) {
            TIPPPLAN_Spiele_Vertauschen(first, second);
        } else if (first < second) {
            // Shifts by swapping neighbours: from 3 to 7 the pairs are 3-4, 4-5, 5-6 and 6-7,
            // after which game 3 stands at 7 and games 4 to 7 have each moved up by one.
            for (int d = first; d < second; ++d)
                TIPPPLAN_Spiele_Vertauschen(d, d + 1);
        } else {
            for (int d = first; d > second; --d)
                TIPPPLAN_Spiele_Vertauschen(d, d - 1);
        }
        // Only after all swaps, so the imported rows are carried over once, to the final plan.
        if (imported)
            TIPPBASIS_Tippreihen_Auf_Geänderten_Tippplan_Übertragen(*progress_);
        TIPPPLAN_Wege_Zählen();
    }
    // Both ticks are removed after No as well, so the next choice starts with none. The flag keeps
    // cellEdited from reacting.
    filling_ = true;
    grid->setCellChecked(first, kAuswahl, false);
    grid->setCellChecked(second, kAuswahl, false);
    filling_ = false;
    refill();
}

ColumnInfo TipPlanInputGrid::TIPPPLAN_Spalteninfo_Anzeigen(int iSpalte) const
{
    const widgets::ColumnKey key = gridTippplanFürEingabe->columnKey(iSpalte);
    // The captions are passed along because they carry meaning: column 9 names the swap mode and
    // the third sign column its sign.
    return planColumnInfo(iSpalte, gridTippplanFürEingabe->columnCaption(key), gridTippplanFürEingabe->columnCaption(kSign[2]));
}

void TipPlanInputGrid::showGameNumbers()
{
    // The qualified name is needed: without it the member function would call itself.
    tipplan::showGameNumbers(*gridTippplanFürEingabe);
}

} // namespace tipplan
