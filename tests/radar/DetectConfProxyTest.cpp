/*
 * Checks how rows of the detect table become DetectVO objects, and how AdvancedDetectVO joins an
 * exploration from the server to its row. The fixture logs in before a row is read, and Event
 * fetches one by its id.
 */
#include "radar/tables/DetectConfProxy.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DetectConfProxyTest : public GameTest {
protected:
    DetectConfProxyTest() { LogIn(); }
    static Ptr<DetectVO> Event(int id) { return DetectConfProxy::GetInstance()->GetDataVOByID(id); }
};

TEST_F(DetectConfProxyTest, AnEventReadsItsTextsListsAndChoices) {
    // Event 4 has its fields filled, and event 10 further down is its bare counterpart, where
    // absent values become empty lists and false flags.
    const Ptr<DetectVO> rescue = Event(4);
    EXPECT_EQ(rescue->Title, "Distress Signal");
    EXPECT_EQ(rescue->NextID, 5);
    EXPECT_TRUE(rescue->IsStory);
    EXPECT_TRUE(rescue->HasBeginTips());
    EXPECT_THAT(rescue->StarTypeList, ElementsAre(1, 5));
    // Each choice has its button's picture and its label, in the same order.
    EXPECT_THAT(rescue->ChooseIndexList, ElementsAre(1, 3));
    EXPECT_THAT(rescue->ChooseTextList, ElementsAre("Rescue them", "Leave"));
    EXPECT_EQ(Event(6)->Icon(), "icon/detect/6");
    EXPECT_EQ(Event(1)->FailResult, "The hold was empty but for ice."); // stored as it stands, not as a key

    const Ptr<DetectVO> garden = Event(10);
    EXPECT_FALSE(garden->IsStory);
    EXPECT_FALSE(garden->HasBeginTips());
    EXPECT_FALSE(garden->HasFinishTips());
    EXPECT_THAT(garden->StarTypeList, IsEmpty()); // placed nowhere
    EXPECT_THAT(garden->ChooseIndexList, IsEmpty());
    EXPECT_THAT(garden->ChooseTextList, IsEmpty());
}

TEST_F(DetectConfProxyTest, AnExplorationFindsItsEventOrThrows) {
    // The row is found by id, which is 2, and not by inst_id, which is 7. The result keeps the
    // same ExploreInfo object, not a copy.
    const auto entry = Share(ExploreInfo{.inst_id = 7, .id = 2});
    const AdvancedDetectVO found(entry);
    EXPECT_EQ(found.ExploreInfo, entry);
    EXPECT_EQ(found.DetectVO->Title, "Ore Vein");
    // An id without a row makes the constructor throw, so an AdvancedDetectVO that was built has a
    // row to read.
    EXPECT_THROW(AdvancedDetectVO(Share(ExploreInfo{.id = 404})), Error);
}

} // namespace
} // namespace zen
