#pragma once
// The archive tools row of the fixture-list window: odds-level recompute, odds information, the
// three archive buttons and the result history files (written as their button takes the focus).
// The panel also runs the tools that other controls of the window start: the special
// statistics, the limit tables and the level files.
#include "fixturewindow/archive_tools.h"

#include <QWidget>

class QPushButton;

namespace fixturewindow {

class LevelFilesPanel;

class ArchiveToolsPanel : public QWidget {
    Q_OBJECT
public:
    ArchiveToolsPanel(ArchiveToolRoles roles, QWidget* parent);

    // The special statistics; the result files button shows how far it got.
    void writeSpecialStatistics();
    void printLimitTables();
    // The level files row runs its items here.
    void runLevelFiles(const LevelFilesPanel* levelFiles);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ArchiveTools tools_;
    QPushButton* cmdErrechneQuotenNiveau_;
    QPushButton* cmdInfoQuoten_;
    QPushButton* Command_[4] = {}; // 1..3
    QPushButton* cmdPrognosenHeader_;
};

} // namespace fixturewindow
