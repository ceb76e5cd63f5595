#pragma once

namespace zen {

/// How much drawing costs, as a level from 0 (cheapest) to 5. Meshes have smooth edges from level 2 up. Changing the
/// smoothing rebuilds the targets of every frame, which is costly, so a change may leave it until the next start.
class Quality {
public:
    static constexpr int kLowest = 0;
    static constexpr int kHighest = 5;
    static constexpr int kDefault = 2;
    static constexpr int kSmoothFrom = 2;

    static int Level() { return g_Level; }
    /// Clamped to the levels there are. Without the costly changes, the smoothing stays as it was.
    static void SetLevel(int level, bool applyExpensiveChanges);
    static bool AntiAliasing() { return g_AntiAliasing; }

private:
    static inline int g_Level = kDefault;
    static inline bool g_AntiAliasing = kDefault >= kSmoothFrom;
};

} // namespace zen
