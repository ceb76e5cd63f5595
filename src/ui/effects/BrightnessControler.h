#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace zen {

/// Makes the image or sprite on its node flash. On a node with neither it hands a due flash to the first sprite below.
class BrightnessControler : public Component {
public:
    static void Describe(Type<BrightnessControler>& type);

    /// Each flash takes `duration` up and as long down; a negative count never ends. Ignored during a flash.
    void flash(int count, float duration, bool removeWhenDone);

    float brightness = 1;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void FlashOnce();
    /// Gives the image or sprite that material, and returns the one it had; nothing if there is neither.
    std::optional<Ptr<Material>> SwapMaterial(const Ptr<Material>& material);

    Ptr<Material> _m;
    Ptr<Material> _orgM;
    bool _needFlash = false;
    bool _finished = true;
    bool _destroyWhenFinish = false;
    float _duration = 1;
    int _num = 1;
    double _startTime = 0;
};

} // namespace zen
