#pragma once
// The panels of the system overview: the head with the choice of kinds and ranges and the
// facts of the tip and the chosen system; the system list; the rows and structure tables;
// the command strip. Each builds and names its controls and tells the window by signals
// what was asked of it.
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

#include "systems/system_list.h"
#include "widgets/control_array.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
namespace widgets {
class DataGrid;
}

namespace systems {

class StepSpinBox;

class OverviewHeadPanel : public QWidget {
    Q_OBJECT
public:
    explicit OverviewHeadPanel(QWidget* parent);

    void setCaption(const QString& caption);
    // The tip the new basis is chosen for, or (overview role) no tip facts and no scope.
    void showTip(const QString& tip, const QString& basis, const QString& basisFacts);
    void hideTip();
    void markScope(int scope);
    int scope() const; // 1 only fitting, 2 free ranges, 0 none chosen
    bool kind(int k) const;   // 1 full .. 4 own
    void setKind(int k, bool on);
    void setOwnKindCaption(const QString& caption);

    // The ranges: their maximum and free values read; shown for a scope (1: the tip's ways);
    // the values before a change remembered.
    void setUpRanges(int maximum);
    void applyScope(int scope);
    void keepFreeRanges();
    void rememberRanges();
    void setRangesEnabled(bool on);
    void fillRanges(ListFilter& filter) const;
    // While the window sets its controls, edits of the ranges are not handled.
    void setLoading(bool on) { loading_ = on; }

    void showSystem(const QString& caption, const QString& name, const QString& facts);
    QString systemName() const;
    void showFolder(const QString& folder, bool shown);
    void clearFolder();

signals:
    void scopeClicked(int scope);
    void kindsClicked();
    // A range changed: the list is to be filled again.
    void rangesChanged();

private:
    QSpinBox* rangeFrom(int pair) const;
    QSpinBox* rangeTo(int pair) const;
    void rangeEdited(int pair, bool vonChanged);
    void rangeStepped(int pair, bool onVon, int proposed, bool up);
    void rangeCaptionClicked(int pair);
    void checkRangeChange();
    void storePair(int pair);

    QPushButton* cmdVorschauDateiInhalt_;
    widgets::ControlArray<QRadioButton> optAnzeigeUmfang_; // 1 only fitting, 2 free ranges
    widgets::ControlArray<QCheckBox> chkSystemArt_;        // 1 full .. 4 own
    StepSpinBox* txtZWVon_;
    StepSpinBox* txtZWBis_;
    StepSpinBox* txtDWVon_;
    StepSpinBox* txtDWBis_;
    // The clickable captions "ZW:" and "DW:" of the "von" boxes: a click resets the pair.
    QPushButton* txtZWVonCaption_;
    QPushButton* txtDWVonCaption_;
    QLineEdit* txtAktuellerTipp_;
    QLineEdit* txtBasisSystem_;
    QLabel* tipCaption_;   // "Aktueller Tipp:"
    QLabel* basisCaption_; // "Bisheriges Basis-System:"
    QLabel* lblBasisSystemZWDWTippGarantie_;
    QLabel* lblAktuellesSystem_; // caption of txtAktuellesSystem
    QLineEdit* txtAktuellesSystem_;
    QLabel* lblSystemZWDWTipps_;
    QLabel* lblSystempfadUeb_;
    QLabel* lblSystempfad_;
    bool loading_ = false;
    int free_[4] = {};       // the free ranges: ZW von, ZW bis, DW von, DW bis
    int lastValues_[4] = {}; // the ranges before the last change
};

// The systems of the ticked kinds and ranges; the list's rows in grid order.
class OverviewListPanel : public QWidget {
    Q_OBJECT
public:
    explicit OverviewListPanel(QWidget* parent);

    void setTipRole(bool fromTip) { fromTip_ = fromTip; }
    // The rows shown in the user's last sort, the current tip's system marked.
    void showRows(std::vector<SystemListRow> rows, const QString& caption, bool groupColours);
    void showEmptyHint(bool noKinds);
    void showHint(const QString& text); // empty: hidden
    // The tip's system current (else the first row), with rows above it in sight.
    int selectTipRow();
    const std::vector<SystemListRow>& rows() const { return rows_; }
    const SystemListRow* currentRow() const;
    void showRankColumns(int ranks);
    // How much wider the list's columns are than its view (negative: room to spare).
    int widthBeyondView() const;
    // Narrows the names' column, not below its heading and names, so that the last column is in
    // view as far as it goes.
    void keepLastColumnInView();
    void focusList();

signals:
    void rowChanged(int row);
    void rowDoubleClicked();

private:
    void setUpColumns();
    bool isTipSystem(const SystemListRow& s) const;
    void sortList(const std::function<void()>& sort);
    void colourRows(const std::vector<int>& groups);
    void sortByWays();
    void headerClicked(int column);

    QLabel* lblHinweisSystemDateien_;
    widgets::DataGrid* gridSystemDateien_;
    std::vector<SystemListRow> rows_;
    bool fromTip_ = false;
    bool groupColours_ = true;
    bool sorting_ = false; // the grid is moving its rows: no row change handling
};

// The rows of the chosen system and the structure of its signs.
class OverviewTablesPanel : public QWidget {
    Q_OBJECT
public:
    explicit OverviewTablesPanel(QWidget* parent);

    void clear();
    // Emptied for a system of these ways and rows; then its rows (as the read row numbers
    // give them) and its structure shown.
    void prepare(int ways, const QString& rowsText);
    void showRows();
    void setShown(bool shown);

private:
    void setUpRowColumns(int ways);
    void showStructure();

    widgets::DataGrid* gridSystemreihen_;
    widgets::ControlArray<QRadioButton> optStrukturProzAbs_; // 1 percent, 2 counts
    QLineEdit* txtTRStrukturAuswahl_;
    widgets::DataGrid* gridStruktur_;
    QLabel* lblStrukturFusszeile_; // the averages under the structure grid: "ø" and one per sign
    int ways_ = 0;
    QString rowsText_;
};

class OverviewCommandBar : public QWidget {
    Q_OBJECT
public:
    explicit OverviewCommandBar(QWidget* parent);

    // Delete only in the overview, load only for the tip.
    void setTipRole(bool fromTip);
    int ranks() const;
    void setRanks(int ranks);
    void setRanksQuietly(int ranks);
    void setGuaranteeEnabled(bool on);
    void setLoadEnabled(bool on);
    // Print menu items by number; their data is the mark: 6428 missing archive, 6429
    // current own-system display mode, 0 none.
    QAction* menuItem(int item) const;

signals:
    void ranksChanged();
    void deleteClicked();
    void tablesClicked();
    void guaranteeClicked();
    void loadClicked();
    void closeClicked();
    void printMenuOpening();
    void printItemClicked(int item);

private:
    QSpinBox* txtMaxGewinnRängeAnzeigen_;
    QPushButton* cmdSystemLöschen_;
    QPushButton* cmdTabelleOnOff_;
    QPushButton* cmdGarantieTabelle_;
    QPushButton* cmdSystemDrucken_;
    QPushButton* cmdSystemLaden_;
    QPushButton* cmdBeenden_;
    std::map<int, QAction*> menuItems_;
};

} // namespace systems
