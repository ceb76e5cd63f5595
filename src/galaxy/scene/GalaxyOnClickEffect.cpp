/*
 * Plays the visual answers to a tap on the map. The ring is one reused object: `show` places,
 * flashes and shrinks it, and `closeEffect` hides it and restores its size for the next time. The
 * click animation needs no calls, as it runs by itself on two timers from its start.
 */
#include "galaxy/scene/GalaxyOnClickEffect.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/render/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentType.h"

namespace zen {
namespace {

constexpr float kFlashIn = 0.1f;
constexpr float kFlashOut = 0.2f;
constexpr float kGrowDelay = 0.2f;
constexpr float kCylinderDelay = 0.6f;

} // namespace

void GalaxyOnClickEffect::Describe(Type<GalaxyOnClickEffect>& type) {
    type.Field("sprite", &GalaxyOnClickEffect::sprite)
        .Field("effectTiem", &GalaxyOnClickEffect::effectTiem)
        .Field("TargetScal", &GalaxyOnClickEffect::TargetScal)
        .Field("OriginalScal", &GalaxyOnClickEffect::OriginalScal);
}

// The ring starts hidden and at full scale, so the first `show` already has its shrink. `sprite`
// must be set by now.
void GalaxyOnClickEffect::OnCreate() {
    g_pInstance = this;
    closeEffect();
}

void GalaxyOnClickEffect::OnDestroy() {
    // Another ring may have taken the slot since; only the current holder may empty it.
    if (g_pInstance == this) g_pInstance = {};
}

void GalaxyOnClickEffect::show(const Vec3& point, const Color& color) {
    const Ref<Node> ring = sprite->GetNode();
    ring->SetPosition(point);
    sprite->SetEnabled(true);
    // Recolouring left over from an earlier `show` would otherwise run against the new flash.
    Tween::KillAll(sprite);
    sprite->SetColor(Color(color.r, color.g, color.b, 0));
    Tween::Recolor(sprite, color, kFlashIn);
    // The fade-out waits for the fade-in: alpha rises until 0.1 s and is back at 0 by 0.3 s, just
    // when a shrink of the default length ends.
    Tween::Recolor(sprite, Color(color.r, color.g, color.b, 0), kFlashOut).SetDelay(kFlashIn);
    Tween::Scale(ring, TargetScal, effectTiem);
}

void GalaxyOnClickEffect::closeEffect() {
    sprite->GetNode()->SetLocalScale(Vec3(OriginalScal));
    sprite->SetEnabled(false);
}

void GalaxyOnClickAni::Describe(Type<GalaxyOnClickAni>& type) {
    type.Field("CylObj", &GalaxyOnClickAni::CylObj).Field("GrowUpObj", &GalaxyOnClickAni::GrowUpObj);
}

void GalaxyOnClickAni::OnCreate() {
    if (CylObj) CylObj->SetActive(false);
    if (GrowUpObj) GrowUpObj->SetActive(true);
}

// The growing part is visible from creation, has its animator enabled at 0.2 s and gives way to
// the cylinder at 0.6 s. Either part may be left unset.
void GalaxyOnClickAni::OnStart() {
    CallLater(kGrowDelay, {this, [this] {
                               if (!GrowUpObj) return;
                               if (const auto clip = GrowUpObj->GetComponent<Animator>()) clip->SetEnabled(true);
                           }});
    CallLater(kCylinderDelay, {this, [this] {
                                   if (CylObj) CylObj->SetActive(true);
                                   if (GrowUpObj) GrowUpObj->SetActive(false);
                               }});
}

void GalaxyColliderControl::setSelfCollider(bool enabled) {
    if (const auto collider = GetComponent<Collider>()) collider->SetEnabled(enabled);
}

} // namespace zen
