#pragma once
// Controls of the tip file windows (import) that tests press and read, found by
// their names in the window. Each takes the window; the arrays their index as well.
#include "support/named_controls.h"
#include "tipfiles/file_markers.h"
#include "tipfiles/frm3tippimport.h"
#include "widgets/basic_controls.h"
#include "widgets/data_grid.h"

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
KV_NAMED_CONTROL(frm3TippImport, QPushButton, cmdImportTippSpeichern)
KV_NAMED_CONTROL(frm3TippImport, QPushButton, cmdBeenden)

} // namespace tipfilecontrols
