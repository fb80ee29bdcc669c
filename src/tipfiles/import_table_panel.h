#pragma once
// The import table of the tip import window: the rows collected once each, their count, the
// delete and save commands (the save command with its menu of formats) and the close command.
// It tells the window by signals what was asked of it.
#include "tipfiles/tip_import.h"

#include <QWidget>
#include <set>

class QLineEdit;
class QPushButton;
namespace widgets {
class DataGrid;
}

namespace tipfiles {

// Sets up a table of tip rows: number, the signs of each game, the position number.
void setUpImportRowGrid(widgets::DataGrid* grid);
// Shows the table's rows and gives the count text ("n Tippreihen ...") under it.
QString showImportRows(widgets::DataGrid* grid, const ImportTable& table, bool preview);

class ImportTablePanel : public QWidget {
    Q_OBJECT
public:
    explicit ImportTablePanel(QWidget* parent);

    // Shows the rows of the table; delete and save are offered while it has rows.
    void show(const ImportTable& table);
    // The selected rows (1-based).
    std::set<int> selectedRows() const;
    void focusRows();

signals:
    void deleteClicked();
    // The Delete key in the table: the selected rows go without a question.
    void deleteKeyPressed();
    // Saving was chosen: "mnuSpeichern" for a new tip (a plain click), else the menu item's name.
    void saveChosen(const QString& key);
    void closeClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    widgets::DataGrid* gridTippreihenImport_;
    QLineEdit* txtTippreihenImportAnzahlReihen_;
    QPushButton* cmdTippreihenImportLöschen_;
    QPushButton* cmdImportTippSpeichern_;
    QPushButton* cmdBeenden_;
};

} // namespace tipfiles
