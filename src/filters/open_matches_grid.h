#pragma once
// How the rows of a tip-row view that can still reach a prize rank spread over the open
// matches: per match and sign the rows carrying that sign; matches with a result greyed.
// The tip window places it in the place of its tip-row grid and switches between the two.
#include "widgets/data_grid.h"

#include <QLabel>
#include <QWidget>
#include <functional>
#include <utility>

namespace filters {

class OpenMatchesGrid : public QWidget {
    Q_OBJECT
public:
    explicit OpenMatchesGrid(QWidget* parent = nullptr);

    // The entered result of a game ("TotoKZ" of the fixture grid); empty while open.
    void setResultSign(std::function<QString(int game)> sign) { resultSign_ = std::move(sign); }
    // The hit table (sign x 16 + game: 1 when that sign is right) and the number of open
    // matches; without one they follow from the result signs.
    void setHitTable(std::function<void(int* iTrefferTab, int& iAnzOffeneSpiele)> table) { hitTable_ = std::move(table); }
    // The tip-row view 0..6 of the next fill (none chosen: 6).
    void setView(int iAnsicht) { iAnsicht_ = iAnsicht; }
    // Whether the window's tip-row or slip grid is visible: the empty-view hint shows only then.
    void setEmptyHintAllowed(bool allowed) { showEmptyHint_ = allowed; }

    // Fills the grid; false when there is no open match (the window switches back to its
    // tip rows). A second request without a clear changes nothing.
    bool STRUKTUR_GridOffeneSpiele_Anzeigen();
    void STRUKTUR_GridOffeneSpiele_Einrichten();
    void STRUKTUR_GridOffeneSpiele_Spalten_Aufbauen();
    void STRUKTUR_GridOffeneSpiele_Leeren(bool logMitSpalten);

    // The rows counted, as the count label shows them.
    QString rowSelection() const { return txtTippreihenAuswahl_->text(); }
    // The super match's separator under row iAfter (0: none).
    void setLineAfterRow(int iAfter) { gridStrukturOffeneSpiele_->setLineAfterRow(iAfter); }

private:
    widgets::DataGrid* gridStrukturOffeneSpiele_;
    // "Es sind zurzeit keine ... vorhanden" over an empty view.
    QLabel* lblNixDaHinweis_;
    QLabel* txtTippreihenAuswahl_;
    std::function<QString(int game)> resultSign_;
    std::function<void(int* iTrefferTab, int& iAnzOffeneSpiele)> hitTable_;
    int iAnsicht_ = 6;
    bool showEmptyHint_ = true;
    // The grid holds the counts of the current state; cleared by the clear.
    bool g_STRUKTUR_logOffeneSpieleAngezeigt_ = false;
};

} // namespace filters
