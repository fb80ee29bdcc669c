#include "filters/exchange_tables.h"

#include "core/bettype_values.h"
#include "core/message_box.h"
#include "filters/sign_filter.h"
#include "tipplan/plan_model.h"

#include <algorithm>

namespace {

// For each base tip the signs of the classes A, B and C (sign values 0 draw, 1, 2).
struct Classes {
    int a, b, c;
};

// A bank has no alternative: the two other signs take the roles of B and C, in an order
// of their own for each of the two tables.
constexpr Classes kBankForSQ[3] = {{0, 2, 1}, {1, 0, 2}, {2, 1, 0}}; // by the bank's sign value
constexpr Classes kBankForDF[3] = {{0, 1, 2}, {1, 0, 2}, {2, 0, 1}};

// The classes of game g, false when its ways or its base tip do not fit.
bool classesOf(int g, bool forDF, Classes& out)
{
    const QString& tip = g_TIPPPLAN_sGrundtipp[g];
    const int ways = g_TIPP_iWegeJeSpiel[g];
    if (ways < 1 || ways > 3 || tip.isEmpty())
        return false;
    const int a = filters::signValueOrNone(tip.at(0));
    if (a < 0)
        return false;
    if (ways == 1) {
        out = forDF ? kBankForDF[a] : kBankForSQ[a];
        return true;
    }
    const int b = tip.size() > 1 ? filters::signValueOrNone(tip.at(1)) : -1;
    if (b < 0 || b == a)
        return false;
    out = {a, b, 3 - a - b};
    return true;
}

void build(bool logGT, bool forDF)
{
    static const QString kChar[3] = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
    const int n = std::clamp(g_WETTART_iAnzSpiele, 0, 15);
    for (int g = 1; g <= n; ++g) {
        if (!logGT) {
            for (int v = 0; v < 3; ++v)
                g_GT_sAustauschtabelle[v][g] = kChar[v];
            continue;
        }
        Classes c{};
        if (!classesOf(g, forDF, c)) {
            yvMsgBoxText(QStringLiteral("GT_Austauschtabelle"), vbOKOnly);
            continue;
        }
        if (forDF) {
            // class character -> sign
            g_GT_sAustauschtabelle[1][g] = kChar[c.a];
            g_GT_sAustauschtabelle[0][g] = kChar[c.b];
            g_GT_sAustauschtabelle[2][g] = kChar[c.c];
        } else {
            // sign -> class character
            g_GT_sAustauschtabelle[c.a][g] = kChar[1];
            g_GT_sAustauschtabelle[c.b][g] = kChar[0];
            g_GT_sAustauschtabelle[c.c][g] = kChar[2];
        }
    }
}

} // namespace

void GT_Austauschtabelle_Für_SQ(bool logGT) { build(logGT, false); }
void GT_Austauschtabelle_Für_DF(bool logGT) { build(logGT, true); }
