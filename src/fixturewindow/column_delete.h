#pragma once
// The column-delete menu of the match grid's header buttons: which columns of the shown list
// an item empties, with its caption and question.
#include <QString>

namespace fixturewindow {

struct ColumnDeletion {
    bool countries = false, leagues = false, home = false, away = false;
    bool days = false, times = false, goals = false, signs = false, tendencies = false;
    bool any() const { return countries || leagues || home || away || days || times || goals || signs || tendencies; }
};

inline constexpr int kColumnDeleteItems = 15; // the last item only closes the menu

QString columnDeleteCaption(int item);
QString columnDeleteQuestion(int item); // empty for the closing item
ColumnDeletion columnDeletionOf(int item);

} // namespace fixturewindow
