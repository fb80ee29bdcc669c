/*
 * Works out paging, block use and the delete menu for the filter blocks, and switches all games of
 * a block together. Block use is read from global arrays indexed by kind, block and then game or
 * criterion row, so kind and block are range-checked before an array is touched. Only
 * switchAllGames changes the selection.
 */
#include "filters/block_navigation.h"

#include "core/bettype_values.h"
#include "core/startup_tables.h"
#include "filters/block_filter_model.h"
#include "filters/block_filter_ops.h"
#include "filters/difference_filter.h"
#include "filters/pipeline.h"

namespace filters {

namespace {

bool isBlockKind(int iArt) { return iArt >= kKindTZ && iArt <= kKindDF; }
bool validBlock(int b) { return b >= 1 && b <= kBlocks; }
// The clamp keeps the game loops within 1..kGames; a count of zero or less means they don't run.
int games() { return std::clamp(g_WETTART_iAnzSpiele, 0, kGames); }

bool anyLimit(int iArt, int b, int from, int to)
{
    for (int r = from; r <= to; ++r)
        if (!g_BLOCKFILTER_sMinimum[iArt][b][r].isEmpty() || !g_BLOCKFILTER_sMaximum[iArt][b][r].isEmpty())
            return true;
    return false;
}

} // namespace

// Wraps at both ends: with 20 blocks, forward from 20 gives 1 and back from 1 gives 20. An invalid
// c gives 1 in either direction.
int pagedBlock(int c, bool forward)
{
    if (!validBlock(c))
        return 1;
    if (forward)
        return c == kBlocks ? 1 : c + 1;
    return c == 1 ? kBlocks : c - 1;
}

bool blockInUse(int iArt, int b)
{
    if (!isBlockKind(iArt) || !validBlock(b))
        return false;
    for (int g = 1; g <= games(); ++g)
        if (g_BLOCKFILTER_iSpielauswahl[iArt][b][g] > 0)
            return true;
    // A block without chosen games still counts as used if a criterion row of its own kind holds a
    // bound.
    switch (iArt) {
    case kKindSQ: return anyLimit(iArt, b, 13, 13);
    case kKindDF: return anyLimit(iArt, b, 14, 14) || !g_DF_sVergleichsdatei[b].isEmpty();
    default: return anyLimit(iArt, b, 1, 12);
    }
}

QString kindWord(int iArt)
{
    static const char* words[4] = {"Tippzeichen", "Grundtipp", "Sequenzen", "Differenzen"};
    return isBlockKind(iArt) ? QString::fromLatin1(words[iArt]) : QString();
}

DeleteMenu deleteMenuOf(int iArt)
{
    DeleteMenu m;
    const QString w = kindWord(iArt);
    int inUse = 0;
    for (int b = 1; b <= kBlocks; ++b) {
        m.visible[b] = blockInUse(iArt, b);
        inUse += m.visible[b];
        m.caption[b] = w + QStringLiteral("-Filterblock ") + QString::number(b) + QStringLiteral(" löschen");
    }
    m.caption[21] = QStringLiteral("Alle ") + w + QStringLiteral("-Filterblöcke löschen");
    // A single used block is covered by its own entry, so this one appears from two on.
    m.visible[21] = inUse > 1;
    return m;
}

bool switchAllGames(const RunContext& oForm, int iBlockNr, bool logGesperrt)
{
    const int kind = g_BLOCKFILTER_iFilterArtNr;
    if (!isBlockKind(kind) || !validBlock(iBlockNr))
        return false;
    if (kind == kKindDF && !DF_FUNC_logVergleichsdatei_Vorhanden(iBlockNr))
        return false;
    if (logGesperrt)
        return false;
    // Comes after every check that can refuse, so a refused call resets nothing.
    FILTERUNG_FUNC_logTippZurücksetzenAb(oForm, g_BLOCKFILTER_sFilterArtKZ[kind]);
    // One chosen game is enough to clear all: with 3 of 11 chosen the first call leaves none, the
    // next chooses all 11.
    bool any = false;
    for (int g = 1; g <= games(); ++g)
        any = any || g_BLOCKFILTER_iSpielauswahl[kind][iBlockNr][g] != 0;
    for (int g = 1; g <= games(); ++g)
        g_BLOCKFILTER_iSpielauswahl[kind][iBlockNr][g] = any ? 0 : 1;
    BLOCKFILTER_Spielauswahl_Aktualisieren(oForm);
    BLOCKFILTER_Filterblock_Anzeigen(oForm, iBlockNr);
    return true;
}

} // namespace filters
