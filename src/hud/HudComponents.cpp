/*
 * Passes the component classes of the HUD to RegisterComponents from a single function, in groups
 * that loosely follow the headers declaring them.
 */
#include "hud/feedback/GameHint.h"
#include "hud/feedback/ListenEvent.h"
#include "hud/feedback/SceneWidgets.h"
#include "hud/feedback/SmallFeedback.h"
#include "hud/menu/MainMenuResourcePanel.h"
#include "hud/menu/MainMenuView.h"
#include "hud/menu/MoreView.h"
#include "hud/menu/OptionView.h"
#include "hud/menu/ZhuanFuPanel.h"
#include "hud/sidepanel/QuickHintInfoView.h"
#include "hud/sidepanel/QuickHintProgressPanel.h"
#include "hud/sidepanel/QuickHintShipPanel.h"
#include "hud/sidepanel/QuickHintView.h"

namespace zen {

// The classes are template arguments, so each needs its header included above, and a misspelt name
// stops the build instead of failing at run time. A new HUD component has to be added to one of
// these calls by hand, as nothing here collects them.
void RegisterHudComponents() {
    RegisterComponents<GameHint, ListenEvent, WelcomeVoiceManager, OverlayClickEffect, TextTooLongHint>();
    RegisterComponents<SpriteFull, DisableWhenChoosePosition, DisableWhenMouseDown, SetCameraCullingMask, ChooseFrame,
                       AlignInatanceObject, ObjectToggle>();
    RegisterComponents<MainMenuView, UserInfoPanel, CommandPanel, ItemNumPanel, MoreNumPanel, NameIconPanel>();
    RegisterComponents<MainMenuResourcePanel, ShowAttributesUtil, MoreView, MoreViewSetAlpha, OptionView>();
    RegisterComponents<QuickHintView, QuickHintInfoView, QuickHintInfoEventBuffPanel, QuickHintInfoSlotBuffPanel>();
    RegisterComponents<QuickHintProgressPanel, QuickHintProgressRender, QuickHintShipBuildRender,
                       QuickHintShipyardRender>();
    RegisterComponents<QuickHintFleetRender, QuickHintShipPanel, QuickHintMotherPortPanel, ZhuanFuPanel>();
}

} // namespace zen
