#pragma once
#include "syndicate/syndicate_table_window.h"

// The member master data; storing a row creates the member's folders.
class frm3TGMitspieler : public syndicate::SyndicateTableWindow {
    Q_OBJECT
public:
    explicit frm3TGMitspieler(QWidget* parent = nullptr);

protected:
    void loadTable() override;
    bool saveTable() override;
    void addRow() override;
    void rowStored(int row) override;
    std::vector<Choice> selectionList(const widgets::ColumnKey& key) const override;
};
