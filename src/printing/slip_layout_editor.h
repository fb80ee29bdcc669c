#pragma once
// The slip-layout window's rules without widgets: the texts beside its inputs, the state of a
// layout's marker, the check that refuses a damaged stored layout, the positions it shows and
// the test slip it prints.
#include "printing/slip_deck.h"

#include <QString>

#include <memory>

class QWidget;

namespace printing {

// The first opening of either slip window creates the user layouts from the bet type's
// standard slips and says so; false when they could not be stored (the slip windows then
// cannot print and close with tellSlipPrintingImpossible()).
bool createSlipLayoutsAndTell();
void tellSlipPrintingImpossible();
// The federal states to choose from ("<kein Bundesland>" alone for a foreign bet type).
QStringList slipStateChoices();
// The questions and notes both slip windows share.
bool askReadStandardValues();
bool askDiscardChanges();
void tellLabelFilledIn();

// Layout n of the current state as both slip windows use it, checked once where it is read: a
// damaged layout is told in one message that names the file, the reason and `instead` (what
// the window does now), and the state's standard takes its place when that is sound (else a
// layout without a slip). The file is not changed.
StoredSlipLayout readCheckedSlipLayout(int n, const QString& instead, bool* damaged = nullptr);
// The state's standard layout when it is sound, else a layout without a slip.
StoredSlipLayout soundStandardLayout();
// "Standardwerte einlesen": copies the state's standard into user layout n; a damaged standard
// is told and copies nothing (false).
bool copyStandardLayout(int n);

// A layout's print settings as both slip windows show them. A printer text that is empty or
// begins with "Hier" becomes the general settings' slip printer ([DRUCKEN] "Drucker
// Tippscheine"), and when that is not set either, the current printer. Unless [DRUCKEN]
// "Keine Voreinstellung Scheinnummer" is set, the slip number is printed with the general
// settings' "Scheintext" or the tip's name (`tipName`, ".TIPP" removed, cut to "Dateiname
// Maximal-Stellen"); when it is set, the layout's slip-number keys decide.
SlipPrintSettings presetPrintSettings(SlipPrintSettings st, const QString& tipName);

// The key of a layout's label in [TIPPSCHEIN-DRUCK]: "Layout Hinweis <cc>-<BL>-<n>".
QString layoutLabelKey(const QString& countryCode, int state, int n);

// The slips can go to `printer`: the PDF entry or a printer of this PC with exactly that name.
// Otherwise "Druckerproblem" tells that none is chosen (empty name) or that it was not found,
// and the result is false; the caller puts the focus on the printer field.
bool slipPrinterFound(const QString& printer, const QString& pdfEntry);
// Ends a slip print's document. When the printer cannot start (or the PDF file cannot be
// written), "Kein Druck möglich!" tells so and the result is false.
bool slipPrintEnded(platform::PrintTarget& target, const QString& printer, const QString& pdfEntry);
// The target of a slip print: the named printer, or a PDF file asked for under `pdfName`
// when the printer is the PDF entry. Null when nothing can be printed (after the message of
// slipPrinterFound, or when no file was chosen).
std::unique_ptr<platform::PrintTarget> openSlipTarget(QWidget* owner, const QString& printer, const QString& pdfEntry,
                                                      const QString& document, const QString& pdfName);

// "Entf. Spiel 1-<n>" / "Strecke Spiel 1-<n>" with the count as typed.
QString gamesSpanCaption(const QString& countText);
QString gamesSpanUnit(const QString& countText);
// "Entf. Tipp 1-<n>", halved (decimal comma) when a second block lies below the first;
// the width correction's unit text "Strecke Tipp 1-<n>" is never halved.
QString fieldsSpanCaption(int fields, bool verticalBlock);
QString fieldsSpanUnit(const QString& countText);

// The description beside the sign input of an extra box: "unterhalb <f>. Tippfeld bei
// Tippkz. '<s>'", or "Nicht ausgewählt" for tip field 0.
QString boxReference(const QString& fieldText, const QString& signText, int field);
// One of the seven tip-field inputs names a field beyond `fields`.
bool boxBeyondFields(const tScheinLayout& layout, int fields);

// The per-layout marker: hidden (as the standard), reset (differs from it) or save (unsaved).
enum class LayoutMarker { Hidden, Reset, Save };
LayoutMarker layoutMarker(bool unsaved, bool equalsStandard);

// The positions the window shows: computed where not typed by hand, without fine-tuning.
SlipPositionResult editorPositions(const tScheinLayout& layout, const SlipPositions& shown, bool superGameGap);

// The hint before a test print. `place` is the federal state (German bet type) or the
// country ("der Schweiz" for CH); `fieldsText` the number of tip fields as typed.
struct TestPrintHint {
    QString printer;
    QString place;
    bool german = true;
    bool atLeftEdge = false;
    bool upright = true; // fed with the short side first ("senkrecht")
    bool turned = false;
    QString fieldsText;
    // The slip-printing window's advice says "Tippfelder" where the layout window's says "Tippfeldern".
    bool slipWindow = false;
};
QString testPrintHintText(const TestPrintHint& h);
// The advice before a test print unless switched off in the program INI ("Hinweis vor
// Probedruck"); its tick switches it off. True when the test print goes ahead.
bool testPrintAgreed(const TestPrintHint& h);

// The test slip: every box of every tip field, all six extra boxes and the slip-number line
// `numberText` (in the colour of job.number; empty: none). Empty when drawn, else the
// parameter error (nothing drawn).
SlipPageResult drawTestSlip(platform::PrintTarget& target, SlipJob job, const QString& numberText);
// Tells the parameter error a slip met (unless `tell` is false and the slip was drawn all the
// same); true when the slip was drawn.
bool slipPageDrawn(const SlipPageResult& page, bool tell = true);

} // namespace printing
