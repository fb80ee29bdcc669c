#pragma once
// The head of the tendency grid in the command bar of the fixture-list window: its menu builds
// the league files and imports pasted lists, odds and results.
#include "fixturewindow/list_imports.h"

#include <QWidget>

namespace widgets {
class DropDownButton;
}

namespace fixturewindow {

class ImportMenuPanel : public QWidget {
    Q_OBJECT
public:
    ImportMenuPanel(ListImportRoles roles, QWidget* parent);

    // A click on the file-name button: the bookmaker's odds from the clipboard, made fair,
    // and the percentages of them, all without a question.
    void recomputeBookmakerList();
    // A click on the prediction frame: every list from the shown one back through the archive
    // gets the percentages of its bookmaker odds, without a question.
    void startOddsBatch();

private:
    ListImports imports_;
    widgets::DropDownButton* cmdTendenzHead_;
};

} // namespace fixturewindow
