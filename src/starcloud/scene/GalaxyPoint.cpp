/*
 * Drives one galaxy of the star-cloud map: its sun sprite in the scene, its label on the global
 * canvas, its marks, and the taps that select or enter it. The data come first; the label is built
 * some frames later, and code that needs it waits for _viewInited. Events change state and mostly
 * ask for a redraw, which OnUpdate does once. The ring of the galaxy in the PvP zone decides its
 * sprite, its banner and the view mode in which it shows. The selection lives in the shared
 * StarCloudSession, and each point checks for itself whether it is the one selected.
 */
#include "starcloud/scene/GalaxyPoint.h"

#include "alliance/model/UnionLegionService.h"
#include "engine/anim/Tween.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "events/model/PvPService.h"
#include "galaxy/camera/MoveCameraToTarget.h"
#include "galaxy/camera/ZoomControlerDis.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "login/LoginService.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "radar/model/DetectService.h"
#include "radar/model/RadarService.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/scene/GalaxyPointSession.h"
#include "starcloud/scene/StarCloudSession.h"
#include "starcloud/scene/SwitchFromPvPAndNormal.h"
#include "starcloud/views/GalaxyPointDetailPanelView.h"
#include "starcloud/views/GalaxyPointPVPView.h"
#include "starcloud/views/GalaxyPointShipPanel.h"
#include "starcloud/views/PvpGalaxyPointView.h"
#include "starcloud/views/StarCloudCutlineView.h"
#include "startup/LevelNameEnum.h"
#include "startup/scene/ThroughLoading.h"
#include "tutorial/model/TutoSession.h"
#include "ui/camera/NewGlobalCanvas.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

// Null for a negative K. The callers rely on a chosen star cloud, and GalaxyManager builds no
// points without one.
Ptr<NodeProxy> ShownLayout() { return NodeProxy::getProxyByK(NodeProxy::K()); }

} // namespace

void GalaxyPoint::Describe(Type<GalaxyPoint>& type) {
    type.Field("defaultSprite", &GalaxyPoint::defaultSprite)
        .Field("m_SystemSprites", &GalaxyPoint::m_SystemSprites)
        .Field("m_PvpSystemSprites", &GalaxyPoint::m_PvpSystemSprites)
        .Field("m_ViewTemplate", &GalaxyPoint::m_ViewTemplate)
        .Field("m_LegionTarget", &GalaxyPoint::m_LegionTarget)
        .Field("m_FightTarget", &GalaxyPoint::m_FightTarget)
        .Field("m_DetectTarget", &GalaxyPoint::m_DetectTarget);
}

// Before OnStart the data are only stored, and OnStart then places the point. Later the point
// moves at once, while texts and marks wait for the next redraw.
void GalaxyPoint::SetData(const Ptr<GalaxyPointData>& value) {
    m_pData = value;
    _needRefreshView = true;
    if (_started && m_pData) GetNode()->SetPosition(m_pData->position());
}

void GalaxyPoint::OnStart() {
    // The label hangs on the global canvas. Without one _started stays false, so OnEnable and
    // OnLateUpdate do nothing.
    if (!NewGlobalCanvas::instance) return SetEnabled(false);
    if (const Ref<Node> sys = GetNode()->Find("sys")) m_pSystemImage = sys->GetComponent<Sprite>();
    m_pScanningEffect2 = GetNode()->Find("Eff_ScoutNebula_large");
    m_pHasScanned = GetNode()->Find("Eff_ScoutNebula_Small");
    if (const Ref<Node> world = Scene::FindWithTag("World")) _zoomControler = world->GetComponent<ZoomControlerDis>();
    if (m_pData) GetNode()->SetPosition(m_pData->position());
    refreshSysImg();
    // Taken off in OnDestroy and not in OnDisable, so a point that is switched off still follows
    // the view mode.
    if (const auto view = SwitchFromPvPAndNormal::instance)
        view->onChange.Add({this, &GalaxyPoint::refreshByIsPvpView});
    _startFrame = 0;
    // Set last: an OnEnable that comes before the start must find nothing to do.
    _started = true;
}

void GalaxyPoint::OnEnable() {
    if (_started) {
        // The label belongs to the canvas and can be gone while the point was off. The flag then
        // drops, and OnLateUpdate builds a new label.
        _viewInited = _viewInited && m_pView;
        if (m_pData) GetNode()->SetPosition(m_pData->position());
        refreshSysImg();
        if (_viewInited) refreshWhenEnable();
        _needRefreshView = true;
    }
}

void GalaxyPoint::OnDisable() {
    // The pending call has to go too, or it would subscribe this point again after the handler is
    // removed.
    CancelCall(&GalaxyPoint::listenSelectSysChangeEvent);
    if (const auto session = StarCloudSession::instance()) session->onSelectSysChange.RemoveTarget(this);
    _listening = false;
    if (m_pView) m_pView->SetActive(false);
}

void GalaxyPoint::OnDestroy() {
    if (const auto view = SwitchFromPvPAndNormal::instance)
        view->onChange.Remove({this, &GalaxyPoint::refreshByIsPvpView});
    // The label is a child of the canvas and not of this node, so it does not go with the point by
    // itself.
    if (m_pView) m_pView->Destroy();
}

void GalaxyPoint::OnLateUpdate() {
    if (_viewInited || !_started) return;
    // Spreads the cost of building labels over many frames: dex 0 builds at the first late update
    // after the start, dex 4 at the thirteenth, once the count has reached 12.
    if (_startFrame++ >= dex * 3) initView();
}

// Called in turn by OnLateUpdate, or early by a tap. The first part runs once for each label, so
// its listeners are added once; a label that already exists is only switched on and refreshed.
// Without a template or canvas _viewInited stays false and the next late update tries again.
void GalaxyPoint::initView() {
    if (!m_pView) {
        if (!m_ViewTemplate || !NewGlobalCanvas::instance) return;
        m_pView = m_ViewTemplate->Instantiate(NewGlobalCanvas::instance->GetNode());
        if (const auto anchor = m_pView->GetComponent<NewUIDelegate>()) anchor->targetTrans = GetNode();
        if (const auto fade = m_pView->GetComponent<FadeGroup>()) {
            // Starts transparent. If the current mode shows this galaxy the label fades in over
            // half a second; otherwise it stays transparent and lets taps through. Setvisible may
            // have settled _visible before there was a label.
            fade->SetAlpha(0);
            if (_visible) {
                Tween::Fade(fade, 1, 0.5f);
            } else {
                fade->SetInteractable(false);
                fade->SetBlocksPointer(false);
            }
        }
        if (m_pData && ShownLayout()->isPvPNode(m_pData->node->index()))
            m_pView->SetName("GalaxyPointGlobalScaleView_Pvp");
        if (const Ref<Node> name = m_pView->Find("Panel_Scale/Text_Name")) m_pNameText = name->GetComponent<TText>();
        m_pSelectedImage = m_pView->Find("Panel_Scale/Image_Selected");
        m_pHomeImage = m_pView->Find("Panel_Scale/Image_Home");
        m_pScanningEffect1 = m_pView->Find("Panel_Scale/ScanningEffect");
        if (const Ref<Node> banner = m_pView->Find("Panel_Scale/PvpPanle"))
            PvpView = banner->GetComponent<PvpGalaxyPointView>();
        const auto legions = UnionLegionService::GetInstance();
        legions->Listen(UnionLegionService::ON_UNION_LEGION_CHANGE, {this, &GalaxyPoint::OnLegionPosChange});
        DetectService::GetInstance()->Listen(DetectService::ON_DETECT_CHANGE, {this, &GalaxyPoint::OnDetectChange});
        if (const Ref<Node> ships = m_pView->Find("Panel_Scale/Panel/GalaxyPointShipPanel"))
            m_pGalaxyPointShipPanel = ships->GetComponent<GalaxyPointShipPanel>();
        if (const Ref<Node> resources = m_pView->Find("Panel_Scale/Panel/GalaxyPointResPanel"))
            m_pGalaxyPointResPanel = resources->GetComponent<GalaxyPointResPanel>();
        const auto session = GalaxyPointSession::GetInstance();
        session->Listen(GalaxyPointSession::OPEN_TOTAL_VIEW, {this, [this] { ChangeToTotalView(); }});
        session->Listen(GalaxyPointSession::OPEN_WAR_VIEW, {this, [this] { ChangeWarView(); }});
        session->Listen(GalaxyPointSession::OPEN_RESOURCE_VIEW, {this, [this] { ChangeresourceView(); }});
    }
    m_pView->SetActive(true);
    refreshWhenEnable();
    // Must come before ShowName, which does nothing until the flag is set.
    _viewInited = true;
    // A view built after the mode was chosen takes it too, so that all the names agree.
    ShowName(GalaxyPointSession::GetInstance()->CurrentView() != kTotalView);
    _needRefreshView = true;
}

// Both marks start hidden. The delayed call brings back the selection mark, and refreshView the
// home mark.
void GalaxyPoint::refreshWhenEnable() {
    if (m_pSelectedImage) m_pSelectedImage->SetActive(false);
    if (m_pHomeImage) m_pHomeImage->SetActive(false);
    Reschedule(0.01f, &GalaxyPoint::listenSelectSysChangeEvent);
}

void GalaxyPoint::listenSelectSysChangeEvent() {
    const auto session = StarCloudSession::instance();
    if (!session) return;
    // Both initView and OnEnable lead here, so the flag keeps the handler from being added twice.
    if (!_listening) session->onSelectSysChange.Add({this, &GalaxyPoint::onSlectedSysChange});
    _listening = true;
    // Takes up a selection that was made before this point listened.
    onSlectedSysChange();
}

void GalaxyPoint::OnUpdate() {
    if (_needRefreshView && _viewInited) refreshView();
    // A new press ends the last drag; while the flag is up, onClick ignores the tap.
    if (Input::WasPointerPressed()) _draging = false;
    if (!m_pNameText || !_zoomControler) return;
    const bool near = _zoomControler->progress() <= kNameZoom;
    // While a scout reveal is running it owns the name, which then stays on at every zoom.
    if (m_pNameText->GetNode()->ActiveSelf() != near && !m_pTweenSequence.IsActive())
        m_pNameText->GetNode()->SetActive(near);
}

// Switches the text component, while OnUpdate switches its node by zoom. The name is seen only
// when both are on, so neither the mode nor the zoom undoes the other.
void GalaxyPoint::ShowName(bool on) {
    if (_viewInited && m_pNameText) m_pNameText->SetEnabled(on);
}

void GalaxyPoint::ChangeToTotalView() { ShowName(false); }

void GalaxyPoint::ChangeWarView() { ShowName(true); }

void GalaxyPoint::ChangeresourceView() {
    if (GetNode()->IsActive()) ShowName(true);
}

std::string GalaxyPoint::DisplayName() const {
    if (!m_pData || m_pData->node->sysName.empty()) return std::string(kUnknownName);
    return m_pData->node->sysNick();
}

void GalaxyPoint::refreshView() {
    _needRefreshView = false;
    if (!m_pData) return;
    refreshScanEffect();
    // A running reveal types the text itself, and its last step asks for another redraw.
    if (m_pNameText && !m_pTweenSequence.IsActive()) m_pNameText->SetText(DisplayName());
    if (m_pHomeImage) {
        const auto position = LoginService::GetInstance()->UserPosition();
        // The index alone is not enough, as another star cloud can have a galaxy with the same
        // index.
        m_pHomeImage->SetActive(position && position->s == m_pData->node->index() && position->k == NodeProxy::K());
    }
    const Ptr<MapSysInfo> record = InfluenceService::GetInstance()->GetMapSysInfo(m_pData->node->name());
    if (m_pGalaxyPointShipPanel) m_pGalaxyPointShipPanel->SetGalaxyPointData(m_pData);
    // Passes false because a redraw is already under way; true would ask for the next one, and the
    // point would redraw every frame.
    ApplyRecord(record, false);
    OnDetectChange();
    CheckUnionLegionPosition();
    refreshSysImg();
}

void GalaxyPoint::refreshSysImg() {
    if (!m_pData || !m_pSystemImage) return;
    const int index = m_pData->node->index();
    const Ptr<MapSysInfo> record = InfluenceService::GetInstance()->GetMapSysInfo(m_pData->node->name());
    isInRadar = RadarService::GetInstance()->IsInRadar(record);
    const int ring = ShownLayout()->getPvPNodeRing(index);
    const Ptr<GalaxyVO> galaxy = m_pData->node->galaxyVO();
    const Ptr<StarVO> sun = galaxy ? galaxy->sun() : nullptr;
    // Colours count from 1 and the sprites from 0: colour 3 takes sprite 2, while 0 or no sun
    // takes sprite 0.
    const int colour = sun ? std::max(sun->color - 1, 0) : 0;
    const auto pick = [](const List<Ptr<Picture>>& list, int i) { return list.GetOr(i); };
    Ptr<Picture> picture;
    // In the PvP zone the ring picks the sprite and radar has no say: slot 7 for a gate, slot 6
    // beside a gate, and further in the slot of the sun's param less one. Outside the zone the
    // coloured sun shows only within radar range. Whatever finds no picture gets defaultSprite.
    if (ring == 2)
        picture = pick(m_PvpSystemSprites, sun ? sun->param - 1 : 0);
    else if (ring == 1)
        picture = pick(m_PvpSystemSprites, 6);
    else if (ring == 0)
        picture = pick(m_PvpSystemSprites, 7);
    else if (isInRadar)
        picture = pick(m_SystemSprites, colour);
    if (!picture) picture = defaultSprite;
    m_pSystemImage->SetPicture(picture);
    m_pSystemImage->GetNode()->SetLocalScale(ring == 1 ? scale1 : Vec3(1));
    if (record) m_pSystemImage->SetColor(Color::White());
    // After the ring's scale, so that the task galaxy's size wins.
    if (isPendingTaskGalaxy()) m_pSystemImage->GetNode()->SetLocalScale(Vec3(kTaskScale));
    // Every sprite refresh ends by settling whether the galaxy shows in the current mode, and its
    // banner.
    refreshByIsPvpView();
}

void GalaxyPoint::refreshByIsPvpView() {
    if (!m_pData) return;
    starRing = ShownLayout()->getPvPNodeRing(m_pData->node->index());
    const auto view = SwitchFromPvPAndNormal::instance;
    const bool normal = !view || view->isNormal();
    // Outside the PvP zone: shown in the normal mode, and also when the scene has no mode switch.
    if (starRing == -1) {
        Setvisible(normal);
        return RefreshOccupyShow();
    }
    // Galaxies of the PvP zone show only while PvP is open and the PvP mode is on. Only a gate and
    // its direct neighbours carry the banner.
    const auto pvp = PvPService::Existing();
    if (!pvp || !pvp->isPvPOpen()) return Setvisible(false);
    Setvisible(!normal);
    if (starRing == 0 || starRing == 1) RefreshPvpView();
}

void GalaxyPoint::Setvisible(bool value) {
    // Kept even without a label, since initView and the scan mark go by it.
    _visible = value;
    if (m_pView) {
        if (const auto fade = m_pView->GetComponent<FadeGroup>()) {
            // A hidden label lets taps through to what lies under it, such as the arena.
            fade->SetInteractable(value);
            fade->SetBlocksPointer(value);
            fade->SetAlpha(value ? 1.f : 0.f);
        }
    }
    // Only the sprite's node goes off. The point itself stays active and keeps receiving updates
    // and events.
    if (m_pSystemImage) m_pSystemImage->GetNode()->SetActive(value);
    refreshScanEffect();
}

void GalaxyPoint::OnStarCloudChange() {
    if (!_viewInited || !m_pData) return;
    // Marks and panels take the record now; the remaining redraw follows in the next update.
    ApplyRecord(InfluenceService::GetInstance()->GetMapSysInfo(m_pData->node->name()), true);
    // Uses the ring found at the last mode refresh. A galaxy further in than the gate's neighbours
    // has no banner, so it is hidden.
    if (starRing == 0 || starRing == 1)
        RefreshPvpView();
    else if (starRing == -1)
        RefreshOccupyShow();
    else if (PvpView)
        PvpView->RootActive(false);
}

void GalaxyPoint::RefreshPvpView() {
    if (!PvpView || !m_pData) return;
    // Worked out anew from the layout, so a call for a galaxy of another ring hides the banner.
    const int ring = ShownLayout()->getPvPNodeRing(m_pData->node->index());
    if (ring != 0 && ring != 1) return PvpView->RootActive(false);
    const Ptr<MapSysInfo> record = InfluenceService::GetInstance()->GetMapSysInfo(m_pData->node->index());
    // No record, or nobody holding it: the banner stays as it was.
    if (!record || record->union_id < 1) return;
    PvpView->Init(record->union_id, ring);
}

void GalaxyPoint::RefreshOccupyShow() {
    if (!PvpView || !m_pData) return;
    const Ptr<MapSysInfo> record = InfluenceService::GetInstance()->GetMapSysInfo(m_pData->node->index());
    // The banner needs a build_union. A non-zero col_union_id comes first; after it union_id, but
    // only if it differs from build_union. With build_union 12 and col_union_id 0, a union_id of
    // 30 shows 30, while a union_id of 12 hides the banner.
    if (record && record->build_union != 0) {
        if (record->col_union_id != 0) return PvpView->Init(record->col_union_id, true);
        if (record->union_id > 0 && record->union_id != record->build_union)
            return PvpView->Init(record->union_id, false);
    }
    PvpView->RootActive(false);
}

void GalaxyPoint::CheckUnionLegionPosition() {
    if (!m_pData) return;
    // Without an alliance there is no legion, and so no target; a target is a galaxy of this server.
    const auto legions = LoginService::GetInstance()->HasUnion() ? UnionLegionService::Existing() : nullptr;
    const Ptr<UnionGroupInfo> legion = legions ? legions->UserUnionGroupInfo() : nullptr;
    const int index = m_pData->node->index();
    const int k = NodeProxy::K();
    // Set on every check, so a player without a legion loses the target here as well.
    m_IsLegionTarget =
        legion && legion->pos_list.Any([&](const Ptr<Position>& p) { return p && p->s == index && p->k == k; });
    RefreshHotPoint();
}

void GalaxyPoint::OnLegionPosChange(const Ptr<UnionGroupInfo>& legion) {
    if (m_LegionTarget) m_LegionTarget->SetActive(false);
    const auto legions = UnionLegionService::Existing();
    const Ptr<UnionGroupInfo> mine = legions ? legions->UserUnionGroupInfo() : nullptr;
    if (!legion || !mine || !LoginService::HasInstance()) return;
    if (legion->inst_id == mine->inst_id) CheckUnionLegionPosition();
}

void GalaxyPoint::OnDetectChange() {
    // Nothing is lost by returning before the label exists: the redraw that follows its building
    // comes here again.
    if (!_viewInited || !m_pData) return;
    // The key joins server and galaxy index, such as "135_4021".
    m_IsDetectTarget =
        DetectService::GetInstance()->HasUndonePosition(fmt::format("{}_{}", NodeProxy::K(), m_pData->node->index()));
    RefreshHotPoint();
}

// One redraw can come here three times, for the record, the detections and the legion.
// Rescheduling the same call lets the marks switch once, when the flags have settled.
void GalaxyPoint::RefreshHotPoint() { Reschedule(kHotPointDelay, &GalaxyPoint::OnRefreshHotPoint); }

void GalaxyPoint::OnRefreshHotPoint() {
    // At most one mark shows: legion before fight before detection. A galaxy that is both a legion
    // and a detection target shows the legion mark alone.
    const bool legion = m_IsLegionTarget, fight = !legion && m_IsFightTarget;
    const bool detect = !legion && !fight && m_IsDetectTarget;
    if (m_LegionTarget) m_LegionTarget->SetActive(legion);
    if (m_FightTarget) m_FightTarget->SetActive(fight);
    if (m_DetectTarget) m_DetectTarget->SetActive(detect);
}

bool GalaxyPoint::isPendingTaskGalaxy() const {
    const auto login = LoginService::Existing();
    if (!m_pData || !login || !login->LoginInfo() || !login->Home()) return false;
    // Compared by column and row, which is also how GalaxyManager finds the task galaxy. The
    // station's server must match, as the same place exists on other star clouds.
    const Ptr<DBInstance>& task = login->Home()->instance_monster;
    const Ptr<Position> station = login->UserPosition();
    return task && task->col == m_pData->node->col && task->row == m_pData->node->row && station &&
           NodeProxy::K() == station->k;
}

bool GalaxyPoint::isDoneTaskGalaxy() const {
    // The first test must stay first: it proves that Home and instance_monster are there before
    // they are used.
    return isPendingTaskGalaxy() && !LoginService::GetInstance()->Home()->instance_monster->done_instance.Empty();
}

void GalaxyPoint::refreshScanEffect() {
    if (!m_pHasScanned) return;
    // Depends on _visible, so Setvisible calls this after changing it.
    m_pHasScanned->SetActive(m_pData && _visible && RadarService::GetInstance()->IsSelfScout(m_pData->node->index()));
}

void GalaxyPoint::HighLight() {
    if (!m_pSystemImage) return;
    // The colour and scale at this moment are what the pulses return to.
    _orgColor = m_pSystemImage->GetColor();
    _lowColor = _orgColor * kDimShare;
    _vector = m_pSystemImage->GetNode()->LocalScale();
    _lightingCount = kPulses;
    LowLighting();
}

// Takes turns with HighLighting through the completion callbacks until the count is used up. With
// two pulses it dims, grows, dims, grows, and the last call only shrinks the image to its first
// scale. The scaling therefore stands before the test of the count, and the colour has already
// been restored by HighLighting.
void GalaxyPoint::LowLighting() {
    const Ref<Node> image = m_pSystemImage->GetNode();
    Tween::Scale(image, _vector, _lowLightingSpeed);
    if (_lightingCount <= 0) return;
    --_lightingCount;
    Tween::Recolor(m_pSystemImage, _lowColor, _lowLightingSpeed).OnComplete({this, &GalaxyPoint::HighLighting});
}

void GalaxyPoint::HighLighting() {
    Tween::Scale(m_pSystemImage->GetNode(), Vec3(kPulseScale), _highLightingSpeed);
    Tween::Recolor(m_pSystemImage, _orgColor, _highLightingSpeed).OnComplete({this, &GalaxyPoint::LowLighting});
}

void GalaxyPoint::ApplyRecord(const Ptr<MapSysInfo>& record, bool changed) {
    // A galaxy the server told nothing of keeps what its summaries showed.
    if (!record) return;
    m_IsFightTarget = record->fight_area_num > 0;
    RefreshHotPoint();
    if (m_pGalaxyPointShipPanel) m_pGalaxyPointShipPanel->SetMapSysInfo(record);
    if (m_pGalaxyPointResPanel) m_pGalaxyPointResPanel->SetmsInfo(record);
    if (changed) _needRefreshView = true;
}

void GalaxyPoint::OnScout(const Ptr<CmdRspScout>& reply) {
    if (!_viewInited) return;
    // Done for every kind of reply, before the type is looked at: a scouted galaxy does not stay
    // selected.
    if (const auto session = StarCloudSession::instance()) session->SetsysName("");
    if (!reply || reply->type != kScoutGalaxy) return;
    if (m_pScanningEffect1) {
        m_pScanningEffect1->SetActive(true);
        if (const auto image = m_pScanningEffect1->GetComponent<Image>()) image->SetColor(Palette::kGood);
    }
    if (m_pScanningEffect2) m_pScanningEffect2->SetActive(true);
    if (!m_pNameText) return;
    // An earlier reveal has to end first, or both would write to the same text.
    m_pTweenSequence.Kill();
    // The name may be off because of the zoom. OnUpdate leaves it on as long as the sequence runs.
    m_pNameText->GetNode()->SetActive(true);
    m_pNameText->SetText("");
    const std::string name = DisplayName();
    // Types the name, holds it, then puts the scan effects out and asks for a redraw, which had
    // left the text alone until now.
    m_pTweenSequence = Tween::Sequence(m_pNameText)
                           .Append(Tween::TypeText(m_pNameText, name, kRevealSeconds))
                           .AppendInterval(kRevealHold)
                           .AppendCallback({this, [this] {
                                                if (m_pScanningEffect1) m_pScanningEffect1->SetActive(false);
                                                if (m_pScanningEffect2) m_pScanningEffect2->SetActive(false);
                                                _needRefreshView = true;
                                            }});
}

void GalaxyPoint::onSlectedSysChange() {
    const auto session = StarCloudSession::instance();
    if (!m_pSelectedImage || !session || !m_pData) return;
    // An empty session name means no selection. Without that test every galaxy with an empty
    // sysName would count as selected.
    const bool selected = !session->sysName().empty() && session->sysName() == m_pData->node->sysName;
    m_pSelectedImage->SetActive(selected);
    if (!selected) return;
    TutoSession::GetInstance()->CustomAnalytics("GalaxyPoint-StarNode.index:" + std::to_string(m_pData->node->index()));
    // A PvP galaxy opens its view even for a tutorial click; the ordinary detail panel stays shut
    // then.
    if (ShownLayout()->isPvPNode(m_pData->node->index())) {
        GalaxyPointPVPView::create()->initView(m_pData);
    } else if (!clickByTuto) {
        GalaxyPointDetailPanelView::create()->initView(m_pData);
    }
    const Ref<Camera> main = Camera::Main();
    if (const auto glide = main ? main->GetComponent<MoveCameraToTarget>() : nullptr) glide->moveTo(GetNode());
}

void GalaxyPoint::onClick() {
    // Drops a retry that is still waiting. Otherwise a second tap within its 0.1 seconds would
    // count twice, first selecting the galaxy and then entering it.
    CancelCall(&GalaxyPoint::onClick);
    // A tap can come before the label's turn. The label is then built at once, and the tap is
    // repeated after 0.1 seconds, when the selection has something to show on.
    if (!_viewInited) {
        initView();
        refreshScanEffect();
        if (m_pNameText && !m_pTweenSequence.IsActive()) m_pNameText->SetText(DisplayName());
        if (const auto panel = GalaxyPointDetailPanelView::GetInstance()) panel->Destroy();
        CallLater(0.1f, &GalaxyPoint::onClick);
        return;
    }
    // A galaxy hidden by the view mode takes no taps, nor does the release at the end of a drag.
    if (!_visible || _draging || !m_pData) return;
    if (const auto legend = StarCloudCutlineView::GetInstance()) legend->DestroyCanvas();
    const auto session = StarCloudSession::instance();
    if (!session) return;
    // The first tap selects, and a tap on the galaxy already selected enters it. Selecting only
    // sets the session's name; the points react through onSelectSysChange.
    if (session->sysName() == m_pData->node->sysName)
        onConfirmGoGalaxy();
    else
        session->SetsysName(m_pData->node->sysName);
    Log::Info("ClickGalaxy {}", m_pData->node->index());
}

void GalaxyPoint::onConfirmGoGalaxy() { GoToGalaxy(m_pData->node); }

void GalaxyPoint::GoToGalaxy(const Ptr<StarNode>& node) {
    // Set before the load begins, so that the target is in place when the galaxy scene starts.
    GalaxyCreator::SetcurrentStarNode(node);
    ThroughLoading::LoadScene(LevelNameEnum::GalaxyScene());
}

} // namespace zen
