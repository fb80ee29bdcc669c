/*
 * Turns the games, taken in rank order, into a row of class digits and looks that row up in a text
 * file of sequences. hitClass gives the digit of one game, rankClassRow strings the digits
 * together, and rankClassLookupText formats the row with the line rankClassMatch found. A game
 * without a class adds no digit, which leaves the row shorter than n, and then the file is not
 * read.
 */
#include "evaluation/rank_class_lookup.h"

#include "platform/file_io.h"
#include "platform/path_resolver.h"

namespace evaluation {

QChar hitClass(const QString& signA, const QString& signB, const QString& signC, const QString& result,
               const QString& drawSymbol)
{
    auto sign = [&](const QString& s) {
        const QString t = s.trimmed().toUpper();
        return t == QLatin1String("X") || (!drawSymbol.isEmpty() && t == drawSymbol.toUpper()) ? QStringLiteral("0") : t;
    };
    const QString r = sign(result);
    if (r.isEmpty())
        return {};
    // The order decides when several signs agree with the result: C wins over B, and B over A.
    if (sign(signC) == r)
        return u'2';
    if (sign(signB) == r)
        return u'0';
    if (sign(signA) == r)
        return u'1';
    return {};
}

QString rankClassRow(const std::vector<RankedGame>& rows, int n)
{
    QString row;
    for (int k = 1; k <= n; ++k)
        for (const RankedGame& g : rows)
            if (g.rank == k) {
                if (!g.hitClass.isNull())
                    row += g.hitClass;
                break;
            }
    return row;
}

QString rankClassMatch(const QString& row, const QStringList& lines)
{
    QString match;
    for (const QString& line : lines) {
        const QStringList fields = line.split(u';');
        bool candidate = false;
        // Classes are compared up to the first empty or absent field, so a line may fix only the
        // leading ranks: "7;3;5;2;0" fits every row beginning with "20".
        for (int p = 1; p <= 9; ++p) {
            // Fields: running number, minimum difference, target rows, classes of ranks 1..9.
            if (p + 2 >= fields.size() || fields[p + 2].isEmpty())
                break;
            candidate = row.mid(p - 1, 1) == fields[p + 2];
            if (!candidate)
                break;
        }
        // The loop goes on after a hit, so the last fitting line wins.
        if (candidate)
            match = line;
    }
    return match;
}

QString rankClassLookupText(const QString& row, int n, const QString& folder)
{
    QString match;
    if (row.size() == n) {
        const QString path = platform::resolveInside(folder, QStringLiteral("GTX-FILTER.TXT"));
        if (platform::fileExists(path))
            if (const platform::TextRead text = platform::readCp1252File(path); text.ok())
                match = rankClassMatch(row, text.text.split(QStringLiteral("\r\n")));
    }
    return QStringLiteral("RF-Reihe: ") + row + QStringLiteral("\r\nSequenz: ") + QString(match).replace(u';', u' ');
}

} // namespace evaluation
