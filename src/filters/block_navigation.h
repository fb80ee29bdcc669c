#pragma once
// Moving between the blocks of a block filter and the block-level commands of its view, as
// plain logic over the block-filter model: paging with wrap-around, which blocks are in use
// (the delete menu), and switching all games of a block at once.
#include <QString>

namespace filters {

struct RunContext;

// The block after (or before) block c; a block outside 1..20 pages to block 1.
int pagedBlock(int c, bool forward);

// A block is in use when it selects a game; without a game it still is when it holds a
// limit (TZ/GT rows 1..12, SQ row 13, DF row 14 or a comparison file).
bool blockInUse(int iArt, int iBlockNr);

// The delete menu of kind iArt: item b (1..20) for block b, item 21 for all blocks.
struct DeleteMenu {
    QString caption[22];
    bool visible[22] = {};
};
DeleteMenu deleteMenuOf(int iArt);

// The word of a kind in captions ("Tippzeichen", "Grundtipp", "Sequenzen", "Differenzen").
QString kindWord(int iArt);

// Switches all games of block iBlockNr of the current kind: none selected gives all, else
// none. Refused (false, nothing changed) for a DF block without comparison file (after its
// message) and while the tip is locked for editing. Resets the tip from the kind's stage,
// takes the selection over and shows the block.
bool switchAllGames(const RunContext& oForm, int iBlockNr, bool logGesperrt);

} // namespace filters
