#pragma once

#include "app/Features.h"
#include "login/LoginService.h"
#include "net/HeadStruct.h"
#include "net/SocketWrapper.h"
#include "net/SocketWrapperChat.h"
#include "protocol/Codec.h"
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
/// world answers nothing after that, unless `Serve` is called; the chat server is up and says nothing. `prepare` may
/// change the account before its reply is taken. Gives the account's number.
inline int LogIn(sandbox::World& world, const std::function<void(const sandbox::Player&)>& prepare = {}) {
    // Without a chat server the client would go looking for a list of them, which a bench has none of, and put up a
    // notice each time that failed.
    SocketWrapperChat::GetInstance()->UseStandIn([](std::string_view, const HeadStruct&, int) {});
    int uin = 0;
    world.Handle(MakeEnvelope(CmdReqLogin{.user_name = "bench"}), uin);
    const sandbox::Player player(world, uin);
    if (prepare) prepare(player);
    const Ptr<CmdRspLogin> reply = Clone(player.Login());
    reply->svr_time = player.Now();
    reply->client_version = GameConfig::AppVer;
    reply->res_version = GameConfig::SourceVer;
    LoginService::GetInstance()->OnSeverMsg(MakeEnvelope(reply));
    return uin;
}

/// From now on the world answers the client's game requests as the server would, and what it sends of itself reaches
/// the client too. The world must outlive the client's connection.
inline void Serve(sandbox::World& world, int uin) {
    SocketWrapper::GetInstance()->UseStandIn([&world, uin](std::string_view bytes, const HeadStruct& head, int) {
        int player = uin;
        world.Handle(Decode<CsInfo>(bytes), player);
        for (const sandbox::Outgoing& message : world.TakeOutbox()) {
            if (message.IsChat() || (!message.isReply && message.uin != uin)) continue;
            SocketWrapper::GetInstance()->OnSeverMessage(
                Decode<CsInfo>(message.envelope),
                HeadStruct{.transaction_id = message.isReply ? head.transaction_id : 0});
        }
    });
}

} // namespace zen::bench
