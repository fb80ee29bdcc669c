#pragma once
// Shows a long run's progress on its window: the window's "progBar" and "lblHinweis",
// the cancel flag of the window's cancel button, a turn for the window system.
#include "core/progress.h"

#include <QPointer>
#include <QString>

class QLabel;
class QProgressBar;
class QWidget;

namespace core {

class WindowProgress : public core::Progress {
public:
    // `cancelFlag` (may be null) is the flag the window's cancel button sets; `hintName` names
    // the hint label for windows whose wait hint is not "lblHinweis".
    explicit WindowProgress(QWidget* window, const bool* cancelFlag = nullptr,
                            const QString& hintName = QStringLiteral("lblHinweis"));

    void setBarVisible(bool visible) override;
    void setRange(int maximum) override;
    void setValue(int value) override;
    void setHint(const QString& text) override;
    void setHintColoured(const QString& text, int colour) override;
    void setHintColour(int colour) override;
    void setHintVisible(bool visible) override;
    bool cancelRequested() const override;
    void processEvents() override;

private:
    QPointer<QProgressBar> bar_;
    QPointer<QLabel> hint_;
    const bool* cancelFlag_;
};

} // namespace core
