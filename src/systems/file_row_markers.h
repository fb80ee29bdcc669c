#pragma once
// Beside the file list of the import window: an arrow, and a short line level with each
// selected row in view (up to 19), joined by a line down from the arrow. The 20th line, at
// the foot, stands for pasted content. A click on the arrow reads the marked files.
#include <QWidget>
#include <vector>

namespace widgets {
class DataGrid;
}

namespace systems {

class FileRowMarkers : public QWidget {
    Q_OBJECT
public:
    FileRowMarkers(widgets::DataGrid* list, QWidget* parent = nullptr);

    // Marks the selected rows in view (logZeigen), or hides the arrow and the marks.
    void showMarkers(bool show);
    // Only the 20th mark: the content box holds pasted text.
    void showPastedMarker();

    bool arrowShown() const { return arrow_; }
    const std::vector<int>& markers() const { return markers_; } // visible positions 1..19, or 20
    static constexpr int kPastedMarker = 20;

signals:
    void arrowClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int markerY(int position) const;

    widgets::DataGrid* list_;
    bool arrow_ = false;
    std::vector<int> markers_;
};

} // namespace systems
