/*
 * Turns the engine's pause and resume calls into a soft disconnect. OnPaused stamps the time that
 * OnResumed measures the absence against, so the two work as a pair, and only the instance held in
 * g_Instance reacts. The ignore flags and the purchase check are static, so other code can set
 * them before an instance exists.
 */
#include "platform/app/AppStatusManager.h"

#include "core/NoticeRegistManager.h"
#include "core/Singletons.h"
#include "engine/Engine.h"
#include "engine/assets/Preferences.h"
#include "engine/scene/Time.h"
#include "login/LoginService.h"
#include "net/ConnectionState.h"
#include "net/SocketWrapper.h"
#include "net/SocketWrapperChat.h"
#include "platform/helpdesk/HelpShiftManager.h"
#include "platform/notifications/NotificationManager.h"
#include "startup/LevelNameEnum.h"

namespace zen {
namespace {

std::atomic<bool (*)()> g_IsPurchasing = nullptr;

const Singletons::ResetHook kReset([] {
    AppStatusManager::SetIgnoreOnce(false);
    AppStatusManager::SetIgnorePermanently(false);
});

bool IsReconnecting() { return IsSceneAnyOf({LevelNameEnum::ReconnectingScene}); }

} // namespace

void AppStatusManager::OnCreate() {
    // A second instance destroys its own node, and the comparison in OnDestroy keeps it from
    // clearing the first one's registration.
    if (g_Instance && g_Instance != this) return GetNode()->Destroy();
    g_Instance = this;
    GetNode()->KeepAcrossScenes();
}

void AppStatusManager::OnDestroy() {
    if (g_Instance == this) g_Instance = nullptr;
}

bool AppStatusManager::IsPurchasing() {
    // Loaded once, so that the test and the call use the same pointer; null means no check was
    // given and counts as no purchase.
    const auto isPurchasing = g_IsPurchasing.load();
    return isPurchasing && isPurchasing();
}

void AppStatusManager::SetPurchaseCheck(bool (*isPurchasing)()) { g_IsPurchasing = isPurchasing; }

void AppStatusManager::OnPause(bool paused) {
    if (g_Instance != this) return;
    paused ? OnPaused() : OnResumed();
}

void AppStatusManager::OnPaused() {
    // Stamped before the early return, because OnResumed asks the exemptions afresh: if one has
    // ended by then, an older stamp would make the absence look too long.
    m_Time = static_cast<float>(Time::Real());
    if (IsPurchasing() || IsIgnoring()) return;
    DisconnectChat();
    if (const Ref<NotificationManager> notifications = NotificationManager::Existing()) notifications->OnAppPause(true);
    Engine::SetFrameRate(kBackgroundFrameRate);
}

void AppStatusManager::OnResumed() {
    Engine::SetFrameRate(Preferences::GetInt("GAME_FPS", kDefaultFrameRate));
    if (const Ref<HelpShiftManager> helpDesk = HelpShiftManager::Existing()) helpDesk->RequestUnreadMessagesCount();
    if (const Ref<NotificationManager> notifications = NotificationManager::Existing())
        notifications->OnAppPause(false);
    // Strictly more than: 30 seconds away keeps the connection, 31 drops it.
    if (Time::Real() - m_Time > kAwaySeconds && !IsPurchasing() && !IsIgnoring()) {
        if (const Ptr<NoticeRegistManager> registry = NoticeRegistManager::Existing()) registry->Logout();
        DisconnectGame();
    }
    // Cleared only after the check above has read it; a short absence uses it up too.
    g_IgnoreOnce = false;
}

void AppStatusManager::DisconnectChat() {
    if (IsReconnecting() || !SocketWrapperChat::HasInstance()) return;
    SocketWrapperChat::GetInstance()->Close();
}

void AppStatusManager::DisconnectGame() {
    if (IsReconnecting()) return;
    if (SocketWrapper::HasInstance()) SocketWrapper::GetInstance()->Close();
    if (const Ptr<LoginService> login = LoginService::Existing(); login && login->InLoginStatus()) {
        login->SetInLoginStatus(false);
    }
}

} // namespace zen
