/*
 * Moves a tip's settings between its INI file and the global tip values, one section group at a
 * time. A table maps each section order to a reader and a writer; a complete read walks the
 * readers in ascending order, and a save walks the writers the same way. An order without a writer
 * is carried over by copying its sections from the source tip, so its data survives a save. The
 * readers put defaults in place of missing keys, and several values are recomputed from others
 * instead of being taken from the file. The reset functions clear memory only and leave the file
 * alone.
 */
#include "tipfiles/tip_settings.h"

#include "platform/clock.h"
#include "bettypes/master_file.h"

#include "core/ini_access.h"
#include "core/program_settings_values.h"
#include "core/recent_tips.h"
#include "core/typed_names.h"
#include "filters/difference_filter.h"
#include "filters/probability_filter.h"
#include "filters/sequence_filter.h"
#include "filters/sign_filter.h"
#include "filters/structure_count.h"
#include "reductions/random_reduction.h"
#include "reductions/rank_reduction.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/profile_file.h"
#include "tipfiles/tipfiles_state.h"
#include "tipplan/plan_model.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tip_basis.h"
#include "tipplan/tip_state.h"

#include <QFileInfo>

namespace tipfiles {

namespace {

using bettypes::kAllgemein;
// Readers, writers and sectionNames share these names, so a section is read, written and copied
// under the same spelling.
const QString kEckdaten = QStringLiteral("ECKDATEN");
const QString kGewinn = QStringLiteral("GEWINN");
const QString kGarantie = QStringLiteral("GARANTIE");
const QString kBasisParameter = QStringLiteral("BASIS-PARAMETER");
const QString kBasis = QStringLiteral("BASIS");
// Both stored in the file and compared in memory: a first rank with this text marks the whole
// guarantee as unknown.
const QString kUnbekannt = QStringLiteral("unbek.");

// Either pointer may be null: without a reader the order is skipped on a complete read, and
// without a writer its sections are copied on a save.
struct Owner {
    SectionReader read = nullptr;
    SectionWriter write = nullptr;
};

// The owner of each section order, registered at start-up, and the hook that tells
// whether the result row is complete.
struct SectionWiring {
    // The index is the section order, so slot 0 stays empty. Slot 5, the SPIEL-PLAN section,
    // starts without an owner and is only copied until registerSectionOwner fills it. The filter
    // readers are wrapped to fix their second argument to true, which makes a complete read bring
    // in the filter results along with the inputs.
    Owner owners[kSectionOrders + 1] = {
        {},
        {&TIPPINI_Allgemein_Einlesen, &TIPPINI_Allgemein_Schreiben},
        {&TIPPINI_Eckdaten_Einlesen, &TIPPINI_Eckdaten_Schreiben},
        {&STRUKTUR_Daten_Einlesen, &STRUKTUR_Daten_Schreiben},
        {&TIPPINI_TippPlan_Einlesen, &TIPPINI_TippPlan_Schreiben},
        {},
        {&TIPPINI_Gewinn_Einlesen, &TIPPINI_Gewinn_Schreiben},
        {&TIPPINI_Garantie_Einlesen, &TIPPINI_Garantie_Schreiben},
        {[](const QString& p) { TIPPINI_TZ_Filter_Einlesen(p, true); }, &TIPPINI_TZ_Filter_Schreiben},
        {[](const QString& p) { TIPPINI_GT_Filter_Einlesen(p, true); }, &TIPPINI_GT_Filter_Schreiben},
        {[](const QString& p) { TIPPINI_SQ_Filter_Einlesen(p, true); }, &SQ_Filterdaten_Schreiben},
        {[](const QString& p) { TIPPINI_DF_Filter_Einlesen(p, true); }, &DF_Filterdaten_Schreiben},
        {[](const QString& p) { TIPPINI_WQ_Filter_Einlesen(p, true); }, &WQ_Filterdaten_Schreiben},
        {[](const QString& p) { RK_Filterdaten_Einlesen(p, true); }, [](const QString& p) { RK_Filterdaten_Schreiben(p); }},
        {[](const QString& p) { ZK_Filterdaten_Einlesen(p, true); }, [](const QString& p) { ZK_Filterdaten_Schreiben(p); }},
        {&TIPPINI_Basisparameter_Einlesen, &TIPPINI_Basisparameter_Schreiben},
    };
    // While this is null, the result row is stored as not complete.
    ResultComplete resultComplete = nullptr;
};

// A function-local static is built on first use, so an owner can be registered from another source
// file's static initialiser, whatever the initialisation order.
SectionWiring& sectionWiring()
{
    static SectionWiring w;
    return w;
}

// The index is not checked here; callers must stay within 0 to kSectionOrders.
Owner& owner(int order) { return sectionWiring().owners[order]; }

// Fields 0..15 of a ";"-joined text as numbers; missing or empty fields give 0.
std::array<int, 16> fields16(const QString& text)
{
    // Starts as zeros, which is what missing fields keep. Text that is not a number also gives 0,
    // because toInt returns 0 on failure. For example ";1;3" gives 0, 1, 3 and then thirteen
    // zeros.
    std::array<int, 16> out{};
    const QStringList parts = text.split(u';');
    for (int i = 0; i < 16 && i < parts.size(); ++i)
        out[i] = parts.at(i).trimmed().toInt();
    return out;
}

// Copies key by key and overwrites equal keys. Keys found only in the target stay as they are.
void copySection(const QString& section, const QString& from, const QString& to)
{
    for (const QString& key : platform::profileKeys(section, from))
        platform::profileWriteString(section, key, platform::profileGetString(section, key, QString(), from), to);
}

} // namespace

// Replaces both halves of the owner, so passing a null writer switches that order back to copying.
// An order outside the table is ignored.
void registerSectionOwner(int order, SectionReader reader, SectionWriter writer)
{
    if (order >= 1 && order <= kSectionOrders)
        owner(order) = Owner{reader, writer};
}

// Used when an order has no writer, to know what to copy. An unknown order gives an empty list, so
// nothing is copied for it.
QStringList sectionNames(int order)
{
    static const char* const kFilters[] = {"TZ", "GT", "SQ", "DF", "WQ", "RK", "ZK"};
    switch (order) {
    case 1: return {kAllgemein};
    case 2: return {kEckdaten};
    case 3: return {QStringLiteral("STRUKTUR")};
    case 4: return {QStringLiteral("TIPP-PLAN")};
    case 5: return {QStringLiteral("SPIEL-PLAN")};
    case 6: return {kGewinn};
    case 7: return {kGarantie};
    case 15: return {kBasisParameter, kBasis};
    default:
        if (order >= 8 && order <= 14) {
            // Orders 8 to 14 map to the filter list by subtracting 8: order 8 gives the two TZ
            // sections and order 13 the two RK sections.
            const QString f = QString::fromLatin1(kFilters[order - 8]);
            return {f + QStringLiteral("-FILTER EINGABEWERTE"), f + QStringLiteral("-FILTER ERGEBNISSE")};
        }
        return {};
    }
}

// Owned sections are written from memory, so the current values win over those in the source file.
// Only orders without a writer, and the two extra sections at the end, depend on sQuelle.
void writeAllSections(const QString& sZiel, const QString& sQuelle, bool withResults)
{
    const QString quelle = sQuelle.isEmpty() ? QString() : INI_FUNC_sIniDatei(sQuelle);
    // An empty source or one whose settings file does not exist turns copying off; the owned
    // sections are still written.
    const bool copyOk = !quelle.isEmpty() && platform::fileExists(quelle);
    const QString ziel = INI_FUNC_sIniDatei(sZiel);
    for (int order = 1; order <= kSectionOrders; ++order) {
        // The writers get the tip path itself, while copySection works on the settings file paths
        // resolved above.
        if (owner(order).write)
            owner(order).write(sZiel);
        else if (copyOk)
            for (const QString& s : sectionNames(order))
                copySection(s, quelle, ziel);
    }
    // The back-test's parameters and result lines live in the tip's settings file but in no
    // section group; a save keeps the parameters with the tip, the result lines only while its
    // rows are those they were run on.
    if (copyOk)
        copySection(QStringLiteral("BREVALON"), quelle, ziel);
    if (copyOk && withResults)
        copySection(QStringLiteral("SIMULATION"), quelle, ziel);
}

// The guarantee file lies beside the tip under the same base name: a tip X.TIPP has X.GAR.
QString guaranteePath(const QString& sPfad)
{
    return platform::withoutExtension(sPfad) + QStringLiteral(".GAR");
}

void setResultComplete(ResultComplete f) { sectionWiring().resultComplete = f; }

// Gives the time of the settings file, not of the tip file itself, and an empty text when the
// settings file does not exist.
QString modificationText(const QString& sPfad)
{
    const QFileInfo info(platform::resolvePath(INI_FUNC_sIniDatei(sPfad)));
    if (!info.exists())
        return {};
    const QDateTime t = info.lastModified();
    // A time of exactly midnight is shown as a date without a time.
    if (t.time() == QTime(0, 0, 0))
        return t.toString(QStringLiteral("dd.MM.yyyy"));
    return t.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

} // namespace tipfiles

using namespace tipfiles;

// Orders without a reader are passed over, and the values in memory that belong to them keep their
// previous content.
void TIPPINI_Tipp_Komplett_Einlesen(const QString& sPfad)
{
    for (int order = 1; order <= kSectionOrders; ++order)
        if (owner(order).read)
            owner(order).read(sPfad);
}

void TIPPINI_Allgemein_Einlesen(const QString& sPfad)
{
    const QString ini = INI_FUNC_sIniDatei(sPfad);
    QString name = platform::fileNameOf(ini);
    // Cuts at the last dot, so dots inside the name survive. A name without a dot stays whole,
    // since left with -1 returns the full string.
    name = core::storedName(name.left(name.lastIndexOf(u'.')));
    g_TIPP_sAktTippOhnePfad = name;
    g_TIPP_sUrsprung = INI_FUNC_sGetString(kAllgemein, QStringLiteral("Ursprung"), QStringLiteral("unbekannt"), sPfad);
    g_TIPP_sLetzteBearbeitung = INI_FUNC_sGetString(kAllgemein, QStringLiteral("Letzte Bearbeitung"), QString(), sPfad);
    g_TIPP_sTippOderSystem = INI_FUNC_sGetString(kAllgemein, QStringLiteral("System/Tipp"), QString(), sPfad);
    g_TIPP_iBasisSystemart = INI_FUNC_iGetInteger(kAllgemein, QStringLiteral("Basis Systemart"), 0, sPfad);
    g_TIPP_iBasisGarantie = INI_FUNC_iGetInteger(kAllgemein, QStringLiteral("Basis Garantie"), 0, sPfad);
    g_TIPP_dEinsatzJeTipp = INI_FUNC_dGetDouble(kAllgemein, QStringLiteral("Einsatz je Tipp"), g_USER_dBevorzugterEinsatz, sPfad);
    // A stake of 0 takes the preferred stake, and the tip keeps it: the only key a read writes.
    if (g_TIPP_dEinsatzJeTipp == 0.0 && g_USER_dBevorzugterEinsatz != 0.0) {
        // Reached only with a preferred stake other than 0; without one the tip keeps 0 and the
        // file is not touched.
        g_TIPP_dEinsatzJeTipp = g_USER_dBevorzugterEinsatz;
        INI_SetDouble(kAllgemein, QStringLiteral("Einsatz je Tipp"), g_TIPP_dEinsatzJeTipp, sPfad);
    }
    // Undoes iniOneLine from the writer: an INI value takes a single line, so line breaks are
    // stored in encoded form.
    g_TIPP_sNotizen = core::iniLineBreaksRestored(INI_FUNC_sGetStringLang(kAllgemein, QStringLiteral("Notizen"), QString(), sPfad));
    g_TIPP_sNotizenMega = core::iniLineBreaksRestored(INI_FUNC_sGetStringLang(kAllgemein, QStringLiteral("Notizen MEGA"), QString(), sPfad));
}

// Besides writing the keys, this changes the values in memory: the origin and kind may be
// adjusted, and the time of last editing is replaced.
void TIPPINI_Allgemein_Schreiben(const QString& sPfad)
{
    // Only kinds 1 to 4 keep their origin text. A tip just reset has kind 0, so saving it stores
    // kind 5 with the imported origin.
    if (g_TIPP_iBasisSystemart < 1 || g_TIPP_iBasisSystemart > 4) {
        g_TIPP_sUrsprung = QStringLiteral("Importierter Tipp");
        g_TIPP_iBasisSystemart = 5;
    }
    // The key tells when the tip was stored: written with this save's time, not the previous
    // save's, so that a tip saved once and opened again shows its "Stand vom" date.
    g_TIPP_sLetzteBearbeitung = platform::now().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    {
        // The enclosing block ends this batch before the profileBatchOpen test below, which is
        // meant to notice a batch opened by a caller.
        IniWriteBatch batch;
        INI_SetString(kAllgemein, QStringLiteral("Ursprung"), g_TIPP_sUrsprung, sPfad);
        INI_SetString(kAllgemein, QStringLiteral("Letzte Bearbeitung"), g_TIPP_sLetzteBearbeitung, sPfad);
        INI_SetString(kAllgemein, QStringLiteral("System/Tipp"), g_TIPP_sTippOderSystem, sPfad);
        INI_SetInteger(kAllgemein, QStringLiteral("Basis Systemart"), g_TIPP_iBasisSystemart, sPfad);
        INI_SetInteger(kAllgemein, QStringLiteral("Basis Garantie"), g_TIPP_iBasisGarantie, sPfad);
        INI_SetDouble(kAllgemein, QStringLiteral("Einsatz je Tipp"), g_TIPP_dEinsatzJeTipp, sPfad);
        INI_SetString(kAllgemein, QStringLiteral("Notizen"), core::iniOneLine(g_TIPP_sNotizen), sPfad);
        // A syndicate tip keeps its members' shares: a save that left them out lost them.
        if (!g_TIPP_sNotizenMega.isEmpty())
            INI_SetString(kAllgemein, QStringLiteral("Notizen MEGA"), core::iniOneLine(g_TIPP_sNotizenMega), sPfad);
    }
    // Inside a save the file reaches the disk later; the save takes the time then.
    if (!platform::profileBatchOpen())
        g_TIPP_sLetzteBearbeitung = modificationText(sPfad);
}

void TIPPINI_Eckdaten_Einlesen(const QString& sPfad)
{
    g_TIPP_iAnzBänke = INI_FUNC_iGetInteger(kEckdaten, QStringLiteral("Anzahl Baenke"), 0, sPfad);
    g_TIPP_iAnzZweiwege = INI_FUNC_iGetInteger(kEckdaten, QStringLiteral("Anzahl Zweiwege"), 0, sPfad);
    g_TIPP_iAnzDreiwege = INI_FUNC_iGetInteger(kEckdaten, QStringLiteral("Anzahl Dreiwege"), 0, sPfad);
    g_TIPP_iAnzWege = INI_FUNC_iGetInteger(kEckdaten, QStringLiteral("Anzahl Wege"), 0, sPfad);
    g_TIPP_iAnzSpiele = INI_FUNC_iGetInteger(kEckdaten, QStringLiteral("Anzahl Spiele"), 0, sPfad);
    // The stored text begins with a semicolon, so field 0 is empty and game g sits in field g. The
    // default has 15 semicolons, which makes 16 empty fields and therefore 0 ways for every game.
    const std::array<int, 16> wege = fields16(
        INI_FUNC_sGetString(kEckdaten, QStringLiteral("Wege"), QStringLiteral(";;;;;;;;;;;;;;;"), sPfad));
    // A game has at most three ways; values outside 0 to 3 are pulled to the nearer limit, so a
    // stored 7 becomes 3.
    for (int g = 1; g <= 15; ++g)
        g_TIPP_iWegeJeSpiel[g] = std::clamp(wege[g], 0, 3);
    // The counters must be in memory before the next line adds them up.
    tipplan::readCounterKeys(sPfad);
    // The rows before the first filter stage are derived, not read: 60 removed and 21 played give
    // 81. rowsBeforeChain follows once this starting number is set.
    g_TIPP_nAnzTippsVorTZ = g_TIPP_nAnzEntfGesamt + g_TIPP_nAnzTippsGespielt;
    tipplan::rowsBeforeChain();
}

void TIPPINI_Eckdaten_Schreiben(const QString& sPfad)
{
    IniWriteBatch batch;
    tipplan::writeCounterKeys(sPfad);
    INI_SetInteger(kEckdaten, QStringLiteral("Anzahl Baenke"), g_TIPP_iAnzBänke, sPfad);
    INI_SetInteger(kEckdaten, QStringLiteral("Anzahl Zweiwege"), g_TIPP_iAnzZweiwege, sPfad);
    INI_SetInteger(kEckdaten, QStringLiteral("Anzahl Dreiwege"), g_TIPP_iAnzDreiwege, sPfad);
    INI_SetInteger(kEckdaten, QStringLiteral("Anzahl Wege"), g_TIPP_iAnzWege, sPfad);
    // Recomputed from the three way counts so that the stored games number matches them: 3 banks,
    // 4 two-ways and 6 three-ways give 13. The value in memory is updated too.
    g_TIPP_iAnzSpiele = g_TIPP_iAnzBänke + g_TIPP_iAnzZweiwege + g_TIPP_iAnzDreiwege;
    INI_SetInteger(kEckdaten, QStringLiteral("Anzahl Spiele"), g_TIPP_iAnzSpiele, sPfad);
    QString wege;
    // Putting the semicolon before each number leaves field 0 empty, as the reader expects. All 15
    // games are written, including those with 0 ways.
    for (int g = 1; g <= 15; ++g)
        wege += u';' + QString::number(g_TIPP_iWegeJeSpiel[g]);
    INI_SetString(kEckdaten, QStringLiteral("Wege"), wege, sPfad);
}

// Field i goes to index i without a shift. The completeness flag of the same section is not read
// here; overviewRow fetches it for itself.
void TIPPINI_Gewinn_Einlesen(const QString& sPfad)
{
    g_TIPPREIHEN_nAnzReihenMitTreffern = fields16(
        INI_FUNC_sGetString(kGewinn, QStringLiteral("Anzahl Treffer"), QStringLiteral(";;;;;;;;;;;;;;;"), sPfad));
}

void TIPPINI_Gewinn_Schreiben(const QString& sPfad)
{
    QString treffer;
    // The text ends with a semicolon, which makes an empty 17th field when split; fields16 stops
    // after 16 and ignores it.
    for (int n : g_TIPPREIHEN_nAnzReihenMitTreffern)
        treffer += QString::number(n) + u';';
    // Without a registered hook the test below gives false, so the flag is written as false and
    // not left out.
    const ResultComplete complete = sectionWiring().resultComplete;
    IniWriteBatch batch;
    INI_SetString(kGewinn, QStringLiteral("Anzahl Treffer"), treffer, sPfad);
    INI_SetBoolean(kGewinn, QStringLiteral("Gewinnreihe vollständig"), complete && complete(), sPfad);
}

// Entries 1 to 7 hold the percentage per rank and entry 0 the summary. The summary is always
// worked out again from the ranks; the stored field 0 is not used.
void TIPPINI_Garantie_Einlesen(const QString& sPfad)
{
    auto& g = g_TIPP_sGarantieProRang;
    const QStringList f = INI_FUNC_sGetString(kGarantie, QStringLiteral("Pro Rang"),
                                              QStringLiteral(";unbek.;unbek.;unbek.;unbek.;unbek.;unbek.;unbek.;"),
                                              sPfad).split(u';');
    // The highest rank present in the text. A text without a semicolon has one field, so u is 0
    // and the loop over the stored ranks does not run.
    const int u = std::min<int>(int(f.size()) - 1, 7);
    for (int k = 1; k <= 7; ++k)
        g[k] = kUnbekannt;
    int lowest100 = 0;
    // Running downwards leaves lowest100 at the smallest rank number that has a full guarantee.
    for (int k = u; k >= 1; --k) {
        g[k] = f.at(k);
        if (g[k] == QLatin1String("100,00%"))
            lowest100 = k;
    }
    // A full guarantee on one rank covers the ranks with higher numbers as well: with 100,00% at
    // rank 3, ranks 4 to 7 are set to 100,00% whatever was stored there.
    if (lowest100 > 0)
        for (int k = lowest100 + 1; k <= 7; ++k)
            g[k] = QStringLiteral("100,00%");
    // The form of rank 1 decides whether the stored text is usable. "12,50%" has its comma at 2
    // and length 6, which fits; "12,5%" has length 5 and fails, and so does a text without a
    // comma. On failure the ranks read from the text become unknown.
    const int comma = g[1].indexOf(u',');
    if (comma < 0 || comma + 4 != g[1].size()) // two decimals and "%"
        for (int k = 1; k <= std::max(u, 1); ++k)
            g[k] = kUnbekannt;
    // With rank 1 unknown the summary is unknown too, and the guarantee file is not looked for.
    if (g[1] == kUnbekannt) {
        g[0] = kUnbekannt;
        return;
    }
    // Without its guarantee file the percentages are unknown (kept in memory; the next save
    // stores them, reading never writes the tip).
    if (!platform::fileExists(guaranteePath(sPfad)))
        for (int k = 1; k <= 7; ++k)
            g[k] = kUnbekannt;
    // Stays when no rank reaches 100,00%, which is also the outcome after a missing guarantee file
    // has made the ranks unknown.
    g[0] = QStringLiteral("<keine>");
    for (int k = 1; k <= 7; ++k)
        if (g[k] == QLatin1String("100,00%")) {
            // The first hit is the best rank fully guaranteed; the loop stops there, since higher
            // ranks would only weaken the summary.
            g[0] = QString::number(k) + QStringLiteral(". Rang");
            break;
        }
}

void TIPPINI_Garantie_Schreiben(const QString& sPfad)
{
    QStringList parts;
    // Entry 0 is written as the first field, which keeps rank k at field k for the reader.
    for (const QString& s : g_TIPP_sGarantieProRang)
        parts << s;
    INI_SetString(kGarantie, QStringLiteral("Pro Rang"), parts.join(u';'), sPfad);
}

namespace {
QString lineKey(int i) { return u'#' + QString::number(i).rightJustified(3, u'0'); }
} // namespace

// Missing keys fall back to the defaults given here, so a tip without these sections still gets a
// usable set of parameters.
void TIPPINI_Basisparameter_Einlesen(const QString& sPfad)
{
    for (int i = 1; i <= 7; ++i)
        g_BASISFILTER_iQuotenniveau[i] = INI_FUNC_iGetInteger(kBasisParameter, QStringLiteral("Quotenniveau %1").arg(i), 1, sPfad);
    for (int i = 1; i <= 9; ++i) {
        g_BASISFILTER_iAnzBlöcke81[i] = INI_FUNC_iGetInteger(kBasisParameter, QStringLiteral("Anzahl 81er Blöcke %1").arg(i), 1, sPfad);
        // The default minimum difference is 2 for entries 1 to 6 and 1 for entries 7 to 9.
        g_BASISFILTER_iMindestdifferenz[i] =
            INI_FUNC_iGetInteger(kBasisParameter, QStringLiteral("Mindestdifferenz %1").arg(i), i <= 6 ? 2 : 1, sPfad);
    }
    g_BASISFILTER_iAnzTrefferJeFilterung = INI_FUNC_iGetInteger(kBasisParameter, QStringLiteral("Anzahl Treffer je Filterung"), 20, sPfad);
    // Index 0 is the middle value, 1 the lower and 2 the upper bound; the writer uses the same
    // positions.
    g_BASISFILTER_iFavoritensumme[0] = INI_FUNC_iGetInteger(kBasisParameter, QStringLiteral("Favoritensumme 1-9 Mittel"), 500, sPfad);
    g_BASISFILTER_iFavoritensumme[1] = INI_FUNC_iGetInteger(kBasisParameter, QStringLiteral("Favoritensumme 1-9 von"), 0, sPfad);
    g_BASISFILTER_iFavoritensumme[2] = INI_FUNC_iGetInteger(kBasisParameter, QStringLiteral("Favoritensumme 1-9 bis"), 999, sPfad);
    // The loop below stops early, so without this clearing the lines of a previously read tip
    // would remain behind the new ones.
    for (QString& s : g_BASISFILTER_sBasiszeilen)
        s.clear();
    for (int i = 1; i <= 999; ++i) {
        // The first missing or empty key ends the list: with "#001" to "#012" stored, "#013" comes
        // back empty and 12 lines are kept.
        g_BASISFILTER_sBasiszeilen[i] = INI_FUNC_sGetString(kBasis, lineKey(i), QString(), sPfad);
        if (g_BASISFILTER_sBasiszeilen[i].isEmpty())
            break;
    }
}

void TIPPINI_Basisparameter_Schreiben(const QString& sPfad)
{
    IniWriteBatch batch;
    for (int i = 1; i <= 7; ++i)
        INI_SetInteger(kBasisParameter, QStringLiteral("Quotenniveau %1").arg(i), g_BASISFILTER_iQuotenniveau[i], sPfad);
    for (int i = 1; i <= 9; ++i) {
        INI_SetInteger(kBasisParameter, QStringLiteral("Anzahl 81er Blöcke %1").arg(i), g_BASISFILTER_iAnzBlöcke81[i], sPfad);
        INI_SetInteger(kBasisParameter, QStringLiteral("Mindestdifferenz %1").arg(i), g_BASISFILTER_iMindestdifferenz[i], sPfad);
    }
    INI_SetInteger(kBasisParameter, QStringLiteral("Anzahl Treffer je Filterung"), g_BASISFILTER_iAnzTrefferJeFilterung, sPfad);
    INI_SetInteger(kBasisParameter, QStringLiteral("Favoritensumme 1-9 Mittel"), g_BASISFILTER_iFavoritensumme[0], sPfad);
    INI_SetInteger(kBasisParameter, QStringLiteral("Favoritensumme 1-9 von"), g_BASISFILTER_iFavoritensumme[1], sPfad);
    INI_SetInteger(kBasisParameter, QStringLiteral("Favoritensumme 1-9 bis"), g_BASISFILTER_iFavoritensumme[2], sPfad);
    // Lines must follow one another from index 1. The first empty one ends the writing, so lines
    // behind a gap are not stored. The bound is tested before the array is accessed.
    for (int i = 1; i <= 999 && !g_BASISFILTER_sBasiszeilen[i].isEmpty(); ++i)
        INI_SetString(kBasis, lineKey(i), g_BASISFILTER_sBasiszeilen[i], sPfad);
}

// From here on plain forwarders give the owner table and other callers a TIPPINI_ name for data
// kept by the plan and filter modules. SQ, DF and WQ have only readers here, because the table
// names their writers directly.
void TIPPINI_TippPlan_Einlesen(const QString& sPfad) { TIPPPLAN_Daten_Einlesen(sPfad); }
void TIPPINI_TippPlan_Schreiben(const QString& sPfad) { TIPPPLAN_Daten_Schreiben(sPfad); }
// The flag is passed on unchanged; the owner table sets it to true.
void TIPPINI_TZ_Filter_Einlesen(const QString& sPfad, bool logMitErgebnissen) { TZ_Filterdaten_Einlesen(sPfad, logMitErgebnissen); }
void TIPPINI_TZ_Filter_Schreiben(const QString& sPfad) { TZ_Filterdaten_Schreiben(sPfad); }
void TIPPINI_GT_Filter_Einlesen(const QString& sPfad, bool logMitErgebnissen) { GT_Filterdaten_Einlesen(sPfad, logMitErgebnissen); }
void TIPPINI_GT_Filter_Schreiben(const QString& sPfad) { GT_Filterdaten_Schreiben(sPfad); }
void TIPPINI_SQ_Filter_Einlesen(const QString& sPfad, bool logMitErgebnissen) { SQ_Filterdaten_Einlesen(sPfad, logMitErgebnissen); }
void TIPPINI_DF_Filter_Einlesen(const QString& sPfad, bool logMitErgebnissen) { DF_Filterdaten_Einlesen(sPfad, logMitErgebnissen); }
void TIPPINI_WQ_Filter_Einlesen(const QString& sPfad, bool logMitErgebnissen) { WQ_Filterdaten_Einlesen(sPfad, logMitErgebnissen); }

// The tip's name and its stake per row are not reset here and keep their last values.
void TIPPINI_Allgemein_Zurücksetzen()
{
    // Same text as the reader's default, so a reset tip and one without the key look alike.
    g_TIPP_sUrsprung = QStringLiteral("unbekannt");
    g_TIPP_sLetzteBearbeitung.clear();
    g_TIPP_sTippOderSystem.clear();
    g_TIPP_sNotizen.clear();
    g_TIPP_sNotizenMega.clear();
    // Kind 0 shows as a dash in the overview, and TIPPINI_Allgemein_Schreiben turns it into 5 when
    // such a tip is saved.
    g_TIPP_iBasisSystemart = 0;
    g_TIPP_iBasisGarantie = 0;
}

void TIPPINI_Eckdaten_Zurücksetzen()
{
    // The loop works through pointers, so a counter is reset only if it is named here; a new one
    // has to be added to the list.
    for (int* n : {&g_TIPP_nAnzTippsVorTZ, &g_TIPP_nAnzTippsVorGT, &g_TIPP_nAnzTippsVorSQ, &g_TIPP_nAnzTippsVorDF,
                   &g_TIPP_nAnzTippsVorWQ, &g_TIPP_nAnzTippsVorRK, &g_TIPP_nAnzTippsVorZK, &g_TIPP_nAnzEntfTZ,
                   &g_TIPP_nAnzEntfGT, &g_TIPP_nAnzEntfSQ, &g_TIPP_nAnzEntfDF, &g_TIPP_nAnzEntfWQ, &g_TIPP_nAnzEntfRK,
                   &g_TIPP_nAnzEntfZK, &g_TIPP_nAnzEntfGesamt, &g_TIPP_nAnzTippsGespielt, &g_TIPP_nAnzKombiTippPlan,
                   &g_TIPP_iAnzBänke, &g_TIPP_iAnzZweiwege, &g_TIPP_iAnzDreiwege, &g_TIPP_iAnzWege, &g_TIPP_iAnzSpiele})
        *n = 0;
    g_TIPP_iWegeJeSpiel.fill(0);
}

// Sets zeros, not the defaults the reader uses: the hits per filtering become 0 here but 20 when
// the key is missing from a file.
void TIPPINI_Basisparameter_Zurücksetzen()
{
    g_BASISFILTER_iQuotenniveau.fill(0);
    g_BASISFILTER_iAnzBlöcke81.fill(0);
    g_BASISFILTER_iMindestdifferenz.fill(0);
    g_BASISFILTER_iAnzTrefferJeFilterung = 0;
    // Middle and lower bound are 0. The upper bound is 999, as in the reader's default, which
    // keeps the range from 0 to 999 open.
    g_BASISFILTER_iFavoritensumme = {0, 0, 999};
    for (QString& s : g_BASISFILTER_sBasiszeilen)
        s.clear();
}
