#pragma once
// FTP through libcurl: passive mode, TLS when the server offers it. One call per transfer;
// a fetched file replaces the local one only when it arrived whole. No password ever
// appears in a status text or a result.
#include <QString>

#include <functional>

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
    bool folderMissing = false; // the server refused the change into the remote folder
    // Why a download stopped before its end, besides a failure of the server or the line.
    enum class Stop { None, TooLarge, TooSlow, Cancelled } stop = Stop::None;
};

// Bounds of one download; zero means none. `turn` is called about every 30 ms while the
// transfer runs (the caller serves its event loop there) with the bytes received so far;
// false cancels the transfer.
struct FtpTransferLimits {
    qint64 maxBytes = 0;
    int stallSeconds = 0;  // stopped when less than a byte a second arrives for this long
    int totalSeconds = 0;
    std::function<bool(qint64 received)> turn;
};

// Logs in and lists the remote folder: whether the login and the folder are there.
FtpResult ftpCheckFolder(const FtpEndpoint& ep, const QString& folder);
// Fetches folder/name into the file localPath (through the path resolver), streamed into a
// temporary file and replacing it atomically once the whole file has arrived; on any
// failure, a limit reached or a cancel the local file is untouched.
FtpResult ftpDownload(const FtpEndpoint& ep, const QString& folder, const QString& name, const QString& localPath,
                      const FtpTransferLimits& limits = {});
// Stores the local file under remoteName in folder.
FtpResult ftpUpload(const FtpEndpoint& ep, const QString& localPath, const QString& folder, const QString& remoteName);
// Deletes folder/name.
FtpResult ftpDelete(const FtpEndpoint& ep, const QString& folder, const QString& name);

} // namespace platform
