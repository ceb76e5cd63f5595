/*
 * Loads assets by name and bundle and sets copies of them into a view: Place empties the holder
 * and builds on PlaceAsset, while FindStandardPanel only looks up parts that the layout already
 * has.
 */
#include "pve/views/StoryPortrait.h"

#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "startup/ABLoader.h"
#include "ui/effects/AnimatorCall.h"
#include "ui/view/PartHelpers.h"

namespace zen {

Ref<Anima2DControler> StoryPortrait::Place(const Ref<Node>& holder, int number) {
    if (!holder) return {};
    // Cleared before loading, so a number without an asset does not leave the previous speaker on
    // show.
    holder->DestroyChildren();
    // Number 7 asks kBundle for "InstanceStoryHead_7".
    const Ref<Node> head = PlaceAsset(holder, "InstanceStoryHead_" + std::to_string(number), kBundle);
    return head ? head->GetComponentInChildren<Anima2DControler>() : Ref<Anima2DControler>();
}

Ref<Node> StoryPortrait::PlaceAsset(const Ref<Node>& parent, const std::string& name, const std::string& bundle) {
    if (!parent) return {};
    const Ptr<Template> asset = ABLoader::loadAsset<Template>(name, bundle);
    if (!asset) return {};
    const Ref<Node> placed = asset->Instantiate(parent);
    placed->SetLocalPosition(Vec3(0));
    placed->SetLocalScale(1);
    return placed;
}

void StoryPortrait::FindStandardPanel(const Ref<Node>& root, Ref<Node>& panel, Ref<Label>& title, Ref<Label>& text,
                                      Ref<Node>& head, Ref<Image>& ground) {
    // The root is used directly here, so callers must pass a node.
    panel = root->Find("panel/standardpanel");
    title = view_parts::Part<Label>(root, "panel/standardpanel/content/tittlelb");
    text = view_parts::Part<Label>(root, "panel/standardpanel/content/deslb");
    head = root->Find("panel/standardpanel/headpanel");
    ground = view_parts::Part<Image>(root, "panel/standardpanel/content");
}

} // namespace zen
