// Base files of the rank reduction: names, the classes (cosets of a ternary code), the
// streamed writing, and the refusal of damaged files.
#include "reductions/rank_base_files.h"

#include "support/program_folder_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>

using namespace reductions;

namespace {

// Sign digits of a 0-based row index, game 1 first (0 = "1", 1 = draw, 2 = "2").
std::vector<int> digits(std::int64_t index, int n)
{
    std::vector<int> d(static_cast<std::size_t>(n));
    for (int g = n - 1; g >= 0; --g) {
        d[std::size_t(g)] = int(index % 3);
        index /= 3;
    }
    return d;
}

} // namespace

TEST(RankBaseFiles, NamesCarryGamesAndFiveDigitClasses)
{
    struct Case { int n, mode; const char* name; };
    for (const Case& c : {Case{13, 3, "R1300027.DAT"}, Case{15, 5, "R1500243.DAT"}, Case{9, 1, "R900003.DAT"},
                          Case{4, 2, "R400009.DAT"}})
        EXPECT_EQ(baseFileName(c.n, c.mode), QString::fromLatin1(c.name));
}

TEST(RankBaseFiles, ClassesAreSyndromesOfALinearCode)
{
    // Linear: class(x + y) - 1 = syndrome(x) + syndrome(y) digit by digit mod 3, and every
    // class 1..K occurs when n >= m.
    for (int n : {4, 7, 13})
        for (int m = 1; m <= kModes; ++m) {
            const std::int64_t rows = power3(n);
            std::vector<std::uint8_t> cls(static_cast<std::size_t>(rows));
            computeClasses(n, m, cls.data());
            std::set<int> seen(cls.begin(), cls.end());
            const int k = classesOfMode(m);
            EXPECT_GE(*seen.begin(), 1);
            EXPECT_LE(*seen.rbegin(), k);
            if (n >= m) {
                EXPECT_EQ(int(seen.size()), k) << n << " " << m;
            }
            auto addDigits = [&](int a, int b) {
                int s = 0, place = 1;
                for (int j = 0; j < m; ++j, a /= 3, b /= 3, place *= 3)
                    s += ((a % 3 + b % 3) % 3) * place;
                return s;
            };
            for (std::int64_t x = 0; x < rows; x += rows / 17 + 1)
                for (std::int64_t y = 0; y < rows; y += rows / 13 + 1) {
                    const std::vector<int> dx = digits(x, n), dy = digits(y, n);
                    std::int64_t sum = 0;
                    for (int g = 0; g < n; ++g)
                        sum = sum * 3 + (dx[std::size_t(g)] + dy[std::size_t(g)]) % 3;
                    EXPECT_EQ(cls[std::size_t(sum)] - 1, addDigits(cls[std::size_t(x)] - 1, cls[std::size_t(y)] - 1));
                }
        }
}

TEST(RankBaseFiles, ThirteenGamesModeCIsThePerfectHammingCode)
{
    // Every row lies within one wrong sign of exactly one row of each class.
    const int n = 13;
    const std::int64_t rows = power3(n);
    std::vector<std::uint8_t> cls(static_cast<std::size_t>(rows));
    computeClasses(n, 3, cls.data());
    std::int64_t inClassOne = 0;
    for (std::int64_t r = 0; r < rows; ++r)
        inClassOne += cls[std::size_t(r)] == 1;
    EXPECT_EQ(inClassOne, 59049);
    for (std::int64_t x = 0; x < rows; x += 997) {
        int hits = cls[std::size_t(x)] == 1 ? 1 : 0;
        std::int64_t place = 1;
        for (int g = 0; g < n; ++g, place *= 3) {
            const int d = int(x / place % 3);
            for (int o = 1; o <= 2; ++o)
                hits += cls[std::size_t(x + ((d + o) % 3 - d) * place)] == 1;
        }
        EXPECT_EQ(hits, 1) << x;
    }
}

TEST(RankBaseFiles, MissingFileIsWrittenOnceAndReadBack)
{
    kvtest::TempProgramFolder folder(false);
    for (int n : {3, 5, 6, 11}) {
        for (int m = 1; m <= kModes; ++m) {
            ASSERT_TRUE(ensureBaseFile(n, m));
            const QString path = baseFilePath(n, m);
            EXPECT_TRUE(path.endsWith(QStringLiteral("/Basen/") + baseFileName(n, m)));
            EXPECT_EQ(QFileInfo(path).size(), power3(n));
            std::vector<std::uint8_t> read, direct(static_cast<std::size_t>(power3(n)));
            QString error;
            ASSERT_TRUE(readBaseFile(path, n, m, read, error)) << error.toStdString();
            computeClasses(n, m, direct.data());
            EXPECT_TRUE(std::equal(direct.begin(), direct.end(), read.begin() + 1));
        }
    }
    // No temporary file is left beside the base files.
    EXPECT_EQ(QDir(folder.file(QStringLiteral("Basen"))).entryList(QDir::Files | QDir::Hidden).size(), 20);
    // An existing file is kept as it is (a file from elsewhere is read unchanged).
    folder.writeFile(QStringLiteral("Basen/R300003.DAT"), QByteArray(27, '\x02'));
    ASSERT_TRUE(ensureBaseFile(3, 1));
    std::vector<std::uint8_t> read;
    QString error;
    ASSERT_TRUE(readBaseFile(baseFilePath(3, 1), 3, 1, read, error));
    EXPECT_EQ(read[1], 2);
}

TEST(RankBaseFiles, TwoDigitNameIsFoundForFewerThanTenGames)
{
    kvtest::TempProgramFolder folder(false);
    folder.writeFile(QStringLiteral("Basen/R0400009.DAT"), QByteArray(81, '\x01'));
    EXPECT_TRUE(baseFilePath(4, 2).endsWith(QStringLiteral("R0400009.DAT")));
    EXPECT_TRUE(baseFilePath(4, 1).endsWith(QStringLiteral("R400003.DAT")));
}

TEST(RankBaseFiles, DamagedFilesAreRefusedWithAGermanMessage)
{
    kvtest::TempProgramFolder folder(false);
    QByteArray good(81, '\x01');
    QByteArray badClass = good;
    badClass[40] = '\x0A';   // class 10 of 9
    QByteArray zeroClass = good;
    zeroClass[0] = '\0';
    struct Case { QByteArray bytes; const char* words; };
    for (const Case& c : {Case{good.left(80), "enthält 80 statt 81 Bytes"}, Case{good + "x", "enthält 82 statt 81 Bytes"},
                          Case{badClass, "Tippreihe 41 hat die Klasse 10, erlaubt sind 1 bis 9"},
                          Case{zeroClass, "Tippreihe 1 hat die Klasse 0"}}) {
        folder.writeFile(QStringLiteral("Basen/R400009.DAT"), c.bytes);
        std::vector<std::uint8_t> read;
        QString error;
        EXPECT_FALSE(readBaseFile(baseFilePath(4, 2), 4, 2, read, error));
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.words))) << error.toStdString();
        EXPECT_TRUE(read.empty());
    }
    std::vector<std::uint8_t> read;
    QString error;
    EXPECT_FALSE(readBaseFile(baseFilePath(5, 2), 5, 2, read, error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Kürzungsdatei: ")) && error.endsWith(QStringLiteral(" fehlt")));
}

// A large file is checked in parts: the first wrong row is named even when it lies in a later
// part and another part holds a wrong row too.
TEST(RankBaseFiles, FirstWrongRowOfALargeFileIsNamed)
{
    kvtest::TempProgramFolder folder(false);
    QByteArray bytes(int(power3(11)), '\x03');
    bytes[170000] = '\x0A';
    bytes[150000] = '\0';
    folder.writeFile(QStringLiteral("Basen/R1100009.DAT"), bytes);
    std::vector<std::uint8_t> read;
    QString error;
    EXPECT_FALSE(readBaseFile(baseFilePath(11, 2), 11, 2, read, error));
    EXPECT_TRUE(error.contains(QStringLiteral("Tippreihe 150001 hat die Klasse 0,"))) << error.toStdString();
    EXPECT_TRUE(read.empty());
}

// A buffer reused from an earlier read (larger or smaller) holds exactly the new file's
// classes; a damaged file after a good one leaves it empty. Wrong bytes in the sixteen-byte
// steps and in the tail of a part are found.
TEST(RankBaseFiles, ReusedBufferHoldsExactlyTheNewRead)
{
    kvtest::TempProgramFolder folder(false);
    std::vector<std::uint8_t> read;
    QString error;
    for (const auto& [n, m] : {std::pair{6, 3}, std::pair{4, 1}, std::pair{5, 5}, std::pair{5, 2}}) {
        ASSERT_TRUE(ensureBaseFile(n, m));
        ASSERT_TRUE(readBaseFile(baseFilePath(n, m), n, m, read, error)) << error.toStdString();
        std::vector<std::uint8_t> direct(static_cast<std::size_t>(power3(n)));
        computeClasses(n, m, direct.data());
        ASSERT_EQ(read.size(), direct.size() + 1);
        EXPECT_TRUE(std::equal(direct.begin(), direct.end(), read.begin() + 1));
    }
    struct Case { int at; char value; };
    for (const Case c : {Case{0, '\0'}, Case{15, '\x0A'}, Case{16, '\xFF'}, Case{79, '\0'}, Case{80, '\x0A'}}) {
        QByteArray bytes(81, '\x09');
        bytes[c.at] = c.value;
        folder.writeFile(QStringLiteral("Basen/R400009.DAT"), bytes);
        ASSERT_TRUE(readBaseFile(baseFilePath(5, 2), 5, 2, read, error));
        EXPECT_FALSE(readBaseFile(baseFilePath(4, 2), 4, 2, read, error)) << c.at;
        EXPECT_TRUE(error.contains(QStringLiteral("Tippreihe ") + QString::number(c.at + 1) + QStringLiteral(" hat"))) << c.at;
        EXPECT_TRUE(read.empty());
    }
}

// The kept reads: a file unchanged is not read again, a file changed (even to the same size)
// or gone is read again, and another game count lets the kept reads go.
TEST(RankBaseFiles, KeptReadFollowsTheFile)
{
    kvtest::TempProgramFolder folder(false);
    const QString name = QStringLiteral("Basen/R400009.DAT");
    const std::filesystem::path file(QFile::encodeName(folder.file(name)).toStdString());
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5);
    const auto age = [&file, old] { std::filesystem::last_write_time(file, old); };
    BaseFileReads reads;
    QString error;
    folder.writeFile(name, QByteArray(81, '\x02'));
    age();
    const std::vector<std::uint8_t>* classes = reads.read(baseFilePath(4, 2), 4, 2, error);
    ASSERT_TRUE(classes);
    EXPECT_EQ((*classes)[81], 2);
    // The same stamp and size: kept (the bytes behind it are not read again).
    folder.writeFile(name, QByteArray(81, '\x05'));
    age();
    classes = reads.read(baseFilePath(4, 2), 4, 2, error);
    ASSERT_TRUE(classes);
    EXPECT_EQ((*classes)[1], 2);
    // Changed just now, to the same size: read again, every time while its stamp is fresh.
    folder.writeFile(name, QByteArray(81, '\x07'));
    classes = reads.read(baseFilePath(4, 2), 4, 2, error);
    ASSERT_TRUE(classes);
    EXPECT_EQ((*classes)[1], 7);
    folder.writeFile(name, QByteArray(81, '\x08'));
    classes = reads.read(baseFilePath(4, 2), 4, 2, error);
    ASSERT_TRUE(classes);
    EXPECT_EQ((*classes)[1], 8);
    // Damaged or gone: refused with the message of a plain read.
    folder.writeFile(name, QByteArray(81, '\x0A'));
    EXPECT_FALSE(reads.read(baseFilePath(4, 2), 4, 2, error));
    EXPECT_TRUE(error.contains(QStringLiteral("Tippreihe 1 hat die Klasse 10"))) << error.toStdString();
    QFile::remove(folder.file(name));
    EXPECT_FALSE(reads.read(baseFilePath(4, 2), 4, 2, error));
    EXPECT_TRUE(error.endsWith(QStringLiteral(" fehlt"))) << error.toStdString();
    // Another game count, then back: read afresh.
    ASSERT_TRUE(ensureBaseFile(5, 2));
    ASSERT_TRUE(reads.read(baseFilePath(5, 2), 5, 2, error));
    folder.writeFile(name, QByteArray(81, '\x04'));
    age();
    classes = reads.read(baseFilePath(4, 2), 4, 2, error);
    ASSERT_TRUE(classes);
    EXPECT_EQ((*classes)[1], 4);
}
