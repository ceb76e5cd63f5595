/*
 * Renders a recipe into a finished stereo waveform. Each note is added to a direct bus and, scaled
 * by its track's wetness, to a send bus. The echo writes its repeats into both, and the room then
 * reads the send bus, so echoes reverberate as well; this order matters. At the end the direct bus
 * is folded into a loop or faded out, and scaled to the recipe's level. Noise is seeded from each
 * note's start, which keeps the result repeatable.
 */
#include "engine/audio/Synthesizer.h"

#include "engine/audio/Recipe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace zen {
namespace {

using Wave = Recipe::Wave;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr size_t kBlock = 32;     // Frames between two updates of envelope, pitch and filter.
constexpr float kDecayRate = 5;   // A note has died away after this many time constants.
constexpr float kLoopTail = 8;    // Seconds of ringing that a loop carries over to its start.
constexpr float kEndFade = 0.02f; // Seconds over which any other sound is faded out.
constexpr float kEchoFeedback = 0.35f;
constexpr float kAudibleFloor = 1e-20f; // Added in feedback loops, which turn slow on denormal numbers.

size_t FramesIn(float seconds) { return static_cast<size_t>(seconds * kSampleRate); }

float SecondsIn(size_t frames) { return static_cast<float>(frames) / kSampleRate; }

float SineOfTurns(float turns) { return std::sin(2 * kPi * turns); }

/// Rounds off a wave's jump at phase 0, which would otherwise alias harshly.
float SoftenJump(float phase, float step) {
    // The correction is -1 just after the jump and 1 just before it, and shrinks to 0 one step
    // away. Saw subtracts it, so both sides of the jump meet at 0.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

/// A two-pole state-variable filter, stable at any cut-off.
class Filter {
public:
    struct Output {
        float low;
        float band;
    };

    void Tune(float cutoff) {
        // The tangent shoots up towards half the sample rate, so the cut-off is held to 0.45 of
        // the rate, about 19.8 kHz.
        m_Gain = std::tan(kPi * std::min(cutoff / kSampleRate, 0.45f));
        m_Scale = 1 / (1 + m_Gain * (m_Gain + kDamping));
    }

    // Solves for both outputs at once, using the scale that Tune prepared, so the feedback has no
    // delay of a frame. Tune leaves the two state variables alone and can therefore be called in
    // mid-note.
    Output Run(float input) {
        const float band = (m_Band + m_Gain * (input - m_Low)) * m_Scale;
        const float low = m_Low + m_Gain * band;
        m_Band = 2 * band - m_Band;
        m_Low = 2 * low - m_Low;
        return {low, band};
    }

private:
    static constexpr float kDamping = 1.1f;

    float m_Gain = 0;
    float m_Scale = 0;
    float m_Band = 0;
    float m_Low = 0;
};

/// One ear's share of a note.
class Oscillator {
public:
    Oscillator(const Recipe::Track& track, float cents, unsigned seed)
        : m_Track(track), m_Detune(std::exp2(cents / 1200)), m_Noise(seed) {}

    /// `progress` runs from 0 to 1 while the note is held.
    void Tune(float pitch, float time, float progress) {
        constexpr float kBellDepth = 0.3f;
        constexpr float kBellMellowing = 6;
        // Turns per frame: 441 Hz without detuning gives 0.01.
        m_Step = pitch * m_Detune / kSampleRate;
        if (m_Track.wave == Wave::Bell) m_Brightness = kBellDepth * std::exp(-time * kBellMellowing);
        if (m_Track.wave == Wave::Noise) {
            m_NoiseBand.Tune(pitch);
            m_Brightness = 0.5f / std::sqrt(m_Step); // A narrow band is as loud as a wide one.
        }
        // The cut-off moves by equal ratios: 1000 Hz with a sweep of 4 is at 2000 Hz halfway
        // through the note.
        if (m_Track.lowpass > 0) m_Lowpass.Tune(m_Track.lowpass * std::pow(m_Track.sweep, progress));
    }

    float Next() {
        const float sample = Sample();
        m_Phase += m_Step;
        // One subtraction is enough, since even the highest pitch a recipe allows, fully detuned,
        // steps by less than 0.4.
        if (m_Phase >= 1) m_Phase -= 1;
        return m_Track.lowpass > 0 ? m_Lowpass.Run(sample).low : sample;
    }

private:
    float Sample() {
        switch (m_Track.wave) {
        case Wave::Sine: return SineOfTurns(m_Phase);
        case Wave::Triangle: return 4 * std::abs(m_Phase - 0.5f) - 1;
        case Wave::Saw: return Saw(m_Phase);
        // Two saws half a turn apart differ by -1 in the first half and 1 in the second, and both
        // jumps come out softened.
        case Wave::Square: return Saw(m_Phase) - Saw(m_Phase < 0.5f ? m_Phase + 0.5f : m_Phase - 0.5f);
        // The sine's phase is swayed at three times its pitch. As the brightness dies away, a
        // plain sine is left.
        case Wave::Bell: return SineOfTurns(m_Phase + m_Brightness * SineOfTurns(3 * m_Phase));
        case Wave::Noise: return m_NoiseBand.Run(WhiteNoise()).band * m_Brightness;
        }
        return 0;
    }

    float Saw(float phase) const { return 2 * phase - 1 - SoftenJump(phase, m_Step); }

    float WhiteNoise() { return static_cast<float>(m_Noise()) / static_cast<float>(m_Noise.max()) * 2 - 1; }

    // Only a reference, so the track must outlive the oscillator.
    const Recipe::Track& m_Track;
    float m_Detune;
    float m_Phase = 0;
    float m_Step = 0;
    float m_Brightness = 0;
    Filter m_NoiseBand;
    Filter m_Lowpass;
    std::minstd_rand m_Noise;
};

// While the note is held `fall` is clamped to 1; squaring it makes the release drop quickly at
// first, to a quarter at half time. The tremolo swings between 0.3 and 1.
float Envelope(const Recipe::Track& track, const Recipe::Note& note, float time) {
    const float rise = std::min(time / track.attack, 1.0f);
    const float fall = std::clamp(1 - (time - note.duration) / track.release, 0.0f, 1.0f);
    const float decay = track.decay > 0 ? std::exp(-kDecayRate * time / track.decay) : 1;
    const float pulse = track.tremolo > 0 ? 0.65f + 0.35f * SineOfTurns(time * track.tremolo) : 1;
    return track.gain * rise * fall * fall * decay * pulse;
}

/// What is heard directly, and what is sent on to the echo and the room.
struct Buses {
    Waveform direct;
    Waveform send;
};

void AddNote(const Recipe::Track& track, const Recipe::Note& note, Buses& buses) {
    const size_t first = FramesIn(note.start);
    // Cut off at the end of the buffer. For a note that starts beyond it the loop does not run at
    // all.
    const size_t end = std::min(first + FramesIn(note.duration + track.release), buses.direct.size());
    // Panning only turns down the far ear: 0.5 gives left 0.5 and right 1.
    const SoundFrame pan{std::min(1 - track.pan, 1.0f), std::min(1 + track.pan, 1.0f)};
    // The ears are detuned in opposite directions, and their different seeds make noise sound
    // wide.
    Oscillator left(track, -track.detune, 2 * first + 1);
    Oscillator right(track, track.detune, 2 * first + 2);

    float gain = 0;
    for (size_t block = first; block < end; block += kBlock) {
        const float time = SecondsIn(block - first);
        const float progress = std::min(time / note.duration, 1.0f);
        // Glides by equal ratios: from 220 to 880 Hz, the middle is 440.
        const float pitch = note.pitch * std::pow(note.endPitch / note.pitch, progress);
        left.Tune(pitch, time, progress);
        right.Tune(pitch, time, progress);
        // Aims from the gain reached so far at the envelope's value at the end of the block, so
        // the gain has no steps and rounding errors do not pile up.
        const float slope = (Envelope(track, note, time + SecondsIn(kBlock)) - gain) / kBlock;
        for (size_t i = block; i < std::min(block + kBlock, end); ++i) {
            gain += slope;
            const SoundFrame frame{left.Next() * gain * pan.left, right.Next() * gain * pan.right};
            buses.direct[i] += frame;
            buses.send[i] += frame * track.wet;
        }
    }
}

/// Repeats that bounce from ear to ear.
void AddEcho(Buses& buses, size_t delay) {
    // Running forwards, this reads frames that already hold earlier echoes, so one pass makes the
    // whole series: 0.35, then about 0.12, and so on, swapping ears each time.
    for (size_t i = delay; i < buses.send.size(); ++i) {
        const SoundFrame earlier = buses.send[i - delay];
        const SoundFrame echo = SoundFrame{earlier.right + kAudibleFloor, earlier.left + kAudibleFloor} * kEchoFeedback;
        buses.send[i] += echo;
        buses.direct[i] += echo;
    }
}

/// Damped delay lines of unrelated lengths, each fed back into all the others.
void AddRoom(Buses& buses, float amount) {
    constexpr std::array<size_t, 8> kDelays = {1123, 1409, 1747, 2053, 2477, 2903, 3389, 3907};
    constexpr float kBrightness = 0.55f;
    constexpr float kReturn = 0.3f;
    const float feedback = 0.7f + 0.2f * amount;

    struct Line {
        std::vector<float> samples;
        size_t at = 0;
        float output = 0;
    };
    std::vector<Line> lines;
    for (const size_t delay : kDelays) lines.push_back({std::vector<float>(delay)});

    for (size_t i = 0; i < buses.send.size(); ++i) {
        // The sum must cover all the lines before any of them is written, hence the two inner
        // loops.
        float sum = kAudibleFloor;
        for (Line& line : lines) {
            // A one-pole low-pass: high tones fade faster with every trip round.
            line.output += (line.samples[line.at] - line.output) * kBrightness;
            sum += line.output;
        }
        auto ear = &SoundFrame::left;
        for (Line& line : lines) {
            buses.direct[i].*ear += line.output * amount * kReturn;
            // Taking a quarter of the sum from each of the eight outputs mixes the lines without
            // adding energy, so the feedback, at most 0.9 for an amount of 1, makes the room die
            // away.
            line.samples[line.at] = buses.send[i].*ear + (line.output - sum * 2 / kDelays.size()) * feedback;
            line.at = line.at + 1 == line.samples.size() ? 0 : line.at + 1;
            ear = ear == &SoundFrame::left ? &SoundFrame::right : &SoundFrame::left;
        }
    }
}

void FoldTail(Waveform& wave, size_t length) {
    // The modulo lets a tail longer than the loop wrap round several times: with a length of 100,
    // frame 250 lands on 50. `length` must not be 0.
    for (size_t i = length; i < wave.size(); ++i) wave[i % length] += wave[i];
    wave.resize(length);
}

void FadeOut(Waveform& wave) {
    // A sound shorter than 40 ms fades over its second half only.
    const size_t frames = std::min(FramesIn(kEndFade), wave.size() / 2);
    for (size_t i = 0; i < frames; ++i) {
        SoundFrame& frame = wave[wave.size() - 1 - i];
        frame = frame * (static_cast<float>(i) / static_cast<float>(frames));
    }
}

void Normalize(Waveform& wave, float level) {
    float peak = 0;
    for (const SoundFrame& frame : wave) peak = std::max({peak, std::abs(frame.left), std::abs(frame.right)});
    // Near silence becomes true silence; dividing by such a peak would blow up the tiny values
    // added in the feedback loops.
    const float gain = peak > 1e-6f ? level / peak : 0;
    for (SoundFrame& frame : wave) frame = frame * gain;
}

} // namespace

Waveform Synthesize(const Recipe& recipe) {
    // Even an empty recipe gets one frame, as folding and the mixer's wrap-around both divide by
    // the length.
    const size_t length = std::max<size_t>(FramesIn(recipe.length), 1);
    const size_t rendered = length + (recipe.loops ? FramesIn(kLoopTail) : 0);
    Buses buses{Waveform(rendered), Waveform(rendered)};
    for (const Recipe::Track& track : recipe.tracks) {
        for (const Recipe::Note& note : track.notes) AddNote(track, note, buses);
    }
    if (recipe.echo > 0) AddEcho(buses, FramesIn(recipe.echo));
    if (recipe.room > 0) AddRoom(buses, recipe.room);

    if (recipe.loops)
        FoldTail(buses.direct, length);
    else
        FadeOut(buses.direct);
    Normalize(buses.direct, recipe.level);
    // A member of a local is not moved by itself, so without this the waveform would be copied.
    return std::move(buses.direct);
}

} // namespace zen
