#pragma once
// The cell delegate of the window's entry grids: it may refuse an editor, hands the editor's
// key presses to the grid's entry rules, and ends an entry on request.
#include "widgets/keyed_editor_delegate.h"

#include <functional>

class QKeyEvent;
class QLineEdit;

namespace fixturewindow {

class EntryDelegate : public widgets::FinishingDelegate {
public:
    // Row and column of the model index (from 1); false refuses the editor.
    using EditStart = std::function<bool(int row, int column)>;
    // A key pressed in the editor; true when the rules took it.
    using KeyHandler = std::function<bool(QLineEdit* editor, const QKeyEvent& key)>;

    // A new editor of the cell (row, column from 1), before it is shown.
    using EditorSetup = std::function<void(QLineEdit* editor, int row, int column)>;

    EntryDelegate(QObject* parent, EditStart start, KeyHandler keys);
    void setEditorSetup(EditorSetup setup) { setup_ = std::move(setup); }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool eventFilter(QObject* object, QEvent* event) override;
    // Takes the editor's text into the cell and closes it (FinishingDelegate::finish).

private:
    EditStart start_;
    KeyHandler keys_;
    EditorSetup setup_;
};

} // namespace fixturewindow
