/*
 * Shows stored simulation rows in a sixteen-column grid and lets the user clear or print them. The
 * tab-separated texts in the reduction state are the source: fillFromStoredRows() splits them into
 * cells, gridLines() reads the cells back, and printing works on those lines. One column table
 * sets the order for all of this, and the columns are created the first time the grid is prepared.
 */
#include "reductions/simulation_grid.h"

#include "core/recent_tips.h"
#include "reductions/panel_support.h"
#include "reductions/random_reduction.h"
#include "reductions/simulation_print.h"
#include "platform/print_target.h"
#include "widgets/control_tags.h"
#include "reductions/grid_columns.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

namespace reductions {

namespace {

struct SimulationColumn {
    const widgets::ColumnKey& key;
    const char* caption;
    int width;
};

// The order is a contract: stored rows are split by it, and simulationPrintLines() picks cells by
// its positions counted from 1, such as 3 for kDIFF and 11 for kTRF13.
const SimulationColumn kSimulationColumns[16] = {
    {columns::kINDEX, "INDEX", 1000}, {columns::kSQ_9ER, "9SQ", 500}, {columns::kDIFF, "D", 250},      {columns::kABD13, "13", 450},
    {columns::kABD12, "12", 600},     {columns::kABD11, "11", 700},   {columns::kABD10, "10", 750},    {columns::kABDSU, "Gesamt", 750},
    {columns::kABDPRZ, "Abd", 800},   {columns::kABWPRZ, "Abw", 800}, {columns::kTRF13, "13", 300},    {columns::kTRF12, "12", 300},
    {columns::kTRF11, "11", 300},     {columns::kTRF10, "10", 300},   {columns::kTRF9, "9", 400},      {columns::kTRF8, "8", 400},
};

} // namespace

SimulationGrid::SimulationGrid(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("simulationGrid"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    const QStyle::StandardPixmap pictures[3] = {QStyle::SP_CustomBase, QStyle::SP_DialogDiscardButton,
                                                QStyle::SP_FileDialogDetailedView};
    const char* hints[3] = {"", "0,Alle Simulationszeilen löschen", "0,Simulationszeilen drucken"};
    // Starts at 1 because the button numbers do; the entries at index 0 of both arrays are
    // fillers.
    for (int i = 1; i <= 2; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("cmdDiverserButton_") + QString::number(i));
        b->setIcon(style()->standardIcon(pictures[i]));
        widgets::setTag(b, QString::fromUtf8(hints[i]));
        buttons_.set(i, b);
        top->addWidget(b);
    }
    top->addStretch(1);
    layout->addLayout(top);
    caption_ = new QLabel(QStringLiteral("Ergebnis Zufallskürzung"), this);
    layout->addWidget(caption_);
    grid_ = new widgets::DataGrid(this);
    grid_->setObjectName(QStringLiteral("gridBrevalonSimulation"));
    widgets::setTag(grid_, QStringLiteral("-4,Tabelle mit dem Ergebnis der Zufallskürzung"));
    layout->addWidget(grid_, 1);
    // Mouse events of a Qt scroll area arrive at its viewport, so the filter is set there and not
    // on the grid.
    grid_->viewport()->installEventFilter(this);
    connect(buttons_(1), &QPushButton::clicked, this, [this] { ZK_GridSimulation_Löschen(); });
    connect(buttons_(2), &QPushButton::clicked, this, [this] { ZK_GridSimulation_Drucken(); });
}

bool SimulationGrid::eventFilter(QObject* watched, QEvent* event)
{
    // The event type first: the grid may be in its destructor.
    if (event->type() == QEvent::MouseButtonDblClick && watched == grid_->viewport())
        emit hideWanted();
    // The double click is passed on, so the grid still handles it.
    return QWidget::eventFilter(watched, event);
}

void SimulationGrid::ZK_GridSimulation_Einrichten()
{
    auto* grid = grid_;
    QFont bold = grid->font();
    bold.setBold(true);
    grid->setFont(bold);
    const QColor header(216, 228, 248);
    for (const SimulationColumn& c : kSimulationColumns) {
        const widgets::ColumnKey& key = c.key;
        grid->addColumn(key, QString::fromLatin1(c.caption), c.width, widgets::ColumnKind::Text,
                        key == columns::kINDEX ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        grid->setColumnHeaderLook(key, header, QColor(), true);
        const bool coloured = key == columns::kTRF9 || key == columns::kTRF8;
        // 12640511 is 0xC0E0FF, the same orange that paintResults() uses.
        grid->setColumnBackColor(key, coloured ? winColour(12640511) : winColour(kWinInfoBack));
    }
    // Hidden but still filled: the printout finds the group of a row by the start of this cell.
    grid->setColumnVisible(reductions::columns::kINDEX, false);
}

void SimulationGrid::ZK_GridSimulation_Vorbereiten()
{
    grid_->setVisible(true);
    // Guards the set-up, which adds all sixteen columns at each call.
    if (grid_->gridColumnCount() == 0)
        ZK_GridSimulation_Einrichten();
    grid_->clearRows();
}

void SimulationGrid::fillFromStoredRows()
{
    ZK_GridSimulation_Vorbereiten();
    auto* grid = grid_;
    grid->setLockUpdate(true);
    // Counts from 1; the first empty text ends the list, so rows after a gap are not shown.
    for (int n = 1; n <= 10000 && !g_ZK_sSimErgebnis[std::size_t(n)].isEmpty(); ++n) {
        const QStringList cells = g_ZK_sSimErgebnis[std::size_t(n)].split(QLatin1Char('\t'));
        const int row = grid->addRow();
        // A short row leaves its last cells unset, and cells past the sixteenth are dropped.
        for (int c = 0; c < 16 && c < cells.size(); ++c)
            grid->setCellText(row, kSimulationColumns[c].key, cells.at(c));
        if (cells.size() > 1 && cells.at(1) == QLatin1String("SUM"))
            grid->setRowBackColor(row, winColour(kButtonFace));
    }
    grid->setLockUpdate(false);
    grid->refresh();
}

void SimulationGrid::clearShownRows() { grid_->clearRows(); }

void SimulationGrid::ZK_GridSimulation_Löschen()
{
    grid_->clearRows();
    // Wipes the stored texts and their count too, unlike clearShownRows(), so a later fill finds
    // nothing.
    for (QString& row : g_ZK_sSimErgebnis)
        row.clear();
    g_ZK_iSimErgebnisAnzahl = 0;
}

std::vector<QStringList> SimulationGrid::gridLines() const
{
    std::vector<QStringList> lines;
    const auto* grid = grid_;
    for (int r = 1; r <= grid->gridRowCount(); ++r) {
        QStringList cells;
        for (const SimulationColumn& c : kSimulationColumns)
            cells << grid->cellText(r, c.key);
        lines.push_back(cells);
    }
    return lines;
}

void SimulationGrid::ZK_GridSimulation_Drucken()
{
    // Takes the lines from the grid, so after clearShownRows() only the headings, filter lines and
    // zero sums are printed.
    const QStringList lines = simulationPrintLines(gridLines(), g_TIPP_sAktTippOhnePfad);
    auto target = platform::openPrinter(QStringLiteral("Simulationen mit der Brevalonkürzung"));
    if (target)
        printSimulationLines(*target, lines);
}

} // namespace reductions
