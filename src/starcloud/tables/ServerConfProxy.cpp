/*
 * Turns configuration rows into server, cluster and clock-shift records and answers when a server
 * ends. The end rules read `TerminateTime` through `GetServerTerminatedTime`, where 0 stands for
 * no end, and compare it with the login service's server clock. Queries without a server number go
 * through `SelfEndTime` and so depend on the player's own server.
 */
#include "starcloud/tables/ServerConfProxy.h"

#include "core/LM.h"
#include "login/LoginService.h"

namespace zen {
namespace {

/// Layouts from here on are PvP zones and instances, named by their own number.
constexpr int kFirstSpecialLayout = 10'000;

int64_t Now() { return LoginService::GetInstance()->ServerTimeInt64(); }

} // namespace

std::string ServerVO::ShowName() const { return LM::GetText("com@KingdomLabel", Name, ID); }

Ptr<ServerVO> ServerConfProxy::OnParserNode(const ConfRow& row) {
    const auto server = New<ServerVO>();
    server->ID = row.Int("kingdom_id");
    server->Order = row.Int("kingdom_serial");
    server->Name = row.Lang("kingdom_name");
    server->ResID = row.Int("kingdom_resid");
    server->Template = row.Int("kingdom_template");
    server->Group = row.Int("kingdom_group");
    server->Cluster = row.Int("kingdom_cluster");
    server->Recommend = row.Int("kingdom_recommend") == 1;
    server->TerminateTime = row.Long("kingdom_endtime");
    server->Type = row.Int("kingdom_type");
    // A limit of 0 leaves the server open; any other value closes it to newcomers.
    server->CanJumpIn = row.Int("kingdom_limit") == 0;
    server->ABList = row.Ints("kingdom_abindex");
    return server;
}

int ServerConfProxy::GetTemplateK(int k) { return k < kFirstSpecialLayout ? GetDataVOByID(k)->Template : k; }

// A negative number is refused without a table search, and a special layout is accepted without
// one.
bool ServerConfProxy::HasLayout(int k) { return k >= kFirstSpecialLayout || (k >= 0 && FindDataVO(k)); }

List<Ptr<ServerVO>> ServerConfProxy::GetServersByCluster(int nClusterID) {
    return GetDataVOList().Where([&](const Ptr<ServerVO>& server) { return server->Cluster == nClusterID; });
}

int64_t ServerConfProxy::GetServerTerminatedTime(int k) {
    const Ptr<ServerVO> server = FindDataVO(k);
    return server ? server->TerminateTime : 0;
}

bool ServerConfProxy::IsServerTerminated(int k) {
    const int64_t end = GetServerTerminatedTime(k);
    return end != 0 && end < Now();
}

int64_t ServerConfProxy::SelfEndTime() { return GetServerTerminatedTime(LoginService::GetInstance()->BaseK()); }

// Both limits are exclusive. With an end at 1,000,000 the window starts at 395,200: at that second
// 604,800 are left and the answer is still false, one second later it is true, and at 1,000,000 it
// is false again.
bool ServerConfProxy::IsGoingToBoom() {
    const int64_t end = SelfEndTime();
    const int64_t left = end - Now();
    return end != 0 && left > 0 && left < kEndWindow;
}

int64_t ServerConfProxy::SelfServerLeftTime() {
    const int64_t end = SelfEndTime();
    return end == 0 ? kEndWindow : end - Now();
}

int64_t ServerConfProxy::BeginTime() { return SelfEndTime() - kEndWindow; }

int32_t ServerConfProxy::GetHowManyTimeToBeginServerTerminated(int minutes) {
    const int64_t end = SelfEndTime();
    const int64_t now = Now();
    if (end == 0 || end <= now) return 0;
    // With an end at 1,000,000, 10 minutes and a clock at 300,000 this is 1,000,000 - 604,800 -
    // 600 - 300,000 = 94,600. The sum is done in 64 bits and narrowed only when positive.
    const int64_t until = end - kEndWindow - int64_t{60} * minutes - now;
    return until > 0 ? static_cast<int32_t>(until) : 0;
}

Ptr<ServerCluster> ServerGroupProxy::OnParserNode(const ConfRow& row) {
    const auto cluster = New<ServerCluster>();
    cluster->ID = row.Int("gc_id");
    cluster->Name = row.String("gc_name");
    cluster->Type = row.Int("gc_type");
    return cluster;
}

Ptr<ServerModifyVO> ServerModifyConfProxy::OnParserNode(const ConfRow& row) {
    const auto shift = New<ServerModifyVO>();
    shift->ID = row.Int("sm_k");
    shift->ServerTime = row.Long("sm_modify");
    return shift;
}

} // namespace zen
