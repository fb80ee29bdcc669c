#pragma once
// Bulk share operations of the bookings window, on the rows of its grids.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace syndicate {

// Nine standing-order shares of a member, one on each syndicate tip of the fixed set.
std::vector<QStringList> standingOrderRows(const QString& code, int rows, const QString& year,
                                           const QString& week, const QDateTime& now);
// Shares marked "JP <n>" go back to n rows (the mark removed); a mark with 0 deletes the share.
void returnJackpotShares(std::vector<QStringList>& bookings);
// The leader's share of a syndicate tip that others booked `others` rows on: the smallest
// multiple of 12 rows in all that leaves the leader at least 8.
qint64 leaderTopUp(qint64 others);
// Tops up the leader's bookings, each matched with its syndicate tip by name; a tip the leader
// has no booking on gets a new one. `tipRows` are the week's tip-data rows.
void topUpLeader(std::vector<QStringList>& leaderBookings, const std::vector<QStringList>& tipRows,
                 const QString& leaderCode, const QString& year, const QString& week, const QDateTime& now);

} // namespace syndicate
