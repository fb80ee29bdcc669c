#pragma once
// The difference panel of the tip window: the comparison file of the shown DF block, the
// TZ/GT choice, quick mode, the delete button, the analysis grid and the controls of
// criterion row 14 that the block frame does not handle itself. It asks the block frame
// (BlockFilterPanel) to show and switch the bounds, the negation options and the result labels.
#include "filters/block_filter_panel.h"
#include "filters/difference_analysis_grid.h"
#include "widgets/basic_controls.h"
#include "widgets/control_array.h"
#include "widgets/text_box.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace filters {

class DifferencePanel : public QWidget {
    Q_OBJECT
public:
    explicit DifferencePanel(BlockFilterPanel& frame, QWidget* parent = nullptr);

    // The quick-mode box shows the setting (without its click handler) and its caption.
    void setQuickMode(bool on);
    void setQuickModeCaption(const QString& caption) { chkDFSchnellmodus_->setText(caption); }

    // Brings DF block iBlockNr into the panel (it does not make it the current block).
    void DF_Filterblock_Anzeigen(int iBlockNr);
    // After the block's game selection changed: count, ranges, displays, controls, check.
    void DF_Spielauswahl_Übernehmen(int iBlockNr);
    // One block (iVonBlock == iBisBlock) or all blocks, after a Yes/No question.
    void DF_Filterblöcke_Löschen(int iVonBlock, int iBisBlock);
    // Clears the settings of the blocks and shows the panel without comparison file.
    void DF_Vergleichsdatei_Fehlt_Anzeigen(int iVonBlock, int iBisBlock);
    // Enables the controls by the tip's and the block's state; 0: the current DF block.
    void DF_Steuerelemente_Freigeben(int iBlockNr);
    void DF_Negierung_Und_TZGT_Freigeben(int iBlockNr);

private:
    void showFile(int iBlockNr, int nRows);
    void chooseFile();
    void tzgtClicked();
    void quickClicked();
    void clearBounds();
    // The block's bounds into row 14, and the analysis of the bounds shown there.
    void showBlockBounds(int b);
    void showAnalysis(int b);
    int currentBlock() const;

    BlockFilterPanel& frame_;
    widgets::TextBox* txtFileDifferenzen_;
    QPushButton* cmdDateiDifferenzen_;                 // the file button of txtFileDifferenzen
    widgets::ControlArray<QLabel> lblDifferenzenTipp_; // 1 file name, 2 folder
    QLabel* lblDFAnzTipps_;
    widgets::CheckBox* chkDFGTDifferenzen_;
    widgets::CheckBox* chkDFSchnellmodus_;
    QPushButton* cmdDifferenzenFilterLöschen_;
    QPushButton* cmdDelBereich14_;
    DifferenceAnalysisGrid* analysis_;
};

} // namespace filters
