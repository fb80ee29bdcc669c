#include "platform/ftp_client.h"

#include "platform/file_io.h"

#include <QByteArray>
#include <QStringList>
#include <QUrl>

#include <curl/curl.h>

#include <QFile>

#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

namespace platform {

namespace {

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

// "ftp://host:port/folder/name" with every path part percent-encoded.
QByteArray ftpUrl(const FtpEndpoint& ep, const QString& folder, const QString& name)
{
    QString path = folder;
    if (!path.startsWith(u'/'))
        path.prepend(u'/');
    if (!path.endsWith(u'/'))
        path += u'/';
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(ep.host);
    url.setPort(ep.port);
    url.setPath(path + name);
    return url.toEncoded();
}

size_t collect(char* data, size_t size, size_t n, void* target)
{
    static_cast<QByteArray*>(target)->append(data, qsizetype(size * n));
    return size * n;
}

// The download's bytes go straight into the temporary file; beyond the limit the transfer
// is stopped (a short count makes curl end it).
struct Received {
    StreamedFileWriter* writer;
    qint64 maxBytes = 0;
    qint64 bytes = 0;
    bool tooLarge = false;
};

size_t toFile(char* data, size_t size, size_t n, void* target)
{
    auto* r = static_cast<Received*>(target);
    const qint64 chunk = qint64(size * n);
    if (r->maxBytes > 0 && r->bytes + chunk > r->maxBytes) {
        r->tooLarge = true;
        return 0;
    }
    r->bytes += chunk;
    r->writer->write(data, qsizetype(chunk));
    return r->writer->ok() ? size * n : 0;
}

struct Upload {
    QByteArray bytes;
    qint64 pos = 0;
};

size_t supply(char* buffer, size_t size, size_t n, void* source)
{
    auto* up = static_cast<Upload*>(source);
    const qint64 chunk = std::min<qint64>(qint64(size * n), up->bytes.size() - up->pos);
    memcpy(buffer, up->bytes.constData() + up->pos, size_t(chunk));
    up->pos += chunk;
    return size_t(chunk);
}

using Handle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

// What the transfer's thread learns of the server's certificate while OpenSSL verifies it.
struct CertificateNote {
    QString subject;
    QStringList names;         // the host names and addresses the certificate is made out for
    bool chainRefused = false; // OpenSSL refused a certificate of the chain
    bool leafTrusted = false;  // the server's own certificate passed OpenSSL's checks
};

QString nameText(X509_NAME* name)
{
    BIO* bio = BIO_new(BIO_s_mem());
    if (!bio)
        return QString();
    X509_NAME_print_ex(bio, name, 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    QString text = QString::fromUtf8(data, qsizetype(n));
    BIO_free(bio);
    return text;
}

// The DNS names and IP addresses of a certificate's alternative names, else its common name.
QStringList certificateNames(X509* cert)
{
    QStringList names;
    auto* alt = static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(cert, NID_subject_alt_name, nullptr, nullptr));
    for (int i = 0; alt && i < sk_GENERAL_NAME_num(alt); ++i) {
        const GENERAL_NAME* n = sk_GENERAL_NAME_value(alt, i);
        if (n->type == GEN_DNS) {
            names << QString::fromLatin1(reinterpret_cast<const char*>(ASN1_STRING_get0_data(n->d.dNSName)),
                                         ASN1_STRING_length(n->d.dNSName));
        } else if (n->type == GEN_IPADD) {
            const int len = ASN1_STRING_length(n->d.iPAddress);
            char text[INET6_ADDRSTRLEN] = {};
            if ((len == 4 || len == 16) && inet_ntop(len == 4 ? AF_INET : AF_INET6, ASN1_STRING_get0_data(n->d.iPAddress), text, sizeof text))
                names << QString::fromLatin1(text);
        }
    }
    GENERAL_NAMES_free(alt);
    if (names.isEmpty()) {
        X509_NAME* subject = X509_get_subject_name(cert);
        const int i = X509_NAME_get_index_by_NID(subject, NID_commonName, -1);
        if (ASN1_STRING* cn = i >= 0 ? X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, i)) : nullptr)
            names << QString::fromUtf8(reinterpret_cast<const char*>(ASN1_STRING_get0_data(cn)), ASN1_STRING_length(cn));
    }
    return names;
}

// Notes the subject of the server's own certificate and leaves the verdict to OpenSSL.
// The note of the transfer hangs at the SSL context (its application data).
int noteCertificate(int preverified, X509_STORE_CTX* store)
{
    auto* ssl = static_cast<SSL*>(X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
    auto* note = ssl ? static_cast<CertificateNote*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(ssl))) : nullptr;
    if (!note)
        return preverified;
    const int error = X509_STORE_CTX_get_error(store);
    const bool otherHost = error == X509_V_ERR_HOSTNAME_MISMATCH || error == X509_V_ERR_IP_ADDRESS_MISMATCH;
    note->chainRefused = note->chainRefused || (!preverified && !otherHost);
    if (X509_STORE_CTX_get_error_depth(store) == 0) {
        note->leafTrusted = preverified != 0 || otherHost;
        if (X509* cert = X509_STORE_CTX_get_current_cert(store)) {
            note->subject = nameText(X509_get_subject_name(cert));
            note->names = certificateNames(cert);
        }
    }
    return preverified;
}

// The state a transfer's thread shares with the thread that waits for it: the bytes so far,
// the last sign of life of the server, the sockets (so that a cancel or a stall can end the
// transfer in any phase, whatever curl waits for) and why it was ended.
struct Watch {
    using Clock = std::chrono::steady_clock;
    std::atomic<qint64> bytes{0};
    std::atomic<qint64> lastSign{0}; // ms since start
    std::atomic<bool> cancelled{false};
    std::atomic<bool> stalled{false};
    Clock::time_point start = Clock::now();
    std::mutex socketsLock;
    std::set<curl_socket_t> sockets;
    CertificateNote certificate;
    QByteArray caFile;
    // An upload's progress is what the server took: the bytes handed to the network less those
    // its sockets still hold unacknowledged. A data connection curl is done with while its bytes
    // are still on their way is only shut for writing and kept here until they arrived, so that
    // the progress goes on to the end instead of standing at what had arrived at the close.
    bool upload = false;
    std::atomic<qint64> sent{0};
    std::set<curl_socket_t> draining; // under socketsLock
    std::atomic<bool> storeAsked{false}; // the server was asked to store a file: it may hold part of it
    std::atomic<bool> dataTaken{false};  // the server's reply at the end of the data came
    std::atomic<qint64> reported{0};     // the highest progress figure so far
    std::atomic<FtpStep> step{FtpStep::Connecting};

    ~Watch()
    {
        for (const curl_socket_t s : draining)
            close(s);
    }

    static qint64 unacked(curl_socket_t s)
    {
        int queued = 0;
        return ioctl(s, SIOCOUTQ, &queued) == 0 ? qint64(queued) : 0;
    }
    // The bytes the progress reports: for an upload those the server acknowledged.
    qint64 progress()
    {
        if (!upload)
            return bytes;
        // From the server's reply on, what it took is all that was sent: the commands after it
        // (the size query, the rename) still queued on the control connection are no data.
        if (dataTaken)
            return sent;
        // `sent` is read before the sockets: bytes curl writes meanwhile are then counted as
        // waiting but not yet as sent, so the figure never runs ahead of what arrived. As curl
        // reports its writes a little late the figure may still dip: it keeps the highest.
        const qint64 handedOn = sent;
        const std::lock_guard<std::mutex> lock(socketsLock);
        qint64 waiting = 0;
        for (const curl_socket_t s : sockets)
            waiting += unacked(s);
        for (auto it = draining.begin(); it != draining.end();) {
            const qint64 left = unacked(*it);
            waiting += left;
            if (left > 0) {
                ++it;
            } else {
                close(*it);
                it = draining.erase(it);
            }
        }
        reported = std::max(reported.load(), handedOn - waiting);
        return reported;
    }

    // The server's reply at the end of the data took what the connections still held.
    void closeDraining()
    {
        const std::lock_guard<std::mutex> lock(socketsLock);
        for (const curl_socket_t s : draining)
            close(s);
        draining.clear();
        dataTaken = true;
    }

    qint64 sinceStart() const
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    }
    void sign() { lastSign = sinceStart(); }
    // Ends the transfer: its sockets are shut down, so that curl's next wait ends at once.
    void end(std::atomic<bool>& why)
    {
        why = true;
        const std::lock_guard<std::mutex> lock(socketsLock);
        for (const curl_socket_t s : sockets)
            shutdown(s, SHUT_RDWR);
        for (const curl_socket_t s : draining)
            shutdown(s, SHUT_RDWR);
    }
};

// curl has set up verification (the system's store is read into the same store later); the
// endpoint's certificate file is added to that store, never put in its place.
CURLcode prepareTls(CURL*, void* sslCtx, void* w)
{
    auto* ctx = static_cast<SSL_CTX*>(sslCtx);
    auto* watch = static_cast<Watch*>(w);
    SSL_CTX_set_app_data(ctx, &watch->certificate);
    SSL_CTX_set_verify(ctx, SSL_CTX_get_verify_mode(ctx), &noteCertificate);
    if (!watch->caFile.isEmpty() && X509_STORE_load_file(SSL_CTX_get_cert_store(ctx), watch->caFile.constData()) != 1)
        return CURLE_SSL_CACERT_BADFILE;
    return CURLE_OK;
}

curl_socket_t openSocket(void* w, curlsocktype, curl_sockaddr* address)
{
    auto* watch = static_cast<Watch*>(w);
    const std::lock_guard<std::mutex> lock(watch->socketsLock);
    if (watch->cancelled || watch->stalled)
        return CURL_SOCKET_BAD;
    const curl_socket_t s = socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    if (s != CURL_SOCKET_BAD)
        watch->sockets.insert(s);
    return s;
}

int closeSocket(void* w, curl_socket_t s)
{
    auto* watch = static_cast<Watch*>(w);
    const std::lock_guard<std::mutex> lock(watch->socketsLock);
    watch->sockets.erase(s);
    if (watch->upload && Watch::unacked(s) > 0) {
        // Shut for writing, the queued bytes still go out and the server sees the end of the
        // data after them, as after a close.
        shutdown(s, SHUT_WR);
        watch->draining.insert(s);
        return 0;
    }
    return close(s);
}

// The step a command sent to the server begins; the others (TYPE, EPSV, PWD, ...) go on
// with the step before them.
std::optional<FtpStep> stepOf(const QByteArray& command, bool upload)
{
    static const struct {
        const char* command;
        FtpStep step;
    } steps[] = {
        {"AUTH", FtpStep::Connecting}, {"PBSZ", FtpStep::Connecting}, {"PROT", FtpStep::Connecting},
        {"USER", FtpStep::LoggingIn},  {"PASS", FtpStep::LoggingIn},  {"ACCT", FtpStep::LoggingIn},
        {"CWD", FtpStep::OpeningFolder}, {"NLST", FtpStep::Listing},  {"LIST", FtpStep::Listing},
        {"MLSD", FtpStep::Listing},    {"RETR", FtpStep::Receiving},  {"STOR", FtpStep::Sending},
        {"APPE", FtpStep::Sending},    {"SIZE", FtpStep::Checking},   {"RNFR", FtpStep::Renaming},
        {"RNTO", FtpStep::Renaming},   {"DELE", FtpStep::Deleting},
    };
    for (const auto& s : steps)
        if (command == s.command)
            // An upload reads its file back where the server tells no size.
            return upload && s.step == FtpStep::Receiving ? FtpStep::Checking : s.step;
    return std::nullopt;
}

// Every reply line of the server and every byte that moves is a sign of life; every command
// sent tells the step.
int noteTraffic(CURL*, curl_infotype type, char* data, size_t size, void* w)
{
    auto* watch = static_cast<Watch*>(w);
    if (type == CURLINFO_HEADER_IN || type == CURLINFO_DATA_IN || type == CURLINFO_DATA_OUT || type == CURLINFO_SSL_DATA_IN)
        watch->sign();
    if (type != CURLINFO_HEADER_OUT)
        return 0;
    if (size >= 5 && memcmp(data, "STOR ", 5) == 0)
        watch->storeAsked = true;
    const QByteArray line(data, qsizetype(std::min<size_t>(size, 8)));
    const qsizetype end = line.indexOf(' ') >= 0 ? line.indexOf(' ') : line.indexOf('\r');
    if (const std::optional<FtpStep> step = stepOf(line.left(end).toUpper(), watch->upload))
        watch->step = *step;
    return 0;
}

// curl hands the totals first, then what moved so far; only the latter is progress.
int progress(void* w, curl_off_t, curl_off_t dlNow, curl_off_t, curl_off_t ulNow)
{
    auto* watch = static_cast<Watch*>(w);
    if (qint64(ulNow) > watch->sent)
        watch->sent = qint64(ulNow);
    const qint64 moved = qint64(dlNow + ulNow);
    if (moved > watch->bytes) {
        watch->bytes = moved;
        watch->sign();
    }
    return watch->cancelled || watch->stalled ? 1 : 0;
}

Handle open(const FtpEndpoint& ep, const QByteArray& url, Watch& watch)
{
    static const CurlGlobal global; // curl set up once per process, before the first handle
    // No agent name such as "FTP Demo": an FTP session sends none.
    Handle h(curl_easy_init(), &curl_easy_cleanup);
    if (!h)
        return h;
    curl_easy_setopt(h.get(), CURLOPT_URL, url.constData());
    const QByteArray user = ep.user.toUtf8(), pass = ep.password.toUtf8();
    curl_easy_setopt(h.get(), CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(h.get(), CURLOPT_PASSWORD, pass.constData());
    // Without TLS the password would go out in clear: only where the user allowed it.
    curl_easy_setopt(h.get(), CURLOPT_USE_SSL, long(ep.allowPlain ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    watch.caFile = ep.caFile.isEmpty() ? QByteArray() : QFile::encodeName(ep.caFile);
    curl_easy_setopt(h.get(), CURLOPT_SSL_CTX_FUNCTION, &prepareTls);
    curl_easy_setopt(h.get(), CURLOPT_SSL_CTX_DATA, &watch);
    // A store with the extra file is this transfer's alone.
    if (!watch.caFile.isEmpty())
        curl_easy_setopt(h.get(), CURLOPT_CA_CACHE_TIMEOUT, 0L);
    curl_easy_setopt(h.get(), CURLOPT_FTP_USE_EPSV, 1L);
    curl_easy_setopt(h.get(), CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(h.get(), CURLOPT_FTP_RESPONSE_TIMEOUT, 60L);
    curl_easy_setopt(h.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h.get(), CURLOPT_OPENSOCKETFUNCTION, &openSocket);
    curl_easy_setopt(h.get(), CURLOPT_OPENSOCKETDATA, &watch);
    curl_easy_setopt(h.get(), CURLOPT_CLOSESOCKETFUNCTION, &closeSocket);
    curl_easy_setopt(h.get(), CURLOPT_CLOSESOCKETDATA, &watch);
    curl_easy_setopt(h.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h.get(), CURLOPT_XFERINFOFUNCTION, &progress);
    curl_easy_setopt(h.get(), CURLOPT_XFERINFODATA, &watch);
    // The debug channel only tells when the server last said something; nothing is logged.
    curl_easy_setopt(h.get(), CURLOPT_DEBUGFUNCTION, &noteTraffic);
    curl_easy_setopt(h.get(), CURLOPT_DEBUGDATA, &watch);
    curl_easy_setopt(h.get(), CURLOPT_VERBOSE, 1L);
    return h;
}

// The cause of a curl result, in the program's terms.
FtpResult::Cause causeOf(CURLcode rc, long serverCode)
{
    using C = FtpResult::Cause;
    switch (rc) {
    case CURLE_OK:
        return C::None;
    case CURLE_LOGIN_DENIED:
        return C::LoginRefused;
    case CURLE_PEER_FAILED_VERIFICATION:
        return C::CertificateUntrusted;
    case CURLE_SSL_CACERT_BADFILE:
        return C::CertificateFileUnusable;
    case CURLE_USE_SSL_FAILED:
        return C::NoTls;
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_FTP_ACCEPT_TIMEOUT:
        return C::Timeout;
    case CURLE_COULDNT_CONNECT:
        return C::ConnectionRefused;
    case CURLE_COULDNT_RESOLVE_HOST:
        return C::HostUnknown;
    case CURLE_REMOTE_ACCESS_DENIED: // curl's answer to a refused CWD
        return C::FolderMissing;
    case CURLE_REMOTE_FILE_NOT_FOUND:
        return C::FileMissing;
    case CURLE_FILESIZE_EXCEEDED:
        return C::TooLarge;
    case CURLE_WRITE_ERROR:
    case CURLE_READ_ERROR:
        return C::LocalFile;
    default:
        // A server that closes the line after "530" leaves curl without the login.
        return serverCode == 530 ? C::LoginRefused : C::Other;
    }
}

// A short German status of the cause; never a text of the library, never a credential.
QString causeStatus(FtpResult::Cause cause, long serverCode)
{
    using C = FtpResult::Cause;
    switch (cause) {
    case C::None: return QStringLiteral("Ok");
    case C::LoginRefused: return QStringLiteral("Anmeldung abgelehnt");
    case C::CertificateUntrusted: return QStringLiteral("Zertifikat des Servers nicht vertrauenswürdig");
    case C::CertificateOtherHost: return QStringLiteral("Zertifikat für einen anderen Server");
    case C::CertificateFileUnusable: return QStringLiteral("Zertifikatsdatei nicht lesbar");
    case C::NoTls: return QStringLiteral("Der Server bietet keine verschlüsselte Verbindung an");
    case C::Timeout: return QStringLiteral("Zeitüberschreitung");
    case C::ConnectionRefused: return QStringLiteral("Verbindung abgelehnt");
    case C::HostUnknown: return QStringLiteral("Server nicht gefunden");
    case C::FolderMissing: return QStringLiteral("Verzeichnis nicht vorhanden");
    case C::FileMissing: return QStringLiteral("Datei nicht vorhanden");
    case C::Cancelled: return QStringLiteral("Abgebrochen");
    case C::TooLarge: return QStringLiteral("Die Datei ist zu groß");
    case C::LocalFile: return QStringLiteral("Die Datei konnte nicht gelesen oder gespeichert werden");
    case C::NotRenamed:
        return QStringLiteral("Der Server hat die übertragene Datei nicht unter ihren Namen gesetzt") +
               (serverCode > 0 ? QStringLiteral(" (Antwort des Servers: %1).").arg(serverCode) : QStringLiteral("."));
    case C::Incomplete: return QStringLiteral("Die Datei ist auf dem Server nicht vollständig angekommen.");
    case C::Other: break;
    }
    return serverCode > 0 ? QStringLiteral("Übertragungsfehler (Antwort des Servers: %1)").arg(serverCode)
                          : QStringLiteral("Übertragungsfehler");
}

FtpResult finish(CURL* h, CURLcode rc, const Watch& watch)
{
    FtpResult r;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &r.serverCode);
    r.ok = rc == CURLE_OK;
    r.cause = causeOf(rc, r.serverCode);
    r.folderMissing = r.cause == FtpResult::Cause::FolderMissing;
    // curl ends before the login when TLS is required and the server declines it.
    r.noTls = r.cause == FtpResult::Cause::NoTls;
    r.certificateSubject = watch.certificate.subject;
    r.certificateNames = watch.certificate.names;
    // A chain OpenSSL accepted and curl still refused: the certificate names another host.
    if (r.cause == FtpResult::Cause::CertificateUntrusted && watch.certificate.leafTrusted && !watch.certificate.chainRefused)
        r.cause = FtpResult::Cause::CertificateOtherHost;
    if (r.cause == FtpResult::Cause::Timeout)
        r.stop = FtpResult::Stop::TooSlow;
    r.status = causeStatus(r.cause, r.serverCode);
    return r;
}

// curl's own limits back up the watch's: a server trickling bytes holds nobody up.
void applyLimits(CURL* h, const FtpTransferLimits& limits)
{
    if (limits.stallSeconds > 0) {
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 100L);
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, long(limits.stallSeconds));
        curl_easy_setopt(h, CURLOPT_FTP_RESPONSE_TIMEOUT, long(limits.stallSeconds));
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, long(std::min(limits.stallSeconds, 30)));
    }
    if (limits.totalSeconds > 0)
        curl_easy_setopt(h, CURLOPT_TIMEOUT, long(limits.totalSeconds));
}

// Runs the transfer of h on a thread of its own while this thread waits for it, serving the
// caller (limits.turn) about every 30 ms. A cancel there, silence of the server for the stall
// time or the total time ends the transfer in whatever phase it is.
CURLcode drive(CURL* h, const FtpTransferLimits& limits, Watch& watch)
{
    watch.cancelled = false;
    watch.stalled = false;
    watch.start = Watch::Clock::now();
    watch.sign();
    std::promise<CURLcode> done;
    std::future<CURLcode> result = done.get_future();
    std::thread worker([h, &done] { done.set_value(curl_easy_perform(h)); });
    const qint64 stallMs = qint64(limits.stallSeconds) * 1000, totalMs = qint64(limits.totalSeconds) * 1000;
    while (result.wait_for(std::chrono::milliseconds(30)) != std::future_status::ready) {
        if (limits.turn && !limits.turn(watch.progress(), watch.step) && !watch.cancelled)
            watch.end(watch.cancelled);
        const qint64 now = watch.sinceStart();
        if (!watch.cancelled && !watch.stalled &&
            ((stallMs > 0 && now - watch.lastSign > stallMs) || (totalMs > 0 && now > totalMs)))
            watch.end(watch.stalled);
    }
    worker.join();
    return result.get();
}

// The result of a driven transfer, with the stops a caller tells apart.
FtpResult finishDriven(CURL* h, CURLcode rc, const Watch& watch)
{
    FtpResult r = finish(h, rc, watch);
    if (r.ok)
        return r;
    if (watch.cancelled) {
        r.stop = FtpResult::Stop::Cancelled;
        r.cause = FtpResult::Cause::Cancelled;
    } else if (watch.stalled) {
        r.stop = FtpResult::Stop::TooSlow;
        r.cause = FtpResult::Cause::Timeout;
    }
    r.status = causeStatus(r.cause, r.serverCode);
    return r;
}

// Bytes kept in memory up to a cap; beyond it the transfer is stopped.
struct Capped {
    QByteArray bytes;
    qsizetype cap = 0;
};

size_t collectCapped(char* data, size_t size, size_t n, void* target)
{
    auto* c = static_cast<Capped*>(target);
    if (c->bytes.size() + qsizetype(size * n) > c->cap)
        return 0;
    c->bytes.append(data, qsizetype(size * n));
    return size * n;
}

FtpResult failed(FtpResult::Cause cause, const QString& why)
{
    FtpResult r;
    r.cause = cause;
    r.status = why;
    return r;
}

// A name that is one file of the folder: nothing that leaves it or ends an FTP command.
bool oneRemoteName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(u'/') &&
           !name.contains(u'\\') && !name.contains(u'\r') && !name.contains(u'\n');
}

// A failed upload that left the server's file under its name as it was.
FtpResult keptOnServer(FtpResult r)
{
    r.ok = false;
    r.serverFileKept = true;
    return r;
}

FtpResult cancelledResult()
{
    FtpResult r = failed(FtpResult::Cause::Cancelled, causeStatus(FtpResult::Cause::Cancelled, 0));
    r.stop = FtpResult::Stop::Cancelled;
    return r;
}

// The server refused a rename of the uploaded file.
FtpResult notRenamed(CURL* h, const Watch& watch)
{
    FtpResult r = finish(h, CURLE_QUOTE_ERROR, watch);
    r.cause = FtpResult::Cause::NotRenamed;
    r.status = causeStatus(r.cause, r.serverCode);
    return r;
}

// Runs FTP commands in `folder`: curl's commands after the change into the folder, on a request
// that transfers nothing. A command with "*" in front may fail; any other failing one ends the
// list (CURLE_QUOTE_ERROR, its reply code in the handle).
CURLcode commandsInFolder(CURL* h, const FtpEndpoint& ep, const QString& folder, const QList<QByteArray>& commands,
                          const FtpTransferLimits& limits, Watch& watch)
{
    curl_slist* list = nullptr;
    for (const QByteArray& command : commands)
        list = curl_slist_append(list, command.constData());
    const QByteArray url = ftpUrl(ep, folder, QString());
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(h, CURLOPT_POSTQUOTE, list);
    const CURLcode rc = drive(h, limits, watch);
    curl_easy_setopt(h, CURLOPT_POSTQUOTE, nullptr);
    curl_slist_free_all(list);
    return rc;
}

// How often a server that keeps the file of a broken upload open, refusing its deletion (as a
// Windows server does until it sees the connection gone), is asked again.
constexpr int kPartRetryMs = 250;

// Whether the folder's names hold `name`; nothing when the folder could not be listed.
std::optional<bool> folderHolds(CURL* h, const FtpEndpoint& ep, const QString& folder, const QByteArray& name,
                                const FtpTransferLimits& limits, Watch& watch)
{
    QByteArray listing;
    const QByteArray url = ftpUrl(ep, folder, QString());
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(h, CURLOPT_DIRLISTONLY, 1L);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &listing);
    const CURLcode rc = drive(h, limits, watch);
    curl_easy_setopt(h, CURLOPT_DIRLISTONLY, 0L);
    if (rc != CURLE_OK)
        return std::nullopt;
    for (QByteArray line : listing.split('\n')) {
        line = line.trimmed();
        // Some servers list a folder's names with the folder in front.
        if (line == name || line.endsWith('/' + name))
            return true;
    }
    return false;
}

// Deletes what an upload left under its temporary name, on a connection of its own (the
// upload's may be broken); true once it is gone. A server that still holds the file of the
// broken transfer refuses the deletion until it lets go of it: it is asked again for as long
// as a server may stay silent (a few seconds). The user may have cancelled already: the window is served meanwhile, a cancel is not
// taken, and a server that stopped answering holds it for a few seconds at most.
bool dropPart(const FtpEndpoint& ep, const QString& folder, const QByteArray& part, const FtpTransferLimits& limits, qint64 shown)
{
    FtpTransferLimits tidy;
    tidy.stallSeconds = limits.stallSeconds > 0 ? std::min(limits.stallSeconds, 4) : 4;
    tidy.totalSeconds = 2 * tidy.stallSeconds;
    const auto serve = [turn = limits.turn, shown] {
        if (turn)
            turn(shown, FtpStep::Tidying);
    };
    tidy.turn = [serve](qint64, FtpStep) {
        serve();
        return true;
    };
    Watch watch;
    auto h = open(ep, ftpUrl(ep, folder, QString()), watch);
    if (!h)
        return false;
    applyLimits(h.get(), tidy);
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        const CURLcode rc = commandsInFolder(h.get(), ep, folder, {"DELE " + part}, tidy, watch);
        if (rc == CURLE_OK)
            return true;
        if (rc != CURLE_QUOTE_ERROR)
            return false; // the server does not answer, or the line broke
        const std::optional<bool> there = folderHolds(h.get(), ep, folder, part, tidy, watch);
        if (!there || !*there)
            return there.has_value();
        const auto waited = std::chrono::steady_clock::now() - start;
        if (waited + std::chrono::milliseconds(kPartRetryMs) > std::chrono::seconds(tidy.stallSeconds))
            return false;
        // The window is served while the server lets go of the file.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPartRetryMs);
        while (std::chrono::steady_clock::now() < until) {
            serve();
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
    }
}

} // namespace

FtpResult ftpCheckFolder(const FtpEndpoint& ep, const QString& folder, const FtpTransferLimits& limits)
{
    Watch watch;
    auto h = open(ep, ftpUrl(ep, folder, QString()), watch);
    if (!h)
        return failed(FtpResult::Cause::Other, QStringLiteral("Fehler beim Verbindungsaufbau!"));
    QByteArray listing;
    curl_easy_setopt(h.get(), CURLOPT_DIRLISTONLY, 1L);
    curl_easy_setopt(h.get(), CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(h.get(), CURLOPT_WRITEDATA, &listing);
    applyLimits(h.get(), limits);
    const CURLcode rc = drive(h.get(), limits, watch);
    return finishDriven(h.get(), rc, watch);
}

FtpResult ftpDownload(const FtpEndpoint& ep, const QString& folder, const QString& name, const QString& localPath,
                      const FtpTransferLimits& limits)
{
    if (folder.isEmpty() || name.isEmpty())
        return failed(FtpResult::Cause::Other, QStringLiteral("Übertragungsfehler"));
    Watch watch;
    auto h = open(ep, ftpUrl(ep, folder, name), watch);
    if (!h)
        return failed(FtpResult::Cause::Other, QStringLiteral("Übertragungsfehler"));
    StreamedFileWriter writer(localPath);
    if (!writer.ok())
        return failed(FtpResult::Cause::LocalFile, QStringLiteral("Die Datei konnte nicht gespeichert werden: ") + localPath);
    Received received{&writer, limits.maxBytes};
    curl_easy_setopt(h.get(), CURLOPT_WRITEFUNCTION, &toFile);
    curl_easy_setopt(h.get(), CURLOPT_WRITEDATA, &received);
    if (limits.maxBytes > 0)
        curl_easy_setopt(h.get(), CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBytes));
    applyLimits(h.get(), limits);
    const CURLcode rc = drive(h.get(), limits, watch);
    FtpResult r = finishDriven(h.get(), rc, watch);
    if (!watch.cancelled && (received.tooLarge || rc == CURLE_FILESIZE_EXCEEDED)) {
        r.ok = false;
        r.stop = FtpResult::Stop::TooLarge;
        r.cause = FtpResult::Cause::TooLarge;
        r.status = QStringLiteral("Die Datei ist zu groß");
    }
    if (r.ok && !writer.commit())
        r = failed(FtpResult::Cause::LocalFile, QStringLiteral("Die Datei konnte nicht gespeichert werden: ") + localPath);
    return r;
}

FtpResult ftpUpload(const FtpEndpoint& ep, const QString& localPath, const QString& folder, const QString& remoteName,
                    const FtpTransferLimits& limits)
{
    const FileRead bytes = readFileAs(localPath, FileKind::Any);
    if (!bytes.ok() || !oneRemoteName(remoteName))
        return keptOnServer(failed(FtpResult::Cause::LocalFile, QStringLiteral("Übertragungsfehler!")));
    // The file goes up under a name of its own and takes the final name only once it is whole:
    // a cancel, a broken line or a server that keeps part of it leaves the earlier file alone.
    const QString partName = remoteName + QStringLiteral(".part");
    const QByteArray part = partName.toUtf8(), final = remoteName.toUtf8();
    Watch watch;
    auto h = open(ep, ftpUrl(ep, folder, partName), watch);
    if (!h)
        return keptOnServer(failed(FtpResult::Cause::Other, QStringLiteral("Übertragungsfehler!")));
    Upload up{bytes.bytes};
    watch.upload = true;
    curl_easy_setopt(h.get(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h.get(), CURLOPT_READFUNCTION, &supply);
    curl_easy_setopt(h.get(), CURLOPT_READDATA, &up);
    curl_easy_setopt(h.get(), CURLOPT_INFILESIZE_LARGE, curl_off_t(up.bytes.size()));
    QByteArray ignored; // the size query's answer, never a body
    curl_easy_setopt(h.get(), CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(h.get(), CURLOPT_WRITEDATA, &ignored);
    applyLimits(h.get(), limits);
    // Whatever ends without the rename takes its temporary file off the server.
    const auto withoutPart = [&](FtpResult r) {
        if (watch.storeAsked && !dropPart(ep, folder, part, limits, watch.progress()))
            r.partLeft = partName;
        return r;
    };
    const auto dropped = [&](FtpResult r) { return keptOnServer(withoutPart(std::move(r))); };
    const CURLcode sentRc = drive(h.get(), limits, watch);
    FtpResult r = finishDriven(h.get(), sentRc, watch);
    if (!r.ok)
        return dropped(r);
    watch.closeDraining(); // the server's reply at the end of the data took all of it
    // The progress ends at what the server took, whatever moment the last turn came.
    if (limits.turn && !limits.turn(watch.progress(), watch.step))
        return dropped(cancelledResult());

    // A "226" only says that the data connection closed: the server's size of the stored file
    // tells whether all of it arrived.
    curl_easy_setopt(h.get(), CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(h.get(), CURLOPT_NOBODY, 1L);
    CURLcode rc = drive(h.get(), limits, watch);
    curl_off_t stored = -1;
    if (rc == CURLE_OK)
        curl_easy_getinfo(h.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &stored);
    bool whole = stored == curl_off_t(up.bytes.size());
    if (rc == CURLE_OK && stored < 0) {
        // No SIZE on this server: the file read back must equal the one sent.
        Capped back{{}, up.bytes.size() + 1};
        curl_easy_setopt(h.get(), CURLOPT_NOBODY, 0L);
        curl_easy_setopt(h.get(), CURLOPT_WRITEFUNCTION, &collectCapped);
        curl_easy_setopt(h.get(), CURLOPT_WRITEDATA, &back);
        rc = drive(h.get(), limits, watch);
        stored = back.bytes.size();
        whole = rc == CURLE_OK && back.bytes == up.bytes;
    }
    if (watch.cancelled || watch.stalled || (rc != CURLE_OK && rc != CURLE_REMOTE_FILE_NOT_FOUND && rc != CURLE_WRITE_ERROR))
        return dropped(finishDriven(h.get(), rc, watch));
    if (!whole) {
        r.ok = false;
        r.cause = FtpResult::Cause::Incomplete;
        r.status = rc == CURLE_REMOTE_FILE_NOT_FOUND ? QStringLiteral("Die Datei ist auf dem Server nicht angekommen.")
                   : stored == curl_off_t(up.bytes.size())
                       ? QStringLiteral("Die Datei ist auf dem Server verändert angekommen.")
                       : QStringLiteral("Die Datei ist auf dem Server nicht vollständig angekommen (%1 von %2 Bytes).")
                             .arg(qint64(stored))
                             .arg(up.bytes.size());
        return dropped(r);
    }

    // The whole file takes the final name. A cancel now is not taken: the rename is a moment.
    FtpTransferLimits steady = limits;
    if (limits.turn)
        steady.turn = [turn = limits.turn](qint64 n, FtpStep step) {
            turn(n, step);
            return true;
        };
    rc = commandsInFolder(h.get(), ep, folder, {"RNFR " + part, "RNTO " + final}, steady, watch);
    if (rc == CURLE_OK)
        return r;
    if (rc != CURLE_QUOTE_ERROR) // the line broke: whether the name changed is not known
        return withoutPart(finishDriven(h.get(), rc, watch));
    // A server that renames over no file: the earlier file goes aside first and comes back
    // when the new one cannot take its place.
    const QByteArray aside = final + ".alt";
    rc = commandsInFolder(h.get(), ep, folder, {"*DELE " + aside, "RNFR " + final, "RNTO " + aside}, steady, watch);
    if (rc == CURLE_OK) {
        rc = commandsInFolder(h.get(), ep, folder, {"RNFR " + part, "RNTO " + final}, steady, watch);
        if (rc == CURLE_OK) {
            commandsInFolder(h.get(), ep, folder, {"DELE " + aside}, steady, watch);
            return r;
        }
        const FtpResult refused = notRenamed(h.get(), watch);
        if (commandsInFolder(h.get(), ep, folder, {"RNFR " + aside, "RNTO " + final}, steady, watch) == CURLE_OK)
            return dropped(refused);
        FtpResult lost = refused;
        lost.status += QStringLiteral(" Die bisherige Datei liegt auf dem Server unter dem Namen ") + remoteName + QStringLiteral(".alt.");
        return withoutPart(lost);
    }
    return dropped(notRenamed(h.get(), watch));
}

FtpResult ftpDelete(const FtpEndpoint& ep, const QString& folder, const QString& name, const FtpTransferLimits& limits)
{
    if (!oneRemoteName(name))
        return failed(FtpResult::Cause::Other, QStringLiteral("Fehler beim Löschen auf dem Server!"));
    Watch watch;
    auto h = open(ep, ftpUrl(ep, folder, QString()), watch);
    if (!h)
        return failed(FtpResult::Cause::Other, QStringLiteral("Fehler beim Löschen auf dem Server!"));
    applyLimits(h.get(), limits);
    // The folder's names first: a file that is not there is deleted already.
    QByteArray listing;
    curl_easy_setopt(h.get(), CURLOPT_DIRLISTONLY, 1L);
    curl_easy_setopt(h.get(), CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(h.get(), CURLOPT_WRITEDATA, &listing);
    FtpResult r = finishDriven(h.get(), drive(h.get(), limits, watch), watch);
    if (!r.ok)
        return r;
    const QByteArray wanted = name.toUtf8();
    bool there = false;
    for (QByteArray line : listing.split('\n')) {
        line = line.trimmed();
        // Some servers list a folder's names with the folder in front.
        there = there || line == wanted || line.endsWith('/' + wanted);
    }
    if (!there) {
        r.alreadyGone = true;
        return r;
    }
    // QUOTE commands run before the change of folder: name the file with its folder.
    QString path = folder;
    if (!path.endsWith(u'/'))
        path += u'/';
    const QByteArray command = "DELE " + (path + name).toUtf8();
    curl_slist* cmds = curl_slist_append(nullptr, command.constData());
    curl_easy_setopt(h.get(), CURLOPT_QUOTE, cmds);
    curl_easy_setopt(h.get(), CURLOPT_NOBODY, 1L);
    r = finishDriven(h.get(), drive(h.get(), limits, watch), watch);
    curl_easy_setopt(h.get(), CURLOPT_QUOTE, nullptr);
    curl_slist_free_all(cmds);
    return r;
}

} // namespace platform
