/*
 * Turns the text of a sound into a checked Recipe. The text is first grouped into statements, each
 * of which is read as a setting or a track, and at the end the total length is worked out from the
 * notes if none was given. Tempo is kept as the length of a beat and applied as lines are read, so
 * it affects only the lines after it. Faults are thrown from wherever they are found, and those in
 * a statement gain its line number on the way out.
 */
#include "engine/audio/Recipe.h"

#include "base/Error.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>

namespace zen {
namespace {

using Words = std::span<const std::string_view>;
using Track = Recipe::Track;

// A bound in seconds for the finished recipe, but in beats for `at`, `step`, `length` and `loop`.
constexpr float kLongest = 300;
constexpr size_t kMostNotes = 10'000;
constexpr float kLowestPitch = 10;
constexpr float kHighestPitch = 16'000;
constexpr float kSecondsPerMinute = 60;
constexpr float kRoomTail = 2; // Seconds that a full room rings on.
constexpr float kAudibleEchoes = 3;

constexpr std::pair<std::string_view, Recipe::Wave> kWaves[] = {
    {"sine", Recipe::Wave::Sine},     {"triangle", Recipe::Wave::Triangle}, {"saw", Recipe::Wave::Saw},
    {"square", Recipe::Wave::Square}, {"bell", Recipe::Wave::Bell},         {"noise", Recipe::Wave::Noise},
};

struct TrackOption {
    std::string_view name;
    float Track::*field;
    float least;
    float most;
};

// Attack and release may not be 0 because the envelope divides by them.
constexpr TrackOption kTrackOptions[] = {
    {"gain", &Track::gain, 0, 10},        {"attack", &Track::attack, 0.001f, 30},
    {"decay", &Track::decay, 0, 30},      {"release", &Track::release, 0.001f, 30},
    {"detune", &Track::detune, 0, 100},   {"lowpass", &Track::lowpass, 0, kHighestPitch},
    {"sweep", &Track::sweep, 0.01f, 100}, {"tremolo", &Track::tremolo, 0, 100},
    {"pan", &Track::pan, -1, 1},          {"wet", &Track::wet, 0, 1},
};

/// When a track's steps fall, in beats.
struct Rhythm {
    float at = 0;
    float step = 1;
    float repeat = 1;
};

// The parts are views into `text`, which must outlive them. A run of separators counts as one, so
// no part is ever empty.
std::vector<std::string_view> SplitOn(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> parts;
    for (size_t at = text.find_first_not_of(separators); at != text.npos;) {
        const size_t end = std::min(text.find_first_of(separators, at), text.size());
        parts.push_back(text.substr(at, end - at));
        at = text.find_first_not_of(separators, end);
    }
    return parts;
}

float ReadNumber(std::string_view word, float least, float most) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "12x" is refused. The range test is negated so that NaN,
    // which fails every comparison, is refused too.
    if (error != std::errc() || end != word.data() + word.size() || !(value >= least && value <= most))
        Fail("\"{}\" is not a number from {} to {}", word, least, most);
    return value;
}

/// "440", or a note such as "A4", "F#3" or "Bb2".
float ReadPitch(std::string_view word) {
    // A letter's index is its semitone above C, with spaces for the black keys: F is 5 and A is 9.
    constexpr std::string_view kScale = "C D EF G A B";
    constexpr float kConcertPitch = 440;
    constexpr float kConcertKey = 57; // Semitones from C0 up to A4.
    const size_t letter = word.empty() ? kScale.npos : kScale.find(word[0]);
    if (letter == kScale.npos) return ReadNumber(word, kLowestPitch, kHighestPitch);
    word.remove_prefix(1);
    // 1 for a sharp, -1 for a flat, 0 for neither.
    const int accidental = word.starts_with('#') - word.starts_with('b');
    const float octave = ReadNumber(word.substr(accidental != 0), 0, 8);
    const float key = octave * 12 + static_cast<float>(static_cast<int>(letter) + accidental);
    // "Bb2" has the key 2 * 12 + 11 - 1 = 34, which is 23 semitones below A4 and gives about 116.5
    // Hz.
    return kConcertPitch * std::exp2((key - kConcertKey) / 12);
}

Recipe::Note ReadNote(std::string_view word, float start, float duration) {
    // "C4>G4" glides from one pitch to the other. Without an arrow the first substr takes the
    // whole word, and the note ends on the pitch it began with.
    const size_t arrow = word.find('>');
    const float pitch = ReadPitch(word.substr(0, arrow));
    return {start, duration, pitch, arrow == word.npos ? pitch : ReadPitch(word.substr(arrow + 1))};
}

void ReadOption(std::string_view word, Track& track, Rhythm& rhythm) {
    const auto parts = SplitOn(word, "=");
    if (parts.size() != 2) Fail("\"{}\" is not name=value", word);
    const auto* option = std::ranges::find(kTrackOptions, parts[0], &TrackOption::name);
    if (option != std::end(kTrackOptions))
        track.*option->field = ReadNumber(parts[1], option->least, option->most);
    else if (parts[0] == "at")
        rhythm.at = ReadNumber(parts[1], 0, kLongest);
    else if (parts[0] == "step")
        rhythm.step = ReadNumber(parts[1], 0.001f, kLongest);
    else if (parts[0] == "repeat")
        rhythm.repeat = ReadNumber(parts[1], 1, 1000);
    else
        Fail("there is no option \"{}\"", parts[0]);
}

// Gathers the recipe statement by statement. Until a tempo is set a beat lasts one second, so
// beats and seconds are the same.
class RecipeReader {
public:
    // `words` must not be empty; SplitStatements makes no statement without a word.
    void ReadLine(Words words) {
        const auto* wave = std::ranges::find(kWaves, words[0], [](const auto& entry) { return entry.first; });
        if (wave != std::end(kWaves))
            ReadTrack(wave->second, words.subspan(1));
        else if (words.size() == 2)
            ReadSetting(words[0], words[1]);
        else
            Fail("\"{}\" begins neither a track nor a setting", words[0]);
    }

    Recipe Finish() {
        if (m_End == 0) Fail("the recipe has no notes");
        // Leaves time for the ringing after the last release. Notes that end at 10 s with a room
        // of 0.5 and an echo of 0.4 s give 10 + max(1, 1.2) = 11.2 s.
        if (m_Recipe.length == 0)
            m_Recipe.length = m_End + std::max(m_Recipe.room * kRoomTail, m_Recipe.echo * kAudibleEchoes);
        if (std::max(m_Recipe.length, m_End) > kLongest) Fail("the recipe is longer than {} seconds", kLongest);
        // Empties the reader, so this can be called only once.
        return std::move(m_Recipe);
    }

private:
    void ReadSetting(std::string_view name, std::string_view value) {
        if (name == "tempo") {
            m_Beat = kSecondsPerMinute / ReadNumber(value, 20, 400);
        } else if (name == "length" || name == "loop") {
            // Both names set the same length, and the later line decides whether the sound loops.
            m_Recipe.length = ReadNumber(value, 0.01f, kLongest) * m_Beat;
            m_Recipe.loops = name == "loop";
        } else if (name == "level") {
            m_Recipe.level = ReadNumber(value, 0, 1);
        } else if (name == "room") {
            m_Recipe.room = ReadNumber(value, 0, 1);
        } else if (name == "echo") {
            m_Recipe.echo = ReadNumber(value, 0.01f, 4) * m_Beat;
        } else {
            Fail("there is no setting \"{}\"", name);
        }
    }

    void ReadTrack(Recipe::Wave wave, Words words) {
        const auto colon = std::ranges::find(words, ":");
        if (colon == words.end()) Fail("a track needs \" : \" before its notes");
        Track& track = m_Recipe.tracks.emplace_back();
        track.wave = wave;
        Rhythm rhythm;
        // All options come before any step is read, because the steps' times depend on the rhythm.
        for (const std::string_view word : Words(words.begin(), colon)) ReadOption(word, track, rhythm);

        const Words steps(colon + 1, words.end());
        const float step = rhythm.step * m_Beat;
        // Each round's start is worked out afresh instead of being summed up. With 8 steps of 0.5
        // s, round 2 begins 16 * 0.5 = 8 s after the first. A fraction in `repeat` is dropped.
        for (int round = 0; round < static_cast<int>(rhythm.repeat); ++round)
            ReadSteps(steps, rhythm.at * m_Beat + static_cast<float>(round * steps.size()) * step, step, track);
        for (const Recipe::Note& note : track.notes)
            m_End = std::max(m_End, note.start + note.duration + track.release);
    }

    // "-" holds what is sounding for another step, "." is a rest and "+" joins the notes of a
    // chord. With steps of 0.5 s, "A4+C5 - . E4" gives two notes of 1 s, silence until 1.5 s, then
    // E4.
    void ReadSteps(Words steps, float start, float step, Track& track) {
        // Starts behind the notes of earlier rounds, so a "-" that opens a round lengthens none of
        // them.
        size_t firstSounding = track.notes.size();
        for (const std::string_view word : steps) {
            if (word == "-") {
                for (Recipe::Note& held : std::span(track.notes).subspan(firstSounding)) held.duration += step;
            } else {
                // After a rest nothing lies beyond this index, so a following "-" only lets time
                // pass.
                firstSounding = track.notes.size();
                for (const std::string_view note : SplitOn(word == "." ? "" : word, "+"))
                    track.notes.push_back(ReadNote(note, start, step));
            }
            start += step;
            // Checked at every step, so that a large repeat count fails early instead of filling
            // memory first.
            if (track.notes.size() > kMostNotes) Fail("a track has more than {} notes", kMostNotes);
        }
    }

    Recipe m_Recipe;
    float m_Beat = 1;
    float m_End = 0;
};

/// A line with the indented lines that continue it.
struct Statement {
    size_t line;
    std::vector<std::string_view> words;
};

std::vector<Statement> SplitStatements(std::string_view text) {
    std::vector<Statement> statements;
    for (size_t number = 1; !text.empty(); ++number) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // The newline goes too; the last line may have none.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        // "|" counts as a blank, so bar lines can be drawn between notes.
        const auto words = SplitOn(line, " \t\r|");
        // Only a "#" that begins the line's first word makes a comment, which leaves notes such as
        // "F#3" alone.
        if (words.empty() || words[0].starts_with('#')) continue;
        if (statements.empty() || !line.starts_with(' ')) statements.push_back({number, {}});
        std::ranges::copy(words, std::back_inserter(statements.back().words));
    }
    return statements;
}

} // namespace

Recipe Recipe::Parse(std::string_view text) {
    RecipeReader reader;
    for (const Statement& statement : SplitStatements(text)) {
        try {
            reader.ReadLine(statement.words);
        } catch (const Error& error) {
            // A fault in a continuation line is reported under the line where its statement began.
            Fail("line {}: {}", statement.line, error.what());
        }
    }
    return reader.Finish();
}

} // namespace zen
