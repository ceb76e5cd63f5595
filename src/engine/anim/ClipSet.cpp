/*
 * Turns the text of clips into a ClipSet and works out a track's value at a given time. Parse cuts
 * the text into statements and hands each to ParseLine, which begins a clip or adds to the last
 * one begun, so the order of statements matters. For a track, Connect pairs a parser with a
 * setter: the parser turns each key into a Value here, and the Animator later passes what At
 * returns to the setter.
 */
#include "engine/anim/ClipSet.h"

namespace zen {
namespace {

using Parser = Value (*)(std::string_view);

// The setter unpacks the very type that its parser packs; change one and the other must follow.
struct NodeProperty {
    std::string_view name;
    Parser parse;
    void (*set)(Node&, const Value&);
};

Value ParsePosition(std::string_view text) { return Share(Vec3(detail::ParseVectorField(text, 2, 3, false))); }

Value ParseVector(std::string_view text) { return Share(FieldParser<Vec3>::Parse(text)); }

void SetPosition(Node& node, const Value& position) {
    Placement placement = node.GetPlacement();
    placement.position = position.To<Vec3>();
    // Only the position is replaced, and a node already there is not written to.
    if (placement.position != node.GetPlacement().position) node.SetPlacement(placement);
}

constexpr NodeProperty kNodeProperties[] = {
    {"pos", &ParsePosition, &SetPosition},
    {"rot", &ParseVector, [](Node& node, const Value& angles) { node.SetLocalEuler(angles.To<Vec3>()); }},
    {"scale", &ParseVector, [](Node& node, const Value& scale) { node.SetLocalScale(scale.To<Vec3>()); }},
    {"size", &ParsePosition, [](Node& node, const Value& size) { node.SetSizeDelta(size.To<Vec3>()); }},
    {"active", [](std::string_view text) { return Value(detail::ParseBoolField(text)); },
     [](Node& node, const Value& active) { node.SetActive(active.As<bool>()); }},
};

/// Sets up where the track writes, and returns how its values are read.
Parser Connect(ClipSet::Track& track, const std::string& property) {
    for (const NodeProperty& known : kNodeProperties) {
        if (known.name != property) continue;
        track.set = [set = known.set](Entity& node, const Value& value) { set(static_cast<Node&>(node), value); };
        return known.parse;
    }
    // "Image.color" gives the component Image and its field color. A name without exactly one dot
    // ends in the failure below, as does a field that has no parser.
    const List<std::string> names = Split(property, '.');
    track.component = names.Count() == 2 ? ComponentType::Find(names[0]) : nullptr;
    const detail::FieldInfo* field = track.component ? track.component->FindField(names[1]) : nullptr;
    if (!field || !field->kind.parse) Fail("{} is no property that a clip can set", property);
    track.set = [field](Entity& component, const Value& value) {
        field->set(static_cast<Component&>(component), value);
    };
    return field->kind.parse;
}

// The words after the property are joined again and cut at commas. "0.5 out-bounce: 0 0" then
// gives the time 0.5, the ease out-bounce and the value "0 0"; without an ease it is linear. A
// value can hold neither a comma nor a colon.
ClipSet::Track ParseTrack(const List<std::string>& words) {
    ClipSet::Track track{.path = words[0] == "." ? "" : words[0]};
    const Parser parse = Connect(track, words[1]);
    for (const std::string& key : Split(Join(words.Slice(2, words.Count()), " "), ',')) {
        const List<std::string> halves = Split(key, ':');
        const List<std::string> timing = Words(halves[0]);
        if (halves.Count() != 2 || timing.Empty()) Fail("\"{}\" should be \"time: value\"", key);
        track.keys.Add({detail::ParseFloatField(timing[0]), FieldParser<Ease>::Parse(timing.GetOr(1, "linear")),
                        parse(Trim(halves[1]))});
    }
    // At looks for the first later key, so it needs them in order of time.
    track.keys.SortBy(&ClipSet::Key::time);
    return track;
}

// "OnStep(2)" loses its closing bracket and splits into OnStep and 2, which is passed as a number.
// An argument that is no integer is passed as text.
ClipSet::Event ParseEvent(const List<std::string>& words) {
    const List<std::string> call = Split(Replace(words[2], ")", ""), '(');
    ClipSet::Event event{detail::ParseFloatField(words[1]), call[0]};
    if (const std::string argument = call.GetOr(1); !argument.empty()) {
        event.argument = ParseInt(argument) ? Value(*ParseInt(argument)) : Value(argument);
    }
    return event;
}

void ParseLine(List<ClipSet::Clip>& clips, const List<std::string>& words) {
    if (words.Count() < 3) Fail("too few words");
    if (words[0] == "clip") {
        // In "clip Drop 0.8 then Idle" the fourth word is not "loop", and the fifth names the clip
        // that follows.
        clips.Add({words[1], detail::ParseFloatField(words[2]), words.GetOr(3) == "loop", words.GetOr(4)});
        // The Animator takes a length of 0 to mean that it has no clip, and divides by the length
        // in a loop.
        if (clips.Last().length <= 0) Fail("a clip must take some time");
    } else if (clips.Empty()) {
        Fail("no clip has begun");
    } else if (words[0] == "event") {
        clips.Last().events.Add(ParseEvent(words));
        // The Animator walks through the events by number and stops at the first that is not yet
        // due, so they must be in order.
        clips.Last().events.SortBy(&ClipSet::Event::time);
    } else if (words[0] == "when" || words[0] == "unless") {
        clips.Last().exits.Add({words[1], words[0] == "when", words[2]});
    } else {
        // Any other first word is a node's path, so a path cannot be just "clip", "event", "when"
        // or "unless".
        clips.Last().tracks.Add(ParseTrack(words));
    }
}

// Looks at the type of `from` alone: both keys of a track come from the same parser. For another
// type it leaves `blended` as it was.
template <class T>
bool TryBlend(const Value& from, const Value& to, float t, Value& blended) {
    if (!from.Is<T>()) return false;
    blended = detail::Carrier<T>::Pack(LerpUnclamped(from.To<T>(), to.To<T>(), t));
    return true;
}

} // namespace

// Holds the first value before the first key and the last value after the last; there must be at
// least one key. With scale keys 0: 1, 1: 1.05 and 2: 1, time 1.5 lies halfway from the second to
// the third and gives 1.025.
Value ClipSet::Track::At(float time) const {
    const int next = keys.FindIndex([time](const Key& key) { return key.time > time; });
    if (next <= 0) return next == 0 ? keys.First().value : keys.Last().value;

    const Key& from = keys[next - 1];
    const Key& to = keys[next];
    const float t = Eased(to.ease, InverseLerp(from.time, to.time, time));
    // What no TryBlend below takes keeps the earlier key's value until the next key is reached.
    Value value = from.value;
    TryBlend<float>(from.value, to.value, t, value) || TryBlend<Vec3>(from.value, to.value, t, value) ||
        TryBlend<Color>(from.value, to.value, t, value) || TryBlend<Vec2>(from.value, to.value, t, value);
    return value;
}

Ptr<ClipSet> ClipSet::Parse(std::string_view text) {
    ClipSet set;
    for (const std::string& line : Split(text, '\n')) {
        // The comment is cut off first, so a ";" within it begins no statement.
        for (const std::string& statement : Split(Split(line, "//")[0], ';')) {
            try {
                if (const List<std::string> words = Words(statement); !words.Empty()) ParseLine(set.clips, words);
            } catch (const Error& error) {
                Fail("\"{}\": {}", Trim(statement), error.what());
            }
        }
    }
    // Checked only after all lines are read, since a clip may lead to one that is written further
    // down.
    for (const Clip& clip : set.clips) {
        List<std::string> named = clip.exits.Map(&Exit::clip);
        if (!clip.next.empty()) named.Add(clip.next);
        for (const std::string& name : named) {
            if (set.IndexOf(name) < 0) Fail("there is no clip {}", name);
        }
    }
    return Share(std::move(set));
}

int ClipSet::IndexOf(std::string_view name) const {
    return clips.FindIndex([name](const Clip& clip) { return clip.name == name; });
}

Ptr<ClipSet> FieldParser<Ptr<ClipSet>>::Parse(std::string_view text) {
    // A clip takes at least three words, so a single word can only be a path. Empty text gives a
    // set without clips.
    if (Words(text).Count() != 1) return ClipSet::Parse(text);
    if (Ptr<ClipSet> stored = Resources::Load<ClipSet>(text)) return stored;
    Fail("there are no clips \"{}\"", text);
}

} // namespace zen
