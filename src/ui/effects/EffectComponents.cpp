/*
 * Registers the components for effects, buttons, motion and small helpers through one function,
 * grouped by theme. A new component of this kind needs its header included above and its type
 * named in one of the lists.
 */
#include "ui/buttons/ButtonAppear.h"
#include "ui/buttons/ButtonColors.h"
#include "ui/buttons/ButtonTransition.h"
#include "ui/buttons/TButton.h"
#include "ui/effects/AnimatedTextures.h"
#include "ui/effects/AnimatorCall.h"
#include "ui/effects/BrightnessControler.h"
#include "ui/effects/EffectLive.h"
#include "ui/effects/HideUIEffct.h"
#include "ui/effects/UIDisappear.h"
#include "ui/effects/UIEffect.h"
#include "ui/helpers/MeshHelpers.h"
#include "ui/helpers/ShowFPS.h"
#include "ui/motion/CameraHelpers.h"
#include "ui/motion/FaceCamera.h"
#include "ui/motion/Spinners.h"

namespace zen {

void RegisterEffectComponents() {
    // DestroyEff has no header of its own; it comes with EffectLive.h.
    RegisterComponents<UIEffect, UIDisappear, EffectLive, DestroyEff, HideUIEffct, BrightnessControler>();
    // Anima2DControler comes with AnimatorCall.h and has no Describe, so its m_Play starts out
    // false.
    RegisterComponents<AnimatorCall, Anima2DControler, AnimatedTextures>();
    RegisterComponents<TButton, ButtonTransition, ChangeButtonColorUtil, ChangeButtonTextColorUtil, ChangeColorUtil>();
    RegisterComponents<ButtonAppearControler, ButtonAppearEffect, ShowButtonAnimator>();
    RegisterComponents<SelfSpin, Rotate, AutoRotateInZ, _Turn_DS_L04, FaceCamera>();
    RegisterComponents<ShakeCamera, CopyCam, SetCamSize, SunFlare, MouseFollower>();
    RegisterComponents<ShowFPS, SaturationControl, AutoCombine, PointerTransition>();
}

} // namespace zen
