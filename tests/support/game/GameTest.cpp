/*
 * Builds a fresh game around each test and takes it down in an order that lets leaks be counted.
 * The constructor clears old singletons, then starts the engine, the event observer and the fake
 * server. LogIn delivers a reply through that server and wipes the traffic it caused, so the test
 * proper starts with empty logs. Requests gather in the server and events in m_Events; TakeSent
 * and TakeEvents hand them out in portions.
 */
#include "support/game/GameTest.h"

#include "app/Features.h"
#include "core/DeviceInfo.h"
#include "core/LM.h"
#include "core/Profile.h"
#include "engine/scene/Survivors.h"
#include "net/SocketWrapper.h"
#include "protocol/Codec.h"
#include "startup/ABLoader.h"
#include "startup/GameConfig.h"

namespace zen {
namespace {

// Opens the single sub-records depth first and leaves repeated fields empty. A type that held
// itself as a single field would recurse without end.
void AddSubRecords(const RecordType& type, void* record) {
    for (const FieldInfo& field : type.fields) {
        if (field.holder && !field.repeated) AddSubRecords(*field.holder->type, field.holder->open(field.In(record)));
    }
}

} // namespace

GameTest::GameTest() : m_Census(EntityCensus::Mark()) {
    Singletons::ResetAll();
    Profile::Close();
    m_Engine.emplace();
    RegisterFeatures();
    ABLoader::UsePackedBundles();
    LM::SetCURRENT_LANG(0);
    DeviceInfo::PretendSystemLanguage("English");

    IDispatcher::SetObserver([this](const TEvent& event) { m_Events.Add(event); });
    m_Server.emplace();
}

GameTest::~GameTest() {
    // The observer captures `this`, so it goes before the members do.
    IDispatcher::SetObserver(nullptr);
    m_Events.Clear();
    // Left to member order, the server would go first; here it outlasts the engine.
    m_Engine.reset();
    m_Server.reset();
    {
        const AllowErrors withoutAStage; // the game itself never disposes its services this late
        Singletons::ResetAll();
    }
    SocketWrapper::RequestServerEnable = false;
    Profile::Close();
    ExpectAllEntitiesFreed();
}

void GameTest::ExpectAllEntitiesFreed() const {
    const List<std::string> kept = SurvivorsSince(m_Census);
    if (kept.Empty()) return;
    ADD_FAILURE() << kept.Count() << " entities outlived the stage and every singleton, so a cycle holds them:\n  "
                  << Join(kept, "\n  ");
}

Ptr<CmdRspLogin> GameTest::NewPlayer() {
    const Ptr<CmdRspLogin> reply = New<CmdRspLogin>();
    reply->svr_time = kLoginTime;
    reply->res_version = GameConfig::SourceVer;
    reply->client_version = GameConfig::AppVer;

    CUserData& home = reply->home_user_data.Ensure();
    AddSubRecords(CUserData::kType, &home);
    // AddSubRecords has just opened this one too; null again means no alliance.
    home.union_user_info = nullptr;
    DBBaseInfo& base = *home.base_info;
    base.uin = kPlayerId;
    base.user_name = "Tester";
    base.level = 1;
    // Past the new-player tutorial, as the journeys' players are; a test of a lesson takes the record away.
    base.step_list = {kLastNewPlayerLesson};
    base.base_k = 1;
    base.position->k = 1;
    return reply;
}

void GameTest::LogIn(const Ptr<CmdRspLogin>& reply) {
    const Ptr<LoginService> login = Login();
    Receive(MakeEnvelope(reply));
    ASSERT_TRUE(login->InLoginStatus());
    FakeServer::StopHeartbeat();
    m_Server->Forget();
    m_Events.Clear();
    // The cursor indexes m_Events, so both start over together; an old value would skip new
    // events.
    m_EventsTaken = 0;
}

void GameTest::Receive(const Ptr<CsInfo>& envelope, uint32_t transaction) {
    m_Server->Deliver(Clone(*envelope), transaction);
}

void GameTest::Disconnect() { SocketWrapper::GetInstance()->UseStandIn(nullptr); }

std::vector<CmdID> GameTest::TakeSent() {
    const List<CmdID> commands = m_Server->Commands();
    m_Server->Forget();
    return {commands.Data(), commands.Data() + commands.Count()};
}

// Moves a cursor instead of removing events, so LastEvent still finds those already taken.
std::vector<std::string> GameTest::TakeEvents() {
    std::vector<std::string> names;
    while (m_EventsTaken < m_Events.Count()) names.push_back(m_Events[m_EventsTaken++].Name());
    return names;
}

const TEvent& GameTest::LastEvent(EventName event) const {
    for (int i = m_Events.Count() - 1; i >= 0; --i) {
        if (m_Events[i].ID() == event.ID()) return m_Events[i];
    }
    Fail("{} was never raised", event.Name());
}

void GameTest::Pass(double seconds) { m_Engine->GetStage().Run(seconds); }

void GameTest::PassBySeconds(int seconds) {
    for (int left = seconds; left > 0; --left) m_Engine->GetStage().Step(1.0);
}

} // namespace zen
