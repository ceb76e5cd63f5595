#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Camera;

/// Chooses the galaxy scene's sky, on the camera of its node, by the PvP ring of the galaxy, the server and the
/// galaxy's owner, and follows the owner while the scene is open.
class SetSkyBox : public Component {
public:
    /// -1 until known, and for a galaxy outside the PvP zone.
    int nRing = -1;

private:
    void OnCreate() override;
    void OnStart() override;
    void ApplyOwnerSky();
    void ApplyExposure();

    Ref<Camera> m_Skybox;
    Ref<Node> m_FightEventEffect;
};

} // namespace zen
