/*
 * Connects the outside help desk with login, push messages and the badge of unread messages. A
 * login, or a push message that belongs to the desk, leads to a request for the unread count; the
 * answer is parsed, stored and announced to the listeners, the badge among them. Help screens open
 * with a JSON configuration made from the player's ids and tags. The device token is offered from
 * the fixed update until it has been registered.
 */
#include "platform/helpdesk/HelpShiftManager.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "core/DeviceInfo.h"
#include "core/LM.h"
#include "login/LoginService.h"
#include "platform/PseudoUniqueIDUtil.h"
#include "platform/app/AppStatusManager.h"
#include "platform/helpdesk/HelpDeskSdk.h"
#include "platform/links/LinkOpener.h"
#include "platform/notifications/FirebaseMessagingManager.h"
#include "platform/store/HeldCards.h"

#include <nlohmann/json.hpp>

namespace zen {
namespace {

// One second short of two days (2 x 86,400 = 172,800); the comparison includes the limit itself.
constexpr uint32_t kNewUserSeconds = 172'799;

HelpDeskSdk& Desk() { return HelpDeskSdk::Current(); }

// The first row that fits wins, so the rows must stay sorted from high to low: 100,000 points give
// "t8", 100,001 give "t9", and 0 or less falls through to "t0".
std::string SpendingTier(int points) {
    constexpr std::pair<int, const char*> kTiers[] = {
        {100'001, "t9"}, {30'000, "t8"}, {10'000, "t7"}, {3'000, "t6"}, {1'000, "t5"},
        {300, "t4"},     {100, "t3"},    {30, "t2"},     {1, "t1"},
    };
    for (const auto& [least, tier] : kTiers) {
        if (points >= least) return tier;
    }
    return "t0";
}

// Parses the ids back into an object so that the tags, and for a failed purchase the billing
// report, can be added beside them.
nlohmann::json MetaData(const List<std::string>& tags) {
    nlohmann::json data = nlohmann::json::parse(HelpShiftManager::GetMetaData());
    data["hs-tags"] = std::vector<std::string>(tags.begin(), tags.end());
    return data;
}

} // namespace

void HelpShiftManager::OnInitialize() {
    TMonoInstance::OnInitialize();
    // The desk is installed before the listeners are added, so a login or push message that
    // reaches them finds it ready.
    Desk().Install();
    m_IsInit = true;
    FirebaseMessagingManager::AddNotificationListener({this, &HelpShiftManager::OnNotificationReceived});
    LoginService::GetInstance()->AddEventListener(LoginService::ON_LOGIN_SUCCESS, {this, &HelpShiftManager::OnLogin});
}

void HelpShiftManager::OnDestroy() {
    if (m_IsInit) Desk().OnApplicationQuit();
    FirebaseMessagingManager::RemoveNotificationListener({this, &HelpShiftManager::OnNotificationReceived});
    // There may be no login service left at this point, and then there is nothing to unsubscribe
    // from.
    if (const Ptr<LoginService> login = LoginService::Existing()) {
        login->RemoveEventListener(LoginService::ON_LOGIN_SUCCESS, {this, &HelpShiftManager::OnLogin});
    }
    TMonoInstance::OnDestroy();
}

void HelpShiftManager::OnQuit() {
    if (m_IsInit) Desk().OnApplicationQuit();
    TMonoInstance::OnQuit();
}

void HelpShiftManager::OnLogin() {
    if (!m_IsInit) return;
    const Ptr<LoginService> login = LoginService::GetInstance();
    if (!login->IsLogined()) return;
    // The desk is told who the player is before it is asked for the unread count.
    Desk().Login(std::to_string(login->UID()), login->LoginInfo()->email, login->BaseInfo()->user_name);
    RequestUnreadMessagesCount();
}

void HelpShiftManager::RequestUnreadMessagesCount() {
    if (!m_IsInit) return;
    // The answer may arrive before this call returns, so nothing that must precede it may be
    // placed afterwards.
    Desk().RequestUnreadMessagesCount({this, &HelpShiftManager::didReceiveUnreadMessagesCount});
}

void HelpShiftManager::didReceiveUnreadMessagesCount(const std::string& count) {
    SetCount("DidReceiveUnreadMessagesCount : ", count);
}

void HelpShiftManager::didReceiveInAppNotificationCount(const std::string& count) {
    SetCount("ReceiveInAppNotificationCount : ", count);
}

void HelpShiftManager::SetCount(std::string_view label, const std::string& count) {
    Log::Info("{}{}", label, count);
    // Text that is not a number counts as 0, while " 3 " gives 3.
    m_NotificationCount = ParseInt(Trim(count)).value_or(0);
    List<Action> listeners;
    {
        // The list is copied under the lock and called after its release. A listener may thus add
        // or remove listeners without locking the same mutex twice, but one removed during the
        // round can still be called once more.
        const std::lock_guard guard(m_ListenerLock);
        listeners = m_OnNotificationEvent;
    }
    for (const Action& listener : listeners) listener();
}

void HelpShiftManager::AddNotificationListener(const Action& listener) {
    const std::lock_guard guard(m_ListenerLock);
    m_OnNotificationEvent.Add(listener);
}

void HelpShiftManager::RemoveNotificationListener(const Action& listener) {
    const std::lock_guard guard(m_ListenerLock);
    m_OnNotificationEvent.Remove(listener);
}

// Needs a logged-in player, since the tags after this check read the player's data; otherwise the
// list stays empty and the help screens open without tags.
List<std::string> HelpShiftManager::GetTag() {
    List<std::string> tags;
    const Ptr<LoginService> login = LoginService::Existing();
    if (!login || !login->IsLogined()) return tags;
    const DBBaseInfo& player = *login->BaseInfo();
    tags.Add(fmt::format("user-id-{}", login->UID()));
    tags.Add(fmt::format("server-{}", login->BaseK()));
    tags.Add(fmt::format("level-{}", player.level));
    if (login->HasUnion()) tags.Add(fmt::format("alliance-{}", login->UnionID()));
    if (login->ServerTimeUInt32() - player.regist_time <= kNewUserSeconds) tags.Add("new-user");
    const HeldCards cards = HeldCards::Now();
    if (cards.lifetime) tags.Add("lifetime-card");
    if (cards.month) tags.Add("month-card");
    // A player without a payment record counts as having 0 points, which gives "t0" and no "paid".
    // From 1 point on, "paid" and a tier of "t1" or higher go together.
    const Ptr<DBPay>& pay = login->Home()->pay;
    const int points = pay ? pay->normal_points : 0;
    if (points >= 1) tags.Add("paid");
    tags.Add(SpendingTier(points));
    return tags;
}

// Works without a login too: the user id is then -1, and the device ids are still there.
std::string HelpShiftManager::GetMetaData() {
    const Ptr<LoginService> login = LoginService::Existing();
    const bool isLoggedIn = login && login->IsLogined();
    return nlohmann::json{
        {"DeviceUniqueIdentifier", DeviceInfo::PublicIdentifier()},
        {"PseudoUniqueIdentifier", PseudoUniqueIDUtil::GetPseudoUID()},
        {"UserUniqueIdentifier", isLoggedIn ? login->UID() : -1},
    }
        .dump();
}

void HelpShiftManager::ShowFAQ() { Open(false, nlohmann::json{{"hs-custom-metadata", MetaData(GetTag())}}.dump()); }

void HelpShiftManager::ShowConversation() {
    Open(true, nlohmann::json{{"hs-custom-metadata", MetaData(GetTag())}}.dump());
}

// The extra tag must be added before the metadata is built, because MetaData copies the list. The
// report then goes in beside the tags, and a conversation opens with a prefilled text.
void HelpShiftManager::OnPurchaseFail(const std::string& strMessage) {
    List<std::string> tags = GetTag();
    tags.Add("BillingIssues");
    nlohmann::json metadata = MetaData(tags);
    metadata["BillingData"] = strMessage;
    Open(true, nlohmann::json{{"conversationPrefillText", LM::GetText("com@DescribeIssues")},
                              {"hs-custom-metadata", metadata}}
                   .dump());
}

void HelpShiftManager::Open(bool isConversation, const std::string& configuration) {
    if (!m_IsInit) return;
    // Set only once a screen is sure to be asked for, so a call before initialisation leaves no
    // flag behind. It precedes the opening because the desktop's desk passes its screen within
    // that very call.
    AppStatusManager::SetIgnoreOnce(true);
    isConversation ? Desk().ShowConversation(configuration) : Desk().ShowFAQs(configuration);
}

void HelpShiftManager::OnNotificationReceived(const std::map<std::string, std::string>& data, bool) {
    // Push messages without an origin, or with another one, are not the desk's and are ignored
    // here.
    const auto origin = data.find("origin");
    if (origin != data.end() && origin->second == "helpshift") HandlePushNotification(data);
}

void HelpShiftManager::HandlePushNotification(const std::map<std::string, std::string>& data) {
    if (!m_IsInit) return;
    Desk().HandlePushNotification(data);
    RequestUnreadMessagesCount();
}

// Tried again at each fixed update, because the login and the token may come late and in either
// order. Once a token is handed over, the flag ends the attempts for this object, even if another
// player logs in.
void HelpShiftManager::OnFixedUpdate() {
    if (!m_IsInit || m_DidRegisterDeviceToken || !FirebaseMessagingManager::Available()) return;
    const Ptr<LoginService> login = LoginService::Existing();
    if (!login || !login->IsLogined()) return;
    const std::string token = FirebaseMessagingManager::RegistrationID();
    if (token.empty()) return;
    // The token is a credential, so the log mentions only the step.
    Log::Info("HelpShiftManager - registerDeviceToken ");
    Desk().RegisterDeviceToken(token);
    m_DidRegisterDeviceToken = true;
}

void HelpShiftNumPanel::OnStart() {
    const Ref<HelpShiftManager> helpDesk = HelpShiftManager::Existing();
    if (!helpDesk) return;
    helpDesk->AddNotificationListener({this, &HelpShiftNumPanel::Refresh});
    // The count may have arrived before this panel started, so it is shown at once rather than at
    // the next report.
    Refresh();
}

void HelpShiftNumPanel::OnDestroy() {
    if (const Ref<HelpShiftManager> helpDesk = HelpShiftManager::Existing()) {
        // Names the same object and method as OnStart did, which is how the entry is found.
        helpDesk->RemoveNotificationListener({this, &HelpShiftNumPanel::Refresh});
    }
    NumPanel::OnDestroy();
}

void HelpShiftNumPanel::Refresh() {
    if (const Ref<HelpShiftManager> helpDesk = HelpShiftManager::Existing()) SetValue(helpDesk->NotificationCount());
}

std::string SendEmailUtil::Address(const std::string& strSendTo, const std::string& strSubject,
                                   const std::string& strBody) {
    // Encoding keeps an "&" in the subject or body from starting a new field. The recipient goes
    // in as given, so one that contains a space makes LinkOpener refuse the whole address.
    return fmt::format("mailto:{}?subject={}&body={}", strSendTo, PercentEncode(strSubject), PercentEncode(strBody));
}

bool SendEmailUtil::Send(const std::string& strSendTo, const std::string& strSubject, const std::string& strBody) {
    return LinkOpener::Open(Address(strSendTo, strSubject, strBody));
}

} // namespace zen
