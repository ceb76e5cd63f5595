/*
 * Listens to the game's services and tells the player what happened, with a toast, an alert, a
 * sound or a view. OnStart makes the subscriptions, and from then on the services drive the
 * handlers. A typical handler checks what the event carries, finds its row in a table, and quietly
 * gives up if either is missing; good news mostly goes through Toast and failures through Fail.
 * The sound of the picked building is state kept between calls: OnChooseBuilding sets it,
 * PlayBuildingSound plays it repeatedly and OnSelectionReset clears it.
 */
#include "hud/feedback/ListenEvent.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/model/UnionHelpService.h"
#include "alliance/model/UnionLegionService.h"
#include "alliance/model/UnionRecruitService.h"
#include "alliance/model/UnionShopService.h"
#include "alliance/views/find/JoinUnionView.h"
#include "alliance/views/recruit/UnionRecruitBroadcastView.h"
#include "core/LM.h"
#include "core/TEvent.h"
#include "core/TResources.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "hud/feedback/GameHint.h"
#include "items/awards/AwardVO.h"
#include "items/awards/ShowAwardListView.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemService.h"
#include "items/bag/ItemVO.h"
#include "login/LoginService.h"
#include "missions/model/MissionService.h"
#include "missions/tables/MissionConfProxy.h"
#include "net/SocketWrapperChat.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/rating/HandleRateUsCommand.h"
#include "radar/model/DetectService.h"
#include "radar/tables/DetectConfProxy.h"
#include "radar/views/DetectView.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipyardService.h"
#include "social/model/BlackListService.h"
#include "social/model/ChatService.h"
#include "station/model/BuildingService.h"
#include "station/research/model/ResearchService.h"
#include "station/research/tables/ResearchConfProxy.h"
#include "station/slots/model/SlotBuildingService.h"
#include "station/slots/tables/ModuleVO.h"
#include "station/tables/BuildingConfProxy.h"
#include "station/views/BuildingSelectSession.h"
#include "store/model/PurchasingManager.h"
#include "store/tables/ProductConfProxy.h"
#include "tutorial/views/TutoAlert.h"
#include "ui/sound/SoundManager.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

/// Items of this function are chests, whose opening has its own show.
constexpr int kChestFunction = 13;
/// The result with which the server refuses a ship when the shipyard's queue is full.
constexpr int kQueueFull = -1;

/// The goal whose reward is a good moment to ask for a rating.
constexpr int kRateUsMission = 1019;

constexpr std::string_view kHelpIcon = "icon/other/Alliance_Help";

// The text is passed as the description, so these toasts have no title line; the mission handlers
// call GameHint::Show directly to get one. An empty icon path loads nothing and shows no icon,
// which OnUseItemSuccess relies on when there are no awards.
void Toast(std::string text, std::string_view icon = {}) {
    GameHint::Show(std::move(text), icon.empty() ? nullptr : TResources::LoadSprite(icon, "png"));
}

void Fail(std::string_view key) { Alert::Show(nullptr, LM::GetText(key)); }

/// A legion notice that names the legion it is about; a mission's legion has no name of its own.
void LegionToast(std::string_view key, const Ptr<UnionGroupInfo>& legion) {
    // A null legion and one with an empty name are treated alike, and both get the general
    // wording.
    const bool named = legion && !legion->group_name.empty();
    Toast(LM::GetText(key, named ? legion->group_name : LM::GetText("com@LegionOfMission")));
}

} // namespace

void ListenEvent::OnStart() {
    // Paired with OnDestroy, which sets the flag back to false.
    UnionShopService::GetInstance()->SetSceneLoad(true);
    // Each handler below is handed over together with this, even a lambda that doesn't use it.
    // OnDestroy removes no listener by hand, so a new subscription should keep to the same form.
    BuildingService::GetInstance()->Listen(BuildingService::ON_BUILDING_COMPLETE,
                                           {this, &ListenEvent::OnBuildingComplete});
    const auto research = ResearchService::GetInstance();
    research->Listen(ResearchService::ON_RESEARCH_FAIL, {this, &ListenEvent::OnResearchFail});
    research->Listen(ResearchService::ON_RESEARCH_COMPLETE, {this, &ListenEvent::OnResearchComplete});
    const auto shipyards = ShipyardService::GetInstance();
    shipyards->Listen(ShipyardService::ON_TRAINING_SUCCESS, {this, &ListenEvent::OnTrainingSuccess});
    shipyards->Listen(ShipyardService::ON_TRAINING_FAIL, {this, &ListenEvent::OnTrainingFail});
    shipyards->Listen(ShipyardService::ON_CANCEL_TRAINING_SUCCESS, {this, &ListenEvent::OnCancelTrainingSuccess});
    shipyards->Listen(ShipyardService::ON_CANCEL_TRAINING_FAIL, {this, &ListenEvent::OnCancelTrainingFail});
    const auto help = UnionHelpService::GetInstance();
    help->Listen(UnionHelpService::ON_OTHER_HELP, {this, &ListenEvent::OnOtherHelp});
    help->Listen(UnionHelpService::ON_I_SEND_HELP_REQUIRE, {this, &ListenEvent::OnSentHelpRequire});
    const auto legions = UnionLegionService::GetInstance();
    legions->Listen(UnionLegionService::ON_CREATE_UNION_LEGION_SUCCESS,
                    {this, [](const Ptr<UnionGroupInfo>& legion) { LegionToast("com@CreateLegionSuccess", legion); }});
    legions->Listen(UnionLegionService::ON_CREATE_UNION_LEGION_FAIL, {this, [] { Fail("com@CreateLegionFail"); }});
    legions->Listen(UnionLegionService::ON_ADD_UNION_LEGION_SUCCESS, {this, &ListenEvent::OnLegionJoined});
    legions->Listen(UnionLegionService::ON_ADD_UNION_LEGION_FAIL, {this, [] { Fail("com@AddLegionFail"); }});
    legions->Listen(UnionLegionService::ON_EXIT_UNION_LEGION_SUCCESS,
                    {this, [](const Ptr<UnionGroupInfo>& legion) { LegionToast("com@ExitLegionSuccess", legion); }});
    legions->Listen(UnionLegionService::ON_EXIT_UNION_LEGION_FAIL, {this, [] { Fail("com@ExitLegionFail"); }});
    legions->Listen(UnionLegionService::ON_UNION_MISSION_SHARE_SUCCESS,
                    {this, [] { Toast(LM::GetText("com@UnionMissionShareSuccess")); }});
    UnionRecruitService::GetInstance()->Listen(UnionRecruitService::ON_NOTICE_RECRUIT,
                                               {this, &ListenEvent::OnRecruitNotice});
    UnionCreateAndJoinService::GetInstance()->Listen(UnionCreateAndJoinService::ON_CREATE_UNION,
                                                     {this, &ListenEvent::OnUnionJoined});
    const auto items = ItemService::GetInstance();
    items->Listen(ItemService::ON_BUY_ITEM_SUCCESS, {this, &ListenEvent::OnBuyItemSuccess});
    items->Listen(ItemService::ON_BUY_ITEM_FAIL, {this, &ListenEvent::OnBuyItemFail});
    items->Listen(ItemService::ON_USE_ITEM_SUCCESS, {this, &ListenEvent::OnUseItemSuccess});
    items->Listen(ItemService::ON_USE_ITEM_FAIL, {this, &ListenEvent::OnUseItemFail});
    // The store is subscribed to only if it exists at this moment, so this handler depends on the
    // store being set up before OnStart runs.
    if (const Ref<PurchasingManager> store = PurchasingManager::Existing())
        store->Listen(PurchasingManager::ON_PURCHASE_SUCCESS, {this, &ListenEvent::OnPurchaseSuccess});
    const auto missions = MissionService::GetInstance();
    missions->Listen(MissionService::ON_CURRENT_MISSION_CHANGE_SUCCESS, {this, &ListenEvent::OnMissionTracked});
    missions->Listen(MissionService::ON_CURRENT_MISSION_CHANGE_FAIL, {this, [] { Fail("Mission@CurrentFail"); }});
    missions->Listen(MissionService::ON_MISSION_AWARD_SUCCESS, {this, &ListenEvent::OnMissionClaimed});
    // Unlike most failures here, this one is a titled toast and not an alert.
    missions->Listen(MissionService::ON_MISSION_AWARD_FAIL,
                     {this, [] { GameHint::Show(LM::GetText("com@Mission"), LM::GetText("Mission@AwardFail")); }});
    missions->Listen(MissionService::ON_MISSION_COMPLETE, {this, &ListenEvent::OnMissionComplete});
    DetectService::GetInstance()->Listen(DetectService::ON_DETECT_FINISH, {this, &ListenEvent::OnDetectFinish});
    const auto blackList = BlackListService::GetInstance();
    blackList->Listen(BlackListService::ON_ADD_BLACK_LIST_SUCCESS,
                      {this, [] { Toast(LM::GetText("BlackList@AddSuccess")); }});
    blackList->Listen(BlackListService::ON_REMOVE_BLACK_LIST_SUCCESS,
                      {this, [] { Toast(LM::GetText("BlackList@RemoveSuccess")); }});
    blackList->Listen(BlackListService::ON_BLACK_LIST_FAIL,
                      {this, [] { Alert::Show(nullptr, LM::GetText("BlackList@Fail")); }});
    // Asked first because the selection session need not exist when this runs; without it, picking
    // a building makes no sound through this class.
    if (BuildingSelectSession::HasInstance()) {
        const auto selection = BuildingSelectSession::GetInstance();
        selection->Listen(BuildingSelectSession::ON_CHOOSE_BUILDING, {this, &ListenEvent::OnChooseBuilding});
        selection->Listen(BuildingSelectSession::ON_RESET, {this, &ListenEvent::OnSelectionReset});
    }
    const auto slots = SlotBuildingService::GetInstance();
    slots->Listen(SlotBuildingService::OnShowUpgradeSuccess, {this, &ListenEvent::OnModuleUpgradeStarted});
    slots->Listen(SlotBuildingService::OnUpgradeFail, {this, [] { Fail("com@ModuleUpgradeFail"); }});
    slots->Listen(SlotBuildingService::OnUpgradeCompelte, {this, &ListenEvent::OnModuleUpgraded});
}

// The start of an upgrade brings the module's record, whose model_id leads to the row, and the
// toast uses the short name. OnModuleUpgraded gets the row's id directly and uses the long name.
void ListenEvent::OnModuleUpgradeStarted(const Ptr<DBCoreModel>& module) {
    const auto row = module ? SlotBuildingModuleConfProxy::GetInstance()->FindDataVO(module->model_id) : nullptr;
    if (row) Toast(LM::GetText("com@ModuleStartUpgradeSuccess", row->Name), row->IconStr());
}

void ListenEvent::OnModuleUpgraded(int module) {
    const auto row = SlotBuildingModuleConfProxy::GetInstance()->FindDataVO(module);
    if (row) Toast(LM::GetText("com@ModuleUpgradeCompelte", row->LongName), row->IconStr());
}

void ListenEvent::OnRecruitNotice(const Ptr<CmdNoticeRecruit>& notice) {
    if (notice) UnionRecruitHintView::Create(notice->union_id, notice->info);
}

void ListenEvent::OnUnionJoined() {
    const auto login = LoginService::GetInstance();
    // The service reports the same event for founding and for joining, so the login data decides
    // which message fits. Without alliance data there is no name to show and nothing happens.
    const Ptr<DBUnionData>& alliance = login->LoginInfo()->union_data;
    if (!alliance) return;
    // The player being the boss means the alliance was just founded.
    if (alliance->union_boss == login->UID()) {
        Alert::Show(nullptr, LM::GetText("com@CreateAUnion", alliance->union_name));
    } else if (ChatService::Existing() && SocketWrapperChat::HasInstance() &&
               SocketWrapperChat::GetInstance()->IsConnected()) {
        UnionJoinSuccessView::Create();
    } else {
        Alert::Show(nullptr, LM::GetText("com@JoinAUnion", alliance->union_name));
    }
}

void ListenEvent::OnDestroy() {
    // Goes through Existing and a null check, since the shop service may be gone by the time this
    // component is torn down.
    if (const auto shop = UnionShopService::Existing()) shop->SetSceneLoad(false);
}

void ListenEvent::OnLegionJoined(const Ptr<UnionGroupInfo>& joined) {
    // Two legions are in play: the player's current one from the service supplies the id for the
    // chat history, while the one from the event supplies the name in the toast. The history is
    // requested only over a live chat connection, but the toast appears either way.
    const auto legion = UnionLegionService::GetInstance()->UserUnionGroupInfo();
    if (legion && ChatService::Existing() && SocketWrapperChat::HasInstance() &&
        SocketWrapperChat::GetInstance()->IsConnected()) {
        ChatService::GetInstance()->ReqChatRecord(ChatType::LegionChannel, 0, 0, legion->inst_id);
    }
    LegionToast("com@AddLegionSuccess", joined);
}

void ListenEvent::OnDetectFinish(const Ptr<CmdRspExploreFinish>& reply) {
    if (!reply) return;
    // This branch doesn't return, so a player in the tutorial galaxy can get the award hint and
    // then the finish tips as well.
    if (LoginService::GetInstance()->IsInTutoGalaxy() && FirebaseRemoteConfigManager::GetABNewPlayerDetect() == 1) {
        // Picks the first award that isn't experience. If experience is all there was, the hint is
        // still created, with a null award.
        const Ptr<AwardInfo> award =
            reply->award_list.Find([](const Ptr<AwardInfo>& a) { return a && a->type != AwardType::AWARD_EXP; });
        DetectAwardHint::Create(award ? New<AwardVO>(award) : nullptr);
    }
    const Ptr<DetectVO> row = DetectConfProxy::GetInstance()->FindDataVO(reply->id);
    if (!row || !row->HasFinishTips()) return;
    // The reply names the exploration by inst_id, and the position comes from the matching record.
    // If no record matches, the alert is shown without a position.
    const Ptr<ExploreInfo> record = DetectService::GetInstance()->ExploreInfoList().Find(
        [&](const Ptr<ExploreInfo>& info) { return info && info->inst_id == reply->inst_id; });
    // Has to come before the alert is created, or the alert could be closed together with the
    // other pop-ups.
    New<DestroyAllPopupViewsCommand>()->Excute();
    const Ref<TutoAlert> alert = TutoAlert::Show(row->FinishTips, record ? record->pos : nullptr, false, {});
    // Lets the alert outlive a scene change, so that the player can still read it if a load
    // follows.
    alert->GetNode()->KeepAcrossScenes();
}

void ListenEvent::OnMissionTracked(const Ptr<CmdRspActiveMission>& reply) {
    // A reply whose revert isn't 1 is passed over without any message.
    if (!reply || reply->revert != 1) return;
    // An id of 0 or less means that no mission is tracked now. That gets its own text, as there is
    // no row to take a name or icon from.
    if (reply->inst_id <= 0) return GameHint::Show(LM::GetText("com@Mission"), LM::GetText("Mission@CurrentNull"));
    const Ptr<MissionVO> mission = MissionConfProxy::GetInstance()->FindDataVO(reply->inst_id);
    if (!mission) return;
    GameHint::Show(LM::GetText("com@Mission"), LM::GetText("Mission@CurrentSuccess", mission->Name),
                   TResources::LoadSprite(mission->Icon(), "png"));
    // Missions with a TutoID below 1 have no tutorial to report.
    if (mission->TutoID >= 1 && AnalyticsManager::HasInstance())
        AnalyticsManager::GetInstance()->OnTutoStart(mission->TutoID);
}

void ListenEvent::OnMissionClaimed(const Ptr<CmdRspMissionGift>& reply) {
    // Claiming any other reward shows nothing from here.
    if (reply && reply->inst_id == kRateUsMission) New<HandleRateUsCommand>()->Excute();
}

// Goals completed together share one toast. With ids 7, 8 and 9, where 8 has no row, the toast
// lists the names of 7 and 9 and carries the icon of 7. If no id has a row, there is no toast.
void ListenEvent::OnMissionComplete(const List<int>& ids) {
    List<std::string> names;
    Ptr<MissionVO> first;
    for (const int id : ids) {
        const Ptr<MissionVO> mission = MissionConfProxy::GetInstance()->FindDataVO(id);
        if (!mission) continue;
        if (!first) first = mission;
        names.Add(mission->Name);
    }
    if (!first) return;
    GameHint::Show(LM::GetText("com@Mission"), LM::GetText("Mission@Complete", Join(names, LM::PartitionNumber)),
                   TResources::LoadSprite(first->Icon(), "png"));
}

void ListenEvent::OnSentHelpRequire() { Toast(LM::GetText("com@sentHelpRequire"), kHelpIcon); }

void ListenEvent::OnOtherHelp(const Ptr<UnionHelpInfo>& request) {
    if (!request || request->uin_list.Empty()) return;
    // Of all the helpers in the list, the toast names the last one.
    const std::string name =
        UnionCreateAndJoinService::GetInstance()->GetUserSimpleInfoByID(request->uin_list.Last())->name;
    // Looks the name up only when a case calls it, because request->id means different things: for
    // building, upgrading and demolishing it is the instance of a placed building, while for
    // research it is the id of the research row. A building that can't be found gives an empty
    // name, and the toast still shows.
    const auto building = [&] {
        const Ptr<BuildingBaseInfo> placed = BuildingService::GetInstance()->GetBuildingBaseInfoByInst(request->id);
        const Ptr<BuildingVO> row = placed ? BuildingConfProxy::GetInstance()->FindDataVO(placed->type) : nullptr;
        return row ? row->Name : std::string();
    };
    switch (request->type) {
    case UnionHelpService::Build: return Toast(LM::GetText("com@helpedYouBuild", name, building()), kHelpIcon);
    case UnionHelpService::Research: {
        const Ptr<ResearchVO> research = ResearchConfProxy::GetInstance()->FindDataVO(request->id);
        return Toast(LM::GetText("com@helpedYouResearch", name, research ? research->Name : std::string()), kHelpIcon);
    }
    case UnionHelpService::Upgrade: return Toast(LM::GetText("com@helpYouUpgrade", name, building()), kHelpIcon);
    case UnionHelpService::Demolish: return Toast(LM::GetText("com@helpYouDestruct", name, building()), kHelpIcon);
    case UnionHelpService::RepairFleets: return Toast(LM::GetText("com@helpYouFixTroop", name), kHelpIcon);
    case UnionHelpService::RepairDefences: return Toast(LM::GetText("com@helpYouFixDefence", name), kHelpIcon);
    default: return;
    }
}

void ListenEvent::OnBuildingComplete(const Ptr<BuildingBaseInfo>& building) {
    // Only a status of 0 is announced; the event may carry a building in another state.
    if (!building || building->status != 0) return;
    const auto row = BuildingConfProxy::GetInstance()->FindDataVO(building->type);
    // Tested before the sounds, so a building whose row has an empty Maxss finishes in silence as
    // well as without a toast.
    if (!row || row->Maxss.Empty()) return;
    SoundManager::PlaySound(&SoundManager::m_BuildingComplete);
    SoundManager::PlaySound(&SoundManager::m_BuildUpComplete_Voice);
    Toast(LM::GetText("Building@BuildingComplete", row->Name), row->Icon());
}

void ListenEvent::OnChooseBuilding(int nPosition) {
    /// The classes that speak when picked: their voice lines and their sound.
    static constexpr std::tuple<std::string_view, int, SoundSlots::Slot> kVoices[] = {
        {"energy_station", 1, &SoundSlots::m_Building_energy_plant},
        {"trading_station", 2, &SoundSlots::m_Building_trading_post},
        {"shipyard", 3, &SoundSlots::m_Building_shipyard},
        {"ship_design_center", 4, &SoundSlots::m_Building_ship_design},
        {"research_center", 5, &SoundSlots::m_Building_research},
        {"defense_system", 6, &SoundSlots::m_Building_defense},
        {"navy_school", 7, &SoundSlots::m_Building_naval_academy},
        {"prison", 8, &SoundSlots::m_Building_prison},
        {"detector", 9, &SoundSlots::m_Building_radar},
    };
    // A position without a building returns before the reset, so it leaves the current sound
    // alone.
    const auto building = BuildingService::GetInstance()->GetBuildingBaseInfoByPos(nPosition);
    if (!building) return;
    // Ends the previous building's repeats and voice before new ones start, so that two buildings
    // never sound over each other. It comes before the row lookup, so a building without a row, or
    // of a class missing from the table, still silences the last one.
    OnSelectionReset();
    const auto row = BuildingConfProxy::GetInstance()->FindDataVO(building->type);
    if (!row) return;
    for (const auto& [kind, voice, sound] : kVoices) {
        // The first class that matches wins and ends the loop, so the order of the table counts if
        // a row belongs to more than one class.
        if (!row->IsClass(kind)) continue;
        if (SoundManager::HasInstance()) SoundManager::GetInstance()->PlayARandomBuildingVoice(voice);
        // Stored before the repeats are scheduled, since PlayBuildingSound takes no argument and
        // reads the slot from this member.
        m_BuildingSound = sound;
        CallEvery(0.25f, 5, &ListenEvent::PlayBuildingSound);
        return;
    }
}

// Serves both the session's reset event and OnChooseBuilding. It stops the scheduled repeats,
// forgets the slot and then stops the sound that is playing.
void ListenEvent::OnSelectionReset() {
    CancelCall(&ListenEvent::PlayBuildingSound);
    m_BuildingSound = nullptr;
    if (SoundManager::HasInstance()) SoundManager::GetInstance()->StopBuildingChoosedSound();
}

void ListenEvent::PlayBuildingSound() {
    if (m_BuildingSound) SoundManager::PlaySound(m_BuildingSound);
}

void ListenEvent::OnResearchFail() { Fail("Research@Fail"); }

void ListenEvent::OnTrainingSuccess(const Ptr<CmdRspTraining>& reply) {
    if (!reply || reply->flag != 0 || !reply->training_info) return;
    const List<int>& queue = reply->training_info->training_list;
    // The toast is about joining a queue. A list of one means that the ship has nothing ahead of
    // it, so nothing is said; with two or more, the last entry is the ship just added and the
    // toast names it.
    if (queue.Count() < 2) return;
    const Ptr<ShipDesignVO> design = ShipDesignService::GetInstance()->GetDesignVOByInstID(queue.Last());
    Toast(LM::GetText("Shipyard@AddQueueSuccess", design->nameStr()), design->iconStr());
}

void ListenEvent::OnTrainingFail(int result) {
    // Results other than a full queue pass without a message from here.
    if (result == kQueueFull) Fail("Shipyard@AddQueueFail");
}

void ListenEvent::OnCancelTrainingSuccess() { Toast(LM::GetText("Shipyard@CancelQueueSuccess")); }

void ListenEvent::OnCancelTrainingFail() { Fail("Shipyard@CancelQueueFail"); }

void ListenEvent::OnResearchComplete(int research) {
    const auto row = ResearchConfProxy::GetInstance()->FindDataVO(research);
    if (!row) return;
    // Comes after the row check, so the voice isn't heard without its toast.
    SoundManager::PlaySound(&SoundManager::m_ResearchComplete_Voice);
    Toast(LM::GetText("Research@ResearchComplete", row->Name), row->Icon());
}

void ListenEvent::OnBuyItemSuccess(const Ptr<DBItemInfo>& entry) {
    const auto item = entry ? ItemConfProxy::GetInstance()->FindDataVO(entry->item_id) : nullptr;
    if (item) Toast(LM::GetText("com@BuySuccess", item->Name), item->Icon());
}

void ListenEvent::OnBuyItemFail() { Fail("com@BuyFail"); }

void ListenEvent::OnPurchaseSuccess(const Ptr<CmdRspGetBuyResult>& reply) {
    if (!reply) return;
    SoundManager::PlaySound(&SoundManager::m_PurchaseSuccessSound);
    const auto pack = ProductConfProxy::GetInstance()->FindDataVO(reply->product_id);
    // The payment is confirmed even if the product has no row; the name is then empty.
    Toast(LM::GetText("com@PayVerifyComplete", pack ? pack->Name : std::string()), "icon/resource/6");
    // Held in a variable of its own and captured by value, because the callback runs after this
    // method has returned and can't rely on the reply parameter.
    const List<Ptr<AwardInfo>> extra = reply->ext_award_list;
    ShowAwardListView::Create(LM::GetText("com@PayVerifyComplete1"), reply->award_list,
                              {this, [extra](const Value&) {
                                   if (!extra.Empty())
                                       ShowAwardListView::Create(LM::GetText("com@PurchaseGift"), extra);
                               }});
}

// Builds the sentence about the use first, then drops it if the use gave awards, since the award
// list says more. With use_num 3 and buy_flag 0 the text is com@UseSuccessWithNum with the item's
// name and the formatted 3; with use_num 0 it is com@UseSuccess with the name alone. With two
// awards it is the com@GetGift text, a space, and both awards joined by the separator.
std::string ListenEvent::UseItemText(const CmdRspUseItem& reply) {
    const auto item = reply.item_info ? ItemConfProxy::GetInstance()->FindDataVO(reply.item_info->item_id) : nullptr;
    const std::string name = item ? item->Name : std::string();
    const bool bought = reply.buy_flag == 1;
    std::string text;
    if (reply.use_num < 1) {
        text = LM::GetText(bought ? "com@BuyAndUseSuccess" : "com@UseSuccess", name);
    } else {
        text = LM::GetText(bought ? "com@BuyAndUseSuccessWithNum" : "com@UseSuccessWithNum", name,
                           LM::GetFormat(reply.use_num, 0));
    }
    if (reply.award_list.Empty()) return text;
    text = LM::GetText("com@GetGift") + " ";
    bool first = true;
    for (const auto& award : AwardVO::Wrap(reply.award_list)) {
        // std::exchange returns the old value and stores false, so the first award gets no
        // separator and each later one gets it in front.
        if (!std::exchange(first, false)) text += LM::PartitionNumber;
        text += award->TextWithNum();
    }
    return text;
}

void ListenEvent::OnUseItemSuccess(const Ptr<CmdRspUseItem>& reply) {
    if (!reply || !reply->item_info) return;
    const auto item = ItemConfProxy::GetInstance()->FindDataVO(reply->item_info->item_id);
    // Tested before the text is built, so that a chest's awards aren't announced here as well as
    // in its own show.
    if (!item || item->ItemFunc == kChestFunction) return;
    const auto awards = AwardVO::Wrap(reply->award_list);
    // The toast carries the icon of the first award, even when the text lists several.
    Toast(UseItemText(*reply), awards.Empty() ? std::string() : awards[0]->Icon());
}

void ListenEvent::OnUseItemFail() { Fail("com@UseFail"); }

} // namespace zen
