#include "platform/profile_file.h"

#include "platform/codec.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"

#include <QFile>
#include <QHash>
#include <QVector>

#include <sys/stat.h>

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
    quint64 inode = 0;
    qint64 size = 0;
    qint64 mtimeNs = 0;
    bool operator==(const FileStamp&) const = default;
};

struct ProfileDoc {
    FileStamp stamp;
    QVector<Line> lines;
    QVector<SectionIndex> sections;         // in file order
    QHash<QString, int> firstSection;       // folded name -> index into sections
    quint64 lastUse = 0;
};

constexpr int kCacheLimit = 64;

QHash<QString, ProfileDoc>& cache()
{
    static QHash<QString, ProfileDoc> docs;
    return docs;
}

quint64 useCounter = 0;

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

QString trimmedBlanks(const QString& s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && (s.at(a) == QLatin1Char(' ') || s.at(a) == QLatin1Char('\t')))
        ++a;
    while (b > a && (s.at(b - 1) == QLatin1Char(' ') || s.at(b - 1) == QLatin1Char('\t')))
        --b;
    return s.mid(a, b - a);
}

QString folded(const QString& name) { return trimmedBlanks(name).toCaseFolded(); }

FileStamp stampOf(const QString& localPath)
{
    FileStamp stamp;
    struct stat st;
    const QByteArray native = QFile::encodeName(localPath);
    if (::stat(native.constData(), &st) == 0 && S_ISREG(st.st_mode)) {
        stamp.exists = true;
        stamp.inode = quint64(st.st_ino);
        stamp.size = qint64(st.st_size);
        stamp.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    }
    return stamp;
}

void classify(Line& line)
{
    const QByteArray t = trimmedBlanks(line.text);
    line.kind = Line::Other;
    line.folded.clear();
    if (t.startsWith('[')) {
        const qsizetype close = t.lastIndexOf(']');
        if (close > 0) {
            line.kind = Line::Section;
            line.folded = folded(fromCp1252(t.mid(1, close - 1)));
            return;
        }
    }
    if (t.startsWith(';'))
        return;
    const qsizetype eq = t.indexOf('=');
    if (eq <= 0)
        return;
    const QString name = folded(fromCp1252(t.left(eq)));
    if (name.isEmpty())
        return;
    line.kind = Line::Key;
    line.folded = name;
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
    qsizetype start = 0;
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

void trimCache()
{
    auto& docs = cache();
    while (docs.size() > kCacheLimit) {
        auto oldest = docs.begin();
        for (auto it = docs.begin(); it != docs.end(); ++it) {
            if (it->lastUse < oldest->lastUse)
                oldest = it;
        }
        docs.erase(oldest);
    }
}

// The parsed file, read again when it changed on disk.
ProfileDoc& document(const QString& localPath)
{
    auto& docs = cache();
    const FileStamp now = stampOf(localPath);
    auto it = docs.find(localPath);
    if (it == docs.end() || !(it->stamp == now)) {
        ProfileDoc doc;
        doc.stamp = now;
        if (now.exists) {
            const std::optional<QByteArray> bytes = readWholeFile(localPath);
            if (bytes)
                parse(doc, *bytes);
            else
                doc.stamp = FileStamp{};
        }
        it = docs.insert(localPath, std::move(doc));
    }
    it->lastUse = ++useCounter;
    // Evicting may move entries of the hash, so look the document up again afterwards.
    trimCache();
    return cache()[localPath];
}

const SectionIndex* findSection(const ProfileDoc& doc, const QString& section)
{
    const auto it = doc.firstSection.constFind(folded(section));
    return it == doc.firstSection.constEnd() ? nullptr : &doc.sections.at(*it);
}

int findKey(const ProfileDoc& doc, const QString& section, const QString& key)
{
    const SectionIndex* s = findSection(doc, section);
    if (!s)
        return -1;
    return s->keys.value(folded(key), -1);
}

QString valueOf(const Line& line)
{
    const qsizetype eq = line.text.indexOf('=');
    QByteArray v = trimmedBlanks(line.text.mid(eq + 1));
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return fromCp1252(v);
}

// Writes the document back; on failure the cached copy is dropped so that memory never
// claims what the disk does not hold.
bool store(const QString& localPath, ProfileDoc& doc)
{
    QByteArray bytes;
    qsizetype total = 0;
    for (const Line& line : std::as_const(doc.lines))
        total += line.text.size() + line.eol.size();
    bytes.reserve(total);
    for (const Line& line : std::as_const(doc.lines)) {
        bytes += line.text;
        bytes += line.eol;
    }
    if (!writeFileAtomically(localPath, bytes)) {
        cache().remove(localPath);
        return false;
    }
    doc.stamp = stampOf(localPath);
    reindex(doc);
    return true;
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

} // namespace

std::optional<QString> profileFindString(const QString& section, const QString& key, const QString& file)
{
    const ProfileDoc& doc = document(resolvePath(file));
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
    const QString local = resolvePath(file);
    ProfileDoc& doc = document(local);
    const QByteArray keyBytes = toCp1252(trimmedBlanks(key));
    const QByteArray valueBytes = toCp1252(value);

    const int existing = findKey(doc, section, key);
    if (existing >= 0) {
        Line& line = doc.lines[existing];
        const QByteArray written = trimmedBlanks(line.text.left(line.text.indexOf('='))) + '=' + valueBytes;
        if (line.text == written)
            return doc.stamp.exists;
        line.text = written;
        return store(local, doc);
    }

    const SectionIndex* s = findSection(doc, section);
    if (s) {
        int after = s->header;
        for (int i = s->end - 1; i > s->header; --i) {
            if (!trimmedBlanks(doc.lines.at(i).text).isEmpty()) {
                after = i;
                break;
            }
        }
        ensureLineEnd(doc, after);
        doc.lines.insert(after + 1, makeLine(keyBytes + '=' + valueBytes));
    } else {
        ensureLineEnd(doc, int(doc.lines.size()) - 1);
        doc.lines.append(makeLine('[' + toCp1252(section) + ']'));
        doc.lines.append(makeLine(keyBytes + '=' + valueBytes));
    }
    return store(local, doc);
}

bool profileDeleteKey(const QString& section, const QString& key, const QString& file)
{
    const QString local = resolvePath(file);
    ProfileDoc& doc = document(local);
    const int line = findKey(doc, section, key);
    if (line < 0)
        return true;
    doc.lines.remove(line);
    return store(local, doc);
}

bool profileDeleteSection(const QString& section, const QString& file)
{
    const QString local = resolvePath(file);
    ProfileDoc& doc = document(local);
    const SectionIndex* s = findSection(doc, section);
    if (!s)
        return true;
    const int header = s->header;
    doc.lines.remove(header, s->end - header);
    return store(local, doc);
}

QStringList profileSections(const QString& file)
{
    const ProfileDoc& doc = document(resolvePath(file));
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
    const ProfileDoc& doc = document(resolvePath(file));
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

void profileClearCache()
{
    cache().clear();
}

} // namespace platform
