#pragma once
// What the tip overview shows and checks, apart from its window: the list row of a stored
// tip, the basis text, the captions that depend on the selection, and the games check.
#include "widgets/column_key.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tipfiles {

// The column keys of the list, in order (the running number is the fixed column).
const std::vector<widgets::ColumnKey>& overviewColumns();

struct OverviewRow {
    QStringList cells;  // one per column of overviewColumns()
    QString basisTip;   // tooltip of the basis cell
};

// The row of the tip sFolder + sFile (a ".TIPP" name): its settings sections are read into
// the tip's settings values (the list uses them as scratch), a missing section gives the
// readers' defaults. False when the file has gone meanwhile.
bool overviewRow(const QString& sFolder, const QString& sFile, OverviewRow& row);

// The basis cell for a basis kind, guarantee and origin, and its tooltip.
QString basisCell(int iArt, int iGarantie, const QString& sUrsprung, QString& sTip);

// "NAME", "NAME und eine weitere Datei", "NAME und 2 weitere Dateien".
QString selectionText(const QString& sFirst, int n);
// "Tippdatei löschen" or "n Tippdateien löschen".
QString deleteCaption(int n);

// The listing folder of a tip path: its folder, or the bet type's default tips folder.
QString overviewFolder(const QString& sTipp);

} // namespace tipfiles

// The tip's games (banks + two-ways + three-ways) against the bet type's; a German message
// and false when they differ.
bool TIPPUEBERSICHT_FUNC_logSpielanzahl_Prüfen();
