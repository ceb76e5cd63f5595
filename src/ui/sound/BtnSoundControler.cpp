/*
 * Plays a click sound through SoundManager for the Button on the same node. OnCreate subscribes to
 * the button's onClick and OnDestroy takes the subscription back; in between, each click picks a
 * shared slot or the component's own clip by m_SoundType.
 */
#include "ui/sound/BtnSoundControler.h"

#include "engine/ui/Button.h"
#include "ui/sound/SoundManager.h"

namespace zen {

void BtnSoundControler::Describe(Type<BtnSoundControler>& type) {
    type.Field("m_SoundType", &BtnSoundControler::m_SoundType).Field("m_AudioClip", &BtnSoundControler::m_AudioClip);
}

void BtnSoundControler::OnCreate() {
    m_pButton = GetComponent<Button>();
    if (!m_pButton) {
        Log::Warning("BtnSoundControler 没有找到Button");
        // Without a button there is nothing to listen to, so the component takes itself off the
        // node.
        return Remove();
    }
    m_pButton->onClick.Add({this, &BtnSoundControler::OnClick});
}

void BtnSoundControler::OnDestroy() {
    if (const Ptr<Button> button = m_pButton.Lock()) button->onClick.RemoveTarget(this);
}

void BtnSoundControler::OnClick() {
    switch (m_SoundType) {
    case BtnSoundEnum::NORMAL: return SoundManager::PlaySound(&SoundManager::m_BtnClickSound);
    case BtnSoundEnum::CLOSE: return SoundManager::PlaySound(&SoundManager::m_CloseBtnSound);
    // With no clip set this is silent, as PlaySound ignores a null clip.
    case BtnSoundEnum::CUSTOMIZE: return SoundManager::PlaySound(m_AudioClip);
    }
}

} // namespace zen
