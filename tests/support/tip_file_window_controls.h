#pragma once
// Controls of the tip file windows (import, overview) that tests press and read, found by
// their names in the window. Each takes the window; the arrays their index as well.
#include "filters/structure_grid.h"
#include "support/named_controls.h"
#include "tipfiles/file_markers.h"
#include "tipfiles/frm3tippimport.h"
#include "tipfiles/frm3tippuebersicht.h"
#include "widgets/basic_controls.h"
#include "widgets/data_grid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tipfilecontrols {

// ---- import ----
KV_NAMED_CONTROLS(frm3TippImport, widgets::OptionButton, optTippArt, "optTippArt_%1")
KV_NAMED_CONTROL(frm3TippImport, widgets::DataGrid, gridTextdateien)
KV_NAMED_CONTROL(frm3TippImport, tipfiles::FileMarkerStrip, LineGridZeile)
KV_NAMED_CONTROL(frm3TippImport, QPushButton, cmdDateiLöschen)
KV_NAMED_CONTROL(frm3TippImport, QPushButton, cmdTextAusZwischenAblage)
KV_NAMED_CONTROL(frm3TippImport, QPlainTextEdit, txtVorschauDateiInhalt)
KV_NAMED_CONTROL(frm3TippImport, QPushButton, cmdÜbertragenInVorschauTabelle)
KV_NAMED_CONTROL(frm3TippImport, widgets::DataGrid, gridTippreihenVorschau)
KV_NAMED_CONTROL(frm3TippImport, QPushButton, cmdVorschauNachImportÜbertragen)
KV_NAMED_CONTROL(frm3TippImport, widgets::DataGrid, gridTippreihenImport)
KV_NAMED_CONTROL(frm3TippImport, QPushButton, cmdTippreihenImportLöschen)
KV_NAMED_CONTROL(frm3TippImport, QPushButton, cmdImportTippSpeichern)
KV_NAMED_CONTROL(frm3TippImport, QPushButton, cmdBeenden)

// ---- overview ----
KV_NAMED_CONTROLS(frm3TippUebersicht, widgets::OptionButton, optStrukturProzAbs, "optStrukturProzAbs_%1")
KV_NAMED_CONTROL(frm3TippUebersicht, widgets::DataGrid, gridTippdateien)
KV_NAMED_CONTROL(frm3TippUebersicht, QPushButton, gridTippdateienCaption)
KV_NAMED_CONTROL(frm3TippUebersicht, widgets::DataGrid, gridStruktur)
KV_NAMED_CONTROL(frm3TippUebersicht, QLabel, txtTRStrukturAuswahl)
KV_NAMED_CONTROL(frm3TippUebersicht, QLineEdit, txtAktuellerTipp)
KV_NAMED_CONTROL(frm3TippUebersicht, QLineEdit, txtAngezeigterTipp)
KV_NAMED_CONTROL(frm3TippUebersicht, QPushButton, cmdTippLaden)
KV_NAMED_CONTROL(frm3TippUebersicht, QPushButton, cmdTippLöschen)
KV_NAMED_CONTROL(frm3TippUebersicht, QPushButton, cmdDrucken)
KV_NAMED_CONTROL(frm3TippUebersicht, QPushButton, cmdTabelleOnOff)
KV_NAMED_CONTROL(frm3TippUebersicht, QPushButton, cmdBeenden)
// The structure table around gridStruktur.
inline filters::StructureGrid* structure(const frm3TippUebersicht& w)
{
    return kvtest::namedControl<filters::StructureGrid>(w, QStringLiteral("frameStruktur"));
}

} // namespace tipfilecontrols
