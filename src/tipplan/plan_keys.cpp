/*
 * Works out what one key does to a game's three sign cells and where the edit goes next, changing
 * nothing but the cells passed in. Enter or a repeated sign only moves on, a single sign is placed
 * so that it does not stand twice in the row, and a shortcut letter fills all three cells. The
 * plan itself is not touched; the caller learns from the outcome whether the cells changed.
 */
#include "tipplan/plan_keys.h"

namespace tipplan {

namespace {

struct Shortcut {
    const char* keys;
    const char* signs; // "1", "0" (draw) or "2" per cell, blank for empty
};

// Tried in this order; they share no character.
const Shortcut kShortcuts[] = {
    {"eEhH", "1  "}, {"rRuU", "0  "}, {"zZgG", "2  "}, {"3dD", "102"},
    {"aA", "10 "},   {"bB", "12 "},   {"cC", "02 "},
};

// Puts the bet type's draw symbol in place of "0": with the draw "X", the pattern "102" gives 1, X
// and 2.
QString shortcutSign(char s, const QString& draw)
{
    return s == ' ' ? QString() : s == '0' ? draw : QString(QLatin1Char(s));
}

} // namespace

PlanKeyOutcome planKeyEntry(std::array<QString, 3>& cells, int row, int col, int keyAscii, int games,
                            const QString& draw, bool threeWayJump)
{
    PlanKeyOutcome out;
    if (col < kColA || col > kColC || keyAscii == 27)
        return out;
    // From here on the key is kept from the cell editor, even if nothing below matches it.
    out.handled = true;
    out.swallowed = true;
    out.nextRow = row;
    out.nextCol = col;
    QString& A = cells[0];
    QString& B = cells[1];
    QString& C = cells[2];
    const QString t = cells[col - kColA];
    // Backspace acts like Space: both empty the current cell.
    if (keyAscii == 8)
        keyAscii = 32;
    const QChar key{char16_t(keyAscii)};
    const auto nextGameA = [&] {
        if (row < games) {
            out.nextRow = row + 1;
            out.nextCol = kColA;
        } else {
            out.nextRow = out.nextCol = 0;
        }
    };

    // Moving on: Enter, or the sign the cell already holds.
    if (keyAscii == 13 || (!t.isEmpty() && QString(key).toUpper() == t)) {
        // An empty cell or column C finishes the game; otherwise the next sign cell follows.
        if (t.isEmpty() || t == QLatin1String(" ") || col == kColC)
            nextGameA();
        else
            out.nextCol = col + 1;
        return out;
    }

    const std::array<QString, 3> before = cells;
    QString c(key);
    if (QStringLiteral("nNxX0").contains(key))
        c = draw;
    if (c == QLatin1String("1") || c == QLatin1String("2") || c == draw) {
        if (col == kColA) {
            // The typed sign replaces A, and its second occurrence goes. With 1, 0, 2 a 0 typed in
            // A leaves 0, 2, because the 2 moves up into B.
            A = c;
            if (C == c)
                C.clear();
            if (B == c) {
                B = C;
                C.clear();
            }
            out.nextCol = kColB;
        } else if (col == kColB) {
            if (A != c) {
                if (C == c)
                    C.clear();
                if (A.isEmpty()) {
                    A = c;
                    B = C;
                    C.clear();
                } else {
                    B = c;
                    out.nextCol = kColC;
                }
            }
        } else if (A != c && B != c) {
            // A sign typed in C fills a free cell further left first: in an empty row it lands in
            // A and the edit goes on in B.
            if (A.isEmpty()) {
                A = c;
                B = C;
                C.clear();
                out.nextCol = kColB;
            } else if (B.isEmpty()) {
                B = c;
            } else {
                C = c;
                if (row >= games)
                    out.nextRow = out.nextCol = 0;
                else if (threeWayJump)
                    nextGameA();
            }
        }
    } else {
        const Shortcut* hit = nullptr;
        for (const Shortcut& s : kShortcuts)
            if (QLatin1String(s.keys).contains(key)) {
                hit = &s;
                break;
            }
        if (hit) {
            for (int i = 0; i < 3; ++i)
                cells[i] = shortcutSign(hit->signs[i], draw);
            nextGameA();
        } else if (keyAscii == 32) {
            // The gap this may leave stays in the cells; takeSignCells closes up such rows.
            cells[col - kColA].clear();
        }
    }
    out.cellsChanged = cells != before;
    return out;
}

} // namespace tipplan
