#pragma once
// Kracher and Bombe limits per prognosis type and outcome: the rules that keep a Kracher limit
// above its Bombe limit, the per-type standard values of the user settings, the reset menu and
// the stepping of the display option.

namespace predictions {

// Standard limits per type 1..6 and outcome 0 draw, 1 home, 2 away, from the bet type's user
// settings [Prognoseart A..F]. Missing keys take the values the user settings file writes
// for them (24, 15, 5,00, 10,00).
struct SurpriseDefaults {
    int kracherPercent[7][3] = {};
    int bombePercent[7][3] = {};
    double kracherQuote[7][3] = {};
    double bombeQuote[7][3] = {};
};
SurpriseDefaults readSurpriseDefaults();

// A Kracher percentage entered at or below the Bombe limit becomes one above it, then at most 30.
int kracherPercentLimit(int entered, int bombe);
// A Bombe percentage entered at or above the Kracher limit becomes one below it, then at least 0.
int bombePercentLimit(int entered, int kracher);

// The display option after `checked` (0 none, 1 tendencies, 2 percentages, 3 odds), cyclically;
// -1 (none checked) stays -1.
int nextDisplayOption(int checked);

} // namespace predictions

// Types iVonArt..iBisArt get their standard limits (no check of Kracher above Bombe).
void SPIELPLAN_Prozentgrenzwerte_Zurücksetzen(const predictions::SurpriseDefaults& d, int iVonArt, int iBisArt);
void SPIELPLAN_Quotengrenzwerte_Zurücksetzen(const predictions::SurpriseDefaults& d, int iVonArt, int iBisArt);

// Item 1..6 of the limit menu for the shown type iArt: asks, resets on Yes. True when reset;
// the window runs the evaluation whatever the answer.
bool runLimitsMenuItem(int iItem, int iArt, const predictions::SurpriseDefaults& d);
