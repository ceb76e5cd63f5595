#pragma once

#include "engine/anim/Ease.h"
#include "engine/scene/Component.h"

namespace zen {

/// The keyframe clips of an Animator. The first is the one it begins with.
///
///     clip Drop 0.8 then Idle              name, length, and "loop" or the clip that follows
///       Chest pos 0: 0 300, 0.5 out-bounce: 0 0       node, property, keys; an ease leads up to its key
///       Glow Image.color 0: clear, 0.8: amber         any described field; what cannot be blended jumps
///       event 0.5 OnLanded                            a message to the animator's node; "OnStep(2)" has a number
///     clip Idle 2 loop
///       . scale 0: 1, 1: 1.05, 2: 1                   "." is the animator's own node
///       when isOpen Open                              leaves at once on a flag; "unless" is the opposite
///
/// A node's properties are pos, rot, scale, size and active. Lines end at a line break or ";"; "//" begins a comment.
struct ClipSet {
    struct Key {
        float time = 0;
        Ease ease = Ease::Linear;
        Value value;
    };

    struct Track {
        Value At(float time) const;

        std::string path;
        /// Null for a property of the node itself.
        const ComponentType* component = nullptr;
        Delegate<void(Entity&, const Value&)> set;
        List<Key> keys;
    };

    struct Event {
        float time = 0;
        std::string message;
        Value argument;
    };

    struct Exit {
        std::string flag;
        bool value = true;
        std::string clip;
    };

    struct Clip {
        std::string name;
        float length = 0;
        bool loops = false;
        std::string next;
        List<Track> tracks;
        List<Event> events;
        List<Exit> exits;
    };

    /// Throws, naming the line.
    static Ptr<ClipSet> Parse(std::string_view text);

    /// -1 if there is none.
    int IndexOf(std::string_view name) const;

    List<Clip> clips;
};

template <>
struct AssetLoader<ClipSet> {
    static constexpr std::string_view kExtensions[] = {".clips"};
    static Ptr<ClipSet> Load(const AssetFile& file) { return ClipSet::Parse(file.text); }
};

/// A template gives the path of a .clips file, or the clips themselves.
template <>
struct FieldParser<Ptr<ClipSet>> {
    static Ptr<ClipSet> Parse(std::string_view text);
};

} // namespace zen
