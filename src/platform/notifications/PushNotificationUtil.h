#pragma once

#include "core/TMonoInstance.h"
#include "engine/scene/Task.h"

#include <map>

namespace zen {

/// Hands the push token to the game server and to attribution once the player is logged in, and turns a tapped
/// message that asks for an action into that action. It lives in a scene.
class PushNotificationUtil : public TMonoInstanceLite<PushNotificationUtil> {
public:
    static constexpr float kCheckSeconds = 10;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Task HandOverToken();
    void OnNotificationReceived(const std::map<std::string, std::string>& data, bool isOpened);
};

} // namespace zen
