/*
 * Draws one fleet travelling between two galaxies: the moving marker, its name panel on the global
 * canvas, the line of the current hop and the lines of the route still ahead. Setdata stores the
 * fleet and raises a flag; the next update then works out both ends, places the marker by the
 * server clock and builds the lines. From there each update moves the marker by frame time until
 * it has covered the hop, and new data starts the cycle again. Disabling clears the fleet, so that
 * a pooled object starts empty.
 */
#include "starcloud/fleets/StarCloudObjectArmy.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "core/CP.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "galaxy/interface/GalaxyArmyView.h"
#include "galaxy/scene/GalaxyColor.h"
#include "galaxy/scene/MovingPath.h"
#include "login/LoginService.h"
#include "map/hex/HexNameAndIndexUtil.h"
#include "map/model/PositionUtil.h"
#include "map/scene/TileManager.h"
#include "radar/model/RadarService.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "ui/buttons/TButton.h"
#include "ui/camera/NewGlobalCanvas.h"
#include "ui/text/TText.h"

#include <algorithm>

namespace zen {
namespace {

/// Fleets float this far over the galaxies they travel between.
constexpr float kAboveGround = 0.3f;
/// The widest view at which route lines keep their look.
constexpr float kRouteMaxFov = 50;
// The show info's status for which the route ahead is counted from the hop's target.
constexpr int kMarching = 1;

int64_t Now() { return LoginService::GetInstance()->ServerTimeInt64(); }

} // namespace

void StarCloudObjectArmy::Describe(Type<StarCloudObjectArmy>& type) {
    type.Field("movingPathPrefab", &StarCloudObjectArmy::movingPathPrefab)
        .Field("m_ViewTemplate", &StarCloudObjectArmy::m_ViewTemplate)
        .Field("m_ShipSprites", &StarCloudObjectArmy::m_ShipSprites)
        .Handler("onClick", &StarCloudObjectArmy::onClick);
}

void StarCloudObjectArmy::OnCreate() {
    if (movingPathPrefab) m_MovingPath = movingPathPrefab->Instantiate(GetNode());
    // Without a template or canvas the fleet still moves and draws its line; the panel members
    // stay empty, which is why they are tested before each use.
    if (!m_ViewTemplate || !NewGlobalCanvas::instance) return;
    _view = m_ViewTemplate->Instantiate(NewGlobalCanvas::instance->GetNode());
    if (const auto anchor = _view->GetComponent<NewUIDelegate>()) anchor->targetTrans = GetNode();
    if (const Ref<Node> panel = _view->Find("Panel")) m_pCanvasGroup = panel->GetComponent<FadeGroup>();
    if (const Ref<Node> name = _view->Find("Panel/nameTxt")) _nameTxt = name->GetComponent<TText>();
    if (const Ref<Node> icon = _view->Find("Panel/icon")) _icon = icon->GetComponent<Image>();
    if (const auto button = _view->GetComponent<TButton>()) button->onClick.Add({this, &StarCloudObjectArmy::onClick});
    // Starts hidden; updatePos shows the panel once a hop is under way.
    ShowPanel(false);
}

// Leaves nothing of the old fleet behind: the data, the flags, the panel and the lines are reset,
// and resetPath switches the hop's line on again for the next fleet.
void StarCloudObjectArmy::OnDisable() {
    _data = nullptr;
    _arrived = false;
    _needRefresh = false;
    ShowPanel(false);
    ClearTotalPath();
    if (m_MovingPath) m_MovingPath->SetActive(false);
}

void StarCloudObjectArmy::OnDestroy() {
    // The panel hangs under the global canvas and not under this node, so it has to be destroyed
    // separately.
    if (_view) _view->Destroy();
}

// Only marks the object, so several calls before an update cost a single refresh.
void StarCloudObjectArmy::Setdata(const Ptr<ArmyInfo>& value) {
    _data = value;
    _needRefresh = true;
}

Ptr<ArmyShowInfo> StarCloudObjectArmy::showInfo() const { return _data ? _data->show_info : nullptr; }

int StarCloudObjectArmy::totalTime() const {
    const Ptr<ArmyShowInfo> show = showInfo();
    // Negative times become 0, which the other methods treat as a hop without duration.
    return show ? std::max(show->total_time, 0) : 0;
}

// Distance per second: a hop of 100 units in 50 seconds gives 2. Below one second the speed is
// zero, which also avoids dividing by zero.
Vec3 StarCloudObjectArmy::getSpd() const {
    return totalTime() >= 1 ? (_endPos - _startPos) / float(totalTime()) : Vec3(0);
}

void StarCloudObjectArmy::OnUpdate() {
    // Must come first, since updatePos works with the ends and the current position that the
    // refresh sets.
    if (_needRefresh) refreshView();
    updatePos();
}

// Prefers the hex of the scene's tile manager, raised above its own height. Without one it takes
// the node of the shown server's layout, and failing that a point above the origin.
Vec3 StarCloudObjectArmy::getPos(int galaxy) const {
    const std::optional<std::string> name = HexNameAndIndexUtil::getNameByIndex(galaxy);
    if (const Ptr<HexVO> hex = tileManager && name ? tileManager->getHexVOByOffsetCoord(*name) : nullptr)
        return hex->position + Vec3(0, kAboveGround, 0);
    const Ptr<NodeProxy> layout = NodeProxy::K() >= 0 ? NodeProxy::getProxyByK(NodeProxy::K()) : nullptr;
    const Ptr<StarNode> node = layout ? layout->getNodeOrPVPNode(galaxy) : nullptr;
    return node ? Vec3(node->x, kAboveGround, node->z) : Vec3(0, kAboveGround, 0);
}

// Hides a fleet only while its buff lasts, and never the player's own or a union member's. With
// buff_end_time 2000 a stranger's fleet is hidden up to and including 2000 and visible from 2001.
// Without a union service nobody counts as a member.
bool StarCloudObjectArmy::shouleBeInvisble() const {
    const Ptr<ArmyShowInfo> show = showInfo();
    if (!show) return false;
    if (show->id == LoginService::GetInstance()->UID()) return false;
    if (uint32_t(show->buff_end_time) < LoginService::GetInstance()->ServerTimeUInt32()) return false;
    const auto unions = UnionCreateAndJoinService::Existing();
    return !(unions && unions->IsUnionMember(show->id));
}

// The home galaxy is in range without asking the radar; any other needs a map record, and without
// one it counts as out of range.
bool StarCloudObjectArmy::getIsInRadarRange(int galaxy) {
    const Ptr<Position> home = LoginService::GetInstance()->UserPosition();
    if (home && home->s == galaxy) return true;
    const Ptr<MapSysInfo> record = InfluenceService::GetInstance()->GetMapSysInfo(galaxy);
    return record && RadarService::GetInstance()->IsInRadar(record);
}

// Opacity of one end of a line. A line from a galaxy in range to one outside gets 1 and 0; a
// hidden fleet gets 0 at both ends.
float StarCloudObjectArmy::getAlpha(int galaxy) const {
    return getIsInRadarRange(galaxy) && !shouleBeInvisble() ? 1.f : 0.f;
}

void StarCloudObjectArmy::setMovingPath(const Ptr<PathData>& path, const Ref<Node>& line) const {
    if (const Ref<MovingPath> route = line ? line->GetComponent<MovingPath>() : nullptr) SetRoute(*route, path);
}

void StarCloudObjectArmy::SetRoute(MovingPath& route, const Ptr<PathData>& path) const {
    const Ptr<ArmyShowInfo> show = showInfo();
    if (!show) return;
    route.color = GalaxyColor::GetColor(*show);
    route.initParamForStarCloud();
    // Set after initParamForStarCloud, so that this limit holds whatever that call leaves in
    // place.
    route.maxFov = kRouteMaxFov;
    route.data = path;
}

void StarCloudObjectArmy::refreshView() {
    _needRefresh = false;
    const Ptr<ArmyShowInfo> show = showInfo();
    if (!show) return;
    if (_nameTxt) {
        _nameTxt->SetText(show->name);
        _nameTxt->SetColor(GalaxyColor::GetColor(*show));
    }
    if (_icon) _icon->SetPicture(m_ShipSprites.GetOr(GalaxyColor::GetType(*show)));
    ShowPanel(false);
    // The name and icon are switched off themselves, because updatePos later raises the panel's
    // opacity for hidden fleets too.
    const bool hidden = shouleBeInvisble();
    if (_nameTxt) _nameTxt->SetEnabled(!hidden);
    if (_icon) _icon->SetEnabled(!hidden);
    // Both ends must be known before resetPath, which places the marker between them. A missing
    // position is passed on as galaxy -1.
    _startPos = getPos(show->from ? show->from->s : -1);
    _endPos = getPos(show->target ? show->target->s : -1);
    resetPath();
    setMovingPath(New<PathData>(_startPos, _endPos, 1.f, 1.f), m_MovingPath);
}

void StarCloudObjectArmy::resetPath() {
    const Ptr<ArmyShowInfo> show = showInfo();
    if (!show) return;
    const int hop = totalTime();
    // Share of the hop already done by the server clock, so a fleet first seen midway starts
    // midway. With begin_time 1000 and a hop of 200, time 1050 gives 0.25; 1300 gives 1.5, clamped
    // to 1. A hop below one second counts as finished.
    float share = hop >= 1 ? float(double(int32_t(Now()) - show->begin_time) / hop) : 1.f;
    share = std::clamp(share, 0.f, 1.f);
    _nowPos = _startPos + share * (_endPos - _startPos);
    GetNode()->SetPosition(_nowPos);
    _arrived = false;
    if (m_MovingPath) m_MovingPath->SetActive(true);
    const int from = show->from ? show->from->s : -1;
    const int target = show->target ? show->target->s : -1;
    setMovingPath(New<PathData>(_startPos, _endPos, getAlpha(from), getAlpha(target)), m_MovingPath);
    refreshTotalPath();
}

void StarCloudObjectArmy::ClearTotalPath() {
    for (const Ref<Node>& line : m_TotalPaths)
        if (line) line->Destroy();
    m_TotalPaths.Clear();
}

void StarCloudObjectArmy::refreshTotalPath() {
    ClearTotalPath();
    const Ptr<ArmyShowInfo> show = showInfo();
    if (!show || _data->sys_id_list.Empty()) return;
    // When the whole journey is this one hop, the hop's own line already shows it.
    if (PositionUtil::isTheSame(_data->true_from, show->from) &&
        PositionUtil::isTheSame(_data->true_target, show->target))
        return;
    const Ptr<Position>& first = show->status == kMarching ? show->target : show->from;
    const int start = first ? _data->sys_id_list.IndexOf(first->s) : -1;
    // A route that does not pass the hop's galaxy gives no place to start from, so nothing is drawn.
    if (start < 0 || start >= _data->sys_id_list.Count() - 1 || !movingPathPrefab) return;
    for (int j = start; j < _data->sys_id_list.Count() - 1; ++j) {
        const int a = _data->sys_id_list[j], b = _data->sys_id_list[j + 1];
        const Ref<Node> line = movingPathPrefab->Instantiate(GetNode());
        line->SetLocalPosition(Vec3(0));
        setMovingPath(New<PathData>(getPos(a), getPos(b), getAlpha(a), getAlpha(b)), line);
        m_TotalPaths.Add(line);
    }
}

void StarCloudObjectArmy::updatePos() {
    const Ptr<ArmyShowInfo> show = showInfo();
    if (!show || show->total_time < 1 || _arrived || _needRefresh) return;
    // Arrival is judged by distance from the start and before the next step, so the marker may
    // overshoot by one step until onArrive puts it on the end. A hop whose ends coincide arrives
    // at once.
    if (glm::distance(_startPos, _nowPos) >= glm::distance(_startPos, _endPos)) return onArrive();
    if (m_pCanvasGroup && m_pCanvasGroup->Alpha() < 1) ShowPanel(true);
    // Advances by frame time without asking the server clock again; the next Setdata brings the
    // marker back in line with it.
    _nowPos += getSpd() * Time::Delta();
    GetNode()->SetPosition(_nowPos);
    const int from = show->from ? show->from->s : -1;
    const int target = show->target ? show->target->s : -1;
    // The line now begins at the marker, so the part already travelled disappears.
    setMovingPath(New<PathData>(_nowPos, _endPos, getAlpha(from), getAlpha(target)), m_MovingPath);
}

void StarCloudObjectArmy::onArrive() {
    GetNode()->SetPosition(_endPos);
    Log::Info("on arrive {} {} {}", _endPos.x, _endPos.y, _endPos.z);
    if (m_MovingPath) m_MovingPath->SetActive(false);
    ShowPanel(false);
    // Stops updatePos until resetPath clears the flag for new data.
    _arrived = true;
}

// Opacity and pointer handling change together; otherwise an invisible panel would still catch
// clicks.
void StarCloudObjectArmy::ShowPanel(bool on) {
    if (!m_pCanvasGroup) return;
    m_pCanvasGroup->SetAlpha(on ? 1.f : 0.f);
    m_pCanvasGroup->SetBlocksPointer(on);
    m_pCanvasGroup->SetInteractable(on);
}

void StarCloudObjectArmy::onClick() {
    CP::Record("StarCloudObjectArmy", "", "");
    // Uses the marker's position at the moment of the click; without a fleet the click is recorded
    // but opens nothing.
    if (const Ptr<ArmyShowInfo> show = showInfo()) GalaxyArmyView::Create(show, GetNode()->Position(), false);
}

} // namespace zen
