#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// The holder of the model viewer's hulls, and what its camera turns round. Its two lights stay; every other child
/// is a model.
class ShipModelGameObject : public Component {
public:
    static void Describe(Type<ShipModelGameObject>& type);

    static Ref<ShipModelGameObject> GetInstance() { return g_Instance; }
    static bool HasInstnace() { return bool(g_Instance); }

    void destroyAllMod();
    void changeLight(bool isGold);
    /// Whether the child is one of the holder's lights, which stay.
    static bool IsLight(const Node& child);

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline Ref<ShipModelGameObject> g_Instance;

    Ref<Node> NormalLight;
    Ref<Node> GoldLight;
};

} // namespace zen
