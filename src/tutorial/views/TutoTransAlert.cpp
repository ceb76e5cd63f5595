/*
 * Asks the server to move the station and acts on the answer. The button starts a timer and sends
 * the request; the answer comes back through two GalaxyService events, listened to from OnCreate
 * to OnDestroy. Success finishes the lesson, sets the current star node and loads the star cloud
 * scene, while failure lets the button be pressed again.
 */
#include "tutorial/views/TutoTransAlert.h"

#include "core/CP.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "login/LoginService.h"
#include "map/hex/HexNameAndIndexUtil.h"
#include "map/model/GalaxyService.h"
#include "net/SocketWrapper.h"
#include "platform/analytics/AnalyticsManager.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/LevelNameEnum.h"
#include "startup/scene/ThroughLoading.h"
#include "tutorial/model/TutoSession.h"
#include "tutorial/views/TutoCheckBtnClick.h"
#include "ui/block/ButtonLoading.h"

namespace zen {

void TutoTransAlert::Describe(Type<TutoTransAlert>& type) { type.Handler("OnBtnClick", &TutoTransAlert::OnBtnClick); }

Ref<TutoTransAlert> TutoTransAlert::create() { return Instantiate<TutoTransAlert>(kTemplate); }

void TutoTransAlert::OnCreate() {
    btn = GetNode()->Find("Panel/Panel/Button")->GetComponent<Button>();
    const auto galaxy = GalaxyService::GetInstance();
    galaxy->AddEventListener(GalaxyService::ON_TELPORT_SUCESS, {this, &TutoTransAlert::OnTelportSuccess});
    galaxy->AddEventListener(GalaxyService::ON_TELPORT_FAIL, {this, &TutoTransAlert::OnTelportFail});
}

void TutoTransAlert::OnBtnClick() {
    m_Timer = StartTask(RetryTimer());
    TutoSession::GetInstance()->CustomAnalytics("", kLeaveLesson);
    CP::Record("TutoTransAlert/Panel/Panel/Button", "", "");
    // Locked until a failure is reported, so that a second press cannot send another request
    // meanwhile.
    btn->SetInteractable(false);
    // An all-zero place lets the game server choose where the station goes.
    const uint32_t transaction = GalaxyService::GetInstance()->reqTelport(New<Position>(), 0, false);
    ButtonLoading::Show(transaction, btn);
}

Task TutoTransAlert::RetryTimer() {
    while (true) {
        // The tick comes before the wait, so the first one is counted without a second's delay.
        Tick();
        co_await Wait::Seconds(1);
    }
}

void TutoTransAlert::Tick() {
    // Counts 1 to 4 return early. The fifth tick, about four seconds after the first, is the one
    // that reports the reload and closes the connection.
    if (++ReLoadTime <= kTicksBeforeReload) return;
    SendAnalyticsEvent("tuto_trans_reload");
    SocketWrapper::GetInstance()->Close();
}

void TutoTransAlert::OnTelportFail() { btn->SetInteractable(true); }

void TutoTransAlert::OnTelportSuccess() {
    TutoCheckBtnClick::FinishTutoByTutoID(kLeaveLesson);
    const auto login = LoginService::GetInstance();
    const std::optional<std::string> name = HexNameAndIndexUtil::getNameByIndex(login->UserPosition()->s);
    // If the proxy or the name is missing, the current star node is left as it was and the scene
    // is loaded all the same.
    if (const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K()); cloud && name) {
        GalaxyCreator::SetcurrentStarNode(cloud->getNodeOrTaskNode(*name));
    }
    ThroughLoading::LoadScene(LevelNameEnum::StarCloudScene);
}

void TutoTransAlert::OnDestroy() {
    m_Timer.Stop();
    // The service may already be gone at this point, in which case there is nothing to unregister
    // from. The pairs of object and method match those given in OnCreate.
    if (const auto galaxy = GalaxyService::Existing()) {
        galaxy->RemoveEventListener(GalaxyService::ON_TELPORT_SUCESS, {this, &TutoTransAlert::OnTelportSuccess});
        galaxy->RemoveEventListener(GalaxyService::ON_TELPORT_FAIL, {this, &TutoTransAlert::OnTelportFail});
    }
}

} // namespace zen
