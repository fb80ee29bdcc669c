#pragma once
// A control array: controls of one kind addressed by index (txtMin(15) becomes txtMin(15)),
// indices as the window layout gives them, gaps allowed.
#include <QPointer>
#include <map>

namespace widgets {

template <class T>
class ControlArray {
public:
    void set(int index, T* control) { items_[index] = control; }
    void remove(int index) { items_.erase(index); }
    bool contains(int index) const
    {
        auto it = items_.find(index);
        return it != items_.end() && !it->second.isNull();
    }
    // nullptr when the index has no control.
    T* at(int index) const
    {
        auto it = items_.find(index);
        return it == items_.end() ? nullptr : it->second.data();
    }
    T* operator()(int index) const { return at(index); }
    int lowerBound() const { return items_.empty() ? 0 : items_.begin()->first; }
    int upperBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
    int count() const { return static_cast<int>(items_.size()); }

    // Iteration in index order: pairs of index and QPointer<T>.
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::map<int, QPointer<T>> items_;
};

} // namespace widgets
