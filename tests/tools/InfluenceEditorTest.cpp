/*
 * Checks how hand-placed sources turn into territory in the map editor. Sources go into the
 * singleton InfluenceServiceForEditor, which calls its onChangeHandler; the manager on the World
 * node then recomputes its dictionary of hexes and tells its own listeners. Because the service
 * outlives a scene, opening one empties it and closing one detaches the listener. The tests read
 * single hexes with At and count announcements in changes.
 */
#include "engine/scene/Template.h"
#include "map/scene/TileManager.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/territory/InfluenceManager.h"
#include "support/game/GameTest.h"
#include "tools/mapeditor/InfluenceManagerForEditor.h"
#include "tools/mapeditor/InfluenceServiceForEditor.h"

namespace zen {
namespace {

/// The editor's world: a grid and the hand-placed territory calculator in place of the server's.
class InfluenceEditorTest : public GameTest {
protected:
    InfluenceEditorTest() {
        LogIn();
        NodeProxy::SetK(Login()->BaseK());
        // Placed before the scene exists, so that the first test can see the opening remove it.
        InfluenceServiceForEditor::instance().addPoint(Source("0_0", 3000, 1));
        world = Template("Root", R"(<Node>
              <Node name="World" tag="World"><TileManager size="10 10"/><InfluenceManagerForEditor/></Node>
            </Node>)")
                    .Instantiate();
        // The manager starts during this frame and clears the service. The counter is attached
        // afterwards, so changes begins at 0 for each test.
        Frame();
        Manager()->onInfluenceChangeHandler.Add([this] { ++changes; });
    }
    // Sources left in the singleton would otherwise reach the next test.
    ~InfluenceEditorTest() override { InfluenceServiceForEditor::instance().clear(); }

    static Ptr<InfluenceVO> Source(std::string name, float influence, int unionID) {
        const auto source = New<InfluenceVO>();
        source->nodeName = std::move(name);
        source->influence = influence;
        source->unionID = unionID;
        return source;
    }
    static InfluenceServiceForEditor& Service() { return InfluenceServiceForEditor::instance(); }
    Ref<InfluenceManagerForEditor> Manager() const {
        return world->Find("World")->GetComponent<InfluenceManagerForEditor>();
    }
    // Works for a hex no source reaches too: getInfluence then answers with an entry that bears
    // the name, 0 influence and union 0.
    std::pair<float, int> At(const std::string& name) const {
        const Ptr<InfluenceVO> entry = Manager()->getInfluence(name);
        EXPECT_EQ(entry->nodeName, name);
        return {entry->influence, entry->unionID};
    }

    Ref<Node> world;
    int changes = 0;
};

TEST_F(InfluenceEditorTest, EveryVisitStartsWithoutSourcesAndTheTerritoryFindsTheEditorsCalculator) {
    EXPECT_TRUE(Service().influenceNodes().Empty()) << "the source placed before the scene opened is gone";
    EXPECT_TRUE(Manager()->dic.empty());
    // Asking for the base type finds the editor's manager, so code that knows only
    // InfluenceManager works in the editor unchanged.
    EXPECT_EQ(world->Find("World")->GetComponent<InfluenceManager>(), Manager());
    world->Destroy();
    Frame();
    EXPECT_FALSE(Service().onChangeHandler) << "a closed scene no longer listens";
    Service().addPoint(Source("0_0", 30, 1));
    EXPECT_EQ(changes, 0);
}

TEST_F(InfluenceEditorTest, ASourceFallsTenfoldARingAndStopsBelowOne) {
    struct Case {
        float influence;
        int rings;
    };
    // 3000 gives 3000, 300, 30 and 3, four rings, as 0.3 is below 1. 9.5 keeps its own hex only,
    // since the next would get 0.95, and 0.5 does not even keep that.
    for (const Case& c : {Case{3000, 4}, Case{300, 3}, Case{30, 2}, Case{9.5f, 1}, Case{0.5f, 0}}) {
        Service().clear();
        Service().addPoint(Source("0_0", c.influence, 7));
        // Ring n beyond the centre adds 6n hexes, so 4 rings make 1 + 6 + 12 + 18 = 37. No rings
        // needs its own case because the formula would give 1.
        const int hexes = c.rings == 0 ? 0 : 1 + 3 * c.rings * (c.rings - 1);
        EXPECT_EQ(int(Manager()->dic.size()), hexes) << c.influence;
    }
    Service().clear();
    Service().addPoint(Source("0_0", 3000, 7));
    EXPECT_EQ(At("0_0"), std::make_pair(3000.f, 7));
    EXPECT_EQ(At("1_0"), std::make_pair(300.f, 7));
    EXPECT_EQ(At("0_2"), std::make_pair(30.f, 7));
    EXPECT_EQ(At("0_3"), std::make_pair(3.f, 7));
    EXPECT_EQ(At("0_4"), std::make_pair(0.f, 0)) << "far from every source";
    // Has to follow the lookup of 0_4 above, which is what could have stored the entry.
    EXPECT_FALSE(Manager()->dic.contains("0_4")) << "and that answer is not kept";
}

TEST_F(InfluenceEditorTest, TheStrongerValueWinsAHexAndATieKeepsTheFirstSource) {
    // Both orders must give the same owners, since unequal values are decided by strength and not
    // by who came first.
    for (const bool strongFirst : {true, false}) {
        Service().clear();
        const auto strong = Source("0_0", 3000, 1);
        const auto weak = Source("2_0", 300, 2);
        Service().addPoint(strongFirst ? strong : weak);
        Service().addPoint(strongFirst ? weak : strong);
        EXPECT_EQ(At("2_0"), std::make_pair(300.f, 2)) << "the strong one reaches it with 30";
        EXPECT_EQ(At("1_0"), std::make_pair(300.f, 1)) << "next to both: 300 against 30";
    }
    Service().clear();
    // 1_0 touches both sources and gets 30 / 10 = 3 from each, so only the order of adding
    // decides; the second half swaps it and the owner changes.
    Service().addPoint(Source("0_0", 30, 1));
    Service().addPoint(Source("2_0", 30, 2));
    EXPECT_EQ(At("1_0"), std::make_pair(3.f, 1));
    Service().clear();
    Service().addPoint(Source("2_0", 30, 2));
    Service().addPoint(Source("0_0", 30, 1));
    EXPECT_EQ(At("1_0"), std::make_pair(3.f, 2));
}

TEST_F(InfluenceEditorTest, EachChangeRecomputesButRemovingAnUnknownHexSaysNothing) {
    Service().addPoint(Source("0_0", 30, 1));
    Service().addPoint(Source("0_0", 3000, 2));
    EXPECT_EQ(changes, 2) << "the second source on a hex is ignored yet announced";
    EXPECT_EQ(Service().influenceNodes().Count(), 1);
    EXPECT_EQ(At("0_0"), std::make_pair(30.f, 1));
    EXPECT_TRUE(Service().haveInfluenceSource("0_0"));

    Service().removePoint("5_5");
    EXPECT_EQ(changes, 2);
    Service().removePoint("0_0");
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(Service().haveInfluenceSource("0_0"));
    EXPECT_TRUE(Manager()->dic.empty());

    const auto source = Source("1_1", 300, 4);
    Service().addPoint(source);
    Service().removePoint(source);
    // Two additions and one removal above, then this addition and removal; the unknown hex 5_5
    // added nothing.
    EXPECT_EQ(changes, 5);
    EXPECT_TRUE(Service().influenceNodes().Empty());
}

} // namespace
} // namespace zen
