/*
 * Marks the rim of the viewed galaxy with the fleets crossing from each neighbour and draws the
 * player's own incoming routes. The manager makes the marks once, after a short wait; from then on
 * an army change only raises a flag, and the next update deals the crossing records out by the
 * galaxy they left. Routes take another path: each mark draws its own from the player's list of
 * fleets that are out, at its start and whenever that list changes. Both paths rely on the mark's
 * `pos` and `starNodeIndex`, which the manager fills in before it activates the mark.
 */
#include "galaxy/fleet/GalaxyObjectArmyInHyper.h"

#include "galaxy/interface/GalaxyFTLWarningView.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "fleet/model/ArmyService.h"
#include "galaxy/fleet/GalaxyArmyShared.h"
#include "galaxy/scene/GalaxyColor.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/MovingPath.h"
#include "login/LoginService.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/hex/StarNode.h"
#include "map/model/GalaxyService.h"
#include "map/model/PositionUtil.h"
#include "map/scene/TileManager.h"
#include "starcloud/model/NodeProxy.h"
#include "ui/pools/ObjectPool.h"

namespace zen {
using galaxy_army::kFighting;
namespace {

// Seconds between the manager's start and the making of the marks; until then there is nothing to
// refresh.
constexpr float kHyperDelay = 0.6f;

// Both `s` and `k` must match the view, and a missing position counts as elsewhere.
bool InShownGalaxy(const Ptr<Position>& pos) { return pos && pos->s == GalaxyCreator::S() && pos->k == NodeProxy::K(); }

} // namespace

void GalaxyObjectArmyInHyper::Describe(Type<GalaxyObjectArmyInHyper>& type) {
    type.Field("offset", &GalaxyObjectArmyInHyper::offset)
        .Field("movingPathOffset", &GalaxyObjectArmyInHyper::movingPathOffset)
        .Field("m_CountText", &GalaxyObjectArmyInHyper::m_CountText)
        .Field("movingPathPrefab", &GalaxyObjectArmyInHyper::movingPathPrefab)
        .Handler("OnBtnClick", &GalaxyObjectArmyInHyper::OnBtnClick);
}

// The closing + 5 keeps the result from going below zero: an own fleet outside an alliance gives
// 10 - 5 + 5 = 10, a stranger's gives 0 - 5 + 5 = 0.
int GalaxyObjectArmyInHyper::Score(const ArmyShowInfo& info) {
    int score = info.id == LoginService::GetInstance()->UID() ? 10 : 0;
    // Without the alliance service nobody counts as a member.
    const bool member =
        UnionCreateAndJoinService::HasInstance() && UnionCreateAndJoinService::GetInstance()->IsUnionMember(info.id);
    if (!member) score -= 5;
    return score + 5;
}

// An empty list still moves the mark and writes a count of 0; only the children are hidden, while
// the node itself stays active.
void GalaxyObjectArmyInHyper::Setdata(const List<Ptr<ArmyShowInfo>>& value) {
    armys = value;
    GetNode()->SetPosition(pos + offset);
    if (m_CountText) m_CountText->SetText(std::to_string(armys.Count()));
    // Only a mark that holds fleets is worth a touch.
    for (const Ptr<Node>& child : GetNode()->Children()) child->SetActive(!armys.Empty());
}

void GalaxyObjectArmyInHyper::OnStart() {
    ArmyService::GetInstance()->AddEventListener(ArmyService::ON_MY_OUT_ARMY_CHANGE,
                                                 {this, &GalaxyObjectArmyInHyper::OnOutArmyChange});
    _listening = true;
    updateMyMovingPath();
}

void GalaxyObjectArmyInHyper::OnDestroy() {
    removeAllMovingPaths();
    // A mark that never started has no listener to take off, and the service may be gone before
    // the mark is.
    if (_listening && ArmyService::HasInstance())
        ArmyService::GetInstance()->RemoveEventListener(ArmyService::ON_MY_OUT_ARMY_CHANGE,
                                                        {this, &GalaxyObjectArmyInHyper::OnOutArmyChange});
}

void GalaxyObjectArmyInHyper::removeAllMovingPaths() {
    for (const Ref<Node>& line : movingPathList) {
        if (line) line->Destroy();
    }
    movingPathList.Clear();
}

// The reference position wins only when its `k` is set and it shares the target's `s`. It is given
// at height 0, without the offset that the caller worked into `endPos`.
Vec3 GalaxyObjectArmyInHyper::getLineEndPos(const ArmyShowInfo& info, const Vec3& endPos) {
    if (info.refer_pos && info.refer_pos->k != 0 && info.target && info.refer_pos->s == info.target->s)
        return {info.refer_pos->x, 0, info.refer_pos->y};
    return endPos;
}

// Drops the old lines and draws anew, so repeated events never stack lines. Without the player's
// data the mark is left with none.
void GalaxyObjectArmyInHyper::updateMyMovingPath() {
    removeAllMovingPaths();
    const Ptr<CUserData>& home = LoginService::GetInstance()->Home();
    if (!home || !home->army_info) return;
    const List<Ptr<ArmyInfo>> coming = home->army_info->out_army_list.Where([&](const Ptr<ArmyInfo>& fleet) {
        const int hops = fleet->sys_id_list.Count();
        // The last entry but one of the route is the galaxy the fleet comes in from: for 3, 8, 5
        // the mark with index 8 draws the line. At least two entries are needed, or the index
        // would be negative. A fleet whose present target is already its true target gets no line
        // here.
        return InShownGalaxy(fleet->true_target) && fleet->show_info &&
               !PositionUtil::isTheSame(fleet->true_target, fleet->show_info->target) && hops >= 2 &&
               fleet->sys_id_list[hops - 2] == starNodeIndex;
    });
    for (const Ptr<ArmyInfo>& fleet : coming) {
        if (!fleet->show_info) break;
        if (!InShownGalaxy(fleet->true_target) || fleet->show_info->status == kFighting) continue;
        Log::Warning("GalaxyObjectArmyInHyper  {}    true_target: {}", fleet->show_info->id,
                     PositionUtil::getStr(fleet->true_target));
        if (!movingPathPrefab) continue;
        const Ref<Node> line = movingPathPrefab->Instantiate();
        line->SetActive(true);
        // Listed before its component is looked up, so that a line without a `MovingPath` is
        // destroyed with the others too.
        movingPathList.Add(line);
        const Ref<MovingPath> path = line->GetComponent<MovingPath>();
        if (!path) continue;
        // With the default offset, a target at 40, 12 ends the line at (40, 0.8, 12.2). The start
        // takes the same height but the mark's bare `pos`, without the `offset` that shifts the
        // mark itself.
        const Vec3 end = Vec3(fleet->true_target->x, 0, fleet->true_target->y) + movingPathOffset;
        path->data = New<PathData>(Vec3(pos.x, movingPathOffset.y, pos.z), getLineEndPos(*fleet->show_info, end));
        path->initParamForGalaxy();
        path->color = GalaxyColor::GetColor(*fleet->show_info);
        path->showEndIndicator = true;
        path->armyInfo = fleet;
    }
}

// Sorts a copy, so the held list keeps the order it was given.
List<Ptr<ArmyShowInfo>> GalaxyObjectArmyInHyper::SortedFleets() const {
    List<Ptr<ArmyShowInfo>> sorted = armys;
    sorted.Sort([](const Ptr<ArmyShowInfo>& a, const Ptr<ArmyShowInfo>& b) { return Score(*a) > Score(*b); });
    return sorted;
}

void GalaxyObjectArmyInHyper::OnBtnClick() {
    const List<Ptr<ArmyShowInfo>> sorted = SortedFleets();
    if (sorted.Empty()) return;
    GalaxyFTLWarningView::create()->initView(sorted);
}

// A record lacking either end is not crossing; `refreshView` relies on this when it reads `from`
// unchecked.
bool RefreshGalaxyArmyForHyperManager::isInHyper(const ArmyShowInfo& info) {
    return info.from && info.target && info.from->s != info.target->s && info.from->k == info.target->k;
}

Ref<GalaxyObjectArmyInHyper> RefreshGalaxyArmyForHyperManager::getArmyInHyper(int s) const {
    return _armyObjectsInHypers.Find(
        [&](const Ref<GalaxyObjectArmyInHyper>& marker) { return marker && marker->starNodeIndex == s; });
}

List<Ptr<ArmyShowInfo>> RefreshGalaxyArmyForHyperManager::armysInHyper() const {
    // Every record of the map is looked at whenever fleets change: they are not copied out first.
    List<Ptr<ArmyShowInfo>> crossing;
    GalaxyService::GetInstance()->EachArmy([&](const Ptr<ArmyShowInfo>& info) {
        if (isInHyper(*info)) crossing.Add(info);
    });
    return crossing;
}

void RefreshGalaxyArmyForHyperManager::OnStart() { StartTask(Begin()); }

Task RefreshGalaxyArmyForHyperManager::Begin() {
    co_await Wait::Seconds(kHyperDelay);
    createArmyInHyper();
    // Whatever fleets changed, the markers are set again: the event is taken without the list of them copied out.
    GalaxyService::GetInstance()->AddEventListener(GalaxyService::ON_BATTLE_OBJECT_ARMY_CHANGE.Name(),
                                                   {this, &RefreshGalaxyArmyForHyperManager::Invalidate});
    _listening = true;
    // Fills the new marks on the next update even if no event comes, and covers the changes made
    // before the listener was added.
    _invalidate = true;
}

void RefreshGalaxyArmyForHyperManager::OnDestroy() {
    // Destroyed during the wait, the manager has not yet registered and has nothing to remove.
    if (_listening && GalaxyService::HasInstance())
        GalaxyService::GetInstance()->RemoveEventListener(GalaxyService::ON_BATTLE_OBJECT_ARMY_CHANGE.Name(),
                                                          {this, &RefreshGalaxyArmyForHyperManager::Invalidate});
}

void RefreshGalaxyArmyForHyperManager::OnUpdate() {
    if (_invalidate) refreshView();
}

// Meant to run once: it adds to the list of marks without clearing it.
void RefreshGalaxyArmyForHyperManager::createArmyInHyper() {
    const std::string name = GalaxyCreator::currentGalaxyName();
    if (name.empty() || !ObjectPool::HasInstance()) return;
    const Ptr<GalaxyVO> layout = GalaxyDataParser(name, true).data();
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(layout->k);
    if (!cloud) return;
    const auto named = [&](const Ptr<StarNode>& node) { return node->sysName == layout->systemID; };
    // The three groups of nodes are searched in turn and the first match wins; a galaxy found in
    // none of them gets no marks.
    Ptr<StarNode> node = cloud->nodes().Find(named);
    if (!node) node = cloud->getAllPvpNodes(-1).Find(named);
    if (!node) node = cloud->getAllInstanceNodes().Find(named);
    if (!node) return;
    const float radius = layout->maxRadius();
    const Ref<TileManager> grid = TileManager::OfWorld();
    // The centre of the galaxy's hex, or its raw coordinates when there is no grid or no such hex.
    const auto place = [&grid](const StarNode& galaxy) {
        const Ptr<HexVO> hex = grid ? grid->getHexVOByOffsetCoord(galaxy.col, galaxy.row) : nullptr;
        return hex ? hex->position : Vec3(galaxy.x, 0, galaxy.z);
    };
    for (const Ptr<StarNode>& neighbour : node->neighbors) {
        if (neighbour->sysName.empty()) continue;
        const Vec3 a = place(*neighbour);
        const Vec3 b = place(*node);
        const Ref<Node> object = ObjectPool::GetInstance()->getObject("GalaxyObjectArmyInHyper");
        if (!object) continue;
        const Ref<GalaxyObjectArmyInHyper> marker = object->GetComponent<GalaxyObjectArmyInHyper>();
        if (!marker) continue;
        // Only the direction between the two galaxies counts, not their distance: a neighbour 30,
        // 40 away with a radius of 200 gives (0.6, 0, 0.8) * 200 = (120, 0, 160).
        marker->pos = Normalized(a - b) * radius;
        marker->starNodeIndex = neighbour->index();
        object->SetActive(true);
        // Empty and in its place at the rim until the next refresh tells what crosses from there.
        marker->Setdata({});
        _armyObjectsInHypers.Add(marker);
    }
}

void RefreshGalaxyArmyForHyperManager::refreshView() {
    // Lowered before the work, so that a change raised during the refresh is kept for the next
    // update.
    _invalidate = false;
    const List<Ptr<ArmyShowInfo>> crossing = armysInHyper();
    for (const Ref<GalaxyObjectArmyInHyper>& marker : _armyObjectsInHypers) {
        if (!marker) continue;
        // A mark that no fleet comes from gets an empty list, which hides it; a fleet from a
        // galaxy without a mark is shown nowhere.
        marker->Setdata(
            crossing.Where([&](const Ptr<ArmyShowInfo>& info) { return info->from->s == marker->starNodeIndex; }));
    }
}

} // namespace zen
