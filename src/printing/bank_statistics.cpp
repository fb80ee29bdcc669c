#include "printing/bank_statistics.h"

#include "core/read_failure.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "platform/codec.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/print_target.h"
#include "platform/program_folder.h"

namespace printing {

namespace {

// Print zones every 14 characters, as the old printer's comma gave them.
QString toNextZone(const QString& s) { return s.leftJustified((s.size() / 14 + 1) * 14, u' '); }

// A number printed by itself: a blank for the sign before it and a blank after it.
QString bare(int n) { return (n < 0 ? QString() : QStringLiteral(" ")) + QString::number(n) + u' '; }

void addRange(RangeTable& t, int h)
{
    for (int d = 0; d <= 5; ++d)
        for (int l = d; l <= 5; ++l)
            if (d <= h && h <= l)
                ++t[d][l];
}

} // namespace

RangeTable homeWinTheory()
{
    RangeTable t{};
    for (int c = 0; c < 243; ++c) {
        int h = 0;
        for (int v = c, k = 0; k < 5; ++k, v /= 3)
            h += v % 3 == 1 ? 1 : 0;
        addRange(t, h);
    }
    return t;
}

std::vector<QStringList> bankStatisticsPages(const std::vector<QString>& rows)
{
    const RangeTable theory = homeWinTheory();
    const double events = double(rows.size());
    std::vector<QStringList> pages;
    for (int a = 1; a <= 6; ++a)
        for (int b = a + 1; b <= 7; ++b) {
            QStringList page{toNextZone(QStringLiteral("          Bänke auf ") + bare(a)) + bare(b)};
            RangeTable observed{};
            for (const QString& r : rows) {
                if (r[a - 1] != u'1' || r[b - 1] != u'1')
                    continue;
                int h = 0;
                for (int g = 1; g <= 7; ++g)
                    h += g != a && g != b && r[g - 1] == u'1' ? 1 : 0;
                addRange(observed, h);
            }
            for (int d = 0; d <= 5; ++d) {
                for (int l = d; l <= 5; ++l) {
                    const double expected = theory[d][l] / 243.0 * events;
                    const QString ratio = expected > 0 ? core::Format(observed[d][l] / expected, u"0.00") : QStringLiteral("-");
                    page << toNextZone(QStringLiteral("          ") + bare(d) + bare(l)) +
                                QString::number(observed[d][l]).rightJustified(4) + u' ' +
                                QString::number(theory[d][l]).rightJustified(4) + u' ' +
                                core::Format(expected, u"#000").rightJustified(5) + u' ' + ratio;
                }
                page << QString();
            }
            pages.push_back(page);
        }
    return pages;
}

std::optional<std::vector<QString>> readBankResults(QString& sFehler)
{
    const QString path = platform::programFolder() + QStringLiteral("/TIPPS/IMPORT/857-VA.TXT");
    const platform::FileRead bytes = platform::readFileAs(path, platform::FileKind::Any);
    if (bytes.failedThere()) {
        sFehler = QStringLiteral("Die Ergebnisdatei\r\n") + platform::displayPath(path) + QStringLiteral("\r\n") + core::readFailureCause(bytes);
        return std::nullopt;
    }
    if (!bytes.ok()) {
        // No step of the program writes this file: the message says what it holds and where
        // the rows of the archive are at hand.
        sFehler = QStringLiteral("Die Ergebnisdatei\r\n") + platform::displayPath(path)
                  + QStringLiteral("\r\nfehlt. Die Bankenstatistik liest dort je Veranstaltung eine Zeile, deren erste 13 Zeichen\r\n"
                                   "die Ergebnisse der Spiele 1 bis 13 sind (0, 1 oder 2).\r\n\r\n"
                                   "Das Programm legt diese Datei nicht selbst an. Die Ergebniszeilen des Archivs schreibt\r\n"
                                   "'Prognosen-Auswertung' im Spielplan-Fenster in die Datei DE13-GEWZHL.TXT des\r\n"
                                   "Spielplan-Ordners; kopieren Sie deren vollständige Zeilen unter diesem Namen dorthin.");
        return std::nullopt;
    }
    QString text = platform::fromCp1252(bytes.bytes);
    text.replace(platform::kCrLf, QStringLiteral("\n"));
    std::vector<QString> rows;
    int n = 0;
    for (const QString& line : text.split(u'\n')) {
        ++n;
        if (line.trimmed().isEmpty())
            continue;
        const QString row = line.left(13);
        const bool ok = row.size() == 13 && std::all_of(row.begin(), row.end(), [](QChar c) { return c >= u'0' && c <= u'2'; });
        if (!ok) {
            sFehler = QStringLiteral("Zeile %1 der Ergebnisdatei 857-VA.TXT beginnt nicht mit 13 Ergebnissen (0, 1 oder 2).").arg(n);
            return std::nullopt;
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace printing

bool SPIELPLAN_Bankenstatistik_Drucken(platform::PrintTarget& t)
{
    QString fehler;
    const auto rows = printing::readBankResults(fehler);
    if (!rows) {
        t.abort();
        yvMsgBoxText(fehler, vbExclamation, QStringLiteral("Bankenstatistik"));
        return false;
    }
    t.setUnit(platform::PrintUnit::Twips);
    t.setFont({QStringLiteral("Courier New"), 14});
    for (const QStringList& page : printing::bankStatisticsPages(*rows)) {
        for (const QString& line : page)
            t.printLine(line);
        t.newPage();
        t.setCurrentY(0);
    }
    return t.endDoc();
}
