/*
 * Decides whether a returning player is due the small gift or the large return programme, and
 * handles the requests and replies for both. The checks compare the login stamp with the previous
 * login and the last reward, using limits from the parameter table. Replies enter through
 * OnSeverMsg, update the records held in the login data and then raise events for the views.
 * OnInitialize has to run first, as it loads the time limits and the last popup time.
 */
#include "missions/model/BackFlowService.h"

#include "base/Log.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "engine/assets/Preferences.h"
#include "items/awards/HandleAwardListCommand.h"
#include "items/awards/ShowAwardListView.h"
#include "login/LoginService.h"
#include "net/HeardCommands.h"
#include "rules/model/HandleSourceChangeInfoCommand.h"
#include "tutorial/TutoManager.h"

#include <ctime>

namespace zen {
namespace {

/// The small gift needs a base above this level.
constexpr int kSmallGiftAboveLevel = 2;
constexpr int kProgrammeDays = 5;

int64_t Param(std::string_view key) { return ParamConfProxy::GetInstance()->GetParam<int64_t>(key); }

// Gives 0 while nobody is logged in, which OnLoggedIn then sees as a different account from a real
// one.
int64_t AccountNow() {
    const auto login = LoginService::GetInstance();
    return login->LoginInfo() && login->BaseInfo() ? login->BaseInfo()->uin : 0;
}

// The day follows the device's time zone, not the server's. localtime_r fills the local struct, so
// no shared buffer is involved.
int DayOfMonth(int64_t time) {
    const std::time_t seconds = static_cast<std::time_t>(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local.tm_mday;
}

} // namespace

void BackFlowService::OnInitialize() {
    TService::OnInitialize();
    m_SmallBackFlowTime = ParamConfProxy::GetInstance()->GetParam<int>("returnreward_time");
    m_LargeBackFlowTime = ParamConfProxy::GetInstance()->GetParam<int>("player_return_day");
    // With nothing stored the current time is used, as if the popup had just been shown, so the
    // daily popup holds off until the day changes.
    m_LargePopupTime = Preferences::GetInt(kPopUpTimeKey, LoginService::GetInstance()->ServerTimeInt32());
    m_Account = AccountNow();
    m_IsInit = true;
}

// Without a record in the login data this returns a detached, empty one, so callers can read it
// without a null check, but changes made to it are not kept.
Ptr<DBUserReflux> BackFlowService::SmallBackFlow() const {
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !login->Home() || !login->Home()->db_user_reflux) return New<DBUserReflux>();
    return login->Home()->db_user_reflux;
}

Ptr<DBPlayerReturnMissionInfo> BackFlowService::LargeBackFlow() const {
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !login->Home() || !login->Home()->player_return_mission)
        return New<DBPlayerReturnMissionInfo>();
    return login->Home()->player_return_mission;
}

int64_t BackFlowService::LastLoginStamp() const {
    const uint32_t last = SmallBackFlow()->last_login_time;
    // With no previous login on record the current login stands in for it. The absence is then 0
    // seconds, and a new player does not count as returning.
    return last != 0 ? last : LoginService::GetInstance()->LoginStamp();
}

bool BackFlowService::m_CanBackFlow() const {
    return TutoManager::IsTutoFinished() || !LoginService::GetInstance()->IsInTutoGalaxy();
}

bool BackFlowService::m_CanBackSmallBackFlow() const {
    const auto login = LoginService::GetInstance();
    // The limit itself is excluded, so level 3 is the first to qualify; the large programme below
    // includes its limit.
    return m_CanBackFlow() && login->BaseInfo() && login->BaseInfo()->level > kSmallGiftAboveLevel;
}

bool BackFlowService::m_CanBackLargeBackFlow() const {
    const auto login = LoginService::GetInstance();
    return m_CanBackFlow() && login->BaseInfo() && login->BaseInfo()->level >= Param("player_return_levellimit");
}

bool BackFlowService::IsOverSmallDays() const {
    // The absence must exceed the limit: with a limit of 100 and a last login at 1000, a login at
    // 1100 is too early and one at 1101 counts.
    return LoginService::GetInstance()->LoginStamp() > LastLoginStamp() + m_SmallBackFlowTime;
}

bool BackFlowService::IsOverSmallCD() const {
    return LoginService::GetInstance()->LoginStamp() > LastSmallRewardTime() + Param("returnreward_cd");
}

bool BackFlowService::IsOverLargeDays() const {
    return LoginService::GetInstance()->LoginStamp() > LastLoginStamp() + m_LargeBackFlowTime;
}

bool BackFlowService::IsOverLargeCD() const {
    return LoginService::GetInstance()->LoginStamp() > LastLargeRewardTime() + Param("player_return_cd");
}

bool BackFlowService::IsSmallBackFlow() const {
    // An absence long enough for the large programme rules the small gift out, so the two are not
    // offered for the same return. Once the guide is marked as over, this stays false for the
    // account.
    return !m_IsSmallGuidOver && m_CanBackSmallBackFlow() && IsOverSmallDays() && IsOverSmallCD() && !IsOverLargeDays();
}

// Says whether the large popup is due, and is not a pure query: for a fresh return it also stores
// the popup time.
bool BackFlowService::IsLargeBackFlow() {
    if (!m_CanBackLargeBackFlow()) return false;
    const int64_t now = LoginService::GetInstance()->ServerTimeInt64();
    if (IsOverLargeDays() && IsOverLargeCD()) {
        NotePopUp();
        return true;
    }
    // Past this point the programme must already be running, on one of its days 1 to 5.
    if (!IsLargeBackFlowConstance()) return false;
    // During the programme the popup is due once the day differs: last shown on the 14th, it is
    // due on the 15th, until NotePopUp stores the new time.
    return DayOfMonth(m_LargePopupTime) != DayOfMonth(now);
}

bool BackFlowService::IsLargeBackFlowConstance() const {
    const int day = LargeBackFlow()->mission_day;
    return day >= 1 && day <= kProgrammeDays;
}

// The event is raised only for true; setting false just clears the flag.
void BackFlowService::SetIsGuidOver(bool value) {
    m_IsSmallGuidOver = value;
    if (value) DispatchEvent(ON_BACKFLOWGUID_OVER);
}

void BackFlowService::SetIsLargePopup(bool value) {
    // The time is noted for both values, so closing the popup also counts as having seen it today.
    NotePopUp();
    m_IsLargePopup = value;
}

void BackFlowService::NotePopUp() {
    m_LargePopupTime = LoginService::GetInstance()->ServerTimeInt32();
    // Stored on the device so that a restart on the same day does not bring the daily popup back.
    Preferences::SetInt(kPopUpTimeKey, m_LargePopupTime);
}

bool BackFlowService::IsGetLargeBackFlowMissionAward(int nMissionID) const {
    RequireInit();
    return LargeBackFlow()->take_prize_mission_ids.Contains(nMissionID);
}

Ptr<DBMissionValueReward> BackFlowService::GetLargeBackFlowMissionInfo(int nMissionID) const {
    RequireInit();
    if (const Ptr<DBMissionValueReward> record =
            LargeBackFlow()->player_return_mission_info.FindBy(&DBMissionValueReward::mission_id, nMissionID)) {
        return record;
    }
    // A mission without progress gets a detached record with value 0, so callers need no null
    // check; it is not added to the list.
    return Share(DBMissionValueReward{.mission_id = nMissionID, .mission_value = 0});
}

uint32_t BackFlowService::ReqGetBackFlowAward() {
    RequireInit();
    return Send(CmdID::ReqUserRefluxAward);
}

uint32_t BackFlowService::ReqPlayerReturnReward(int nID) {
    RequireInit();
    return Send(CmdReqPlayerReturnReward{.mission_id = nID});
}

uint32_t BackFlowService::ReqPlayReturnMove() {
    RequireInit();
    return Send(CmdReqPlayReturnMove{.revert = 0});
}

// The result is not checked up front, because a refused award has to reach its handler and raise
// the fail event.
void BackFlowService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    switch (pCsInfo->cmd) {
    case CmdID::RspUserRefluxAward: return OnSmallAward(pCsInfo);
    case CmdID::RspPlayReturnMissionReward: return OnLargeAward(pCsInfo);
    case CmdID::RspPlayReturnMissionProgress: return OnLargeProgress(pCsInfo);
    case CmdID::RspNewLogin:
        if (pCsInfo->result == 0) OnLoggedIn();
        return;
    default: return;
    }
}

// The same four commands as in the switch above; a change to one belongs in the other.
const HeardBy<BackFlowService> kBackFlowServiceHears{CmdID::RspUserRefluxAward, CmdID::RspPlayReturnMissionReward,
                                                     CmdID::RspPlayReturnMissionProgress, CmdID::RspNewLogin};

void BackFlowService::OnLoggedIn() {
    const int64_t account = AccountNow();
    // Logging in again with the same account keeps the flags, so a guide that was finished does
    // not start over.
    if (account == m_Account) return;
    m_Account = account;
    m_IsSmallGuidOver = false;
    m_IsLargePopup = false;
}

void BackFlowService::OnSmallAward(const Ptr<CsInfo>& pCsInfo) {
    if (pCsInfo->result != 0) return DispatchEvent(ON_GET_BACKFLOWAWARD_FAIL);
    const Ptr<CmdRspUserReflux> reply = BodyOf<CmdRspUserReflux>(*pCsInfo);
    // The welcome-back guide waits with the menus hidden for one answer or the other.
    if (!reply) return DispatchEvent(ON_GET_BACKFLOWAWARD_FAIL);
    HandleSourceChangeInfoCommand::Run(reply->source_change_Info);
    HandleAwardListCommand::Run(reply->award_info);
    // Written before the event, so that a listener asking about the cooldown already sees the new
    // reward time.
    SmallBackFlow()->last_reward_time = reply->last_reward_time;
    DispatchEvent(ON_GET_BACKFLOWAWARD_SUCCESS, reply->award_info);
}

void BackFlowService::OnLargeAward(const Ptr<CsInfo>& pCsInfo) {
    if (pCsInfo->result != 0) return DispatchEvent(ON_GET_BACKFLOWAWARD_LARGE_FAIL);
    const Ptr<CmdRspPlayReturnMissionReward> reply = BodyOf<CmdRspPlayReturnMissionReward>(*pCsInfo);
    if (!reply) return Log::Error("RspPlayReturnMissionReward 回包数据错误!");
    // Recorded before the event goes out, so IsGetLargeBackFlowMissionAward already answers true
    // for this mission in the listeners.
    LargeBackFlow()->take_prize_mission_ids.Add(reply->mission_id);
    HandleSourceChangeInfoCommand::Run(reply->source_change_info);
    HandleAwardListCommand::RunWithBalance(reply->award_list, reply->cash);
    ShowAwardListView::Create(LM::GetText("BackFlow@AwardSuccess"), reply->award_list);
    DispatchEvent(ON_GET_BACKFLOWAWARD_LARGE_SUCCESS, reply->mission_id);
}

void BackFlowService::OnLargeProgress(const Ptr<CsInfo>& pCsInfo) {
    if (pCsInfo->result != 0) return;
    const Ptr<CmdRspPlayReturnMissionProgress> notice = BodyOf<CmdRspPlayReturnMissionProgress>(*pCsInfo);
    if (!notice) return Log::Error("RspPlayReturnMissionProgress 回包数据错误!");
    List<Ptr<DBMissionValueReward>>& records = LargeBackFlow()->player_return_mission_info;
    Ptr<DBMissionValueReward> record = records.FindBy(&DBMissionValueReward::mission_id, notice->mission_id);
    if (record) {
        // A known mission is changed in place and a new one is added, which keeps one record per
        // mission; the event then carries the stored record itself.
        record->mission_value = notice->mission_value;
    } else {
        record = records.Add(
            Share(DBMissionValueReward{.mission_id = notice->mission_id, .mission_value = notice->mission_value}));
    }
    DispatchEvent(ON_BACKFLOWAWARD_LARGE_CHANGE, record);
}

} // namespace zen
