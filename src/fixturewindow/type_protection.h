#pragma once
// The prognosis types of the fixture-list window: the texts cut from a type's name, the
// captions that follow the shown type, and the download protection of one type (its
// questions and the user settings key that stores it).
#include <QString>

namespace fixturewindow {

// "[A]", the bracketed letter of type t (1..6).
QString bracketedLetter(int t);
// The designation alone: the type's name from its fifth character.
QString designation(int t);

// The caption of the protection switch and of the frame around the input grids.
QString protectionButtonCaption(int t, bool isProtected);
QString protectionFrameCaption(bool isProtected);

// The stored protection of type t: [Prognoseart X] "Prognoseschutz" of the user settings.
bool typeProtected(int t);

// Asks to lift or to set the protection of type t (type A of a German bet type asks twice);
// on Yes stores the new state. Returns the state after the questions.
bool switchTypeProtection(int t, bool isProtected);

} // namespace fixturewindow
