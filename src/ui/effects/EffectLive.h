#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// Ends an effect a while after each time it is switched on.
class EffectLive : public Component {
public:
    static constexpr float kEndless = -1;

    static void Describe(Type<EffectLive>& type) {
        type.Field("LiveTime", &EffectLive::LiveTime).Field("isDestroy", &EffectLive::isDestroy);
    }

    void Hide() { isDestroy ? GetNode()->Destroy() : GetNode()->SetActive(false); }

    float LiveTime = 0;
    /// Otherwise it is only switched off.
    bool isDestroy = false;

private:
    void OnEnable() override {
        if (LiveTime != kEndless) Reschedule(LiveTime, &EffectLive::Hide);
    }
};

/// Lets a clip's event switch its effect off.
class DestroyEff : public Component {
public:
    static void Describe(Type<DestroyEff>& type) { type.Handler("CloseEff", &DestroyEff::CloseEff); }
    void CloseEff() { GetNode()->SetActive(false); }
};

} // namespace zen
