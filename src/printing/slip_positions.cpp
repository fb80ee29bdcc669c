#include "printing/slip_positions.h"

#include <algorithm>
#include <cmath>

namespace printing {

namespace {

int roundHalfUp(double p) { return static_cast<int>(std::floor(p + 0.5)); }
int roundHalfEven(double p) { return static_cast<int>(std::nearbyint(p)); } // default mode: to even

int boxOfReference(int sign)
{
    switch (sign) {
    case 1: return 1;
    case 0: return 2;
    case 2: return 3;
    default: return 0;
    }
}

// The first value beyond what the windows accept, which also keeps every product of the
// computation (a position stretched by a correction) within an int; empty when all are inside.
QString valueBeyondInputs(const tScheinLayout& layout, const SlipPositions& stored, const SlipCorrections& k)
{
    if (QString error = slipValueOutOfBounds(layout); !error.isEmpty())
        return error;
    const auto outside = [](int v) { return v < -kLargestSlip || v > kLargestSlip; };
    const struct {
        int value;
        const char16_t* name;
    } corrections[] = {{k.top, u"Korrektur oben"}, {k.left, u"Korrektur links"}, {k.height, u"Korrektur Höhe"}, {k.width, u"Korrektur Breite"}};
    for (const auto& c : corrections)
        if (outside(c.value))
            return slipValueOutside(c.value, QString::fromUtf16(c.name), -kLargestSlip, kLargestSlip);
    // Stored positions count where the computation takes them up: typed games (or games without
    // a distance, which span their own), typed sign boxes and typed extra boxes.
    if (layout.nManuellSpielPositionen || layout.nStreckeSpiele == 0)
        for (std::size_t g = 1; g < stored.nPosSpiele.size(); ++g)
            if (outside(stored.nPosSpiele[g]))
                return slipValueOutside(stored.nPosSpiele[g], QStringLiteral("Druckposition Spiel %1").arg(g), -kLargestSlip, kLargestSlip);
    if (layout.nManuellTKZPositionen)
        for (std::size_t c = 1; c < stored.nPosTippKZ.size(); ++c)
            if (outside(stored.nPosTippKZ[c]))
                return slipValueOutside(stored.nPosTippKZ[c], QStringLiteral("Druckposition Tippfeld %1").arg((c - 1) / 4 + 1), -kLargestSlip,
                                        kLargestSlip);
    for (const SlipBoxPlace& p : layout.boxes)
        if (p.nManuell && (outside(p.nPosOben) || outside(p.nPosLinks)))
            return slipValueOutside(outside(p.nPosOben) ? p.nPosOben : p.nPosLinks, QStringLiteral("Abstand eines Zusatzfelds"), -kLargestSlip,
                                    kLargestSlip);
    return QString();
}

} // namespace

int signBox(int sign, bool extraGame, bool austrian, const QString& superOrder)
{
    if (extraGame) {
        if (superOrder == QLatin1String("0-1-2"))
            return sign == 0 ? 1 : sign == 1 ? 2 : 3;
        return sign == 1 ? 1 : sign == 0 ? 2 : 3;
    }
    if (austrian)
        return sign == 1 ? 1 : sign == 2 ? 2 : 3;
    return sign == 1 ? 1 : sign == 0 ? 2 : 3;
}

QString parameterErrorTitle(const SlipPositionResult& r)
{
    return r.zero ? QStringLiteral("Parameter-Fehler") : QStringLiteral("Kein Druck möglich!");
}

SlipPositionResult computeSlipPositions(const tScheinLayout& layout, const SlipPositions& stored,
                                        const SlipCorrections& corrections, PositionUse use, bool superGameGap)
{
    SlipPositionResult r;
    r.layout = layout;
    r.positions = stored;
    // Callers check a stored layout first; the computation itself refuses what it cannot place.
    r.error = valueBeyondInputs(layout, stored, corrections);
    if (!r.error.isEmpty())
        return r;
    tScheinLayout& L = r.layout;
    SlipCorrections k = corrections;
    const bool print = use == PositionUse::Print;
    const bool evenSpread = !L.nManuellTKZPositionen && L.nAlternativeBerechnung != 1;
    // The layout window needs the geometry only where a table is computed: with both tables typed
    // by hand the boxes are placed from them alone. A print needs it always: the slip's sides
    // place the centre feed and the turned print, the counts and distances every stretch.
    const bool computed = print || !L.nManuellSpielPositionen || !L.nManuellTKZPositionen;
    const struct {
        int value;
        bool tested;
        const char* name;
    } checks[] = {{L.nAnzSpiele, computed, "nAnzSpiele"},
                  {L.nAnzTippfelder, computed, "nAnzTippfelder"},
                  {L.nStreckeSpiele, computed, "nStreckeSpiele"},
                  // The tip-field distance only matters where the boxes are spread over it.
                  {L.nStreckeTippfelder, evenSpread, "nStreckeTippfelder"},
                  {L.nStreckeLangeSeite, computed, "nStreckeLangeSeite"},
                  {L.nStreckeSchmaleSeite, computed, "nStreckeSchmaleSeite"}};
    for (const auto& c : checks)
        if (c.tested && c.value == 0) {
            r.error = QStringLiteral("Fehler: %1 = 0").arg(QLatin1String(c.name));
            r.zero = true;
            break;
        }
    if (r.zero && print) {
        // The slip's sides size the paper and place the centre feed and the turned print: with a
        // side of 0 the crosses would land beside the slip, so that print stops at the side.
        const bool noSide = L.nStreckeLangeSeite == 0 || L.nStreckeSchmaleSeite == 0;
        if (noSide) {
            r.error = QStringLiteral("Fehler: %1 = 0").arg(L.nStreckeLangeSeite == 0 ? QLatin1String("nStreckeLangeSeite") : QLatin1String("nStreckeSchmaleSeite"));
            return r;
        }
        // Any other count or distance of 0 is told and the print goes on with the stored
        // positions as they stand: the fine-tuning, which stretches over them, is left out.
        k = SlipCorrections{};
    } else if (r.zero) {
        return r;
    }
    L.nAbstandObenRand += k.top;
    L.nAbstandLinksRand += k.left;
    for (int b = 0; b < kSlipBoxes; ++b) {
        r.top[b] = L.boxes[b].nPosOben;
        r.left[b] = L.boxes[b].nPosLinks;
    }

    const int A = std::min(L.nAnzSpiele, kMaxSlipGames);
    const int T = std::min(L.nAnzTippfelder, kMaxTipFields);

    // Games. The print keeps the stored positions unless the height is corrected; typed games
    // without a distance stretch over their own span.
    const int gamesSpan = L.nStreckeSpiele != 0 ? L.nStreckeSpiele : (A > 1 ? r.positions.nPosSpiele[A] - r.positions.nPosSpiele[1] : 0);
    const double fH = print && gamesSpan > 0 ? 1.0 + double(k.height) / gamesSpan : 1.0;
    // The lower block hangs below the games by its distance, which stretches with them.
    if (print && k.height != 0)
        L.nVertikalblockabstand = roundHalfEven(L.nVertikalblockabstand * fH);
    if (L.nManuellSpielPositionen) {
        if (print && k.height != 0)
            for (int g = 1; g <= A; ++g)
                r.positions.nPosSpiele[g] = roundHalfEven(r.positions.nPosSpiele[g] * fH);
    } else if ((!print || k.height != 0) && A > 1) {
        const double step = double(L.nStreckeSpiele + k.height) / (A - 1);
        double p = 0;
        for (int g = 1; g <= A; ++g) {
            r.positions.nPosSpiele[g] = roundHalfUp(p);
            p += step;
            // The super game's rows lie lower on the slip; the gap stretches with the height.
            if (superGameGap && g == 13)
                p += L.nStreckeSuperspiel * fH;
        }
    }

    // Sign boxes. The print keeps the stored positions unless the width is corrected.
    auto& cols = r.positions.nPosTippKZ;
    // With a vertical block only the upper half of the fields lies side by side.
    const int R = L.nVertikalblockVorhanden == 1 ? (T + 1) / 2 : T;
    // Block k ends after the field nearest to k·R/B: exactly B blocks in the row, so the spread
    // ends at the tip-field distance also when the fields do not divide evenly.
    std::array<bool, kMaxTipFields + 1> blockEnd{};
    int blockGaps = 0;
    for (int b = 1; b < L.nAnzBlöcke; ++b) {
        const int f = roundHalfUp(double(b) * R / L.nAnzBlöcke);
        if (f >= 1 && f < R && !blockEnd[f]) {
            blockEnd[f] = true;
            ++blockGaps;
        }
    }
    // The width correction stretches the row from box 1 of the first to box 1 of the last field.
    auto widthFactor = [&](int span) { return print && span > 0 ? 1.0 + double(k.width) / span : 1.0; };
    double fB = widthFactor(L.nStreckeTippfelder);
    if (L.nManuellTKZPositionen) {
        if (L.nStreckeTippfelder == 0 && T > 0)
            fB = widthFactor(cols[boxColumn(R, 1)] - cols[boxColumn(1, 1)]);
        if (print && k.width != 0)
            for (int c = 1; c <= 4 * T; ++c)
                cols[c] = roundHalfEven(cols[c] * fB);
    } else if (!print || k.width != 0) {
        if (L.nAlternativeBerechnung == 1) {
            if (L.nKästchenBreite == 0) {
                r.error = QStringLiteral("Fehler in Druckparameter - nKästchenBreite: 0");
                return r;
            }
            const int KB = L.nKästchenBreite, TK = L.nAbstandTippkz;
            int s = 0;
            for (int f = 1; f <= T; ++f) {
                cols[boxColumn(f, 1)] = s;
                cols[boxColumn(f, 2)] = s + KB + TK;
                cols[boxColumn(f, 3)] = s + 2 * (KB + TK);
                s = cols[boxColumn(f, 3)] + KB + (blockEnd[f] ? L.nAbstandBlock : L.nAbstandNachTippfeld);
            }
            // The box widths and gaps are the slip's measure; a width correction scales them.
            if (print) {
                fB = widthFactor(cols[boxColumn(R, 1)]);
                for (int c = 1; c <= 4 * T; ++c)
                    cols[c] = roundHalfEven(cols[c] * fB);
            }
        } else {
            L.nKästchenBreite = 0;
            L.nAbstandTippkz = 0;
            const int N = 3 * (R - 1) + blockGaps;
            if (N < 1) {
                r.error = QStringLiteral("Fehler in Druckparameter - iAnzTKZKästchen: %1").arg(N);
                return r;
            }
            const double step = double(L.nStreckeTippfelder + k.width) / N;
            double p = 0;
            for (int f = 1; f <= T; ++f) {
                for (int b = 1; b <= 3; ++b) {
                    cols[boxColumn(f, b)] = roundHalfUp(p);
                    p += step;
                }
                if (blockEnd[f])
                    p += step;
            }
        }
    }
    // The lower block has the horizontal positions of the upper one.
    if (L.nVertikalblockVorhanden == 1) {
        const int half = T / 2;
        for (int f = T - half + 1; f <= T; ++f)
            for (int b = 1; b <= 3; ++b)
                cols[boxColumn(f, b)] = cols[boxColumn(f - (T - half), b)];
    }

    // Extra-lottery boxes and the slip number.
    for (int b = 0; b < kSlipBoxes; ++b) {
        const SlipBoxPlace& place = L.boxes[b];
        if (place.nManuell) {
            r.top[b] = roundHalfEven(place.nPosOben * fH);
            r.left[b] = roundHalfEven(place.nPosLinks * fB);
            r.placed[b] = place.nPosOben != 0 || place.nPosLinks != 0;
            continue;
        }
        r.top[b] = 0;
        r.left[b] = 0;
        if (place.nTippfeld <= 0)
            continue;
        const int box = boxOfReference(place.nTippKZ);
        if (place.nTippfeld <= T && box > 0) {
            r.left[b] = cols[boxColumn(place.nTippfeld, box)];
            r.placed[b] = true;
        }
        r.top[b] = roundHalfEven(topDistance(L, SlipBox(b)) * fH);
    }
    r.ok = true;
    return r;
}

} // namespace printing
