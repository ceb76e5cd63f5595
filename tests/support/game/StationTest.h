#pragma once

#include "support/game/GameTest.h"

namespace zen {

/// A GameTest whose player is logged in with a level-2 core, and whose state is quick to set up.
class StationTest : public GameTest {
protected:
    static constexpr int kCore = 11;

    StationTest() {
        LogIn();
        Home().base_info->level = 2;
        Put(kCore, 102);
    }

    static CUserData& Home() { return *Login()->Home(); }
    static uint32_t Now() { return Login()->ServerTimeUInt32(); }

    /// A record of that row of the building table. Its instance is its position plus 1000.
    static Ptr<BuildingBaseInfo> Building(int pos, int row, int status = 0) {
        return Share(
            BuildingBaseInfo{.inst = 1000 + pos, .pos = pos, .type = row, .level = row % 100, .status = status});
    }

    /// Straight into the player's state, with no event.
    static void Put(int pos, int row, int status = 0) {
        Home().building_info->building_list.Add(Building(pos, row, status));
    }

    static void Know(int research) {
        const auto entry = Share(ReaeachClassInfo{.class_type = research / 100, .id = research});
        Home().building_info->reseach_info.Ensure().id_list.Add(entry);
    }

    /// A job that begins now.
    static Ptr<ProgressInfo> Job(int inst, ProgressType type, std::string param, uint32_t seconds) {
        return Share(
            ProgressInfo{.progress_inst = inst, .begin = Now(), .totaltime = seconds, .type = type, .param = param});
    }

    static DBUnionData& JoinAlliance() {
        DBUnionData& alliance = Login()->LoginInfo()->union_data.Ensure();
        alliance.union_id = Home().union_user_info.Ensure().union_id = 10001;
        return alliance;
    }
};

} // namespace zen
