#pragma once

#include "engine/scene/Component.h"
#include "hud/feedback/SceneWidgets.h"

namespace zen {

class TEvent;

/// A piece of the star cloud's background. The one that marks the PvP zone glows while the zone is open, and a tap
/// on it in the normal view switches to the PvP view.
class StarCloudBgGraphic : public Component {
public:
    static void Describe(Type<StarCloudBgGraphic>& type);

    void onClick();

    /// Set on the PvP zone's background only.
    bool isPvP = false;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnPvPStatusChange() { ShowOpenEffect(); }
    void ShowOpenEffect();

    Ref<Node> openEffect;
    bool _isDraging = false;
    Vec3 _lastPos{0};
};

/// Re-tints background materials between their far colour in the normal view and their near one in the PvP view.
class PvpStarCloudBgGraphic : public Component {
public:
    static void Describe(Type<PvpStarCloudBgGraphic>& type);

    List<ZoomFadeMat> matList;

private:
    void OnStart() override;
    void OnDestroy() override;
    void Apply();
};

} // namespace zen
