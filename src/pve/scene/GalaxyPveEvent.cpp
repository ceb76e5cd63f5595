/*
 * Turns notices about fleets, missions, the map, fights and opened interfaces into results of
 * scripted events. OnCreate builds the event set, which lives in InstanceEventService, and then
 * subscribes; the handlers walk that set for their condition numbers, through Each or, for the
 * player's own fleets, TestFleet. A met event goes to OnEventResult, which waits before calling
 * the service. Fleet conditions also compare a report with stored earlier ones, so the order of
 * testing and storing in OnMyArmyChange matters.
 */
#include "pve/scene/GalaxyPveEvent.h"

#include "core/DelayCall.h"
#include "core/TEvent.h"
#include "engine/scene/Scene.h"
#include "fleet/model/ArmyService.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "login/LoginService.h"
#include "mail/model/BattleRewardService.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/model/GalaxyService.h"
#include "map/model/PositionUtil.h"
#include "pve/model/AdvancedInstanceVO.h"
#include "pve/model/InstanceEventService.h"
#include "pve/model/InstanceMissionService.h"
#include "pve/model/InstanceMissionStepUtil.h"
#include "pve/scene/InitInstanceGalaxy.h"
#include "pve/scene/InstanceMission.h"
#include "pve/tables/InstanceEventObjectProxies.h"
#include "pve/tables/InstanceEventProxy.h"
#include "pve/tables/InstanceGalaxyProxy.h"
#include "pve/tables/InstanceMissionConfProxy.h"
#include "pve/views/PveMissionTimingAlert.h"
#include "starcloud/model/NodeProxy.h"

namespace zen {
namespace {

/// The ship type of the fleets that no condition looks at.
constexpr int kIgnoredSoldier = 7;
// Values of a fleet's status, as the fleet conditions compare them.
constexpr int kMarching = 1;
constexpr int kParked = 2;
constexpr int kFighting = 4;

// Keeps the low 32 bits of a wider parameter, so 4294967297 gives 1.
int Low(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }

// Measures in x and y; `s` plays no part in the result.
float Distance(const Position& a, const Position& b) { return std::hypot(a.x - b.x, a.y - b.y); }

Ptr<PveInstance> Current() {
    return InstanceMissionService::GetInstance()->GetPveInstance(InstanceMission::InstanceID());
}

// A missing target on either side counts as no change. The test is strict, so a move of exactly
// kNear is not a change, while CountNear still takes that distance as near.
bool Changed(const ArmyInfo& before, const ArmyInfo& now) {
    return before.show_info && now.show_info && before.show_info->target && now.show_info->target &&
           Distance(*before.show_info->target, *now.show_info->target) > GalaxyPveEvent::kNear;
}

} // namespace

void GalaxyPveEvent::InitSelfEventDic() {
    const auto events = InstanceEventService::GetInstance();
    // Starting from an empty set drops the events of missions that are no longer current.
    events->SelfInstanceEventDic = {};
    for (const Ptr<AdvancedInstanceMissionVO>& mission :
         InstanceMissionService::GetInstance()->GetCurrentMissionListByInstanceID(InstanceMission::InstanceID())) {
        if (!mission || !mission->ConfVO) continue;
        for (const int id : mission->ConfVO->Event) {
            const Ptr<InstanceEventVO> row = InstanceEventProxy::GetInstance()->GetDataVOByID(id);
            if (InstanceMissionStepUtil::HasStep(row->TutoID)) continue;
            // Two missions may list the same event. It enters the set once, at the place of the
            // first, so one report does not fire it twice.
            if (!events->SelfInstanceEventDic.Contains(id)) events->SelfInstanceEventDic.Set(id, row);
        }
    }
}

void GalaxyPveEvent::OnEventResult(const Ptr<InstanceEventVO>& vo) {
    // The closure holds its own pointer to the row and nothing of this component, so a rebuild of
    // the set during the delay does not affect the pending call.
    DelayCall::Call([vo](const Value&) { InstanceEventService::GetInstance()->OnEventResult(vo, {}, 0); },
                    float(vo->DelayTime));
}

void GalaxyPveEvent::OnCreate() {
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    const Ptr<StarNode>& shown = GalaxyCreator::currentStarNode();
    // Decided once here and read again by OnStart. When it is false, no listener is added and the
    // set is left as it was.
    isInstanceNode = cloud && shown && cloud->isInstanceNode(GalaxyCreator::S());
    if (!isInstanceNode) return;
    // The set has to be built before OnStart or a handler walks it.
    InitSelfEventDic();
    const auto missions = InstanceMissionService::GetInstance();
    missions->Listen(InstanceMissionService::OnMissionProgress, {this, &GalaxyPveEvent::OnMissionProgressChange});
    missions->Listen(InstanceMissionService::OnMissionAward, {this, &GalaxyPveEvent::OnMissionComplete});
    missions->Listen(InstanceMissionService::OnMissionFail, {this, &GalaxyPveEvent::OnMissionFail});
    missions->Listen(InstanceMissionService::OnMissionStart, {this, &GalaxyPveEvent::OnMissionStart});
    missions->Listen(InstanceMissionService::OnMissionChange, {this, &GalaxyPveEvent::OnMissionChange});
    missions->Listen(InstanceMissionService::ON_TIMING_MISSION_FINISH, {this, &GalaxyPveEvent::OnTimingMissionFinish});
    InstanceEventService::GetInstance()->Listen(InstanceEventService::ON_OPEN_UI, {this, &GalaxyPveEvent::OnUIOpen});
    ArmyService::GetInstance()->Listen(ArmyService::ON_MY_OUT_ARMY_CHANGE, {this, &GalaxyPveEvent::OnMyArmyChange});
    GalaxyService::GetInstance()->Listen(GalaxyService::ON_MAP_INFO_CHANGE, {this, &GalaxyPveEvent::OnMapInfoChange});
    BattleRewardService::GetInstance()->Listen(BattleRewardService::NOTICE_HERO_RESULT,
                                               {this, &GalaxyPveEvent::OnFightResult});
    // Condition 30 compares this counter with its threshold, so the count starts again when an
    // instance galaxy is set up.
    InstanceEventService::GetInstance()->ReqBackNum = 0;
}

void GalaxyPveEvent::OnStart() {
    if (!isInstanceNode) return;
    const int shown = GalaxyCreator::S();
    // Condition 29 is tested once, at the start. The first parameter must be the galaxy on show;
    // the second, when above zero, names a mission that must be in progress, and zero or less asks
    // for no mission.
    Each(29, [shown](const InstanceEventVO& vo) {
        if (vo.ConditionParam1 != shown) return false;
        return vo.ConditionParam2 <= 0 ||
               InstanceMissionService::GetInstance()->IsMissionInProgress(Low(vo.ConditionParam2));
    });
    const Ref<Node> world = Scene::FindWithTag("World");
    // Kept for DestinationMatches, which looks up planets by their stars. Without a creator the
    // list stays empty and no planet destination matches.
    if (const auto creator = world ? world->GetComponent<GalaxyCreator>() : Ref<GalaxyCreator>())
        StarVOList = creator->stars;
}

template <class Test>
void GalaxyPveEvent::Each(int condition, Test holds) {
    // Passing an event on does not take it out of the set here, so it is passed on again whenever
    // a later notice meets its condition while it is still in the set.
    for (const auto& [id, vo] : InstanceEventService::GetInstance()->SelfInstanceEventDic) {
        if (vo->ConditionID == condition && holds(*vo)) OnEventResult(vo);
    }
}

void GalaxyPveEvent::OnMissionProgressChange(const Ptr<PveMission>& progress) {
    if (!progress) return;
    Each(25, [&](const InstanceEventVO& vo) {
        // The value must match exactly and is not a threshold: with ConditionParam0 at 3, a report
        // of 4 fires nothing.
        return vo.ConditionParam1 == progress->mission_id && vo.ConditionParam0 == progress->mission_value;
    });
}

void GalaxyPveEvent::OnMissionComplete(const Ptr<CmdRspPveMissionAward>& award) {
    if (!award) return;
    const Ptr<InstanceGalaxyData> galaxy = InstanceGalaxyProxy::GetInstance()->FindDataVO(GalaxyCreator::S());
    // When the awarded mission is the one that opens the galaxy's radar, the scripted content is
    // built again before the events of condition 26 are looked at.
    if (galaxy && galaxy->OpenRadarMissionID == award->mission_id) New<InitInstanceGalaxy>()->init();
    Each(26, [&](const InstanceEventVO& vo) { return vo.ConditionParam1 == award->mission_id; });
}

void GalaxyPveEvent::OnMissionFail(int id) {
    Each(27, [id](const InstanceEventVO& vo) { return vo.ConditionParam1 == id; });
}

void GalaxyPveEvent::OnMissionStart(int id) {
    // The new mission's events may not be in the set yet, so it is rebuilt before condition 44 is
    // tested; otherwise they would miss their own start.
    InitSelfEventDic();
    Each(44, [id](const InstanceEventVO& vo) { return vo.ConditionParam1 == id; });
}

void GalaxyPveEvent::OnTimingMissionFinish(int id) {
    // With no countdown open, the finished mission is taken as any other change.
    if (!PveMissionTimingAlert::HasInstance()) return OnMissionChange(id);
    const Ref<PveMissionTimingAlert> alert = PveMissionTimingAlert::GetInstance();
    // An open countdown is ended only when it shows this mission; one that belongs to another
    // mission runs on.
    if (alert->TimingData() && alert->TimingData()->mission_id == id) alert->FinishTiming();
}

void GalaxyPveEvent::OnMissionChange(int id) {
    const Ptr<PveMission> mission =
        InstanceMissionService::GetInstance()->GetPveMission(InstanceMission::InstanceID(), id);
    // One countdown is open at a time, so a change that comes while one is shown opens no second.
    if (!mission || PveMissionTimingAlert::HasInstance()) return;
    // `timing` is used as an end time: the countdown opens while the server's clock is still
    // before it. The clock value is unsigned, so a `timing` of 0 opens none.
    if (LoginService::GetInstance()->ServerTimeUInt32() < mission->timing)
        PveMissionTimingAlert::Create()->SetData(mission);
}

void GalaxyPveEvent::OnUIOpen(int id) {
    Each(53, [id](const InstanceEventVO& vo) { return vo.ConditionParam1 == id; });
}

void GalaxyPveEvent::OnMapInfoChange() {
    // Recounts the whole fleet list at each map notice, and ConditionParam0 is the least number of
    // fleets that will do.
    Each(24, [](const InstanceEventVO& vo) { return CountNear(vo) >= vo.ConditionParam0; });
}

void GalaxyPveEvent::OnFightResult(const Ptr<CmdNoticeHeroResult>& result) {
    if (!result) return;
    Each(36, [&](const InstanceEventVO& vo) {
        // Results of another type match no event. For type 0 the parameter and the win flag must
        // both be 1 or both be 2; a flag of 3 would match nothing.
        if (result->type != 0) return false;
        return (vo.ConditionParam1 == 1 && result->win_flag == 1) || (vo.ConditionParam1 == 2 && result->win_flag == 2);
    });
}

void GalaxyPveEvent::OnMyArmyChange(const Ptr<ArmyInfo>& army) {
    if (!army || army->army_desc.Empty() || army->army_desc[0]->soldier_type == kIgnoredSoldier) return;
    const Ptr<ArmyShowInfo>& show = army->show_info;
    const int shown = GalaxyCreator::S();
    // Reports pass only when the fleet starts and ends in the galaxy on show, so trips between
    // galaxies change neither the loss count nor the stored reports.
    if (!show || !show->from || !show->target || show->from->s != show->target->s || show->from->s != shown) return;
    if (!Current()) return;
    const bool lost = show->hp == 0 || (show->target && show->target->k == 0);
    // Counted before the events are tested, so that condition 33 already sees this loss.
    if (lost && !m_CountedLost.Contains(show->inst_id)) {
        m_CountedLost.Add(show->inst_id);
        ++DeadFleetNum;
    }
    for (const auto& [id, vo] : InstanceEventService::GetInstance()->SelfInstanceEventDic) {
        if (TestFleet(*vo, *army)) OnEventResult(vo);
    }
    // Replaced after the tests, because conditions 34 and 39 compare the report with the one
    // before it. Storing it earlier would compare the report with itself.
    OldArmyInfo_34.Set(show->inst_id, army);
    OldArmyInfo_39.Set(show->inst_id, army);
}

bool GalaxyPveEvent::TestFleet(const InstanceEventVO& vo, const ArmyInfo& army) {
    const ArmyShowInfo& show = *army.show_info;
    const auto shared = Share(ArmyInfo(army));
    // Stores the report only if the fleet has none in that map yet. OldArmyInfo_31, _32 and _35
    // are not refreshed afterwards, so they keep the fleet's first tested report as a fixed
    // baseline, unlike the maps for 34 and 39.
    const auto first = [&](OrderedMap<int, Ptr<ArmyInfo>>& seen) {
        if (!seen.Contains(show.inst_id)) seen.Set(show.inst_id, shared);
        return seen.GetOr(show.inst_id);
    };
    // Conditions 31 and 32 differ in the value type they pass on. The hull is compared with the
    // baseline, not with the last report, so several small losses add up. A ConditionParam2 other
    // than 0 never matches.
    const auto hull = [&](int valueType, OrderedMap<int, Ptr<ArmyInfo>>& seen) {
        const Ptr<ArmyInfo> before = first(seen);
        if (vo.ConditionParam2 != 0 || !before->show_info) return false;
        return InstanceEventService::ValueChangeToTarget(valueType, vo.ConditionParam1, before->show_info->hp, show.hp,
                                                         int64_t(before->show_info->begin_hp), vo.ConditionParam0);
    };
    switch (vo.ConditionID) {
    // Met by any own fleet report that got through the filters of OnMyArmyChange.
    case 0: return true;
    case 28: return CountSetOut(vo) >= vo.ConditionParam0;
    case 30: return InstanceEventService::GetInstance()->ReqBackNum >= vo.ConditionParam0;
    case 31: return hull(1, OldArmyInfo_31);
    case 32: return hull(2, OldArmyInfo_32);
    case 33: return DeadFleetNum >= vo.ConditionParam0;
    case 34: {
        // Looks for the moment a fleet begins to march. With no earlier report, a first one with
        // status 1 qualifies; the next marching report finds status 1 stored and does not.
        const Ptr<ArmyInfo> before = OldArmyInfo_34.GetOr(show.inst_id);
        const bool arrived =
            (!before || !before->show_info || before->show_info->status != kMarching) && show.status == kMarching;
        return arrived && army.true_from && army.true_target && army.true_from->s == army.true_target->s &&
               DestinationMatches(vo, army);
    }
    case 35: {
        // The baseline must show another status than fighting. A fleet whose first tested report
        // already has status 4 therefore does not meet this condition later.
        const Ptr<ArmyInfo> before = first(OldArmyInfo_35);
        return show.status == kFighting && before->show_info && before->show_info->status != kFighting;
    }
    case 37: {
        // A total time of 0 would divide by zero below.
        if (show.status != kMarching || show.total_time == 0) return false;
        const float gone = float(LoginService::GetInstance()->ServerTimeInt32() - show.begin_time);
        // The share of the trip that has passed, in percent. With a begin time of 1000, a total of
        // 200 and a server time of 1150 it is 75, which meets a parameter of 75 or less. It is
        // worked out when a fleet report comes, not continuously.
        return gone / float(show.total_time) * 100.0f >= float(vo.ConditionParam0);
    }
    case 39: {
        // Needs an earlier report that was marching, a present one that is fighting, and a target
        // that moved by more than kNear between them.
        const Ptr<ArmyInfo> before = OldArmyInfo_39.GetOr(show.inst_id);
        return before && before->show_info && before->show_info->status == kMarching && show.status == kFighting &&
               Changed(*before, army);
    }
    // The conditions tested through Each, such as 24 or 44, end here, so a fleet report does not
    // fire them.
    default: return false;
    }
}

bool GalaxyPveEvent::OwnerMatches(int64_t rule, int unionID) {
    const int mine = LoginService::GetInstance()->UnionID();
    // With the player in union 7, a fleet of union 7 meets rule 1, one of union 0 rule 2 and one
    // of union 9 rule 3. A player without a union meets rule 1 with no fleet, and then rule 3
    // takes the fleets of every union.
    switch (rule) {
    case 0: return true;
    case 1: return mine != 0 && unionID == mine;
    case 2: return unionID == 0;
    case 3: return unionID >= 1 && unionID != mine;
    default: return false;
    }
}

int GalaxyPveEvent::CountNear(const InstanceEventVO& vo) {
    const Ptr<InstanceEventPosVO> point = InstanceEventPosProxy::GetInstance()->GetDataVOByID(Low(vo.ConditionParam1));
    const Position at{.s = point->s, .x = float(point->x), .y = float(point->y)};
    int count = 0;
    for (const Ptr<ArmyShowInfo>& fleet : GalaxyService::GetInstance()->armyInfoList()) {
        // Fleets are judged by their target, not by where they are now, so one still on its way to
        // the point is counted.
        if (!fleet->target || fleet->target->s != GalaxyCreator::S()) continue;
        if (Distance(*fleet->target, at) <= kNear && OwnerMatches(vo.ConditionParam2, fleet->union_id)) ++count;
    }
    return count;
}

// Goes through all of the player's outgoing fleets, not just the reported one, so a report about
// one fleet can meet condition 28 through others.
int GalaxyPveEvent::CountSetOut(const InstanceEventVO& vo) const {
    const Ptr<PveInstance> instance = Current();
    const Ptr<DBArmyDesc>& own = LoginService::GetInstance()->Home()->army_info;
    if (!own) return 0;
    int count = 0;
    for (const Ptr<ArmyInfo>& fleet : own->out_army_list) {
        const Ptr<ArmyShowInfo>& show = fleet ? fleet->show_info : nullptr;
        if (!show || !show->from || !show->target) continue;
        // A fleet made up of a single entry of the ignored type does not count as having set out.
        const bool scout = fleet->army_desc.Count() == 1 && fleet->army_desc[0]->soldier_type == kIgnoredSoldier;
        if (!scout && instance && PositionUtil::isTheSame(show->from, instance->start_pos) &&
            show->from->s == show->target->s && show->target->s == vo.ConditionParam1)
            ++count;
        if (show->target->s == vo.ConditionParam1 && show->status == kParked && show->total_time != 0) ++count;
    }
    return count;
}

bool GalaxyPveEvent::DestinationMatches(const InstanceEventVO& vo, const ArmyInfo& army) const {
    const ArmyShowInfo& show = *army.show_info;
    const Ptr<PveInstance> instance = Current();
    // ConditionParam1 picks the kind of destination: 1 a spot with no fleet as target, 2 a
    // scripted fleet, 3 a planet, 4 a building. Kinds 2 to 4 look up the object in the instance
    // record and compare its id with ConditionParam0, so without a record they do not match.
    switch (vo.ConditionParam1) {
    case 1: return show.refer_pos && show.refer_pos->k == 0 && show.target_army.empty();
    case 2:
        return instance && instance->pve_army_info.Any([&](const Ptr<PveMonsterFleet>& fleet) {
            return fleet->army_info && fleet->army_info->show_info &&
                   fleet->army_info->show_info->index == show.target_army &&
                   fleet->instance_fleet_id == vo.ConditionParam0;
        });
    case 3:
        return instance && StarVOList.Any([&](const Ptr<StarVO>& star) {
            // The star's z becomes the position's y, because positions are flat while the scene's
            // ground plane runs along x and z.
            const auto at = Share(Position{.k = star->k, .s = GalaxyCreator::S(), .x = star->x, .y = star->z});
            if (!PositionUtil::isTheSame(at, show.refer_pos)) return false;
            // The star's index leads to the planet's record; the id compared with the parameter
            // comes from that record.
            const Ptr<PvePlanet> planet = instance->pve_planet_list.Find(
                [&](const Ptr<PvePlanet>& p) { return p->s == GalaxyCreator::S() && p->index == star->index; });
            return planet && planet->id == vo.ConditionParam0;
        });
    case 4:
        return instance && instance->pve_build_list.Any([&](const Ptr<PveBuild>& building) {
            return PositionUtil::isTheSame(building->pos, show.refer_pos) && building->id == vo.ConditionParam0;
        });
    default: return false;
    }
}

} // namespace zen
