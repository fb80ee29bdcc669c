/*
 * Declares a table window for payments, whose overrides load, save and extend a single table.
 * code_ selects the member shown, heldBack_ keeps the lines outside that view for the next save,
 * and changed_ decides whether closing asks.
 */
#pragma once
#include "syndicate/syndicate_table_window.h"

namespace syndicate {
class MemberFilterPanel;
}

// The members' payments of the quarter, all or one member's.
class frm3TGEinzahlungen : public syndicate::SyndicateTableWindow {
    Q_OBJECT
public:
    explicit frm3TGEinzahlungen(QWidget* parent = nullptr);

protected:
    void loadTable() override;
    bool saveTable() override;
    void addRow() override;
    void rowStored(int row) override;
    std::vector<Choice> selectionList(const widgets::ColumnKey& key) const override;
    void rowsDeleted() override { changed_ = true; }
    bool closingAsks() const override { return changed_; }

private:
    syndicate::MemberFilterPanel* filter_;
    QString code_;
    QStringList heldBack_;
    bool changed_ = false;
};
