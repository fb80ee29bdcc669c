#include "reductions/rank_base_files.h"

#include "core/numbers.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "platform/thread_pool.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <immintrin.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace reductions {

namespace {

constexpr int kMaxSyndromes = 243;
constexpr std::size_t kCheckGrain = std::size_t(1) << 16;   // rows per part of the check of a read file

// Digit-wise addition of syndromes (base-3 numbers of m digits) modulo 3.
struct SyndromeArithmetic {
    int m = 0;
    int k = 1;
    std::vector<std::uint8_t> add;   // k * k

    explicit SyndromeArithmetic(int digits) : m(digits)
    {
        for (int j = 0; j < m; ++j)
            k *= 3;
        add.resize(std::size_t(k) * std::size_t(k));
        for (int a = 0; a < k; ++a)
            for (int b = 0; b < k; ++b) {
                int x = a, y = b, sum = 0, place = 1;
                for (int j = 0; j < m; ++j) {
                    sum += ((x % 3 + y % 3) % 3) * place;
                    x /= 3;
                    y /= 3;
                    place *= 3;
                }
                add[std::size_t(a) * std::size_t(k) + std::size_t(b)] = std::uint8_t(sum);
            }
    }
    int plus(int a, int b) const { return add[std::size_t(a) * std::size_t(k) + std::size_t(b)]; }
    int times(int d, int a) const { return d == 0 ? 0 : d == 1 ? a : plus(a, a); }
};

// Syndrome values of the columns (digit 0 of a column is its most significant digit).
std::vector<int> columnValues(int n, int m)
{
    const std::vector<std::uint8_t> cols = checkColumns(n, m);
    std::vector<int> v(std::size_t(n), 0);
    for (int g = 0; g < n; ++g) {
        int x = 0;
        for (int j = 0; j < m; ++j)
            x = x * 3 + cols[std::size_t(g * m + j)];
        v[std::size_t(g)] = x;
    }
    return v;
}

// Syndromes reached by at most one and by at most two columns (each times 1 or 2).
std::pair<int, int> coverage(const SyndromeArithmetic& ar, const std::vector<int>& cols)
{
    std::array<bool, kMaxSyndromes> one{}, two{};
    one[0] = two[0] = true;
    for (std::size_t i = 0; i < cols.size(); ++i)
        for (int a = 1; a <= 2; ++a) {
            const int x = ar.times(a, cols[i]);
            one[std::size_t(x)] = two[std::size_t(x)] = true;
            for (std::size_t j = i + 1; j < cols.size(); ++j)
                for (int b = 1; b <= 2; ++b)
                    two[std::size_t(ar.plus(x, ar.times(b, cols[j])))] = true;
        }
    int c1 = 0, c2 = 0;
    for (int s = 0; s < ar.k; ++s) {
        c1 += one[std::size_t(s)];
        c2 += two[std::size_t(s)];
    }
    return {c1, c2};
}

// Writes the bytes that `fill` produces, chunk by chunk, into a temporary file beside the
// target and renames it over the target: a reader never sees half a file.
template <typename Fill>
bool writeStreamed(const QString& sPfad, std::int64_t total, Fill fill, const BaseFileProgress& progress = {})
{
    const QFileInfo target(platform::resolvePath(sPfad));
    if (!platform::createFolder(target.absolutePath()))
        return false;
    QTemporaryFile temp(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    if (!temp.open())
        return false;
    std::vector<std::uint8_t> chunk;
    std::int64_t done = 0;
    while (done < total) {
        fill(done, chunk);
        if (chunk.empty() || temp.write(reinterpret_cast<const char*>(chunk.data()), qint64(chunk.size())) != qint64(chunk.size()))
            return false;
        done += std::int64_t(chunk.size());
        if (progress)
            progress(done, total);
    }
    if (!temp.flush())
        return false;
    temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    temp.close();
    if (temp.error() != QFileDevice::NoError)
        return false;
    if (::rename(QFile::encodeName(temp.fileName()).constData(),
                 QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        return false;
    temp.setAutoRemove(false);
    return true;
}

// Syndromes of the rows of a block of games (first..first+len-1), rows in row-number order.
std::vector<std::uint8_t> blockSyndromes(const SyndromeArithmetic& ar, const std::vector<int>& cols, int first, int len)
{
    std::vector<std::uint8_t> s(std::size_t(power3(len)), 0);
    for (std::int64_t i = 0; i < std::int64_t(s.size()); ++i) {
        std::int64_t rest = i;
        int x = 0;
        for (int g = first + len - 1; g >= first; --g) {
            x = ar.plus(x, ar.times(int(rest % 3), cols[std::size_t(g)]));
            rest /= 3;
        }
        s[std::size_t(i)] = std::uint8_t(x);
    }
    return s;
}

} // namespace

std::int64_t power3(int n)
{
    std::int64_t p = 1;
    for (int i = 0; i < n; ++i)
        p *= 3;
    return p;
}

int classesOfMode(int iModus) { return int(power3(iModus)); }

QString baseFileName(int iAnzSpiele, int iModus)
{
    return QStringLiteral("R") + QString::number(iAnzSpiele) +
           QStringLiteral("%1").arg(classesOfMode(iModus), 5, 10, QLatin1Char('0')) + QStringLiteral(".DAT");
}

QString baseFilePath(int iAnzSpiele, int iModus)
{
    const QString folder = platform::programFolder() + QStringLiteral("/Basen/");
    const QString plain = folder + baseFileName(iAnzSpiele, iModus);
    if (iAnzSpiele < 10 && !platform::fileExists(plain)) {
        const QString twoDigits = folder + QStringLiteral("R0") + baseFileName(iAnzSpiele, iModus).mid(1);
        if (platform::fileExists(twoDigits))
            return twoDigits;
    }
    return plain;
}

std::vector<std::uint8_t> checkColumns(int iAnzSpiele, int iModus)
{
    const int n = iAnzSpiele, m = iModus;
    const SyndromeArithmetic ar(m);
    std::vector<int> chosen;
    // The unit columns first: the syndrome then takes every value (n >= m) or each row has a
    // class of its own (n < m).
    for (int j = 0; j < m && int(chosen.size()) < n; ++j)
        chosen.push_back(int(power3(m - 1 - j)));
    // Projective points: the non-zero syndromes whose leading non-zero digit is 1.
    std::vector<int> points;
    for (int x = 1; x < ar.k; ++x) {
        int lead = 0;
        for (int j = m - 1; j >= 0 && lead == 0; --j)
            lead = int(x / power3(j)) % 3;
        if (lead == 1)
            points.push_back(x);
    }
    // Then the column that reaches the most syndromes within one wrong sign, and among
    // those within two; the earliest point wins a tie.
    while (int(chosen.size()) < n) {
        int best = points.front();
        std::pair<int, int> bestCov{-1, -1};
        for (int p : points) {
            chosen.push_back(p);
            const std::pair<int, int> cov = coverage(ar, chosen);
            chosen.pop_back();
            if (cov > bestCov) {
                bestCov = cov;
                best = p;
            }
        }
        chosen.push_back(best);
    }
    std::vector<std::uint8_t> cols(std::size_t(n * m), 0);
    for (int g = 0; g < n; ++g)
        for (int j = 0; j < m; ++j)
            cols[std::size_t(g * m + j)] = std::uint8_t(int(chosen[std::size_t(g)] / power3(m - 1 - j)) % 3);
    return cols;
}

namespace {

// Rows in blocks of the last `low` games: class of row block*3^low + j = 1 + high[block] + low[j].
struct ClassBlocks {
    SyndromeArithmetic ar;
    std::vector<std::uint8_t> high, low;
    std::int64_t lowRows = 1;

    ClassBlocks(int n, int m) : ar(m)
    {
        const std::vector<int> cols = columnValues(n, m);
        const int lowGames = n < 7 ? n : 7;
        lowRows = power3(lowGames);
        high = blockSyndromes(ar, cols, 0, n - lowGames);
        low = blockSyndromes(ar, cols, n - lowGames, lowGames);
    }
    void fill(std::int64_t block, std::uint8_t* out) const
    {
        const int h = high[std::size_t(block)];
        for (std::int64_t j = 0; j < lowRows; ++j)
            out[j] = std::uint8_t(1 + ar.plus(h, low[std::size_t(j)]));
    }
};

} // namespace

void computeClasses(int iAnzSpiele, int iModus, std::uint8_t* out)
{
    const ClassBlocks blocks(iAnzSpiele, iModus);
    for (std::int64_t b = 0; b < std::int64_t(blocks.high.size()); ++b)
        blocks.fill(b, out + b * blocks.lowRows);
}

bool ensureBaseFile(int iAnzSpiele, int iModus, const BaseFileProgress& progress)
{
    if (iAnzSpiele < 1 || iAnzSpiele > 15 || iModus < 1 || iModus > kModes)
        return false;
    const QString sPfad = baseFilePath(iAnzSpiele, iModus);
    if (platform::fileExists(sPfad))
        return true;
    const ClassBlocks blocks(iAnzSpiele, iModus);
    const std::int64_t perChunk = blocks.lowRows < 65536 ? (65536 / blocks.lowRows) : 1;
    return writeStreamed(sPfad, power3(iAnzSpiele), [&](std::int64_t done, std::vector<std::uint8_t>& chunk) {
        const std::int64_t first = done / blocks.lowRows;
        const std::int64_t count = std::min<std::int64_t>(perChunk, std::int64_t(blocks.high.size()) - first);
        chunk.resize(std::size_t(count * blocks.lowRows));
        for (std::int64_t b = 0; b < count; ++b)
            blocks.fill(first + b, chunk.data() + b * blocks.lowRows);
    }, progress);
}

bool ensureBaseFiles(int iAnzSpiele)
{
    bool ok = true;
    for (int m = 1; m <= kModes; ++m)
        ok = ensureBaseFile(iAnzSpiele, m) && ok;
    return ok;
}

bool readBaseFile(const QString& sPfad, int iAnzSpiele, int iModus, std::vector<std::uint8_t>& classes,
                  QString& sFehler)
{
    // The buffer keeps its size until the read fails: a reused buffer is not zeroed first.
    sFehler.clear();
    const std::int64_t rows = power3(iAnzSpiele);
    const int k = classesOfMode(iModus);
    QFile file(platform::resolvePath(sPfad));
    if (!platform::fileExists(sPfad) || !platform::openFileAs(file, platform::FileKind::Any)) {
        classes.clear();
        sFehler = QStringLiteral("Kürzungsdatei: ") + platform::displayPath(sPfad) + QStringLiteral(" fehlt");
        return false;
    }
    if (file.size() != rows) {
        classes.clear();
        sFehler = QStringLiteral("Die Kürzungsdatei ") + platform::displayPath(sPfad) + QStringLiteral(" ist beschädigt: sie enthält ") +
                  core::Format(double(file.size()), u"#,##0") + QStringLiteral(" statt ") + core::Format(double(rows), u"#,##0") +
                  QStringLiteral(" Bytes. Die Rangkürzung wird nicht durchgeführt.");
        return false;
    }
    // The caller's buffer is reused from run to run (no fresh pages for every run).
    std::vector<std::uint8_t>& c = classes;
    c.resize(std::size_t(rows + 1));
    c[0] = 0;
    if (file.read(reinterpret_cast<char*>(c.data() + 1), rows) != rows) {
        c.clear();
        sFehler = QStringLiteral("Die Kürzungsdatei ") + platform::displayPath(sPfad) + QStringLiteral(" kann nicht gelesen werden.");
        return false;
    }
    // Every class within 1..k, checked part by part on the pool; only a damaged file is
    // searched for its first wrong row.
    const std::uint8_t* const bytes = c.data() + 1;
    std::vector<char> wrong(std::size_t(platform::partCount(std::size_t(rows), kCheckGrain)), 0);
    platform::parallelRanges(std::size_t(rows), kCheckGrain, [&, bytes](std::size_t b, std::size_t e, int part) {
        // Sixteen bytes at a time: the smallest and the largest class of the part.
        __m128i lo16 = _mm_set1_epi8(char(255)), hi16 = _mm_setzero_si128();
        std::size_t i = b;
        for (; i + 16 <= e; i += 16) {
            __m128i v;
            std::memcpy(&v, bytes + i, sizeof v);
            lo16 = _mm_min_epu8(lo16, v);
            hi16 = _mm_max_epu8(hi16, v);
        }
        std::uint8_t lanes[16];
        std::uint8_t lo = 255, hi = 0;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes), lo16);
        lo = *std::min_element(lanes, lanes + 16);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes), hi16);
        hi = *std::max_element(lanes, lanes + 16);
        for (; i < e; ++i) {
            lo = std::min(lo, bytes[i]);
            hi = std::max(hi, bytes[i]);
        }
        wrong[std::size_t(part)] = lo < 1 || hi > k;
    });
    if (std::find(wrong.begin(), wrong.end(), 1) == wrong.end())
        return true;
    for (std::int64_t r = 1; r <= rows; ++r)
        if (c[std::size_t(r)] < 1 || c[std::size_t(r)] > k) {
            sFehler = QStringLiteral("Die Kürzungsdatei ") + platform::displayPath(sPfad) + QStringLiteral(" ist beschädigt: die Tippreihe ") +
                      QString::number(r) + QStringLiteral(" hat die Klasse ") + QString::number(c[std::size_t(r)]) +
                      QStringLiteral(", erlaubt sind 1 bis ") + QString::number(k) +
                      QStringLiteral(". Die Rangkürzung wird nicht durchgeführt.");
            c.clear();
            return false;
        }
    return true;
}

const std::vector<std::uint8_t>* BaseFileReads::read(const QString& sPfad, int iAnzSpiele, int iModus, QString& sFehler)
{
    if (iModus < 1 || iModus > kModes)
        return nullptr;
    // Reads of another game count are not needed again soon: their memory goes.
    for (Kept& other : kept_)
        if (other.games != iAnzSpiele) {
            other = Kept{};
            other.games = iAnzSpiele;
        }
    Kept& k = kept_[iModus];
    std::error_code sizeError, timeError;
    const std::filesystem::path file(QFile::encodeName(platform::resolvePath(sPfad)).toStdString());
    const auto size = std::filesystem::file_size(file, sizeError);
    const auto written = std::filesystem::last_write_time(file, timeError);
    const std::int64_t changed = written.time_since_epoch().count();
    // The file system stamps a change with a coarse clock: a file changed just now could
    // change again under the same stamp, so it is kept only once it has been still a while.
    const bool known = !sizeError && !timeError &&
                       std::filesystem::file_time_type::clock::now() - written > std::chrono::seconds(2);
    if (known && !k.classes.empty() && k.path == sPfad && k.size == std::int64_t(size) && k.changed == changed) {
        sFehler.clear();
        return &k.classes;
    }
    k.path = sPfad;
    k.size = known ? std::int64_t(size) : -1;
    k.changed = changed;
    // A file without a trusted stamp is read every time.
    if (!readBaseFile(sPfad, iAnzSpiele, iModus, k.classes, sFehler))
        return nullptr;
    return &k.classes;
}

} // namespace reductions
