#pragma once

#include "app/Features.h"
#include "login/LoginService.h"
#include "sandbox/Features.h"
#include "startup/ABLoader.h"
#include "startup/GameConfig.h"

#include <functional>

namespace zen::bench {

/// A sandbox world at a fixed time, with every feature, for a benchmark to seed before it logs in.
inline sandbox::World MakeWorld() {
    RegisterFeatures();
    ABLoader::UsePackedBundles();
    Log::SetThreshold(Log::Level::Error);
    return sandbox::World([] { return 1'800'000'000; }, sandbox::AddAllFeatures);
}

/// Makes the account "bench" in the world and hands its login reply to the client, which starts all services. The
/// world answers nothing after that. `prepare` may change the account before its reply is taken.
inline void LogIn(sandbox::World& world, const std::function<void(const sandbox::Player&)>& prepare = {}) {
    int uin = 0;
    world.Handle(MakeEnvelope(CmdReqLogin{.user_name = "bench"}), uin);
    const sandbox::Player player(world, uin);
    if (prepare) prepare(player);
    const Ptr<CmdRspLogin> reply = Clone(player.Login());
    reply->svr_time = player.Now();
    reply->client_version = GameConfig::AppVer;
    reply->res_version = GameConfig::SourceVer;
    LoginService::GetInstance()->OnSeverMsg(MakeEnvelope(reply));
}

} // namespace zen::bench
