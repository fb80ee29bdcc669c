/*
 * Keeps the settings and results of the random reduction in the g_ZK_ globals: resets them, loads
 * and saves them in the tip file, and supplies each run with its seed. The arithmetic turns wish
 * percentages into whole row counts that add up to the target, and counts back into percentages
 * that add up to 100. wishQuotas applies it to the slot in use, ZK_Wunschanzahlen_Errechnen writes
 * the rounded outcome into slots 7 and 8 for display. Cells and quotas are indexed by sign 0, 1,
 * 2, but the conversions take their arguments in the order 1, 0, 2.
 */
#include "reductions/random_reduction.h"
#include "bettypes/master_file.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/main_state.h"
#include "core/program_settings_values.h"
#include "tipplan/tip_state.h"
#include "platform/clock.h"
#include "platform/random.h"

#include <cmath>

namespace reductions {

namespace {

const QString kEingabe = QStringLiteral("ZK-FILTER EINGABEWERTE");
const QString kErgebnis = QStringLiteral("ZK-FILTER ERGEBNISSE");
using bettypes::kAllgemein;

// References into reductionState: an assignment through these names changes that shared state
// directly.
ZkRandom& g_random = reductionState.random;
std::uint64_t& g_fixedSeed = reductionState.fixedSeed;
bool& g_seedFixed = reductionState.seedFixed;
std::uint64_t& g_lastSeed = reductionState.lastSeed;
std::uint64_t& g_runCounter = reductionState.runCounter;

} // namespace

ZkRandom& zkRandom() { return g_random; }

// Holds for one run: takeRunSeed clears the flag when it takes the seed, and the run after that
// gets a fresh one.
void fixNextRunSeed(std::uint64_t seed)
{
    g_fixedSeed = seed;
    g_seedFixed = true;
}

std::uint64_t lastRunSeed() { return g_lastSeed; }

std::uint64_t takeRunSeed()
{
    // Both branches store the seed in g_lastSeed, so lastRunSeed can report it afterwards and
    // fixNextRunSeed can repeat the run with it.
    if (g_seedFixed) {
        g_seedFixed = false;
        g_lastSeed = g_fixedSeed;
    } else {
        // A fresh seed for every run: the program's random source, the time in milliseconds
        // and a run counter, so that two runs in the same second differ.
        ZkRandom mix(std::uint64_t(platform::now().toMSecsSinceEpoch()) ^ (++g_runCounter << 48));
        g_lastSeed = mix.next64() ^ std::uint64_t(platform::rnd() * 16777216.0);
    }
    return g_lastSeed;
}

RandomView& randomView(const filters::RunContext& context)
{
    // Static because a reference is returned: without a view in the context, callers share this
    // one object and need no null check.
    static RandomView none;
    return context.randomViewRole ? *context.randomViewRole : none;
}

int cellPercent(const QString& cell)
{
    return core::CLngOrZero(core::Val(cell));
}

WishStopRules readStopRules()
{
    const QString f = g_MAIN_sProgrammIni;
    WishStopRules r;
    // The defaults of the settings window that owns these keys.
    r.coverage = INI_FUNC_iGetInteger(kAllgemein, QStringLiteral("WP Abdeckungsbreite"), 2, f);
    r.maxAttempts = INI_FUNC_nGetLong(kAllgemein, QStringLiteral("WP Maximal Durchläufe"), 1000, f);
    r.minDeviation = INI_FUNC_dGetDouble(kAllgemein, QStringLiteral("WP Mindestprozent"), 0, f);
    r.totalTime = INI_FUNC_sGetString(kAllgemein, QStringLiteral("WP Maximalzeit Gesamtdauer"), QStringLiteral("00:05"), f);
    r.findTime = INI_FUNC_sGetString(kAllgemein, QStringLiteral("WP Maximalzeit letzter Fund"), QStringLiteral("00:01"), f);
    return r;
}

// Q is indexed by sign, then by game from 1. It is zeroed first, so games beyond the bet type's
// count stay 0. After a false return the games before the failing one are already filled, so Q
// must not be used then.
bool wishQuotas(int T, std::array<std::array<int, 16>, 3>& Q)
{
    const int slot = g_ZK_iWunschprozentArt;
    for (auto& row : Q)
        row.fill(0);
    if (slot < 0 || slot > 8)
        return false;
    for (int g = 1; g <= g_WETTART_iAnzSpiele && g <= 15; ++g) {
        const auto& cells = g_ZK_sWunschprozente[std::size_t(slot)][std::size_t(g)];
        int n1 = 0, n0 = 0, n2 = 0;
        // The cells lie by sign 0, 1, 2, the conversion wants 1, 0, 2; swapping the first two here
        // would exchange home and draw quotas without an error.
        if (!ZK_Prozente_In_Anzahlen_Umrechnen(T, cellPercent(cells[1]), cellPercent(cells[0]), cellPercent(cells[2]), n1, n0, n2))
            return false;
        Q[1][std::size_t(g)] = n1;
        Q[0][std::size_t(g)] = n0;
        Q[2][std::size_t(g)] = n2;
    }
    return true;
}

} // namespace reductions

using namespace reductions;

// The two flags are independent, so results can be reset while the settings stay. Resetting the
// inputs clears the cells of every wish slot, including the computed ones.
void ZK_Filterdaten_Initialisieren(bool logEingabewerte, bool logErgebnisse)
{
    if (logEingabewerte) {
        g_ZK_iKürzungsart = 0;
        g_ZK_iWunschprozentArt = 0;
        g_ZK_iPrognoseTab = 0;
        g_ZK_nAnzahlGewünscht = 0;
        g_ZK_iInterneMindestdifferenz = 0;
        g_ZK_dPrognoseGewichtung[0] = 0.0;
        g_ZK_logReproduzierbar = false;
        g_ZK_logSequenzgesteuert = false;
        for (auto& slot : g_ZK_sWunschprozente)
            for (auto& game : slot)
                for (auto& cell : game)
                    cell.clear();
        for (auto& sign : g_ZK_iIndividuelleWP)
            sign.fill(0);
    }
    if (logErgebnisse) {
        // With no removed rows, zkStateLabel cannot reach its "durchgeführt" text for a chosen
        // reduction.
        g_TIPP_nAnzEntfZK = 0;
        g_ZK_sHinweis = QStringLiteral("Es wurde keine Zufallskürzung durchgeführt");
        g_ZK_dAbdeckungProzent = 100.0;
        g_ZK_dAbweichungProzent = 0.0;
    }
}

void ZK_Programmfunktion_Beschriften(RandomView& oForm)
{
    oForm.setButtonCaption(g_ZK_nAnzahlGewünscht > 0 ? QStringLiteral("Zufalls- kürzg. [1]") : QStringLiteral("Zufalls- kürzung"));
}

// Loads settings, and results only on request; without logErgebnisse the result globals keep their
// values. Missing keys fall back to the defaults given here, so a file without this section loads
// as "no reduction".
void ZK_Filterdaten_Einlesen(const QString& sTippDatei, bool logErgebnisse)
{
    const QString f = sTippDatei;
    auto i = [&](const QString& sec, const char* key, int def) { return INI_FUNC_iGetInteger(sec, QString::fromUtf8(key), def, f); };
    g_ZK_iKürzungsart = i(kEingabe, "Zufallskürzung gewünscht", 0);
    g_ZK_iWunschprozentArt = i(kEingabe, "Art Zufallsermittlung", 0);
    g_ZK_iPrognoseTab = i(kEingabe, "Prognosetabelle", 0);
    g_ZK_iKürzungszielTipp = i(kEingabe, "WP Kürzungsziel Abw/Abd", 0);
    g_ZK_iInterneMindestdifferenz = i(kEingabe, "WP Interne Mindestdifferenz", 1);
    g_ZK_dPrognoseGewichtung[0] = INI_FUNC_dGetDouble(kEingabe, QStringLiteral("WP Interne Gewichtung"), 9.0, f);
    g_ZK_nAnzahlGewünscht = INI_FUNC_nGetLong(kEingabe, QStringLiteral("Anzahl gewünschter Tippreihen"), 0, f);
    g_ZK_logReproduzierbar = INI_FUNC_logGetBoolean(kEingabe, QStringLiteral("WP Reproduzierbar"), false, f);
    g_ZK_logSequenzgesteuert = INI_FUNC_logGetBoolean(kEingabe, QStringLiteral("WP Sequenzgesteuert"), false, f);
    // Indices from the file are used only inside their ranges.
    if (g_ZK_iKürzungsart < 0 || g_ZK_iKürzungsart > 2)
        g_ZK_iKürzungsart = 0;
    if (g_ZK_iWunschprozentArt < 0 || g_ZK_iWunschprozentArt > 6)
        g_ZK_iWunschprozentArt = 0;
    if (g_ZK_iPrognoseTab < 0 || g_ZK_iPrognoseTab > 6)
        g_ZK_iPrognoseTab = 0;
    if (g_ZK_nAnzahlGewünscht < 0)
        g_ZK_nAnzahlGewünscht = 0;
    // Sixteen copies, because field 0 is unused and games 1 to 15 take fields 1 to 15. Saved texts
    // start with a semicolon for the same reason: ";40;35" gives game 1 the value 40 and game 2
    // the value 35.
    static const char* const defaults[3] = {"33;", "34;", "33;"};
    for (int s = 0; s <= 2; ++s) {
        const QString text = INI_FUNC_sGetString(kEingabe, QStringLiteral("Individuelle Wunschprozente ") + QString::number(s),
                                                 QString::fromLatin1(defaults[s]).repeated(16), f);
        const QStringList fields = text.split(QLatin1Char(';'));
        // Covers a stored text with too few fields; the fallback matches the defaults, 34 for sign
        // 1 and 33 for the others, so a game still adds up to 100.
        const int fallback = s == 1 ? 34 : 33;
        for (int g = 1; g <= 15; ++g)
            g_ZK_iIndividuelleWP[std::size_t(s)][std::size_t(g)] =
                g < fields.size() ? core::CLngOrZero(core::Val(fields.at(g))) : fallback;
    }
    if (!logErgebnisse)
        return;
    // The note has lines: stored with their marks (see INI_SetString), read back whole.
    g_ZK_sHinweis = core::iniLineBreaksRestored(
        INI_FUNC_sGetString(kErgebnis, QStringLiteral("Hinweis"), QStringLiteral("Es wurde keine Zufallskürzung durchgeführt"), f));
    g_ZK_dAbdeckungProzent = INI_FUNC_dGetDouble(kErgebnis, QStringLiteral("Abdeckung Prozent"), 0.0, f);
    g_ZK_dAbweichungProzent = INI_FUNC_dGetDouble(kErgebnis, QStringLiteral("Abweichung Prozent"), 0.0, f);
    g_ZK_iSimTippreihenVon = i(kErgebnis, "QK Simulation Tippreihen von", 18);
    g_ZK_iSimTippreihenBis = i(kErgebnis, "QK Simulation Tippreihen bis", 72);
    g_ZK_iSimTippreihenStep = i(kErgebnis, "QK Simulation Tippreihen Step", 3);
    g_ZK_iSimMindestdifferenzVon = i(kErgebnis, "QK Simulation Mindestdifferenz von", 1);
    g_ZK_iSimMindestdifferenzBis = i(kErgebnis, "QK Simulation Mindestdifferenz bis", 3);
    // The rows belong to the tip read: a missing key ends them, so rows of the tip held
    // before never slip into this one (and into its next save).
    g_ZK_iSimErgebnisAnzahl = 0;
    for (QString& row : g_ZK_sSimErgebnis)
        row.clear();
    for (int line = 1; line <= 10000; ++line) {
        const QString key = QStringLiteral("QK-4-") + QString::number(10000 + line).right(4);
        const QString value = INI_FUNC_sGetString(kErgebnis, key, QString(), f);
        if (value.isEmpty())
            break;
        g_ZK_sSimErgebnis[std::size_t(line)] = value;
        ++g_ZK_iSimErgebnisAnzahl;
    }
}

bool ZK_Filterdaten_Schreiben(const QString& sTippDatei)
{
    const QString f = sTippDatei;
    bool ok = true;
    // The call stands before "&& ok" so that it still runs after an earlier failure: one failed
    // key does not stop the rest from being written, yet the result stays false.
    auto i = [&](const QString& sec, const char* key, int v) { ok = INI_SetInteger(sec, QString::fromUtf8(key), v, f) && ok; };
    i(kEingabe, "Zufallskürzung gewünscht", g_ZK_iKürzungsart);
    i(kEingabe, "Art Zufallsermittlung", g_ZK_iWunschprozentArt);
    i(kEingabe, "Prognosetabelle", g_ZK_iPrognoseTab);
    i(kEingabe, "WP Kürzungsziel Abw/Abd", g_ZK_iKürzungszielTipp);
    i(kEingabe, "WP Interne Mindestdifferenz", g_ZK_iInterneMindestdifferenz);
    ok = INI_SetDouble(kEingabe, QStringLiteral("WP Interne Gewichtung"), g_ZK_dPrognoseGewichtung[0], f) && ok;
    ok = INI_SetLong(kEingabe, QStringLiteral("Anzahl gewünschter Tippreihen"), g_ZK_nAnzahlGewünscht, f) && ok;
    ok = INI_SetBoolean(kEingabe, QStringLiteral("WP Reproduzierbar"), g_ZK_logReproduzierbar, f) && ok;
    ok = INI_SetBoolean(kEingabe, QStringLiteral("WP Sequenzgesteuert"), g_ZK_logSequenzgesteuert, f) && ok;
    for (int s = 0; s <= 2; ++s) {
        QString text;
        // The separator goes before each number, which leaves field 0 empty and puts game g into
        // field g, where the reader looks for it.
        for (int g = 1; g <= 15; ++g)
            text += QLatin1Char(';') + QString::number(g_ZK_iIndividuelleWP[std::size_t(s)][std::size_t(g)]);
        ok = INI_SetString(kEingabe, QStringLiteral("Individuelle Wunschprozente ") + QString::number(s), text, f) && ok;
    }
    // The note may hold line breaks, which a single INI value cannot; the reader restores them
    // with iniLineBreaksRestored.
    ok = INI_SetString(kErgebnis, QStringLiteral("Hinweis"), core::iniOneLine(g_ZK_sHinweis), f) && ok;
    ok = INI_SetDouble(kErgebnis, QStringLiteral("Abdeckung Prozent"), g_ZK_dAbdeckungProzent, f) && ok;
    ok = INI_SetDouble(kErgebnis, QStringLiteral("Abweichung Prozent"), g_ZK_dAbweichungProzent, f) && ok;
    i(kErgebnis, "QK Simulation Tippreihen von", g_ZK_iSimTippreihenVon);
    i(kErgebnis, "QK Simulation Tippreihen bis", g_ZK_iSimTippreihenBis);
    i(kErgebnis, "QK Simulation Tippreihen Step", g_ZK_iSimTippreihenStep);
    i(kErgebnis, "QK Simulation Mindestdifferenz von", g_ZK_iSimMindestdifferenzVon);
    i(kErgebnis, "QK Simulation Mindestdifferenz bis", g_ZK_iSimMindestdifferenzBis);
    // Counted anew from the rows themselves. The first empty row ends the list, as it does on
    // reading, so rows must be stored without gaps from index 1.
    g_ZK_iSimErgebnisAnzahl = 0;
    for (int line = 1; line <= 10000 && !g_ZK_sSimErgebnis[std::size_t(line)].isEmpty(); ++line) {
        ok = INI_SetString(kErgebnis, QStringLiteral("QK-4-") + QString::number(10000 + line).right(4),
                           g_ZK_sSimErgebnis[std::size_t(line)], f) && ok;
        ++g_ZK_iSimErgebnisAnzahl;
    }
    return ok;
}

namespace {

// Step 5 of both conversions: up to three passes, the largest remainder gets one more.
bool largestRemainder(std::array<double, 3>& rest, std::array<int, 3>& count, int total)
{
    for (int pass = 0; pass < 3; ++pass)
        for (int i = 0; i < 3; ++i) {
            if (count[0] + count[1] + count[2] == total)
                return true;
            const double a = rest[std::size_t(i)], b = rest[std::size_t((i + 1) % 3)], c = rest[std::size_t((i + 2) % 3)];
            if (a > 0 && a >= b && a >= c) {
                ++count[std::size_t(i)];
                rest[std::size_t(i)] = 0;
            }
        }
    return count[0] + count[1] + count[2] == total;
}

} // namespace

// Signs in the order 1, 0, 2 are positions 0, 1, 2 of the working arrays.
bool ZK_Prozente_In_Anzahlen_Umrechnen(int nAnzahl, int iProz1, int iProz0, int iProz2, int& n1, int& n0, int& n2)
{
    const int p[3] = {iProz1, iProz0, iProz2};
    std::array<double, 3> share{};
    if (p[0] + p[1] + p[2] == 0) {
        // Returns without writing n1, n0 and n2, so the caller must have set them, as both callers
        // here do with 0.
        if (nAnzahl == 0)
            return true;
        share.fill(100.0 / 3.0);
    } else if (p[0] == 34 && p[1] == 33) {
        share.fill(100.0 / 3.0);
    } else {
        for (int i = 0; i < 3; ++i)
            share[std::size_t(i)] = p[i];
    }
    std::array<int, 3> c{};
    std::array<double, 3> rest{};
    for (int i = 0; i < 3; ++i) {
        const double x = nAnzahl * share[std::size_t(i)] / 100.0;
        c[std::size_t(i)] = int(std::floor(x));
        rest[std::size_t(i)] = x - c[std::size_t(i)];
    }
    bool ok = c[0] + c[1] + c[2] == nAnzahl;
    if (!ok) {
        // When two counts are equal, the third takes the whole difference, whatever the remainders
        // are, which keeps the pair equal: 9 rows at 50, 25, 25 floor to 4, 2, 2 and become 5, 2,
        // 2. If all three are equal, sign 1 comes first, provided its percentage is above 0.
        if (p[0] > 0 && c[1] == c[2]) {
            c[0] = nAnzahl - c[1] - c[2];
            ok = true;
        } else if (p[1] > 0 && c[0] == c[2]) {
            c[1] = nAnzahl - c[0] - c[2];
            ok = true;
        } else if (p[2] > 0 && c[0] == c[1]) {
            c[2] = nAnzahl - c[0] - c[1];
            ok = true;
        } else {
            ok = largestRemainder(rest, c, nAnzahl);
        }
    }
    // Negative inputs can balance to a negative count: no stage may go on with that.
    ok = ok && c[0] >= 0 && c[1] >= 0 && c[2] >= 0;
    // The counts are handed out even on failure, so the return value decides whether they may be
    // used.
    n1 = c[0];
    n0 = c[1];
    n2 = c[2];
    if (!ok)
        yvMsgBoxText(QStringLiteral("Umrechnungsproblem"), vbOKOnly);
    return ok;
}

bool ZK_Anzahlen_In_Prozente_Umrechnen(int& i1, int& i0, int& i2, int n1, int n0, int n2)
{
    const int S = n1 + n0 + n2;
    // Keeps the division by S below from running with zero; no rows means 0 percent for each sign.
    if (S == 0) {
        i1 = i0 = i2 = 0;
        return true;
    }
    if (n1 == n0 && n0 == n2) {
        i1 = 34;
        i0 = i2 = 33;
        return true;
    }
    const int n[3] = {n1, n0, n2};
    std::array<int, 3> c{};
    std::array<double, 3> rest{};
    for (int i = 0; i < 3; ++i) {
        const double x = n[i] * 100.0 / S;
        c[std::size_t(i)] = int(std::floor(x));
        rest[std::size_t(i)] = x - c[std::size_t(i)];
    }
    // Counts 1, 2, 3 give 16.67, 33.33 and 50 percent, floored to 99 in total; the largest
    // remainder lifts the first, giving 17, 33, 50.
    const bool ok = c[0] + c[1] + c[2] == 100 || largestRemainder(rest, c, 100);
    i1 = c[0];
    i0 = c[1];
    i2 = c[2];
    if (!ok)
        yvMsgBoxText(QStringLiteral("Umrechnungsproblem Prozente"), vbOKOnly);
    return ok;
}

// Shows what the wish percentages amount to once rounded to whole rows: slot 7 gets percentages
// with two decimals, slot 8 the counts. The source slot is limited to 0 to 6, so it never
// overwrites its own input. With no target set, both slots stay as they are.
void ZK_Wunschanzahlen_Errechnen(int iSlot)
{
    const int T = g_ZK_nAnzahlGewünscht;
    if (T == 0 || iSlot < 0 || iSlot > 6)
        return;
    for (int g = 1; g <= g_WETTART_iAnzSpiele && g <= 15; ++g) {
        const auto& cells = g_ZK_sWunschprozente[std::size_t(iSlot)][std::size_t(g)];
        int c1 = 0, c0 = 0, c2 = 0;
        ZK_Prozente_In_Anzahlen_Umrechnen(T, cellPercent(cells[1]), cellPercent(cells[0]), cellPercent(cells[2]), c1, c0, c2);
        const int h2 = int(std::floor(c2 * 10000.0 / T + 0.5));
        const int h0 = int(std::floor(c0 * 10000.0 / T + 0.5));
        // Sign 1 takes what is left, so the three always add up to 100.00 despite rounding. Counts
        // 4, 2, 1 of 7 rows for signs 1, 0, 2 give 57.14, 28.57 and 14.29.
        const int h1 = 10000 - h0 - h2;
        const int counts[3] = {c0, c1, c2};
        const int hundredths[3] = {h0, h1, h2};
        for (int s = 0; s <= 2; ++s) {
            const QString v = core::Format(hundredths[s] / 100.0, u"##0.00");
            // Padded on the left to six characters, so that values up to 100.00 line up.
            g_ZK_sWunschprozente[7][std::size_t(g)][std::size_t(s)] = (QStringLiteral("      ") + v).right(6) + QStringLiteral("%");
            g_ZK_sWunschprozente[8][std::size_t(g)][std::size_t(s)] = core::Format(counts[s], u"#,##0");
        }
    }
}

// sText is input and output: the duration goes in front of it and the matching verb behind it.
// With "00:05" it gets "5 Minuten " before and " sind" after, and nSekunden becomes 300.
void ZK_Zeitdauer_Text_Bilden(const QString& sZeit, QString& sText, int& nSekunden)
{
    const int h = core::CLngOrZero(core::Val(sZeit.left(2)));
    const int m = core::CLngOrZero(core::Val(sZeit.right(2)));
    nSekunden = h * 3600 + m * 60;
    // Splitting the seconds again carries minutes above 59 into hours: "00:90" becomes 1 hour and
    // 30 minutes.
    const int H = nSekunden / 3600;
    const int M = (nSekunden - H * 3600) / 60;
    QString phrase, joiner;
    // Decides between singular and plural: a single "1 Stunde" or "1 Minute" counts 1 and takes
    // "ist", both together make 2 and take "sind". A zero duration leaves the phrase empty and
    // also takes "ist".
    int units = 0;
    if (H == 1) {
        phrase = QStringLiteral("1 Stunde ");
        joiner = QStringLiteral("und ");
        units += 1;
    } else if (H > 1) {
        phrase = QString::number(H) + QStringLiteral(" Stunden ");
        joiner = QStringLiteral("und ");
        units += 2;
    }
    if (M == 1) {
        phrase += joiner + QStringLiteral("1 Minute ");
        units += 1;
    } else if (M > 1) {
        phrase += joiner + QString::number(M) + QStringLiteral(" Minuten ");
        units += 2;
    }
    sText = phrase + sText + (units > 1 ? QStringLiteral(" sind") : QStringLiteral(" ist"));
}
