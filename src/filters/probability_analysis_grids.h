#pragma once
// The two grids of the probability/odds analysis: rows per p-value class and per odds
// class before and after the simulated filter, totals in the footers, the averages in
// labels, an explanation on every filled cell and on the two count columns' headers.
#include "widgets/data_grid.h"

#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace filters {

// An analysis grid as it is exported: its column captions and the cells of its rows.
struct AnalysisTable {
    QStringList headers;
    std::vector<QStringList> rows;
};

class ProbabilityAnalysisGrids : public QWidget {
    Q_OBJECT
public:
    explicit ProbabilityAnalysisGrids(QWidget* parent = nullptr);

    void WQ_GridWahrscheinlichkeitsFilter_Anzeigen();
    void WQ_GridQuotenfilter_Anzeigen();
    void WQ_GridWahrscheinlichkeitsFilter_Zeilen_Aufbauen();
    void WQ_GridQuotenfilter_Zeilen_Aufbauen();
    void WQ_GridWahrscheinlichkeitsFilter_Einrichten();
    void WQ_GridQuotenfilter_Einrichten();
    // The explanation of count column 1 ("Vorher") or 2 ("Nachher") of a grid's header;
    // empty for other columns. sTitel receives the title.
    QString WQ_Wahrscheinlichkeitsfilter_Erläuterung_Anzeigen(int iSpalte, QString& sTitel) const;
    QString WQ_Quotenfilter_Erläuterung_Anzeigen(int iSpalte, QString& sTitel) const;

    // Columns: "Klasse" (the class bounds), "Vorher", "Nachher" and the hidden bounds
    // ("p-Werte" / "Quoten"). Footer of a grid's column (key empty: the footer's caption).
    QString footerText(const widgets::DataGrid* grid, const widgets::ColumnKey& key) const;
    // The class label (the hidden last column), before and after of every row of the p-value
    // grid or of the odds grid.
    AnalysisTable classTable(bool odds) const;

signals:
    // A cell of the p-value grid or of the odds grid was double-clicked.
    void tableDoubleClicked(bool odds);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    widgets::DataGrid* gridWahrscheinlichkeitsFilter_;
    widgets::DataGrid* gridQuotenfilter_;
    // Averages before and after: index 1 the p-values, 2 the odds (0 unused).
    QLabel* lblQuoteVorher_[3] = {};
    QLabel* lblQuoteNachher_[3] = {};

    void show(bool odds);
    void setUp(bool odds);
    QString headerExplanation(bool odds, int column, QString& title) const;
    QString footer_[2][3]; // [odds][column 0..2]
    QLabel* lblFooter_[2] = {};
};

} // namespace filters
