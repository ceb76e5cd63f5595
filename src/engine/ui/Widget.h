#pragma once

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace zen {

class WidgetPainter;

/// Something that a canvas draws in its node's rectangle: an image, a label, a mesh of one's own. Widgets are drawn in
/// tree order, parents first, and a node has at most one.
///
/// For a custom mesh, derive from it, override `Draw`, and call `Redraw` when the shape changes.
class Widget : public Component {
public:
    static void Describe(Type<Widget>& type);

    const Color& GetColor() const { return m_Color; }
    virtual void SetColor(const Color& color);
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha);

    /// A second colour, multiplied in, that leaves `GetColor` alone: for the states of a control.
    const Color& Tint() const { return m_Tint; }
    /// Goes there over `seconds` of real time.
    void FadeTint(const Color& tint, float seconds = 0);

    /// Drawn without colour, as something locked or unavailable is.
    bool Grey() const { return m_Grey; }
    void SetGrey(bool grey);
    /// Adds light to what lies behind instead of covering it.
    bool Additive() const { return m_Additive; }
    void SetAdditive(bool additive);
    /// Optional. Its blend, colour, saturation and brightness apply, also when they change later.
    const Ptr<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(const Ptr<Material>& material);

    /// Whether its rectangle stops the pointer, however transparent it is.
    bool Hittable() const { return m_Hittable; }
    void SetHittable(bool hittable) { m_Hittable = hittable; }

    /// Called whenever anything in the canvas has changed, so keep what is costly; in a canvas of the world, whenever
    /// anything has changed in the same child of its root or the scale has left what `WidgetPainter::HoldsBetween`
    /// was told. Must not change the scene.
    virtual void Draw(WidgetPainter& painter) = 0;

    /// Whether nothing shows through its rectangle. One that fills the screen saves drawing all that lies behind.
    virtual bool IsOpaque() const { return false; }

    /// For the frame: moves all running `FadeTint`s on.
    static void AdvanceFades(float realSeconds);

protected:
    explicit Widget(bool hittable = true) : m_Hittable(hittable) {}

    /// Says that `Draw` would now give something else. A move or a new size needs no call.
    void Redraw();

    /// Overrides must call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    Color m_Color{1, 1, 1, 1};
    Color m_Tint{1, 1, 1, 1};
    Ptr<Material> m_Material;
    bool m_Grey = false;
    bool m_Additive = false;
    bool m_Hittable;
};

} // namespace zen
