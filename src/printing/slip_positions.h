#pragma once
// Where every box of a slip lies: games, sign boxes, extra-lottery boxes and the slip number,
// offsets in 1/100 mm from game 1 and box 1 of tip field 1. One computation serves the layout
// window (which shows the positions) and the print (which adds the fine-tuning on top).
#include "printing/slip_layout.h"

#include <QString>

namespace printing {

// The four fine-tuning values, 1/100 mm.
struct SlipCorrections {
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;
};

enum class PositionUse {
    Layout, // the layout window: every position that is not typed by hand is computed
    Print,  // a print: stored positions, re-spread or scaled only where a correction asks for it
};

struct SlipPositionResult {
    bool ok = false;
    QString error;                       // German text of the first parameter error
    // The error is a count or distance of 0. A print (ok) goes on with the stored positions
    // without the fine-tuning; a slip side of 0 stops it (not ok).
    bool zero = false;
    tScheinLayout layout;                // with the corrected margins (and box width 0 after an even spread)
    SlipPositions positions;
    std::array<int, kSlipBoxes> top{};   // extra-lottery boxes and the slip number
    std::array<int, kSlipBoxes> left{};
    // The box has a place on the slip (typed, or under a sign box): a box under the first sign
    // box legitimately lies at left 0, so 0 alone does not mean "no place".
    std::array<bool, kSlipBoxes> placed{};
};

// superGameGap: the bet type spreads its last two games below game 13 by nStreckeSuperspiel.
SlipPositionResult computeSlipPositions(const tScheinLayout& layout, const SlipPositions& stored,
                                        const SlipCorrections& corrections, PositionUse use, bool superGameGap);

// The title an error of the computation is told under: "Parameter-Fehler" for a count or
// distance of 0, else "Kein Druck möglich!".
QString parameterErrorTitle(const SlipPositionResult& r);

// The box (1..3) of a sign (1, 0 = draw, 2) in a game: main games 1-0-2 ("AT": 1-2-0), extra
// games 1-0-2 or, with the order "0-1-2", 0-1-2.
int signBox(int sign, bool extraGame, bool austrian, const QString& superOrder);

} // namespace printing
