#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// Covers the strips beside the safe area of a notched screen.
class ScreenEdges : public Component {
public:
    /// Nothing on a screen that is safe all over.
    static Ref<ScreenEdges> Create();
    /// The pixels to keep clear at the bottom.
    static float BottomSize() { return g_BottomSize; }

private:
    void OnCreate() override { GetNode()->KeepAcrossScenes(); }
    void OnStart() override;
    void OnDestroy() override { g_BottomSize = 0; }

    static inline float g_BottomSize = 0;
};

} // namespace zen
