/*
 * Plays sounds and music through one sound manager and checks what is audible, how loud it is and
 * where the music stands. Effects and music are sources on the same node, so the helpers tell them
 * apart by the music handle. Time is advanced by running the stage, which lets fades, dips and
 * clips progress. Scene changes go through a helper that opens an empty scene by name, so the name
 * is what the music has to go by.
 */
#include "ui/sound/SoundManager.h"

#include "engine/audio/SoundSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;

class SoundManagerTest : public GameTest {
protected:
    void Open(const std::string& scene) {
        Scene::Define(scene, New<Template>(scene, "<Scene/>"));
        Scene::Load(scene);
        Frame();
    }

    /// The names of the effects that can be heard.
    std::vector<std::string> Heard() const {
        // Names come in the order of the sources on the node, and the exact lists expected below
        // depend on that.
        std::vector<std::string> names;
        for (const Ref<SoundSource>& source : sound->GetNode()->GetComponents<SoundSource>()) {
            if (source != music && source->IsPlaying()) names.push_back(source->Clip()->Name());
        }
        return names;
    }

    /// Fades step once a frame, however long that is.
    static void Run(double seconds) { Stage::Current().Run(seconds); }

    // Declared before the music handle because members are initialised in this order and the next
    // line reads from this one.
    Ref<SoundManager> sound = Instantiate<SoundManager>("ui/SoundManager");
    Ref<SoundSource> music = sound->MusicSource();
};

TEST_F(SoundManagerTest, EverySlotHasASoundAndEveryPieceLoads) {
    // Walks the fields by reflection, so a slot added later is checked without touching this case.
    // Building voices are left out by their name's ending.
    for (const auto* field : TypeOf<SoundManager>().Fields()) {
        if (field->name.ends_with("_Building_Voice")) continue;
        EXPECT_GT(field->get(*sound).To<Ptr<SoundClip>>()->Length(), 0) << field->name;
    }
    sound->PlayARandomBuildingVoice(99);
    EXPECT_EQ(sound->PlayingSoundCount(), 1);
    for (const char* name : {"Login", "Station", "MainGame", "Battle"}) {
        SoundManager::PlayMusic(name, 30);
        Run(1.5);
        EXPECT_EQ(music->Clip()->Name(), name);
        // Accepts 30 to 31 after a run of 1.5 seconds: the piece starts at second 30, and part of
        // the run passes before it does.
        EXPECT_NEAR(music->Position(), 30.5f, 0.5f);
    }
}

TEST_F(SoundManagerTest, SourcesAreCappedAndReused) {
    // The second round must find the sources of the first idle again. Thirty requests give 21
    // sounds, and the node ends with 22 sources, the music's included.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 30; ++i) SoundManager::PlaySound(&SoundManager::m_TabClickSound);
        EXPECT_EQ(Heard().size(), 21u);
        Run(0.2);
        EXPECT_FALSE(sound->IsPlayingSound());
    }
    EXPECT_EQ(sound->GetNode()->GetComponents<SoundSource>().Count(), 22);
}

TEST_F(SoundManagerTest, RefusesSomeRepeats) {
    using S = SoundManager;
    // Each row plays one slot and then another, and gives how many should sound together. Order
    // counts: closing after opening is refused, opening after closing is not. One voice holds back
    // another, but the attack warning gets through.
    const struct {
        S::Slot first;
        S::Slot second;
        int playing;
    } cases[] = {
        {&S::m_ShipArrival, &S::m_ShipArrival, 1},      {&S::m_BuildingComplete, &S::m_BuildingComplete, 1},
        {&S::m_ShipDeparture, &S::m_ShipDeparture, 2},  {&S::m_Welcome_Voice, &S::m_NewMail_Voice, 1},
        {&S::m_Welcome_Voice, &S::m_BeAttack_Voice, 2}, {&S::m_UiOpenSound, &S::m_CloseBtnSound, 1},
        {&S::m_CloseBtnSound, &S::m_CloseBtnSound, 1},  {&S::m_CloseBtnSound, &S::m_UiOpenSound, 2},
    };
    for (const auto& [first, second, playing] : cases) {
        S::PlaySound(first);
        S::PlaySound(second);
        EXPECT_EQ(sound->PlayingSoundCount(), playing) << ((*sound).*second)->Name();
        // Lets the sounds run out, so that the next row starts from silence.
        Run(3);
    }
}

TEST_F(SoundManagerTest, MusicFollowsTheScene) {
    Open("StationScene");
    Run(5);
    const float position = music->Position();
    // Neither the same scene again nor the loading scene may restart the piece. A restart would
    // put the position near 1 instead of near 6.
    Open("StationScene");
    Open("LoadingScene");
    Run(1);
    EXPECT_NEAR(music->Position(), position + 1, 0.1f);

    Open("StarCloudScene");
    Run(0.3);
    // Caught in the middle of the fade. Going back to the station now must bring its piece back to
    // full volume.
    EXPECT_NEAR(music->Volume(), 0.5f, 0.1f);
    Open("StationScene");
    Run(2);
    EXPECT_EQ(music->Clip()->Name(), "Station");
    EXPECT_EQ(music->Volume(), 1);

    Stage::Current().SetPaused(true);
    EXPECT_FALSE(music->IsPlaying());
    Stage::Current().SetPaused(false);
    Run(1);
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(SoundManagerTest, DipsPassAndLeaveTheSettingsAlone) {
    Open("StationScene");
    Run(1);
    sound->SetMusicVolumeScale(0.8f);
    sound->SetSoundVolumeScale(0.6f);
    sound->SetSoundDip(0.5f);
    for (int line = 0; line < 3; ++line) {
        sound->PlayAttackVoice();
        // A voice dips the music to a quarter: 0.8 becomes 0.2. If a later line dipped the already
        // lowered volume, it would read 0.05.
        EXPECT_FLOAT_EQ(music->Volume(), 0.2f);
        Open("LoadingScene");
        Run(1.5);
    }
    // The setting times the sound dip: 0.6 * 0.5 = 0.3.
    EXPECT_FLOAT_EQ(sound->GetNode()->GetComponents<SoundSource>().Last()->Volume(), 0.3f);
    Run(2);
    EXPECT_FLOAT_EQ(music->Volume(), 0.8f);

    sound->PlayAttackVoice();
    // Destroyed in the middle of a dip. The new manager must come up with the chosen scales, not
    // the lowered volume.
    sound->GetNode()->Destroy();
    sound = Instantiate<SoundManager>("ui/SoundManager");
    EXPECT_EQ(sound->MusicVolumeScale(), 0.8f);
    EXPECT_EQ(sound->SoundVolumeScale(), 0.6f);
}

TEST_F(SoundManagerTest, VolumeZeroPausesMusicAndRefusesSounds) {
    sound->PlayLoginMusic();
    Run(3);
    const float position = music->Position();
    sound->SetMusicVolumeScale(0);
    sound->SetSoundVolumeScale(0);
    sound->PlayChooseShipSound();
    EXPECT_FALSE(sound->IsPlayingSound());
    Run(1);
    sound->SetMusicVolumeScale(1);
    EXPECT_TRUE(music->IsPlaying());
    // The second spent at volume zero must not count, so the music was paused and goes on from the
    // same place.
    EXPECT_FLOAT_EQ(music->Position(), position);
}

TEST_F(SoundManagerTest, WelcomeAndBuildingSounds) {
    // The fixture's manager already stands, so a second one does not survive.
    EXPECT_FALSE(Instantiate("ui/SoundManager"));
    sound->PlayWelComeVoice();
    EXPECT_FALSE(sound->IsPlayingSound());
    // The first request stays silent and the second is heard, which makes two sounds with the
    // zoom.
    sound->PlayWelComeVoice();
    SoundManager::PlaySound(&SoundManager::m_station_zoom_out);
    EXPECT_EQ(Heard().size(), 2u);
    sound->StopBuildingChoosedSound();
    EXPECT_THAT(Heard(), ElementsAre("station_zoom_out"));
}

TEST_F(SoundManagerTest, ComponentsPlayTheirClips) {
    const Ref<Node> node = Template("Noisy", R"(<Node><Button/><BtnSoundControler m_SoundType="NORMAL"/>
        <EffectSound sound="sound/galaxy/laser"/><ExplodeSound exp1="sound/galaxy/hit" exp6="sound/galaxy/explosion"/>
        <TAudioSource m_AudioClip="sound/galaxy/missile" m_PlayOnDestroy="true"/></Node>)")
                               .Instantiate();
    node->GetComponent<Button>()->onClick();
    node->SendMessage("playSound", 6);
    // There is no exp7, so this plays exp1, the hit.
    node->SendMessage("playSound", 7);
    // The sounds are on the manager's node, so they outlast this one, and its end adds the
    // missile.
    node->Destroy();
    Frame();
    EXPECT_THAT(Heard(), ElementsAre("laser", "button_click", "explosion", "hit", "missile"));
}

} // namespace
} // namespace zen
