/*
 * Registers the tutorial's component types in five groups: unlocks, help, idle guide, scene
 * helpers, and the manager with its views and lessons. The function does nothing but hand type
 * lists to RegisterComponents, so a new tutorial component needs its header above and its name in
 * one of the lists. Registering a lesson does not place it; TutoManager does that from a table of
 * its own.
 */
#include "tutorial/TutoManager.h"
#include "tutorial/help/HelpSystemManager.h"
#include "tutorial/help/HelpSystemView.h"
#include "tutorial/idle/IdleGuide.h"
#include "tutorial/idle/IdletutoBtn.h"
#include "tutorial/idle/IdletutoView.h"
#include "tutorial/scene/TutoCanvas.h"
#include "tutorial/scene/TutoEffect.h"
#include "tutorial/scene/TutoEffectUtil.h"
#include "tutorial/scene/TutoIndicator.h"
#include "tutorial/scene/TutoMoveToRender.h"
#include "tutorial/scripts/AccountTuto.h"
#include "tutorial/scripts/CoreTuto.h"
#include "tutorial/scripts/DispatchTuto.h"
#include "tutorial/scripts/FormationGuide.h"
#include "tutorial/scripts/GalaxyTutos.h"
#include "tutorial/scripts/InstanceTuto.h"
#include "tutorial/scripts/LeaveTutoGalaxy.h"
#include "tutorial/scripts/QuickHintTutos.h"
#include "tutorial/scripts/RenameTuto.h"
#include "tutorial/scripts/RepairTuto.h"
#include "tutorial/scripts/RewardTuto.h"
#include "tutorial/scripts/SideTutos.h"
#include "tutorial/scripts/StationTutos.h"
#include "tutorial/scripts/Tuto1.h"
#include "tutorial/unlock/OpenFuncEffControl.h"
#include "tutorial/unlock/OpenFuncManager.h"
#include "tutorial/unlock/OpenFuncView.h"
#include "tutorial/views/DesignTutoView.h"
#include "tutorial/views/JumpFinishTutoView.h"
#include "tutorial/views/SkipBtnAppear.h"
#include "tutorial/views/TutoAlert.h"
#include "tutorial/views/TutoCheckBtnClick.h"
#include "tutorial/views/TutoTransAlert.h"
#include "tutorial/views/TutoView.h"

namespace zen {

void RegisterTutorialComponents() {
    RegisterComponents<OpenFuncManager, OpenFuncEffControl, OpenFuncView>();
    // The special help views are separate types, so a further numbered one has to be listed by
    // name as well.
    RegisterComponents<HelpSystemManager, HelpSystemRender, HelpSystemView, HelpSystemSpecialView,
                       HelpSystemSpecialView7, HelpSystemSpecialView10, HelpSystemSpecialView27,
                       HelpSystemSpecialView28, HelpSystemSpecialView30>();
    RegisterComponents<IdletutoBtn, IdletutoView, IdleGuide>();
    // Lessons 14, 15, 17 and 18 are registered here and not with the others below; look in both
    // lists before adding one, so that no type is registered twice.
    RegisterComponents<TutoCanvas, TutoCamera, TutoEffectUtil, TutoMoveToRender, Tuto14, Tuto15, Tuto17, Tuto18>();
    // Tuto21 is registered although the table in TutoManager has no entry for it, so the two lists
    // cannot be derived from each other.
    RegisterComponents<TutoManager, TutoIndicator, TutoEffect, TutoBlockView, TutoView, SkipBtnAppear,
                       TutoCheckBtnClick, TutoAlert, TutoTransAlert, JumpFinishTutoView, JumpFinishTutoGalaxyView,
                       DesignTutoView_1, DesignTutoView_2, DesignTutoDragHandle, ATuto, Tuto1, Tuto2, Tuto3, Tuto4,
                       Tuto5, Tuto6, Tuto7, Tuto8, Tuto9, Tuto10, Tuto11, Tuto12, Tuto13, Tuto16, Tuto19, Tuto20,
                       Tuto21, Tuto23, Tuto25, Tuto26, Tuto27, Tuto28, TutoFormation>();
}

} // namespace zen
