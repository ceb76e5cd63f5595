#pragma once

#include <cmath>
#include <utility>

namespace zen {

/// The span of scales about `scale` over which `step` gives what it gives at `scale`, for a `step` that never falls as
/// the scale grows and changes only here and there, such as the choice of a size to rasterise at. It is looked for
/// as far as `reach` times either way, and found to within a small share of the scale: both ends lie on the step.
template <class Step>
std::pair<float, float> SameStepAbout(float scale, Step step, float reach = 4) {
    if (!(scale > 0) || !std::isfinite(scale)) return {scale, scale};
    constexpr int kHalvings = 16;
    const auto now = step(scale);
    const auto edge = [&](float far) {
        if (step(far) == now) return far;
        float inside = scale;
        for (int i = 0; i < kHalvings; ++i) {
            const float middle = inside + (far - inside) / 2;
            (step(middle) == now ? inside : far) = middle;
        }
        return inside;
    };
    return {edge(scale / reach), edge(scale * reach)};
}

} // namespace zen
