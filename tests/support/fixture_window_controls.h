#pragma once
// Controls of the fixture-list window that tests press and read, found by their names or
// through the panel that owns them (the window keeps its controls to itself).
#include "fixturewindow/frm3spielplan.h"
#include "fixturewindow/prediction_controller.h"
#include "fixturewindow/prediction_inputs_panel.h"
#include "fixturewindow/prognosis_frame.h"
#include "predictions/prediction_input_grids.h"
#include "predictions/prognosis_grid.h"
#include "support/named_controls.h"
#include "widgets/drop_down_button.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kvtest {

// The prediction area: prognosis type, inputs and limits, prognosis frame.
KV_NAMED_CONTROLS(frm3SpielPlan, QRadioButton, optPrognoseArt, "optPrognoseArt_%1")
KV_NAMED_CONTROLS(frm3SpielPlan, QLabel, lblPWert, "lblPWert_%1")
KV_NAMED_CONTROLS(frm3SpielPlan, QLabel, lblQuote, "lblQuote_%1")
KV_NAMED_CONTROLS(frm3SpielPlan, QPushButton, cmdPrognAuswRechts, "cmdPrognAuswRechts_%1")
KV_NAMED_CONTROLS(frm3SpielPlan, QPushButton, cmdPrognAuswMitte, "cmdPrognAuswMitte_%1")
KV_NAMED_CONTROL(frm3SpielPlan, widgets::DropDownButton, cmdPrognAuswLinks)
KV_NAMED_CONTROL(frm3SpielPlan, QPushButton, cmdPrognoseschutz)
KV_NAMED_CONTROL(frm3SpielPlan, QLabel, lblPrognoseArt)
KV_NAMED_CONTROL(frm3SpielPlan, QLabel, lblHinweisKeinDownload)
KV_NAMED_CONTROL(frm3SpielPlan, QLineEdit, txtTendenzKracher)
KV_NAMED_CONTROL(frm3SpielPlan, QPushButton, cmdPrognosenAuswahl)
KV_NAMED_CONTROL(frm3SpielPlan, QPushButton, cmdProzentToQuotex)
inline predictions::PredictionInputGrids* frameProzente(const frm3SpielPlan& w) { return w.prediction()->inputsPanel()->inputGrids(); }
inline predictions::PrognosisGrid* gridPrognose(const frm3SpielPlan& w) { return w.prediction()->frame()->grid(); }

} // namespace kvtest
