/*
 * Holds the parts of List that do not depend on the item type: raw memory for header and items,
 * and a sort that moves indices only.
 */
#include "base/List.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace zen::detail {

// The items are left unconstructed, with count at 0 and one user, the caller.
ListHeader* AllocateList(int capacity, size_t itemSize) {
    void* memory = ::operator new(sizeof(ListHeader) + static_cast<size_t>(capacity) * itemSize);
    return new (memory) ListHeader{.capacity = capacity};
}

// A merge sort of our own: the standard sorts may run off the array when the comparison is inconsistent.
void SortedOrder(int* order, int count, bool (*less)(void*, int, int), void* context) {
    std::iota(order, order + count, 0);
    std::vector<int> merged(count);
    for (int width = 1; width < count; width *= 2) {
        for (int start = 0; start < count; start += 2 * width) {
            // Both bounds are clamped: with 5 items and width 2, the last run starts at 4 and has
            // an empty right half.
            const int middle = std::min(start + width, count);
            const int end = std::min(middle + width, count);
            int left = start;
            int right = middle;
            for (int out = start; out < end; ++out) {
                // The right item must be strictly less to go first, which keeps equal items in
                // order.
                const bool takeRight = left == middle || (right < end && less(context, order[right], order[left]));
                merged[out] = order[takeRight ? right++ : left++];
            }
        }
        std::copy(merged.begin(), merged.end(), order);
    }
}

} // namespace zen::detail
