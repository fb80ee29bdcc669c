#pragma once
// The rows of a 13-game tip as signs, for window tests that check what the window shows
// against the rows themselves.
#include <array>
#include <functional>
#include <vector>

namespace kvtest {

constexpr int kRowGames = 13;
using SignRow = std::array<int, kRowGames + 1>; // signs 1, 0, 2 of games 1..13

// The full plan of games 1..8 as banks "1" and games 9..13 as three-ways: 243 rows.
std::vector<SignRow> eightBanksFiveThreeWays();

// How many of the rows `keep` keeps.
int countRows(const std::vector<SignRow>& rows, const std::function<bool(const SignRow&)>& keep);

// How often `sign` stands in games from..13 of a row.
int signCount(const SignRow& r, int sign, int from = 1);
// How often the sign changes from one game to the next.
int signChanges(const SignRow& r);
// In how many games two rows differ.
int differences(const SignRow& a, const SignRow& b);

// How many of `rows` differ in more than one game from every row of `kept` (what a reduction
// to the second rank must leave at 0).
int rowsFartherThanOneSign(const std::vector<SignRow>& rows, const std::vector<SignRow>& kept);

// The played rows of the tip as the row matrix holds them, in plan order.
std::vector<SignRow> playedSignRows();

} // namespace kvtest
