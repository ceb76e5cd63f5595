/*
 * Opens chests in the chest view and checks that the mask over the screen goes up with the request
 * and comes down again however the request ends. The fixture puts 25 chests in the bag before it
 * creates the view, which starts on the chests for sale, so ShowHeld must come before any opening.
 * The server's answer is given by hand, so a test can look at the screen while the request is
 * still under way.
 */
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "items/bag/ItemService.h"
#include "items/bag/ItemVO.h"
#include "items/chests/ChestPanel.h"
#include "items/chests/ChestUsePanel.h"
#include "items/chests/TreasureChestView.h"
#include "net/SocketWrapper.h"
#include "support/game/ViewTest.h"
#include "ui/list/SimpleVList.h"

namespace zen {
namespace {

constexpr int kSalvage = 2101;

class ChestViewTest : public ViewTest {
protected:
    ChestViewTest() {
        LogIn();
        ItemService::GetInstance()->SetUserItemCount(kSalvage, 25);
        m_View = TreasureChestView::Create();
        Settle();
    }

    Ref<Node> Find(std::string_view path) const { return m_View->GetNode()->Find(path); }
    bool Masked() const { return Find("Panel/Panle_Open/Mask")->ActiveSelf(); }
    // Counts the rows of rewards revealed so far.
    int Received() const {
        return Find("Panel/Panel_info/Scroll View/Viewport/Content")->GetComponent<SimpleVList>()->getRenderNum();
    }

    void ShowHeld() {
        Find("Panel/Panel_Chest/panel/UseToggle")->GetComponent<Toggle>()->SetOn(true);
        Settle();
    }
    // Switches to the held chests first, because the button belongs to their panel.
    void OpenAll() {
        ShowHeld();
        Tap(Find("Panel/Panle_Open/panelChange/usepanel/Row/openAllBtn"));
    }

    Ref<TreasureChestView> m_View;
};

TEST_F(ChestViewTest, OpeningAllOpensTenAndRevealsWhatTheyGave) {
    EXPECT_EQ(m_View->chestSelectIndex, TreasureChestView::kOnSale);
    Shot("chests-on-sale");
    ShowHeld();
    Shot("chests-held");
    EXPECT_EQ(m_View->OpenPanel()->CurrentItem()->ID, kSalvage);
    // One request opens ten at the most, so the button offers 10 although 25 are held.
    EXPECT_EQ(Find("Panel/Panle_Open/panelChange/usepanel/Row/openAllBtn/Text")->GetComponent<Label>()->Text(),
              "Open 10");
    OpenAll();
    EXPECT_EQ(LastSent<CmdReqUseItem>()->use_num, 10);
    EXPECT_TRUE(Masked());
    Pass(0.5);
    List<Ptr<AwardInfo>> awards;
    for (int i = 0; i < 4; ++i) awards.Add(Share(AwardInfo{.type = AwardType::AWARD_ITEM, .id = 18, .param = 1 + i}));
    // The answer carries the new total, 25 - 10 = 15, and not the number used.
    Server().Reply(
        CmdRspUseItem{.item_info = Share(DBItemInfo{.item_id = kSalvage, .item_num = 15}), .award_list = awards});
    // Long enough to be in the middle of the reveal for the picture; the 6 s after it let all four
    // rewards arrive, and the mask goes then.
    Pass(1.6);
    Shot("chest-reveal");
    Pass(6);
    EXPECT_EQ(Received(), 4);
    EXPECT_FALSE(Masked());
    EXPECT_FALSE(m_View->OpenPanel()->IsOpening());
}

TEST_F(ChestViewTest, AnOpeningThatGivesNothingFailsOrIsCutOffStillFreesTheScreen) {
    OpenAll();
    // No awards means no reveal to wait for, so the mask has to be lifted by the answer itself.
    Server().Reply(CmdRspUseItem{.item_info = Share(DBItemInfo{.item_id = kSalvage, .item_num = 15})});
    Pass(0.5);
    EXPECT_FALSE(Masked());

    Tap(Find("Panel/Panle_Open/panelChange/usepanel/Row/openBtn"));
    EXPECT_TRUE(Masked());
    // Each round checks the mask before the failure, so that finding it gone afterwards means
    // something.
    Server().Refuse(CmdID::RspUseItem, 1);
    Pass(0.5);
    EXPECT_FALSE(Masked());

    Tap(Find("Panel/Panle_Open/panelChange/usepanel/Row/openBtn"));
    EXPECT_TRUE(Masked());
    Disconnect();
    SocketWrapper::RestTrans(); // what a dropped connection does to the requests in flight
    Pass(0.5);
    EXPECT_FALSE(Masked());
}

TEST_F(ChestViewTest, ClosingForgetsTheNewChests) {
    // The count is set directly, so it is the closing of the view that brings it to 0.
    ItemService::GetInstance()->SetChestCount(3);
    PressBack();
    Settle();
    EXPECT_EQ(ItemService::GetInstance()->ChestCount(), 0);
}

} // namespace
} // namespace zen
