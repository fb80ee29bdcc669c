#pragma once
// FTP through libcurl: passive mode, TLS when the server offers it. One call per transfer;
// a fetched file replaces the local one only when it arrived whole. No password ever
// appears in a status text or a result.
#include <QString>

namespace platform {

struct FtpEndpoint {
    QString host;
    int port = 21;
    QString user;
    QString password;
};

struct FtpResult {
    bool ok = false;
    long serverCode = 0;   // the server's last reply code, 0 when none came
    QString status;        // readable cause, free of credentials
};

// Logs in and lists the remote folder: whether the login and the folder are there.
FtpResult ftpCheckFolder(const FtpEndpoint& ep, const QString& folder);
// Fetches folder/name into the file localPath (through the path resolver), replacing it
// atomically once the whole file has arrived; on any failure the local file is untouched.
FtpResult ftpDownload(const FtpEndpoint& ep, const QString& folder, const QString& name, const QString& localPath);
// Stores the local file under remoteName in folder.
FtpResult ftpUpload(const FtpEndpoint& ep, const QString& localPath, const QString& folder, const QString& remoteName);
// Deletes folder/name.
FtpResult ftpDelete(const FtpEndpoint& ep, const QString& folder, const QString& name);

} // namespace platform
