#include "syndicate/syndicate_grids.h"

#include <QHeaderView>

#include "widgets/data_grid.h"
#include "syndicate/grid_columns.h"

#include <QColor>

#include <algorithm>

namespace syndicate {

namespace {

struct ColumnLook {
    const char* caption;
    int twips;
    int align; // 0 left, 1 right, 2 centre
};

std::vector<ColumnLook> looks(Table table)
{
    switch (table) {
    case Table::Bookings:
        return {{"Jahr", 1200, 0}, {"WO", 300, 0}, {"Kennung", 1200, 0}, {"Bez", 1200, 0}, {"DW", 1200, 0},
                {"Tipps", 1200, 1}, {"V", 300, 2}, {"BKZ", 500, 0}, {"Buchungsdatum", 1200, 0}, {"Buchungszeit", 1200, 0},
                {"Jahr Bis", 1200, 0}, {"WO Bis", 50, 0}, {"Folgewoche", 3000, 0}};
    case Table::Payments:
        return {{"Datum", 1200, 0}, {"Kennung", 1200, 0}, {"Ein- bzw. Auszahlung", 3000, 0}, {"Betrag", 1200, 1},
                {"Gebühren", 1200, 1}};
    case Table::Members:
        return {{"Kennung", 1200, 0}, {"Anrede", 1500, 0}, {"Familienname", 3000, 0}, {"Vorname", 3000, 0},
                {"E-Mail", 3500, 0}, {"Spielvertrag", 500, 2}, {"Altersnachweis", 500, 2}, {"Strasse", 2000, 0}, {"Land", 500, 0},
                {"PLZ", 700, 0}, {"Ort", 3000, 0}, {"Kontostand", 1200, 1}};
    case Table::TipData:
        return {{"Jahr", 700, 0}, {"WO", 500, 0}, {"Bez", 700, 0}, {"DW", 700, 0}, {"Tipps", 700, 1}, {"F", 300, 0},
                {"TR1", 500, 1}, {"TR2", 500, 1}, {"TR3", 500, 1}, {"TR4", 500, 1}, {"Gew.R1", 1400, 1},
                {"Gew.R2", 1400, 1}, {"Gew.R3", 1400, 1}, {"Gew.R4", 1400, 1}, {"Gewinn Ges.", 1400, 1}};
    case Table::DrawData:
        break;
    }
    return {{"Jahr", 1200, 0}, {"WO", 1200, 0}, {"VA Beginn", 3000, 0}, {"VA Ende", 3000, 0}, {"Abgabe", 3000, 0},
            {"Gutschriftsdatum", 3000, 0}, {"JP", 600, 0}, {"1. Rang", 1200, 1}, {"2. Rang", 1200, 1},
            {"3. Rang", 1200, 1}, {"4. Rang", 1200, 1}};
}

bool isCheckColumn(Table table, int i) { return table == Table::Members && (i == 5 || i == 6); }

} // namespace

widgets::ColumnKind inputKind(Table table, const widgets::ColumnKey& key)
{
    using K = widgets::ColumnKind;
    for (const widgets::ColumnKey& date : {columns::kBuchungsdatum, columns::kDatum, columns::kVA_Beginn, columns::kVA_Ende,
             columns::kAbgabedatum, columns::kGutschriftsdatum})
        if (key == date)
            return K::Date;
    if (key == columns::kBuchungszeit)
        return K::Time;
    if (key == columns::kVA_Jahr || key == columns::kVA_Jahr_Bis)
        return K::Year;
    if (key == columns::kVA_Woche || key == columns::kVA_Woche_Bis)
        return K::Week;
    if (key == columns::kAnzTipps)
        return table == Table::Bookings ? K::Decimal : K::Whole; // a booking may take part of a row
    switch (table) {
    case Table::Payments:
        return key == columns::kBetrag || key == columns::kGebühren ? K::Amount : K::Text;
    case Table::Members:
        return key == columns::kKontostand ? K::Amount : K::Text;
    case Table::TipData:
        if (key.text().startsWith(QLatin1String("TrfRang")))
            return K::Whole;
        // Winnings and prizes are never negative.
        return key.text().startsWith(QLatin1String("GewRang")) || key == columns::kGewSumme ? K::Money : K::Text;
    case Table::DrawData:
        return key.text().endsWith(QLatin1String(".Rang")) ? K::Money : K::Text;
    case Table::Bookings:
        break;
    }
    return K::Text;
}

QDate cellDate(const QString& text) { return QDate::fromString(text.trimmed(), QStringLiteral("dd.MM.yyyy")); }

void sortByDate(widgets::DataGrid* grid, Table table, const widgets::ColumnKey& key, Qt::SortOrder order)
{
    const int index = fieldNumber(table, key);
    if (index < 0)
        return;
    auto rows = gridRows(grid, table);
    // A text that is no date sorts after every date, whichever the direction.
    std::stable_sort(rows.begin(), rows.end(), [&](const QStringList& a, const QStringList& b) {
        const QDate x = cellDate(a[index]), y = cellDate(b[index]);
        if (x.isValid() != y.isValid())
            return x.isValid();
        return order == Qt::AscendingOrder ? x < y : y < x;
    });
    fillGrid(grid, table, rows);
}

void setUpColumns(widgets::DataGrid* grid, Table table)
{
    grid->setLockUpdate(true);
    grid->clearColumns();
    const auto& f = fields(table);
    const auto l = looks(table);
    for (size_t i = 0; i < f.size(); ++i) {
        const Qt::Alignment a = l[i].align == 1 ? Qt::AlignRight : l[i].align == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
        const bool check = isCheckColumn(table, static_cast<int>(i));
        // The narrow "WO Bis" column of the design would hide its value; it gets room for it.
        // the captions are spelt in UTF-8 ("Gebühren")
        const QString caption = QString::fromUtf8(l[i].caption);
        grid->addColumn(f[i].key, caption, std::max(l[i].twips, 450),
                        check ? widgets::ColumnKind::CheckBox : inputKind(table, f[i].key), a | Qt::AlignVCenter);
        grid->setColumnEditable(f[i].key, true);
        grid->setColumnHeaderLook(f[i].key, QColor(196, 224, 255), Qt::black, false);
        // Never narrower than its heading, which shows bold while a row is selected.
        grid->widenColumnFor(f[i].key, caption);
    }
    // The search row serves the tables looked up by hand; bookings and tip data are read by week.
    const bool filter = table == Table::Payments || table == Table::Members || table == Table::DrawData;
    grid->setFilterVisible(filter);
    if (filter)
        grid->setFilterLabel(QStringLiteral("Suche:"));
    grid->setHeaderClickSorting(true);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setAlternatingRowColors(true);
    grid->setStyleSheet(QStringLiteral("QTableView { alternate-background-color: rgb(231,247,255); "
                                       "selection-background-color: rgb(255,224,192); selection-color: black; }"));
    grid->setLockUpdate(false);
    grid->refresh();
}

QStringList gridRow(const widgets::DataGrid* grid, Table table, int row)
{
    QStringList cells;
    const auto& f = fields(table);
    for (size_t i = 0; i < f.size(); ++i)
        cells << (isCheckColumn(table, static_cast<int>(i)) ? (grid->cellChecked(row, f[i].key) ? QStringLiteral("1") : QStringLiteral("0"))
                                                            : grid->cellText(row, f[i].key));
    return cells;
}

std::vector<QStringList> gridRows(const widgets::DataGrid* grid, Table table)
{
    std::vector<QStringList> rows;
    for (int r = 1; r <= grid->gridRowCount(); ++r)
        rows.push_back(gridRow(grid, table, r));
    return rows;
}

void setGridRow(widgets::DataGrid* grid, Table table, int row, const QStringList& cells)
{
    const auto& f = fields(table);
    for (size_t i = 0; i < f.size(); ++i) {
        const QString text = i < static_cast<size_t>(cells.size()) ? cells[static_cast<int>(i)] : QString();
        if (isCheckColumn(table, static_cast<int>(i)))
            grid->setCellChecked(row, f[i].key, text.trimmed() == QLatin1String("1"));
        else
            grid->setCellText(row, f[i].key, text);
    }
}

void fillGrid(widgets::DataGrid* grid, Table table, const std::vector<QStringList>& rows, bool append)
{
    grid->setLockUpdate(true);
    if (!append)
        grid->clearRows();
    for (const QStringList& r : rows)
        setGridRow(grid, table, grid->addRow(), r);
    grid->setLockUpdate(false);
    grid->refresh();
}

} // namespace syndicate
