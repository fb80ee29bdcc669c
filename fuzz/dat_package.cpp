// The .DAT package reader on any file: a refused package writes nothing, an accepted one
// writes only inside its target folder and never more bytes than the package holds.
#include "fuzz_target.h"

#include "bettypes/packages.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {

// Sums the file sizes of the whole tree, hidden files included, and sets the caller's file count
// afresh. A folder that does not exist gives 0 bytes and 0 files.
qint64 bytesBelow(const QString& folder, int& files)
{
    qint64 total = 0;
    files = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        total += QFileInfo(it.next()).size();
        ++files;
    }
    return total;
}

} // namespace

KV_FUZZ_TARGET(dat_package)
{
    const QString base = kvfuzz::folder();
    const QString target = base + QStringLiteral("/PAKET/ZIEL");
    // Files unpacked from an earlier input would count as written by this one.
    QDir(base + QStringLiteral("/PAKET")).removeRecursively();
    const QString package = kvfuzz::putFile(QStringLiteral("PAKET/FUZZ.DAT"), kvfuzz::bytesOf(data, size));
    // Taken after putFile, which creates PAKET again; a list taken before it would differ by that
    // folder alone.
    const QStringList before = QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    const QString message = bettypes::installPackage(package, target);

    kvfuzz::check(QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot) == before, "nothing outside the package folder");
    for (const QString& name : QDir(base + QStringLiteral("/PAKET")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        kvfuzz::check(name == QLatin1String("FUZZ.DAT") || name == QLatin1String("ZIEL"), "nothing beside the target folder");
    int files = 0;
    // An empty message means accepted. The count matters beside the sum, since a refused package
    // that left one empty file would still give 0 bytes.
    const qint64 written = bytesBelow(target, files);
    if (!message.isEmpty())
        kvfuzz::check(files == 0, "a refused package writes nothing");
    kvfuzz::check(written <= qint64(size), "never more bytes than the package holds");
    return 0;
}
