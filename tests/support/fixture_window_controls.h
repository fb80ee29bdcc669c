#pragma once
// Controls of the fixture-list window that tests press and read, found by their names in the
// window (the window keeps its panels' controls to themselves). Each takes the window; the
// arrays their index as well.
#include "fixturewindow/frm3spielplan.h"
#include "support/named_controls.h"
#include "widgets/drop_down_button.h"

#include <QPushButton>

namespace fixturecontrols {

// The command bar.
KV_NAMED_CONTROLS(frm3SpielPlan, QPushButton, cmdSpielplanWechsel, "cmdSpielplanWechsel_%1")
KV_NAMED_CONTROL(frm3SpielPlan, widgets::DropDownButton, cmdVAAktuellLaden)
KV_NAMED_CONTROL(frm3SpielPlan, widgets::DropDownButton, cmdSpielplanspeichern)
KV_NAMED_CONTROL(frm3SpielPlan, QPushButton, cmdSpielplanDatei)
KV_NAMED_CONTROL(frm3SpielPlan, widgets::DropDownButton, cmdEinstellungen)
KV_NAMED_CONTROL(frm3SpielPlan, QPushButton, cmdTippfenster)
KV_NAMED_CONTROL(frm3SpielPlan, QPushButton, cmdBeenden)
// The column-delete menu.
KV_NAMED_CONTROL(frm3SpielPlan, widgets::DropDownButton, cmdLandKZ)

} // namespace fixturecontrols
