#pragma once
// The leader's weekly accounting: the members' rows per syndicate tip with stakes, fees and
// balances, and for the previous week the winnings, the leader's share and income, as PDFs.
#include "syndicate/member_account.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class QWidget;
class VB2PDF;

namespace syndicate {

struct AccountingMember {
    QString code;
    QString balanceText; // as the member balance file shows it
    std::array<qint64, kMaxTips + 1> rows{}; // hundredths, plain and "V" slot together
    qint64 total = 0;
};

struct WinningsLine {
    int tip = 0, rank = 0;
    qint64 rankCents = 0; // G
    Money others = 0;     // O
    Money share = 0;      // S
};

struct AccountingWeek {
    int year = 0, week = 0;
    bool current = false;
    std::vector<int> tips; // list positions of the week's tips
    std::array<qint64, kMaxTips + 1> tipRows{}, booked{}, leaders{}; // A, B, L (hundredths)
    std::array<std::array<int, 5>, kMaxTips + 1> hits{};
    QString period;
    std::array<qint64, 5> quoteCents{};
    std::vector<AccountingMember> listed;
    qint64 totalRows = 0;
    Money totalStake = 0, totalFees = 0;
    qint64 totalBalanceCents = 0;
    std::vector<WinningsLine> winnings;
    qint64 sumRankCents = 0;
    Money sumOthers = 0, sumShare = 0, gross = 0;
    qint64 netCents = 0;
    bool stopped = false;
};

struct AccountingTables {
    QStringList tipList; // TG-Names
    std::vector<AccountingMember> members;
    QStringList tipLines, drawLines, bookingLines;
};

// 8,00 stake and 1,65 fee for every 12 rows.
constexpr Money accountingStake(qint64 hundredths) { return hundredths * 800; }
constexpr Money accountingFee(qint64 hundredths) { return hundredths * 165; }
// The income without 19 % VAT to the cent, half a cent up: 100,00 gives 84,03.
qint64 netOfGross(Money gross);

// The figures of one week; nothing when the week has no tips. `problems` collects bookings of
// no tip of the week and tips whose hits have no booked rows.
std::optional<AccountingWeek> accountingWeek(const AccountingTables& tables, int year, int week, bool current,
                                             QStringList& problems);
// The lines of the members' table and of the winnings table.
QStringList accountingMemberLines(const AccountingWeek& week, const AccountingTables& tables);
QStringList accountingWinningsLines(const AccountingWeek& week, const AccountingTables& tables);
// The pages of a week's document; "\f" after each page.
QStringList accountingPages(const AccountingWeek& week, const AccountingTables& tables, VB2PDF* pdf);

} // namespace syndicate

// Writes the previous and the current week's accounting; the path of the last document begun.
QString TG_FUNC_sLeiterabrechnung_Erstellen(QWidget* oForm);
