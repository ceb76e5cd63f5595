/*
 * Plays the server's side of the building protocol and checks how the station model reacts. A test
 * sends a request or feeds in a reply with Receive, then compares the events raised, in exact
 * order, and the state that BuildingService and the related services hold afterwards. Put, Know
 * and direct writes to Home() prepare the player's state, which the configuration rows consult
 * when asked about limits, costs and unmet requirements. Events pile up until TakeEvents collects
 * them, so a step that checks events has to begin with an empty list. Many of the expected numbers
 * depend on the configuration tables and move with them.
 */
#include "station/model/BuildingService.h"

#include "rules/model/ProgressService.h"
#include "station/model/DefenseBuildingService.h"
#include "station/model/PrisonService.h"
#include "station/tables/BuildingConfProxy.h"
#include "station/tables/PrisonProxy.h"
#include "station/tables/StationBuildingConfProxy.h"
#include "support/game/StationTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace BuildingStatus;

// A building's class cannot be worked out from its row id by dividing by 100: 401 and 4101 are
// both found under kShipyard.
enum BuildingClass { kCoreClass = 1, kShipyard = 4, kDesignCenter = 5, kPrison = 10 };

class BuildingServiceTest : public StationTest {
protected:
    static Ptr<BuildingService> Buildings() { return BuildingService::GetInstance(); }
    static Ptr<BuildingVO> Row(int id) { return BuildingConfProxy::GetInstance()->GetDataVOByID(id); }

    /// The events that a record from the server causes.
    std::vector<std::string> EventsOf(const Ptr<BuildingBaseInfo>& building) {
        // Drops what earlier steps raised, so that the result holds only the events of this one
        // record.
        TakeEvents();
        Receive(CmdRspGetBuildingList{.building_list = {building}});
        return TakeEvents();
    }
};

TEST_F(BuildingServiceTest, AConstructionRunsFromTheRequestToTheFinishedBuilding) {
    Buildings()->ReqBuild(201, 24, false);
    EXPECT_EQ(LastSent<CmdReqBuild>()->pos, 24);
    Receive(CmdRspBuild{
        .building_info = Building(24, 201, kUnderConstruction),
        .progress_info = Job(1, ProgressType::BuildProgress, "24", 2),
        .source_change_info = Share(SourceChangeInfo{.energy = 850}),
        .cash = 30,
    });
    // ON_BUILDING_COMPLETE already comes with the record under construction and comes again with
    // the finished one, so a listener cannot take it alone as proof that the building stands.
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_BUILDING_COMPLETE", "ON_BUILDING_CHANGE", "ON_PROGRESS_UPDATE"));
    EXPECT_EQ(Login()->GetResource(ResourceEnum::Energy), 850);
    EXPECT_EQ(Login()->GetResource(ResourceEnum::Cash), 30);
    EXPECT_TRUE(Buildings()->BuildingProgressInfo());
    EXPECT_FALSE(Buildings()->StationProgressInfo());

    // The job has run out by now. The client does not finish the building itself; it asks the
    // server for position 24 and waits for the new record.
    Pass(3.1);
    EXPECT_THAT(LastSent<CmdReqGetBuildingList>()->pos_list, ElementsAre(24));
    EXPECT_THAT(EventsOf(Building(24, 201)), ElementsAre("ON_BUILDING_COMPLETE", "ON_BUILDING_CHANGE"));
    EXPECT_TRUE(Buildings()->GetBuildingVOByPos(24)->CanDestruct());

    // Type 0 clears the position. Clearing it again finds nothing to remove but still raises the
    // change event.
    EXPECT_THAT(EventsOf(Building(24, 0)), ElementsAre("ON_BUILDING_CHANGE"));
    EXPECT_FALSE(Buildings()->GetBuildingBaseInfoByPos(24));
    EXPECT_THAT(EventsOf(Building(24, 0)), ElementsAre("ON_BUILDING_CHANGE"));
}

TEST_F(BuildingServiceTest, AFinishedCoreRaisesTheStationOnce) {
    // A low, known hull value makes the increment visible in the sum below.
    Home().base_info->hp = 100;
    EXPECT_THAT(EventsOf(Building(kCore, 102, kUpgrading)), ElementsAre("ON_BUILDING_CHANGE"));
    EXPECT_THAT(EventsOf(Building(kCore, 103)),
                ElementsAre("ON_BUILDING_COMPLETE", "ON_BASE_LEVEL_UPDATE", "ON_BUILDING_CHANGE"));
    // The core is already finished at 103, so the same record must not raise the level again.
    // Otherwise the hull would end at 100 plus twice the increment.
    EXPECT_THAT(EventsOf(Building(kCore, 103)), ElementsAre("ON_BUILDING_CHANGE"));

    const auto level = StationBuildingConfProxy::GetInstance()->GetCurrentLevelStationInfoVO();
    EXPECT_EQ(Home().base_info->level, 3);
    EXPECT_EQ(Home().base_info->hp, 100 + level->HPIncrement);
    EXPECT_EQ(Home().base_info->shield, level->ShieldIncrement);
}

TEST_F(BuildingServiceTest, BadRepliesChangeNothing) {
    Refuse(CmdID::RspBuild);
    const ExpectError noBody("RspBuildUpdate 回包数据错误!");
    // Unlike the plain refusal above, this one passes 0 as its code, and the reply is then
    // reported for its lack of data.
    Refuse(CmdID::RspBuildUpdate, 0);
    Receive(CmdRspBuildCancel{});
    EXPECT_THAT(TakeEvents(), IsEmpty());

    const ExpectError unknown("Can not find building : 9999");
    // One unknown row does not spoil the whole list: the core keeps 102 while the building at
    // position 12 is taken in.
    Receive(CmdRspGetBuildingList{.building_list = {Building(kCore, 9999), Building(12, 201)}});
    EXPECT_THAT(Buildings()->GetBuildingBaseInfoList().Map(&BuildingBaseInfo::type), ElementsAre(102, 201));
}

TEST_F(BuildingServiceTest, LimitsFollowTheCoreAndCountWhatIsBeingBuilt) {
    Put(21, 501, kUnderConstruction);
    // The design center still under construction already uses up the limit, so nothing remains.
    EXPECT_EQ(Buildings()->GetBuildingRemainCount(kDesignCenter), 0);
    EXPECT_EQ(Buildings()->GetTotalBuildingCount(kShipyard), 32);
    EXPECT_EQ(Buildings()->GetTotalBuildingCount(kCoreClass), 0);
    EXPECT_EQ(Buildings()->GetTotalBuildingCount(kPrison), 0);
    // Limits are read from the current core: with 102 no prison is allowed, with 103 one is.
    EventsOf(Building(kCore, 103));
    EXPECT_EQ(Buildings()->GetTotalBuildingCount(kPrison), 1);

    Login()->CleanUserData();
    EXPECT_THAT(Buildings()->GetBuildingBaseInfoList(), IsEmpty());
    // Without a core there is no station row to give, and the call throws instead of returning
    // null.
    EXPECT_THROW(Buildings()->StationBuildingVO(), Error);
}

TEST_F(BuildingServiceTest, ARowKnowsWhatThePlayerLacks) {
    Put(12, 204, kUpgrading);
    Put(13, 302);
    Put(21, 501, kUnderConstruction);
    // 302 is one level short, so 303 is reported, and 501 is reported because a building under
    // construction does not meet a requirement. The upgrading 204 does not show up as lacking.
    EXPECT_THAT(Row(103)->FillPreBuilding().Map(&BuildingVO::ID), ElementsAre(303, 501));
    EXPECT_EQ(Row(703)->FillPreResearch().Count(), 1);

    Know(10705); // 10% off
    EXPECT_THAT(Row(102)->GainResourceCost(), ElementsAre(2727, 2727, 0, 0));
    Login()->UpdateResource(ResourceEnum::Energy, 2727);
    // One unit short of the price. With 2726 minerals the row is not affordable, with exactly 2727
    // it is.
    Login()->UpdateResource(ResourceEnum::Mineral, 2726);
    EXPECT_FALSE(Row(102)->FillSource());
    Login()->UpdateResource(ResourceEnum::Mineral, 2727);
    EXPECT_TRUE(Row(102)->FillSource());
    // Resources are only part of what FillAll asks for, so having just enough of them does not
    // make it true.
    EXPECT_FALSE(Row(102)->FillAll());
}

TEST_F(BuildingServiceTest, WhatCanBeBuiltAndUpgradedDependsOnThePosition) {
    const auto table = BuildingConfProxy::GetInstance();
    // The position decides which row a class starts with: 401 at 14, but 4101 at 23. A class that
    // does not fit the position gives null.
    EXPECT_EQ(table->GetDataVOByID(14, kShipyard)->ID, 401);
    EXPECT_EQ(table->GetDataVOByID(23, kShipyard)->ID, 4101);
    EXPECT_FALSE(table->GetDataVOByID(14, kDesignCenter));

    EXPECT_TRUE(AdvancedBuildingVO(Building(23, 4101)).CanUpgrade());
    EXPECT_FALSE(AdvancedBuildingVO(Building(23, 406)).CanUpgrade());
    EXPECT_FALSE(AdvancedBuildingVO(Building(23, 102)).CanUpgrade());
    // An unknown row answers false instead of throwing.
    EXPECT_FALSE(AdvancedBuildingVO(Building(23, 9999)).CanUpgrade());
    EXPECT_FALSE(AdvancedBuildingVO(Building(23, 401, kUpgrading)).CanDestruct());
}

TEST_F(BuildingServiceTest, TheHullRegeneratesAndTakesInEveryBattery) {
    const auto station = StationBuildingConfProxy::GetInstance();
    Home().base_info->hp = 1000;
    // Ninety on the clock since the last charge brings the hull from 1000 to 1180, 2 for each unit
    // of time, and the shield to 90, 1 for each.
    Home().base_info->charge_time = Now() - 90;
    EXPECT_EQ(station->StationHP(), 1180u);
    EXPECT_EQ(station->StationSP(), 90u);

    Put(21, 701);
    // This battery is still being built, so the maxima below are checked with one finished and one
    // unfinished battery.
    Put(22, 701, kUnderConstruction);
    Know(40502); // 10%
    EXPECT_EQ(station->StationMaxHP(), 17600);
    EXPECT_EQ(station->StationMaxSP(), 3000);
}

TEST_F(BuildingServiceTest, ABatterysNewFittingsReplaceItsOld) {
    for (const auto& [inst, row] : {std::pair{1, 701}, {2, 701}, {1, 702}}) {
        Receive(CmdRspGetDefenceInfo{Share(DefenceInfo{.inst_id = inst, .build_id = row})});
    }
    // The third record reuses instance 1. The old entry is removed and the new one goes to the
    // end, which is why the order is 2, 1.
    EXPECT_THAT(Home().db_defence->defence_info.Map(&DefenceInfo::inst_id), ElementsAre(2, 1));
    EXPECT_EQ(DefenseBuildingService::GetInstance()->GetDefenceInfo(1)->build_id, 702);
}

TEST_F(BuildingServiceTest, APrisonNoticeAddsReplacesOrEmpties) {
    // Flag 0 replaces the captives and flag 1 adds to them. State carries over from one call to
    // the next, so the order of the checks below matters.
    const auto heldAfter = [&](int flag, const List<int>& ids) {
        const auto captives = ids.Map([](int id) { return Share(DBPrisonInfo{.inst_id = id}); });
        Receive(CmdRspPrisonChange{.prision_info_change = captives, .flag = flag});
        return PrisonService::GetInstance()->GetCaptives().Map(&DBPrisonInfo::inst_id);
    };
    EXPECT_THAT(heldAfter(0, {1, 2}), ElementsAre(1, 2));
    EXPECT_THAT(heldAfter(1, {3}), ElementsAre(1, 2, 3));
    EXPECT_THAT(heldAfter(0, {3}), ElementsAre(3));
    // An empty notice clears the list even with flag 1; it is not read as adding nobody.
    EXPECT_THAT(heldAfter(1, {}), IsEmpty());

    EXPECT_EQ(PrisonProxy::GetInstance()->GetTheRansomByLevelAndRank(1, 4).MoneyType, 3);
    // The lookup still gives an entry here, with a ransom of 0, so callers get a value to read.
    EXPECT_EQ(PrisonProxy::GetInstance()->GetTheRansomByLevelAndRank(1, 6).Money, 0);
}

} // namespace
} // namespace zen
