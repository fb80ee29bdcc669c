#pragma once
// Controls of the tip window's reduction, basis, plan and result panels that tests press and
// read, found by their names in the panel (the panels keep their controls to themselves).
// Each takes the panel; the arrays their index as well.
#include "evaluation/hit_balance_view.h"
#include "evaluation/tip_fixture_grid.h"
#include "evaluation/tip_rows_view.h"
#include "evaluation/tip_slips_view.h"
#include "evaluation/win_evaluation_view.h"
#include "reductions/random_panel.h"
#include "reductions/random_result_grid.h"
#include "reductions/rank_panel.h"
#include "reductions/wish_percent_grid.h"
#include "support/named_controls.h"
#include "tipplan/tip_basis_panel.h"
#include "tipplan/tip_plan_input_grid.h"
#include "widgets/basic_controls.h"
#include "widgets/data_grid.h"
#include "widgets/text_box.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace panels {

// A control whose object name differs from the member the panel keeps it in.
#define KV_PANEL_CONTROL(Window, Type, name, objectName) \
    inline Type* name(const Window& w) { return kvtest::namedControl<Type>(w, QStringLiteral(objectName)); }

// ---- random reduction ----
KV_NAMED_CONTROLS(reductions::RandomPanel, widgets::OptionButton, optZKFilterungOnOff, "optZKFilterungOnOff_%1")
KV_NAMED_CONTROLS(reductions::RandomPanel, widgets::OptionButton, optZKWunschPrz, "optZKWunschPrz_%1")
KV_NAMED_CONTROLS(reductions::RandomPanel, widgets::TextBox, txtQKSim, "txtQKSim_%1")
KV_NAMED_CONTROL(reductions::RandomPanel, widgets::TextBox, txtZKVorgabeTipps)
KV_NAMED_CONTROL(reductions::RandomPanel, QCheckBox, chkZKSequenzgesteuert)
KV_PANEL_CONTROL(reductions::RandomPanel, QLabel, lblZKHinweis0, "lblZKHinweis_0")
KV_NAMED_CONTROL(reductions::WishPercentGrid, widgets::DataGrid, gridWunschprozente)
KV_NAMED_CONTROL(reductions::WishPercentGrid, QPushButton, cmdIndividuelleWP)
KV_NAMED_CONTROL(reductions::RandomResultGrid, widgets::DataGrid, gridZufallskürzungResultat)
KV_NAMED_CONTROL(reductions::RandomResultGrid, QPushButton, cmdWPDezimal)
KV_NAMED_CONTROLS(reductions::RandomResultGrid, widgets::OptionButton, optWPProzAbs, "optWPProzAbs_%1")
KV_PANEL_CONTROL(reductions::RandomResultGrid, QLabel, lblZKHinweis2, "lblZKHinweis_2")

// ---- rank reduction ----
KV_NAMED_CONTROLS(reductions::RankPanel, widgets::OptionButton, optRKFilterungOnOff, "optRKFilterungOnOff_%1")
KV_NAMED_CONTROLS(reductions::RankPanel, widgets::OptionButton, optRKRang, "optRKRang_%1")
KV_NAMED_CONTROLS(reductions::RankPanel, widgets::OptionButton, optRKModusABCDE, "optRKModusABCDE_%1")
KV_NAMED_CONTROL(reductions::RankPanel, QLabel, lblRKVorgabeProzVon)
KV_NAMED_CONTROL(reductions::RankPanel, widgets::TextBox, txtRKVorgabeProzBis)
KV_NAMED_CONTROL(reductions::RankPanel, widgets::TextBox, txtRKVorgabeTipps)
KV_NAMED_CONTROL(reductions::RankPanel, widgets::CheckBox, chkRKSchrittweite)
KV_NAMED_CONTROL(reductions::RankPanel, widgets::CheckBox, chkRKOptimalModus)
KV_NAMED_CONTROL(reductions::RankPanel, QLabel, lblRKHinweis)
KV_NAMED_CONTROL(reductions::RankPanel, widgets::DataGrid, gridRangkürzung)

// ---- basis and plan ----
KV_NAMED_CONTROLS(tipplan::TipBasisPanel, widgets::OptionButton, optBasisSystem, "optBasisSystem_%1")
KV_NAMED_CONTROLS(tipplan::TipBasisPanel, widgets::OptionButton, optGarRang, "optGarRang_%1")
KV_NAMED_CONTROLS(tipplan::TipBasisPanel, QLabel, lblGarantieJeRang, "lblGarantieJeRang_%1")
KV_NAMED_CONTROLS(tipplan::TipBasisPanel, widgets::TextBox, txtAnzBkZwDw, "txtAnzBkZwDw_%1")
KV_NAMED_CONTROLS(tipplan::TipBasisPanel, QLabel, lblBasisFensterInfo, "lblBasisFensterInfo_%1")
KV_NAMED_CONTROLS(tipplan::TipBasisPanel, widgets::TextBox, txtSysInfo, "txtSysInfo_%1")
KV_NAMED_CONTROL(tipplan::TipBasisPanel, QPushButton, cmdGarantieTabelle)
KV_NAMED_CONTROL(tipplan::TipBasisPanel, QLabel, lblSystemUrsprung)
KV_PANEL_CONTROL(tipplan::TipBasisPanel, QLabel, lblDIV19, "lblDIV_19")
KV_NAMED_CONTROL(tipplan::TipPlanInputGrid, widgets::DataGrid, gridTippplanFürEingabe)

// ---- fixture grid ----
KV_NAMED_CONTROL(evaluation::TipFixtureGrid, widgets::DataGrid, gridSpielplan)
KV_NAMED_CONTROL(evaluation::TipFixtureGrid, QLabel, Image1)
KV_NAMED_CONTROL(evaluation::TipFixtureGrid, widgets::TextBox, txtWWJJJJ)
KV_NAMED_CONTROL(evaluation::TipFixtureGrid, widgets::TextBox, txtTTMMJJJJ)
KV_NAMED_CONTROL(evaluation::TipFixtureGrid, widgets::TextBox, txtTTMMJJJJBis)
KV_NAMED_CONTROL(evaluation::TipFixtureGrid, widgets::TextBox, txtNrSaison)
KV_NAMED_CONTROLS(evaluation::TipFixtureGrid, widgets::TextBox, txtQuote, "txtQuote_%1")
KV_NAMED_CONTROL(evaluation::TipFixtureGrid, QFrame, LineGrid0)
KV_PANEL_CONTROL(evaluation::TipFixtureGrid, QLabel, lblDIV12, "lblDIV_12")
KV_PANEL_CONTROL(evaluation::TipFixtureGrid, QLabel, lblDIV16, "lblDIV_16")

// ---- result views ----
KV_NAMED_CONTROL(evaluation::TipSlipsView, widgets::DataGrid, gridTippscheine)
KV_NAMED_CONTROL(evaluation::TipSlipsView, QLabel, lblTippsVonBis)
KV_NAMED_CONTROL(evaluation::TipSlipsView, QLabel, lblNixDaHinweis)
KV_NAMED_CONTROL(evaluation::TipSlipsView, widgets::TextBox, txtAktuellerScheinNr)
KV_NAMED_CONTROL(evaluation::TipSlipsView, widgets::TextBox, txtTippscheineGesamt)
KV_NAMED_CONTROL(evaluation::TipSlipsView, QPushButton, cmdAnfang)
KV_NAMED_CONTROL(evaluation::TipSlipsView, QPushButton, cmdMinus)
KV_NAMED_CONTROL(evaluation::TipSlipsView, QPushButton, cmdPlus)
KV_NAMED_CONTROL(evaluation::TipSlipsView, QPushButton, cmdEnde)
KV_NAMED_CONTROL(evaluation::WinEvaluationView, widgets::DataGrid, gridGewinnauswertung)
KV_NAMED_CONTROL(evaluation::WinEvaluationView, QSpinBox, txtGWAnzAbTrf)
KV_NAMED_CONTROL(evaluation::WinEvaluationView, QSpinBox, txtGWAnzTippfelder)
KV_NAMED_CONTROL(evaluation::WinEvaluationView, QLabel, lblGWAnzAbTrf)
KV_NAMED_CONTROL(evaluation::WinEvaluationView, QLabel, lblNixDaHinweisGW)
KV_NAMED_CONTROLS(evaluation::WinEvaluationView, QRadioButton, optGWTippreihenAnzeige, "optGWTippreihenAnzeige_%1")
KV_NAMED_CONTROL(evaluation::HitBalanceView, widgets::DataGrid, gridTrefferbilanz)
KV_NAMED_CONTROL(evaluation::HitBalanceView, QLabel, lblNixDaHinweis)
KV_NAMED_CONTROL(evaluation::HitBalanceView, QLabel, lblFooter)
KV_NAMED_CONTROL(evaluation::TipRowsView, widgets::DataGrid, gridTippreihen)
KV_NAMED_CONTROL(evaluation::TipRowsView, QLabel, lblNixDaHinweis)

#undef KV_PANEL_CONTROL

} // namespace panels
