/*
 * Polls for territory looks that the passing of time has made stale and has the MeshGenerator
 * redraw them. Each check first clears ended fight periods and, if there were none, compares the
 * zones with the protection they show. The component registers itself in instance when it is made,
 * which is what lets create refuse a second one.
 */
#include "map/territory/ColTimeCD.h"

#include "engine/scene/Scene.h"
#include "login/LoginService.h"
#include "map/territory/MeshGenerator.h"
#include "starcloud/model/InfluenceService.h"
#include "startup/LevelNameEnum.h"

namespace zen {

namespace {

constexpr char worldString[] = "World";
constexpr char MeshGeneratorStr[] = "MeshGenerator";

} // namespace

void ColTimeCD::Describe(Type<ColTimeCD>&) {}

void ColTimeCD::create() {
    if (instance) return;
    Node::Create("ColTimeCD")->AddComponent<ColTimeCD>();
}

void ColTimeCD::OnCreate() { instance = Ref<ColTimeCD>(this); }

void ColTimeCD::OnDestroy() {
    if (instance == this) instance = {};
}

Ref<MeshGenerator> ColTimeCD::M() {
    if (_m) return _m;
    if (!LevelNameEnum::GetActiveSceneIs(LevelNameEnum::StarCloudScene)) return {};
    const Ref<Node> world = Scene::FindWithTag(worldString);
    const Ref<Node> holder = world ? world->Find(MeshGeneratorStr) : Ref<Node>();
    if (holder) _m = holder->GetComponentInChildren<MeshGenerator>();
    return _m;
}

void ColTimeCD::OnUpdate() {
    // _frame starts at -200, so the first check comes at the 320th update. The test for less than
    // 1 keeps -120 and 0, also multiples of 120, from counting.
    if (++_frame < 1 || _frame % kCheckFrames != 0) return;
    const Ref<MeshGenerator> generator = M();
    if (!generator) return;
    bool ignoreOld = false;
    if (checkColTimeChanged())
        ignoreOld = false;
    else if (checkUnionAvoidTimeChange())
        ignoreOld = true;
    else if (!_forceRefresh)
        return;
    // checkColTimeChanged reports an ended period only once, since it clears it, so a redraw that
    // cannot run now has to be remembered.
    if (generator->working()) {
        _forceRefresh = true;
        return;
    }
    generator->ignoreOldZones = ignoreOld;
    generator->generate();
    _forceRefresh = false;
}

bool ColTimeCD::checkColTimeChanged() const {
    const auto login = LoginService::Existing();
    const auto influence = InfluenceService::Existing();
    if (!login || !influence) return false;
    const uint32_t now = login->ServerTimeUInt32();
    bool changed = false;
    for (const Ptr<MapSysInfo>& record : influence->MapSysInfoList()) {
        // The last second still belongs to the period: a col_time of 1000 stays when now is 1000
        // and is cleared at 1001. The loop does not stop at the first hit, so one pass clears all
        // that have ended.
        if (record->col_time == 0 || record->col_time >= now) continue;
        record->col_time = 0;
        changed = true;
    }
    return changed;
}

bool ColTimeCD::checkUnionAvoidTimeChange() {
    const Ref<MeshGenerator> generator = M();
    if (!generator) return false;
    // showingAvoidWar is recorded by HexMeshViewontroler::chooseLook when it dresses the zone;
    // needShowAvoidWar is the answer for the present moment.
    return generator->ZoneList().Any(
        [](const Ptr<ZoneVO>& zone) { return zone->needShowAvoidWar() != zone->showingAvoidWar; });
}

} // namespace zen
