/*
 * Gives scenes their sky and ambient light, either through the shared Environment or on a single
 * camera. The station uses the Environment, the star cloud and the server map use the camera of
 * their own node, and the golden ship chooses by the active scene. The golden ship and the ambient
 * light save what they replace and flag that they did, so that their OnDestroy undoes only a
 * change that was made.
 */
#include "ui/sky/SetSkyBox.h"

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/scene/Scene.h"
#include "startup/Configuration.h"
#include "startup/LevelNameEnum.h"
#include "ui/sky/SkyMaterials.h"

namespace zen {
namespace {

constexpr float kMovementAtRest = 0.01f;
constexpr float kMovementDamping = 0.8f;
constexpr float kOffsetWeight = 3;
constexpr float kGoldenShipDelay = 2;
/// The kind of server whose skies are warmer.
constexpr int kSecondServerType = 2;

} // namespace

void SetSkyBoxForStationScene::OnStart() {
    // The server's coming end is asked first, so it decides the sky on either kind of server.
    if (HomeServerIsGoingToBoom()) {
        const Ptr<Material> sky = SkyMaterial::kBrokenNebula.Load();
        // Load gives a copy, so this tint does not reach the stored material.
        sky->SetColor(kSkyTint, Color(1, 1, 1, 0));
        Environment::SetSky(sky);
    } else if (Configuration::ServerType() == kSecondServerType) {
        const Ptr<Material> sky = SkyMaterial::kNewNebula.Load();
        sky->SetColor(kSkyTint, Color(251 / 255.f, 218 / 255.f, 218 / 255.f, 194 / 255.f));
        Environment::SetSky(sky);
    } else {
        Environment::SetSky(SkyMaterial::kSpaceStation.Load());
    }
}

void SetSkyBoxForStarCloudScene::OnStart() {
    if (const Ref<Camera> camera = GetComponent<Camera>()) camera->SetSky(SkyMaterial::kBlackNebula.Load());
}

void SetSkyBoxForServerMap::Describe(Type<SetSkyBoxForServerMap>& type) {
    type.Field("m_Speed", &SetSkyBoxForServerMap::m_Speed).Field("m_Movement", &SetSkyBoxForServerMap::m_Movement);
}

void SetSkyBoxForServerMap::OnCreate() {
    m_MainCamera = Camera::Main();
    // Taken once and not moved on later, so the sky's turn follows the camera's whole way from
    // here rather than its last step.
    if (m_MainCamera) m_LastPosition = m_MainCamera->GetNode()->Position();
}

void SetSkyBoxForServerMap::OnStart() {
    if (const Ref<Camera> camera = GetComponent<Camera>()) camera->SetSky(SkyMaterial::kServerMap.Load());
}

void SetSkyBoxForServerMap::OnLateUpdate() {
    if (!m_MainCamera) return;
    // The dot product is the squared length, so the push stops counting once its length is 0.1 or
    // less. A push of length 1 is added 11 times and leaves an offset of about 4.57, which stays.
    if (glm::dot(m_Movement, m_Movement) > kMovementAtRest) {
        m_OffSet += m_Movement;
        m_Movement *= kMovementDamping;
    }
    const Vec3 moved = m_MainCamera->GetNode()->Position() - m_LastPosition;
    // The angles are set outright from the whole displacement, so no error builds up over frames.
    // At a speed of 0.1 with no offset, a camera 20 further along x turns the sky by 2 degrees,
    // and 20 along z tilts it by -2.
    GetNode()->SetEuler(
        {-(moved.z * m_Speed - m_OffSet.y * kOffsetWeight), moved.x * m_Speed + m_OffSet.x * kOffsetWeight, 0});
}

// A sky that another component sets during this wait is the one Replace saves and later puts back.
void SetSkyBoxForGoldenShip::OnStart() { Reschedule(kGoldenShipDelay, &SetSkyBoxForGoldenShip::Replace); }

void SetSkyBoxForGoldenShip::Replace() {
    // Kept for OnDestroy, which must know where the change was made.
    m_Scene = LevelNameEnum::ActiveSceneName();
    if (m_Scene == LevelNameEnum::StationScene) {
        const Ptr<Material> sky = Environment::Sky();
        // Saving a sky that is already golden would put gold back at the end. Leaving Changed
        // false leaves the restoring to whoever set it.
        if (sky && sky->Name() == SkyMaterial::kGoldenShip.name) return;
        omaterial = sky;
        Environment::SetSky(SkyMaterial::kGoldenShip.Load());
        Changed = true;
    } else if (m_Scene == LevelNameEnum::GalaxyScene() || m_Scene == LevelNameEnum::StarCloudScene) {
        const Ref<Node> holder = Scene::Find("SkyBoxCamera");
        const Ref<Camera> camera = holder ? holder->GetComponent<Camera>() : nullptr;
        if (!camera || (camera->Sky() && camera->Sky()->Name() == SkyMaterial::kGoldenShip.name)) return;
        // This may be null when the camera had no sky of its own; null is then what it gets back.
        omaterial = camera->Sky();
        camera->SetSky(SkyMaterial::kGoldenShip.Load());
        Changed = true;
    }
}

void SetSkyBoxForGoldenShip::OnDestroy() {
    // Once another scene is active, the sky in place is not the one that was replaced, so it is
    // left alone.
    if (!Changed || LevelNameEnum::ActiveSceneName() != m_Scene) return;
    if (m_Scene == LevelNameEnum::StationScene) return Environment::SetSky(omaterial);
    // The camera is looked up again rather than kept, as its node may be gone by now.
    if (const Ref<Node> holder = Scene::Find("SkyBoxCamera")) {
        if (const Ref<Camera> camera = holder->GetComponent<Camera>()) camera->SetSky(omaterial);
    }
}

void AmbientControler::Describe(Type<AmbientControler>& type) {
    type.Field("newAmbientColor", &AmbientControler::newAmbientColor);
}

void AmbientControler::OnStart() {
    // The old colour must be read before the next line overwrites it.
    orgAmbientColor = Environment::Ambient();
    Environment::SetAmbient(newAmbientColor);
    m_Applied = true;
}

void AmbientControler::OnDestroy() {
    // Without the flag, a component destroyed before its start would set the default white as the
    // old colour.
    if (m_Applied) Environment::SetAmbient(orgAmbientColor);
}

} // namespace zen
