/*
 * Seeds that put a world into a known alliance state: an alliance to join, a membership, a war or
 * a legion with a target. Each one builds its records directly, links them into the world's
 * alliance list, and goes through the shared alliance calls for admission, storing and war. The
 * war and legion seeds need the player to be in an alliance already, so they follow the seed that
 * gives one. Ids for alliances, legions and help requests come from counters of the world rather
 * than constants, so seeds can run one after another without reusing them.
 */
#include "sandbox/features/Alliance.h"

namespace zen::sandbox {
namespace {

/// "Nova Vanguard", open to all, led by another player of the world.
void AddOpenAlliance(Player& player) {
    World& world = player.GetWorld();
    // The record goes into the world's list through a shared pointer, so the leader set further
    // down shows there too.
    const auto open = Share(DBUnionData{.union_id = NextAllianceId(world),
                                        .union_name = "Nova Vanguard",
                                        .union_nick = "NOV",
                                        .union_exp = 2500,
                                        .desc = "Everyone is welcome.",
                                        .word = 1,
                                        .union_k = player.Base().base_k,
                                        .union_score = 60000});
    open->union_icon_info = Share(
        UnionIconInfo{.color_1 = 0xFFD24A, .color_2 = 0x38D6FF, .color_3 = 0x1E3A8A, .icon_1 = 4, .icon_2 = 2012});
    Alliances(world).Add(open);
    Player founder = world.CreatePlayer();
    founder.Base().user_name = "Ada Kestrel";
    // A leader is recorded twice: as the rank of a member here, and as union_boss on the alliance
    // below. Both have to name the same player.
    AdmitToAlliance(world, *open, founder, kAllianceLeader);
    open->union_boss = founder.Uin();
    // Stored last, so that what the founder gets at the next login already includes union_boss.
    StoreAlliance(world, *open);
}

/// `alliances`: alliances to be found, and the player in none.
void SeedAlliances(Player& player, const SeedArgs&) { AddOpenAlliance(player); }

/// `alliance-war`: the player's alliance has just declared war on the alliance open to all.
void SeedAllianceWar(Player& player, const SeedArgs&) {
    const Ptr<DBUnionData> alliance = OwnAlliance(player);
    // Alliances are compared by pointer, so any alliance other than the player's own qualifies.
    // After the `alliance` seed, the open one it adds can serve as the enemy.
    const Ptr<DBUnionData> enemy =
        Alliances(player.GetWorld()).Find([&](const Ptr<DBUnionData>& other) { return other != alliance; });
    Require(bool(enemy), Result::NotFound);
    // Running the seed again during a war with this enemy changes nothing, instead of opening a
    // second war between the same two.
    if (alliance->fight_list.Any([&](const Ptr<FightInfo>& war) { return war->union_id == enemy->union_id; })) return;
    BeginAllianceWar(player, alliance, enemy);
}

/// `legion-target [members]`: the player, in an alliance, leads a legion whose target lies a little way from the
/// station. Other members of the alliance are in it too, up to that many in all (1 unless said).
void SeedLegionTarget(Player& player, const SeedArgs& args) {
    const Ptr<DBUnionData> alliance = OwnAlliance(player);
    const Position& station = *player.Base().position;
    // The target stays in the station's own k and s and moves only in x and y: a station at x 100,
    // y 50 gives a marker at x 130, y 70. The legion id comes from the same counter that the
    // `alliance` seed uses for its legion.
    const auto legion = Share(UnionGroupInfo{
        .inst_id = static_cast<int>(++player.GetWorld().Saved().Number("alliance.legion-id")),
        .create_user = player.Uin(),
        .group_name = "Night Watch",
        .user_list = {player.Uin()},
        .union_notice = "Gather at the marker.",
        .pos_list = {Share(Position{.k = station.k, .s = station.s, .x = station.x + 30, .y = station.y + 20})}});
    // The count includes the player, who is in the list from the start. With 3, the first two
    // other members of user_list join; with 1 or less, nobody does; with more than the alliance
    // has, everyone is in.
    const int64_t members = args.Count() > 0 ? args[0].Int() : 1;
    for (const Ptr<DBUnionUser>& member : alliance->user_list) {
        if (static_cast<int64_t>(legion->user_list.Count()) >= members) break;
        // The player is also in the alliance's user_list and would otherwise be entered in the
        // legion twice.
        if (member->user_id != player.Uin()) legion->user_list.Add(member->user_id);
    }
    AllianceLegions(*alliance).Add(legion);
    StoreAlliance(player.GetWorld(), *alliance);
}

/// `alliance [members] [rank]`: the player in "Star Wardens" with other players of the world (3 unless said), as
/// its leader unless another rank is given. A second alliance, open to all, is there to be found.
void SeedAlliance(Player& player, const SeedArgs& args) {
    World& world = player.GetWorld();
    // A player who already has an alliance keeps it, and the seed then adds nothing at all, not
    // even the open alliance.
    if (player.Data().union_user_info->union_id > 0) return;
    // This number leaves the player out: the default of 3 makes an alliance of four.
    const int others = args.Count() > 0 ? static_cast<int>(args[0].Int()) : 3;
    const int rank = args.Count() > 1 ? static_cast<int>(args[1].Int()) : kAllianceLeader;
    static constexpr std::string_view kNames[] = {"Rhea Calder",  "Orin Vasque", "Talia Moreau", "Kade Ishikawa",
                                                  "Nyx Halloran", "Soren Aldis", "Mira Okonjo",  "Jett Varga"};
    const auto alliance = Share(DBUnionData{.union_id = NextAllianceId(world),
                                            .union_name = "Star Wardens",
                                            .union_nick = "SWD",
                                            .union_exp = 9000,
                                            .self_desc = "Help each other and hold the line.",
                                            .desc = "A friendly alliance for active commanders.",
                                            .word = 1,
                                            .union_k = player.Base().base_k,
                                            .union_score = 125000,
                                            .mineral = 45000,
                                            .union_cash = 1500});
    // End times count in seconds from the player's present time, so the ships are due in 45
    // minutes and the item in 20.
    alliance->union_work_shop = Share(DBUnionWorkShop{
        .ship_list = {Share(UnionShipInfo{.id = 101, .num = 8})},
        .ship_build_list = {Share(UnionShipBuild{.id = 102, .end_time = player.Now() + 2700, .num = 5})},
        .item_list = {Share(UnionIteminfo{.item_info = Share(DBItemInfo{.item_id = 1, .item_num = 20})}),
                      Share(UnionIteminfo{.item_info = Share(DBItemInfo{.item_id = 2, .item_num = 10})}),
                      Share(UnionIteminfo{.item_info = Share(DBItemInfo{.item_id = 3, .item_num = 4})})},
        .item_build_info = Share(UnionItemBuild{.id = 2, .end_time = player.Now() + 1200})});
    player.Data().union_user_info->union_score = 2000;
    alliance->db_union_mission = Share(DBUnionMission{.union_mission_info = {
                                                          Share(UnionMissionInfo{.inst_id = 1, .id = 101}),
                                                          Share(UnionMissionInfo{.inst_id = 2, .id = 102}),
                                                          Share(UnionMissionInfo{.inst_id = 3, .id = 103}),
                                                      }});
    alliance->store_info = {Share(DBUnionStoreInfo{.item_info = Share(DBItemInfo{.item_id = 17, .item_num = 12})}),
                            Share(DBUnionStoreInfo{.item_info = Share(DBItemInfo{.item_id = 18, .item_num = 3})})};
    alliance->union_icon_info = Share(
        UnionIconInfo{.color_1 = 0xFFFFFF, .color_2 = 0xFFB83D, .color_3 = 0x8A1E2B, .icon_1 = 8, .icon_2 = 2001});
    Alliances(world).Add(alliance);
    // The player goes in ahead of the others, who are then admitted one by one to an alliance that
    // already has the player as a member.
    AdmitToAlliance(world, *alliance, player, rank);
    for (int i = 0; i < others; ++i) {
        Player other = world.CreatePlayer();
        // The names repeat after eight, so a ninth member is called Rhea Calder again. Members are
        // told apart by their Uin.
        other.Base().user_name = std::string(kNames[i % std::size(kNames)]);
        // Scores rise with the index, 40000, 55000, 70000, so the members differ when compared.
        other.Base().score = 40000 + 15000 * i;
        // The first newcomer leads only when the player does not, and the second is an officer
        // either way. With three others, a leading player gets a member, an officer and a member;
        // a player of rank 1 gets a leader, an officer and a member.
        AdmitToAlliance(world, *alliance, other,
                        i == 0 && rank != kAllianceLeader ? kAllianceLeader
                        : i == 1                          ? kAllianceOfficer
                                                          : kAllianceMember);
        // Each asks for help on a research of theirs that runs for a day.
        HelpRequestsOfMember(other).Add(Share(UnionHelpInfo{
            .uin = other.Uin(),
            .type = 2,
            .id = 10101,
            .max_num = 5,
            .inst = static_cast<int>(++world.Saved().Number("alliance.help-id")),
            .end_time = player.Now() + 86400,
        }));
    }
    // Looked up by rank once everyone is in, because the leader may be the player or the first
    // newcomer.
    alliance->union_boss =
        alliance->user_list.Find([](const Ptr<DBUnionUser>& m) { return m->user_level == kAllianceLeader; })->user_id;
    // A legion of the leader's, when the leader is someone else.
    if (alliance->union_boss != player.Uin()) {
        AllianceLegions(*alliance).Add(Share(UnionGroupInfo{
            .inst_id = static_cast<int>(++world.Saved().Number("alliance.legion-id")),
            .create_user = alliance->union_boss,
            .group_name = "Vanguard Wing",
            .user_list = {alliance->union_boss},
            .union_notice = "Patrols along the border. All pilots welcome.",
        }));
        StoreAlliance(world, *alliance);
    }
    // Two fights of the alliance, which the player has not read yet.
    const auto fighter = [&](int id, const char* name, uint64_t brought, uint64_t left, uint64_t destroyed) {
        // Every fighter is entered under this alliance's tag and id, so the helper suits only the
        // alliance's own side of a fight.
        return Share(UnionLogUser{.id = id,
                                  .union_nick = "SWD",
                                  .user_name = name,
                                  .union_id = alliance->union_id,
                                  .total_fight_power = brought,
                                  .left_fight_power = left,
                                  .destory_fight_power = destroyed});
    };
    const uint32_t now = static_cast<uint32_t>(player.Now());
    // The assignment replaces whatever the log held. Entries run oldest first, as the log is kept:
    // two hours ago, then ten minutes ago.
    AllianceLog(world, alliance->union_id) = {
        Share(UnionLog{.inst = 1,
                       .create_time = now - 7200,
                       .type = 102,
                       .param = {"Pirate Raiders", "Vega Drift", "0"},
                       .user = {fighter(player.Uin(), player.Base().user_name.c_str(), 30000, 12000, 9000)}}),
        Share(UnionLog{.inst = 2,
                       .create_time = now - 600,
                       .type = 101,
                       .param = {"Nova Vanguard", "Orion Reach", "1"},
                       .user = {fighter(player.Uin(), player.Base().user_name.c_str(), 42000, 40000, 18000),
                                fighter(alliance->union_boss, "Rhea Calder", 65000, 61000, 25000)}}),
    };
    // Equals the highest inst in the log above, so it has to change along with the entries.
    alliance->log_total_inst = 2;
    // Comes after the boss, the legion and the log count are set, so that members receive all of
    // them.
    StoreAlliance(world, *alliance);

    AddOpenAlliance(player);
}

} // namespace

// Ties each seed name to its function. `alliance` has to come before `alliance-war` and
// `legion-target` for a player without an alliance, while `alliances` leaves the player in none.
void AddAllianceSeeds(Rulebook& rules) {
    rules.Seed("alliance", SeedAlliance);
    rules.Seed("alliances", SeedAlliances);
    rules.Seed("alliance-war", SeedAllianceWar);
    rules.Seed("legion-target", SeedLegionTarget);
}

} // namespace zen::sandbox
