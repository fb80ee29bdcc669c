#pragma once
// The prognosis grid: one prediction table game by game, its signs in order of likelihood,
// the surprise marks and the rank; in the tip window also the table's input values. Known
// results colour the sign they hit. Host windows (tip creation, fixture list) place it.
#include "widgets/data_grid.h"

#include <QHash>

#include <array>
#include <optional>

namespace predictions {

class PrognosisGrid : public widgets::DataGrid {
public:
    enum class Host { TipWindow, FixtureWindow };
    explicit PrognosisGrid(Host host, QWidget* parent = nullptr);

    // Fills the grid from prediction table `table` (0..13); results(g) is the result sign
    // text of game g ("1", the draw symbol, "2" or empty). With onlyDefaults the hits are counted but not coloured.
    void showTable(int table, const std::array<QString, 16>& results, bool onlyDefaults = false);

    // Colours the rank of every decided main game by the class its result hit (next display).
    // Unless a host sets it, the program settings' [DARSTELLUNG] "Rangfolge färben" decides.
    void setRankColours(bool on) { rankColours_ = on; }

    // Hits per class column (A, B, C) of the last display.
    std::array<int, 3> hits() const { return hits_; }
    // Hits of the Kracher and Bombe columns (main games) and per result sign 1, draw, 2.
    std::array<int, 5> markAndSignHits() const { return marks_; }

    // Footer under a column of the last display (its hit count); an empty key gives the
    // fixed column's "S:". Only the tip window shows the footer row.
    QString footerText(const widgets::ColumnKey& key) const { return footerTexts_.value(key); }

protected:
    void updateGeometries() override;

private:
    void colourRank(int g, const QString& result);
    void placeFooter();

    QWidget* footerRow_ = nullptr;
    QHash<widgets::ColumnKey, QString> footerTexts_;

    Host host_;
    std::array<int, 3> hits_{};
    std::array<int, 5> marks_{};
    std::optional<bool> rankColours_;
};

} // namespace predictions
