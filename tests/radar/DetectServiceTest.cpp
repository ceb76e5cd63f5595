/*
 * Covers the life of an exploration find: how it gets a planet, how notices add, replace or remove
 * it, and how its finish is requested and reported. Start logs in a player with a chosen list of
 * finds, and the service places those that came without a star, first on free planets of the home
 * galaxy and then at a neighbour's. The tests work out the same planets from the galaxy data and
 * compare. A find's status decides whether its position counts as done or undone.
 */
#include "radar/model/DetectService.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/hex/StarNode.h"
#include "radar/tables/DetectConfProxy.h"
#include "starcloud/model/NodeProxy.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using ::testing::ElementsAre;

/// A player whose station stands in the first plain galaxy of server 1, with the given explorations.
class DetectServiceTest : public GameTest {
protected:
    // The home galaxy is chosen first, because the station's position is taken from it. LogIn
    // comes last, so the service meets a complete list of finds.
    void Start(List<Ptr<ExploreInfo>> entries) {
        const auto reply = NewPlayer();
        home = FirstPlain();
        reply->home_user_data->base_info->position = Share(Position{.k = 1, .s = home->index()});
        reply->home_user_data->explore_info->explore_time = 4;
        reply->home_user_data->explore_info->explore_list = std::move(entries);
        LogIn(reply);
    }

    // A neighbour is required because finds that do not fit at home spill over to one. The search
    // takes the first match, so a test may call this before Start and get the same galaxy that
    // Start will use.
    static Ptr<StarNode> FirstPlain() {
        return NodeProxy::getProxyByK(1)->nodes().Find(
            [](const Ptr<StarNode>& n) { return n->pvpID == 0 && n->instanceID == 0 && !n->neighbors.Empty(); });
    }
    /// The planets of a galaxy that an event of these kinds may take, in layout order.
    static List<Ptr<StarVO>> Planets(const Ptr<StarNode>& node, const List<int>& kinds) {
        // Where keeps the layout order, which lets a test match planet i with find i.
        return node->galaxyVO()->starList.Where(
            [&](const Ptr<StarVO>& star) { return star->type == 2 && kinds.Contains(star->subType); });
    }
    // With no position given, only the server is set and s stays 0, which marks the find as
    // unplaced. The default argument makes a new Position for each call, so finds do not share one
    // that placing would overwrite.
    static Ptr<ExploreInfo> Entry(int inst, int event, int status, Ptr<Position> pos = Share(Position{.k = 1})) {
        return Share(ExploreInfo{.inst_id = inst, .pos = std::move(pos), .id = event, .status = status});
    }
    static Ptr<DetectService> Detect() { return DetectService::GetInstance(); }
    // Joins server and galaxy, so server 1 and galaxy 12 give "1_12".
    static std::string Key(const Position& pos) { return fmt::format("{}_{}", pos.k, pos.s); }

    Ptr<StarNode> home;
};

TEST_F(DetectServiceTest, UnplacedFindsTakeTheFreePlanetsOfTheHomeGalaxyInOrderThenOfItsNeighbours) {
    const List<int> kinds = DetectConfProxy::GetInstance()->GetDataVOByID(1)->StarTypeList;
    const auto placed = Share(Position{.k = 1, .s = 999, .x = 1, .y = 2});
    home = FirstPlain();
    const List<Ptr<StarVO>> planets = Planets(home, kinds);
    ASSERT_FALSE(planets.Empty());
    // One entry per free planet at home, one more, and one that already has its star.
    List<Ptr<ExploreInfo>> entries;
    // The loop runs up to and including the count. With three planets it adds four finds, ids 10
    // to 13, and the fourth has no room at home.
    for (int i = 0; i <= planets.Count(); ++i) entries.Add(Entry(10 + i, 1, DetectService::kOpen));
    entries.Add(Entry(99, 1, DetectService::kOpen, placed));
    Start(entries);

    const List<Ptr<ExploreInfo>> list = Detect()->ExploreInfoList();
    for (int i = 0; i < planets.Count(); ++i) {
        EXPECT_EQ(list[i]->pos->s, home->index());
        EXPECT_EQ(list[i]->pos->x, planets[i]->x);
        // A position is flat, so its y holds the planet's z.
        EXPECT_EQ(list[i]->pos->y, planets[i]->z);
        EXPECT_EQ(list[i]->pos->k, 1);
    }
    // Indexes below the count have filled the home galaxy, so this one is the first that had to go
    // to a neighbour.
    const Ptr<Position> spilled = list[planets.Count()]->pos;
    EXPECT_NE(spilled->s, home->index());
    EXPECT_TRUE(home->neighbors.Any([&](const Ptr<StarNode>& n) { return n->index() == spilled->s; }));
    EXPECT_EQ(list.Last()->pos->s, placed->s) << "an entry with a star keeps it";
    EXPECT_EQ(list.Last()->pos->x, placed->x);
    EXPECT_TRUE(Detect()->HasUndonePosition(Key(*spilled)));
    EXPECT_TRUE(Detect()->HasUndonePosition(list[0]->pos));
    EXPECT_FALSE(Detect()->HasDonePosition(list[0]->pos));
    // A galaxy of -1 matches any galaxy with the same x and y. The server still has to match, so
    // the same search with k = 0 finds nothing.
    const auto anyGalaxy = Share(Position{.k = 1, .s = -1, .x = list[0]->pos->x, .y = list[0]->pos->y});
    EXPECT_EQ(Detect()->GetExploreInfo(anyGalaxy), list[0]);
    EXPECT_EQ(Detect()->GetExploreInfo(Share(Position{.k = 0, .s = -1, .x = anyGalaxy->x, .y = anyGalaxy->y})),
              nullptr);
}

TEST_F(DetectServiceTest, ADoneFindKeepsItsPlanetTakenAndAFindWithoutPlanetKindsStaysUnplaced) {
    home = FirstPlain();
    const List<int> kinds = DetectConfProxy::GetInstance()->GetDataVOByID(1)->StarTypeList;
    const Ptr<StarVO> first = Planets(home, kinds)[0];
    const auto done =
        Entry(1, 1, DetectService::kDone, Share(Position{.k = 1, .s = home->index(), .x = first->x, .y = first->z}));
    // The result of Find is read at once, so the table must hold a row without planet kinds. Event
    // 10 is such a row.
    const int kindless = DetectConfProxy::GetInstance()
                             ->GetDataVOList()
                             .Find([](const Ptr<DetectVO>& row) { return row->StarTypeList.Empty(); })
                             ->ID;
    // Declared before the login, so the error is expected whether the finds are placed then or
    // when the list is first read.
    const ExpectError unplaced("InitPosition error");
    Start({done, Entry(2, 1, DetectService::kOpen), Entry(3, kindless, DetectService::kOpen)});
    const List<Ptr<ExploreInfo>> list = Detect()->ExploreInfoList();
    EXPECT_NE(std::make_pair(list[1]->pos->x, list[1]->pos->y), std::make_pair(first->x, first->z));
    EXPECT_EQ(list[2]->pos->s, 0);
    // The find that got no planet is still filed as undone, under galaxy 0, which gives the key
    // "1_0".
    EXPECT_TRUE(Detect()->HasUndonePosition(Key(Position{.k = 1, .s = 0})));
    EXPECT_TRUE(Detect()->HasDonePosition(done->pos));
}

TEST_F(DetectServiceTest, NoticesAddReplaceAndRemoveEntriesAndSetTheCount) {
    Start({});
    const auto open = Entry(5, 4, DetectService::kOpen);
    // The notice carries the find together with the new count and charge time. The count of 3
    // takes the place of the 4 given at login.
    Receive(CmdNoticeExploreInfo{.explore_info = open, .explore_time = 3, .charge_time = 100});
    EXPECT_EQ(Detect()->DetectCount(), 3);
    EXPECT_EQ(Login()->Home()->explore_info->charge_time, 100u);
    ASSERT_EQ(Detect()->ExploreInfoList().Count(), 1);
    EXPECT_NE(Detect()->ExploreInfoList()[0]->pos->s, 0) << "placed on arrival";
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_DETECT_CHANGE"));

    // The same entry, finished: it replaces the stored one and waits to be taken.
    Receive(CmdNoticeExploreInfo{.explore_info = Entry(5, 4, DetectService::kFinished, open->pos), .explore_time = 2});
    EXPECT_EQ(Detect()->ExploreInfoList()[0]->status, DetectService::kFinished);
    EXPECT_EQ(Detect()->FinishedAdvancedDetectVOList().Count(), 1);
    // Event 4 is a story row, so finishing it records its id. The same notice comes again below,
    // and the id must not be entered twice.
    EXPECT_TRUE(Login()->Home()->game_event_info->sub_event_list.Contains(4)) << "a story find";
    Receive(CmdNoticeExploreInfo{.explore_info = Entry(5, 4, DetectService::kFinished, open->pos), .explore_time = 2});
    EXPECT_EQ(Login()->Home()->game_event_info->sub_event_list.Count(), 1);

    // A silent event never waits; a removal of an unknown entry changes nothing.
    const ExpectError unknownEvent("1001");
    // Both expectations have to exist before the next notice, whose event has no row and whose
    // find cannot be placed.
    const ExpectError unplaceable("InitPosition error");
    Receive(CmdNoticeExploreInfo{.explore_info = Entry(6, DetectService::kSilentEvent, DetectService::kFinished)});
    EXPECT_EQ(Detect()->FinishedExploreInfoList().Count(), 1);
    // A flag of 1 removes by inst_id. Finds 5 and 6 are stored, so removing 77 leaves two, and
    // removing 5 leaves 6.
    Receive(CmdNoticeExploreInfo{.explore_info = Entry(77, 1, DetectService::kOpen), .flag = 1});
    EXPECT_EQ(Detect()->ExploreInfoList().Count(), 2);
    Receive(CmdNoticeExploreInfo{.explore_info = Entry(5, 4, DetectService::kFinished), .flag = 1});
    EXPECT_EQ(Detect()->ExploreInfoList().Count(), 1);
    // Empties the events gathered from the notices. Otherwise they would still be there when the
    // refused request is checked for having raised none.
    TakeEvents();

    Detect()->ReqExploreFinish(6, 2);
    EXPECT_EQ(LastSent<CmdReqExploreFinish>()->choose, 2);
    Refuse(CmdID::RspExploreFinish);
    EXPECT_TRUE(TakeEvents().empty());
    Receive(CmdRspExploreFinish{.inst_id = 6});
    EXPECT_THAT(TakeEvents(), testing::Contains("ON_DETECT_FINISH"));
}

} // namespace
} // namespace zen
