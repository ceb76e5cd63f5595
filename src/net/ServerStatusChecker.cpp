/*
 * Runs one check of the server list and then removes its own node. The static check creates that
 * node and hands it the callback, Check downloads and reads the list, and Finish reports the
 * result. The message has to be set before Finish, which shows it when the game is down.
 */
#include "net/ServerStatusChecker.h"

#include "base/Log.h"
#include "core/LM.h"
#include "engine/assets/HttpRequest.h"
#include "net/ServerConfigXml.h"
#include "startup/GameConfig.h"
#include "ui/view/Alert.h"
#include "ui/view/QuitGameCommand.h"

#include <limits>

namespace zen {

void ServerStatusChecker::check(const Callback<bool>& callBack) {
    Node::Create("ServerStatusChecker")->AddComponent<ServerStatusChecker>()->callBack = callBack;
}

Task ServerStatusChecker::Check() {
    const HttpRequest request(
        fmt::format("{}?ran={}", GameConfig::SERVER_CONF_URL(), Random::Range(0, std::numeric_limits<int32_t>::max())));
    const double deadline = Time::Now() + kTimeOut;
    while (!request.IsDone() && Time::Now() < deadline) co_await Wait::NextFrame();
    // A timeout and a failed request both end here as running, before any message is read.
    if (!request.IsDone() || !request.ErrorText().empty()) co_return Finish(true);

    const ServerConfigXml list(request.Text());
    msg = list.MaintenanceMessage(LM::CurrentLangName());
    if (msg.empty()) msg = LM::GetText(kDefaultMessage);
    Finish(list.IsRunning());
}

void ServerStatusChecker::Finish(bool running) {
    if (callBack) callBack(running);
    GetNode()->Destroy();
    Log::Info("server running status : {}", running);
    if (!running) Alert::Show([] { QuitGameCommand().Excute(); }, msg);
}

} // namespace zen
