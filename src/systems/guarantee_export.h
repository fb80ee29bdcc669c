#pragma once
// The guarantee table shown, written to a file: text with a separator, or a worksheet
// that Excel opens (SpreadsheetML). Caption, column headers, rows and the footer.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace systems {

struct ExportTable {
    QString caption;
    QStringList headers;
    std::vector<QStringList> rows;
    QStringList footer;
};

// cp1252 with CR LF, fields joined by the separator.
QByteArray exportText(const ExportTable& table, const QString& separator);
QByteArray exportExcel(const ExportTable& table);

// The path chosen in the save dialog in upper case, a doubled extension reduced to one.
QString exportPath(const QString& chosen, const QString& extension);

} // namespace systems
