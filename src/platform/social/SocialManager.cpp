/*
 * Runs the player's sign-in to the games service and keeps a copy of the service's achievements.
 * Connect asks the service, OnAuthenticated settles the flags, and OnConnected takes over the
 * player and announces the outcome as an event. Loading achievements needs the player from that
 * sign-in, and later progress reports update the loaded copy. The service may answer before a call
 * to it returns, so state is set before asking. PlayServicesUtil stands apart and only judges the
 * availability code.
 */
#include "platform/social/SocialManager.h"

#include "base/Log.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/social/AchievementSyncer.h"

namespace zen {
namespace {

// Looked up at each use instead of being kept, so calls go to whichever service is current.
GamesServiceSdk& Service() { return GamesServiceSdk::Current(); }

// Sends an analytics event if the manager already exists and drops it otherwise; reporting does
// not create the manager. An event without values takes the call that has no value arguments.
template <class... Values>
void Report(std::string_view name, const Values&... values) {
    const Ref<AnalyticsManager> analytics = AnalyticsManager::Existing();
    if (!analytics) return;
    if constexpr (sizeof...(Values) == 0) {
        analytics->CustomEvent(name);
    } else {
        analytics->CustomEvent(name, values...);
    }
}

} // namespace

void SocialManager::OnInitialize() {
    TMonoEventDispatcher::OnInitialize();
    m_SocialPlatformType = zen::SocialPlatformType::GooglePlay;
    Service().Activate();
    m_IsInit = true;
    // The sync keeps the service's achievements in step from now on.
    AchievementSyncer::GetInstance();
}

void SocialManager::Connect() {
    RequireInit();
    Log::Info("SocialManager Connect.");
    // A second call during a sign-in adds no request; its caller hears the outcome through the
    // event of the first.
    if (m_IsConnecting) return;
    // The service is not asked again, but the caller still gets an event. OnConnected reads the
    // player afresh, so this path can also end in ON_CONNECT_FAIL.
    if (m_IsConnected) return OnConnected();
    // Must come before Authenticate: the answer may arrive inside that call, and setting the flag
    // afterwards would leave it up and block each later Connect.
    m_IsConnecting = true;
    Report("social_authenticate");
    Service().Authenticate({this, &SocialManager::OnAuthenticated});
}

void SocialManager::OnAuthenticated(bool isSuccess, const std::string& message) {
    Log::Info("SocialManager - signed in: {} {}", isSuccess, message);
    Report("social_authenticate_received", isSuccess, message);
    m_IsConnected = isSuccess;
    // Lowered before any event goes out, so a listener that calls Connect again on failure starts
    // a new attempt.
    m_IsConnecting = false;
    m_IsFailed = !isSuccess;
    if (!isSuccess) return DispatchEvent(ON_CONNECT_FAIL, message);
    const Ptr<LocalUserProfile> user = Service().LocalUser();
    Report("authenticate_received", true, user ? user->id() : std::string());
    OnConnected();
}

void SocialManager::OnConnected() {
    Log::Info("Player Connected");
    m_Player = Service().LocalUser();
    m_UserID = m_Player ? m_Player->id() : std::string();
    // The id is the account's credential, so a sign-in without one counts as failed. The connected
    // flag may already be up from OnAuthenticated and has to be taken back here.
    if (m_UserID.empty()) {
        m_IsConnected = false;
        m_IsConnecting = false;
        m_IsFailed = true;
        return DispatchEvent(ON_CONNECT_FAIL, std::string("Player id is abnormal."));
    }
    Log::Info("{} ({})", m_Player->userName(), m_UserID);
    DispatchEvent(ON_CONNECT_SUCCESS);
}

void SocialManager::SignOut() {
    RequireInit();
    if (Service().IsAuthenticated()) Service().SignOut();
}

void SocialManager::LoadAchievements() {
    RequireInit();
    Log::Info("Loading Achievements Data...");
    if (!m_Achievements.Empty()) return DispatchEvent(ON_ACHIEVEMENTS_LOAD_SUCCESS, m_Achievements);
    // Without a signed-in player nothing is asked and no event is sent.
    if (m_Player && Service().IsAuthenticated()) {
        Service().LoadAchievements({this, &SocialManager::OnAchievementsLoaded});
    }
}

void SocialManager::OnAchievementsLoaded(const List<ServiceAchievement>* achievements) {
    // An empty list counts as a failure and is not kept. That lets LoadAchievements read an empty
    // m_Achievements as "not loaded yet" and ask again.
    if (!achievements || achievements->Empty()) return DispatchEvent(ON_ACHIEVEMENTS_LOAD_FAIL);
    m_Achievements = *achievements;
    DispatchEvent(ON_ACHIEVEMENTS_LOAD_SUCCESS, m_Achievements);
}

void SocialManager::ReportAchievement(const std::string& strID, double dProgress) {
    RequireInit();
    // The id and progress are captured by value, since the answer may come after the caller's
    // string is gone. A refused report leaves the kept list as it was, and so does an id that is
    // not in it.
    Service().ReportProgress(strID, dProgress, {this, [this, strID, dProgress](bool isDone) {
                                                    Log::Info("SocialManager - achievement {} at {}: {}", strID,
                                                              dProgress, isDone ? "reported" : "not taken");
                                                    if (!isDone) return;
                                                    for (ServiceAchievement& achievement : m_Achievements) {
                                                        if (achievement.id != strID) continue;
                                                        achievement.percentCompleted = dProgress;
                                                        break;
                                                    }
                                                }});
}

void SocialManager::ReportScore(const std::string& strID, int64_t lScore) {
    RequireInit();
    // Needs nothing from the manager: scores are not kept here, and the outcome is only logged.
    Service().ReportScore(strID, lScore, [strID, lScore](bool isDone) {
        Log::Info("SocialManager - score {} on {}: {}", lScore, strID, isDone ? "reported" : "not taken");
    });
}

void SocialManager::ShowAchievementsUI() {
    RequireInit();
    Log::Info("Showing Achievements UI");
    Service().ShowAchievementsUI();
}

void SocialManager::ShowLeaderboardUI() {
    RequireInit();
    Log::Info("Showing Leaderboard UI");
    Service().ShowLeaderboardUI();
}

bool PlayServicesUtil::IsAvailable() {
    using Fault = ServicesAvailability::Fault;
    const ServicesAvailability answer = GamesServiceSdk::Current().AvailabilityCode();
    // With a fault there is no code to judge, so the fault's name is reported in its place and the
    // answer is no.
    if (answer.fault != Fault::None) {
        Report("GoogleApiAvailability",
               std::string(answer.fault == Fault::MissingClass ? "missing_class" : "missing_instances"));
        return false;
    }
    Report("GoogleApiAvailability", std::to_string(answer.code));
    constexpr int kMissing = 1;
    constexpr int kDisabled = 3;
    constexpr int kInvalid = 9;
    // Only the listed codes rule the services out. So 0 and 2 (update required) both pass, as
    // would a code not known here, while 1, 3 and 9 do not.
    const bool isAvailable = answer.code != kMissing && answer.code != kDisabled && answer.code != kInvalid;
    if (isAvailable) {
        Log::Info("PlayServicesUtil - isGooglePlayServicesAvailable : {}", answer.code);
    } else {
        Log::Error("PlayServicesUtil - isGooglePlayServicesAvailable : {}", answer.code);
    }
    return isAvailable;
}

} // namespace zen
