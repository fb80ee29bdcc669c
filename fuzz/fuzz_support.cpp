#include "fuzz_target.h"

#include "core/message_box.h"
#include "platform/number_symbols.h"
#include "platform/profile_file.h"
#include "platform/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace kvfuzz {

std::map<std::string, Harness>& harnesses()
{
    static std::map<std::string, Harness> all;
    return all;
}

QString folder()
{
    // In memory where the system offers it: the writes of the user's work are flushed,
    // which on a disk would slow every run down to a few per second.
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm/kvfuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/kvfuzz-XXXXXX"));
    return dir.path();
}

void prepare()
{
    platform::setProgramFolder(folder());
    platform::setProcessNumberSymbols(QStringLiteral(","), QStringLiteral("."));
    core::setPresenter([](const widgets::MessageRequest&) { return widgets::MessageAnswer{}; });
}

QString putFile(const QString& relative, const QByteArray& bytes)
{
    const QString path = folder() + QLatin1Char('/') + relative;
    QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
    f.close();
    platform::profileClearCache();
    return path;
}

void check(bool ok, const char* what)
{
    if (ok)
        return;
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    std::abort();
}

} // namespace kvfuzz
