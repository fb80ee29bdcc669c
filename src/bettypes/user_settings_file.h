#pragma once
// The user settings file of a bet type, <program folder>\INI\USER-<code>.INI: the keys the
// bet type's user-settings window shows, with the defaults that follow from the bet type;
// the set-up of a missing file with the recent fixture lists and tips found in the folders.
// Every other section and key of the file belongs to other parts and is left alone.

#include <QString>
#include <array>

namespace bettypes {

// The twelve limits of a prediction kind in reading order: Kracher %, Bombe %, Kracher
// odds, Bombe odds, each for the outcomes 1, 0, 2.
inline constexpr int kAnzGrenzen = 12;
QString limitKey(int i); // "ProzentKracher 1" .. "QuotexBombe 2" for i = 0..11

struct PredictionKind {
    int protection = 0;
    QString name;
    QString shortName;
    std::array<QString, kAnzGrenzen> limits{};
};

struct Settings {
    std::array<QString, 21> recentTips{};  // (1..20) recent tips
    std::array<QString, 4> fixtureLists{}; // (1) current, (2) previous, (3) next fixture list
    int checkTipNames = 0;
    int maxClipboardTips = 5000;
    QString bankers, twoWays, threeWays;
    QString stake;
    int oddsAutomation = 0;
    int display12X = 0;
    QString leagueFolder;
    bool checkFixtureInputYes = true;
    bool checkFixtureInputNo = false;
    int drawChoice = 3;                    // 1..6, 0 none selected
    std::array<PredictionKind, 7> predictionKinds{}; // (1..6) A..F
    std::array<QString, 4> statLabels{}, statFrom{}, statTo{};

    // Derived from the bet-type master file, not stored here.
    bool stakeEditable = false;
    bool oddsAutomationAllowed = false;
};

// The defaults of the reader for the current bet type (g_WETTART_* values).
Settings defaults();

// Reads every key (missing keys give the defaults); sets g_TIPP_sAktTippMitPfad and
// g_WETTART_log12XDarstellung, and writes at once the two corrections the reading makes
// (odds automation not allowed, 1-2-X order outside Austria).
Settings read();

// Writes every key in the documented order (recent tips and fixture lists through their
// services). A write that fails is told by the INI layer; the result says whether all went in.
bool write(const Settings& s);

// The file is missing: tells the user, fills the recent fixture lists and tips from the
// folders of the bet type and returns true. False when the file exists (nothing done).
bool WETTARTUSER_FUNC_logUserIniAnlegen();

// Sets up a missing file completely: the announcement and recent lists, then every key with
// its default, then the bet-type context is derived again and the user told. True when the
// file was missing.
bool createMissing();

// Repairs a file whose name of prediction kind A is empty or missing: the six kinds' names
// and short names that are empty get their defaults; every other key stays. True when
// something was repaired.
bool repairPredictionNames();

} // namespace bettypes
