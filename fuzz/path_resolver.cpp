// The path resolver on any path: names from outside never lead out of their folder.
#include "fuzz_target.h"

#include "platform/path_resolver.h"

KV_FUZZ_TARGET(path_resolver)
{
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString folder = kvfuzz::folder() + QStringLiteral("/INI");
    const QString inside = platform::resolveInside(QStringLiteral("<KV3-ORDNER>\\INI\\"), name);
    kvfuzz::check(inside.isEmpty() || inside.startsWith(folder + QLatin1Char('/')), "inside its folder");
    const QString local = platform::resolvePath(QStringLiteral("<KV3-ORDNER>\\") + name);
    platform::normalizedPath(name);
    const QString stored = platform::toStoredPath(local);
    platform::fromStoredPath(stored);
    platform::fileExists(stored);
    return 0;
}
