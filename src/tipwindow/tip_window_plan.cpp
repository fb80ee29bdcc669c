// The tip-creation window: the basis choice, the prognosis panel and the plan grids.
#include "tipwindow/frm3tipperstellung.h"

void frm3TippErstellung::placePlanArea()
{
}
