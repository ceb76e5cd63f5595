/*
 * Keeps entries in a list of slots in insertion order, with a hash index from key to slot
 * position. Removing an entry empties its slot instead of shifting the later ones, so their
 * positions in the index stay right. Walks skip empty slots, and once these outnumber the entries
 * the list is compacted and the index renumbered.
 */
#pragma once

#include "base/List.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace zen {

/// A hash map that is walked in insertion order; a replaced key keeps its place. As with List, a walk
/// (`for (auto& [key, value] : map)`) sees the entries that were there when it began, whatever its body adds or
/// removes.
template <class K, class V>
class OrderedMap {
public:
    struct Entry {
        // Not const, since Compact assigns entries to other slots. Changing it during a walk would
        // leave the index under the old key.
        K key;
        V value;
    };

private:
    using Slot = std::optional<Entry>;

    // Carries the end as well, so that skipping empty slots stops there, even when the last slots
    // are all empty.
    template <class SlotIterator, class Item>
    class Iterator {
    public:
        Iterator(SlotIterator at, SlotIterator end) : m_At(at), m_End(end) { SkipRemoved(); }
        Item& operator*() const { return **m_At; }
        Item* operator->() const { return &**m_At; }
        Iterator& operator++() {
            ++m_At;
            SkipRemoved();
            return *this;
        }
        bool operator==(const Iterator& other) const { return m_At == other.m_At; }

    private:
        void SkipRemoved() {
            while (m_At != m_End && !*m_At) ++m_At;
        }

        SlotIterator m_At;
        SlotIterator m_End;
    };

public:
    using iterator = Iterator<typename List<Slot>::iterator, Entry>;
    using const_iterator = Iterator<typename List<Slot>::const_iterator, const Entry>;

    OrderedMap() = default;
    // For a key given twice, the first place and the last value count.
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) Set(entry.key, entry.value);
    }

    // Taken from the index, because m_Slots also counts emptied slots.
    int Count() const { return static_cast<int>(m_Index.size()); }
    bool Empty() const { return m_Index.empty(); }
    bool Contains(const K& key) const { return m_Index.contains(key); }

    /// Null if the key is missing. Valid until the next change.
    V* Find(const K& key) {
        const auto found = m_Index.find(key);
        return found == m_Index.end() ? nullptr : &m_Slots.Data()[found->second]->value;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

    V GetOr(const K& key, V fallback = {}) const {
        const V* value = Find(key);
        return value ? *value : fallback;
    }

    /// Throws if the key is missing.
    V& At(const K& key) {
        if (V* value = Find(key)) return *value;
        // Other key types stay out of the message, so K needs no formatter.
        if constexpr (std::is_integral_v<K> || std::is_same_v<K, std::string>) Fail("no entry for key {}", key);
        Fail("no entry for the key");
    }
    const V& At(const K& key) const { return const_cast<OrderedMap*>(this)->At(key); }

    /// Adds V() if the key is missing.
    V& operator[](const K& key) {
        V* value = Find(key);
        return value ? *value : Append(key, V());
    }

    void Set(const K& key, V value) {
        if (V* old = Find(key)) {
            // The old value leaves through the parameter and is destroyed only after the new one
            // is in place.
            std::swap(*old, value);
        } else {
            Append(key, std::move(value));
        }
    }

    /// False if the key is missing.
    bool Remove(const K& key) {
        const auto found = m_Index.find(key);
        if (found == m_Index.end()) return false;
        m_Slots.Detach();
        // Read the position before erasing `found`. The entry lives on in `removed` until the
        // return, so its destructor runs when slots and index agree again.
        const Slot removed = std::exchange(m_Slots[found->second], std::nullopt);
        m_Index.erase(found);
        if (m_Slots.Count() > 2 * Count()) Compact();
        return true;
    }

    void Clear() {
        m_Index.clear();
        m_Slots = {};
    }

    List<K> Keys() const {
        List<K> keys;
        for (const Entry& entry : *this) keys.Add(entry.key);
        return keys;
    }

    List<V> Values() const {
        List<V> values;
        for (const Entry& entry : *this) values.Add(entry.value);
        return values;
    }

    iterator begin() { return {m_Slots.begin(), m_Slots.end()}; }
    iterator end() { return {m_Slots.end(), m_Slots.end()}; }
    const_iterator begin() const { return {m_Slots.begin(), m_Slots.end()}; }
    const_iterator end() const { return {m_Slots.end(), m_Slots.end()}; }

private:
    V& Append(K key, V value) {
        // The count before adding is the new slot's position. The key must be missing, as emplace
        // would keep an old position.
        m_Index.emplace(key, m_Slots.Count());
        return m_Slots.Add(Entry{std::move(key), std::move(value)})->value;
    }

    // With A to E in five slots, removing A, C and E leaves 5 > 2 * 2, so B moves from 1 to 0, D
    // from 3 to 1, and the list is cut to two.
    void Compact() {
        int kept = 0;
        for (int i = 0; i < m_Slots.Count(); ++i) {
            if (!m_Slots[i]) continue;
            // Must come before the move, which may leave the key in slot i empty.
            m_Index[m_Slots[i]->key] = kept;
            if (kept != i) m_Slots[kept] = std::move(m_Slots[i]);
            ++kept;
        }
        while (m_Slots.Count() > kept) m_Slots.RemoveLast();
    }

    List<Slot> m_Slots;
    // Holds exactly the keys of the filled slots, each with its position in m_Slots.
    std::unordered_map<K, int> m_Index;
};

} // namespace zen
