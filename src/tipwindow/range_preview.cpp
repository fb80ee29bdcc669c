#include "tipwindow/range_preview.h"

#include "core/numbers.h"
#include "filters/block_filter_model.h"
#include "filters/sign_criteria.h"
#include "tipplan/row_matrix.h"
#include "platform/thread_pool.h"

#include <algorithm>
#include <cstdint>
#include <vector>
#include <utility>

namespace tipwindow {

int previewStep(int nRows) { return std::max(1, int(core::RoundHalfEven(double(nRows) / 16.0))); }

namespace {

// Rows of one part per class, two sets of counters (odd and even positions) so that neighbours
// of one class do not wait on each other's count, and the first position of each class.
struct PreviewPart {
    std::vector<int> hits[2];
    std::vector<int> first[2];
};

// The tested run lengths of a mask of k positions (a run length is tested before each position
// that does not count and after the last), as a bit set.
std::uint32_t testedRuns(std::uint32_t mask, int k)
{
    std::uint32_t tested = 0;
    int c = 0;
    for (int j = 0; j < k; ++j) {
        if (mask & (1u << j)) {
            ++c;
        } else {
            tested |= 1u << c;
            c = 0;
        }
    }
    return tested | 1u << c;
}

int longestRunOf(std::uint32_t mask)
{
    int best = 0;
    for (; mask; ++best)
        mask &= mask << 1;
    return best;
}

// The keys by row number for a plan in row order: the matrix holds the full variation with
// game 1 the highest base-3 digit, so row r - 1 = q * tail + t with games 1..7 (the first half)
// in q and games 8.. (the second half) in t. A row's key is then byQuotient[q] plus the tail's
// entry for the sign q has at the boundary's first game, read without streaming its 16 bytes.
struct KeysByRowNumber {
    std::size_t tail = 1;
    std::vector<std::uint16_t> byQuotient;
    std::vector<std::uint8_t> boundarySign; // per q: which of the three tail tables applies
    std::vector<std::uint16_t> byTail;      // 3 * tail: the second half's key plus the change
};

KeysByRowNumber keysByRowNumber(const filters::HalfDigits& digits, const std::vector<std::uint16_t>* keyOf,
                                const std::uint8_t* boundary, const int* boundaryColumn, bool hasBoundary)
{
    KeysByRowNumber k;
    const int n = vvTipp.games();
    for (int g = 8; g <= n; ++g)
        k.tail *= 3;
    const std::size_t quotients = std::size_t(vvTipp.lastRow()) / k.tail;
    k.byQuotient.resize(quotients);
    k.boundarySign.resize(quotients);
    unsigned a = 0, b = 0;
    for (std::size_t q = 0; q < quotients; ++q) {
        const std::uint8_t* row = vvTipp.row(std::ptrdiff_t(q * k.tail + 1));
        digits.of(row, a, b);
        k.byQuotient[q] = keyOf[0][a];
        k.boundarySign[q] = hasBoundary ? std::uint8_t(row[boundaryColumn[0]] & 3u) : 0;
    }
    k.byTail.resize(3 * k.tail);
    for (std::size_t t = 0; t < k.tail; ++t) {
        const std::uint8_t* row = vvTipp.row(std::ptrdiff_t(t + 1));
        digits.of(row, a, b);
        const unsigned after = hasBoundary ? row[boundaryColumn[1]] & 3u : 0;
        for (unsigned s = 0; s < 3; ++s)
            k.byTail[s * k.tail + t] = std::uint16_t(keyOf[1][b] + boundary[s * 4 + after]);
    }
    return k;
}

} // namespace

RangePreview countRangePreview(int iArt, int iBlockNr, int iZeile, bool logEntfernbar,
                               const std::function<void(int position)>& portionDone)
{
    RangePreview p;
    if (iArt < filters::kKindTZ || iArt > filters::kKindGT || iBlockNr < 1 || iBlockNr > filters::kBlocks || iZeile < 1
        || iZeile > 12)
        return p;
    p.upper = std::clamp(g_BLOCKFILTER_iBereichMax[iZeile], 0, kPreviewMaxRange);
    const filters::CountedSigns t = filters::countedSigns(iArt, iBlockNr);
    const bool negated = g_BLOCKFILTER_iNegierung[iArt][iBlockNr] == 1;

    // Rows counted by their state code.
    bool counted[256];
    std::fill(std::begin(counted), std::end(counted), true);
    counted[255] = false;
    if (logEntfernbar) {
        const int first = filters::blockCode(iArt, iBlockNr, iZeile);
        for (int c = 1; c < first && c < 255; ++c)
            counted[c] = false;
        p.subtrahend = g_BLOCKFILTER_nGefiltert[iArt][iBlockNr][iZeile];
    }

    // Rows of one class are judged alike by every range: the changes (row 9), the count, the
    // longest run, or (negated runs) the set of run lengths tested. A row's key is the sum of
    // its two halves' entries (the count, the changes, or the mask of counted positions);
    // classOf maps keys to classes. Each class is judged once, on its first row.
    const filters::HalfDigits digits(t);
    const bool changes = iZeile == 9;
    const bool run = iZeile >= 5 && iZeile <= 8;
    std::vector<std::uint16_t> keyOf[2];
    std::uint8_t signs[8] = {};
    for (int h = 0; h < 2; ++h) {
        const int j0 = h == 0 ? 0 : digits.games(0);
        keyOf[h].resize(std::size_t(digits.size(h)));
        for (unsigned index = 0; index < keyOf[h].size(); ++index) {
            digits.signsOf(h, index, signs);
            unsigned key = 0;
            for (int i = 0; i < digits.games(h); ++i) {
                if (changes) {
                    key += i > 0 && t.value[j0 + i - 1][signs[i - 1]] != t.value[j0 + i][signs[i]];
                } else if ((t.counts[iZeile][j0 + i] >> signs[i]) & 1u) {
                    key += run ? 1u << (j0 + i) : 1u;
                }
            }
            keyOf[h][index] = std::uint16_t(key);
        }
    }
    // The change between the halves, by the signs at the last game of the first half and the
    // first of the second (no change when a half is empty).
    int boundaryColumn[2] = {t.column[0], t.column[0]};
    std::uint8_t boundary[16] = {};
    const bool hasBoundary = changes && digits.games(0) > 0 && digits.games(1) > 0;
    if (hasBoundary) {
        const int before = digits.games(0) - 1, after = digits.games(0);
        boundaryColumn[0] = t.column[before];
        boundaryColumn[1] = t.column[after];
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b)
                boundary[a * 4 + b] = t.value[before][a] != t.value[after][b];
    }
    const std::size_t keys = run ? std::size_t(1) << t.k : std::size_t(kPreviewMaxRange + 1);
    std::vector<std::uint16_t> classOf(keys);
    std::vector<std::uint32_t> classValue;
    for (std::size_t key = 0; key < keys; ++key) {
        const std::uint32_t mask = std::uint32_t(key);
        const std::uint32_t value = !run ? mask : negated ? testedRuns(mask, t.k) : std::uint32_t(longestRunOf(mask));
        const auto it = std::find(classValue.begin(), classValue.end(), value);
        classOf[key] = std::uint16_t(it - classValue.begin());
        if (it == classValue.end())
            classValue.push_back(value);
    }
    const int classes = int(classValue.size());
    const int uncounted = classes; // the class of the rows not counted

    std::vector<int> hits(std::size_t(classes), 0);
    std::vector<int> sample(std::size_t(classes), 0); // first position, 0 for none
    const int n = std::max(0, g_TIPP_nAnzKombiTippPlan);
    const int step = previewStep(n);
    const std::uint8_t* base = vvTipp.data();
    const std::uint8_t* states = vvTipp.states();
    const std::ptrdiff_t stride = vvTipp.stride();
    const std::int32_t* pos = std::as_const(vvPosNr).data();
    constexpr std::size_t kPartRows = 16384;
    const bool natural = n > 0 && vvPosNr.knownIdentity() >= n;
    const KeysByRowNumber byNumber =
        natural ? keysByRowNumber(digits, keyOf, boundary, boundaryColumn, hasBoundary) : KeysByRowNumber{};
    for (int from = 1; from <= n; from += step) {
        const int to = std::min(n, from + step - 1);
        const std::size_t count = std::size_t(to - from + 1);
        std::vector<PreviewPart> parts(std::size_t(platform::partCount(count, kPartRows)));
        platform::parallelRanges(count, kPartRows, [&](std::size_t begin, std::size_t end, int partIndex) {
            PreviewPart& part = parts[std::size_t(partIndex)];
            for (int c = 0; c < 2; ++c) {
                part.hits[c].assign(std::size_t(classes) + 1, 0);
                part.first[c].assign(std::size_t(classes) + 1, 0);
            }
            // Copies on this stack: the counters' stores could otherwise alias the captured
            // ints (the first position, the boundary columns), which would be read again per row.
            const std::uint16_t* const keysA = keyOf[0].data();
            const std::uint16_t* const keysB = keyOf[1].data();
            const std::uint16_t* const classes = classOf.data();
            const std::uint8_t* const change = boundary;
            const bool* const countedCode = counted;
            const int before = boundaryColumn[0], after = boundaryColumn[1], outside = uncounted;
            int* const hitsOf[2] = {part.hits[0].data(), part.hits[1].data()};
            int* const firstOf[2] = {part.first[0].data(), part.first[1].data()};
            const std::size_t last = end + std::size_t(from);
            if (natural) {
                // Position k is row k: the keys come from the row number, q by q.
                const std::size_t tail = byNumber.tail;
                const std::uint16_t* const byQuotient = byNumber.byQuotient.data();
                const std::uint8_t* const sign = byNumber.boundarySign.data();
                const std::uint16_t* const byTail = byNumber.byTail.data();
                std::size_t k = begin + std::size_t(from);
                std::size_t q = (k - 1) / tail, t = (k - 1) - q * tail;
                while (k < last) {
                    const unsigned keyQ = byQuotient[q];
                    const std::uint16_t* const keysT = byTail + std::size_t(sign[q]) * tail;
                    const std::size_t stop = std::min(last, k + (tail - t));
                    for (; k < stop; ++k, ++t) {
                        const unsigned key = keyQ + keysT[t];
                        const int c = countedCode[states[k]] ? classes[key] : outside;
                        const std::size_t half = k & 1u;
                        if (hitsOf[half][c]++ == 0)
                            firstOf[half][c] = int(k);
                    }
                    ++q;
                    t = 0;
                }
                return;
            }
            for (std::size_t k = begin + std::size_t(from); k < last; ++k) {
                // Rows are read as 16 bytes: the matrix has 16 bytes of slack behind its last row.
                const std::int32_t r = pos[k];
                const std::uint8_t* row = base + std::ptrdiff_t(r) * stride;
                unsigned a, b;
                digits.of(row, a, b);
                const unsigned key = unsigned(keysA[a]) + keysB[b] + change[(row[before] & 3u) * 4 + (row[after] & 3u)];
                const int c = countedCode[states[r]] ? classes[key] : outside;
                const std::size_t half = k & 1u;
                if (hitsOf[half][c]++ == 0)
                    firstOf[half][c] = int(k);
            }
        });
        // Parts in order: the first part that met a class holds its first row.
        for (const PreviewPart& part : parts)
            for (int c = 0; c < classes; ++c) {
                const std::size_t i = std::size_t(c);
                hits[i] += part.hits[0][i] + part.hits[1][i];
                for (int half = 0; half < 2; ++half)
                    if (part.hits[half][i] > 0 && (sample[i] == 0 || part.first[half][i] < sample[i]))
                        sample[i] = part.first[half][i];
            }
        if (portionDone)
            portionDone(to);
    }

    std::uint8_t x[16] = {};
    for (int c = 0; c < classes; ++c) {
        if (hits[std::size_t(c)] == 0)
            continue;
        const std::uint8_t* bytes = vvTipp.row(std::as_const(vvPosNr)(sample[std::size_t(c)]));
        for (int j = 0; j < t.k; ++j)
            x[j] = bytes[t.column[j]];
        for (int m = 0; m <= p.upper; ++m)
            for (int M = m; M <= p.upper; ++M)
                if (filters::criterionRemoves(t, iZeile, x, m, M, negated))
                    p.counts[m][M] += hits[std::size_t(c)];
    }
    return p;
}

QStringList previewHeader(bool logNegiert, int nAusgewählt)
{
    QString games = (nAusgewählt > 0 ? QStringLiteral(" ") : QString()) + QString::number(nAusgewählt);
    games = games.right(2);
    return {logNegiert ? QStringLiteral("FILTER-NEGIERUNG") : QStringLiteral("NORMAL-FILTERUNG"),
            QStringLiteral("Entfernt werden"),
            QStringLiteral("diejenigen Tipp-"),
            logNegiert ? QStringLiteral("reihen, die in-") : QStringLiteral("reihen, die aus-"),
            logNegiert ? QStringLiteral("nerhalb der jew.") : QStringLiteral("serhalb der jew."),
            QStringLiteral("Bereiche liegen!"),
            QStringLiteral("Ausw.= ") + games + QStringLiteral(" Spiel") + (nAusgewählt == 1 ? QString() : QStringLiteral("e")),
            QStringLiteral("----------------")};
}

QString previewRangeLine(int min, int max, int count)
{
    const QString range = (QString::number(min) + QLatin1Char('-') + QString::number(max) + QLatin1Char(':')).leftJustified(7, u' ', true);
    return range + core::Format(count, u"#,##0").rightJustified(9, u' ').right(9);
}

QStringList previewBody(const RangePreview& p, bool logEntfernbar)
{
    QStringList lines;
    for (int m = 0; m <= p.upper; ++m)
        for (int M = m; M <= p.upper; ++M)
            lines << previewRangeLine(m, M, p.shown(m, M));
    if (lines.isEmpty())
        lines << QStringLiteral("Es ist keine") << QStringLiteral("Auswahl möglich!");
    else
        lines << QStringLiteral("----------------") << QStringLiteral("Der gewünschte") << QStringLiteral("Bereich kann per")
              << QStringLiteral("Doppelklick be-") << QStringLiteral("quem in die Ein-") << QStringLiteral("gabefelder über-")
              << QStringLiteral("nommen werden.");
    lines << QStringLiteral("----------------");
    if (logEntfernbar)
        lines << QStringLiteral("Bei 'entfernbar'") << QStringLiteral("wird die Anzahl") << QStringLiteral("d.Tippreihen als")
              << QStringLiteral("Diff.z.aktuellen") << QStringLiteral("Filtereinstel-") << QStringLiteral("lung angezeigt");
    else
        lines << QStringLiteral("Bei 'betroffen'") << QStringLiteral("wird die Anzahl") << QStringLiteral("der Tippreihen")
              << QStringLiteral("aufgrund des un-") << QStringLiteral("gefilterten Zu-") << QStringLiteral("stands angezeigt");
    return lines;
}

bool parsePreviewRange(const QString& sZeile, QString& sMin, QString& sMax)
{
    const int dash = sZeile.indexOf(QLatin1Char('-'));
    const int colon = sZeile.indexOf(QLatin1Char(':'));
    if (dash <= 0 || colon <= dash + 1)
        return false;
    bool okMin = false, okMax = false;
    const int m = sZeile.left(dash).trimmed().toInt(&okMin);
    const int M = sZeile.mid(dash + 1, colon - dash - 1).trimmed().toInt(&okMax);
    if (!okMin || !okMax || m < 0 || M < m || M > kPreviewMaxRange)
        return false;
    sMin = QString::number(m);
    sMax = QString::number(M);
    return true;
}

} // namespace tipwindow
