/*
 * Checks the overlays that tie an instance's events to the deposits and monster fleets on the
 * galaxy map. A test enters the instance, registers an event under the object's position or index,
 * puts the object up and waits a little over a second for its overlay to be attached. It then
 * changes the object's record or sends a notice, and counts the mission progress requests that
 * went out. The star node, the instance ID and the event entry are in place before the object gets
 * its data.
 */
#include "galaxy/objects/GalaxyObjectEvent.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "galaxy/fleet/GalaxyObjectArmy.h"
#include "galaxy/objects/GalaxyObjectSource.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "map/hex/StarNode.h"
#include "map/model/GalaxyMapInfoVO.h"
#include "map/model/GalaxyService.h"
#include "map/model/PositionUtil.h"
#include "pve/model/InstanceEventService.h"
#include "pve/scene/InstanceMission.h"
#include "pve/tables/InstanceEventObjectProxies.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/ABLoader.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

constexpr int kZone = 30000;
constexpr int kGate = 4665;

class GalaxyObjectEventTest : public GameTest {
protected:
    ~GalaxyObjectEventTest() override {
        // Both values are static and outlive the fixture, so they are reset here; otherwise the
        // next test would start inside this one's instance.
        GalaxyCreator::SetcurrentStarNode(nullptr);
        InstanceMission::SetInstanceID(0);
    }
    /// Shows the instance's first galaxy with missions 102 and 103 running after 101.
    void Enter(bool instance = true) {
        const Ptr<CmdRspLogin> player = NewPlayer();
        player->home_user_data->db_pve_instance = Share(DBPveInstance{
            .pve_ins_list = {Share(PveInstance{
                .id = kZone,
                .pve_current_mission = {Share(PveMission{.mission_id = 102}), Share(PveMission{.mission_id = 103})},
                .pve_finished_mission = {101}})}});
        LogIn(player);
        ABLoader::UsePackedBundles();
        InstanceMission::SetInstanceID(kZone);
        // The key is set first because the proxy on the next line is looked up by reading it back.
        NodeProxy::SetK(Login()->BaseK());
        const auto cloud = NodeProxy::getProxyByK(NodeProxy::K());
        // The instance ID stays set when instance is false, so the two ways of entering differ in
        // the star node alone.
        GalaxyCreator::SetcurrentStarNode(instance ? cloud->getNodeOrInstanceNode(kGate) : cloud->nodes()[0]);
        Scene::Define("GalaxyScene", New<Template>("GalaxyScene", std::string(R"(<Scene>
          <Node name="World" tag="World"/></Scene>)")));
        Scene::Load("GalaxyScene");
        Frame();
        // Drops the commands sent while entering, so that the first call of Runs starts from zero.
        TakeSent();
    }
    static Ptr<MapSouceNode> Node(int left) {
        return Share(MapSouceNode{
            .position = Share(Position{.k = 1, .s = kGate, .x = 40, .y = 60}), .type = 201, .leftnum = left});
    }
    Ref<GalaxyObjectSource> Deposit(const Ptr<MapSouceNode>& node) {
        // The entry is keyed by the position string. Node gives the same position each time, so a
        // second deposit in one test replaces the entry with the same row 1.
        InstanceEventService::GetInstance()->InstanceSourceEventDic.Set(
            PositionUtil::getStr(node->position), InstanceEventResourceProxy::GetInstance()->GetDataVOByID(1));
        const auto model =
            ABLoader::loadAsset<Template>("GalaxyObjectSource", "galaxy/bundle_galaxy_others_galaxyobjectsource");
        const auto deposit = model->Instantiate()->GetComponent<GalaxyObjectSource>();
        auto cell = New<GalaxyMapInfoVO>();
        cell->SetsourceInfo(node);
        deposit->Setdata(cell);
        Frame();
        return deposit;
    }
    // Taking the sent commands also empties them, so each call counts just the requests made since
    // the last one. That is why a repeat without new work reads 0.
    long Runs() { return std::ranges::count(TakeSent(), CmdID::ReqChangePveMissionProgress); }
    static void MapChanged() {
        GalaxyService::GetInstance()->DispatchEvent(GalaxyService::ON_MAP_INFO_CHANGE, List<std::string>{});
    }
};

TEST_F(GalaxyObjectEventTest, ADepositThatBeginsToBeWorkedHandsItsEventOnOnce) {
    Enter();
    const Ptr<MapSouceNode> node = Node(500);
    const auto deposit = Deposit(node);
    EXPECT_FALSE(deposit->GetComponent<GalaxyObjectSourceEvent>());
    Pass(1.1);
    const auto overlay = deposit->GetComponent<GalaxyObjectSourceEvent>();
    ASSERT_TRUE(overlay);
    Frame();
    EXPECT_EQ(Runs(), 0);
    EXPECT_EQ(overlay->instanceEventResourceVO()->ID, 1);

    // Work begins when the speed leaves 0. The record is shared with the deposit, so it is changed
    // in place and the map change event makes the overlay look at it again.
    node->getspeed = 6000;
    MapChanged();
    EXPECT_EQ(Runs(), 1);
    MapChanged();
    EXPECT_EQ(Runs(), 0) << "only the moment the work begins counts";

    // Hidden, the object loses its overlay; shown again it gets a fresh one a second later.
    deposit->GetNode()->SetActive(false);
    Frame();
    EXPECT_FALSE(deposit->GetComponent<GalaxyObjectSourceEvent>());
    deposit->GetNode()->SetActive(true);
    Pass(1.1);
    EXPECT_TRUE(deposit->GetComponent<GalaxyObjectSourceEvent>());
}

TEST_F(GalaxyObjectEventTest, NothingIsAttachedOutsideAnInstanceOrToAnObjectHiddenAtOnce) {
    Enter(false);
    // The deposit registers its event here as well, so the missing overlay can be put down to the
    // ordinary star node and not to a missing entry.
    const auto outside = Deposit(Node(0));
    Pass(1.5);
    EXPECT_FALSE(outside->GetComponent<GalaxyObjectSourceEvent>());

    Enter();
    // Two seconds go by in all, but as 0.5 shown, 1 hidden and 0.5 shown. Hiding breaks off the
    // wait, and the time before it does not count towards the next one.
    const auto brief = Deposit(Node(0));
    Pass(0.5);
    brief->GetNode()->SetActive(false);
    Pass(1);
    brief->GetNode()->SetActive(true);
    Pass(0.5);
    EXPECT_FALSE(brief->GetComponent<GalaxyObjectSourceEvent>());
    EXPECT_EQ(Runs(), 0);
}

TEST_F(GalaxyObjectEventTest, TheDepositAsLastTestedMovesOnAfterEachTest) {
    Enter();
    const auto deposit = Deposit(Node(500));
    Pass(1.1);
    const auto overlay = deposit->GetComponent<GalaxyObjectSourceEvent>();
    ASSERT_TRUE(overlay);
    Frame();
    EXPECT_EQ(overlay->SNData->getspeed, 0);
    // The overlay compares the live record with the values it kept from the last look. After the
    // event the kept speed is 120, so the same 120 would not count as a new start.
    deposit->sourceInfo()->getspeed = 120;
    MapChanged();
    EXPECT_EQ(overlay->SNData->getspeed, 120) << "the snapshot moves on after each test";
}

TEST_F(GalaxyObjectEventTest, AKilledMonsterFiresItsDeathEventsAndOnlyForItself) {
    Enter();
    const auto info = Share(ArmyShowInfo{.from = Share(Position{.k = 1, .s = kGate, .x = 10, .y = 10}),
                                         .target = Share(Position{.k = 1, .s = kGate, .x = 10, .y = 10}),
                                         .index = "-7_3",
                                         .status = 2,
                                         .hp = 300,
                                         .begin_hp = 300});
    info->ani_param = 1;
    // Monster events are keyed by the fleet's index instead of its position, and the entry has to
    // exist before the fleet's overlay is due.
    InstanceEventService::GetInstance()->InstanceMonsterEventDic.Set(
        info->index, InstanceEventFleetProxy::GetInstance()->GetDataVOByID(1));
    const auto prefab =
        ABLoader::loadAsset<Template>("GalaxyObjectArmy", "galaxy/bundle_galaxy_others_galaxyobjectarmy");
    const auto fleet = prefab->Instantiate()->GetComponent<GalaxyObjectArmy>();
    fleet->Setdata(info);
    Pass(1.2);
    const auto overlay = fleet->GetComponent<GalaxyObjectMonsterEvent>();
    ASSERT_TRUE(overlay);
    const auto events = InstanceEventService::GetInstance();
    // The notice reaches the overlay whichever fleet died, so the index decides: "-7_4" differs
    // from "-7_3" in the last part and must send nothing.
    events->DispatchEvent(InstanceEventService::ON_PVE_MONSTER_DEAD, std::string("-7_4"));
    EXPECT_EQ(Runs(), 0);
    events->DispatchEvent(InstanceEventService::ON_PVE_MONSTER_DEAD, std::string("-7_3"));
    EXPECT_EQ(Runs(), 1);
    EXPECT_EQ(overlay->ASData->index, "-7_3");
}

} // namespace
} // namespace zen
