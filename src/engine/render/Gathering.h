#pragma once

#include "base/Ptr.h"

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace zen {

class Drawable;
class Node;

/// The enabled drawables in the order they were enabled, with what a frame needs of each kept side by side: their
/// nodes, parents, layers and hosts. It is kept across frames rather than gathered anew by each, and changes only as
/// drawables are enabled or disabled, as nodes that stay active change parent or layer, and as a drawable that decides
/// its own sight becomes a host or stops being one.
class Gathering {
public:
    static constexpr int kNoHost = -1;

    struct Entry {
        const Node* node;
        const Node* parent;
        /// For a host, its own number among the hosts; for a drawable below one, that host's; else `kNoHost`.
        int host;
        uint8_t layer;
        bool isHost;
        bool ownSight;
    };

    static void Add(Drawable& drawable);
    static void Remove(const Drawable& drawable);

    /// Brings the lists up to date with what changed since it was last called. Until a drawable is enabled or disabled
    /// again, they hold no gaps and their indices stay.
    static void Refresh();

    static std::span<const Ptr<Drawable>> Drawables() { return s_Drawables; }
    static std::span<const Entry> Entries() { return s_Entries; }
    /// The index of each host's drawable, by its number.
    static std::span<const int> Hosts() { return s_HostIndices; }
    /// The indices of the drawables that decide their own sight or have a host, in order: all that a camera may draw
    /// when it sees none of `Layers()`.
    static std::span<const int> Special() { return s_Special; }
    /// The layers on which some drawable that neither decides its own sight nor has a host lies.
    static uint32_t Layers();
    /// How many times the lists were made anew from the drawables since the program started.
    static uint64_t Regatherings() { return s_Regatherings; }

    static constexpr int kUnknown = -2;
    /// How many times the drawables have taken other indices since the program started, by gaps closed or the lists
    /// made anew.
    static uint64_t Renumberings() { return s_Renumberings; }
    /// The index now of the drawable that had `index` before the last renumbering, -1 if it left since, or `kUnknown`
    /// if the lists were made anew.
    static int Renumbered(int index) {
        if (!s_RenumberedByGaps) {
            return kUnknown;
        }
        if (index < 0 || size_t(index) < s_RenumberedFrom) {
            return index;
        }
        const size_t at = size_t(index) - s_RenumberedFrom;
        return at < s_Renumbered.size() ? s_Renumbered[at] : -1;
    }

private:
    static void Regather();
    /// Where the drawable is listed, SIZE_MAX if it is not.
    static size_t IndexOf(const Drawable& drawable);
    static int HostOf(const Node* node);
    static int HostAt(const Node* node);
    static void Count(const Entry& entry, int step);

    static inline std::vector<Ptr<Drawable>> s_Drawables;
    static inline std::vector<Entry> s_Entries;
    /// Host nodes by address, with each host's number.
    static inline std::vector<std::pair<const Node*, int>> s_HostsByNode;
    static inline std::vector<int> s_HostIndices;
    static inline std::vector<int> s_Special;
    /// For each layer, how many drawables counted in `Layers()` lie on it.
    static inline std::array<int, 32> s_OnLayer{};
    /// The first index that a removal left empty, if one did.
    static inline size_t s_FirstGap = SIZE_MAX;
    static inline bool s_Stale = true;
    static inline uint64_t s_SeenRegroupings = 0;
    static inline uint64_t s_Regatherings = 0;
    static inline uint64_t s_Renumberings = 0;
    /// Where the drawables from `s_RenumberedFrom` on went at the last renumbering, if it closed gaps: -1 for those
    /// that left. Those before it kept their indices.
    static inline std::vector<int> s_Renumbered;
    static inline size_t s_RenumberedFrom = 0;
    static inline bool s_RenumberedByGaps = false;
};

} // namespace zen
