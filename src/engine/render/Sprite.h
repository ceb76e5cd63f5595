#pragma once

#include "engine/render/Drawable.h"

namespace zen {

/// A picture in the world, in its node's x-y plane and upright when seen from -z.
class Sprite : public Drawable {
public:
    static void Describe(Type<Sprite>& type);

    const Ptr<Picture>& GetPicture() const { return m_Picture; }
    void SetPicture(const Ptr<Picture>& picture) { m_Picture = picture; }
    Color GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    /// In its node's units. Until one is set, the picture's size over its pixels per unit.
    Vec2 Size() const;
    void SetSize(Vec2 size) { m_Size = size; }
    /// Turns to whichever camera draws it, whatever its node's rotation.
    void SetFacesCamera(bool faces) { m_FacesCamera = faces; }
    /// Adds light, with no need for a material that does.
    void SetAdditive(bool additive) { m_Additive = additive; }

    Bounds WorldBounds() const override;
    void Draw(Painter& painter) override;

private:
    Ptr<Picture> m_Picture;
    Color m_Color{1, 1, 1, 1};
    Vec2 m_Size;
    bool m_FacesCamera = false;
    bool m_Additive = false;
};

} // namespace zen
