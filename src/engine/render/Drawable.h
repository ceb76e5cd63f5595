#pragma once

#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/scene/Component.h"

#include <string>

namespace zen {

/// A component that puts something on screen while it is enabled: a mesh, a sprite, a line, a whole canvas.
///
/// Each camera draws those on its layers: solid meshes first, then the rest by sorting layer, sorting order, the
/// material's queue, and from far to near. A drawable below a host (a canvas on the screen) is drawn wherever the host
/// is, and right after it unless it has a sorting layer or order of its own.
class Drawable : public Component {
public:
    static void Describe(Type<Drawable>& type);

    /// One of "Background", "Default", "Path", "UI" and "Top", back to front. Another name throws.
    std::string SortingLayer() const;
    void SetSortingLayer(const std::string& name);
    int SortingLayerIndex() const { return m_SortingLayer; }
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    /// The material as others may be using it too; changing it changes them all.
    const Ptr<Material>& SharedMaterial() { return m_Material ? m_Material : SetDefaultMaterial(); }
    void SetMaterial(const Ptr<Material>& material);
    /// This drawable's own copy of its material, made on first use.
    const Ptr<Material>& OwnMaterial();

    /// The box around what is drawn.
    virtual Bounds WorldBounds() const;

    /// Whether a pass draws it; `camera` is null for the overlay pass. The cameras that see its node's layer, unless it
    /// was made to decide for itself.
    bool IsSeenBy(const Camera* camera) const;
    /// True for a canvas on the screen or before a camera: see above. Asked as it is enabled, and again each frame
    /// only of a drawable made with `Sight::OwnRule`; only such a drawable may change its answer while enabled.
    virtual bool IsHost() const { return false; }
    /// False only where `Draw` would draw nothing in this view. A pass asks before it sorts, so that what is out of
    /// sight is neither sorted nor visited again; so it must be cheap. It is handed the drawable's own node, which the
    /// pass has at hand, so that asking need not reach it through the handle, which lies elsewhere in memory.
    virtual bool MayShowIn(const Viewpoint& /*view*/, const Node& /*node*/) { return true; }
    /// Must not create, destroy, enable or disable anything.
    virtual void Draw(Painter& painter) = 0;

    /// Overrides must call these.
    void OnEnable() override;
    void OnDisable() override;

protected:
    enum class Sight { ByLayer, OwnRule };

    /// A frame tells most drawables' passes apart by their layers alone, without asking each of them; one made with
    /// `Sight::OwnRule` is asked `SeenByOwnRule` instead.
    explicit Drawable(Sight sight = Sight::ByLayer) : m_Sight(sight) {}
    virtual bool SeenByOwnRule(const Camera* camera) const;

    /// What is drawn with until a material is set.
    virtual Ptr<Material> DefaultMaterial() const;

private:
    friend class Frame;
    friend class Gathering;

    const Ptr<Material>& SetDefaultMaterial();

    Ptr<Material> m_Material;
    Sight m_Sight;
    bool m_OwnsMaterial = false;
    int m_SortingLayer = 0;
    int m_SortingOrder = 0;
};

} // namespace zen
