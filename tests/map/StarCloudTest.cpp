/*
 * Checks one server's star map, from the layout text up to the routes laid over it. The fixture
 * logs in, makes the player's server the shown one and takes its layout from NodeProxy; most tests
 * then read that shared layout through cloud. From it they check the zones and their rings, the
 * jumps FindPath strings together and the galaxy content behind a node. The template and layout
 * file tests pass in text of their own, so their expected values can be read off that text.
 */
#include "events/tables/EventBuffProxy.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/hex/HexNameAndIndexUtil.h"
#include "map/route/FindPath.h"
#include "map/tables/GalaxyTables.h"
#include "starcloud/model/NodeProxy.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;

class StarCloudTest : public GameTest {
protected:
    StarCloudTest() {
        LogIn();
        // The login comes first because BaseK is read from it. The lookup by K() below then
        // depends on the number set here.
        NodeProxy::SetK(Login()->BaseK());
        cloud = NodeProxy::getProxyByK(NodeProxy::K());
    }

    Ptr<NodeProxy> cloud;
};

TEST_F(StarCloudTest, AServerLoadsItsTemplateUnderItsOwnNumber) {
    // A gtest ASSERT cannot stand in a constructor, so the fixture's pointer is checked here,
    // before data() is read through it.
    ASSERT_TRUE(cloud);
    // The second lookup must give the same object, not an equal copy: a layout is shared, and a
    // change made through one pointer shows through the other.
    EXPECT_EQ(NodeProxy::getProxyByK(NodeProxy::K()), cloud);
    EXPECT_FALSE(NodeProxy::getProxyByK(-1));
    const StartCloudVO& layout = *cloud->data();
    EXPECT_EQ(layout.K, Login()->BaseK());
    // An odd side leaves one middle column, so 0_0 can be the centre. A side of 7 has columns -3
    // to 3.
    EXPECT_EQ(layout.Q % 2, 1);
    EXPECT_EQ(layout.Q, layout.R);
    EXPECT_LE(layout.Q, 145);
    EXPECT_GE(layout.nodes.Count(), 100);
    EXPECT_LE(layout.nodes.Count(), 200);
    for (const Ptr<StarNode>& node : layout.nodes) {
        // The underscore belongs to the prefix: on server 1 a name such as 10_2 starts with 1 but
        // not with 1_.
        EXPECT_TRUE(node->sysName.starts_with(std::to_string(layout.K) + "_")) << node->sysName;
        EXPECT_GE(node->index(), 0) << node->name();
        EXPECT_FALSE(node->neighbors.Empty()) << node->name();
        // A non-zero pvpID or instanceID marks a zone's centre. Comparing the remainder with 0
        // also works left of the middle, where -3 % 2 is -1 in C++.
        if (node->pvpID || node->instanceID) EXPECT_EQ(node->col % 2, 0) << "a zone centre on an odd column";
    }
    // The task galaxy has an index and a name but is not found by getNode. Code that may be handed
    // its index has to go through getNodeAnyWay.
    EXPECT_TRUE(cloud->isTaskNode(5734));
    EXPECT_EQ(cloud->getNodeNameByIndex(5734), "-1_-1");
    EXPECT_FALSE(cloud->getNode(5734));
    EXPECT_EQ(cloud->getNodeAnyWay(5734)->name(), "-1_-1");
}

TEST_F(StarCloudTest, TheZonesLieOnTheirCentresWithTheirRings) {
    const List<Ptr<StarNode>> centres = cloud->getAllPvpCenterNodes();
    ASSERT_EQ(centres.Count(), 1);
    const int gate = centres[0]->index();
    // Rings count outwards from the gate, which is ring 0. The last galaxy of the layout lies
    // outside the zone and gives -1, so a test for "not 0" does not mean "in the zone".
    EXPECT_EQ(cloud->getPvPNodeRing(gate), 0);
    EXPECT_FALSE(cloud->GetPvpNodesByRing(1).Empty());
    EXPECT_FALSE(cloud->GetPvpNodesByRing(2).Empty());
    EXPECT_EQ(cloud->getPvPNodeRing(cloud->nodes().Last()->index()), -1);
    EXPECT_TRUE(cloud->isCentralPvPNodes(gate));

    const List<Ptr<StarNode>> inner = cloud->GetPvpNodesByRing(1);
    EXPECT_FALSE(cloud->IsPvpPointPass(inner[0]->index(), inner[1]->index())); // ring 1 to ring 1
    EXPECT_TRUE(cloud->IsPvpPointPass(inner[0]->index(), cloud->GetPvpNodesByRing(2)[0]->index()));
    EXPECT_FALSE(cloud->IsPvpPointPass(cloud->nodes().Last()->index(), gate)); // no fleet there, no alliance

    // A zone galaxy comes with the zone's own neighbours.
    const Ptr<StarNode> zoneGalaxy = cloud->getNodeOrPVPNode(inner[0]->index());
    ASSERT_TRUE(zoneGalaxy);
    // Compared by index, so the neighbour need not be the same StarNode object as the one in
    // centres.
    EXPECT_TRUE(zoneGalaxy->neighbors.Any([&](const Ptr<StarNode>& n) { return n->index() == gate; }));

    const List<Ptr<StarNode>> instance = cloud->getAllInstanceNodes();
    ASSERT_GE(instance.Count(), 3);
    EXPECT_EQ(cloud->GetInstanceIDByS(instance[1]->index()), NodeProxy::kFirstInstance);
}

TEST_F(StarCloudTest, RoutesTakeTheFewestJumps) {
    // One search object serves all targets, so getPath must not carry anything over from the
    // search before.
    FindPath search;
    const Ptr<StarNode> start = cloud->nodes()[2];
    for (const Ptr<StarNode>& end : cloud->nodes()) {
        if (end->pvpID) continue; // its gate is shut to a player without fleets or alliance
        const List<Ptr<StarNode>> route = search.getPath(cloud->nodes(), start, end);
        // A route to the start itself is empty, not a list of one. Other routes hold both ends, so
        // the jumps are Count() - 1 and a direct neighbour gives a route of 2.
        if (end == start) {
            EXPECT_TRUE(route.Empty());
            continue;
        }
        ASSERT_GE(route.Count(), 2) << end->name();
        EXPECT_EQ(route.First(), start);
        EXPECT_EQ(route.Last()->name(), end->name());
        for (int i = 1; i < route.Count(); ++i) {
            EXPECT_TRUE(route[i - 1]->allNeighbors().Any(
                [&](const Ptr<StarNode>& n) { return n->index() == route[i]->index(); }));
        }
        if (start->isConnect(end)) EXPECT_EQ(route.Count(), 2);
    }
    // The index form takes the server number in place of a node list and gives indices, again with
    // both ends in the result.
    EXPECT_THAT(search.getIntPath(NodeProxy::K(), start->index(), start->neighbors[0]->index()),
                ElementsAre(start->index(), start->neighbors[0]->index()));
    EXPECT_EQ(FindPath::getLoopsFromPath({start}), 0);
}

TEST_F(StarCloudTest, AServerTakesOnlyTheLeadingNumberOfATemplateGalaxyId) {
    constexpr std::string_view kLayout = "<system><system_id>{}</system_id><maxcircle>100</maxcircle></system>";
    // The second case has the same digit in all places: 1_1_11 on server 4 must become 4_1_11,
    // where replacing all the ones would give 4_4_44. The third already carries its server's
    // number and stays as it is.
    const struct {
        const char* file;
        int k;
        const char* shown;
    } cases[] = {{"3_13_31", 2, "2_13_31"}, {"1_1_11", 4, "4_1_11"}, {"2_7", 2, "2_7"}};
    for (const auto& [file, k, shown] : cases) {
        EXPECT_EQ(GalaxyDataParser::fromText(fmt::format(fmt::runtime(kLayout), file), k)->systemID, shown);
    }
}

TEST_F(StarCloudTest, AShutGateGivesNoRouteAndSaysSo) {
    // A shut gate gives an empty list, the same result as a route from a galaxy to itself. A
    // caller that must tell the two apart has to compare the ends first.
    const Ptr<StarNode> gate = cloud->getAllPvpCenterNodes()[0];
    EXPECT_TRUE(FindPath().getPath(cloud->nodes(), cloud->nodes()[5], cloud->getNodeAnyWay(gate->index())).Empty());
}

TEST_F(StarCloudTest, EveryGalaxyHasASunFirstAndItsNumeralsSpelt) {
    for (const Ptr<StarNode>& node : cloud->nodes()) {
        const Ptr<GalaxyVO> galaxy = node->galaxyVO();
        ASSERT_TRUE(galaxy) << node->sysName;
        // These two keys tie the content to its place: systemID matches the node's sysName and s
        // its index.
        EXPECT_EQ(galaxy->systemID, node->sysName);
        EXPECT_EQ(galaxy->s, node->index());
        ASSERT_TRUE(galaxy->sun());
        // The sun is a member of starList, at 0, so loops over the list include it and the limit
        // of 31 below counts it too.
        EXPECT_EQ(galaxy->starList[0], galaxy->sun());
        EXPECT_LE(galaxy->sun()->radius, 150);
        EXPECT_LE(galaxy->starList.Count(), 31);
        EXPECT_GE(galaxy->maxRadius(), galaxy->radius);
        EXPECT_FALSE(node->sysNick().empty());
        for (const Ptr<StarVO>& star : galaxy->starList)
            EXPECT_EQ(star->name.find('#'), std::string::npos) << star->name;
    }
    // Pointer equality: asked by name, the parser hands out the galaxy the node already has rather
    // than a second copy.
    EXPECT_EQ(GalaxyDataParser(cloud->nodes()[3]->sysName, true).data(), cloud->nodes()[3]->galaxyVO());
    EXPECT_EQ(cloud->getTaskNode("-1_-1")->sysNick(), "Cradle of Recruits");
    const Ptr<StarVO> sun = cloud->nodes()[3]->galaxyVO()->sun();
    EXPECT_TRUE(
        GalaxyBuffConfProxy::GetInstance()->FindDataVO(GalaxyBuffVO::IdOf(sun->subType, sun->color, sun->size())));
    EXPECT_TRUE(SourceConfigProxy::GetInstance()->FindDataVO(101));

    // A sun's event buffs come in the row's order, and an id that no buff row has is left out.
    const auto dwarf = New<GalaxyBuffVO>();
    dwarf->BuffIDList = {302, 999'999, 301};
    List<int> buffs;
    for (const auto& buff : dwarf->GetEventBuffBaseVOList()) buffs.Add(buff->ID);
    EXPECT_THAT(buffs, testing::ElementsAre(302, 301));
}

TEST_F(StarCloudTest, TheLayoutFileReadsBackWhatWasWritten) {
    const auto text = R"(<map><Q>7</Q><R>7</R><K>10009</K><isPvPLayout>1</isPvPLayout><nodes>
        <StarNode><sysName>a</sysName><col>0</col><row>0</row><x>1.5</x><z>-2</z><nodeList>1_0||1_0</nodeList></StarNode>
        <StarNode><sysName></sysName><col>1</col><row>0</row><x>0</x><z>0</z><pvpID>3</pvpID><nodeList></nodeList></StarNode>
        </nodes></map>)";
    const Ptr<StartCloudVO> layout = StartCloudVO::fromXML(text);
    // The text has no such element; an absent flag reads as 0.
    EXPECT_EQ(layout->isInstanceLayout, 0);
    ASSERT_EQ(layout->nodes.Count(), 2);
    // 1_0||1_0 splits into 1_0, an empty part and 1_0. The empty part is skipped and the repeat
    // kept, which makes 2.
    EXPECT_EQ(layout->nodes[0]->neighbors.Count(), 2); // as written, twice and one way
    EXPECT_TRUE(layout->nodes[1]->neighbors.Empty());
    EXPECT_EQ(layout->nodes[1]->pvpID, 3);

    // Neighbours are pointers in memory but column_row places in the text, so the round trip has
    // to write them out and resolve them again, the repeated one included.
    const Ptr<StartCloudVO> again = StartCloudVO::fromXML(StartCloudVO::toXML(*layout));
    EXPECT_EQ(again->K, 10009);
    EXPECT_EQ(again->isPvPLayout, 1);
    EXPECT_FLOAT_EQ(again->nodes[0]->x, 1.5f);
    EXPECT_EQ(again->nodes[0]->neighbors.Count(), 2);

    // 4_4 is a place without a galaxy. The whole layout is refused rather than loaded with the
    // link dropped.
    EXPECT_THROW(StartCloudVO::fromXML(R"(<map><Q>7</Q><R>7</R><K>1</K><isPvPLayout>0</isPvPLayout><nodes>
        <StarNode><sysName/><col>0</col><row>0</row><x>0</x><z>0</z><nodeList>4_4</nodeList></StarNode></nodes></map>)"),
                 Error);
    EXPECT_THROW(StartCloudVO::fromXML("<map><Q>x</Q></map>"), Error);

    // A neighbour is the first galaxy at its place; negative columns and rows are places of their own.
    const Ptr<StartCloudVO> shared = StartCloudVO::fromXML(R"(<map><Q>7</Q><R>7</R><K>1</K><isPvPLayout>0</isPvPLayout>
        <nodes><StarNode><sysName>a</sysName><col>0</col><row>0</row><x>0</x><z>0</z><nodeList>-1_2|2_-1</nodeList>
        </StarNode><StarNode><sysName>b</sysName><col>2</col><row>-1</row><x>0</x><z>0</z><nodeList/></StarNode>
        <StarNode><sysName>c</sysName><col>-1</col><row>2</row><x>0</x><z>0</z><nodeList/></StarNode>
        <StarNode><sysName>d</sysName><col>-1</col><row>2</row><x>0</x><z>0</z><nodeList/></StarNode></nodes></map>)");
    List<std::string> names;
    // The order follows nodeList, not the file: -1_2 finds c and 2_-1 finds b, though b is written
    // before c. Galaxy d shares c's place and comes later, so it is not picked.
    for (const Ptr<StarNode>& neighbour : shared->nodes[0]->neighbors) names.Add(neighbour->sysName);
    EXPECT_THAT(names, testing::ElementsAre("c", "b"));
}

TEST_F(StarCloudTest, ALayoutThatFailedToLoadIsTriedAgain) {
    EXPECT_ANY_THROW(NodeProxy::getProxyByK(9999)); // no such server
    // The second call is the point of the test: had the failed load left an entry behind, this
    // call would return it instead of throwing.
    EXPECT_ANY_THROW(NodeProxy::getProxyByK(9999));
}

} // namespace
} // namespace zen
