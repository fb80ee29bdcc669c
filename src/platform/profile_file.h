#pragma once
// Profile (INI) files with the behaviour of the Windows profile functions, on
// Windows-1252 files with CR LF line ends (LF alone is read as well):
// - section and key names match without regard to case (umlauts included), around
//   blanks and tabs trimmed; the first matching section and, in it, the first matching
//   key win;
// - a value is read with surrounding blanks trimmed and one pair of enclosing matching
//   double or single quotes removed;
// - every value reads back as written: one with a line break (CR, LF, CR LF) is stored on its
//   line inside single quotes, its breaks and backslashes as "\r", "\n", "\\"; every other
//   value as it stands, inside double quotes where it has outer blanks or enclosing quotes;
// - a written key replaces its own line in place or is added after the last non-empty
//   line of its section; a new section is added at the end of the file, with its name
//   exactly as given; every other byte of the file stays as it was;
// - files are parsed once and cached: a read of a cached file asks the disk once (the
//   file's inode, size and modification time); a file changed too recently for its time
//   to tell a further change apart is compared byte for byte until its time has settled;
// - files are written back whole through a temporary file and a rename; every write
//   reports whether it reached the disk, and a file that is there but cannot be read is
//   never replaced.
// Paths go through the path resolver. Nothing read is ever cut short.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

#include <memory>
#include <optional>

namespace platform {

// The text of a profile file parsed on its own, outside the cache: reads with the rules above
// and touches nothing shared, so that many files can be read at once on several threads.
class ProfileText {
public:
    explicit ProfileText(const QByteArray& bytes);
    std::optional<QString> find(const QString& section, const QString& key) const;
    QString get(const QString& section, const QString& key, const QString& defaultValue) const
    {
        return find(section, key).value_or(defaultValue);
    }
    // The stored value of the key when writing that same value over it keeps its line as it
    // stands (plain ASCII, nothing to trim or unquote, no blank before the key or "="): then
    // find() gives these bytes. Nothing otherwise. Valid as long as this text lives.
    std::optional<QByteArrayView> plainValue(const QString& section, const QString& key) const;
    // The bytes of the file after key=value was written into `section` for each pair in turn,
    // exactly as profileWriteString writes each into the file.
    // `changed`, when given, tells whether these bytes differ from the file's.
    QByteArray withValues(const QString& section, const std::vector<std::pair<QString, QString>>& values,
                          bool* changed = nullptr) const;

private:
    struct Doc;
    explicit ProfileText(std::shared_ptr<const Doc> doc) : doc_(std::move(doc)) {}
    friend std::optional<ProfileText> profileText(const QString& file);
    std::shared_ptr<const Doc> doc_;
};

// The file as a read of its keys sees it now (parsed once, as the cache holds it), for
// reading it on another thread; nothing when it is missing or cannot be read.
std::optional<ProfileText> profileText(const QString& file);

// The value of the key, or nothing when the file, the section or the key is missing.
std::optional<QString> profileFindString(const QString& section, const QString& key, const QString& file);

// The value of the key, or `defaultValue` when the file, the section or the key is missing.
QString profileGetString(const QString& section, const QString& key, const QString& defaultValue,
                         const QString& file);

// Writes key=value; creates the section and the file when missing (not the folder).
bool profileWriteString(const QString& section, const QString& key, const QString& value, const QString& file);

// Removes the key's line; true also when there was nothing to remove.
bool profileDeleteKey(const QString& section, const QString& key, const QString& file);

// Removes the section's header and every line up to the next section.
bool profileDeleteSection(const QString& section, const QString& file);

// Section names in file order (each name once), and the key names of a section.
QStringList profileSections(const QString& file);
QStringList profileKeys(const QString& section, const QString& file);

// Reads and parses the files on the pool, so that the reads of their keys that follow find
// them parsed; as many as the cache keeps (the first ones). For files that no other process
// changes meanwhile (their folder locked); inside a read scope they count as compared with
// the disk.
void profilePreload(const QStringList& files);

// Forgets every parsed file (the next access reads from disk); changes pending in an open
// write batch are kept.
void profileClearCache();

// While open, a file is looked for on the disk once, not at every key, and a file whose
// stamp is too young to be trusted is compared with the disk once: for reading many keys
// of a file that no other process can change meanwhile (its folder locked). Changes made
// by this process are seen. Scopes nest.
class ProfileReadScope {
public:
    ProfileReadScope();
    ~ProfileReadScope();
    ProfileReadScope(const ProfileReadScope&) = delete;
    ProfileReadScope& operator=(const ProfileReadScope&) = delete;
};

// Gathers the writes and deletes made while it is open into one write per file. In the
// meantime they change the cached file only, every read sees them and nothing reaches the
// disk; a write that changes nothing stays without effect. Batches nest: only the
// outermost one writes, when it is committed or destroyed, and inner ones are to be
// closed first. A file that cannot be written is dropped from the cache, so that nothing
// read afterwards claims its pending values.
class ProfileWriteBatch {
public:
    ProfileWriteBatch();
    ~ProfileWriteBatch(); // commits unless commit() was called
    ProfileWriteBatch(const ProfileWriteBatch&) = delete;
    ProfileWriteBatch& operator=(const ProfileWriteBatch&) = delete;

    // Writes every changed file once, flushed to the disk with its name; false when any of
    // them could not be written. Further calls give the same answer. An inner batch writes
    // nothing and gives true.
    bool commit();

    // Instead of writing: appends each changed file's local path and new content to
    // `contents` and forgets the cached copy, for a caller that writes many files at once
    // (writeFilesFlushed). The caller holds the lock of the files' folder from the reading on,
    // so that no other process changes them in between. False as commit() gives it.
    bool commitInto(std::vector<std::pair<QString, QByteArray>>& contents);

    // After the commit: the changed files, by the name their first writer gave.
    const QStringList& writtenFiles() const { return writtenFiles_; }
    const QStringList& failedFiles() const { return failedFiles_; }

private:
    bool close(std::vector<std::pair<QString, QByteArray>>* contents);

    bool closed_ = false;
    bool ok_ = true;
    QStringList writtenFiles_;
    QStringList failedFiles_;
};

// The errno of the latest failed write of `file` (by the name its writer gave), 0 when
// none is known: a full disk (ENOSPC) is told apart from a write-protected file.
int profileWriteError(const QString& file);

// True while a write batch is open: writes then report only that they are pending.
bool profileBatchOpen();

} // namespace platform
