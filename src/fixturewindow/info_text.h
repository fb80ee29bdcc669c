#pragma once
// The information message of a fixture list: the games played with a handicap and the games
// for which no bookmaker odds are known yet. Stored texts use "\\" as line break.
#include <QString>

#include <array>

namespace fixturewindow {

struct InfoGame {
    QString handicap, home, away, homeOdds; // homeOdds: the "1" odds as shown ("3,00" = none)
    bool percentages = false;               // percentages other than the even split of 3,00 odds
    // A prognosis of the bookmakers is known: odds other than the default, or percentages.
    bool prognosisKnown() const { return homeOdds != QStringLiteral("3,00") || percentages; }
};

struct InfoMessage {
    QString title, text;
    bool empty() const { return text.isEmpty(); }
};

// The site whose European handicap the bookmaker odds follow.
inline const QString kHandicapOddsSite = QStringLiteral("Marathonbet");

// Games 1..min(13, games) are examined.
InfoMessage composeInfoText(const std::array<InfoGame, 16>& g, int games);

// The message prepared before a list without results is saved for publishing: the main games
// 1..mainGames that carry a handicap, and whether their odds already count it. Empty without one.
InfoMessage handicapInfoText(const std::array<InfoGame, 16>& g, int mainGames);

// The stored text as shown in a message: every "\\" a line break.
QString infoTextForDisplay(const QString& stored);

} // namespace fixturewindow
