#pragma once
// The prediction-table letter field ("A".."F") of every window that offers one: its chooser
// list of the six tables with their names, its pre-selection for a prediction kind, and the
// field's behaviour as a drop-down (list filled on the focus, F4 / Alt+Down open it).

class QLineEdit;

// Gives the field its drop-down list (two columns "PrognoseKZ" and "PrognoseText": the
// letters with [Prognoseart X] "Bezeichnung" of the bet type's user settings, else the
// default names) when it has none yet; a list that is there stays as it is.
void PROGNOSE_Prognosetabellen_Liste_Füllen(QLineEdit* field);

// Pre-selects the field for prediction kind iOption (0 none, 1 official tendencies,
// 2 percentages, 3 bookmaker odds): fills its list when empty; kinds 2 and 3 enable it and
// keep its letter or, when it is empty, take the preferred table of the program settings;
// every other kind empties and disables it (letter 0). iTabNr is the table number of the
// choice (13 for kind 1, the letter for kind 2, the letter + 6 for kind 3, 0 otherwise).
void PROGNOSE_Prognosetabelle_Vorbelegen(QLineEdit* field, int iOption, int& iTabBuchstabe, int& iTabNr);

namespace predictions {

// Makes a text box a table-letter field: one of "A".."F" in upper case, its list filled
// when it gets the focus, F4 and Alt+Down open the list.
void makeTableLetterField(QLineEdit* field);

} // namespace predictions
