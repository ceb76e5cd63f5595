/*
 * Checks the captain tables, the HeroVO built from a captain's record, and the service that keeps
 * the player's captains. The tests build records with Captain(), put them into Home().hero_info or
 * hand them to Receive() as server replies, then read back lists, session state and events.
 * Expected levels and limits are taken from the tables themselves, so they follow a change of
 * table values. TakeEvents() and TakeSent() empty what has gathered so far, so the place of those
 * calls decides what a later check sees.
 */
#include "heroes/model/DrawCardService.h"
#include "heroes/tables/DrawCardProxy.h"
#include "support/game/StationTest.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

enum Func { kLeadership = 12 };

class HeroTest : public StationTest {
protected:
    static Ptr<DrawCardProxy> Tables() { return DrawCardProxy::GetInstance(); }
    static Ptr<DrawCardService> Heroes() { return DrawCardService::GetInstance(); }

    /// A captain of that kind; its instance is its kind plus 100 unless given.
    static Ptr<HeroInfo> Captain(int kind, int level = 1, int inst = 0, int fleet = 0) {
        // The experience is the threshold of the given level for the kind's rarity, so the captain
        // stands at the very start of that level.
        const int total =
            Tables()->getHeroEXPVOByLevel(level)->getExpByRank(Tables()->getHeroBaseVOByID(kind)->raretype);
        // An inst of 0 selects the default, so Captain(2) gets instance 102; a test that needs
        // instance 0 must set it afterwards.
        return Share(HeroInfo{.hero_inst_id = inst ? inst : 100 + kind,
                              .hero_id = kind,
                              .hero_exp = total,
                              .hero_level = level,
                              .name_id = 1,
                              .family_id = 2,
                              .pic_id = 3,
                              .fleet_id = fleet,
                              .param = 1,
                              .skill_id = {1, 2}});
    }
};

TEST_F(HeroTest, LevelsAreFoundByExperienceAndRarity) {
    const auto second = Tables()->getHeroEXPVOByLevel(2);
    // A threshold belongs to the level it opens: one point short is still level 1, the exact sum
    // is level 2.
    EXPECT_EQ(Tables()->getHeroEXPVOByExpAndRank(second->rankEXP_3 - 1, 3)->level, 1);
    EXPECT_EQ(Tables()->getHeroEXPVOByExpAndRank(second->rankEXP_3, 3)->level, 2);
    // Ranks 0 and 6 still find level 2 with the rank 5 threshold, although getExpByRank(6) returns
    // 0.
    EXPECT_EQ(Tables()->getHeroEXPVOByExpAndRank(second->rankEXP_5, 0)->level, 2);
    EXPECT_EQ(Tables()->getHeroEXPVOByExpAndRank(second->rankEXP_5, 6)->level, 2);
    // More experience than the table covers gives an empty pointer, not the top level.
    EXPECT_FALSE(Tables()->getHeroEXPVOByExpAndRank(2'000'000'000, 3));
    EXPECT_EQ(second->getExpByRank(6), 0);

    EXPECT_EQ(Tables()->getHeroIconVOByID(0)->iconStr(), "icon/heroicon/0");
    EXPECT_EQ(Tables()->getHeroNameStrByTwoID(1, 1), "Ada Ashford")
        << "a scout report names a captain as the fleet does";
    EXPECT_EQ(DrawCardProxy::GetInstance()->getHeroSkillVOByID(14)->FuncDescVOList.Count(), 2);
    // Caught by hand so that the message can be compared; ADD_FAILURE() fails the test when
    // nothing is thrown.
    try {
        Tables()->getHeroSkillVOByID(999);
        ADD_FAILURE();
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "找不到对应ID（999）的 HeroSkillVO");
    }
    EXPECT_THROW(Tables()->getHeroEXPVOByLevel(0), Error);
}

TEST_F(HeroTest, ACaptainLeadsByLevelAndBonus) {
    // Row 0 stands behind a default HeroVO and getHeroVOZero() alike, so both take their
    // leadership from it.
    const auto none = Tables()->getHeroBaseVOByID(0);
    const HeroVO blank;
    EXPECT_EQ(blank.fleetLimitByLv(3), none->baseLeaderShip + 3 * none->leaderShipEachLevel);
    EXPECT_EQ(Tables()->getHeroVOZero()->fleetLimitTotal(), none->baseLeaderShip);
    EXPECT_FLOAT_EQ(blank.ZhanLiBuff(), 1);

    const HeroVO captain(Captain(20, 10), false);
    const auto kind = captain._baseVO;
    EXPECT_EQ(captain.fleetLimit(), kind->baseLeaderShip + 10 * kind->leaderShipEachLevel);
    const int skillBonus = 60;
    EXPECT_EQ(captain.fleetLimitWithBuffIncrement(), 0);
    // The buff is added after the captain was built and still counts, so the increment comes from
    // the home data at the time of the call.
    Home().db_new_build_core->core_buff_list.Add(Share(CoreBuff{.func_id = kLeadership, .param = skillBonus}));
    EXPECT_EQ(captain.fleetLimitWithBuffIncrement(), skillBonus);
    EXPECT_EQ(captain.fleetLimitTotal(), captain.fleetLimit() + skillBonus);
    EXPECT_EQ(kind->LeaderShipWithBuff(), kind->baseLeaderShip + skillBonus);

    // Buffs per level are in ten-thousandths. If both were 100, level 10 would give (1 + 0.1) / (1
    // - 0.1), about 1.22.
    const float factor =
        (1 + kind->DamageBuffPreLevel * 10 / 10000.0f) / (1 - kind->DefenseBuffPreLevel * 10 / 10000.0f);
    EXPECT_FLOAT_EQ(captain.ZhanLiBuff(), factor);
    EXPECT_EQ(captain.CurrentDamageBuffByLv(10), 10 * kind->DamageBuffPreLevel);
    EXPECT_EQ(captain.nameStr(), "Ada Blackwood");
    // Captain() gives two skills; the list is filled up to three, with skill 0 in the free place.
    EXPECT_EQ(captain._skillVOList.Count(), 3);
    EXPECT_EQ(captain._skillVOList[2]->id, 0);
}

TEST_F(HeroTest, ExperienceCountsWithinTheLevel) {
    const auto info = Captain(15, 4); // rarity 3
    info->hero_exp += 100;
    const HeroVO captain(info, false);
    const auto fourth = Tables()->getHeroEXPVOByLevel(4);
    const auto fifth = Tables()->getHeroEXPVOByLevel(5);
    EXPECT_EQ(captain.currentExp(), 100);
    EXPECT_EQ(captain.nextLevelNeedExp(), fifth->rankEXP_3 - fourth->rankEXP_3);

    // With no level above, progress reads 0 and the need equals the whole experience.
    const auto top = Captain(1, Tables()->getHeroBaseVOByID(1)->maxLevel);
    const HeroVO topped(top, false);
    EXPECT_EQ(topped.currentExp(), 0);
    EXPECT_EQ(topped.nextLevelNeedExp(), top->hero_exp);

    const auto unowned = Captain(1, 3);
    // Set here because Captain() would turn 0 into 101. Such a captain reports its total
    // experience, not the part within the level.
    unowned->hero_inst_id = 0;
    EXPECT_EQ(HeroVO(unowned, true).currentExp(), unowned->hero_exp);
}

TEST_F(HeroTest, OwnedCaptainsListInCommandFirst) {
    DBHeroInfo& heroes = *Home().hero_info;
    // Instance 3 has a fleet and leads; the others follow from the higher instance to the lower.
    heroes.hero_list = {Captain(1, 1, 5), Captain(2, 1, 9), Captain(3, 1, 3, 2)};
    EXPECT_THAT(Heroes()->getOwnHeroVOList().Map(&HeroVO::instID), ElementsAre(3, 9, 5));
    // A large enough instance outweighs a fleet: 20000 without one precedes 5 with one.
    heroes.hero_list = {Captain(1, 1, 20000), Captain(2, 1, 5, 1)};
    EXPECT_THAT(Heroes()->getOwnHeroVOList().Map(&HeroVO::instID), ElementsAre(20000, 5));
    EXPECT_EQ(Heroes()->getOwnHeroVOByInstID(0)->_baseVO->id, 0);

    // A known instance is replaced where it stands, while 44 is new and raises the count from 2 to
    // 3.
    Heroes()->UpdateHero(Captain(7, 2, 20000));
    EXPECT_EQ(heroes.hero_list.First()->hero_id, 7);
    Heroes()->UpdateHero(Captain(7, 2, 44));
    EXPECT_EQ(heroes.hero_list.Count(), 3);
    EXPECT_EQ(Heroes()->getHeroVOByGiftHeroID(6)->skillNum, 3);
}

TEST_F(HeroTest, DrawsKeepTrackOfTopRarity) {
    const auto session = DrawCardSession::GetInstance();
    session->RecruitOrangeList = {1};
    Heroes()->ReqRefreshRecruitList(0);
    EXPECT_EQ(LastSent<CmdReqRefreashHero>()->cash, 0);
    Receive(CmdRspRefreashHero{
        .cash = 70, .refreash_time = 5, .refreash_hero_list = {Captain(23), Captain(24), Captain(2)}});
    // Kinds 23 and 24 join behind the 1 already noted, by instance id; kind 2 does not count as
    // top rarity.
    EXPECT_THAT(session->RecruitOrangeList, ElementsAre(1, 123, 124));
    EXPECT_TRUE(session->ThisRecruitBatchHasOrange);
    EXPECT_EQ(Login()->GetResource(ResourceEnum::Cash), 70);
    EXPECT_EQ(Home().hero_info->refreash_time, 5u);
    EXPECT_THAT(TakeEvents(), ElementsAre("REFRESH_RECRUIT_LIST"));

    // A draw without top rarity empties the list instead of leaving it as it was.
    Receive(CmdRspRefreashHero{.cash = 70, .refreash_hero_list = {Captain(2)}});
    EXPECT_THAT(session->RecruitOrangeList, IsEmpty());
    EXPECT_FALSE(session->ThisRecruitBatchHasOrange);
}

TEST_F(HeroTest, OneRecruitADraw) {
    auto candidate = Captain(2);
    // A param of 0 marks a candidate still open; once one has 1, the whole draw counts as used.
    candidate->param = 0;
    Home().hero_info->refreash_hero_list = {candidate};
    EXPECT_FALSE(Heroes()->getThisBatchHasRecruit());
    EXPECT_NE(Heroes()->ReqRecruitHero(102), 0u);
    candidate->param = 1;
    EXPECT_TRUE(Heroes()->getThisBatchHasRecruit());
    // Clears the first, accepted request so that the emptiness check below concerns the second
    // call alone.
    TakeSent();
    EXPECT_EQ(Heroes()->ReqRecruitHero(102), 0u);
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_TRUE(Alert::HasInstance());

    Receive(CmdRspRecruitHero{.hero_info = Share(DBHeroInfo{.hero_max = 4, .hero_list = {Captain(2)}})});
    EXPECT_EQ(Home().hero_info->hero_max, 4);
    EXPECT_THAT(Home().hero_info->refreash_hero_list, IsEmpty());
}

TEST_F(HeroTest, RepliesChangeOneCaptainAtATime) {
    Home().hero_info->hero_list = {Captain(1), Captain(2)};
    // The captain began first in the list and is found last after the reply.
    Receive(
        CmdRspSendHero{.hero_info = Captain(1, 1, 101, 3), .source_change_info = Share(SourceChangeInfo{.energy = 9})});
    EXPECT_EQ(Home().hero_info->hero_list.Last()->fleet_id, 3);
    EXPECT_EQ(LastEvent(DrawCardService::SINGLE_HERO_CHANGE).Data().As<int>(), 101);
    TakeEvents();
    // Instance 109 is not owned: the energy is still booked, but no event is raised.
    Receive(CmdRspSendHero{.hero_info = Captain(9), .source_change_info = Share(SourceChangeInfo{.energy = 12})});
    EXPECT_EQ(Login()->GetResource(ResourceEnum::Energy), 12);
    EXPECT_THAT(TakeEvents(), IsEmpty());

    Receive(CmdRspHeroCaptain{.hero_max = 6});
    Receive(CmdNoticeAddHero{.hero_info = Captain(4)});
    // The reply lists the captains that remain, not those dismissed, so one is left.
    Receive(CmdRspDeleteHero{.hero_list = {Captain(4)}});
    EXPECT_THAT(TakeEvents(), ElementsAre("ADD_HERO_MAX", "ADD_A_NEW_HERO_BY_SERVICE", "DEL_HERO"));
    EXPECT_EQ(Home().hero_info->hero_list.Count(), 1);

    Refuse(CmdID::RspHeroCaptain, 3);
    // A notice without a captain is reported as an error and raises no event.
    const ExpectError empty("NoticeAddHero");
    Receive(CmdNoticeAddHero{});
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_EQ(Home().hero_info->hero_max, 6);
}

} // namespace
} // namespace zen
