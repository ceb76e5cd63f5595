// The requests, the replies and the login itself. What is read from the player's state is in LoginServiceState.cpp.

#include "login/LoginService.h"

#include "base/Log.h"
#include "core/Cookie.h"
#include "core/DeviceInfo.h"
#include "core/NoticeRegistManager.h"
#include "core/Registry.h"
#include "engine/assets/Preferences.h"
#include "login/GetVersionPlatform.h"
#include "net/HeardCommands.h"
#include "net/SocketWrapper.h"
#include "platform/PlatformConfig.h"
#include "platform/PseudoUniqueIDUtil.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/milestones/SpecialEventManager.h"
#include "startup/Configuration.h"
#include "startup/GameConfig.h"

namespace zen {
namespace {

// The registry is a local static, built on first use, so steps can be added from the static
// initialisers of other files, whatever order those run in.
Registry<LoginService::Call>& LoginSteps() {
    static Registry<LoginService::Call> steps;
    return steps;
}

// Hooks that other services fill in through the setters below. They are null until then, so each
// use loads the pointer once and tests that same value before calling it.
std::atomic<void (*)(const Value&)> g_TakeSourceChange = nullptr;
std::atomic<bool (*)()> g_LeaderNewsTaken = nullptr;
std::atomic<void (*)(const Ptr<DBItemInfo>&)> g_TakeItemCount = nullptr;

// Shared by the source change notice and the city change reply. Without a taker the snapshot is
// dropped.
void TakeSourceChange(const Value& snapshot) {
    if (const auto take = g_TakeSourceChange.load()) take(snapshot);
}

/// The one refusal of an account change that the connection's general error alert leaves to us.
constexpr int kAccountChangeRefused = -1;

// Before any version data is stored, the login request reports "0.0.0".
std::string CurrentSourceVer() {
    const Ptr<VersionData> versions = Cookie::GetData<VersionData>(Cookie::VERSION_DATA);
    return versions ? versions->SourceVer : "0.0.0";
}

// Returns a copy, so a caller may edit it freely; nothing is remembered until the copy goes back
// through Cookie::SetData.
UserData RememberedAccount() { return Cookie::GetData<UserData>(Cookie::USER_DATA).Ensure(); }

// Starts from the remembered record, so fields that are not set here, such as Mail, keep their old
// values. OnRegistered overwrites Mail itself for that reason.
UserData SwitchedAccount(const std::string& name, const std::string& password, int type) {
    UserData account = RememberedAccount();
    account.Name = name;
    account.Pwd = password;
    account.LoginType = type;
    account.AutoLogin = 1;
    return account;
}

void LogLogin(const CmdReqLogin& request) {
    // Without a password of its own, an account's name is all it takes to log in.
    const bool isNameSecret = request.password.empty() || request.password == request.user_name;
    // The password is not written at all. A name "abc" with an empty password, or with the
    // password "abc", shows as "(hidden)"; with the password "xyz" it shows as "abc".
    Log::Info("ReqLogin : {}, type {}, app {}, resources {}, platform {}",
              isNameSecret ? "(hidden)" : request.user_name, request.type, request.app_ver, request.source_ver,
              request.pla_id);
    Log::Info("DynamicLinkParam:{}", Join(request.dynamic_link_param, " , "));
}

// Counts only when an analytics manager already exists; otherwise the count is skipped and the
// login goes on.
void CountLogin(LoginCounterType type, const AnalyticsValue& value) {
    if (const Ref<AnalyticsManager> analytics = AnalyticsManager::Existing()) analytics->OnLogin(type, value);
}

} // namespace

LoginService::LoginService() { Initialize(); }

// The caller chooses the platform number here, whereas ReqLogin fills the same pla_id field from
// GetVersionPlatform.
uint32_t LoginService::ReqVersion(int type) {
    return Send(CmdReqGetVersion{.pla_id = type, .client_version = GameConfig::AppVer});
}

uint32_t LoginService::ReqLogin(const std::string& strName, const std::string& strPwd, int nType,
                                const std::string& strMail, bool bIsRegister) {
    // Designated initialisers have to follow the order in which the struct declares its fields, so
    // a new field must be put in at its declared place.
    CmdReqLogin request{
        .user_name = strName,
        .password = strPwd,
        .type = nType,
        .language = DeviceInfo::SystemLanguage(),
        .phone_type = PlatformConfig::Platform(),
        .source_ver = CurrentSourceVer(),
        .app_ver = GameConfig::AppVer,
        .email = strMail,
        .pla_id = GetVersionPlatform::GetPlatform(),
        .device_uid = DeviceInfo::UniqueIdentifier(),
        .pseudo_uid = PseudoUniqueIDUtil::GetPseudoUID(),
        .regist_flag = bIsRegister,
    };
    // Links go along only when Firebase is available and has received at least one. With one link
    // and a launch count of 3, dynamic_link_param holds that link followed by "count=3", while the
    // analytics manager gets the count as a separate argument.
    if (const List<std::string> links = FirebaseDynamicLinksManager::ReceivedParamList();
        FirebaseDynamicLinksManager::Available() && !links.Empty()) {
        const int launchCount = Preferences::GetInt("APP_START_COUNT");
        AnalyticsManager::GetInstance()->SetDynamicLinks(links, launchCount);
        request.dynamic_link_param = links;
        request.dynamic_link_param.Add(fmt::format("count={}", launchCount));
    }
    LogLogin(request);
    CountLogin(LoginCounterType::ReqLogin, DeviceInfo::PlatformName());
    // The request is moved away here, so logging it has to come before.
    return Send(std::move(request));
}

// Nothing is remembered at this point. The stored account changes only in OnRegistered, from the
// values in the reply.
uint32_t LoginService::ReqRegist(int nType, const std::string& strName, const std::string& strPwd,
                                 const std::string& strOriginalName, const std::string& strMail, int nThirdPart) {
    return Send(CmdReqRegist{
        .login_name = strName,
        .password = strPwd,
        .old_user_name = strOriginalName,
        .mail = strMail,
        .type = nType,
        .device_uid = DeviceInfo::UniqueIdentifier(),
        .pseudo_uid = PseudoUniqueIDUtil::GetPseudoUID(),
        .third_part = nThirdPart,
    });
}

// What strNewValue means depends on nType: a mail address for kChangeMail, a password for
// kChangePassword. OnAccountChanged later stores the value from the reply, not this one.
uint32_t LoginService::ReqChangeAccoutInfo(const std::string& strName, const std::string& strPwd,
                                           const std::string& strNewValue, int nType) {
    return Send(CmdReqChangeAccoutInfo{
        .login_name = strName,
        .password = strPwd,
        .param = strNewValue,
        .type = nType,
        .device_uid = DeviceInfo::UniqueIdentifier(),
        .pseudo_uid = PseudoUniqueIDUtil::GetPseudoUID(),
    });
}

// The server gets the remembered credentials beside the new ones. With no account remembered there
// is nothing to switch from, so nothing is sent and the result is 0.
uint32_t LoginService::ReqCheckLogin(const std::string& strName, const std::string& strPwd) {
    const Ptr<UserData> account = Cookie::GetData<UserData>(Cookie::USER_DATA);
    if (!account) return 0;
    return Send(CmdReqCheckLogin{
        .old_user_name = account->Name,
        .old_password = account->Pwd,
        .old_type = account->LoginType,
        .login_name = strName,
        .password = strPwd,
    });
}

uint32_t LoginService::ReqChangeUserName(const std::string& strName) {
    return Send(CmdReqChangeUserName{.new_name = strName});
}

uint32_t LoginService::ReqChangeUserIcon(int nID) { return Send(CmdReqChangeUserPic{.pic_id = nID}); }

// The balance is not touched here; OnIconUnlocked takes the new one from the reply.
uint32_t LoginService::ReqUnlockUserIcon(int nID, int nCash) {
    return Send(CmdReqGecBuyUserPic{.pic_id = nID, .pic_gec = nCash});
}

uint32_t LoginService::ReqChangeRateStatus(int nStatus) { return Send(CmdReqChangeRateStatus{.rate_status = nStatus}); }

// Needs a logged-in player, since BaseInfo throws without one. The record is updated together with
// the request, without waiting for a reply, so a repeated call with the same id stops at the
// comparison and returns 0.
uint32_t LoginService::UpdateDeviceID(const std::string& strID) {
    DBBaseInfo& base = *BaseInfo();
    if (base.device_id == strID) return 0;
    base.device_id = strID;
    base.device_type = PlatformConfig::Platform();
    base.push_type = PlatformConfig::GetInstance()->ChannelID();
    return Send(CmdReqUpdateDeviceID{.new_device_id = strID, .type = base.device_type, .push_type = base.push_type});
}

// The base class sees the message first, then the command picks a handler. Apply hands the reply's
// body to that handler; where it is given a third argument, that is the event for a refusal. A new
// command needs a case here and an entry in kLoginServiceHears.
void LoginService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    if (pCsInfo->cmd == CmdID::RspNewLogin) return OnLoginReply(pCsInfo);
    if (pCsInfo->cmd == CmdID::RspGetVersion) return OnVersionReply(pCsInfo);
    // Login and version replies are dealt with above because they arrive while nobody is logged
    // in. Handlers below may use Home() and BaseInfo(), which throw without a login, so their
    // messages are dropped until then.
    if (!IsLogined()) return;

    switch (pCsInfo->cmd) {
    case CmdID::RspRegist: return Apply(pCsInfo, &LoginService::OnRegistered, ON_REGISTER_FAIL);
    case CmdID::RspChangeAccoutInfo:
        // Only the result -1 raises this event, which is why Apply gets no failure event in this
        // case.
        if (pCsInfo->result == kAccountChangeRefused) DispatchEvent(ON_CHANGE_PWD_OR_MAIL_FAIL);
        return Apply(pCsInfo, &LoginService::OnAccountChanged);
    case CmdID::RspCheckLogin: return Apply(pCsInfo, &LoginService::OnAccountChecked, ON_CHECK_LOGIN_FAIL);
    case CmdID::RspVersionRefresh: return OnVersionRefresh(pCsInfo);
    case CmdID::NoticeSourceChange: return Apply(pCsInfo, &LoginService::OnSourceChange);
    case CmdID::NoticeUserUnionInfoChange: return Apply(pCsInfo, &LoginService::OnUnionScoreChange);
    case CmdID::NoticeCashChange: return Apply(pCsInfo, &LoginService::OnCashChange);
    case CmdID::NoticeStopServer: return Apply(pCsInfo, &LoginService::OnStopServer);
    case CmdID::RspUnlockUserPic: return Apply(pCsInfo, &LoginService::OnIconUnlocked, ON_USER_ICON_UNLOCK_FAIL);
    case CmdID::RspChangeUserPic: return Apply(pCsInfo, &LoginService::OnIconChanged, ON_USER_ICON_CHANGE_FAIL);
    case CmdID::RspChangeUserName: return Apply(pCsInfo, &LoginService::OnNameChanged, ON_USER_NAME_CHANGE_FAIL);
    case CmdID::RspChangeLeader: return Apply(pCsInfo, &LoginService::OnLeaderChanged);
    case CmdID::RspCityChange: return Apply(pCsInfo, &LoginService::OnCityChange);
    case CmdID::RspGuideSet: return Apply(pCsInfo, &LoginService::OnGuideSet);
    case CmdID::RspChangeRateStatus: return Apply(pCsInfo, &LoginService::OnRateStatusChanged);
    case CmdID::RspUpdateInsStep: return Apply(pCsInfo, &LoginService::OnInstanceSteps);
    default: return;
    }
}

// Lists the same commands that OnSeverMsg handles: the two ahead of its login check and those in
// its switch. The two places have to be changed together.
const HeardBy<LoginService> kLoginServiceHears{
    CmdID::RspNewLogin,         CmdID::RspGetVersion,     CmdID::RspRegist,          CmdID::RspChangeAccoutInfo,
    CmdID::RspCheckLogin,       CmdID::RspVersionRefresh, CmdID::NoticeSourceChange, CmdID::NoticeUserUnionInfoChange,
    CmdID::NoticeCashChange,    CmdID::NoticeStopServer,  CmdID::RspUnlockUserPic,   CmdID::RspChangeUserPic,
    CmdID::RspChangeUserName,   CmdID::RspChangeLeader,   CmdID::RspCityChange,      CmdID::RspGuideSet,
    CmdID::RspChangeRateStatus, CmdID::RspUpdateInsStep};

// A step is a bare function pointer, so a lambda passed here cannot capture anything and has to
// find its service by itself.
void LoginService::AddLoginStep(int place, std::string name, Call step) {
    LoginSteps().Add(place, std::move(name), step);
}

List<std::string> LoginService::LoginStepNames() { return LoginSteps().Names(); }

// This setter and the two after it hold one function each: a later call replaces the earlier
// function, and null switches the hook off.
void LoginService::SetSourceChangeTaker(void (*take)(const Value& snapshot)) { g_TakeSourceChange = take; }

void LoginService::SetLeaderNewsTaken(bool (*taken)()) { g_LeaderNewsTaken = taken; }

void LoginService::SetItemCountTaker(void (*take)(const Ptr<DBItemInfo>& items)) { g_TakeItemCount = take; }

void LoginService::OnLoginReply(const Ptr<CsInfo>& pCsInfo) {
    Apply(pCsInfo, &LoginService::OnLogined, ON_LOGIN_FAIL);
    // Refused logins are counted too, with the server's result code as the value.
    CountLogin(LoginCounterType::RspLogin, pCsInfo->result);
}

// The order of the steps matters. The body is checked before anything changes, then the new record
// and the clock are put in place, then the parts that read them are started, and success is
// announced last.
void LoginService::OnLogined(const Ptr<CmdRspLogin>& pReply) {
    // Home() and BaseInfo() are used without null checks all over this class, and this test is
    // what makes that possible. An incomplete reply leaves the earlier state as it was.
    if (!pReply->home_user_data || !pReply->home_user_data->base_info) return LogMissingBody(CmdID::RspNewLogin);
    // GetResource looks in this dictionary first, so amounts from an earlier login would otherwise
    // hide those of the new record.
    m_ResourceDictionary.Clear();
    // The reply itself is kept as the player's state, which is why this handler takes a Ptr where
    // those for other replies take a reference. From here on IsLogined can be true.
    m_LoginInfo = pReply;
    // UserPosition hands this record out and its callers read fields such as k and s straight
    // away, so it must exist.
    BaseInfo()->position.Ensure();
    // Set ahead of the login steps, so that they can already ask for the server's time.
    SetServerTimeUInt32(pReply->svr_time);
    ServerAppVer = pReply->client_version;
    ServerSourceVer = pReply->res_version;

    // Has to follow the assignment of m_LoginInfo: without a login BaseK gives 0.
    Configuration::SetServer(BaseK());
    NoticeRegistManager::GetInstance()->Login();
    ReportLogin();

    // An id of 0 makes HasUnion false, so the login steps that follow already see a player without
    // an alliance.
    if (pReply->merge_event_end == 1 && pReply->union_data) pReply->union_data->union_id = 0;
    LoginSteps().ForEach([](const std::string&, Call step) { step(); });

    // Set once the steps are through and before the event, so listeners find InLoginStatus true.
    // From now on OnCityChange accepts its replies.
    m_InLoginStatus = true;
    DispatchEvent(ON_LOGIN_SUCCESS);
}

// Must run after m_LoginInfo is set: before that UID gives -1 and Home throws.
void LoginService::ReportLogin() {
    AnalyticsManager::GetInstance()->OnLogin(m_LoginInfo);
    FirebaseCrashlyticsManager::SetUserId(std::to_string(UID()));
    FirebaseRemoteConfigManager::FetchConfig();
    const Ptr<DBPay>& pay = Home()->pay;
    // The payment record may be absent, which counts as 0 points.
    SpecialEventManager::GetInstance()->InitUser(UID(), pay ? pay->normal_points : 0);
}

// Can run before any login. There are three outcomes: a refusal without a body passes on its
// result, a result of 0 without a body becomes kNoVersionInReply, and a reply with a body is
// stored and its result passed on, even when that is not 0.
void LoginService::OnVersionReply(const Ptr<CsInfo>& pCsInfo) {
    const Ptr<CmdRspGetVersion> reply = BodyOf<CmdRspGetVersion>(*pCsInfo);
    // A refusal need not carry a body: its result is the answer, and the view tells the player which.
    if (!reply && pCsInfo->result != 0) return DispatchEvent(ON_GET_VERSION, pCsInfo->result);
    // The result is 0 here, and passing it on would look like success although none of the version
    // fields was filled.
    if (!reply) {
        LogMissingBody(pCsInfo->cmd);
        return DispatchEvent(ON_GET_VERSION, kNoVersionInReply);
    }

    ServerPlatfromID = reply->pla_id;
    ServerAppVer = reply->client_version;
    ServerSourceVer = reply->res_version;
    ServerVerifyVer = reply->check_version;
    Log::Warning("RspGetVersion : {0}/{1}-{2}--{3}", ServerAppVer, ServerSourceVer, ServerVerifyVer, ServerPlatfromID);
    // Any flag other than 1 switches this off. It is set before the event, so that listeners find
    // it up to date.
    SocketWrapper::RequestServerEnable = reply->mutil_map_flag == 1;
    Log::Info("RequestServerEnable : {}", SocketWrapper::RequestServerEnable);
    DispatchEvent(ON_GET_VERSION, pCsInfo->result);
}

// Unlike a version reply, this notice leaves ServerVerifyVer alone, so IsVerifyVersion goes on
// comparing with the value it had.
void LoginService::OnVersionRefresh(const Ptr<CsInfo>& pCsInfo) {
    const Ptr<CmdRspVersionRefresh> notice = Body<CmdRspVersionRefresh>(pCsInfo);
    if (!notice) return;
    ServerPlatfromID = notice->pla_id;
    ServerAppVer = notice->client_version;
    ServerSourceVer = notice->res_version;
    Log::Warning("RspVersionRefresh : {0}/{1}/{2}", ServerAppVer, ServerSourceVer, ServerPlatfromID);
    DispatchEvent(ON_MEET_NEW_VERSION);
}

// With bind_third_part at 0 the new name and password become the remembered account. With any
// other value the stored account stays as it is, and only the player's record takes the new flag.
void LoginService::OnRegistered(const CmdRspRegist& reply) {
    if (reply.bind_third_part == 0) {
        UserData account = SwitchedAccount(reply.login_name, reply.password, reply.type);
        account.Mail = reply.mail;
        Cookie::SetData(Cookie::USER_DATA, account);
    }
    BaseInfo()->bind_third_part = reply.bind_third_part;
    DispatchEvent(ON_REGISTER);
}

// The cookie is rewritten only when the reply names the remembered account and a known type: type
// 1 puts param into Mail, type 2 into Pwd. The event goes out in each case.
void LoginService::OnAccountChanged(const CmdRspChangeAccoutInfo& reply) {
    UserData account = RememberedAccount();
    if (account.Name != reply.login_name) {
        Log::Warning("LoginName is diffrent when get RspChangeAccoutInfo.");
    } else if (reply.type == kChangeMail || reply.type == kChangePassword) {
        (reply.type == kChangeMail ? account.Mail : account.Pwd) = reply.param;
        Cookie::SetData(Cookie::USER_DATA, account);
    }
    DispatchEvent(ON_CHANGE_PWD_OR_MAIL);
}

// Only the remembered account is switched. m_LoginInfo still holds the player who is logged in,
// until another login replaces it.
void LoginService::OnAccountChecked(const CmdRspCheckLogin& reply) {
    Cookie::SetData(Cookie::USER_DATA, SwitchedAccount(reply.login_name, reply.password, reply.type));
    DispatchEvent(ON_CHECK_LOGIN_SUCESS);
}

void LoginService::OnSourceChange([[maybe_unused]] const CmdNoticeSourceChange& notice) {
    TakeSourceChange(notice.source_change_info);
}

void LoginService::OnUnionScoreChange(const CmdNoticeUserUnionInfoChange& notice) {
    UpdateResource(ResourceEnum::UserUnionScore, notice.user_union_score);
}

// The notice carries the new total, not a difference: UpdateResource overwrites the recorded
// amount with it.
void LoginService::OnCashChange(const CmdNoticeCashChange& notice) { UpdateResource(ResourceEnum::Cash, notice.cash); }

// Any stop_flag other than 1 is ignored.
void LoginService::OnStopServer(const CmdNoticeStopServer& notice) {
    if (notice.stop_flag == 1) DispatchEvent(SERVER_DOWN);
}

// The balance is updated first, so listeners to the unlock event already find the new one in the
// record.
void LoginService::OnIconUnlocked(const CmdNoticeUnlockUserPic& reply) {
    UpdateResource(ResourceEnum::Cash, reply.cash);
    UnlockPlayerIcon(reply.pic_unlock_id);
}

void LoginService::OnIconChanged(const CmdRspChangeUserPic& reply) {
    BaseInfo()->user_pic = reply.pic_id;
    DispatchEvent(ON_USER_ICON_CHANGE, reply.pic_id);
}

// When the alliance's hook returns true, the news ends there. Otherwise, for a player with UID 42,
// a new_leader of 42 sets the flag, 43 clears it, and 0 or less leaves it unchanged.
void LoginService::OnLeaderChanged(const CmdRspChangeLeader& reply) {
    if (const auto taken = g_LeaderNewsTaken.load(); taken && taken()) return;
    if (reply.new_leader > 0) IamNewLeader = reply.new_leader == UID();
}

void LoginService::OnCityChange(const CmdRspCityChange& reply) {
    // Stricter than the check in OnSeverMsg: a reply that comes while the login steps are still
    // running, or after the status was reset, is dropped.
    if (!m_InLoginStatus) return;
    TakeSourceChange(reply.souce_change_info);
    Home()->army_info.Ensure().city_army_fight_army = reply.city_army_fight_army;
    // Leaves the docked ships alone when the info is absent or belongs to another player's
    // station.
    HandleCityShowInfo(reply.city_show_info);
    DispatchEvent(ON_ARMY_FIGHT_CHANGE, reply.city_army_fight_army);
}

// The list is a reference into the player's record and holds no id twice through this path: a
// guide confirmed again is not added again.
void LoginService::OnGuideSet(const CmdRspGuideSet& reply) {
    List<int>& steps = BaseInfo()->step_list;
    if (!steps.Contains(reply.guide_id)) steps.Add(reply.guide_id);
}

void LoginService::OnNameChanged(const CmdRspChangeUserName& reply) {
    BaseInfo()->user_name = reply.new_name;
    // Handed on before the event, so that its listeners can read the new name and the new item
    // counts together.
    if (const auto take = g_TakeItemCount.load()) take(reply.item_info);
    DispatchEvent(ON_USER_NAME_CHANGE);
}

void LoginService::OnRateStatusChanged(const CmdRspChangeRateStatus& reply) {
    BaseInfo()->rate_status = reply.rate_status;
}

// The reply brings the whole list, which replaces the old one instead of being merged into it.
void LoginService::OnInstanceSteps(const CmdRspUpdateInsStep& reply) {
    Home()->db_pve_instance.Ensure().ins_step_list = reply.ins_step_list;
}

} // namespace zen
