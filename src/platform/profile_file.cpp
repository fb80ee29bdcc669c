#include "platform/profile_file.h"

#include "platform/codec.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/thread_pool.h"

#include <QFile>
#include <QHash>
#include <QVarLengthArray>
#include <QVector>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <time.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace platform {

namespace {

struct Line {
    QByteArray text; // without its line end
    QByteArray eol;  // "\r\n", "\n" or empty for a last line without one
    enum Kind { Other, Section, Key } kind = Other;
    QString folded;  // case-folded, trimmed section or key name
};

struct SectionIndex {
    int header = -1; // line of "[name]"
    int end = 0;     // one past the section's last line
    QHash<QString, int> keys; // first line of each key
};

struct FileStamp {
    bool exists = false;
    bool other = false; // an entry that is no regular file: only the read door looks at it
    quint64 inode = 0;
    qint64 size = 0;
    qint64 mtimeNs = 0;
    qint64 ctimeNs = 0; // changes with every write, also where the writer sets the file time back
    bool operator==(const FileStamp&) const = default;
};

struct ProfileDoc {
    FileStamp stamp;
    QByteArray prefix;                      // a byte-order mark, kept as it is
    QVector<Line> lines;
    QVector<SectionIndex> sections;         // in file order
    QHash<QString, int> firstSection;       // folded name -> index into sections
    // A file changed within the time resolution of its stamp may change again without its
    // stamp showing it (same size, same inode, same time tick). Until its stamp is old
    // enough, the bytes are kept and compared with the disk at each use.
    bool confirmed = false;
    QByteArray bytes;
    quint64 comparedInScope = 0; // the read scope in which the bytes were last compared
    quint64 lastUse = 0;
    // Changed inside an open write batch and not yet written: the lines are ahead of the
    // disk, the stamp and bytes above still describe the disk.
    bool dirty = false;
};

// The open write batches and the files they changed, in the order of their first change,
// with the name the first writer gave.
struct Change {
    enum Kind { Write, DeleteKey, DeleteSection } kind;
    QString section;
    QString key;
    QString value;
};
struct PendingFile {
    QString local;
    QString given;
    QVector<Change> changes; // replayed on the file as it is when another process changed it meanwhile
};

constexpr int kCacheLimit = 64;

// Longer than the coarsest modification-time resolution of the file systems in use
// (2 s on FAT), with room for the kernel's coarse clock.
constexpr qint64 kStampSettleNs = 3'000'000'000LL;

// What this process knows of the profile files on disk, of its open write batches and of
// its read scopes.
struct ProfileCache {
    QHash<QString, ProfileDoc> docs;
    // Resolved local path by normalized given path, so that a cached read asks the disk
    // once: the stat of the file itself.
    QHash<QString, QString> paths;
    // The open write batches and the files they changed.
    int batchDepth = 0;
    QVector<PendingFile> pendingFiles;
    QStringList refusedFiles; // writes refused inside the open batch, by the name their writer gave
    // The errno of each file's latest failed write, by the name its writer gave.
    QHash<QString, int> writeErrors;
    quint64 useCounter = 0;
    int readScopeDepth = 0;
    quint64 readScopeId = 0;
    // Inside a read scope the file cannot change but by this process: its place and stamp
    // are taken once per scope, not at every key. Any change made here forgets them.
    QHash<QString, std::pair<QString, FileStamp>> located;
    quint64 scopeLocationsOf = 0;
};

ProfileCache& profileCache()
{
    static ProfileCache c;
    return c;
}

QHash<QString, ProfileDoc>& cache() { return profileCache().docs; }
QHash<QString, QString>& resolvedPaths() { return profileCache().paths; }

bool isBlank(char c) { return c == ' ' || c == '\t'; }

QByteArray trimmedBlanks(const QByteArray& s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && isBlank(s.at(a)))
        ++a;
    while (b > a && isBlank(s.at(b - 1)))
        --b;
    return s.mid(a, b - a);
}

// The view without the blanks and tabs at either end.
template <class View>
View blanksTrimmed(View v)
{
    while (!v.isEmpty() && (v.front() == u' ' || v.front() == u'\t'))
        v = v.sliced(1);
    while (!v.isEmpty() && (v.back() == u' ' || v.back() == u'\t'))
        v.chop(1);
    return v;
}

QString trimmedBlanks(const QString& s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && (s.at(a) == QLatin1Char(' ') || s.at(a) == QLatin1Char('\t')))
        ++a;
    while (b > a && (s.at(b - 1) == QLatin1Char(' ') || s.at(b - 1) == QLatin1Char('\t')))
        --b;
    return s.mid(a, b - a);
}

// The trimmed, case-folded name of the Windows-1252 bytes [a, b). Names are nearly always
// plain ASCII, whose folding is A-Z to a-z: done here without a copy per step and without
// the Unicode tables, which made the names the bulk of reading a file.
QString foldedName(const char* a, const char* b)
{
    while (a < b && isBlank(*a))
        ++a;
    while (b > a && isBlank(b[-1]))
        --b;
    QString name(b - a, Qt::Uninitialized);
    QChar* out = name.data();
    for (const char* c = a; c < b; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (byte >= 0x80)
            return fromCp1252(a, b - a).toCaseFolded();
        *out++ = QLatin1Char(byte >= 'A' && byte <= 'Z' ? char(byte + 32) : char(byte));
    }
    return name;
}

QString folded(const QString& name)
{
    const QStringView t = blanksTrimmed(QStringView(name));
    qsizetype i = 0;
    while (i < t.size() && t.at(i).unicode() < 0x80 && !(t.at(i).unicode() >= 'A' && t.at(i).unicode() <= 'Z'))
        ++i;
    if (i == t.size())
        return t.size() == name.size() ? name : t.toString();
    QString f(t.size(), Qt::Uninitialized);
    QChar* out = f.data();
    for (qsizetype k = 0; k < t.size(); ++k) {
        const char16_t c = t.at(k).unicode();
        if (c >= 0x80)
            return t.toString().toCaseFolded();
        out[k] = QChar(c >= 'A' && c <= 'Z' ? char16_t(c + 32) : c);
    }
    return f;
}

qint64 wallClockNs()
{
    struct timespec ts;
    ::clock_gettime(CLOCK_REALTIME, &ts);
    return qint64(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// True when no later change of the file can keep the stamp as it is.
bool stampSettled(const FileStamp& stamp, qint64 readStartNs)
{
    return stamp.exists && readStartNs - std::max(stamp.mtimeNs, stamp.ctimeNs) > kStampSettleNs;
}

// Plain reads: QFile would ask the disk for the file's details three times more. A file that
// could not be read gives no document: its stamp then says it is there, which keeps every write
// from replacing it (unreadable()), and its readers ask the door for the cause.
std::optional<QByteArray> readLocal(const QString& localPath)
{
    FileRead read = readLocalFileAs(localPath, FileKind::Settings);
    if (!read.ok())
        return std::nullopt;
    return std::move(read.bytes);
}

FileStamp stampOf(const QString& localPath)
{
    FileStamp stamp;
    struct stat st;
    const QByteArray native = QFile::encodeName(localPath);
    if (::stat(native.constData(), &st) != 0)
        return stamp;
    if (!S_ISREG(st.st_mode)) {
        stamp.other = true;
    } else {
        stamp.exists = true;
        stamp.inode = quint64(st.st_ino);
        stamp.size = qint64(st.st_size);
        stamp.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
        stamp.ctimeNs = qint64(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec;
    }
    return stamp;
}

void classify(Line& line)
{
    const char* a = line.text.constData();
    const char* b = a + line.text.size();
    while (a < b && isBlank(*a))
        ++a;
    while (b > a && isBlank(b[-1]))
        --b;
    line.kind = Line::Other;
    line.folded.clear();
    if (a < b && *a == '[') {
        const char* close = b - 1;
        while (close > a && *close != ']')
            --close;
        if (close > a) {
            line.kind = Line::Section;
            line.folded = foldedName(a + 1, close);
            return;
        }
    }
    if (a < b && *a == ';')
        return;
    const char* eq = std::find(a, b, '=');
    if (eq == b || eq == a)
        return;
    QString name = foldedName(a, eq);
    if (name.isEmpty())
        return;
    line.kind = Line::Key;
    line.folded = std::move(name);
}

void reindex(ProfileDoc& doc)
{
    doc.sections.clear();
    doc.firstSection.clear();
    for (int i = 0; i < doc.lines.size(); ++i) {
        const Line& line = doc.lines.at(i);
        if (line.kind == Line::Section) {
            if (!doc.sections.isEmpty())
                doc.sections.last().end = i;
            SectionIndex s;
            s.header = i;
            s.end = i + 1;
            doc.sections.append(s);
            if (!doc.firstSection.contains(line.folded))
                doc.firstSection.insert(line.folded, int(doc.sections.size()) - 1);
        } else if (line.kind == Line::Key && !doc.sections.isEmpty()) {
            SectionIndex& s = doc.sections.last();
            if (!s.keys.contains(line.folded))
                s.keys.insert(line.folded, i);
        }
    }
    if (!doc.sections.isEmpty())
        doc.sections.last().end = int(doc.lines.size());
}

void parse(ProfileDoc& doc, const QByteArray& bytes)
{
    doc.lines.clear();
    // A UTF-8 byte-order mark would hide the first line's section or key.
    doc.prefix = bytes.startsWith("\xEF\xBB\xBF") ? bytes.left(3) : QByteArray();
    qsizetype start = doc.prefix.size();
    while (start < bytes.size()) {
        const qsizetype nl = bytes.indexOf('\n', start);
        Line line;
        if (nl < 0) {
            line.text = bytes.mid(start);
            start = bytes.size();
        } else {
            qsizetype end = nl;
            if (end > start && bytes.at(end - 1) == '\r') {
                --end;
                line.eol = QByteArrayLiteral("\r\n");
            } else {
                line.eol = QByteArrayLiteral("\n");
            }
            line.text = bytes.mid(start, end - start);
            start = nl + 1;
        }
        classify(line);
        doc.lines.append(std::move(line));
    }
    reindex(doc);
}

// Pending changes are never evicted: only documents that match the disk are.
// The document just used (`keep`) stays even when every other one is pending in a batch:
// evicting it would make its caller read an empty file.
void trimCache(const QString& keep = QString())
{
    auto& docs = cache();
    while (docs.size() > kCacheLimit) {
        auto oldest = docs.end();
        for (auto it = docs.begin(); it != docs.end(); ++it) {
            if (!it->dirty && it.key() != keep && (oldest == docs.end() || it->lastUse < oldest->lastUse))
                oldest = it;
        }
        if (oldest == docs.end())
            return;
        docs.erase(oldest);
    }
}

// A file not yet on disk but created inside the open batch under a name differing in case
// only: the resolver would find it once written, so the batch finds it as well.
std::optional<QString> pendingTwin(const QString& local)
{
    const qsizetype slash = local.lastIndexOf(QLatin1Char('/'));
    const QStringView folder = QStringView(local).left(slash + 1);
    const QStringView name = QStringView(local).mid(slash + 1);
    for (const PendingFile& p : std::as_const(profileCache().pendingFiles)) {
        if (p.local.size() == local.size() && QStringView(p.local).startsWith(folder)
            && QStringView(p.local).mid(slash + 1).compare(name, Qt::CaseInsensitive) == 0)
            return p.local;
    }
    return std::nullopt;
}

QHash<QString, std::pair<QString, FileStamp>>& scopeLocations() { return profileCache().located; }

std::pair<QString, FileStamp> locateOnDisk(const QString& file);

// The local path of `file` and the stamp of what is there now: one stat when the file
// was found before under the same path.
std::pair<QString, FileStamp> locate(const QString& file)
{
    ProfileCache& c = profileCache();
    if (c.readScopeDepth == 0)
        return locateOnDisk(file);
    auto& located = c.located;
    if (c.scopeLocationsOf != c.readScopeId) {
        located.clear();
        c.scopeLocationsOf = c.readScopeId;
    }
    const auto hit = located.constFind(file);
    if (hit != located.constEnd())
        return *hit;
    // A missing file as well: only this process could create it meanwhile, and its writes
    // forget the places taken.
    std::pair<QString, FileStamp> found = locateOnDisk(file);
    located.insert(file, found);
    return found;
}

std::pair<QString, FileStamp> locateOnDisk(const QString& file)
{
    auto& paths = resolvedPaths();
    const QString given = normalizedPath(file);
    // A file the open batch has changed is found where the batch keeps it: it may not be on
    // disk yet, and resolving it again at every key would read its folder each time.
    for (const PendingFile& p : std::as_const(profileCache().pendingFiles))
        if (p.given == file || normalizedPath(p.given) == given)
            return {p.local, stampOf(p.local)};
    const auto hit = paths.constFind(given);
    if (hit != paths.constEnd()) {
        const FileStamp stamp = stampOf(*hit);
        if (stamp.exists)
            return {*hit, stamp};
        paths.erase(hit);
    }
    QString local = resolvePath(file);
    if (local.endsWith(QLatin1Char('/')) && local.size() > 1)
        local.chop(1);
    const FileStamp stamp = stampOf(local);
    if (!stamp.exists && !profileCache().pendingFiles.isEmpty()) {
        if (const std::optional<QString> twin = pendingTwin(local))
            return {*twin, stampOf(*twin)};
    }
    if (stamp.exists) {
        if (paths.size() > 4096)
            paths.clear();
        paths.insert(given, local);
    }
    return {local, stamp};
}

void load(ProfileDoc& doc, const FileStamp& stamp, const std::optional<QByteArray>& bytes, qint64 readStartNs)
{
    doc.stamp = bytes ? stamp : FileStamp{};
    doc.lines.clear();
    doc.prefix.clear();
    if (bytes)
        parse(doc, *bytes);
    else
        reindex(doc);
    doc.confirmed = !doc.stamp.exists || stampSettled(doc.stamp, readStartNs);
    doc.bytes = doc.confirmed ? QByteArray() : *bytes;
}

// The parsed file as it is on disk now; parsed again only when it changed.
ProfileDoc& document(const QString& localPath, const FileStamp& now)
{
    ProfileCache& c = profileCache();
    auto& docs = c.docs;
    auto it = docs.find(localPath);
    if (it != docs.end() && it->dirty) {
        // Ahead of the disk until the batch writes it: never read again in between.
    } else if (it == docs.end() || !(it->stamp == now)) {
        ProfileDoc doc;
        const qint64 start = wallClockNs();
        // An entry that is no file is shown to the door, which refuses it and tells the start.
        load(doc, now, now.exists || now.other ? readLocal(localPath) : std::nullopt, start);
        it = docs.insert(localPath, std::move(doc));
    } else if (!it->confirmed && !(c.readScopeDepth > 0 && it->comparedInScope == c.readScopeId)) {
        const qint64 start = wallClockNs();
        const std::optional<QByteArray> bytes = readLocal(localPath);
        if (bytes && *bytes == it->bytes) {
            if (stampSettled(now, start)) {
                it->confirmed = true;
                it->bytes.clear();
            }
        } else {
            load(*it, now, bytes, start);
        }
    }
    if (c.readScopeDepth > 0)
        it->comparedInScope = c.readScopeId;
    it->lastUse = ++c.useCounter;
    // Evicting may move entries of the hash, so look the document up again afterwards.
    trimCache(localPath);
    return cache()[localPath];
}

// folded(name), a short plain ASCII name folded on the stack: a lookup then allocates nothing
// (files are read and written by the thousand keys). text() lives as long as this object and
// is to be copied with QString(constData(), size()) where it is kept.
class FoldedName {
public:
    explicit FoldedName(const QString& name)
    {
        const QStringView t = blanksTrimmed(QStringView(name));
        if (t.size() <= kShort) {
            bool plain = true;
            for (qsizetype i = 0; i < t.size() && plain; ++i) {
                const char16_t c = t.at(i).unicode();
                plain = c < 0x80;
                text_[i] = c >= 'A' && c <= 'Z' ? char16_t(c + 32) : c;
            }
            if (plain) {
                folded_ = QString::fromRawData(reinterpret_cast<const QChar*>(text_), t.size());
                return;
            }
        }
        folded_ = folded(name);
    }
    FoldedName(const FoldedName&) = delete;
    FoldedName& operator=(const FoldedName&) = delete;
    const QString& text() const { return folded_; }

private:
    static constexpr qsizetype kShort = 64;
    char16_t text_[kShort];
    QString folded_;
};

// use(folded(name)), without an allocation for a short plain name.
template <class Use>
auto withFolded(const QString& name, Use&& use)
{
    const FoldedName f(name);
    return use(f.text());
}

const SectionIndex* findSection(const ProfileDoc& doc, const QString& section)
{
    return withFolded(section, [&](const QString& name) -> const SectionIndex* {
        // Files have a handful of sections: looking along them beats hashing the name.
        if (doc.sections.size() <= 8) {
            for (const SectionIndex& s : doc.sections)
                if (doc.lines.at(s.header).folded == name)
                    return &s;
            return nullptr;
        }
        const auto it = doc.firstSection.constFind(name);
        return it == doc.firstSection.constEnd() ? nullptr : &doc.sections.at(*it);
    });
}

int findKey(const ProfileDoc& doc, const QString& section, const QString& key)
{
    const SectionIndex* s = findSection(doc, section);
    if (!s)
        return -1;
    return withFolded(key, [&](const QString& name) { return s->keys.value(name, -1); });
}

// A value with a line break (CR, LF or both) is stored on its own line inside single quotes,
// each break and backslash written as "\r", "\n", "\\". No other value is stored in single
// quotes (storedValue puts such a value in double quotes), so every value stored without a
// break reads as it did. Only the characters of the breaks are escaped: the line stays legible.
QByteArray breaksEscaped(const QString& value)
{
    QString text;
    text.reserve(value.size() + 8);
    text += QLatin1Char('\'');
    for (const QChar c : value) {
        if (c == u'\\')
            text += QLatin1String("\\\\");
        else if (c == u'\r')
            text += QLatin1String("\\r");
        else if (c == u'\n')
            text += QLatin1String("\\n");
        else
            text += c;
    }
    text += QLatin1Char('\'');
    return toCp1252(text);
}

// The value between the single quotes of [a, b) when it is in the form breaksEscaped writes: only
// the escapes "\\", "\r" and "\n", at least one break among them. Nothing otherwise, so that
// a quoted text typed by hand ('C:\Daten') stays as it is.
std::optional<QByteArray> breaksUnescaped(const char* a, const char* b)
{
    bool hasBreak = false;
    for (const char* c = a; c < b; ++c) {
        if (*c != '\\')
            continue;
        if (++c == b || (*c != '\\' && *c != 'r' && *c != 'n'))
            return std::nullopt;
        hasBreak = hasBreak || *c != '\\';
    }
    if (!hasBreak)
        return std::nullopt;
    QByteArray value;
    value.reserve(b - a);
    for (const char* c = a; c < b; ++c) {
        if (*c != '\\') {
            value += *c;
            continue;
        }
        ++c;
        value += *c == 'r' ? '\r' : *c == 'n' ? '\n' : '\\';
    }
    return value;
}

QString valueOf(const Line& line)
{
    const char* a = line.text.constData() + line.text.indexOf('=') + 1;
    const char* b = line.text.constData() + line.text.size();
    while (a < b && isBlank(*a))
        ++a;
    while (b > a && isBlank(b[-1]))
        --b;
    if (b - a >= 2 && (*a == '"' || *a == '\'') && b[-1] == *a) {
        ++a;
        --b;
        if (a[-1] == '\'' && std::find(a, b, '\\') != b) {
            if (const std::optional<QByteArray> value = breaksUnescaped(a, b))
                return fromCp1252(value->constData(), value->size());
        }
    }
    return fromCp1252(a, b - a);
}

QByteArray serialised(const ProfileDoc& doc)
{
    QByteArray bytes = doc.prefix;
    qsizetype total = doc.prefix.size();
    for (const Line& line : std::as_const(doc.lines))
        total += line.text.size() + line.eol.size();
    bytes.reserve(total);
    for (const Line& line : std::as_const(doc.lines)) {
        bytes += line.text;
        bytes += line.eol;
    }
    return bytes;
}

// Writes the document back; on failure the cached copy is dropped so that memory never
// claims what the disk does not hold.
bool store(const QString& localPath, ProfileDoc& doc, Durability durability)
{
    const QByteArray bytes = serialised(doc);
    if (!writeFileAtomically(localPath, bytes, durability)) {
        cache().remove(localPath);
        return false;
    }
    // A value with a line break reads back as more than one line: parse what was written,
    // so that the cache holds what the disk holds.
    load(doc, stampOf(localPath), bytes, wallClockNs());
    doc.confirmed = false;
    doc.bytes = bytes;
    doc.dirty = false;
    return true;
}

// True when the document may not be changed: the file is there but could not be read, so
// what little is known of it must never replace it.
bool unreadable(const FileStamp& now, const ProfileDoc& doc)
{
    return now.exists && !doc.stamp.exists && !doc.dirty;
}

Line makeLine(const QByteArray& text)
{
    Line line;
    line.text = text;
    line.eol = QByteArrayLiteral("\r\n");
    classify(line);
    return line;
}

void ensureLineEnd(ProfileDoc& doc, int index)
{
    if (index >= 0 && index < doc.lines.size() && doc.lines[index].eol.isEmpty())
        doc.lines[index].eol = QByteArrayLiteral("\r\n");
}

// The lines after a key that an earlier write of a value with line breaks left behind: lines
// that are no key, no section and no comment, up to the last such line that is not empty (the
// empty lines after it stay). A read skips them; a new value of the key replaces them too.
int strayLinesAfter(const ProfileDoc& doc, int line)
{
    int last = line;
    for (int i = line + 1; i < doc.lines.size(); ++i) {
        const Line& l = doc.lines.at(i);
        if (l.kind != Line::Other)
            break;
        const QByteArray text = trimmedBlanks(l.text);
        if (text.startsWith(';'))
            break;
        if (!text.isEmpty())
            last = i;
    }
    return last - line;
}

// The stored form of a value. Reading trims outer blanks and removes one pair of enclosing
// quotes, so a value that has either is written inside a pair of double quotes; a value with
// a line break as breaksEscaped writes it.
QByteArray storedValue(const QString& value)
{
    if (value.contains(u'\r') || value.contains(u'\n'))
        return breaksEscaped(value);
    const QByteArray v = toCp1252(value);
    const bool outerBlank = !v.isEmpty() && (isBlank(v.front()) || isBlank(v.back()));
    const bool enclosed = v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front();
    return outerBlank || enclosed ? '"' + v + '"' : v;
}

// The index after `line` was inserted as the last key line of the section at `sectionIndex`:
// what reindex would give, without going over every line again, which made a file written
// key by key cost the square of its lines. False when the line is no plain key, which may
// change the sections; then the caller indexes the whole file.
bool indexInsertedKey(ProfileDoc& doc, int sectionIndex, int line)
{
    const Line& inserted = doc.lines.at(line);
    if (inserted.kind != Line::Key)
        return false;
    SectionIndex& s = doc.sections[sectionIndex];
    ++s.end;
    if (!s.keys.contains(inserted.folded))
        s.keys.insert(inserted.folded, line);
    for (qsizetype k = sectionIndex + 1; k < doc.sections.size(); ++k) {
        SectionIndex& later = doc.sections[k];
        ++later.header;
        ++later.end;
        for (int& at : later.keys)
            ++at;
    }
    return true;
}

// The same for a section header and its first key appended at the end of the file.
bool indexAppendedSection(ProfileDoc& doc)
{
    const int header = int(doc.lines.size()) - 2;
    const Line& head = doc.lines.at(header);
    const Line& key = doc.lines.at(header + 1);
    if (head.kind != Line::Section || key.kind != Line::Key)
        return false;
    if (!doc.sections.isEmpty())
        doc.sections.last().end = header;
    SectionIndex s;
    s.header = header;
    s.end = header + 2;
    s.keys.insert(key.folded, header + 1);
    doc.sections.append(s);
    if (!doc.firstSection.contains(head.folded))
        doc.firstSection.insert(head.folded, int(doc.sections.size()) - 1);
    return true;
}

// Applies one change to the document and indexes it again; false when it changed nothing.
bool apply(ProfileDoc& doc, const Change& change)
{
    QByteArray written;
    bool indexed = false;
    if (change.kind == Change::DeleteKey) {
        const int line = findKey(doc, change.section, change.key);
        if (line < 0)
            return false;
        doc.lines.remove(line, 1 + strayLinesAfter(doc, line));
    } else if (change.kind == Change::DeleteSection) {
        const SectionIndex* s = findSection(doc, change.section);
        if (!s)
            return false;
        const int header = s->header;
        doc.lines.remove(header, s->end - header);
    } else {
        const QByteArray valueBytes = storedValue(change.value);
        const int existing = findKey(doc, change.section, change.key);
        // A key's name is written as given only on a line of its own.
        const auto keyBytes = [&] { return toCp1252(trimmedBlanks(change.key)); };
        if (existing >= 0) {
            const int stray = strayLinesAfter(doc, existing);
            if (stray > 0)
                doc.lines.remove(existing + 1, stray);
            Line& line = doc.lines[existing];
            const QByteArray text = trimmedBlanks(line.text.left(line.text.indexOf('='))) + '=' + valueBytes;
            if (line.text == text && stray == 0)
                return false;
            const QString name = line.folded;
            line.text = text;
            classify(line); // a value with "]" can turn a key named "[..." into a section
            if (line.kind == Line::Key && line.folded == name && !valueBytes.contains('\n') && stray == 0)
                return true; // the same key in the same place: the index holds
            written = valueBytes;
        } else if (const SectionIndex* s = findSection(doc, change.section)) {
            int after = s->header;
            for (int i = s->end - 1; i > s->header; --i) {
                if (!trimmedBlanks(doc.lines.at(i).text).isEmpty()) {
                    after = i;
                    break;
                }
            }
            ensureLineEnd(doc, after);
            doc.lines.insert(after + 1, makeLine(keyBytes() + '=' + valueBytes));
            written = keyBytes() + valueBytes;
            indexed = !written.contains('\n') && indexInsertedKey(doc, int(s - doc.sections.constData()), after + 1);
        } else {
            ensureLineEnd(doc, int(doc.lines.size()) - 1);
            doc.lines.append(makeLine('[' + toCp1252(change.section) + ']'));
            doc.lines.append(makeLine(keyBytes() + '=' + valueBytes));
            written = toCp1252(change.section) + keyBytes() + valueBytes;
            indexed = !written.contains('\n') && indexAppendedSection(doc);
        }
    }
    // Only a line break in what was put in makes the lines differ from a re-read.
    if (written.contains('\n'))
        parse(doc, serialised(doc));
    else if (!indexed)
        reindex(doc);
    return true;
}

QString folderOf(const QString& localPath)
{
    const qsizetype slash = localPath.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : localPath.left(slash);
}

// One change of a file: written at once under the folder's lock, from a fresh look at the
// disk to the rename; inside an open batch kept as a pending change of the cached file.
bool modify(const QString& file, const Change& change)
{
    ProfileCache& c = profileCache();
    // The places a read scope took are forgotten, this one included: the file changes now.
    c.located.clear();
    auto [local, stamp] = locateOnDisk(file);
    if (c.batchDepth == 0) {
        FolderLock lock(folderOf(local));
        stamp = stampOf(local);
        ProfileDoc& doc = document(local, stamp);
        if (unreadable(stamp, doc)) {
            c.writeErrors.insert(file, EIO);
            return false;
        }
        if (!apply(doc, change))
            return change.kind != Change::Write || doc.stamp.exists;
        if (!store(local, doc, Durability::Plain)) {
            c.writeErrors.insert(file, lastWriteError());
            return false;
        }
        return true;
    }
    ProfileDoc& doc = document(local, stamp);
    if (unreadable(stamp, doc)) {
        c.writeErrors.insert(file, EIO);
        if (!c.refusedFiles.contains(file))
            c.refusedFiles << file;
        return false;
    }
    if (!apply(doc, change) && !doc.dirty)
        return change.kind != Change::Write || doc.stamp.exists;
    if (!doc.dirty) {
        doc.dirty = true;
        c.pendingFiles.append({local, file, {}});
    }
    for (PendingFile& p : c.pendingFiles) {
        if (p.local == local)
            p.changes.append(change);
    }
    return true;
}

// True when the disk still holds what the pending document was read from.
bool diskUnchanged(const QString& localPath, const ProfileDoc& doc)
{
    const FileStamp now = stampOf(localPath);
    if (!(now == doc.stamp))
        return false;
    return !now.exists || doc.confirmed || readLocal(localPath) == doc.bytes;
}

// The pending document brought up to date with the disk (the caller holds the folder's lock):
// when another process changed the file since the batch read it, the batch's changes are
// made again on what is there now. Nothing when it cannot be written.
ProfileDoc* currentPending(const PendingFile& p)
{
    auto it = cache().find(p.local);
    if (it == cache().end() || !it->dirty)
        return nullptr;
    if (!diskUnchanged(p.local, *it)) {
        ProfileDoc fresh;
        const FileStamp now = stampOf(p.local);
        load(fresh, now, now.exists ? readLocal(p.local) : std::nullopt, wallClockNs());
        if (unreadable(now, fresh)) {
            cache().remove(p.local);
            profileCache().writeErrors.insert(p.given, EIO);
            return nullptr;
        }
        for (const Change& change : p.changes)
            apply(fresh, change);
        fresh.lastUse = it->lastUse;
        *it = std::move(fresh);
    }
    return &*it;
}

// Writes a pending file under the folder's lock.
bool storePending(const PendingFile& p)
{
    FolderLock lock(folderOf(p.local));
    ProfileDoc* doc = currentPending(p);
    if (!doc)
        return false;
    // A batch writes a set of values that belong together: the user's work.
    if (!store(p.local, *doc, Durability::Flushed)) {
        profileCache().writeErrors.insert(p.given, lastWriteError());
        return false;
    }
    return true;
}

} // namespace

std::optional<QString> profileFindString(const QString& section, const QString& key, const QString& file)
{
    const auto [local, stamp] = locate(file);
    const ProfileDoc& doc = document(local, stamp);
    const int line = findKey(doc, section, key);
    if (line < 0)
        return std::nullopt;
    return valueOf(doc.lines.at(line));
}

QString profileGetString(const QString& section, const QString& key, const QString& defaultValue,
                         const QString& file)
{
    return profileFindString(section, key, file).value_or(defaultValue);
}

bool profileWriteString(const QString& section, const QString& key, const QString& value, const QString& file)
{
    return modify(file, {Change::Write, section, key, value});
}

bool profileDeleteKey(const QString& section, const QString& key, const QString& file)
{
    return modify(file, {Change::DeleteKey, section, key, {}});
}

bool profileDeleteSection(const QString& section, const QString& file)
{
    return modify(file, {Change::DeleteSection, section, {}, {}});
}

QStringList profileSections(const QString& file)
{
    const auto [local, stamp] = locate(file);
    const ProfileDoc& doc = document(local, stamp);
    QStringList names;
    for (const SectionIndex& s : doc.sections) {
        const Line& line = doc.lines.at(s.header);
        if (doc.firstSection.value(line.folded) != &s - doc.sections.constData())
            continue;
        const QByteArray t = trimmedBlanks(line.text);
        names << trimmedBlanks(fromCp1252(t.mid(1, t.lastIndexOf(']') - 1)));
    }
    return names;
}

QStringList profileKeys(const QString& section, const QString& file)
{
    const auto [local, stamp] = locate(file);
    const ProfileDoc& doc = document(local, stamp);
    const SectionIndex* s = findSection(doc, section);
    QStringList names;
    if (!s)
        return names;
    for (int i = s->header + 1; i < s->end; ++i) {
        const Line& line = doc.lines.at(i);
        if (line.kind == Line::Key && s->keys.value(line.folded) == i)
            names << trimmedBlanks(fromCp1252(line.text.left(line.text.indexOf('='))));
    }
    return names;
}

void profilePreload(const QStringList& files)
{
    ProfileCache& c = profileCache();
    std::vector<std::pair<QString, FileStamp>> places;
    for (const QString& file : files) {
        if (int(places.size()) >= kCacheLimit / 2)
            break;
        const std::pair<QString, FileStamp> place = locate(file);
        const auto cached = c.docs.constFind(place.first);
        if (place.second.exists && (cached == c.docs.constEnd() || (!cached->dirty && !(cached->stamp == place.second))))
            places.push_back(place);
    }
    std::vector<std::optional<ProfileDoc>> docs(places.size());
    parallelRanges(places.size(), 1, [&](std::size_t begin, std::size_t end, int) {
        for (std::size_t i = begin; i < end; ++i) {
            const qint64 start = wallClockNs();
            if (const std::optional<QByteArray> bytes = readLocal(places[i].first)) {
                ProfileDoc& doc = docs[i].emplace();
                load(doc, places[i].second, bytes, start);
            }
        }
    });
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (!docs[i])
            continue;
        docs[i]->comparedInScope = c.readScopeDepth > 0 ? c.readScopeId : 0;
        docs[i]->lastUse = ++c.useCounter;
        c.docs.insert(places[i].first, std::move(*docs[i]));
    }
    trimCache();
}

void profileClearCache()
{
    scopeLocations().clear();
    auto& docs = cache();
    for (auto it = docs.begin(); it != docs.end();)
        it = it->dirty ? std::next(it) : docs.erase(it);
    resolvedPaths().clear();
}

int profileWriteError(const QString& file)
{
    return profileCache().writeErrors.value(file, 0);
}

bool profileBatchOpen()
{
    return profileCache().batchDepth > 0;
}

ProfileReadScope::ProfileReadScope()
{
    ProfileCache& c = profileCache();
    if (c.readScopeDepth++ == 0)
        ++c.readScopeId;
}

ProfileReadScope::~ProfileReadScope()
{
    --profileCache().readScopeDepth;
}

ProfileWriteBatch::ProfileWriteBatch()
{
    ++profileCache().batchDepth;
}

ProfileWriteBatch::~ProfileWriteBatch()
{
    if (!closed_)
        commit();
}

bool ProfileWriteBatch::commit()
{
    return close(nullptr);
}

bool ProfileWriteBatch::commitInto(std::vector<std::pair<QString, QByteArray>>& contents)
{
    return close(&contents);
}

bool ProfileWriteBatch::close(std::vector<std::pair<QString, QByteArray>>* contents)
{
    if (closed_)
        return ok_;
    closed_ = true;
    ProfileCache& c = profileCache();
    if (--c.batchDepth > 0)
        return ok_; // the outermost batch writes
    const QVector<PendingFile> files = std::exchange(c.pendingFiles, {});
    if (!files.isEmpty())
        c.located.clear();
    for (const PendingFile& p : files) {
        bool stored = false;
        if (!contents) {
            stored = storePending(p);
        } else if (const ProfileDoc* doc = currentPending(p)) {
            // Handed over unwritten: the cache forgets the document, so that the next read
            // sees what the caller's write left on the disk.
            contents->emplace_back(p.local, serialised(*doc));
            cache().remove(p.local);
            stored = true;
        }
        (stored ? writtenFiles_ : failedFiles_) << p.given;
        ok_ = ok_ && stored;
    }
    // A write refused while the batch was open fails it as well.
    for (const QString& given : std::exchange(c.refusedFiles, {})) {
        if (!failedFiles_.contains(given))
            failedFiles_ << given;
        ok_ = false;
    }
    trimCache();
    return ok_;
}

struct ProfileText::Doc : ProfileDoc {
};

ProfileText::ProfileText(const QByteArray& bytes)
{
    auto doc = std::make_shared<Doc>();
    parse(*doc, bytes);
    doc_ = std::move(doc);
}

namespace {

// True when writing `value` into the key line `text` leaves the line as it is: its name
// without outer blanks and the value in its stored form. Plain values are compared in place.
bool keepsLine(const QByteArray& text, const QString& value)
{
    const qsizetype eq = text.indexOf('=');
    if (eq <= 0 || isBlank(text.front()) || isBlank(text.at(eq - 1)))
        return false;
    const char* stored = text.constData() + eq + 1;
    const qsizetype size = text.size() - eq - 1;
    const qsizetype n = value.size();
    const QChar* v = value.constData();
    bool plain = true;
    for (qsizetype i = 0; i < n && plain; ++i)
        plain = v[i].unicode() < 0x80 && v[i].unicode() != '\r' && v[i].unicode() != '\n';
    if (plain && n > 0) {
        const char16_t first = v[0].unicode(), last = v[n - 1].unicode();
        plain = first != ' ' && first != '\t' && last != ' ' && last != '\t' &&
                !(n >= 2 && (first == '"' || first == '\'') && last == first);
    }
    if (!plain)
        return QByteArray::fromRawData(stored, size) == storedValue(value);
    if (size != n)
        return false;
    for (qsizetype i = 0; i < n; ++i)
        if (char16_t(static_cast<unsigned char>(stored[i])) != v[i].unicode())
            return false;
    return true;
}

// The line a key added to the section follows: its last non-empty line, or its header.
int lastFilledLine(const ProfileDoc& doc, const SectionIndex& s)
{
    for (int i = s.end - 1; i > s.header; --i)
        if (!trimmedBlanks(doc.lines.at(i).text).isEmpty())
            return i;
    return s.header;
}

// `name=value` in one go, the name's bytes as they are, when the value is stored as it stands
// (no blank at either end, no enclosing quotes) and is plain ASCII without CR or LF;
// nothing otherwise.
std::optional<QByteArray> plainLine(QByteArrayView name, const QString& value)
{
    const qsizetype n = value.size();
    if (n > 0) {
        const char16_t first = value.front().unicode(), last = value.back().unicode();
        if (first == ' ' || first == '\t' || last == ' ' || last == '\t' || (n >= 2 && (first == '"' || first == '\'') && last == first))
            return std::nullopt;
    }
    QByteArray line(name.size() + 1 + n, Qt::Uninitialized);
    char* out = std::copy(name.begin(), name.end(), line.data());
    *out++ = '=';
    for (const QChar c : value) {
        if (c.unicode() == '\n' || c.unicode() == '\r' || c.unicode() >= 0x80)
            return std::nullopt;
        *out++ = char(c.unicode());
    }
    return line;
}

// The line `key=value` as a written key makes it, in one go, when the key is plain printable
// ASCII that reads back as a key of that name (no "=", no leading "[" or ";") and plainLine
// takes the value; nothing otherwise.
std::optional<QByteArray> plainKeyLine(const QString& key, const QString& value)
{
    const QStringView k = blanksTrimmed(QStringView(key));
    if (k.isEmpty() || k.front() == QLatin1Char('[') || k.front() == QLatin1Char(';'))
        return std::nullopt;
    QVarLengthArray<char, 64> name(k.size());
    for (qsizetype i = 0; i < k.size(); ++i) {
        const char16_t c = k[i].unicode();
        if (c < 0x20 || c >= 0x80 || c == '=')
            return std::nullopt;
        name[i] = char(c);
    }
    return plainLine(QByteArrayView(name.constData(), name.size()), value);
}

// The key line `current` with `value` written over its value, in one go where plainLine takes
// the value and the name cannot make the line a section or a comment: it then stays a line of
// the same key. Nothing otherwise.
std::optional<QByteArray> plainValueLine(const QByteArray& current, const QString& value)
{
    const qsizetype eq = current.indexOf('=');
    const QByteArrayView name = blanksTrimmed(QByteArrayView(current.constData(), eq < 0 ? 0 : eq));
    if (name.isEmpty() || name.front() == '[' || name.front() == ';')
        return std::nullopt;
    return plainLine(name, value);
}

} // namespace

QByteArray ProfileText::withValues(const QString& section, const std::vector<std::pair<QString, QString>>& values,
                                   bool* changed) const
{
    // Most values written are those the lines already hold, and a key that is missing goes
    // after the section's last non-empty line, behind the keys added before it. So the changes
    // are kept on the side and the bytes made once from the lines as parsed. From the first
    // value that would change what a line is (a section, a comment, a line break), the
    // document is copied and written key by key.
    const ProfileDoc& base = *doc_;
    const SectionIndex* s = findSection(base, section);
    std::vector<int> changedAt; // line -> index into texts, made at the first change
    std::vector<QByteArray> texts;
    std::vector<QByteArray> added; // new key lines in the order they were added
    QHash<QString, int> addedKeys;
    int after = -1;                // the line the added ones follow
    std::size_t k = 0;
    for (; s && k < values.size(); ++k) {
        const auto& [key, value] = values[k];
        const FoldedName keyName(key);
        const QString& name = keyName.text();
        const int line = s->keys.value(name, -1);
        const int newLine = line < 0 ? addedKeys.value(name, -1) : -1;
        if (line >= 0 && strayLinesAfter(base, line) > 0)
            break; // the lines an old value left go with the new one, key by key below
        QByteArray* own = nullptr; // the changed or added text of this key, if any
        if (line >= 0 && !changedAt.empty() && changedAt[std::size_t(line)] >= 0)
            own = &texts[std::size_t(changedAt[std::size_t(line)])];
        else if (newLine >= 0)
            own = &added[std::size_t(newLine)];
        // The text the key has so far, where it has one.
        const QByteArray* current = own ? own : line >= 0 ? &base.lines.at(line).text : nullptr;
        if (current && keepsLine(*current, value))
            continue;
        if (!current) {
            if (std::optional<QByteArray> plain = plainKeyLine(key, value)) {
                if (after < 0)
                    after = lastFilledLine(base, *s);
                if (addedKeys.isEmpty())
                    addedKeys.reserve(qsizetype(values.size() - k));
                addedKeys.insert(QString(name.constData(), name.size()), int(added.size()));
                added.push_back(std::move(*plain));
                continue;
            }
        }
        QByteArray text;
        if (std::optional<QByteArray> plain = current ? plainValueLine(*current, value) : std::nullopt) {
            text = std::move(*plain);
            if (text == *current)
                continue;
        } else {
            const QByteArray valueBytes = storedValue(value);
            if (valueBytes.contains('\n'))
                break;
            Line changed;
            if (!current) {
                changed.text = toCp1252(trimmedBlanks(key)) + '=' + valueBytes;
            } else {
                changed.text = trimmedBlanks(current->left(current->indexOf('='))) + '=' + valueBytes;
                if (changed.text == *current)
                    continue;
            }
            classify(changed);
            if (changed.kind != Line::Key || changed.folded != name)
                break;
            text = std::move(changed.text);
        }
        if (own) {
            *own = std::move(text);
        } else if (line >= 0) {
            if (changedAt.empty())
                changedAt.assign(std::size_t(base.lines.size()), -1);
            changedAt[std::size_t(line)] = int(texts.size());
            texts.push_back(std::move(text));
        } else {
            if (after < 0)
                after = lastFilledLine(base, *s);
            addedKeys.insert(QString(name.constData(), name.size()), int(added.size()));
            added.push_back(std::move(text));
        }
    }
    const auto textOf = [&](qsizetype i) -> const QByteArray& {
        const int at = changedAt.empty() ? -1 : changedAt[std::size_t(i)];
        return at >= 0 ? texts[std::size_t(at)] : base.lines.at(i).text;
    };
    const auto eolOf = [&](qsizetype i) -> QByteArrayView {
        const QByteArray& eol = base.lines.at(i).eol;
        return i == after && eol.isEmpty() ? QByteArrayView("\r\n") : QByteArrayView(eol);
    };
    if (s && k == values.size()) {
        if (changed) {
            *changed = !added.empty();
            for (std::size_t i = 0; i < changedAt.size() && !*changed; ++i)
                *changed = changedAt[i] >= 0 && texts[std::size_t(changedAt[i])] != base.lines.at(qsizetype(i)).text;
        }
        qsizetype total = base.prefix.size();
        for (qsizetype i = 0; i < base.lines.size(); ++i)
            total += textOf(i).size() + eolOf(i).size();
        for (const QByteArray& line : added)
            total += line.size() + 2;
        QByteArray bytes(total, Qt::Uninitialized);
        char* out = bytes.data();
        const auto put = [&out](QByteArrayView piece) { out = std::copy(piece.begin(), piece.end(), out); };
        put(base.prefix);
        for (qsizetype i = 0; i < base.lines.size(); ++i) {
            put(textOf(i));
            put(eolOf(i));
            if (i == after) {
                for (const QByteArray& line : added) {
                    put(line);
                    put("\r\n");
                }
            }
        }
        return bytes;
    }
    ProfileDoc doc = base;
    for (std::size_t i = 0; i < changedAt.size(); ++i) {
        if (changedAt[i] >= 0) {
            Line& line = doc.lines[qsizetype(i)];
            line.text = texts[std::size_t(changedAt[i])];
            classify(line);
        }
    }
    if (!added.empty()) {
        ensureLineEnd(doc, after);
        for (std::size_t i = 0; i < added.size(); ++i)
            doc.lines.insert(after + 1 + qsizetype(i), makeLine(added[i]));
        reindex(doc);
    }
    for (; k < values.size(); ++k)
        apply(doc, {Change::Write, section, values[k].first, values[k].second});
    QByteArray bytes = serialised(doc);
    if (changed)
        *changed = bytes != serialised(base);
    return bytes;
}

std::optional<ProfileText> profileText(const QString& file)
{
    const auto [local, stamp] = locate(file);
    const ProfileDoc& doc = document(local, stamp);
    if (!doc.stamp.exists && !doc.dirty)
        return std::nullopt;
    auto copy = std::make_shared<ProfileText::Doc>();
    static_cast<ProfileDoc&>(*copy) = doc; // the lines are shared, not copied
    return ProfileText(std::move(copy));
}

std::optional<QByteArrayView> ProfileText::plainValue(const QString& section, const QString& key) const
{
    // The conditions under which withValues keeps a line for the value find() gives.
    const int line = findKey(*doc_, section, key);
    if (line < 0)
        return std::nullopt;
    const QByteArray& text = doc_->lines.at(line).text;
    const qsizetype eq = text.indexOf('=');
    if (eq <= 0 || isBlank(text.front()) || isBlank(text.at(eq - 1)))
        return std::nullopt;
    const QByteArrayView value(text.constData() + eq + 1, text.size() - eq - 1);
    for (const char c : value)
        if (static_cast<unsigned char>(c) >= 0x80 || c == '\r')
            return std::nullopt;
    const qsizetype n = value.size();
    if (n > 0 && (isBlank(value.front()) || isBlank(value.back()) || (n >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())))
        return std::nullopt;
    return value;
}

std::optional<QString> ProfileText::find(const QString& section, const QString& key) const
{
    const int line = findKey(*doc_, section, key);
    if (line < 0)
        return std::nullopt;
    return valueOf(doc_->lines.at(line));
}

} // namespace platform
