#pragma once
#include "syndicate/syndicate_table_window.h"

// The member master data; a member row kept creates the member's folders.
class frm3TGMitspieler : public syndicate::SyndicateTableWindow {
    Q_OBJECT
public:
    explicit frm3TGMitspieler(QWidget* parent = nullptr);

protected:
    void loadTable() override;
    bool saveTable() override;
    void addRow() override;
    void rowKept(int row) override;
    std::vector<Choice> selectionList(const widgets::ColumnKey& key) const override;
};
