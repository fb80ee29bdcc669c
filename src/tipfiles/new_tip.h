#pragma once
// A new tip's name: the fixture list of this week made sure of (German bet types), a
// name proposed from the newest fixture lists, confirmed in the save dialog; and the small
// displays of the current tip's file (the file frame of the tip window, the file labels,
// a folder path shortened for display).
#include <QString>
#include <functional>

class QWidget;

namespace tipfiles {

// Opens the fixture-list window for the manual entry of a new list (installed by the
// program; the window lives above this folder). Without it the choice does nothing more.
void setManualFixtureEntry(std::function<void()> open);

// The proposal without its folder, and the fixture list that belongs to it (empty when
// none): what the new tip is named after, from the fixture lists at hand and today.
struct NameProposal {
    QString name;
    QString fixtureList;
};
NameProposal newTipProposal();

// The label texts of the tip's file information.
struct FileInfo {
    QString name;
    bool nameBold = true;
    QString asOf, date, time, location, locationTip;
};
FileInfo fileInfo();

// The folder of a file as the system writes it, shortened for a label of `maxLength`
// characters in the stored form's manner.
QString shownFolder(const QString& path, int maxLength);

} // namespace tipfiles

// Makes sure of this week's fixture list, proposes a name and lets the user confirm it;
// on success the current tip is the chosen (not yet existing) file. Creates no file.
void TIPPDATEI_Neuen_Tipp_Anlegen();
QString TIPPDATEI_FUNC_sDateiDialogNeuerTipp(const QString& sVorschlag);

// The file labels of a window, by name.
void TIPPDATEI_Dateiinfo_Anzeigen(QWidget* oForm);

// The display form of a folder path: folders elided from the left ("\..") while too long.
QString TIPPDATEI_FUNC_sPfadKürzen(const QString& sPfad, int iMaxLänge);
