#pragma once
// The marks that show where the import preview comes from: a short line beside each selected
// file among the first 19 visible rows of the file list, or one beside the paste button, and
// the arrow with its line down to the lowest mark.
#include <QWidget>

#include <array>
#include <vector>

namespace widgets {
class DataGrid;
}

namespace tipfiles {

inline constexpr int kClipboardMarker = 20;

struct FileMarkers {
    std::array<bool, 21> shown{}; // 1..19 beside visible rows, 20 beside the paste button
    bool arrow = false;
    int lineTo = 0;               // the mark the arrow's line runs down to (0: no line)
};

// The marks of the selected files (rows numbered from 1) with `firstVisible` the top row in
// view; without `show` or with an empty list no arrow and no line.
FileMarkers fileMarkers(const std::vector<int>& selected, int firstVisible, int rows, bool show);
// The mark beside the paste button with the arrow and its line.
FileMarkers clipboardMarkers();

// Draws the marks in a narrow strip right of the file list.
class FileMarkerStrip : public QWidget {
    Q_OBJECT
public:
    FileMarkerStrip(widgets::DataGrid* files, QWidget* pasteButton, QWidget* parent = nullptr);
    void setMarkers(const FileMarkers& m);
    const FileMarkers& markers() const { return markers_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int markerY(int marker) const;
    widgets::DataGrid* files_;
    QWidget* paste_;
    FileMarkers markers_;
};

} // namespace tipfiles
