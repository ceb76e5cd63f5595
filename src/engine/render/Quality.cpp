/*
 * Clamps the quality level, so 9 becomes 5, and on request switches smoothing with it.
 */
#include "engine/render/Quality.h"

#include <algorithm>

namespace zen {

void Quality::SetLevel(int level, bool applyExpensiveChanges) {
    g_Level = std::clamp(level, kLowest, kHighest);
    if (applyExpensiveChanges) g_AntiAliasing = g_Level >= kSmoothFrom;
}

} // namespace zen
