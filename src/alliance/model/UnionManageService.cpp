/*
 * Two services for running an alliance: one sends the changes to its settings, name, leader and
 * buildings, the other mutes players and whole alliances. Neither changes local data when a
 * request is sent; the alliance record in the login data is updated from the server's reply or
 * notice, and events then tell listeners. Both reach that record through the same helper, so they
 * see the same object.
 */
#include "alliance/model/UnionManageService.h"

#include "core/LM.h"
#include "hud/feedback/GameHint.h"
#include "login/LoginService.h"
#include "net/HeardCommands.h"

#include <stdexcept>

namespace zen {
namespace {

// The same codes are used in the request and in the reply, where OnToggled picks the list by them.
constexpr int kMuteAlliance = 1;
constexpr int kMutePlayer = 2;

// Can be null, so callers test it before use.
Ptr<DBUnionData> Alliance() { return LoginService::GetInstance()->LoginInfo()->union_data; }

} // namespace

// A negative argument means "leave as it is" and is filled in from the alliance record, because
// the request always carries both values. With open_flag 1 stored, a flag of -1 and a limit of 500
// send 1 and 500. Without a record a negative value is sent unchanged.
uint32_t UnionManageService::reqChangeOpenUnion(int flag, int limit) {
    const Ptr<DBUnionData> alliance = Alliance();
    return Send(CmdReqOpenUnion{.open_flag = flag < 0 && alliance ? alliance->open_flag : flag,
                                .limit_score = limit < 0 && alliance ? alliance->limit_score : limit});
}

uint32_t UnionManageService::reqCancelUnion() { return Send(CmdReqCancelUnion{}); }

uint32_t UnionManageService::reqQuitUnion() { return Send(CmdReqQuitUnion{}); }

uint32_t UnionManageService::reqChangeLeader(int newLeader) {
    return Send(CmdReqChangeLeader{.new_leader = newLeader});
}

// The value's type picks the field: a text goes into info, an int into param. Anything else throws
// before a request is sent.
uint32_t UnionManageService::ReqChangeUnionSimpleData(int type, const Value& value) {
    RequireInit();
    CmdReqChangeUnionInfo request{.type = type};
    if (value.Is<std::string>()) {
        request.info = value.As<std::string>();
    } else if (value.Is<int>()) {
        request.param = value.As<int>();
    } else {
        throw std::invalid_argument("ReqChangeUnionSimpleData takes a text or a number");
    }
    return Send(std::move(request));
}

// The list must hold at least two entries, the name first and the nick second.
uint32_t UnionManageService::reqChangeUnionName(const List<std::string>& names) {
    RequireInit();
    return Send(CmdReqChangeUnionName{.name = names[0], .nick = names[1]});
}

uint32_t UnionManageService::ReqDelUnionBuild(const Ptr<Position>& position) {
    RequireInit();
    return Send(CmdReqDelUnionBuild{.union_id = LoginService::GetInstance()->UnionID(), .build_pos = position});
}

void UnionManageService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    switch (pCsInfo->cmd) {
    case CmdID::RspChangeLeader: return Apply(pCsInfo, &UnionManageService::OnLeaderChanged);
    case CmdID::RspOpenUnion: return Apply(pCsInfo, &UnionManageService::OnOpened);
    case CmdID::RspNoticeUnionInfoChange: return Apply(pCsInfo, &UnionManageService::OnInfoChanged);
    case CmdID::RspChangeUnionName: return Apply(pCsInfo, &UnionManageService::OnRenamed);
    default: return;
    }
}

const HeardBy<UnionManageService> kUnionManageServiceHears{CmdID::RspChangeLeader, CmdID::RspOpenUnion,
                                                           CmdID::RspNoticeUnionInfoChange, CmdID::RspChangeUnionName};

void UnionManageService::OnLeaderChanged(const CmdRspChangeLeader& reply) {
    const auto login = LoginService::GetInstance();
    // Without an alliance record only this step is skipped; the hint and the event still follow.
    if (const Ptr<DBUnionData> alliance = Alliance()) alliance->union_boss = reply.new_leader;
    GameHint::Show(LM::GetText("com@LeaderChangeSuccess"), {}, true);
    // Set before the event, so its listeners can already read the flag.
    if (reply.new_leader == login->UID()) login->IamNewLeader = true;
    DispatchEvent(AL_LEADER_CHANGE, reply.new_leader);
}

// Takes both values from the reply, not from the request, so the record holds what the server
// settled on. With no record there is nothing to update and no event is sent.
void UnionManageService::OnOpened(const CmdRspOpenUnion& reply) {
    const Ptr<DBUnionData> alliance = Alliance();
    if (!alliance) return;
    alliance->open_flag = reply.open_flag;
    alliance->limit_score = reply.limit_score;
    DispatchEvent(ALCAJ_CHANGE_SUCCESS);
}

void UnionManageService::OnInfoChanged(const Ptr<CmdRspNoticeUnionInfoChange>& notice) {
    LoginService::GetInstance()->UpdateSelfUnionData(notice);
}

void UnionManageService::OnRenamed(const Ptr<CmdRspChangeUnionName>& reply) {
    GameHint::Show(LM::GetText("com@unionNameHasChange"), {}, true);
    LoginService::GetInstance()->UpdateUnionName(0, reply);
}

uint32_t UnionBanService::banUser(int uid) { return Send(CmdReqRefuseSpeak{.type = kMutePlayer, .id = uid}); }

uint32_t UnionBanService::banAlliance(int nUnionID) {
    return Send(CmdReqRefuseSpeak{.type = kMuteAlliance, .id = nUnionID});
}

void UnionBanService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    if (pCsInfo->cmd == CmdID::RspRefuseSpeak) Apply(pCsInfo, &UnionBanService::OnToggled);
}

const HeardBy<UnionBanService> kUnionBanServiceHears{CmdID::RspRefuseSpeak};

// The reply does not say whether the mute was set or lifted, so each one flips the entry: with id
// 7 in the list it is removed, and the next reply for 7 adds it again. A reply applied twice would
// therefore undo itself. Any type other than kMuteAlliance is treated as a player's, for the list
// and the event alike.
void UnionBanService::OnToggled(const CmdRspRefuseSpeak& reply) {
    const Ptr<DBUnionData> alliance = Alliance();
    if (!alliance) return;
    List<int>& list = reply.type == kMuteAlliance ? alliance->refuse_union : alliance->refuse_member;
    if (!list.Remove(reply.id)) list.Add(reply.id);
    DispatchEvent(reply.type == kMuteAlliance ? ON_BAN_ALLIANCE_LIST_CHANGE : ON_BAN_USER_LIST_CHANGE);
}

} // namespace zen
