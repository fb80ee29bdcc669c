// The one door through which files are read: no entry that is no file is opened, no open waits,
// and no more than a kind's limit (and one byte) is taken from a file.
#include "platform/file_io.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct DoorCall {
    platform::ReadFailure failure;
    qint64 taken;
};

TEST(ReadDoor, RefusesWhatIsNoFileOfItsKindAndTakesNoMoreThanItsLimit)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const qint64 limit = platform::readLimit(platform::FileKind::Lock);
    const auto fileOf = [&dir](const char* name, qint64 size) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(size));
        return f.fileName();
    };
    const auto linkTo = [&dir](const char* name, const QString& target) {
        const QString link = dir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(QFile::link(target, link));
        return link;
    };
    using platform::ReadFailure;
    const struct {
        const char* name;
        QString path;
        ReadFailure failure;
        qint64 size; // of the bytes read
    } cases[] = {
        {"a file at its limit", fileOf("voll", limit), ReadFailure::None, limit},
        {"an empty file", fileOf("leer", 0), ReadFailure::None, 0},
        {"a byte over its limit", fileOf("zuviel", limit + 1), ReadFailure::TooLarge, 0},
        {"a sparse file of 3 GB", fileOf("riesig", qint64(3) << 30), ReadFailure::TooLarge, 0},
        {"nothing", dir.filePath(QStringLiteral("fehlt")), ReadFailure::Missing, 0},
        {"a pipe", pipe, ReadFailure::NotRegular, 0},
        {"a link to a pipe", linkTo("zurpipe", pipe), ReadFailure::NotRegular, 0},
        {"a link to a device", linkTo("nullen", QStringLiteral("/dev/zero")), ReadFailure::NotRegular, 0},
        {"a folder", dir.path(), ReadFailure::NotRegular, 0},
        {"a link to a file", linkTo("zurdatei", dir.filePath(QStringLiteral("voll"))), ReadFailure::None, limit},
    };
    std::vector<DoorCall> calls;
    platform::setReadRecorderForTest([&calls](const platform::FileRead& read, qint64 taken) { calls.push_back({read.failure, taken}); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        platform::RefusedReads refused;
        const platform::FileRead read = platform::readLocalFileAs(c.path, platform::FileKind::Lock);
        EXPECT_EQ(read.failure, c.failure);
        EXPECT_EQ(read.bytes.size(), c.size);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_LE(calls[0].taken, limit + 1);
        // A reader of pieces opens through the same door.
        platform::FileRead opened;
        const int fd = platform::openLocalFileAs(c.path, platform::FileKind::Lock, &opened);
        EXPECT_EQ(opened.failure, c.failure);
        EXPECT_EQ(fd >= 0, c.failure == ReadFailure::None);
        if (fd >= 0)
            ::close(fd);
        // What the door refused is kept for the caller far above, once.
        const std::vector<platform::FileRead> told = refused.take();
        EXPECT_EQ(told.size(), read.refused() ? 1u : 0u);
        if (!told.empty()) {
            EXPECT_EQ(told[0].localPath, c.path);
            EXPECT_EQ(told[0].failure, c.failure);
        }
    }
    platform::setReadRecorderForTest({});
    // The text reads go through the same door, and its answer reaches their callers whole.
    EXPECT_EQ(platform::readCp1252File(dir.filePath(QStringLiteral("zurpipe"))).failure, ReadFailure::NotRegular);
    EXPECT_EQ(platform::readCp1252File(dir.filePath(QStringLiteral("zuviel")), platform::FileKind::Lock).failure, ReadFailure::TooLarge);
    EXPECT_EQ(platform::readCp1252File(dir.filePath(QStringLiteral("zuviel"))).text.size(), limit + 1);
}

// What the program ships fits the limit of its kind, and so do the largest tips and systems.
TEST(ReadDoor, WhatTheProgramShipsAndWritesFitsItsKind)
{
    using platform::FileKind;
    const QString data = QStringLiteral(KV_DATA_DIR);
    const struct {
        const char* rel;
        FileKind kind;
    } shipped[] = {{"INI/DEU-TEXTE.HTM", FileKind::Settings}, {"INI/WETTART-DE15.INI", FileKind::Settings},
                   {"INI/SysInfoTab.ini", FileKind::Settings}, {"StandardSysteme/STANDARDSYSTEME.DAT", FileKind::Package},
                   {"ProfiSysteme/PROFISYSTEME.dat", FileKind::Package}};
    for (const auto& f : shipped) {
        const platform::FileRead read = platform::readLocalFileAs(data + QLatin1Char('/') + QString::fromLatin1(f.rel), f.kind);
        EXPECT_TRUE(read.ok()) << f.rel;
        EXPECT_GT(read.bytes.size(), 0) << f.rel;
    }
    // A tip or a system of 15 games holds 5 bytes for each of up to 3^15 rows.
    EXPECT_GE(platform::readLimit(FileKind::Tip), qint64(5) * 14348907);
    EXPECT_GE(platform::readLimit(FileKind::System), qint64(5) * 14348907);
    EXPECT_LT(platform::readLimit(FileKind::Any), qint64(4) << 30);
}

} // namespace
