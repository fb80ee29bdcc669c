#include "systems/guarantee_export.h"

#include "platform/codec.h"

namespace systems {

QByteArray exportText(const ExportTable& t, const QString& separator)
{
    QString out = t.caption + QStringLiteral("\r\n") + t.headers.join(separator) + QStringLiteral("\r\n");
    for (const QStringList& row : t.rows)
        out += row.join(separator) + QStringLiteral("\r\n");
    out += t.footer.join(separator) + QStringLiteral("\r\n");
    return platform::toCp1252(out);
}

QByteArray exportExcel(const ExportTable& t)
{
    auto row = [](const QStringList& cells) {
        QString r = QStringLiteral("<Row>");
        for (const QString& c : cells)
            r += QStringLiteral("<Cell><Data ss:Type=\"String\">") + c.toHtmlEscaped() + QStringLiteral("</Data></Cell>");
        return r + QStringLiteral("</Row>\r\n");
    };
    QString x = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                               "<?mso-application progid=\"Excel.Sheet\"?>\r\n"
                               "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                               "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\r\n"
                               "<Worksheet ss:Name=\"Garantietabelle\"><Table>\r\n");
    x += row({t.caption}) + row(t.headers);
    for (const QStringList& r : t.rows)
        x += row(r);
    x += row(t.footer) + QStringLiteral("</Table></Worksheet></Workbook>\r\n");
    return x.toUtf8();
}

QString exportPath(const QString& chosen, const QString& extension)
{
    QString p = chosen.toUpper();
    const QString ext = extension.toUpper();
    while (p.endsWith(ext + ext))
        p.chop(ext.size());
    return p;
}

} // namespace systems
