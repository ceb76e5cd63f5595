/*
 * Shows what kind of arena galaxy was chosen and offers to enter it or to send a fleet. The ring
 * that NodeProxy gives for the node selects the texts and the picture, and PvPService decides
 * whether the send button appears. Setting the galaxy data redraws everything, so callers get the
 * pop-up from create and then hand it the data through initView. Sending a fleet goes on in
 * ChooseArmyView, and this pop-up closes.
 */
#include "starcloud/views/GalaxyPointPVPView.h"

#include "core/LM.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "events/model/PvPService.h"
#include "fleet/views/ChooseArmyView.h"
#include "hud/feedback/GameHint.h"
#include "login/LoginService.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/scene/GalaxyPoint.h"
#include "starcloud/scene/GalaxyPointData.h"
#include "starcloud/scene/StarCloudSession.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

/// The arena's event map, which fleets join.
constexpr int kEventMap = 10000;
// Galaxies of this ring are told apart further by the subType of their sun.
constexpr int kInnerRing = 2;

void Toast(std::string_view key) { GameHint::Show(LM::GetText(key)); }

} // namespace

void GalaxyPointPVPView::Describe(Type<GalaxyPointPVPView>& type) {
    type.Field("iconList", &GalaxyPointPVPView::iconList)
        .Handler("OnViewBtnClick", &GalaxyPointPVPView::OnViewBtnClick)
        .Handler("OnSendBtnClick", &GalaxyPointPVPView::OnSendBtnClick)
        .Handler("closeSelf", &GalaxyPointPVPView::closeSelf);
}

Ref<GalaxyPointPVPView> GalaxyPointPVPView::create() {
    // An open pop-up is reused, and the caller's next initView replaces its galaxy.
    if (g_pInstance) return g_pInstance;
    return Instantiate<GalaxyPointPVPView>(kTemplate);
}

void GalaxyPointPVPView::OnCreate() {
    BaseCanvas::OnCreate();
    g_pInstance = Ref<GalaxyPointPVPView>(this);
    const auto text = [this](std::string_view path) {
        const Ref<Node> node = GetNode()->Find(path);
        return node ? node->GetComponent<TText>() : Ref<TText>();
    };
    TypeText = text("Panel/Panel/Panel/Text_2");
    GalayName = text("Panel/Panel/Panel/Image/Text");
    DescText = text("Panel/Panel/Panel/mask/Text");
    if (const Ref<Node> picture = GetNode()->Find("Panel/Panel/Panel/icon")) icon = picture->GetComponent<Image>();
    m_pSendButton = GetNode()->Find("Panel/Panel/Button");
    m_pViewButton = GetNode()->Find("Panel/Panel/Btn_View");
    // Remembered from the template before refreshView first moves the button, so that the original
    // x can be restored when the send button comes back.
    if (m_pViewButton) m_ViewButtonPlace = m_pViewButton->AnchoredPosition();
}

void GalaxyPointPVPView::OnDestroy() {
    // Guards a newer pop-up that may have taken the pointer over.
    if (g_pInstance == this) g_pInstance = {};
    BaseCanvas::OnDestroy();
}

void GalaxyPointPVPView::Setm_pGalaxyPointData(const Ptr<GalaxyPointData>& value) {
    _GalaxyPointData = value;
    refreshView();
}

void GalaxyPointPVPView::refreshView() {
    if (!_GalaxyPointData) return;
    const int index = _GalaxyPointData->node->index();
    const int ring = NodeProxy::getProxyByK(NodeProxy::K())->getPvPNodeRing(index);
    const Ptr<GalaxyVO> galaxy = _GalaxyPointData->node->galaxyVO();
    const Ptr<StarVO> sun = galaxy ? galaxy->sun() : nullptr;
    std::string type = fmt::format("com@GalaxyTypeName{}", ring);
    Ptr<Picture> picture = iconList.GetOr(ring);
    // For ring 2 with a sun of subType 3 the text key ends in 2_3 and the picture is entry 4 of
    // iconList. Without a sun the key ends in 2 and the picture is entry 2, as for the other
    // rings, which use the ring number itself.
    if (ring == kInnerRing && sun) {
        type = fmt::format("com@GalaxyTypeName{}_{}", ring, sun->subType);
        picture = iconList.GetOr(sun->subType + 1);
    }
    if (TypeText) TypeText->SetText(LM::GetText(type));
    // The description depends on the ring alone, even where the type name also uses the subType.
    if (DescText) DescText->SetText(LM::GetText(fmt::format("com@GalaxyDesc{}", ring)));
    if (icon) icon->SetPicture(picture);
    if (GalayName) GalayName->SetText(galaxy ? galaxy->sysName : _GalaxyPointData->node->sysNick());
    if (m_pSendButton) {
        // Nodes without galaxy data are addressed by their own index.
        const Position place{.k = NodeProxy::K(), .s = galaxy ? galaxy->s : index};
        const bool canSend = PvPService::GetInstance()->OnGalaxyCanShowSendFleetBtn(place);
        m_pSendButton->SetActive(canSend);
        // Alone, the enter button takes the middle of the foot.
        if (m_pViewButton) m_pViewButton->SetAnchoredPosition({canSend ? m_ViewButtonPlace.x : 0, m_ViewButtonPlace.y});
    }
}

void GalaxyPointPVPView::OnViewBtnClick() {
    const auto session = StarCloudSession::instance();
    if (_GalaxyPointData && session && session->sysName() == _GalaxyPointData->node->sysName)
        GalaxyPoint::GoToGalaxy(_GalaxyPointData->node);
}

// Each press ends by closing the pop-up, including those answered only with a hint. Union
// membership is checked before the start of the fight, so a player who lacks both is told about
// the union.
void GalaxyPointPVPView::OnSendBtnClick() {
    if (!LoginService::GetInstance()->HasUnion()) {
        Toast("com@CanJoinEventMapWithoutUnion");
    } else if (!PvPService::GetInstance()->isPVPEventBeginFight()) {
        Toast("com@CanJoinEventMapWithoutBeginTime");
    } else if (_GalaxyPointData) {
        const Ptr<GalaxyVO> galaxy = _GalaxyPointData->node->galaxyVO();
        ChooseArmyView::Create()->InitView(kEventMap, galaxy ? galaxy->s : _GalaxyPointData->node->index());
    }
    closeSelf();
}

void GalaxyPointPVPView::closeSelf() { DestroyCanvas(); }

} // namespace zen
