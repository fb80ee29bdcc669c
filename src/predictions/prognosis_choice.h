#pragma once
// The prognosis choice of a window: which prediction table an option and a table letter
// name, the letters offered by the table chooser, and the information box about the
// prediction a tip was made with.
#include <QString>
#include <QStringList>

namespace predictions {

// Table number 0..13 of a choice: option 1 the tendencies (13), option 2 a percentage
// table (the letter, 1 when the letter is outside 1..6), option 3 an odds table (letter
// + 6, 7 when outside), any other option 0.
int choiceTable(int option, int letter);

// What a table-letter field shows after an option was chosen, and the choice it gives.
struct TablePreset {
    QString fieldText; // the letter shown ("" for options without a table)
    bool enabled = false;
    int letter = 0;
    int table = 0;
};
// Options 2 and 3 take the letter of the field or, when it is empty, the preferred table
// of the program settings; other options empty and disable the field.
TablePreset presetTable(int option, const QString& fieldText);

// The six rows of the table chooser: the letter, a tab, the table's name.
QStringList tableChooserRows();

// The text of the information box for a tip made with the prediction option `option`.
QString prognosisInfoText(int option);

} // namespace predictions

// The information box about the tip's prediction. Mode below 1: always shown; otherwise
// only while the program settings do not ask to leave it out, with the check box that asks so.
void PROGNOSE_Prognosehinweis_Anzeigen(int iModus);
