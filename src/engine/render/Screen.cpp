/*
 * Keeps the drawing surface's size and dpi, with each side at least 1.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace zen {

void Screen::Set(int width, int height, float dpi) {
    s_Width = std::max(width, 1);
    s_Height = std::max(height, 1);
    s_Dpi = dpi;
}

} // namespace zen
