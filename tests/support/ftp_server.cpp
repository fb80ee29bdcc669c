/*
 * Runs a Python FTP server as a child process for a test and makes the certificates it needs for
 * TLS. The LocalFtpServer constructor starts the script on a temporary folder and reads its
 * standard output up to the line that names the port. After that the test and the server talk
 * through that output, from which commands() collects, and through the folder, which holds both
 * the served files and the marker files of the reply gate. A start that fails leaves the port at
 * 0, which running() reports. SilentPort needs no process, just a listening socket.
 */
#include "support/ftp_server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kvtest {

namespace {

bool openssl(const QString& folder, const QStringList& arguments)
{
    QProcess p;
    p.setWorkingDirectory(folder);
    p.start(QStringLiteral("openssl"), arguments);
    // waitForFinished() also returns false when the program could not be started, so a missing
    // openssl counts as a failure like a crash or a non-zero exit code.
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

TestCertificates makeCertificates()
{
    // Static, because the returned paths point into this folder: a local QTemporaryDir would
    // delete the files on return.
    static QTemporaryDir dir;
    TestCertificates c;
    const QString d = dir.path();
    QFile ext(d + QStringLiteral("/server.ext"));
    if (!ext.open(QIODevice::WriteOnly))
        return c;
    // The address stands in subjectAltName because clients check an IP address against that entry;
    // the signing step below reads this file through -extfile.
    ext.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\nkeyUsage=digitalSignature\nextendedKeyUsage=serverAuth\n");
    ext.close();
    const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                         QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    // Three steps, each using files of the one before: the self-signed authority, the server's key
    // and request, then the signature. The && chain stops at the first failure. -nodes leaves the
    // keys without a passphrase, so nothing prompts for one.
    c.made = openssl(d, QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec +
                            QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"), QStringLiteral("ca.pem"),
                                        QStringLiteral("-days"), QStringLiteral("3650"), QStringLiteral("-subj"),
                                        QStringLiteral("/O=Tippgemeinschaft Test/CN=Test-Zertifizierungsstelle"), QStringLiteral("-addext"),
                                        QStringLiteral("basicConstraints=critical,CA:TRUE"), QStringLiteral("-addext"),
                                        QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")}) &&
             openssl(d, QStringList{QStringLiteral("req")} + ec +
                            QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
                                        QStringLiteral("server.csr"), QStringLiteral("-subj"),
                                        QStringLiteral("/O=Tippgemeinschaft Test/CN=127.0.0.1")}) &&
             openssl(d, {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("server.csr"),
                         QStringLiteral("-CA"), QStringLiteral("ca.pem"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                         QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), QStringLiteral("server.pem"), QStringLiteral("-days"),
                         QStringLiteral("3650"), QStringLiteral("-extfile"), QStringLiteral("server.ext")});
    // The paths are filled in even when a step failed; only `made` tells whether the files can be
    // used.
    c.caFile = d + QStringLiteral("/ca.pem");
    c.serverCert = d + QStringLiteral("/server.pem");
    c.serverKey = d + QStringLiteral("/server.key");
    return c;
}

} // namespace

const TestCertificates& testCertificates()
{
    static const TestCertificates c = makeCertificates();
    return c;
}

SilentPort::SilentPort() : fd(socket(AF_INET, SOCK_STREAM, 0))
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    // sin_port is still 0 here, so the kernel picks a free port and getsockname() reads it back.
    // The kernel completes connections for a listening socket by itself, so clients connect
    // although accept() is not called. If a call fails, `port` stays 0.
    if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&a), n) == 0 && listen(fd, 8) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) == 0)
        port = ntohs(a.sin_port);
}

SilentPort::~SilentPort()
{
    if (fd >= 0)
        close(fd);
}

LocalFtpServer::LocalFtpServer(const QString& user, const QString& password, Tls tls)
{
    QStringList arguments{QStringLiteral(KV_SOURCE_DIR "/tests/support/ftp_server.py"), dir_.path(), user, password};
    if (tls == Tls::On) {
        const TestCertificates& c = testCertificates();
        if (!c.made)
            return;
        arguments << c.serverCert << c.serverKey;
    }
    // Debian's interpreter: the first python3 on PATH may lack the library.
    process_.start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!process_.waitForStarted(-1))
        return;
    // Returns false once the process has ended, so a script that dies early leaves port_ at 0
    // instead of hanging the test. canReadLine() holds back a half-received line; "PORT 2121"
    // gives 2121. Later output stays buffered for commands().
    while (process_.waitForReadyRead(-1)) {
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
    // The process is ended here, while the folder still exists: dir_ is declared before process_
    // and so is removed after it.
    process_.kill();
    process_.waitForFinished(5000);
}

void LocalFtpServer::writeFile(const QString& relative, const QByteArray& bytes) const
{
    const QString path = dir_.path() + u'/' + relative;
    // Creates missing folders on the way, so "a/b.txt" works in an empty root. An existing file is
    // overwritten.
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
    // Reading consumes the output, so the new commands are appended to commands_ and the whole
    // list is returned. The loop above ends at the first 50 ms without output, a wait each call
    // pays while the server runs. "CMD USER" becomes "USER".
    QStringList seen;
    for (const QByteArray& line : process_.readAllStandardOutput().split('\n'))
        if (line.startsWith("CMD "))
            seen << QString::fromLatin1(line.mid(4).trimmed());
    commands_ << seen;
    return commands_;
}

void LocalFtpServer::openGate() const { QFile::remove(dir_.path() + QStringLiteral("/SCHRANKE")); }

bool LocalFtpServer::exists(const QString& relative) const { return QFile::exists(dir_.path() + u'/' + relative); }

} // namespace kvtest
