#pragma once
// The sign structure of one structure view per game and sign, as whole percentages and as
// counts, with the game's result highlighted and footers over the whole view. The window
// that places it owns the view and display choices and hands them in before a fill.
#include "widgets/data_grid.h"

#include <QLabel>
#include <QWidget>
#include <functional>
#include <utility>

namespace filters {

class StructureGrid : public QWidget {
    Q_OBJECT
public:
    explicit StructureGrid(QWidget* parent = nullptr);

    // The entered result of a game ("TotoKZ" of the fixture grid); empty function: the
    // window has no fixture grid and nothing is highlighted.
    void setResultSign(std::function<QString(int game)> sign) { resultSign_ = std::move(sign); }
    const std::function<QString(int game)>& resultSign() const { return resultSign_; }
    // Off for a window that shows the stored structure of a tip that is not in memory: a
    // recount would count the rows of the tip in memory instead.
    void setRecount(bool on) { recount_ = on; }
    // The structure view 0..6 and the display 1 percent / 2 counts of the next fill.
    void setView(int view) { m_STRUKTUR_iAnzeigeBereich_ = view; }
    void setDisplay(int iProzAbs) { m_STRUKTUR_iProzAbs_ = iProzAbs; }
    int chosenView() const { return m_STRUKTUR_iAnzeigeBereich_; }
    int chosenDisplay() const { return m_STRUKTUR_iProzAbs_; }
    // The status-bar hint of the grid where a window shows it with its own words.
    void setGridHint(const QString& hint);

    void STRUKTUR_GridStruktur_Einrichten();
    void STRUKTUR_GridStruktur_Spalten_Aufbauen();
    // Fills the grid for the chosen view; a view whose total disagrees with its stage
    // counter is recounted first. A view outside 0..6 leaves the grid as it is.
    void STRUKTUR_GridStruktur_Anzeigen();

    // Footer of a column ("PRZ1" .. "ABS2"; the fixed column's is "ø").
    QString footerText(const widgets::ColumnKey& key) const;
    // Leftmost column in view: 1 with percentages, 5 with counts.
    int firstColumnInView() const { return firstInView_; }
    // The count of rows of the view shown over the grid, and a word after it ("Tipps").
    QString rowCountText() const { return txtTRStrukturAuswahl_->text(); }
    void appendToRowCount(const QString& word) { txtTRStrukturAuswahl_->setText(txtTRStrukturAuswahl_->text() + word); }
    // Whether the grid holds rows.
    bool hasRows() const { return gridStruktur_->gridRowCount() > 0; }
    // The game numbers as the grid's row labels.
    void showGameNumbers();
    // The super match's separator under row iAfter (0: none).
    void setLineAfterRow(int iAfter) { gridStruktur_->setLineAfterRow(iAfter); }

signals:
    // The grid was double-clicked (the tip window counts the structure afresh).
    void gridDoubleClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One group of three columns fills the grid's width; the chosen group is in view.
    void fitColumnGroup();

    widgets::DataGrid* gridStruktur_;
    // "Zurzeit sind keine ... vorhanden" over an empty view.
    QLabel* lblNixDaHinweis_;
    // The rows of the view.
    QLabel* txtTRStrukturAuswahl_;
    std::function<QString(int game)> resultSign_;
    bool recount_ = true;
    int m_STRUKTUR_iAnzeigeBereich_ = 6;
    int m_STRUKTUR_iProzAbs_ = 1;
    QLabel* lblFooter_;
    QString footer_[8];
    int firstInView_ = 1;
};

// Title of structure view 0..6 ("Struktur im ungefilterten Tipp" ...).
QString structureViewTitle(int view);

} // namespace filters
