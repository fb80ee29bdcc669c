/*
 * Keeps slip layouts in INI files and judges whether their values can be used. A layout is spread
 * over three sections (geometry, print positions, user settings), each with a reader and a writer
 * that must agree on the keys; readSlipLayout and writeSlipLayout run the three together. The
 * position reader also fills the manual flags of the layout, so layout and positions belong
 * together. createMissingSlipLayouts copies layout 0 of the bet type file into the user's layouts
 * 1 to 4, and damagedSlipLayout can refuse that copy before anything of it is written.
 */
#include "printing/slip_layout.h"

#include "core/ini_access.h"
#include "core/numbers.h"
#include "core/startup_tables.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace printing {

namespace {

// Ties an INI key to a member of the layout, so that reader and writer run over one table and a
// new geometry value needs a single entry. The kind picks the access function and is Long when an
// entry leaves it out.
struct IntKey {
    const char16_t* key;
    int tScheinLayout::*field;
    enum Kind { Long, Integer, CheckBox } kind = Long;
};

// Geometry keys in the order they are written; the box keys follow in kBoxGeometryKeys.
const IntKey kGeometryHead[] = {
    {u"Lange Seite", &tScheinLayout::nStreckeLangeSeite},
    {u"Schmale Seite", &tScheinLayout::nStreckeSchmaleSeite},
    {u"Abstand oben Rand", &tScheinLayout::nAbstandObenRand},
    {u"Abstand links Rand", &tScheinLayout::nAbstandLinksRand},
    {u"Anzahl Spiele", &tScheinLayout::nAnzSpiele, IntKey::Integer},
    {u"Strecke Spiele", &tScheinLayout::nStreckeSpiele},
    {u"Anzahl Tippfelder", &tScheinLayout::nAnzTippfelder},
    {u"Strecke Tippfelder", &tScheinLayout::nStreckeTippfelder},
    {u"Anzahl Blöcke", &tScheinLayout::nAnzBlöcke},
    {u"Vertikalblock vorhanden", &tScheinLayout::nVertikalblockVorhanden, IntKey::CheckBox},
    {u"Vertikalblock Blockabstand", &tScheinLayout::nVertikalblockabstand},
    {u"Alternative Berechnung", &tScheinLayout::nAlternativeBerechnung, IntKey::CheckBox},
    {u"Kästchenbreite", &tScheinLayout::nKästchenBreite},
    {u"Abstand zwischen Tippkennzeichen", &tScheinLayout::nAbstandTippkz},
    {u"Abstand zwischen Tippfelder", &tScheinLayout::nAbstandNachTippfeld},
    {u"Abstand zwischen Blöcken", &tScheinLayout::nAbstandBlock},
    {u"Superspiel zusätzlicher Abstand zum Tippfeld", &tScheinLayout::nStreckeSuperspiel},
};
const char16_t* const kSuperOrderKey = u"Superspiel Reihenfolge 0-1-2 oder 1-0-2";

// Per lottery pair: "<name> Ja Tippfeld", "<name> Nein Tippfeld", "... Ja Tippkennzeichen", "... Nein ...".
const char16_t* const kLotteryNames[] = {u"Spiel77", u"Super6", u"GS"};

// Manual keys of the position section, per box.
const char16_t* const kManualKeys[kSlipBoxes][3] = {
    {u"Manuelle Werte Spiel77 ja", u"Abstand Spiel77 ja oben", u"Abstand Spiel77 ja links"},
    {u"Manuelle Werte Spiel77 nein", u"Abstand Spiel77 nein oben", u"Abstand Spiel77 nein links"},
    {u"Manuelle Werte Super6 ja", u"Abstand Super6 ja oben", u"Abstand Super6 ja links"},
    {u"Manuelle Werte Super6 nein", u"Abstand Super6 nein oben", u"Abstand Super6 nein links"},
    {u"Manuelle Werte Glücksspirale ja", u"Abstand Glücksspirale ja oben", u"Abstand Glücksspirale ja links"},
    {u"Manuelle Werte Glücksspirale nein", u"Abstand Glücksspirale nein oben", u"Abstand Glücksspirale nein links"},
    {u"Manuelle Werte Scheinnummer", u"Abstand Scheinnummer oben", u"Abstand Scheinnummer links"},
};

// The sign lists in the order 1, 0, 2 and the box each fills.
const struct {
    const char16_t* key;
    // The box, not the place in this table, decides the column: sign 0 is the second list but also
    // box 2, between sign 1 and sign 2 on the slip.
    int box;
} kSignLists[] = {{u"Druckpositionen Tippkennzeichen 1", 1},
                  {u"Druckpositionen Tippkennzeichen 0", 2},
                  {u"Druckpositionen Tippkennzeichen 2", 3}};

QString s(const char16_t* text) { return QString::fromUtf16(text); }

// A count of 0 gives an empty text, which the position writer relies on when no padding is needed.
QString repeated(const QString& piece, int n)
{
    QString out;
    for (int i = 0; i < n; ++i)
        out += piece;
    return out;
}

// Every piece but the last, read as far as it is numeric. A piece no 32-bit number holds reads
// as 0 and is named in `fault` (the first such piece of the list).
std::vector<int> listNumbers(const QString& list, const QString& key, QString* fault)
{
    // The lists end with ";", so "5;8;" splits into "5", "8" and an empty tail that is dropped
    // here. An empty list still splits into one empty piece, so there is something to remove and
    // the result is empty.
    QStringList pieces = list.split(QLatin1Char(';'));
    pieces.removeLast();
    std::vector<int> out;
    for (const QString& p : pieces) {
        QString lead;
        const QString t = p.trimmed();
        for (int i = 0; i < t.size(); ++i) {
            const QChar c = t[i];
            // A sign counts only as the first character, and reading stops at the first character
            // that does not fit: "-12mm" yields "-12", "7-3" yields "7".
            if (c.isDigit() || c == QLatin1Char('.') || (i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+'))))
                lead += c;
            else
                break;
        }
        bool ok = false;
        const double v = lead.toDouble(&ok);
        // A lead that is no number at all, such as an empty one, becomes a plain 0 without a
        // fault. Only a number the checked conversion rejects leaves the optional empty.
        const std::optional<int> n = ok ? core::CLngChecked(v) : std::optional<int>(0);
        // The caller hands the same fault text to several lists, so the emptiness test keeps the
        // first fault over all of them. Both markers are filled by one arg call, so a "%2" inside
        // the stored text is not replaced in turn.
        if (!n && fault && fault->isEmpty())
            *fault = QStringLiteral("Der Wert %1 in \"%2\" ist keine gültige Druckposition.").arg(t, key);
        out.push_back(n.value_or(0));
    }
    return out;
}

// Takes the section by value because replace works in place. A name without the searched part
// comes back unchanged.
QString sectionWithPrefix(QString section, const QString& from, const QString& to)
{
    return section.replace(from, to);
}

} // namespace

// Lottery boxes alternate by index: 0, 2 and 4 are the yes boxes, 1, 3 and 5 the no boxes. The
// slip number is tested first so that its index is not sorted into one of these two groups.
int topDistance(const tScheinLayout& layout, SlipBox box)
{
    if (box == ScheinNr)
        return layout.nAbstandObenScheinNr;
    return box % 2 == 0 ? layout.nAbstandObenJaFelder : layout.nAbstandObenNeinFelder;
}

// State 15 has its code fixed here and does not go through the table. Other numbers are clamped to
// the table's 0..16, so -1 reads entry 0 and 20 reads entry 16.
QString slipStateCode(int state)
{
    constexpr int kSchleswigHolstein = 15;
    if (state == kSchleswigHolstein)
        return QStringLiteral("SH");
    return g_DRUCKEN_sBundeslandKZ[std::size_t(std::clamp(state, 0, 16))];
}

// Builds the name under which a section is both written and found again: country code "D", state
// 15 and layout 2 give the prefix followed by "D-SH-2". Layout 0 is the standard one.
QString slipSection(const QString& prefix, const QString& countryCode, int state, int layout)
{
    return prefix + countryCode + QLatin1Char('-') + slipStateCode(state) +
           QLatin1Char('-') + QString::number(layout);
}

// Fills the geometry part of the layout. A missing key does not stop the reading, since each call
// brings its own default; the manual flags and manual distances of the boxes are left alone,
// because they stand in the positions section.
void DRUCKEN_Eingabewerte_Einlesen(tScheinLayout& layout, const QString& sSektion, const QString& sIniDatei)
{
    for (const IntKey& k : kGeometryHead) {
        const QString key = s(k.key);
        switch (k.kind) {
        case IntKey::Long: layout.*k.field = INI_FUNC_nGetLong(sSektion, key, 0, sIniDatei); break;
        case IntKey::Integer: layout.*k.field = INI_FUNC_iGetInteger(sSektion, key, 0, sIniDatei); break;
        case IntKey::CheckBox: layout.*k.field = INI_FUNC_iGetCheckBox(sSektion, key, 0, sIniDatei); break;
        }
    }
    layout.m_sSuperspielReihenfolge = INI_FUNC_sGetString(sSektion, s(kSuperOrderKey), QStringLiteral("0-1-2"), sIniDatei);
    for (int l = 0; l < 3; ++l) {
        const QString name = s(kLotteryNames[l]);
        // Lottery l owns boxes 2l (yes) and 2l + 1 (no), so Super6 with l = 1 fills boxes 2 and 3.
        SlipBoxPlace& ja = layout.boxes[2 * l];
        SlipBoxPlace& nein = layout.boxes[2 * l + 1];
        ja.nTippfeld = INI_FUNC_nGetLong(sSektion, name + QStringLiteral(" Ja Tippfeld"), 0, sIniDatei);
        nein.nTippfeld = INI_FUNC_nGetLong(sSektion, name + QStringLiteral(" Nein Tippfeld"), 0, sIniDatei);
        // The default is 9 and not 0, because 0 is itself one of the signs 0, 1, 2. The bounds
        // check accepts 9 beside these three.
        ja.nTippKZ = INI_FUNC_nGetLong(sSektion, name + QStringLiteral(" Ja Tippkennzeichen"), 9, sIniDatei);
        nein.nTippKZ = INI_FUNC_nGetLong(sSektion, name + QStringLiteral(" Nein Tippkennzeichen"), 9, sIniDatei);
    }
    layout.nAbstandObenJaFelder = INI_FUNC_nGetLong(sSektion, QStringLiteral("Ja-Felder Abstand oben"), 0, sIniDatei);
    layout.nAbstandObenNeinFelder = INI_FUNC_nGetLong(sSektion, QStringLiteral("Nein-Felder Abstand oben"), 0, sIniDatei);
    SlipBoxPlace& nr = layout.boxes[ScheinNr];
    nr.nTippfeld = INI_FUNC_nGetLong(sSektion, QStringLiteral("Lfd. ScheinNr Tippfeld"), 0, sIniDatei);
    nr.nTippKZ = INI_FUNC_nGetLong(sSektion, QStringLiteral("Lfd. ScheinNr Tippkennzeichen"), 9, sIniDatei);
    layout.nAbstandObenScheinNr = INI_FUNC_nGetLong(sSektion, QStringLiteral("Lfd. ScheinNr Abstand oben"), 0, sIniDatei);
}

// Counterpart of DRUCKEN_Eingabewerte_Einlesen: a key changed in one must be changed in the other,
// or the value falls back to its default at the next reading. Long and Integer entries share one
// setter here.
void DRUCKEN_Eingabewerte_Schreiben(const tScheinLayout& layout, const QString& sSektion, const QString& sIniDatei)
{
    for (const IntKey& k : kGeometryHead) {
        if (k.kind == IntKey::CheckBox)
            INI_SetCheckBox(sSektion, s(k.key), layout.*k.field, sIniDatei);
        else
            INI_SetLong(sSektion, s(k.key), layout.*k.field, sIniDatei);
    }
    INI_SetString(sSektion, s(kSuperOrderKey), layout.m_sSuperspielReihenfolge, sIniDatei);
    for (int l = 0; l < 3; ++l) {
        const QString name = s(kLotteryNames[l]);
        INI_SetLong(sSektion, name + QStringLiteral(" Ja Tippfeld"), layout.boxes[2 * l].nTippfeld, sIniDatei);
        INI_SetLong(sSektion, name + QStringLiteral(" Nein Tippfeld"), layout.boxes[2 * l + 1].nTippfeld, sIniDatei);
        INI_SetLong(sSektion, name + QStringLiteral(" Ja Tippkennzeichen"), layout.boxes[2 * l].nTippKZ, sIniDatei);
        INI_SetLong(sSektion, name + QStringLiteral(" Nein Tippkennzeichen"), layout.boxes[2 * l + 1].nTippKZ, sIniDatei);
    }
    INI_SetLong(sSektion, QStringLiteral("Ja-Felder Abstand oben"), layout.nAbstandObenJaFelder, sIniDatei);
    INI_SetLong(sSektion, QStringLiteral("Nein-Felder Abstand oben"), layout.nAbstandObenNeinFelder, sIniDatei);
    INI_SetLong(sSektion, QStringLiteral("Lfd. ScheinNr Tippfeld"), layout.boxes[ScheinNr].nTippfeld, sIniDatei);
    INI_SetLong(sSektion, QStringLiteral("Lfd. ScheinNr Tippkennzeichen"), layout.boxes[ScheinNr].nTippKZ, sIniDatei);
    INI_SetLong(sSektion, QStringLiteral("Lfd. ScheinNr Abstand oben"), layout.nAbstandObenScheinNr, sIniDatei);
}

// Fills the positions and the manual part of the layout. On false it has touched neither of them,
// since the length of the games list is tested before anything is stored; the caller keeps that
// result for the damage check. Values that do not fit are stored as 0 and reported through fault
// while the result stays true, so both have to be looked at.
bool DRUCKEN_Druckparameter_Einlesen(tScheinLayout& layout, SlipPositions& positions, const QString& sSektion,
                                     const QString& sIniDatei, int games, QString* fault)
{
    // The default of fifteen zeros splits into sixteen pieces, so with up to sixteen games it is a
    // stored list that is too short that leads to false.
    const QString list = INI_FUNC_sGetString(sSektion, QStringLiteral("Druckpositionen Spiele"), repeated(QStringLiteral("0;"), 15), sIniDatei);
    // The split keeps the empty piece after the last ";", which counts here.
    // "Es ist noch kein Bundesland ausgewählt." ("Bitte auswählen!") is not told here: missing positions are a damaged layout, which the layout check names as such.
    if (list.split(QLatin1Char(';')).size() < games)
        return false;
    const std::vector<int> g = listNumbers(list, QStringLiteral("Druckpositionen Spiele"), fault);
    // Lists count from 0, positions from 1. Surplus entries are ignored, and positions the list
    // does not reach keep the value they had.
    for (int i = 0; i < static_cast<int>(g.size()) && i < kMaxSlipGames; ++i)
        positions.nPosSpiele[i + 1] = g[i];
    for (const auto& sign : kSignLists) {
        const std::vector<int> v = listNumbers(INI_FUNC_sGetString(sSektion, s(sign.key), repeated(QStringLiteral("0;"), 18), sIniDatei), s(sign.key), fault);
        // Entry k of a sign's list belongs to tip field k + 1; boxColumn turns field and box into
        // the column that holds the position.
        for (int k = 0; k < static_cast<int>(v.size()) && k < kMaxTipFields; ++k)
            positions.nPosTippKZ[boxColumn(k + 1, sign.box)] = v[k];
    }
    layout.nManuellSpielPositionen = INI_FUNC_iGetCheckBox(sSektion, QStringLiteral("Manuelle Werte Spiel-Positionen"), 0, sIniDatei);
    layout.nManuellTKZPositionen = INI_FUNC_iGetCheckBox(sSektion, QStringLiteral("Manuelle Werte TKZ-Positionen"), 0, sIniDatei);
    for (int b = 0; b < kSlipBoxes; ++b) {
        SlipBoxPlace& p = layout.boxes[b];
        p.nManuell = INI_FUNC_iGetCheckBox(sSektion, s(kManualKeys[b][0]), 0, sIniDatei);
        p.nPosOben = INI_FUNC_nGetLong(sSektion, s(kManualKeys[b][1]), 0, sIniDatei);
        p.nPosLinks = INI_FUNC_nGetLong(sSektion, s(kManualKeys[b][2]), 0, sIniDatei);
    }
    return true;
}

// Writes the lists in the form the reader expects, with a ";" after each number including the
// last. The games list has kMaxSlipGames entries whatever number of games the layout names.
void DRUCKEN_Druckparameter_Schreiben(const tScheinLayout& layout, const SlipPositions& positions,
                                      const QString& sSektion, const QString& sIniDatei)
{
    QString games;
    for (int g = 1; g <= kMaxSlipGames; ++g)
        games += QString::number(positions.nPosSpiele[g]) + QLatin1Char(';');
    INI_SetString(sSektion, QStringLiteral("Druckpositionen Spiele"), games, sIniDatei);
    // Fields beyond the layout's own number are stored as 0: with 12 fields, 12 positions are
    // followed by kMaxTipFields - 12 zeros. The clamp keeps the column index within the array and
    // the padding count from going negative.
    const int n = std::clamp(layout.nAnzTippfelder, 0, kMaxTipFields);
    for (const auto& sign : kSignLists) {
        QString v;
        for (int f = 1; f <= n; ++f)
            v += QString::number(positions.nPosTippKZ[boxColumn(f, sign.box)]) + QLatin1Char(';');
        v += repeated(QStringLiteral("0;"), kMaxTipFields - n);
        INI_SetString(sSektion, s(sign.key), v, sIniDatei);
    }
    INI_SetCheckBox(sSektion, QStringLiteral("Manuelle Werte Spiel-Positionen"), layout.nManuellSpielPositionen, sIniDatei);
    INI_SetCheckBox(sSektion, QStringLiteral("Manuelle Werte TKZ-Positionen"), layout.nManuellTKZPositionen, sIniDatei);
    for (int b = 0; b < kSlipBoxes; ++b) {
        const SlipBoxPlace& p = layout.boxes[b];
        INI_SetCheckBox(sSektion, s(kManualKeys[b][0]), p.nManuell, sIniDatei);
        INI_SetLong(sSektion, s(kManualKeys[b][1]), p.nPosOben, sIniDatei);
        INI_SetLong(sSektion, s(kManualKeys[b][2]), p.nPosLinks, sIniDatei);
    }
}

namespace {
// Yes and no alternate in the order of the logZusatzJa elements; the reader takes the default from
// the index, so the order matters.
const char16_t* const kLotteryDefaultKeys[6] = {u"Spiel77 Ja Default", u"Spiel77 Nein Default", u"Super6 Ja Default",
                                                u"Super6 Nein Default", u"GS Ja Default", u"GS Nein Default"};
} // namespace

// Reads the user settings of one layout. It can also change the file: an "Ausrichtung" entry is
// turned into the two newer keys and removed, so even a plain read needs a file that may be
// written.
void DRUCKEN_Benutzereinstellungen_Einlesen(SlipPrintSettings& st, const QString& sSektion, const QString& sIniDatei)
{
    st.sScheindrucker = INI_FUNC_sGetString(sSektion, QStringLiteral("Scheindrucker"), QString(), sIniDatei);
    // The number of tip fields stands in the geometry section of the same layout, whose name
    // differs only in this part. It serves as the default for the tips per slip, so a layout
    // without its own limit uses all its fields.
    const QString geometry = sectionWithPrefix(sSektion, QStringLiteral("-BENUTZER-EINSTELLUNGEN"), QStringLiteral("-EINGABEWERTE"));
    const int n = INI_FUNC_nGetLong(geometry, QStringLiteral("Anzahl Tippfelder"), 0, sIniDatei);
    st.iMaxDruckTippsJeSchein = INI_FUNC_nGetLong(sSektion, QStringLiteral("Max. Druck Tipps je Schein"), n, sIniDatei);
    // Without stored values the odd elements, the no boxes, are crossed and the yes boxes are not.
    for (int i = 0; i < 6; ++i)
        st.logZusatzJa[i] = INI_FUNC_logGetBoolean(sSektion, s(kLotteryDefaultKeys[i]), i % 2 == 1, sIniDatei);
    const QString older = INI_FUNC_sGetString(sSektion, QStringLiteral("Ausrichtung"), QString(), sIniDatei);
    // The conversion has to come before the two new keys are read below, so that its result
    // already counts in this call. Deleting the entry afterwards makes it happen once; otherwise
    // each reading would set the converted direction again over a later choice.
    if (!older.isEmpty()) {
        if (older.trimmed().toInt() == 1)
            INI_SetBoolean(sSektion, QStringLiteral("Ausrichtung waagerecht"), true, sIniDatei);
        else
            INI_SetBoolean(sSektion, QStringLiteral("Ausrichtung senkrecht"), true, sIniDatei);
        iniDeleteKey(sSektion, QStringLiteral("Ausrichtung"), sIniDatei);
    }
    st.logEinzugWaagerecht = INI_FUNC_logGetBoolean(sSektion, QStringLiteral("Ausrichtung waagerecht"), false, sIniDatei);
    st.logEinzugSenkrecht = INI_FUNC_logGetBoolean(sSektion, QStringLiteral("Ausrichtung senkrecht"), true, sIniDatei);
    st.iDruckSpiegeln = INI_FUNC_iGetCheckBox(sSektion, QStringLiteral("Druck spiegeln"), 1, sIniDatei);
    st.logEinzugLinks = INI_FUNC_logGetBoolean(sSektion, QStringLiteral("Einzug links"), false, sIniDatei);
    st.logEinzugMitte = INI_FUNC_logGetBoolean(sSektion, QStringLiteral("Einzug mittig"), true, sIniDatei);
    st.sScheinNrText = INI_FUNC_sGetString(sSektion, QStringLiteral("Lfd. ScheinNr Text"), QString(), sIniDatei);
    st.iScheinNrDrucken = INI_FUNC_iGetCheckBox(sSektion, QStringLiteral("Lfd. ScheinNr drucken"), 1, sIniDatei);
    st.iScheinNrRot = INI_FUNC_iGetCheckBox(sSektion, QStringLiteral("Lfd. ScheinNr rote Farbe"), 1, sIniDatei);
    st.sKreuzleGroesse = INI_FUNC_sGetString(sSektion, QStringLiteral("Kreuzchen Grösse"), QStringLiteral("8"), sIniDatei);
    st.sIntervallSekunden = INI_FUNC_sGetString(sSektion, QStringLiteral("Intervall Sekunden"), QStringLiteral("2"), sIniDatei);
    st.sIntervallScheine = INI_FUNC_sGetString(sSektion, QStringLiteral("Intervall Scheine"), QStringLiteral("10"), sIniDatei);
    st.iSchrittweiteIndex = INI_FUNC_iGetInteger(sSektion, QStringLiteral("Schrittweite Index"), 3, sIniDatei);
    // An index outside 1..4 becomes the default 3 and is not moved to the nearest bound.
    if (st.iSchrittweiteIndex < 1 || st.iSchrittweiteIndex > 4)
        st.iSchrittweiteIndex = 3;
}

// Stores the settings under the keys the reader uses. Cross size and the two intervals are held as
// text but written as numbers, so a text that is no whole number is stored as 0.
void DRUCKEN_Benutzereinstellungen_Schreiben(const SlipPrintSettings& st, const QString& sSektion, const QString& sIniDatei)
{
    INI_SetString(sSektion, QStringLiteral("Scheindrucker"), st.sScheindrucker, sIniDatei);
    INI_SetInteger(sSektion, QStringLiteral("Max. Druck Tipps je Schein"), st.iMaxDruckTippsJeSchein, sIniDatei);
    for (int i = 0; i < 6; ++i)
        INI_SetBoolean(sSektion, s(kLotteryDefaultKeys[i]), st.logZusatzJa[i], sIniDatei);
    INI_SetBoolean(sSektion, QStringLiteral("Ausrichtung waagerecht"), st.logEinzugWaagerecht, sIniDatei);
    INI_SetBoolean(sSektion, QStringLiteral("Ausrichtung senkrecht"), st.logEinzugSenkrecht, sIniDatei);
    INI_SetCheckBox(sSektion, QStringLiteral("Druck spiegeln"), st.iDruckSpiegeln, sIniDatei);
    INI_SetBoolean(sSektion, QStringLiteral("Einzug links"), st.logEinzugLinks, sIniDatei);
    INI_SetBoolean(sSektion, QStringLiteral("Einzug mittig"), st.logEinzugMitte, sIniDatei);
    INI_SetString(sSektion, QStringLiteral("Lfd. ScheinNr Text"), st.sScheinNrText, sIniDatei);
    INI_SetCheckBox(sSektion, QStringLiteral("Lfd. ScheinNr drucken"), st.iScheinNrDrucken, sIniDatei);
    INI_SetCheckBox(sSektion, QStringLiteral("Lfd. ScheinNr rote Farbe"), st.iScheinNrRot, sIniDatei);
    INI_SetInteger(sSektion, QStringLiteral("Kreuzchen Grösse"), st.sKreuzleGroesse.toInt(), sIniDatei);
    INI_SetInteger(sSektion, QStringLiteral("Intervall Sekunden"), st.sIntervallSekunden.toInt(), sIniDatei);
    INI_SetInteger(sSektion, QStringLiteral("Intervall Scheine"), st.sIntervallScheine.toInt(), sIniDatei);
    // Clamped because it indexes the step table below: 0 is written as 1 and 9 as 4. The step
    // itself is stored beside the index, but the reader takes only the index.
    const int k = std::clamp(st.iSchrittweiteIndex, 1, 4);
    INI_SetInteger(sSektion, QStringLiteral("Schrittweite Index"), k, sIniDatei);
    INI_SetInteger(sSektion, QStringLiteral("Schrittweite x/100mm"), g_SCHEINDRUCK_iSchrittweite[k], sIniDatei);
}

// Reads the three sections of layout n into one value without judging it. positionsRead and fault
// record what went wrong with the positions, and damagedSlipLayout needs both; the settings are
// read even when the positions failed.
StoredSlipLayout readSlipLayout(const QString& cc, int state, int n, const QString& iniFile, int games)
{
    StoredSlipLayout out;
    DRUCKEN_Eingabewerte_Einlesen(out.layout, slipSection(kSectionGeometry, cc, state, n), iniFile);
    out.positionsRead =
        DRUCKEN_Druckparameter_Einlesen(out.layout, out.positions, slipSection(kSectionPositions, cc, state, n), iniFile, games, &out.fault);
    DRUCKEN_Benutzereinstellungen_Einlesen(out.settings, slipSection(kSectionSettings, cc, state, n), iniFile);
    return out;
}

// Writes the three sections without checking them, so damage has to be ruled out beforehand. The
// position writer takes the number of tip fields from the layout part, which must therefore belong
// to these positions.
void writeSlipLayout(const StoredSlipLayout& stored, const QString& cc, int state, int n, const QString& iniFile)
{
    DRUCKEN_Eingabewerte_Schreiben(stored.layout, slipSection(kSectionGeometry, cc, state, n), iniFile);
    DRUCKEN_Druckparameter_Schreiben(stored.layout, stored.positions, slipSection(kSectionPositions, cc, state, n), iniFile);
    DRUCKEN_Benutzereinstellungen_Schreiben(stored.settings, slipSection(kSectionSettings, cc, state, n), iniFile);
}

// Copies layout 0 of the bet type file to layout n of the user's file. An empty result means it
// was written; otherwise the text names the damage and the user's file got nothing from this call.
QString DRUCKEN_Standardlayout_Übernehmen(const QString& cc, int state, int n, const QString& betTypeFile,
                                          const QString& userIni, int games)
{
    StoredSlipLayout stored = readSlipLayout(cc, state, 0, betTypeFile, games);
    // A damaged standard would become a user layout that counts as present and is never made again.
    if (const QString damage = damagedSlipLayout(stored, games); !damage.isEmpty())
        return damage;
    // Printer and slip number text of the standard are not carried over; the new layout starts
    // with these fixed texts in their place.
    stored.settings.sScheindrucker = QStringLiteral("Hier Drucker auswählen!");
    stored.settings.sScheinNrText = QStringLiteral("Kein Tipp geladen!\"");
    // The user's label of the layout is kept: it names the slip, not the values.
    writeSlipLayout(stored, cc, state, n, userIni);
    return QString();
}

// Gives the user a copy of the standard wherever one of the layouts 1 to 4 is absent, and returns
// the states that got at least one. Existing layouts are not overwritten. beforeFirst, written and
// refused may each be null or empty.
std::vector<int> createMissingSlipLayouts(const QString& cc, bool german, const QString& betTypeFile,
                                          const QString& userIni, int games, bool* written, QString* refused,
                                          const std::function<void()>& beforeFirst)
{
    bool first = true;
    std::vector<int> created;
    // Up to 64 layouts of some 80 keys each: written to the file once, not key by key.
    IniWriteBatch batch;
    // With german set, the loop covers states 1 to 16; otherwise it runs once, for state 0.
    for (int st = german ? 1 : 0; st <= (german ? 16 : 0); ++st) {
        // A long side above 0 marks a standard as present. States without one are passed over
        // silently and do not count as refused.
        if (INI_FUNC_nGetLong(slipSection(kSectionGeometry, cc, st, 0), QStringLiteral("Lange Seite"), 0, betTypeFile) <= 0)
            continue;
        bool any = false;
        for (int i = 1; i <= 4; ++i) {
            // In the user's file any value but 0 counts as a present layout, so a slip the user
            // has already set up is left as it is.
            if (INI_FUNC_nGetLong(slipSection(kSectionGeometry, cc, st, i), QStringLiteral("Lange Seite"), 0, userIni) != 0)
                continue;
            // Called once at most, and before the first copy is tried, so it also runs when that
            // copy is then refused.
            if (first && beforeFirst)
                beforeFirst();
            first = false;
            if (const QString damage = DRUCKEN_Standardlayout_Übernehmen(cc, st, i, betTypeFile, userIni, games); !damage.isEmpty()) {
                // Only the first damage is kept. The break gives up this state alone: its four
                // layouts come from the same standard and would be refused for the same reason,
                // while the next state has a standard of its own.
                if (refused && refused->isEmpty())
                    *refused = damage;
                break;
            }
            // Creating any of the four makes layout 1 the state's current one.
            INI_SetInteger(QStringLiteral("TIPPSCHEIN-DRUCK"), QStringLiteral("Aktuelles Layout ") + slipStateCode(st), 1, userIni);
            any = true;
        }
        if (any)
            created.push_back(st);
    }
    // Committed by hand to learn whether the file was written. The list of created states is
    // returned even when this fails, so a caller has to look at written before relying on it.
    const bool ok = batch.commit();
    if (written)
        *written = ok;
    return created;
}

// Each arg call replaces the lowest marker still in the text, so a name passed in must not contain
// "%1" or the like itself; the next number would land there.
QString slipValueOutside(int value, const QString& what, int lo, int hi)
{
    return QStringLiteral("Der Wert %1 für \"%2\" liegt außerhalb von %3 bis %4.").arg(value).arg(what).arg(lo).arg(hi);
}

// Checks the layout against fixed bounds, both ends included, and returns the message for the
// first value outside, or an empty text. Print positions and manual distances are not looked at
// here; damagedSlipLayout does that.
QString slipValueOutOfBounds(const tScheinLayout& L)
{
    // The bounds of the window's inputs: a stored value beyond them was not typed there.
    const struct {
        // Distances that may point either way have a negative lower bound; counts, widths and
        // spans start at 0.
        int value, lo, hi;
        const char16_t* name;
    } fields[] = {
        {L.nStreckeLangeSeite, 0, kLargestSlip, u"Lange Seite"},
        {L.nStreckeSchmaleSeite, 0, kLargestSlip, u"Schmale Seite"},
        {L.nAbstandObenRand, -kLargestSlip, kLargestSlip, u"Rand oben"},
        {L.nAbstandLinksRand, -kLargestSlip, kLargestSlip, u"Rand links"},
        {L.nAnzSpiele, 0, kMaxSlipGames, u"Anzahl Spiele"},
        {L.nStreckeSpiele, 0, kLargestSlip, u"Entfernung der Spiele"},
        {L.nAnzTippfelder, 0, 16, u"Anzahl Tippfelder"},
        {L.nStreckeTippfelder, 0, kLargestSlip, u"Entfernung der Tippfelder"},
        {L.nAnzBlöcke, 0, 9, u"Blöcke"},
        {L.nVertikalblockVorhanden, 0, 1, u"Zweiter Block vertikal"},
        {L.nVertikalblockabstand, 0, kLargestSlip, u"Blockabstand"},
        {L.nAlternativeBerechnung, 0, 1, u"Alternative Berechnung"},
        {L.nKästchenBreite, 0, 999, u"Kästchenbreite"},
        {L.nAbstandTippkz, 0, 500, u"Abstand Tippkennzeichen"},
        {L.nAbstandNachTippfeld, 0, 3000, u"Abstand Tippfeld"},
        {L.nAbstandBlock, 0, 3000, u"Abstand Block"},
        {L.nStreckeSuperspiel, 0, kLargestSlip, u"Abstand Superspiel"},
        {L.nAbstandObenJaFelder, -kLargestSlip, kLargestSlip, u"Abstand JA-Felder"},
        {L.nAbstandObenNeinFelder, -kLargestSlip, kLargestSlip, u"Abstand NEIN-Felder"},
        {L.nAbstandObenScheinNr, -kLargestSlip, kLargestSlip, u"Abstand Scheinnummer"},
    };
    for (const auto& f : fields)
        if (f.value < f.lo || f.value > f.hi)
            return slipValueOutside(f.value, QString::fromUtf16(f.name), f.lo, f.hi);
    for (const SlipBoxPlace& p : L.boxes) {
        // Field 0, the default of a missing key, is accepted. With sign 9 also allowed, a box
        // without stored values passes.
        if (p.nTippfeld < 0 || p.nTippfeld > 20)
            return QStringLiteral("Ein Zusatzfeld liegt unter dem Tippfeld %1.").arg(p.nTippfeld);
        if (p.nTippKZ != 9 && (p.nTippKZ < 0 || p.nTippKZ > 2))
            return QStringLiteral("Ein Zusatzfeld liegt unter dem Tippkennzeichen %1.").arg(p.nTippKZ);
    }
    return QString();
}

// Returns the first damage found, or an empty text for a usable layout. The order matters: the
// fixed bounds come first, so the two sides are known to lie in 0..kLargestSlip before they serve
// as limits for the other values.
QString damagedSlipLayout(const StoredSlipLayout& stored, int games)
{
    // A position that could not be held was stored as 0 and would pass the checks below, so the
    // recorded fault must be asked first.
    if (!stored.fault.isEmpty())
        return stored.fault;
    const tScheinLayout& L = stored.layout;
    if (const QString error = slipValueOutOfBounds(L); !error.isEmpty())
        return error;
    if (L.m_sSuperspielReihenfolge != QLatin1String("0-1-2") && L.m_sSuperspielReihenfolge != QLatin1String("1-0-2"))
        return QStringLiteral("Die Reihenfolge im Superspiel \"%1\" ist weder 0-1-2 noch 1-0-2.").arg(L.m_sSuperspielReihenfolge);
    if (!stored.positionsRead)
        return QStringLiteral("Die Druckpositionen der %1 Spiele fehlen.").arg(games);

    // Nothing lies farther from the reference point than the slip reaches: games and top
    // distances run along the short side, tip fields and left distances along the long one.
    const int down = L.nStreckeSchmaleSeite > 0 ? L.nStreckeSchmaleSeite : kLargestSlip;
    // A side of 0 means the size is not given, and the largest slip serves as the limit in its
    // place.
    const int across = L.nStreckeLangeSeite > 0 ? L.nStreckeLangeSeite : kLargestSlip;
    // Both ends are allowed: with a short side of 800, the values -800 and 800 pass and 801 is
    // refused.
    auto beyond = [](int value, int bound) { return value < -bound || value > bound; };
    const auto outside = [](int value, const QString& what, int bound) {
        return QStringLiteral("Der Wert %1 für \"%2\" liegt außerhalb des Tippscheins (%3 bis %4).").arg(value).arg(what).arg(-bound).arg(bound);
    };
    const struct {
        int value;
        // True measures the value against the short side, false against the long one.
        bool vertical;
        const char16_t* name;
    } lengths[] = {
        {L.nAbstandObenRand, true, u"Rand oben"},
        {L.nAbstandLinksRand, false, u"Rand links"},
        {L.nStreckeSpiele, true, u"Entfernung der Spiele"},
        {L.nStreckeTippfelder, false, u"Entfernung der Tippfelder"},
        {L.nVertikalblockabstand, true, u"Blockabstand"},
        {L.nStreckeSuperspiel, true, u"Abstand Superspiel"},
        {L.nAbstandObenJaFelder, true, u"Abstand JA-Felder"},
        {L.nAbstandObenNeinFelder, true, u"Abstand NEIN-Felder"},
        {L.nAbstandObenScheinNr, true, u"Abstand Scheinnummer"},
    };
    for (const auto& l : lengths)
        if (beyond(l.value, l.vertical ? down : across))
            return outside(l.value, QString::fromUtf16(l.name), l.vertical ? down : across);
    // Covers all kMaxSlipGames positions and not just the games in play, so a stray value behind
    // the last game also makes the layout damaged. The tip fields below are treated the same way.
    for (int g = 1; g <= kMaxSlipGames; ++g)
        if (beyond(stored.positions.nPosSpiele[g], down))
            return outside(stored.positions.nPosSpiele[g], QStringLiteral("Druckposition Spiel %1").arg(g), down);
    for (int f = 1; f <= kMaxTipFields; ++f)
        for (int b = 1; b <= 3; ++b)
            if (const int v = stored.positions.nPosTippKZ[boxColumn(f, b)]; beyond(v, across))
                return outside(v, QStringLiteral("Druckposition Tippfeld %1").arg(f), across);
    // The distances of the extra boxes are checked even where their manual flag is off, since
    // switching it on would bring them into use.
    for (const SlipBoxPlace& p : L.boxes) {
        if (beyond(p.nPosOben, down))
            return outside(p.nPosOben, QStringLiteral("Abstand oben eines Zusatzfelds"), down);
        if (beyond(p.nPosLinks, across))
            return outside(p.nPosLinks, QStringLiteral("Abstand links eines Zusatzfelds"), across);
    }
    return QString();
}

// Places each game by its number and not by its place in the list, so gaps in the numbering stay
// gaps on the slip. With a span of 1000 and 11 games the step is 100, and a game numbered 4 lies
// at 300. Games that cannot be placed keep their former position.
void spreadGamesByNumber(SlipPositions& positions, int span, int games, const QStringList& numbers)
{
    // A single game has no distance to spread and would make the division below one by zero.
    if (games < 2)
        return;
    const double step = double(span) / (games - 1);
    if (step == 0)
        return;
    // Limited by the games, the position array and the list, whichever ends first.
    for (int j = 1; j <= std::min<int>({games, kMaxSlipGames, int(numbers.size())}); ++j) {
        const std::optional<int> number = core::plainDigits(numbers[j - 1].trimmed());
        if (!number || *number < 1)
            continue;
        // Rounds halves up: a span of 25 over 3 games gives a step of 12.5, and number 2 lies at
        // 13.
        const double p = std::floor(step * (*number - 1) + 0.5);
        // Tested while still a double, because a large game number can give a value that no int
        // holds.
        if (p > kLargestSlip)
            continue;
        positions.nPosSpiele[std::size_t(j)] = int(p);
    }
}

} // namespace printing
