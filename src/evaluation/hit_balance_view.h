#pragma once
// The hit balance of the INFO panel: rows per number of hits and the winnings per prize rank.
#include "evaluation/hit_balance.h"
#include "widgets/data_grid.h"

#include <QLabel>
#include <QWidget>
#include <functional>

namespace evaluation {

class HitBalanceView : public QWidget {
    Q_OBJECT
public:
    explicit HitBalanceView(QWidget* parent = nullptr);

    void setFixtureSource(std::function<FixtureCells()> source) { fixtureSource_ = std::move(source); }
    void setColourHitsSource(std::function<bool()> source) { colourHits_.source = std::move(source); }
    void setView(int iAnsicht) { view_ = iAnsicht; }
    // The stake per row of the window's stake box.
    void setStake(double dEinsatzJeTipp) { stake_ = dEinsatzJeTipp; }

    void TIPPREIHEN_GridTrefferbilanz_Anzeigen(bool logNeu);
    void TIPPREIHEN_GridTrefferbilanz_Leeren();

    const HitBalance& balance() const { return balance_; }

signals:
    void filled();
    // The pointer entered a row of the balance; row 0 is the first prize rank.
    void rankEntered(int row);
    // A prize quote typed into the QUOTE cell of a prize row (row r shows the quote of rank r).
    void quoteTyped(int rank, const QString& text);

private:
    widgets::DataGrid* gridTrefferbilanz;
    QLabel* lblCaption;
    QLabel* lblNixDaHinweis;
    QLabel* lblFooter;              // the footer row: "S:", N, average hits, total winnings

    std::function<FixtureCells()> fixtureSource_;
    HitColouring colourHits_;
    HitBalance balance_;
    int view_ = 6;
    double stake_ = 0.5;
    bool filling_ = false;
};

} // namespace evaluation
