#pragma once
// The ways a person ends a grid cell edit in a window, and the check that a refused value
// meets every one of them the same way: told once, kept in its editor with the keyboard, the
// cell, the rows and the window as they were.
#include "widgets/column_key.h"

#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

class QWidget;
namespace widgets {
class DataGrid;
}

namespace kvtest {

// A click as the window system brings it: the focus moves to what takes it before the press.
void personClicks(QWidget* w, QPoint at = QPoint(-1, -1));

struct EditEnding {
    QString what;
    QWidget* aim; // the control a click aims at; nullptr for keys and the closing
    std::function<void()> act;
};
// Tab and Enter in the open editor of `grid`, a click on its cell (otherRow, otherKey), a click
// on every control of `window` that takes one (buttons, check boxes, lists, text fields, other
// grids) and the window's closing, as its title bar or Alt+F4 ask for it.
std::vector<EditEnding> editEndings(QWidget* window, widgets::DataGrid* grid, int otherRow, const widgets::ColumnKey& otherKey);
// Whether a person sees `aim` where it stands now and a click on its middle reaches it (a
// search field of a column scrolled away does not).
bool takesAClick(QWidget* window, QWidget* aim);

// The open editor of `grid` in cell (row, key) holds `typed`, which the cell refuses with a
// message containing `told`. Ends the edit every way of editEndings in turn, each of which
// tells the refusal once and leaves the value in its editor with the keyboard, the cell as it
// was, the grid's rows and the window open.
void expectRefusedHoweverTheEditEnds(QWidget* window, widgets::DataGrid* grid, int row, const widgets::ColumnKey& key,
                                     const QString& typed, const QString& told, int otherRow, const widgets::ColumnKey& otherKey);

} // namespace kvtest
