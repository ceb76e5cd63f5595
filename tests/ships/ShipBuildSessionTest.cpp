/*
 * Tests the session behind the shipyard window without opening any view: which design is chosen,
 * what an order or a cancellation sends, and when an order is refused. The session is a singleton,
 * so the fixture starts it, gives it a shipyard and disposes of it around each test. Results are
 * read from the recorded events and requests, which some steps empty first so that later checks
 * see new entries alone.
 */
#include "ships/views/ShipBuildSession.h"
#include "fleet/model/FleetManageService.h"
#include "ships/ShipsTest.h"
#include "ships/model/ShipDesignVO.h"
#include "station/model/AdvancedBuildingVO.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ShipBuildSessionTest : public ShipsTest {
protected:
    static constexpr int kShipyard = 1014;

    ShipBuildSessionTest() {
        Session()->Initialize();
        Session()->SetShipyardBuilding(New<AdvancedBuildingVO>(Share(BuildingBaseInfo{.inst = kShipyard})));
    }
    ~ShipBuildSessionTest() override { Session()->Dispose(); }

    static Ptr<ShipBuildSession> Session() { return ShipBuildSession::GetInstance(); }
    static DBArmyDesc& Army() { return Home().army_info.Ensure(); }
    static Ptr<ArmyDesc> Stack(int plan, int count) {
        return Share(ArmyDesc{.soldier_type = plan, .soldier_num = count});
    }
    static Ptr<ArmyInfo> Fleet(List<Ptr<ArmyDesc>> stacks) { return Share(ArmyInfo{.army_desc = std::move(stacks)}); }
    // Passes the gap between the wanted cap and the present total as the bonus: with a total of 1,
    // Cap(3) gives a bonus of 2.
    static void Cap(int engships) { Bonus(11, engships - FleetManageService::GetInstance()->TotalEngships()); }
};

TEST_F(ShipBuildSessionTest, TheChoiceOfADesignAndOfAQueuedShipAreKeptApart) {
    const auto warship = Plans()->GetDesignVOByInstID(2);
    const auto queued = Plans()->GetDesignVOByInstID(3);
    // With no design chosen yet, asking for the detail changes nothing and raises no event.
    Session()->ChangeShipDesignVO(true);
    EXPECT_FALSE(Session()->ShowDetail());
    EXPECT_THAT(TakeEvents(), IsEmpty());

    // An index of -1 means a design from the list; the index 1 below is a place in the queue, the
    // one Cancel later sends.
    Session()->ChangeShipDesignVO(warship, -1);
    Session()->ChangeShipDesignVO(queued, 1);
    EXPECT_TRUE(Session()->SelectQueue());
    EXPECT_EQ(Session()->ShipDesignVO(), queued);
    // A queued ship is selected, yet the order is for the design of the list.
    Session()->Construct();
    EXPECT_EQ(LastSent<CmdReqTraining>()->army_desc->soldier_type, 2);
    EXPECT_EQ(LastSent<CmdReqTraining>()->ship_yard_id, kShipyard);
    Session()->Cancel();
    EXPECT_EQ(LastSent<CmdReqCancelTraining>()->index, 1);

    Session()->ChangeShipDesignVO(warship, -1);
    EXPECT_FALSE(Session()->SelectQueue());
    EXPECT_EQ(Session()->ShipDesignVO(), warship);
    Session()->ChangeShipDesignVO(true);
    EXPECT_TRUE(Session()->ShowDetail());
    // One event for each of the three choices and one for the detail; the first call had raised
    // none.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("ON_CHANGE_DESIGN", "ON_CHANGE_DESIGN", "ON_CHANGE_DESIGN", "ON_CHANGE_DESIGN"));
}

TEST_F(ShipBuildSessionTest, EngineeringShipsAreCountedAgainstTheirCap) {
    Cap(3);
    Army().army = {Stack(kEngineeringPlan, 2), Stack(1, 9)};
    Army().out_army_list = {Fleet({Stack(kEngineeringPlan, 5)}), Fleet({Stack(kEngineeringPlan, 1), Stack(1, 1)})};
    EXPECT_EQ(ShipBuildSession::EngineeringShipCount(), 3);

    Session()->ChangeShipDesignVO(Plans()->GetDesignVOByInstID(kEngineeringPlan), -1);
    TakeSent();
    // The count of 3 has reached the cap of 3, so Construct returns 0, sends no request and raises
    // an alert. When an order goes out, the return value is not 0.
    EXPECT_EQ(Session()->Construct(), 0u);
    EXPECT_THAT(TakeSent(), IsEmpty());
    EXPECT_TRUE(Alert::HasInstance());

    // A warship does not count them.
    Session()->ChangeShipDesignVO(Plans()->GetDesignVOByInstID(1), -1);
    EXPECT_NE(Session()->Construct(), 0u);

    // The fleets that are out stay as they were, so the count falls by one, from 3 to 2, and one
    // more ship fits under the cap.
    Army().army = {Stack(kEngineeringPlan, 1)};
    Session()->ChangeShipDesignVO(Plans()->GetDesignVOByInstID(kEngineeringPlan), -1);
    EXPECT_NE(Session()->Construct(), 0u);
    EXPECT_EQ(LastSent<CmdReqTraining>()->army_desc->soldier_type, kEngineeringPlan);
}

} // namespace
} // namespace zen
