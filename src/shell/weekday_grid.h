#pragma once
// "Übliche Spieltage": one row per weekday (Sunday first) with the usual start of an event,
// the kick-off of its first match, its usual last day and the kick-off of its last match.
// Enter moves on like Tab; Tab runs through the rows and stops at the grid's ends.

#include "bettypes/master_file.h"
#include "widgets/data_grid.h"

#include <QStringList>
#include <array>

class WeekdayGrid : public widgets::DataGrid {
    Q_OBJECT
public:
    explicit WeekdayGrid(QWidget* parent = nullptr);

    void load(const std::array<bettypes::Weekday, 8>& days);
    // The rows into days 1..7 (the codes stay those of the rows).
    void store(std::array<bettypes::Weekday, 8>& days) const;

    // The codes offered for the last day of a row: its own first, then in weekday order.
    static QStringList endDayChoices(const QString& sKZ);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void resetRow(int row);
    void cellChangedByUser(int row, const widgets::ColumnKey& key);
};
