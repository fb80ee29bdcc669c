#pragma once
// FTP through libcurl: passive mode, TLS required unless the endpoint allows plain FTP. One
// call per transfer; a fetched file replaces the local one only when it arrived whole, a
// stored file counts only when the server holds all of it. No password ever appears in a
// status text or a result.
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

struct FtpEndpoint {
    QString host;
    int port = 21;
    QString user;
    QString password;
    // Plain FTP when the server offers no TLS: the password and the files then cross the
    // network unencrypted. Off, a server without TLS is refused before the login.
    bool allowPlain = false;
    // A certificate file (PEM) trusted besides the system's store, for a server behind a private
    // or company certificate; the server's certificate is verified all the same.
    QString caFile;
};

struct FtpResult {
    bool ok = false;
    long serverCode = 0;   // the server's last reply code, 0 when none came
    QString status;        // readable cause, free of credentials
    bool folderMissing = false; // the server refused the change into the remote folder
    bool noTls = false;         // the server offers no TLS and plain FTP is not allowed: nothing was sent
    // Why a transfer stopped before its end, besides a failure of the server or the line.
    enum class Stop { None, TooLarge, TooSlow, Cancelled } stop = Stop::None;
    // What went wrong, as far as the client could tell.
    enum class Cause {
        None,
        LoginRefused,           // the server refused the user name or the password
        CertificateUntrusted,   // the server's certificate was not verified: nothing was sent
        CertificateOtherHost,   // a trusted certificate, made out for other hosts (certificateNames): nothing was sent
        CertificateFileUnusable, // the certificate file to trust could not be read
        NoTls,                  // see noTls
        Timeout,                // the server stopped answering or the line stalled (Stop::TooSlow)
        ConnectionRefused,      // nobody takes connections at that host and port
        HostUnknown,            // the host name did not resolve (no network, a typo)
        FolderMissing,          // see folderMissing
        FileMissing,            // the server has no such file
        Incomplete,             // a stored file is not on the server whole (status tells how)
        Cancelled,
        TooLarge,
        LocalFile,              // the local file could not be read or written
        NotRenamed,             // the server refused to give the uploaded file its name
        Other,
    } cause = Cause::None;
    QString certificateSubject; // the subject of the server's certificate, when one came
    QStringList certificateNames; // the hosts that certificate is made out for
    bool alreadyGone = false;   // a delete found no such file: the wanted state already
    bool serverFileKept = false; // a failed upload left the server's file of that name as it was
    // The temporary file of an upload that ended without its rename and could not be deleted
    // from the server (empty when none stayed behind).
    QString partLeft;
};

// What a transfer is doing now, by the last command it sent to the server.
enum class FtpStep {
    Connecting, // the connection and its encryption are being set up
    LoggingIn,
    OpeningFolder,
    Listing,    // the folder's names come (the bytes count them)
    Receiving,  // a file comes
    Sending,    // a file goes
    Checking,   // the server's size of a stored file is asked, or it is read back
    Renaming,
    Deleting,
    Tidying,    // the temporary file of an upload that ended without its rename is deleted
};

// Bounds of one transfer; zero means none. The transfer runs on a thread of its own while the
// calling thread waits: `turn` is called there about every 30 ms (the caller serves its event
// loop) with the bytes received so far, or for an upload the bytes the server acknowledged
// (not those only handed to the network), and the step the transfer is at; false cancels the
// transfer, which then ends within about a second whatever it was waiting for.
struct FtpTransferLimits {
    qint64 maxBytes = 0;   // downloads only
    int stallSeconds = 0;  // stopped when the server answers nothing and no data move for this long
    int totalSeconds = 0;
    std::function<bool(qint64 moved, FtpStep step)> turn;
};

// Logs in and lists the remote folder: whether the login and the folder are there.
FtpResult ftpCheckFolder(const FtpEndpoint& ep, const QString& folder, const FtpTransferLimits& limits = {});
// Fetches folder/name into the file localPath (through the path resolver), streamed into a
// temporary file and replacing it atomically once the whole file has arrived; on any
// failure, a limit reached or a cancel the local file is untouched.
FtpResult ftpDownload(const FtpEndpoint& ep, const QString& folder, const QString& name, const QString& localPath,
                      const FtpTransferLimits& limits = {});
// Stores the local file under remoteName in folder: first under remoteName + ".part", then,
// once the server's size of it (SIZE; a read-back where the server has no SIZE) says all of it
// is there, renamed to remoteName (where the server renames over no file, the earlier file goes
// aside as remoteName + ".alt" meanwhile and comes back if the rename fails). Every failure
// before the rename, a cancel included, leaves the server's file of that name as it was
// (serverFileKept). An upload that ends without its rename deletes the temporary file, again
// for a few seconds while the server still holds it; one that stays is named in partLeft.
FtpResult ftpUpload(const FtpEndpoint& ep, const QString& localPath, const QString& folder, const QString& remoteName,
                    const FtpTransferLimits& limits = {});
// Deletes folder/name; a file the folder does not hold is gone already (ok, alreadyGone).
FtpResult ftpDelete(const FtpEndpoint& ep, const QString& folder, const QString& name, const FtpTransferLimits& limits = {});

} // namespace platform
