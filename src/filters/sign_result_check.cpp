/*
 * Holds the known match results against the limits set for one criterion row of a TZ or GT block
 * and says for minimum and maximum whether each is right, wrong, still open or inadmissible.
 * checkSignRow brings results and tips into one sign form, counts hits, longest run or changes
 * over the selected games as well as the results still lacking, and derives the verdicts from
 * these numbers. Cancelled games are counted separately and added to the value a minimum is held
 * against. Selection, limits and ranges come from globals shared with the filter runs, so they
 * must belong to the block being checked.
 */
#include "filters/sign_result_check.h"

#include "core/bettype_values.h"
#include "core/numbers.h"
#include "filters/block_filter_model.h"
#include "tipplan/plan_model.h"

#include <algorithm>
#include <cmath>

namespace filters {

namespace {

// Every spelling of the draw becomes "0", so that texts compare by sign.
QString bySign(const QString& text)
{
    const QString draw = g_WETTART_sTippzeichen[0];
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        // The comparison ignores case, but other characters are copied as they are. A configured
        // draw sign counts only if it is a single character; with "X", the text "1X2" becomes
        // "102".
        const QChar u = c.toUpper();
        const bool isDraw = u == QLatin1Char('0') || u == QLatin1Char('X') || u == QLatin1Char('N')
            || (draw.size() == 1 && u == draw[0].toUpper());
        out += isDraw ? QLatin1Char('0') : c;
    }
    return out;
}

bool cancelled(const ResultCells& cells, int g)
{
    // The mark "XX" means a cancelled game only while the bet type's switch for it is on.
    return g_WETTART_logSpielausfall2 && cells.matchDay[g] == QStringLiteral("XX");
}

// The classes A, B, C of a game's base tip, in sign form.
struct Classes {
    QString a, b, c;
};

Classes classesOf(int g)
{
    const QString tip = bySign(g_TIPPPLAN_sGrundtipp[g]);
    // A tip shorter than expected yields empty classes instead of an access past its end.
    auto at = [&](int i) { return i < tip.size() ? QString(tip[i]) : QString(); };
    const QString b1 = at(0);
    switch (g_TIPP_iWegeJeSpiel[g]) {
    case 1:
        // With a single sign, B and C are filled in by a fixed order: 1 gives 1, 0, 2; a draw
        // gives 0, 1, 2; and 2 gives 2, 0, 1.
        if (b1 == QLatin1String("1"))
            return {b1, QStringLiteral("0"), QStringLiteral("2")};
        if (b1 == QLatin1String("0"))
            return {b1, QStringLiteral("1"), QStringLiteral("2")};
        if (b1 == QLatin1String("2"))
            return {b1, QStringLiteral("0"), QStringLiteral("1")};
        return {b1, QString(), QString()};
    case 2: {
        // C is the sign the tip leaves out: "1X" becomes "10", so A is 1, B is 0 and C is 2.
        QString rest;
        for (const char* s : {"1", "0", "2"})
            if (b1 != QLatin1String(s) && at(1) != QLatin1String(s))
                rest = QString::fromLatin1(s);
        return {b1, at(1), rest};
    }
    case 3: return {b1, at(1), at(2)};
    default: return {};
    }
}

// Indexed by criterion row, so entry 0 is a blank filler; the second index is 0 for exactly one
// and 1 for any other number. The leading blank separates the unit from the number and is part of
// the patterns in zeroWording.
const char* const kUnitsTZ[13][2] = {
    {"", ""},
    {" Eins", " Einser"},
    {" Unentschieden", " Unentschieden"},
    {" Zwei", " Zweier"},
    {" Variante (Unentschieden oder Zwei)", " Varianten (Unentschieden oder Zweier)"},
    {" Eins", " Einser in Folge"},
    {" Unentschieden", " Unentschieden in Folge"},
    {" Zwei", " Zweier in Folge"},
    {" Variante (Unentschieden oder Zwei)", " Varianten (Unentschieden oder Zweier) in Folge"},
    {" Tippzeichenwechsel", " Tippzeichenwechsel"},
    {" Kracher", " Kracher"},
    {" Bombe", " Bomben"},
    {" Variante (Kracher oder Bombe)", " Varianten (Kracher oder Bomben)"},
};
const char* const kUnitsGT[13][2] = {
    {"", ""},
    {" A-Treffer (Grundtipp)", " A-Treffer (Grundtipps)"},
    {" B-Treffer (Ausweichtipp)", " B-Treffer (Ausweichtipps)"},
    {" C-Treffer (Überraschung)", " C-Treffer (Überraschungen)"},
    {" Variante (B- oder C-Treffer)", " Varianten (B- oder C-Treffer)"},
    {" A-Treffer (Grundtipp)", " A-Treffer (Grundtipps) in Folge"},
    {" B-Treffer (Ausweichtipp)", " B-Treffer (Ausweichtipps) in Folge"},
    {" C-Treffer (Überraschung)", " C-Treffer (Überraschungen) in Folge"},
    {" Variante (B- oder C-Treffer)", " Varianten (B- oder C-Treffer) in Folge"},
    {" Grundtippwechsel", " Grundtippwechsel"},
    {" Kracher", " Kracher"},
    {" Bombe", " Bomben"},
    {" Variante (Kracher oder Bombe)", " Varianten (Kracher oder Bomben)"},
};

// Works on the finished sentence, turning "Es gab 0 Einser" into "Es gab keine Eins". The blank
// before the digit in the patterns matters: without it "10 Einser" would match too.
QString zeroWording(QString text, bool gt)
{
    static const char* const tz[][2] = {{" 0 Einser", " keine Eins"},
                                        {" 0 Unentschieden", " kein Unentschieden"},
                                        {" 0 Zweier", " keine Zwei"},
                                        {" 0 Variante", " keine Variante"}};
    static const char* const gtw[][2] = {{" 1 ", " einen "}, {" 0 ", " keinen "}};
    static const char* const both[][2] = {{" 0 Bombe", " keine Bombe"}, {" 0 Kracher", " keinen Kracher"}};
    auto apply = [&](const auto& table) {
        for (const auto& pair : table)
            text.replace(QString::fromUtf8(pair[0]), QString::fromUtf8(pair[1]));
    };
    if (gt)
        apply(gtw);
    else
        apply(tz);
    apply(both);
    return text;
}

int nearest(const QString& text)
{
    // Text that gives no number counts as 0, and halves round away from zero, so 2.5 becomes 3.
    return int(std::lround(core::parseInForce(text).value_or(0.0)));
}

} // namespace

// Returns how many games are settled, by a sign or by cancellation, over the whole plan; iAnzahl
// counts only the cancelled ones selected in the block. With 10 signs and 1 cancelled game the
// result is 11.
int FILTERKONTROLLE_FUNC_iAusgefalleneSpiele(const ResultCells& cells, int iBlockNr, QString& sHinweis, int& iAnzahl)
{
    sHinweis.clear();
    iAnzahl = 0;
    int known = 0;
    // The kind comes from the global current one, not from a parameter, so it must already be set
    // to the kind in question.
    const int kind = g_BLOCKFILTER_iFilterArtNr;
    const bool blockOk = kind >= 0 && kind <= kKindDF && iBlockNr >= 0 && iBlockNr <= kBlocks;
    for (int g = 1; g <= std::clamp(g_WETTART_iAnzSpiele, 0, kGames); ++g) {
        if (!cells.sign[g].isEmpty()) {
            ++known;
        } else if (cancelled(cells, g)) {
            ++known;
            if (blockOk && g_BLOCKFILTER_iSpielauswahl[kind][iBlockNr][g] == 1)
                ++iAnzahl;
        }
    }
    if (iAnzahl == 1)
        sHinweis = QStringLiteral("\r\n\r\nHinweis: Es gab dabei ein ausgefallenes Spiel.\r\nDieses wurde als richtig getippt bewertet!");
    else if (iAnzahl > 1)
        sHinweis = QStringLiteral("\r\n\r\nHinweis: Es gab ") + QString::number(iAnzahl)
            + QStringLiteral(" ausgefallene Spiele.\r\nDiese wurden als richtig getippt bewertet!");
    return known;
}

RowCheck checkSignRow(int iArt, int iBlockNr, int iZeile, const ResultCells& cells)
{
    RowCheck out;
    // Returns the untouched result for anything outside the two kinds, their blocks and their
    // twelve rows, before any of these numbers is used as an index.
    if ((iArt != kKindTZ && iArt != kKindGT) || iBlockNr < 1 || iBlockNr > kBlocks || iZeile < 1 || iZeile > 12)
        return out;
    const bool gt = iArt == kKindGT;
    QString hint;
    int cancelledCount = 0;
    FILTERKONTROLLE_FUNC_iAusgefalleneSpiele(cells, iBlockNr, hint, cancelledCount);
    // Overwrites the shared selection; the count and the game numbers read below come from this
    // call.
    FILTERUNG_Spielauswahl_Ermitteln(iArt, iBlockNr);
    const int n = g_FILTERUNG_iAnzAuswahlSpiele;
    out.limits = checkBlockLimits(g_BLOCKFILTER_sMinimum[iArt][iBlockNr][iZeile],
                                  g_BLOCKFILTER_sMaximum[iArt][iBlockNr][iZeile], n);
    if (!out.limits.evaluate)
        return out;
    out.evaluated = true;

    // The result row over the selected games, in sign form.
    const QString cancelledText = bySign(g_WETTART_sTippzeichen[1] + g_WETTART_sTippzeichen[0] + g_WETTART_sTippzeichen[2]);
    QString result[16];
    Classes cls[16];
    for (int j = 1; j <= n; ++j) {
        const int g = g_FILTERUNG_iAuswahlSpiele[j];
        // A cancelled game gets all three signs as its text. It therefore does not count as
        // missing, yet fits none of the one- or two-sign texts of rows 1..8 and adds no hit there.
        result[j] = cancelled(cells, g) ? cancelledText : bySign(cells.sign[g]);
        if (gt)
            cls[j] = classesOf(g);
    }
    // Rows 5..8 ask for the same signs as rows 1..4, only as runs: row 6 gives 5 % 4 + 1 = 2, the
    // draw or class B.
    const int kindRow = iZeile <= 8 ? (iZeile - 1) % 4 + 1 : iZeile;
    auto isHit = [&](int j) {
        const QString& r = result[j];
        const int g = g_FILTERUNG_iAuswahlSpiele[j];
        const QString kracher = bySign(g_TIPPPLAN_sKracher[g]);
        const QString bombe = bySign(g_TIPPPLAN_sBomben[g]);
        switch (kindRow) {
        case 1: return (gt ? cls[j].a : QStringLiteral("1")).contains(r);
        case 2: return (gt ? cls[j].b : QStringLiteral("0")).contains(r);
        case 3: return (gt ? cls[j].c : QStringLiteral("2")).contains(r);
        case 4: return (gt ? cls[j].b + cls[j].c : QStringLiteral("02")).contains(r);
        case 10: return r == kracher;
        case 11: return r == bombe;
        case 12: return r == kracher || r == bombe;
        default: return false;
        }
    };

    int hits = 0, missing = 0;
    bool open = false;
    if (iZeile == 9) {
        int prevPos = -1;
        QString prev;
        for (int j = 1; j <= n; ++j) {
            if (result[j].isEmpty()) {
                ++missing;
                // A missing result breaks the chain, so no change is counted across the gap: 1,
                // missing, 2 gives no change and one missing result.
                prev.clear();
                prevPos = -1;
                continue;
            }
            // GT compares classes, not signs. A result 1 on base tip 1 has position 1, while on
            // base tip 0 the classes read "012" and the same result has position 2, so this is a
            // change.
            const int pos = gt ? (cls[j].a + cls[j].b + cls[j].c).indexOf(result[j]) + 1 : 0;
            if (!prev.isEmpty() && (gt ? pos != prevPos : result[j] != prev))
                ++hits;
            prev = result[j];
            prevPos = pos;
        }
    } else {
        int run = 0;
        for (int j = 1; j <= n; ++j) {
            // The emptiness test has to come first, because contains() is true for an empty text
            // and a missing result would count as a hit.
            const bool hit = !result[j].isEmpty() && isHit(j);
            missing += result[j].isEmpty();
            if (iZeile >= 5 && iZeile <= 8) {
                run = hit ? run + 1 : 0;
                hits = std::max(hits, run);
            } else {
                hits += hit;
            }
        }
        // A missing result may join two runs: runs of 2 and 3 around one gap can become 6, more
        // than the longest run plus the missing one. A maximum must then not be called right yet.
        open = iZeile >= 5 && iZeile <= 8 && missing > 0;
    }

    const char* const(*units)[2] = gt ? kUnitsGT : kUnitsTZ;
    // Also supplies the separator before the words about the games: a line break for GT, a blank
    // for TZ.
    auto unit = [&](int x) {
        return QString::fromUtf8(units[iZeile][x == 1 ? 0 : 1]) + (gt ? QStringLiteral("\r\n") : QStringLiteral(" "));
    };
    const QString inGames = n == 1 ? QStringLiteral("im ausgewählten Spiel")
        : n == 2                   ? QStringLiteral("in den beiden ausgewählten Spielen")
                                   : QStringLiteral("in den ausgewählten ") + QString::number(n) + QStringLiteral(" Spielen");
    const QString ofGames = n == 1 ? QStringLiteral("dem ausgewählten Spiel")
        : n == 2                   ? QStringLiteral("der beiden ausgewählten Spiele")
                                   : QStringLiteral("der ausgewählten ") + QString::number(n) + QStringLiteral(" Spiele");
    const QString lacking = missing == 1 ? QStringLiteral("Es fehlt noch ein Ergebnis")
                                         : QStringLiteral("Es fehlen noch ") + QString::number(missing) + QStringLiteral(" Ergebnisse");
    const QString undecided = lacking + QStringLiteral(", um zu entscheiden, ob richtig oder falsch.");
    const int range = g_BLOCKFILTER_iBereichMax[iZeile];
    const QString aboveRange = QStringLiteral("Der höchste Wert aufgrund ") + ofGames + QStringLiteral(" darf nur ")
        + QString::number(range) + QStringLiteral(" sein!");

    if (!g_BLOCKFILTER_sMaximum[iArt][iBlockNr][iZeile].isEmpty()) {
        const int max = nearest(g_BLOCKFILTER_sMaximum[iArt][iBlockNr][iZeile]);
        FieldCheck& f = out.max;
        if (max > range) {
            f = {CheckMark::Inadmissible, QStringLiteral("Die Filter-Einstellung ist unzulässig!"), aboveRange};
        } else if (missing != n) {
            const QString said = QStringLiteral("Es gab ") + QString::number(hits) + unit(hits) + inGames;
            if (hits > max)
                f = {CheckMark::Wrong, QStringLiteral("Die Filter-Einstellung trifft nicht zu!"), said};
            else if (hits + missing <= max && !open)
                f = {CheckMark::Right, QStringLiteral("Die Filter-Einstellung ist richtig!"), said};
            else
                f = {CheckMark::Open, QStringLiteral("Die Filter-Einstellung kann noch eintreffen!"), undecided};
            f.tip = zeroWording(f.tip, gt);
        }
    }

    if (!g_BLOCKFILTER_sMinimum[iArt][iBlockNr][iZeile].isEmpty()) {
        const int min = nearest(g_BLOCKFILTER_sMinimum[iArt][iBlockNr][iZeile]);
        // Cancelled games count in favour of a minimum: 2 hits and 1 cancelled game satisfy a
        // minimum of 3. That is why the hint about them goes only into the texts of this part.
        const int k = hits + cancelledCount;
        FieldCheck& f = out.min;
        if (min > range) {
            f = {CheckMark::Inadmissible, QStringLiteral("Diese Filter-Einstellung ist unzulässig!"), aboveRange};
        } else if (missing != n) {
            // Reaching the minimum is final even with results missing, as later ones cannot lower
            // the value.
            if (k >= min) {
                f = {CheckMark::Right, QStringLiteral("Diese Filter-Einstellung ist richtig!"),
                     QStringLiteral("Es gab ") + QString::number(k) + unit(k) + inGames + hint};
            } else if (k + missing < min) {
                f = {CheckMark::Wrong, QStringLiteral("Diese Filter-Einstellung trifft nicht zu!"), QString()};
                if (iZeile >= 5 && iZeile <= 8 && missing > 0) {
                    f.tip = QStringLiteral("Es können max. ") + QString::number(k + missing) + unit(k) + inGames
                        + QStringLiteral(" erreicht werden") + hint;
                } else {
                    f.tip = QStringLiteral("Es gab ") + (missing ? QStringLiteral("bisher ") : QString()) + QString::number(k)
                        + unit(k) + inGames;
                    // With results missing the sentence also names what can still be added: a
                    // value of 1 with 2 missing can reach 3 at most. The hint goes on afterwards
                    // so that it stays at the end.
                    if (missing > 0)
                        f.tip += QStringLiteral("\r\nund es ") + (missing == 1 ? QStringLiteral("kann") : QStringLiteral("können"))
                            + QStringLiteral(" nur noch ") + QString::number(missing) + QStringLiteral(" auf max. ")
                            + QString::number(k + missing) + unit(k + missing) + QStringLiteral(" hinzukommen");
                    f.tip += hint;
                }
            } else {
                f = {CheckMark::Open, QStringLiteral("Diese Filter-Einstellung kann noch eintreffen!"), undecided};
            }
            f.tip = zeroWording(f.tip, gt);
        }
    }
    return out;
}

} // namespace filters
