#pragma once
// The chooser list of a prediction-table letter field: the six tables "A".."F" with their
// names, the letter being what goes into the field.

#include <QString>

class QLineEdit;

// Name of table 1..6: [Prognoseart X] "Bezeichnung" of the bet type's user settings, else
// the default name of the kind.
QString PROGNOSE_FUNC_sTabellenname(int iTab);

// Gives the field its drop-down list (two columns "PrognoseKZ" and "PrognoseText") when it
// has none yet; a list that is there stays as it is.
void PROGNOSE_Prognosetabellen_Liste_Füllen(QLineEdit* field);
