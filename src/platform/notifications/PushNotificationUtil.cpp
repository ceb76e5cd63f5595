/*
 * Waits in a polling task until a player is logged in and a push token exists, then gives the
 * token to attribution and to the login service. From creation to destruction it also listens for
 * messages, and a tapped one whose origin is "action" becomes a NotificationAction.
 */
#include "platform/notifications/PushNotificationUtil.h"

#include "login/LoginService.h"
#include "platform/attribution/AppsFlyerManager.h"
#include "platform/notifications/FirebaseMessagingManager.h"
#include "platform/notifications/NotificationManager.h"

namespace zen {

void PushNotificationUtil::OnCreate() {
    TMonoInstanceLite::OnCreate();
    FirebaseMessagingManager::AddNotificationListener({this, &PushNotificationUtil::OnNotificationReceived});
}

void PushNotificationUtil::OnStart() { StartTask(HandOverToken()); }

void PushNotificationUtil::OnDestroy() {
    FirebaseMessagingManager::RemoveNotificationListener({this, &PushNotificationUtil::OnNotificationReceived});
    TMonoInstanceLite::OnDestroy();
}

Task PushNotificationUtil::HandOverToken() {
    while (true) {
        // Login service and token are fetched anew on each pass, since either may turn up between
        // two checks.
        const Ptr<LoginService> login = LoginService::Existing();
        const std::string token = FirebaseMessagingManager::RegistrationID();
        if (login && login->IsLogined() && !token.empty()) {
            // Attribution is optional: without its manager the token still goes to the login
            // service and the task ends.
            if (const Ref<AppsFlyerManager> attribution = AppsFlyerManager::Existing()) {
                attribution->UpdateServerUninstallToken(token);
            }
            login->UpdateDeviceID(token);
            co_return;
        }
        co_await Wait::Seconds(kCheckSeconds);
    }
}

void PushNotificationUtil::OnNotificationReceived(const std::map<std::string, std::string>& data, bool isOpened) {
    const auto origin = data.find("origin");
    if (isOpened && origin != data.end() && origin->second == "action") NotificationAction::Create(data);
}

} // namespace zen
