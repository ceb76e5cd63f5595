/*
 * Keeps one pooled object per filled map cell and puts those far from the view to rest. Once
 * started, it listens for map changes and then asks for the cells; each change leads to `refresh`,
 * which removes, creates and updates objects against `mapInfoDic`. Creation runs in `addMapObject`
 * tasks that may wait many frames, so they check the cell again before making anything. Objects
 * that may rest wait in `m_Unfiled` until they show their cell, are then filed into squares by
 * position, and `restOutOfView` wakes or rests them square by square each frame.
 */
#include "map/scene/RefreshGalaxyObjectManager.h"

#include "alliance/scene/SpaceBuildingSession.h"
#include "engine/render/Camera.h"
#include "engine/render/Lookout.h"
#include "engine/render/Painter.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxyObjectBase.h"
#include "galaxy/scene/GalaxySession.h"
#include "login/LoginService.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/hex/StarNode.h"
#include "map/model/GalaxyService.h"
#include "map/model/PositionUtil.h"
#include "map/tables/GalaxyTables.h"
#include "pve/scene/InitInstanceGalaxy.h"
#include "radar/model/RadarService.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "tutorial/scene/InitTutoGalaxy.h"
#include "ui/pools/ObjectPool.h"

#include <array>
#include <cmath>
#include <optional>

namespace zen {
namespace {

constexpr float kStartDelay = 0.5f;
/// Places of a first fill before the creations come closer together.
constexpr int kSlowPlaces = 10;
constexpr int kSlowFrames = 4;
constexpr int kFastFrames = 2;

// Lower keys are created earlier. The player's own station gets -10000, a centre -1000, plain
// cells 0, and a resource whose id is not the player's 100000. The parts add up, so a cell with
// both the own station and such a resource gets 90000.
int OrderKey(const GalaxyMapInfoVO& cell, int uid) {
    constexpr int kOwnStation = -10000;
    constexpr int kCentre = -1000;
    constexpr int kOthersResource = 100000;
    int key = 0;
    if (cell.cityInfo() && cell.cityInfo()->id == uid) key += kOwnStation;
    if (cell.miracleNode()) key += kCentre;
    if (cell.sourceInfo() && cell.sourceInfo()->id != uid) key += kOthersResource;
    return key;
}

/// Placing a building shows the ranges of all others across the map, and tests the place against them.
bool PlacingABuilding() {
    const auto session = SpaceBuildingSession::Existing();
    return session && (session->ShowCoverRange() || session->ShowAttackRange() || session->ShowTrapRange() ||
                       session->ShowProtectRange());
}

// A resource type with no row in the table does not count as a ruin.
bool IsRuin(const GalaxyMapInfoVO& cell) {
    if (!cell.sourceInfo()) return false;
    const auto row = SourceConfigProxy::GetInstance()->FindDataVO(cell.sourceInfo()->type);
    return row && row->isRuins;
}

} // namespace

std::string RefreshGalaxyObjectManager::templateFor(const GalaxyMapInfoVO& cell) {
    const bool mini = GalaxySession::isMiniGalaxyScene();
    // The last kind present wins, as the rows are listed.
    std::string name;
    if (cell.cityInfo()) name = mini ? "GalaxyObjectCityMini" : "GalaxyObjectCity";
    if (cell.sourceInfo()) name = mini ? "GalaxyObjectSourceMini" : "GalaxyObjectSource";
    // Personal buildings use the same template in mini scenes; the other kinds have one of their
    // own there.
    if (cell.personalBuildNode()) name = "GalaxyObjectPersonalBuilding";
    if (cell.unionBuildNode()) name = mini ? "GalaxyObjectUnionBuildingMini" : "GalaxyObjectUnionBuilding";
    if (cell.mapFightAreaNode()) name = mini ? "GalaxyObjectFightAreaMini" : "GalaxyObjectFightArea";
    if (cell.miracleNode()) name = mini ? "GalaxyObjectMiracleMini" : "GalaxyObjectMiracle";
    return name;
}

int RefreshGalaxyObjectManager::waitFrames(int order) {
    // The factor applies to the whole order, not just to the part past the limit: place 9 waits 9
    // * 4 = 36 frames, place 10 waits 10 * 2 = 20, and place 18 is back at 36.
    return order * (order < kSlowPlaces ? kSlowFrames : kFastFrames);
}

bool RefreshGalaxyObjectManager::restsOutOfView(const std::string& templateName) {
    // An instance's objects come and go with the overlays of its events, which fire as an object shows.
    if (GalaxyCreator::InInstanceGalaxy()) return false;
    // The names are matched exactly, so mini templates do not rest, and neither do union
    // buildings, fight areas or centres. A new template has to be added here before its objects
    // can rest.
    return templateName == "GalaxyObjectCity" || templateName == "GalaxyObjectSource" ||
           templateName == "GalaxyObjectPersonalBuilding";
}

void RefreshGalaxyObjectManager::OnStart() {
    g_Instance = this;
    GalaxyService::GetInstance()->Reset();
    StartTask(Starting());
}

Task RefreshGalaxyObjectManager::Starting() {
    co_await Wait::Seconds(kStartDelay);
    // Listening starts before the request goes out, so that its answer reaches `refresh`.
    GalaxyService::GetInstance()->Listen(GalaxyService::ON_MAP_INFO_CHANGE,
                                         {this, &RefreshGalaxyObjectManager::onMapInfoChange});
    reqMapInfoAtStart();
}

void RefreshGalaxyObjectManager::reqMapInfoAtStart() {
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    const Ptr<StarNode> shown = GalaxyCreator::currentStarNode();
    if (!cloud || !shown) return;
    const std::string name = GalaxyCreator::currentGalaxyName();
    const auto named = [&](const Ptr<StarNode>& node) { return node->sysName == name; };
    Ptr<StarNode> node = cloud->nodes().Find(named);
    // An instance galaxy is filled by its own initialiser, and no cells are requested for it.
    if (cloud->isInstanceNode(shown->index())) {
        New<InitInstanceGalaxy>()->init();
        return;
    }
    if (cloud->isTaskNode(shown->index())) {
        // The tutorial fill runs only if the layout has no node with the current galaxy's name;
        // either way no request follows.
        if (!node) New<InitTutoGalaxy>()->init();
        return;
    }
    // PvP galaxies are searched only when the layout's own nodes hold no such name.
    if (!node) node = cloud->getAllPvpNodes(-1).Find(named);
    if (!node) return;
    const auto owner = InfluenceService::GetInstance()->GetMapSysInfo(node->name());
    const bool inRadar = owner && RadarService::GetInstance()->IsInRadar(owner);
    const auto home = LoginService::GetInstance()->UserPosition();
    const bool players = home && node->galaxyVO() && node->galaxyVO()->s == home->s;
    if (inRadar || players) GalaxyService::GetInstance()->reqMapInfo(NodeProxy::K(), node->index());
}

void RefreshGalaxyObjectManager::OnUpdate() { restOutOfView(); }

void RefreshGalaxyObjectManager::restOutOfView() {
    if (m_Unfiled.Empty() && m_RestSquares.empty()) return;
    // Looked up again whenever the kept reference is empty. Until there is a main camera nothing
    // is filed, rested or woken.
    if (!m_Camera) m_Camera = Camera::Main();
    if (!m_Camera) return;
    // Walked backwards, so that removing an entry shifts only those already handled. Objects that
    // do not show their cell yet stay for a later frame; references that have died are dropped.
    for (int i = m_Unfiled.Count() - 1; i >= 0; --i) {
        const Ref<GalaxyObjectBase> object = m_Unfiled[i];
        if (object && !object->showsCell()) continue;
        if (object) fileForRest(object);
        m_Unfiled.RemoveAt(i);
    }
    if (PlacingABuilding()) {
        for (RestSquare& square : m_RestSquares) {
            // A square that is both settled and seen has its objects awake already.
            if (square.settled && square.seen) continue;
            for (const Ref<GalaxyObjectBase>& object : square.objects) {
                if (object) object->wake();
            }
            // An unseen square is marked unsettled although its objects are awake. Once the
            // placing ends, that makes the pass below rest them again even if its sight has not
            // changed.
            square.settled = square.seen;
        }
        return;
    }
    const bool near = GalaxySession::HasInstance() && GalaxySession::GetInstance()->isNear();
    // Without a galaxy session the wider reach of 160 applies.
    const float reach = near ? kRestReachNear : kRestReach;
    const Lookout::Widened views = Lookout::ViewsOf(m_Camera);
    int wakes = kWakesAFrame;
    std::optional<Viewpoint> exact;
    for (RestSquare& square : m_RestSquares) {
        // Most squares lie far from the view, as the ball round them tells at once; the others are told by their box.
        const Viewpoint& view = *(square.seen ? views.goOut : views.comeIn);
        // The ball is tested as a single point with a larger reach: a square of radius 50 outside
        // the near view is tested at its centre with 50 + 160 = 210.
        bool seen = Lookout::MayBeSeen(view, {&square.centre, 1}, square.radius + reach);
        if (seen) {
            const Vec3& low = square.low;
            const Vec3& high = square.high;
            const std::array<Vec3, 8> corners{Vec3{low.x, low.y, low.z},   Vec3{high.x, low.y, low.z},
                                              Vec3{low.x, high.y, low.z},  Vec3{high.x, high.y, low.z},
                                              Vec3{low.x, low.y, high.z},  Vec3{high.x, low.y, high.z},
                                              Vec3{low.x, high.y, high.z}, Vec3{high.x, high.y, high.z}};
            seen = Lookout::MayBeSeen(view, corners, reach);
        }
        // Stores the new sight and compares it with the old one in a single step.
        const bool changed = std::exchange(square.seen, seen) != seen;
        // An unsettled square goes on even with unchanged sight: it has new objects, wakes left
        // over, or was woken for placing.
        if (!changed && square.settled) continue;
        if (!seen) {
            for (const Ref<GalaxyObjectBase>& object : square.objects) {
                if (object) object->rest();
            }
            square.settled = true;
            continue;
        }
        // A square that the view itself may show wakes whole at once; one only the widened view has come upon wakes
        // a few objects a frame, each still before anything of it can show.
        if (!exact) exact = m_Camera->View();
        const std::array<Vec3, 8> corners{
            Vec3{square.low.x, square.low.y, square.low.z},   Vec3{square.high.x, square.low.y, square.low.z},
            Vec3{square.low.x, square.high.y, square.low.z},  Vec3{square.high.x, square.high.y, square.low.z},
            Vec3{square.low.x, square.low.y, square.high.z},  Vec3{square.high.x, square.low.y, square.high.z},
            Vec3{square.low.x, square.high.y, square.high.z}, Vec3{square.high.x, square.high.y, square.high.z}};
        const bool showing = Lookout::MayBeSeen(*exact, corners, reach);
        // Assumed done, and taken back below if the allowance runs out. Five resting objects in
        // one such square take three frames, 2 + 2 + 1, as those already awake are passed over.
        square.settled = true;
        for (const Ref<GalaxyObjectBase>& object : square.objects) {
            if (!object || !object->resting()) continue;
            if (!showing && wakes <= 0) {
                square.settled = false;
                break;
            }
            object->wake();
            // Squares in plain view spend the shared allowance too and may push it below zero,
            // which leaves nothing for later squares that are not showing yet.
            --wakes;
        }
    }
}

void RefreshGalaxyObjectManager::fileForRest(const Ref<GalaxyObjectBase>& object) {
    const Vec3 place = object->GetNode()->Position();
    // Rounding down keeps the squares equal in size across zero: x = -30 falls in column -1 and x
    // = 30 in column 0, where cutting off the fraction would put both in 0.
    const auto column = int64_t(std::floor(place.x / kRestSquare));
    const auto row = int64_t(std::floor(place.z / kRestSquare));
    // The column fills the upper 32 bits and the row the lower. The mask stops the sign bits of a
    // negative row from spilling into the column. The stored value is the index that the new
    // square is about to get, so the `emplace_back` must follow at once; an index also stays valid
    // when the vector grows.
    const auto [at, made] = m_RestSquareAt.try_emplace(column << 32 ^ (row & 0xFFFFFFFF), m_RestSquares.size());
    if (made) m_RestSquares.emplace_back();
    RestSquare& square = m_RestSquares[at->second];
    square.objects.Add(object);
    // The bounds start out inverted, so the first object sets both to its own place and the radius
    // is 0.
    square.low = glm::min(square.low, place);
    square.high = glm::max(square.high, place);
    square.centre = (square.low + square.high) * 0.5f;
    square.radius = glm::length(square.high - square.low) * 0.5f;
    // Makes the next pass look at the square again, so that an object filed into an unseen square
    // is put to rest.
    square.settled = false;
}

// An object is in `m_Unfiled` or in one square, so the search stops at the first hit. The bounds
// are not shrunk, which can only make the square count as seen for longer.
void RefreshGalaxyObjectManager::forgetForRest(const Ref<GalaxyObjectBase>& object) {
    m_Unfiled.Remove(object);
    for (RestSquare& square : m_RestSquares) {
        if (square.objects.Remove(object)) return;
    }
}

void RefreshGalaxyObjectManager::OnDestroy() {
    if (const auto map = GalaxyService::Existing()) {
        map->RemoveEventListener(GalaxyService::ON_MAP_INFO_CHANGE,
                                 {this, &RefreshGalaxyObjectManager::onMapInfoChange});
        map->ResetMapObject();
    }
    // Cleared only if it still points here, as another manager may have started in the meantime.
    if (g_Instance == this) g_Instance = {};
}

void RefreshGalaxyObjectManager::onMapInfoChange(const List<std::string>& keys) { refresh(Share(keys)); }

void RefreshGalaxyObjectManager::refresh(const Ptr<List<std::string>>& changed) {
    // A call while the node is inactive changes nothing, and the slow first fill is still to come.
    if (!GetNode()->IsActive()) return;
    const auto& cells = GalaxyService::GetInstance()->mapInfoDic();
    for (const std::string& key : mapObjectDic.Keys()) {
        if (!cells.Contains(key)) removeObject(key);
    }
    const int uid = LoginService::GetInstance()->UID();
    List<std::string> keys = cells.Keys();
    keys.SortBy([&](const std::string& key) { return OrderKey(*cells.At(key), uid); });
    m_RuinsCount = 0;
    for (const auto& [key, cell] : cells) {
        if (IsRuin(*cell)) ++m_RuinsCount;
    }
    for (int i = 0; i < keys.Count(); ++i) {
        const std::string& key = keys[i];
        const Ref<Node> object = mapObjectDic.GetOr(key);
        if (!object) {
            // Only the first fill passes on the place in the order; later cells get 0 and are
            // created without waiting.
            StartTask(addMapObject(key, _isFirstRefresh ? i : 0));
        } else if (changed && changed->Contains(key)) {
            if (const auto base = object->GetComponent<GalaxyObjectBase>()) base->Setdata(cells.At(key));
        }
    }
    _isFirstRefresh = false;
}

// The key is taken by value because the task may go on after the list it came from is gone.
Task RefreshGalaxyObjectManager::addMapObject(std::string key, int order) {
    const int wait = waitFrames(order);
    if (wait > 0) {
        co_await Wait::NextFrame();
        // Looked at one frame in, which gives `guideSourcePos` a chance to be set after the fill
        // began. The guided cell then skips the rest of its wait.
        const bool guided = guideSourcePos && PositionUtil::getStr(guideSourcePos) == key;
        for (int frame = 1; frame < wait && !guided; ++frame) co_await Wait::NextFrame();
    }
    const auto& cells = GalaxyService::GetInstance()->mapInfoDic();
    // During the wait the cell may have vanished, or a task of a later refresh may have made its
    // object; a second one would displace it in the dictionary.
    if (!cells.Contains(key) || mapObjectDic.GetOr(key)) co_return;
    const Ptr<GalaxyMapInfoVO> cell = cells.At(key);
    const std::string name = templateFor(*cell);
    const Ref<ObjectPool> pool = ObjectPool::GetInstance();
    if (name.empty() || !pool) co_return;
    const Ref<Node> object = pool->getObject(name);
    if (!object) co_return;
    object->SetActive(true);
    object->SetParent(GetNode(), Keep::Local);
    const auto base = object->GetComponent<GalaxyObjectBase>();
    if (base) base->Setdata(cell);
    mapObjectDic.Set(key, object);
    // Filed later, by `restOutOfView`, because the object has no place until it shows its cell.
    if (base && restsOutOfView(name)) m_Unfiled.Add(base);
}

void RefreshGalaxyObjectManager::removeObject(const std::string& key) {
    if (const Ref<Node> object = mapObjectDic.GetOr(key)) {
        if (const auto base = object->GetComponent<GalaxyObjectBase>()) {
            // Taken out of the rest lists first, so that no later pass rests an object that is
            // back in the pool.
            forgetForRest(base);
            // Woken first, it goes the way any object leaving the map goes.
            base->wake();
        }
        const Ref<ObjectPool> pool = ObjectPool::GetInstance();
        if (pool && pool->inPool(object)) {
            pool->recycleObject(object, true);
        } else {
            // An object that the pool does not count as its own is destroyed instead.
            object->Destroy();
        }
    }
    mapObjectDic.Remove(key);
}

List<Ref<Node>> RefreshGalaxyObjectManager::getMapObjectList() const { return mapObjectDic.Values(); }

List<Ref<Node>> RefreshGalaxyObjectManager::getStarObjectList() const { return starObjectDic.Values(); }

Ref<Node> RefreshGalaxyObjectManager::getGalaxyObjectByPos(const Ptr<Position>& position) const {
    // Relies on `getStr` giving the same form of key as the map data; the guide check in
    // `addMapObject` does too.
    return mapObjectDic.GetOr(PositionUtil::getStr(position));
}

Ref<Node> RefreshGalaxyObjectManager::getStarObjectByPos(const Ptr<Position>& position) const {
    return starObjectDic.GetOr(PositionUtil::getStr(position));
}

// Stars are handed in from outside and kept just for lookup; `refresh` neither creates nor removes
// them.
void RefreshGalaxyObjectManager::addStarObject(const Ref<Node>& star, const std::string& key) {
    starObjectDic.Set(key, star);
}

} // namespace zen
