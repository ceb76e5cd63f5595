/*
 * Checks that the shipyard window shows a panel for a running build bonus and hides it otherwise.
 * The bonus arrives as a server notice before the window opens, and the panel's countdown is then
 * followed past its end.
 */
#include "ships/views/ShipBuildBuffPanel.h"
#include "protocol/Codec.h"
#include "ships/DesignViewTest.h"
#include "ships/views/ShipBuildView.h"
#include "station/model/AdvancedBuildingVO.h"
#include "station/model/BuildingService.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

constexpr std::string_view kPanel = "ShipBuildView(Clone)/Panel/ShipBuildBuffPanel";

class ShipBuildBuffPanelTest : public DesignViewTest {
protected:
    static constexpr int kShipyardPos = 31;

    void OpenShipyard() {
        Put(kShipyardPos, 401);
        // The shipyard is looked up by building type, so it must be put first.
        const auto shipyard = BuildingService::GetInstance()->GetBuildingListByType(4).First();
        ShipBuildView::Create(shipyard);
        Settle();
    }
    // Counts a missing panel and an inactive one alike as not shown.
    static bool Shown() {
        const Ref<Node> panel = Scene::Find(kPanel);
        return panel && panel->IsActive();
    }
};

TEST_F(ShipBuildBuffPanelTest, TheBuildingBonusCountsDownWhileItRuns) {
    Receive(CmdRspNoticeBuffChange{.item_buff = {Share(ItemBuff{.buff_id = ShipBuildBuffPanel::kShipBuildBuff,
                                                                .end_time = Login()->ServerTimeUInt32() + 3})}});
    OpenShipyard();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(At(fmt::format("{}/Desc", kPanel))->GetComponent<TText>()->Text(), "Ships cost less to build.");
    EXPECT_EQ(At(fmt::format("{}/Time", kPanel))->GetComponent<TText>()->Text(), "00:00:03");
    // Four seconds outlast the bonus of three, so the panel has to hide itself while the window
    // stays open.
    Pass(4);
    EXPECT_FALSE(Shown()) << "it ended";
}

TEST_F(ShipBuildBuffPanelTest, NoBonusNoPanel) {
    OpenShipyard();
    ASSERT_TRUE(Scene::Find("ShipBuildView(Clone)"));
    EXPECT_FALSE(Shown());
}

} // namespace
} // namespace zen
