#pragma once
// Controls of the fixture-list window that tests press and read, found by their names in the
// window (the window keeps its panels' controls to themselves). Each takes the window.
#include "fixturewindow/archive_tools_panel.h"
#include "fixturewindow/frm3spielplan.h"
#include "fixturewindow/level_files_panel.h"
#include "support/named_controls.h"
#include "widgets/drop_down_button.h"

#include <QSpinBox>

namespace fixturecontrols {

// The imports, the archive tools and the level files.
KV_NAMED_CONTROL(frm3SpielPlan, widgets::DropDownButton, cmdTendenzHead)
KV_NAMED_CONTROL(frm3SpielPlan, fixturewindow::ArchiveToolsPanel, pnlArchivwerkzeuge)
KV_NAMED_CONTROL(frm3SpielPlan, fixturewindow::LevelFilesPanel, pnlNiveauDateien)

// Item `item` of the level files menu with the row's boxes set: prize rank, level range and
// the favourites (-1: none).
inline void runLevelFiles(const frm3SpielPlan& w, int item, int rank, int from, int to, int favourites = -1)
{
    const std::pair<const char*, int> boxes[] = {{"spnRang", rank}, {"spnNiveauVon", from}, {"spnNiveauBis", to}, {"spnFavoriten", favourites}};
    for (const auto& [name, value] : boxes)
        kvtest::namedControl<QSpinBox>(w, QString::fromLatin1(name))->setValue(value);
    pnlNiveauDateien(w)->runItem(item);
}

} // namespace fixturecontrols
