/*
 * Shows or hides a FadeGroup at once or by a tween, optionally switching its touch flags along
 * with it.
 */
#include "core/CanvasGroupExtensionMethods.h"

namespace zen {
namespace {

constexpr float kUsualFadeSeconds = 0.6f;

// False for an empty group or one already at its goal, whose touch flags then stay untouched too.
// An alpha of 0.5 needs a change either way.
bool NeedsChange(const Ref<FadeGroup>& group, bool active) {
    return group && (active ? group->Alpha() < 1 : group->Alpha() > 0);
}

void SetTouchable(FadeGroup& group, bool touchable) {
    group.SetBlocksPointer(touchable);
    group.SetInteractable(touchable);
}

} // namespace

bool CanvasGroupExtensionMethods::SetActive(const Ref<FadeGroup>& group, bool bActive, bool bChangeInteractable) {
    if (!NeedsChange(group, bActive)) return false;
    group->SetAlpha(bActive ? 1 : 0);
    if (bChangeInteractable) SetTouchable(*group, bActive);
    return true;
}

Tween CanvasGroupExtensionMethods::SetTweenActive(const Ref<FadeGroup>& group, bool bActive, bool bChangeInteractable,
                                                  float fDuration) {
    if (!NeedsChange(group, bActive)) return {};
    const Tween fade = Tween::Fade(group, bActive ? 1 : 0, fDuration == 0 ? kUsualFadeSeconds : fDuration);
    if (!bChangeInteractable) return fade;
    // Touch comes on only once the group is fully shown, but goes off before hiding begins.
    if (bActive) return fade.OnComplete([group] { SetTouchable(*group, true); });
    SetTouchable(*group, false);
    return fade;
}

} // namespace zen
