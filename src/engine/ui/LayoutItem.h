#pragma once

#include "engine/ui/Layout.h"

namespace zen {

/// What a node asks of the row or column it lies in. Without one, it keeps its own size.
class LayoutItem final : public Component {
public:
    static constexpr float kUnset = -1;

    static void Describe(Type<LayoutItem>& type);

    /// The size that the layout gives the node; negative leaves it alone.
    float PreferredWidth() const { return m_Preferred.x; }
    void SetPreferredWidth(float width) { SetPreferred({width, m_Preferred.y}); }
    float PreferredHeight() const { return m_Preferred.y; }
    void SetPreferredHeight(float height) { SetPreferred({m_Preferred.x, height}); }
    Vec2 Preferred() const { return m_Preferred; }
    void SetPreferred(Vec2 size);

    /// Its share of the room that the others leave along the layout.
    float Grow() const { return m_Grow; }
    void SetGrow(float grow);

    /// The layout passes over the node, which keeps its own anchors: for backgrounds and badges.
    bool Ignored() const { return m_Ignored; }
    void SetIgnored(bool ignored);

protected:
    void OnEnable() override { TellLayout(); }
    void OnDisable() override { TellLayout(); }

private:
    void TellLayout();

    Vec2 m_Preferred{kUnset, kUnset};
    float m_Grow = 0;
    bool m_Ignored = false;
};

} // namespace zen
