/*
 * Shows two hint panels in turn with the hand animation that belongs to the second. Each panel
 * switches on its blockOtherUI child after a delay. In the second, the hand's aniEnd handler calls
 * ShowText on the component at the root, and ShowText starts that delay. A tap on the second panel
 * stores the preference and tells the design view before the panel destroys itself.
 */
#include "tutorial/views/DesignTutoView.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "ships/design/ShipDesignView.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/SoundSlots.h"
#include "ui/widgets/UISlideUtil.h"

namespace zen {
namespace {

constexpr char kBlock[] = "blockOtherUI";
constexpr char kDesignView[] = "ShipDesignView(Clone)";
/// The hand stops at its second end.
constexpr int kLastMotion = 1;

void ShowBlock(const Node& root) {
    if (const Ref<Node> block = root.Find(kBlock)) block->SetActive(true);
}

} // namespace

void DesignTutoView_1::Describe(Type<DesignTutoView_1>& type) {
    type.Handler("OnClick", &DesignTutoView_1::OnClick).Handler("refreshView", &DesignTutoView_1::refreshView);
}

Ref<DesignTutoView_1> DesignTutoView_1::create() { return Instantiate<DesignTutoView_1>(kTemplate); }

void DesignTutoView_1::OnStart() { Reschedule(kBlockDelay, &DesignTutoView_1::refreshView); }

void DesignTutoView_1::refreshView() { ShowBlock(*GetNode()); }

void DesignTutoView_1::OnClick() { GetNode()->Destroy(); }

void DesignTutoView_2::Describe(Type<DesignTutoView_2>& type) {
    type.Field("effObj", &DesignTutoView_2::effObj)
        .Field("textObj", &DesignTutoView_2::textObj)
        .Field("textUISlideUtil", &DesignTutoView_2::textUISlideUtil)
        .Handler("OnClick", &DesignTutoView_2::OnClick)
        .Handler("refreshView", &DesignTutoView_2::refreshView);
}

Ref<DesignTutoView_2> DesignTutoView_2::create() { return Instantiate<DesignTutoView_2>(kTemplate); }

void DesignTutoView_2::refreshView() { ShowBlock(*GetNode()); }

void DesignTutoView_2::ShowText() {
    textObj->SetActive(true);
    if (SoundManager::HasInstance()) SoundManager::PlaySound(&SoundSlots::m_Side_Menu_in);
    textUISlideUtil->Show();
    // The delay counts from the moment the text appears, so the block follows the text and not the
    // opening of the panel.
    Reschedule(DesignTutoView_1::kBlockDelay, &DesignTutoView_2::refreshView);
}

void DesignTutoView_2::OnClick() {
    if (Preferences::GetInt(kPreference) == 0) Preferences::SetInt(kPreference, 1);
    if (const Ref<Node> design = Scene::Find(kDesignView)) {
        // Without an open design view nobody is told, but the preference is stored and the panel
        // still goes.
        if (const auto view = design->GetComponent<ShipDesignView>()) view->closeDesignTuto();
    }
    GetNode()->Destroy();
}

void DesignTutoDragHandle::Describe(Type<DesignTutoDragHandle>& type) {
    type.Handler("aniEnd", &DesignTutoDragHandle::aniEnd);
}

void DesignTutoDragHandle::aniEnd() {
    // The test comes before the increment: the first end sees 0 and only counts, the second sees 1
    // and brings the text. Later counts no longer match.
    if (aniIndex == kLastMotion) {
        if (const auto animator = GetComponent<Animator>()) animator->SetSpeed(0);
        GetNode()->SetActive(false);
        if (const auto hint = GetNode()->Root()->GetComponent<DesignTutoView_2>()) hint->ShowText();
    }
    ++aniIndex;
}

} // namespace zen
