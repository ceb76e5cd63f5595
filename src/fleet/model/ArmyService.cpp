/*
 * Applies four server commands to the two fleet lists in the login data and tells listeners about
 * the result. OnSeverMsg routes each message to its handler. The change handlers match fleets by
 * inst_id, then replace, add or remove one entry, a type of 0 meaning removal, and raise their
 * events once the list is current. Own fleet changes also pass through simRspArmyInfoForInstance,
 * which forwards movements in instance nodes to GalaxyService. There is no copy of the lists here:
 * Store() reaches the shared login data at every use.
 */
#include "fleet/model/ArmyService.h"

#include "base/Log.h"
#include "items/bag/ItemService.h"
#include "login/LoginService.h"
#include "map/model/GalaxyService.h"
#include "map/model/PositionUtil.h"
#include "net/HeardCommands.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/LevelNameEnum.h"
#include "ui/sound/SoundManager.h"

namespace zen {
namespace {

constexpr int kAtHome = 6;
constexpr int kMarching = 1;

DBArmyDesc& Store() { return *LoginService::GetInstance()->Home()->army_info; }

// Gives 0 for a missing fleet or one without show_info, so callers that must not match such
// entries test show_info as well.
int InstOf(const Ptr<ArmyInfo>& fleet) { return fleet && fleet->show_info ? fleet->show_info->inst_id : 0; }

bool InGalaxyScene() {
    const std::string& scene = LevelNameEnum::ActiveSceneName();
    return scene == LevelNameEnum::_GalaxyScene || scene == LevelNameEnum::_GalaxySceneMini;
}

void ArrivalSound(const ArmyShowInfo& show) {
    // Counts as an arrival when start and target are the same, no travel time is left and the
    // fleet is not marching.
    if (PositionUtil::isTheSame(show.from, show.target) && show.total_time == 0 && show.status != kMarching)
        SoundManager::PlaySound(&SoundManager::m_ShipArrival, 0, 1);
}

Ptr<NodeProxy> ShownCloud() { return NodeProxy::getProxyByK(NodeProxy::K()); }

} // namespace

Ptr<ArmyInfo> ArmyService::GetArmyInfo(int nInstID) const {
    // Without the show_info test, a search for id 0 would return a fleet that has no show_info.
    return Store().out_army_list.Find([&](const Ptr<ArmyInfo>& f) { return f->show_info && InstOf(f) == nInstID; });
}

Ptr<OutArmySourceInfo> ArmyService::GetOutArmySourceInfo(int nInstID) const {
    return Store().out_source_army_list.Find([&](const Ptr<OutArmySourceInfo>& s) {
        return s->army_info && s->army_info->show_info && InstOf(s->army_info) == nInstID;
    });
}

Ptr<ArmyShowInfo> ArmyService::GetArmyShowInfo(int nInstID) const {
    const Ptr<ArmyInfo> fleet = GetArmyInfo(nInstID);
    return fleet ? fleet->show_info : nullptr;
}

uint32_t ArmyService::ReqSpeed(int nInstID, int nItemID) {
    RequireInit();
    return Send(CmdReqSpeed{.inst_id = nInstID, .item_id = nItemID});
}

void ArmyService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    switch (pCsInfo->cmd) {
    case CmdID::RspArmyInfoChange: return Apply(pCsInfo, &ArmyService::OnArmyChange);
    case CmdID::RspOutSourceArmyChange: return Apply(pCsInfo, &ArmyService::OnSourceArmyChange);
    case CmdID::RspUpdateArmyInfo: return Apply(pCsInfo, &ArmyService::OnUpdateArmy);
    // Takes the whole message instead of a decoded body, because a non-zero result has to raise
    // ON_SPEED_FAIL.
    case CmdID::RspSpeed: return OnSpeed(pCsInfo);
    default: return;
    }
}

// These are the commands handled in OnSeverMsg; keep the two sets in step.
const HeardBy<ArmyService> kArmyServiceHears{CmdID::RspArmyInfoChange, CmdID::RspOutSourceArmyChange,
                                             CmdID::RspUpdateArmyInfo, CmdID::RspSpeed};

void ArmyService::OnArmyChange(const CmdRspArmyInfoChange& notice) {
    const Ptr<ArmyInfo>& now = notice.armyinfo_list;
    if (!now || !now->show_info) return Log::Error("RspArmyInfoChange without its fleet");
    const ArmyShowInfo& show = *now->show_info;
    Log::Info("army change {} status {} inst {} fight {}", show.index, show.status, show.inst_id, show.fight_army);
    List<Ptr<ArmyInfo>>& fleets = Store().out_army_list;
    const int at = fleets.FindIndex([&](const Ptr<ArmyInfo>& f) { return InstOf(f) == show.inst_id; });
    // Holds its own pointer to the previous record, which is still needed after the list entry is
    // replaced or removed below.
    const Ptr<ArmyInfo> old = at >= 0 ? fleets[at] : nullptr;

    // Compares the old target with the new one, so a fleet seen for the first time raises neither
    // event. Both events go out before the list changes: a listener calling GetArmyInfo still gets
    // the old record and should use the one passed to it.
    if (old && old->show_info && old->show_info->target && show.target) {
        if (const auto cloud = ShownCloud()) {
            const bool wasPvP = cloud->isPvPNode(old->show_info->target->s);
            const bool isPvP = cloud->isPvPNode(show.target->s);
            if (!wasPvP && isPvP) DispatchEvent(ON_ARMY_JOIN_PVP_MAP, now);
            if (wasPvP && !isPvP) DispatchEvent(ON_ARMY_LEVEL_PVP_MAP, now);
        }
    }
    if (show.type != 0) {
        if (at >= 0) {
            fleets[at] = now;
        } else {
            fleets.Add(now);
        }
        if (InGalaxyScene()) ArrivalSound(show);
    } else if (at >= 0) {
        fleets.RemoveAt(at);
    }
    // Runs after the list update but before the events, so the map model has been told by the time
    // listeners react.
    simRspArmyInfoForInstance(old, now);
    DispatchEvent(ON_MY_OUT_ARMY_CHANGE, now);
    DispatchEvent(ON_ARMY_CHANGE, now);
}

void ArmyService::OnSourceArmyChange(const CmdRspOutSourceArmyChange& notice) {
    const Ptr<OutArmySourceInfo>& entry = notice.out_source_army;
    if (!entry || !entry->army_info || !entry->army_info->show_info) {
        return Log::Error("RspOutSourceArmyChange without its fleet");
    }
    const ArmyShowInfo& show = *entry->army_info->show_info;
    List<Ptr<OutArmySourceInfo>>& sources = Store().out_source_army_list;
    const int at =
        sources.FindIndex([&](const Ptr<OutArmySourceInfo>& s) { return InstOf(s->army_info) == show.inst_id; });
    if (show.type != 0) {
        if (at >= 0) {
            sources[at] = entry;
        } else {
            sources.Add(entry);
        }
        if (InGalaxyScene()) ArrivalSound(show);
    } else if (at >= 0) {
        sources.RemoveAt(at);
    }
    // The events carry the fleet inside the entry, not the entry itself, and are raised for
    // removals too.
    DispatchEvent(ON_MY_SOURCE_ARMY_CHANGE, entry->army_info);
    DispatchEvent(ON_ARMY_CHANGE, entry->army_info);
}

// Refreshes known fleets only; unknown ones are skipped and no event is raised. A refreshed fleet
// moves to the end, so updating A in A, B, C leaves B, C, A. Do not hold on to positions in this
// list.
void ArmyService::OnUpdateArmy(const CmdRspUpdateArmyInfo& notice) {
    List<Ptr<ArmyInfo>>& fleets = Store().out_army_list;
    for (const Ptr<ArmyInfo>& fleet : notice.out_army_list) {
        const int at =
            fleets.FindIndex([&](const Ptr<ArmyInfo>& f) { return f->show_info && InstOf(f) == InstOf(fleet); });
        if (at < 0) continue;
        fleets.RemoveAt(at);
        fleets.Add(fleet);
    }
}

void ArmyService::OnSpeed(const Ptr<CsInfo>& pCsInfo) {
    if (pCsInfo->result != 0) return DispatchEvent(ON_SPEED_FAIL);
    const auto reply = BodyOf<CmdRspSpeed>(*pCsInfo);
    if (!reply) return Log::Error("RspSpeed 回包数据错误!");
    // An item_id of 0 leaves the bag alone. Otherwise the reply's number is passed on as the
    // item's count, with no subtraction here, and the bag's listeners get the same event type as
    // for a used item.
    if (reply->item_id != 0) {
        const auto record = New<DBItemInfo>(DBItemInfo{.item_id = reply->item_id, .item_num = reply->item_num});
        const auto items = ItemService::GetInstance();
        items->SetUserItemCount(record);
        items->DispatchEvent(ItemService::ON_USE_ITEM_SUCCESS, New<CmdRspUseItem>(CmdRspUseItem{.item_info = record}));
    }
    if (reply->svr_time != 0) LoginService::GetInstance()->SetServerTimeUInt32(reply->svr_time);
    // Raised last, so listeners find the item count and server time already updated.
    DispatchEvent(ON_SPEED_SUCCESS);
}

void ArmyService::simRspArmyInfoForInstance(const Ptr<ArmyInfo>& oldInfo, const Ptr<ArmyInfo>& nowInfo) {
    const Ptr<ArmyShowInfo> now = nowInfo ? nowInfo->show_info : nullptr;
    const Ptr<ArmyShowInfo> old = oldInfo ? oldInfo->show_info : nullptr;
    if (!now) return;
    // A notice may lack the starting position; the previous record's then decides whether the
    // fleet is in an instance.
    const Ptr<Position> from = now->from ? now->from : old ? old->from : nullptr;
    const auto cloud = ShownCloud();
    // The fleet is gone if it started in an instance node and is now at home, or if its type is 0.
    // The second case holds even without a shown cloud.
    const bool leftInstance =
        (old && old->from && cloud && cloud->isInstanceNode(old->from->s) && now->status == kAtHome) || now->type == 0;
    if (leftInstance) {
        // Carries only the identifying fields and ani_param; the rest keep their defaults. An
        // empty index is rebuilt from player and fleet ids: player 1001 with fleet 3 gives
        // "1001_3".
        const auto gone = New<ArmyShowInfo>();
        gone->id = now->id;
        gone->index =
            !now->index.empty() ? now->index : fmt::format("{}_{}", LoginService::GetInstance()->UID(), now->inst_id);
        gone->inst_id = now->inst_id;
        gone->ani_param = now->ani_param;
        GalaxyService::GetInstance()->updateArmyShowInfo(gone, true);
        return;
    }
    // Fleets outside instance nodes are not forwarded from here.
    if (from && cloud && cloud->isInstanceNode(from->s)) GalaxyService::GetInstance()->updateArmyShowInfo(now, true);
}

} // namespace zen
