/*
 * Moves the wreck each frame and runs its end as a chain: startExplode, by a hit or by the timer,
 * schedules onEnd, which sets off the optional second blast and gives the node back. Enabling the
 * component resets the timer and the exploded flag, which is what makes a pooled wreck usable
 * again.
 */
#include "galaxy/fight/BoatExplodeEffect.h"

#include "engine/anim/Animator.h"
#include "engine/render/Particles.h"
#include "ui/pools/ObjectPool.h"
#include "ui/sound/SoundManager.h"

namespace zen {
namespace {

/// After exploding by itself, a wreck waits this long before it may do so again.
constexpr float kQuiet = 100;

void Play(const Ref<Node>& node) {
    for (const Ref<Particles>& particles : node->GetComponentsInChildren<Particles>()) particles->Play();
}

} // namespace

void BoatExplodeEffect::Describe(Type<BoatExplodeEffect>& type) {
    type.Field("secondExp", &BoatExplodeEffect::secondExp)
        .Field("sound", &BoatExplodeEffect::sound)
        .Field("time", &BoatExplodeEffect::time);
}

void BoatExplodeEffect::OnUpdate() {
    const Ref<Node> node = GetNode();
    node->SetPosition(node->Position() + node->Forward() * Time::Delta() * spd);
    if (float(Time::Now()) - _startTime <= kSelfExplode) return;
    // Puts the start in the future, so the timer doesn't fire again on the next frame.
    _startTime = float(Time::Now()) + kQuiet;
    startExplode();
}

void BoatExplodeEffect::startExplode() {
    // A hit and the timer can both get here; the second call must not play the effects again or
    // put off onEnd.
    if (std::exchange(_exploded, true)) return;
    if (sound) SoundManager::PlaySound(sound, 0, 1);
    Play(GetNode());
    for (const Ref<Animator>& animator : GetNode()->GetComponentsInChildren<Animator>()) animator->Restart();
    Reschedule(time, &BoatExplodeEffect::onEnd);
}

void BoatExplodeEffect::onEnd() {
    // The second blast reads the wreck's position, so it comes before the node is given back.
    if (!secondExp.empty()) startSecondExp();
    if (ObjectPool::HasInstance()) {
        ObjectPool::GetInstance()->recycleObject(GetNode(), true);
    } else {
        GetNode()->Destroy();
    }
}

void BoatExplodeEffect::startSecondExp() {
    const Ref<Node> blast = ObjectPool::HasInstance() ? ObjectPool::GetInstance()->getObject(secondExp) : Ref<Node>();
    if (!blast) {
        Log::Error("can't find {} in objectPool", secondExp);
        return;
    }
    blast->SetActive(true);
    blast->SetPosition(GetNode()->Position());
    Play(blast);
}

} // namespace zen
