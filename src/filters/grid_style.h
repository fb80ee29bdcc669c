#pragma once
// What the analysis grids and views of the filters share: the bold grid with the light blue
// headers, the hint over an empty view, and a tooltip with a bold title.
#include "tipplan/plan_grid_support.h"
#include "widgets/data_grid.h"

#include <QHeaderView>
#include <QLabel>
#include <QToolTip>

namespace filters {

inline void styleFilterGrid(widgets::DataGrid* g)
{
    QFont bold = g->font();
    bold.setBold(true);
    g->setFont(bold);
    g->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: rgb(216, 228, 248); }"));
}

// A grid with one row per game: its columns built once, the game rows when it has none.
template <class BuildColumns>
void setUpGameGrid(widgets::DataGrid* g, BuildColumns buildColumns)
{
    if (g->gridRowCount() > 0 && g->gridColumnCount() > 0)
        return;
    g->setLockUpdate(true);
    if (g->gridColumnCount() == 0)
        buildColumns();
    g->setRowCount(tipplan::gridGameRows());
    g->showRowsWithoutScrolling(g->gridRowCount());
    g->setLockUpdate(false);
    g->refresh();
}

inline void showEmptyViewHint(QLabel* label, const QString& text)
{
    QFont f = label->font();
    f.setPointSize(10);
    label->setFont(f);
    label->setWordWrap(true); // the views beside the plan are narrower than the hint
    label->setText(text);
    label->setVisible(true);
}

// Lines joined by CR LF shown under their title; an empty text hides the tooltip.
inline void showTitledToolTip(const QPoint& globalPos, const QString& title, const QString& text, QWidget* w)
{
    if (text.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(globalPos, QStringLiteral("<b>") + title.toHtmlEscaped() + QStringLiteral("</b><br>")
                                      + text.toHtmlEscaped().replace(QStringLiteral("\r\n"), QStringLiteral("<br>")),
                       w);
}

} // namespace filters
