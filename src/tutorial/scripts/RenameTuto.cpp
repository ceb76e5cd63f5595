/*
 * Guides the player through a rename, from the main menu's button through the list with the
 * name-change item to the name field and the confirm button. The checks run from the last step to
 * the first and stop at the first that returns true, so the furthest point reached gets the
 * pointer; if none fits, the step becomes 0.
 */
#include "tutorial/scripts/RenameTuto.h"

#include "engine/ui/Control.h"
#include "items/bag/ItemRender.h"
#include "items/bag/ItemVO.h"
#include "tutorial/scripts/TutoSteps.h"

namespace zen {
namespace {

using namespace TutoSteps;

constexpr Vec3 kMenuButtonOffset{0, -42.5f, 0};
constexpr Vec3 kRowButtonOffset{0, 20, 0};
constexpr Vec3 kFieldOffset{0, -20, 0};
constexpr Vec3 kConfirmOffset{0, -35, 0};

} // namespace

void Tuto20::Describe(Type<Tuto20>& type) { type.Handler("closeThisTuto", &Tuto20::closeThisTuto); }

Tuto20::Tuto20() { tutoID = 20; }

void Tuto20::checkStepStart() {
    using Check = bool (Tuto20::*)();
    static constexpr Check kChecks[] = {&Tuto20::checkStep5, &Tuto20::checkStep4, &Tuto20::checkStep3,
                                        &Tuto20::checkStep2, &Tuto20::checkStep1};
    for (const Check check : kChecks) {
        if ((this->*check)()) return;
    }
    SetcurrentStep(0);
}

// A confirm button that cannot be pressed does not count, so the pointer stays on the field of
// step 4 until it can.
bool Tuto20::checkStep5() {
    const Ref<Node> button = Found(step5Path);
    const auto control = button ? button->GetComponent<Control>() : Ref<Control>();
    if (!control || !control->Interactable()) return false;
    SetcurrentStep(5);
    highLightObj(button, kConfirmOffset);
    return true;
}

bool Tuto20::checkStep4() { return PointStep(4, Found(step4Path), kFieldOffset); }

bool Tuto20::checkStep3() {
    const Ref<Node> list = Found(step3Path);
    if (!list || list->ChildCount() == 0) return false;
    for (const Ptr<Node>& row : list->Children()) {
        const auto item = row->GetComponent<ItemRender>();
        // Rows without an item renderer or with no item yet are skipped, so a half-filled list is
        // no problem.
        if (!item || !item->Item() || item->Item()->ID != kNameChangeItem) continue;
        const Ref<Node> button = row->Find(step3BtnPath);
        // The right row without its button ends the search, and step 2 gets its turn.
        if (!button) return false;
        SetcurrentStep(3);
        highLightObj(button, kRowButtonOffset);
        return true;
    }
    return false;
}

bool Tuto20::checkStep2() { return PointStep(2, Found(step2Path)); }

bool Tuto20::checkStep1() {
    const Ref<Node> button = Found(step1Path);
    if (!button) return false;
    highLightObj(button, kMenuButtonOffset);
    SetcurrentStep(1);
    return true;
}

} // namespace zen
