#pragma once
// Whole-file reading and writing through the path resolver. Writes go through a
// temporary file and a rename, so that no failure can leave half a file behind.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QFile;

namespace platform {

// Every read of a file goes through one door: an entry that is no regular file (a folder, a pipe,
// a device, or a link to one) is never opened, the open never waits (a pipe swapped in meanwhile
// is refused by a look at what was opened), and no more than the largest size a file of its kind
// can have (and one byte) is ever taken.
enum class FileKind {
    Any,      // a file of no kind named below (imports, lists, texts, ...)
    Settings, // settings and the tables beside them in the INI folder
    Record,   // the program's notes of its own: shipped files, takeovers
    Package,  // a system library's package
    Tip,      // a tip's rows
    System,   // a system's rows
    Lock,     // the instance lock
};
// The largest size (bytes) of a file of that kind.
qint64 readLimit(FileKind kind);

enum class ReadFailure {
    None,
    Missing,    // nothing there
    NotRegular, // a folder, a pipe, a device or a link to one: never opened
    TooLarge,   // larger than its kind can be: not read
    Unreadable, // there, but the system refused the open or a read (errno)
};

struct FileRead {
    QString localPath;
    FileKind kind = FileKind::Any;
    ReadFailure failure = ReadFailure::None;
    int error = 0;   // errno of Missing and Unreadable
    qint64 size = 0; // of a file too large, as far as it is known
    QByteArray bytes;
    bool ok() const { return failure == ReadFailure::None; }
    bool missing() const { return failure == ReadFailure::Missing; }
    // The entry is there and is no file of its kind: what the caller tells, and never replaces.
    bool refused() const { return failure == ReadFailure::NotRegular || failure == ReadFailure::TooLarge; }
    // Something is there that could not be read (refused or unreadable): never taken for a missing
    // or an empty file; the caller tells it and changes nothing on its strength.
    bool failedThere() const { return !ok() && !missing(); }
};

// The door: the file at a local path resolved before, read whole.
FileRead readLocalFileAs(const QString& localPath, FileKind kind);
// The same through the path resolver.
FileRead readFileAs(const QString& path, FileKind kind);

// The door for a file read piece by piece: a read-only descriptor (not blocking) of the regular
// file at a local path within its kind's limit, or -1 with the cause in `why`. The caller closes it.
int openLocalFileAs(const QString& localPath, FileKind kind, FileRead* why = nullptr);
// The same for a QFile named by a local path, opened read-only on that descriptor.
bool openFileAs(QFile& file, FileKind kind, FileRead* why = nullptr);

// While one lives, every entry the door could not read (refused or unreadable, of any thread) is
// kept, once per path, so that a caller far above the reads (the start) can tell them all.
class RefusedReads {
public:
    RefusedReads();
    ~RefusedReads();
    RefusedReads(const RefusedReads&) = delete;
    RefusedReads& operator=(const RefusedReads&) = delete;
    // The failures kept so far (without bytes), in the order they came; they are forgotten.
    std::vector<FileRead> take();
    // True while one lives: a failed read is then told by its keeper, not by the reader.
    static bool watching();
};

// Plain: the file system orders the data before the rename, which is enough for settings
// written key by key. Flushed: the data and the rename reach the disk before the call
// returns, for files that hold the user's work.
enum class Durability { Plain, Flushed };

// Replaces the file (creating it) with `bytes`; false when anything fails, in which case
// the old file is untouched. A file without any write permission is not replaced; a new
// file gets the permissions the user's umask gives, a replaced one keeps its own. A link
// is written through to its existing target; a link that leads nowhere is refused.
// Temporary files that a killed writer left in the folder are removed (every writer of this
// file names its temporary files alike, hidden beside their targets).
bool writeFileAtomically(const QString& path, const QByteArray& bytes, Durability durability = Durability::Plain);

// Writes many independent files as writeFileAtomically(..., Durability::Flushed) writes
// each (a temporary file beside it, flushed, renamed over it), several at a time on the
// pool, and then syncs each folder once instead of once per file. On a local disk the data of
// all of them is flushed by one sync of the file system before the renames; elsewhere each
// file is flushed on its own. Entry k tells whether file k reached the disk with its name; a
// file that failed before its rename is left as it was.
// With `content`, the content of file k is made on the pool just before it is written, one
// chunk of files while the chunk before goes to the disk, and called for every file even when
// its target cannot be written; a file without content stays as it is and counts as written.
std::vector<bool> writeFilesFlushed(const std::vector<QString>& paths, const std::function<std::optional<QByteArray>(std::size_t)>& content);
std::vector<bool> writeFilesFlushed(const std::vector<std::pair<QString, QByteArray>>& files);

// Writes a set of files that belong together (path, content): all of them are written into
// temporary files first and renamed into place only when every write succeeded. False when
// anything fails before the renames, and then no target was changed. Targets that are
// folders or other non-regular files are refused. The contents are written (and flushed)
// several at a time on the pool.
bool writeFilesTogether(const std::vector<std::pair<QString, QByteArray>>& files,
                        Durability durability = Durability::Plain);

// The same for contents too large to hold: `produce` hands the content piece by piece to
// `put` and returns false when it cannot be had, which leaves every target as it was. The
// producers run one after another on the calling thread.
using PieceSink = std::function<bool(const char* data, qsizetype size)>;
struct StreamedContent {
    QString path;
    std::function<bool(const PieceSink& put)> produce;
};
bool writeFilesTogether(const std::vector<StreamedContent>& files, Durability durability = Durability::Plain);
// A writer killed among the renames of a set leaves its new content and a note of the renames;
// the next write into the folder completes them. A reader of a set calls this first, so that
// it sees the whole old set or the whole new one.
// A note acts only inside its own folder and only on its own set's temporary files; a note that
// is not plainly one of ours (a file that other hands put into a shared folder) is left alone
// and handed to the sink, once per note and process, from the thread that found it.
void settleFilesWrittenTogether(const QString& folder);
// Every start: in `folder` and every folder below it (links not followed), the sets a killed
// writer left among their renames are completed from their notes and the temporary files of
// killed writers are removed.
void settleInterruptedWrites(const QString& folder);
void setForeignSetJournalSink(std::function<void(const QString& localPath)> sink);
// A note's record of the same set's note in another folder is followed only into the player's
// folder and these folders (the syndicate's shared folder), each with the folders below it;
// a note that leads anywhere else is not plainly ours.
void setSetJournalFolders(const QStringList& folders);
std::function<void(const QString& localPath)> foreignSetJournalSink();

// Makes the names in a local folder (a rename, a new or removed file) reach the disk. False
// when that fails: a write whose rename is not on the disk may be lost with the next power cut,
// so it is a failed write. errno tells why.
bool syncFolder(const QString& localFolder);

// One file written as writeFileAtomically(..., Durability::Flushed) writes it, in two steps:
// fill() writes the content into a temporary file beside the target and flushes it (it
// touches nothing shared, so a pool worker may run it while the caller does other work);
// commit() renames it over the target and syncs the folder. Without both the target stays as
// it was and the temporary file goes. The caller holds the folder's lock from start to end;
// meanwhile the process's other writes into the folder leave the temporary file alone.
class FlushedFileStage {
public:
    explicit FlushedFileStage(const QString& path);
    ~FlushedFileStage();
    FlushedFileStage(const FlushedFileStage&) = delete;
    FlushedFileStage& operator=(const FlushedFileStage&) = delete;

    bool fill(const char* data, std::size_t size);
    bool commit();

private:
    enum class State { Open, Filled, Failed };
    QByteArray target_, folder_, temp_;
    unsigned mode_ = 0; // of the file replaced
    bool exists_ = false;
    int fd_ = -1;
    State state_ = State::Open;
};

// The errno of the latest failed writeFileAtomically of this thread, so that a message can
// tell a full disk from a write-protected file.
int lastWriteError();

// A file written piece by piece into a temporary file beside the target; commit() renames it
// over the target. Without a successful commit the target stays as it was and the temporary
// file is removed; a killed writer's is removed by the next write into the folder, never
// one of a writer still at work. For files too large to build in memory.
// The target is chosen as writeFileAtomically chooses it.
class StreamedFileWriter {
public:
    explicit StreamedFileWriter(const QString& path);
    ~StreamedFileWriter();
    StreamedFileWriter(const StreamedFileWriter&) = delete;
    StreamedFileWriter& operator=(const StreamedFileWriter&) = delete;

    bool ok() const { return ok_; }
    // Appends bytes; a failure is remembered and makes commit() fail.
    void write(const char* data, qsizetype size);
    // Appends `size` zero bytes as a hole: a sparse file stays sparse.
    void skip(qint64 size);
    // Flushes (to the disk when `sync`), closes and renames; false when anything failed.
    bool commit(bool sync = false);

private:
    struct Impl;
    Impl* impl_ = nullptr;
    bool ok_ = false;
};

// Whether files can be made in the folder: a probe file is written and removed again. 0 when
// it can, else the errno that stopped it (a read-only mount, another owner, a full disk). The
// temporary files a killed writer (or probe) left in the folder go first.
int folderWriteError(const QString& localFolder);

// Text files are Windows-1252 with CR LF. Reading accepts LF and gives "\r\n" line ends;
// writing stores the text as given (callers write "\r\n"). The door's answer comes whole: the
// text is there when ok(), and the bytes are not kept.
struct TextRead : FileRead {
    QString text;
};
TextRead readCp1252File(const QString& path, FileKind kind = FileKind::Any);
bool writeCp1252File(const QString& path, const QString& text, Durability durability = Durability::Plain);

// Turns every line end (CR LF, lone LF, lone CR) into CR LF.
QString normalizedToCrLf(const QString& text);

// An advisory lock on a folder, held by every process of the program from the moment it
// reads a file it is about to replace until the rename, so that two processes never
// overwrite each other's changes. Nests within a process; a folder that cannot be locked
// (missing, no lock support) is used without the lock.
class FolderLock {
public:
    explicit FolderLock(const QString& localFolder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    QString folder_;
};

// Tests: the hook is asked before each system call of a read or write with the local path
// concerned; a non-zero errno makes that call fail. An empty hook removes it.
enum class FileStep { Read, Open, Write, Chmod, Sync, Close, Rename, SyncFolder };
void setFileFaultForTest(std::function<int(FileStep, const QString&)> hook);
// Tests: told after every read through the door, with the bytes it took from the file.
void setReadRecorderForTest(std::function<void(const FileRead& read, qint64 taken)> recorder);
// Tests: how writeFilesFlushed makes its files durable: 0 each file flushed, 1 one sync of the
// file system (its Sync step asked with the folder), -1 by the file system's type.
void setFilesystemSyncForTest(int mode);

} // namespace platform
