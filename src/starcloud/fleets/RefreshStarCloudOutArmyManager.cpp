/*
 * Keeps fleet objects on the star cloud in step with the login data, through two managers. The
 * first redraws the player's marching fleets and the radar's reports from scratch; the second
 * builds the collecting fleets once and then touches only those named by events. Events do not
 * update at once but schedule a delayed call, so the stored lists are read when that call runs.
 * Virtual methods choose, make and drop the objects, which lets the star map reuse the same flow
 * with its own markers.
 */
#include "starcloud/fleets/RefreshStarCloudOutArmyManager.h"

#include "core/TEvent.h"
#include "fleet/model/ArmyService.h"
#include "login/LoginService.h"
#include "map/scene/TileManager.h"
#include "radar/model/RadarService.h"
#include "starcloud/fleets/StarCloudObjectArmy.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "ui/pools/ObjectPool.h"

namespace zen {
namespace {

// Delay between the first change and the update that serves it and those that follow within it.
constexpr float kMergeDelay = 0.1f;

// A missing position counts as not shown.
bool OnShownServer(const Ptr<Position>& position) { return position && position->k == NodeProxy::K(); }

/// The current hop of the fleet lies within the shown server.
bool HopIsShown(const ArmyInfo& fleet) {
    return fleet.show_info && OnShownServer(fleet.show_info->from) && OnShownServer(fleet.show_info->target);
}

// Borrowed from the login data, so use it at once and do not keep it. Null until the login info
// and the home are there.
const DBArmyDesc* Store() {
    const auto login = LoginService::Existing();
    if (!login || !login->LoginInfo() || !login->Home()) return nullptr;
    return login->Home()->army_info.Get();
}

void GiveBack(const Ref<Node>& object) {
    if (!object) return;
    // Existing avoids creating a pool only to return an object; when the pool is gone the object
    // is destroyed instead.
    if (const auto pool = ObjectPool::Existing())
        pool->recycleObject(object);
    else
        object->Destroy();
}

Ref<StarCloudObjectArmy> Fleet(const Ref<Node>& object) {
    return object ? object->GetComponent<StarCloudObjectArmy>() : Ref<StarCloudObjectArmy>();
}

} // namespace

Ref<Node> MakeStarCloudFleet(const Ref<Node>& parent, const Ptr<ArmyInfo>& fleet) {
    const auto pool = ObjectPool::Existing();
    const Ref<Node> object = pool ? pool->getObject(RefreshStarCloudOutArmyManager::kPoolName) : Ref<Node>();
    // A missing pool and a pool that yields nothing end the same way: an error in the log and an
    // empty result, which callers must check.
    if (!object) {
        Log::Error("no {} in the pool", RefreshStarCloudOutArmyManager::kPoolName);
        return {};
    }
    object->SetActive(true);
    if (const auto army = Fleet(object)) {
        army->Setdata(fleet);
        // Set after Setdata, yet in time, because Setdata only marks the object and positions are
        // worked out at its next update. A parent without a TileManager leaves this empty, and
        // positions then come from the server's node layout.
        army->tileManager = parent->GetComponent<TileManager>();
    }
    object->SetParent(parent, Keep::World);
    return object;
}

// Nothing to bind, since the fleet objects come from the pool and not from a template field.
void RefreshStarCloudOutArmyManager::Describe(Type<RefreshStarCloudOutArmyManager>&) {}

// Fills the four fields that StarCloudObjectArmy reads, so a report can be drawn by the same
// object as an own fleet.
Ptr<ArmyInfo> RefreshStarCloudOutArmyManager::FleetOf(const DBRadarInfo& report) {
    const auto fleet = New<ArmyInfo>();
    fleet->show_info = report.army_show_info;
    fleet->sys_id_list = report.sys_id_list;
    fleet->true_from = report.true_from;
    fleet->true_target = report.true_target;
    return fleet;
}

void RefreshStarCloudOutArmyManager::OnStart() {
    RadarService::GetInstance()->Listen(RadarService::RSP_RADAR_INFO_CHANGE, {this, [this] { onChange(); }});
    ArmyService::GetInstance()->Listen(ArmyService::ON_MY_OUT_ARMY_CHANGE, {this, [this] { onChange(); }});
    InfluenceService::GetInstance()->Listen(InfluenceService::ON_STAR_CLOUD_CHANGE, {this, [this] { onChange(); }});
    // The first build is made directly, without waiting for a change.
    updateArmys();
}

void RefreshStarCloudOutArmyManager::OnDestroy() {
    // Existing keeps teardown from creating a service again just to leave it.
    if (const auto radar = RadarService::Existing()) radar->ClearEvents(this);
    if (const auto armies = ArmyService::Existing()) armies->ClearEvents(this);
    if (const auto influence = InfluenceService::Existing()) influence->ClearEvents(this);
}

void RefreshStarCloudOutArmyManager::onChange() {
    // A pending call is not pushed back, so a steady stream of changes cannot starve the update.
    // Changes at 0 and 0.05 share the update at 0.1; one at 0.12 schedules the next.
    if (!IsCallPending(&RefreshStarCloudOutArmyManager::updateArmys))
        CallLater(kMergeDelay, &RefreshStarCloudOutArmyManager::updateArmys);
}

bool RefreshStarCloudOutArmyManager::ShowsFleet(const ArmyInfo& fleet) const { return HopIsShown(fleet); }

bool RefreshStarCloudOutArmyManager::ShowsReport(const DBRadarInfo& report) const {
    // Tests the ends of the whole march, not the current hop as for own fleets.
    return OnShownServer(report.true_from) && OnShownServer(report.true_target);
}

Ref<Node> RefreshStarCloudOutArmyManager::MakeFleet(const Ptr<ArmyInfo>& fleet) {
    return MakeStarCloudFleet(GetNode(), fleet);
}

void RefreshStarCloudOutArmyManager::DropFleet(const Ref<Node>& object) { GiveBack(object); }

void RefreshStarCloudOutArmyManager::updateArmys() {
    List<Ref<Node>>& objects = Objects();
    // Old objects go first, so the pool can hand the same ones out again further down.
    for (const Ref<Node>& object : objects) DropFleet(object);
    objects.Clear();
    List<Ptr<ArmyInfo>> fleets;
    if (const DBArmyDesc* store = Store()) {
        for (const Ptr<ArmyInfo>& fleet : store->out_army_list)
            if (fleet && ShowsFleet(*fleet)) fleets.Add(fleet);
    }
    const auto login = LoginService::Existing();
    if (login && login->LoginInfo() && login->Home() && login->Home()->db_radar) {
        const int64_t now = login->ServerTimeInt64();
        for (const Ptr<DBRadarInfo>& report : login->Home()->db_radar->rader_list) {
            if (!report || !ShowsReport(*report)) continue;
            const Ptr<ProgressInfo>& march = report->progress_info;
            // Skips marches that are over. With begin 1000, totaltime 600 and speedtime 100 the
            // march ends at 1500: it is drawn at 1499 and left out at 1500. The cast makes the sum
            // 64 bits wide, like the server time.
            if (!march || int64_t(march->begin) + march->totaltime - march->speedtime <= now) continue;
            fleets.Add(FleetOf(*report));
        }
    }
    for (const Ptr<ArmyInfo>& fleet : fleets)
        if (const Ref<Node> object = MakeFleet(fleet)) objects.Add(object);
}

void RefreshStarCloudSourceArmyManager::Describe(Type<RefreshStarCloudSourceArmyManager>&) {}

void RefreshStarCloudSourceArmyManager::OnStart() {
    ArmyService::GetInstance()->Listen(ArmyService::ON_MY_SOURCE_ARMY_CHANGE,
                                       {this, &RefreshStarCloudSourceArmyManager::onEvent});
    onArmayInfoChange();
}

void RefreshStarCloudSourceArmyManager::OnDestroy() {
    if (const auto armies = ArmyService::Existing()) armies->ClearEvents(this);
}

void RefreshStarCloudSourceArmyManager::onEvent(const Ptr<ArmyInfo>& fleet) {
    // ApplyChange reads the index from show_info, so a fleet without it is not queued, though the
    // update is still scheduled.
    if (fleet && fleet->show_info) m_Changed.Add(fleet);
    if (!IsCallPending(&RefreshStarCloudSourceArmyManager::onArmayInfoChange))
        CallLater(kMergeDelay, &RefreshStarCloudSourceArmyManager::onArmayInfoChange);
}

bool RefreshStarCloudSourceArmyManager::ShowsFleet(const ArmyInfo& fleet) const { return HopIsShown(fleet); }

Ref<Node> RefreshStarCloudSourceArmyManager::MakeFleet(const Ptr<ArmyInfo>& fleet) {
    return MakeStarCloudFleet(GetNode(), fleet);
}

void RefreshStarCloudSourceArmyManager::DropFleet(const Ref<Node>& object) { GiveBack(object); }

void RefreshStarCloudSourceArmyManager::onArmayInfoChange() {
    List<Ptr<ArmyInfo>> collected;
    if (const DBArmyDesc* store = Store()) {
        for (const Ptr<OutArmySourceInfo>& source : store->out_source_army_list)
            if (source && source->army_info && ShowsFleet(*source->army_info)) collected.Add(source->army_info);
    }
    // The first pass draws the whole stored list and sets the flag. Changes queued until then are
    // dropped, because the list just read is already the current one.
    if (!std::exchange(m_Built, true)) {
        m_Changed.Clear();
        for (const Ptr<ArmyInfo>& fleet : collected)
            if (const Ref<Node> object = MakeFleet(fleet)) Objects().Add(object);
        return;
    }
    // The queue is emptied before the changes are applied, so one that arrives meanwhile waits for
    // the next update.
    for (const Ptr<ArmyInfo>& changed : std::exchange(m_Changed, {}))
        if (ShowsFleet(*changed)) ApplyChange(changed, collected);
}

// Compares the stored list with the drawn objects by the index of the show info. Still collected
// and drawn: the object gets the new data. Still collected but not drawn: a new object is made. No
// longer collected but drawn: the object is dropped. In neither: nothing happens.
void RefreshStarCloudSourceArmyManager::ApplyChange(const Ptr<ArmyInfo>& changed,
                                                    const List<Ptr<ArmyInfo>>& collected) {
    List<Ref<Node>>& objects = Objects();
    const std::string& index = changed->show_info->index;
    const bool stillCollected =
        collected.Any([&](const Ptr<ArmyInfo>& f) { return f->show_info && f->show_info->index == index; });
    // Matches through the data the object carries; one whose data was cleared has no show info and
    // cannot match.
    const Ref<Node> existing = objects.Find([&](const Ref<Node>& object) {
        const auto army = Fleet(object);
        return army && army->showInfo() && army->showInfo()->index == index;
    });
    if (stillCollected) {
        if (existing)
            Fleet(existing)->Setdata(changed);
        else if (const Ref<Node> object = MakeFleet(changed))
            objects.Add(object);
    } else if (existing) {
        DropFleet(existing);
        // The entry must go together with the object, or armyObjects would still hand out a marker
        // that was given back.
        objects.Remove(existing);
    }
}

} // namespace zen
