// The tip-creation window: the fixture frame and its wide layout.
#include "tipwindow/frm3tipperstellung.h"

#include "evaluation/tip_fixture_grid.h"
#include "widgets/twips.h"

bool frm3TippErstellung::spielplanBreit() const
{
    return widgets::pixelsToTwips(fixtureGrid->width()) > 7000;
}

void frm3TippErstellung::SPIELPLAN_GridSpielplan_Größe_Anpassen(bool logBreit)
{
    // The fixture grid keeps its normal width until its wide layout is placed.
    (void)logBreit;
}
