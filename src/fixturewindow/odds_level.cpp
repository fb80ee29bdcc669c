#include "fixturewindow/odds_level.h"

#include "core/numbers.h"
#include "fixtures/odds_level_table.h"

#include <QStringList>

#include <algorithm>

namespace fixturewindow {
namespace {

constexpr double kRankShare[5] = {0, 0.21, 0.12, 0.12, 0.15};
constexpr double kRowsWithErrors[5] = {0, 1, 26, 312, 2288};
constexpr int kMinimumEvents = fixtures::kOddsLevelRatingLists + 1; // entries with the end mark

// The numbers of a stored list "v1;v2;...;": a ";" is put in front, the text split at ";",
// and the fields 1 up to the one before the last are the values.
QStringList listFields(const QString& text)
{
    QString s = text;
    s.replace(u',', u'.');
    QStringList f = (QStringLiteral(";") + s).split(u';');
    f.removeFirst();
    f.removeLast();
    return f;
}

} // namespace

OddsLevelTables parseOddsLevelTables(const OddsLevelTexts& texts)
{
    OddsLevelTables t;
    // A value no int holds reads as 0, which no position reaches: the rating stays unknown.
    const QStringList limits = (QStringLiteral(";") + texts.limits).split(u';');
    for (int x = 1; x <= 7 && x < limits.size(); ++x)
        t.limits[std::size_t(x)] = core::CLngOrZero(core::Val(QString(limits[x]).replace(u',', u'.')));

    const QStringList sums = listFields(texts.sums);
    // m entries: one per field after field 0 (the closing empty field included), the last stays 0.
    t.sums.assign(std::size_t(sums.size()) + 2, 0);
    for (int j = 0; j < sums.size(); ++j)
        t.sums[std::size_t(j) + 1] = core::CLngOrZero(core::Val(sums[j]));

    const QStringList first = listFields(texts.ranks[1]);
    for (int k = 1; k <= 4; ++k) {
        auto& table = t.ranks[std::size_t(k)];
        table.assign(std::size_t(first.size()) + 1, 0.0);
        const QStringList values = k == 1 ? first : listFields(texts.ranks[std::size_t(k)]);
        // Values beyond the length of the rank-1 list have no place in the table.
        for (int i = 0; i < values.size() && i < first.size(); ++i)
            table[std::size_t(i) + 1] = core::Val(values[i]);
    }
    return t;
}

bool oddsLevelTablesTooOld(const OddsLevelTexts& texts)
{
    // The file's age shows in its last list; a missing list reads as the one before it.
    const QString* last = &texts.sums;
    for (int k = 1; k <= 4; ++k)
        if (!texts.ranks[std::size_t(k)].isEmpty())
            last = &texts.ranks[std::size_t(k)];
    return listFields(*last).size() < kMinimumEvents - 1;
}

bool oddsLevelTablesWritten(const OddsLevelTexts& texts)
{
    return !texts.sums.isEmpty() || std::any_of(texts.ranks.begin() + 1, texts.ranks.end(), [](const QString& t) { return !t.isEmpty(); });
}

double referenceQuote(int k)
{
    if (k < 1 || k > 4)
        return 1.0;
    return 1594323.0 / 2.0 * kRankShare[k] / kRowsWithErrors[k];
}

int levelClass(const std::array<int, 8>& limits, int position)
{
    for (int x = 1; x <= 7; ++x)
        if (limits[std::size_t(x)] >= position)
            return x;
    return 0;
}

std::optional<OddsLevelRating> rateOddsLevel(const OddsLevelTables& t, double stake, const std::array<int, 5>& winners,
                                             const std::array<int, 8>& previous)
{
    const int n = t.positions();
    if (stake == 0 || n < kMinimumEvents)
        return std::nullopt;
    OddsLevelRating r;
    r.levels = previous;
    auto classOf = [&](int position) {
        const int c = levelClass(t.limits, position);
        if (c == 0)
            ++r.classErrors;
        return c;
    };
    double quote[6] = {};
    long long sum = 0;
    for (int k = 4; k >= 1; --k) {
        const int w = winners[std::size_t(k)];
        quote[k] = w >= 1 ? stake * kRankShare[k] / w : quote[k + 1] / referenceQuote(k + 1) * referenceQuote(k);
        const auto& table = t.ranks[std::size_t(k)];
        for (int i = 1; i <= n; ++i) {
            if (table[std::size_t(i)] >= quote[k]) {
                sum += i;
                r.levels[std::size_t(k)] = classOf(i);
                break;
            }
        }
    }
    for (int j = 1; j < int(t.sums.size()); ++j) {
        if (t.sums[std::size_t(j)] >= sum) {
            r.levels[0] = classOf(j);
            break;
        }
    }
    return r;
}

QString levelWord(int level)
{
    static const char* const kWords[8] = {"",
                                          " (= Volksquoten)",
                                          " (= stark unterdurchschnittlich)",
                                          " (= leicht unterdurchschnittlich)",
                                          " (= durchschnittlich)",
                                          " (= leicht überdurchschnittlich)",
                                          " (= stark überdurchschnittlich)",
                                          " (= Extremquoten)"};
    return level >= 1 && level <= 7 ? QString::fromUtf8(kWords[level]) : QString();
}

} // namespace fixturewindow
