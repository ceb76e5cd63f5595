/*
 * Covers the server map until data arrives, asks for a retry on failure and loads the scene the
 * player leaves for. Open stores the way back in statics, because the view itself belongs to the
 * scene that is loaded next. The service's success and fail events then drive the cover and the
 * question, and a retry sends the request again, which leads back to the same two events.
 * ServerMapPanel is the entrance on the star cloud's side and ends in Open.
 */
#include "starcloud/servermap/ServerMapMainView.h"

#include "core/LM.h"
#include "engine/ui/FadeGroup.h"
#include "login/LoginService.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/servermap/ServerMapService.h"
#include "startup/LevelNameEnum.h"
#include "startup/scene/ThroughLoading.h"
#include "ui/view/Alert.h"
#include "ui/widgets/UISlideUtil.h"

namespace zen {
namespace {

constexpr float kPanelDelay = 0.15f;

} // namespace

void ServerMapMainView::Describe(Type<ServerMapMainView>& type) {
    type.Handler("OnStationBtnClick", &ServerMapMainView::OnStationBtnClick)
        .Handler("OnStarCloudBtnClick", &ServerMapMainView::OnStarCloudBtnClick)
        .Handler("OnHide", &ServerMapMainView::OnHide);
}

void ServerMapMainView::Open(int k) {
    // Read before the load starts, since afterwards the active scene is the map itself.
    preScene = LevelNameEnum::ActiveSceneName();
    preK = k;
    ThroughLoading::LoadScene(LevelNameEnum::ServerMapScene);
}

void ServerMapMainView::OnCreate() {
    BaseCanvas::OnCreate();
    m_LoadingPanel = GetNode()->Find("Loading");
    const Ptr<ServerMapService> service = ServerMapService::GetInstance();
    service->Listen(ServerMapService::ON_GET_SERVER_MAP_SUCCESS,
                    {this, [this] {
                         // Success can come once for each map server; the first lowers the cover
                         // and the later ones find it inactive.
                         if (m_LoadingPanel && m_LoadingPanel->ActiveSelf()) m_LoadingPanel->SetActive(false);
                     }});
    service->Listen(ServerMapService::ON_GET_SERVER_MAP_FAIL, {this, [this] { OnFail(); }});
}

void ServerMapMainView::OnStart() {
    BaseCanvas::OnStart();
    const Ptr<ServerMapService> service = ServerMapService::Existing();
    // Data from an earlier visit means no cover at all.
    if (service && m_LoadingPanel) m_LoadingPanel->SetActive(!service->HasServerMapInfo());
}

void ServerMapMainView::OnFail() {
    // One retry question at a time, whatever other alert is up: without it the cover has no way out.
    if (m_RetryAlert) return;
    m_RetryAlert =
        Alert::Show(LM::GetText("ServerMap@Fail"), {[](const Value&) { ServerMapService::GetInstance()->ReqBigMap(); }},
                    {this, [this](const Value&) { OnHide(); }}, {}, LM::GetText("com@retry"), LM::GetText("com@Back"));
}

void ServerMapMainView::LeaveTo(const char* scene) {
    // Cleared before the load, so that an OnHide arriving meanwhile returns early and does not
    // start a second one. When there is no home position, the current K is kept.
    preScene.clear();
    if (const Ptr<Position> home = LoginService::GetInstance()->UserPosition()) NodeProxy::SetK(home->k);
    ThroughLoading::LoadScene(scene);
}

void ServerMapMainView::OnStationBtnClick() { LeaveTo(LevelNameEnum::StationScene); }

void ServerMapMainView::OnStarCloudBtnClick() { LeaveTo(LevelNameEnum::StarCloudScene); }

void ServerMapMainView::OnHide() {
    if (preScene.empty()) return;
    // Goes by BaseK, not by the preK that Open stored, so the player may return to another
    // server's star cloud than the one left.
    NodeProxy::SetK(LoginService::GetInstance()->BaseK());
    ThroughLoading::LoadScene(preScene);
}

void ServerMapPanel::Describe(Type<ServerMapPanel>& type) {
    type.Handler("OnClick", &ServerMapPanel::OnClick)
        .Handler("ShowPanel", &ServerMapPanel::ShowPanel)
        .Handler("HidePanel", &ServerMapPanel::HidePanel);
}

void ServerMapPanel::OnCreate() {
    m_Group = GetComponent<FadeGroup>();
    m_Slider = GetComponent<UISlideUtil>();
}

void ServerMapPanel::OnStart() { CallLater(kPanelDelay, &ServerMapPanel::ShowPanel); }

void ServerMapPanel::OnClick() { ServerMapMainView::Open(NodeProxy::K()); }

void ServerMapPanel::ShowPanel() {
    const bool here = LevelNameEnum::GetActiveSceneIs(LevelNameEnum::StarCloudScene);
    if (m_Group) {
        m_Group->SetAlpha(here ? 1 : 0);
        m_Group->SetInteractable(here);
        // Alpha 0 alone would leave an unseen group that still catches touches meant for what lies
        // beneath.
        m_Group->SetBlocksPointer(here);
    }
    if (!here || !m_Slider) return;
    // The slide needs the slider's position; if that is not set yet, SlideIn waits for the
    // slider's event.
    if (m_Slider->HasSetPosition())
        SlideIn();
    else
        m_Slider->OnSetPosition().Add({this, &ServerMapPanel::SlideIn});
}

void ServerMapPanel::SlideIn() {
    if (m_Slider) m_Slider->Show();
}

void ServerMapPanel::HidePanel() {
    if (m_Slider) m_Slider->Hide();
    if (m_Group) {
        m_Group->SetAlpha(0);
        m_Group->SetInteractable(false);
        m_Group->SetBlocksPointer(false);
    }
}

} // namespace zen
