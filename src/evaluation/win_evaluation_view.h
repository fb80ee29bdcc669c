#pragma once
// The win evaluation (part GW): the played rows whose hits or chances reach a threshold, with
// slip and field, winnings and forecast odds, in a grid that builds each line when drawn.
#include "core/progress.h"
#include "evaluation/hit_table.h"
#include "evaluation/row_lists.h"
#include "widgets/data_grid.h"
#include "widgets/grid_export.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QWidget>
#include <functional>

namespace evaluation {

class WinEvaluationView : public QWidget {
    Q_OBJECT
public:
    explicit WinEvaluationView(QWidget* parent = nullptr);
    // The grid outlives the members its lines are built from: it lets go of them first.
    ~WinEvaluationView() override;

    void setFixtureSource(std::function<FixtureCells()> source) { fixtureSource_ = std::move(source); }
    void setColourHitsSource(std::function<bool()> source) { colourHits_.source = std::move(source); }
    void setStake(double dEinsatzJeTipp) { stake_ = dEinsatzJeTipp; }
    // The window's bar and hint line, which show how far the list of a large tip is.
    void setProgress(core::Progress* progress) { progress_ = progress; }

    // Presets from the tip's and the user's settings: fields per slip, threshold of the lowest rank.
    void TIPPREIHEN_Tippfelder_Je_Schein_Einlesen(const QString& sFelder);
    void TIPPREIHEN_GridGewinnauswertung_Anzeigen(bool logNeu);
    void TIPPREIHEN_GridGewinnauswertung_Leeren();
    int listedRows() const { return int(records_.size()); }
    // The listed rows, record i - 1 for grid row i (what GEWINNREIHEN.TRF holds).
    const std::vector<TrfRecord>& records() const { return records_; }
    // Which rows are listed: from a number of hits on (true) or exactly that number, and the number.
    bool rowsFromHitsOn() const { return optGWTippreihenAnzeige[3]->isChecked(); }
    int rowsHitCount() const { return txtGWAnzAbTrf->value(); }
    // The most hits the threshold box takes (the bet type's number of games).
    void setMaximumHits(int n) { txtGWAnzAbTrf->setMaximum(n); }
    static QString listFilePath();

    // The window's typing rule for its numeric boxes: install(box, apply) takes over the two
    // boxes of the view (rows per slip, then the threshold).
    using SpinTypingRule = std::function<void(QSpinBox* box, std::function<void(bool typed)> apply)>;
    void setTypingRule(const SpinTypingRule& install);
    // Rows per slip as another view of the window has them (no change is reported).
    void showRowsPerSlip(int iFelder);
    // The list's lines as shown, and writing them to a file (see widgets::exportGrid).
    int shownLines() const { return gridGewinnauswertung->gridRowCount(); }
    bool exportLines(const QString& path, widgets::GridExportKind kind, const std::vector<int>& columns, bool complete,
                     const QString& separator) const;
    // The tooltip of the list (it follows the column under the pointer).
    void setListToolTip(const QString& tip) { gridGewinnauswertung->setToolTip(tip); }

signals:
    // The pointer entered a cell of the list in column key (after the list's hint is shown).
    void listCellEntered(const widgets::ColumnKey& key);
    // Rows per slip changed in its box (typed: by typing), by the window's typing rule.
    void rowsPerSlipEntered(const QString& text, bool typed);
    // The list was filled or cleared; rows is the number of listed rows.
    void listChanged(int rows);
    // The choice of rows changed (rowsFromHitsOn, rowsHitCount): other row views follow it.
    void rowDisplayChanged(bool fromHitsOn, int hits);

private:
    widgets::DataGrid* gridGewinnauswertung;
    QSpinBox* txtGWAnzAbTrf;       // hits or chances, up to 16
    QSpinBox* txtGWAnzTippfelder;  // rows per slip, 1..50
    QLabel* lblGWAnzAbTrf;         // its caption: "Treffer ab" or "Treffer ="
    QRadioButton* optGWTippreihenAnzeige[5] = {}; // 1 "Treffer", 2 "Scheine", 3 "mind.", 4 "genau"
    QLabel* lblNixDaHinweisGW;
    QLabel* txtTippreihenAuswahlGW;
    QLabel* lblCaption;

    void layoutColumns();
    void fillLine(int line, std::vector<widgets::GridCell>& cells);
    // The text of one cell of a line, for a search through many lines.
    QString searchedText(const widgets::ColumnKey& key, const TrfRecord& rec) const;
    // The first line of from..to whose cell in that column begins with the text, tested on the
    // row matrix and the lines' records (nullopt: the column is searched through its texts).
    std::optional<int> searchLines(const widgets::ColumnKey& key, const QString& text, int fromLine, int toLine) const;

    std::function<FixtureCells()> fixtureSource_;
    HitColouring colourHits_;
    std::vector<Colour> columnBack_; // by column number, 0: the grid's own
    std::vector<TrfRecord> records_;
    double stake_ = 0.5;
    core::Progress* progress_ = nullptr;
};

} // namespace evaluation
