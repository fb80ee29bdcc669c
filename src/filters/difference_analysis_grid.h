#pragma once
// The analysis of the current difference-filter block: per difference value d the rows a
// MIN or a MAX of d would affect and remove, the cells of the bounds entered marked, and
// an explanation of each number as the cell's tooltip.
#include "widgets/data_grid.h"

#include <QWidget>
#include <functional>

namespace filters {

class DifferenceAnalysisGrid : public QWidget {
    Q_OBJECT
public:
    explicit DifferenceAnalysisGrid(QWidget* parent = nullptr);

    // Captions the explanations quote: the number of comparison rows and the file's name.
    void setComparisonCaptions(const QString& rows, const QString& file)
    {
        comparisonRowsCaption_ = rows;
        comparisonFileCaption_ = file;
    }

    // Fills the grid for block iBlockNr with the bounds as typed (empty = none), then the
    // labels of row 14. Quick mode or a negated block: only the removals at the bounds.
    void DF_GridDifferenzen_Anzeigen(int iBlockNr, const QString& sMin, const QString& sMax);
    void DF_GridDifferenzen_Einrichten();
    void DF_Blockergebnis_Anzeigen(int iBlockNr);
    // Clears the analysis and results of blocks iVonBlock..iBisBlock and blanks the grid.
    void DF_Analyse_Zurücksetzen(int iVonBlock, int iBisBlock);
    // The explanation of the cell in grid row nZeile (d + 1) and value column nSpalte (1..5);
    // empty when there is none. sTitel receives the tooltip title.
    QString DF_GridDifferenzen_Erläuterung_Anzeigen(int nZeile, int nSpalte, QString& sTitel);

signals:
    // The block's result for criterion row 14: rows affected, rows removed (empty: none).
    void affectedShown(const QString& text);
    void filteredShown(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    widgets::DataGrid* gridDifferenzen_;
    QString comparisonRowsCaption_;
    QString comparisonFileCaption_;
    void start(bool shortForm, int& min, int& max, const QString& sMin, const QString& sMax);
};

} // namespace filters
