#pragma once

#include "base/Delegate.h"
#include "core/TMonoInstance.h"
#include "platform/social/GamesServiceSdk.h"

#include <optional>

namespace zen {

struct DBAchieveInfo;
class TEvent;

/// What the sync needs of a game achievement: its id at the games service (empty for one the service lacks), its
/// target count and the player's count.
struct SyncedAchievement {
    std::string GoogleAchievementID;
    int param0 = 0;
    int num = 0;
};

/// Keeps the games service's achievements in step with the game's: it reports each change that the game server
/// makes, and after the service's list arrives it catches up every achievement that differs. It lives in a scene.
class AchievementSyncer : public TMonoInstanceLite<AchievementSyncer> {
public:
    using RowLookup = Delegate<std::optional<SyncedAchievement>(int)>;
    using TableRows = std::optional<SyncedAchievement> (*)(int id);
    using UpdateFeed = void (*)(AchievementSyncer& syncer);

    /// The feature that keeps the game's achievements gives the sync their table rows, each with the player's last
    /// count (nothing for an id the table lacks), and makes a syncer hear each change from the game server
    /// (`OnAchieveUpdated`). Without them there is nothing to catch up and nothing to hear.
    static void SetAchievementSource(TableRows rows, UpdateFeed hearUpdates);

    /// The count over the target in single precision, held to 0..1, times 100 in double precision; 100 for a
    /// target of 0.
    static double Percentage(int num, int target);
    /// Reports what differs between the service's list and the player's record. A completed achievement is reported
    /// at 100 % unless the service has it completed; one in progress unless the service has the same percentage.
    /// `row` gives an achievement's table row with the player's last count; nothing for an id the table lacks.
    static void CatchUp(const List<ServiceAchievement>& service, const DBAchieveInfo& record, const RowLookup& row);
    /// A change from the game server.
    static void OnAchieveUpdated(const SyncedAchievement& achievement);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnLoaded(const List<ServiceAchievement>& achievements);
    void OnLoadFailed();
};

} // namespace zen
