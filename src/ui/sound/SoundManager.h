#pragma once

#include "ui/sound/SoundSlots.h"

namespace zen {

class SoundSource;

/// Plays the music and every sound effect, and keeps the player's two volumes. The static functions do nothing while
/// there is no manager, so most callers need only `SoundManager::PlaySound(&SoundManager::m_UiOpenSound)`.
///
/// A clip whose name contains "AI_01" is a voice line: the music dips under it, and only one speaks at a time.
class SoundManager : public SoundSlots {
public:
    static constexpr std::string_view m_LoginMusic = "Login";
    static constexpr std::string_view m_StationMusic = "Station";
    static constexpr std::string_view m_GalaxyMusic = "MainGame";
    static constexpr std::string_view m_BattleMusic = "Battle";
    /// How far a random pitch may lie from 1.
    static constexpr float PITCH = 0.15f;

    static bool HasInstance() { return static_cast<bool>(g_pInstance); }
    static Ref<SoundManager> GetInstance() { return g_pInstance; }

    /// Plays the clip once, unless too much is playing or it would only repeat what is.
    static void PlaySound(const Ptr<SoundClip>& clip, float delay = 0, float pitch = 1);
    static void PlaySound(Slot slot, float delay = 0, float pitch = 1);
    /// For a component whose template may give a clip of its own.
    static void PlaySound(const Ptr<SoundClip>& clip, Slot otherwise);
    static float RandomPitch();

    /// Fades over to one of the four pieces, which then starts `startTime` seconds in.
    static void PlayMusic(std::string_view name, float startTime = 0);

    /// The player's settings, 0 to 1. They are stored; that of the music only while some music is loaded.
    float MusicVolumeScale() const { return m_fMusicVolumeScale; }
    void SetMusicVolumeScale(float volume);
    float SoundVolumeScale() const { return m_fSoundVolumeScale; }
    void SetSoundVolumeScale(float volume);

    /// Makes the sounds that start from now on quieter, apart from the setting. 1 ends the dip.
    void SetSoundDip(float factor) { m_SoundDip = factor; }

    const Ref<SoundSource>& MusicSource() const { return m_pAudioSource; }
    bool IsPlayingSound() const { return !m_pPlayingSoundList.Empty(); }
    int PlayingSoundCount() const { return m_pPlayingSoundList.Count(); }

    void PlayLoginMusic() { KeepOrPlayMusic(m_LoginMusic); }
    /// Silences every sound but the camera's way back to the overview.
    void StopBuildingChoosedSound();
    void PlayChooseFleetSound() { PlaySound(m_ShipDeparture); }
    void PlayChooseShipSound() { PlaySound(m_ShipDeparture); }
    void PlayAttackVoice() { PlaySound(m_FleetAttack_Voice); }
    void PlayMissionCompleteVoice() { PlaySound(m_DailyTaskComplete_Voice); }
    void PlayCanGetAchieveVoice() { PlaySound(m_AchieveCanGet_Voice); }
    void PlayMoveToMyStationVoice() { PlaySound(m_MoveToMe_Voice); }
    void PlayBeAttackVoice() { PlaySound(m_BeAttack_Voice); }
    /// Silent the very first time.
    void PlayWelComeVoice();
    /// 1 energy plant, 2 trading post, 3 shipyard, 4 ship design, 5 research, 6 defence, 7 academy, 8 prison, 9 radar.
    void PlayARandomBuildingVoice(int kind);

    void OnCreate() override;
    void OnDestroy() override;
    void OnPause(bool paused) override;

private:
    bool Refuses(const Ptr<SoundClip>& clip) const;
    Task PlayOnce(Ptr<SoundClip> clip, float delay, float pitch);

    void OnSceneLoaded(const std::string& scene);
    void KeepOrPlayMusic(std::string_view name);
    void StartFade(float startTime);
    Task FadeToRequestedMusic(float startTime);
    Task RampFade(float from, float to);
    void DipMusic(float seconds);
    void EndMusicDip();
    Task RaiseMusic();
    void ApplyMusicVolume();

    static inline Ref<SoundManager> g_pInstance;

    Ref<SoundSource> m_pAudioSource;
    Ptr<SoundClip> m_pAudioClip; ///< The music last asked for.
    List<Ref<SoundSource>> m_pPlayingSoundList;
    List<Ref<SoundSource>> m_pAudioSourceList; ///< Idle.
    float m_fMusicVolumeScale = 1;
    float m_fSoundVolumeScale = 1;

    // Passing factors on the two settings.
    float m_MusicFade = 1;
    float m_MusicDip = 1;
    float m_SoundDip = 1;

    TaskHandle m_pCoroutine; ///< The change of music.
    TaskHandle MusicVolumeScaleToOriginalCoroutine;
    bool isInVoiceToMusicDown = false;
};

} // namespace zen
