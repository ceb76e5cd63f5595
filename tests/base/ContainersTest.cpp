/*
 * Checks the containers where careless code breaks: bad indices, changes during a walk, unreliable
 * comparisons and the order of keys.
 */
#include "base/OrderedMap.h"
#include "base/Ptr.h"

#include <gmock/gmock.h>

#include <random>

namespace zen {
namespace {

using testing::ElementsAre;

TEST(List, ChecksIndices) {
    List<int> list{1, 2};
    EXPECT_THROW(list[2], Error);
    EXPECT_THROW(list[-1], Error);
    // With two items, 2 would be the last valid place to insert.
    EXPECT_THROW(list.Insert(3, 0), Error);
    EXPECT_THROW(List<int>().Last(), Error);
    list.Insert(1, 9);
    EXPECT_THAT(list, ElementsAre(1, 9, 2));
}

TEST(List, AWalkSurvivesAnyChange) {
    // Forty letters outgrow the usual inline buffer of a string, so a dangling item would point at
    // freed memory.
    const std::string a(40, 'a'), b(40, 'b'), c(40, 'c');
    auto list = New<List<std::string>>(List<std::string>{a, b, c});
    List<std::string> seen;
    // The walk keeps the items it began with: b is still visited after its removal, the appended
    // copies are not, and c stays valid once the list itself is gone.
    for (const std::string& item : *list) {
        if (item == a) list->Remove(b);
        if (item == b) list->AddRange(*list);
        if (item == c) {
            EXPECT_THAT(*list, ElementsAre(a, c, a, c));
            list = nullptr;
        }
        seen.Add(item);
    }
    EXPECT_THAT(seen, ElementsAre(a, b, c));
}

TEST(List, SortsStablyAndToleratesNonsense) {
    struct Row {
        int rank, id;
    };
    List<Ptr<Row>> rows{Share(Row{2, 0}), Share(Row{1, 1}), Share(Row{2, 2}), Share(Row{1, 3}), Share(Row{0, 4})};
    rows.SortBy(&Row::rank);
    EXPECT_THAT(rows.Map(&Row::id), ElementsAre(4, 1, 3, 0, 2));

    List<int> numbers;
    for (int i = 0; i < 1000; ++i) numbers.Add(i);
    List<int> shuffled = numbers;
    // A random comparison has no consistent order, so this sort need only finish; the next one
    // proves that no number was lost or doubled.
    shuffled.Sort([random = std::mt19937(1)](int, int) mutable { return random() % 2 == 0; });
    shuffled.Sort();
    EXPECT_EQ(shuffled, numbers);
}

TEST(OrderedMap, KeepsInsertionOrderThroughReplacementAndRemoval) {
    OrderedMap<int, int> map;
    for (int key = 9; key >= 0; --key) map[key] = key;
    int visited = 0;
    for (const auto& [key, value] : map) {
        if (key % 3 != 0) map.Remove(key);
        // The value is read after its key was removed, so the entry has to outlive the removal
        // until the loop moves on.
        visited += value == key;
    }
    // Key 6 still exists and keeps its place, whereas the removed key 1 returns at the end.
    map.Set(6, 60);
    map.Set(1, 10);
    EXPECT_EQ(visited, 10);
    EXPECT_THAT(map.Values(), ElementsAre(9, 60, 3, 0, 10));
    EXPECT_EQ(map.At(3), 3);
    EXPECT_THROW(map.At(2), Error);
}

} // namespace
} // namespace zen
