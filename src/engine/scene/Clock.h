#pragma once

#include "engine/scene/Stage.h"

namespace zen::detail {

/// The state behind Time and Random.
struct Clock {
    /// Times are sums of frame lengths and delays are floats; this much short of a deadline counts as there.
    static constexpr double kTolerance = 1e-6;

    /// The current stage's, made first and let go of last by each stage: no look-up for every reading of the time.
    static inline Clock* s_Current = nullptr;

    void Advance(double realSeconds);
    /// True, once for each fixed step that is due.
    bool TakeFixedStep();

    StageSettings settings;
    RandomSource random;
    double now = 0;
    double real = 0;
    double fixedNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    int64_t frame = 0;
};

} // namespace zen::detail
