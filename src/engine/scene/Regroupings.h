#pragma once

#include <cstdint>

namespace zen {

/// Counts the times that a node which stays active goes to another parent or changes its layer: what a list of
/// components kept across frames must watch besides their own enabling and disabling.
class Regroupings {
public:
    static uint64_t Count() { return s_Count; }
    static void Note() { ++s_Count; }

private:
    static inline uint64_t s_Count = 0;
};

} // namespace zen
