/*
 * Moves the settings and results of the block filters between the INI file of a tip and global
 * arrays indexed by kind, block and row or game, and derives from them what the current games
 * allow. A section name is first turned into a kind, which then selects the part of the arrays to
 * read, write or clear. Moving a selection to another order of games needs the settings read
 * beforehand, and the range calculation needs the list of selected games filled and the current
 * block set. Stored lists begin with a semicolon, so that position i in the text is index i in the
 * arrays.
 */
#include "filters/block_filter_model.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "filters/sequence_filter.h"
#include "tipplan/tip_state.h"
#include "tipplan/plan_model.h"

#include <QStringList>
#include <algorithm>

using namespace filters;

namespace {

// Clamped so that loops up to this number stay inside arrays sized for kGames; a negative count
// makes them run zero times.
int games() { return std::clamp(g_WETTART_iAnzSpiele, 0, kGames); }

// The shared kind number can also be 4 to 6 or 99, which would index past the arrays here, so
// functions taking a kind test it first.
bool validKind(int iArt) { return iArt >= 0 && iArt < kKinds; }

// ";" followed by the items joined by ";".
QString joinList(const QString* items, int count)
{
    QString s;
    for (int i = 1; i <= count; ++i)
        s += QLatin1Char(';') + items[i];
    return s;
}

// Entry 0 is not written: the values 5, 0, 2 in entries 1..3 give ";5;0;2", which splits into an
// empty item 0 and the three numbers at 1..3.
QString joinNumbers(const int* items, int count)
{
    QString s;
    for (int i = 1; i <= count; ++i)
        s += QLatin1Char(';') + QString::number(items[i]);
    return s;
}

// A text of count semicolons splits into count + 1 empty items, so the default for a missing key
// has the same shape as a stored list.
QString emptyList(int count) { return QString(count, QLatin1Char(';')); }

// Item i of a stored list (item 0 is the text before the first ";"); missing items are empty.
QString item(const QStringList& items, int i) { return i < items.size() ? items.at(i) : QString(); }

// The whole number at the start of a stored text; 0 where it does not fit an int (a
// hand-edited file must not turn into any value by an unchecked conversion).
int wholeNumber(const QString& text)
{
    if (const std::optional<int> v = core::plainDigits(text))
        return *v;
    const double v = core::Fix(core::Val(text));
    // The range is tested while the value is still a double, because converting one that does not
    // fit an int is undefined in C++.
    return v >= -2147483648.0 && v <= 2147483647.0 ? int(v) : 0;
}

int numberItem(const QStringList& items, int i) { return wholeNumber(item(items, i)); }

QString blockKey(const char* word, int b) { return QString::fromLatin1(word) + QLatin1Char(' ') + QString::number(b); }

// A missing key yields empty items, which read as empty texts or as 0. With appendRows two more
// empty items follow the stored ones, so a list that is up to two rows short still splits into
// enough items.
QStringList readList(const QString& section, const QString& key, int count, const QString& file, bool appendRows = false)
{
    QString v = INI_FUNC_sGetString(section, key, emptyList(count), file, 2048);
    if (appendRows)
        v += QStringLiteral(";;");
    return v.split(QLatin1Char(';'));
}

} // namespace

bool blockCondition(int iArt, int iBlockNr, int iZeile)
{
    return !g_BLOCKFILTER_sMinimum[iArt][iBlockNr][iZeile].isEmpty()
        || !g_BLOCKFILTER_sMaximum[iArt][iBlockNr][iZeile].isEmpty();
}

// Counts over kGames rather than games(), so flags above the current bet type's number of games
// count too. Entry 0, the stored count, is left out.
int markedGameCount(int iArt, int iBlockNr)
{
    int n = 0;
    for (int g = 1; g <= kGames; ++g)
        n += g_BLOCKFILTER_iSpielauswahl[iArt][iBlockNr][g] > 0;
    return n;
}

void BLOCKFILTER_Aktuellen_Block_Prüfen(int iVonArt, int iBisArt)
{
    auto hasGame = [](int a, int b) {
        for (int g = 1; g <= games(); ++g)
            if (g_BLOCKFILTER_iSpielauswahl[a][b][g] == 1)
                return true;
        return false;
    };
    // The range is cut to the existing kinds, so a caller may pass wider bounds.
    for (int a = std::max(iVonArt, 0); a <= std::min(iBisArt, kKinds - 1); ++a) {
        const int b = g_BLOCKFILTER_iAktBlockNr[a];
        // A current block of 0, as clearBlockFilterData leaves it, fails this test and is replaced
        // below.
        if (b >= 1 && b <= kBlocks && hasGame(a, b))
            continue;
        g_BLOCKFILTER_iAktBlockNr[a] = 1;
        // Runs downwards so that the last assignment wins: with games in blocks 3 and 7 it sets 7,
        // then 3. If no block has a game, the 1 set before stays.
        for (int c = kBlocks; c >= 1; --c)
            if (hasGame(a, c))
                g_BLOCKFILTER_iAktBlockNr[a] = c;
    }
}

// Works on the list that FILTERUNG_Spielauswahl_Ermitteln leaves, so that has to run first for the
// block in question. A kind outside the four leaves all ranges as they were.
bool BLOCKFILTER_Bereiche_Errechnen()
{
    const int kindIndex = g_BLOCKFILTER_iFilterArtNr;
    if (!validKind(kindIndex))
        return false;
    const int n = g_FILTERUNG_iAnzAuswahlSpiele;
    const auto& sel = g_FILTERUNG_iAuswahlSpiele;
    auto ways = [&](int j) { return g_TIPP_iWegeJeSpiel[sel[j]]; };
    // Rows 1 to 4 take the signs in the order 1, 0, 2, 3; only kind TZ uses this mapping.
    static const int signOfRow[4] = {1, 0, 2, 3};

    // Rows 10 to 12 are summed up in place and row 13 may not be set at all, so each entry has to
    // start at 0.
    for (int& v : g_BLOCKFILTER_iBereichMax)
        v = 0;

    for (int i = 0; i < 4; ++i) {
        // Does position j qualify for the count row and the run row of sign i?
        auto qualifies = [&](int j, bool forRun) {
            if (kindIndex == kKindTZ)
                return g_TIPPPLAN_iZeichenImPlan[signOfRow[i]][sel[j]] != 0;
            switch (i) {
            case 0: return true;
            case 1: return ways(j) > 1;
            case 2: return forRun ? ways(j) == 3 : ways(j) > 2;
            default: return ways(j) > 1;
            }
        };
        int count = 0, run = 0, best = 0;
        // Counts the qualifying positions and their longest unbroken run. For i = 1 and games with
        // 1, 3, 2, 2, 1 ways, count ends at 3 while run goes 0, 1, 2, 3, 0, so rows 2 and 6 both
        // get 3. Neighbours are positions in the selection, not game numbers, so unselected games
        // in between do not break a run.
        for (int j = 1; j <= n; ++j) {
            count += qualifies(j, false);
            run = qualifies(j, true) ? run + 1 : 0;
            best = std::max(best, run);
        }
        g_BLOCKFILTER_iBereichMax[i + 1] = count;
        g_BLOCKFILTER_iBereichMax[i + 5] = best;
    }

    // The highest possible number of sign changes between neighbouring selected games. A pair is
    // left out only if both games have a single way and the same sign. With four games of which
    // the first two are such a pair and the others are open, the pairs 2-3 and 3-4 count and the
    // result is 2. Fewer than two games give 0.
    int changes = 0;
    for (int j = 2; j <= n; ++j) {
        const bool bothBanks = ways(j - 1) == 1 && ways(j) == 1;
        if (!bothBanks || !tipplan::sameSigns(g_TIPPPLAN_sGrundtipp[sel[j - 1]], g_TIPPPLAN_sGrundtipp[sel[j]]))
            ++changes;
    }
    g_BLOCKFILTER_iBereichMax[9] = changes;

    for (int j = 1; j <= n; ++j) {
        const bool kr = !g_TIPPPLAN_sKracher[sel[j]].isEmpty();
        const bool bo = !g_TIPPPLAN_sBomben[sel[j]].isEmpty();
        g_BLOCKFILTER_iBereichMax[10] += kr;
        g_BLOCKFILTER_iBereichMax[11] += bo;
        // A game that has both texts adds only 1 here, so this row can be less than the sum of
        // rows 10 and 11.
        g_BLOCKFILTER_iBereichMax[12] += kr || bo;
    }
    // Row 13 belongs to the sequence filter, which computes it for its own kind only.
    SQ_Bereich_Errechnen(13);
    g_BLOCKFILTER_iBereichMax[14] = n;

    // The texts go to the current block of the current kind only: the games were counted for it.
    const int block = g_BLOCKFILTER_iAktBlockNr[kindIndex];
    // With a current block of 0 no texts are filed, but the computed maxima stand and the function
    // still reports success.
    if (block >= 1 && block <= kBlocks)
        for (int r = 1; r <= kRows; ++r)
            g_BLOCKFILTER_sBereich[kindIndex][block][r] = QStringLiteral("0...") + QString::number(g_BLOCKFILTER_iBereichMax[r]);
    return true;
}

// The code is compared in upper case and the rest of the name is ignored. The result 99 is no
// array index: callers have to stop on it, and the message has been shown by then.
int BLOCKFILTER_FUNC_iFilterArt_Aus_Sektion(const QString& sSektion, const QString& sProzedur)
{
    const QString code = sSektion.left(2).toUpper();
    if (code == QLatin1String("TZ"))
        return kKindTZ;
    if (code == QLatin1String("GT"))
        return kKindGT;
    if (code == QLatin1String("SQ"))
        return kKindSQ;
    if (code == QLatin1String("DF"))
        return kKindDF;
    yvMsgBoxText(QStringLiteral("Bereich ungültig: ") + sSektion, vbOKOnly, sProzedur);
    return 99;
}

// Overwrites all blocks of the kind, also where the file has no entry: missing keys come in as 0
// or empty texts, so nothing of a previously loaded tip remains.
void BLOCKFILTER_Eingabewerte_Einlesen(const QString& sSektion, const QString& sTippIni)
{
    const int kindIndex = BLOCKFILTER_FUNC_iFilterArt_Aus_Sektion(sSektion, QStringLiteral("BLOCKFILTER_Eingabewerte_Einlesen"));
    if (kindIndex == 99)
        return;
    const QString file = INI_FUNC_sIniDatei(sTippIni);
    const QStringList neg = readList(sSektion, QStringLiteral("Filter-Negierung"), kBlocks, file);
    const QStringList cnt = readList(sSektion, QStringLiteral("Anzahl Spiele pro Block"), kBlocks, file);
    for (int b = 1; b <= kBlocks; ++b) {
        g_BLOCKFILTER_iNegierung[kindIndex][b] = numberItem(neg, b);
        // Entry 0 takes the count as stored, without comparing it with the flags read next.
        // BLOCKFILTER_Spielauswahl_Nach_Rangfolge_Umsetzen relies on it.
        g_BLOCKFILTER_iSpielauswahl[kindIndex][b][0] = numberItem(cnt, b);
        const QStringList sel = readList(sSektion, blockKey("Spielauswahl", b), kGames, file);
        for (int g = 1; g <= kGames; ++g)
            g_BLOCKFILTER_iSpielauswahl[kindIndex][b][g] = numberItem(sel, g);
        const QStringList mins = readList(sSektion, blockKey("Minimum", b), kRows, file, true);
        const QStringList maxs = readList(sSektion, blockKey("Maximum", b), kRows, file, true);
        const QStringList range = readList(sSektion, blockKey("Bereich", b), kRows, file, true);
        for (int r = 1; r <= kRows; ++r) {
            g_BLOCKFILTER_sMinimum[kindIndex][b][r] = item(mins, r);
            g_BLOCKFILTER_sMaximum[kindIndex][b][r] = item(maxs, r);
            g_BLOCKFILTER_sBereich[kindIndex][b][r] = item(range, r);
        }
    }
}

// Fills only the counts of the last run; selection, limits and negation stay as they are. Absent
// keys give 0.
void BLOCKFILTER_Ergebnisse_Einlesen(const QString& sSektion, const QString& sTippIni)
{
    const int kindIndex = BLOCKFILTER_FUNC_iFilterArt_Aus_Sektion(sSektion, QStringLiteral("BLOCKFILTER_Ergebnisse_Einlesen"));
    if (kindIndex == 99)
        return;
    const QString file = INI_FUNC_sIniDatei(sTippIni);
    for (int b = 1; b <= kBlocks; ++b) {
        const QStringList betr = readList(sSektion, blockKey("Betroffen", b), kRows, file, true);
        const QStringList gef = readList(sSektion, blockKey("Gefiltert", b), kRows, file, true);
        for (int r = 1; r <= kRows; ++r) {
            g_BLOCKFILTER_nBetroffen[kindIndex][b][r] = numberItem(betr, r);
            g_BLOCKFILTER_nGefiltert[kindIndex][b][r] = numberItem(gef, r);
        }
    }
    const QStringList perBlock = readList(sSektion, QStringLiteral("Gefiltert pro Block"), kBlocks, file);
    for (int b = 1; b <= kBlocks; ++b)
        g_BLOCKFILTER_nGefiltertProBlock[kindIndex][b] = numberItem(perBlock, b);
}

void BLOCKFILTER_Eingabewerte_Schreiben(const QString& sSektion, const QString& sTippIni)
{
    const int kindIndex = BLOCKFILTER_FUNC_iFilterArt_Aus_Sektion(sSektion, QStringLiteral("BLOCKFILTER_Eingabewerte_Schreiben"));
    if (kindIndex == 99)
        return;
    const QString file = INI_FUNC_sIniDatei(sTippIni);
    // A block is stored by its flags: a stale count of 0 must not drop a selection.
    int counts[kBlocks + 1] = {};
    for (int b = 1; b <= kBlocks; ++b)
        counts[b] = markedGameCount(kindIndex, b);
    // Stays in scope until the function returns, so it spans all the writes and deletions below.
    IniWriteBatch batch;
    INI_SetString(sSektion, QStringLiteral("Filter-Negierung"), joinNumbers(g_BLOCKFILTER_iNegierung[kindIndex], kBlocks), file);
    INI_SetString(sSektion, QStringLiteral("Anzahl Spiele pro Block"), joinNumbers(counts, kBlocks), file);
    for (int b = 1; b <= kBlocks; ++b) {
        const QString keys[4] = {blockKey("Spielauswahl", b), blockKey("Minimum", b), blockKey("Maximum", b),
                                 blockKey("Bereich", b)};
        // A block without a flagged game loses its four keys, so its limits come back empty at the
        // next reading. Its negation flag is still kept in the common list above.
        if (counts[b] >= 1) {
            INI_SetString(sSektion, keys[0], joinNumbers(g_BLOCKFILTER_iSpielauswahl[kindIndex][b], kGames), file);
            INI_SetString(sSektion, keys[1], joinList(g_BLOCKFILTER_sMinimum[kindIndex][b], kRows), file);
            INI_SetString(sSektion, keys[2], joinList(g_BLOCKFILTER_sMaximum[kindIndex][b], kRows), file);
            INI_SetString(sSektion, keys[3], joinList(g_BLOCKFILTER_sBereich[kindIndex][b], kRows), file);
        } else {
            for (const QString& k : keys)
                iniDeleteKey(sSektion, k, file);
        }
    }
}

void BLOCKFILTER_Ergebnisse_Schreiben(const QString& sSektion, const QString& sTippIni)
{
    const int kindIndex = BLOCKFILTER_FUNC_iFilterArt_Aus_Sektion(sSektion, QStringLiteral("BLOCKFILTER_Ergebnisse_Schreiben"));
    if (kindIndex == 99)
        return;
    const QString file = INI_FUNC_sIniDatei(sTippIni);
    IniWriteBatch batch;
    for (int b = 1; b <= kBlocks; ++b) {
        const QString betr = blockKey("Betroffen", b);
        const QString gef = blockKey("Gefiltert", b);
        // Decided by the flags in memory, as for the settings, so that a block has result rows in
        // the file only while it has games. The totals per block are written for all blocks
        // regardless.
        if (markedGameCount(kindIndex, b) >= 1) {
            INI_SetString(sSektion, betr, joinNumbers(g_BLOCKFILTER_nBetroffen[kindIndex][b], kRows), file);
            INI_SetString(sSektion, gef, joinNumbers(g_BLOCKFILTER_nGefiltert[kindIndex][b], kRows), file);
        } else {
            iniDeleteKey(sSektion, betr, file);
            iniDeleteKey(sSektion, gef, file);
        }
    }
    INI_SetString(sSektion, QStringLiteral("Gefiltert pro Block"), joinNumbers(g_BLOCKFILTER_nGefiltertProBlock[kindIndex], kBlocks), file);
}

// Expects the flags and the stored count from BLOCKFILTER_Eingabewerte_Einlesen and the ranks of
// the current tip in g_TIPPPLAN_sRangfolge; the old ranks come from the file. For example, if game
// 1 is flagged with old rank 2 and game 2 now has rank 2, the flag moves from game 1 to game 2.
void BLOCKFILTER_Spielauswahl_Nach_Rangfolge_Umsetzen(const QString& sTippIni, int iArt)
{
    if (!validKind(iArt))
        return;
    const int n = games();
    const QStringList old = readList(QStringLiteral("TIPP-PLAN"), QStringLiteral("Rangfolge"), kGames, INI_FUNC_sIniDatei(sTippIni));
    int rankOld[16] = {}, rankNew[16] = {};
    for (int g = 1; g <= n; ++g) {
        rankOld[g] = numberItem(old, g);
        rankNew[g] = wholeNumber(g_TIPPPLAN_sRangfolge[g]);
    }
    for (int b = 1; b <= kBlocks; ++b) {
        int* flags = g_BLOCKFILTER_iSpielauswahl[iArt][b];
        const int c = flags[0];
        // With no game or all games selected, a new order of ranks changes nothing, so the block
        // is left alone.
        if (c <= 0 || c >= n)
            continue;
        bool marked[16] = {};
        // Collects the ranks of all flagged games and clears the flags before any is set again;
        // setting them in the same pass could move a flag twice. A game whose old rank is not in
        // 1..kGames loses its flag, as there is nothing to match it by.
        for (int g = 1; g <= n; ++g)
            if (flags[g] == 1) {
                if (rankOld[g] >= 1 && rankOld[g] <= kGames)
                    marked[rankOld[g]] = true;
                flags[g] = 0;
            }
        for (int r = 1; r <= n; ++r) {
            if (!marked[r])
                continue;
            // The first game with the rank takes the flag, so of two games with equal new ranks
            // the one with the lower number is marked. A rank that no current game has is dropped.
            for (int j = 1; j <= n; ++j)
                if (rankNew[j] == r) {
                    flags[j] = 1;
                    marked[r] = false;
                    break;
                }
        }
    }
}

void clearBlockFilterData(int iArt, bool logEingabewerte, bool logErgebnisse, int iVonBlock, int iBisBlock,
                                    int iBisZeile)
{
    if (!validKind(iArt))
        return;
    // Starting at 0 includes the otherwise unused block index 0. The given end block is ignored in
    // this case.
    if (iVonBlock < 1 || iVonBlock > kBlocks) {
        iVonBlock = 0;
        iBisBlock = kBlocks;
    }
    // An end block below the start block makes the loops run zero times.
    iBisBlock = std::min(iBisBlock, kBlocks);
    iBisZeile = std::clamp(iBisZeile, 0, kRows);
    if (logEingabewerte) {
        // Applies to the kind as a whole, even if only one block is cleared.
        // BLOCKFILTER_Aktuellen_Block_Prüfen turns the 0 into a usable block again.
        g_BLOCKFILTER_iAktBlockNr[iArt] = 0;
        for (int b = iVonBlock; b <= iBisBlock; ++b) {
            g_BLOCKFILTER_iNegierung[iArt][b] = 0;
            // Begins at 0 to reset the stored number of games together with the flags.
            for (int g = 0; g <= kGames; ++g)
                g_BLOCKFILTER_iSpielauswahl[iArt][b][g] = 0;
            for (int r = 0; r <= iBisZeile; ++r) {
                g_BLOCKFILTER_sMinimum[iArt][b][r].clear();
                g_BLOCKFILTER_sMaximum[iArt][b][r].clear();
                g_BLOCKFILTER_sBereich[iArt][b][r].clear();
            }
        }
    }
    // Clearing the settings falls through to the results, since those were counted under the
    // settings just removed.
    if (!logEingabewerte && !logErgebnisse)
        return;
    for (int b = iVonBlock; b <= iBisBlock; ++b) {
        for (int r = 0; r <= iBisZeile; ++r) {
            g_BLOCKFILTER_nBetroffen[iArt][b][r] = 0;
            g_BLOCKFILTER_nGefiltert[iArt][b][r] = 0;
        }
        // The total goes even when iBisZeile spares the upper rows, whose own counts then remain.
        g_BLOCKFILTER_nGefiltertProBlock[iArt][b] = 0;
    }
}

// An invalid kind or block number leaves an empty list with count 0, never the games of the
// previous call. Block index 0 is accepted as well.
void FILTERUNG_Spielauswahl_Ermitteln(int iArt, int iBlockNr)
{
    int k = 0;
    g_FILTERUNG_iAuswahlSpiele.fill(0);
    if (iArt >= 0 && iArt < filters::kKinds && iBlockNr >= 0 && iBlockNr <= filters::kBlocks) {
        const int games = std::min(g_WETTART_iAnzSpiele, filters::kGames);
        for (int g = 1; g <= games; ++g)
            if (g_BLOCKFILTER_iSpielauswahl[iArt][iBlockNr][g] > 0)
                g_FILTERUNG_iAuswahlSpiele[++k] = g;
    }
    g_FILTERUNG_iAnzAuswahlSpiele = k;
}
