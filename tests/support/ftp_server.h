#pragma once
// A real FTP server on 127.0.0.1 for one test (pyftpdlib), serving a temporary folder.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace kvtest {

class LocalFtpServer {
public:
    LocalFtpServer(const QString& user = QStringLiteral("tipper"), const QString& password = QStringLiteral("geheim"));
    ~LocalFtpServer();
    LocalFtpServer(const LocalFtpServer&) = delete;
    LocalFtpServer& operator=(const LocalFtpServer&) = delete;

    bool running() const { return port_ > 0; }
    int port() const { return port_; }
    // The served folder ('/' separators) and a file below it.
    QString root() const { return dir_.path(); }
    void writeFile(const QString& relative, const QByteArray& bytes) const;
    bool exists(const QString& relative) const;
    // The commands the server received so far ("USER", "AUTH", ...), in their order.
    QStringList commands();

private:
    QTemporaryDir dir_;
    QProcess process_;
    QStringList commands_; // read from the server so far
    int port_ = 0;
};

} // namespace kvtest
