// The tip-creation window: the panels of the filter and reduction stages with their commands.
#include "tipwindow/frm3tipperstellung.h"

void frm3TippErstellung::placeFilterArea()
{
}
