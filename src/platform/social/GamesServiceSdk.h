#pragma once

#include "base/Delegate.h"
#include "base/List.h"
#include "platform/OutsideService.h"
#include "platform/social/LocalUserProfile.h"

namespace zen {

/// What the services-availability query answers: a code, or why there is none.
struct ServicesAvailability {
    enum class Fault { None, MissingClass, MissingInstance };

    /// 0 usable, 1 missing, 2 update required, 3 disabled, 9 invalid.
    int code = 0;
    Fault fault = Fault::None;
};

/// One achievement as the games service keeps it.
struct ServiceAchievement {
    std::string id;
    bool completed = false;
    /// 0 to 100.
    double percentCompleted = 0;
};

class DesktopGamesService;

/// The platform's games service, as far as the game uses it. Callbacks run on the main thread, and may run before the
/// call that asked for them returns.
class GamesServiceSdk : public OutsideService<GamesServiceSdk, DesktopGamesService> {
public:
    virtual void Activate() = 0;
    virtual void Authenticate(const Delegate<void(bool, const std::string&)>& onResult) = 0;
    virtual bool IsAuthenticated() const = 0;
    /// The signed-in player, or an empty one.
    virtual Ptr<LocalUserProfile> LocalUser() const = 0;
    virtual void SignOut() = 0;
    /// Answers with no list when it cannot.
    virtual void LoadAchievements(const Delegate<void(const List<ServiceAchievement>*)>& onLoaded) = 0;
    virtual void ReportProgress(const std::string& id, double percent, const Delegate<void(bool)>& onDone) = 0;
    virtual void ReportScore(const std::string& board, int64_t score, const Delegate<void(bool)>& onDone) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
    virtual ServicesAvailability AvailabilityCode() const = 0;
};

/// The desktop's games service: it signs in a local player whose id is random and kept with the profile, and holds
/// the achievements that it is told. Tests script its answers.
class DesktopGamesService : public GamesServiceSdk {
public:
    static constexpr std::string_view kUserName = "Pilot";

    static DesktopGamesService& Shared();

    /// A desktop has no account of a games service, so signing in fails unless a test says otherwise: a fresh profile
    /// then starts on an account of this device.
    AnswerScript SignInAnswers{ServiceAnswer::Fail};
    AnswerScript LoadAnswers;
    AnswerScript ReportAnswers;
    /// What LoadAchievements answers with.
    List<ServiceAchievement> Achievements;
    ServicesAvailability Availability;

    void Activate() override {}
    void Authenticate(const Delegate<void(bool, const std::string&)>& onResult) override;
    bool IsAuthenticated() const override { return bool(m_User); }
    Ptr<LocalUserProfile> LocalUser() const override { return m_User; }
    void SignOut() override { m_User = nullptr; }
    void LoadAchievements(const Delegate<void(const List<ServiceAchievement>*)>& onLoaded) override;
    void ReportProgress(const std::string& id, double percent, const Delegate<void(bool)>& onDone) override;
    void ReportScore(const std::string& board, int64_t score, const Delegate<void(bool)>& onDone) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;
    ServicesAvailability AvailabilityCode() const override { return Availability; }

    int LoadCount() const { return m_LoadCount; }
    int ScreensShown() const { return m_ScreensShown; }
    /// "id: percent", in order.
    const List<std::string>& Reports() const { return m_Reports; }

private:
    Ptr<LocalUserProfile> m_User;
    int m_LoadCount = 0;
    int m_ScreensShown = 0;
    List<std::string> m_Reports;
};

} // namespace zen
