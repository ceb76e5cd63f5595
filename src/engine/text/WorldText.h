#pragma once

#include "engine/render/Drawable.h"
#include "engine/text/TextHolder.h"

#include <array>

namespace zen {

/// A text in the 3D world, in its node's x-y plane and read from the -z side. It is aligned round the node's origin
/// (centred by default), or within the node's rectangle if that has a width, and then wraps too.
class WorldText : public Drawable, public TextHolder {
public:
    static void Describe(Type<WorldText>& type);

    WorldText();

    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    /// How much of it shows, over its colour's own alpha; at 0 it is not drawn.
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = alpha; }

    Bounds WorldBounds() const override;
    /// The corners of the box that the text fills, in the world.
    std::array<Vec3, 4> WorldCorners() const;
    void Draw(Painter& painter) override;

private:
    void OnTextChanged() override {}
    /// In units of the font size.
    Rect Box() const;
    Mat4 BoxToWorld() const;

    Color m_Color = Color::White();
    float m_Alpha = 1;
    float m_UnitSize = 0.01f; ///< World units to one unit of the font size.
    bool m_OnTop = false;     ///< Meshes do not hide it.
};

} // namespace zen
