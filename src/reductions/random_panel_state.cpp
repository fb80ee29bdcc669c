/*
 * Turns the reduction settings and the tip's row counts into what the panel shows. zkStateLabel
 * picks text and colours, zkControlStates the enabled options and the target limit; neither
 * touches a widget. ZK_Hinweis_Anzeigen keeps the label text in g_ZK_sHinweis before it hands the
 * label to the view.
 */
#include "reductions/random_panel_state.h"

#include "reductions/random_reduction.h"
#include "tipplan/tip_state.h"

namespace reductions {

ZkStateLabel zkStateLabel(bool noReduction, int target)
{
    constexpr int kYellow = 0xFFFF, kRed = 0xFF;
    auto label = [](const char* text, int fore, int back) {
        return ZkStateLabel{QString::fromUtf8(text), fore, back, back != kButtonFace};
    };
    // The first match wins, so the order counts: with 10 rows before the reduction, a target of 12
    // is reported as too high, while 5 goes on to the check for removed rows.
    if (noReduction)
        return label("Zufallskürzung ist nicht ausgewählt.", 0, kButtonFace);
    if (target == 0)
        return label("Wie viele Reihen sollen übrigbleiben?", 0, kYellow);
    if (g_TIPP_nAnzTippsVorZK < 2)
        return target < 2 ? label("Kürzung erfordert mind. 2 Reihen", 0, kYellow)
                         : label("Kürzung wurde noch nicht durchgeführt!", 0, kYellow);
    if (target >= g_TIPP_nAnzTippsVorZK)
        return label("Kürzung ist nicht möglich, Anzahl zu hoch!", kRed, kYellow);
    if (g_TIPP_nAnzEntfZK == 0)
        return label("Kürzung wurde noch nicht durchgeführt!", 0, kYellow);
    return label("Die Zufallskürzung wurde durchgeführt!", 0, kButtonFace);
}

ZkControlStates zkControlStates(int iKürzungsart, int& iWunschprozentArt, int nAnzVollTipps)
{
    ZkControlStates s;
    if (iKürzungsart == 0) {
        iWunschprozentArt = 0;
        s.targetMaximum = 0;
        return s;
    }
    s.targetEnabled = true;
    s.wishOptionEnabled.fill(true);
    // Kind 1 leaves targetMaximum at -1, so the field keeps its limit.
    if (iKürzungsart == 2) {
        s.wishOptionEnabled[0] = false;
        s.targetMaximum = nAnzVollTipps;
    }
    s.selectedWishOption = iWunschprozentArt >= 0 && iWunschprozentArt <= 6 ? iWunschprozentArt : -1;
    return s;
}

} // namespace reductions

void ZK_Hinweis_Anzeigen(reductions::RandomView& oForm, bool noReduction, int target)
{
    const reductions::ZkStateLabel l = reductions::zkStateLabel(noReduction, target);
    g_ZK_sHinweis = l.text;
    oForm.setStateLabel(l.text, l.fore, l.back);
}
