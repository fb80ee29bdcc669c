// The tip-creation window: the INFO panel's view options and its wide layout.
#include "tipwindow/frm3tipperstellung.h"

bool frm3TippErstellung::tippAnzeigeBreit() const
{
    return false;
}

void frm3TippErstellung::TIPPREIHEN_GridTippreihen_Breit_Schmal(bool logBreit)
{
    // The INFO panel keeps its normal layout until its wide layout is placed.
    (void)logBreit;
}
