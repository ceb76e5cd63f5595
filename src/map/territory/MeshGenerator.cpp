/*
 * Turns influence records into drawn territories in one coroutine, getZones, that spans many
 * frames. It groups hexes into zones, waits for the alliance colours, compares the zones with
 * those of the pass before, lets a detached thread compute the outlines, and then swaps the
 * meshes. The thread works on plain copies and shares only a Job with the main loop. A zone index
 * means the same zone in _zones, in the outline results and in HexMesh::zoneDex, so _zones must
 * not change between startWorker and the last drawn zone.
 */
#include "map/territory/MeshGenerator.h"

#include "alliance/views/emblem/UnionColor.h"
#include "engine/render/MeshDrawable.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "login/LoginService.h"
#include "map/hex/HexagonsUtil.h"
#include "map/scene/TileManager.h"
#include "map/territory/ColTimeCD.h"
#include "map/territory/HexMesh.h"
#include "map/territory/TerritoryOutline.h"
#include "platform/analytics/AnalyticsManager.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/territory/InfluenceManager.h"
#include "ui/helpers/MyLineRender.h"

#include <thread>

namespace zen {
namespace {

constexpr char kContainerName[] = "StarCloudZoneMeshContainer";
constexpr float kColourPoll = 0.1f;
/// A colour table that never reports ready is given this long; zones without a colour are drawn white.
constexpr float kColourPatience = 3;
constexpr float kFadeSeconds = 0.3f;
constexpr float kLineAlpha = 0.5f;
constexpr float kTintAlpha = 25 / 255.0f;
constexpr int kFadeDelayFrames = 2;
constexpr int kLastNpcUnion = 9999;
constexpr int kFirstPlayerZoneUnion = 10001;

/// Corner triples of the four triangles that fill a hex.
constexpr int kHexTriangles[12] = {5, 0, 1, 5, 1, 2, 4, 5, 2, 4, 2, 3};

bool OnHomeServer() {
    const auto login = LoginService::Existing();
    return login && NodeProxy::K() == login->BaseK();
}

/// The border's colour and opacity, by the zone's state.
std::pair<Color, float> OutlineColour(const ZoneVO& zone) {
    // The order decides: a zone with a col_union is amber while isInColTime holds, and only
    // otherwise red or blue by server. needShowAvoidWar is asked only when col_union is 0, so it
    // cannot override these three.
    if (zone.col_union != 0 && zone.isInColTime()) return {Color::FromBytes(255, 192, 42), 178 / 255.0f};
    if (zone.col_union != 0 && OnHomeServer()) return {Color::FromBytes(216, 8, 8), 1};
    if (zone.col_union != 0) return {Color::FromBytes(0, 73, 219), 1};
    if (zone.needShowAvoidWar()) return {Color::FromBytes(19, 255, 197), 128 / 255.0f};
    return {Color::White(), 0.3f};
}

} // namespace

/// What one pass hands its worker, and gets back once `done` is set.
struct MeshGenerator::Job {
    explicit Job(TerritoryOutline outline) : outline(std::move(outline)) {}

    TerritoryOutline outline;
    std::atomic<bool> stop{false};
    /// Set by the worker as the last of its writes.
    std::atomic<bool> isThreadDone{false};
    std::atomic<bool> _isThreding{false};
};

/// The worker's body. It touches nothing but its job, so a stopped one may run on and is simply forgotten.
void MeshGenerator::calThread(const std::shared_ptr<Job>& job) {
    job->_isThreding.store(true, std::memory_order_relaxed);
    job->outline.Run(job->stop);
    // Release pairs with the acquire in getZones and OnDestroy: a reader that sees true also sees
    // the outline's writes. It is set after a stopped Run as well, so true alone does not mean
    // complete results.
    job->isThreadDone.store(true, std::memory_order_release);
    job->_isThreding.store(false, std::memory_order_relaxed);
}

void MeshGenerator::Describe(Type<MeshGenerator>& type) {
    type.Field("meshPrefab", &MeshGenerator::meshPrefab)
        .Field("drawOutLine", &MeshGenerator::drawOutLine)
        .Field("listenCloudChange", &MeshGenerator::listenCloudChange);
}

void MeshGenerator::OnCreate() {
    _meshContainer = Node::Create(kContainerName);
    _tileManager = GetComponentInParent<TileManager>();
    _influenceManager = GetComponentInParent<InfluenceManager>();
    if (_influenceManager) _influenceManager->onInfluenceChangeHandler.Add({this, &MeshGenerator::onChangeHandler});
    ColTimeCD::create();
}

void MeshGenerator::OnDestroy() {
    if (_influenceManager) _influenceManager->onInfluenceChangeHandler.Remove({this, &MeshGenerator::onChangeHandler});
    // The colour fetch calls back into this component: a fetch still out would keep it, and all it holds, for good.
    if (UC) UC->cancel();
    UC = nullptr;
    if (_meshContainer) _meshContainer->SetActive(false);
    // The thread is not joined. It owns a share of the Job, which therefore stays alive until
    // calThread returns, even after this component is gone.
    if (_job && !_job->isThreadDone.load(std::memory_order_acquire)) {
        abortThread();
        _zones.Clear();
        Log::Info("MeshGenerator destroyed while its worker ran; the zones are dropped");
    }
}

void MeshGenerator::onChangeHandler() {
    if (!listenCloudChange) return;
    if (_working) return Log::Warning("MeshGenerator is working , ignore onInfluenceChangeHandler !!! ");
    generate();
}

// With changes at 0, 0.1 and 0.15 s, each call replaces the pending one and a single pass starts
// at 0.35 s.
void MeshGenerator::generate() { Reschedule(kRequestDelay, &MeshGenerator::realGenerate); }

void MeshGenerator::realGenerate() {
    StopTasks();
    StartTask(getZones());
}

Task MeshGenerator::getZones() {
    _working = true;
    abortThread();
    double started = Time::Real();
    groupZones();
    Log::Info("Calculate zones cost time: {}", Time::Real() - started);
    co_await initUCColor();
    if (!checkNeedRedraw(_zones, _oldZones)) {
        Log::Warning("----- MeshGenerator will not redraw because influence not changed _oldZones");
        // An unchanged pass leaves the meshes as they are and ends without CompleteFunction, so a
        // listener must not expect a call per request.
        _working = false;
        co_return;
    }

    started = Time::Real();
    startWorker();
    const std::shared_ptr<Job> job = _job;
    while (!job->isThreadDone.load(std::memory_order_acquire)) co_await Wait::NextFrame();
    _drawn = job;
    const double calculation = Time::Real() - started;
    Log::Info("getOutlineVerticesForZone cost time: {}ms", job->outline.verticesMilliseconds());
    Log::Info("thread cost time: {}", calculation);
    if (const auto analytics = AnalyticsManager::Existing())
        analytics->CustomEvent("star_cloud_cal_ready", {{"time", int(calculation)}});
    started = Time::Real();
    // The old meshes stay up until the new outlines are ready, so the map is not empty during the
    // calculation.
    clear();

    for (int zone = 0; zone < _zones.Count(); ++zone) {
        // The wait comes before the drawing, for the first zone too: 12 zones take 120 frames.
        for (int frame = 0; frame < kFramesPerZone; ++frame) co_await Wait::NextFrame();
        drawOutLineAndGrids(zone);
    }
    const double drawing = Time::Real() - started;
    if (const auto analytics = AnalyticsManager::Existing())
        analytics->CustomEvent("star_cloud_draw_ready", {{"time", int(drawing)}});
    onGetZones();
    Log::Info("MeshGenerator cost time: {}", drawing);
}

void MeshGenerator::onGetZones() {
    // Cleared before the listeners run, so that an influence change raised by one of them is
    // accepted by onChangeHandler.
    _working = false;
    CompleteFunction();
}

Task MeshGenerator::initUCColor() {
    List<int> unions;
    for (const Ptr<ZoneVO>& zone : _zones)
        if (zone->UnionID != 0 && !unions.Contains(zone->UnionID)) unions.Add(zone->UnionID);
    // Reset before load: were the callback to come at once, a later reset would wipe its answer
    // and cost the full wait.
    _UCReady = false;
    // A fetch of an earlier pass that answers late must not tell this one that its colours are in.
    if (UC) UC->cancel();
    UC = New<UnionColor>();
    UC->load(unions, {this, [this] { _UCReady = true; }});
    for (float waited = 0; !_UCReady && waited < kColourPatience; waited += kColourPoll)
        co_await Wait::Seconds(kColourPoll);
}

// Grouping

Ptr<InfluenceVO> MeshGenerator::getInfluence(const std::string& name) const {
    return _influenceManager ? _influenceManager->getInfluence(name) : New<InfluenceVO>();
}

Ptr<InfluenceVO> MeshGenerator::getZone(const std::string& name) const {
    const auto found = _hexUnionDic.find(name);
    return found != _hexUnionDic.end() ? found->second : nullptr;
}

bool MeshGenerator::isInZone(const HexVO& hex) const {
    return _zones.Any([&](const Ptr<ZoneVO>& zone) {
        return zone->HexVOList.Any([&](const Ptr<HexVO>& h) { return h->name == hex.name; });
    });
}

// Walks the grid in order and lets a suitable hex that is still free grow a zone through
// getZoneWithHex. That hex is the seed: its record gives the zone its owner and col_time, while
// build_union and col_union are gathered from the members.
void MeshGenerator::groupZones() {
    _hexUnionDic.clear();
    _oldZones = ignoreOldZones ? List<Ptr<ZoneVO>>() : _zones;
    ignoreOldZones = false;
    _zones.Clear();
    usedHexsDic.clear();
    if (!_tileManager) return;
    for (const Ptr<HexVO>& hex : _tileManager->hexVOs) {
        const Ptr<InfluenceVO> seed = getInfluence(hex->name);
        // Only a seed needs a col_unionID or build_union. A hex with neither can still join a
        // zone, as getZoneWithHex does not ask for them.
        if (seed->col_unionID == 0 && seed->build_union == 0) continue;
        _currentInfluenceVO = seed;
        if (seed->influence <= 0) continue;
        _currentZone.Clear();
        getZoneWithHex(hex);
        if (_currentZone.Empty()) continue;
        const auto zone = New<ZoneVO>();
        zone->UnionID = seed->unionID;
        zone->orgUnionID = seed->orgUnionID;
        zone->col_time = seed->col_time;
        for (const Ptr<HexVO>& member : _currentZone) {
            zone->HexVOList.Add(member);
            const Ptr<InfluenceVO> own = getInfluence(member->name);
            // The last member with a value wins: build_union values of 0, 7, 0 and 9 leave 9.
            if (own->build_union != 0) zone->build_union = own->build_union;
            if (own->col_unionID != 0) zone->col_union = own->col_unionID;
            // The seed's record, not the member's own, so that the worker sees one owner and one
            // col_time across the zone and finds no border inside it.
            _hexUnionDic[member->name] = seed;
        }
        _zones.Add(zone);
    }
}

void MeshGenerator::getZoneWithHex(const Ptr<HexVO>& start) {
    // Depth first, as a call per hex would grow it, but on a stack of our own: a zone may hold thousands of hexes.
    struct Frame {
        List<Ptr<HexVO>> ring;
        int next = 0;
    };
    std::vector<Frame> stack;
    // Takes a hex into the zone if it is free, has influence and matches the seed in owner and in
    // isInColTime; one owner's land therefore splits where only part of it is in that period. A
    // refused hex is not marked, so it may still join a zone with another seed.
    const auto visit = [&](const Ptr<HexVO>& hex) {
        if (!hex || usedHexsDic.contains(hex->name)) return;
        const Ptr<InfluenceVO> record = getInfluence(hex->name);
        if (record->influence <= 0 || record->unionID != _currentInfluenceVO->unionID ||
            record->isInColTime() != _currentInfluenceVO->isInColTime())
            return;
        // Marked on entry, before its neighbours are looked at, or two adjacent hexes would keep
        // visiting each other.
        usedHexsDic.insert(hex->name);
        _currentZone.Add(hex);
        Frame frame;
        for (const OffsetCoord& coord : HexagonsUtil::getInRingTiles(hex->offsetCoord.col, hex->offsetCoord.row, 1,
                                                                     OffsetCoord::ODD, OffsetCoord::Q))
            frame.ring.Add(_tileManager->getHexVOByOffsetCoord(coord));
        stack.push_back(std::move(frame));
    };
    visit(start);
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next == top.ring.Count()) {
            stack.pop_back();
            continue;
        }
        // Taken out, and next advanced, before the call: visit may push a frame, and the vector
        // can then move its frames and leave top dangling.
        const Ptr<HexVO> next = top.ring[top.next++];
        visit(next);
    }
}

// Order counts: [A, B] and [B, A] differ. That suits lists from getZoneWithHex, which walks
// unchanged data in the same order again.
bool MeshGenerator::checkHexListTheSame(const List<Ptr<HexVO>>& a, const List<Ptr<HexVO>>& b) {
    if (a.Count() != b.Count()) return false;
    for (int i = 0; i < a.Count(); ++i)
        if (a[i]->name != b[i]->name) return false;
    return true;
}

bool MeshGenerator::checkNeedRedraw(const List<Ptr<ZoneVO>>& fresh, const List<Ptr<ZoneVO>>& old) {
    if (fresh.Count() != old.Count()) return true;
    for (int i = 0; i < fresh.Count(); ++i) {
        const ZoneVO& a = *fresh[i];
        const ZoneVO& b = *old[i];
        if (a.HexVOList.Count() != b.HexVOList.Count() || a.UnionID != b.UnionID || a.col_union != b.col_union ||
            a.build_union != b.build_union || a.isInColTime() != b.isInColTime() || a.col_time != b.col_time ||
            !checkHexListTheSame(a.HexVOList, b.HexVOList))
            return true;
    }
    return false;
}

// The worker

void MeshGenerator::startWorker() {
    std::vector<TerritoryOutline::ZoneInput> zones;
    for (const Ptr<ZoneVO>& zone : _zones) {
        TerritoryOutline::ZoneInput input{.UnionID = zone->UnionID, .col_time = zone->col_time};
        for (const Ptr<HexVO>& hex : zone->HexVOList)
            input.hexes.push_back({hex->name, hex->offsetCoord, hex->position});
        zones.push_back(std::move(input));
    }
    std::map<std::string, TerritoryOutline::Seed, std::less<>> seeds;
    for (const auto& [name, seed] : _hexUnionDic) seeds[name] = {seed->unionID, seed->col_time};
    const auto login = LoginService::Existing();
    // Read once, so that both sides of a border are judged by the same clock. Without a login it
    // is 0, and then a zone with a col_time above 0 counts as fighting.
    const uint32_t now = login ? login->ServerTimeUInt32() : 0;
    const float hexSize = _tileManager ? _tileManager->size.x : 0;
    _job = std::make_shared<Job>(TerritoryOutline(std::move(zones), std::move(seeds), hexSize, now));
    // Detached, so that it never holds the process up.
    std::thread(&MeshGenerator::calThread, _job).detach();
}

// Asks the worker to stop and drops this side's share without waiting. Run looks at the flag
// between zones, so the thread may still finish the one it is on. Relaxed order is enough, as the
// flag carries no other data.
void MeshGenerator::abortThread() {
    if (!_job) return;
    _job->stop.store(true, std::memory_order_relaxed);
    _job.reset();
}

// Drawing

void MeshGenerator::drawOutLineAndGrids(int zone) {
    if (!meshPrefab || !_drawn || zone >= int(_drawn->outline.lines().size()) ||
        zone >= int(_drawn->outline.postSmoothedPosForZoneList().size()))
        return;
    const Ref<Node> object = meshPrefab->Instantiate(_meshContainer);
    object->SetLocalPosition(Vec3(0));
    if (const Ref<HexMesh> mesh = object->GetComponent<HexMesh>()) {
        mesh->zoneDex = zone;
        mesh->zoneVO = _zones[zone];
    }
    if (drawOutLine) drawOutLines(object, zone);
    drawGrids(object, zone);
}

void MeshGenerator::drawOutLines(const Ref<Node>& object, int zone) {
    const std::vector<Vec3>& points = _drawn->outline.lines()[zone];
    if (points.empty()) return;
    const Ref<MyLineRender> line = object->GetComponentInChildren<MyLineRender>(Search::All);
    if (!line) return;
    line->setPositions(std::span<const Vec3>(points));
    const auto [colour, alpha] = OutlineColour(*_zones[zone]);
    line->setColors(colour, alpha);
}

// Builds one mesh for the zone, with 6 vertices and 4 triangles per hex and no vertices shared
// between hexes. Corners on the zone's outline move to their smoothed place, so the fill ends
// where the border line runs.
void MeshGenerator::drawGrids(const Ref<Node>& object, int zone) {
    TerritoryOutline& outline = _drawn->outline;
    const std::vector<PostSmoothedPos>& own = outline.postSmoothedPosForZoneList()[zone];
    const List<Ptr<HexVO>>& hexes = _zones[zone]->HexVOList;
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    for (int m = 0; m < hexes.Count(); ++m) {
        for (int j = 0; j < 6; ++j) {
            const Vec3 corner = outline.get6CornerPos(j, hexes[m]->position);
            Vec3 place = corner;
            // The zone's own outline comes first, because another zone may have smoothed the same
            // corner differently. A corner found in neither lookup keeps its place.
            const auto mine = std::ranges::find_if(own, [&](const PostSmoothedPos& p) {
                const Vec3 d = p.preSmoothPos - corner;
                return glm::dot(d, d) < 1e-10f;
            });
            if (mine != own.end())
                place = mine->afterSmoothPos;
            else if (const PostSmoothedPos* other = outline.postSmoothedPoint(corner))
                place = other->afterSmoothPos;
            vertices.push_back({.position = place, .normal = kUp, .uv = Vec2(corner.x, corner.z)});
        }
        // Hex m owns vertices 6m to 6m + 5: for m = 2 the first triangle, 5 0 1, becomes 17 12 13.
        for (const int corner : kHexTriangles) indices.push_back(uint32_t(6 * m + corner));
    }
    const Ref<MeshDrawable> drawable = object->GetComponent<MeshDrawable>();
    if (!drawable) return;
    drawable->SetMesh(New<Mesh>(std::move(vertices), std::move(indices)));
    // A zone with a col_union gets alpha 0, and since the fade scales this value, its tint stays
    // at 0 throughout.
    const Color tint = getColor(zone).WithAlpha(_zones[zone]->col_union == 0 ? kTintAlpha : 0);
    StartTask(doZomeFade(object, tint));
}

// Goes by the first hex's current record rather than the zone's UnionID. First is valid because
// groupZones never adds an empty zone.
Color MeshGenerator::getColor(int zone) const {
    if (!UC) return Color::White();
    return UC->getColorByUnion(getInfluence(_zones[zone]->HexVOList.First()->name)->unionID);
}

Task MeshGenerator::doZomeFade(Ref<Node> object, Color tint) {
    for (int frame = 0; frame < kFadeDelayFrames; ++frame) co_await Wait::NextFrame();
    const Ref<MeshDrawable> drawable = object ? object->GetComponent<MeshDrawable>() : Ref<MeshDrawable>();
    if (!drawable) co_return;
    const Ptr<Material> material = drawable->OwnMaterial();
    const double start = Time::Real();
    const Color line = material->GetColor("_LineColor");
    for (;;) {
        // After 0.15 s progress is 0.5, so the line has alpha 0.25. The clamp makes the last step
        // land on the full values, even when one frame takes longer than the whole fade.
        const float progress = std::min(float((Time::Real() - start) / kFadeSeconds), 1.0f);
        material->SetColor("_TintColor", tint.WithAlpha(tint.a * progress));
        material->SetColor("_LineColor", line.WithAlpha(kLineAlpha * progress));
        if (progress >= 1) co_return;
        co_await Wait::NextFrame();
    }
}

void MeshGenerator::clear() {
    if (_meshContainer) _meshContainer->DestroyChildren();
}

// Looks below this node first and in the container when that finds none. The index test is needed
// because zoneDex starts at -1 and _zones is regrouped while older meshes are still shown. Owners
// 0 and 10000 belong to neither group.
List<Ref<HexMesh>> MeshGenerator::getHexMesh(bool npc) const {
    List<Ref<HexMesh>> meshes = GetNode()->GetComponentsInChildren<HexMesh>(Search::All);
    if (meshes.Empty() && _meshContainer) meshes = _meshContainer->GetComponentsInChildren<HexMesh>(Search::All);
    return meshes.Where([&](const Ref<HexMesh>& mesh) {
        if (mesh->zoneDex < 0 || mesh->zoneDex >= _zones.Count()) return false;
        const int owner = _zones[mesh->zoneDex]->UnionID;
        return npc ? owner >= 1 && owner <= kLastNpcUnion : owner >= kFirstPlayerZoneUnion;
    });
}

} // namespace zen
