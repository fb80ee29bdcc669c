#include "systems/guarantee_export.h"

#include "core/message_box.h"
#include "core/typed_names.h"
#include "platform/codec.h"
#include "platform/file_dialog.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"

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

ExportTable exportTableOf(const QString& caption, const QString& headerCaption, const std::vector<TableRow>& rows,
                          const std::array<QString, kMaxRanks + 1>& footer, const QString& footerCases, int shownRanks)
{
    ExportTable t;
    t.caption = caption;
    t.headers << headerCaption;
    t.footer << QStringLiteral("GAR:");
    for (int r = 1; r <= shownRanks; ++r) {
        t.headers << (r == 1 ? QStringLiteral("1.R.") : QString::number(r) + QStringLiteral(". Rang"));
        t.footer << footer[std::size_t(r)];
    }
    t.headers << QStringLiteral("Fälle") << QStringLiteral("in %");
    t.footer << footerCases << QStringLiteral("100,00%");
    for (const TableRow& row : rows) {
        QStringList cells{row.header};
        for (int r = 1; r <= shownRanks; ++r)
            cells << row.ranks[std::size_t(r)];
        cells << row.count << row.percent;
        t.rows.push_back(cells);
    }
    return t;
}

void exportGuaranteeTable(QWidget* parent, const QString& sFormat, const QString& separator, const QString& folder,
                          const QString& name, const ExportTable& table)
{
    const bool excel = sFormat == QLatin1String("Excel");
    const QString ext = excel ? QStringLiteral(".XLS") : QStringLiteral(".TXT");
    platform::FileDialogRequest request;
    request.save = true;
    request.title = QStringLiteral("Garantie-Tabelle ins ") + sFormat + QStringLiteral("-Format exportieren");
    request.filter = QStringLiteral("*") + ext + QStringLiteral("|*") + ext + u'|';
    request.startFolder = folder;
    request.fileName = name + (excel ? QStringLiteral("-Garantietabelle.xls") : QStringLiteral("-Garantietabelle.txt"));
    core::checkTypedName(request);
    const QString chosen = platform::askFileName(request, parent);
    if (chosen.isEmpty())
        return;
    const QString path = exportPath(chosen, ext);
    // The stored form is upper-cased; a person reads the path as it lies on the disk.
    const QString shown = platform::displayPath(path);
    if (platform::fileExists(path)
        && yvMsgBoxText(QStringLiteral("Die Datei ") + shown + QStringLiteral(" besteht bereits!\r\n"
                                                                             "Soll sie wirklich überschrieben werden?"),
                        vbYesNo | vbDefaultButton2, QStringLiteral("Sicherheitsabfrage vor Überschreibung"))
            == vbNo)
        return;
    const QByteArray bytes = excel ? exportExcel(table) : exportText(table, separator);
    const QString title = QStringLiteral("Export ins ") + sFormat + QStringLiteral("-Format");
    if (!platform::writeFileAtomically(path, bytes)) {
        yvMsgBoxText(QStringLiteral("Die Garantietabelle konnte nicht exportiert werden:\r\n") + shown, vbOKOnly, title);
        return;
    }
    // "Garantietabelle wurden exportiert": one table, so the verb is singular.
    yvMsgBoxText(QStringLiteral("Garantietabelle wurde exportiert\r\nGespeichert wurden alle Tabelleninhalte im ") + sFormat
                     + QStringLiteral("-Format in der Datei:\r\n") + platform::displayPath(path),
                 vbOKOnly, title);
}

} // namespace systems
