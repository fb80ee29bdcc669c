#pragma once
// Controls of the fixture-list window that tests press and read, found by their names in the
// window (its panels keep their controls to themselves). Each takes the window; the arrays
// their index as well.
#include "fixturewindow/frm3spielplan.h"
#include "support/named_controls.h"
#include "widgets/data_grid.h"
#include "widgets/drop_down_button.h"
#include "widgets/text_box.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kvtest {

// The list header and the grids of the games.
KV_NAMED_CONTROL(frm3SpielPlan, QGroupBox, frameSpielPlan)
KV_NAMED_CONTROL(frm3SpielPlan, QLineEdit, txtWWJJJJ)
KV_NAMED_CONTROL(frm3SpielPlan, QLineEdit, txtNrSaison)
KV_NAMED_CONTROL(frm3SpielPlan, QLabel, lblVA)
KV_NAMED_CONTROL(frm3SpielPlan, widgets::TextBox, txtTTMMJJJJ)
KV_NAMED_CONTROL(frm3SpielPlan, widgets::TextBox, txtTTMMJJJJBis)
KV_NAMED_CONTROL(frm3SpielPlan, QLabel, lblTTMMJJJJ)
KV_NAMED_CONTROL(frm3SpielPlan, QLabel, lblAbpfiffoderAnnahmeschluss)
KV_NAMED_CONTROL(frm3SpielPlan, QLabel, lblAnnahmeschlussDatum)
KV_NAMED_CONTROL(frm3SpielPlan, QLabel, lblAnnahmeschlussUhrzeit)
KV_NAMED_CONTROL(frm3SpielPlan, QLabel, lblPrognoseVomWochentag)
KV_NAMED_CONTROL(frm3SpielPlan, QLabel, lblPrognoseVomDatum)
KV_NAMED_CONTROL(frm3SpielPlan, QLabel, lblPrognoseVomUhrzeit)
KV_NAMED_CONTROL(frm3SpielPlan, QCheckBox, chkErgebnisSchutz)
KV_NAMED_CONTROL(frm3SpielPlan, QCheckBox, chkSpielplanSchutz)
KV_NAMED_CONTROL(frm3SpielPlan, QCheckBox, chkPrognoseSchutz)
KV_NAMED_CONTROL(frm3SpielPlan, widgets::DataGrid, gridSpielplanSP)
KV_NAMED_CONTROL(frm3SpielPlan, widgets::DataGrid, gridAnpfiffzeiten)
KV_NAMED_CONTROL(frm3SpielPlan, widgets::DataGrid, gridErgebnisse)
KV_NAMED_CONTROL(frm3SpielPlan, widgets::DropDownButton, cmdLandKZ)
KV_NAMED_CONTROL(frm3SpielPlan, QPushButton, cmdSpielbeginn)

} // namespace kvtest

namespace fixturecontrols {

// The command bar.
KV_NAMED_CONTROLS(frm3SpielPlan, QPushButton, cmdSpielplanWechsel, "cmdSpielplanWechsel_%1")
KV_NAMED_CONTROL(frm3SpielPlan, widgets::DropDownButton, cmdVAAktuellLaden)
KV_NAMED_CONTROL(frm3SpielPlan, widgets::DropDownButton, cmdSpielplanspeichern)
KV_NAMED_CONTROL(frm3SpielPlan, QPushButton, cmdSpielplanDatei)
KV_NAMED_CONTROL(frm3SpielPlan, widgets::DropDownButton, cmdEinstellungen)
KV_NAMED_CONTROL(frm3SpielPlan, QPushButton, cmdTippfenster)
KV_NAMED_CONTROL(frm3SpielPlan, QPushButton, cmdBeenden)

} // namespace fixturecontrols
