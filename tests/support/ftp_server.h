#pragma once
// A real FTP server on 127.0.0.1 for one test (pyftpdlib), serving a temporary folder.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace kvtest {

// A certificate authority of the tests' own and a server certificate it signed for 127.0.0.1
// (subject "CN=127.0.0.1,O=Tippgemeinschaft Test"), made with openssl once per test binary.
struct TestCertificates {
    QString caFile;     // the authority's certificate (PEM): trusting it trusts the server
    QString serverCert; // the server's certificate and key (PEM)
    QString serverKey;
    bool made = false;
};
const TestCertificates& testCertificates();

class LocalFtpServer {
public:
    enum class Tls { Off, On }; // On: AUTH TLS with the certificate of testCertificates()
    LocalFtpServer(const QString& user = QStringLiteral("tipper"), const QString& password = QStringLiteral("geheim"),
                   Tls tls = Tls::Off);
    ~LocalFtpServer();
    LocalFtpServer(const LocalFtpServer&) = delete;
    LocalFtpServer& operator=(const LocalFtpServer&) = delete;

    bool running() const { return port_ > 0; }
    int port() const { return port_; }
    // The served folder ('/' separators) and a file below it.
    QString root() const { return dir_.path(); }
    void writeFile(const QString& relative, const QByteArray& bytes) const;
    bool exists(const QString& relative) const;
    // A gate: replies whose code starts with `code` ("220" the greeting, "226" the end of a
    // file) are kept back from now until openGate(); holding() tells that one is kept back now.
    void holdReplies(const QByteArray& code) const { writeFile(QStringLiteral("SCHRANKE"), code); }
    bool holding() const { return exists(QStringLiteral("GEHALTEN")); }
    void openGate() const;
    // The commands the server received so far ("USER", "AUTH", ...), in their order.
    QStringList commands();

private:
    QTemporaryDir dir_;
    QProcess process_;
    QStringList commands_; // read from the server so far
    int port_ = 0;
};

// A port on 127.0.0.1 that takes connections and never says a word.
struct SilentPort {
    SilentPort();
    ~SilentPort();
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;
    int fd = -1;
    int port = 0;
};

} // namespace kvtest
