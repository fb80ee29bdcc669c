#pragma once
// The slip view of the INFO panel: the played rows slip by slip, one column per field, one
// line per game, the hits of each field in the footer line "S:".
#include "evaluation/hit_table.h"
#include "widgets/data_grid.h"
#include "widgets/text_box.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <functional>

namespace evaluation {

class TipSlipsView : public QWidget {
    Q_OBJECT
public:
    explicit TipSlipsView(QWidget* parent = nullptr);

    // The grid's caption line.
    QString caption() const;

    void setFixtureSource(std::function<FixtureCells()> source) { fixtureSource_ = std::move(source); }
    void setColourHitsSource(std::function<bool()> source) { colourHits_.source = std::move(source); }
    // Rows per slip (the window's field-count box); a change drops the columns and refills.
    void setRowsPerSlip(int F);
    int rowsPerSlip() const { return rowsPerSlip_; }
    // A window that shares one typing rule among its boxes hands it in here: the view drops its
    // own apply-on-leave handler of the slip-number box and lets install(box, apply) take over.
    using TypingRuleInstaller = std::function<void(QLineEdit* box, std::function<void()> apply)>;
    void setTypingRule(const TypingRuleInstaller& install);

    void TIPPREIHEN_GridTippscheine_Anzeigen(bool logLeeren, bool logSpaltenLöschen);
    void TIPPREIHEN_GridTippscheine_Leeren(bool logSpaltenLöschen);
    void TIPPREIHEN_GridTippscheine_Einrichten();
    void TIPPREIHEN_GridTippscheine_Spalten_Anlegen();
    void TIPPREIHEN_Anzahl_Tippscheine_Errechnen();

    int currentSlip() const;
    int slips() const { return slips_; }

signals:
    // No row is played: the window empties its own row-selection box.
    void noRowsPlayed();

private:
    widgets::DataGrid* gridTippscheine;
    QLabel* lblCaption;      // the grid's caption line
    QLabel* lblTippsVonBis;
    QLabel* lblNixDaHinweis;
    widgets::TextBox* txtAktuellerScheinNr;
    widgets::TextBox* txtTippscheineGesamt;
    QPushButton* cmdAnfang;
    QPushButton* cmdMinus;
    QPushButton* cmdPlus;
    QPushButton* cmdEnde;

    void goToSlip(int n);

    std::function<FixtureCells()> fixtureSource_;
    QMetaObject::Connection slipNumberTyped_;
    HitColouring colourHits_;
    int rowsPerSlip_ = 12;
    int slips_ = 0;

signals:
    // A navigation button moved to another slip (after the view showed it).
    void slipStepped();

public:
    // The super match's separator under row iAfter (0: none).
    void setLineAfterRow(int iAfter) { gridTippscheine->setLineAfterRow(iAfter); }
};

} // namespace evaluation
