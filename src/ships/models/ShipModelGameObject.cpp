/*
 * Keeps the current holder reachable through a static reference, clears the models below it and
 * switches between its two lights.
 */
#include "ships/models/ShipModelGameObject.h"

namespace zen {

void ShipModelGameObject::Describe(Type<ShipModelGameObject>& type) {
    type.Field("NormalLight", &ShipModelGameObject::NormalLight).Field("GoldLight", &ShipModelGameObject::GoldLight);
}

void ShipModelGameObject::OnCreate() { g_Instance = this; }

void ShipModelGameObject::OnDestroy() {
    // A newer holder may have taken the reference already, and must keep it.
    if (g_Instance == this) g_Instance = {};
}

bool ShipModelGameObject::IsLight(const Node& child) {
    // The lights are known by node name alone, so a renamed light would be destroyed with the
    // models.
    return child.Name() == "Directional light" || child.Name() == "G_Directional light";
}

void ShipModelGameObject::destroyAllMod() {
    for (const Ptr<Node>& child : GetNode()->Children())
        if (!IsLight(*child)) child->Destroy();
}

void ShipModelGameObject::changeLight(bool isGold) {
    GoldLight->SetActive(isGold);
    NormalLight->SetActive(!isGold);
}

} // namespace zen
