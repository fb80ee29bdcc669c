#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {

QString& overrideFolder()
{
    static QString folder;
    return folder;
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
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    // Asked at every file access: the cleaned forms are kept, not worked out again.
    const QString fromEnv = qEnvironmentVariable("KELVORA_ORDNER");
    if (!fromEnv.isEmpty()) {
        static QString lastEnv, lastFolder;
        if (fromEnv != lastEnv) {
            lastFolder = clean(fromEnv);
            lastEnv = fromEnv;
        }
        return lastFolder;
    }
    if (QCoreApplication::instance()) {
        static const QString exeFolder = clean(QCoreApplication::applicationDirPath());
        return exeFolder;
    }
    return clean(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
}

void setProgramFolder(const QString& folder)
{
    overrideFolder() = folder.isEmpty() ? QString() : clean(folder);
}

} // namespace platform
