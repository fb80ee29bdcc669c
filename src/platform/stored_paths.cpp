#include "platform/stored_paths.h"

#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/profile_file.h"
#include "platform/program_folder.h"

#include <QRegularExpression>

namespace platform {

QString rebasedStoredValue(const QString& value, const QString& earlier)
{
    QStringList parts = value.split(QLatin1Char(';'));
    for (QString& part : parts) {
        const QString moved = placeInProgramFolder(part, earlier);
        if (!moved.isEmpty())
            part = toStoredPath(moved);
        else if (part.trimmed().startsWith(QLatin1Char('/')))
            part = toStoredFolder(part); // into the program folder itself: so that it follows the folder
    }
    return parts.join(QLatin1Char(';'));
}

bool rewriteEarlierPaths(const QStringList& files, const QString& earlier)
{
    // A value that starts, or has a part that starts, with "/" (after blanks and a quote).
    static const QRegularExpression absoluteValue(QStringLiteral("[=;][ \\t]*[\"']?/"));
    bool ok = true;
    for (const QString& rel : files) {
        if (!rel.endsWith(QStringLiteral(".INI"), Qt::CaseInsensitive))
            continue;
        const QString file = programFolder() + QLatin1Char('/') + rel;
        const FileRead bytes = readLocalFileAs(file, FileKind::Settings);
        if (!bytes.ok() || !QString::fromLatin1(bytes.bytes).contains(absoluteValue))
            continue;
        ProfileWriteBatch batch;
        for (const QString& section : profileSections(file))
            for (const QString& key : profileKeys(section, file)) {
                const QString value = profileGetString(section, key, QString(), file);
                const QString rebased = rebasedStoredValue(value, earlier);
                if (rebased != value)
                    profileWriteString(section, key, rebased, file);
            }
        ok = batch.commit() && ok;
    }
    return ok;
}

QStringList settingsFiles()
{
    const QString ini = resolvePath(programFolder() + QStringLiteral("/INI"));
    QStringList files;
    // Folders and pipes by such a name too: the read door refuses them and the start tells them,
    // rather than pass them over as if nothing were there.
    for (const QString& name : listEntries(ini, QStringLiteral("*.INI"), EntryKind::Both))
        files << fileNameOf(ini) + QLatin1Char('/') + name;
    return files;
}

} // namespace platform
