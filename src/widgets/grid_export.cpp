/*
 * Writes the chosen columns of a grid to a file, either as an Excel XML workbook or as lines of
 * separated text. Headings and rows pass through one local function, which formats and encodes a
 * line for the chosen kind and hands it to the writer at once, so the whole text is never gathered
 * in memory. The result is that of the final commit.
 */
#include "widgets/grid_export.h"

#include "platform/codec.h"
#include "platform/file_io.h"

namespace widgets {

namespace {

QString csvField(const QString& text, const QString& separator)
{
    // An empty separator is left out of the test, because contains() finds an empty text in every
    // string and all fields would be quoted.
    const bool quote = (!separator.isEmpty() && text.contains(separator)) || text.contains(u'"') || text.contains(u'\n')
                       || text.contains(u'\r');
    if (!quote)
        return text;
    QString q = text;
    // Inner quotes are doubled before the outer ones are added: a"b becomes "a""b".
    q.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

QString excelRow(const QStringList& cells)
{
    QString r = QStringLiteral("<Row>");
    // Escaping keeps < and & in a cell from breaking the XML, and the String type keeps 007 from
    // turning into the number 7.
    for (const QString& c : cells)
        r += QStringLiteral("<Cell><Data ss:Type=\"String\">") + c.toHtmlEscaped() + QStringLiteral("</Data></Cell>");
    return r + QStringLiteral("</Row>\r\n");
}

} // namespace

bool exportGrid(const DataGrid& grid, const QString& path, GridExportKind kind, const std::vector<int>& columns,
                bool withHeadings, const QString& separator)
{
    const DataGridModel& model = *grid.gridModel();
    const int columnCount = grid.gridColumnCount();
    platform::StreamedFileWriter out(path);
    if (!out.ok())
        return false;
    const auto line = [&](const QStringList& cells) {
        if (kind == GridExportKind::Excel) {
            const QByteArray bytes = excelRow(cells).toUtf8();
            out.write(bytes.constData(), bytes.size());
            return;
        }
        QStringList fields = cells;
        // Only Csv quotes its fields; the other text kind joins them as they are.
        if (kind == GridExportKind::Csv)
            for (QString& f : fields)
                f = csvField(f, separator);
        const QByteArray bytes = platform::toCp1252(fields.join(separator) + QStringLiteral("\r\n"));
        out.write(bytes.constData(), bytes.size());
    };
    if (kind == GridExportKind::Excel) {
        const QByteArray head = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                                  "<?mso-application progid=\"Excel.Sheet\"?>\r\n"
                                                  "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                                                  "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\r\n"
                                                  "<Worksheet ss:Name=\"Tabelle1\"><Table>\r\n");
        out.write(head.constData(), head.size());
    }
    if (withHeadings) {
        QStringList captions;
        // Captions count from 0 but cells from 1: column 3 has its caption at index 2 and its text
        // at index 3. A column out of range gives an empty field, so the fields after it keep
        // their places.
        for (int c : columns)
            captions << (c >= 1 && c <= columnCount ? model.columns[std::size_t(c - 1)].caption : QString());
        line(captions);
    }
    const int rows = grid.gridRowCount();
    QStringList cells;
    for (int r = 1; r <= rows; ++r) {
        const std::vector<GridCell>& row = model.rowCells(r);
        cells.clear();
        for (int c : columns)
            cells << (c >= 1 && c < int(row.size()) ? row[std::size_t(c)].text : QString());
        line(cells);
    }
    // The tail closes the elements that the head opened; without it the workbook is not
    // well-formed XML.
    if (kind == GridExportKind::Excel) {
        const QByteArray tail = QByteArrayLiteral("</Table></Worksheet></Workbook>\r\n");
        out.write(tail.constData(), tail.size());
    }
    return out.commit(true);
}

} // namespace widgets
