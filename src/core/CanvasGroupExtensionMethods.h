#pragma once

#include "engine/anim/Tween.h"
#include "engine/ui/FadeGroup.h"

namespace zen {

/// Shows and hides a fade group by its opacity. With `bChangeInteractable` it takes the pointer only while it is shown.
/// A group that is missing, or already has that opacity, is left alone.
class CanvasGroupExtensionMethods {
public:
    /// At once. Whether anything changed.
    static bool SetActive(const Ref<FadeGroup>& group, bool bActive, bool bChangeInteractable = true);
    /// By a fade, which is empty if there is nothing to do. A duration of 0 is the usual one.
    static Tween SetTweenActive(const Ref<FadeGroup>& group, bool bActive, bool bChangeInteractable = true,
                                float fDuration = 0);
};

} // namespace zen
