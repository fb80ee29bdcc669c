#pragma once
// The member's week account of the statements: the week's draw, syndicate tips, shares, payments
// and winnings turned into ordered statement entries and the running balance.
#include <QString>
#include <QStringList>

#include <array>
#include <limits>
#include <optional>
#include <vector>

namespace syndicate {

// Statement money in 1/1200 of a cent: a syndicate row costs 635/12 cents and shares come in
// hundredths of a row, so the stake of any share stays exact and the balance is never rounded;
// written amounts are whole cents.
using Money = qint64;
constexpr qint64 kUnitsPerCent = 1200;
constexpr Money fromCents(qint64 cents) { return cents * kUnitsPerCent; }
// The largest amount in cents that the statement money can hold.
constexpr qint64 kMaxCents = std::numeric_limits<qint64>::max() / kUnitsPerCent;
qint64 roundedCents(Money amount); // halves away from zero
QString amountText(Money amount);  // "#,##0.00": -1.234,56
// Right-aligned in `width`; a longer text is kept whole (it widens the field).
QString rightIn(const QString& text, int width);
// Left-aligned in `width`: a longer text keeps its first `width` characters.
QString leftIn(const QString& text, int width);

// The stake of a share of `hundredths` rows: 6,35 for every 12 rows.
constexpr Money stakeOfRows(qint64 hundredths) { return hundredths * 635; }
// The share of `hundredths` rows of the `tipRows` rows of a tip that won `winningsCents`, rounded
// half a cent up in whole numbers (1.518,90 / 720 x 12 = 25,315 gives 25,32). Nothing for a tip
// without rows; a share beyond kMaxCents comes back as at least kMaxCents + 1.
std::optional<qint64> winningsShareCents(qint64 winningsCents, int tipRows, qint64 hundredths);

constexpr int kMaxTips = 30;

struct WeekTip {
    QString name;  // TG-Name
    QString kind;  // TGAnzDW
    QString label; // "2020-05-Q25A-13DW720", empty when the tip is not played this week
    int rows = 0;
    bool open = false;
    int freeRows = 0;
    std::array<int, 5> hits{};  // ranks 1..4
    qint64 winningsCents = 0;
    QString shortName() const { return label.mid(8, 4); }
};

// Everything of one week that does not depend on the member.
struct WeekData {
    int week = 0;
    QString contribution, credit, period;
    QString key; // year and week of the hand-in date, "202105"
    std::array<qint64, 5> oddsCents{}; // ranks 1..4
    std::array<WeekTip, kMaxTips + 1> tips{}; // index 1..30 by the tip list
    int totalRows = 0;
    bool openSoFar = false; // an open tip was read in this week or an earlier one
};

// The quarter's tables as the statements read them.
struct StatementTables {
    QStringList tipList;     // TG-Names in list order
    QStringList drawLines, tipLines, bookingLines, paymentLines, openingLines, memberLines;
    bool paymentsExist = false;
};

// The week data of the weeks first..last, each keeping what an earlier week read when its own
// line is missing. `problems` collects the lines that had to be skipped.
std::vector<WeekData> buildWeeks(const StatementTables& tables, int year, int first, int last, QStringList& problems);

struct StatementEntry {
    enum class Kind { PreviousBalance, Opening, Payment, Stake, Winnings, ChangeNote, Odds, Info, TotalStake, QuarterEnd };
    Kind kind;
    QString date;
    QString text; // the text statement's description
    QString page; // the page's description (indented kinds: the text after the indent)
    std::optional<Money> credit, debit, net;
    Money balance = 0;
    // An open tip's long label pushes mark and tag out of the page column: this text overwrites
    // the page line from its first "Tipp" on.
    QString pageKeep;
};

// One member through the run.
struct MemberAccount {
    QString code, name;
    Money balance = 0;
    bool firstWeek = true;
    QString openingLine;               // used once
    bool previousWeekHadPage = false;  // set by the page writer
    std::array<std::array<qint64, 4>, kMaxTips + 1> previousRows{}; // hundredths
};

struct WeekContext {
    int year = 0;
    int currentWeek = 0;
    int quarterEndWeek = 0;
    bool quarterSplit = false;
};

struct WeekChange {
    QString shortName;
    qint64 oldRows, newRows; // hundredths
};

struct WeekResult {
    bool stopped = false; // the share check was answered No
    bool tooLarge = false; // an amount or the balance went beyond kMaxCents: the week was left
    std::vector<StatementEntry> entries;
    std::vector<WeekChange> changes;
};

// The week step of one member: entries in statement order, the balance updated. `problems`
// collects bookings that had to be skipped.
WeekResult memberWeek(const WeekData& week, const StatementTables& tables, const WeekContext& context,
                      MemberAccount& member, QStringList& problems);

// "12./14.03.2020", "28.02./01.03.2020", "30.12.2019/02.01.2020": a draw's period.
QString periodText(const QString& beginText, const QString& endText);
// Year-end weeks that some years lack are shown as the first week of the next year.
QString weekHeaderRewrites(QString text);

// "dd.mm.yyyy" of a payments date "yyyy.mm.dd"; empty when it is none.
QString paymentDate(const QString& date);

} // namespace syndicate
