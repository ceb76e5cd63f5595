/*
 * Shows the banner of the alliance that holds a galaxy. Either Init records the alliance id and
 * how the galaxy is held, then requests the alliance's details; the reply in OnGetUnion makes the
 * banner visible, colours it and sets the height of its line. m_UnionID ties these steps together,
 * since it filters out repeated calls and late replies. Separately, OnUpdate fades the whole group
 * by camera zoom, one tween at a time.
 */
#include "starcloud/views/PvpGalaxyPointView.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/views/emblem/UnionIconVO.h"
#include "core/CanvasGroupExtensionMethods.h"
#include "engine/scene/Scene.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "galaxy/camera/ZoomControlerDis.h"
#include "login/LoginService.h"
#include "social/model/SimpleInfoManager.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

constexpr float kShowZoom = 0.2f;
constexpr float kLineWidth = 2;
constexpr float kGateLine = 120;
constexpr float kRingLine = 40;
constexpr int kGate = 0;
constexpr int kOuterRing = 1;
constexpr float kOutline = 2;
constexpr float kPlateLift = 14;

} // namespace

void PvpGalaxyPointView::Describe(Type<PvpGalaxyPointView>&) {}

void PvpGalaxyPointView::OnCreate() {
    root = GetNode()->Find("root");
    const auto image = [this](std::string_view path) {
        const Ref<Node> node = GetNode()->Find(path);
        return node ? node->GetComponent<Image>() : Ref<Image>();
    };
    H_Line = image("root/nameBg/H-Line1");
    UnionIcon = image("root/nameBg/iconRoot/icon");
    V_Line = image("root/V-Line1");
    if (const Ref<Node> name = GetNode()->Find("root/nameBg/iconRoot/name")) UnionName = name->GetComponent<TText>();
    m_pCanvasGroup = GetComponent<FadeGroup>();
    if (const Ref<Node> world = Scene::FindWithTag("World")) _zoomControler = world->GetComponent<ZoomControlerDis>();
    const auto unions = UnionCreateAndJoinService::GetInstance();
    const Action recolour{this, [this] { UpdateUIByUnionCreat(); }};
    unions->Listen(UnionCreateAndJoinService::ON_CREATE_UNION, recolour);
    unions->Listen(UnionCreateAndJoinService::ON_LEAVE_UNION, recolour);
    // Stays hidden until the details of an alliance arrive.
    RootActive(false);
}

void PvpGalaxyPointView::OnDestroy() { m_Fade.Kill(); }

void PvpGalaxyPointView::RootActive(bool active) {
    if (root) root->SetActive(active);
}

void PvpGalaxyPointView::Init(int nUnionID, int nRing) {
    if (nRing != kGate && nRing != kOuterRing) return RootActive(false);
    if (nUnionID == 0) {
        // Forgetting the id lets a later Init with the same alliance request its details again.
        m_UnionID = 0;
        return RootActive(false);
    }
    if (nUnionID == m_UnionID) return;
    m_UnionID = nUnionID;
    starRing = nRing;
    m_IsCountry = false;
    Request();
}

void PvpGalaxyPointView::Init(int nUnionID, bool bIsCountry) {
    if (nUnionID == 0) {
        m_UnionID = 0;
        return RootActive(false);
    }
    if (nUnionID == m_UnionID) return;
    m_UnionID = nUnionID;
    m_IsCountry = bIsCountry;
    // -1 matches no ring, so OnGetUnion picks the short line.
    starRing = -1;
    Request();
}

void PvpGalaxyPointView::Request() {
    SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(m_UnionID, {this, &PvpGalaxyPointView::OnGetUnion});
}

void PvpGalaxyPointView::OnGetUnion(const Ptr<UnionSimpleInfo>& info) {
    if (!info) return RootActive(false);
    // The holder can change while a request is under way. If alliance 5 was requested and then 8,
    // the reply for 5 is dropped here, so it cannot overwrite the newer banner.
    if (info->union_id != m_UnionID) return;
    RootActive(true);
    if (m_IsCountry)
        UpdateUIForCountryBattle(info->union_server == LoginService::GetInstance()->BaseK());
    else
        UpdateUIByUnionCreat();
    if (UnionIcon) UnionIcon->SetPicture(UnionIconVO(info->union_icon_info).img_1_Sprite());
    if (UnionName) UnionName->SetText(info->union_nick);
    // A gate gets a line of 120 with the plate at 120 + 14 = 134; the outer ring and the occupier
    // case get 40 and 54.
    const float height = starRing == kGate ? kGateLine : kRingLine;
    if (V_Line) V_Line->GetNode()->SetSize({kLineWidth, height});
    // The name plate rides on top of the line.
    if (const Ref<Node> plate = root->Find("nameBg")) plate->SetAnchoredPosition({0, height + kPlateLift});
}

void PvpGalaxyPointView::UpdateUIByUnionCreat() {
    // In a country battle the colour depends on the server, so a change in the player's alliance
    // must not repaint it.
    if (m_IsCountry) return;
    const auto login = LoginService::GetInstance();
    const Ptr<CmdRspLogin>& reply = login->LoginInfo();
    // The links of the login reply are checked for null one by one; a gap makes own false and the
    // banner red.
    const bool own = login->HasUnion() && reply && reply->home_user_data && reply->home_user_data->union_user_info &&
                     reply->home_user_data->union_user_info->union_id == m_UnionID;
    Paint(own ? blueColor : redColor);
}

void PvpGalaxyPointView::UpdateUIForCountryBattle(bool ownServer) { Paint(ownServer ? blueColor : redColor); }

void PvpGalaxyPointView::Paint(const Color& color) {
    if (UnionIcon) UnionIcon->SetColor(color);
    if (UnionName) UnionName->SetOutline(kOutline, color);
    if (H_Line) H_Line->SetColor(color);
}

void PvpGalaxyPointView::OnUpdate() {
    // The flag works as a lock: while a fade runs, zoom changes are ignored, and the first frame
    // after it ends starts a fade toward the current state.
    if (!CanvasGroupAlphaCanBeChange || !m_pCanvasGroup || !root || !root->IsActive()) return;
    const bool near = !_zoomControler || _zoomControler->progress() <= kShowZoom;
    FadeTo(near ? 1.f : 0.f);
}

void PvpGalaxyPointView::FadeTo(float alpha) {
    CanvasGroupAlphaCanBeChange = false;
    m_Fade = Tween::Fade(m_pCanvasGroup, alpha, duTime).OnComplete({this, [this, alpha] {
                                                                        CanvasGroupExtensionMethods::SetActive(
                                                                            m_pCanvasGroup, alpha > 0);
                                                                        // Releases the lock; without this the banner would
                                                                        // never fade again.
                                                                        CanvasGroupAlphaCanBeChange = true;
                                                                    }});
}

} // namespace zen
