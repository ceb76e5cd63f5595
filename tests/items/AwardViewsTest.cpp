/*
 * Opens the award windows and checks how they share one instance, what they list and when their
 * callbacks run. ShowAwardListView is the centre of it: a Create call while one is open adds to
 * that one, and closing it runs the callback it was first given. Creation and closing take effect
 * over some frames, so each step is followed by Settle before the result is read.
 */
#include "engine/ui/Label.h"
#include "items/awards/AwardInfoView.h"
#include "items/awards/AwardRender.h"
#include "items/awards/AwardVO.h"
#include "items/awards/ShowAwardListView.h"
#include "items/awards/ShowItemDetailView.h"
#include "support/game/ViewTest.h"
#include "ui/list/SimpleVList.h"

namespace zen {
namespace {

Ptr<AwardInfo> Award(AwardType type, int id, int count) { return New<AwardVO>(type, id, count)->AwardInfo; }

class AwardViewsTest : public ViewTest {
protected:
    AwardViewsTest() { LogIn(); }

    // Needs an open award list; the rows come in the order in which they are shown.
    static List<Ref<ARender>> Shown() {
        return ShowAwardListView::GetInstance()->GetNode()->GetComponentInChildren<SimpleVList>()->Rows();
    }
};

TEST_F(AwardViewsTest, LaterAwardsJoinTheOpenListUnderItsFirstTitle) {
    int closed = 0;
    // The 5 is handed to this callback on closing. The second call's callback would add 100, so a
    // total of exactly 5 shows that the first ran once and the second not at all.
    ShowAwardListView::Create("First", {Award(AwardType::AWARD_ITEM, 18, 3), Award(AwardType::AWARD_UNION_RES, 1, 9)},
                              {[&](const Value& param) { closed += param.As<int>(); }}, 5);
    Settle();
    ShowAwardListView::Create("Second", {Award(AwardType::AWARD_RES, 2, 25000), Award(AwardType::AWARD_CASH, 0, 50)},
                              {[&](const Value&) { closed += 100; }});
    Settle();
    Shot("award-list");
    // Four awards went in but AWARD_UNION_RES gets no row. Index 1 is therefore the first award of
    // the second call.
    ASSERT_EQ(Shown().Count(), 3);
    EXPECT_EQ(Shown()[1]->GetNode()->GetComponent<AwardRender>()->Award()->AwardInfo->type, AwardType::AWARD_RES);
    EXPECT_EQ(At("ShowAwardListView(Clone)")->Find("Panel/Panel/Panel/Text")->GetComponent<Label>()->Text(), "First");

    Tap(Shown().First()->GetNode());
    Settle();
    Shot("award-detail");
    EXPECT_TRUE(Scene::Find("ShowItemDetailView(Clone)"));
    // The first press closes the detail window on top, the second the list beneath it.
    PressBack();
    Settle();
    PressBack();
    Settle();
    EXPECT_EQ(closed, 5);
    EXPECT_FALSE(ShowAwardListView::HasInstance());
}

TEST_F(AwardViewsTest, AViewOpenedAsTheLastOneClosesKeepsItsPlace) {
    Ref<ShowAwardListView> next;
    // The callback opens a new list while the old one is still closing. The old one must not clear
    // the shared instance after that, or the new list would be on screen but unknown to
    // GetInstance.
    const auto first = ShowAwardListView::Create(
        "First", {Award(AwardType::AWARD_ITEM, 18, 1)},
        {[&](const Value&) { next = ShowAwardListView::Create("Next", {Award(AwardType::AWARD_ITEM, 19, 1)}); }});
    Settle();
    first->Destroy();
    Settle();
    ASSERT_TRUE(next);
    EXPECT_NE(next.Get(), first.Get());
    EXPECT_EQ(ShowAwardListView::GetInstance(), next);
    EXPECT_EQ(ShowAwardListView::Create("Third", {Award(AwardType::AWARD_ITEM, 20, 1)}), next);
}

TEST_F(AwardViewsTest, AChestShowsWhatItMayHoldAndAnEmptyListShowsNothing) {
    const auto view = AwardInfoView::Creat();
    // With nothing to list the view removes itself, which turns the handle empty.
    view->InitView({}, false);
    Settle();
    EXPECT_FALSE(view);

    const auto chest = AwardInfoView::Creat();
    chest->InitView({New<AwardVO>(AwardType::AWARD_ITEM, 18, 2), New<AwardVO>(AwardType::AWARD_RES, 1, 500)}, false);
    Settle();
    Shot("chest-contents");
    EXPECT_EQ(chest->GetNode()->Find("Panel/Panel/panel/tittleLb")->GetComponent<Label>()->Text(), "Possible Contents");
}

} // namespace
} // namespace zen
