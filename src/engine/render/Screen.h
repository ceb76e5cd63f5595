#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace zen {

/// The surface that is drawn on, in real pixels, with (0, 0) at the bottom left. It has a size even with no device.
class Screen {
public:
    static int Width() { return s_Width; }
    static int Height() { return s_Height; }
    static Vec2 Size() { return {float(s_Width), float(s_Height)}; }
    static float Dpi() { return s_Dpi; }
    /// What notches and rounded corners leave.
    static Rect SafeArea() { return Rect::FromCorners(s_LowInsets, Size() - s_HighInsets); }
    /// In pixels from the left and bottom, and from the right and top. A desktop has none.
    static void SetInsets(Vec2 low, Vec2 high) {
        s_LowInsets = low;
        s_HighInsets = high;
    }

    /// For the device, and for tests that have none.
    static void Set(int width, int height, float dpi = 96);

private:
    static inline int s_Width = 1280;
    static inline int s_Height = 720;
    static inline float s_Dpi = 96;
    static inline Vec2 s_LowInsets;
    static inline Vec2 s_HighInsets;
};

} // namespace zen
