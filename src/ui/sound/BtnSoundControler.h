#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/scene/Component.h"

namespace zen {

class Button;

enum class BtnSoundEnum { NORMAL, CLOSE, CUSTOMIZE };

/// Gives the button on its node a click sound.
class BtnSoundControler : public Component {
public:
    static void Describe(Type<BtnSoundControler>& type);

    void OnCreate() override;
    void OnDestroy() override;

    BtnSoundEnum m_SoundType = BtnSoundEnum::CLOSE;
    Ptr<SoundClip> m_AudioClip; ///< For CUSTOMIZE.

private:
    void OnClick();

    Ref<Button> m_pButton;
};

} // namespace zen
