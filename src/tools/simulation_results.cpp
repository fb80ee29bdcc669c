#include "tools/simulation_results.h"

#include "core/numbers.h"
#include "core/utilities.h"
#include "tools/result_files.h"
#include "tools/simulation_sections.h"
#include "tools/grid_columns.h"

#include <optional>

namespace tools {

const std::array<widgets::ColumnKey, 16> kSimulationColumns = {columns::kJAHR, columns::kWoche, columns::kQN, columns::kFKZ,
    columns::kRang1, columns::kRang2, columns::kRang3, columns::kRang4, columns::kQuote1, columns::kQuote2, columns::kQuote3,
    columns::kQuote4, columns::kRücklauf, columns::kEinsatz, columns::kBilanz, columns::kErgebnis};

namespace {

// A back-test line has 15 fields; the favourite sum (field 3) is what a quick-evaluation line adds.
constexpr int kSimResultsFieldsWithoutSum = 15;
constexpr int kSimResultsFields = 16;

struct SimResultsLevel {
    std::array<long long, 5> hits{};
    std::array<double, 5> winnings{};
    double total = 0, stake = 0, balance = 0;
};

QString simResultsField(const QStringList& f, int i) { return i < f.size() ? f.at(i) : QString(); }

// An amount of the line; a field that holds no number counts 0.
double simResultsAmount(const QStringList& f, int i) { return resultFigure(simResultsField(f, i).trimmed()); }

// A level or hit count of the line; nothing when it is beyond a whole number of its type
// (a field that holds no number counts 0, as Val reads it).
std::optional<int> simResultsCount(const QStringList& f, int i) { return core::CLngChecked(core::Fix(core::Val(simResultsField(f, i)))); }

QStringList simResultsSumRow(const QString& year, const QString& week, const QString& level, const SimResultsLevel& s)
{
    QStringList cells{year, week, level, QString()};
    for (int r = 1; r <= 4; ++r)
        cells << core::Format(double(s.hits[std::size_t(r)]), u"###,##0");
    for (int r = 1; r <= 4; ++r)
        cells << core::Format(s.winnings[std::size_t(r)], u"###,##0");
    cells << core::Format(s.total, u"#,##0.00") << core::Format(s.stake, u"#,##0.00")
          << core::Format(s.balance, u"#,##0.00")
          << core::Format(returnPercent(s.total, s.stake), u"#0.00") + QStringLiteral("%");
    return cells;
}

} // namespace

SimulationDisplay simulationDisplay(const QStringList& lines)
{
    SimulationDisplay d;
    // Index 0 is the total over all lines, 1..7 the odds levels.
    std::array<SimResultsLevel, 8> sums{};
    for (const QString& line : lines) {
        QStringList f = line.split(u';');
        // Decided by the number of fields, not by the size of field 3: a quick-evaluation line
        // with a favourite sum below 300 would otherwise lose its return field.
        if (f.size() == kSimResultsFieldsWithoutSum) {
            f.insert(3, QStringLiteral("500"));
            d.rewritten.push_back(int(d.storedLines.size()));
        }
        d.storedLines << f.join(u';');
        const std::optional<int> level = simResultsCount(f, 2);
        std::array<std::optional<int>, 5> hits{};
        bool readable = level.has_value();
        for (int r = 1; r <= 4; ++r) {
            hits[std::size_t(r)] = simResultsCount(f, 3 + r);
            readable = readable && hits[std::size_t(r)].has_value();
        }
        // A line with a level or a hit count beyond its type counts in no sum.
        std::vector<SimResultsLevel*> into;
        if (readable) {
            into.push_back(&sums[0]);
        } else {
            d.damaged.push_back(int(d.storedLines.size()));
            // The damaged line is shown, not stored back with a favourite sum.
            if (!d.rewritten.empty() && d.rewritten.back() == d.damaged.back() - 1)
                d.rewritten.pop_back();
        }
        // A level outside 1..7 counts in the total only (level 0 is the total itself).
        if (readable && *level >= 1 && *level <= 7)
            into.push_back(&sums[std::size_t(*level)]);
        const double balance = simResultsAmount(f, 14);
        for (SimResultsLevel* s : into) {
            for (int r = 1; r <= 4; ++r) {
                s->hits[std::size_t(r)] += *hits[std::size_t(r)];
                s->winnings[std::size_t(r)] += simResultsAmount(f, 7 + r);
            }
            s->total += simResultsAmount(f, 12);
            s->stake += simResultsAmount(f, 13);
            s->balance += balance;
        }
        QStringList cells = f.mid(0, kSimResultsFields);
        while (cells.size() < kSimResultsFields)
            cells << QString();
        d.rows.push_back(cells);
        d.weekPositive.push_back(balance >= 0);
    }
    d.weekRows = int(d.rows.size());
    for (int b = 1; b <= 7; ++b)
        d.rows.push_back(simResultsSumRow(QStringLiteral("Quoten"), QStringLiteral("-Niv"), QString::number(b), sums[std::size_t(b)]));
    d.rows.push_back(simResultsSumRow(QStringLiteral("Quoten"), QStringLiteral("-Niv"), QStringLiteral("SU"), sums[0]));

    static constexpr std::array<double, 5> threshold = {0, 35, 20, 20, 25};
    std::array<double, 5> share{};
    const SimResultsLevel& all = sums[0];
    for (int r = 1; r <= 4; ++r) {
        if (all.stake != 0) {
            share[std::size_t(r)] = all.winnings[std::size_t(r)] * 100.0 / all.stake;
            d.shareText[std::size_t(r)] = core::Format(share[std::size_t(r)], u"#,##0.00") + QStringLiteral("%");
        }
        d.shareReached[std::size_t(r)] = share[std::size_t(r)] >= threshold[std::size_t(r)];
    }
    // Break-even is a return of 100 %: the labels need a stake, not a balance other than 0.
    if (all.stake > 0) {
        const QString percent = core::Format(returnPercent(all.total, all.stake), u"#,##0.00") + QStringLiteral("%");
        d.totalPercent = percent;
        d.label14 = QStringLiteral("Rücklauf 1-4:  ") + percent;
        d.label24 = QStringLiteral("Rücklauf 2-4:  ") + core::Format(share[2] + share[3] + share[4], u"#,##0.00") +
                    QStringLiteral("%");
    }
    return d;
}

} // namespace tools
