#pragma once
// The sign structure of one structure view per game and sign, as whole percentages and as
// counts, with the game's result highlighted and footers over the whole view. The window
// that places it owns the view and display choices and hands them in before a fill.
#include "widgets/data_grid.h"

#include <QLabel>
#include <QWidget>
#include <functional>

namespace filters {

class StructureGrid : public QWidget {
    Q_OBJECT
public:
    explicit StructureGrid(QWidget* parent = nullptr);

    widgets::DataGrid* gridStruktur;
    // "Zurzeit sind keine ... vorhanden" over an empty view.
    QLabel* lblNixDaHinweis;
    // The rows of the view.
    QLabel* txtTRStrukturAuswahl;
    // The entered result of a game ("TotoKZ" of the fixture grid); empty function: the
    // window has no fixture grid and nothing is highlighted.
    std::function<QString(int game)> resultSign;

    // False for a window that shows the stored structure of a tip that is not in memory:
    // a recount would count the rows of the tip in memory instead.
    bool recount = true;

    // The structure view 0..6 and the display 1 percent / 2 counts of the next fill.
    int m_STRUKTUR_iAnzeigeBereich = 6;
    int m_STRUKTUR_iProzAbs = 1;

    void STRUKTUR_GridStruktur_Einrichten();
    void STRUKTUR_GridStruktur_Spalten_Aufbauen();
    // Fills the grid for the chosen view; a view whose total disagrees with its stage
    // counter is recounted first. A view outside 0..6 leaves the grid as it is.
    void STRUKTUR_GridStruktur_Anzeigen();

    // Footer of a column ("PRZ1" .. "ABS2"; the fixed column's is "ø").
    QString footerText(const widgets::ColumnKey& key) const;
    // Leftmost column in view: 1 with percentages, 5 with counts.
    int firstColumnInView() const { return firstInView_; }

private:
    QLabel* lblFooter_;
    QString footer_[8];
    int firstInView_ = 1;

signals:
    // The grid was double-clicked (the tip window counts the structure afresh).
    void gridDoubleClicked();

public:
    // The super match's separator under row iAfter (0: none).
    void setLineAfterRow(int iAfter) { gridStruktur->setLineAfterRow(iAfter); }
};

// Title of structure view 0..6 ("Struktur im ungefilterten Tipp" ...).
QString structureViewTitle(int view);

} // namespace filters
