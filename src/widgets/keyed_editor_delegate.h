#pragma once
// A grid cell editor whose keys go first to its owner (entry rules, moving on with Enter or Tab).
#include <QEvent>
#include <QKeyEvent>
#include <QStyledItemDelegate>

#include <functional>

namespace widgets {

// A delegate whose editors are ended on request: finish() writes the editor's text into its
// cell and closes the editor. An editor its view has let go of meanwhile (the commit rebuilt the
// rows, or an earlier finish closed it) is finished no more: it belongs to no view.
class FinishingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // `hint` EditNextItem moves on to the next input cell and opens it, as Tab does.
    void finish(QWidget* editor, EndEditHint hint = NoHint)
    {
        if (!editor || released(editor))
            return;
        emit commitData(editor);
        if (!released(editor))
            emit closeEditor(editor, hint);
    }

    // The view lets go of the editor here, whatever closed it.
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        editor->setProperty(kReleased, true);
        QStyledItemDelegate::destroyEditor(editor, index);
    }

private:
    static constexpr char kReleased[] = "kvEditorReleased";
    static bool released(const QWidget* editor) { return editor->property(kReleased).toBool(); }
};

class KeyedEditorDelegate : public FinishingDelegate {
public:
    // Returns true when it took the key.
    using KeyHandler = std::function<bool(QWidget* editor, int key, Qt::KeyboardModifiers modifiers, const QString& text)>;

    KeyedEditorDelegate(QObject* parent, KeyHandler onKey) : FinishingDelegate(parent), onKey_(std::move(onKey)) {}

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor && event->type() == QEvent::KeyPress && onKey_) {
            auto* k = static_cast<QKeyEvent*>(event);
            if (onKey_(editor, k->key(), k->modifiers(), k->text()))
                return true;
        }
        return FinishingDelegate::eventFilter(object, event);
    }

private:
    KeyHandler onKey_;
};

} // namespace widgets
