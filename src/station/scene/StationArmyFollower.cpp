/*
 * Makes craft swarm round a node. The loader places three craft at its own node and gives each
 * that node as target with its own random offset; each follower then steers itself frame by frame,
 * and stands still without a target.
 */
#include "station/scene/StationArmyFollower.h"

#include "engine/scene/Template.h"
#include "startup/ABLoader.h"
#include "station/scene/StationManager.h"

namespace zen {

void StationArmyFollower::Describe(Type<StationArmyFollower>& type) {
    type.Field("m_MoveSpeed", &StationArmyFollower::m_MoveSpeed)
        .Field("m_RotateSpeed", &StationArmyFollower::m_RotateSpeed);
}

void StationArmyFollower::OnUpdate() {
    if (!m_Target) return;
    const Ref<Node>& self = GetNode();
    const Vec3 toAim = m_Target->Position() + m_Offset - self->Position();
    // At the aim point there is no direction to face, so the craft keeps its heading and flies on.
    // With a rotate speed of 1, a frame of 0.02 s turns it 2 percent of the way.
    if (glm::length(toAim) > 1e-5f)
        self->SetRotation(Slerp(self->Rotation(), Facing(toAim), float(m_RotateSpeed) * Time::Delta()));
    self->SetPosition(self->Position() + self->Forward() * (float(m_MoveSpeed) * Time::Delta()));
}

void LoadEngineeringShipForStationScene::OnStart() {
    constexpr int kCraft = 3;
    const auto craft = ABLoader::loadAsset<Template>("Boat11", std::string(StationManager::STATION_BOATS));
    if (!craft) return;
    for (int i = 0; i < kCraft; ++i) {
        const Ref<Node> ship = craft->Instantiate();
        // As siblings of the node, the craft feel its motion through their steering alone, not
        // through the hierarchy.
        ship->SetParent(GetNode()->Parent(), Keep::World);
        ship->SetPosition(GetNode()->Position());
        if (const auto follower = ship->GetComponent<StationArmyFollower>()) {
            follower->SetTarget(GetNode());
            follower->SetOffset(Vec3(Random::Range(-3, 3), Random::Range(-3, 3), Random::Range(-3, 3)));
        }
    }
}

} // namespace zen
