/*
 * Builds pooled line objects between neighbouring galaxies and later changes just their colour,
 * activity and width. Change events from the layout, the influence and PvP services and the view
 * switch all end in `refreshView`, which schedules `realRefresh`. In the game that draws lines
 * while `_lines` is empty and then starts one staggered `updateLine` task per line; in the editor
 * it throws the lines away and draws them anew. `OnUpdate` sets the widths separately, whenever
 * the zoom ratio differs from `_lastZoomRation`.
 */
#include "map/scene/ConnectLines.h"

#include "core/TEvent.h"
#include "engine/render/Line.h"
#include "engine/scene/Scene.h"
#include "events/model/PvPService.h"
#include "galaxy/camera/ZoomControler.h"
#include "login/LoginService.h"
#include "map/hex/StarNode.h"
#include "map/scene/TileManager.h"
#include "radar/model/RadarService.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/scene/GalaxyPointSession.h"
#include "starcloud/scene/SwitchFromPvPAndNormal.h"
#include "startup/LevelNameEnum.h"
#include "ui/pools/ObjectPool.h"

namespace zen {
namespace {

constexpr float kFirstDelay = 0.1f;
constexpr float kLaterDelay = 1.0f;
constexpr float kStagger = 0.03f;
constexpr float kLift = 0.1f;
constexpr float kWidthPerZoom = 0.03f * 45 / 10;
/// The layout editor looks from much further away, and its lines must still read at every zoom.
constexpr float kEditorWidthPerZoom = 4;
// Must stay above 2, the most that the home and scout terms of the sort key can add up to, or
// ordinary lines could overtake PvP ones.
constexpr int kPvPFirst = 1000;

/// A pair already joined.
struct ConnectedNode {
    Ptr<StarNode> nodeA;
    Ptr<StarNode> nodeB;

    // Compares by index and in both directions, because `drawAllLines` makes new `StarNode`
    // objects for the layout entries and two of them for the same galaxy are different pointers.
    bool IsConnected(const StarNode& a, const StarNode& b) const {
        return (a.index() == nodeA->index() && b.index() == nodeB->index()) ||
               (a.index() == nodeB->index() && b.index() == nodeA->index());
    }
    // Compares the node objects themselves, which suits nodes taken from the proxy's own list. A
    // pair of freshly made nodes from the first pass does not match here.
    bool hasConnected(const Ptr<StarNode>& a, const Ptr<StarNode>& b) const {
        return (a == nodeA && b == nodeB) || (a == nodeB && b == nodeA);
    }
};

} // namespace

void ConnectLines::Describe(Type<ConnectLines>&) {}

void ConnectLines::OnStart() {
    // Set before anything else, since the delay, the template, the width and the visibility rules
    // all depend on it.
    isEditor = LevelNameEnum::GetActiveSceneIs(LevelNameEnum::StarCloudSceneForEditor);
    nodeProxy = NodeProxy::getProxyByK(NodeProxy::K());
    // Without a layout nothing is registered and no refresh is scheduled, so the component stays
    // idle.
    if (!nodeProxy) return;
    _tileManager = GetComponent<TileManager>();
    nodeProxy->onChangeHandler.Add({this, &ConnectLines::onNodeChange});
    refreshView();
    if (const Ref<Node> world = Scene::FindWithTag("World")) _zoomControler = world->GetComponent<ZoomControler>();
    InfluenceService::GetInstance()->Listen(InfluenceService::ON_STAR_CLOUD_CHANGE,
                                            {this, &ConnectLines::onStarCloudChange});
    PvPService::GetInstance()->Listen(PvPService::PVP_EVENT_STATUS_CHANGE, {this, &ConnectLines::onStarCloudChange});
    if (const auto view = SwitchFromPvPAndNormal::instance)
        view->onChange.Add({this, &ConnectLines::onIsPvpViewChange});
}

// Mirrors the registrations of `OnStart`. Each source is checked first, because it may not exist
// when the scene goes, or `OnStart` may have stopped early.
void ConnectLines::OnDestroy() {
    if (nodeProxy) nodeProxy->onChangeHandler.Remove({this, &ConnectLines::onNodeChange});
    if (const auto influence = InfluenceService::Existing()) influence->ClearEvents(this);
    if (const auto pvp = PvPService::Existing()) pvp->ClearEvents(this);
    if (const auto view = SwitchFromPvPAndNormal::instance)
        view->onChange.Remove({this, &ConnectLines::onIsPvpViewChange});
}

void ConnectLines::onIsPvpViewChange() {
    // Makes the refresh count as a first one again, so a switch of view shows after 0.1 s instead
    // of 1 s.
    _firstRefersh = true;
    refreshView();
}

void ConnectLines::refreshView() {
    Reschedule(_firstRefersh || isEditor ? kFirstDelay : kLaterDelay, &ConnectLines::realRefresh);
    _firstRefersh = false;
}

void ConnectLines::realRefresh() {
    if (isEditor) {
        if (const auto pool = ObjectPool::Existing())
            for (const Ref<Node>& object : linesObjs)
                if (object) pool->recycleObject(object);
        // Both lists are emptied together: `drawAllLines` does nothing while `_lines` has entries,
        // and `linesObjs` must not keep objects that have gone back to the pool.
        linesObjs.Clear();
        _lines.Clear();
        drawAllLines();
    } else {
        drawAllLines();
        updateAllLines();
    }
    // Forces the next `OnUpdate` to set the widths even if the zoom has not moved; lines just
    // drawn have not been given one yet.
    _lastZoomRation = -1;
}

void ConnectLines::drawAllLines() {
    // Lines are built once and then kept. If an earlier try drew none, for instance because no end
    // lay on the grid, the next refresh tries again.
    if (!_lines.Empty() || !nodeProxy) return;
    List<ConnectedNode> joined;
    for (const List<Ptr<PVPLayoutVO>>& entries : {nodeProxy->pvpEntries(), nodeProxy->instanceEntries()}) {
        for (const Ptr<PVPLayoutVO>& entry : entries) {
            const auto a = New<StarNode>(entry->worldQ(), entry->worldR());
            for (const Ptr<PVPLayoutVO>& neighbour : entry->neighbors) {
                const auto b = New<StarNode>(neighbour->worldQ(), neighbour->worldR());
                // Two neighbours may list each other, so the pair can turn up from both ends; the
                // second sighting is dropped.
                if (joined.Any([&](const ConnectedNode& pair) { return pair.IsConnected(*a, *b); })) continue;
                joined.Add({a, b});
                drawLine(a, b);
            }
        }
    }
    for (const Ptr<StarNode>& node : nodeProxy->nodes()) {
        for (const Ptr<StarNode>& neighbour : node->neighbors) {
            if (joined.Any([&](const ConnectedNode& pair) { return pair.hasConnected(node, neighbour); })) continue;
            joined.Add({node, neighbour});
            drawLine(node, neighbour);
        }
    }
}

void ConnectLines::drawLine(const Ptr<StarNode>& a, const Ptr<StarNode>& b) {
    const Ptr<HexVO> from = _tileManager ? _tileManager->getHexVOByOffsetCoord(a->col, a->row) : nullptr;
    const Ptr<HexVO> to = _tileManager ? _tileManager->getHexVOByOffsetCoord(b->col, b->row) : nullptr;
    // A galaxy off the grid has nowhere to be drawn.
    if (!from || !to) return;
    const auto pool = ObjectPool::Existing();
    const Ref<Node> object =
        pool ? pool->getObject(isEditor ? GalaxyConnectLineForEditor : GalaxyConnectLine) : Ref<Node>();
    if (!object) return;
    if (isEditor || GalaxyPointSession::HasInstance()) object->SetActive(true);
    // Noted before the check for a `Line`, so that the editor's refresh recycles the object even
    // when it has none.
    linesObjs.Add(object);
    object->SetParent(GetNode(), Keep::Local);
    const Ref<Line> render = object->GetComponent<Line>();
    if (!render) return;
    render->SetSortingLayer("Path");
    render->SetSortingOrder(1);
    // Both ends are raised by 0.1 above the positions of their hexes.
    render->SetPoints({from->position + Vec3(0, kLift, 0), to->position + Vec3(0, kLift, 0)});
    // In the game the line stays disabled until `updateLine` has worked out its colours and its
    // view.
    render->SetEnabled(isEditor);
    const auto line = New<ConnectLineVO>();
    line->render = render;
    line->lineObj = object;
    line->a = a;
    line->b = b;
    _lines.Add(line);
}

bool ConnectLines::isPvPNode(const StarNode& node) const { return nodeProxy && nodeProxy->isPvPNode(node.index()); }

void ConnectLines::updateAllLines() {
    const auto login = LoginService::Existing();
    const Ptr<Position> home = login ? login->UserPosition() : nullptr;
    // With no known position, -1 stands in for the galaxy index, and likewise for the scout below.
    const int myS = home ? home->s : -1;
    const auto radar = RadarService::Existing();
    const Ptr<Position> scouted = radar ? radar->LastScoutPos() : nullptr;
    const int scoutS = scouted ? scouted->s : -1;
    const auto key = [&](const Ptr<ConnectLineVO>& line) {
        const int a = line->a->index(), b = line->b->index();
        return (a == myS || b == myS ? 1 : 0) + (a == scoutS || b == scoutS ? 1 : 0) +
               (isPvPNode(*line->a) ? kPvPFirst : 0);
    };
    _lines.Sort([&](const Ptr<ConnectLineVO>& x, const Ptr<ConnectLineVO>& y) { return key(x) > key(y); });
    // Tasks left from an earlier refresh are stopped first, so that a line is not updated by two
    // of them. The new ones start 0.03 s apart: the line at index 10 waits 0.3 s.
    StopTasks();
    for (int i = 0; i < _lines.Count(); ++i) StartTask(updateLine(_lines[i], kStagger * float(i)));
}

// Takes the line by value, since the task outlives the call that started it.
Task ConnectLines::updateLine(Ptr<ConnectLineVO> line, float delay) {
    if (delay > 0) co_await Wait::Seconds(delay);
    const float alpha1 = getAlpha(*line->a);
    const float alpha2 = getAlpha(*line->b);
    // The drawn line may have gone during the wait.
    if (!line->render) co_return;
    line->render->SetStartColor(Color::White().WithAlpha(alpha1));
    line->render->SetEndColor(Color::White().WithAlpha(alpha2));
    // The sum is 0, 1 or 2. At 1 the line fades from the known end to the unknown one; at 0 both
    // ends are unknown and the object is switched off.
    line->lineObj->SetActive(alpha1 + alpha2 != 0);
    const Ref<SwitchFromPvPAndNormal> view = SwitchFromPvPAndNormal::instance;
    // Stays false for a PvP line while PvP is closed. Otherwise such a line needs the PvP view and
    // a passable pair of points, and an ordinary line needs the normal view. Without a view switch
    // the line is enabled.
    bool enabled = false;
    if (!view)
        enabled = true;
    else if (!isPvPNode(*line->a))
        enabled = view->isNormal();
    else if (PvPService::GetInstance()->isPvPOpen())
        enabled = nodeProxy->IsPvpPointPass(line->a->index(), line->b->index()) && !view->isNormal();
    line->render->SetEnabled(enabled);
}

// The tests run from the cheapest to the radar lookup, and the first that holds decides. The home
// galaxy counts only if the layout has a node for it.
bool ConnectLines::getIsInRadarRange(const StarNode& node) const {
    if (isEditor) return true;
    const int index = node.index();
    if (isPvPNode(node) && PvPService::GetInstance()->isPvPOpen()) return true;
    const auto login = LoginService::Existing();
    const Ptr<Position> home = login ? login->UserPosition() : nullptr;
    if (home && nodeProxy && nodeProxy->getNode(home->s) && home->s == index) return true;
    const Ptr<MapSysInfo> data = InfluenceService::GetInstance()->GetMapSysInfo(index);
    return data && RadarService::GetInstance()->IsInRadar(data);
}

void ConnectLines::OnUpdate() {
    if (!_zoomControler) return;
    const float ratio = _zoomControler->getZoomRatio();
    // An exact comparison is enough here, as it merely saves walking the lines while the zoom
    // rests.
    if (ratio == _lastZoomRation) return;
    _lastZoomRation = ratio;
    for (const Ptr<ConnectLineVO>& line : _lines)
        if (line->render) line->render->SetWidth(ratio * (isEditor ? kEditorWidthPerZoom : kWidthPerZoom));
}

} // namespace zen
