#pragma once
// Small things the windows of the tip files share: a control named and given its hint, the
// rows selected in a grid and the time text of a listed file.
#include "core/message_box.h"
#include "core/numbers.h"
#include "widgets/control_tags.h"
#include "widgets/data_grid.h"

#include <QDateTime>
#include <QItemSelectionModel>
#include <QObject>

#include <vector>

namespace tipfiles {

// The control with its objectName and the hint that the status bar shows for it.
template <class T>
T* named(T* w, const QString& name, const QString& hint = QString())
{
    w->setObjectName(name);
    if (!hint.isEmpty())
        widgets::setTag(w, QStringLiteral("0,") + hint);
    return w;
}

// The selected rows (numbered from 1), in the order of the selection.
inline std::vector<int> selectedGridRows(const widgets::DataGrid* grid)
{
    std::vector<int> rows;
    for (const QModelIndex& i : grid->selectionModel()->selectedRows())
        rows.push_back(i.row() + 1);
    return rows;
}

// The fixed column numbered 1, 2, ... from the top.
inline void numberListRows(widgets::DataGrid* grid)
{
    for (int r = 1; r <= grid->gridRowCount(); ++r)
        grid->setRowLabel(r, QString::number(r));
}

// A file list sorted by a click on a column header (its fixed column then numbered from the
// top again) and searched by typing the beginning of a cell of the current column.
inline void makeListSortable(widgets::DataGrid* grid)
{
    grid->setHeaderClickSorting(true);
    grid->setTypeAheadSearch(true);
    QObject::connect(grid, &widgets::DataGrid::headerClicked, grid, [grid] { numberListRows(grid); });
}

// "10.03.2023 - 16:40:41h".
inline QString listedTime(const QDateTime& t)
{
    return t.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")).replace(u' ', QStringLiteral(" - ")) + u'h';
}

// The column of listed times as wide as any time it lists (all have the same length).
inline void widenForListedTimes(widgets::DataGrid* grid, const widgets::ColumnKey& key)
{
    grid->widenColumnFor(key, listedTime(QDateTime(QDate(2088, 8, 28), QTime(20, 58, 58))));
}

// The safety question before listed files are deleted: for one selected row about the
// current row (`sel` then holds only it), else about the count. True on Yes.
inline bool confirmDeletingListed(const widgets::DataGrid* grid, const widgets::ColumnKey& key, const QStringList& folderLines,
                                  std::vector<int>& sel)
{
    const int n = int(sel.size());
    QStringList z{QString()};
    QString title;
    if (n == 1) {
        sel = {grid->currentRowNumber() > 0 ? grid->currentRowNumber() : sel.front()};
        z << QStringLiteral("Soll der Tipp ") + grid->cellText(sel.front(), key) + QStringLiteral(" im Verzeichnis:");
        title = QStringLiteral("Löschen eines Tipps - Sicherheitsabfrage");
    } else {
        z << QStringLiteral("Sollen die ") + core::Format(n, u"#,###") + QStringLiteral(" ausgewählten Tippdateien im Verzeichnis:");
        title = QStringLiteral("Löschen mehrerer Tipps - Sicherheitsabfrage");
    }
    z << folderLines;
    return yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbYesNo | vbDefaultButton2, title) == vbYes;
}

} // namespace tipfiles
