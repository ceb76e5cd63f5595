/*
 * Drives two summaries that sit on a galaxy point: one counts who is present for the war mode, the
 * other counts monsters and resource fields for the resource mode. Session events choose which
 * panel's node is active, and new data reaches the icons through that panel's refreshView.
 * OnUpdate then compares the camera zoom with a threshold and asks the shared fade helper to go in
 * or out, while OnLateUpdate can cut a fade short. The helper's two flags latch the direction last
 * asked for, so a mode change has to clear them before it starts a new fade.
 */
#include "starcloud/views/GalaxyPointShipPanel.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/FadeGroup.h"
#include "fleet/model/ArmyService.h"
#include "fleet/model/FleetManageService.h"
#include "galaxy/camera/ZoomControlerDis.h"
#include "login/LoginService.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/hex/HexNameAndIndexUtil.h"
#include "radar/model/RadarService.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/scene/GalaxyPointData.h"
#include "starcloud/scene/GalaxyPointSession.h"
#include "starcloud/views/SelfFleetsInGalaxy.h"
#include "ui/text/TText.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

using view_parts::Show;

constexpr int kWarView = 1;
constexpr int kResourceView = 2;

int View() { return GalaxyPointSession::GetInstance()->CurrentView(); }
bool ShownPvP(int galaxy) { return NodeProxy::K() >= 0 && NodeProxy::getProxyByK(NodeProxy::K())->isPvPNode(galaxy); }
void Number(const Ref<Node>& icon, std::string_view text) {
    if (!icon) return;
    if (const Ref<Node> label = icon->Find("Text"))
        if (const auto t = label->GetComponent<TText>()) t->SetText(text);
}

} // namespace

// The group starts at alpha 0, so nothing is seen until a fade brings it in. If the node has no
// FadeGroup, show, hide, flash and dropOnRelease all return early.
void GalaxyPointSummaryFade::Find(const Ref<Node>& node) {
    m_pCanvasGroup = node->GetComponent<FadeGroup>();
    if (m_pCanvasGroup) m_pCanvasGroup->SetAlpha(0);
    if (const Ref<Node> world = Scene::FindWithTag("World")) _zoomControler = world->GetComponent<ZoomControlerDis>();
}

// Progress grows as the camera moves out: 0.15 or exactly 0.2 counts as near, 0.25 does not.
// Without a zoom controller the point counts as near, so the summary stays visible.
bool GalaxyPointSummaryFade::near() const { return !_zoomControler || _zoomControler->progress() <= kShowZoom; }

void GalaxyPointSummaryFade::show(const Ref<Node>& node, bool activate) {
    // OnUpdate calls this on every frame while near, so without this return the fade would restart
    // from 0 each time and never finish.
    if (_showing || !m_pCanvasGroup) return;
    _tween.Kill();
    m_pCanvasGroup->SetAlpha(0);
    if (activate) node->SetActive(true);
    _tween = Tween::Fade(m_pCanvasGroup, 1, duTime);
    _showing = true;
    _hiding = false;
}

void GalaxyPointSummaryFade::hide(bool fromFull) {
    if (_hiding || !m_pCanvasGroup) return;
    _tween.Kill();
    // The war panel passes true, which makes the fade-out start from full alpha; the resource
    // panel passes false and fades from whatever alpha it had reached.
    if (fromFull) m_pCanvasGroup->SetAlpha(1);
    _tween = Tween::Fade(m_pCanvasGroup, 0, duTime);
    _hiding = true;
    _showing = false;
}

void GalaxyPointSummaryFade::flash(Component& owner) {
    if (!m_pCanvasGroup) return;
    // Holding _hiding true makes the hide calls from OnUpdate return early while the flash fades
    // in. When it completes, the flag drops and the next zoomed-out frame starts the fade-out.
    _hiding = true;
    m_pCanvasGroup->SetAlpha(0);
    Tween::Fade(m_pCanvasGroup, 1, duTime).OnComplete({&owner, [this] { _hiding = false; }});
}

void GalaxyPointSummaryFade::dropOnRelease() {
    if (!Input::WasPointerReleased() || near() || !m_pCanvasGroup) return;
    _tween.Kill();
    if (m_pCanvasGroup->Alpha() != 0) m_pCanvasGroup->SetAlpha(0);
}

void GalaxyPointShipPanel::Describe(Type<GalaxyPointShipPanel>&) {}

void GalaxyPointShipPanel::OnCreate() {
    m_Fade.Find(GetNode());
    const Ref<Node> node = GetNode();
    m_pSelfShipImage = node->Find("GalaxyShip_Self");
    m_pUnionShipImage = node->Find("GalaxyShip_Union");
    m_pAllyShipImage = node->Find("GalaxyShip_Ally");
    m_pEnemyShipImage = node->Find("GalaxyShip_Enemy");
    m_pOtherShipImage = node->Find("GalaxyShip_Other");
    m_pUnionBuildingImage = node->Find("GalaxyResView_UB");
    for (const Ref<Node>& icon : {m_pEnemyShipImage, m_pOtherShipImage})
        if (icon && icon->ActiveSelf()) Still(icon);
    // The handler sets a flag and leaves the work to OnUpdate, so several army changes within one
    // frame cost one redraw.
    const EventHandler<Ptr<ArmyInfo>> redraw{this, [this] { m_bInvalidate = true; }};
    ArmyService::GetInstance()->Listen(ArmyService::ON_MY_OUT_ARMY_CHANGE, redraw);
    ArmyService::GetInstance()->Listen(ArmyService::ON_MY_SOURCE_ARMY_CHANGE, redraw);
    const auto session = GalaxyPointSession::GetInstance();
    session->Listen(GalaxyPointSession::OPEN_WAR_VIEW, {this, [this] { warView(); }});
    session->Listen(GalaxyPointSession::OPEN_RESOURCE_VIEW, {this, [this] { otherView(); }});
    session->Listen(GalaxyPointSession::OPEN_TOTAL_VIEW, {this, [this] { otherView(); }});
}

// show and hide start tweens that are not bound to a component, so the running one has to be
// stopped here.
void GalaxyPointShipPanel::OnDestroy() { m_Fade._tween.Kill(); }

void GalaxyPointShipPanel::SetGalaxyPointData(const Ptr<zen::GalaxyPointData>& value) {
    m_pGalaxyPointData = value;
    m_bInvalidate = true;
}

void GalaxyPointShipPanel::SetMapSysInfo(const Ptr<zen::MapSysInfo>& value) {
    m_pMapSysInfo = value;
    m_bInvalidate = true;
}

void GalaxyPointShipPanel::OnUpdate() {
    // The redraw comes first because refreshView can change isInRadar, which the next test reads.
    if (m_bInvalidate) refreshView();
    if (!isInRadar || View() != kWarView) return;
    if (m_Fade.near())
        m_Fade.show(GetNode(), false);
    else
        m_Fade.hide(true);
}

void GalaxyPointShipPanel::OnLateUpdate() { m_Fade.dropOnRelease(); }

void GalaxyPointShipPanel::warView() {
    isInRadar = RadarService::GetInstance()->IsInRadar(m_pMapSysInfo);
    if (!isInRadar) return GetNode()->SetActive(false);
    GetNode()->SetActive(true);
    // Both flags are cleared so that the fade starts again even if the same direction was asked
    // for before the mode changed.
    m_Fade._hiding = m_Fade._showing = false;
    if (!m_Fade.near()) return m_Fade.flash(*this);
    m_bInvalidate = true;
    m_Fade.show(GetNode(), false);
}

void GalaxyPointShipPanel::otherView() {
    m_Fade._hiding = m_Fade._showing = false;
    GetNode()->SetActive(false);
    m_Fade.hide(true);
}

void GalaxyPointShipPanel::refreshView() {
    m_bInvalidate = false;
    const Ref<Node> icons[] = {m_pSelfShipImage,  m_pUnionShipImage, m_pAllyShipImage,
                               m_pEnemyShipImage, m_pOtherShipImage, m_pUnionBuildingImage};
    const auto hideAll = [&] {
        for (const Ref<Node>& icon : icons) Show(icon, false);
    };
    if (!m_pGalaxyPointData || !m_pMapSysInfo) return hideAll();
    isInRadar = RadarService::GetInstance()->IsInRadar(m_pMapSysInfo);
    if (!isInRadar) return hideAll();
    const std::string name = m_pGalaxyPointData->node->name();
    const int index = HexNameAndIndexUtil::getIndexByName(name);
    const Ptr<GalaxyVO> galaxy = m_pGalaxyPointData->node->galaxyVO();
    const int k = galaxy ? galaxy->k : NodeProxy::K();
    const int own = SelfFleetsInGalaxy::Count(index, k);
    const bool pvp = ShownPvP(index);
    const auto login = LoginService::GetInstance();
    const int mine = login->HasUnion() && login->LoginInfo()->union_data ? login->LoginInfo()->union_data->union_id : 0;
    const auto unions = UnionCreateAndJoinService::GetInstance();
    int alliance = 0, enemy = 0, other = 0;
    const Ptr<SysRadarInfo>& info = m_pMapSysInfo->radar_info;
    if (info) {
        // The order of the tests matters: an enemy alliance is counted as enemy before the own
        // alliance is considered, and on a PvP node every remaining alliance is an enemy too. With
        // mine = 7 and entries of 3 users for 7 and 2 for a neutral 9, alliance is 3, and the 2 go
        // to other, or to enemy on a PvP node.
        for (const Ptr<SysUnionInfo>& entry : info->union_list) {
            if (entry->user_num < 1) continue;
            if (unions->IsEnemyUnion(entry->union_id))
                enemy += entry->user_num;
            else if (mine != 0 && entry->union_id == mine)
                alliance += entry->user_num;
            else if (pvp)
                enemy += entry->user_num;
            else
                other += entry->user_num;
        }
    }
    // The player is taken out of the group their own entry falls into, as the self icon stands for
    // them: an alliance count of 3 becomes 2. If the radar list holds no matching entry the count
    // can reach -1, which the tests for > 0 below treat as nothing to show.
    if (FleetManageService::GetInstance()->HaveSelfFleetOrCityInThisGalaxy(index, k)) {
        if (mine != 0)
            --alliance;
        else if (pvp)
            --enemy;
        else
            --other;
    }
    const int buildings = info ? info->union_build_num : 0;
    if (own > 0) Number(m_pSelfShipImage, "");
    if (alliance > 0) Number(pvp ? m_pAllyShipImage : m_pUnionShipImage, std::to_string(alliance));
    if (enemy > 0) Number(m_pEnemyShipImage, std::to_string(enemy));
    if (other > 0) Number(m_pOtherShipImage, std::to_string(other));
    if (buildings > 0) Number(m_pUnionBuildingImage, std::to_string(buildings));
    const bool war = View() == kWarView;
    Show(m_pSelfShipImage, war && own > 0);
    // Members of the own alliance use the union icon on ordinary nodes and the ally icon on PvP
    // nodes, so at most one of the two shows.
    Show(m_pUnionShipImage, war && alliance > 0 && !pvp);
    Show(m_pAllyShipImage, war && alliance > 0 && pvp);
    Show(m_pEnemyShipImage, war && enemy > 0);
    Show(m_pOtherShipImage, war && other > 0);
    Show(m_pUnionBuildingImage, war && buildings > 0);
    // Has to follow the Show calls, because the animator is stopped just on icons that are active
    // by now.
    for (const Ref<Node>& icon : {m_pEnemyShipImage, m_pOtherShipImage})
        if (icon && icon->ActiveSelf()) Still(icon);
}

void GalaxyPointShipPanel::Still(const Ref<Node>& icon) {
    if (const auto animator = icon->GetComponent<Animator>()) {
        animator->Restart();
        animator->SetEnabled(false);
    }
}

void GalaxyPointResPanel::Describe(Type<GalaxyPointResPanel>&) {}

void GalaxyPointResPanel::OnCreate() {
    m_Fade.Find(GetNode());
    m_pMonsterIcon = GetNode()->Find("GalaxyResView_monster");
    m_pResIcon = GetNode()->Find("GalaxyResView_res");
    const auto session = GalaxyPointSession::GetInstance();
    session->Listen(GalaxyPointSession::OPEN_RESOURCE_VIEW, {this, [this] { ResourceView(); }});
    session->Listen(GalaxyPointSession::OPEN_WAR_VIEW, {this, [this] { otherView(); }});
    session->Listen(GalaxyPointSession::OPEN_TOTAL_VIEW, {this, [this] { otherView(); }});
}

void GalaxyPointResPanel::OnStart() { isInRadar = RadarService::GetInstance()->IsInRadar(_msInfo); }

void GalaxyPointResPanel::OnDestroy() { m_Fade._tween.Kill(); }

void GalaxyPointResPanel::SetmsInfo(const Ptr<MapSysInfo>& value) {
    _msInfo = value;
    refreshView();
}

void GalaxyPointResPanel::OnUpdate() {
    if (!isInRadar || View() != kResourceView) return;
    if (m_Fade.near())
        m_Fade.show(GetNode(), true);
    else
        m_Fade.hide(false);
}

void GalaxyPointResPanel::OnLateUpdate() { m_Fade.dropOnRelease(); }

void GalaxyPointResPanel::ResourceView() {
    isInRadar = RadarService::GetInstance()->IsInRadar(_msInfo);
    if (!isInRadar) return GetNode()->SetActive(false);
    m_Fade._hiding = m_Fade._showing = false;
    // Refreshed again on entry, because data set during another mode left both icons hidden.
    // CurrentView must already report the resource mode when this event arrives.
    refreshView();
    GetNode()->SetActive(true);
    if (!m_Fade.near()) return m_Fade.flash(*this);
    m_Fade.show(GetNode(), true);
}

void GalaxyPointResPanel::otherView() {
    m_Fade._hiding = m_Fade._showing = false;
    if (m_Fade.m_pCanvasGroup) m_Fade.m_pCanvasGroup->SetAlpha(0);
    m_Fade.hide(false);
    GetNode()->SetActive(false);
}

void GalaxyPointResPanel::refreshView() {
    isInRadar = RadarService::GetInstance()->IsInRadar(_msInfo);
    int monsters = 0, resources = 0;
    const Ptr<SysRadarInfo> info = _msInfo ? _msInfo->radar_info : nullptr;
    // Without radar info both sums stay 0 and the icons are hidden, so the old label text does not
    // matter. With fields of 2 and 3 the resource label reads 5.
    if (info) {
        for (const Ptr<SysSrcInfo>& monster : info->moster_list) monsters += monster->num;
        for (const Ptr<SysSrcInfo>& source : info->source_list) resources += source->num;
        Number(m_pMonsterIcon, std::to_string(monsters));
        Number(m_pResIcon, std::to_string(resources));
    }
    const bool shown = _msInfo && View() == kResourceView && !ShownPvP(_msInfo->inst);
    Show(m_pMonsterIcon, shown && monsters > 0);
    Show(m_pResIcon, shown && resources > 0);
}

} // namespace zen
