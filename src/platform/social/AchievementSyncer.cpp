/*
 * Brings the games service's achievements up to the player's record. OnStart asks a connected
 * service for its list, and the load event leads through OnLoaded to CatchUp, which reports the
 * differences. Single changes skip the list and go out through OnAchieveUpdated. The table rows
 * and the update feed are shared by all syncers, and SetAchievementSource has to run before a
 * syncer is created if that syncer is to hear changes.
 */
#include "platform/social/AchievementSyncer.h"

#include "core/LM.h"
#include "login/LoginService.h"
#include "platform/social/SocialManager.h"
#include "ui/view/ShortHint.h"

namespace zen {
namespace {

// The pointer leads into the given list, so it is valid only while that list lives unchanged. Null
// means the service does not list the id.
const ServiceAchievement* FindEntry(const List<ServiceAchievement>& service, const std::string& id) {
    for (const ServiceAchievement& entry : service) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

AchievementSyncer::TableRows g_TableRows = nullptr;
AchievementSyncer::UpdateFeed g_HearUpdates = nullptr;

} // namespace

void AchievementSyncer::SetAchievementSource(TableRows rows, UpdateFeed hearUpdates) {
    g_TableRows = rows;
    g_HearUpdates = hearUpdates;
}

double AchievementSyncer::Percentage(int num, int target) {
    constexpr double kWhole = 100;
    // Handled before the division, where 0 over 0 would give NaN. With a target of 0, a positive
    // count is 100 and a count of 0 or less is 0.
    if (target == 0) return num > 0 ? kWhole : 0;
    // 3 of 8 gives 0.375 and so 37.5, while 12 of 10 is held to 1 and gives 100. 1 of 3 gives
    // about 33.3333343, because the single-precision rounding survives the widening.
    const float part = std::clamp(static_cast<float>(num) / static_cast<float>(target), 0.0f, 1.0f);
    return static_cast<double>(part) * kWhole;
}

void AchievementSyncer::CatchUp(const List<ServiceAchievement>& service, const DBAchieveInfo& record,
                                const RowLookup& row) {
    const Ref<SocialManager> social = SocialManager::Existing();
    if (!social) return;
    for (const int id : record.complete_achieve_list) {
        const std::optional<SyncedAchievement> achievement = row(id);
        if (!achievement || achievement->GoogleAchievementID.empty()) continue;
        const ServiceAchievement* entry = FindEntry(service, achievement->GoogleAchievementID);
        // An achievement missing from the service's list is skipped, not reported.
        if (entry && !entry->completed) social->ReportAchievement(achievement->GoogleAchievementID, 100);
    }
    for (const Ptr<AchieveInfo>& progress : record.achieve_list) {
        std::optional<SyncedAchievement> achievement = row(progress->id);
        if (!achievement || achievement->GoogleAchievementID.empty()) continue;
        // The count of the record passed in replaces the row's, so the percentage matches that
        // record.
        achievement->num = progress->num;
        const ServiceAchievement* entry = FindEntry(service, achievement->GoogleAchievementID);
        const double percent = Percentage(achievement->num, achievement->param0);
        // The comparison is exact, so a percentage that was rounded differently counts as a
        // difference: 33.3333333 against 33.3333343 is reported again.
        if (entry && entry->percentCompleted != percent) {
            social->ReportAchievement(achievement->GoogleAchievementID, percent);
        }
    }
}

void AchievementSyncer::OnAchieveUpdated(const SyncedAchievement& achievement) {
    const Ref<SocialManager> social = SocialManager::Existing();
    if (!social || achievement.GoogleAchievementID.empty()) return;
    social->ReportAchievement(achievement.GoogleAchievementID, Percentage(achievement.num, achievement.param0));
}

void AchievementSyncer::OnCreate() {
    TMonoInstanceLite::OnCreate();
    if (g_HearUpdates) g_HearUpdates(*this);
    if (const Ref<SocialManager> social = SocialManager::Existing()) {
        // Listening begins here, before OnStart asks for the list, so that an answer given at once
        // is heard too.
        social->Listen(SocialManager::ON_ACHIEVEMENTS_LOAD_SUCCESS, {this, &AchievementSyncer::OnLoaded});
        social->Listen(SocialManager::ON_ACHIEVEMENTS_LOAD_FAIL, {this, &AchievementSyncer::OnLoadFailed});
    }
}

void AchievementSyncer::OnStart() {
    const Ref<SocialManager> social = SocialManager::Existing();
    // Nothing is requested while the service is not connected, but a load started elsewhere still
    // reaches OnLoaded.
    if (social && social->IsConnected()) social->LoadAchievements();
}

void AchievementSyncer::OnDestroy() {
    if (const Ref<SocialManager> social = SocialManager::Existing()) social->ClearEvents(this);
    TMonoInstanceLite::OnDestroy();
}

void AchievementSyncer::OnLoaded(const List<ServiceAchievement>& achievements) {
    const Ptr<LoginService> login = LoginService::GetInstance();
    if (!login->IsLogined()) return;
    const Ptr<DBAchieveInfo>& record = login->LoginInfo()->home_user_data->db_achieve_info;
    if (!record || !g_TableRows) return;
    CatchUp(achievements, *record, g_TableRows);
}

void AchievementSyncer::OnLoadFailed() { ShortHint::Show(LM::GetText("com@LoadAchievementFailAlert", "")); }

} // namespace zen
