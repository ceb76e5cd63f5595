#pragma once

#include "core/Callback.h"
#include "engine/scene/Component.h"

namespace zen {

/// Asks the server list whether the game is running. When it is not, it shows the maintenance message, whose button
/// quits. A list that cannot be had counts as running, so that an unreachable content server never blocks the login.
class ServerStatusChecker : public Component {
public:
    static constexpr float kTimeOut = 10;
    /// The text key of what the alert says when the list has no message in the player's language.
    static constexpr std::string_view kDefaultMessage = "com@serverDownDefault";

    /// Starts a check on an object of its own; `callBack` gets whether the game runs, once.
    static void check(const Callback<bool>& callBack);

private:
    void OnStart() override { StartTask(Check()); }
    Task Check();
    void Finish(bool running);

    Callback<bool> callBack;
    std::string msg;
};

} // namespace zen
