#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace zen {

class Camera;

/// The station's sky: a broken nebula before the server ends, a warmer nebula on the second kind of server.
class SetSkyBoxForStationScene : public Component {
    void OnStart() override;
};

/// The star cloud's sky, on the camera of its node.
class SetSkyBoxForStarCloudScene : public Component {
    void OnStart() override;
};

/// The server map's sky, on the camera of its node, which turns as the main camera pans.
class SetSkyBoxForServerMap : public Component {
public:
    static void Describe(Type<SetSkyBoxForServerMap>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    float m_Speed = 0.1f;
    /// A push that dies away, 20 % a frame.
    Vec2 m_Movement{0, 0};
    Vec2 m_OffSet{0, 0};
    Ref<Camera> m_MainCamera;
    Vec3 m_LastPosition{0};
};

/// While the golden ship is about, the sky of the station, galaxy or star cloud turns gold; it is put back after.
class SetSkyBoxForGoldenShip : public Component {
private:
    void OnStart() override;
    void OnDestroy() override;
    void Replace();

    Ptr<Material> omaterial;
    bool Changed = false;
    std::string m_Scene;
};

/// Lights its scene with one flat ambient colour while it lives.
class AmbientControler : public Component {
public:
    static void Describe(Type<AmbientControler>& type);

private:
    void OnStart() override;
    void OnDestroy() override;

    Color newAmbientColor{1, 1, 1, 0};
    Color orgAmbientColor{1, 1, 1, 1};
    bool m_Applied = false;
};

} // namespace zen
