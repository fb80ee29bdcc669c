#include "platform/path_resolver.h"
#include "platform/codec.h"

#include "platform/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <sys/stat.h>

namespace platform {

namespace {

QString withSlashes(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

// The path with the placeholder expanded and '/' as the only separator.
QString expanded(const QString& path)
{
    QString p = path;
    if (p.startsWith(kProgramFolderPlaceholder, Qt::CaseInsensitive))
        p = programFolder() + QLatin1Char('/') + p.mid(kProgramFolderPlaceholder.size());
    p = withSlashes(p);
    if (!p.startsWith(QLatin1Char('/')))
        p = programFolder() + QLatin1Char('/') + p;
    return p;
}

// Found spellings, by folder and case-folded name; checked for existence on every use.
QHash<QString, QString>& spellingCache()
{
    static QHash<QString, QString> cache;
    return cache;
}

// True when the names are equal once both are upper-cased. Stored paths are upper-cased,
// and some capitals are longer than their letter ("ß" -> "SS") or shared by two letters
// ("ſ" and "s"), which a comparison without regard to case does not see.
bool sameUpperCased(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0 || a.toUpper() == b.toUpper();
}

// A name kept in a Windows-1252 file has '?' for each character that code page lacks ("ŉ",
// "ǅ"); no typed name holds a '?' of its own. The one entry that is stored so leads back;
// two such entries give none rather than a guess.
QString entryOfStoredName(const QStringList& names, const QString& stored)
{
    const QString want = fromCp1252(toCp1252(toUpperCp1252(stored)));
    QString found;
    for (const QString& candidate : names) {
        if (fromCp1252(toCp1252(toUpperCp1252(candidate))).compare(want, Qt::CaseInsensitive) != 0)
            continue;
        if (!found.isEmpty())
            return {};
        found = candidate;
    }
    return found;
}

QStringList folderEntries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The one of `names` that equals `name` without regard to case (first by case folding, then
// upper-cased, then as a stored name); empty when none.
QString matchingEntry(const QStringList& names, const QString& name)
{
    for (const QString& candidate : names)
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return candidate;
    const QString upper = name.toUpper();
    for (const QString& candidate : names)
        if (candidate.toUpper() == upper)
            return candidate;
    return name.contains(QLatin1Char('?')) ? entryOfStoredName(names, name) : QString();
}

// The entry of `dir` whose name equals `name` without regard to case; empty when none.
QString caseInsensitiveEntry(const QString& dir, const QString& name)
{
    const QString cacheKey = dir + QLatin1Char('/') + name;
    auto& cache = spellingCache();
    const auto hit = cache.constFind(cacheKey);
    if (hit != cache.constEnd() && QFileInfo::exists(dir + QLatin1Char('/') + *hit))
        return *hit;
    const QString found = matchingEntry(folderEntries(dir), name);
    if (found.isEmpty())
        return {};
    if (cache.size() > 4096)
        cache.clear();
    cache.insert(cacheKey, found);
    return found;
}

// The length of the part of `path` that names `folder` (component by component, without
// regard to case as above), or -1 when `path` does not lie in `folder`.
qsizetype folderPrefixLength(const QString& path, const QString& folder)
{
    const QStringList want = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    qsizetype pos = 0;
    for (const QString& part : want) {
        while (pos < path.size() && path.at(pos) == QLatin1Char('/'))
            ++pos;
        qsizetype end = path.indexOf(QLatin1Char('/'), pos);
        if (end < 0)
            end = path.size();
        if (!sameUpperCased(path.mid(pos, end - pos), part))
            return -1;
        pos = end;
    }
    return pos == path.size() || path.at(pos) == QLatin1Char('/') ? pos : -1;
}

// True when both name the same folder, compared as folderPrefixLength compares.
bool sameFolder(const QString& a, const QString& b)
{
    const QString x = QDir::cleanPath(withSlashes(a));
    return folderPrefixLength(x, QDir::cleanPath(withSlashes(b))) == x.size();
}

char16_t asciiFolded(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

bool lessIgnoringCase(const QString& a, const QString& b)
{
    // Names are nearly always plain ASCII, whose folding is A-Z to a-z: compared here without
    // the Unicode tables, which made the sorting the bulk of listing a folder of many lists.
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a.at(i).unicode(), y = b.at(i).unicode();
        if (x == y && x < 0x80)
            continue;
        if (x >= 0x80 || y >= 0x80) {
            const int c = a.compare(b, Qt::CaseInsensitive);
            return c != 0 ? c < 0 : a < b;
        }
        if (asciiFolded(x) != asciiFolded(y))
            return asciiFolded(x) < asciiFolded(y);
    }
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// A file pattern ("*.TIPP", "DE13*.INI") matched without regard to case.
class Wildcard {
public:
    explicit Wildcard(const QString& pattern)
        : pattern_((pattern == QLatin1String("*.*") || pattern.isEmpty()) ? QStringLiteral("*") : pattern)
    {
        for (const QChar c : pattern_)
            plain_ = plain_ && c.unicode() < 0x80 && c != u'[' && c != u']' && c != u'\\';
    }

    bool matches(const QString& name) const
    {
        if (plain_)
            if (const std::optional<bool> m = plainMatch(name))
                return *m;
        if (!re_)
            re_.emplace(QRegularExpression::wildcardToRegularExpression(pattern_), QRegularExpression::CaseInsensitiveOption);
        return re_->match(name).hasMatch();
    }

private:
    // "*" and "?" over an ASCII name as the regular expression takes them (neither stands for
    // a "/"), letters without regard to case; nothing for a name beyond ASCII.
    std::optional<bool> plainMatch(QStringView name) const
    {
        for (const QChar c : name)
            if (c.unicode() >= 0x80)
                return std::nullopt;
        qsizetype p = 0, n = 0, star = -1, resume = 0;
        const qsizetype pn = pattern_.size();
        while (n < name.size()) {
            const char16_t c = name.at(n).unicode();
            const char16_t w = p < pn ? pattern_.at(p).unicode() : 0;
            if (p < pn && w == u'*') {
                star = p++;
                resume = n;
            } else if (p < pn && (w == u'?' ? c != u'/' : asciiFolded(w) == asciiFolded(c))) {
                ++p;
                ++n;
            } else if (star >= 0 && name.at(resume).unicode() != u'/') {
                p = star + 1;
                n = ++resume;
            } else {
                return false;
            }
        }
        while (p < pn && pattern_.at(p) == u'*')
            ++p;
        return p == pn;
    }

    QString pattern_;
    bool plain_ = true;
    mutable std::optional<QRegularExpression> re_;
};

} // namespace

QString normalizedPath(const QString& path)
{
    return QDir::cleanPath(expanded(path));
}

QString resolveInside(const QString& folder, const QString& name)
{
    const QString n = withSlashes(name);
    const bool drive = n.size() >= 2 && n.at(1) == QLatin1Char(':');
    if (n.isEmpty() || n.startsWith(QLatin1Char('/')) || drive
        || n.startsWith(kProgramFolderPlaceholder, Qt::CaseInsensitive))
        return {};
    const QString base = normalizedPath(folder);
    const QString joined = QDir::cleanPath(base + QLatin1Char('/') + n);
    const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    if (!joined.startsWith(prefix))
        return {};
    return resolvePath(joined);
}

QString resolvePath(const QString& path)
{
    const QString full = expanded(path);
    const bool trailing = full.size() > 1 && full.endsWith(QLatin1Char('/'));
    QString clean = QDir::cleanPath(full);
    if (QFileInfo::exists(clean))
        return trailing && clean != QLatin1String("/") ? clean + QLatin1Char('/') : clean;

    const QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current;
    bool missing = false;
    for (const QString& part : parts) {
        const QString exact = current + QLatin1Char('/') + part;
        if (missing || QFileInfo::exists(exact)) {
            current = exact;
            continue;
        }
        const QString found = caseInsensitiveEntry(current.isEmpty() ? QStringLiteral("/") : current, part);
        if (found.isEmpty()) {
            missing = true;
            current = exact;
        } else {
            current += QLatin1Char('/') + found;
        }
    }
    if (current.isEmpty())
        current = QStringLiteral("/");
    else if (trailing)
        current += QLatin1Char('/');
    return current;
}

std::vector<QString> resolvePaths(const std::vector<QString>& paths)
{
    std::vector<QString> local;
    local.reserve(paths.size());
    QHash<QString, QString> folders;     // folder as written -> local folder, empty when missing
    QHash<QString, QStringList> entries; // local folder -> its names, read at the first miss
    for (const QString& path : paths) {
        const QString full = expanded(path);
        const QString clean = QDir::cleanPath(full);
        const qsizetype slash = clean.lastIndexOf(QLatin1Char('/'));
        const bool plain = !(full.size() > 1 && full.endsWith(QLatin1Char('/'))) && slash > 0;
        if (plain && QFileInfo::exists(clean)) {
            local.push_back(clean); // as resolvePath gives an existing path
            continue;
        }
        if (!plain) {
            local.push_back(resolvePath(path));
            continue;
        }
        const QString folder = clean.left(slash), name = clean.mid(slash + 1);
        auto f = folders.find(folder);
        if (f == folders.end()) {
            const QString resolved = resolvePath(folder);
            f = folders.insert(folder, QFileInfo(resolved).isDir() ? resolved : QString());
        }
        if (f->isEmpty()) {
            // A missing folder: the rest of the path keeps the names given, as resolvePath does.
            local.push_back(resolvePath(path));
            continue;
        }
        const QString exact = *f + QLatin1Char('/') + name;
        if (QFileInfo::exists(exact)) {
            local.push_back(exact);
            continue;
        }
        auto e = entries.find(*f);
        if (e == entries.end())
            e = entries.insert(*f, folderEntries(*f));
        const QString found = matchingEntry(*e, name);
        local.push_back(*f + QLatin1Char('/') + (found.isEmpty() ? name : found));
    }
    return local;
}

bool fileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(resolvePath(path)).isFile();
}

bool entryExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    struct stat st;
    // A link counts by itself, also one that leads nowhere: the place is taken.
    return ::lstat(QFile::encodeName(resolvePath(path)).constData(), &st) == 0;
}

bool folderExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(resolvePath(path)).isDir();
}

bool createFolder(const QString& path)
{
    const QString local = resolvePath(path);
    return QDir().mkpath(local) && QFileInfo(local).isDir();
}

bool removeFile(const QString& path)
{
    const QString local = resolvePath(path);
    if (!QFileInfo(local).isFile())
        return !QFileInfo::exists(local);
    return QFile::remove(local);
}

QStringList listEntries(const QString& folder, const QString& pattern, EntryKind kind)
{
    QDir::Filters filters = QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    if (kind != EntryKind::Folders)
        filters |= QDir::Files;
    if (kind != EntryKind::Files)
        filters |= QDir::Dirs;
    const Wildcard wanted(pattern);
    QStringList result;
    const QStringList names = QDir(resolvePath(folder)).entryList(filters, QDir::Unsorted);
    for (const QString& name : names) {
        if (wanted.matches(name))
            result << name;
    }
    std::sort(result.begin(), result.end(), lessIgnoringCase);
    return result;
}

PathParts splitPath(const QString& path)
{
    const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/')) + 1;
    return {path.left(cut), path.mid(cut)};
}

QString withoutExtension(const QString& path)
{
    const auto [folder, name] = splitPath(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? path : folder + name.left(dot);
}

QStringList listMatchingFiles(const QString& pathPattern)
{
    const QString p = withSlashes(pathPattern);
    const auto [folder, pattern] = splitPath(p);
    QString local = resolvePath(folder.isEmpty() ? programFolder() : folder);
    if (!local.endsWith(QLatin1Char('/')))
        local += QLatin1Char('/');
    QStringList result;
    const QStringList names = listEntries(local, pattern, EntryKind::Files);
    for (const QString& name : names)
        result << local + name;
    return result;
}

QString toStoredPath(const QString& path)
{
    // An existing entry is stored by its real name, so that every spelling of it (one
    // upper-cased letter by letter, one with "SS" for "ß") stores alike.
    QString p = withSlashes(path);
    if (p.startsWith(kProgramFolderPlaceholder, Qt::CaseInsensitive) || QDir::isAbsolutePath(p))
        p = withSlashes(resolvePath(path));
    if (p.startsWith(kProgramFolderPlaceholder, Qt::CaseInsensitive)) {
        p = p.mid(kProgramFolderPlaceholder.size());
    } else {
        const qsizetype inside = folderPrefixLength(p, programFolder());
        if (inside < 0) {
            p.replace(QLatin1Char('/'), QLatin1Char('\\'));
            return toUpperCp1252(p);
        }
        p = p.mid(inside);
    }
    p.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return kProgramFolderPlaceholder + toUpperCp1252(p);
}

QString fromStoredPath(const QString& stored)
{
    if (stored.startsWith(kProgramFolderPlaceholder, Qt::CaseInsensitive))
        return programFolder() + stored.mid(kProgramFolderPlaceholder.size());
    const QString moved = placeInProgramFolder(stored);
    return moved.isEmpty() ? stored : moved;
}

QString toStoredFolder(const QString& path)
{
    if (path.trimmed().isEmpty())
        return path;
    const QString moved = placeInProgramFolder(path);
    const QString p = moved.isEmpty() ? path : moved;
    // The player's own place by the names of its entries: a caller may hand it upper-cased,
    // as paths are compared, but it is kept as the player chose it.
    if (folderPrefixLength(normalizedPath(p), programFolder()) < 0)
        return resolvePath(path);
    return toStoredPath(p);
}

QString placeInProgramFolder(const QString& path, const QString& earlier)
{
    const QString p = withSlashes(path.trimmed());
    if (!p.startsWith(QLatin1Char('/')))
        return {};
    const QString current = programFolder();
    if (folderPrefixLength(p, current) >= 0)
        return {};
    const QString exe = executableFolder();
    // The nearest enclosing folder that is an earlier program folder.
    for (qsizetype end = p.size(); end > 0; end = p.lastIndexOf(QLatin1Char('/'), end - 1)) {
        const QString folder = p.left(end);
        if (folder.endsWith(QLatin1Char('/')) || folderPrefixLength(current, folder) >= 0)
            continue;
        const bool earlierOne = (!earlier.isEmpty() && sameFolder(folder, earlier)) || sameFolder(folder, exe)
                                || QFileInfo(resolvePath(folder + QStringLiteral("/INI/KelvoraIII.INI"))).isFile()
                                || (!QFileInfo::exists(resolvePath(folder)) && sameUpperCased(fileNameOf(folder), QStringLiteral("KelvoraIII")));
        if (earlierOne)
            return current + p.mid(end);
    }
    // A program folder moved since (KELVORA_ORDNER names its new place): a folder of the path that
    // no longer exists was it, or lay in it, when the rest of the path exists below the program
    // folder. The longest such rest first.
    for (qsizetype end = p.indexOf(QLatin1Char('/'), 1); end > 0; end = p.indexOf(QLatin1Char('/'), end + 1)) {
        const QString rest = p.mid(end);
        if (QStringView(rest).split(QLatin1Char('/'), Qt::SkipEmptyParts).isEmpty())
            break;
        if (!QFileInfo::exists(resolvePath(p.left(end))) && QFileInfo::exists(resolvePath(current + rest)))
            return current + rest;
    }
    return {};
}

QString displayPath(const QString& path)
{
    return path.trimmed().isEmpty() ? QString() : QDir::toNativeSeparators(resolvePath(path.trimmed()));
}

} // namespace platform
