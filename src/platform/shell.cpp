#include "platform/shell.h"

#include "platform/path_resolver.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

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

bool moveToTrash(const QString& path)
{
    const QString local = resolvePath(path);
    if (!QFileInfo::exists(local))
        return false;
    return QFile::moveToTrash(local);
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
