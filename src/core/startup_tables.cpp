/*
 * Supplies the lookup values the rest of the program indexes by number: German names and codes,
 * sign and filter mappings, row weights, full-system hit counts and the system information file.
 * The builders in namespace core return fresh arrays and touch no shared state. The fill and build
 * routines assign those arrays to the g_ names, which are references into coreState, so each call
 * replaces a whole table. Meaning lies in the index, so parallel tables must keep the same order.
 * The system information is the one table read from disk, and its cell (15, 15, 0) records whether
 * that worked. The current federal state comes from the user settings and is looked up in the
 * state names, which must be filled by then.
 */
#include "core/startup_tables.h"
#include "core/read_failure.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/utilities.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"


namespace core {

std::array<QString, 6> tipKinds()
{
    return {QStringLiteral("Tipp"), QStringLiteral("Vollsystem"), QStringLiteral("Standardsystem"),
            QStringLiteral("Profisystem"), QStringLiteral("Eigensystem"), QStringLiteral("Importierter Tipp")};
}

// Sparse table: the slots not assigned here stay empty strings, so a lookup with an unlisted
// number yields an empty name rather than a wrong one.
std::array<QString, 256> authors()
{
    std::array<QString, 256> a;
    a[201] = QStringLiteral("Systembibliothek von KelvoraIII");
    a[251] = QStringLiteral("Autor Heinrich Wendtland");
    a[252] = QStringLiteral("Autor Toto-Verlag Brummer");
    a[253] = QStringLiteral("Autor Gerda Falkenhain");
    a[254] = QStringLiteral("Autor Systemdienst Orlau");
    a[255] = QStringLiteral("Autor Konrad Tiessen");
    return a;
}

// The position is what the user settings store as the state number, so reordering or inserting an
// entry would make saved settings point to another state. Entry 0 is the placeholder used for bet
// types that are not German; 1 to 16 are the real states.
std::array<QString, 17> federalStates()
{
    return {QStringLiteral("<kein Bundesland>"), QStringLiteral("Baden-Württemberg"), QStringLiteral("Bayern"),
            QStringLiteral("Berlin"), QStringLiteral("Brandenburg"), QStringLiteral("Bremen"),
            QStringLiteral("Hamburg"), QStringLiteral("Hessen"), QStringLiteral("Mecklenburg-Vorpommern"),
            QStringLiteral("Niedersachsen"), QStringLiteral("Nordrhein-Westfalen"), QStringLiteral("Rheinland-Pfalz"),
            QStringLiteral("Saarland"), QStringLiteral("Sachsen"), QStringLiteral("Sachsen-Anhalt"),
            QStringLiteral("Schleswig-Holstein"), QStringLiteral("Thüringen")};
}

std::array<QString, 17> federalStateCodes()
{
    // Entry 15 (Schleswig-Holstein) repeats Saarland's "SL" as the table always had it; the
    // slip layouts do not take their names from this entry for that state.
    return {QStringLiteral("XX"), QStringLiteral("BW"), QStringLiteral("BY"), QStringLiteral("BE"),
            QStringLiteral("BB"), QStringLiteral("HB"), QStringLiteral("HH"), QStringLiteral("HE"),
            QStringLiteral("MV"), QStringLiteral("NI"), QStringLiteral("NW"), QStringLiteral("RP"),
            QStringLiteral("SL"), QStringLiteral("SN"), QStringLiteral("ST"), QStringLiteral("SL"),
            QStringLiteral("TH")};
}

std::array<QString, 8> partCodes()
{
    return {QStringLiteral("TP"), QStringLiteral("TZ"), QStringLiteral("GT"), QStringLiteral("SQ"),
            QStringLiteral("DF"), QStringLiteral("WQ"), QStringLiteral("RK"), QStringLiteral("ZK")};
}

// Runs parallel to partCodes: index 3, for example, is "SQ" there and "Sequenzenfilter" here.
// Change both together.
std::array<QString, 8> partNames()
{
    return {QStringLiteral("Tipp-Plan und Tipp-Basis"), QStringLiteral("Tippzeichenfilter"),
            QStringLiteral("Grundtippfilter"), QStringLiteral("Sequenzenfilter"),
            QStringLiteral("Differenzenfilter"), QStringLiteral("Wahrscheinlichkeits- und Quoten-Filter"),
            QStringLiteral("Rangkürzung"), QStringLiteral("Zufallskürzung")};
}

// The index is the number of signs played in a game: 1 is a Bank, 2 a Zweiweg, 3 a Dreiweg. Entry
// 0 stays empty.
std::array<QString, 4> wayKinds()
{
    return {QString(), QStringLiteral("Bank"), QStringLiteral("Zweiweg"), QStringLiteral("Dreiweg")};
}

// The index is the number of hits itself, from 0 ("Keine") to 15 ("Fünfzehner").
std::array<QString, 16> hitNames()
{
    return {QStringLiteral("Keine"), QStringLiteral("Einer"), QStringLiteral("Zweier"), QStringLiteral("Dreier"),
            QStringLiteral("Vierer"), QStringLiteral("Fünfer"), QStringLiteral("Sechser"), QStringLiteral("Siebener"),
            QStringLiteral("Achter"), QStringLiteral("Neuner"), QStringLiteral("Zehner"), QStringLiteral("Elfer"),
            QStringLiteral("Zwölfer"), QStringLiteral("Dreizehner"), QStringLiteral("Vierzehner"),
            QStringLiteral("Fünfzehner")};
}

// Entries 0 to 2 are named after the sign value; entry 3 is the collective name. The plural table
// uses the same order.
std::array<QString, 4> signNames()
{
    return {QStringLiteral("Null"), QStringLiteral("Eins"), QStringLiteral("Zwei"), QStringLiteral("Variante")};
}

std::array<QString, 4> signNamesPlural()
{
    return {QStringLiteral("Nullen"), QStringLiteral("Einser"), QStringLiteral("Zweier"), QStringLiteral("Varianten")};
}

std::array<QString, 5> baseTipNames()
{
    return {QString(), QStringLiteral("Grundtipp"), QStringLiteral("Ausweichtipp"), QStringLiteral("Überraschung"),
            QStringLiteral("GT-Variante")};
}

std::array<QString, 5> baseTipNamesPlural()
{
    return {QString(), QStringLiteral("Grundtipps"), QStringLiteral("Ausweichtipps"),
            QStringLiteral("Überraschungen"), QStringLiteral("GT-Varianten")};
}

std::array<QString, 5> fixtureListAges()
{
    return {QString(), QStringLiteral("Aktuell"), QStringLiteral("Vorwoche"), QStringLiteral("Folgewoche"),
            QStringLiteral("Archiv")};
}

// Counts from 1 for Sunday to 7 for Saturday. Qt counts Monday as 1 and Sunday as 7, so a QDate
// day d needs d % 7 + 1 here: Monday 1 gives 2, Sunday 7 gives 1.
std::array<QString, 8> weekdayCodes()
{
    return {QString(), QStringLiteral("SO"), QStringLiteral("MO"), QStringLiteral("DI"), QStringLiteral("MI"),
            QStringLiteral("DO"), QStringLiteral("FR"), QStringLiteral("SA")};
}

std::array<int, 5> stepWidths() { return {0, 1, 2, 5, 10}; }

// Indexed by sign value 0, 1, 2: the first and the second of the two other signs.
std::array<int, 3> signSuccessors() { return {2, 0, 1}; }
// The inverse of signSuccessors: 0 leads to 1 here, and 1 leads back to 0 there. A sign and its
// entries in the two tables are therefore always three different signs.
std::array<int, 3> signPredecessors() { return {1, 2, 0}; }

std::array<int, 256> filterKinds()
{
    std::array<int, 256> a;
    // The array starts without defined values, so this fill must come first; the assignments below
    // then carve their ranges out of the default 9. Numbers they leave out, such as 129 to 180,
    // keep it.
    a.fill(9);
    a[0] = 0;
    for (int k = 1; k <= 64; ++k)
        a[k] = 1;
    for (int k = 65; k <= 128; ++k)
        a[k] = 2;
    for (int k = 181; k <= 200; ++k)
        a[k] = 3;
    for (int k = 201; k <= 220; ++k)
        a[k] = 4;
    a[233] = 5;
    a[237] = 6;
    a[240] = 7;
    a[241] = 8;
    a[255] = 10;
    return a;
}

// The same codes as entries 1 to 4 of partCodes, but counted from 0: "TZ" is 0 here and 1 there,
// so an index cannot be passed from one table to the other.
std::array<QString, 4> blockFilterCodes()
{
    return {QStringLiteral("TZ"), QStringLiteral("GT"), QStringLiteral("SQ"), QStringLiteral("DF")};
}

} // namespace core

void fillTipKindsAndAuthors()
{
    g_SYSTEM_sTippArt = core::tipKinds();
    g_SYSTEM_sAutor = core::authors();
}

void fillVocabularyTables()
{
    using namespace core;
    g_DRUCKEN_sBundesland = federalStates();
    g_DRUCKEN_sBundeslandKZ = federalStateCodes();
    g_FILTERUNG_sTeilKZ = partCodes();
    g_FILTERUNG_sTeilName = partNames();
    g_TIPPPLAN_sWegArt = wayKinds();
    g_TIPPREIHEN_sTrefferName = hitNames();
    // This also resets entry 0, which the bet-type loader replaces with its own text, so a call
    // after that loader would undo its change.
    g_TIPPREIHEN_sZeichenName = signNames();
    g_TIPPREIHEN_sZeichenNamePlural = signNamesPlural();
    g_TIPPREIHEN_sGrundtippName = baseTipNames();
    g_TIPPREIHEN_sGrundtippNamePlural = baseTipNamesPlural();
    g_SPIELPLAN_sAktualitaet = fixtureListAges();
    g_SPIELPLAN_sWochentagKZ = weekdayCodes();
    g_SCHEINDRUCK_iSchrittweite = stepWidths();
    g_TIPP_iZeichenNachfolger = signSuccessors();
    g_TIPP_iZeichenVorgaenger = signPredecessors();
    g_FILTERUNG_iFilterArt = filterKinds();
    g_BLOCKFILTER_sFilterArtKZ = blockFilterCodes();
}

void MAIN_Reihengewichte_Aufbauen()
{
    // Adding the weights of a row's signs gives its number, counted from 0, with the last game
    // changing fastest. For three games with signs 1, 0, 2 the weights are 0, 3 and 2, which gives
    // row 5.
    g_TIPP_nReihenGewicht = core::buildRowWeights();
}

void MAIN_Vollsystemtreffer_Aufbauen()
{
    // Worked case of one two-way and one three-way, 6 rows in total: planes 1, 2 and 3 get 1, 3
    // and 2 rows for none, one and two wrong signs. Pairs with no ways or more than 15 together
    // stay 0.
    g_GARANTIE_nVollsystemTreffer = core::buildFullSystemHits();
}

namespace core {

namespace {

// One fixed-width field of a record, read as a decimal number with '.' as the point.
double fieldValue(const QByteArray& record, int offset, int width)
{
    // Latin-1 maps each byte to exactly one character, so byte offsets in the record and character
    // positions agree.
    return core::Val(QString::fromLatin1(record.mid(offset, width)));
}

} // namespace

// Cells are overwritten only for pairs that occur in the bytes; the table is not cleared first, so
// other pairs keep their earlier values, and of two records for one pair the later wins.
void loadSysInfoRecords(const QByteArray& bytes, SysInfoTable& table)
{
    constexpr int kRecordLength = 80;
    // Integer division drops an incomplete tail: 200 bytes give 2 records and leave 40 unread.
    // Line ends, if the file has them, must be counted in the 80 bytes, or each following record
    // would be read shifted.
    const qsizetype count = bytes.size() / kRecordLength;
    for (qsizetype r = 0; r < count; ++r) {
        const QByteArray record = bytes.mid(r * kRecordLength, kRecordLength);
        // The pair comes back as optionals. The check below tests that both hold a value before it
        // dereferences them, so that order has to stay.
        const auto i = core::CIntChecked(fieldValue(record, 0, 2));
        const auto j = core::CIntChecked(fieldValue(record, 2, 3));
        // A record for a pair outside the table has no place in it and is skipped.
        if (!i || !j || *i < 0 || *i > 15 || *j < 0 || *j > 15)
            continue;
        // The rank-5 counts of standard and profi systems (planes 4 and 8) stand in the
        // fields right behind the rank-4 counts; the tip window shows them.
        static constexpr struct { int offset, width, plane; } kFields[] = {
            {5, 9, 0}, {14, 7, 1}, {21, 6, 2}, {27, 5, 3}, {32, 4, 4},
            {39, 7, 5}, {46, 6, 6}, {52, 5, 7}, {57, 4, 8}};
        // Each entry names start byte, width and target plane: {14, 7, 1} reads bytes 14 to 20
        // into plane 1. A number that cannot be converted is stored as 0 and does not reject the
        // record.
        for (const auto& f : kFields)
            table(*i, *j, f.plane) = core::CLngChecked(fieldValue(record, f.offset, f.width)).value_or(0);
    }
}

} // namespace core

void MAIN_SysInfoTab_Einlesen()
{
    const QString sPfad = platform::programFolder() + QStringLiteral("\\INI\\SysInfoTab.ini");
    const platform::FileRead read = platform::readFileAs(sPfad, platform::FileKind::Settings);
    // Has to come before the general failure test, whose message says the file is missing; a file
    // already reported as unreadable must not get that second notice.
    if (core::toldUnreadable(read, QStringLiteral("Die System-Informationen fehlen daher."))) {
        // Marks the information as not loaded. The cell is free for this because 15 two-ways and
        // 15 three-ways would need 30 games, and the tables here stop at 15.
        g_SYSTEM_nSysInfoTab(15, 15, 0) = 0;
        return;
    }
    if (!read.ok()) {
        // The notice has always called the file 'SysInfTab.ini'.
        // The real folder instead of "..\INI\": on purpose, the user sees where it is.
        yvMsgBoxText(QStringLiteral("Die Datei 'SysInfTab.ini' im Verzeichnis ") + platform::displayPath(YV_FUNC_sOrdner(sPfad))
                         + QStringLiteral(" fehlt!\r\n"
                                    "Für den Programmbetrieb zwar nicht unbedingt wichtig, dennoch\r\n"
                                    "bitte installieren (kleine Datei, kann auch per E-Mail kostenlos\r\n"
                                    "von der Programmbetreuung angefordert werden - Kontaktadressen\r\n"
                                    "finden Sie im Menüpunkt 'Hilfe')."),
                     vbOKOnly, QStringLiteral("Datei mit den System-Informationen fehlt!"));
        g_SYSTEM_nSysInfoTab(15, 15, 0) = 0;
        return;
    }
    core::loadSysInfoRecords(read.bytes, g_SYSTEM_nSysInfoTab);
    // Set after loading, so that a record for the pair 15/15 cannot overwrite the mark. The 1 says
    // that the file was read, not that it holds a record for every pair.
    g_SYSTEM_nSysInfoTab(15, 15, 0) = 1;
}

QString MAIN_FUNC_sAktuellesBundesland()
{
    if (g_WETTART_logDeutsch) {
        const QString sSektion = QStringLiteral("TIPPSCHEIN-DRUCK");
        const QString sKey = QStringLiteral("Aktuelles Bundesland NR");
        g_DRUCKEN_iAktBundesland = INI_FUNC_iGetInteger(sSektion, sKey, 1, g_WETTART_sUserIni);
        // Keeps the index within the 17 names and reserves 0 for bet types that are not German. A
        // stored 0 or 17 becomes 1 and is written back, so the settings and the value in memory
        // agree.
        if (g_DRUCKEN_iAktBundesland < 1 || g_DRUCKEN_iAktBundesland > 16) {
            g_DRUCKEN_iAktBundesland = 1;
            INI_SetInteger(sSektion, sKey, 1, g_WETTART_sUserIni);
        }
    } else {
        g_DRUCKEN_iAktBundesland = 0;
    }
    return g_DRUCKEN_sBundesland[g_DRUCKEN_iAktBundesland];
}
