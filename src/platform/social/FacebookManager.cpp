/*
 * Starts the social network's library, logs the player in, and forwards shares and app events. The
 * start runs shortly after OnInitialize under a time limit; a Connect that comes earlier is
 * remembered and taken up by OnInitComplete, or answered with a failure. Login results go out as
 * ON_CONNECT_SUCCESS, ON_CONNECT_CANCEL or ON_CONNECT_FAIL. FacebookUser confirms the account with
 * a query of its own and loads the picture on demand. FBIniter can start the library
 * independently, from a node that outlives scenes.
 */
#include "platform/social/FacebookManager.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "engine/render/Picture.h"
#include "platform/PlatformConfig.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/social/SocialNetworkSdk.h"

#include <nlohmann/json.hpp>

namespace zen {
namespace {

SocialNetworkSdk& Sdk() { return SocialNetworkSdk::Current(); }

void Report(std::string_view name, const AnalyticsParams& params = {}) { SendAnalyticsEvent(name, params); }

void ReportLoginOutcome(bool isLoggedIn, std::string_view error) {
    // Without an analytics manager the outcome is simply not recorded; the login goes on.
    if (const Ref<AnalyticsManager> analytics = AnalyticsManager::Existing()) {
        analytics->CustomEvent("social_authenticate_received", isLoggedIn, error);
    }
}

// This start bypasses OnInitComplete, so it changes neither m_IsInit nor m_InitFailure. If it
// finishes before BeginFacebookInitialize runs, that method takes its branch for a library already
// started.
void InitAndActivate() {
    Sdk().Init([] { Sdk().ActivateApp(); }, nullptr);
}

} // namespace

const List<std::string> FacebookManager::PERMISSIONS = {"public_profile", "email"};

std::string FacebookManager::SHARE_RUL() { return PlatformConfig::GetInstance()->SocialHomePage; }

void FacebookManager::OnInitialize() {
    TMonoEventDispatcher::OnInitialize();
    CallLater(0.01f, &FacebookManager::BeginFacebookInitialize);
}

void FacebookManager::BeginFacebookInitialize() {
    // A new attempt forgets the last failure, so a Connect during it waits instead of failing at
    // once.
    m_InitFailure.clear();
    if (Sdk().IsInitialized()) {
        Log::Info("FacebookManager -  Already Initialize.");
        m_IsInit = true;
        Sdk().ActivateApp();
        return;
    }
    Log::Info("FacebookManager -  Start Initialize.");
    // Armed before Init, because the library may complete from inside that call. Armed afterwards,
    // the time limit would have missed its cancellation and would later report a failure.
    Reschedule(TIME_OUT, &FacebookManager::OnInitTimeOut);
    Sdk().Init({this, &FacebookManager::OnInitComplete},
               [](bool isShown) { Log::Info("FacebookManager - the game is {}", isShown ? "shown" : "hidden"); });
}

void FacebookManager::OnInitComplete() {
    CancelCall(&FacebookManager::OnInitTimeOut);
    // Being called back does not prove success, so the library's own state decides.
    if (!Sdk().IsInitialized()) {
        Log::Error("FacebookManager - the social network's library did not start");
        m_IsInit = false;
        m_InitFailure = "Initialize Failed.";
        // The event goes out only if a login is waiting. Otherwise m_InitFailure keeps the reason
        // for the next Connect.
        if (m_ConnectAfterInit) DispatchEvent(ON_CONNECT_FAIL, std::string("Initialize Failed."));
        return;
    }
    Sdk().ActivateApp();
    Log::Info("FacebookManager - Initialized.");
    // Has to be set before the Connect below, which would otherwise only queue itself again.
    m_IsInit = true;
    Sdk().FetchDeferredAppLink({this, &FacebookManager::OnDeferredAppLink});
    if (m_ConnectAfterInit) Connect();
}

// A completion that arrives after this is still accepted: OnInitComplete then sets m_IsInit and
// resumes a waiting Connect.
void FacebookManager::OnInitTimeOut() {
    Log::Error("TimeOut to Initialize the Facebook SDK");
    m_IsInit = false;
    m_InitFailure = "Initialize TimeOut.";
    if (m_ConnectAfterInit) DispatchEvent(ON_CONNECT_FAIL, std::string("Initialize TimeOut."));
}

// Before the start has succeeded, the wish to connect is only noted. After that, a call begins a
// login, is absorbed by one already running, or repeats the success event for a player already
// connected.
void FacebookManager::Connect() {
    if (!m_IsInit) {
        m_ConnectAfterInit = true;
        // Once the start has failed nothing more will come of it, so the login fails now rather than never.
        if (!m_InitFailure.empty()) DispatchEvent(ON_CONNECT_FAIL, m_InitFailure);
        return;
    }
    Log::Info("Facebook Connect.");
    // The event that ends the running login answers this call as well.
    if (m_IsConnecting) return;
    if (m_IsConnected) return OnConnected();
    m_IsConnecting = true;
    Report("facebook_authenticate");
    // Armed before the request for the same reason as at the start: the result may come from
    // inside the call and must find the timer to cancel.
    Reschedule(TIME_OUT, &FacebookManager::OnLoginTimeOut);
    Sdk().LogInWithReadPermissions(PERMISSIONS, {this, &FacebookManager::OnLoginResult});
}

void FacebookManager::OnLoginResult(const SocialLoginResult& result) {
    CancelCall(&FacebookManager::OnLoginTimeOut);
    // The library's login state decides, not the result. A result that carries an error still
    // counts as success if the library says the player is logged in.
    const bool isLoggedIn = Sdk().IsLoggedIn();
    Log::Info("Facebook login: logged in {}, error \"{}\"", isLoggedIn, result.error);
    ReportLoginOutcome(isLoggedIn, result.error);
    m_IsConnected = isLoggedIn;
    m_IsConnecting = false;
    if (isLoggedIn) {
        const SocialAccessToken token = Sdk().CurrentAccessToken();
        // Created before OnConnected, which logs the player's id.
        m_Player = New<FacebookUser>(token.userId, token.token);
        // The outcome of this check is only logged; the success event below does not wait for it.
        m_Player->Authenticate([](bool isAuthenticated, const std::string&) {
            Log::Info("FacebookUser - authenticated: {}", isAuthenticated);
        });
        return OnConnected();
    }
    // Cancelling is told apart from failing, so listeners can treat a player's own choice
    // differently from an error.
    if (result.isCancelled) return DispatchEvent(ON_CONNECT_CANCEL);
    DispatchEvent(ON_CONNECT_FAIL, result.error);
}

void FacebookManager::OnLoginTimeOut() {
    Log::Warning("Facebook login timed out");
    ReportLoginOutcome(false, "Timeout");
    m_IsConnected = false;
    // Cleared so that the player can try again; while it is set, Connect returns without doing
    // anything.
    m_IsConnecting = false;
    DispatchEvent(ON_CONNECT_FAIL, std::string("Timeout"));
}

void FacebookManager::OnConnected() {
    Log::Info("Facebook Connected {}", m_Player ? m_Player->id() : "");
    DispatchEvent(ON_CONNECT_SUCCESS);
}

void FacebookManager::OnDeferredAppLink(const std::string& link) {
    if (link.empty()) return;
    m_ReceivedDeferredLink = link;
    Log::Info("Facebook deferred app link {}", link);
    if (!Contains(link, "?")) return;
    List<std::string> pieces;
    // "page?a=1&b=2" is split at "?" and then at "&" into "page", "a=1" and "b=2". The loop below
    // starts at 1 to leave out the page, and the parameters are kept as undivided "name=value"
    // texts.
    for (const std::string& part : Split(link, '?')) pieces.AddRange(Split(part, '&'));
    for (int i = 1; i < pieces.Count(); ++i) m_ReceivedParamList.Add(pieces[i]);
}

void FacebookManager::SignOut() {
    RequireInit();
    if (m_IsConnected) Sdk().LogOut();
}

void FacebookManager::ShareLink(const std::string& strContentTitle, const std::string& strContentDescription,
                                const std::string& pPhotoURL) {
    RequireInit();
    const std::string sharePage = PlatformConfig::GetInstance()->SharePageURL();
    // Without a configured share page the link falls back to the social home page.
    Sdk().ShareLink(sharePage.empty() ? SHARE_RUL() : sharePage, strContentTitle, strContentDescription, pPhotoURL,
                    [](const SocialShareResult& result) {
                        // The outcome goes only to the log; no event tells the caller how the
                        // share ended.
                        if (result.isCancelled || !result.error.empty()) {
                            return Log::Warning("ShareLink Error: {}", result.isCancelled ? "cancelled" : result.error);
                        }
                        Log::Info("{}", result.postId.empty() ? "ShareLink success!" : result.postId);
                    });
}

void FacebookManager::OnPause(bool paused) {
    TMonoEventDispatcher::OnPause(paused);
    if (paused) return;
    // Each return to the foreground is announced to the library. If it is not running yet, the
    // resume starts it instead.
    if (Sdk().IsInitialized()) return Sdk().ActivateApp();
    InitAndActivate();
}

std::string FacebookUser::imageUri() const {
    return PlatformConfig::GetInstance()->SocialGraphUrl + m_Id + "/picture?type=large";
}

// Returns what has arrived so far, which is null until the picture is loaded. The first call
// starts the loading, so a caller has to ask again later. The flag limits this to one request per
// user object.
Ptr<Picture> FacebookUser::image() {
    if (!m_ImageRequested) {
        m_ImageRequested = true;
        Sdk().LoadPicture(imageUri(), {this, [this](const Ptr<Picture>& picture) { m_Image = picture; }});
    }
    return m_Image;
}

void FacebookUser::Authenticate(const Delegate<void(bool)>& callback) {
    // Captured by value, because the answer can come after the caller's reference has ended.
    Authenticate([callback](bool isAuthenticated, const std::string&) { callback(isAuthenticated); });
}

void FacebookUser::Authenticate(const AuthenticateCallback& callback) {
    m_AuthenticateCallback = callback;
    // When the id, the token or the login is missing, the callback gets false before this method
    // returns. Otherwise the answer comes through OnMeAnswered.
    if (m_Id.empty() || accessToken.empty() || !Sdk().IsInitialized() || !Sdk().IsLoggedIn()) {
        return callback(false, "Facebook not initialized or loggedIn!");
    }
    Sdk().GraphGet("/me?fields=id,name", {this, &FacebookUser::OnMeAnswered});
}

void FacebookUser::OnMeAnswered(const SocialGraphResult& result) {
    // After a success, further answers leave the name and state alone.
    if (m_Authenticated) return;
    if (result.isCancelled || !result.error.empty()) {
        const std::string error = result.isCancelled ? "cancelled" : result.error;
        Log::Warning("FacebookUser - Authenticate Error : {}", error);
        return m_AuthenticateCallback(false, error);
    }
    if (result.rawResult.empty()) return;
    Log::Info("FacebookUser - Authenticated : {}", result.rawResult);
    // With exceptions turned off, malformed text yields a discarded value, which the is_object
    // test then rejects.
    const nlohmann::json answer = nlohmann::json::parse(result.rawResult, nullptr, false);
    if (!answer.is_object()) return;
    const std::string id = answer.value("id", "");
    // The account that answers must be the one the token was issued for; otherwise the user stays
    // unauthenticated.
    if (id != m_Id) return;
    m_UserName = answer.value("name", "");
    m_Authenticated = true;
    m_AuthenticateCallback(true, result.rawResult);
}

namespace {

// Events raised before the library has started are dropped, not queued. Each one carries the value
// 1.0 besides its parameters.
void LogAppEvent(const std::string& name, const AnalyticsParams& params) {
    if (Sdk().IsInitialized()) Sdk().LogAppEvent(name, 1.0, params);
}

} // namespace

void FacebookManager::LogCompletedTutorial(int nID) {
    LogAppEvent("fb_mobile_tutorial_completion", {{"fb_content_id", nID}});
}

void FacebookManager::LogAchievedLevel(int nID) { LogAppEvent("fb_mobile_level_achieved", {{"fb_content_id", nID}}); }

void FacebookManager::LogInitiatedCheckout(int nID) {
    LogAppEvent("fb_mobile_initiated_checkout", {{"fb_content_id", nID}});
}

void FacebookManager::LogSpentCredits(const AnalyticsParams& pData) { LogAppEvent("fb_mobile_spent_credits", pData); }

void FacebookManager::LogCompletedRegistration(const std::string& strType) {
    LogAppEvent("fb_mobile_complete_registration", {{"fb_content_type", strType}});
}

void FacebookManager::LogPurchaseCancel(const std::string& strMessage) {
    LogAppEvent("fb_mobile_purchase_cancelled", {{"fb_description", strMessage}});
}

void FacebookManager::LogJoinAlliance(bool bIsFirstTime) {
    // The flag travels as the number 1 or 0, not as a boolean.
    LogAppEvent("fb_mobile_join_alliance", {{"fb_is_first_time", bIsFirstTime ? 1 : 0}});
}

void FacebookManager::LogPurchaseEvent(const PurchasedProduct& pProduct) {
    // Purchases use a library call of their own instead of LogAppEvent, so they need their own
    // check that it has started.
    if (!Sdk().IsInitialized()) return;
    Sdk().LogPurchase(static_cast<float>(pProduct.localizedPrice), pProduct.isoCurrencyCode,
                      {{"fb_product_id", pProduct.id}});
}

void FBIniter::create() {
    // The instance check covers the time in which the library is still starting, when a second
    // call would otherwise add another node.
    if (instance || SocialNetworkSdk::Current().IsInitialized()) return;
    Node::Create("FBIniter")->AddComponent<FBIniter>();
}

void FBIniter::OnCreate() {
    instance = this;
    // Keeps OnPause arriving after the scene that created the node has gone.
    GetNode()->KeepAcrossScenes();
}

void FBIniter::OnStart() {
    Log::Info("start init fb in fbIniter");
    if (Sdk().IsInitialized()) return Sdk().ActivateApp();
    InitAndActivate();
}

void FBIniter::OnPause(bool paused) {
    // A resume repeats the start: it activates a running library, or tries again if the earlier
    // attempt has not succeeded.
    if (!paused) OnStart();
}

} // namespace zen
