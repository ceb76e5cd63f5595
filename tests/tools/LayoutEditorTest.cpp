/*
 * Tests the layout editor on a hand-built world, on layout files on disk, and in its real scene
 * under pointer input. The base fixture writes layout 7 to a temporary profile, opens it and
 * builds the world; tests then act through the node editor, its panels or the toolbar and read
 * back the nodes in NodeProxy or the saved XML. The pending click mode and the file path live in
 * NodeEditorSession and the sources in InfluenceServiceForEditor, singletons that outlast a world,
 * so the fixture resets them. Views come and go between frames, hence the Frame() before a view is
 * checked.
 */
#include "base/Files.h"
#include "core/Profile.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Palette.h"
#include "engine/ui/Toggle.h"
#include "galaxy/camera/ZoomControler.h"
#include "galaxy/scene/MovingPath.h"
#include "map/scene/TileManager.h"
#include "map/territory/HexMesh.h"
#include "map/territory/MeshGenerator.h"
#include "map/territory/ZoneVO.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/territory/InfluenceManager.h"
#include "support/ExpectError.h"
#include "support/TempFolder.h"
#include "support/game/GameTest.h"
#include "support/game/ViewTest.h"
#include "tools/mapeditor/EditorViews.h"
#include "tools/mapeditor/InfluenceServiceForEditor.h"
#include "tools/mapeditor/LayoutEditorFiles.h"
#include "tools/mapeditor/NodeEditor.h"
#include "tools/mapeditor/NodeEditorSession.h"
#include "tools/mapeditor/UIForEditor.h"
#include "ui/view/Alert.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

namespace zen {
namespace {

namespace fs = std::filesystem;

constexpr int kServer = 7;
constexpr int kGrid = 21;

/// The editor's world on a profile of its own, with layout 7 open: a grid of 21 by 21 hexes.
class LayoutEditorTest : public GameTest {
protected:
    // The order matters: the profile is moved first so that the files belong to this test alone,
    // and the layout has to be on disk before Open asks for it.
    LayoutEditorTest() {
        Profile::Open(temp.Path() / "profile", Profile::SecretPlace::Folder);
        StartCloudVO::SetLocalFolder(LayoutEditorFiles::starCloudFolder());
        const auto layout = New<StartCloudVO>();
        layout->K = kServer;
        layout->Q = layout->R = kGrid;
        // The reserved task node of a plain layout, at -1_-1. Tests that count star nodes do not
        // see it, because it is kept in a separate list.
        layout->taskNodes.Add(New<StarNode>(-1, -1));
        Write(*layout);
        Open(kServer);
    }
    // These singletons live on after the fixture; a source, a waiting node or a file path left
    // behind would change how the next test starts.
    ~LayoutEditorTest() override {
        InfluenceServiceForEditor::instance().clear();
        NodeEditorSession::instance().currentFilePath.clear();
        NodeEditorSession::instance().reset();
    }

    static void Write(const StartCloudVO& layout) {
        // A failed ASSERT leaves only this function: the failure is recorded and the caller goes
        // on.
        ASSERT_TRUE(
            LayoutEditorFiles::writeLayout(LayoutEditorFiles::layoutFile(layout.K), StartCloudVO::toXML(layout)));
    }
    // Replaces the world and forgets the loaded layouts before choosing k. The session's path is
    // set along with the number, because saving goes by the path while the views go by the number.
    void Open(int k) {
        if (world) world->Destroy();
        NodeProxy::clear();
        NodeProxy::SetK(k);
        NodeEditorSession::instance().currentFilePath = LayoutEditorFiles::layoutFile(k).string();
        // The field of view of 10 and the zoom limits 5 and 70 are the values the preview test
        // expects to get back.
        world = Template("Root", R"(<Node>
              <Node name="Cam" tag="MainCamera" pos="0 1500 0" rot="90 0 0"><Camera fieldOfView="10" far="6000"/></Node>
              <Node name="World" tag="World">
                <TileManager cam="Cam" size="10 10"/><RefreshTileManager/>
                <ZoomControler cam="Cam" min="5" max="70"/>
                <NodeEditor/><PathManager movingPathPrefab="galaxy/MovingPath"/><InfluenceManagerForEditor/>
              </Node>
            </Node>)")
                    .Instantiate();
        Frame();
    }
    static Ptr<NodeProxy> Layout() { return NodeProxy::getProxyByK(NodeProxy::K()); }
    Ref<Node> World() const { return world->Find("World"); }
    // Off the grid this records a failure and returns a blank hex, so that the caller does not
    // follow a null pointer.
    HexVO Hex(int col, int row) const {
        const Ptr<HexVO> hex = World()->GetComponent<TileManager>()->getHexVOByOffsetCoord(col, row);
        EXPECT_TRUE(hex) << col << "_" << row;
        return hex ? *hex : HexVO();
    }
    // Puts the node at the centre of its hex. The returned object is the very one the layout
    // holds, so tests can watch it change or set its sysName afterwards.
    Ptr<StarNode> AddNode(int col, int row, int pvpID = 0) {
        const HexVO hex = Hex(col, row);
        const auto node = New<StarNode>(col, row, hex.position.x, hex.position.z, std::string());
        node->pvpID = pvpID;
        Layout()->addNode(node);
        return node;
    }
    // Calls the editor's handler directly, past pointer and UI; EditorSceneTest covers the way
    // through the pointer.
    void Click(int col, int row) { World()->GetComponent<NodeEditor>()->onUserClickTile(Hex(col, row)); }
    // The result is empty when create refuses, for instance while another panel is open.
    Ref<NodeControlView> Panel(int col, int row) {
        const Ref<NodeControlView> panel = NodeControlView::create(Hex(col, row));
        Frame();
        return panel;
    }
    static bool Shown(const Ref<NodeControlView>& panel, std::string_view button) {
        return panel->GetNode()->Find(button)->IsActive();
    }
    // Gives an empty text when no message is open, so a missing one fails the comparison instead
    // of crashing.
    static std::string AlertText() {
        return AlertForEditor::intance
                   ? AlertForEditor::intance->GetNode()->Find("Panel/Text")->GetComponent<Label>()->Text()
                   : "";
    }
    static NodeEditorSession& Session() { return NodeEditorSession::instance(); }
    // Reads the file and not the loaded layout, so it shows what was really written. Null means
    // that there is no such file.
    static Ptr<StartCloudVO> Saved(int k) {
        const std::optional<std::string> text = ReadFile(LayoutEditorFiles::layoutFile(k));
        return text ? StartCloudVO::fromXML(*text) : nullptr;
    }

    TempFolder temp;
    Ref<Node> world;
};

TEST_F(LayoutEditorTest, ConnectingJoinsBothWaysSpreadsAZoneIdToALoneNodeAndASecondClickParts) {
    const Ptr<StarNode> a = AddNode(0, 0, 10001);
    const Ptr<StarNode> b = AddNode(2, 0);
    const Ptr<StarNode> c = AddNode(4, 0);
    const Ptr<StarNode> d = AddNode(4, 2);
    // Joined beforehand so that c already has a neighbour when b reaches it below; that is the
    // case in which the zone id must not spread.
    Layout()->connectNodes(c, d);

    // Naming a node starts the mode, and the next click on a node, this one included, ends it.
    Session().SetconnectNodeName("0_0");
    Click(1, 1);
    EXPECT_EQ(Session().connectNodeName(), "0_0") << "an empty hex leaves the mode on";
    Click(2, 0);
    EXPECT_TRUE(Session().connectNodeName().empty());
    // The link is stored on both nodes, so each side is checked.
    EXPECT_TRUE(a->isConnect(b) && b->isConnect(a));
    EXPECT_EQ(b->pvpID, 10001) << "a lone node joins the zone";

    Session().SetconnectNodeName("2_0");
    Click(4, 0);
    EXPECT_TRUE(b->isConnect(c));
    EXPECT_EQ(c->pvpID, 0) << "a node that was already connected keeps no id";

    Session().SetconnectNodeName("4_0");
    Click(4, 0);
    EXPECT_TRUE(Session().connectNodeName().empty()) << "the same node ends the mode";
    // a and b are still joined from the first click, so the same two steps now separate them.
    Session().SetconnectNodeName("0_0");
    Click(2, 0);
    EXPECT_FALSE(a->isConnect(b) || b->isConnect(a)) << "neighbours part";
}

TEST_F(LayoutEditorTest, ARouteTestDrawsALineALegAndNoneWithoutARoute) {
    // There is one MovingPath for each leg, so the route 0_0, 2_0, 4_0 counts as 2 and not as its
    // three nodes.
    const auto lines = [this] { return World()->GetComponentsInChildren<MovingPath>().Count(); };
    Layout()->connectNodes(AddNode(0, 0), AddNode(2, 0));
    // Looks 2_0 up again, because the second link has to start from the node already placed and
    // not from a new one.
    Layout()->connectNodes(Layout()->getNode("2_0"), AddNode(4, 0));
    AddNode(6, 6);

    Session().SetfindPathNodeName("0_0");
    Click(6, 6);
    Frame();
    EXPECT_EQ(lines(), 0) << "an island has no route";
    // The mode ends even when no route is found; otherwise the next click would be taken for
    // another target.
    EXPECT_TRUE(Session().findPathNodeName().empty());

    Session().SetfindPathNodeName("0_0");
    Click(4, 0);
    Frame();
    EXPECT_EQ(lines(), 2);
    Pass(3.2);
    EXPECT_EQ(lines(), 0) << "the lines go after three seconds";
}

TEST_F(LayoutEditorTest, ThePanelAddsAndRemovesNodesWithTheirSourcesAndKeepsTheReservedTaskNode) {
    Ref<NodeControlView> panel = Panel(3, 3);
    ASSERT_TRUE(panel);
    EXPECT_FALSE(Shown(panel, "Panel/connectBtn")) << "an empty hex offers only adding";
    EXPECT_TRUE(Shown(panel, "Panel/taskBtn"));
    EXPECT_FALSE(NodeControlView::create(Hex(1, 1))) << "one panel at a time";
    // The same call adds a node on an empty hex and removes the one on an occupied hex, and closes
    // the panel either way.
    panel->toogle();
    Frame();
    const Ptr<StarNode> added = Layout()->getNode("3_3");
    ASSERT_TRUE(added);
    EXPECT_FLOAT_EQ(added->x, Hex(3, 3).position.x);

    const Ptr<StarNode> other = AddNode(5, 3);
    Layout()->connectNodes(added, other);
    panel = Panel(3, 3);
    EXPECT_TRUE(Shown(panel, "Panel/connectBtn"));
    EXPECT_FALSE(Shown(panel, "Panel/taskBtn"));
    panel->onToggleZone();
    ASSERT_TRUE(InfluenceServiceForEditor::instance().haveInfluenceSource("3_3"));
    const float influence = InfluenceServiceForEditor::instance().influenceNodes()[0]->influence;
    // The strength is not fixed, so any of the three is accepted. The alliance is: column 3 is
    // odd, which gives 2.
    EXPECT_TRUE(influence == 3000 || influence == 300 || influence == 30) << influence;
    EXPECT_EQ(InfluenceServiceForEditor::instance().influenceNodes()[0]->unionID, 2) << "odd columns are alliance 2";
    // Removing a node must also cut the link its neighbour holds and take away its source;
    // otherwise both would refer to a node that is gone.
    panel->toogle();
    Frame();
    EXPECT_FALSE(Layout()->getNode("3_3"));
    EXPECT_TRUE(other->neighbors.Empty());
    EXPECT_FALSE(InfluenceServiceForEditor::instance().haveInfluenceSource("3_3"));

    panel = Panel(-1, -1);
    EXPECT_FALSE(Shown(panel, "Panel/toggleBtn")) << "a task node cannot take a star node";
    // On another task node this would switch the kind, but -1_-1 is refused with a message.
    panel->onSwitchTask();
    Frame();
    EXPECT_EQ(AlertText(), "This node is kept for the first instance: leave it an instance node.");
    // A throwaway node at the same coordinates supplies the index by which the layout knows its
    // task nodes.
    EXPECT_TRUE(Layout()->isTaskNode(StarNode(-1, -1).index())) << "the task node stays";
    EXPECT_FALSE(NodeControlView::create(Hex(2, 2))) << "no panel over a message";
}

TEST_F(LayoutEditorTest, AGateIsToggledAndAPvpIdTypedByHand) {
    const Ptr<StarNode> node = AddNode(2, 2);
    int changes = 0;
    Layout()->onChangeHandler.Add([&changes] { ++changes; });
    const Ref<NodeControlView> panel = Panel(2, 2);
    panel->onSetGate();
    EXPECT_EQ(node->isPVPGate, 1);
    panel->onSetGate();
    EXPECT_EQ(node->isPVPGate, 0);
    EXPECT_TRUE(panel) << "the panel stays for another toggle";

    panel->openPvpID();
    Frame();
    ASSERT_TRUE(SetPvpIDView::instance);
    const Ref<InputField> input = SetPvpIDView::instance->GetNode()->GetComponentInChildren<InputField>();
    // The field opens with the node's present id, here 0.
    EXPECT_EQ(input->Text(), "0");
    EXPECT_FALSE(SetPvpIDView::create(Hex(2, 2))) << "one at a time";
    input->SetText("ten");
    SetPvpIDView::instance->onOk();
    // The frame gives a closing view time to go, so finding it still there means that the text was
    // refused.
    Frame();
    EXPECT_TRUE(SetPvpIDView::instance) << "a word is no id";
    input->SetText("10003");
    SetPvpIDView::instance->onOk();
    Frame();
    EXPECT_EQ(node->pvpID, 10003);
    // Two gate toggles and one accepted id make 3; the refused word announces nothing.
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(SetPvpIDView::instance);
}

TEST_F(LayoutEditorTest, TheZoneChooserOffersOnlyUnusedZonesOfItsKind) {
    AddNode(0, 0, 10002);
    // PvP zones take 10000 up to 29999 and instances start at 30000, so 5 and 7301 fit neither
    // kind. 10002 is missing because the node above already uses it, and "zone" and "-10001" are
    // no zone numbers. The order of the names is kept.
    const List<std::string> names{"5", "7301", "10001", "10002", "29999", "30000", "30001", "zone", "-10001"};
    EXPECT_EQ(ChoosePvPLayoutView::choices(names, ChoosePvPLayoutView::TYPE_PVP, Layout().Get()),
              (List<int>{10001, 29999}));
    EXPECT_EQ(ChoosePvPLayoutView::choices(names, ChoosePvPLayoutView::TYPE_INSTANCE, Layout().Get()),
              (List<int>{30000, 30001}));
}

TEST_F(LayoutEditorTest, AnEmptyHexInsideALaidOutZoneOpensNoPanel) {
    const auto zone = New<StartCloudVO>();
    zone->K = 10001;
    zone->isPvPLayout = 1;
    // The zone is laid out from its gate: the first node falls on the gate's own hex 4_4 and the
    // second, one column further, on 5_4.
    zone->nodes.Add(New<StarNode>(0, 0, 0.f, 0.f, std::string()));
    zone->nodes.Add(New<StarNode>(1, 0, 15.f, 8.f, std::string()));
    // The zone has to be on disk before the gate names it, since its nodes are known from its
    // file.
    Write(*zone);
    AddNode(4, 4);
    Layout()->setNodePvPLayout("4_4", 10001);
    EXPECT_FALSE(NodeControlView::create(Hex(5, 4))) << "the zone's second galaxy lies there";
    EXPECT_TRUE(Panel(4, 4)) << "the gate itself is a node";
}

TEST_F(LayoutEditorTest, TilesShowWhatTheHexHolds) {
    const Ref<Node> tile = Template::Load("tools/mapeditor/TileForEditor")->Instantiate(World());
    Frame();
    const Ref<TileForEditor> marker = tile->GetComponent<TileForEditor>();
    const Ref<Sprite> hex = tile->Find("Graphic")->GetComponent<Sprite>();
    // Hands the tile a fresh copy of the hex each time, so that it looks the hex up in the layout
    // again, and returns whether the image shows and in which colour.
    const auto show = [&](int col, int row) {
        marker->SetVo(Share(Hex(col, row)));
        return std::pair(hex->Enabled(), hex->GetColor());
    };
    EXPECT_FALSE(show(2, 2).first) << "an empty hex hides its image";
    const Ptr<StarNode> node = AddNode(2, 2);
    EXPECT_EQ(show(2, 2), std::pair(true, Color::Hex(0xFFE14D)));
    Layout()->setNodeSys("2_2", "7_12", "");
    EXPECT_EQ(show(2, 2), std::pair(true, Palette::kGood)) << "a galaxy turns it green";
    EXPECT_TRUE(tile->Find("Graphic/Sys")->IsActive());
    Session().SetconnectNodeName("2_2");
    // Read without show(): the change in the session alone has to repaint the tile.
    EXPECT_EQ(hex->GetColor(), Palette::kBad) << "the waiting node, at once";
    // A task node has a colour of its own, even while another node is waiting to be connected.
    EXPECT_EQ(show(-1, -1), std::pair(true, Color::Hex(0xFF4DFF)));
}

// Files, toolbar and preview.

class NewLayoutTest : public LayoutEditorTest {
protected:
    // Opens the dialog and fills in all but the size. qTxt keeps what the dialog offers, which the
    // tests find saved as 145.
    Ref<NewStardCloudView> Dialog(std::string k, bool pvp = false, std::string pvpNumber = "", bool instance = false,
                                  std::string instanceNumber = "") {
        const Ref<NewStardCloudView> view = NewStardCloudView::show({});
        Frame();
        view->kTxt->SetText(k);
        view->pvpToggle->SetOn(pvp);
        view->pvpTxt->SetText(pvpNumber);
        view->taskToggle->SetOn(instance);
        view->taskTxt->SetText(instanceNumber);
        return view;
    }
};

TEST_F(NewLayoutTest, ANewLayoutIsWrittenUnderItsNumberWithItsFirstNode) {
    struct Case {
        std::string k;
        bool pvp;
        std::string pvpNumber;
        bool instance;
        std::string instanceNumber;
        int file;
        int isPvP, isInstance, stars, tasks;
    };
    // The most special number ticked names the file: 5 alone gives 5, with PvP 10001, and with an
    // instance as well 30001, which stays marked as PvP too. Only the plain layout starts with the
    // task node -1_-1; the other two start with a star node at 0_0.
    for (const Case& c :
         {Case{"5", false, "", false, "", 5, 0, 0, 0, 1}, Case{"5", true, "10001", false, "", 10001, 1, 0, 1, 0},
          Case{"5", true, "10001", true, "30001", 30001, 1, 1, 1, 0}}) {
        Dialog(c.k, c.pvp, c.pvpNumber, c.instance, c.instanceNumber)->onOk();
        Frame();
        const Ptr<StartCloudVO> saved = Saved(c.file);
        ASSERT_TRUE(saved) << c.file;
        EXPECT_EQ(saved->K, c.file);
        EXPECT_EQ(saved->Q, 145);
        EXPECT_EQ(std::tuple(saved->isPvPLayout, saved->isInstanceLayout), std::tuple(c.isPvP, c.isInstance));
        EXPECT_EQ(std::tuple(saved->nodes.Count(), saved->taskNodes.Count()), std::tuple(c.stars, c.tasks));
        const Ptr<StarNode> first = c.stars ? saved->nodes[0] : saved->taskNodes[0];
        EXPECT_EQ(first->name(), c.stars ? "0_0" : "-1_-1");
        // The new layout is opened at once, so the number and the session's path must both point
        // to it or the next save would go to the old file.
        EXPECT_EQ(NodeProxy::K(), c.file);
        EXPECT_EQ(Session().currentFilePath, LayoutEditorFiles::layoutFile(c.file).string());
        EXPECT_FALSE(NewStardCloudView::instance);
    }
}

TEST_F(NewLayoutTest, BadNumbersAreRefusedAndAnExistingFileIsReplacedOnlyOnOK) {
    // Both refused numbers are one below their limit, 9999 against 10000 and 29999 against 30000.
    Dialog("5", true, "9999")->onOk();
    Frame();
    EXPECT_EQ(AlertText(), "A PvP layout starts at 10000.");
    AlertForEditor::intance->onOk();
    Dialog("5", false, "", true, "29999")->onOk();
    Frame();
    EXPECT_EQ(AlertText(), "An instance layout starts at 30000.");
    AlertForEditor::intance->onOk();
    Frame();
    // Neither refusal may leave a file behind under the plain number.
    EXPECT_FALSE(fs::exists(LayoutEditorFiles::layoutFile(5)));

    // The whole text is kept, so that the later comparisons notice any change and not just a
    // different size.
    const std::optional<std::string> before = ReadFile(LayoutEditorFiles::layoutFile(kServer));
    Ref<NewStardCloudView> view = Dialog(std::to_string(kServer));
    view->onOk();
    Frame();
    EXPECT_EQ(AlertText(), "7.xml exists already. Overwrite it?");
    AlertForEditor::intance->onCancel();
    Frame();
    EXPECT_EQ(ReadFile(LayoutEditorFiles::layoutFile(kServer)), before) << "cancel keeps the old file";
    {
        // Confined to this block, so that the error is expected from the attempt with 125 and not
        // from the good one after it.
        const ExpectError error("Q/R不等于GameConfig的值");
        view->qTxt->SetText("125");
        view->onOk();
        Frame();
        // The size is judged only after the overwriting has been agreed to: this OK answers the
        // question, and the next one dismisses the message that follows.
        AlertForEditor::intance->onOk();
        Frame();
        AlertForEditor::intance->onOk();
        Frame();
    }
    EXPECT_EQ(ReadFile(LayoutEditorFiles::layoutFile(kServer)), before) << "a bad size overwrites nothing";
    EXPECT_TRUE(view) << "and the dialog stays";
    view->qTxt->SetText("145");
    view->onOk();
    Frame();
    AlertForEditor::intance->onOk();
    Frame();
    EXPECT_EQ(Saved(kServer)->Q, 145) << "OK replaces it";
}

/// The toolbar in the editor's world.
class ToolbarTest : public LayoutEditorTest {
protected:
    // The base constructor has already opened layout 7, so the toolbar starts with a world, a
    // layout and a file path in place.
    ToolbarTest() {
        toolbar = Template("Bar", R"(<Node>
              <UIForEditor/>
              <Node name="Panel"><kit.Caption name="mapNameTxt"/><kit.Number name="sysNumTxt"/>
                <Node name="btns"><kit.Button name="saveBtn"/><kit.Button name="previewBtn"/></Node>
              </Node>
            </Node>)")
                      .Instantiate()
                      ->GetComponent<UIForEditor>();
        Frame();
    }
    std::string Counter() const { return toolbar->GetNode()->Find("Panel/sysNumTxt")->GetComponent<Label>()->Text(); }

    Ref<UIForEditor> toolbar;
};

TEST_F(ToolbarTest, TheCounterCountsNodesAndThoseWithAGalaxy) {
    // Spreads the nodes over columns -7 to 7 and rows -5 to 4, each on a hex of its own. The first
    // 40 get a galaxy name.
    for (int i = 0; i < 150; ++i) {
        const Ptr<StarNode> node = AddNode(i % 15 - 7, i / 15 - 5);
        if (i < 40) node->sysName = fmt::format("7_{}", i);
    }
    // The counter is given time to catch up, as it does not have to follow each node at once.
    Pass(0.6);
    EXPECT_EQ(Counter(), "7 - 150/40");
}

TEST_F(ToolbarTest, SavingReplacesTheFileWholeAndRefusesAPathOutsideTheFolder) {
    AddNode(1, 1);
    toolbar->onSave();
    Frame();
    EXPECT_EQ(AlertText(), "Saved.");
    EXPECT_EQ(Saved(kServer)->nodes.Count(), 1);
    AlertForEditor::intance->onOk();

    // Three ways to miss the folder's rule: a file elsewhere, a path that starts in the folder but
    // climbs out through "..", and a file inside it whose name is not a number.
    for (const fs::path& outside : {temp.Path() / "7.xml", LayoutEditorFiles::starCloudFolder() / ".." / "7.xml",
                                    LayoutEditorFiles::starCloudFolder() / "x.xml"}) {
        const ExpectError error("is not a layout file");
        EXPECT_FALSE(LayoutEditorFiles::writeLayout(outside, "<map/>")) << outside;
        EXPECT_FALSE(fs::exists(outside));
    }
    // A climbing, an absolute, a hidden and an empty name all throw; none of them is answered with
    // an empty galaxy.
    for (const char* name : {"../7_1", "/etc/passwd", ".hidden", ""})
        EXPECT_ANY_THROW(LayoutEditorFiles::readGalaxy(kServer, name)) << "a galaxy is only ever read from its folder";
    Session().currentFilePath.clear();
    toolbar->onSave();
    Frame();
    EXPECT_FALSE(AlertForEditor::intance) << "without a file nothing is saved";
}

TEST_F(ToolbarTest, AutomaticNodesReplaceEveryStarNodeAndLeaveTaskNodes) {
    // A linked pair and a source are there first, so the checks below can tell that links and
    // sources went as well.
    Layout()->connectNodes(AddNode(0, 0), AddNode(1, 0));
    const auto source = New<InfluenceVO>();
    source->nodeName = "0_0";
    source->influence = 30;
    InfluenceServiceForEditor::instance().addPoint(source);
    toolbar->autoGenerateNodes();
    Frame();
    EXPECT_EQ(AlertText(), "Generating deletes everything in this layout. Go on?");
    AlertForEditor::intance->onOk();
    Frame();
    const List<Ptr<StarNode>>& nodes = Layout()->nodes();
    EXPECT_EQ(nodes.Count(), 150);
    // Two nodes on one hex would share a name, so 150 different names mean that no hex was used
    // twice.
    std::set<std::string> names;
    for (const Ptr<StarNode>& node : nodes) {
        names.insert(node->name());
        EXPECT_TRUE(node->neighbors.Empty());
    }
    EXPECT_EQ(names.size(), 150u) << "each on a hex of its own";
    // The reserved task node is the one thing that survives the generation.
    EXPECT_EQ(Layout()->taskNodes().Count(), 1);
    EXPECT_TRUE(InfluenceServiceForEditor::instance().influenceNodes().Empty());
}

TEST_F(ToolbarTest, GalaxiesAreDealtToTheNodesInOrder) {
    // Two galaxies for two free nodes: they are handed out by name in the order of the nodes, so
    // 0_0 gets 7_1 and 1_0 gets 7_2.
    const fs::path folder = LayoutEditorFiles::galaxyFolder(kServer);
    for (const char* name : {"7_1", "7_2"}) {
        ASSERT_TRUE(WriteFileAtomically(folder / fmt::format("{}.xml", name),
                                        fmt::format(R"(<system><system_id>{}</system_id><system_name>G</system_name>
                                                      <maxcircle>100</maxcircle></system>)",
                                                    name)));
    }
    AddNode(0, 0);
    AddNode(1, 0);
    // Already has a galaxy, so it is passed over and uses up none of the files.
    AddNode(2, 0)->sysName = "kept";
    AutoChooseSysView::create();
    Pass(0.5);
    EXPECT_EQ(Layout()->getNode("0_0")->sysName, "7_1");
    EXPECT_EQ(Layout()->getNode("1_0")->sysName, "7_2");
    EXPECT_EQ(Layout()->getNode("2_0")->sysName, "kept");
    EXPECT_FALSE(Scene::FindComponent<AutoChooseSysView>()) << "it goes when done";
}

TEST_F(ToolbarTest, PreviewTwiceReturnsTheCameraAndTheEditingZoom) {
    const Ref<Camera> camera = World()->GetComponent<TileManager>()->cam;
    // Moved away from its starting point at 0 1500 0, so that the preview has to remember where
    // the camera was and cannot simply return it to the start.
    camera->GetNode()->SetPosition({120, 900, 40});
    const Ref<ZoomControler> zoom = World()->GetComponent<ZoomControler>();
    toolbar->onPreview();
    EXPECT_TRUE(toolbar->isPreview());
    EXPECT_FALSE(World()->GetComponent<NodeEditor>()->Enabled());
    EXPECT_GT(camera->FieldOfView(), 10);
    // The limit follows from the preview's own angle: at 50 degrees it would be 60.
    EXPECT_NEAR(zoom->max, 1.2f * camera->FieldOfView(), 1e-3);
    // Saving is silent here; outside the preview the same call reports "Saved."
    toolbar->onSave();
    EXPECT_FALSE(AlertForEditor::intance) << "no saving in the preview";
    toolbar->onPreview();
    EXPECT_EQ(camera->GetNode()->Position(), Vec3(120, 900, 40));
    EXPECT_EQ(camera->FieldOfView(), 10);
    EXPECT_EQ(std::pair(zoom->min, zoom->max), std::pair(5.f, 70.f));
    EXPECT_TRUE(World()->GetComponent<NodeEditor>()->Enabled());
}

/// The editor's own scene on layout 7, played by the pointer.
class EditorSceneTest : public ViewTest {
protected:
    // The number and the session's path are set before the scene loads, because it starts with the
    // layout they name.
    EditorSceneTest() {
        // Signed in, as a developer is: the territory asks the alliances' colours.
        LogIn();
        Profile::Open(temp.Path() / "profile", Profile::SecretPlace::Folder);
        const auto layout = New<StartCloudVO>();
        layout->K = kServer;
        layout->Q = layout->R = kGrid;
        const fs::path file = LayoutEditorFiles::layoutFile(kServer);
        // EXPECT and not ASSERT, since a failed ASSERT returns from its function, which a
        // constructor does not allow.
        EXPECT_TRUE(LayoutEditorFiles::writeLayout(file, StartCloudVO::toXML(*layout)));
        NodeEditorSession::instance().currentFilePath = file.string();
        NodeProxy::SetK(kServer);
        Scene::Load("StarCloudSceneForEditor");
        Settle();
    }
    ~EditorSceneTest() override { NodeEditorSession::instance().currentFilePath.clear(); }

    // Sends a real press and release at the spot where the hex's centre appears on screen, each in
    // a frame of its own so that both are noticed. Unlike Click, this passes the UI first, so an
    // open panel can catch it.
    void ClickHex(int col, int row) {
        const Vec3 at = TileManager::OfWorld()->getHexVOByOffsetCoord(col, row)->position;
        const Vec3 screen = Camera::Main()->WorldToScreenPoint(at);
        for (const bool down : {true, false}) {
            Input::FeedMouseButton(MouseButton::Primary, down, {screen.x, screen.y});
            Frame();
        }
    }

    TempFolder temp;
};

TEST_F(EditorSceneTest, AHandPlacedSourceDrawsItsTerritory) {
    NodeProxy::getProxyByK(kServer)->addNode(New<StarNode>(0, 0, 0.f, 0.f, std::string()));
    const auto source = New<InfluenceVO>();
    source->nodeName = "0_0";
    source->influence = 3000;
    source->unionID = 1;
    InfluenceServiceForEditor::instance().addPoint(source);
    Pass(8); // past the wait for the alliances' colours, which nobody knows here
    const Ref<MeshGenerator> territory = Scene::FindComponent<MeshGenerator>();
    ASSERT_EQ(territory->ZoneList().Count(), 1);
    // 3000 reaches 1 + 6 + 12 + 18 = 37 hexes, all in one zone because there is a single source.
    EXPECT_EQ(territory->ZoneList()[0]->HexVOList.Count(), 37) << "four rings";
    // The outline is worked out on a thread of its own, which takes real time.
    const auto drawn = [&] { return territory->meshContainer()->GetComponentInChildren<HexMesh>(Search::All); };
    // Each round sleeps at least a millisecond and then runs a frame, in which the scene can take
    // over a finished outline. It stops as soon as the mesh is there and gives up after 2000
    // rounds, at least two seconds.
    for (int wait = 0; wait < 2000 && !drawn(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frame();
    }
    const Ref<HexMesh> mesh = drawn();
    ASSERT_TRUE(mesh) << "it is drawn";
    EXPECT_TRUE(mesh->GetNode()->IsActive()) << "and shown";
}

TEST_F(EditorSceneTest, AClickedHexOpensItsPanelAndTheButtonThatClosesItTapsNothingBelow) {
    ClickHex(0, 0);
    ASSERT_TRUE(NodeControlView::instance);
    EXPECT_EQ(NodeControlView::instance->GetNode()->Find("Panel/Title")->GetComponentInChildren<Label>()->Text(),
              "0_0");
    Settle();
    // The button lies over the scene and its panel closes on the tap, so the hex beneath could
    // take the release for a click of its own.
    Tap("NodeControlView(Clone)/Panel/toggleBtn");
    Pass(0.2);
    EXPECT_TRUE(NodeProxy::getProxyByK(kServer)->getNode("0_0"));
    EXPECT_FALSE(NodeControlView::instance) << "the release on the button opened no panel for the hex below";

    ClickHex(0, 0);
    ASSERT_TRUE(NodeControlView::instance);
    ClickHex(3, 3);
    Pass(0.2);
    EXPECT_FALSE(NodeControlView::instance) << "a click elsewhere only closes the panel";

    // A chooser goes the moment its row is tapped; the hex under the row must not hear of that tap.
    const auto zone = New<StartCloudVO>();
    zone->K = 10001;
    zone->isPvPLayout = 1;
    // Written before the chooser opens, because its rows come from the layout files present at
    // that time.
    EXPECT_TRUE(LayoutEditorFiles::writeLayout(LayoutEditorFiles::layoutFile(10001), StartCloudVO::toXML(*zone)));
    int chosen = 0;
    // The chooser reports through this callback; chosen stays 0 if the tap never reaches the row.
    ChoosePvPLayoutView::create([&chosen](int id) { chosen = id; });
    Settle();
    Tap(Scene::FindComponent<PvpLayoutRender>()->GetNode());
    Pass(0.2);
    EXPECT_EQ(chosen, 10001);
    EXPECT_FALSE(NodeControlView::instance);

    PressBack();
    Pass(0.5);
    EXPECT_FALSE(Alert::HasInstance()) << "Escape in the editor never offers to quit";
}

} // namespace
} // namespace zen
