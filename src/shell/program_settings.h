#pragma once
// The program settings file <program folder>\INI\KelvoraIII.INI: the general settings of the
// installation and the program-wide values read from it at every activation of the main window.

#include "core/program_settings_values.h"

#include <QString>

// Reads the general settings into the values of core/program_settings_values.h. When the file is missing or no initials
// were entered yet, it shows the message, opens the general-settings window and returns
// without reading anything.
void MAIN_Generelle_Einstellungen_Einlesen();

// The base-tip letters and both label tables (part of the reader above, testable alone).
void setBaseTipSignsAndFilterNames(bool logABC, const QString& sRemis);

// Reads the preferred stake (user settings of the bet type), prediction kind and distribution.
void USER_Bevorzugte_Einstellungen_Einlesen();
