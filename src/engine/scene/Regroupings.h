#pragma once

#include <cstdint>

namespace zen {

/// Counts the times that a node which stays active goes to another parent or changes its layer: what a list of
/// components kept across frames must watch besides their own enabling and disabling.
class Regroupings {
public:
    static uint64_t Count() { return s_Count; }
    static void Note() { ++s_Count; }

    /// Counts, apart, the nodes' fade groups and canvases made: with `Count()`, what an answer kept about the groups
    /// and canvases above a node must watch, since one may be added to a node that is already there.
    static uint64_t Enclosures() { return s_Enclosures; }
    static void NoteEnclosure() { ++s_Enclosures; }

private:
    static inline uint64_t s_Count = 0;
    static inline uint64_t s_Enclosures = 0;
};

} // namespace zen
