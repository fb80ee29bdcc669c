#pragma once
// Controls of the tool windows (simulation, base filter) that tests press and read, found by
// their names in the window. Each takes the window; the arrays their index as well.
#include "support/named_controls.h"
#include "tools/frm3basisfilter.h"
#include "tools/frm3simulation.h"
#include "widgets/basic_controls.h"
#include "widgets/data_grid.h"
#include "widgets/text_box.h"

#include <QLabel>
#include <QPushButton>

namespace toolcontrols {

// ---- simulation ----
KV_NAMED_CONTROLS(frm3Simulation, widgets::OptionButton, optSimZeitraum, "optSimZeitraum_%1")
// The footer row of the result grid, one label per column (1..16).
KV_NAMED_CONTROLS(frm3Simulation, QLabel, gridFooter, "gridSimulationsErgebnisFooter_%1")
KV_NAMED_CONTROL(frm3Simulation, widgets::TextBox, txtJJJJvonAW)
KV_NAMED_CONTROL(frm3Simulation, widgets::TextBox, txtWWvonAW)
KV_NAMED_CONTROL(frm3Simulation, widgets::TextBox, txtJJJJBisAW)
KV_NAMED_CONTROL(frm3Simulation, widgets::TextBox, txtWWbisAW)
KV_NAMED_CONTROL(frm3Simulation, widgets::TextBox, txtJJJJVon)
KV_NAMED_CONTROL(frm3Simulation, widgets::TextBox, txtWWVon)
KV_NAMED_CONTROL(frm3Simulation, widgets::TextBox, txtJJJJBis)
KV_NAMED_CONTROL(frm3Simulation, widgets::TextBox, txtWWBis)
KV_NAMED_CONTROL(frm3Simulation, widgets::TextBox, txtQuotenNiveauVon)
KV_NAMED_CONTROL(frm3Simulation, widgets::TextBox, txtQuotenNiveauBis)
KV_NAMED_CONTROL(frm3Simulation, widgets::CheckBox, chkQuotenkorrektur)
KV_NAMED_CONTROL(frm3Simulation, widgets::CheckBox, chkScheingebühr)
KV_NAMED_CONTROL(frm3Simulation, widgets::TextBox, txtScheingebühr)
KV_NAMED_CONTROL(frm3Simulation, widgets::TextBox, txtAbbruchAbfrageSekunden)
KV_NAMED_CONTROL(frm3Simulation, QPushButton, cmdSimulationStarten)
KV_NAMED_CONTROL(frm3Simulation, QPushButton, cmdBeenden)
KV_NAMED_CONTROL(frm3Simulation, widgets::DataGrid, gridSimulationsErgebnis)
KV_NAMED_CONTROL(frm3Simulation, QLabel, lblRücklaufProzente14)
KV_NAMED_CONTROL(frm3Simulation, QLabel, lblRücklaufProzente24)
KV_NAMED_CONTROL(frm3Simulation, QLabel, lblQuotenNiveau)
KV_NAMED_CONTROL(frm3Simulation, QLabel, lbl81erBlöcke)
KV_NAMED_CONTROL(frm3Simulation, QLabel, lblMindestdifferenz)
KV_NAMED_CONTROL(frm3Simulation, QLabel, lblGruppierung)
KV_NAMED_CONTROL(frm3Simulation, QLabel, lblFavoritenSumme)
KV_NAMED_CONTROL(frm3Simulation, QLabel, lblFavoritenSummenBereich)

// ---- base filter ----
KV_NAMED_CONTROLS(frm3Basisfilter, widgets::CheckBox, chkQuotenNiveau, "chkQuotenNiveau(%1)")
KV_NAMED_CONTROLS(frm3Basisfilter, widgets::TextBox, txtAnz81, "txtAnz81(%1)")
KV_NAMED_CONTROL(frm3Basisfilter, widgets::TextBox, txtFavoritenSumme)
KV_NAMED_CONTROL(frm3Basisfilter, widgets::TextBox, txtAnzFavTrf)
KV_NAMED_CONTROL(frm3Basisfilter, QPushButton, cmdBasisaufbauStarten)
KV_NAMED_CONTROL(frm3Basisfilter, QPushButton, cmdBeenden)

} // namespace toolcontrols
