/*
 * Shows one cell of a picture sheet at a time by setting the tiling and offset of the material
 * each update. The cell follows from the clock alone, so components with the same settings stay in
 * step.
 */
#include "ui/effects/AnimatedTextures.h"

namespace zen {

void AnimatedTextures::Describe(Type<AnimatedTextures>& type) {
    type.Field("colCount", &AnimatedTextures::colCount)
        .Field("rowCount", &AnimatedTextures::rowCount)
        .Field("totalCells", &AnimatedTextures::totalCells)
        .Field("fps", &AnimatedTextures::fps)
        .Field("colNumber", &AnimatedTextures::colNumber)
        .Field("rowNumber", &AnimatedTextures::rowNumber);
}

void AnimatedTextures::OnCreate() {
    m_Renderer = GetComponent<Drawable>();
    if (!m_Renderer) SetEnabled(false);
}

void AnimatedTextures::OnUpdate() {
    const Vec2 cell{Divide(1.0f, colCount), Divide(1.0f, rowCount)};
    // With the default fields, 1.5 seconds give 15, and 15 modulo 4 is cell 3: column 3, row 0.
    const int index = Remainder(ToInt(Time::Now() * fps), totalCells);
    const int column = colNumber + Remainder(index, colCount);
    const int row = rowNumber + Divide(index, colCount);

    Material& material = *m_Renderer->OwnMaterial();
    // Rows count from the top but the offset from the bottom, hence the subtraction: row 0 of 4
    // starts at 0.75.
    material.SetPictureOffset({cell.x * column, 1 - cell.y * (row + 1)});
    material.SetPictureTiling(cell);
}

} // namespace zen
