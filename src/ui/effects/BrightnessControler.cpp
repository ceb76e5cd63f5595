/*
 * Flashes a widget or sprite by driving "_brightness" on a material of its own. OnStart puts that
 * material in place and keeps the former one, OnUpdate animates it, and OnDestroy gives the former
 * one back. A flash only records its settings and start time, so it may be asked for before
 * OnStart.
 */
#include "ui/effects/BrightnessControler.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

namespace zen {

void BrightnessControler::Describe(Type<BrightnessControler>& type) {
    type.Field("brightness", &BrightnessControler::brightness)
        .Field("_needFlash", &BrightnessControler::_needFlash)
        .Handler("flash", &BrightnessControler::FlashOnce);
}

void BrightnessControler::flash(int count, float duration, bool removeWhenDone) {
    // _finished is false during a flash, so the exchange changes nothing then and the running
    // flash keeps its settings.
    if (!std::exchange(_finished, false)) return;
    _needFlash = true;
    _num = count;
    _duration = duration;
    _destroyWhenFinish = removeWhenDone;
    _startTime = Time::Now();
}

void BrightnessControler::FlashOnce() {
    constexpr float kDuration = 0.6f;
    flash(1, kDuration, true);
}

void BrightnessControler::OnStart() {
    if (GetNode()->GetComponents<BrightnessControler>().Count() > 1) {
        Log::Warning("在一个gameobject上添加了多个brightnessControler");
        // Leaving before _m is set keeps OnDestroy from touching the material.
        return Remove();
    }
    const auto material = New<Material>();
    if (const auto original = SwapMaterial(material)) {
        _m = material;
        _orgM = *original;
        if (_needFlash) FlashOnce();
        return;
    }
    const auto sprite = GetComponentInChildren<Sprite>();
    // The new component's OnStart may ask for the flash again; that call is ignored while this one
    // runs.
    if (sprite && _needFlash) sprite->GetNode()->AddComponent<BrightnessControler>()->FlashOnce();
    Remove();
}

void BrightnessControler::OnUpdate() {
    if (_finished) return;
    const float halfFlashes = Divide(static_cast<float>(Time::Now() - _startTime), _duration, HUGE_VALF);
    // One flash is two halves: with a count of 1 and a duration of 0.6 it ends after 1.2 seconds.
    _finished = _num >= 0 && halfFlashes >= 2.0f * _num;
    _m->SetFloat("_brightness", _finished ? 0 : PingPong(halfFlashes, brightness));
    if (_finished && _destroyWhenFinish) Remove();
}

void BrightnessControler::OnDestroy() {
    if (_m) SwapMaterial(_orgM);
}

std::optional<Ptr<Material>> BrightnessControler::SwapMaterial(const Ptr<Material>& material) {
    // Stays empty only when there is neither widget nor sprite, which differs from a former
    // material that is null.
    std::optional<Ptr<Material>> former;
    if (const auto widget = GetComponent<Widget>()) {
        former = widget->GetMaterial();
        widget->SetMaterial(material);
    } else if (const auto sprite = GetComponent<Sprite>()) {
        former = sprite->SharedMaterial();
        sprite->SetMaterial(material);
    }
    return former;
}

} // namespace zen
