#pragma once
// Small operations shared program-wide: folders, number symbols of the process, a number
// reader that follows them, colours and a banded window background, window icon and
// style, key sending, file delete, pause, rotated text, the component check, a probe
// whether a file can be written, a string sort, a fast replace and a string swap.

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <Qt>

#include <optional>
#include <span>
#include <vector>

class QDate;
class QPainter;
class QWidget;

// ---- folders ----
// The folder of the system and of its libraries, each ending in "\".
QString API_FUNC_sWindowsOrdner();
QString API_FUNC_sSystemOrdner();

// ---- number symbols of the process (the user's system settings are never changed) ----
// Sets decimal symbol and thousands separator; the system flag makes no difference here.
bool API_FUNC_logTrennzeichen_Setzen(const QString& sDezimalzeichen, const QString& sTausenderzeichen,
                                     bool logSystem = false);
QString API_FUNC_sDezimalzeichen();   // "," after the start-up switch
QString API_FUNC_sTausenderzeichen(); // "." after the switch; "" when numbers are not grouped
// A number typed with the symbols in force: "1.234,50 €" gives 1234.5, "12,5%" 12.5, no digits 0.
double API_FUNC_dWert_Aus_Text(const QString& sText);

// ---- colours (0x00BBGGRR) ----
int API_FUNC_iRotAnteil(int lFarbe);
int API_FUNC_iGruenAnteil(int lFarbe);
int API_FUNC_iBlauAnteil(int lFarbe);

namespace core {
struct GradientBand {
    QRect rect;
    QColor color;
};
// The bands of the background gradient for a client area of w x h pixels, in drawing
// order (the last entry fills the remaining edge with the last colour).
std::vector<GradientBand> gradientBands(int w, int h, int lFarbeA, int lFarbeB, int iRichtung, int iBaender);
// Band count for a colour depth: 64 for 4 or 8 bits, 32 for 15, 256 for 16, 24 and 32, else 64.
int gradientBandCount(int iFarbtiefe);
} // namespace core

// Paints the window's background with a gradient from colour a (top/left) to colour b
// (bottom/right); direction 1 = top to bottom, else left to right.
void API_Farbverlauf_Zeichnen(QWidget* frm, int lFarbeA, int lFarbeB, int iRichtung);

// ---- windows ----
// Gives the window and the top of its owner chain the program icon `sIconName` ("A00").
void API_Fenster_Icon_Setzen(QWidget* frm, const QString& sIconName = QStringLiteral("A00"));
void API_Fenster_MinMax_Entfernen(QWidget* frm);

// ---- keys ----
namespace core {
struct KeyStroke {
    int key = 0;                          // Qt::Key
    Qt::KeyboardModifiers modifiers;      // modifiers held for the key
    QString text;                         // the character it types, if any
    bool operator==(const KeyStroke&) const = default;
};
// The keys of a key text: "{ENTER}", "{F10}", "+" (Shift alone), "%" (Alt), "^" (Ctrl), characters.
std::vector<KeyStroke> keyStrokes(const QString& sTasten);
} // namespace core
// Sends the keys of the text to the widget that has the keyboard focus.
void API_Tasten_Senden(const QString& sTasten);

// ---- files ----
// Deletes a file or the files matching a pattern ("*", "?" in the last component) without
// asking. Allow undo moves them to the trash. An empty path, or a plain path that names no
// file, gives false without touching anything; a pattern that matches nothing gives false.
// A pattern only ever deletes files directly in its folder, and only inside the program
// folder (false for any file outside). The other flags ask for displays this program does
// not show.
bool API_FUNC_logDateien_Loeschen(const QString& sPfad, bool logUndo = false, bool logFortschritt = false,
                                  bool logBestaetigen = false, bool logEinfacherFortschritt = false,
                                  bool logFehlerAnzeigen = false, QWidget* owner = nullptr,
                                  bool* logAbgebrochen = nullptr);
// The same for several paths or patterns; a path that names no file is skipped. True when
// every deletion succeeded.
bool API_FUNC_logDateien_Loeschen(const QStringList& sPfade, bool logUndo = false, bool logFortschritt = false,
                                  bool logBestaetigen = false, bool logEinfacherFortschritt = false,
                                  bool logFehlerAnzeigen = false, QWidget* owner = nullptr,
                                  bool* logAbgebrochen = nullptr);

// Pauses through the clock (tests advance a manual clock instead of sleeping).
void API_Warten(int lMillisekunden);

// True (after telling the user) when the file cannot be opened for writing; it is created
// or emptied by the probe, so use it only on a file about to be written anew.
bool API_FUNC_logDatei_In_Verwendung(const QString& sPfad);

// True when the component is present and dated on or after the required day; otherwise
// a message and false. The control kit is built into the program, so its components are
// dated by the program file.
bool API_FUNC_logKomponenteAktuell(const QString& sDateiname, const QDate& dtErforderlich);
namespace core {
// The date check of a component file at a given path (the message names `sDateiname`).
bool componentFileCurrent(const QString& sPfad, const QString& sDateiname, const QDate& dtErforderlich);
} // namespace core

// ---- text ----
void API_Strings_Tauschen(QString& s1, QString& s2);

// Draws text at (x, y) (its top-left corner, in the painter's coordinates) turned
// counter-clockwise by the angle in degrees; missing font values keep the painter's.
void API_Text_Gedreht_Ausgeben(QPainter& dev, double x, double y, double dWinkel, const QString& sText,
                               std::optional<double> dGroesse = std::nullopt,
                               std::optional<bool> logFett = std::nullopt,
                               std::optional<bool> logKursiv = std::nullopt,
                               std::optional<bool> logUnterstrichen = std::nullopt,
                               const QString& sSchriftart = QString());

// Sorts the range [first, last] ascending without regard to case; -1 means the array's bound.
void API_StringArray_Sortieren(std::span<QString> sArray, int iErster = -1, int iLetzter = -1);
void API_StringArray_Sortieren(QStringList& sArray, int iErster = -1, int iLetzter = -1);

// Replaces the occurrences of the search text from the start position (1-based) on,
// at most `lAnzahl` of them (-1: all); compare mode 1 ignores case.
QString API_FUNC_sErsetzen(const QString& sText, const QString& sSuchen, const QString& sErsetzen,
                           int lStart = 1, int lAnzahl = -1, int iVergleich = 0);
