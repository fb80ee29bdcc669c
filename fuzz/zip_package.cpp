// The zip package reader on any file: a refused archive writes nothing, an accepted one writes
// only inside its target folder.
#include "fuzz_target.h"

#include "bettypes/packages.h"

#include <QDir>

// Runs one input as an archive through the package installer and then compares the disk with what
// the installer reported. The archive goes into a freshly emptied ARCHIV folder with the target
// ZIEL beside it, so that whatever turns up elsewhere must come from the unpacking.
KV_FUZZ_TARGET(zip_package)
{
    const QString base = kvfuzz::folder();
    const QString target = base + QStringLiteral("/ARCHIV/ZIEL");
    QDir(base + QStringLiteral("/ARCHIV")).removeRecursively();
    const QString archive = kvfuzz::putFile(QStringLiteral("ARCHIV/FUZZ.ZIP"), kvfuzz::bytesOf(data, size));
    // Listed after the archive is stored, so ARCHIV itself already counts as present.
    const QStringList before = QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    QStringList added;
    // An odd input size passes a password, an even one none, so both ways are reached without
    // spending an input byte.
    const QString message = bettypes::installPackage(archive, target, (size & 1) ? QStringLiteral("geheim") : QString(), &added);
    const int files = int(added.size());

    kvfuzz::check(QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot) == before, "nothing outside the archive folder");
    // Hidden entries are listed too, so a dot file beside the target also fails the check.
    for (const QString& name : QDir(base + QStringLiteral("/ARCHIV")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        kvfuzz::check(name == QLatin1String("FUZZ.ZIP") || name == QLatin1String("ZIEL"), "nothing beside the target folder");
    const auto written = kvfuzz::filesBelow(target);
    if (!message.isEmpty())
        kvfuzz::check(written.empty() && files == 0, "a refused archive writes nothing");
    else
        kvfuzz::check(int(written.size()) <= files, "only the files it counts");
    return 0;
}
