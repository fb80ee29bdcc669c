#pragma once
#include "syndicate/syndicate_table_window.h"

// The tip data of every week of the quarter, with the release and close of the week's tips.
class frm3TGTippdaten : public syndicate::SyndicateTableWindow {
    Q_OBJECT
public:
    explicit frm3TGTippdaten(QWidget* parent = nullptr);

protected:
    void loadTable() override;
    bool saveTable() override;
    void addRow() override;
    void rowStored(int row) override;

private:
    void markWeek(bool open);
};
