#pragma once
// The imports of the fixture-list window from the tendency head's menu: the pasted texts are
// read whole by the fixtures layer, and only then put into the list in memory and the window.
// Also the unattended odds runs: the bookmaker recompute and the batch over the archive.
#include "fixtures/pasted_imports.h"

#include <QString>

#include <functional>

namespace predictions {
class PredictionInputGrids;
}

namespace fixturewindow {

class StakesFrame;

struct ListImportRoles {
    predictions::PredictionInputGrids* inputs = nullptr; // official tendencies and fair odds
    const StakesFrame* stakes = nullptr;                 // the stake per tip
    std::function<void()> showList;
    std::function<void()> evaluate; // the evaluation with its figures and the prognosis grid
    std::function<void(int type)> showType;
    // A goal result with its sign into game `game`, asking first when it contradicts the list.
    std::function<bool(int game, const QString& score)> setScore;
    std::function<QString()> eventKey;
    std::function<bool()> endDateEmpty;
    // The shown odds into percentages without a question (the draw never the lowest); batch:
    // the shown list and every older list of the archive.
    std::function<void(bool batch)> convertOdds;
};

class ListImports {
public:
    explicit ListImports(ListImportRoles roles);

    // The menu items 1..10.
    void runItem(int item);
    // The bookmaker's odds from the clipboard, made fair, and the percentages of them.
    void recomputeBookmakerList();
    void startOddsBatch();

private:
    // Item 5 for "AT": the pasted pool page into pairings, kick-offs and percentages.
    void takePoolPage();
    // Items 2-6 and 8: the pasted text through its reader into the list and the window.
    void importFromClipboard(int item);
    // Shows the message of an import, then puts its values into the list in memory and the
    // window; false when nothing was taken.
    bool apply(const fixtures::PastedImport& import);

    ListImportRoles roles_;
};

} // namespace fixturewindow
