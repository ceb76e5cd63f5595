/*
 * Grants awards on the sandbox server and checks three figures against each other: the server's
 * own state, the one that the notice gives the client and the one that still holds after a new
 * login. A table of cases carries a reader for the first two, and one loop runs them all, with a
 * new player for each. The other tests cover alliance awards for a player without an alliance, and
 * the experience of an exploration find, which goes to the captain if there is one and to the
 * player if not.
 */
#include "sandbox/features/Alliance.h"
#include "support/game/SandboxPlayer.h"

#include <gmock/gmock.h>

namespace zen::sandbox {
namespace {

constexpr int kSpeedUpItem = 18;
/// An energy boost of eight hours, running buff 1.
constexpr int kEnergyBoostItem = 201;
constexpr int kEnergyBoost = 1;
constexpr int kCorvettePlan = 1;

// Gives the record in the server's world itself, so later changes show through it. The look-up is
// not checked, so the player must be in an alliance.
DBUnionData& AllianceOf(const SandboxPlayer& me) {
    return *Alliances(me.GetWorld()).FindBy(&DBUnionData::union_id, me.Data().union_user_info->union_id);
}

// A plan with no stack counts as 0, so differences work even when the award brings the first ships
// of its kind.
int64_t Docked(const List<Ptr<ArmyDesc>>& dock, int plan) {
    const Ptr<ArmyDesc> stack = dock.FindBy(&ArmyDesc::soldier_type, plan);
    return stack ? stack->soldier_num : 0;
}

// A buff that is not held counts as 0. In the award table the whole end time is therefore the
// amount moved.
int64_t BuffEnd(const List<Ptr<ItemBuff>>& buffs, int buff) {
    const Ptr<ItemBuff> held = buffs.FindBy(&ItemBuff::buff_id, buff);
    return held ? held->end_time : 0;
}

/// What an award moves on the server, and the figure of it that the notice after it gives the client.
struct AwardCase {
    std::string name;
    AwardInfo award;
    // Reads the server's own figure. It is called before the award, after it and after the new
    // login, so it must not change anything.
    std::function<int64_t(const SandboxPlayer&)> held;
    int64_t moved;
    /// Empty where the client keeps no figure of its own: it only shows the award.
    std::function<std::optional<int64_t>(const SandboxPlayer&)> told;
};

TEST(SandboxAwards, EachKindMovesWhatTheClientIsShownAndTellsTheClient) {
    const std::vector<AwardCase> cases = {
        {"player experience",
         {.type = AwardType::AWARD_EXP, .param = 120},
         [](const SandboxPlayer& me) { return static_cast<int64_t>(me.Base().xp); },
         120,
         nullptr},
        {"VIP points",
         {.type = AwardType::AWARD_VIP, .param = 3},
         [](const SandboxPlayer& me) { return int64_t{me.Base().vip}; },
         3,
         nullptr},
        {"an alliance's gift into the bag",
         {.type = AwardType::AWARD_UNION, .id = kSpeedUpItem, .param = 2},
         [](const SandboxPlayer& me) { return int64_t{me.ItemCount(kSpeedUpItem)}; },
         2,
         [](const SandboxPlayer& me) -> std::optional<int64_t> {
             // The notice carries only what was added, as a plain item award and no longer as an
             // alliance's gift. The client's total is therefore rebuilt: the count now, less the 2
             // expected, plus what the notice says. It matches the server only if the notice says
             // 2.
             const auto notice = me.Received<CmdNoticeChangeAward>();
             if (!notice || notice->award_info.Count() != 1) return std::nullopt;
             const AwardInfo& item = *notice->award_info.First();
             // No value is returned for a wrong kind or item, and that makes the comparison in the
             // loop fail instead of passing by chance.
             if (item.type != AwardType::AWARD_ITEM || item.id != kSpeedUpItem) return std::nullopt;
             return me.ItemCount(kSpeedUpItem) - 2 + item.param;
         }},
        {"alliance experience",
         {.type = AwardType::AWARD_UEXP, .param = 500},
         [](const SandboxPlayer& me) { return static_cast<int64_t>(AllianceOf(me).union_exp); },
         500,
         [](const SandboxPlayer& me) -> std::optional<int64_t> {
             const auto notice = me.Received<CmdRspNoticeUnionScoreChange>();
             return notice ? std::optional(static_cast<int64_t>(notice->union_exp)) : std::nullopt;
         }},
        {"alliance crystal",
         {.type = AwardType::AWARD_UNION_RES, .id = 3, .param = 1000},
         [](const SandboxPlayer& me) { return static_cast<int64_t>(AllianceOf(me).crystal); },
         1000,
         [](const SandboxPlayer& me) -> std::optional<int64_t> {
             // This notice holds the alliance's new total and not the gain, so it can be compared
             // with the server's figure directly.
             const auto notice = me.Received<CmdRspNoticeUnionSourceChange>();
             if (!notice || !notice->source_change_info) return std::nullopt;
             return static_cast<int64_t>(notice->source_change_info->crystal);
         }},
        {"ships into the dock",
         {.type = AwardType::AWARD_SHIP, .id = kCorvettePlan, .param = 3},
         [](const SandboxPlayer& me) { return Docked(me.Data().army_info->army, kCorvettePlan); },
         3,
         [](const SandboxPlayer& me) -> std::optional<int64_t> {
             const auto notice = me.Received<CmdRspCityChange>();
             if (!notice || !notice->city_show_info) return std::nullopt;
             return Docked(notice->city_show_info->army, kCorvettePlan);
         }},
        {"a buff, started at once",
         {.type = AwardType::AWARD_BUFFER, .id = kEnergyBoostItem, .param = 1},
         [](const SandboxPlayer& me) { return BuffEnd(me.Data().buff_info->item_buff, kEnergyBoost); },
         SandboxPlayer::kStartTime + Table::Named("items_c").At(kEnergyBoostItem)["item_duration"].Int(),
         [](const SandboxPlayer& me) -> std::optional<int64_t> {
             const auto notice = me.Received<CmdRspNoticeBuffChange>();
             return notice ? std::optional(BuffEnd(notice->item_buff, kEnergyBoost)) : std::nullopt;
         }},
    };
    for (const AwardCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new player for each case, so that no award adds to another. The alliance is needed by
        // the cases that read its record.
        SandboxPlayer me({"alliance", "ships 1 2 2"});
        const int64_t before = c.held(me);
        me.Grant({Share(AwardInfo(c.award))});
        // The clock stays where it is. The buff case depends on that, because its expected end
        // counts from kStartTime.
        me.Pass(0);
        const int64_t after = c.held(me);
        EXPECT_EQ(after - before, c.moved);
        // The cases given nullptr have no figure on the client to compare and skip this check.
        if (c.told) {
            EXPECT_EQ(c.told(me), std::optional(after)) << "the client's figure after the notice";
        }
        // The new state is the one that the next login hands the client.
        const Ptr<CmdRspLogin> login = me.LogIn();
        ASSERT_TRUE(login);
        EXPECT_EQ(c.held(me), after);
    }
}

TEST(SandboxAwards, AllianceAwardsWithoutAnAllianceChangeNothing) {
    SandboxPlayer me;
    me.Grant({Share(AwardInfo{.type = AwardType::AWARD_UEXP, .param = 500}),
              Share(AwardInfo{.type = AwardType::AWARD_UNION_RES, .id = 1, .param = 500})});
    me.Pass(0);
    // The awards are dropped without a word. A notice here would give the client a figure for an
    // alliance that it does not have.
    EXPECT_FALSE(me.Received<CmdRspNoticeUnionScoreChange>());
    EXPECT_FALSE(me.Received<CmdRspNoticeUnionSourceChange>());
}

TEST(SandboxAwards, AFindsExperienceGoesToTheCaptainWhoExploredIt) {
    SandboxPlayer me({"captain 1", "finds"});
    const Ptr<HeroInfo> captain = me.Data().hero_info->hero_list.First();
    // Status 2 picks an exploration whose find can be collected. The next test takes its find the
    // same way.
    const Ptr<ExploreInfo> find =
        me.Data().explore_info->explore_list.Find([](const Ptr<ExploreInfo>& entry) { return entry->status == 2; });
    ASSERT_TRUE(captain && find);
    // The captain is written straight into the server's data, and it must be there before the find
    // is taken, since that is when the experience is given out.
    find->hero_inst_id = captain->hero_inst_id;
    // Copied out now because the captain's record may change with the award, and the old figure is
    // needed below.
    const int experience = captain->hero_exp;
    const auto shown = std::ranges::find_if(
        find->award_list, [](const Ptr<AwardInfo>& award) { return award->type == AwardType::AWARD_EXP; });
    ASSERT_NE(shown, find->award_list.end());
    const int gain = (*shown)->param;

    const auto taken = me.Ask<CmdRspExploreFinish>(CmdReqExploreFinish{.inst_id = find->inst_id});
    ASSERT_TRUE(taken);
    const auto raised = me.Received<CmdRspAddHeroExp>();
    ASSERT_TRUE(raised && raised->hero_info);
    EXPECT_EQ(raised->hero_info->hero_exp, experience + gain);
    const auto result = me.Received<CmdNoticeHeroResult>();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->type, 1);
    // For a find, win_flag carries the id of the exploration and not an outcome.
    EXPECT_EQ(result->win_flag, find->inst_id);
    ASSERT_EQ(result->hero_list.Count(), 1);
    EXPECT_EQ(result->hero_list.First()->add_exp, gain);
    // The two notices count differently: this one gives the experience before the gain with the
    // gain beside it, while the one above gives the sum.
    EXPECT_EQ(result->hero_list.First()->hero_exp, experience);
    EXPECT_EQ(me.Base().xp, 0u) << "counted once, for the captain";
}

TEST(SandboxAwards, AFindWithoutACaptainGivesThePlayerTheExperience) {
    SandboxPlayer me({"finds"});
    const Ptr<ExploreInfo> find =
        me.Data().explore_info->explore_list.Find([](const Ptr<ExploreInfo>& entry) { return entry->status == 2; });
    ASSERT_TRUE(find);
    // A find may list experience more than once, so the entries are added up. The player starts at
    // 0, and the sum is then the whole of the player's experience.
    int64_t shown = 0;
    for (const Ptr<AwardInfo>& award : find->award_list)
        if (award->type == AwardType::AWARD_EXP) shown += award->param;
    ASSERT_TRUE(me.Ask<CmdRspExploreFinish>(CmdReqExploreFinish{.inst_id = find->inst_id}));
    EXPECT_EQ(static_cast<int64_t>(me.Base().xp), shown);
    // With no captain there is nobody to report on, so the result notice must not come.
    EXPECT_FALSE(me.Received<CmdNoticeHeroResult>());
}

} // namespace
} // namespace zen::sandbox
