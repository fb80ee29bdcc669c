/*
 * Settles which folder holds the player's files: one that was set wins, then the environment
 * variable, then the default in the user's data folder. These paths go through clean(), which
 * makes them absolute, so callers can append '/' and a relative name.
 */
#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

namespace {

// The folder set by the program or a test, and the cleaned form of the folder the
// environment names: asked at every file access, so it is not worked out again.
struct FolderChoice {
    QString set;
    QString lastEnv;
    QString lastFolder;
};

FolderChoice& folderChoice()
{
    static FolderChoice c;
    return c;
}

QString clean(const QString& folder)
{
    QString path = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    if (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

QString programFolder()
{
    FolderChoice& c = folderChoice();
    if (!c.set.isEmpty())
        return c.set;
    const QString fromEnv = qEnvironmentVariable("KELVORA_ORDNER");
    if (!fromEnv.isEmpty()) {
        // Cleaned again only when the variable's text changes, so a relative name stays tied to
        // the working folder of the call that first saw it.
        if (fromEnv != c.lastEnv) {
            c.lastFolder = clean(fromEnv);
            c.lastEnv = fromEnv;
        }
        return c.lastFolder;
    }
    static const QString byDefault = defaultProgramFolder();
    return byDefault;
}

QString defaultProgramFolder()
{
    QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return clean(data + QStringLiteral("/KelvoraIII"));
}

bool programFolderFromEnvironment()
{
    return !qEnvironmentVariable("KELVORA_ORDNER").isEmpty();
}

QString executableFolder()
{
    // applicationDirPath() needs the application object; before that exists, the link
    // /proc/self/exe leads to the executable's folder.
    if (QCoreApplication::instance())
        return clean(QCoreApplication::applicationDirPath());
    return clean(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
}

QString shippedDataFolder()
{
    return executableFolder() + QLatin1Char('/') + kShippedDataFolderName;
}

void setProgramFolder(const QString& folder)
{
    // Empty means "nothing set" to programFolder(), which then asks the environment before the
    // default.
    folderChoice().set = folder.isEmpty() ? QString() : clean(folder);
}

} // namespace platform
