/*
 * Gives a test a program folder of its own on disk and points the whole process at it. While a
 * fixture lives, the environment variable KELVORA_ORDNER and the platform layer's folder setting
 * both name its temporary folder; the destructor empties the setting and gives the variable its
 * earlier state back. The members that take a relative name go through file(), and writeFile and
 * writeText also clear the profile cache so that the next read sees the new bytes. The free
 * functions work on plain paths and need no fixture.
 */
#include "support/program_folder_fixture.h"

#include "platform/codec.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/profile_file.h"
#include "platform/program_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace kvtest {

// Stops at the first failure and leaves what was copied until then. QFile::copy does not
// overwrite, so a file that already stands in `to` makes the copy fail.
bool copyFolder(const QString& from, const QString& to)
{
    QDir source(from);
    if (!source.exists() || !QDir().mkpath(to))
        return false;
    // Folders are listed as well as files, so that empty ones are copied too.
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString dst = to + QLatin1Char('/') + source.relativeFilePath(src);
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(dst))
                return false;
        } else if (!QFile::copy(src, dst)) {
            return false;
        } else {
            // QFile::copy carries the permissions over, so a read-only source would give a copy
            // that a test could not change.
            QFile::setPermissions(dst, QFile::permissions(dst) | QFileDevice::WriteOwner);
        }
    }
    return true;
}

// The map is sorted by relative path, so two snapshots can be compared directly, whatever order
// the disk lists the entries in.
std::map<QString, QByteArray> entriesBelow(const QString& root)
{
    std::map<QString, QByteArray> files;
    // QDir::System brings in pipes, sockets and broken links, which the listing would otherwise
    // leave out.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = QDir(root).relativeFilePath(path);
        const QFileInfo info(path);
        // Links come first because isDir and isFile follow them: a link to a folder would
        // otherwise be noted as a folder.
        if (info.isSymLink())
            files[rel] = "<link to " + info.symLinkTarget().toUtf8() + '>';
        else if (info.isDir())
            files[rel] = "<folder>";
        else if (!info.isFile())
            files[rel] = "<other>";
        else if (info.size() > (qint64(1) << 30))
            files[rel] = "<large " + QByteArray::number(info.size()) + '>';
        else {
            // Only regular files of at most 1 << 30 = 1073741824 bytes get here; opening a pipe
            // without a writer could block the test.
            QFile file(path);
            files[rel] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
        }
    }
    return files;
}

TempProgramFolder::TempProgramFolder(bool withShippedData)
{
    // The ASSERT macros return from the function, which does not compile in a constructor, so a
    // failure is recorded and construction goes on.
    EXPECT_TRUE(dir_.isValid());
    if (withShippedData) {
        EXPECT_TRUE(copyFolder(QStringLiteral(KV_DATA_DIR), dir_.path()));
    }
    // qgetenv gives an empty array for an unset variable and for an empty one; the flag keeps the
    // two apart for the destructor. Both values must be taken before qputenv.
    hadEnv_ = qEnvironmentVariableIsSet("KELVORA_ORDNER");
    previousEnv_ = qgetenv("KELVORA_ORDNER");
    qputenv("KELVORA_ORDNER", dir_.path().toUtf8());
    platform::setProgramFolder(dir_.path());
    platform::profileClearCache();
}

void TempProgramFolder::installLibrarySamples() const
{
    // The qualified name is needed: inside the class the plain name finds the member, which takes
    // no argument.
    kvtest::installLibrarySamples(path());
}

namespace {

// Writes bytes as they are into `target`, with the folders it needs.
void writeBytes(const QString& target, const QByteArray& bytes)
{
    // The result is not checked, as a folder that could not be made shows up in the open below.
    // That ASSERT leaves only this helper; the caller runs on.
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << target.toStdString();
    f.write(bytes);
}

} // namespace

void installLibrarySamples(const QString& root)
{
    // A sum of 8 belongs to S and a sum of 7 to P: r = 2, nn = 3, mm = 5 gives
    // StandardSysteme/S2-03-05.SYSTEM, while mm = 4 gives ProfiSysteme/P2-03-04.SYSTEM. Each r
    // gets 84 S files and 35 P files.
    const auto writeFile = [&root](const QString& relative, const QByteArray& bytes) { writeBytes(root + QLatin1Char('/') + relative, bytes); };
    // The random sample checks draw S<r>-<nn>-<mm> with nn + mm in 8..14 and P.. in 1..7.
    for (const char art : {'S', 'P'})
        for (int r = 2; r <= 4; ++r)
            for (int nn = 0; nn < 15; ++nn)
                for (int mm = 0; mm < 15; ++mm)
                    if ((art == 'S') == (nn + mm >= 8) && nn + mm >= 1 && nn + mm <= 14)
                        writeFile(QStringLiteral("%1Systeme/%2%3-%4-%5.SYSTEM")
                                      .arg(art == 'S' ? QStringLiteral("Standard") : QStringLiteral("Profi"))
                                      .arg(QLatin1Char(art)).arg(r)
                                      .arg(nn, 2, 10, QLatin1Char('0')).arg(mm, 2, 10, QLatin1Char('0')), "s");
    writeFile(QStringLiteral("StandardSysteme/S2-00-01.GAR"), "g");
    writeFile(QStringLiteral("ProfiSysteme/P2-00-01.GAR"), "g");
    writeFile(QStringLiteral("Basen/R0200003.DAT"), "b");
    // The full-system base files are only looked for by name.
    for (const char* zeichen : {"102", "1X2", "1N2"})
        for (int n = 1; n <= 15; ++n)
            writeFile(QStringLiteral("Basen/VOLL%1-%2.TXT").arg(QLatin1String(zeichen)).arg(n, 2, 10, QLatin1Char('0')), "v");
}

TempProgramFolder::~TempProgramFolder()
{
    // The members are destroyed after this body, so the folder is still on disk until the process
    // no longer points at it.
    platform::profileClearCache();
    platform::setProgramFolder(QString());
    if (hadEnv_)
        qputenv("KELVORA_ORDNER", previousEnv_);
    else
        qunsetenv("KELVORA_ORDNER");
}

QString TempProgramFolder::path() const
{
    return QDir::cleanPath(dir_.path());
}

QString TempProgramFolder::file(const QString& relative) const
{
    // fromNativeSeparators changes backslashes only on Windows, hence the replace after it.
    // "\INI\KelvoraIII.INI" ends as "INI/KelvoraIII.INI" below path().
    QString rel = QDir::fromNativeSeparators(relative);
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (rel.startsWith(QLatin1Char('/')))
        rel.remove(0, 1);
    return path() + QLatin1Char('/') + rel;
}

void TempProgramFolder::writeFile(const QString& relative, const QByteArray& bytes) const
{
    writeBytes(file(relative), bytes);
    platform::profileClearCache();
}

void TempProgramFolder::writeText(const QString& relative, const QString& text) const
{
    QString normal = text;
    // Down to LF first, or an existing CR LF would become CR CR LF: "a\r\nb\nc" turns into
    // "a\nb\nc" and then "a\r\nb\r\nc".
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    writeFile(relative, platform::toCp1252(normal));
}

QByteArray TempProgramFolder::readFile(const QString& relative) const
{
    // A file that cannot be opened reads like an empty one; exists() tells them apart.
    QFile f(file(relative));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

QString TempProgramFolder::readText(const QString& relative) const
{
    return platform::fromCp1252(readFile(relative));
}

bool TempProgramFolder::exists(const QString& relative) const
{
    return QFileInfo::exists(file(relative));
}

qint64 bytesReadSoFar()
{
    // Linux only. The counter grows over the life of the process, so compare two calls; from
    // "rchar: 4096" the part after the six characters of the key is read.
    QFile io(QStringLiteral("/proc/self/io"));
    if (io.open(QIODevice::ReadOnly))
        for (const QByteArray& line : io.readAll().split('\n'))
            if (line.startsWith("rchar:"))
                return line.mid(6).trimmed().toLongLong();
    ADD_FAILURE() << "no rchar in /proc/self/io";
    return 0;
}

std::optional<QByteArray> readLocalFile(const QString& localPath)
{
    platform::FileRead read = platform::readLocalFileAs(localPath, platform::FileKind::Any);
    if (!read.ok())
        return std::nullopt;
    // A member of a local is not moved by itself on return; without std::move the bytes would be
    // copied.
    return std::move(read.bytes);
}

// Takes a path as the program writes it and resolves it first, while readLocalFile uses its path
// as given.
std::optional<QByteArray> readWholeFile(const QString& path) { return readLocalFile(platform::resolvePath(path)); }

} // namespace kvtest
