#pragma once
// One paper slip form: its geometry, its print positions and its print settings, as stored in
// the three INI sections of a layout. Both slip windows load and save through these functions;
// nothing here knows a window.
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace printing {

// The boxes that lie outside the tip fields, in the order the layout lists them.
enum SlipBox { Spiel77Ja, Spiel77Nein, Super6Ja, Super6Nein, GluecksspiraleJa, GluecksspiraleNein, ScheinNr, kSlipBoxes };

// Where one of those boxes sits: under a sign box of a tip field, or by hand (1/100 mm).
struct SlipBoxPlace {
    int nTippfeld = 0;  // 0: none
    int nTippKZ = 9;    // sign 0, 1 or 2; 9: not on the slip
    int nManuell = 0;   // 1: nPosOben/nPosLinks were typed
    int nPosOben = 0;
    int nPosLinks = 0;
    bool operator==(const SlipBoxPlace&) const = default;
};

// The slip record; lengths in 1/100 mm.
struct tScheinLayout {
    int nStreckeLangeSeite = 0;
    int nStreckeSchmaleSeite = 0;
    int nAbstandObenRand = 0;
    int nAbstandLinksRand = 0;
    int nAnzSpiele = 0;
    int nStreckeSpiele = 0;
    int nAnzTippfelder = 0;
    int nStreckeTippfelder = 0;
    int nAnzBlöcke = 0;
    int nVertikalblockVorhanden = 0;
    int nVertikalblockabstand = 0;
    int nAlternativeBerechnung = 0;
    int nKästchenBreite = 0;
    int nAbstandTippkz = 0;
    int nAbstandNachTippfeld = 0;
    int nAbstandBlock = 0;
    int nStreckeSuperspiel = 0;
    QString m_sSuperspielReihenfolge = QStringLiteral("0-1-2");
    int nAbstandObenJaFelder = 0;
    int nAbstandObenNeinFelder = 0;
    int nManuellSpielPositionen = 0;
    int nManuellTKZPositionen = 0;
    // nAbstandObenScheinNr is the place's top distance of the slip number (see topDistance()).
    int nAbstandObenScheinNr = 0;
    std::array<SlipBoxPlace, kSlipBoxes> boxes{};
    bool operator==(const tScheinLayout&) const = default;
};

// The top distance a box gets when it is not placed by hand.
int topDistance(const tScheinLayout& layout, SlipBox box);

// The print positions of a layout: game g (1..15) and box column c (1..73; tip field f owns
// 4(f-1)+2 .. 4(f-1)+4 for its boxes in box order, 4(f-1)+1 is no box).
struct SlipPositions {
    std::array<int, 16> nPosSpiele{};
    std::array<int, 74> nPosTippKZ{};
    bool operator==(const SlipPositions&) const = default;
};

constexpr int kMaxSlipGames = 15;
constexpr int kMaxTipFields = 18;
// The largest paper a slip is printed on: A4's long side, 1/100 mm (the bound of every input).
constexpr int kLargestSlip = 29700;
inline int boxColumn(int field, int box) { return 4 * (field - 1) + 1 + box; } // box 1..3

// "Der Wert v für "what" liegt außerhalb von lo bis hi."
QString slipValueOutside(int value, const QString& what, int lo, int hi);
// The first value of the layout beyond the bounds of the layout window's inputs (German text),
// empty when there is none.
QString slipValueOutOfBounds(const tScheinLayout& layout);

// The print settings of a layout.
struct SlipPrintSettings {
    QString sScheindrucker;
    int iMaxDruckTippsJeSchein = 0;
    std::array<bool, 6> logZusatzJa{false, false, false, false, false, false}; // Spiel77Ja..GSNein: ticked
    bool logEinzugWaagerecht = false;
    bool logEinzugSenkrecht = true;
    int iDruckSpiegeln = 1;
    bool logEinzugLinks = false;
    bool logEinzugMitte = true;
    QString sScheinNrText;
    int iScheinNrDrucken = 1;
    int iScheinNrRot = 1;
    QString sKreuzleGroesse = QStringLiteral("8");
    QString sIntervallSekunden = QStringLiteral("2");
    QString sIntervallScheine = QStringLiteral("10");
    int iSchrittweiteIndex = 3;
    bool operator==(const SlipPrintSettings&) const = default;
};

inline const QString kSectionGeometry = QStringLiteral("TIPPSCHEIN-EINGABEWERTE ");
inline const QString kSectionPositions = QStringLiteral("TIPPSCHEIN-DRUCKPARAMETER ");
inline const QString kSectionSettings = QStringLiteral("TIPPSCHEIN-BENUTZER-EINSTELLUNGEN ");

// The code that names a state's slip sections and keys. The state table gives Schleswig-Holstein
// Saarland's "SL"; its slips are different paper, so its layouts are kept apart under "SH".
QString slipStateCode(int state);

// "<prefix><cc>-<BL>-<layout>"; the state is the index 0..16 of the state tables.
QString slipSection(const QString& prefix, const QString& countryCode, int state, int layout);

void DRUCKEN_Eingabewerte_Einlesen(tScheinLayout& layout, const QString& sSektion, const QString& sIniDatei);
void DRUCKEN_Eingabewerte_Schreiben(const tScheinLayout& layout, const QString& sSektion, const QString& sIniDatei);
// False when the game list is shorter than the bet type's games (nothing is then taken over).
// A list entry that no 32-bit number holds reads as 0 and is named in `fault`.
bool DRUCKEN_Druckparameter_Einlesen(tScheinLayout& layout, SlipPositions& positions, const QString& sSektion,
                                     const QString& sIniDatei, int games, QString* fault = nullptr);
void DRUCKEN_Druckparameter_Schreiben(const tScheinLayout& layout, const SlipPositions& positions,
                                      const QString& sSektion, const QString& sIniDatei);
// Reads the stored settings as they are (the printer and slip-number fallbacks are the window's).
void DRUCKEN_Benutzereinstellungen_Einlesen(SlipPrintSettings& settings, const QString& sSektion,
                                            const QString& sIniDatei);
void DRUCKEN_Benutzereinstellungen_Schreiben(const SlipPrintSettings& settings, const QString& sSektion,
                                             const QString& sIniDatei);

// A whole layout of one state: record, positions and settings of layout n (0 = standard).
struct StoredSlipLayout {
    tScheinLayout layout;
    SlipPositions positions;
    SlipPrintSettings settings;
    bool positionsRead = false;
    QString fault; // a stored number that did not fit, named by its key
};
StoredSlipLayout readSlipLayout(const QString& countryCode, int state, int n, const QString& iniFile, int games);

// A stored layout whose numbers cannot come from the layout window (outside the inputs'
// bounds, beyond the slip, positions missing or unreadable): the German reason, empty when the
// layout is sound. Only a sound layout is shown, computed or printed.
QString damagedSlipLayout(const StoredSlipLayout& stored, int games);

// Austrian slips have a row for every game number of the season's lists: game j goes to the
// row of its number N(j), span / (games - 1) * (N(j) - 1). `numbers` holds the numbers of games
// 1..games; a game whose number is no whole number from 1 on, or whose row would lie beyond
// the largest slip, keeps its stored position.
void spreadGamesByNumber(SlipPositions& positions, int span, int games, const QStringList& numbers);
void writeSlipLayout(const StoredSlipLayout& stored, const QString& countryCode, int state, int n,
                     const QString& iniFile);

// Copies the standard layout of the state from the bet-type file into user layout n; the copy
// carries the printer placeholder and no slip-number text of a tip. A damaged standard is not
// copied: the reason is returned (empty when copied).
QString DRUCKEN_Standardlayout_Übernehmen(const QString& countryCode, int state, int n, const QString& betTypeFile,
                                          const QString& userIni, int games);

// Creates the missing user layouts 1..4 of every state that has a sound standard layout; returns
// the states it created layouts for (each gets "Aktuelles Layout <BL>" = 1). `written` tells
// whether the user INI took them; `refused` gets the reason of the first damaged standard.
// `beforeFirst` runs once, before the first layout is copied.
std::vector<int> createMissingSlipLayouts(const QString& countryCode, bool german, const QString& betTypeFile,
                                          const QString& userIni, int games, bool* written = nullptr,
                                          QString* refused = nullptr, const std::function<void()>& beforeFirst = {});

} // namespace printing
