/*
 * Builds a table of tip rows with its buttons and turns what the user does there into signals,
 * without deleting or saving anything itself. The grid is given a callback that reads a record
 * from the table when a row is needed, so the rows are not copied into it. The column order set up
 * first and the cell numbers filled later must agree. Clicks and menu items of the save command
 * end in one signal that differs only by its key.
 */
#include "tipfiles/import_table_panel.h"

#include "core/numbers.h"
#include "tipfiles/grid_columns.h"
#include "tipfiles/list_helpers.h"
#include "widgets/data_grid.h"
#include "widgets/popup_menu.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tipfiles {

void setUpImportRowGrid(widgets::DataGrid* grid)
{
    // The order of adding fixes the column numbers that showImportRows fills: 1 the row number, 2
    // a narrow column without a heading, 3 to 17 the games, 18 the position number.
    grid->clearColumns();
    grid->addColumn(columns::kReihennr, QStringLiteral("Reihe"), 900, widgets::ColumnKind::Text, Qt::AlignRight | Qt::AlignVCenter);
    grid->addColumn(columns::kZW0, QString(), 75);
    // Only the last digit heads a game's narrow column: game 10 shows "0", game 15 shows "5".
    for (int g = 1; g <= 15; ++g)
        grid->addColumn(widgets::ColumnKey::numberedFirst(g, u"Tipp"), QString::number(g % 10), 205, widgets::ColumnKind::Text,
                        Qt::AlignCenter);
    grid->addColumn(columns::kPosNr, QStringLiteral("PosNr"), 900, widgets::ColumnKind::Text, Qt::AlignRight | Qt::AlignVCenter);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Whole rows have to be selected, because selectedGridRows asks the selection model for
    // complete rows; single selected cells would give none.
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
}

QString showImportRows(widgets::DataGrid* grid, const ImportTable& table, bool preview)
{
    // Record r of the table's file for row r.
    const ImportTable* t = &table;
    // The callback keeps the address of the table, not a copy, so the table must outlive its use
    // by the grid. The row count is fixed here: after rows are added or removed, the rows must be
    // shown again.
    grid->setVirtualRows(table.count(), [t, grid](int row, std::vector<widgets::GridCell>& cells) {
        // A search reads one column of many rows: only that cell is filled.
        const int only = grid->gridModel()->searchColumn();
        const auto wanted = [only](int c) { return only == 0 || only == c; };
        ImportRecord rec;
        // Index 0 stays unused here, so columns 1 to 18 need 19 cells.
        cells.assign(19, widgets::GridCell{});
        if (wanted(1))
            cells[1].text = QString::number(row);
        // The row number comes from the row itself, so a search in column 1 costs no file access.
        // If the read fails, the row keeps its number and its other cells stay empty.
        if (only == 1 || !t->read(row, rec))
            return;
        // Signs count from 0 and game columns start at 3: game 1 goes from sReihe[0] to cell 3,
        // game 15 from sReihe[14] to cell 17. A blank sign becomes an empty text.
        for (int g = 1; g <= 15; ++g)
            if (wanted(2 + g))
                cells[2 + g].text = QString(QLatin1Char(rec.sReihe[g - 1])).trimmed();
        if (wanted(18))
            cells[18].text = QString::number(rec.nPosNr);
    });
    const int n = table.count();
    // A single row gets the singular without the remark on multiple tips, preview or not; zero
    // rows take the plural.
    const QString unit = n == 1 ? QStringLiteral("Tippreihe")
                         : preview ? QStringLiteral("Tippreihen (Mehrfachtipps sind möglich)")
                                   : QStringLiteral("Tippreihen (Mehrfachtipps unmöglich)");
    return core::Format(n, u"#,##0") + u' ' + unit;
}

ImportTablePanel::ImportTablePanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frameTippreihenImport"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0); // a column of the window as before
    gridTippreihenImport_ = named(new widgets::DataGrid(this), QStringLiteral("gridTippreihenImport"));
    txtTippreihenImportAnzahlReihen_ = named(new QLineEdit(this), QStringLiteral("txtTippreihenImportAnzahlReihen"),
                                              QStringLiteral("Anzahl der Tippreihen dieses Tipps"));
    txtTippreihenImportAnzahlReihen_->setReadOnly(true);
    cmdTippreihenImportLöschen_ = named(new QPushButton(QStringLiteral("&Löschen"), this), QStringLiteral("cmdTippreihenImportLöschen"),
                                        QStringLiteral("Tippdatei löschen - löschen mehrerer Tipps ist möglich"));
    cmdImportTippSpeichern_ = named(new QPushButton(QStringLiteral("Tipp-Import-Tabelle.: Tippreihen speichern"), this),
                                    QStringLiteral("cmdImportTippSpeichern"),
                                    QStringLiteral("Die Tippreihen aus der Importtabelle als TIPP-Datei speichern (oder TXT/CSV)"));
    cmdBeenden_ = named(new QPushButton(QStringLiteral("Schli&eßen"), this), QStringLiteral("cmdBeenden"),
                        QStringLiteral("Programm beenden - Rückkehr ins Menü"));
    for (QWidget* w : std::initializer_list<QWidget*>{gridTippreihenImport_, txtTippreihenImportAnzahlReihen_, cmdTippreihenImportLöschen_,
                                                      cmdImportTippSpeichern_, cmdBeenden_})
        column->addWidget(w);
    setUpImportRowGrid(gridTippreihenImport_);
    // Installed only once the grid pointer is set, since eventFilter compares against it.
    gridTippreihenImport_->installEventFilter(this);

    // The save menu; a plain click saves a new tip.
    auto* menu = new widgets::PopupMenu(cmdImportTippSpeichern_);
    const std::pair<const char*, const char*> items[] = {
        {"mnuSpeichern", "Speichern"},
        {"mnuSpeichernOhneKomma", "Speichern als TXT-Datei ohne Komma-Trennung"},
        {"mnuSpeichernMitKomma", "Speichern als CSV-Datei mit Komma-Trennung (WESTLOTTO)"},
        {"mnuSpeichernClipboardTXT", "Die Zwischenablage mit den Tipps im TXT-Format (ohne Komma-Trennung) befüllen"},
        {"mnuSpeichernClipboardCSV", "Die Zwischenablage mit den Tipps im CSV-Format (mit Komma-Trennung) befüllen"},
        {"mnuSpeichernClipboardMB", "Die Zwischenablage mit den Tipps im MarathonBet-Format befüllen"},
        {"mnuSpeichernClipboard1X", "Die Zwischenablage mit den Tipps im 1XBET 'Toto 15'-Format ablegen"}};
    for (const auto& [key, caption] : items) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(key));
        // The key is copied into the lambda, which is still called long after the loop and its
        // array are gone.
        widgets::connectMenuItem(a, this, [this, k = QString::fromLatin1(key)] { emit saveChosen(k); });
    }
    // Without this policy Qt would not emit the signal connected next. Its point is relative to
    // the button, hence the mapping to screen coordinates for the menu.
    cmdImportTippSpeichern_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cmdImportTippSpeichern_, &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint& p) { menu->popup(cmdImportTippSpeichern_->mapToGlobal(p)); });

    connect(cmdTippreihenImportLöschen_, &QPushButton::clicked, this, &ImportTablePanel::deleteClicked);
    connect(cmdImportTippSpeichern_, &QPushButton::clicked, this, [this] { emit saveChosen(QStringLiteral("mnuSpeichern")); });
    connect(cmdBeenden_, &QPushButton::clicked, this, &ImportTablePanel::closeClicked);
}

// Hides QWidget::show() for callers holding an ImportTablePanel; they make the panel itself
// visible with setVisible(true).
void ImportTablePanel::show(const ImportTable& table)
{
    txtTippreihenImportAnzahlReihen_->setText(showImportRows(gridTippreihenImport_, table, false));
    cmdTippreihenImportLöschen_->setEnabled(table.count() > 0);
    cmdImportTippSpeichern_->setEnabled(table.count() > 0);
}

std::set<int> ImportTablePanel::selectedRows() const
{
    const std::vector<int> rows = selectedGridRows(gridTippreihenImport_);
    // The set drops the order of selection: rows picked as 5, 2, 9 come back as 2, 5, 9.
    return std::set<int>(rows.begin(), rows.end());
}

void ImportTablePanel::focusRows()
{
    gridTippreihenImport_->setFocus();
}

bool ImportTablePanel::eventFilter(QObject* watched, QEvent* event)
{
    // The event type is tested before the cast, which is valid only for key events. Returning true
    // keeps the Delete key from the grid's own handling; everything else passes on.
    if (watched == gridTippreihenImport_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        emit deleteKeyPressed();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tipfiles
