#pragma once
// What a message box shows and what it answers: the button codes of the box, the request
// and the answer. The program's texts come from above; the kit only shows them.
#include <QString>

// ---- button codes (buttons argument) and results ----
inline constexpr int vbOKOnly = 0;
inline constexpr int vbOKCancel = 1;
inline constexpr int vbYesNoCancel = 3;
inline constexpr int vbYesNo = 4;
inline constexpr int vbFehlerHinweis = 6;   // error notice whose answer nobody evaluates
inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;
inline constexpr int vbDefaultButton2 = 256;
inline constexpr int vbDefaultButton3 = 512;
// Escape (and the box's close button) answers a question with its safe answer: "Nein" on a
// Yes/No question, "Abbrechen" where the box has it. A question whose "Nein" (or "Abbrechen")
// deletes, empties or throws away says which answer is safe instead:
inline constexpr int vbEscapeJa = 0x2000;      // "Ja" changes nothing
// Every button changes something: Escape and the close button answer vbCancel, which the caller
// takes as changing nothing.
inline constexpr int vbEscapeNothing = 0x8000;

inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

namespace widgets {

// The code of the button a box of these button codes has as its default: the answer of Return
// and of a countdown that runs out.
int defaultButtonOf(int buttons);
// The code Escape answers a box of these button codes with (vbCancel also where the box has no
// such button: vbEscapeNothing); 0 when Escape answers nothing.
int escapeButtonOf(int buttons);

// Everything a box shows. `key` is the catalogue key when the text came from the catalogue.
struct MessageRequest {
    QString key;
    QString text;
    int buttons = vbOKOnly;
    QString title;              // as shown (two leading blanks)
    QString helpFile;
    int helpContext = 0;
    bool showCheckBox = false;
    QString checkBoxCaption;
    int checkBoxOption = -2;    // passed through; the box always opens with the check box clear
    int countdownSeconds = 0;   // when it runs out the box answers with its default button
    QString picture;            // image file shown beside the text; empty for none
    QString countdownCaption;   // "#sec#" stands for the remaining seconds; empty: no caption
    // Own captions of the Yes, No and Cancel buttons; an empty one keeps "Ja", "Nein", "Abbrechen".
    QString yesCaption, noCaption, cancelCaption;
};

struct MessageAnswer {
    int button = vbOK;
    int checkBox = 0;           // 1 ticked, 0 not
};

} // namespace widgets
