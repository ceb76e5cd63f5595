/*
 * Plays item-based buffs and speed-ups through the client's services and alerts against a sandbox
 * server. The client sends a request, the fixture passes the latest one to the sandbox, and the
 * sandbox's outgoing messages are decoded and fed back, so client state can be held against the
 * server's own figures. One login, made in the fixture's constructor, gives both sides the same
 * player. Alerts are opened, read and tapped as views, and confirmed items are noted along the
 * way.
 */
#include "engine/ui/Label.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemService.h"
#include "rules/model/BuffService.h"
#include "rules/model/CalculateBuffUtil.h"
#include "rules/model/ProgressService.h"
#include "rules/model/ProgressUpdateManager.h"
#include "station/model/BuildingService.h"
#include "support/game/SandboxPlayer.h"
#include "support/game/ViewTest.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Row looks these ids up in the item table, so the tests take durations, buff ids and bonuses from
// there.
enum Item {
    kFiveMinutes = 18,
    kShortShield = 201,
    kLongShield = 202,
    kDoubleShifts = 207,
    kHotBarrels = 212,
    kBracedHulls = 213,
    kLicense = 217
};

/// The client against the sandbox's handlers.
class BuffItemsTest : public ViewTest {
protected:
    BuffItemsTest() { LogIn(m_Server.LogIn()); }

    static Ptr<BuffService> Buffs() { return BuffService::GetInstance(); }
    static Ptr<ItemVO> Row(int item) { return ItemConfProxy::GetInstance()->GetDataVOByID(item); }

    /// Has the sandbox answer the client's latest request of that type.
    template <class Request>
    void Answer() {
        // Needs a request of this type to have been sent already, so the client call under test
        // comes first.
        EXPECT_EQ(m_Server.ResultOf(*LastSent<Request>()), sandbox::Result::Ok);
        for (const sandbox::Outgoing& message : m_Server.Messages()) {
            // Chat is skipped; the other messages are received in the order the sandbox lists
            // them, as handlers may build on earlier ones.
            if (!message.IsChat()) Receive(Decode<CsInfo>(message.envelope));
        }
    }

    // Stocks one item on the server's side first, so that the request has something to spend. The
    // reply has been applied when this returns.
    void Use(int item) {
        m_Server.AddItem(item, 1);
        Buffs()->UseBuffItem(Row(item));
        Answer<CmdReqAddBuff>();
    }

    /// What the player is asked or told about using the item, before they press the button; empty for no alert.
    std::string AlertFor(int item, std::string_view button = "Button_Yes") {
        // False means there is nothing to ask, and the callback does not run then. After an alert
        // it runs once the player agrees, so m_Confirmed tells a confirming button from a plain
        // OK.
        if (!Buffs()->ShowBuffAlert(Row(item), [this](const Ptr<ItemVO>& used) { m_Confirmed.Add(used->ID); }))
            return {};
        Settle();
        std::string shown;
        // Climbs from the button to its alert and joins the texts of the labels below it, hence
        // the substring matches in the tests. The text is read before the tap, while the alert is
        // still there.
        for (const Ref<Label>& label :
             At(button)->GetComponentInParent<Alert>()->GetNode()->GetComponentsInChildren<Label>())
            shown += label->Text();
        Tap(button);
        Settle();
        return shown;
    }

    SandboxPlayer m_Server;
    List<int> m_Confirmed;
};

TEST_F(BuffItemsTest, ARunningItemGivesItsBonusOnBothSidesUntilItEnds) {
    constexpr int kBuildSpeed = 3;
    const Ptr<ItemVO> item = Row(kDoubleShifts);
    Use(kDoubleShifts);
    EXPECT_EQ(CalculateBuffUtil::GetTotalBuff({kBuildSpeed}), item->Param);
    EXPECT_EQ(ItemService::GetInstance()->GetUserItemCountByID(kDoubleShifts), m_Server.ItemCount(kDoubleShifts));

    const auto core = BuildingService::GetInstance()->StationBuildingVO();
    BuildingService::GetInstance()->ReqBuildUpdate(core->BuildingBaseInfo->inst, false);
    Answer<CmdReqBuildUpdate>();
    // The left side is the server's figure and the right side the client's forecast; a bonus
    // applied on one side alone would drive them apart.
    EXPECT_EQ(BuildingService::GetInstance()->StationProgressInfo()->totaltime, core->NextBuildingVO()->GainCostTime());

    // Moves the client's clock alone, so the buff has to run down without a further message.
    Login()->SetServerTimeInt64(m_Server.Now() + item->Duration / 2);
    EXPECT_EQ(ProgressUpdateManager::GetProgress(Buffs()->GetBuffInfoByID(item->BuffID)), 0.5f);
    // The end is exclusive: at start plus duration the bonus is already gone.
    Login()->SetServerTimeInt64(m_Server.Now() + item->Duration);
    EXPECT_EQ(CalculateBuffUtil::GetTotalBuff({kBuildSpeed}), 0);
}

TEST_F(BuffItemsTest, ASpeedUpItemLeavesTheBagAndShortensTheJob) {
    const auto buildings = BuildingService::GetInstance();
    buildings->ReqBuildUpdate(buildings->StationBuildingVO()->BuildingBaseInfo->inst, false);
    Answer<CmdReqBuildUpdate>();
    const int64_t left = ProgressUpdateManager::GetLeftTime(buildings->StationProgressInfo());
    // AddItem returns the server's record, so the count includes the item just added.
    const int held = m_Server.AddItem(kFiveMinutes, 1)->item_num;
    TakeEvents();

    ProgressService::GetInstance()->ReqProgressSpeed(buildings->StationProgressInfo(), kFiveMinutes);
    Answer<CmdReqProgressSpeed>();
    // Other events may come along, and their order does not matter here.
    EXPECT_THAT(TakeEvents(), testing::IsSupersetOf({"ON_USE_ITEM_SUCCESS", "ON_PROGRESS_UPDATE"}));
    EXPECT_EQ(ProgressUpdateManager::GetLeftTime(buildings->StationProgressInfo()), left - 300);
    EXPECT_EQ(ItemService::GetInstance()->GetUserItemCountByID(kFiveMinutes), held - 1);
}

TEST_F(BuffItemsTest, AsksBeforeABuffIsReplacedOrPushedOut) {
    EXPECT_THAT(AlertFor(kShortShield), IsEmpty());
    Use(kShortShield);
    EXPECT_THAT(AlertFor(kLongShield), HasSubstr(Row(kShortShield)->Name));

    // Nothing has expired in between, so Hot Barrels can end further down only by being pushed
    // out.
    Use(kHotBarrels);
    EXPECT_THAT(AlertFor(kBracedHulls), HasSubstr("Braced Hulls cannot run alongside Hot Barrels and"));
    EXPECT_THAT(m_Confirmed, ElementsAre(kLongShield, kBracedHulls));
    Use(kBracedHulls);
    EXPECT_FALSE(Buffs()->GetBuffAdvancedVOByID(Row(kHotBarrels)->BuffID)->IsActive());
}

TEST_F(BuffItemsTest, ALicenseUnlocksItsShipAndCannotBeReplaced) {
    const Ptr<ItemVO> license = Row(kLicense);
    EXPECT_FALSE(Buffs()->ThisTimeShipCanBulidByStartShipID(license->FuncParam));
    // As a clock reading 5 is long past, yet the license counts as running.
    Receive(CmdRspNoticeBuffChange{{Share(ItemBuff{.item_id = kLicense, .buff_id = license->BuffID, .end_time = 5})}});
    EXPECT_TRUE(Buffs()->ThisTimeShipCanBulidByStartShipID(license->FuncParam));
    EXPECT_FALSE(Buffs()->ThisTimeShipCanBulidByStartShipID(license->FuncParam + 1));

    // This alert merely informs: its button closes it without running the callback, so nothing is
    // confirmed.
    EXPECT_THAT(AlertFor(kLicense, "Button_OK"), HasSubstr("must run out"));
    EXPECT_THAT(m_Confirmed, IsEmpty());
}

} // namespace
} // namespace zen
