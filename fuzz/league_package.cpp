// The league package KV3-LIGEN.DAT on any text: it writes only into the standard league
// folder, and a refused package is kept and has written nothing.
#include "fuzz_target.h"

#include "fixtures/league_files.h"

#include <QDir>

KV_FUZZ_TARGET(league_package)
{
    kvfuzz::useBetType(13);
    const QString base = kvfuzz::folder();
    QDir(base + QStringLiteral("/SPIELPLAN/KV3-LIGEN")).removeRecursively();
    const QByteArray bytes = kvfuzz::bytesOf(data, size);
    kvfuzz::putFile(QStringLiteral("SPIELPLAN/KV3-LIGEN/KV3-LIGEN.DAT"), bytes);
    const auto outside = kvfuzz::filesBelow(base + QStringLiteral("/SPIELPLAN/DE13"));
    const auto topLevel = QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    SPIELPLAN_Ligenpaket_Entpacken();

    kvfuzz::check(QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot) == topLevel, "nothing beside the folders");
    kvfuzz::check(kvfuzz::filesBelow(base + QStringLiteral("/SPIELPLAN/DE13")) == outside, "nothing in another folder");
    const auto inside = kvfuzz::filesBelow(base + QStringLiteral("/SPIELPLAN/KV3-LIGEN"));
    const auto package = inside.find(QStringLiteral("KV3-LIGEN.DAT"));
    if (package != inside.end() && package->second == bytes)
        kvfuzz::check(inside.size() == 1, "a refused package writes nothing");
    return 0;
}
