#pragma once
// Controls of the system windows (own systems, overview, guarantee) that tests press and
// read, found by their names in the window (the windows keep their panels' controls to
// themselves). Each takes the window; the arrays their index as well.
#include "support/ui_helpers.h"
#include "systems/file_row_markers.h"
#include "systems/frm3garantie.h"
#include "systems/frm3systemimport.h"
#include "systems/frm3systemuebersicht.h"
#include "systems/step_spin_box.h"
#include "systems/system_editor_grid.h"
#include "widgets/basic_controls.h"
#include "widgets/data_grid.h"
#include "widgets/text_box.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <map>

namespace systemcontrols {

template <class T, class Window>
T* named(const Window& w, const QString& name)
{
    return kvtest::control<T>(const_cast<Window*>(&w), name);
}

#define KV_SYSTEM_CONTROL(Window, Type, name) \
    inline Type* name(const Window& w) { return named<Type>(w, QStringLiteral(#name)); }
#define KV_SYSTEM_CONTROLS(Window, Type, name, pattern) \
    inline Type* name(const Window& w, int i) { return named<Type>(w, QStringLiteral(pattern).arg(i)); }
// The whole group by index, for checks over all its members.
#define KV_SYSTEM_GROUP(Window, Type, name, first, last) \
    inline std::map<int, Type*> name(const Window& w) \
    { \
        std::map<int, Type*> group; \
        for (int i = first; i <= last; ++i) \
            group[i] = name(w, i); \
        return group; \
    }

// ---- own systems ----
KV_SYSTEM_CONTROLS(frm3SystemImport, QRadioButton, optTippArt, "optTippArt%1")
KV_SYSTEM_CONTROL(frm3SystemImport, QSpinBox, txtAnzWege)
KV_SYSTEM_CONTROL(frm3SystemImport, QPushButton, cmdVerzeichnisWechseln)
KV_SYSTEM_CONTROL(frm3SystemImport, QPushButton, cmdDateiLöschen)
KV_SYSTEM_CONTROL(frm3SystemImport, widgets::DataGrid, gridTextdateien)
KV_SYSTEM_CONTROL(frm3SystemImport, systems::FileRowMarkers, LineGridZeile)
KV_SYSTEM_CONTROL(frm3SystemImport, QLineEdit, txtAktuelleTextDatei)
KV_SYSTEM_CONTROL(frm3SystemImport, QPushButton, cmdVorschauDateiInhalt)
KV_SYSTEM_CONTROL(frm3SystemImport, QPlainTextEdit, txtVorschauDateiInhalt)
KV_SYSTEM_CONTROL(frm3SystemImport, QPushButton, cmdVorschauDateiInhaltLöschen)
KV_SYSTEM_CONTROL(frm3SystemImport, QPushButton, cmdTextAusZwischenAblage)
KV_SYSTEM_CONTROL(frm3SystemImport, QPushButton, cmdÜbertragenInVorschauTabelle)
KV_SYSTEM_CONTROL(frm3SystemImport, systems::SystemEditorGrid, gridSystemEditor)
KV_SYSTEM_CONTROL(frm3SystemImport, QPushButton, cmdEditEinfügen)
KV_SYSTEM_CONTROL(frm3SystemImport, QPushButton, cmdEditLöschen)
KV_SYSTEM_CONTROL(frm3SystemImport, QPushButton, cmdSystemreihenVorschauLöschen)
KV_SYSTEM_CONTROL(frm3SystemImport, QPushButton, cmdÜbertragInEditorTabelle)
KV_SYSTEM_CONTROL(frm3SystemImport, QPushButton, cmdEditorBeenden)
KV_SYSTEM_CONTROL(frm3SystemImport, widgets::TextBox, txtAnzReihenSystemEditorVollständig)
KV_SYSTEM_CONTROL(frm3SystemImport, widgets::TextBox, txtAnzReihenSystemEditorUnvollständig)
KV_SYSTEM_CONTROL(frm3SystemImport, widgets::DataGrid, gridSystemreihenVorschau)
KV_SYSTEM_CONTROL(frm3SystemImport, QPushButton, cmdVorschauNachImportÜbertragen)
KV_SYSTEM_CONTROL(frm3SystemImport, widgets::DataGrid, gridSystemreihenImport)
KV_SYSTEM_CONTROL(frm3SystemImport, widgets::TextBox, txtSystemreihenImportAnzahlReihen)
KV_SYSTEM_CONTROL(frm3SystemImport, QPushButton, cmdSystemreihenImportLöschen)
KV_SYSTEM_CONTROL(frm3SystemImport, QPushButton, cmdImportSystemSpeichern)
KV_SYSTEM_CONTROL(frm3SystemImport, QSpinBox, txtAutorKZ)
KV_SYSTEM_CONTROL(frm3SystemImport, QPushButton, cmdGarantieTabelle)
KV_SYSTEM_CONTROL(frm3SystemImport, QPushButton, cmdBeenden)

// ---- system overview ----
KV_SYSTEM_CONTROLS(frm3SystemUebersicht, QRadioButton, optAnzeigeUmfang, "optAnzeigeUmfang%1")
KV_SYSTEM_CONTROLS(frm3SystemUebersicht, QCheckBox, chkSystemArt, "chkSystemArt%1")
KV_SYSTEM_CONTROLS(frm3SystemUebersicht, QRadioButton, optStrukturProzAbs, "optStrukturProzAbs%1")
KV_SYSTEM_CONTROL(frm3SystemUebersicht, systems::StepSpinBox, txtZWVon)
KV_SYSTEM_CONTROL(frm3SystemUebersicht, systems::StepSpinBox, txtZWBis)
KV_SYSTEM_CONTROL(frm3SystemUebersicht, systems::StepSpinBox, txtDWVon)
KV_SYSTEM_CONTROL(frm3SystemUebersicht, systems::StepSpinBox, txtDWBis)
KV_SYSTEM_CONTROL(frm3SystemUebersicht, QPushButton, txtZWVonCaption)
KV_SYSTEM_CONTROL(frm3SystemUebersicht, QPushButton, txtDWVonCaption)
KV_SYSTEM_CONTROL(frm3SystemUebersicht, QSpinBox, txtMaxGewinnRängeAnzeigen)
KV_SYSTEM_CONTROL(frm3SystemUebersicht, QLineEdit, txtAktuellerTipp)
KV_SYSTEM_CONTROL(frm3SystemUebersicht, QLineEdit, txtBasisSystem)
KV_SYSTEM_CONTROL(frm3SystemUebersicht, QLineEdit, txtAktuellesSystem)
KV_SYSTEM_CONTROL(frm3SystemUebersicht, QLabel, lblAktuellesSystem)
KV_SYSTEM_CONTROL(frm3SystemUebersicht, QLabel, lblSystemZWDWTipps)
KV_SYSTEM_CONTROL(frm3SystemUebersicht, QLabel, lblHinweisSystemDateien)
KV_SYSTEM_CONTROL(frm3SystemUebersicht, QLineEdit, txtTRStrukturAuswahl)
KV_SYSTEM_CONTROL(frm3SystemUebersicht, QLabel, lblStrukturFusszeile)
KV_SYSTEM_CONTROL(frm3SystemUebersicht, QPushButton, cmdTabelleOnOff)
KV_SYSTEM_CONTROL(frm3SystemUebersicht, QPushButton, cmdSystemLaden)
KV_SYSTEM_CONTROL(frm3SystemUebersicht, QPushButton, cmdGarantieTabelle)
KV_SYSTEM_CONTROL(frm3SystemUebersicht, QPushButton, cmdSystemLöschen)
KV_SYSTEM_CONTROL(frm3SystemUebersicht, QPushButton, cmdBeenden)
KV_SYSTEM_CONTROL(frm3SystemUebersicht, QPushButton, cmdSystemDrucken)
KV_SYSTEM_CONTROL(frm3SystemUebersicht, widgets::DataGrid, gridSystemDateien)
KV_SYSTEM_CONTROL(frm3SystemUebersicht, widgets::DataGrid, gridSystemreihen)
KV_SYSTEM_CONTROL(frm3SystemUebersicht, widgets::DataGrid, gridStruktur)
inline QMenu* mnuSystemDrucken(const frm3SystemUebersicht& w) { return cmdSystemDrucken(w)->menu(); }

// ---- guarantee ----
KV_SYSTEM_CONTROLS(frm3Garantie, widgets::OptionButton, optSystemOderTipp, "optSystemOderTipp_%1")
KV_SYSTEM_CONTROLS(frm3Garantie, widgets::CheckBox, chkSystemArt, "chkSystemArt_%1")
KV_SYSTEM_CONTROLS(frm3Garantie, widgets::OptionButton, optSortierungNach, "optSortierungNach_%1")
KV_SYSTEM_CONTROLS(frm3Garantie, widgets::OptionButton, optZusammenfassenAbRang, "optZusammenfassenAbRang_%1")
KV_SYSTEM_GROUP(frm3Garantie, widgets::OptionButton, optSystemOderTipp, 1, 2)
KV_SYSTEM_GROUP(frm3Garantie, widgets::OptionButton, optSortierungNach, 1, 5)
KV_SYSTEM_GROUP(frm3Garantie, widgets::OptionButton, optZusammenfassenAbRang, 0, 8)
KV_SYSTEM_CONTROL(frm3Garantie, widgets::DataGrid, gridSystemDateien)
KV_SYSTEM_CONTROL(frm3Garantie, widgets::DataGrid, gridGarantieTabelle)
KV_SYSTEM_CONTROL(frm3Garantie, widgets::DataGrid, gridGarantieFuss)
KV_SYSTEM_CONTROL(frm3Garantie, widgets::CheckBox, chkBereich)
KV_SYSTEM_CONTROL(frm3Garantie, widgets::CheckBox, chkBerechnungBegrenzen)
KV_SYSTEM_CONTROL(frm3Garantie, widgets::CheckBox, chkSystemeStapelberechnung)
KV_SYSTEM_CONTROL(frm3Garantie, QLineEdit, txtMaxGewinnRängeAnzeigen)
KV_SYSTEM_CONTROL(frm3Garantie, QLineEdit, txtAktuellesSystem)
KV_SYSTEM_CONTROL(frm3Garantie, QLineEdit, txtSystempfad)
KV_SYSTEM_CONTROL(frm3Garantie, QLabel, lblSystemZWDWTipps)
KV_SYSTEM_CONTROL(frm3Garantie, QLabel, lblTabellenkopf)
KV_SYSTEM_CONTROL(frm3Garantie, QLabel, lblHinweis)
KV_SYSTEM_CONTROL(frm3Garantie, QLabel, lblHinweisGarantieTabelle)
KV_SYSTEM_CONTROL(frm3Garantie, QLabel, lblHinweisSystemDateien)
KV_SYSTEM_CONTROL(frm3Garantie, QLabel, lblSystemlisteKopf)
KV_SYSTEM_CONTROL(frm3Garantie, QPushButton, txtVerzeichnisWechseln)
KV_SYSTEM_CONTROL(frm3Garantie, QPushButton, cmdTabelleOnOff)
KV_SYSTEM_CONTROL(frm3Garantie, QPushButton, cmdGarantieBerechnen)
KV_SYSTEM_CONTROL(frm3Garantie, QPushButton, cmdSystemDrucken)
KV_SYSTEM_CONTROL(frm3Garantie, QPushButton, cmdAbbrechen)
KV_SYSTEM_CONTROL(frm3Garantie, QPushButton, cmdBeenden)
KV_SYSTEM_CONTROL(frm3Garantie, widgets::ProgressBar, progBar)
inline QMenu* menuBerechnen(const frm3Garantie& w) { return cmdGarantieBerechnen(w)->menu(); }
inline QMenu* menuDrucken(const frm3Garantie& w) { return cmdSystemDrucken(w)->menu(); }

#undef KV_SYSTEM_CONTROL
#undef KV_SYSTEM_CONTROLS
#undef KV_SYSTEM_GROUP

} // namespace systemcontrols
