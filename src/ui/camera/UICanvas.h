#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Canvas;

/// Draws its node's canvas through the current scene's interface camera, so that it takes its place by order among
/// the views and alerts rather than over all of them. For canvases that are no view, and those that outlive their
/// scene: each scene has a camera of its own, and this finds the next one.
class UICanvas : public Component {
public:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void Bind();

    Ref<Canvas> m_Canvas;
};

} // namespace zen
