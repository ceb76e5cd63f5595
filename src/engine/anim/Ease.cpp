/*
 * Bends even progress from 0 to 1 into the curve that an Ease names. Only the "In" curves and
 * BounceOut are written out; Eased finds the rest by arithmetic on the enumeration, whose groups
 * of three must keep the table's order.
 */
#include "engine/anim/Ease.h"

#include "engine/math/Math.h"

namespace zen {
namespace {

float BounceOut(float t) {
    constexpr float kGravity = 7.5625f;
    struct Arc {
        float end, middle, top;
    };
    // In units of 1/2.75. For t = 0.5 the second arc applies: 7.5625 * (0.5 - 0.5455)² + 0.75 is
    // about 0.766.
    constexpr Arc kArcs[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {2.75f, 2.625f, 0.984375f}};
    for (const Arc& arc : kArcs) {
        const float fromMiddle = t - arc.middle / 2.75f;
        if (t < arc.end / 2.75f) return kGravity * fromMiddle * fromMiddle + arc.top;
    }
    return 1;
}

/// The "In" curve of each family, in the order of the enumeration. The other two forms are its mirror images.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * kPi * 2 / 3); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

} // namespace

float Eased(Ease ease, float t) {
    t = Clamp01(t);
    // OutCubic is 8, so index 7: family 2, form 1, and 0.5 gives 1 - 0.125 = 0.875. Linear becomes
    // -1 and returns t.
    const int index = static_cast<int>(ease) - 1;
    if (t == 0 || t == 1 || index < 0 || index >= 3 * std::ssize(kFamilies)) return t;
    const auto in = kFamilies[index / 3];
    switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace zen
