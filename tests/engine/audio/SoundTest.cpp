/*
 * Follows a sound from recipe text to mixed output: parsing into notes, rendering to samples, and
 * playing through a SoundSource. The source tests measure in two ways: stage steps move the
 * position with no device, while a Mixer fills a buffer with what would be heard. Expected peaks
 * are the recipe's level times the source's volume, and expected pitches are the note times the
 * source's pitch.
 */
#include "engine/audio/SoundSource.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Stage.h"

#include <gmock/gmock.h>

namespace zen {
namespace {

Ptr<SoundClip> Clip(const char* recipe) { return AssetLoader<SoundClip>::Load({"sound/Tone", recipe}); }

float Peak(std::span<const SoundFrame> wave) {
    float peak = 0;
    for (const SoundFrame& frame : wave) peak = std::max(peak, std::abs(frame.left));
    return peak;
}

/// In hertz, for a pure tone.
double PitchOf(std::span<const SoundFrame> wave) {
    // Counts upward zero crossings, so the result moves in steps of one over the wave's duration:
    // 2 Hz for half a second, 5 Hz for 0.2 seconds. The tolerances of the callers allow for this.
    int cycles = 0;
    for (size_t i = 1; i < wave.size(); ++i) cycles += wave[i - 1].left < 0 && wave[i].left >= 0;
    return double(cycles) * kSampleRate / double(wave.size());
}

TEST(Recipe, ReadsNotesInTime) {
    // At tempo 120 a beat lasts 0.5 s, so at=1 starts the track at 0.5 s. The pattern has four
    // steps, 2 s in all, as the bar line takes no time; its repeat starts at 2.5 s. Two rounds end
    // at 4.5 s, and the release of 0.25 s makes 4.75 s.
    const Recipe recipe = Recipe::Parse("# tune\ntempo 120\nsine at=1 repeat=2 release=0.25 : A4+A5 - |\n  . F#3>100");
    const auto& notes = recipe.tracks.at(0).notes;
    ASSERT_EQ(notes.size(), 6u);
    EXPECT_FLOAT_EQ(notes[1].pitch, 880);
    EXPECT_FLOAT_EQ(notes[1].duration, 1);
    EXPECT_NEAR(notes[2].pitch, 185, 0.01);
    EXPECT_FLOAT_EQ(notes[2].endPitch, 100);
    EXPECT_FLOAT_EQ(notes[3].start, 2.5f);
    EXPECT_FLOAT_EQ(recipe.length, 4.75f);
}

TEST(Recipe, RefusesWhatIsDamaged) {
    for (const char* text : {"", "sine A4", "sine : H4", "sine : A", "sine : A4>", "sine gain=nan : A4",
                             "sine x=1 : A4", "kazoo 3", "tempo 0\nsine : A4", "sine step=300 : A4 A4", "sine = : A4"})
        EXPECT_THROW(Recipe::Parse(text), Error) << text;
    EXPECT_THAT([] { Recipe::Parse("level 1\n\nsine : Q"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("line 3")));
}

TEST(Synthesizer, RendersThePitchLengthAndLevelAskedFor) {
    const Waveform wave = Synthesize(Recipe::Parse("level 0.5\nlength 0.5\nsine : A4"));
    EXPECT_EQ(wave.size(), kSampleRate / 2u);
    EXPECT_NEAR(PitchOf(wave), 440, 3);
    EXPECT_NEAR(Peak(wave), 0.5f, 0.001f);
    EXPECT_EQ(wave.back().left, 0);
}

TEST(Synthesizer, ALoopRingsOnIntoItsStart) {
    // The note fills the second half of the loop and its release runs past the end. That tail has
    // to be heard at the start, where the pattern itself has a rest.
    const Waveform wave = Synthesize(Recipe::Parse("loop 0.2\nsine step=0.1 release=0.1 : . 200"));
    EXPECT_GT(Peak(std::span(wave).first(400)), 0.3f);
    EXPECT_NEAR(wave.front().left, wave.back().left, 0.02f);
}

class SoundSourceTest : public testing::Test {
protected:
    SoundSourceTest() { source->SetClip(Clip("level 0.5\nlength 1\nsine : 400")); }

    Waveform Listen(Mixer& mixer, double seconds) {
        // The samples may not be ready yet, so they are waited for before mixing.
        source->Clip()->Samples().wait();
        Waveform heard(size_t(seconds * kSampleRate));
        mixer.Mix(heard);
        return heard;
    }

    Stage stage;
    Ref<SoundSource> source = Node::Create("Speaker")->AddComponent<SoundSource>();
};

TEST_F(SoundSourceTest, EndsOnTimeWithNoDevice) {
    EXPECT_EQ(source->Clip()->Name(), "Tone");
    source->SetPitch(2);
    source->Play(0.25f);
    // The delay takes 0.25 s of the 0.7 s, and the remaining 0.45 s at double pitch reach 0.9 s.
    // The next 0.1 s would reach 1.1 s, past the clip's one second.
    stage.Step(0.7);
    EXPECT_NEAR(source->Position(), 0.9f, 0.001f);
    stage.Step(0.1);
    EXPECT_FALSE(source->IsPlaying());
    source->SetLoop(true);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundSourceTest, PausesSeeksAndLoops) {
    source->SetLoop(true);
    source->Seek(0.5f);
    source->Play();
    // From 0.5 s this reaches 1.25 s, which wraps to 0.25 s. The step made while paused must add
    // nothing.
    stage.Step(0.75);
    source->Pause();
    stage.Step(0.3);
    source->Play();
    EXPECT_NEAR(source->Position(), 0.25f, 0.001f);
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundSourceTest, IsHeardAsItIsSet) {
    Mixer mixer;
    source->SetVolume(0.5f);
    source->SetPitch(2);
    source->Play(0.1f);
    EXPECT_EQ(Peak(Listen(mixer, 0.1)), 0);
    const Waveform heard = Listen(mixer, 0.2);
    EXPECT_NEAR(Peak(heard), 0.25f, 0.005f);
    EXPECT_NEAR(PitchOf(heard), 800, 6);

    source->Stop();
    // This hundredth of a second is mixed but not judged; silence is required only after it.
    Listen(mixer, 0.01);
    EXPECT_EQ(Peak(Listen(mixer, 0.1)), 0);
}

TEST_F(SoundSourceTest, ManySoundsTogetherNeverClip) {
    Mixer mixer;
    // 21 copies in step, each peaking at 0.5, would add up to 10.5, so the mixer has to hold the
    // sum down to 1 without making it quiet.
    for (int i = 0; i < 21; ++i) mixer.Start(source->Clip()->Samples(), {}, 0, 0);
    const float peak = Peak(Listen(mixer, 0.1));
    EXPECT_GT(peak, 0.9f);
    EXPECT_LE(peak, 1);
}

} // namespace
} // namespace zen
