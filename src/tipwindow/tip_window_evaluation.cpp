// The tip-creation window: the win-evaluation panel, the win-row export and the odds-level buttons.
#include "tipwindow/frm3tipperstellung.h"

void frm3TippErstellung::placeEvaluationArea()
{
}
