#include "platform/ftp_client.h"

#include "platform/file_io.h"

#include <QByteArray>
#include <QUrl>

#include <curl/curl.h>

#include <algorithm>
#include <memory>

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

Handle open(const FtpEndpoint& ep, const QByteArray& url)
{
    static const CurlGlobal global; // curl set up once per process, before the first handle
    Handle h(curl_easy_init(), &curl_easy_cleanup);
    if (!h)
        return h;
    curl_easy_setopt(h.get(), CURLOPT_URL, url.constData());
    const QByteArray user = ep.user.toUtf8(), pass = ep.password.toUtf8();
    curl_easy_setopt(h.get(), CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(h.get(), CURLOPT_PASSWORD, pass.constData());
    // Without TLS the password would go out in clear: only where the user allowed it.
    curl_easy_setopt(h.get(), CURLOPT_USE_SSL, long(ep.allowPlain ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    curl_easy_setopt(h.get(), CURLOPT_FTP_USE_EPSV, 1L);
    curl_easy_setopt(h.get(), CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(h.get(), CURLOPT_FTP_RESPONSE_TIMEOUT, 60L);
    curl_easy_setopt(h.get(), CURLOPT_NOSIGNAL, 1L);
    return h;
}

FtpResult finish(CURL* h, CURLcode rc)
{
    FtpResult r;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &r.serverCode);
    r.ok = rc == CURLE_OK;
    r.folderMissing = rc == CURLE_REMOTE_ACCESS_DENIED; // curl's answer to a refused CWD
    // curl ends before the login when TLS is required and the server declines it.
    r.noTls = rc == CURLE_USE_SSL_FAILED;
    // curl's own texts name the cause, never the credentials.
    r.status = r.ok      ? QStringLiteral("Ok")
               : r.noTls ? QStringLiteral("Der Server bietet keine verschlüsselte Verbindung an")
                         : QString::number(r.serverCode) + u' ' + QString::fromUtf8(curl_easy_strerror(rc));
    return r;
}

// The server's silence and a stalled line end the transfer after limits.stallSeconds.
void applyLimits(CURL* h, const FtpTransferLimits& limits)
{
    if (limits.stallSeconds > 0) {
        // Any line a player uses carries far more; a server trickling bytes holds nobody up.
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 100L);
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, long(limits.stallSeconds));
        curl_easy_setopt(h, CURLOPT_FTP_RESPONSE_TIMEOUT, long(limits.stallSeconds));
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, long(std::min(limits.stallSeconds, 30)));
    }
    if (limits.totalSeconds > 0)
        curl_easy_setopt(h, CURLOPT_TIMEOUT, long(limits.totalSeconds));
}

// Runs the transfer of h in small steps, so that the caller's window is served meanwhile
// (limits.turn, told `bytes`); a cancel there ends it with CURLE_ABORTED_BY_CALLBACK.
CURLcode drive(CURL* h, const FtpTransferLimits& limits, const qint64& bytes, bool& cancelled)
{
    cancelled = false;
    CURLcode rc = CURLE_OK;
    CURLM* multi = curl_multi_init();
    if (!multi)
        return CURLE_OUT_OF_MEMORY;
    curl_multi_add_handle(multi, h);
    for (;;) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            rc = CURLE_RECV_ERROR;
            break;
        }
        if (running == 0) {
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left))
                if (msg->msg == CURLMSG_DONE)
                    rc = msg->data.result;
            break;
        }
        if (limits.turn && !limits.turn(bytes)) {
            cancelled = true;
            rc = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        curl_multi_poll(multi, nullptr, 0, 30, nullptr);
    }
    curl_multi_remove_handle(multi, h);
    curl_multi_cleanup(multi);
    return rc;
}

// The result of a driven transfer, with the stops a caller tells apart.
FtpResult finishDriven(CURL* h, CURLcode rc, bool cancelled)
{
    FtpResult r = finish(h, rc);
    if (cancelled) {
        r.stop = FtpResult::Stop::Cancelled;
        r.status = QStringLiteral("Abgebrochen");
    } else if (rc == CURLE_OPERATION_TIMEDOUT) {
        r.stop = FtpResult::Stop::TooSlow;
        r.status = QStringLiteral("Zeitüberschreitung");
    }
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

FtpResult failed(const QString& why) { return {false, 0, why}; }

} // namespace

FtpResult ftpCheckFolder(const FtpEndpoint& ep, const QString& folder, const FtpTransferLimits& limits)
{
    auto h = open(ep, ftpUrl(ep, folder, QString()));
    if (!h)
        return failed(QStringLiteral("Fehler beim Verbindungsaufbau!"));
    QByteArray listing;
    curl_easy_setopt(h.get(), CURLOPT_DIRLISTONLY, 1L);
    curl_easy_setopt(h.get(), CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(h.get(), CURLOPT_WRITEDATA, &listing);
    applyLimits(h.get(), limits);
    bool cancelled = false;
    const qint64 none = 0;
    const CURLcode rc = drive(h.get(), limits, none, cancelled);
    return finishDriven(h.get(), rc, cancelled);
}

FtpResult ftpDownload(const FtpEndpoint& ep, const QString& folder, const QString& name, const QString& localPath,
                      const FtpTransferLimits& limits)
{
    if (folder.isEmpty() || name.isEmpty())
        return failed(QStringLiteral("Übertragungsfehler"));
    auto h = open(ep, ftpUrl(ep, folder, name));
    if (!h)
        return failed(QStringLiteral("Übertragungsfehler"));
    StreamedFileWriter writer(localPath);
    if (!writer.ok())
        return failed(QStringLiteral("Die Datei konnte nicht gespeichert werden: ") + localPath);
    Received received{&writer, limits.maxBytes};
    curl_easy_setopt(h.get(), CURLOPT_WRITEFUNCTION, &toFile);
    curl_easy_setopt(h.get(), CURLOPT_WRITEDATA, &received);
    if (limits.maxBytes > 0)
        curl_easy_setopt(h.get(), CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBytes));
    applyLimits(h.get(), limits);
    bool cancelled = false;
    const CURLcode rc = drive(h.get(), limits, received.bytes, cancelled);
    FtpResult r = finishDriven(h.get(), rc, cancelled);
    if (!cancelled && (received.tooLarge || rc == CURLE_FILESIZE_EXCEEDED)) {
        r.ok = false;
        r.stop = FtpResult::Stop::TooLarge;
        r.status = QStringLiteral("Die Datei ist zu groß");
    }
    if (r.ok && !writer.commit())
        r = failed(QStringLiteral("Die Datei konnte nicht gespeichert werden: ") + localPath);
    return r;
}

FtpResult ftpUpload(const FtpEndpoint& ep, const QString& localPath, const QString& folder, const QString& remoteName,
                    const FtpTransferLimits& limits)
{
    const auto bytes = readWholeFile(localPath);
    if (!bytes || remoteName.isEmpty())
        return failed(QStringLiteral("Übertragungsfehler!"));
    auto h = open(ep, ftpUrl(ep, folder, remoteName));
    if (!h)
        return failed(QStringLiteral("Übertragungsfehler!"));
    Upload up{*bytes};
    curl_easy_setopt(h.get(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h.get(), CURLOPT_READFUNCTION, &supply);
    curl_easy_setopt(h.get(), CURLOPT_READDATA, &up);
    curl_easy_setopt(h.get(), CURLOPT_INFILESIZE_LARGE, curl_off_t(up.bytes.size()));
    QByteArray ignored; // the size query's answer, never a body
    curl_easy_setopt(h.get(), CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(h.get(), CURLOPT_WRITEDATA, &ignored);
    applyLimits(h.get(), limits);
    bool cancelled = false;
    const CURLcode sentRc = drive(h.get(), limits, up.pos, cancelled);
    FtpResult r = finishDriven(h.get(), sentRc, cancelled);
    if (!r.ok)
        return r;

    // A "226" only says that the data connection closed: the server's size of the stored file
    // tells whether all of it arrived.
    curl_easy_setopt(h.get(), CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(h.get(), CURLOPT_NOBODY, 1L);
    CURLcode rc = drive(h.get(), limits, up.pos, cancelled);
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
        rc = drive(h.get(), limits, up.pos, cancelled);
        stored = back.bytes.size();
        whole = rc == CURLE_OK && back.bytes == up.bytes;
    }
    if (cancelled || (rc != CURLE_OK && rc != CURLE_REMOTE_FILE_NOT_FOUND && rc != CURLE_WRITE_ERROR))
        return finishDriven(h.get(), rc, cancelled);
    if (!whole) {
        r.ok = false;
        r.status = rc == CURLE_REMOTE_FILE_NOT_FOUND ? QStringLiteral("Die Datei ist auf dem Server nicht angekommen.")
                   : stored == curl_off_t(up.bytes.size())
                       ? QStringLiteral("Die Datei ist auf dem Server verändert angekommen.")
                       : QStringLiteral("Die Datei ist auf dem Server nicht vollständig angekommen (%1 von %2 Bytes).")
                             .arg(qint64(stored))
                             .arg(up.bytes.size());
    }
    return r;
}

FtpResult ftpDelete(const FtpEndpoint& ep, const QString& folder, const QString& name)
{
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\r') || name.contains(u'\n'))
        return failed(QStringLiteral("Fehler beim Löschen auf dem Server!"));
    auto h = open(ep, ftpUrl(ep, folder, QString()));
    if (!h)
        return failed(QStringLiteral("Fehler beim Löschen auf dem Server!"));
    // QUOTE commands run before the change of folder: name the file with its folder.
    QString path = folder;
    if (!path.endsWith(u'/'))
        path += u'/';
    const QByteArray command = "DELE " + (path + name).toUtf8();
    curl_slist* cmds = curl_slist_append(nullptr, command.constData());
    QByteArray listing;
    curl_easy_setopt(h.get(), CURLOPT_QUOTE, cmds);
    curl_easy_setopt(h.get(), CURLOPT_NOBODY, 1L);
    curl_easy_setopt(h.get(), CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(h.get(), CURLOPT_WRITEDATA, &listing);
    FtpResult r = finish(h.get(), curl_easy_perform(h.get()));
    curl_slist_free_all(cmds);
    return r;
}

} // namespace platform
