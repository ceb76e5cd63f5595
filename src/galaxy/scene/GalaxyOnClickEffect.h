#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace zen {

class Sprite;

/// The ring that a map menu shows round the object it belongs to: it flashes in the object's relation colour while it
/// shrinks from `OriginalScal` to `TargetScal`. One per galaxy scene.
class GalaxyOnClickEffect : public Component {
public:
    static void Describe(Type<GalaxyOnClickEffect>& type);

    static Ref<GalaxyOnClickEffect> GetInstance() { return g_pInstance; }
    static bool HasInstnace() { return bool(g_pInstance); }

    /// Keeps the scale it has: the shrink shows after a `closeEffect`.
    void show(const Vec3& point, const Color& color);
    void closeEffect();

    Ref<Sprite> sprite;
    float effectTiem = 0.3f;
    float TargetScal = 10;
    float OriginalScal = 500;

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline Ref<GalaxyOnClickEffect> g_pInstance;
};

/// A one-shot click animation: a growing part that plays first, then a standing cylinder.
class GalaxyOnClickAni : public Component {
public:
    static void Describe(Type<GalaxyOnClickAni>& type);

    Ref<Node> CylObj;
    Ref<Node> GrowUpObj;

private:
    void OnCreate() override;
    void OnStart() override;
};

/// Switches the collider of its own object, so that a tap passes through it.
class GalaxyColliderControl : public Component {
public:
    void setSelfCollider(bool enabled);
};

} // namespace zen
