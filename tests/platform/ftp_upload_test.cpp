#include "platform/ftp_client.h"

#include "support/ftp_server.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

using namespace kvtest;

namespace {

const QString kUploadFolder = QStringLiteral("ablage");
const QString kUploadName = QStringLiteral("DE13-SPIELPLAN-AKTUELL.INI");

class FtpUpload : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server_.running());
        ep_.host = QStringLiteral("127.0.0.1");
        ep_.port = server_.port();
        ep_.user = QStringLiteral("tipper");
        ep_.password = QStringLiteral("geheim");
        ep_.allowPlain = true;
        server_.writeFile(kUploadFolder + u'/' + kUploadName, oldBytes_);
    }
    QString local(const QByteArray& bytes)
    {
        const QString path = dir_.filePath(QStringLiteral("neu.ini"));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    QByteArray onServer(const QString& name = kUploadName) const
    {
        QFile f(server_.root() + u'/' + kUploadFolder + u'/' + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
    }
    // The files the folder holds besides the test server's markers.
    QStringList leftInFolder() const
    {
        QStringList names = QDir(server_.root() + u'/' + kUploadFolder).entryList(QDir::Files);
        names.removeIf([](const QString& n) { return n == n.toUpper() && !n.contains(u'.'); });
        return names;
    }

    LocalFtpServer server_;
    QTemporaryDir dir_;
    platform::FtpEndpoint ep_;
    const QByteArray oldBytes_ = QByteArray("[SPIEL-PLAN]\r\nWoche/Jahr=10/2019\r\n") + QByteArray(70000, 'a');
};

} // namespace

// The server's file changes only to the whole new file: a cancel in the middle, a server that
// keeps half of it, one that falls silent after the data leave the earlier file byte for byte
// and no partial file; a complete upload replaces it, also where the server renames over no file.
TEST_F(FtpUpload, ServersFileIsReplacedOnlyByTheWholeFile)
{
    const QByteArray fresh = QByteArray("[SPIEL-PLAN]\r\nWoche/Jahr=11/2019\r\n") + QByteArray(3 << 20, 'n');
    const struct {
        const char* markers;
        bool cancelWhenFull; // "Abbrechen" while the server holds the data half read
        bool replaced;
        platform::FtpResult::Cause cause;
    } cases[] = {
        {"", false, true, platform::FtpResult::Cause::None},
        {"OHNE_UEBERSCHREIBEN", false, true, platform::FtpResult::Cause::None},
        {"ANGEHALTEN", true, false, platform::FtpResult::Cause::Cancelled},
        {"HALB", false, false, platform::FtpResult::Cause::Incomplete},
        {"STILL_NACH_DATEN", false, false, platform::FtpResult::Cause::Timeout},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markers);
        QDir(server_.root() + u'/' + kUploadFolder).removeRecursively();
        server_.writeFile(kUploadFolder + u'/' + kUploadName, oldBytes_);
        if (*c.markers)
            server_.writeFile(kUploadFolder + u'/' + QString::fromLatin1(c.markers), "");
        platform::FtpTransferLimits limits;
        limits.stallSeconds = 2;
        bool cancelled = false;
        limits.turn = [&](qint64, platform::FtpStep) {
            cancelled = cancelled || (c.cancelWhenFull && server_.exists(kUploadFolder + QStringLiteral("/VOLL")));
            return !cancelled;
        };
        const platform::FtpResult r = platform::ftpUpload(ep_, local(fresh), kUploadFolder, kUploadName, limits);
        EXPECT_EQ(r.ok, c.replaced) << r.status.toStdString();
        EXPECT_EQ(r.cause, c.cause) << r.status.toStdString();
        EXPECT_EQ(r.serverFileKept, !c.replaced);
        EXPECT_TRUE(onServer() == (c.replaced ? fresh : oldBytes_)) << onServer().size();
        EXPECT_EQ(leftInFolder(), QStringList{kUploadName});
    }
}

// The progress goes on to the whole file while the server's last reply is still out, also after
// curl is done with the data connection while its bytes are still on their way, and the last
// figure is the file's size.
TEST_F(FtpUpload, ProgressReachesTheWholeFile)
{
    const QByteArray fresh(256 << 10, 'p');
    server_.writeFile(kUploadFolder + QStringLiteral("/ANGEHALTEN"), "");
    server_.holdReplies("226");
    platform::FtpTransferLimits limits;
    limits.stallSeconds = 20;
    std::vector<qint64> seen;
    qint64 whileHeld = -1;
    std::chrono::steady_clock::time_point heldSince;
    limits.turn = [&](qint64 n, platform::FtpStep) {
        seen.push_back(n);
        if (server_.exists(kUploadFolder + QStringLiteral("/VOLL")))
            QFile::remove(server_.root() + u'/' + kUploadFolder + QStringLiteral("/ANGEHALTEN"));
        if (server_.holding()) {
            if (whileHeld < 0)
                heldSince = std::chrono::steady_clock::now();
            whileHeld = n;
            // The kernel hands on what is queued within moments; then the gate opens.
            if (n == fresh.size() || std::chrono::steady_clock::now() - heldSince > std::chrono::seconds(3))
                server_.openGate();
        }
        return true;
    };
    const platform::FtpResult r = platform::ftpUpload(ep_, local(fresh), kUploadFolder, kUploadName, limits);
    ASSERT_TRUE(r.ok) << r.status.toStdString();
    EXPECT_EQ(whileHeld, fresh.size());
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), fresh.size());
    // Never back: the commands after the data (the size query, the rename) are no data.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_TRUE(onServer() == fresh);
}

// A cancel while the server holds the stored file open: a server that refuses to delete a file
// still open (as a Windows server does until it sees the connection gone) is asked again until
// the temporary file is gone; one that keeps refusing leaves it, and the result names it.
TEST_F(FtpUpload, ACancelledUploadTakesItsTemporaryFileOffTheServer)
{
    const QByteArray fresh = QByteArray("[SPIEL-PLAN]\r\n") + QByteArray(3 << 20, 'n');
    const QString part = kUploadName + QStringLiteral(".part");
    const struct {
        const char* marker;
        bool partStays;
    } cases[] = {{"BELEGT", false}, {"BELEGT_IMMER", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.marker);
        QDir(server_.root() + u'/' + kUploadFolder).removeRecursively();
        server_.writeFile(kUploadFolder + u'/' + kUploadName, oldBytes_);
        server_.writeFile(kUploadFolder + QStringLiteral("/ANGEHALTEN"), "");
        server_.writeFile(kUploadFolder + u'/' + QString::fromLatin1(c.marker), "");
        platform::FtpTransferLimits limits;
        // The deletion is asked again for as long as a server may stay silent: long enough for
        // the test server's second to pass on a loaded machine.
        limits.stallSeconds = 4;
        std::vector<platform::FtpStep> steps;
        limits.turn = [&](qint64, platform::FtpStep step) {
            if (steps.empty() || steps.back() != step)
                steps.push_back(step);
            return !server_.exists(kUploadFolder + QStringLiteral("/VOLL"));
        };
        const platform::FtpResult r = platform::ftpUpload(ep_, local(fresh), kUploadFolder, kUploadName, limits);
        EXPECT_EQ(r.cause, platform::FtpResult::Cause::Cancelled) << r.status.toStdString();
        EXPECT_TRUE(r.serverFileKept);
        EXPECT_EQ(r.partLeft, c.partStays ? part : QString());
        EXPECT_EQ(leftInFolder(), c.partStays ? QStringList({kUploadName, part}) : QStringList{kUploadName});
        EXPECT_TRUE(onServer() == oldBytes_);
        // The steps the window is told: the file going, then the deletion of the temporary file.
        ASSERT_FALSE(steps.empty());
        EXPECT_NE(std::find(steps.begin(), steps.end(), platform::FtpStep::Sending), steps.end());
        EXPECT_EQ(steps.back(), platform::FtpStep::Tidying);
    }
}
