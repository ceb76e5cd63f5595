#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// Models and particles inside a view do not fade with it. This hides those below its node while the view is faded
/// out, covered or closing.
class RendererSortingLayer : public Component {
public:
    /// No camera draws this layer.
    static constexpr int kHiddenLayer = 10;

    static void Describe(Type<RendererSortingLayer>& type);

    bool Visible() const { return m_Visible; }
    void SetVisible(bool bVisible);

private:
    struct Renderer {
        Ref<Node> node;
        int layer = 0;
    };

    void OnCreate() override;

    bool m_HideBehindUI = true;
    bool m_ReciveOnShow = false;
    bool m_ReciveOnHide = false;
    bool m_Visible = true;
    List<Renderer> m_GameObjects;
};

} // namespace zen
