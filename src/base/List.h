#pragma once

#include "base/Blocks.h"
#include "base/Error.h"

#include <atomic>
#include <compare>
#include <concepts>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <new>
#include <type_traits>
#include <utility>

namespace zen {

template <class T>
class List;

namespace detail {
/// Precedes a list's items in memory. Shared by the list and the walks over it.
struct alignas(16) ListHeader {
    std::atomic<int> users = 1;
    int count = 0;
    int capacity = 0;
    /// A piece of a Block rather than memory of its own from the heap.
    bool inBlock = false;
};

ListHeader* AllocateList(int capacity, size_t itemSize);

/// Lets an allocator that carves blocks give lists their memory: see RecordPool.
struct ListPlacement {
    /// The bytes a list of `capacity` items takes, its header included.
    template <class T>
    static constexpr size_t SizeFor(int capacity) {
        return sizeof(ListHeader) + static_cast<size_t>(capacity) * sizeof(T);
    }
    template <class T>
    static bool HasMemory(const List<T>& list) {
        return list.m_Header != nullptr;
    }
    /// Gives a list room for `capacity` items at `piece`, which lies in a Block, is aligned as a ListHeader and has
    /// SizeFor(capacity) bytes. What the list held goes.
    template <class T>
    static void Place(List<T>& list, void* piece, int capacity);
    /// Places the list as Place does, holding a copy of the first `count` of `items`.
    template <class T>
    requires std::is_trivially_copyable_v<T>
    static void PlaceCopy(List<T>& list, void* piece, int capacity, const T* items, int count);
};

/// Fills `order` with 0..count-1, sorted. Stable, and ends with a permutation whatever `less` answers.
void SortedOrder(int* order, int count, bool (*less)(void* context, int, int), void* context);
} // namespace detail

/// A growable array with value semantics, the size of one pointer, that is hard to misuse:
///  - a bad index throws;
///  - a walk sees the items that were there when it began, and they stay valid, even if the loop's body adds to the
///    list, removes from it, sorts it or destroys it. (The first such change copies the items; a plain walk is free.)
/// Wherever a function takes a key or a projection, a pointer to a member will do, also through a Ptr.
template <class T>
class List {
    using Header = detail::ListHeader;

public:
    template <class Item>
    class Iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = Item*;
        using reference = Item&;

        Iterator() = default;
        Iterator(Item* at, Header* kept) : m_At(at), m_Kept(kept) {
            if (m_Kept) m_Kept->users.fetch_add(1, std::memory_order_relaxed);
        }
        Iterator(const Iterator& other) : Iterator(other.m_At, other.m_Kept) {}
        Iterator& operator=(Iterator other) {
            m_At = other.m_At;
            std::swap(m_Kept, other.m_Kept);
            return *this;
        }
        ~Iterator() { Release(m_Kept); }
        operator Iterator<const T>() const requires(!std::is_const_v<Item>) { return {m_At, m_Kept}; }

        Item& operator*() const { return *m_At; }
        Item* operator->() const { return m_At; }
        Item& operator[](difference_type offset) const { return m_At[offset]; }
        Iterator& operator++() { return *this += 1; }
        Iterator& operator--() { return *this += -1; }
        Iterator operator++(int) { return {m_At++, m_Kept}; }
        Iterator operator--(int) { return {m_At--, m_Kept}; }
        Iterator& operator+=(difference_type offset) {
            m_At += offset;
            return *this;
        }
        Iterator& operator-=(difference_type offset) { return *this += -offset; }
        Iterator operator+(difference_type offset) const { return {m_At + offset, m_Kept}; }
        Iterator operator-(difference_type offset) const { return {m_At - offset, m_Kept}; }
        friend Iterator operator+(difference_type offset, const Iterator& it) { return it + offset; }
        difference_type operator-(const Iterator& other) const { return m_At - other.m_At; }
        bool operator==(const Iterator& other) const { return m_At == other.m_At; }
        std::strong_ordering operator<=>(const Iterator& other) const { return m_At <=> other.m_At; }

    private:
        Item* m_At = nullptr;
        Header* m_Kept = nullptr;
    };

    using value_type = T;
    using size_type = size_t;
    using iterator = Iterator<T>;
    using const_iterator = Iterator<const T>;

    List() = default;
    List(std::initializer_list<T> items) { Append(items.begin(), static_cast<int>(items.size())); }
    List(const List& other) { Append(other.Data(), other.Count()); }
    List(List&& other) noexcept : m_Header(other.m_Header) { other.m_Header = nullptr; }
    List& operator=(List other) noexcept {
        std::swap(m_Header, other.m_Header);
        return *this;
    }
    ~List() { Release(m_Header); }

    /// Copies any range whose items convert to T.
    template <class Range>
    static List From(const Range& range) {
        List list;
        for (const auto& item : range) list.Add(T(item));
        return list;
    }

    int Count() const { return m_Header ? m_Header->count : 0; }
    bool Empty() const { return Count() == 0; }
    bool HasIndex(long long index) const { return index >= 0 && index < Count(); }

    T& operator[](long long index) { return Data()[Checked(index)]; }
    const T& operator[](long long index) const { return Data()[Checked(index)]; }
    T GetOr(long long index, T fallback = {}) const { return HasIndex(index) ? Data()[index] : fallback; }
    T& First() { return (*this)[0]; }
    const T& First() const { return (*this)[0]; }
    T& Last() { return (*this)[Count() - 1]; }
    const T& Last() const { return (*this)[Count() - 1]; }

    /// Unchecked access, valid until the next change.
    T* Data() { return Items(m_Header); }
    const T* Data() const { return Items(m_Header); }

    T& Add(T item) {
        MakeRoom(Count() + 1);
        T* added = new (Data() + m_Header->count) T(static_cast<T&&>(item));
        ++m_Header->count;
        return *added;
    }
    void AddRange(const List& items) {
        for (const T& item : items) Add(item);
    }
    /// `index` may be Count().
    void Insert(int index, T item) {
        if (index != Count()) Checked(index);
        Add(static_cast<T&&>(item));
        for (int i = Count() - 1; i > index; --i) std::swap(Data()[i], Data()[i - 1]);
    }
    /// Returns the item.
    T RemoveAt(int index) {
        Checked(index);
        Detach();
        T removed = static_cast<T&&>(Data()[index]);
        for (int i = index + 1; i < Count(); ++i) Data()[i - 1] = static_cast<T&&>(Data()[i]);
        Data()[--m_Header->count].~T();
        return removed;
    }
    T RemoveLast() { return RemoveAt(Count() - 1); }
    /// Removes the first equal item. False if there is none.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    /// Returns how many went.
    template <class Predicate>
    int RemoveAll(Predicate matches) {
        const int before = Count();
        if (Any(matches)) *this = Where([&](const T& item) { return !std::invoke(matches, item); });
        return before - Count();
    }
    /// Keeps the memory for reuse.
    void Clear() {
        if (IsWalked()) {
            *this = {};
        } else {
            while (!Empty()) RemoveLast();
        }
    }
    void Resize(int count) {
        Reserve(count);
        for (int i = Count(); i < count; m_Header->count = ++i) new (Data() + i) T();
        while (Count() > count) RemoveLast();
    }
    void Reserve(int capacity) {
        if (capacity > Count()) MakeRoom(capacity);
    }

    /// -1 if there is none.
    int IndexOf(const T& item) const {
        for (int i = 0; i < Count(); ++i) {
            if (Data()[i] == item) return i;
        }
        return -1;
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    /// -1 if there is none.
    template <class Predicate>
    int FindIndex(Predicate matches) const {
        for (int i = 0; i < Count(); ++i) {
            if (std::invoke(matches, Data()[i])) return i;
        }
        return -1;
    }
    /// A copy of the first match; T() if there is none.
    template <class Predicate>
    T Find(Predicate matches) const {
        return GetOr(FindIndex(matches));
    }
    /// `items.FindBy(&ItemInfo::id, 7)`
    template <class Projection, class Key>
    T FindBy(Projection keyOf, const Key& key) const {
        return Find([&](const T& item) { return std::invoke(keyOf, item) == key; });
    }
    template <class Predicate>
    bool Any(Predicate matches) const {
        return FindIndex(matches) >= 0;
    }
    template <class Predicate>
    bool All(Predicate matches) const {
        return CountIf(matches) == Count();
    }
    template <class Predicate>
    int CountIf(Predicate matches) const {
        int count = 0;
        for (const T& item : *this) count += std::invoke(matches, item) ? 1 : 0;
        return count;
    }
    template <class Predicate>
    List Where(Predicate matches) const {
        List result;
        for (const T& item : *this) {
            if (std::invoke(matches, item)) result.Add(item);
        }
        return result;
    }
    template <class Projection>
    auto Map(Projection project) const {
        List<std::remove_cvref_t<std::invoke_result_t<Projection&, const T&>>> result;
        result.Reserve(Count());
        for (const T& item : *this) result.Add(std::invoke(project, item));
        return result;
    }
    /// Up to `count` items from `first` on.
    List Slice(int first, int count) const {
        List result;
        for (int i = first < 0 ? 0 : first; i < Count() && result.Count() < count; ++i) result.Add(Data()[i]);
        return result;
    }

    /// Stable. A comparison that contradicts itself gives some order; one that throws leaves the list as it was.
    template <class Less = std::less<>>
    void Sort(Less less = {}) {
        const List items = *this;
        auto lessAt = [&](int a, int b) -> bool { return less(items.Data()[a], items.Data()[b]); };
        List<int> order;
        order.Resize(items.Count());
        detail::SortedOrder(
            order.Data(), order.Count(),
            [](void* context, int a, int b) { return (*static_cast<decltype(lessAt)*>(context))(a, b); }, &lessAt);
        *this = order.Map([&](int index) -> const T& { return items.Data()[index]; });
    }
    /// Ascending by key. A std::tuple makes a key of several.
    template <class Projection>
    void SortBy(Projection keyOf) {
        Sort([&](const T& a, const T& b) { return std::invoke(keyOf, a) < std::invoke(keyOf, b); });
    }
    void Reverse() {
        Detach();
        for (int i = 0, j = Count() - 1; i < j; ++i, --j) std::swap(Data()[i], Data()[j]);
    }

    /// Leaves running walks with the items as they are now, so that writing to an item does not show in them.
    void Detach() {
        if (IsWalked()) Reallocate(m_Header->capacity);
    }

    bool operator==(const List& other) const {
        if (Count() != other.Count()) return false;
        for (int i = 0; i < Count(); ++i) {
            if (!(Data()[i] == other.Data()[i])) return false;
        }
        return true;
    }

    iterator begin() { return {Data(), m_Header}; }
    iterator end() { return {Data() + Count(), nullptr}; }
    const_iterator begin() const { return {Data(), m_Header}; }
    const_iterator end() const { return {Data() + Count(), nullptr}; }
    size_t size() const { return Count(); }
    bool empty() const { return Empty(); }

private:
    friend struct detail::ListPlacement;

    static T* Items(Header* header) { return header ? reinterpret_cast<T*>(header + 1) : nullptr; }

    static void Release(Header* header) {
        if (!header || header->users.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
        for (int i = 0; i < header->count; ++i) Items(header)[i].~T();
        if (header->inBlock) {
            detail::FreePiece(header);
        } else {
            ::operator delete(header);
        }
    }

    long long Checked(long long index) const {
        if (!HasIndex(index)) detail::FailIndex(index, Count());
        return index;
    }

    bool IsWalked() const { return m_Header && m_Header->users.load(std::memory_order_acquire) > 1; }

    void Append(const T* items, int count) {
        Reserve(count);
        for (int i = 0; i < count; ++i) Add(items[i]);
    }

    void MakeRoom(int count) {
        const int capacity = m_Header ? m_Header->capacity : 0;
        if (count <= capacity) return Detach();
        const int grown = capacity < 2 ? 2 * capacity + 2 : 2 * capacity;
        Reallocate(count > grown ? count : grown);
    }

    void Reallocate(int capacity) {
        static_assert(alignof(T) <= alignof(Header));
        List fresh;
        fresh.m_Header = detail::AllocateList(capacity, sizeof(T));
        const bool walked = IsWalked();
        for (int& i = fresh.m_Header->count; i < Count(); ++i) {
            if constexpr (std::is_copy_constructible_v<T>) {
                if (walked) {
                    new (fresh.Data() + i) T(Data()[i]);
                    continue;
                }
            }
            new (fresh.Data() + i) T(static_cast<T&&>(Data()[i]));
        }
        std::swap(m_Header, fresh.m_Header);
    }

    Header* m_Header = nullptr;
};

template <class T>
void detail::ListPlacement::Place(List<T>& list, void* piece, int capacity) {
    List<T> placed;
    placed.m_Header = new (piece) ListHeader{.capacity = capacity, .inBlock = true};
    list = static_cast<List<T>&&>(placed);
}

template <class T>
requires std::is_trivially_copyable_v<T>
void detail::ListPlacement::PlaceCopy(List<T>& list, void* piece, int capacity, const T* items, int count) {
    Place(list, piece, capacity);
    if (count > 0) std::memcpy(list.Data(), items, static_cast<size_t>(count) * sizeof(T));
    list.m_Header->count = count;
}

} // namespace zen
