#include "platform/file_io.h"

#include "platform/codec.h"
#include "platform/path_resolver.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

namespace platform {

std::optional<QByteArray> readWholeFile(const QString& path)
{
    QFile file(resolvePath(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    // The new content goes into a temporary file beside the target, which then replaces
    // the target by a rename: readers see the old or the new file, never a part. No
    // fsync: settings are written key by key and a sync per key costs milliseconds; the
    // file system orders the data before a rename that replaces a file.
    QFileInfo target(resolvePath(path));
    if (target.isSymLink())
        target = QFileInfo(target.symLinkTarget());
    if (target.isDir())
        return false;
    QTemporaryFile temp(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    if (!temp.open())
        return false;
    if (temp.write(bytes) != bytes.size() || !temp.flush())
        return false;
    const QFileDevice::Permissions keep = target.exists()
        ? QFile::permissions(target.absoluteFilePath())
        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    temp.setPermissions(keep);
    temp.unsetError();
    temp.close();
    if (temp.error() != QFileDevice::NoError)
        return false; // some file systems report a failed write only when the file closes
    if (::rename(QFile::encodeName(temp.fileName()).constData(),
                 QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        return false;
    temp.setAutoRemove(false);
    return true;
}

QString normalizedToCrLf(const QString& text)
{
    QString out;
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == QLatin1Char('\r')) {
            out += QLatin1String("\r\n");
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (ch == QLatin1Char('\n')) {
            out += QLatin1String("\r\n");
        } else {
            out += ch;
        }
    }
    return out;
}

std::optional<QString> readCp1252File(const QString& path)
{
    const std::optional<QByteArray> bytes = readWholeFile(path);
    if (!bytes)
        return std::nullopt;
    return normalizedToCrLf(fromCp1252(*bytes));
}

bool writeCp1252File(const QString& path, const QString& text)
{
    return writeFileAtomically(path, toCp1252(text));
}

} // namespace platform
