/*
 * Listens to the game connection and turns a nonzero result code into a scene change or an alert.
 * OnSeverMsg picks the reaction, and ShowLoggedOut and ShowError put up the alerts. The logged-out
 * alert is remembered, so that repeated messages do not stack it.
 */
#include "net/HandleSpecialServerManager.h"

#include "core/LM.h"
#include "engine/scene/Scene.h"
#include "net/ServerErrorProxy.h"
#include "net/SocketWrapper.h"
#include "startup/LevelNameEnum.h"
#include "ui/view/Alert.h"
#include "ui/view/ViewManager.h"

namespace zen {

void HandleSpecialServerManager::OnStart() {
    // A second instance leaves before it has subscribed to anything. Its OnDestroy finds another
    // instance in g_Instance and so leaves the first one's listeners alone.
    if (g_Instance) return GetNode()->Destroy();
    g_Instance = this;
    GetNode()->KeepAcrossScenes();
    SocketWrapper::GetInstance()->OnSeverMsg.Add({this, &HandleSpecialServerManager::OnSeverMsg});
    // Forgetting the alert lets a logged-out message in the new scene show one again.
    Scene::OnLoaded().Add({this, [this](const std::string&) { m_Alert = nullptr; }});
}

void HandleSpecialServerManager::OnDestroy() {
    if (g_Instance != this) return;
    g_Instance = nullptr;
    Scene::OnLoaded().RemoveTarget(this);
    if (SocketWrapper::HasInstance()) SocketWrapper::GetInstance()->OnSeverMsg.RemoveTarget(this);
}

void HandleSpecialServerManager::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    const int result = pCsInfo->result;
    if (result == 0) return;
    if (result == kReconnect) return Scene::Load(LevelNameEnum::ReconnectingScene);
    if (result == kLoggedOut) {
        if (!m_Alert) ShowLoggedOut();
        return;
    }
    // An error gives way to an alert that is already open, so a burst of failures does not pile
    // up.
    if (result == kLeftToCaller || Alert::HasInstance()) return;
    ShowError(result);
}

void HandleSpecialServerManager::ShowLoggedOut() {
    ViewManager::CloseAllPopups();
    m_Alert = Alert::Show([] { SocketWrapper::GetInstance()->Close(); }, LM::GetText("com@loginout"));
    m_Alert->SetDestroyWhenBackKey(false);
    m_Alert->SetCantDestroy();
}

void HandleSpecialServerManager::ShowError(int result) {
    // Until the login has parsed the table, every code gets the general text.
    const Ptr<ServerErrorProxy> table = ServerErrorProxy::Existing();
    if (table && table->IsDone() && table->HasDataVO(result)) {
        const Ptr<ServerErrorVO> row = table->FindDataVO(result);
        Alert::Show(nullptr, row->Message)->SetAlertType(static_cast<AlertType>(row->AlertType));
        return;
    }
    Alert::Show(nullptr, fmt::format("{}\n{}", LM::GetText("com@Error"), result));
}

} // namespace zen
