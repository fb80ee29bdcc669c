#pragma once
// What the stand-alone guarantee-table window shows of a requested system: the win cases of
// one view (from the guarantee file, or the one case of a full system), the rows, the
// caption, the footer and the summary options that apply. No widgets here.
#include <QString>
#include <array>

#include "systems/guarantee_computation.h"
#include "systems/guarantee_state.h"
#include "systems/guarantee_file.h"
#include "systems/guarantee_texts.h"

namespace systems {

// The request as the asking window left it.
SheetRequest currentSheetRequest();

// The request of the open tip (kind 0, its file and ways); an unsaved or no tip has no path.
SheetRequest openTipSheetRequest();

// The table window takes its request when it opens and keeps it as its own: the request a
// window hands over while it opens the table, else the open tip's. The program-wide request
// that other windows leave behind never reaches it.
class SheetRequestHandOver {
public:
    explicit SheetRequestHandOver(const SheetRequest& request);
    ~SheetRequestHandOver();
    SheetRequestHandOver(const SheetRequestHandOver&) = delete;
    SheetRequestHandOver& operator=(const SheetRequestHandOver&) = delete;
};
SheetRequest sheetRequestOnOpening();

// The request for a system file chosen by the user: its kind by the library it lies in, its
// ways from its settings file.
SheetRequest sheetRequestForFile(const QString& path);

struct SheetView {
    bool found = false;                // a guarantee file was read (a full system: always)
    std::array<bool, kViews + 1> hasCases{}; // views 1..5 with win cases
    GuaranteeTable table;              // the win cases of the view asked for
    int rows = 0;                      // rows of the system
    RankTexts rankTexts;               // guarantee per rank (1..7), text 0 the minimum
};

// Loads the view. The per-rank texts are read into the guarantee's own texts; the open tip's
// texts stay as they are.
SheetView loadSheetView(const SheetRequest& request, int view);

// "POS", "GTF", "[-1-]", "[-0-]", "[-2-]" with the bet type's signs.
QString sheetClassCaption(int view);
// "- Sortierung: Normal", "- Sortierung: GT-Fehler", "- Sortierung: TKZ -1-" ...
QString sheetViewTitle(int view);
// "2 ZW und 3 DW" (full system) or the file name without ".SYSTEM".
QString sheetSystemName(const SheetRequest& request);
// "Garantie Vollsystem 2 ZW und 3 DW in 108 Reihen  - Sortierung: Normal".
QString sheetCaption(const SheetRequest& request, int rows, int view);

// Footer texts of ranks 1..7: rank 1 "100%" for "100,00%", ranks up to the shown ones the
// rank's text ("-" beyond the ranks a system of its ways reaches), the rest empty.
std::array<QString, kMaxRanks + 1> sheetFooter(const RankTexts& texts, int shownRanks, int ways);

// How many "from rank" summary options apply: min(W, M) + 1, at most 7; none for a full
// system or a view without cases.
int summaryRankOptions(int ways, int shownRanks, int cases, int kind);

// The per-rank texts of the requested tip or system into the guarantee's texts
// (g_GARANTIE_sProRang); the open tip's texts stay as they are.
void readRequestTexts(int kind, const QString& path);

// The first rank at "100,00%", or 0.
int guaranteedRank(const RankTexts& texts);

} // namespace systems
