#pragma once
// The packing slip for handing the current draw's syndicate slips in: the list of the tips
// with their bundles and prices (printed twice) and one cover sheet per bundle.
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace syndicate {

struct SlipBundles {
    int slips = 0, count = 0;
    std::array<int, 11> sizes{}; // bundles 1..10
};
// 12 rows a slip, every row on a slip; bundles of at most 50 slips, at most 10 bundles.
SlipBundles bundlesOfRows(const QString& rowCount);

struct PrintedLine {
    QString text;
    double points = 13;
    bool bold = false;
    bool underline = false;
};
using PrintedPage = std::vector<PrintedLine>;

// Rows are tip-data grid rows (cells in the table's field order); those of the current draw count.
PrintedPage packingList(const std::vector<QStringList>& rows);
// The cover sheets of one row, one page a bundle.
std::vector<PrintedPage> coverSheets(const QStringList& row);
// Prints the list twice and the cover sheets on the current printer.
void printPackingSlip(const std::vector<QStringList>& rows);

} // namespace syndicate
