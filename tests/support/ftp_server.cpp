#include "support/ftp_server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kvtest {

LocalFtpServer::LocalFtpServer(const QString& user, const QString& password)
{
    // Debian's interpreter: the first python3 on PATH may lack the library.
    process_.start(QStringLiteral("/usr/bin/python3"),
                   {QStringLiteral(KV_SOURCE_DIR "/tests/support/ftp_server.py"), dir_.path(), user, password});
    if (!process_.waitForStarted(10000))
        return;
    while (process_.waitForReadyRead(10000)) {
        while (process_.canReadLine()) {
            const QByteArray line = process_.readLine().trimmed();
            if (line.startsWith("PORT ")) {
                port_ = line.mid(5).toInt();
                return;
            }
        }
    }
}

LocalFtpServer::~LocalFtpServer()
{
    process_.kill();
    process_.waitForFinished(5000);
}

void LocalFtpServer::writeFile(const QString& relative, const QByteArray& bytes) const
{
    const QString path = dir_.path() + u'/' + relative;
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

QStringList LocalFtpServer::commands()
{
    // The server prints a command before it answers, so what the client saw answered is here.
    while (process_.waitForReadyRead(50)) {
    }
    QStringList seen;
    for (const QByteArray& line : process_.readAllStandardOutput().split('\n'))
        if (line.startsWith("CMD "))
            seen << QString::fromLatin1(line.mid(4).trimmed());
    commands_ << seen;
    return commands_;
}

bool LocalFtpServer::exists(const QString& relative) const { return QFile::exists(dir_.path() + u'/' + relative); }

} // namespace kvtest
