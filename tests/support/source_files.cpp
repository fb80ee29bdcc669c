#include "support/source_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace kvtest {

std::vector<SourceFile> sourceFiles()
{
    const QString root = QStringLiteral(KV_SOURCE_DIR "/src");
    std::vector<SourceFile> out;
    QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            out.push_back({QDir(root).relativeFilePath(path), QString::fromUtf8(f.readAll())});
    }
    return out;
}

} // namespace kvtest
