#pragma once
// The input handlers of the block filters in the tip window: choosing games per block in the
// block grid, clearing criterion rows and whole frames, the range buttons that open the
// range preview, the B/Z/D buttons and the focus of the min/max fields. Every change first
// resets the tip from the stage it affects, so the next run recomputes from there.
#include "widgets/control_array.h"

#include <QObject>
#include <QPushButton>
#include <functional>

namespace filters {
struct RunContext;
class BlockFilterPanel;
} // namespace filters

namespace tipwindow {

class RangePreviewPanel;

class FilterBlockInputs : public QObject {
    Q_OBJECT
public:
    // host: the window, the owner; stripParent: the parent of the strip of the B/Z/D
    // buttons, cmdVorschau and cmdTZGTSPHinweis.
    FilterBlockInputs(const filters::RunContext& window, QWidget* host, filters::BlockFilterPanel& blocks, RangePreviewPanel& preview,
                      QWidget* stripParent);

    widgets::ControlArray<QPushButton> cmdAlleBkZwDw; // 1 banks, 2 two-ways, 3 three-ways
    QPushButton* cmdVorschau;

    // The button strip, for the window to place under the plan of the block filters.
    QWidget* buttonStrip() const { return strip_; }
    // Only the tip-sign and base-tip filters have a range preview.
    void showPreviewButton(bool shown) { cmdVorschau->setVisible(shown); }

    // The create button is visible: no run, the tip not locked (guard of the game choice).
    std::function<bool()> createVisible;
    // The lock button is hidden: the tip is open for editing (guard of the header events).
    std::function<bool()> editButtonHidden;
    // Frame 7: clears the probability and odds bounds (rows 15, 16); true when one held a value.
    std::function<bool()> clearProbabilityBounds;
    // Frame 6: the difference grid of a block is shown again.
    std::function<void(int iBlockNr)> differenceShown;

    // ---- handlers ----
    void gridFilterblöcke_Click(int iSpiel, int iBlockNr);
    void gridFilterblöcke_RowClick(int iSpiel);
    void gridFilterblöcke_HeaderDblClick(int iBlockNr);
    void cmdAlleBkZwDw_Click(int iWege);
    void cmdDelBereich_Click(int iZeile);
    void frameFilterart_Click(int iFrame);
    void txtMinMax_GotFocus(int iZeile);

    // The window is closing: no event of its fields reaches these handlers any more.
    void disarm();

    void Filterbereich_Löschen(int iZeile);
    bool Filterbereiche_Löschen(int iVonZeile, int iBisZeile);

private:
    int kind() const;
    int block() const;
    bool resetFromKind();
    // A DF block needs its comparison file before its games can change.
    bool comparisonPresent(int iBlockNr) const;

    const filters::RunContext& window_;
    filters::BlockFilterPanel& blocks_;
    RangePreviewPanel& preview_;
    QWidget* strip_;
    QPushButton* cmdTZGTSPHinweis;
};

} // namespace tipwindow
