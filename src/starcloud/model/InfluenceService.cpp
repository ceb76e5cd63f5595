/*
 * Keeps one list of galaxy records for the star cloud on show and merges the server's replies into
 * it. Replies arrive in OnSeverMsg; UpdateStarCloud sorts and compares them, merges them, and then
 * sends one event for the whole reply. The queries read that same list and rely on ifu_info being
 * sorted strongest first. A successful login resets the service, and NodeProxy::SetK resets it and
 * asks again whenever K changes.
 */
#include "starcloud/model/InfluenceService.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "base/Log.h"
#include "login/LoginService.h"
#include "map/hex/HexNameAndIndexUtil.h"
#include "map/model/GalaxyService.h"
#include "net/HeardCommands.h"
#include "starcloud/model/NodeProxy.h"

namespace zen {
namespace {

/// Alliance ids of the protected zone's holders.
constexpr int kFirstProtector = 1;
constexpr int kLastProtector = 8998;

// Both ends belong to the range: 1 and 8998 pass, 0 and 8999 do not.
bool IsProtector(int unionID) { return unionID >= kFirstProtector && unionID <= kLastProtector; }

// Several fleets may have left the same galaxy, and the request should name it once.
void AddOnce(List<int>& list, int value) {
    if (!list.Contains(value)) list.Add(value);
}

/// The galaxies that the player has a stake in, so that the server sends their state too.
List<int> GalaxiesOfInterest() {
    List<int> galaxies;
    const auto login = LoginService::GetInstance();
    // Before the login data has come, the request simply goes out without extra galaxies.
    if (!login->LoginInfo() || !login->LoginInfo()->home_user_data) return galaxies;
    const Ptr<CUserData>& home = login->Home();
    if (const Ptr<DBArmyDesc>& army = home->army_info) {
        // What counts is where a fleet comes from, not its target; fleets without show info or a
        // start are passed over.
        for (const Ptr<ArmyInfo>& fleet : army->out_army_list) {
            if (fleet->show_info && fleet->show_info->from) AddOnce(galaxies, fleet->show_info->from->s);
        }
        for (const Ptr<OutArmySourceInfo>& source : army->out_source_army_list) {
            const Ptr<ArmyInfo>& fleet = source->army_info;
            if (fleet && fleet->show_info && fleet->show_info->from) AddOnce(galaxies, fleet->show_info->from->s);
        }
    }
    if (home->db_radar) {
        for (const Ptr<ScoutInfo>& scout : home->db_radar->s_list) AddOnce(galaxies, scout->s);
    }
    if (home->game_event_info && home->game_event_info->rank_event_info) {
        const Ptr<RankMonsterInfo>& boss = home->game_event_info->rank_event_info->rank_monster_info;
        // A boss whose end_time equals the server time is already over and adds nothing.
        if (boss && int64_t{boss->end_time} > login->ServerTimeInt64()) AddOnce(galaxies, boss->s);
    }
    return galaxies;
}

// None while K is negative, so callers must test the result.
Ptr<NodeProxy> ShownCloud() { return NodeProxy::getProxyByK(NodeProxy::K()); }

} // namespace

void InfluenceService::OnInitialize() {
    TService::OnInitialize();
    m_pMapSysInfoList.Clear();
    const auto alliance = UnionCreateAndJoinService::GetInstance();
    alliance->AddEventListener(UnionCreateAndJoinService::ON_CREATE_UNION, {this, &InfluenceService::AskAgain});
    alliance->AddEventListener(UnionCreateAndJoinService::ON_LEAVE_UNION, {this, &InfluenceService::AskAgain});
    // Until this is set, GetMapSysInfo and GetMapSysInfoList find nothing and NodeProxy::SetK
    // sends no request.
    m_IsInit = true;
}

// The flag falls together with the list; otherwise LoadStarCloudInfo would still report a full
// list after its records are gone.
void InfluenceService::OnReset() {
    m_pMapSysInfoList.Clear();
    m_bLoadStarCloudInfo = false;
}

// Does not empty the list, so the old records stay readable until the reply is merged.
void InfluenceService::AskAgain() { ReqStarCloud(NodeProxy::K(), 0); }

// The cloud is passed in rather than read from NodeProxy::K, because SetK calls this before it
// stores the new value.
uint32_t InfluenceService::ReqStarCloud(int nK, int nFlag) {
    CmdReqGetCloudMap request{.k = nK, .flag = nFlag};
    const auto login = LoginService::GetInstance();
    request.pos = login->LoginInfo() ? login->UserPosition() : New<Position>();
    request.s = GalaxiesOfInterest();
    return Send(std::move(request), nK);
}

uint32_t InfluenceService::ReqSysValue(const List<int>& pUnionIDList, int nK, int nS) {
    return Send(CmdReqSysValue{.union_id = pUnionIDList, .s = nS, .k = nK}, nK);
}

void InfluenceService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    switch (pCsInfo->cmd) {
    // The login reply travels under the newer login command; the older one is still honoured.
    case CmdID::RspLogin:
    case CmdID::RspNewLogin:
        // A refused login leaves the records as they are.
        if (pCsInfo->result == 0) Reset();
        return;
    case CmdID::RspSysValue: return OnSysValue(pCsInfo);
    case CmdID::RspCloudMap:
        Log::Warning("RspCloudMap time: {}", Time::Real());
        if (pCsInfo->result != 0) return;
        // Neither a refused reply nor one whose body cannot be read touches the list; the second
        // is logged as an error.
        if (const Ptr<CmdRspCloudMap> reply = BodyOf<CmdRspCloudMap>(*pCsInfo)) return UpdateStarCloud(*reply);
        return Log::Error("RspCloudMap 回包数据错误!");
    default: return;
    }
}

// Names the same commands as the switch in OnSeverMsg; keep the two in step.
const HeardBy<InfluenceService> kInfluenceServiceHears{CmdID::RspLogin, CmdID::RspNewLogin, CmdID::RspSysValue,
                                                       CmdID::RspCloudMap};

// Listeners learn of a refusal through an empty pointer and must test for it. An unreadable body
// is only logged, and no event follows.
void InfluenceService::OnSysValue(const Ptr<CsInfo>& pCsInfo) {
    if (pCsInfo->result != 0) return DispatchEvent(ON_GET_SYSTEM_VALUE, Ptr<CmdRspSysValue>());
    if (const Ptr<CmdRspSysValue> reply = BodyOf<CmdRspSysValue>(*pCsInfo))
        return DispatchEvent(ON_GET_SYSTEM_VALUE, reply);
    Log::Error("RspSysValue 回包数据错误!");
}

// Takes the path of a real reply so that listeners are told: they get isZoneChanged true with no
// galaxies in changedSys. Filling in K lets it pass the check on the cloud.
void InfluenceService::clearStarCloudData() { UpdateStarCloud(CmdRspCloudMap{.flag = 1, .k = NodeProxy::K()}); }

void InfluenceService::UpdateStarCloud(const CmdRspCloudMap& reply) {
    // A reply can arrive after the player has moved on: with K at 3, one for cloud 2 is dropped. A
    // k of 0 is taken to mean the cloud on show.
    if (reply.k != 0 && reply.k != NodeProxy::K()) {
        return Log::Warning("star cloud {} is on show, and the server spoke of star cloud {}", NodeProxy::K(), reply.k);
    }
    bool changed = false;
    if (reply.flag == 1) {
        m_pMapSysInfoList.Clear();
        m_bLoadStarCloudInfo = true;
        changed = true;
    }
    // Comparing needs a pass of its own before the merge, which overwrites the stored values that
    // the fresh ones are compared with.
    for (const Ptr<MapSysInfo>& fresh : reply.sys_list) {
        // Strongest first: checkIsInfoChanged compares the entries by position, and
        // GetMaxSysIfuInfo takes the first.
        fresh->ifu_info.Sort([](const Ptr<SysIfuInfo>& a, const Ptr<SysIfuInfo>& b) { return a->value > b->value; });
        if (checkIsInfoChanged(fresh, GetMapSysInfo(fresh->inst))) changed = true;
    }
    const auto data = New<InfluenceChangeData>();
    for (const Ptr<MapSysInfo>& fresh : reply.sys_list) {
        // When the strongest influence belongs to no alliance, the base is dropped too, and
        // GetMapUnionID then passes over build_union.
        if (!fresh->ifu_info.Empty() && fresh->ifu_info[0]->union_id == 0) fresh->build_union = 0;
        // Searches the list itself, since GetMapSysInfo returns a throwaway record for an instance
        // galaxy and anything written to that would be lost.
        const Ptr<MapSysInfo> stored =
            m_pMapSysInfoList.Find([&](const Ptr<MapSysInfo>& i) { return i->inst == fresh->inst; });
        if (!stored) {
            m_pMapSysInfoList.Add(fresh);
        } else {
            // The stored object stays and only its fields are replaced, so those holding its
            // pointer see the new state. A field not copied here keeps its first value until the
            // list is emptied.
            stored->ifu_info = fresh->ifu_info;
            stored->is_full = fresh->is_full;
            stored->radar_info = fresh->radar_info;
            stored->union_id = fresh->union_id;
            stored->build_union = fresh->build_union;
            stored->explore_id = fresh->explore_id;
            stored->army_info_list = fresh->army_info_list;
            stored->base_monster_inst = fresh->base_monster_inst;
            stored->fight_area_num = fresh->fight_area_num;
            stored->col_union_id = fresh->col_union_id;
            stored->col_time = fresh->col_time;
            stored->buff_info = fresh->buff_info;
        }
        data->changedSys.Add(fresh->inst);
    }
    // If only fleets, radar findings or buffs differ, the event still goes out, but with this
    // false.
    data->isZoneChanged = changed;
    DispatchEvent(ON_STAR_CLOUD_CHANGE, data);
}

bool InfluenceService::checkIsInfoChanged(const Ptr<MapSysInfo>& fresh, const Ptr<MapSysInfo>& old) {
    if (!fresh || !old) return true;
    if (fresh->build_union != old->build_union || fresh->col_union_id != old->col_union_id ||
        fresh->ifu_info.Count() != old->ifu_info.Count() || fresh->is_full != old->is_full ||
        fresh->union_id != old->union_id) {
        return true;
    }
    // The counts are equal by now, so one index fits both lists. A swap in rank counts as a
    // change: 7 before 9 turning into 9 before 7 differs at the first entry.
    for (int i = 0; i < fresh->ifu_info.Count(); ++i) {
        if (fresh->ifu_info[i]->union_id != old->ifu_info[i]->union_id ||
            fresh->ifu_info[i]->value != old->ifu_info[i]->value)
            return true;
    }
    return false;
}

Ptr<MapSysInfo> InfluenceService::GetMapSysInfo(int s) const {
    if (!IsInit()) return nullptr;
    if (const Ptr<NodeProxy> cloud = ShownCloud(); cloud && cloud->isInstanceNode(s)) {
        // Made anew for each call and never put in the list, so writing to it has no lasting
        // effect.
        return New<MapSysInfo>(MapSysInfo{.inst = s, .union_id = kInstanceHolder});
    }
    return m_pMapSysInfoList.Find([&](const Ptr<MapSysInfo>& info) { return info->inst == s; });
}

Ptr<MapSysInfo> InfluenceService::GetMapSysInfo(std::string_view name) const {
    return GetMapSysInfo(HexNameAndIndexUtil::getIndexByName(name));
}

Ptr<SysIfuInfo> InfluenceService::GetMaxSysIfuInfo(int s) const {
    const Ptr<MapSysInfo> info = GetMapSysInfo(s);
    return info && !info->ifu_info.Empty() ? info->ifu_info[0] : nullptr;
}

Ptr<SysIfuInfo> InfluenceService::GetMaxSysIfuInfo(std::string_view name) const {
    return GetMaxSysIfuInfo(HexNameAndIndexUtil::getIndexByName(name));
}

// With no occupier, a base of alliance 12 in a galaxy held by 7 gives 12. The negative
// kInstanceHolder fails every test and gives 0.
int InfluenceService::GetMapUnionID(const Ptr<MapSysInfo>& info) {
    if (!info) return 0;
    if (info->col_union_id > 0) return info->col_union_id;
    if (info->build_union > 0) return info->build_union;
    return info->union_id > 0 ? info->union_id : 0;
}

List<Ptr<MapSysInfo>> InfluenceService::GetMapSysInfoList(int nUnionID) const {
    if (!IsInit()) return {};
    return m_pMapSysInfoList.Where([&](const Ptr<MapSysInfo>& info) {
        // An occupied galaxy is listed under its occupier alone. Without one, a galaxy with a base
        // of 12 and holder 7 appears in the lists of both.
        if (info->col_union_id != 0) return info->col_union_id == nUnionID;
        return info->build_union == nUnionID || info->union_id == nUnionID;
    });
}

bool InfluenceService::IsInPressTime(const MapSysInfo& info) {
    // The time ends at col_time itself, not a second later.
    return LoginService::GetInstance()->ServerTimeInt64() < int64_t{info.col_time};
}

bool InfluenceService::isInProtectZone(int s) const {
    const Ptr<MapSysInfo> info = GetMapSysInfo(s);
    // Looks at the holder only, not the occupier or the base; the test for a positive id keeps out
    // unheld and instance galaxies.
    return info && info->union_id > 0 && GalaxyService::GetUnionType(info->union_id, -1) == 0;
}

bool InfluenceService::isInProtectZone(std::string_view name) const {
    return isInProtectZone(HexNameAndIndexUtil::getIndexByName(name));
}

bool InfluenceService::isInProtectZone(const Position& position) const {
    // Records are found by galaxy number alone, so the server has to be matched first.
    return position.k == LoginService::GetInstance()->BaseK() && isInProtectZone(position.s);
}

// Goes by the range of holder ids and is false as long as the list is empty.
bool InfluenceService::ThisServerHasProtectZone() const {
    return m_pMapSysInfoList.Any([](const Ptr<MapSysInfo>& info) { return IsProtector(info->union_id); });
}

} // namespace zen
