#include "platform/ftp_client.h"

#include "platform/file_io.h"

#include <QByteArray>
#include <QUrl>

#include <curl/curl.h>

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

struct Upload {
    QByteArray bytes;
    qsizetype pos = 0;
};

size_t supply(char* buffer, size_t size, size_t n, void* source)
{
    auto* up = static_cast<Upload*>(source);
    const qsizetype chunk = std::min<qsizetype>(qsizetype(size * n), up->bytes.size() - up->pos);
    memcpy(buffer, up->bytes.constData() + up->pos, size_t(chunk));
    up->pos += chunk;
    return size_t(chunk);
}

using Handle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

Handle open(const FtpEndpoint& ep, const QByteArray& url)
{
    static CurlGlobal global;
    Handle h(curl_easy_init(), &curl_easy_cleanup);
    if (!h)
        return h;
    curl_easy_setopt(h.get(), CURLOPT_URL, url.constData());
    const QByteArray user = ep.user.toUtf8(), pass = ep.password.toUtf8();
    curl_easy_setopt(h.get(), CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(h.get(), CURLOPT_PASSWORD, pass.constData());
    curl_easy_setopt(h.get(), CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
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
    // curl's own texts name the cause, never the credentials.
    r.status = r.ok ? QStringLiteral("Ok")
                    : QString::number(r.serverCode) + u' ' + QString::fromUtf8(curl_easy_strerror(rc));
    return r;
}

FtpResult failed(const QString& why) { return {false, 0, why}; }

} // namespace

FtpResult ftpCheckFolder(const FtpEndpoint& ep, const QString& folder)
{
    auto h = open(ep, ftpUrl(ep, folder, QString()));
    if (!h)
        return failed(QStringLiteral("Fehler beim Verbindungsaufbau!"));
    QByteArray listing;
    curl_easy_setopt(h.get(), CURLOPT_DIRLISTONLY, 1L);
    curl_easy_setopt(h.get(), CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(h.get(), CURLOPT_WRITEDATA, &listing);
    return finish(h.get(), curl_easy_perform(h.get()));
}

FtpResult ftpDownload(const FtpEndpoint& ep, const QString& folder, const QString& name, const QString& localPath)
{
    if (folder.isEmpty() || name.isEmpty())
        return failed(QStringLiteral("Übertragungsfehler"));
    auto h = open(ep, ftpUrl(ep, folder, name));
    if (!h)
        return failed(QStringLiteral("Übertragungsfehler"));
    QByteArray bytes;
    curl_easy_setopt(h.get(), CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(h.get(), CURLOPT_WRITEDATA, &bytes);
    FtpResult r = finish(h.get(), curl_easy_perform(h.get()));
    if (r.ok && !writeFileAtomically(localPath, bytes))
        r = failed(QStringLiteral("Die Datei konnte nicht gespeichert werden: ") + localPath);
    return r;
}

FtpResult ftpUpload(const FtpEndpoint& ep, const QString& localPath, const QString& folder, const QString& remoteName)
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
    return finish(h.get(), curl_easy_perform(h.get()));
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
