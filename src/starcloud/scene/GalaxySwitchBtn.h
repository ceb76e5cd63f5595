#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Picture;
class Sprite;
class WorldText;

/// The sign in the PvP view of the star cloud that leads back to the shown server. It lies on the ground among the
/// galaxies, so it is hit by a ray against its own layer, and a drag that began on it is no tap.
class GalaxySwitchBtn : public Component {
public:
    static void Describe(Type<GalaxySwitchBtn>& type);

    static constexpr char kTemplate[] = "ui/galaxySwitchBtn/GalaxySwitchBtn";
    /// The layer of everything on the star cloud that a tap switches the view by.
    static constexpr std::string_view kClickLayer = "starCloidPvPClickZone";
    /// How far a press may move and still be a tap, in pixels.
    static constexpr float kDragSlop = 10;

    Delegate<void()> callBack;
    void onClick();

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<WorldText> text;
    Ref<Sprite> icon;
    Ptr<Picture> normalServerIcon;
    Ptr<Picture> highServerIcon;
    bool _isDraging = false;
    Vec3 _lastPos{0};
};

} // namespace zen
