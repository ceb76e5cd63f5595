#pragma once

#include "core/TEvent.h"
#include "engine/Engine.h"
#include "login/LoginService.h"
#include "support/ExpectError.h"
#include "support/game/FakeServer.h"

#include <gmock/gmock.h>

namespace zen {

/// A game without a screen or a server: a fresh engine, fresh singletons, an empty profile in memory, the real tables
/// and English texts. The connection counts as up; what the client sends is kept, and the test plays the server.
///
///     LogIn();
///     BuildingService::GetInstance()->ReqBuildCancel(7);
///     EXPECT_EQ(LastSent<CmdReqBuildCancel>()->inst_id, 7);
///     Receive(CmdRspBuildCancel{.inst_id = 7});
///     EXPECT_THAT(TakeEvents(), ElementsAre("ON_BUILD_CANCEL"));
class GameTest : public testing::Test {
public:
    static constexpr int kPlayerId = 1001;
    /// The lesson whose record ends the new-player tutorial; NewPlayer has it.
    static constexpr int kLastNewPlayerLesson = 13;
    /// The server's time at login: 2026-01-01 12:00 UTC.
    static constexpr uint32_t kLoginTime = 1'767'268'800;

protected:
    GameTest();
    ~GameTest() override;

    /// A level-1 player on server 1 who owns nothing and has no alliance. Every other sub-record is there, empty.
    static Ptr<CmdRspLogin> NewPlayer();
    /// Hands over the login reply, which starts all services; then forgets the requests and events of that.
    void LogIn(const Ptr<CmdRspLogin>& reply = NewPlayer());
    static Ptr<LoginService> Login() { return LoginService::GetInstance(); }

    /// The services have handled it when this returns. They get a copy, as from the wire.
    void Receive(const Ptr<CsInfo>& envelope, uint32_t transaction = 0);
    template <GameBody Reply>
    void Receive(Reply reply, uint32_t transaction = 0) {
        Receive(MakeEnvelope(std::move(reply)), transaction);
    }
    /// A reply with a result code and no body.
    void Refuse(CmdID cmd, int result = 1, uint32_t transaction = 0) {
        Receive(MakeEnvelope(cmd, result), transaction);
    }
    /// From now on nothing can be sent.
    void Disconnect();

    /// Everything else about what was sent, and the chat server.
    FakeServer& Server() { return *m_Server; }
    /// The body of the latest request of that type; empty if there was none.
    template <MessageBody Request>
    Ptr<Request> LastSent() const {
        return m_Server->Last<Request>();
    }
    /// The commands sent since the last call.
    std::vector<CmdID> TakeSent();

    /// The names of the events that any dispatcher has raised since the last call, in order.
    std::vector<std::string> TakeEvents();
    /// The latest event of that name, whether taken or not. Throws if there was none.
    const TEvent& LastEvent(EventName event) const;
    template <class T>
    const TEvent& LastEvent(const Event<T>& event) const {
        return LastEvent(event.Name());
    }

    /// Runs frames for that long; the server's clock moves with them.
    void Pass(double seconds);
    /// Runs frames of a whole second each: for waits of hours, where nothing needs to move smoothly and frames of a
    /// sixtieth would cost minutes under the sanitizers.
    void PassBySeconds(int seconds);
    void Frame() { m_Engine->Step(); }
    Engine& GetEngine() { return *m_Engine; }

private:
    /// Fails the test when a node or component made during it is still in memory.
    void ExpectAllEntitiesFreed() const;

    uint64_t m_Census;
    std::optional<Engine> m_Engine;
    std::optional<FakeServer> m_Server;
    List<TEvent> m_Events;
    int m_EventsTaken = 0;
};

} // namespace zen
