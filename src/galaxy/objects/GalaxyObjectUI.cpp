/*
 * Passes a tap on a label to the map object it belongs to. The target is found once, at creation,
 * by climbing the parents; it has to be stored then, as the label later leaves that branch. A
 * click looks at all labels under the pointer, so the label that received it is not necessarily
 * the one that answers.
 */
#include "galaxy/objects/GalaxyObjectUI.h"

#include "engine/input/Input.h"
#include "engine/ui/HitTest.h"
#include "galaxy/fleet/GalaxyObjectArmy.h"
#include "galaxy/scene/GalaxyObjectBase.h"
#include "tutorial/idle/IdletutoManager.h"
#include "ui/camera/GlobalCanvas.h"

namespace zen {

void GalaxyObjectUI::OnCreate() {
    Control::OnCreate();
    SetLook(Look::None);
    // The label still hangs below its object here; it moves to the overlay canvas when the object starts.
    for (Ref<Node> at = GetNode()->Parent(); at; at = at->Parent()) {
        if (at->GetComponent<GalaxyObjectBase>() || at->GetComponent<GalaxyObjectArmy>()) {
            m_Target = at;
            break;
        }
    }
}

void GalaxyObjectUI::onClick() {
    const Vec2 pointer = Input::PointerPosition();
    List<Ref<GalaxyObjectUI>> labels;
    for (const Ref<Node>& hit : HitTest::All(pointer)) {
        const Ref<GalaxyObjectUI> label = hit->GetComponentInParent<GalaxyObjectUI>();
        // Several parts of one label can be hit at once, so each label is taken once; labels
        // without a target are passed over.
        if (label && label->target() && !labels.Contains(label)) labels.Add(label);
    }
    if (labels.Empty()) return;
    const Ref<GlobalCanvas> canvas = GlobalCanvas::GetInstance();
    const Ref<Camera> eye = canvas ? canvas->camera() : Camera::Main();
    const auto away = [&](const Ref<GalaxyObjectUI>& label) {
        // Without a camera all distances are 0 and no label is preferred.
        return eye ? glm::distance(pointer, Vec2(eye->WorldToScreenPoint(label->GetNode()->Position()))) : 0.0f;
    };
    labels.Sort([&](const Ref<GalaxyObjectUI>& a, const Ref<GalaxyObjectUI>& b) { return away(a) < away(b); });
    const Ref<Node> target = labels[0]->target();
    if (const auto object = target->GetComponent<GalaxyObjectBase>()) {
        object->onClick();
    } else if (const auto army = target->GetComponent<GalaxyObjectArmy>()) {
        army->onClick();
    } else {
        return;
    }
    IdletutoManager::DropGuidePointer();
}

} // namespace zen
