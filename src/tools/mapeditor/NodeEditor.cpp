/*
 * Turns clicks on hexes into edits of the current layout and draws the result. The shared session
 * holds the name of the first hex of a pending connect or route test; the next click on a node
 * completes it, while a click with nothing pending opens the node panel. Route tests pass their
 * node list to PathManager, which draws it as short-lived lines. The tile markers listen to the
 * layout and the session, so edits and mode changes repaint them without the click code knowing
 * about them.
 */
#include "tools/mapeditor/NodeEditor.h"

#include "base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Palette.h"
#include "galaxy/scene/MovingPath.h"
#include "map/hex/HexNameAndIndexUtil.h"
#include "map/route/FindPath.h"
#include "map/scene/TileManager.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/scene/MouseManager.h"
#include "tools/mapeditor/EditorViews.h"
#include "tools/mapeditor/NodeEditorSession.h"
#include "ui/camera/UICamera.h"

namespace zen {
namespace {

// The hexes' colours: what a node holds, and the one that waits for a second click.
constexpr Color kNode = Color::Hex(0xFFE14D);
constexpr Color kGalaxy = Palette::kGood;
constexpr Color kTask = Color::Hex(0xFF4DFF);
constexpr Color kZone = Palette::kAccent;
constexpr Color kPending = Palette::kBad;
constexpr Color kRoute = Palette::kPremium;
constexpr float kRouteSize = 1;

Ptr<NodeProxy> CurrentLayout() { return NodeProxy::getProxyByK(NodeProxy::K()); }

void Show(const Ref<WorldText>& text, const std::string& value, bool shown) {
    if (!text) return;
    text->SetText(value);
    text->GetNode()->SetActive(shown);
}

} // namespace

// The click handling.

void NodeEditor::Describe(Type<NodeEditor>&) {}

void NodeEditor::OnStart() {
    if (const Ref<MouseManager> mouse = GetComponent<MouseManager>())
        mouse->onUserClickTile.Add({this, &NodeEditor::onUserClickTile});
    // A negative number means that no layout is chosen; the layout pointer then stays null and
    // onUserClickTile ignores clicks.
    if (NodeProxy::K() < 0) return;
    _nodeProxy = CurrentLayout();
    // The session outlives the scene, so a mode left pending earlier would otherwise take the
    // first click here as its second.
    NodeEditorSession::instance().reset();
}

void NodeEditor::OnUpdate() {
    if (Input::WasKeyPressed(Key::Back)) NodeEditorSession::instance().reset();
}

void NodeEditor::onUserClickTile(const HexVO& hex) {
    // The click subscription stays in place while the component is disabled, so the state has to
    // be tested here.
    if (!Enabled() || !_nodeProxy) return;
    NodeEditorSession& session = NodeEditorSession::instance();
    // A pending mode takes the click even when it cannot use it: on a hex without a node the mode
    // stays on, waiting for another click, and no panel opens.
    if (!session.connectNodeName().empty()) {
        connect(hex);
        return;
    }
    if (!session.findPathNodeName().empty()) {
        findPath(hex);
        return;
    }
    const Ref<NodeControlView> panel = NodeControlView::create(hex);
    if (!panel) return;
    const Ref<Camera> main = Camera::Main();
    const Ref<UICamera> ui = UICamera::GetInstance();
    if (main && ui && ui->camera()) panel->placeAt(PosIn2Cams::trans(*main, *ui->camera(), hex.position));
}

bool NodeEditor::connect(const HexVO& hex) {
    NodeEditorSession& session = NodeEditorSession::instance();
    const Ptr<StarNode> a = _nodeProxy->getNode(session.connectNodeName());
    const Ptr<StarNode> b = _nodeProxy->getNode(hex.name);
    if (!a || !b) return false;
    // Clicking the first node again changes no link and just ends the mode.
    if (a != b) {
        // The same gesture works both ways: linked nodes are parted, others are joined.
        if (a->neighbors.Contains(b)) {
            Log::Info("try to disconnect {} and {}", a->name(), b->name());
            _nodeProxy->disConnectNodes(a, b);
        } else {
            Log::Info("try to connect {} and {}", a->name(), b->name());
            // A zone's id spreads to a galaxy that joins it from nowhere, and never overwrites one.
            if (a->pvpID != 0 && b->pvpID == 0 && b->neighbors.Empty())
                b->pvpID = a->pvpID;
            else if (a->pvpID == 0 && a->neighbors.Empty() && b->pvpID != 0)
                a->pvpID = b->pvpID;
            // Linked last, because the tests above need the neighbour lists as they were before
            // the link. For example, a node with zone id 3 passes it to a partner with id 0 and no
            // neighbours, but a partner that already has a neighbour keeps 0.
            _nodeProxy->connectNodes(a, b);
        }
    }
    // Clearing the name also notifies the tile markers, so the first hex loses its pending colour.
    session.SetconnectNodeName({});
    return true;
}

bool NodeEditor::findPath(const HexVO& hex) {
    NodeEditorSession& session = NodeEditorSession::instance();
    const Ptr<StarNode> a = _nodeProxy->getNode(session.findPathNodeName());
    const Ptr<StarNode> b = _nodeProxy->getNode(hex.name);
    if (!a || !b) return false;
    if (a != b) {
        Log::Info("try to find path {} and {}", a->name(), b->name());
        FindPath search;
        const List<Ptr<StarNode>> route = search.getPath(_nodeProxy->nodes(), a, b);
        // Without a PathManager on the same object the search still runs and the mode still ends,
        // but nothing is drawn.
        if (const Ref<PathManager> paths = GetComponent<PathManager>())
            paths->addPathList(paths->generatePathByStarNode(route));
    }
    session.SetfindPathNodeName({});
    return true;
}

// Route lines.

void PathManager::Describe(Type<PathManager>& type) { type.Field("movingPathPrefab", &PathManager::movingPathPrefab); }

void PathManager::OnStart() { _tileManager = GetComponent<TileManager>(); }

List<Ptr<PathData>> PathManager::generatePathByStarNode(const List<Ptr<StarNode>>& nodes) const {
    List<Ptr<PathData>> paths;
    if (!_tileManager) return paths;
    // Four nodes make three legs; an empty or single-node route makes none.
    for (int i = 0; i + 1 < nodes.Count(); ++i) {
        const Ptr<HexVO> from = _tileManager->getHexVOByOffsetCoord(nodes[i]->col, nodes[i]->row);
        const Ptr<HexVO> to = _tileManager->getHexVOByOffsetCoord(nodes[i + 1]->col, nodes[i + 1]->row);
        // A leg with an end off the grid is left out, and the other legs are still drawn.
        if (from && to) paths.Add(New<PathData>(from->position, to->position));
    }
    return paths;
}

void PathManager::addPathList(const List<Ptr<PathData>>& paths) {
    for (const Ptr<PathData>& path : paths) addPath(path);
}

void PathManager::addPath(const Ptr<PathData>& path) {
    if (!movingPathPrefab) return;
    const Ref<Node> line = movingPathPrefab->Instantiate();
    line->SetParent(GetNode(), Keep::Local);
    if (const Ref<MovingPath> moving = line->GetComponent<MovingPath>()) {
        // Called before the assignments below, so that the editor's own size and colour are the
        // ones that last.
        moving->initParamForStarCloud();
        // Seen from the editor's height, the star cloud's thin route would be lost.
        moving->size = kRouteSize;
        moving->color = kRoute;
        moving->data = path;
    }
    // The callback tests the reference again, since the line may be gone before its time is up,
    // for instance with its scene.
    CallLater(kLineLife, [line] {
        if (line) line->Destroy();
    });
}

// Cameras.

Vec3 PosIn2Cams::trans(const Camera& a, const Camera& b, const Vec3& worldPoint) {
    // The screen position is the common ground: camera a projects the point onto the screen, and
    // camera b projects it back into its own world.
    return b.ScreenToWorldPoint(a.WorldToScreenPoint(worldPoint));
}

// Tiles.

void TileForEditor::Describe(Type<TileForEditor>& type) {
    type.Field("sysTxt", &TileForEditor::sysTxt).Field("pvpTxt", &TileForEditor::pvpTxt);
}

void TileForEditor::OnTileStart() {
    _nodeProxy = CurrentLayout();
    // Set after the layout is known. An OnEnable that comes before this does nothing, so the
    // subscription cannot miss the layout's handler.
    _started = true;
    subscribe();
    refreshView();
}

void TileForEditor::OnEnable() {
    if (_started) subscribe();
}

void TileForEditor::OnDisable() { unsubscribe(); }

void TileForEditor::subscribe() {
    // Both OnTileStart and OnEnable lead here; the flag keeps the handlers from being added twice,
    // which would repaint the tile twice per change.
    if (_subscribed) return;
    _subscribed = true;
    if (_nodeProxy) _nodeProxy->onChangeHandler.Add({this, &TileForEditor::refreshView});
    NodeEditorSession& session = NodeEditorSession::instance();
    session.onConnectingChangeHandler.Add({this, &TileForEditor::refreshView});
    session.onFindPathChangeHandler.Add({this, &TileForEditor::refreshView});
}

void TileForEditor::unsubscribe() {
    // Reads and clears the flag in one step, so disabling a tile that has not started, or
    // disabling it twice, removes nothing.
    if (!std::exchange(_subscribed, false)) return;
    if (_nodeProxy) _nodeProxy->onChangeHandler.RemoveTarget(this);
    NodeEditorSession& session = NodeEditorSession::instance();
    session.onConnectingChangeHandler.RemoveTarget(this);
    session.onFindPathChangeHandler.RemoveTarget(this);
}

void TileForEditor::refreshView() {
    // From here on later rules override earlier ones: node, then task, then zone, then the pending
    // click. A task node with a zone id thus ends up in the zone colour, and in the pending colour
    // while it waits.
    Tile::refreshView();
    if (!_vo || !sprite) return;
    const Ptr<NodeProxy> layout = _nodeProxy ? _nodeProxy : CurrentLayout();
    const Ptr<StarNode> node = layout ? layout->getNode(_vo->name) : nullptr;
    const int index = HexNameAndIndexUtil::getIndexByName(_vo->name);
    Color color = Color::White();
    bool shown = false;
    if (node) {
        shown = true;
        color = node->sysName.empty() ? kNode : kGalaxy;
        Show(sysTxt, node->sysName, !node->sysName.empty());
        Show(pvpTxt, std::to_string(node->pvpID), node->pvpID != 0);
    } else {
        Show(sysTxt, "", false);
        Show(pvpTxt, "", false);
    }
    // Task and zone marks go by the hex's index, so they show even where no node stands.
    if (layout && layout->isTaskNode(index)) {
        shown = true;
        color = kTask;
    }
    // The PvP pass comes first and the instance pass second, so where both apply, the instance
    // zone's label and colour stay.
    for (const bool instances : {false, true}) {
        const Ptr<PVPLayoutVO> zone = !layout     ? nullptr
                                      : instances ? layout->getInstanceLayoutVO(index)
                                                  : layout->getPvPlayoutVO(index);
        if (zone) {
            shown = true;
            // A hex known just from a zone's layout is drawn half transparent; a node that carries
            // the zone's id itself gets the full colour below.
            color = kZone.WithAlpha(0.5f);
            if (!zone->sysName.empty()) Show(sysTxt, zone->sysName, true);
        }
        if (node && (instances ? node->instanceID : node->pvpID) != 0) {
            shown = true;
            color = kZone;
        }
    }
    txt->SetColor(node && node->isPVPGate != 0 ? kPending : Color::White());
    const NodeEditorSession& session = NodeEditorSession::instance();
    if (_vo->name == session.findPathNodeName() || _vo->name == session.connectNodeName()) color = kPending;
    SetColor(color);
    // The pending colour alone does not make a hex visible; it needs a node, task or zone as well.
    sprite->SetEnabled(shown);
}

} // namespace zen
