#pragma once

#include "engine/render/Camera.h"

namespace zen {

/// Frames a target with four dark sprites that fade in. They are its children "mask_top", "mask_down", "mask_left"
/// and "mask_right": unit squares with their origin at the lower left.
class FollowRect : public Component {
public:
    static void Describe(Type<FollowRect>& type);

    /// In world units, with the offset.
    const Rect& getLastRect() const { return _rect; }
    void refreshNow();

    Ref<Node> target;
    /// Added to each number of the target's rectangle.
    Rect rectOffset;

private:
    void OnCreate() override;
    void OnUpdate() override { refreshNow(); }
    void PlaceMask(std::string_view name, const Rect& area);

    Ref<Camera> cam;
    Ref<Node> _lastTarget;
    Rect _rect;
    float _alpha = 0;
};

} // namespace zen
