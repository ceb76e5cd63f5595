/*
 * Registers the alliance component types with the engine's component registry, through one plain
 * function that takes no arguments and keeps no state here. Nothing in it runs by itself: the
 * function has to be called before code relies on these registrations. The types are passed as
 * template arguments, in groups that largely follow the view folders.
 */
#include "alliance/model/GetUserSimpleInfoProcess.h"
#include "alliance/scene/SpaceBuildingRangeUtil.h"
#include "alliance/scene/SpaceBuildingSession.h"
#include "alliance/views/UnionHelpControl.h"
#include "alliance/views/UnionRecruitView.h"
#include "alliance/views/base/UnionBasePanel.h"
#include "alliance/views/build/ChooseBuildingPositionView.h"
#include "alliance/views/build/ChooseSpaceBuildingView.h"
#include "alliance/views/build/UnionBuildingView.h"
#include "alliance/views/country/CountryBattleFightingContent.h"
#include "alliance/views/country/CountryBattlePersonalContent.h"
#include "alliance/views/country/CountryBattleView.h"
#include "alliance/views/create/CreateULangRender.h"
#include "alliance/views/create/CreateUnionView.h"
#include "alliance/views/create/UnionIconEditView.h"
#include "alliance/views/donation/UnionDonationAlert.h"
#include "alliance/views/emblem/UnionIcon.h"
#include "alliance/views/fight/UnionFightEventView.h"
#include "alliance/views/find/CreateAndJoinUnionView.h"
#include "alliance/views/find/JoinUnionView.h"
#include "alliance/views/info/PlayerUnionInfoView.h"
#include "alliance/views/legion/LegionDetailPanel.h"
#include "alliance/views/legion/MissionDetailPanel.h"
#include "alliance/views/legion/UnionLegionNoticePanel.h"
#include "alliance/views/legion/UnionLegionPanelNew.h"
#include "alliance/views/legion/UnionLegionRoomPanelNew.h"
#include "alliance/views/log/UnionLogView.h"
#include "alliance/views/main/UnionFiveViewBG.h"
#include "alliance/views/main/UnionMainPanel.h"
#include "alliance/views/main/UnionMemberPanel.h"
#include "alliance/views/member/UnionApprovalView.h"
#include "alliance/views/member/UnionLeaderChangeAlert.h"
#include "alliance/views/member/UnionMemberManagerView.h"
#include "alliance/views/move/UnionJumpView.h"
#include "alliance/views/recruit/UnionRecruitBroadcastView.h"
#include "alliance/views/setting/UnionSettingView.h"
#include "alliance/views/shop/UnionShopViews.h"
#include "alliance/views/war/UnionWarView.h"
#include "alliance/views/workshop/UnionWorkShopChooseView.h"
#include "alliance/views/workshop/UnionWorkShopItemPanel.h"
#include "alliance/views/workshop/UnionWorkShopPanel.h"
#include "alliance/views/workshop/UnionWorkShopShipPanel.h"
#include "engine/scene/ComponentType.h"

namespace zen {

// A new component needs both its header above and its name in one of these lists. A name left out
// still compiles, since nothing here checks the lists against the headers, so the omission could
// only show at run time.
void RegisterAllianceComponents() {
    // DestroyWhenLeaveUnion and UnionRecruitRender have no header of their own name above; they
    // come in through another include. The same holds for many of the small render types below, so
    // search for the class and not for a file when looking for one.
    RegisterComponents<DestroyWhenLeaveUnion, GetUserSimpleInfoProcess, UnionHelpControl, UnionRecruitRender,
                       UnionRecruitView>();
    RegisterComponents<UnionIcon, CreateAndJoinUnionView, CAJUnionRender, JoinUnionView, UnionJoinSuccessView,
                       JoinUnionPanel, CreateUnionView, UnionIconEditView, UIoncRender, CreateULangRender>();
    RegisterComponents<UnionFiveViewBG, UnionMainPanel, UnionMemberPanel, UnionMemberSimpleRender, UnionMemberRender>();
    // Three headers of the member folder serve this whole group; the alerts and renders without a
    // header of their own go with those views.
    RegisterComponents<UnionMemberManagerView, UnionBanishView, UnionLeaderChangeAlert, ChangeLeaderRender,
                       ElectedUnionLeaderAlert, UnionApprovalView, UnionApprovalRender>();
    RegisterComponents<PlayerUnionInfoView, PlayerUnionInfoMemberRender, UnionSettingView, UnionLangChangeAlert,
                       UCLRender, UnionJumpView>();
    RegisterComponents<UnionLogView, AllianceLogRender, AllianceLogSubRender, UnionWarAlert, UnionWarView,
                       UnionWarRender>();
    RegisterComponents<UnionLegionPanelNew, UnionLegionMainPanel, UnionLegionLegionRender, UnionLegionHelpView>();
    RegisterComponents<UnionLegionRoomPanelNew, LegionMemberRender, UnionLegionMemberManagerView, LegionTarget,
                       LegionMissionGotoRender, LegionDetailPanel, UnionLegionDetailPanel>();
    RegisterComponents<CountryBattleView, CountryBattleMainContent, CountryBattleUnionRankContent, UnionRankRender,
                       CountryBattleFightingContent, CountryBattleFightingRender, CountryBattlePersonalContent,
                       CountryBattlePersonalRankRender, CountryBattleAwardItem>();
    RegisterComponents<UnionFightEventView, UnionFightEventRender, UnionBasePanel, UnionBaseRender,
                       UnionBaseSubRender>();
    // None of these types has a header named after it. Removing the include of UnionShopViews.h
    // because its name is not used here would be a mistake.
    RegisterComponents<UnionShopItemRender, UnionShopLogView, UnionShopLogRender, UnionShopRankingView,
                       UnionShopRankingRender>();
    RegisterComponents<MissionDetailPanel, UnionMissionAwardRender, UnionMissionCompleteView, UnionLegionNoticePanel>();
    // UnionRecruitView is not in this group but in the first call, with its render type.
    RegisterComponents<UnionRecruitBroadcastView, UnionRecruitMessageView, UnionRecruitHintView, UnionDonationAlert>();
    // The first two types come from the scene folder and not from views, so this group covers both
    // the scene side of space buildings and the panels for choosing and placing them.
    RegisterComponents<SpaceBuildingSession, SpaceBuildingRangeUtil, ChooseSpaceBuildingView, ChooseSpaceBuildingRender,
                       BaseSpaceBuildingRender, ChooseBuildingPositionView, BuildingPositionHandle, UnionBuildingView,
                       UnionProtectArmyRender>();
    RegisterComponents<UnionWorkShopPanel, UnionWorkShopTipsPanel, UnionWorkShopProtectView,
                       UnionWorkShopShowHelpView>();
    // UnionShopShipRender belongs to this workshop group despite the prefix that it shares with
    // the shop types registered above.
    RegisterComponents<UnionWorkShopShipPanel, UnionShopShipRender, UnionWorkShipView, UnionWorkShopChooseView>();
    RegisterComponents<UnionWorkShopItemPanel, UnionWorkShopItemBuildPanel, UnionWorkItemView,
                       UnionWorkShopShowItemView, UnionWorkShopShowItemRender>();
}

} // namespace zen
