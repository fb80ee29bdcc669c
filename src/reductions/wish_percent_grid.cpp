/*
 * Shows the desired percentages of each game's signs and lets the user edit them as whole numbers
 * that add up to 100. ZK_GridWunschprozente_Anzeigen() has the values computed, fills the cells
 * and paints them. A double click leads through ZK_Wunschprozente_Bearbeiten_Anfragen() into
 * individual editing, where a finished entry is balanced by rebalanceWishRow() and stored in slot
 * 5 of the shared state. The white background that paintPlan() leaves on signs outside the plan
 * doubles as the mark for locked cells. Other panels are reached through host_, whose callbacks
 * may be unset.
 */
#include "reductions/wish_percent_grid.h"

#include "core/message_box.h"
#include "core/numbers.h"
#include "reductions/panel_support.h"
#include "reductions/random_reduction.h"
#include "reductions/random_result_grid.h"
#include "reductions/sign_grid_support.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace reductions {

namespace {

// Order of the re-balancing steps by edited column (columns 1..3 = signs 1, 0, 2).
constexpr int kSteps[4][3] = {{0, 0, 0}, {2, 3, 1}, {3, 1, 2}, {2, 1, 3}};

// A cell's text as a 16-bit whole percent: the leading number rounded half to even; what
// lies beyond the 16-bit range is held at its edge (the re-balancing then brings it to 100).
int cellValue(const QString& text)
{
    // Clamped before rounding, so the conversion to int cannot overflow. Halves go to the even
    // number: 40.5 gives 40 and 41.5 gives 42.
    const double v = std::clamp(core::Val(text), -32768.0, 32767.0);
    return int(core::RoundHalfEven(v));
}

QString kindCaption(int kind, const QString& letter)
{
    switch (kind) {
    case 1: return QStringLiteral("Wunschprozente Amtl.Tdz");
    case 2: return QStringLiteral("Wunschprozente Prz.Tab.") + letter;
    case 3: return QStringLiteral("Wunschprozente Quo.Tab.") + letter;
    case 4: return QStringLiteral("Wunschprozente 50%-33%");
    case 5: return QStringLiteral("Individ. Wunschprozente");
    case 6: return QStringLiteral("Wunschprozente n. Filterung");
    default:
        return g_ZK_iKürzungsart == 0 ? QStringLiteral("keine Zufallskürzung") : QStringLiteral("keine Wunschprozente");
    }
}

} // namespace

// Brings a row to 100 while changing the edited value last. With 34, 33, 33 and column 1 set to
// 50, column 2 becomes 100 - 83 = 17 and the other steps are skipped. Set to 80, column 2 drops to
// 0 and column 3 becomes 20. Set to 120, both drop to 0 and the entry itself becomes 100. With
// every column fixed the row stays at 0.
void rebalanceWishRow(int values[4], const bool fixed[4], int editedColumn)
{
    for (int c = 1; c <= 3; ++c)
        if (fixed[c])
            values[c] = 0;
    for (int step : kSteps[std::clamp(editedColumn, 1, 3)]) {
        if (values[1] + values[2] + values[3] == 100 || fixed[step])
            continue;
        const int rest = 100 - (values[1] + values[2] + values[3] - values[step]);
        values[step] = std::max(rest, 0);
    }
}

WishPercentGrid::WishPercentGrid(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frameWunschprozente"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    caption_ = new QLabel(this);
    layout->addWidget(caption_);
    gridWunschprozente = new widgets::DataGrid(this);
    gridWunschprozente->setObjectName(QStringLiteral("gridWunschprozente"));
    gridWunschprozente->setStyleSheet(QStringLiteral("QLineEdit { background-color: yellow; }"));
    layout->addWidget(gridWunschprozente, 1);
    cmdIndividuelleWP = new QPushButton(QStringLiteral("Individuell bearbeiten"), this);
    cmdIndividuelleWP->setObjectName(QStringLiteral("cmdIndividuelleWP"));
    layout->addWidget(cmdIndividuelleWP);
    connect(cmdIndividuelleWP, &QPushButton::clicked, this, &WishPercentGrid::individualClicked);
    gridWunschprozente->installEventFilter(this);

    connect(gridWunschprozente, &widgets::DataGrid::cellEdited, this, [this](int row, const widgets::ColumnKey& key) {
        const int column = gridWunschprozente->columnNumber(key);
        // Blanks a negative entry, which then counts as 0. Balancing alone would keep it: -20, 33,
        // 33 would become -20, 87, 33, which already adds up to 100.
        if (core::Val(gridWunschprozente->cellText(row, key)) < 0)
            gridWunschprozente->setCellText(row, key, QString());
        ZK_Individuelle_Wunschprozente_Übernehmen(row, column);
    });
    connect(gridWunschprozente, &widgets::DataGrid::cellDoubleClicked, this, [this](int row, const widgets::ColumnKey& key) {
        if (g_ZK_iKürzungsart == 1 && !editable_)
            ZK_Wunschprozente_Bearbeiten_Anfragen(row, gridWunschprozente->columnNumber(key));
    });
    // Moving into the cell editor is no loss of focus; leaving grid and editor is.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        auto inside = [this](QWidget* w) { return w && (w == gridWunschprozente || gridWunschprozente->isAncestorOf(w)); };
        if (inside(old) && !inside(now))
            focusLeft();
    });
}

void WishPercentGrid::focusLeft()
{
    auto* grid = gridWunschprozente;
    grid->setLockUpdate(true);
    if (grid->gridRowCount() > 0)
        grid->horizontalScrollBar()->setValue(0);
    grid->setLockUpdate(false);
    grid->viewport()->update();
    // Hidden while an entry it started runs; never shown without a reduction.
    cmdIndividuelleWP->setVisible(g_ZK_iKürzungsart != 0);
}

// Starts at the first open cell of game 1; if its three cells are all white, nothing happens.
void WishPercentGrid::editFirstGame()
{
    if (gridWunschprozente->gridRowCount() < 1)
        return;
    for (int c = 1; c <= 3; ++c)
        if (!white(1, c)) {
            startEdit(1, c);
            return;
        }
}

// Reads the lock from the background colour, so the answer holds only after paintPlan() has run
// for the row.
bool WishPercentGrid::white(int row, int column) const
{
    return gridWunschprozente->cellBackColor(row, kSignKeys[std::clamp(column, 1, 3)]) == QColor(Qt::white);
}

// Works on whole columns; the cells outside the plan are told apart by white() alone.
void WishPercentGrid::setEditable(bool on)
{
    editable_ = on;
    for (int c = 1; c <= 3; ++c)
        gridWunschprozente->setColumnEditable(kSignKeys[c], on);
}

// Moves the cursor in any case but opens the editor only while editing is on, so setEditable(true)
// has to come first.
void WishPercentGrid::startEdit(int row, int column)
{
    gridWunschprozente->setCurrentCell(row, kSignKeys[column]);
    if (editable_)
        gridWunschprozente->edit(gridWunschprozente->currentIndex());
}

void WishPercentGrid::ZK_GridWunschprozente_Einrichten()
{
    setUpSignGrid(gridWunschprozente, QStringLiteral(" -"), editable_);
}

void WishPercentGrid::ZK_GridWunschprozente_Vorbereiten()
{
    auto* grid = gridWunschprozente;
    // Acts only on a grid without rows or columns, so existing rows survive a repaint; clearRows()
    // beforehand forces new ones.
    if (grid->gridRowCount() == 0 || grid->gridColumnCount() == 0) {
        grid->setLockUpdate(true);
        if (grid->gridColumnCount() == 0) {
            caption_->setText(kindCaption(g_ZK_iWunschprozentArt, host_.tableLetter ? host_.tableLetter() : QString()));
            ZK_GridWunschprozente_Einrichten();
        }
        fillGameRows(grid);
    }
}

void WishPercentGrid::ZK_GridWunschprozente_Anzeigen(bool logLeeren, int iSlot)
{
    // Slot 0 means the current kind. The computation below uses the current kind whichever slot is
    // shown.
    const int slot = std::clamp(iSlot == 0 ? g_ZK_iWunschprozentArt : iSlot, 0, 8);
    if (host_.resultGrid)
        host_.resultGrid->ZK_ProzentAbsolut_Umschalter_Anzeigen();
    auto* grid = gridWunschprozente;
    if (logLeeren)
        grid->clearRows();
    // A hidden grid is not filled, though its rows may already be cleared, so it needs another
    // call once it is visible.
    if (!isVisible())
        return;
    caption_->setText(g_ZK_iKürzungsart == 0 ? QStringLiteral("Keine Zufallskürzung") : QStringLiteral("Wunschprozente"));
    ZK_GridWunschprozente_Vorbereiten();
    grid->setLockUpdate(true);
    ZK_Wunschprozente_Errechnen(host_.wishSources ? host_.wishSources() : WishSources{}, g_ZK_iWunschprozentArt);
    const int n = signGridGames();
    for (int g = 1; g <= n; ++g)
        for (int c = 1; c <= 3; ++c) {
            const int s = kSignOfColumn[c];
            grid->setCellText(g, kSignKeys[c], signInPlan(g, s) ? g_ZK_sWunschprozente[std::size_t(slot)][std::size_t(g)][std::size_t(s)] : QString());
            // Removes the blue and the normal weight an earlier result may have left;
            // paintResults() sets them again only where a result is entered.
            grid->setCellForeColor(g, kSignKeys[c], QColor());
            grid->setCellBold(g, kSignKeys[c], true);
        }
    // The order matters: paintPlan() recolours all game rows, so run second it would wipe the
    // result colours.
    paintPlan(grid);
    paintResults(grid, host_.resultSigns ? host_.resultSigns() : QStringList());
    grid->setLockUpdate(false);
    grid->refresh();
    if (host_.resultGrid) {
        host_.resultGrid->ZK_Abweichung_Anzeigen(QString());
        host_.resultGrid->ZK_GridZufallskürzungResultat_Anzeigen(true, false);
    }
}

void WishPercentGrid::ZK_GridWunschprozente_Freigeben()
{
    if (host_.chooseWishKind)
        host_.chooseWishKind(100);
    const bool reduction = g_ZK_iKürzungsart != 0;
    setEditable(reduction && g_ZK_iWunschprozentArt == 5);
    cmdIndividuelleWP->setVisible(reduction);
    if (host_.resultGrid)
        host_.resultGrid->showDeviationLabel(reduction && g_ZK_iWunschprozentArt != 0);
}

void WishPercentGrid::ZK_Wunschprozente_Bearbeiten_Anfragen(int nZeile, int iSpalte)
{
    // Locked first, so a refused cell or a No leaves the grid closed to typing.
    setEditable(false);
    if (nZeile < 1 || nZeile > gridWunschprozente->gridRowCount() || iSpalte < 1 || iSpalte > 3 || white(nZeile, iSpalte))
        return;
    const bool individual = host_.individualChosen && host_.individualChosen();
    if (!individual) {
        QStringList z{QString(), QStringLiteral("Die Wunschprozente-Tabelle kann nur im individuellen Modus bearbeitet werden."),
                      QStringLiteral("Wollen Sie die Wunschprozente nach Ihren eigenen Vorstellungen eingeben?")};
        if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 2), vbYesNo, QStringLiteral("Hinweis zur Bearbeitung")) != vbYes)
            return;
    }
    g_ZK_dAbdeckungProzent = 100.0;
    g_ZK_dAbweichungProzent = 0.0;
    g_ZK_iWunschprozentArt = host_.chooseWishKind ? host_.chooseWishKind(5) : 5;
    emit tipResetWanted();
    // Shown is what is stored: the grid shows slot 5 even when the reset had nothing to
    // take back (the stage still pending) or the two-decimal or count view was shown.
    ZK_GridWunschprozente_Anzeigen(true, 0);
    // Sets the editing right from the current kind, so it has to come before setEditable(true),
    // which startEdit() in turn needs.
    ZK_GridWunschprozente_Freigeben();
    setEditable(true);
    startEdit(nZeile, iSpalte);
}

void WishPercentGrid::ZK_Individuelle_Wunschprozente_Übernehmen(int nZeile, int iSpalte)
{
    auto* grid = gridWunschprozente;
    if (nZeile < 1 || nZeile > std::min(grid->gridRowCount(), 15) || iSpalte < 1 || iSpalte > 3)
        return;
    grid->setLockUpdate(true);
    int values[4] = {};
    bool fixed[4] = {};
    for (int c = 1; c <= 3; ++c) {
        fixed[c] = white(nZeile, c);
        values[c] = fixed[c] ? 0 : cellValue(grid->cellText(nZeile, kSignKeys[c]));
    }
    rebalanceWishRow(values, fixed, iSpalte);
    for (int c = 1; c <= 3; ++c) {
        const QString text = fixed[c] ? QString() : QString::number(values[c]) + QStringLiteral(" %");
        grid->setCellText(nZeile, kSignKeys[c], text);
        // Column and sign index differ: column 2 is sign 0 and column 3 is sign 2. The two stores
        // also order their indices differently, game then sign in slot 5 and sign then game in
        // g_ZK_iIndividuelleWP.
        const int s = kSignOfColumn[c];
        g_ZK_sWunschprozente[5][std::size_t(nZeile)][std::size_t(s)] = text;
        g_ZK_iIndividuelleWP[std::size_t(s)][std::size_t(nZeile)] = fixed[c] ? 0 : cellValue(text);
    }
    grid->setLockUpdate(false);
    grid->refresh();
}

void WishPercentGrid::ZK_GridWunschprozente_Zelle_Wechseln(int& iTaste, int iShift)
{
    if (iTaste != 13)
        return;
    iTaste = 0;
    auto* grid = gridWunschprozente;
    const int rows = grid->gridRowCount();
    if (rows == 0)
        return;
    int r = std::clamp(grid->currentRowNumber(), 1, rows);
    int c = std::max(grid->columnNumber(grid->currentColumnKey()), 1);
    // Every cell is visited at most once: a grid without an editable cell ends the search.
    for (int tries = 0; tries < rows * 3; ++tries) {
        // Forward from column 3 goes to column 1 of the next row, and from the last row to the
        // first; backward mirrors this. With 13 rows, row 13 column 3 is followed by row 1 column
        // 1. The walk goes by column index, so it stays in the order 1, 0, 2 even when 2 is shown
        // second.
        if (iShift == 0) {
            if (c >= 3) {
                c = 1;
                r = r == rows ? 1 : r + 1;
            } else {
                ++c;
            }
        } else if (c <= 1) {
            c = 3;
            r = r == 1 ? rows : r - 1;
        } else {
            --c;
        }
        // After rows * 3 steps the walk is back at its start, so a sole open cell is entered
        // again.
        if (!white(r, c)) {
            startEdit(r, c);
            return;
        }
    }
}

bool WishPercentGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == gridWunschprozente && event->type() == QEvent::KeyPress && editable_) {
        auto* key = static_cast<QKeyEvent*>(event);
        int code = 0;
        int shift = 0;
        // Tab is treated as Enter, and Backtab is the same step backwards.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            code = 13;
        else if (key->key() == Qt::Key_Tab)
            code = 13;
        else if (key->key() == Qt::Key_Backtab)
            code = 13, shift = 1;
        if (code == 13) {
            ZK_GridWunschprozente_Zelle_Wechseln(code, shift);
            // Swallows the key, so the grid does not also move the cell or pass the focus on.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace reductions
