#include "syndicate/frm3tgmitspieler.h"

#include "core/message_box.h"
#include "syndicate/member_folders.h"
#include "syndicate/syndicate_grids.h"
#include "syndicate/syndicate_panels.h"
#include "syndicate/syndicate_state.h"
#include "widgets/data_grid.h"
#include "syndicate/grid_columns.h"

using namespace syndicate;

frm3TGMitspieler::frm3TGMitspieler(QWidget* parent)
    : SyndicateTableWindow(Table::Members, QStringLiteral("gridTGMitspieler"), QStringLiteral("TG-Mitspieler Stammdaten"),
                            QStringLiteral("Mitspieler"), parent)
{
    setObjectName(QStringLiteral("frm3TGMitspieler"));
    start();
}

void frm3TGMitspieler::loadTable()
{
    const TableFile f = readTable(g_TG_sDateiMitspieler, Table::Members);
    if (!usableOrTell(f))
        return;
    fillGrid(grid_, Table::Members, loadMembers(f).rows, true);
}

bool frm3TGMitspieler::saveTable()
{
    QString error;
    const auto lines = memberLines(gridRows(grid_, Table::Members), &error);
    if (!lines) {
        yvMsgBoxText(error, vbOKOnly | vbExclamation, QStringLiteral("TG-Mitspieler"));
        return false;
    }
    if (!writeTableOrTell(g_TG_sDateiMitspieler, *lines, QStringLiteral("Mitspieler")))
        return false;
    return true;
}

void frm3TGMitspieler::addRow()
{
    const int row = beginNewRow(QStringLiteral("00000"));
    grid_->setCellText(row, syndicate::columns::kKennung, QStringLiteral("00000"));
    grid_->setCellText(row, syndicate::columns::kAnrede, QStringLiteral("Herrn"));
    grid_->setCurrentCell(row, syndicate::columns::kKennung);
}

std::vector<SyndicateTableWindow::Choice> frm3TGMitspieler::selectionList(const widgets::ColumnKey& key) const
{
    if (key != syndicate::columns::kAnrede)
        return {};
    std::vector<Choice> out;
    for (const char* a : {"An", "An das", "An den", "An die", "Herrn", "Frau", "Firma"})
        out.push_back({QString::fromUtf8(a), QString::fromUtf8(a)});
    return out;
}

void frm3TGMitspieler::rowKept(int row)
{
    if (!createMemberFolders(grid_->cellText(row, syndicate::columns::kFamilienname), grid_->cellText(row, syndicate::columns::kVorname)))
        yvMsgBoxText(QStringLiteral("Der Ordner des Mitspielers kann im TG-Ordner ") + g_TG_sTGOrdner +
                         QStringLiteral(" nicht angelegt werden."),
                     vbOKOnly | vbExclamation, QStringLiteral("TG-Mitspieler"));
}
