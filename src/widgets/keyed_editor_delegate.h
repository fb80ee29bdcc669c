#pragma once
// A grid cell editor whose keys go first to its owner (entry rules, moving on with Enter or Tab);
// finish() writes the editor's text into its cell and closes the editor.
#include <QEvent>
#include <QKeyEvent>
#include <QStyledItemDelegate>

#include <functional>

namespace widgets {

class KeyedEditorDelegate : public QStyledItemDelegate {
public:
    // Returns true when it took the key.
    using KeyHandler = std::function<bool(QWidget* editor, int key, Qt::KeyboardModifiers modifiers, const QString& text)>;

    KeyedEditorDelegate(QObject* parent, KeyHandler onKey) : QStyledItemDelegate(parent), onKey_(std::move(onKey)) {}

    // `hint` EditNextItem moves on to the next input cell and opens it, as Tab does.
    void finish(QWidget* editor, EndEditHint hint = NoHint)
    {
        emit commitData(editor);
        emit closeEditor(editor, hint);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor && event->type() == QEvent::KeyPress && onKey_) {
            auto* k = static_cast<QKeyEvent*>(event);
            if (onKey_(editor, k->key(), k->modifiers(), k->text()))
                return true;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    KeyHandler onKey_;
};

} // namespace widgets
