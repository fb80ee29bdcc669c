#include "printing/filter_statistics.h"

#include "platform/codec.h"
#include "platform/file_io.h"
#include "platform/print_target.h"
#include "platform/program_folder.h"

#include <algorithm>

namespace printing {

namespace {

const QString kIndent(20, u' ');

int digitAt(const QString& row, int k)
{
    const QChar c = k - 1 < row.size() ? row[k - 1] : QChar(u'0');
    return c.isDigit() ? c.digitValue() : 0;
}

// Weeks per level with fewer (min) or more (max) than n hits of the class digit among the
// positions bk + 1 .. bk + i.
std::array<int, 8> hitCounts(const LevelRows& rows, int bk, int i, int digit, int n, bool min)
{
    std::array<int, 8> cnt{};
    for (int l = 1; l <= 7; ++l)
        for (const QString& row : rows[std::size_t(l)]) {
            int h = 0;
            for (int k = bk + 1; k <= bk + i; ++k)
                h += digitAt(row, k) == digit;
            cnt[std::size_t(l)] += min ? h < n : h > n;
        }
    return cnt;
}

QString zone(const QString& text) { return text.leftJustified(14, u' '); }

QString zoneNumber(int n) { return zone(u' ' + QString::number(n) + u' '); }

} // namespace

LevelRows readLevelRows(int iRang, int iFavoriten)
{
    LevelRows rows;
    // The level files are one set: a write cut short among its renames is completed first.
    platform::settleFilesWrittenTogether(platform::programFolder() + QStringLiteral("/TIPPS/IMPORT"));
    for (int l = 1; l <= 7; ++l) {
        const QString path = platform::programFolder() + QStringLiteral("/TIPPS/IMPORT/RANG%1-RF-NIV-%2-%3FAVX.TXT").arg(iRang).arg(l).arg(iFavoriten);
        const QString text = platform::fromCp1252(platform::readFileAs(path, platform::FileKind::Any).bytes);
        for (QString line : text.split(u'\n', Qt::SkipEmptyParts)) {
            line.remove(u'\r');
            if (!line.isEmpty())
                rows[std::size_t(l)] << line;
        }
    }
    return rows;
}

QStringList filterStatisticsPage(const LevelRows& rows, int bk, int i)
{
    int weeks = 0;
    for (int l = 1; l <= 7; ++l)
        weeks += int(rows[std::size_t(l)].size());
    const QString rule56(56, u'=');
    QStringList p;
    p << kIndent + rule56 << kIndent + QStringLiteral("KV3-Spezial-Filterstatistik für die deutsche 13er-Wette")
      // "für 864 Veranstaltungen im Zeitraum von 32/2004-53/2020.": the number of weeks is that of the files read, not a fixed archive size.
      << kIndent + QStringLiteral("für %1 Veranstaltungen des Archivs.").arg(weeks)
      << kIndent + QStringLiteral("Aufgrund der Filtereingaben bei MIN und MAX wären in so")
      << kIndent + QStringLiteral("vielen Wochen die Ergebnisreihen herausgefiltert worden.")
      << kIndent + QStringLiteral("Unterteilung bzgl. A/B/C-Treffer und nach Quotenniveau.")
      << kIndent + QStringLiteral("Orientierung am Quotenniveau für den 2. Rang (Zwölfer):") << kIndent + rule56 << QString();
    p << kIndent + (bk == 1 ? QStringLiteral(" 1 BK = Auswertung bei (richtiger) Bank auf den höchsten Favoriten")
                            : QStringLiteral("%1= Auswertung mit %1 Bänke auf die höchsten Favoriten").arg(bk));
    p << kIndent + QString::number(i).rightJustified(2, u' ') +
             (i == 1 ? QStringLiteral(" SP = Filterauswahl für das Spiel mit Rangfolge %1").arg(bk + 1)
                     : QStringLiteral(" SP = Filterauswahl für die Spiele mit Rangfolge %1-%2").arg(bk + 1).arg(bk + i));
    p << QString();
    const struct {
        int digit;
        const char* title;
    } classes[] = {{1, "A-Treffer bzw. (G)rundtipps - Favoritensiege"},
                   {0, "B-Treffer bzw. (A)usweichtipps - Unentschieden"},
                   {2, "C-Treffer bzw. (Ü)berraschungen - Aussenseitersiege"}};
    for (const auto& c : classes) {
        p << kIndent + QString::fromUtf8(c.title);
        QString head = kIndent + QStringLiteral("NIVEAU:");
        for (int l = 1; l <= 7; ++l)
            head += QString::number(l).rightJustified(7, u' ');
        p << head << kIndent + QString(56, u'-');
        for (bool min : {true, false}) {
            // A section ends before its second row whose total is 0 or all weeks.
            int boundaries = 0;
            for (int n = 0; n <= i; ++n) {
                const std::array<int, 8> cnt = hitCounts(rows, bk, i, c.digit, n, min);
                int sum = 0;
                QString row = kIndent + (min ? QStringLiteral("MIN.") : QStringLiteral("MAX.")) + QString::number(n).rightJustified(2, u' ') + u':';
                for (int l = 1; l <= 7; ++l) {
                    sum += cnt[std::size_t(l)];
                    row += QString::number(cnt[std::size_t(l)]).rightJustified(7, u' ');
                }
                if (sum == 0 || sum == weeks)
                    ++boundaries;
                if (boundaries < 2)
                    p << row;
            }
            p << kIndent + (min ? QString(56, u'-') : QString(56, u'='));
        }
        p << QString() << QString();
    }
    return p;
}

int limitCount(const QStringList& rows, int nA, int nB, int nC)
{
    int t = 0;
    for (const QString& row : rows) {
        const QString tail = row.mid(9, 4);
        if (tail.count(u'1') == nA && tail.count(u'0') == nB && tail.count(u'2') == nC)
            ++t;
    }
    return t;
}

QStringList limitTablePage(const QStringList& rows, int level)
{
    QStringList p{zone(QStringLiteral("Niveau ")) + u' ' + QString::number(level) + u' '};
    for (int nA = 0; nA <= 4; ++nA) {
        for (int nB = 0; nA + nB <= 4; ++nB) {
            const int nC = 4 - nA - nB;
            p << zoneNumber(nA) + zoneNumber(nB) + zoneNumber(nC) + u' ' + QString::number(limitCount(rows, nA, nB, nC)) + u' ';
        }
        p << QString();
    }
    return p;
}

bool printPages(platform::PrintTarget& t, const std::vector<QStringList>& pages)
{
    t.setUnit(platform::PrintUnit::Twips);
    t.setOrigin(600, 600);
    t.setFont({QStringLiteral("Courier New"), 9, false});
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0) {
            t.newPage();
            t.setCurrentY(0);
        }
        for (const QString& line : pages[p]) {
            t.print(line);
            t.newLine();
            if (t.currentY() + t.textHeight() > t.pageHeight()) {
                t.newPage();
                t.setCurrentY(0);
            }
        }
    }
    return t.endDoc();
}

} // namespace printing
