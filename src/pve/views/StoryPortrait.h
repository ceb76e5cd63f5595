#pragma once

#include "engine/scene/Node.h"

namespace zen {

class Anima2DControler;
class Image;
class Label;

/// The speaker portraits of the story, the dialogue and the cutscenes.
class StoryPortrait {
public:
    static constexpr char kBundle[] = "instancestory/head";

    /// Replaces whatever the holder shows by a copy of portrait `number`, at its origin and scale 1. Gives the
    /// portrait's talking animation, or empty; a missing portrait leaves the holder empty.
    static Ref<Anima2DControler> Place(const Ref<Node>& holder, int number);
    /// Places a copy of an asset of that bundle under the parent, at its origin and scale 1; empty when it is missing.
    static Ref<Node> PlaceAsset(const Ref<Node>& parent, const std::string& name, const std::string& bundle);
    /// The parts of the portrait panel that the dialogue and the cutscene share, below "panel/standardpanel".
    static void FindStandardPanel(const Ref<Node>& root, Ref<Node>& panel, Ref<Label>& title, Ref<Label>& text,
                                  Ref<Node>& head, Ref<Image>& ground);
};

} // namespace zen
