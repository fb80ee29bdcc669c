#include "support/source_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <cctype>

namespace kvtest {

std::vector<SourceFile> sourceFiles()
{
    const QString root = QStringLiteral(KV_SOURCE_DIR "/src");
    std::vector<SourceFile> out;
    QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            out.push_back({QDir(root).relativeFilePath(path), QString::fromUtf8(f.readAll())});
    }
    return out;
}

std::string codeOnly(const std::string& t)
{
    std::string out = t;
    const size_t n = t.size();
    auto blank = [&](size_t from, size_t to) {
        for (size_t k = from; k < to && k < n; ++k)
            if (out[k] != '\n')
                out[k] = ' ';
    };
    size_t i = 0;
    bool lineStart = true;
    while (i < n) {
        const char c = t[i];
        const bool identBefore = i > 0 && (std::isalnum(static_cast<unsigned char>(t[i - 1])) || t[i - 1] == '_');
        // A "'" inside a number (1'000) separates digits; after a prefix (u'x') it opens a literal.
        bool digitSeparator = false;
        if (c == '\'' && identBefore && i + 1 < n && std::isxdigit(static_cast<unsigned char>(t[i + 1]))) {
            size_t k = i;
            while (k > 0 && (std::isalnum(static_cast<unsigned char>(t[k - 1])) || t[k - 1] == '\''))
                --k;
            digitSeparator = std::isdigit(static_cast<unsigned char>(t[k]));
        }
        if (c == '/' && i + 1 < n && t[i + 1] == '/') {
            const size_t j = t.find('\n', i);
            blank(i, j == std::string::npos ? n : j);
            i = j == std::string::npos ? n : j;
        } else if (c == '/' && i + 1 < n && t[i + 1] == '*') {
            const size_t j = t.find("*/", i + 2);
            const size_t end = j == std::string::npos ? n : j + 2;
            blank(i, end);
            i = end;
        } else if (c == 'R' && i + 1 < n && t[i + 1] == '"' && !identBefore) {
            const size_t open = t.find('(', i);
            const std::string close = ")" + t.substr(i + 2, open - i - 2) + "\"";
            const size_t j = t.find(close, open);
            const size_t end = j == std::string::npos ? n : j + close.size();
            blank(i, end);
            i = end;
        } else if ((c == '"' || c == '\'') && !digitSeparator) {
            size_t j = i + 1;
            while (j < n && t[j] != c && t[j] != '\n')
                j += t[j] == '\\' ? 2 : 1;
            blank(i + 1, j);
            i = j + 1;
        } else if (c == '#' && lineStart) {
            size_t j = i;
            for (;;) {
                const size_t k = t.find('\n', j);
                if (k == std::string::npos) {
                    j = n;
                    break;
                }
                if (k > 0 && t[k - 1] == '\\') {
                    j = k + 1;
                    continue;
                }
                j = k;
                break;
            }
            blank(i, j);
            i = j;
        } else {
            if (c == '\n')
                lineStart = true;
            else if (!std::isspace(static_cast<unsigned char>(c)))
                lineStart = false;
            ++i;
            continue;
        }
        lineStart = false;
    }
    return out;
}

} // namespace kvtest
