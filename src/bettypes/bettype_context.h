#pragma once
// The bet-type loader: builds the values of core/bettype_values.h.

#include "core/bettype_values.h"

class QWidget;

// Builds the whole bet-type context from the program settings file, the bet-type master file
// and the user settings file of the bet type. The main window's
// MAIN_Aktuelle_Wettartparameter_Einlesen_Und_Aufbauen calls it; `owner` is the window
// that owns the message boxes.
void buildBetTypeContext(QWidget* owner);

// The pure part of the context (no files, no messages): code, main games, colours, signs,
// sign combinations, removal-code vocabulary, weight differences, row counts.
// Expects g_WETTART_sLandKZ, g_WETTART_iAnzSpiele and the draw symbol.
void setDerivedBetTypeValues(const QString& sRemissymbol);

namespace bettypes {

// Builds the full variation of n games for the loader; the row engine, which lies above the
// bet types, is installed here at start-up. Without one the loader builds no rows.
using FullVariationBuilder = bool (*)(int iAnzSpiele);
void setFullVariationBuilder(FullVariationBuilder builder);
FullVariationBuilder& fullVariationBuilder();

// Provides the league folder's files and loads the league and club directories once the
// folder is known; the fixture-list area, above the bet types, installs it at start-up.
using LeagueLoader = void (*)();
void setLeagueLoader(LeagueLoader loader);
LeagueLoader& leagueLoader();

} // namespace bettypes
