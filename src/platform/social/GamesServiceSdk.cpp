/*
 * Plays the games service on a desktop, with answers drawn from scripts. Each scripted call takes
 * the next answer; Silent means that its callback is never run, and the other answers run it
 * before the call returns. A successful sign-in sets the user that the sign-in state is read from
 * until SignOut. Reported progress is written into the same list that LoadAchievements hands out,
 * so a later load shows it.
 */
#include "platform/social/GamesServiceSdk.h"

#include "core/DeviceInfo.h"
#include "core/Singletons.h"
#include "engine/render/Picture.h"

namespace zen {
namespace {

class DesktopPlayer : public LocalUserProfile {
public:
    explicit DesktopPlayer(std::string id) : m_Id(std::move(id)) {}
    const std::string& id() const override { return m_Id; }
    const std::string& userName() const override { return m_Name; }
    bool authenticated() const override { return true; }
    Ptr<Picture> image() override { return nullptr; }

private:
    std::string m_Id;
    std::string m_Name{DesktopGamesService::kUserName};
};

} // namespace

DesktopGamesService& DesktopGamesService::Shared() {
    return ServiceSlot<GamesServiceSdk, DesktopGamesService>::StandIn();
}

void DesktopGamesService::Authenticate(const Delegate<void(bool, const std::string&)>& onResult) {
    switch (SignInAnswers.Next()) {
    case ServiceAnswer::Silent: return;
    case ServiceAnswer::Cancel: return onResult(false, "Sign-in cancelled.");
    case ServiceAnswer::Fail: return onResult(false, "Sign-in failed.");
    case ServiceAnswer::Succeed:
        // Set before the callback runs, because SocialManager reads LocalUser() from inside it.
        m_User = New<DesktopPlayer>(DeviceInfo::StoredIdentifier("games service player id"));
        return onResult(true, "");
    }
}

void DesktopGamesService::LoadAchievements(const Delegate<void(const List<ServiceAchievement>*)>& onLoaded) {
    ++m_LoadCount;
    switch (LoadAnswers.Next()) {
    case ServiceAnswer::Silent: return;
    case ServiceAnswer::Cancel:
    case ServiceAnswer::Fail: return onLoaded(nullptr);
    // Points at the live list, not a copy: a receiver that wants to keep the achievements must
    // copy them, as SocialManager does.
    case ServiceAnswer::Succeed: return onLoaded(&Achievements);
    }
}

void DesktopGamesService::ReportProgress(const std::string& id, double percent, const Delegate<void(bool)>& onDone) {
    // Progress and scores share one script, so the order of the calls decides which of them gets
    // which answer.
    const ServiceAnswer answer = ReportAnswers.Next();
    if (answer == ServiceAnswer::Silent) return;
    const bool isDone = answer == ServiceAnswer::Succeed;
    if (isDone) {
        m_Reports.Add(fmt::format("{}: {}", id, percent));
        for (ServiceAchievement& achievement : Achievements) {
            if (achievement.id != id) continue;
            achievement.percentCompleted = percent;
            // Worked out again on each report: 99.5 leaves the achievement open, 100 completes it.
            // An id that is not in the list is still recorded above, but adds no achievement.
            achievement.completed = percent >= 100;
        }
    }
    onDone(isDone);
}

void DesktopGamesService::ReportScore(const std::string& board, int64_t score, const Delegate<void(bool)>& onDone) {
    const ServiceAnswer answer = ReportAnswers.Next();
    if (answer == ServiceAnswer::Silent) return;
    if (answer == ServiceAnswer::Succeed) m_Reports.Add(fmt::format("{}: {}", board, score));
    onDone(answer == ServiceAnswer::Succeed);
}

void DesktopGamesService::ShowAchievementsUI() {
    ++m_ScreensShown;
    PassAnOutsideScreen();
}

void DesktopGamesService::ShowLeaderboardUI() {
    ++m_ScreensShown;
    PassAnOutsideScreen();
}

} // namespace zen
