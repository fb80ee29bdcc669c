#include "syndicate/member_folders.h"

#include "platform/path_resolver.h"
#include "syndicate/syndicate_state.h"
#include "syndicate/syndicate_tables.h"

#include <algorithm>

namespace syndicate {

QString safeFolderName(const QString& name)
{
    QString s;
    for (QChar c : name) {
        static const QString refused = QStringLiteral("/\\:*?\"<>|");
        s += (c.unicode() < 32 || refused.contains(c)) ? QLatin1Char('_') : c;
    }
    while (!s.isEmpty() && (s.endsWith(QLatin1Char('.')) || s.endsWith(QLatin1Char(' '))))
        s.chop(1);
    while (!s.isEmpty() && (s.startsWith(QLatin1Char('.')) || s.startsWith(QLatin1Char(' '))))
        s.remove(0, 1);
    static const QStringList reserved = {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                         QStringLiteral("NUL")};
    const QString upper = s.toUpper();
    const bool device = reserved.contains(upper) ||
                        (upper.size() == 4 && (upper.startsWith(QLatin1String("COM")) || upper.startsWith(QLatin1String("LPT"))) &&
                         upper.at(3).isDigit());
    return device ? s + QLatin1Char('_') : s;
}

QString memberFolderName(const QString& surname, const QString& firstName)
{
    return safeFolderName(surname) + QLatin1Char('_') + safeFolderName(firstName);
}

QStringList memberFolderNames(const QStringList& memberLines)
{
    QStringList names, codes;
    for (const QString& line : memberLines) {
        const QStringList f = splitLine(line);
        names << memberFolderName(f.value(2).trimmed(), f.value(3).trimmed());
        codes << f.value(0).trimmed();
    }
    return distinctNames(names, codes);
}

QStringList distinctNames(const QStringList& names, const QStringList& codes)
{
    auto countOf = [](const QStringList& list, const QString& name) {
        return std::count_if(list.begin(), list.end(), [&](const QString& n) { return n.compare(name, Qt::CaseInsensitive) == 0; });
    };
    QStringList out;
    for (qsizetype i = 0; i < names.size(); ++i)
        out << (countOf(names, names[i]) > 1 ? names[i] + QLatin1Char('_') + safeFolderName(codes.value(i)) : names[i]);
    // Two entries alike in name and code: the later ones are numbered.
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (countOf(out.mid(0, i), out[i]) == 0)
            continue;
        QString numbered;
        for (int n = 2; numbered.isEmpty() || countOf(out, numbered) > 0; ++n)
            numbered = out[i] + QLatin1Char('_') + QString::number(n);
        out[i] = numbered;
    }
    return out;
}

bool createMemberFolders(const QString& name)
{
    if (g_TG_sTGOrdner.isEmpty() || !platform::folderExists(g_TG_sTGOrdner))
        return false;
    // resolveInside refuses anything that would leave the syndicate folder.
    const QString folder = platform::resolveInside(g_TG_sTGOrdner, name);
    if (folder.isEmpty())
        return false;
    const QString docs = platform::resolveInside(folder, QStringLiteral("Dokumente_") + name);
    if (docs.isEmpty())
        return false;
    if (!platform::folderExists(folder))
        platform::createFolder(folder);
    if (!platform::folderExists(docs))
        platform::createFolder(docs);
    return platform::folderExists(docs);
}

} // namespace syndicate
