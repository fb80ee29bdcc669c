#include "evaluation/row_lists.h"

#include "core/bettype_values.h"
#include "fixtures/fixture_list.h"
#include "platform/file_io.h"
#include "platform/memory_block.h"
#include "platform/thread_pool.h"
#include "tipplan/row_matrix.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <array>
#include <numeric>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace evaluation {

int rowsPerSlip(int iAnzTippfelder)
{
    return iAnzTippfelder > 0 ? iAnzTippfelder : 12;
}

TrfRecord recordOf(int p, int F, int hits, int posNr)
{
    F = rowsPerSlip(F);
    TrfRecord r;
    r.nLfdNr = p;
    r.nScheinNr = (p - 1 + F) / F;
    r.iTippfeld = std::int16_t(p - F * (r.nScheinNr - 1));
    r.iTreffer = std::int16_t(hits);
    r.nPosNr = posNr;
    return r;
}

namespace {

void encodeInto(const TrfRecord* records, std::size_t count, char* p)
{
    for (const TrfRecord* r = records; r != records + count; ++r) {
        qToLittleEndian<std::int32_t>(r->nLfdNr, p);
        qToLittleEndian<std::int32_t>(r->nScheinNr, p + 4);
        qToLittleEndian<std::int16_t>(r->iTippfeld, p + 8);
        qToLittleEndian<std::int16_t>(r->iTreffer, p + 10);
        qToLittleEndian<std::int32_t>(r->nPosNr, p + 12);
        p += kTrfRecordSize;
    }
}

// On a little-endian machine the records in memory are the file's bytes.
constexpr bool kRecordsAreTheirBytes = std::endian::native == std::endian::little && sizeof(TrfRecord) == kTrfRecordSize
    && offsetof(TrfRecord, nScheinNr) == 4 && offsetof(TrfRecord, iTippfeld) == 8 && offsetof(TrfRecord, iTreffer) == 10
    && offsetof(TrfRecord, nPosNr) == 12;

} // namespace

QByteArray encodeRecords(const std::vector<TrfRecord>& records)
{
    QByteArray bytes(qsizetype(records.size()) * kTrfRecordSize, '\0');
    encodeInto(records.data(), records.size(), bytes.data());
    return bytes;
}

std::optional<std::vector<TrfRecord>> decodeRecords(const QByteArray& bytes)
{
    if (bytes.size() % kTrfRecordSize != 0)
        return std::nullopt;
    std::vector<TrfRecord> out(std::size_t(bytes.size() / kTrfRecordSize));
    const char* p = bytes.constData();
    for (TrfRecord& r : out) {
        r.nLfdNr = qFromLittleEndian<std::int32_t>(p);
        r.nScheinNr = qFromLittleEndian<std::int32_t>(p + 4);
        r.iTippfeld = qFromLittleEndian<std::int16_t>(p + 8);
        r.iTreffer = qFromLittleEndian<std::int16_t>(p + 10);
        r.nPosNr = qFromLittleEndian<std::int32_t>(p + 12);
        p += kTrfRecordSize;
    }
    return out;
}

bool writeListFile(const QString& path, const std::vector<TrfRecord>& records,
                   const std::function<void(qint64 written, qint64 all)>& written)
{
    // A list of every row of a large tip goes to the disk from the records themselves, without
    // a copy of hundreds of MB, in pieces so that the window can show how far it is.
    constexpr std::size_t kPieceRecords = std::size_t(1) << 20; // 16 MB
    const qint64 all = qint64(records.size()) * kTrfRecordSize;
    platform::StreamedFileWriter out(path);
    QByteArray piece;
    for (std::size_t i = 0; out.ok() && i < records.size(); i += kPieceRecords) {
        const std::size_t n = std::min(kPieceRecords, records.size() - i);
        if constexpr (kRecordsAreTheirBytes) {
            out.write(reinterpret_cast<const char*>(records.data() + i), qsizetype(n) * kTrfRecordSize);
        } else {
            piece.resize(qsizetype(n) * kTrfRecordSize);
            encodeInto(records.data() + i, n, piece.data());
            out.write(piece.constData(), piece.size());
        }
        if (written)
            written(qint64(i + n) * kTrfRecordSize, all);
    }
    return out.commit();
}

std::vector<std::int32_t> listViewRows(int iAnsicht)
{
    const ViewCodes codes = viewCodes(iAnsicht);
    std::vector<std::int32_t> rows;
    const std::uint8_t* states = vvTipp.states();
    for (int i = 1; i <= g_TIPP_nAnzKombiTippPlan; ++i) {
        const std::int32_t r = std::as_const(vvPosNr)[i];
        if (codes.counts[states[r]])
            rows.push_back(r);
    }
    return rows;
}

std::vector<TrfRecord> specialEvaluation(std::vector<std::int32_t>& rows, bool logMind, int iGenau, int F)
{
    const int n = vvTipp.games();
    const int u = g_WETTART_iAnzSpiele - g_WETTART_iAnzRaenge - g_TIPPREIHEN_iAnzOffeneSpiele;
    const WordHits hits(n, g_TIPPREIHEN_iTrefferTab.data(), vvTipp.data() + vvTipp.bytes());
    std::vector<TrfRecord> records;
    std::size_t j = 0;
    for (std::size_t l = 0; l < rows.size(); ++l) {
        const std::int32_t r = rows[l];
        const int h = hits(vvTipp.row(r));
        if (logMind ? h > u : h == iGenau) {
            rows[j++] = r;
            records.push_back(recordOf(int(l + 1), F, h, r));
        }
    }
    rows.resize(j);
    return records;
}

namespace {

// The walk of the win evaluation over the rows in processing order: p counts the played rows,
// the rows whose chance lies in [T, T + span] are handed to listed(chance, p, row).
class WinRowWalk {
public:
    WinRowWalk(int T, unsigned span)
        : hits_(vvTipp.games(), g_TIPPREIHEN_iTrefferTab.data(), vvTipp.data() + vvTipp.bytes()), T_(T), span_(span)
    {
    }
    const WordHits& hits() const { return hits_; }
    int& played() { return p_; }

    // The rows at positions k0..k1-1, one by one.
    template <class Listed>
    void listRange(int k0, int k1, Listed&& listed)
    {
        for (int k = k0; k < k1; ++k) {
            const std::int32_t r = pos_[k];
            if (states_[r] != 0)
                continue;
            const std::uint8_t* row = base_ + std::ptrdiff_t(r) * stride_;
            ++p_;
            const int c = o_ + hits_(row);
            if (unsigned(c - T_) <= span_)
                listed(c, p_, r);
        }
    }

private:
    const WordHits hits_;
    const std::int32_t* pos_ = std::as_const(vvPosNr).data(); // read only: the list stays known as it is
    const std::uint8_t* base_ = vvTipp.data();
    const std::uint8_t* states_ = vvTipp.states();
    const int stride_ = vvTipp.stride();
    const int o_ = g_TIPPREIHEN_iAnzOffeneSpiele;
    const int T_;
    const unsigned span_;
    int p_ = 0;
};

#if defined(__SSE2__)
// Few rows are listed, so most chunks of rows need only their played rows counted. Each row
// becomes one small key, four rows at a time: 16 for a played row (state code 0) plus the games
// it has right that count singly (its hits less the games right for every sign). A chunk is
// walked row by row only when a key falls in the chance range or a row lies so near the
// matrix end that its 16 bytes cannot be read.
class QuietChunks {
public:
    static constexpr int kRows = 64;

    QuietChunks(const WordHits& hits, int T, int U)
    {
        alignas(16) std::uint8_t want[16], weight[16];
        std::memcpy(want, hits.want(), 16);
        std::memcpy(weight, hits.counted(), 16);
        want[0] = 0;
        weight[0] = 16;
        want_ = _mm_load_si128(reinterpret_cast<const __m128i*>(want));
        weight_ = _mm_load_si128(reinterpret_cast<const __m128i*>(weight));
        // chance = o + constant + key - 16 for a played row, whose key is 16 or more
        const int offset = 16 - g_TIPPREIHEN_iAnzOffeneSpiele - hits.constant();
        above_ = _mm_set1_epi16(std::int16_t(std::clamp(offset + T, 16, 1000) - 1));
        top_ = _mm_set1_epi16(std::int16_t(std::clamp(offset + U, 15, 1000)));
        const std::int64_t bytes = std::int64_t(vvTipp.bytes());
        lastWhole_ = bytes >= 16 ? (bytes - 16) / stride_ : -1;
    }

    // True when the kRows rows at positions k.. need no walk; their played rows are added to p.
    bool quiet(int k, int& p) const
    {
        const __m128i zero = _mm_setzero_si128();
        __m128i played = zero;
        int listed = 0;
        for (int i = k; i < k + kRows; i += 4) {
            const std::int32_t r0 = pos_[i], r1 = pos_[i + 1], r2 = pos_[i + 2], r3 = pos_[i + 3];
            if (r0 > lastWhole_ || r1 > lastWhole_ || r2 > lastWhole_ || r3 > lastWhole_)
                return false;
            const __m128i a = key(r0), b = key(r1), c = key(r2), d = key(r3);
            // the two half sums of each row added, the four keys in 16-bit lanes 0, 2, 4, 6
            const __m128i ab = _mm_add_epi64(_mm_unpacklo_epi64(a, b), _mm_unpackhi_epi64(a, b));
            const __m128i cd = _mm_add_epi64(_mm_unpacklo_epi64(c, d), _mm_unpackhi_epi64(c, d));
            const __m128i keys = _mm_packs_epi32(ab, cd);
            played = _mm_add_epi16(played, _mm_srli_epi16(keys, 4));
            listed |= _mm_movemask_epi8(_mm_andnot_si128(_mm_cmpgt_epi16(keys, top_), _mm_cmpgt_epi16(keys, above_)));
        }
        if (listed)
            return false;
        const __m128i sum = _mm_sad_epu8(played, zero); // lanes of at most kRows / 4
        p += _mm_cvtsi128_si32(sum) + _mm_extract_epi16(sum, 4);
        return true;
    }

private:
    // The row's equal bytes weighed, summed in two 64-bit halves; byte 0 of the signs is 0, the
    // row's state code takes its place.
    __m128i key(std::int32_t r) const
    {
        const __m128i v = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(base_ + std::ptrdiff_t(r) * stride_)),
                                       _mm_cvtsi32_si128(states_[r]));
        return _mm_sad_epu8(_mm_and_si128(_mm_cmpeq_epi8(v, want_), weight_), _mm_setzero_si128());
    }

    const std::int32_t* pos_ = std::as_const(vvPosNr).data(); // read only: the list stays known as it is
    const std::uint8_t* base_ = vvTipp.data();
    const std::uint8_t* states_ = vvTipp.states();
    const int stride_ = vvTipp.stride();
    __m128i want_, weight_, above_, top_;
    std::int64_t lastWhole_ = -1;
};
#endif

} // namespace

namespace {

// Walks the positions begin..end-1 (from 0) as the win evaluation does: listed(chance, p, row)
// for every listed row, p counting the played rows of the range from 1. The played rows of the
// range are returned.
template <class Listed>
int walkWinRange(std::size_t begin, std::size_t end, int T, int U, Listed&& listed)
{
    WinRowWalk walk(T, unsigned(U - T));
    int k = int(begin) + 1;
    const int last = int(end);
#if defined(__SSE2__)
    const QuietChunks chunks(walk.hits(), T, U);
    for (; k + QuietChunks::kRows - 1 <= last; k += QuietChunks::kRows)
        if (!chunks.quiet(k, walk.played()))
            walk.listRange(k, k + QuietChunks::kRows, listed);
#endif
    walk.listRange(k, last + 1, listed);
    return walk.played();
}

} // namespace

std::vector<TrfRecord> selectWinRows(int T, bool logMind, bool logNachTreffern, int F,
                                     const std::function<void(std::size_t done, std::size_t all)>& walked)
{
    const int U = logMind ? g_WETTART_iAnzSpiele : T;
    if (U < T)
        return {};
    // Two walks over the rows on the pool: the first counts each part's played rows and its
    // listed rows by chance, the second writes every record straight into its place in the
    // list. A tip without results lists every row: no part list, merge or sort then copies
    // hundreds of MB through fresh pages.
    const bool byChance = U != T && logNachTreffern;
    const int o = g_TIPPREIHEN_iAnzOffeneSpiele;
    constexpr std::size_t kPartRows = 65536; // a multiple of QuietChunks::kRows
    constexpr int kChances = 32;
    const std::size_t count = std::size_t(std::max(g_TIPP_nAnzKombiTippPlan, 0));
    struct Part {
        int played = 0;
        std::size_t all = 0;                        // its listed rows
        std::array<std::size_t, kChances> listed{}; // by chance; then the place of the next record
    };
    const auto slot = [](int c) { return std::size_t(std::clamp(c, 0, kChances - 1)); };
    const int partTotal = platform::partCount(count, kPartRows);
    std::vector<Part> parts(static_cast<std::size_t>(partTotal));
    // The parts of a walk in batches, the caller told after each.
    constexpr int kBatchParts = 16;
    std::size_t done = 0;
    const auto walkInBatches = [&](const std::function<void(std::size_t begin, std::size_t end, int part)>& body) {
        for (int first = 0; first < partTotal; first += kBatchParts) {
            const int n = std::min(kBatchParts, partTotal - first);
            platform::runParts(n, [&](int i) {
                const platform::PartRange r = platform::partRange(count, kPartRows, partTotal, first + i);
                body(r.begin, r.end, first + i);
            });
            done += platform::partRange(count, kPartRows, partTotal, first + n - 1).end
                - platform::partRange(count, kPartRows, partTotal, first).begin;
            if (walked)
                walked(done, 2 * count);
        }
    };
    walkInBatches([&](std::size_t begin, std::size_t end, int partIndex) {
        Part& part = parts[std::size_t(partIndex)];
        part.played = walkWinRange(begin, end, T, U, [&](int c, int, std::int32_t) { ++part.listed[slot(c)]; });
        part.all = std::accumulate(part.listed.begin(), part.listed.end(), std::size_t(0));
    });
    // The places: in walk order part after part; by chance from the highest down, in walk
    // order within a chance. The numbers move on by the played rows of the parts before.
    std::size_t total = 0;
    std::vector<int> before(parts.size(), 0);
    if (byChance) {
        for (int c = std::min(U, kChances - 1); c >= std::max(T, 0); --c)
            for (Part& part : parts) {
                const std::size_t n = part.listed[std::size_t(c)];
                part.listed[std::size_t(c)] = total;
                total += n;
            }
    } else {
        for (Part& part : parts) {
            part.listed[0] = total; // one place for every chance
            total += part.all;
        }
    }
    for (std::size_t i = 1; i < parts.size(); ++i)
        before[i] = before[i - 1] + parts[i - 1].played;
    std::vector<TrfRecord> records;
    if (total == 0) {
        if (walked)
            walked(2 * count, 2 * count);
        return records;
    }
    records.reserve(total);
    platform::mapBufferPages(records.data(), total * sizeof(TrfRecord));
    records.resize(total);
    walkInBatches([&](std::size_t begin, std::size_t end, int partIndex) {
        Part& part = parts[std::size_t(partIndex)];
        if (part.all == 0)
            return;
        const int moved = before[std::size_t(partIndex)];
        TrfRecord* out = records.data();
        walkWinRange(begin, end, T, U, [&](int c, int p, std::int32_t r) {
            out[part.listed[byChance ? slot(c) : 0]++] = recordOf(p + moved, F, c - o, r);
        });
    });
    return records;
}

std::optional<double> rowWinnings(const std::uint8_t* row, int h, bool* atBonus)
{
    if (atBonus)
        *atBonus = false;
    const int n = g_WETTART_iAnzSpiele;
    const int o = g_TIPPREIHEN_iAnzOffeneSpiele;
    int E = n - h + 1;
    if (g_WETTART_sLandKZ == QLatin1String("GE") && o == 0)
        E = E <= 1 ? (g_SPIELPLAN_dAnzGewinner[1] >= 2 ? 2 : 1) : E + 1;
    if (E < 1 || E > g_WETTART_iAnzGewinnraenge || E > 7)
        return std::nullopt;
    const double f = g_TIPPREIHEN_dEinsatzFaktor;
    double w = f * quoteInUse(E);
    if (g_WETTART_sLandKZ == QLatin1String("AT") && n >= 5 && h > n - g_WETTART_iAnzRaenge) {
        bool firstFiveRight = true;
        for (int g = 1; g <= 5; ++g)
            firstFiveRight = firstFiveRight && g_TIPPREIHEN_iTrefferTab[row[g] * 16 + g] != 0;
        if (firstFiveRight) {
            w += f * quoteInUse(5);
            if (atBonus)
                *atBonus = true;
        }
    }
    return w;
}

QString winNoRowsHint(int o, bool logGenau, const QString& sSchwelle)
{
    const QString head = o > 0 ? QStringLiteral("Es sind leider keine Treffer oder Treffer-Chancen vorhanden!")
                               : QStringLiteral("Es sind leider keine Treffer in den gespielten Tippreihen vorhanden!");
    return head + QStringLiteral("\r\n(Auswertung ") + (logGenau ? QStringLiteral("für genau ") : QStringLiteral("ab ")) + sSchwelle
           + QStringLiteral(" Richtige)");
}

QString winUnitText(int count, int o)
{
    if (o == 0)
        return count == 1 ? QStringLiteral("Trefferreihe") : QStringLiteral("Trefferreihen");
    return count == 1 ? QStringLiteral("Trefferchance") : QStringLiteral("Trefferchancen");
}

QString winCaption(int o)
{
    return o > 0 ? QStringLiteral("Treffer und Chancen in den gespielten Tippreihen") : QStringLiteral("Treffer in den gespielten Tippreihen");
}

} // namespace evaluation
