/*
 * Follows the awards of the two store cards from waiting to claimed. The fixture writes the time
 * of each card's last claim; a ship or a button shows while a day or more has passed since then,
 * sends a claim when clicked, and drops out of sight once the answer brings a fresh claim time.
 */
#include "engine/scene/Scene.h"
#include "items/awards/ShowAwardListView.h"
#include "login/LoginService.h"
#include "store/model/MonthCardService.h"
#include "store/scene/CardAwardShip.h"
#include "store/views/MonthCardPanel.h"
#include "support/game/ViewTest.h"
#include "ui/block/ButtonLoading.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CardViewsTest : public ViewTest {
protected:
    CardViewsTest() {
        LogIn();
        // Created before a test hands out cards, so that the service is in place when answers come
        // in.
        MonthCardService::GetInstance();
    }

    /// A month card and a lifetime card, each claimed `monthClaim` and `lifeClaim` seconds ago.
    void HoldCards(int64_t monthClaim, int64_t lifeClaim) {
        // Replaces both cards at once. A claim 86400 seconds old is one day old, so that award
        // waits; 0 means it was just taken. The casts are needed because subtracting an int64_t
        // gives an int64_t, which a braced uint32_t field does not take without one.
        const auto now = static_cast<uint32_t>(Login()->ServerTimeInt64());
        Login()->Home()->db_card_info = Share(DBCardInfo{
            .card_list = {
                Share(CardInfo{.type = 1, .end_time = now + 86400 * 10, .get_award_time = uint32_t(now - monthClaim)}),
                Share(CardInfo{.type = 2, .end_time = 0, .get_award_time = uint32_t(now - lifeClaim)}),
            }});
    }
};

TEST_F(CardViewsTest, TheShipsWaitBesideTheStationForTheirOwnCard) {
    Login()->BaseInfo()->level = 4;
    HoldCards(86400 * 2, 0); // the month card's award waits, the lifetime card's was taken
    Scene::Define("CardShips", New<Template>("CardShips", R"(<Scene>
        <ui.card.CardAwardShip name="Month"/><ui.card.CardAwardShip name="Life" cardType="2"/></Scene>)"));
    Scene::Load("CardShips");
    Settle();
    const Ref<Node> month = Scene::Find("Month");
    const Ref<Node> life = Scene::Find("Life");
    ASSERT_TRUE(month && life);
    EXPECT_EQ(month->Position(), Vec3(-31, 0, -32));
    EXPECT_EQ(life->Position(), Vec3(-38, 0, -32));
    // Only the obj child is switched, while the ship's own node stays and can bring it back later.
    EXPECT_TRUE(month->Find("obj")->ActiveSelf());
    EXPECT_FALSE(life->Find("obj")->ActiveSelf());
    // Levels past either end of the list take its nearest place.
    EXPECT_EQ(life->GetComponent<CardAwardShip>()->PositionFor(0), Vec3(-28, 0, 0));
    EXPECT_EQ(life->GetComponent<CardAwardShip>()->PositionFor(30), Vec3(-50, 0, -42));

    month->GetComponent<CardAwardShip>()->OnClickCardAwardShip();
    EXPECT_EQ(LastSent<CmdReqGetCardAward>()->type, 1);
    // The claim time in the answer is now, which ends the wait and hides the ship.
    Receive(CmdRspGetCardAward{.cash = 50, .get_award_time = Login()->ServerTimeUInt32(), .type = 1});
    EXPECT_FALSE(month->Find("obj")->ActiveSelf());

    // A new day brings the lifetime card's award; the minute check notices it.
    HoldCards(0, 86400);
    // HoldCards assigns the record directly, so the timer has to pick the change up; 61 seconds
    // take it past the minute.
    Pass(61);
    EXPECT_TRUE(life->Find("obj")->ActiveSelf());
}

TEST_F(CardViewsTest, TheCardButtonClaimsEveryWaitingAwardAndShowsThem) {
    HoldCards(86400, 86400);
    const Ref<Node> button = Node::Create("Button_Card");
    button->AddComponent<MonthCardPanel>();
    Settle();
    EXPECT_TRUE(button->ActiveSelf());

    button->GetComponent<MonthCardPanel>()->OnBtnClick();
    // The last request is the lifetime card's; the list below shows that two went out.
    EXPECT_EQ(LastSent<CmdReqGetCardAward>()->type, 2);
    EXPECT_THAT(TakeSent(), ElementsAre(CmdID::ReqGetCardAward, CmdID::ReqGetCardAward));
    EXPECT_TRUE(button->GetComponentInChildren<ButtonLoading>());

    const auto now = Login()->ServerTimeUInt32();
    const auto cash = Share(AwardInfo{.type = AwardType::AWARD_CASH, .param = 100});
    Receive(CmdRspGetCardAward{.award_list = {cash}, .cash = 100, .get_award_time = now, .type = 1});
    EXPECT_TRUE(button->ActiveSelf()); // the lifetime card's award still waits
    Receive(CmdRspGetCardAward{.award_list = {cash}, .cash = 200, .get_award_time = now, .type = 2});
    Settle();
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_TRUE(ShowAwardListView::HasInstance());
}

TEST_F(CardViewsTest, TheCardButtonSendsNothingWithoutAWaitingAward) {
    HoldCards(0, 0);
    const Ref<Node> button = Node::Create("Button_Card");
    button->AddComponent<MonthCardPanel>();
    Settle();
    EXPECT_FALSE(button->ActiveSelf());
    // The handler is called on a hidden button, so it has to check for a waiting award itself.
    button->GetComponent<MonthCardPanel>()->OnBtnClick();
    EXPECT_THAT(TakeSent(), IsEmpty());
}

} // namespace
} // namespace zen
