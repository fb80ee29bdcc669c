/*
 * Edits the members' master data as one unfiltered table and makes the folders that belong to a
 * member once the row is kept. Saving compares the grid with the file first and writes only on a
 * difference, after the rows have passed the conversion to lines. The folder names depend on the
 * whole table, so they are worked out from all rows and not from the edited one alone.
 */
#include "syndicate/frm3tgmitspieler.h"

#include "core/message_box.h"
#include "platform/path_resolver.h"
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
    // The file is parsed again and compared row by row with the grid. A missing or unreadable file
    // never counts as unchanged, so saving then goes on to the write.
    const auto rows = gridRows(grid_, Table::Members);
    // Saved unchanged, the file keeps its bytes.
    if (const TableFile f = readTable(g_TG_sDateiMitspieler, Table::Members); f.exists && f.ok && loadMembers(f).rows == rows)
        return true;
    QString error;
    int badRow = 0;
    const auto lines = memberLines(rows, &error, &badRow);
    if (!lines) {
        yvMsgBoxText(error, vbOKOnly | vbExclamation, QStringLiteral("TG-Mitspieler"));
        // badRow goes to the grid as it is, so memberLines has to number rows from 1 as the grid
        // does. The cursor lands on the row to correct, and returning false reports that nothing
        // was saved.
        grid_->setCurrentCell(badRow, grid_->columnKey(1));
        grid_->setFocus();
        return false;
    }
    if (!writeTableOrTell(g_TG_sDateiMitspieler, *lines, QStringLiteral("Mitspieler")))
        return false;
    return true;
}

void frm3TGMitspieler::addRow()
{
    const int row = beginNewRow();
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

// Builds the lines of all rows, takes the folder names from them, and creates the folders of this
// row and of each row whose base name equals it.
void frm3TGMitspieler::rowKept(int row)
{
    // Named by the statements' rule over the whole table, the rows as the file will hold them:
    // a namesake's folder name changes with this row, so its folder is made too.
    QStringList lines;
    for (int r = 1; r <= grid_->gridRowCount(); ++r)
        lines << formatLine(Table::Members, gridRow(grid_, Table::Members, r));
    const QStringList names = memberFolderNames(lines);
    // Grid rows start at 1 and the list at 0, so row 1 is lines[0]. This is the plain name from
    // the third and fourth fields, used only to find namesakes; the folder itself is created under
    // its entry in names.
    const auto nameOf = [&](int r) {
        const QStringList f = splitLine(lines[r - 1]);
        return memberFolderName(f[2].trimmed(), f[3].trimmed());
    };
    const QString own = nameOf(row);
    bool created = true;
    // Case is ignored, so ABC and abc count as namesakes. createMemberFolders stands before &&
    // created on purpose: the other way round, the first failure would skip the remaining folders.
    // The row itself matches too, so its own folder is made in the same pass.
    for (int r = 1; r <= grid_->gridRowCount(); ++r)
        if (nameOf(r).compare(own, Qt::CaseInsensitive) == 0)
            created = createMemberFolders(names[r - 1]) && created;
    if (!created)
        yvMsgBoxText(QStringLiteral("Der Ordner des Mitspielers kann im TG-Ordner ") + platform::displayPath(g_TG_sTGOrdner) +
                         QStringLiteral(" nicht angelegt werden."),
                     vbOKOnly | vbExclamation, QStringLiteral("TG-Mitspieler"));
}
