#pragma once

#include <string_view>
#include <vector>

namespace zen {

/// A sound or a piece of music as its text describes it (docs/sound.md). Times are seconds, pitches hertz.
struct Recipe {
    enum class Wave { Sine, Triangle, Saw, Square, Bell, Noise };

    struct Note {
        float start;
        float duration; ///< Until it is released.
        float pitch;
        float endPitch; ///< Where it has glided to by then.
    };

    /// One instrument and what it plays.
    struct Track {
        Wave wave = Wave::Sine;
        float gain = 1;
        float attack = 0.004f;
        float decay = 0; ///< The time in which a held note dies away; 0 if it lasts.
        float release = 0.05f;
        float detune = 0;  ///< Cents by which the two ears' pitches lie off the note.
        float lowpass = 0; ///< Cut-off; 0 for none.
        float sweep = 1;   ///< What the cut-off has been multiplied by when a note ends.
        float tremolo = 0; ///< Pulses a second.
        float pan = 0;
        float wet = 1; ///< How much of it reaches the echo and the room.
        std::vector<Note> notes;
    };

    /// Throws an `Error` that names the faulty line.
    static Recipe Parse(std::string_view text);

    float length = 0;
    float level = 0.4f; ///< The loudest sample.
    float room = 0;     ///< Amount of reverberation.
    float echo = 0;     ///< Time between echoes; 0 for none.
    bool loops = false; ///< What rings on past the end is heard at the start.
    std::vector<Track> tracks;
};

} // namespace zen
