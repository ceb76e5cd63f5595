/*
 * Checks the galaxy map's model: what it keeps of the server's replies, which events it raises and
 * in what order, and which orders it sends or holds back. Map replies fill a dictionary keyed by
 * position, while fleets and monsters live in records of their own keyed by index. Most tests
 * deliver a reply, compare the list of events raised and then look into the cells. The events
 * taken with TakeEvents are those since the last call, so a bare call to it clears what a set-up
 * step has raised.
 */
#include "map/model/GalaxyService.h"
#include "map/model/GalaxyStoryService.h"
#include "map/model/PositionUtil.h"
#include "support/game/GameTest.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The galaxy on show in these tests. Nodes given another number, such as 42, stand for places
// elsewhere that the map should leave out.
constexpr int kGalaxy = 5859;

class GalaxyServiceTest : public GameTest {
protected:
    GalaxyServiceTest() {
        const Ptr<CmdRspLogin> player = NewPlayer();
        // The home position is set before the login, so the map starts out with this galaxy as the
        // player's own.
        player->home_user_data->base_info->position->s = kGalaxy;
        LogIn(player);
    }

    static Ptr<GalaxyService> Map() { return GalaxyService::GetInstance(); }
    static CUserData& Home() { return *Login()->Home(); }
    static Ptr<Position> At(float x, float y, int s = kGalaxy) {
        return Share(Position{.k = 1, .s = s, .x = x, .y = y});
    }
    // An owner of 0 reports that the place is now empty, and a fightArea other than 0 marks a
    // station in a fight.
    static Ptr<MapCityNode> Station(int owner, const Ptr<Position>& at, int64_t fightArea = 0) {
        return Share(MapCityNode{.position = at, .id = owner, .fight_area = fightArea});
    }
    // An hp of 0 reports a dead record. The aniParam tells kinds apart: 0 is used here for a
    // player's fleet, 3 for a monster and 4 for an instance monster.
    static Ptr<ArmyShowInfo> Fleet(std::string index, int64_t hp, int aniParam = 0) {
        return Share(ArmyShowInfo{
            .from = At(0, 0), .target = At(5, 5), .index = std::move(index), .ani_param = aniParam, .hp = hp});
    }
    // Gives null for a place that holds nothing, so a test can check for an emptied cell directly.
    Ptr<GalaxyMapInfoVO> Cell(const Ptr<Position>& at) const {
        return Map()->mapInfoDic().GetOr(PositionUtil::getStr(at));
    }
    // Copies the keys out of the last event's data, so the event must have been raised with a list
    // of keys before this is called.
    List<std::string> LastKeys(const Event<List<std::string>>& event) const {
        return *LastEvent(event).Data().As<List<std::string>>();
    }
};

TEST_F(GalaxyServiceTest, KeysNameEveryPlaceApart) {
    const auto at = Share(Position{.k = 3, .s = 5859, .x = 12.5f, .y = -40});
    EXPECT_EQ(PositionUtil::getStr(at), "3_5859_12.5_-40");
    // The extra ending keeps a fight area apart from a station or building at the same
    // coordinates, so both can be held at once.
    EXPECT_EQ(PositionUtil::getStrForFightArea(at), "3_5859_12.5_-40_f");
    EXPECT_EQ(PositionUtil::getStr(nullptr), "null");
    EXPECT_EQ(PositionUtil::getStrForFightArea(nullptr), "null");
    // The map's y becomes the z of the vector, and the height stays 0.
    EXPECT_EQ(PositionUtil::getVec("3_5859_12.5_-40"), Vec3(12.5f, 0, -40));
    const Ptr<Position> back = PositionUtil::getPos("3_5859_12_-40");
    EXPECT_TRUE(PositionUtil::isTheSame(back, Share(Position{.k = 3, .s = 5859, .x = 12, .y = -40})));
    EXPECT_FALSE(PositionUtil::isTheSame(back, nullptr));
}

TEST_F(GalaxyServiceTest, StationsComeAndGo) {
    Map()->reqMapInfo(1, kGalaxy);
    EXPECT_EQ(LastSent<CmdReqMapInfo>()->s, kGalaxy);
    // The first whole reply after asking shows the player's station without announcing it.
    Receive(CmdRspMapInfo{.mapcitynode_list = {Station(kPlayerId, At(1, 1)), Station(7, At(2, 2)),
                                               Station(8, At(3, 3), 99), Station(9, At(1, 1, 42))},
                          .client_push = 1});
    // The fourth station lies in galaxy 42, so although its x and y equal those of the player's
    // station it neither replaces that one nor adds a key.
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_MAP_INFO_CHANGE"));
    EXPECT_EQ(Map()->mapInfoDic().Count(), 3); // the other galaxy's station is not kept
    EXPECT_THAT(LastKeys(GalaxyService::ON_MAP_INFO_CHANGE), ElementsAre("1_5859_1_1", "1_5859_2_2", "1_5859_3_3"));

    // A later reply announces it, and the departures of stations in peace.
    Receive(
        CmdRspMapInfo{.mapcitynode_list = {Station(kPlayerId, At(1, 1)), Station(0, At(2, 2)), Station(0, At(3, 3))}});
    // Station 7 left in peace and is announced. Station 8 had fight area 99 when last seen, so it
    // goes without a departure event.
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_TELPORT_COME", "ON_TELPORT_GO", "ON_MAP_INFO_CHANGE"));
    // The event carries the station as it was before it left: the node in the reply has owner 0
    // and could not say who went.
    EXPECT_EQ(LastEvent(GalaxyService::ON_TELPORT_GO).Data().As<MapCityNode>()->id, 7);
    EXPECT_FALSE(Cell(At(2, 2)));
    EXPECT_FALSE(Cell(At(3, 3)));
    EXPECT_EQ(Cell(At(1, 1))->data()->status, 1);

    // With no_refresh_galaxy set, the answer serves a look-up only: its station does not enter the
    // map. The refusal after it raises no event at all.
    Receive(CmdRspMapInfo{.mapcitynode_list = {Station(7, At(9, 9))}, .no_refresh_galaxy = 1});
    Refuse(CmdID::RspMapInfo);
    EXPECT_THAT(TakeEvents(), ElementsAre("CONST_GET_MAPINFO")); // only the look-up's own listener hears it
    EXPECT_FALSE(Cell(At(9, 9)));
}

TEST_F(GalaxyServiceTest, ACellHoldsOneThingAndFightAreasStandApart) {
    const Ptr<Position> here = At(4, 4);
    Receive(CmdRspMapInfo{.build_list = {Share(MapBuildNode{.position = here, .id = 7, .max_hp = 50})}});
    EXPECT_EQ(Cell(here)->data()->totalHp, 50);
    // The resource takes over the cell of the building. The old building must go from it, or the
    // cell would answer for two things at once.
    Receive(CmdRspMapInfo{.mapsoucenode_list = {Share(MapSouceNode{.position = here, .leftnum = 10})}});
    EXPECT_TRUE(Cell(here)->sourceInfo());
    EXPECT_FALSE(Cell(here)->personalBuildNode());
    EXPECT_EQ(Cell(here)->data()->totalHp, 1); // a resource node has no summary

    TakeEvents();
    // Makes an area on the line y = 0. An inst of 0 is how the server says that the area at that
    // place is over.
    const auto area = [](float x, uint64_t inst) { return Share(MapFightAreaNode{.inst = inst, .pos = At(x, 0)}); };
    Receive(CmdRspMapInfo{.map_fight_list = {area(1, 5), area(2, 6), area(3, 7),
                                             Share(MapFightAreaNode{.inst = 8, .pos = At(4, 0, 42)})}});
    // Each area kept raises its own event, then one event closes the reply. The fourth area is in
    // galaxy 42 and raises none, so three come before the last.
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_FIGHT_NODE_CHANGE", "ON_FIGHT_NODE_CHANGE", "ON_FIGHT_NODE_CHANGE",
                                          "ON_MAP_INFO_CHANGE"));
    EXPECT_THAT(LastKeys(GalaxyService::ON_MAP_INFO_CHANGE),
                ElementsAre("1_5859_1_0_f", "1_5859_2_0_f", "1_5859_3_0_f"));
    Receive(CmdRspMapInfo{.map_fight_list = {area(1, 0)}});
    EXPECT_FALSE(Map()->mapInfoDic().Contains("1_5859_1_0_f"));
    TakeEvents();

    // An empty reply still raises the closing event, with an empty list of keys, so listeners must
    // cope with no changes.
    Receive(CmdRspMapInfo{});
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_MAP_INFO_CHANGE"));
    EXPECT_THAT(LastKeys(GalaxyService::ON_MAP_INFO_CHANGE), IsEmpty());
}

TEST_F(GalaxyServiceTest, ServerFightBuildingsAreAnnouncedOnceAReply) {
    // Another station seen again in place is no arrival, nor is one that leaves in a fight a departure.
    Receive(CmdRspMapInfo{.mapcitynode_list = {Station(7, At(2, 2)), Station(8, At(6, 6), 5)}});
    TakeEvents();
    Receive(CmdRspMapInfo{.mapcitynode_list = {Station(7, At(2, 2)), Station(0, At(6, 6))}});
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_MAP_INFO_CHANGE"));
    EXPECT_FALSE(Cell(At(6, 6)));

    // In a server fight, a fight alliance's building with a status is told once a reply, new or newly taken.
    Receive(CmdRspGetEventList{
        .k = 1,
        .type = 4,
        .fight_event_info = {Share(
            FightEventInfo{.status = 3, .server_list = {Share(EventFightServer{.server_list = {1, 2}})}, .id = 7})}});
    // Clears the events of the fight's own set-up, so the next check sees the map reply alone.
    TakeEvents();
    // The status entry is empty on purpose: its presence is what counts here, not its content.
    const auto building = [](float x, int alliance, bool status) {
        auto node = Share(MapUnionBuildNode{.position = At(x, 9), .union_id = alliance});
        if (status) node->city_status.Add(Share(MapCityStatus{}));
        return node;
    };
    Receive(CmdRspMapInfo{.union_build_list = {building(1, 10'001, true), building(2, 10'002, true),
                                               building(3, 10'001, false), building(4, 10'000, true)}});
    // Several buildings arrive at once, but the buff event is raised one time and before the
    // closing event.
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_SERVER_FIGHT_BUFF_CHANGE", "ON_MAP_INFO_CHANGE"));
    Receive(CmdRspMapInfo{.union_build_list = {building(1, 10'001, true)}});
    // The same building with the same alliance and status is nothing new, so the buff event stays
    // out.
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_MAP_INFO_CHANGE"));
    // Both places were held by other alliances before: place 3 passes from 10'001 to 10'002 and
    // place 4 from 10'000 to 10'001. Two changes in one reply still make one event.
    Receive(CmdRspMapInfo{.union_build_list = {building(3, 10'002, true), building(4, 10'001, true)}});
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_SERVER_FIGHT_BUFF_CHANGE", "ON_MAP_INFO_CHANGE"));
    // As with stations, an owner of 0 empties the cell; for these buildings the owner is the
    // alliance.
    Receive(CmdRspMapInfo{.union_build_list = {building(1, 0, false)}});
    EXPECT_FALSE(Cell(At(1, 9)));

    // The galaxy's centre is kept only from the galaxy on show.
    Receive(CmdRspMapInfo{.mapcenternode = Share(MapCenterNode{.position = At(0, 0, 42)})});
    EXPECT_FALSE(Cell(At(0, 0, 42)));
    Receive(CmdRspMapInfo{.mapcenternode = Share(MapCenterNode{.position = At(0, 0)})});
    EXPECT_TRUE(Cell(At(0, 0))->miracleNode());
}

TEST_F(GalaxyServiceTest, FleetRecordsSortIntoFleetsAndMonsters) {
    Receive(CmdRspMapInfo{.mapmonsternode_list = {Fleet("m_1", 10, 3), Fleet("1001_1", 10)}});
    // Each new record raises an event of its own, and the two closing events follow once for the
    // whole reply.
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_ADD_ARMY_IN_BATTLEFILED", "ON_ADD_ARMY_IN_BATTLEFILED",
                                          "ON_BATTLE_OBJECT_ARMY_CHANGE", "ON_MAP_INFO_CHANGE"));
    // Counts the fleet only; the monster is kept apart and joins it in armyInfoList.
    EXPECT_EQ(Map()->CurrentGalaxyArmyDictionary().Count(), 1);
    const List<Ptr<ArmyShowInfo>> all = Map()->armyInfoList();
    ASSERT_EQ(all.Count(), 2);
    EXPECT_EQ(all[0]->index, "1001_1"); // fleets before monsters

    // A whole fleet list replaces the fleets, not the monsters; a dead record leaves once.
    Receive(MakeEnvelope(CmdRspArmyInfo{.armyinfo_list = {Fleet("2_1", 5), Fleet("2_2", 5)}, .total_flag = 1}));
    EXPECT_FALSE(Map()->getArmyInfoByIndex("1001_1"));
    // The two new fleets and the monster m_1 make three; 1001_1 is gone because the whole list did
    // not name it.
    EXPECT_EQ(Map()->armyInfoList().Count(), 3);
    TakeEvents();
    Receive(CmdRspArmyInfo{.armyinfo_list = {Fleet("m_1", 0, 3)}});
    EXPECT_THAT(TakeEvents(), ElementsAre("REMOVE_ARMY", "ON_BATTLE_OBJECT_ARMY_CHANGE"));
    Receive(CmdRspArmyInfo{.armyinfo_list = {Fleet("m_1", 0, 3)}});
    // The record is already gone, so its second death raises no removal, only the closing event.
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_BATTLE_OBJECT_ARMY_CHANGE"));
    EXPECT_FALSE(Map()->getArmyInfoByIndex("m_1"));
}

TEST_F(GalaxyServiceTest, InstanceMonstersFollowTheNotice) {
    const auto monster = [](std::string index, int64_t hp) {
        return Share(ArmyInfo{.show_info = Fleet(std::move(index), hp, 4)});
    };
    // Monster a is put both in the player's own record and on the map, because the notice below
    // has to clear it from both.
    Home().instance_monster.Ensure().monster_node_list.Add(monster("a", 5));
    Map()->updateArmyShowInfo(Fleet("a", 5, 4), false);
    TakeEvents();
    // One notice with three outcomes: a dies and is removed, b is dead but was never known and
    // raises nothing of its own, and c is alive and new, so it is added.
    Receive(CmdNoiticeInstanceMonster{.monster_node_list = {monster("a", 0), monster("b", 0), monster("c", 3)}});
    EXPECT_THAT(TakeEvents(), ElementsAre("REMOVE_ARMY", "ON_ADD_ARMY_IN_BATTLEFILED", "ON_BATTLE_OBJECT_ARMY_CHANGE",
                                          "ON_TASK_MONSTER_CHANGE"));
    // The keys name all three monsters of the notice, even b, which was neither added nor removed.
    EXPECT_THAT(LastKeys(GalaxyService::ON_BATTLE_OBJECT_ARMY_CHANGE), ElementsAre("a", "b", "c"));
    const List<Ptr<ArmyInfo>>& held = Home().instance_monster->monster_node_list;
    ASSERT_EQ(held.Count(), 1);
    EXPECT_EQ(held[0]->show_info->index, "c");
}

TEST_F(GalaxyServiceTest, OwnerTypes) {
    // Both ends of the range are tested: 9000 and 9999 give type 1, while 8998 and 10000 just
    // outside do not. 8999 stands alone as type 2.
    const std::pair<int, int> cases[] = {{9000, 1}, {9999, 1}, {8999, 2}, {8998, 0}, {10000, -1}, {0, 0}};
    for (const auto& [id, type] : cases) EXPECT_EQ(GalaxyService::GetUnionType(id, -1), type) << id;
    // For 8999 the second argument matters: -1 gave 2 above, and 0 gives 0.
    EXPECT_EQ(GalaxyService::GetUnionType(8999, 0), 0);
}

TEST_F(GalaxyServiceTest, FleetOrdersAreCheckedAndSent) {
    const List<Ptr<ArmyDesc>> ships = {Share(ArmyDesc{.soldier_type = 1, .soldier_num = 3})};
    // An order without ships returns 0, the mark of a request that was not sent, and tells the
    // player through an alert.
    EXPECT_EQ(Map()->reqArmyAction({}, kPlayerId, At(0, 0), At(1, 1), 2, 0, {}, "", 0, 4), 0u);
    EXPECT_TRUE(Alert::HasInstance());
    EXPECT_THAT(TakeSent(), IsEmpty());

    const int before = Home().army_info->army_inst;
    EXPECT_NE(Map()->reqArmyAction(ships, kPlayerId, At(0, 0), At(10, 0), 1000, 0, {kGalaxy}, "", 7, 0), 0u);
    const Ptr<CmdReqArmyAction> sent = LastSent<CmdReqArmyAction>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->army_info->show_info->type, 3);
    EXPECT_EQ(sent->army_info->show_info->param, 7);
    // The direction is worked out from the two positions: from (0, 0) to (10, 0) is a heading of
    // 90.
    EXPECT_EQ(sent->army_info->show_info->dir, 90);
    EXPECT_EQ(sent->move_flag, 0);
    // Sending an order uses up one fleet number, so the next order gets a fresh one.
    EXPECT_EQ(Home().army_info->army_inst, before + 1);

    // Headings run clockwise from the positive y axis: positive x is 90, negative y 180 and
    // negative x 270. Equal start and target have no direction and give 0.
    const auto heading = [](float x, float y) {
        return GalaxyService::getRotateY(ArmyInfo{.true_from = At(0, 0), .true_target = At(x, y)});
    };
    EXPECT_EQ(heading(10, 0), 90);
    EXPECT_EQ(heading(0, -10), 180);
    EXPECT_EQ(heading(-10, 0), 270);
    EXPECT_EQ(heading(0, 0), 0);
}

TEST_F(GalaxyServiceTest, StationMoves) {
    // While this value is not 0 the station may not move: the call returns 0 and nothing is sent.
    Home().army_info->city_army_fight_army = 5;
    EXPECT_EQ(Map()->reqTelport(At(1, 1), 0, false), 0u);
    EXPECT_THAT(TakeSent(), IsEmpty());
    Home().army_info->city_army_fight_army = 0;
    EXPECT_NE(Map()->reqTelport(At(1, 1, 6000), 0, true), 0u);
    // The caller passes item 0, but the request for this move carries the server-move item
    // instead.
    EXPECT_EQ(LastSent<CmdReqMove>()->item_id, GalaxyService::kServerMoveItem);
    EXPECT_EQ(LastSent<CmdReqMove>()->from_position->s, kGalaxy);

    // A refusal is a failure that the menus hear of.
    TakeEvents();
    Refuse(CmdID::RspMove);
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_TELPORT_FAIL"));

    // A mark to watch: a move within server 1 must keep this count, and the later move to server 2
    // must set it to 0.
    Home().protect_info->rob_times = 2;
    Receive(CmdRspMove{.target_position = At(1, 1, 6000), .move_time = kLoginTime, .move_cool_down = 600});
    EXPECT_EQ(Home().protect_info->rob_times, 2); // the same server
    EXPECT_EQ(Login()->UserPosition()->s, 6000);
    EXPECT_EQ(Map()->CityTransmissionFixedCD(), 600);
    // The move happened at the login time, where the test's clock still stands, so the whole 600
    // is left.
    EXPECT_EQ(Map()->CityTransmissionFixedCDLeftTime(), 600);
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_MOVE_STATION", "ON_TELPORT_SUCESS"));

    Receive(CmdRspMove{.target_position = Share(Position{.k = 2, .s = 6001})});
    EXPECT_EQ(Home().protect_info->rob_times, 0);
    // The player's position is now on server 2, but the base stays on server 1, because only a
    // reply with merge_flag moves the base.
    EXPECT_EQ(Login()->BaseK(), 1);

    Receive(CmdRspMove{.target_position = Share(Position{.k = 3, .s = 6002}), .merge_flag = 1});
    EXPECT_EQ(Login()->BaseK(), 3);
    EXPECT_TRUE(Map()->IsServerBoomJump);
}

TEST_F(GalaxyServiceTest, AFightNoticeReachesTheBarsWatchingItsFleetsThenTheFleetsItNamesEachOnceInTheirTurn) {
    std::string heard;
    // Each listener adds its own letter to one string, so the string records both who heard a
    // notice and in which order.
    const auto hear = [&heard](char who) {
        return GalaxyService::FightHandler([&heard, who](const Ptr<FightResult>&) { heard += who; });
    };
    const int64_t bar = Map()->ListenToAreaFights(hear('b'));
    const int64_t first = Map()->ListenToFleetFights(hear('1'));
    const int64_t second = Map()->ListenToFleetFights(hear('2'));
    const std::string one = "1_1", two = "2_1", three = "3_1";
    Map()->SetFightFleetIndex(first, &one);
    Map()->SetFightFleetIndex(second, &two);
    // The bar listens for area 7 and for both fleets; a match on either is enough.
    Map()->SetFightAreaWatch(bar, 7, {one, two});
    const auto notice = [&](uint64_t area, std::initializer_list<std::string> names) {
        heard += "|";
        const auto result = Share(FightResult{.fight_area = area});
        for (const std::string& name : names)
            result->army_result.Add(Share(FightArmyResult{.show_info = Fleet(name, 10)}));
        Receive(CmdRspNoticeFight{.fight_result = result});
    };
    // The fleet is named twice in area 9, but the bar and the first listener each hear it once:
    // "b1".
    notice(9, {one, one});
    // No fleet is named, so the bar hears this through its area alone.
    notice(7, {});
    Map()->SetFightFleetIndex(first, &three); // the bar still watches the fleet under its old index
    notice(9, {one});
    notice(9, {three, two});
    // Replaces the old watch and does not add to it: area 7 and fleet 1_1 no longer reach the bar,
    // so the next notice is heard by nobody.
    Map()->SetFightAreaWatch(bar, 8, {two});
    notice(7, {one});
    Map()->StopListeningToFights(second);
    notice(9, {two, three});
    // Read between the bars, notice by notice: b and 1; b by area; b by the old index; b, 1 and 2;
    // nobody; then b and 1, since the second listener has stopped.
    EXPECT_EQ(heard, "|b1|b|b|b12||b1");
}

TEST_F(GalaxyServiceTest, StoryResourcesFeedTheCells) {
    const auto notice = [](float x, int left, int speed = 0, int s = kGalaxy) {
        return CmdNoticeInstanceSrcChange{
            .instance_src_info = Share(InstanceSrcInfo{.getspeed = speed, .left_num = left, .pos = At(x, 0, s)})};
    };
    // Called only so that the service exists and listens before the first notice arrives.
    GalaxyStoryService::GetInstance();
    Receive(notice(1, 50, 3));
    // The resource is shown as the player's own, since the notice itself names no owner.
    EXPECT_EQ(Cell(At(1, 0))->sourceInfo()->id, kPlayerId);
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_MAP_INFO_CHANGE", "NOTICE_INSTANCE_SRC_CHANGE"));
    // Nothing left to gather: the cell and the player's record of the resource both go.
    Receive(notice(1, 0));
    EXPECT_FALSE(Cell(At(1, 0)));
    EXPECT_TRUE(Home().instance_monster->source_info.Empty());

    Receive(notice(2, 5, 0, 42)); // another galaxy: only the record
    // The record keeps resources from all galaxies, while the map takes in only those of the
    // galaxy on show.
    EXPECT_EQ(Home().instance_monster->source_info.Count(), 1);
    EXPECT_TRUE(Map()->mapInfoDic().Empty());

    TakeEvents();
    Receive(MakeEnvelope(CmdID::NoticeInstanceSrcChange, 1));
    auto failed = MakeEnvelope(notice(3, 5));
    // The body is well formed, so it is the result alone that must stop this notice. Like the one
    // without a body, it leaves the record at one entry and raises no event.
    failed->result = 1;
    Receive(failed);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_EQ(Home().instance_monster->source_info.Count(), 1);
}

} // namespace
} // namespace zen
