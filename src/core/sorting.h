#pragma once
// The in-place quicksort of the program's array sorts: the pivot is the element at a
// middle index chosen by the caller; elements equal to the pivot may change places.

#include <utility>

namespace core {

// Sorts a[lo..hi] (inclusive). `less(x, y)` orders two elements; `middle(lo, hi)` picks
// the pivot's index.
template <typename Array, typename Less, typename Middle>
void quickSort(Array& a, int lo, int hi, const Less& less, const Middle& middle)
{
    while (lo < hi) {
        const auto pivot = a[middle(lo, hi)];
        int i = lo;
        int j = hi;
        while (i <= j) {
            while (less(a[i], pivot))
                ++i;
            while (less(pivot, a[j]))
                --j;
            if (i <= j) {
                using std::swap;
                swap(a[i], a[j]);
                ++i;
                --j;
            }
        }
        // Recurse into the smaller side, loop on the larger, so deep inputs cannot exhaust the stack.
        if (j - lo < hi - i) {
            if (lo < j)
                quickSort(a, lo, j, less, middle);
            lo = i;
        } else {
            if (i < hi)
                quickSort(a, i, hi, less, middle);
            hi = j;
        }
    }
}

} // namespace core
