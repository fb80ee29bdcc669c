#pragma once
// The panels of the guarantee window: the list of systems or tips with its choices, the
// guarantee table of the current row with its views and summary, and the command strip.
// Each builds and names its controls and tells the window by signals what was asked of it.
#include <QWidget>
#include <array>
#include <vector>

#include "systems/guarantee_list.h"
#include "systems/guarantee_printout.h"
#include "systems/guarantee_table_view.h"
#include "widgets/basic_controls.h"
#include "widgets/control_array.h"

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
namespace widgets {
class DataGrid;
}

namespace systems {

// A row of the list as the window reads it.
struct GuaranteeListRow {
    int kind = 0;
    int twoWays = 0, threeWays = 0, banks = 0;
    int rows = 0;
    QString path; // folder, name and extension (empty: full system)
};

class GuaranteeListPanel : public QWidget {
    Q_OBJECT
public:
    explicit GuaranteeListPanel(QWidget* parent);

    int markMode(int mode, const QColor& colour);
    bool tipsChosen() const;
    // Systems: the kinds to tick; tips: the folder command.
    void showMode(bool systems);
    int kind(int k) const;
    void setKind(int k, int value);
    // The table layout: only the table is shown.
    void hideForTable();
    void showHeader(const QString& text);
    void showHint(const QString& text); // empty: hidden

    // The entries in the user's last sort; tips with their banks, way groups coloured.
    void fill(const std::vector<ListEntry>& entries, bool tips, int shownRanks, bool tableShown);
    int count() const;
    int currentRow() const;
    // The row of that path (the last row when none), with up to eight rows above it in sight.
    int scrollToPath(const QString& resolvedPath);
    void select(int row); // without the row change
    GuaranteeListRow row(int row) const;
    QString designation(int row) const;
    void showGuarantee(int row, const std::array<QString, 8>& texts);
    void showRankColumns(int ranks);
    void setTableShown(bool shown);
    void setListEnabled(bool on);
    void focusList();
    void setLocked(bool locked);

signals:
    void modeClicked(int mode);
    void kindsClicked();
    void folderClicked();
    void tablesClicked();
    void rowChanged(int row);
    // A header click sorted the list (byWays: by ways and rows, the groups coloured).
    void sorted(int currentRow, bool byWays);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Colouring { None, WayGroups, Alternating };
    void colourRows(Colouring colouring);
    void sortAsStored(); // the sort the user chose last (shared with the system overview)
    void widenDesignationColumn(); // at least designationMinimum_, else what the list leaves over
    void headerClicked(int column);

    QPushButton* cmdVorschauDateiInhalt_; // the window's heading, never a command
    widgets::ControlArray<widgets::OptionButton> optSystemOderTipp_;
    QPushButton* txtVerzeichnisWechseln_; // chooses the tips folder
    widgets::ControlArray<widgets::CheckBox> chkSystemArt_;
    QLabel* lblSystemlisteKopf_; // the list's caption: the kinds listed
    widgets::DataGrid* gridSystemDateien_;
    QLabel* lblHinweisSystemDateien_;
    QPushButton* cmdTabelleOnOff_;
    int designationMinimum_ = 1800; // twips; 3200 after the sort by ways
    bool filling_ = false;
};

class GuaranteeTablePanel : public QWidget {
    Q_OBJECT
public:
    explicit GuaranteeTablePanel(QWidget* parent);

    int markView(int view);
    int markSummary(int summary);
    void setViewEnabled(int view, bool on);
    void setViewsEnabled(bool on);
    bool perRange() const;
    void setPerRange(int value);
    void setPerRangeEnabled(bool on);
    QString ranksText() const;
    void setRanksText(const QString& text);
    void setNoSummaryEnabled(bool on);
    void setFrontSummaryEnabled(bool on); // "pro Rang": only in the Normal view
    // Rank options 1..count shown (the one after the last rank shown reads "nein"), option 8
    // only in the Normal view; the summary chosen kept within them. The summary in force.
    int showSummaryOptions(int count, int shownRanks, int summary, int view);

    void clear(const QString& rowHeader);
    void showNotComputed(bool withText);
    void showCaption(const QString& caption, const QString& name, const QString& folder);
    void showRows(const std::vector<TableRow>& rows, int shownRanks, const std::array<QString, 8>& footer, const QString& cases);
    PrintedView shown(const std::vector<TableRow>& rows) const;
    void showHint(const QString& text);
    void hideHint();
    void setTableShown(bool shown, bool computed);
    QString caption() const;
    QString name() const;
    QString folder() const;
    void setLocked(bool locked);

signals:
    void ownWindowClicked();
    void viewClicked(int view);
    void perRangeClicked();
    void summaryClicked(int summary);
    void ranksEdited(int ranks);

private:
    QLineEdit* txtAktuellesSystem_;
    QLineEdit* txtSystempfad_;
    QPushButton* cmdTabellenfenster_; // opens the stand-alone table window
    QLabel* lblSystemZWDWTipps_;
    widgets::ControlArray<widgets::OptionButton> optSortierungNach_;
    widgets::CheckBox* chkBereich_;
    widgets::ControlArray<widgets::OptionButton> optZusammenfassenAbRang_;
    QLineEdit* txtMaxGewinnRängeAnzeigen_;
    QLabel* lblTabellenkopf_;
    widgets::DataGrid* gridGarantieTabelle_;
    widgets::DataGrid* gridGarantieFuss_; // the footer row "GAR:"
    QLabel* lblHinweisGarantieTabelle_;
};

class GuaranteeCommandBar : public QWidget {
    Q_OBJECT
public:
    explicit GuaranteeCommandBar(QWidget* parent);

    void setViewMenuText(const QString& text); // the view the first computation item names
    bool limited() const;
    void setLimited(int value);
    bool batch() const;
    void setBatchCaption(bool systems);
    void setComputeEnabled(bool on);
    void setPrintEnabled(bool on);
    void setBusy(bool on);
    void hideForTable();
    void setTableShown(bool shown);
    void setLocked(bool locked); // the cancel command stays

signals:
    void computeChosen(int item);
    void printChosen(int item);
    void cancelClicked();
    void closeClicked();

private:
    QPushButton* cmdGarantieBerechnen_;
    QMenu* menuBerechnen_;
    widgets::CheckBox* chkBerechnungBegrenzen_;
    widgets::CheckBox* chkSystemeStapelberechnung_;
    QPushButton* cmdSystemDrucken_;
    QMenu* menuDrucken_;
    widgets::ProgressBar* progBar_;
    QLabel* lblHinweis_;
    QPushButton* cmdAbbrechen_;
    QPushButton* cmdBeenden_;
    QString viewMenuText_;
};

} // namespace systems
