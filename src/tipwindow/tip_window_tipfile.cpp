// The tip-creation window: tip-file commands, the save menu and dialog, and the new-tip presets.
#include "tipwindow/frm3tipperstellung.h"

void frm3TippErstellung::placeTipFileArea()
{
}
