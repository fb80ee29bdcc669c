#pragma once
// Logic of the system overview: the role of the window, the rows of the chosen system and
// its structure, the answer of a system selection and the guarantee request, deleting a
// system with its files. The rows view decodes the signs from the row numbers, so the
// overview never touches the row matrix of an open tip.
#include <QString>
#include <cstdint>
#include <vector>

#include "systems/system_list.h"

namespace systems {

// The tip role: the window that was active before is not the main window.
bool calledFromTip(const QString& sFormNameBefore);

// "VOLL102-05.TXT" in the folder BASEN of the program folder (sign symbols 1, draw, 2).
QString fullSystemBaseFile(int W);

// The signs of a system row of W ways (sign symbols of the bet type, draw as set).
QString rowSigns(std::int32_t nPosNr, int W);

// Loads the rows of a list row into g_SYSTEM_nReihenPosNr / g_SYSTEM_nAnzReihen and its
// structure into the structure arrays (counted when the INI holds none, then completed
// and stored beside a stored system). False (nothing loaded, a message shown) for a
// missing or damaged file.
bool loadSystemRows(const SystemListRow& row);

// The text of the system's key data as the overview shows it below its name.
QString systemText(const SystemListRow& row);

// True when the tip plan has ways and the row's two-ways or three-ways differ from them.
bool differsFromPlan(const SystemListRow& row);

// The answer of a selection: the selection record and the own-system count of the system
// information table.
void writeSelectionAnswer(const SystemListRow& row);

// The guarantee request for a list row.
void fillGuaranteeRequest(const SystemListRow& row);

// Deletes the .SYSTEM, .INI, .GAR, .TXT and .PDF files of a stored system; a full system
// has no files and nothing is deleted.
void deleteSystemFiles(const SystemListRow& row);

} // namespace systems
