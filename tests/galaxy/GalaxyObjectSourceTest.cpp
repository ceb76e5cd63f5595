/*
 * Checks resource deposits on the galaxy map, in the full view and in the flat one. A small maker
 * builds the record, and a second one instantiates the object, hands it the record in a map cell
 * and runs two frames so that label and model are there to be read. The amount shown is worked out
 * from the record's start time and speed against the server time, so the tests let time pass and
 * compare the text. Changes to a record or its cell are followed through to the countdown, the
 * ring, the progress bar and the model.
 */
#include "galaxy/objects/GalaxyObjectSource.h"
#include "engine/render/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Regroupings.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "galaxy/fleet/MiningEffect.h"
#include "galaxy/scene/GalaxyColor.h"
#include "map/model/GalaxyMapInfoVO.h"
#include "startup/ABLoader.h"
#include "support/game/GameTest.h"
#include "ui/camera/GlobalCanvas.h"

namespace zen {
namespace {

class GalaxyObjectSourceTest : public GameTest {
protected:
    GalaxyObjectSourceTest() { LogIn(); }

    // Puts a record on the map. It shares its name with the maker of records below, so
    // Deposit(Deposit(203, kPlayerId)) builds the record inside and the object outside.
    Ref<GalaxyObjectSource> Deposit(const Ptr<MapSouceNode>& node) {
        const auto model =
            ABLoader::loadAsset<Template>("GalaxyObjectSource", "galaxy/bundle_galaxy_others_galaxyobjectsource");
        const auto deposit = model->Instantiate()->GetComponent<GalaxyObjectSource>();
        auto cell = New<GalaxyMapInfoVO>();
        cell->SetsourceInfo(node);
        deposit->Setdata(cell);
        Frame();
        Frame();
        return deposit;
    }
    // A gatherer other than 0 also sets the status to being worked. Work began 10 seconds ago at
    // 3600 an hour, one a second, so a worked deposit of 1000 first shows 990.
    Ptr<MapSouceNode> Deposit(int type, int gatherer = 0) {
        return Share(MapSouceNode{.position = Share(Position{.k = 1, .s = 0, .x = 300, .y = -200}),
                                  .type = type,
                                  .status = gatherer ? 1 : 0,
                                  .id = gatherer,
                                  .armyinst = 2,
                                  .leftnum = 1000,
                                  .begintime = Login()->ServerTimeInt32() - 10,
                                  .getspeed = 3600});
    }
    static Ref<Node> Part(const GalaxyObjectSource& deposit, std::string_view path) {
        return deposit.GetNode()->GetComponent<GlobalCanvasDelegate>()->view()->Find(path);
    }
    static std::string Amount(const GalaxyObjectSource& deposit) {
        return Part(deposit, "Panel_N/Text")->GetComponent<Label>()->Text();
    }
};

TEST_F(GalaxyObjectSourceTest, TheAmountLeftCountsDownAndNeverBelowZero) {
    // The arguments are amount, start, present time and speed per hour. 5000 seconds would give
    // -4000 and are held at 0. One second at 1800 takes half a unit, and 999.5 is cut down to 999.
    EXPECT_EQ(GalaxyObjectSource::RemainingAmount(1000, 0, 10, 3600), 990);
    EXPECT_EQ(GalaxyObjectSource::RemainingAmount(1000, 0, 1000, 3600), 0);
    EXPECT_EQ(GalaxyObjectSource::RemainingAmount(1000, 0, 5000, 3600), 0);
    EXPECT_EQ(GalaxyObjectSource::RemainingAmount(1000, 0, 1, 1800), 999);
    // Types 1 to 4 take entries 0 to 3; the types outside that range tried here, 5 and 0, fall
    // back to entry 1.
    for (const auto& [type, entry] : {std::pair{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 1}, {0, 1}}) {
        EXPECT_EQ(GalaxyObjectSource::IconIndex(type), entry) << type;
    }
    // The rock is chosen from the place, so a deposit keeps its looks each time it is drawn.
    EXPECT_EQ(GalaxyObjectSource::RockIndex(120, -40), GalaxyObjectSource::RockIndex(120, -40));
}

TEST_F(GalaxyObjectSourceTest, AGatheredDepositShowsItsGathererAndCountsDown) {
    const auto deposit = Deposit(Deposit(203, kPlayerId));
    EXPECT_EQ(deposit->GetNode()->Position(), Vec3(300, -110, -200));
    EXPECT_EQ(Amount(*deposit), "990");
    EXPECT_TRUE(Part(*deposit, "circle")->ActiveSelf());
    EXPECT_EQ(Part(*deposit, "circle")->GetComponent<Image>()->GetColor(), GalaxyColor::selfColor);
    // A level-3 deposit fills three of its five stone slots.
    const Ref<Node> rock = deposit->GetNode()->Find("graphic")->Child(0);
    int filled = 0;
    // The comparison binds before the addition, so a slot adds 1 however many children it has.
    for (int slot = 0; slot < 5; ++slot) filled += rock->Find(std::to_string(slot))->ChildCount() > 0;
    EXPECT_EQ(filled, 3);
    EXPECT_TRUE(deposit->GetNode()->Find("MiningEffect(Clone)"));
    // The extra tenth of a second carries the test past the second tick: 12 seconds since the
    // start leave 988.
    Pass(2.1);
    EXPECT_EQ(Amount(*deposit), "988");

    // Refreshed twice, it still keeps one countdown and one beam.
    deposit->refreshView();
    deposit->refreshView();
    Pass(1.1);
    EXPECT_EQ(Amount(*deposit), "987");
    EXPECT_EQ(deposit->GetNode()->GetComponentsInChildren<MiningEffect>(Search::All).Count(), 1);
}

TEST_F(GalaxyObjectSourceTest, AFreeDepositKeepsItsAmountAndAnUnknownGathererIsWhite) {
    // The record has a start time and a speed here too, but its status is 0, so the amount must
    // hold at 1,000.
    const auto free = Deposit(Deposit(101));
    Pass(3);
    EXPECT_EQ(Amount(*free), "1,000");
    EXPECT_FALSE(Part(*free, "circle")->ActiveSelf());
    // Taken, as the map's next record of its cell says, it counts down from then on.
    const Ptr<GalaxyMapInfoVO> cell = free->data();
    // The new record replaces the old one in the same cell. Its own start time, 10 seconds back,
    // sets the amount, so the 3 seconds spent free do not matter.
    cell->SetsourceInfo(Deposit(101, kPlayerId));
    free->Setdata(cell);
    Frame();
    EXPECT_EQ(Amount(*free), "990");
    EXPECT_TRUE(Part(*free, "circle")->ActiveSelf());
    Pass(2.1);
    EXPECT_EQ(Amount(*free), "988");

    const auto stranger = Deposit(Deposit(101, 77));
    EXPECT_EQ(Part(*stranger, "circle")->GetComponent<Image>()->GetColor(), Color::White());
}

TEST_F(GalaxyObjectSourceTest, ARuinShowsItsProgressOnlyWhileWorked) {
    auto node = Deposit(501, kPlayerId);
    // For a ruin the speed is the length of the work in seconds. About 11 of 100 seconds have
    // passed when the bar is read, hence 0.11; the tolerance allows for one second more or less.
    node->getspeed = 100;
    const auto ruin = Deposit(node);
    EXPECT_EQ(ruin->GetNode()->Position().y, -10);
    Pass(1.1);
    EXPECT_EQ(Amount(*ruin), "1,000");
    const Ref<Node> bar = Part(*ruin, "Panel_N/ProgressBar");
    EXPECT_TRUE(bar->ActiveSelf());
    EXPECT_NEAR(bar->GetComponent<Slider>()->Fraction(), 0.11, 0.011);
    // The status changes in the shared record with no refresh call, so the bar has to be taken
    // away by the regular tick.
    node->status = 0;
    Pass(1.1);
    EXPECT_FALSE(bar->ActiveSelf());
}

TEST_F(GalaxyObjectSourceTest, ADepositWithoutATableRowDrawsNothing) {
    const auto unknown = Deposit(Deposit(9999, kPlayerId));
    EXPECT_EQ(unknown->GetNode()->Find("graphic")->ChildCount(), 0);
}

TEST_F(GalaxyObjectSourceTest, AFreeDepositShownAgainMakesItsModelInPlaceAndMovesNoNodeThatStaysActive) {
    const auto deposit = Deposit(Deposit(101));
    const Ref<Node> graphic = deposit->GetNode()->Find("graphic");
    ASSERT_EQ(graphic->ChildCount(), 1);
    deposit->GetNode()->SetActive(false);
    Frame();
    // A node that changed parents while active would have the frame gather all its drawables anew.
    const uint64_t regroupings = Regroupings::Count();
    deposit->GetNode()->SetActive(true);
    // Compared before the next frame runs, so that what the activation itself does is measured.
    EXPECT_EQ(Regroupings::Count(), regroupings);
    Frame();
    ASSERT_EQ(graphic->ChildCount(), 1);
    const Ptr<Node> model = graphic->Children()[0];
    EXPECT_TRUE(model->IsActive());
    EXPECT_EQ(model->LocalPosition(), Vec3(0));
    EXPECT_EQ(model->LocalScale(), Vec3(1));
    EXPECT_EQ(model->Position(), graphic->Position());
}

TEST_F(GalaxyObjectSourceTest, TheFlatMapShowsTheResourceIconInTheGatherersColour) {
    const auto model =
        ABLoader::loadAsset<Template>("GalaxyObjectSourceMini", "galaxy/bundle_galaxy_others_galaxyobjectsourcemini");
    const auto flat = model->Instantiate()->GetComponent<GalaxyObjectSourceMini>();
    auto cell = New<GalaxyMapInfoVO>();
    cell->SetsourceInfo(Deposit(305, kPlayerId));
    flat->Setdata(cell);
    Frame();
    Frame();
    EXPECT_EQ(flat->GetNode()->Position(), Vec3(300, -10, -200));
    const auto sprite = flat->GetNode()->Find("graphic")->GetComponent<Sprite>();
    // The hundreds of the type pick the icon: 305 gives 3.
    EXPECT_EQ(sprite->GetPicture(), flat->GetIconBySourceType(3));
    EXPECT_EQ(sprite->GetColor(), GalaxyColor::selfColor);
    // The collider goes off together with the picture, so a hidden deposit cannot be hit.
    flat->Setvisible(false);
    EXPECT_FALSE(flat->GetNode()->Find("graphic")->ActiveSelf());
    EXPECT_FALSE(flat->GetNode()->GetComponentInChildren<Collider>(Search::All)->Enabled());
}

} // namespace
} // namespace zen
