/*
 * Turns the sources of a tip into percent texts per game and sign in g_ZK_sWunschprozente, either
 * by one of the kinds 0 to 6 or, for slot 5, as a weighted mix. structureBeforeRandom() has to run
 * first where the row state matters: kinds 0 and 6 and the mix read what it stores in the sources.
 * Both ways of filling a slot end alike: the sequence blocks may adjust slot 5, then the desired
 * counts are derived from the slot. Sign arrays are indexed by value (0 draw, 1, 2), while many
 * local variables run in the order 1, 0, 2.
 */
#include "reductions/wish_percentages.h"

#include "core/bettype_values.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/program_settings_values.h"
#include "core/recent_tips.h"
#include "reductions/random_reduction.h"
#include "reductions/sequence_steering.h"
#include "tipplan/plan_model.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tip_state.h"
#include "platform/path_resolver.h"

#include <algorithm>
#include <cmath>

namespace reductions {

namespace {

const QString kPercent = QStringLiteral(" %");

// Shape of a base tip: a bank (one sign), a two-way (first sign preferred) or neither.
struct Shape {
    int ways = 0;        // 1 bank, 2 two-way, 0 other
    int a = -1, b = -1;  // sign values 0 draw, 1, 2
};

// Any character other than 1 and 2 reads as a draw, so "0" and "X" give the same shape. The order
// of a two-way is kept: "21" gives a = 2, b = 1. Empty, three-sign and doubled texts such as "11"
// stay at ways 0.
Shape shapeOf(const QString& baseTip)
{
    Shape s;
    const QString t = baseTip.trimmed();
    auto sign = [](QChar c) { return c == QLatin1Char('1') ? 1 : c == QLatin1Char('2') ? 2 : 0; };
    if (t.size() == 1) {
        s.ways = 1;
        s.a = sign(t.at(0));
    } else if (t.size() == 2 && sign(t.at(0)) != sign(t.at(1))) {
        s.ways = 2;
        s.a = sign(t.at(0));
        s.b = sign(t.at(1));
    }
    return s;
}

// Recognises a whole-number split into thirds wherever the 34 stands; the tolerance is there
// because the values are doubles.
bool isThirds(double p1, double p0, double p2)
{
    auto is = [](double x, double v) { return std::fabs(x - v) < 1e-9; };
    return (is(p1, 34) && is(p0, 33) && is(p2, 33)) || (is(p1, 33) && is(p0, 34) && is(p2, 33)) ||
           (is(p1, 33) && is(p0, 33) && is(p2, 34));
}

QString wholePercent(double x) { return QString::number(int(core::RoundHalfEven(x))) + kPercent; }

// Kind 4 texts of one game (signs 0, 1, 2).
std::array<QString, 3> equalShares(const Shape& s)
{
    if (s.ways == 1) {
        std::array<QString, 3> t{};
        // The other two texts stay empty instead of "0 %".
        t[std::size_t(s.a)] = QStringLiteral("100 %");
        return t;
    }
    if (s.ways == 2) {
        std::array<QString, 3> t{};
        t[std::size_t(s.a)] = t[std::size_t(s.b)] = QStringLiteral("50 %");
        return t;
    }
    // In sign order 0, 1, 2, so the odd percent goes to sign 1 and the sum is 100.
    return {QStringLiteral("33 %"), QStringLiteral("34 %"), QStringLiteral("33 %")};
}

} // namespace

void structureBeforeRandom(WishSources& sources)
{
    std::array<std::array<int, 16>, 3> count{};
    const int n = vvTipp.games();
    for (int k = 1; k <= g_TIPP_nAnzKombiTippPlan; ++k) {
        const std::uint8_t* row = vvTipp.row(std::as_const(vvPosNr)[k]);
        const std::uint8_t state = vvTipp.state(std::as_const(vvPosNr)[k]);
        // Rows in other states left the tip at an earlier stage and must not count.
        if (state != 0 && state != tipplan::kCodeZK)
            continue;
        for (int g = 1; g <= n; ++g)
            ++count[row[g]][std::size_t(g)];
    }
    // Shares come from the counts of one game. The text depends on the count, not on the share, so
    // a sign that occurs keeps a text even if its share is rounded to 0, and an empty text always
    // means that no row has the sign.
    for (int g = 1; g <= n && g <= 15; ++g) {
        int p1 = 0, p0 = 0, p2 = 0;
        ZK_Anzahlen_In_Prozente_Umrechnen(p1, p0, p2, count[1][std::size_t(g)], count[0][std::size_t(g)], count[2][std::size_t(g)]);
        const int p[3] = {p0, p1, p2};
        for (int s = 0; s < 3; ++s)
            sources.structure[std::size_t(g)][std::size_t(s)] =
                count[std::size_t(s)][std::size_t(g)] > 0 ? QString::number(p[s]) + kPercent : QString();
    }
}

} // namespace reductions

using namespace reductions;

// A kind outside 0 to 6 leaves all slots as they are.
void ZK_Wunschprozente_Errechnen(const WishSources& src, int iWPArt)
{
    if (iWPArt < 0 || iWPArt > 6)
        return;
    auto& slot = g_ZK_sWunschprozente[std::size_t(iWPArt)];
    const int n = g_WETTART_iAnzSpiele < 15 ? g_WETTART_iAnzSpiele : 15;
    for (int g = 1; g <= n; ++g) {
        const std::size_t G = std::size_t(g);
        const Shape shape = shapeOf(g_TIPPPLAN_sGrundtipp[G]);
        auto& cells = slot[G];   // signs 0, 1, 2
        switch (iWPArt) {
        case 0:
            // Kind 0 sets no percentages: a dash marks each sign that still occurs in the rows.
            for (int s = 0; s < 3; ++s)
                cells[std::size_t(s)] = src.structure[G][std::size_t(s)].isEmpty() ? QString() : QStringLiteral("-  ");
            break;
        case 1: case 2: case 3: {
            std::array<double, 3> p{};   // signs 0, 1, 2
            if (iWPArt == 1) {
                QString t = src.tendenz[G];
                if (t.size() < 5)
                    t = QStringLiteral("4-3-3");
                // Appending "0" turns a digit into tens: "4-3-3" gives 40, 30 and 30. The length
                // test above guarantees that position 4 exists.
                p[1] = core::Val(QString(t.at(0)) + QLatin1Char('0'));
                p[0] = core::Val(QString(t.at(2)) + QLatin1Char('0'));
                p[2] = core::Val(QString(t.at(4)) + QLatin1Char('0'));
            } else if (iWPArt == 2) {
                p[1] = core::Val(src.percent[G][1]);
                p[0] = core::Val(src.percent[G][0]);
                p[2] = core::Val(src.percent[G][2]);
            } else {
                // An odds value of 0 (no odds) gives that sign no share.
                const double q2 = src.odds[G][2], q0 = src.odds[G][0];
                p[2] = q2 > 0 ? std::floor(100 / q2 + 0.5) : 0;
                p[0] = q0 > 0 ? std::floor(100 / q0 + 0.5) : 0;
                // Sign 1 takes the rest, its own odds are not read. Odds of 2.5 for sign 2 and 3.2
                // for the draw give 40 and 31, which leaves 29. The lower limit 0 matters when the
                // two shares exceed 100 together.
                p[1] = std::max(0.0, 100 - p[2] - p[0]);
            }
            // Exact thirds make a later two-way come out even: 33.33 spreads to 50, whereas 34
            // with 33 left out would become 51.
            if (isThirds(p[1], p[0], p[2]))
                p = {100.0 / 3, 100.0 / 3, 100.0 / 3};
            if (shape.ways == 1) {
                p = {0, 0, 0};
                p[std::size_t(shape.a)] = 100;
            } else if (shape.ways == 2) {
                // The sign values add up to 3, so the difference is the left-out sign.
                const int c = 3 - shape.a - shape.b;
                // The left-out share is spread in proportion to the two others. For 40/30/30
                // (signs 1, 0, 2) and the tip "10", sign 1 gets 40 * (30 / 70 + 1) = 57 and the
                // draw the remaining 43.
                const double pc = p[std::size_t(c)];
                // A left-out sign with 100 % has nothing to spread: both signs get half.
                double pa = pc >= 100 ? 50 : std::floor(p[std::size_t(shape.a)] * (pc / (100 - pc) + 1) + 0.5);
                // Sources that add up to more than 100 would spread beyond 100: the share is clamped.
                pa = std::clamp(pa, 0.0, 100.0);
                p[std::size_t(shape.a)] = pa;
                p[std::size_t(shape.b)] = 100 - pa;
                p[std::size_t(c)] = 0;
            }
            // Three thirds rounded one by one would add up to 99, hence the fixed texts.
            if (isThirds(p[1], p[0], p[2]) || std::fabs(p[1] - 100.0 / 3) < 1e-9)
                cells = {QStringLiteral("33 %"), QStringLiteral("34 %"), QStringLiteral("33 %")};
            else
                for (int s = 0; s < 3; ++s)
                    cells[std::size_t(s)] = wholePercent(p[std::size_t(s)]);
            break;
        }
        case 4:
            cells = equalShares(shape);
            break;
        case 5: {
            int sum = 0;
            for (int s = 0; s < 3; ++s)
                sum += g_ZK_iIndividuelleWP[std::size_t(s)][G];
            // Individual values count only if they add up to 100. Otherwise the equal shares
            // replace them in g_ZK_iIndividuelleWP as well: 0/0/0 with the tip "10" becomes 50 for
            // both signs, and the next call finds a valid game.
            if (sum != 100) {
                cells = equalShares(shape);
                for (int s = 0; s < 3; ++s)
                    g_ZK_iIndividuelleWP[std::size_t(s)][G] = core::CLngOrZero(core::Fix(core::Val(cells[std::size_t(s)])));
            } else {
                for (int s = 0; s < 3; ++s)
                    cells[std::size_t(s)] = QString::number(g_ZK_iIndividuelleWP[std::size_t(s)][G]) + kPercent;
            }
            break;
        }
        case 6:
            for (int s = 0; s < 3; ++s) {
                const QString& t = src.structure[G][std::size_t(s)];
                // A cancelled game shows the bare number, "45" instead of "45 %". The copy is
                // needed because remove() changes the string in place.
                cells[std::size_t(s)] = src.weekday[G] == QLatin1String("XX") ? QString(t).remove(kPercent) : t;
            }
            break;
        }
    }
    // The games of the sequence blocks that steer the reduction get equal shares.
    if (iWPArt == 5 && g_ZK_logSequenzgesteuert)
        ZK_Sequenzblöcke_Vorbereiten();
    // Has to follow the block step, so that the counts rest on the final percentages.
    ZK_Wunschanzahlen_Errechnen(iWPArt);
}

namespace reductions {

double mixWeight()
{
    // The replacement is written back to the global setting, so a weight of 0 counts as not set.
    if (g_ZK_dPrognoseGewichtung[0] == 0)
        g_ZK_dPrognoseGewichtung[0] = 2.25;
    double w = g_ZK_dPrognoseGewichtung[0];
    const QString name = platform::fileNameOf(g_TIPP_sAktTippMitPfad).toUpper();
    if (name.contains(QStringLiteral("-YV"))) {
        // Each place in the list lowers the weight by 0.125: "A." gives 2.25, "C." 2.0 and "E."
        // 1.375. The loop does not stop at a hit, so the last matching mark of the list decides.
        static const char* const marks[8] = {"A.", "B.", "C.", "D.", "H.", "G.", "F.", "E."};
        for (int i = 0; i < 8; ++i)
            if (name.contains(QLatin1String(marks[i])))
                w = 2.25 - 0.125 * i;
    }
    return w;
}

} // namespace reductions

bool mixWishPercentagesWeighted(const WishSources& src)
{
    const double w = mixWeight();
    const int m = g_ZK_iBlockdivisor[1];
    auto& slot = g_ZK_sWunschprozente[5];
    const int n = g_WETTART_iAnzSpiele < 15 ? g_WETTART_iAnzSpiele : 15;
    // Share of a over a + b in whole percent; two shares of 0 split evenly.
    auto fit = [](double a, double b) { return a + b > 0 ? int(core::Int(a / (a + b) * 100 + 0.5)) : 50; };
    for (int g = 1; g <= n; ++g) {
        const std::size_t G = std::size_t(g);
        const double S1 = core::Val(src.structure[G][1]), S0 = core::Val(src.structure[G][0]), S2 = core::Val(src.structure[G][2]);
        int P1 = core::FixOrZero(core::Val(src.percentA[G][1])), P0 = core::FixOrZero(core::Val(src.percentA[G][0])),
            P2 = core::FixOrZero(core::Val(src.percentA[G][2]));
        // Signs without rows can't be wished for, so their table share goes to the remaining
        // signs. With three zeros there is no row state to go by and the table values stay.
        const int zeros = (S1 == 0) + (S0 == 0) + (S2 == 0);
        if (zeros == 2) {
            P1 = S1 != 0 ? 100 : 0;
            P0 = S0 != 0 ? 100 : 0;
            P2 = S2 != 0 ? 100 : 0;
        } else if (zeros == 1) {
            // With 50 and 30 for signs 1 and 0 and no row with sign 2, fit() gives 63 and the draw
            // gets 37.
            if (S2 == 0) {
                P1 = fit(P1, P0), P0 = 100 - P1, P2 = 0;
            } else if (S0 == 0) {
                P1 = fit(P1, P2), P2 = 100 - P1, P0 = 0;
            } else {
                P2 = fit(P2, P0), P0 = 100 - P2, P1 = 0;
            }
        }
        int p1 = P1, p0 = P0, p2 = P2;
        // Cancelled games skip the mix and the minimum share and keep the table values.
        if (src.weekday[G] != QLatin1String("XX")) {
            if (w == 0) {
                p1 = int(S1), p0 = int(S0);
            } else if (w < 10) {
                // Weighted mean with the table counted w times: for w = 2.25, a table value of 50
                // and a row share of 37 it is (112.5 + 37) / 3.25 = 46. From a weight of 10 on the
                // table alone counts.
                p1 = int(core::Int((w * P1 + S1) / (w + 1) + 0.5));
                p0 = int(core::Int((w * P0 + S0) / (w + 1) + 0.5));
            }
            p2 = 100 - p1 - p0;
            // Leaving here skips the block and count steps, so slots 7 and 8 are not renewed
            // although earlier games already have new texts.
            if (p2 < 0) {
                yvMsgBoxText(QStringLiteral("Fehler: dPrz bei Gewichtung ist ") + QString::number(p2), vbOKOnly);
                return false;
            }
            // m is the smallest share for a sign that gets one at all; a 0 stays 0. With m = 10,
            // 70/25/5 (signs 1, 0, 2) becomes 65/25/10.
            if (m > 0) {
                if (p1 > 0 && p1 < m)
                    p1 = m, p2 = 100 - p1 - p0;
                if (p0 > 0 && p0 < m) {
                    p0 = m;
                    if (p1 > p2)
                        p1 = 100 - p2 - p0;
                    else
                        p2 = 100 - p1 - p0;
                }
                if (p2 > 0 && p2 < m)
                    p2 = m, p1 = 100 - p2 - p0;
                // A raised share can push another below 0: it ends at 0 and the largest
                // share gives up the rest, so the game still adds up to 100.
                p1 = std::max(p1, 0), p0 = std::max(p0, 0), p2 = std::max(p2, 0);
                // With m = 20, 10/85/5 first becomes 20/85/-5, then 20/85/0, and the largest share
                // drops by 5 to 80. On a tie sign 1 comes before the draw, the draw before sign 2.
                int* largest = p1 >= p0 && p1 >= p2 ? &p1 : (p0 >= p2 ? &p0 : &p2);
                *largest -= p1 + p0 + p2 - 100;
            }
        }
        const int p[3] = {p0, p1, p2};
        for (int s = 0; s < 3; ++s)
            slot[G][std::size_t(s)] = QString::number(p[s]).rightJustified(3, QLatin1Char(' ')) + kPercent;
    }
    if (g_ZK_logSequenzgesteuert)
        ZK_Sequenzblöcke_Vorbereiten();
    ZK_Wunschanzahlen_Errechnen(5);
    return true;
}
