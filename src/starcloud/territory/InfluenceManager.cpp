/*
 * Works out who holds each hex of the star cloud and announces the result. Change events from the
 * influence and alliance services lead to a delayed `onDataChangeHandler`, which runs
 * `calInfluence` and then the multicast. `calInfluence` lets galaxies with a building alliance add
 * shares to the hexes round them, collects the shares in `tDic` and keeps the outcome per hex in
 * `_dic`; a hex's own galaxy record then overrides the spread result. Both maps are rebuilt from
 * nothing on each run.
 */
#include "starcloud/territory/InfluenceManager.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "core/TEvent.h"
#include "engine/scene/Scene.h"
#include "login/LoginService.h"
#include "map/hex/HexNameAndIndexUtil.h"
#include "map/hex/HexagonsUtil.h"
#include "map/scene/TileManager.h"
#include "map/territory/HexMesh.h"
#include "map/territory/MeshGenerator.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"

#include <cmath>

namespace zen {
namespace {

constexpr float kDropBelow = 1;
constexpr float kSourceScale = 100;
constexpr float kDecay = 10;

Ptr<MapSysInfo> RecordAt(const List<Ptr<MapSysInfo>>& list, int index) {
    return list.Find([index](const Ptr<MapSysInfo>& r) { return r->inst == index; });
}

/// The entry that wins a running count: the first to reach the largest total.
template <class Key>
struct Leader {
    std::map<Key, float> totals;
    float best = 0;
    Key key{};

    // Expects values that are not negative, since `best` never falls. Shares A 3, B 5, A 3 make A
    // lead with 3, then B with 5, then A again with 6. On an equal total the earlier leader stays,
    // and without a positive total `key` remains zero.
    void Add(const Key& k, float value) {
        const float total = totals[k] += value;
        if (total > best) best = total, key = k;
    }
};

} // namespace

bool InfluenceVO::isInColTime() const {
    const auto login = LoginService::Existing();
    // The end second itself no longer counts, and a `col_time` of 0 is never in time.
    return login && login->ServerTimeUInt32() < col_time;
}

void InfluenceManager::Describe(Type<InfluenceManager>&) {}

void InfluenceManager::OnStart() {
    _tileManager = GetComponent<TileManager>();
    const auto influence = InfluenceService::GetInstance();
    influence->Listen(InfluenceService::ON_STAR_CLOUD_CHANGE, {this, &InfluenceManager::OnChange});
    // A war change carries no zone details; the empty argument passes the filter in `OnChange` and
    // so leads to a recomputation.
    UnionCreateAndJoinService::GetInstance()->Listen(UnionCreateAndJoinService::ON_UNION_WAR_INFO_CHANGE,
                                                     {this, [this] { OnChange(nullptr); }});
    if (influence->LoadStarCloudInfo())
        Reschedule(kRecomputeDelay, &InfluenceManager::onDataChangeHandler);
    else if (NodeProxy::K() >= 0)
        influence->ReqStarCloud(NodeProxy::K(), 1);
}

void InfluenceManager::OnDestroy() {
    if (const auto influence = InfluenceService::Existing()) influence->ClearEvents(this);
    if (const auto unions = UnionCreateAndJoinService::Existing()) unions->ClearEvents(this);
}

void InfluenceManager::OnChange(const Ptr<InfluenceChangeData>& change) {
    if (change && !change->isZoneChanged) return;
    Reschedule(kRecomputeDelay, &InfluenceManager::onDataChangeHandler);
}

void InfluenceManager::onDataChangeHandler() {
    calInfluence();
    onInfluenceChangeHandler();
}

Ptr<InfluenceVO> InfluenceManager::getInfluence(const std::string& nodeName) const {
    // The record found is shared with `_dic`, not copied. The next `calInfluence` creates new
    // records, so one kept by a caller stops being updated.
    if (const auto found = _dic.find(nodeName); found != _dic.end()) return found->second;
    const auto empty = New<InfluenceVO>();
    empty->nodeName = nodeName;
    return empty;
}

TempInfuenceData InfluenceManager::getNodeMaxInfluence(const std::string& name) const {
    TempInfuenceData result;
    const auto found = tDic.find(name);
    if (found == tDic.end()) return result;
    Leader<int> unions;
    for (const TempInfuenceData& share : found->second) unions.Add(share.unionID, share.value);
    // Only the winner's shares vote on the time, each weighted by its value, so the strongest
    // total decides rather than the last share added. The result's `col_unionID` stays 0.
    Leader<uint32_t> times;
    for (const TempInfuenceData& share : found->second)
        if (share.unionID == unions.key) times.Add(share.col_time, share.value);
    result.unionID = unions.key;
    result.value = unions.best;
    result.col_time = times.key;
    return result;
}

void InfluenceManager::calInfluence() {
    _dic.clear();
    tDic.clear();
    const auto service = InfluenceService::GetInstance();
    const List<Ptr<MapSysInfo>>& records = service->MapSysInfoList();
    const List<Ptr<MapSysInfo>> buildings = records.Where([](const Ptr<MapSysInfo>& r) { return r->build_union != 0; });
    const List<Ptr<MapSysInfo>> takeovers =
        records.Where([](const Ptr<MapSysInfo>& r) { return r->col_union_id != 0; });
    const List<Ptr<MapSysInfo>> timers = records.Where([](const Ptr<MapSysInfo>& r) { return r->col_time != 0; });
    for (const Ptr<MapSysInfo>& source : records) {
        const std::optional<std::string> sourceName = HexNameAndIndexUtil::getNameByIndex(source->inst);
        if (!sourceName) {
            Log::Warning("{} can not be find", source->inst);
            continue;
        }
        const Ptr<SysIfuInfo> top = service->GetMaxSysIfuInfo(source->inst);
        // A galaxy without a building alliance spreads nothing, yet its record can still override
        // its own hex below when another source reaches it.
        if (!top || source->build_union == 0) continue;
        const Ptr<HexVO> centre = _tileManager ? _tileManager->getHexVOByOffsetCoord(*sourceName) : nullptr;
        if (!centre) continue;
        for (int ring = 0; ring < kRings; ++ring) {
            // Ring 0 gets the value times 100 and each further ring a tenth of the one before. A
            // value of 50 gives 5000, 500, 50, 5 and 0.5 in rings 0 to 4, so on its own it holds
            // hexes up to ring 3.
            const float share = top->value * kSourceScale / std::pow(kDecay, float(ring));
            for (const OffsetCoord& coord : HexagonsUtil::getInRingTiles(
                     centre->offsetCoord.col, centre->offsetCoord.row, ring, OffsetCoord::ODD, OffsetCoord::Q)) {
                const std::string name = coord.ToString();
                tDic[name].emplace_back(top->union_id, share, source->col_union_id, source->col_time);
                Ptr<InfluenceVO> entry;
                if (const auto found = _dic.find(name); found != _dic.end()) {
                    // The new share is already in `tDic`, so this weighs it together with those of
                    // earlier sources.
                    const TempInfuenceData best = getNodeMaxInfluence(name);
                    if (best.value < kDropBelow) continue;
                    entry = found->second;
                    entry->influence = best.value;
                    entry->unionID = best.unionID;
                    entry->col_time = best.col_time;
                } else {
                    if (!(share > 0)) continue;
                    entry = _dic[name] = New<InfluenceVO>();
                    entry->influence = share;
                    entry->unionID = top->union_id;
                    entry->col_time = source->col_time;
                }
                entry->nodeName = name;
                entry->isFull = source->is_full == 1;
                const int index = HexNameAndIndexUtil::getIndexByName(name);
                // From here on the hex's own data replaces the spread result, and the order sets
                // the priority: own influence, then a building, then a takeover, whose occupier
                // becomes `unionID`.
                if (const Ptr<SysIfuInfo> own = service->GetMaxSysIfuInfo(index)) {
                    entry->influence = own->value;
                    entry->unionID = own->union_id;
                }
                if (const Ptr<MapSysInfo> building = RecordAt(buildings, index)) {
                    entry->influence = top->value;
                    entry->orgUnionID = building->union_id;
                    entry->unionID = building->build_union;
                    entry->col_unionID = building->col_union_id;
                    entry->isFull = building->is_full == 1;
                    entry->build_union = building->build_union;
                    entry->col_time = building->col_time;
                }
                if (const Ptr<MapSysInfo> takeover = RecordAt(takeovers, index)) {
                    entry->influence = top->value;
                    entry->orgUnionID = takeover->union_id;
                    entry->unionID = takeover->col_union_id;
                    entry->col_unionID = takeover->col_union_id;
                    entry->isFull = takeover->is_full == 1;
                    entry->build_union = takeover->build_union;
                    entry->col_time = takeover->col_time;
                }
                // Covers a record that has a time but neither a building nor an occupier.
                if (const Ptr<MapSysInfo> timer = RecordAt(timers, index)) entry->col_time = timer->col_time;
            }
        }
    }
    // Filtering waits until the end because weak shares of one alliance from several sources can
    // add up to 1 or more. `tDic` is not filtered, so `getNodeMaxInfluence` can still answer for a
    // hex that has gone from `_dic`.
    std::erase_if(_dic, [](const auto& entry) { return entry.second->influence < kDropBelow; });
}

namespace {

// An absent world node or generator gives an empty list, and both commands then do nothing.
List<Ref<HexMesh>> ZoneMeshes(int npc) {
    const Ref<Node> world = Scene::FindWithTag("World");
    const Ref<MeshGenerator> generator = world ? world->GetComponentInChildren<MeshGenerator>() : Ref<MeshGenerator>();
    return generator ? generator->getHexMesh(npc == 1) : List<Ref<HexMesh>>();
}

} // namespace

void HighLightZoneCommand::showUnionZone(int npc) {
    for (const Ref<HexMesh>& mesh : ZoneMeshes(npc)) mesh->highLight();
}

void HighLightZoneCommand::StopShowUnionZone(int npc) {
    for (const Ref<HexMesh>& mesh : ZoneMeshes(npc)) mesh->StopHighLight();
}

} // namespace zen
