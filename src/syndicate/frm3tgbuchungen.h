#pragma once
#include "syndicate/syndicate_table_window.h"

#include <QSet>

class QLabel;
namespace syndicate {
class MemberFilterPanel;
class BookingOperationsPanel;
}

// The share bookings of the current syndicate week beside the week's tip data, under the
// booking rules, with the bulk share operations, the quarter split and the merge.
class frm3TGBuchungen : public syndicate::SyndicateTableWindow {
    Q_OBJECT
public:
    explicit frm3TGBuchungen(QWidget* parent = nullptr);
    widgets::DataGrid* tipGrid() const { return tipGrid_; }

protected:
    void loadTable() override;
    bool saveTable() override;
    void addRow() override;
    void rowStored(int row) override;
    void rowsDeleted() override;
    void newRowTakenBack() override;
    bool closingAsks() const override { return changed_; }
    std::vector<Choice> selectionList(const widgets::ColumnKey& key) const override;

private:
    void loadBookings();
    void loadTips();
    void runCheck();
    void showBookingFooter();
    void deleteAll();
    void standingOrder();
    void jackpotReturn();
    void leaderTopUp();
    void merge();
    void accounting();

    widgets::DataGrid* tipGrid_;
    QLabel* lblTippFooter;
    QLabel* lblBuchungenFooter;
    syndicate::MemberFilterPanel* filter_;
    syndicate::BookingOperationsPanel* operations_;
    QString code_;
    QStringList heldBack_;
    int linesOnDisk_ = 0;
    bool changed_ = false;
    // Differences of finished tips already told ("name|shown|booked"): each change is told once,
    // not again at every focus change of the grid.
    QSet<QString> toldDeviations_;
    bool checking_ = false;
    // The new row after the one box that said its week holds finished tips: its cells' changes of
    // those tips are not told again.
    int toldNewRow_ = 0;
};
