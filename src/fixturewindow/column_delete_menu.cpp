#include "fixturewindow/column_delete_menu.h"

#include "core/message_box.h"
#include "fixtures/fixture_list.h"
#include "fixturewindow/grid_columns.h"
#include "predictions/prediction_tables.h"
#include "widgets/control_tags.h"
#include "widgets/data_grid.h"

namespace fixturewindow {

ColumnDeleteMenu::ColumnDeleteMenu(QWidget* parent) : widgets::DropDownButton(QStringLiteral("LK"), parent)
{
    setObjectName(QStringLiteral("cmdLandKZ"));
    widgets::setTag(this, QStringLiteral("0,Alle Länderkennzeichen löschen"));
    for (int item = 1; item <= kColumnDeleteItems; ++item)
        addItem(QString::number(item), columnDeleteCaption(item));
    connect(this, &QToolButton::clicked, this, [this] { openMenu(); });
    // Items 1..14 empty columns of the list after a question, 15 closes.
    connect(this, &widgets::DropDownButton::itemClicked, this, [this](int item, const QString&) {
        const QString question = columnDeleteQuestion(item);
        if (question.isEmpty() || yvMsgBoxText(question, vbYesNo, QStringLiteral("Löschabfrage")) != vbYes)
            return;
        emit deletionChosen(columnDeletionOf(item));
    });
}

void emptyColumns(const ColumnDeletion& d, const ColumnDeleteGrids& grids)
{
    const struct {
        bool on;
        widgets::DataGrid* grid;
        widgets::ColumnKey key;
        fixtures::GameTexts* values;
    } columns[] = {
        {d.countries, grids.matches, columns::kLandKZ, &g_SPIELPLAN_sLandKZ},
        {d.countries, nullptr, widgets::ColumnKey(), &g_SPIELPLAN_sFifaKZ},
        {d.leagues, grids.matches, columns::kLiga, &g_SPIELPLAN_sBemerkungen},
        {d.home, grids.matches, columns::kHeim, &g_SPIELPLAN_sHeim},
        {d.away, grids.matches, columns::kGast, &g_SPIELPLAN_sGast},
        {d.days, grids.kickOffs, columns::kSpieldatum, &g_SPIELPLAN_sSpieldatum},
        {d.days, grids.kickOffs, columns::kSpieltag, &g_SPIELPLAN_sSpieltag},
        {d.times, grids.kickOffs, columns::kSpielzeit, &g_SPIELPLAN_sSpielzeit},
        {d.goals, grids.results, columns::kTorErg, &g_SPIELPLAN_sTorErgebnis},
        {d.signs, grids.results, columns::kTotoKZ, &g_SPIELPLAN_sTotoKZ},
    };
    for (const auto& c : columns) {
        if (!c.on)
            continue;
        for (int i = 1; i <= 15; ++i) {
            (*c.values)[i].clear();
            if (c.grid && i <= predictions::games() && !(c.grid == grids.matches && grids.goalRowLabel(i, c.key)))
                c.grid->setCellText(i, c.key, QString());
        }
    }
}

} // namespace fixturewindow
