#pragma once

#include "core/TMonoEventDispatcher.h"
#include "platform/social/GamesServiceSdk.h"

namespace zen {

/// Signs the player in to the platform's games service, whose player id then serves as the credential of a
/// games-service account, and keeps the service's achievements. Outcomes come as events.
class SocialManager : public TMonoEventDispatcher<SocialManager> {
public:
    static constexpr Event<> ON_CONNECT_SUCCESS = "ON_CONNECT_SUCCESS";
    /// The reason.
    static constexpr Event<std::string> ON_CONNECT_FAIL = "ON_CONNECT_FAIL";
    static constexpr Event<List<ServiceAchievement>> ON_ACHIEVEMENTS_LOAD_SUCCESS = "ON_ACHIEVEMENTS_LOAD_SUCCESS";
    static constexpr Event<> ON_ACHIEVEMENTS_LOAD_FAIL = "ON_ACHIEVEMENTS_LOAD_FAIL";

    void Connect();
    /// The flags and the player stay as they are.
    void SignOut();
    /// Asks the service once; later calls answer from the kept list.
    void LoadAchievements();
    /// `dProgress` from 0 to 100. It is kept only once the service has taken it.
    void ReportAchievement(const std::string& strID, double dProgress);
    void ReportScore(const std::string& strID, int64_t lScore);
    void ShowAchievementsUI();
    void ShowLeaderboardUI();

    zen::SocialPlatformType SocialPlatformType() const { return m_SocialPlatformType; }
    bool IsConnected() const { return m_IsConnected; }
    bool IsFailed() const { return m_IsFailed; }
    const Ptr<LocalUserProfile>& Player() const { return m_Player; }
    const std::string& UserID() const { return m_UserID; }
    const List<ServiceAchievement>& Achievements() const { return m_Achievements; }

protected:
    void OnInitialize() override;

private:
    void OnAuthenticated(bool isSuccess, const std::string& message);
    void OnConnected();
    void OnAchievementsLoaded(const List<ServiceAchievement>* achievements);

    zen::SocialPlatformType m_SocialPlatformType = zen::SocialPlatformType::Unknown;
    bool m_IsConnected = false;
    bool m_IsConnecting = false;
    bool m_IsFailed = false;
    Ptr<LocalUserProfile> m_Player;
    std::string m_UserID;
    List<ServiceAchievement> m_Achievements;
};

/// Whether the device's platform services can be used.
class PlayServicesUtil {
public:
    static constexpr std::string_view CLASS_NAME = "services availability";

    static bool IsAvailable();
};

} // namespace zen
