#pragma once
// What a long run needs of the window that started it: a progress bar, a hint
// line, a cancel button and a turn for the window system. Kept free of widgets
// so the kernels can run in tests and benchmarks; the tip window wires it to its
// progBar and lblHinweis.
#include <QString>
#include <chrono>

namespace core {

class Progress {
public:
    virtual ~Progress() = default;

    virtual void setBarVisible(bool visible) {}
    virtual void setRange(int maximum) {}          // minimum is always 0
    virtual void setValue(int value) {}
    virtual void setHint(const QString& text) {}
    virtual void setHintVisible(bool visible) {}
    // Hint line with its colour (Windows colour value: 255 red, 0 black).
    virtual void setHintColoured(const QString& text, int colour) { setHint(text); }
    // Colour of the hint line, its text kept.
    virtual void setHintColour(int colour) {}
    virtual bool cancelRequested() const { return false; }
    // Give the window system a turn (repaint, cancel button).
    virtual void processEvents() {}

    // Calls processEvents() when the last turn is about 30 ms ago; cheap enough
    // to call between blocks, never meant to be called once per row.
    void yieldIfDue();
    // The first turn then comes about 30 ms from now rather than at the first yieldIfDue(): a
    // run shorter than that gives the window no turn in between.
    void delayFirstTurn() { lastTurn_ = std::chrono::steady_clock::now(); }

private:
    std::chrono::steady_clock::time_point lastTurn_{};
};

// A sink that shows nothing and never cancels.
Progress& noProgress();

} // namespace core
