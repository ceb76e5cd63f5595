#pragma once

#include "engine/scene/Component.h"
#include "ui/sound/SoundSlots.h"

namespace zen {

struct BuildingBaseInfo;
struct CmdRspExploreFinish;
struct CmdRspTraining;
struct CmdRspUseItem;
struct DBCoreModel;
struct DBItemInfo;

/// Turns the outcome of the player's requests, and a few pushes of the server, into feedback that does not depend on
/// the view that is open: toasts for successes, alerts for failures, sounds and voices. One lies in each game scene.
/// While one exists, the alliance store applies its changes.
class ListenEvent : public Component {
public:
    /// The text of the toast for an item use; public for its test.
    static std::string UseItemText(const CmdRspUseItem& reply);

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnBuildingComplete(const Ptr<BuildingBaseInfo>& building);
    void OnSentHelpRequire();
    void OnMissionTracked(const Ptr<CmdRspActiveMission>& reply);
    void OnMissionClaimed(const Ptr<CmdRspMissionGift>& reply);
    void OnMissionComplete(const List<int>& ids);
    void OnLegionJoined(const Ptr<UnionGroupInfo>& joined);
    /// A finished exploration: its reward in the tutorial galaxy, and the event's closing words where it has some.
    void OnDetectFinish(const Ptr<CmdRspExploreFinish>& reply);
    void OnUnionJoined();
    void OnRecruitNotice(const Ptr<CmdNoticeRecruit>& notice);
    void OnOtherHelp(const Ptr<UnionHelpInfo>& request);
    void OnResearchFail();
    void OnModuleUpgradeStarted(const Ptr<DBCoreModel>& module);
    void OnModuleUpgraded(int module);
    void OnTrainingSuccess(const Ptr<CmdRspTraining>& reply);
    void OnTrainingFail(int result);
    void OnCancelTrainingSuccess();
    void OnCancelTrainingFail();
    void OnResearchComplete(int research);
    void OnBuyItemSuccess(const Ptr<DBItemInfo>& entry);
    void OnPurchaseSuccess(const Ptr<CmdRspGetBuyResult>& reply);
    void OnBuyItemFail();
    void OnUseItemSuccess(const Ptr<CmdRspUseItem>& reply);
    void OnUseItemFail();
    void OnChooseBuilding(int nPosition);
    void OnSelectionReset();
    void PlayBuildingSound();

    /// The sound of the building that the player has picked in the station, repeated while it stays picked.
    SoundSlots::Slot m_BuildingSound = nullptr;
};

} // namespace zen
