#include "starcloud/scene/GalaxyPoint.h"

#include "engine/anim/Tween.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/FadeGroup.h"
#include "events/model/PvPService.h"
#include "galaxy/camera/ZoomControlerDis.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "login/LoginService.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/scene/GalaxyPointSession.h"
#include "starcloud/scene/StarCloudSession.h"
#include "starcloud/scene/SwitchFromPvPAndNormal.h"
#include "starcloud/views/GalaxyPointDetailPanelView.h"
#include "starcloud/views/GalaxyPointPVPView.h"
#include "starcloud/views/GalaxyPointShipPanel.h"
#include "starcloud/views/StarCloudCutlineView.h"
#include "startup/LevelNameEnum.h"
#include "startup/scene/ThroughLoading.h"
#include "tutorial/model/TutoSession.h"
#include "ui/buttons/TButton.h"
#include "ui/camera/NewGlobalCanvas.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

Ptr<NodeProxy> ShownLayout() { return NodeProxy::getProxyByK(NodeProxy::K()); }

} // namespace

void GalaxyPoint::Describe(Type<GalaxyPoint>& type) {
    type.Field("defaultSprite", &GalaxyPoint::defaultSprite)
        .Field("m_SystemSprites", &GalaxyPoint::m_SystemSprites)
        .Field("m_PvpSystemSprites", &GalaxyPoint::m_PvpSystemSprites)
        .Field("m_ViewTemplate", &GalaxyPoint::m_ViewTemplate);
}

void GalaxyPoint::SetData(const Ptr<GalaxyPointData>& value) {
    m_pData = value;
    _needRefreshView = true;
    if (_started && m_pData) GetNode()->SetPosition(m_pData->position());
}

void GalaxyPoint::OnStart() {
    if (!NewGlobalCanvas::instance) return SetEnabled(false);
    if (const Ref<Node> sys = GetNode()->Find("sys")) m_pSystemImage = sys->GetComponent<Sprite>();
    if (const Ref<Node> world = Scene::FindWithTag("World")) _zoomControler = world->GetComponent<ZoomControlerDis>();
    if (m_pData) GetNode()->SetPosition(m_pData->position());
    refreshSysImg();
    if (const auto view = SwitchFromPvPAndNormal::instance)
        view->onChange.Add({this, &GalaxyPoint::refreshByIsPvpView});
    _startFrame = 0;
    _started = true;
}

void GalaxyPoint::OnEnable() {
    if (_started) {
        _viewInited = _viewInited && m_pView;
        if (m_pData) GetNode()->SetPosition(m_pData->position());
        refreshSysImg();
        if (_viewInited) refreshWhenEnable();
        _needRefreshView = true;
    }
}

void GalaxyPoint::OnDisable() {
    CancelCall(&GalaxyPoint::listenSelectSysChangeEvent);
    if (const auto session = StarCloudSession::instance()) session->onSelectSysChange.RemoveTarget(this);
    _listening = false;
    if (m_pView) m_pView->SetActive(false);
}

void GalaxyPoint::OnDestroy() {
    if (const auto view = SwitchFromPvPAndNormal::instance)
        view->onChange.Remove({this, &GalaxyPoint::refreshByIsPvpView});
    if (m_pView) m_pView->Destroy();
}

void GalaxyPoint::OnLateUpdate() {
    if (_viewInited || !_started) return;
    if (_startFrame++ >= dex * 3) initView();
}

void GalaxyPoint::initView() {
    if (!m_pView) {
        if (!m_ViewTemplate || !NewGlobalCanvas::instance) return;
        m_pView = m_ViewTemplate->Instantiate(NewGlobalCanvas::instance->GetNode());
        if (const auto anchor = m_pView->GetComponent<NewUIDelegate>()) anchor->targetTrans = GetNode();
        if (const auto fade = m_pView->GetComponent<FadeGroup>()) {
            fade->SetAlpha(0);
            if (_visible)
                Tween::Fade(fade, 1, 0.5f);
            else
                fade->SetInteractable(false);
        }
        if (m_pData && ShownLayout()->isPvPNode(m_pData->node->index()))
            m_pView->SetName("GalaxyPointGlobalScaleView_Pvp");
        if (const Ref<Node> name = m_pView->Find("Panel_Scale/Text_Name")) m_pNameText = name->GetComponent<TText>();
        m_pSelectedImage = m_pView->Find("Panel_Scale/Image_Selected");
        m_pHomeImage = m_pView->Find("Panel_Scale/Image_Home");
        if (const Ref<Node> ships = m_pView->Find("Panel_Scale/Panel/GalaxyPointShipPanel"))
            m_pShipPanel = ships->GetComponent<GalaxyPointShipPanel>();
        if (const Ref<Node> resources = m_pView->Find("Panel_Scale/Panel/GalaxyPointResPanel"))
            m_pResPanel = resources->GetComponent<GalaxyPointResPanel>();
        if (const auto button = m_pView->GetComponent<TButton>()) button->onClick.Add({this, &GalaxyPoint::onClick});
        const auto session = GalaxyPointSession::GetInstance();
        session->Listen(GalaxyPointSession::OPEN_TOTAL_VIEW, {this, [this](const TEvent&) { ChangeToTotalView(); }});
        session->Listen(GalaxyPointSession::OPEN_WAR_VIEW, {this, [this](const TEvent&) { ChangeWarView(); }});
        session->Listen(GalaxyPointSession::OPEN_RESOURCE_VIEW,
                        {this, [this](const TEvent&) { ChangeresourceView(); }});
    }
    m_pView->SetActive(true);
    refreshWhenEnable();
    _viewInited = true;
    // A view built after the mode was chosen takes it too, so that all the names agree.
    ShowName(GalaxyPointSession::GetInstance()->CurrentView() != kTotalView);
    _needRefreshView = true;
}

void GalaxyPoint::refreshWhenEnable() {
    if (m_pSelectedImage) m_pSelectedImage->SetActive(false);
    if (m_pHomeImage) m_pHomeImage->SetActive(false);
    Reschedule(0.01f, &GalaxyPoint::listenSelectSysChangeEvent);
}

void GalaxyPoint::listenSelectSysChangeEvent() {
    const auto session = StarCloudSession::instance();
    if (!session) return;
    if (!_listening) session->onSelectSysChange.Add({this, &GalaxyPoint::onSlectedSysChange});
    _listening = true;
    onSlectedSysChange();
}

void GalaxyPoint::OnUpdate() {
    if (_needRefreshView && _viewInited) refreshView();
    if (Input::WasPointerPressed()) _draging = false;
    if (!m_pNameText || !_zoomControler) return;
    const bool near = _zoomControler->progress() <= kNameZoom;
    if (m_pNameText->GetNode()->ActiveSelf() != near) m_pNameText->GetNode()->SetActive(near);
}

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
    if (m_pNameText) m_pNameText->SetText(DisplayName());
    if (m_pHomeImage) {
        const auto position = LoginService::GetInstance()->UserPosition();
        m_pHomeImage->SetActive(position && position->s == m_pData->node->index() && position->k == NodeProxy::K());
    }
    const Ptr<MapSysInfo> record = InfluenceService::GetInstance()->GetMapSysInfo(m_pData->node->name());
    if (m_pShipPanel) m_pShipPanel->SetGalaxyPointData(m_pData);
    ApplyRecord(record, false);
    // TODO(starcloud): the owner banners and the hot points of this galaxy
    refreshSysImg();
}

void GalaxyPoint::refreshSysImg() {
    if (!m_pData || !m_pSystemImage) return;
    const int index = m_pData->node->index();
    const int ring = ShownLayout()->getPvPNodeRing(index);
    const Ptr<GalaxyVO> galaxy = m_pData->node->galaxyVO();
    const Ptr<StarVO> sun = galaxy ? galaxy->sun() : nullptr;
    const int colour = sun ? std::max(sun->color - 1, 0) : 0;
    const auto pick = [](const List<Ptr<Picture>>& list, int i) { return list.GetOr(i); };
    Ptr<Picture> picture;
    if (ring == 2)
        picture = pick(m_PvpSystemSprites, sun ? sun->param - 1 : 0);
    else if (ring == 1)
        picture = pick(m_PvpSystemSprites, 6);
    else if (ring == 0)
        picture = pick(m_PvpSystemSprites, 7);
    // TODO(radar): RadarService::IsInRadar(the galaxy's star-cloud record) decides between these two
    else
        picture = pick(m_SystemSprites, colour);
    if (!picture) picture = defaultSprite;
    m_pSystemImage->SetPicture(picture);
    m_pSystemImage->GetNode()->SetLocalScale(ring == 1 ? Vec3(0.5f, 0.5f, 1) : Vec3(1));
    refreshByIsPvpView();
}

void GalaxyPoint::refreshByIsPvpView() {
    if (!m_pData) return;
    starRing = ShownLayout()->getPvPNodeRing(m_pData->node->index());
    const auto view = SwitchFromPvPAndNormal::instance;
    const bool normal = !view || view->isNormal();
    if (starRing == -1) return Setvisible(normal);
    const auto pvp = PvPService::Existing();
    Setvisible(pvp && pvp->isPvPOpen() && !normal);
}

void GalaxyPoint::Setvisible(bool value) {
    _visible = value;
    if (m_pView) {
        if (const auto fade = m_pView->GetComponent<FadeGroup>()) {
            fade->SetInteractable(value);
            fade->SetAlpha(value ? 1.f : 0.f);
        }
    }
    if (m_pSystemImage) m_pSystemImage->GetNode()->SetActive(value);
}

void GalaxyPoint::OnStarCloudChange(TEvent&) {
    if (!_viewInited || !m_pData) return;
    ApplyRecord(InfluenceService::GetInstance()->GetMapSysInfo(m_pData->node->name()), true);
    // TODO(starcloud): the hot points and the owner banners from the galaxy's new record
}

void GalaxyPoint::ApplyRecord(const Ptr<MapSysInfo>& record, bool changed) {
    // A galaxy the server told nothing of keeps what its summaries showed.
    if (!record) return;
    if (m_pShipPanel) m_pShipPanel->SetMapSysInfo(record);
    if (m_pResPanel) m_pResPanel->SetmsInfo(record);
    if (changed) _needRefreshView = true;
}

void GalaxyPoint::OnScout(TEvent&) {
    if (!_viewInited) return;
    if (const auto session = StarCloudSession::instance()) session->SetsysName("");
    // TODO(starcloud): the scan effects and the name reveal for a scout of type 0
}

void GalaxyPoint::onSlectedSysChange() {
    const auto session = StarCloudSession::instance();
    if (!m_pSelectedImage || !session || !m_pData) return;
    const bool selected = !session->sysName().empty() && session->sysName() == m_pData->node->sysName;
    m_pSelectedImage->SetActive(selected);
    if (!selected) return;
    TutoSession::GetInstance()->CustomAnalytics("GalaxyPoint-StarNode.index:" + std::to_string(m_pData->node->index()));
    if (ShownLayout()->isPvPNode(m_pData->node->index())) {
        GalaxyPointPVPView::create()->initView(m_pData);
    } else if (!clickByTuto) {
        GalaxyPointDetailPanelView::create()->initView(m_pData);
    }
    // TODO(galaxy): MoveCameraToTarget::moveTo on the main camera, to this point
}

void GalaxyPoint::onClick() {
    CancelCall(&GalaxyPoint::onClick);
    if (!_viewInited) {
        initView();
        if (m_pNameText) m_pNameText->SetText(DisplayName());
        if (const auto panel = GalaxyPointDetailPanelView::GetInstance()) panel->Destroy();
        CallLater(0.1f, &GalaxyPoint::onClick);
        return;
    }
    if (!_visible || _draging || !m_pData) return;
    if (const auto legend = StarCloudCutlineView::GetInstance()) legend->DestroyCanvas();
    const auto session = StarCloudSession::instance();
    if (!session) return;
    if (session->sysName() == m_pData->node->sysName)
        onConfirmGoGalaxy();
    else
        session->SetsysName(m_pData->node->sysName);
    Log::Info("ClickGalaxy {}", m_pData->node->index());
}

void GalaxyPoint::onConfirmGoGalaxy() { GoToGalaxy(m_pData->node); }

void GalaxyPoint::GoToGalaxy(const Ptr<StarNode>& node) {
    // TODO(startup): ThroughLoading::preScene = LevelNameEnum::StarCloudScene
    GalaxyCreator::SetcurrentStarNode(node);
    ThroughLoading::LoadScene(LevelNameEnum::GalaxyScene());
}

} // namespace zen
