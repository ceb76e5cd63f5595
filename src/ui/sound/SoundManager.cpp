/*
 * Runs two separate paths. A sound effect passes a null check and Refuses, then PlayOnce borrows a
 * source from an idle pool, plays the clip on it and hands it back after a wait. Music has one
 * source of its own: PlayMusic sets m_pAudioClip, and StartFade replaces the change under way by a
 * new fade out and in. The music's volume is the product of the player's setting, the fade and the
 * dip under a voice line, so each can move without disturbing the others.
 */
#include "ui/sound/SoundManager.h"

#include "engine/assets/Preferences.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "startup/ABLoader.h"
#include "startup/GameConfig.h"
#include "startup/LevelNameEnum.h"

namespace zen {
namespace {

constexpr std::string_view kMusicVolumeKey = "MUSIC_VOL";
constexpr std::string_view kSoundVolumeKey = "SOUND_VOL";
constexpr std::string_view kWelcomeKey = "Need_Play_Welcome_Voice";
constexpr const char* kMusicBundle = "bundle_music";

constexpr int kMostSoundsAtOnce = 21;
constexpr int kLinesPerBuilding = 2;

constexpr int kVolumeSteps = 20;
constexpr float kFadeStepSeconds = 0.03f;
constexpr float kRiseStepSeconds = 0.1f;
constexpr float kMusicUnderVoice = 0.25f;
constexpr float kPauseAfterVoice = 0.25f;

// Needs a clip that is not null; PlaySound has checked that before it asks.
bool IsVoiceLine(const Ptr<SoundClip>& clip) { return Contains(clip->Name(), "AI_01"); }

// This name contains "AI_01" too, so the line still dips the music and keeps other voice lines out
// while it plays.
bool MaySpeakOverOthers(const Ptr<SoundClip>& clip) { return clip->Name() == "AI_01_58"; }

bool NeverPlaysTwiceAtOnce(const Ptr<SoundClip>& clip) {
    return clip->Name() == "building_complete_notification" || clip->Name() == "ship_arrival";
}

bool IsNamed(const Ptr<SoundClip>& clip, std::string_view name) { return clip && clip->Name() == name; }

// The cast avoids an integer division, which would give 0 for every step before the last.
// AtStep(10, 0.25, 1) is 0.625.
float AtStep(int step, float from, float to) { return std::lerp(from, to, static_cast<float>(step) / kVolumeSteps); }

} // namespace

void SoundManager::OnCreate() {
    // While one manager exists, a later one destroys its own node before it touches the settings
    // or the scene event.
    if (g_pInstance) return GetNode()->Destroy();
    g_pInstance = this;
    m_fMusicVolumeScale = Preferences::GetFloat(kMusicVolumeKey, 1);
    m_fSoundVolumeScale = Preferences::GetFloat(kSoundVolumeKey, 1);
    GetNode()->KeepAcrossScenes();
    m_pAudioSource = GetNode()->GetOrAddComponent<SoundSource>();
    Scene::OnLoaded().Add({this, &SoundManager::OnSceneLoaded});
}

void SoundManager::OnDestroy() { Scene::OnLoaded().RemoveTarget(this); }

void SoundManager::OnPause(bool paused) {
    // Pausing empties the source but leaves m_pAudioClip, so on return there is nothing to fade
    // out and the requested piece starts from its beginning.
    if (!paused) return StartFade(0);
    m_pCoroutine.Stop();
    m_pAudioSource->SetClip(nullptr);
}

void SoundManager::SetMusicVolumeScale(float volume) {
    m_fMusicVolumeScale = volume;
    if (!m_pAudioSource->Clip()) return;
    Preferences::SetFloat(kMusicVolumeKey, volume);
    ApplyMusicVolume();
    // At 0 the music is paused but its clip stays loaded, so raising the volume again can simply
    // play it.
    if (volume <= 0) {
        m_pAudioSource->Pause();
    } else if (!m_pAudioSource->IsPlaying()) {
        m_pAudioSource->Play();
    }
}

void SoundManager::SetSoundVolumeScale(float volume) {
    m_fSoundVolumeScale = volume;
    Preferences::SetFloat(kSoundVolumeKey, volume);
}

void SoundManager::PlaySound(const Ptr<SoundClip>& clip, float delay, float pitch) {
    if (!g_pInstance || !clip) return;
    SoundManager& manager = *g_pInstance;
    if (IsVoiceLine(clip) && !manager.isInVoiceToMusicDown) manager.DipMusic(clip->Length());
    if (!manager.Refuses(clip)) manager.StartTask(manager.PlayOnce(clip, delay, pitch));
}

void SoundManager::PlaySound(Slot slot, float delay, float pitch) {
    if (g_pInstance) PlaySound((*g_pInstance).*slot, delay, pitch);
}

void SoundManager::PlaySound(const Ptr<SoundClip>& clip, Slot otherwise) {
    clip ? PlaySound(clip) : PlaySound(otherwise);
}

float SoundManager::RandomPitch() { return Random::Range(1 - PITCH, 1 + PITCH); }

bool SoundManager::Refuses(const Ptr<SoundClip>& clip) const {
    if (m_fSoundVolumeScale <= 0 || PlayingSoundCount() >= kMostSoundsAtOnce) return true;
    // One match is enough to refuse. While AI_01_07 speaks, AI_01_12 is turned away, but AI_01_58
    // is let through.
    return m_pPlayingSoundList.Any([&](const Ref<SoundSource>& source) {
        const Ptr<SoundClip>& playing = source->Clip();
        return (playing == clip && NeverPlaysTwiceAtOnce(clip)) ||
               (IsVoiceLine(clip) && IsVoiceLine(playing) && !MaySpeakOverOthers(clip)) ||
               (clip == m_CloseBtnSound && (playing == m_CloseBtnSound || playing == m_UiOpenSound));
    });
}

Task SoundManager::PlayOnce(Ptr<SoundClip> clip, float delay, float pitch) {
    const Ref<SoundSource> source =
        m_pAudioSourceList.Empty() ? GetNode()->AddComponent<SoundSource>() : m_pAudioSourceList.RemoveLast();
    source->SetEnabled(true);
    source->SetClip(clip);
    source->SetVolume(m_fSoundVolumeScale * m_SoundDip);
    source->SetPitch(pitch);
    source->Play(delay);
    // The clip is set before the source is listed, and below it is cleared and unlisted with no
    // wait in between, so Refuses does not meet a listed source whose clip was taken away. A sound
    // still in its delay is listed too and counts towards the limit.
    m_pPlayingSoundList.Add(source);

    co_await Wait::NextFrame();
    co_await Wait::Seconds(clip->Length() + delay);

    source->SetEnabled(false);
    source->SetClip(nullptr);
    m_pPlayingSoundList.Remove(source);
    m_pAudioSourceList.Add(source);
}

// A stopped source stays in m_pPlayingSoundList until its PlayOnce has finished waiting, so it
// counts as playing until then.
void SoundManager::StopBuildingChoosedSound() {
    for (const Ref<SoundSource>& source : m_pPlayingSoundList) {
        if (!IsNamed(source->Clip(), "station_zoom_out")) source->Stop();
    }
}

void SoundManager::PlayWelComeVoice() {
    if (Preferences::GetInt(kWelcomeKey) == 0) return Preferences::SetInt(kWelcomeKey, 1);
    PlaySound(m_Welcome_Voice);
}

void SoundManager::PlayARandomBuildingVoice(int kind) {
    const int line = Random::Range(0, kLinesPerBuilding);
    const List<const List<Ptr<SoundClip>>*> voices = {
        &m_Energy_Building_Voice,  &m_Trade_Building_Voice,    &m_Shipyard_Building_Voice,
        &m_Design_Building_Voice,  &m_Research_Building_Voice, &m_Defence_Building_Voice,
        &m_Academy_Building_Voice, &m_Prison_Building_Voice,   &m_Radar_Building_Voice};
    // Unless all nine lists hold exactly two lines, nothing is played, whatever the kind. Kind 3
    // takes index 2, the shipyard; a kind outside 1 to 9 falls back to the energy plant.
    if (voices.All([](const auto* lines) { return lines->Count() == kLinesPerBuilding; }))
        PlaySound((*voices.GetOr(kind - 1, voices.First()))[line]);
}

void SoundManager::PlayMusic(std::string_view name, float startTime) {
    if (!g_pInstance || !GameConfig::enableMusic) return;
    SoundManager& manager = *g_pInstance;
    // The login piece comes from its slot and needs no bundle. An unknown name leaves m_pAudioClip
    // as it is, so the piece requested before is faded and started anew.
    if (name == m_LoginMusic) {
        manager.m_pAudioClip = manager.m_Login;
    } else if (name == m_GalaxyMusic || name == m_StationMusic || name == m_BattleMusic) {
        manager.m_pAudioClip = ABLoader::loadAsset<SoundClip>(name, kMusicBundle);
    }
    manager.StartFade(startTime);
}

void SoundManager::OnSceneLoaded(const std::string& scene) {
    if (scene == LevelNameEnum::GalaxyScene() || scene == LevelNameEnum::StarCloudScene) KeepOrPlayMusic(m_GalaxyMusic);
    if (scene == LevelNameEnum::LoginScene) KeepOrPlayMusic(m_LoginMusic);
    if (scene == LevelNameEnum::StationScene) KeepOrPlayMusic(m_StationMusic);
}

/// Music that is on its way out does not count as playing.
void SoundManager::KeepOrPlayMusic(std::string_view name) {
    // The source tells what is loaded, m_pAudioClip what is wanted. While "Login" fades out for
    // "Station", a request for "Login" finds it on the source but not in m_pAudioClip, and so asks
    // for it again.
    if (!IsNamed(m_pAudioSource->Clip(), name) || !IsNamed(m_pAudioClip, name)) PlayMusic(name);
}

void SoundManager::StartFade(float startTime) {
    // Two changes running at once would both write m_MusicFade and the source's clip.
    m_pCoroutine.Stop();
    m_pCoroutine = StartTask(FadeToRequestedMusic(startTime));
}

Task SoundManager::FadeToRequestedMusic(float startTime) {
    // Starts from the fade reached so far, so that a change which interrupts another causes no
    // jump in volume.
    if (m_pAudioSource->Clip()) co_await RampFade(m_MusicFade, 0);
    m_pAudioSource->SetClip(m_pAudioClip);
    if (!m_pAudioClip) co_return;

    // The source stays still during this ramp, which makes a short silence between two pieces.
    m_pAudioSource->SetLoop(true);
    co_await RampFade(0, 1);
    // With the setting at 0 the clip is loaded but not started; SetMusicVolumeScale starts it once
    // the volume is raised.
    if (m_fMusicVolumeScale > 0) {
        m_pAudioSource->Pause();
        m_pAudioSource->Seek(startTime);
        m_pAudioSource->Play();
    }
}

// Both ends are included, which makes 21 steps of 0.03 seconds, about 0.63 seconds for a ramp.
Task SoundManager::RampFade(float from, float to) {
    for (int step = 0; step <= kVolumeSteps; ++step) {
        m_MusicFade = AtStep(step, from, to);
        ApplyMusicVolume();
        co_await Wait::Seconds(kFadeStepSeconds);
    }
}

// A line of 2 seconds holds the music at a quarter for 2.25 seconds. A rise left over from an
// earlier line has to stop first, or it would overwrite m_MusicDip.
void SoundManager::DipMusic(float seconds) {
    isInVoiceToMusicDown = true;
    MusicVolumeScaleToOriginalCoroutine.Stop();
    m_MusicDip = kMusicUnderVoice;
    ApplyMusicVolume();
    CallLater(seconds + kPauseAfterVoice, &SoundManager::EndMusicDip);
}

void SoundManager::EndMusicDip() {
    isInVoiceToMusicDown = false;
    MusicVolumeScaleToOriginalCoroutine = StartTask(RaiseMusic());
}

// Begins at step 1 because the dip already stands at 0.25: then come 0.2875, 0.325 and so on up to
// 1, in about 2 seconds.
Task SoundManager::RaiseMusic() {
    for (int step = 1; step <= kVolumeSteps; ++step) {
        m_MusicDip = AtStep(step, kMusicUnderVoice, 1);
        ApplyMusicVolume();
        co_await Wait::Seconds(kRiseStepSeconds);
    }
}

// A setting of 0.8, halfway through a fade and under a voice line, gives 0.8 * 0.5 * 0.25 = 0.1.
void SoundManager::ApplyMusicVolume() { m_pAudioSource->SetVolume(m_fMusicVolumeScale * m_MusicFade * m_MusicDip); }

} // namespace zen
