#pragma once
// Controls of the fixture-list window that tests press and read, found by their names in the
// window (its panels keep their controls to themselves). Each takes the window; the arrays
// their index as well.
#include "core/fixture_slots.h"
#include "core/main_state.h"
#include "fixtures/fixture_file.h"
#include "fixtures/fixture_list.h"
#include "fixtures/prediction_state.h"
#include "fixturewindow/archive_tools_panel.h"
#include "fixturewindow/fixture_window_logic.h"
#include "fixturewindow/frm3spielplan.h"
#include "fixturewindow/prediction_controller.h"
#include "fixturewindow/prediction_inputs_panel.h"
#include "fixturewindow/prognosis_frame.h"
#include "predictions/prediction_input_grids.h"
#include "predictions/prognosis_grid.h"
#include "fixturewindow/level_files_panel.h"
#include "support/named_controls.h"
#include "widgets/data_grid.h"
#include "widgets/drop_down_button.h"
#include "widgets/text_box.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace kvtest {

// A list of event 12/2019 with teams ("Heim g" against "Gast g"), stored as the current list
// the fixture-list window shows; its path.
inline QString storePairedList()
{
    fixturewindow::clearList();
    g_SPIELPLAN_sVAKennung = QStringLiteral("12/2019");
    for (int g = 1; g <= g_WETTART_iAnzSpiele; ++g) {
        g_SPIELPLAN_sHeim[g] = QStringLiteral("Heim %1").arg(g);
        g_SPIELPLAN_sGast[g] = QStringLiteral("Gast %1").arg(g);
    }
    const QString path = g_WETTART_sSpielplanOrdner + g_WETTART_sWettartKZ + QStringLiteral("-SPIELPLAN-2019-12.INI");
    EXPECT_TRUE(TIPPINI_Spielplan_Schreiben(fixtures::kAktuellerSpielplan, path, 0));
    SPIELPLAN_Aktualitätspfad_Speichern(1, path);
    fixtures::g_fixtureList.reset();
    fixtures::g_prediction.reset();
    g_SPIELPLAN_iAnsicht = 1;
    return path;
}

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

namespace fixturecontrols {

// The command bar.
KV_NAMED_CONTROLS(frm3SpielPlan, QPushButton, cmdSpielplanWechsel, "cmdSpielplanWechsel_%1")
KV_NAMED_CONTROL(frm3SpielPlan, widgets::DropDownButton, cmdVAAktuellLaden)
KV_NAMED_CONTROL(frm3SpielPlan, widgets::DropDownButton, cmdSpielplanspeichern)
KV_NAMED_CONTROL(frm3SpielPlan, QPushButton, cmdSpielplanDatei)
KV_NAMED_CONTROL(frm3SpielPlan, widgets::DropDownButton, cmdEinstellungen)
KV_NAMED_CONTROL(frm3SpielPlan, QPushButton, cmdTippfenster)
KV_NAMED_CONTROL(frm3SpielPlan, QPushButton, cmdBeenden)

// The imports, the archive tools and the level files.
KV_NAMED_CONTROL(frm3SpielPlan, widgets::DropDownButton, cmdTendenzHead)
KV_NAMED_CONTROL(frm3SpielPlan, fixturewindow::ArchiveToolsPanel, pnlArchivwerkzeuge)
KV_NAMED_CONTROL(frm3SpielPlan, fixturewindow::LevelFilesPanel, pnlNiveauDateien)

// Item `item` of the level files menu with the row's boxes set: prize rank, level range and
// the favourites (-1: none).
inline void runLevelFiles(const frm3SpielPlan& w, int item, int rank, int from, int to, int favourites = -1)
{
    const std::pair<const char*, int> boxes[] = {{"spnRang", rank}, {"spnNiveauVon", from}, {"spnNiveauBis", to}, {"spnFavoriten", favourites}};
    for (const auto& [name, value] : boxes)
        kvtest::namedControl<QSpinBox>(w, QString::fromLatin1(name))->setValue(value);
    pnlNiveauDateien(w)->runItem(item);
}

} // namespace fixturecontrols
