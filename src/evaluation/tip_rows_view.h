#pragma once
// The tip-rows view of the INFO panel: the rows of one stage view of the tip, in a grid that
// holds only their row numbers and builds each line when it is drawn.
#include "evaluation/hit_table.h"
#include "evaluation/row_lists.h"
#include "evaluation/tip_row_cells.h"
#include "widgets/data_grid.h"

#include <QLabel>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

namespace evaluation {

class TipRowsView : public QWidget {
    Q_OBJECT
public:
    explicit TipRowsView(QWidget* parent = nullptr);
    // The grid outlives the members its lines are built from: it lets go of them first.
    ~TipRowsView() override;

    // Where the fixture cells come from (the window's fixture grid); the list in memory by default.
    void setFixtureSource(std::function<FixtureCells()> source) { fixtureSource_ = std::move(source); }
    void setColourHitsSource(std::function<bool()> source) { colourHits_.source = std::move(source); }

    // Settings the window's controls give: view 0..6, evaluation 0 all rows / 1 special,
    // rows per slip, the special evaluation's "mind." and exact hits.
    void setView(int iAnsicht) { view_ = iAnsicht; }
    int view() const { return view_; }
    void setEvaluation(int iAuswahl) { evaluation_ = iAuswahl; }
    void setRowsPerSlip(int F) { rowsPerSlip_ = F; }
    void setSpecialThreshold(bool logMind, int iGenau) { atLeast_ = logMind; threshold_ = iGenau; }

    // Fills the view when it is shown and stale (logNeu clears it first). The grid's width then
    // chooses its layout: narrower than 5000 twips (the normal panel) without search row and
    // highlight, opened scrolled so that the first sign column stands at the left edge; wider
    // with the search row ("Suche:") and the highlight, from the first column. A later resize of
    // the grid across 5000 twips switches the layout again (the grid's resize event), so the
    // window only has to resize the panel, before or after refilling it.
    bool wideLayout() const { return wide_; }
    void TIPPREIHEN_GridTippreihen_Anzeigen(bool logNeu);
    void TIPPREIHEN_GridTippreihen_Leeren();
    void TIPPREIHEN_Ansicht_Wechseln(int iAnsicht);

    int listedRows() const { return int(rows_.size()); }
    std::int32_t rowAt(int line) const { return rows_[std::size_t(line - 1)]; }
    // The path of the list file (tips folder of the bet type).
    static QString listFilePath();

signals:
    void filled(int rows);
    void hitCaptionChanged(const QString& caption); // set by a coloured build of the hit table

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    widgets::DataGrid* gridTippreihen;
    QLabel* lblCaption;
    QLabel* lblNixDaHinweis;

    void layoutColumns();
    void applyWidthLayout();
    int signColumnsLeft() const;   // pixels left of the first sign column
    void scrollToSignColumns();    // on loss of the focus, in either layout
    void fillLine(int line, std::vector<widgets::GridCell>& cells);
    LinePlace placeOf(int line, std::int32_t r) const;
    // The grid's search for the columns of signs and numbers, straight from the row matrix.
    std::optional<int> searchLines(const widgets::ColumnKey& key, const QString& text, int fromLine, int toLine) const;
    void reportBrokenLine();
    void showHint(const QString& text, int points); // lblNixDaHinweis at the given font size

    std::function<FixtureCells()> fixtureSource_;
    HitColouring colourHits_;
    std::vector<std::int32_t> rows_;     // grid line k shows row rows_[k - 1] of the row matrix
    std::vector<TrfRecord> records_;     // the special evaluation's places
    int view_ = 6;
    int evaluation_ = 0;
    int rowsPerSlip_ = 12;
    bool atLeast_ = true;
    int threshold_ = 0;
    bool slipColumns_ = false;
    bool reported_ = false;
    bool wide_ = false;

public:
    // The width the INFO frame gives the grid (pixels), normal or wide.
    void setGridWidth(int pixels) { gridTippreihen->setFixedWidth(pixels); }
};

} // namespace evaluation
