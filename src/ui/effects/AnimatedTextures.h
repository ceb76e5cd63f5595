#pragma once

#include "engine/render/Drawable.h"

namespace zen {

/// Plays the picture of its node's material as a sheet of cells, left to right and top to bottom.
class AnimatedTextures : public Component {
public:
    static void Describe(Type<AnimatedTextures>& type);

private:
    void OnCreate() override;
    void OnUpdate() override;

    int colCount = 4;
    int rowCount = 4;
    int totalCells = 4;
    int fps = 10;
    /// Of the first cell.
    int colNumber = 0;
    int rowNumber = 0;
    Ref<Drawable> m_Renderer;
};

} // namespace zen
