#pragma once
// The older guarantee calculator's result: per outcome of a tip's or system's plan, how many
// played rows reach each rank (rank r = r - 1 wrong games), outcomes with equal counts below
// the summary rank gathered into win cases; shown as fixed-width list lines (total list,
// detail list) and per-rank percentages, stored beside the file and printed.
#include "core/progress.h"
#include "systems/guarantee_computation.h"
#include "systems/guarantee_rows.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace platform {
class PrintTarget;
}

namespace systems::older {

constexpr int kMaxCalcRanks = 6;
constexpr int kMaxCases = 32222;
constexpr int kSeparationNone = 4;

struct Conditions {
    int ranks = 6;       // R, 1..6
    int summaryFrom = 4; // ranks from here on are summarised; 0: none
    int separation = kSeparationNone; // 0, 1, 2 by that sign's count, 3 base-tip errors, 4 none
    int S() const;       // the first summarised rank, R + 1 when none
};

struct Case {
    QString line;          // identity: class prefix and the counts of the ranks below S
    std::int64_t count = 0;
    std::array<std::int64_t, 8> minPerRank{}, maxPerRank{};
};

// The tables of one run, filled outcome by outcome (or win case by win case).
struct Tables {
    Conditions cond;
    std::int64_t outcomes = 0;
    std::vector<Case> cases;
    std::array<std::int64_t, 8> bestCount{};
    std::array<std::array<std::int64_t, 8>, 8> bestMin{}, bestMax{};
    bool overflow = false; // a case beyond kMaxCases was met

    explicit Tables(const Conditions& c);
    // One outcome (`times` alike) with its class value and the played rows per rank 1..R + 1.
    void add(int classValue, const std::array<std::int64_t, 8>& perRank, std::int64_t times = 1);

private:
    std::vector<std::pair<QString, int>> index_; // sorted lines, for the look-up
};

struct Lists {
    QStringList total, detail;
    std::array<QString, 7> rankTexts{}; // 1..6 one decimal ("100,0%"), as the window shows them
    std::array<QString, 7> storedTexts{}; // 1..6 two decimals ("100,00%"), as the settings reader takes them
};

Lists buildLists(const Tables& tables);

// The view of the guarantee computation whose class value is the separation's.
int viewForSeparation(int separation);

// Rows of a base-tip separation mapped so that each position's base-tip signs read 1, 0, 2 in order:
// the hits do not change, the class of base-tip errors becomes the count of draws and twos.
void mapToBaseTips(GuaranteeRows& rows);

enum class RunEnd { Done, Cancelled, TooManyCases, NoOutcome, Failed };

// The fast way: the guarantee computation over the plan, its win cases folded into the tables.
RunEnd computeTables(const GuaranteeRows& rows, const Conditions& cond, Tables& out,
                     const GuaranteeProgress& progress = {});

// "Ursprung:  " and the origin's last part, made readable.
QString originText(const QString& origin);

// The system-file pattern of the rank, two-ways and three-ways filters ("?" + parts + ".SYSTEM").
QString systemPattern(const QString& rankText, const QString& twoWaysText, const QString& threeWaysText);
// The pattern part of a two-ways or three-ways box ("-??" or "-" and two digits).
QString waysPatternPart(const QString& boxText);

// The stored result of a file, in its settings file and beside it as text exports.
struct Stored {
    QStringList total, detail;
    QString ranks = QStringLiteral("6");
    QString summaryFrom = QStringLiteral("4");
    int separation = kSeparationNone;
    std::array<QString, 8> rankTexts{}; // [GARANTIE] "Pro Rang" as stored (0 kept from the file)
    bool numbersUnreadable = false;     // ranks or summaryFrom stored as no whole number (defaults kept)
};

// The three-digit key of a list line, longer past 999 so that no line is overwritten.
QString lineKey(int i);
// The text-export form of a list line ("" when it is not exported: rules and totals).
QString exportLine(const QString& line);
// Stores; false when a file could not be written or a count is no whole number (reported by
// the caller; then nothing is written).
bool storeResult(const QString& iniPath, const Stored& result);
Stored loadResult(const QString& iniPath);
QString totalExportPath(const QString& iniPath);
QString detailExportPath(const QString& iniPath);

// What the print shows besides the lists.
struct PrintData {
    QString name;            // the file's name without extension
    bool tip = true;
    int twoWays = 0, threeWays = 0;
    QString rows;            // the played rows' box text
    QString notes;
    std::array<QString, 7> rankTexts{};
    QStringList total, detail;
    int separation = kSeparationNone;
};
// False when the document could not be completed.
bool layoutPrint(platform::PrintTarget& target, const PrintData& data);

} // namespace systems::older
