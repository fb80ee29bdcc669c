#include "platform/shell.h"

#include "platform/path_resolver.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::function<bool(const QString&)>& opener()
{
    static std::function<bool(const QString&)> f;
    return f;
}

} // namespace

bool openDocument(const QString& path)
{
    const QString local = resolvePath(path);
    if (opener())
        return opener()(local);
    if (!QFileInfo::exists(local))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(local));
}

void setDocumentOpenerForTest(std::function<bool(const QString&)> f)
{
    opener() = std::move(f);
}

QString homeTrashFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.startsWith(QLatin1Char('/')) ? data + QStringLiteral("/Trash") : QString();
}

namespace {

// A trash where desktops keep one (freedesktop.org): the home's, or a ".Trash-<uid>" or
// ".Trash/<uid>" at the top of another disk.
bool isTrashFolder(const QString& folder)
{
    const QFileInfo info(folder);
    const QString uid = QString::number(::getuid());
    if (info.canonicalFilePath() == QFileInfo(homeTrashFolder()).canonicalFilePath())
        return true;
    return info.fileName() == QStringLiteral(".Trash-") + uid
        || (info.fileName() == uid && QFileInfo(info.absolutePath()).fileName() == QStringLiteral(".Trash"));
}

bool present(const QString& local)
{
    struct stat st;
    return ::lstat(QFile::encodeName(local).constData(), &st) == 0;
}

} // namespace

TrashResult moveToTrash(const QString& path)
{
    const QString local = resolvePath(path);
    if (!present(local))
        return TrashResult::Missing;
    // Qt's move reports success when it cannot make the home's trash and puts the file into
    // "files" of the working folder instead: the trash is made here first.
    const QString trash = homeTrashFolder();
    if (trash.isEmpty())
        return TrashResult::NoTrash;
    // The trash is the user's alone (0700), as the desktop makes it; the folders above it as usual.
    const QFile::Permissions own = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    if (QDir().mkpath(QFileInfo(trash).absolutePath()))
        for (const QString& made : {trash, trash + QStringLiteral("/files"), trash + QStringLiteral("/info")})
            if (!QFileInfo(made).isDir())
                QDir().mkdir(made, own);
    if (!QFileInfo(trash + QStringLiteral("/files")).isDir() || !QFileInfo(trash + QStringLiteral("/info")).isDir())
        return TrashResult::NoTrash;
    QString trashed;
    if (!QFile::moveToTrash(local, &trashed))
        return TrashResult::NotArrived;
    const QFileInfo where(trashed);
    const QString trashOf = QFileInfo(where.absolutePath()).absolutePath();
    if (!trashed.isEmpty() && !present(local) && present(trashed) && QFileInfo(where.absolutePath()).fileName() == QStringLiteral("files")
        && isTrashFolder(trashOf))
        return TrashResult::Done;
    // Somewhere that is no trash: back to its place, with the note Qt wrote beside it.
    if (!trashed.isEmpty() && present(trashed) && !present(local) && ::rename(QFile::encodeName(trashed).constData(), QFile::encodeName(local).constData()) == 0)
        QFile::remove(trashOf + QStringLiteral("/info/") + where.fileName() + QStringLiteral(".trashinfo"));
    return TrashResult::NotArrived;
}

QString specialFolder(SpecialFolder which)
{
    QStandardPaths::StandardLocation location = QStandardPaths::HomeLocation;
    if (which == SpecialFolder::Desktop)
        location = QStandardPaths::DesktopLocation;
    else if (which == SpecialFolder::Documents)
        location = QStandardPaths::DocumentsLocation;
    QString folder = QStandardPaths::writableLocation(location);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace platform
