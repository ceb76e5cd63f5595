/*
 * Tests the window that spreads one order of ships over the free places of several shipyards,
 * working through its nodes and the requests that reach the fake server. Each test puts its
 * shipyards before it opens the window, because the window picks a design and a count as it opens.
 * Later steps move the slider or tap a button, then let the scene settle before the result is
 * read. Server answers are fed in by hand, so the same order can be tried with a refusal and with
 * a success.
 */
#include "ships/views/ShipBatchBuildView.h"
#include "core/FontColor.h"
#include "core/LM.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Palette.h"
#include "engine/ui/Slider.h"
#include "hud/feedback/GameHint.h"
#include "protocol/Codec.h"
#include "ships/DesignViewTest.h"
#include "ships/tables/ShipDesignProxy.h"
#include "support/game/FakeServer.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

constexpr std::string_view kView = "ShipBatchBuildView(Clone)";

class ShipBatchBuild : public DesignViewTest {
protected:
    // With a million of each resource, the free places are what limits the count. A test about
    // shortage sets one resource to 0 after this, before it opens the window.
    ShipBatchBuild() {
        Home().plan_info->planing_info.First()->default_build = 1;
        for (const auto resource :
             {ResourceEnum::Energy, ResourceEnum::Mineral, ResourceEnum::Crystal, ResourceEnum::Alloy})
            Login()->UpdateResource(resource, 1'000'000);
    }
    /// Shipyards of levels 2, 3 and 1, whose queues hold 2, 3 and 1 places.
    static void PutShipyards() {
        // The building id is 400 plus the level, and requests name a shipyard by 1000 plus its
        // position, so position 31 appears as 1031.
        Put(31, 402);
        Put(32, 403);
        Put(33, 401);
    }
    static Ref<ShipBatchBuildView> View() { return Scene::Find(kView)->GetComponent<ShipBatchBuildView>(); }
    static Ref<Slider> CountSlider() { return At(fmt::format("{}/Panel/Panel/Slider", kView))->GetComponent<Slider>(); }
};

TEST_F(ShipBatchBuild, TheCountFillsTheShipyardsInOrderOneRequestEach) {
    PutShipyards();
    ShipBatchBuildView::Create();
    Settle();
    ASSERT_TRUE(Scene::Find(kView));
    EXPECT_EQ(View()->TotalSlotCount(), 6);
    EXPECT_EQ(View()->ShipDesignVO()->type, 1) << "the first design chooses itself";
    EXPECT_EQ(CountSlider()->Max(), 6);
    EXPECT_EQ(CountSlider()->GetValue(), 6) << "resources are plenty";
    Shot("batch-build");

    CountSlider()->SetValue(4);
    Settle();
    EXPECT_EQ(At(fmt::format("{}/Panel/Panel/CountText", kView))->GetComponent<TText>()->Text(),
              LM::GetText("com@BuildNum", LM::GetSlashText(4, 6)));
    Server().Sent();
    Tap(fmt::format("{}/Panel/Panel/Buttons/BuildButton", kView));
    const auto requests = Server().All<CmdReqTraining>();
    ASSERT_EQ(requests.Count(), 3);
    // The order of 4 goes first to the shipyard with 1 place, then to the one with 2, which leaves
    // 4 - 1 - 2 = 1 for the one with 3. The last queue is therefore part filled, and the sequence
    // differs from the order in which the shipyards were put.
    const std::vector<std::pair<int, int>> expected = {{1033, 1}, {1031, 2}, {1032, 1}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(requests[i]->ship_yard_id, expected[i].first);
        EXPECT_EQ(requests[i]->army_desc->soldier_num, expected[i].second);
        EXPECT_EQ(requests[i]->flag, 1);
    }
}

TEST_F(ShipBatchBuild, OnlyQueuedShipsAreToastedAndAReloadedRowIsChosenAfresh) {
    PutShipyards();
    ShipBatchBuildView::Create();
    Settle();
    // Looks for the chosen design's name inside the text of every hint, so a hint about something
    // else does not count. It asks the open window for that name, so the window must still exist
    // when there are hints to compare.
    const auto toasted = [] {
        for (const Ref<GameHint>& hint : Scene::FindComponents<GameHint>()) {
            if (hint->GetNode()
                    ->Find("Panel/Text")
                    ->GetComponent<Label>()
                    ->Text()
                    .find(View()->ShipDesignVO()->nameStr()) != std::string::npos)
                return true;
        }
        return false;
    };
    CountSlider()->SetValue(1);
    Settle();
    Tap(fmt::format("{}/Panel/Panel/Buttons/BuildButton", kView));
    Server().Refuse(CmdID::RspTraining, 5);
    Pass(0.5);
    EXPECT_FALSE(toasted()) << "nothing was queued";
    // Alerts from the refusal are removed before the second order, which taps the same button
    // again.
    for (const Ref<Alert>& open : Scene::FindComponents<Alert>()) open->GetNode()->Destroy();
    Settle();

    // The refusal reloads the list with new records; the row of the chosen type is chosen again, with its new record.
    const auto rows = Scene::FindComponents<ShipBatchBuildRender>();
    const auto chosen = rows.Find([](const Ref<ShipBatchBuildRender>& row) { return row->Selected(); });
    ASSERT_TRUE(chosen);
    EXPECT_EQ(View()->ShipDesignVO(), chosen->Design());

    CountSlider()->SetValue(1);
    Settle();
    Tap(fmt::format("{}/Panel/Panel/Buttons/BuildButton", kView));
    Server().Reply(CmdRspTraining{});
    Pass(0.5);
    EXPECT_TRUE(toasted());
}

TEST_F(ShipBatchBuild, TooFewResourcesStillOfferOneShipAndTheirPurchase) {
    PutShipyards();
    Login()->UpdateResource(ResourceEnum::Mineral, 0);
    ShipBatchBuildView::Create();
    Settle();
    // Nothing can be paid for, yet the count stops at 1 and not at 0, and the button for getting
    // resources stands in for the build button.
    EXPECT_EQ(CountSlider()->GetValue(), 1);
    EXPECT_FALSE(Scene::Find(fmt::format("{}/Panel/Panel/Buttons/BuildButton", kView)));
    EXPECT_TRUE(Scene::Find(fmt::format("{}/Panel/Panel/Buttons/GetButton", kView)));
}

TEST_F(ShipBatchBuild, ACostIconTurnsRedWhileLackingAndThenGetsItsOwnColourBack) {
    PutShipyards();
    Login()->UpdateResource(ResourceEnum::Mineral, 0);
    ShipBatchBuildView::Create();
    Settle();
    const auto icon = [](std::string_view line) {
        return At(fmt::format("{}/Panel/Panel/Costs/{}", kView, line))->GetComponentInChildren<Image>()->GetColor();
    };
    EXPECT_EQ(icon("Mineral"), FontColorExtensionMethods::GetColor(FontColor::RED));
    EXPECT_EQ(icon("Energy"), Palette::kAccent) << "a line the player can pay keeps its colour";

    Login()->UpdateResource(ResourceEnum::Mineral, 1'000'000);
    // Moving the count from 1 to 2 has the costs worked out again against the refilled stock. The
    // two lines have different normal colours, so a single shared colour put back after the red
    // would fail here.
    CountSlider()->SetValue(2);
    Settle();
    EXPECT_EQ(icon("Mineral"), Palette::kGood);
}

TEST_F(ShipBatchBuild, ALicenceWithNoBuildsLeftOffersNone) {
    constexpr int kLicensedHull = 1501;
    constexpr int kPrototypeLicence = 217; // a counted licence for that hull
    PutShipyards();
    // Cloned, so that the new instance id does not end up in the design table's own record.
    const auto licensed = Clone(*ShipDesignProxy::GetInstance()
                                     ->GetDesignInitialShipVOByID(kLicensedHull)
                                     ->shipDesignVO()
                                     ->warShipPlanningInfo);
    licensed->inst_id = licensed->first_inst_id = 50;
    Home().plan_info->planing_info.Add(licensed);
    // The licence is used up: no ship of that hull may be built.
    Home().buff_info.Ensure().item_buff.Add(Share(ItemBuff{.item_id = kPrototypeLicence, .end_time = 0}));
    ShipBatchBuildView::Create();
    Settle();
    // Chosen by calling the handler directly, with the design looked up by the id given above,
    // instead of tapping its row.
    View()->OnSelectRender(Plans()->GetDesignVOByInstID(50), {});
    Settle();
    EXPECT_FALSE(CountSlider()->Interactable());
    Server().Sent();
    // The button is still there to be tapped, so the refusal must come from the order itself and
    // not just from the locked slider.
    Tap(fmt::format("{}/Panel/Panel/Buttons/BuildButton", kView));
    Settle();
    EXPECT_TRUE(Server().All<CmdReqTraining>().Empty());
}

TEST_F(ShipBatchBuild, WithEveryPlaceTakenItDoesNotOpen) {
    Put(33, 401);
    // A level 1 shipyard has 1 place and the training list holds 1 entry, so 1 - 1 = 0 places are
    // free and an alert appears instead of the window.
    Home().army_info->training_info.Add(Share(TrainingInfo{.ship_yard_id = 1033, .training_list = {1}}));
    ShipBatchBuildView::Create();
    Settle();
    EXPECT_FALSE(Scene::Find(kView));
    EXPECT_EQ(At("Alert(Clone)/Panel/Panel/Text")->GetComponent<TText>()->Text(),
              LM::GetText("Building@BuildingQueueFull"));
}

} // namespace
} // namespace zen
