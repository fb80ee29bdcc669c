/*
 * Moves general settings between an INI file and the controls of a settings window, driven by one
 * table. Each row names a section, a key, the kind of value, the object name of its control and
 * the value to use when the key is missing. Callers walk the rows through keys() and pass them one
 * at a time to readKey() or writeKey(), together with the window and the file's path P. Rows of
 * kind Special are listed but pass through both functions untouched, so their transfer is up to
 * the caller.
 */
#include "shell/general_settings_keys.h"

#include "core/ini_access.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace shell::generalsettings {

namespace {

// Handed to each INI read below as its last argument; the write calls take no such size.
constexpr int kBuffer = 2048;

// A missing key shows what the program actually does without it: the archive switches,
// the rounding and the quick mode are off for the readers of these keys, so the window
// shows them off too (and does not write them on unasked).
constexpr Key kKeys[] = {
    {"DRUCKEN", "Drucker Tippscheine", Kind::Special, "txtDruckerTippscheine", ""},
    {"DRUCKEN", "Drucker Tipplisten", Kind::Special, "txtDruckerTipplisten", ""},
    {"DRUCKEN", "Keine Voreinstellung Scheinnummer", Kind::Boolean, "optDruckScheinNummer0", "0"},
    {"DRUCKEN", "Text und Scheinnummer drucken", Kind::Boolean, "optDruckScheinNummer1", "0"},
    {"DRUCKEN", "Dateiname und Scheinnummer drucken", Kind::Boolean, "optDruckScheinNummer2", "-1"},
    {"DRUCKEN", "Scheintext", Kind::Text, "txtScheinNr", ""},
    {"DRUCKEN", "Dateiname Maximal-Stellen", Kind::Integer, "txtMaxStellenDateiname", "30"},
    {"DRUCKEN", "Hinweis vor Probedruck", Kind::CheckBox, "chkHinweisVorProbedruck", "1"},
    {"DRUCKEN", "Hinweis vor Tippscheindruck", Kind::CheckBox, "chkHinweisVorTippscheindruck", "1"},
    {"DRUCKEN", "Seriendruck-Ende Anzeige Sekunden", Kind::Integer, "txtScheindruckEndeSekunden", "20"},
    {"WETTART", "Sortierung alphabetisch", Kind::Boolean, "optWASortierung1", "0"},
    {"WETTART", "Sortierung zuletzt verwendet", Kind::Boolean, "optWASortierung2", "-1"},
    {"WETTART", "Im Menü nicht anzeigen", Kind::Special, "gridWettarten", ""},
    {"SPIEL-PLAN", "Aktualität manuell", Kind::Boolean, "optSPAutomatik1", "0"},
    {"SPIEL-PLAN", "Aktualität automatisch", Kind::Boolean, "optSPAutomatik2", "-1"},
    {"SPIEL-PLAN", "Grossschrift", Kind::CheckBox, "chkGrossschrift", "0"},
    {"SPIEL-PLAN", "Floskelautomatik", Kind::CheckBox, "chkFloskelautomatik", "1"},
    {"SPIEL-PLAN", "Abschlag berücksichtigen", Kind::CheckBox, "chkAbschlagBerücksichtigen", "1"},
    {"SPIEL-PLAN", "Hinweis Spielplan anzeigen", Kind::CheckBox, "chkHinweisSpielplan", "1"},
    {"SPIEL-PLAN", "Hinweis Spielplan eingeben", Kind::CheckBox, "chkHinweisSpielplanErfassung", "1"},
    {"SPIEL-PLAN", "Hinweis Spielplan-Download anzeigen", Kind::CheckBox, "chkHinweisSpielplanDownload", "1"},
    {"SPIEL-PLAN", "Spielplan ArchivToTipp Automatik", Kind::CheckBox, "chkSpielPlanArchivToTippAutomatik", "0"},
    {"SPIEL-PLAN", "Spielplan ArchivToTipp", Kind::CheckBox, "chkSpielPlanArchivToTipp", "0"},
    {"SPIEL-PLAN", "Spielplan TippToArchiv", Kind::CheckBox, "chkSpielPlanTippToArchiv", "0"},
    {"SPIEL-PLAN", "Grundtipp-Regelung für NULL", Kind::CheckBox, "chkNullAlsGrundtipp", "0"},
    {"SPIEL-PLAN", "Prognosedatum anzeigen", Kind::CheckBox, "chkPrognoseDatumAnzeigen", "1"},
    {"SPIEL-PLAN", "Spielergebnis nicht färben", Kind::Boolean, "optSpielErgebnisEinfärben0", "0"},
    {"SPIEL-PLAN", "Spielergebnis Schrift färben", Kind::Boolean, "optSpielErgebnisEinfärben1", "0"},
    {"SPIEL-PLAN", "Spielergebnis Hintergrund färben", Kind::Boolean, "optSpielErgebnisEinfärben2", "-1"},
    {"ALLGEMEIN", "Hinweis Tipp-Neuanlage anzeigen", Kind::CheckBox, "chkHinweisNeuanlage", "1"},
    {"ALLGEMEIN", "Namensvorschlag JJJJ-WW-INITIALEN", Kind::CheckBox, "chkInitialen", "1"},
    {"ALLGEMEIN", "Namensvorschlag Initialen-Text", Kind::Special, "txtInitialen", "INITIALEN"},
    {"ALLGEMEIN", "Tipp-Plan Vorschlag Neuanlage", Kind::CheckBox, "chkTippplanVorschlagNeuanlage", "1"},
    {"ALLGEMEIN", "Bevorzugtes Basissystem", Kind::Special, "optBevorzugtesBasissystem", "1"},
    {"ALLGEMEIN", "Bevorzugter Garantierang", Kind::Special, "txtBevorzugterGarantieRang", "1"},
    {"ALLGEMEIN", "Bevorzugte Prognoseart", Kind::Special, "optBevorzugtePrognArt", "0"},
    {"ALLGEMEIN", "Bevorzugte Prognosetabelle", Kind::Special, "txtBevorzugtePrognTab", "1"},
    {"ALLGEMEIN", "Dreiwegsprung", Kind::CheckBox, "chkDreiwegsprung", "1"},
    {"ALLGEMEIN", "Hinweis Tipp-Bearbeitung anzeigen", Kind::CheckBox, "chkHinweisBearbeitenAnzeigen", "1"},
    {"ALLGEMEIN", "Bearbeitung sofort freigeben", Kind::CheckBox, "chkBearbeitungSofortFreigeben", "0"},
    {"ALLGEMEIN", "Anzahl Dateien Tipphistory", Kind::Integer, "txtTippHistory", "20"},
    {"ALLGEMEIN", "Wechselsequenz voreinstellen", Kind::CheckBox, "chkWechselSeq", "1"},
    {"ALLGEMEIN", "Hinweis Separierung anzeigen", Kind::CheckBox, "chkSQHinweisSeparierung", "1"},
    {"ALLGEMEIN", "Differenzenfilter Schnellmodus", Kind::CheckBox, "chkDFSchnellmodus", "0"},
    {"ALLGEMEIN", "WP Kürzungsziel Abw/Abd", Kind::Special, "optZKBrevalonKriterium", "0"},
    {"ALLGEMEIN", "Filtererfolg-Anzeige Sekunden", Kind::Integer, "txtFilterErfolgSekunden", "5"},
    {"ALLGEMEIN", "WP", Kind::Special, "zkParameter", ""},
    {"ALLGEMEIN", "A-B-C", Kind::Boolean, "optGrundtippSymbole1", "-1"},
    {"ALLGEMEIN", "G-A-Ü", Kind::Boolean, "optGrundtippSymbole2", "0"},
    {"ALLGEMEIN", "Mehrere Instanzen zulassen", Kind::CheckBox, "chkKV3MehrfachStart", "0"},
    {"ALLGEMEIN", "ToolTipps anzeigen", Kind::CheckBox, "chkToolTippsAnzeigen", "1"},
    {"ALLGEMEIN", "WQ Rundung", Kind::CheckBox, "chkWQRundung", "0"},
    {"DARSTELLUNG", "Menü Grafiken klein", Kind::Boolean, "optButtonSize0", "0"},
    {"DARSTELLUNG", "Menü Grafiken mittel", Kind::Boolean, "optButtonSize1", "0"},
    {"DARSTELLUNG", "Menü Grafiken groß", Kind::Boolean, "optButtonSize2", "0"},
    {"DARSTELLUNG", "Menü Grafiken maximal", Kind::Boolean, "optButtonSize3", "-1"},
    {"DARSTELLUNG", "Menü in Fettschrift", Kind::CheckBox, "chkFettschrift", "0"},
    {"DARSTELLUNG", "Menü Schriftgröße", Kind::Special, "txtFontsize", "12"},
    {"DARSTELLUNG", "Menü in blauer Farbe", Kind::Boolean, "optCoolbarColor1", "-1"},
    {"DARSTELLUNG", "Menü in grüner Farbe", Kind::Boolean, "optCoolbarColor0", "0"},
    {"DARSTELLUNG", "Treffer färben", Kind::CheckBox, "chkTrefferFärben", "1"},
    {"DARSTELLUNG", "Rangfolge färben", Kind::CheckBox, "chkRangfolgeFärben", "1"},
    {"FILTER-VERHALTEN", "FILTERKONTROLLE_Durchführen deaktivieren", Kind::CheckBox, "chkFilterKontrolle", "0"},
    {"FILTER-VERHALTEN", "Filtererfolge erst bei Blockende anzeigen", Kind::CheckBox, "chkAnzeigeBeiBlockEnde", "0"},
    {"SPEICHERUNG", "Reihenanzahl einsetzen", Kind::CheckBox, "chkSpeichernUnterReihenanzahl", "0"},
    {"SPEICHERUNG", "Trenntext vor Reihenanzahl", Kind::Text, "txtSpeichernUnterTrenntext", ""},
};

// Section names, keys and control names contain umlauts, as in "Menü Schriftgröße" or
// "chkTrefferFärben". Read as Latin-1, each umlaut would become two characters and neither the key
// nor the control would be found.
QString u(const char* s) { return QString::fromUtf8(s); }

// Searches the window's children at any depth for the object name and the type T together. A
// renamed control or one of another type gives null, and the callers then skip the row without a
// message, so a control's name and its table row must be changed together.
template <class T>
T* control(QWidget* window, const Key& k)
{
    return window->findChild<T*>(u(k.control));
}

} // namespace

// The span views a constant array with static storage, so it stays valid for the whole run and
// copies nothing. The rows come in table order, which matters for radio buttons: see readKey().
std::span<const Key> keys() { return kKeys; }

// Fills one control from the file. The missing value is kept as text in the table and converted
// here to suit the row's kind.
void readKey(QWidget* window, const Key& k, const QString& P)
{
    const QString s = u(k.section), n = u(k.key), d = u(k.missingValue);
    switch (k.kind) {
    case Kind::Boolean:
        // A radio button is only switched on, never off; Qt clears the others of an exclusive
        // group itself. With none of the three slip-number keys in the file, the missing values
        // "0", "0" and "-1" give false, false and true, so optDruckScheinNummer2 is selected. If
        // the file holds true for two buttons of one group, the row read last wins, and if it
        // holds true for none, the group keeps the selection it had.
        if (auto* o = control<QRadioButton>(window, k); o && INI_FUNC_logGetBoolean(s, n, d == QLatin1String("-1"), P, kBuffer))
            o->setChecked(true);
        break;
    case Kind::CheckBox:
        // Any value other than 0 ticks the box, so a stored 2 shows as ticked and is written back
        // as 1. A missing value of "1" ticks it as well.
        if (auto* c = control<QCheckBox>(window, k))
            c->setChecked(INI_FUNC_iGetCheckBox(s, n, d.toInt(), P, kBuffer) != 0);
        break;
    case Kind::Integer:
        // The value passes through an int, so the field shows plain digits: without its key,
        // txtMaxStellenDateiname receives 30 and shows "30".
        if (auto* t = control<QLineEdit>(window, k))
            t->setText(QString::number(INI_FUNC_iGetInteger(s, n, d.toInt(), P, kBuffer)));
        break;
    case Kind::Text:
        // Text goes into the field as the INI read returns it, with no conversion or trimming
        // here.
        if (auto* t = control<QLineEdit>(window, k))
            t->setText(INI_FUNC_sGetString(s, n, d, P, kBuffer));
        break;
    // The control is not touched, and the row's missing value is not applied here either: the "12"
    // of txtFontsize has an effect only if the caller uses it.
    case Kind::Special:
        break;
    }
}

// The counterpart of readKey() with the same control lookup. The missing value plays no part: a
// row whose control exists is written even when its value equals that default.
void writeKey(QWidget* window, const Key& k, const QString& P)
{
    const QString s = u(k.section), n = u(k.key);
    switch (k.kind) {
    case Kind::Boolean:
        // The off state is written too. After a change from small to medium menu pictures,
        // optButtonSize0 must store false as optButtonSize1 stores true; otherwise two keys of the
        // group would read as true next time. So a caller has to write all rows of a group, not
        // just the selected one.
        if (auto* o = control<QRadioButton>(window, k))
            INI_SetBoolean(s, n, o->isChecked(), P);
        break;
    case Kind::CheckBox:
        // Stored as 1 or 0, which readKey() turns back into ticked or not.
        if (auto* c = control<QCheckBox>(window, k))
            INI_SetCheckBox(s, n, c->isChecked() ? 1 : 0, P);
        break;
    case Kind::Integer:
        // Blanks around the number are dropped, so " 20 " is stored as 20. An empty field, other
        // text such as "20s" or a number too large for an int makes toInt() return 0, and 0 is
        // what gets stored.
        if (auto* t = control<QLineEdit>(window, k))
            INI_SetInteger(s, n, t->text().trimmed().toInt(), P);
        break;
    case Kind::Text:
        // Not trimmed, unlike the integers: blanks at either end can be a wanted part of a text
        // such as the separator before the row count, and they are passed on as typed.
        if (auto* t = control<QLineEdit>(window, k))
            INI_SetString(s, n, t->text(), P);
        break;
    // Nothing is written, so what the file holds for these keys stays as it is until the caller
    // stores it.
    case Kind::Special:
        break;
    }
}

} // namespace shell::generalsettings
