/*
 * Drives the buff windows, the effect rows and the safe-zone panel in a simulated client and
 * checks what a player would see: label texts, alpha, active nodes and the order of list rows.
 * Server messages go in through Receive, time is moved with Pass, and Settle or Frame lets the
 * views catch up before anything is read. Nodes are found by path, so a renamed prefab node breaks
 * these tests as surely as changed logic. Expected ids and texts lean on the config tables, and
 * expected countdowns on the server time at which a record was built. Most tests start logged in;
 * the last one opens its panel first and logs in afterwards.
 */
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/model/EventBuffVO.h"
#include "hud/feedback/HandleGoToTypeCommand.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemSelectSession.h"
#include "items/bag/ItemService.h"
#include "items/bag/ItemVO.h"
#include "items/quickbuy/QuickBuySession.h"
#include "rules/model/BuffService.h"
#include "rules/model/ProtectZoneBuffService.h"
#include "rules/tables/FuncDescVO.h"
#include "rules/views/BuffPanel.h"
#include "rules/views/BuffQuickBuyView.h"
#include "rules/views/BuffView.h"
#include "rules/views/FuncInfoView.h"
#include "rules/views/ProtectZonePanelControl.h"
#include "support/game/ViewTest.h"
#include "ui/list/ARender.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

using testing::ElementsAre;

constexpr int kOutput = 1;        // "#1# output +#0#", in basis points, narrowed to a resource
constexpr int kConstruction = 3;  // "Construction speed +#0#", not narrowed
constexpr int kLicense = 201;     // a counted buff
constexpr int kLicenseItem = 217; // grants it, and is not on sale
constexpr int kGoToBuff = 8;
constexpr char kBuffView[] = "BuffQuickBuyView(Clone)";

class RulesViewsTest : public ViewTest {
protected:
    // Login runs in the constructor, so the services that it starts are there before a test body
    // asks for them. The test that needs them absent uses a fixture of its own.
    RulesViewsTest() { LogIn(); }

    // End times are built from the server's clock because the views count down against it. A
    // record that ends at Now() + 3600 therefore shows about an hour, whatever the machine's own
    // clock says.
    static uint32_t Now() { return Login()->ServerTimeUInt32(); }
    static std::string TextAt(std::string_view path) { return At(path)->GetComponent<Label>()->Text(); }
    static std::string ViewText(std::string_view path) {
        return TextAt(std::string(kBuffView) + "/" + std::string(path));
    }
    // The top panel is hidden by its alpha and not by deactivating it, so the node is still found
    // while it is hidden and 0 is a real reading.
    static float TopAlpha() {
        return At(std::string(kBuffView) + "/Panel/Panel_Top")->GetComponent<FadeGroup>()->Alpha();
    }

    // Reads the data behind the rows and keeps the row order, so ElementsAre checks the sorting
    // too. Rows whose data is no ItemVO are skipped, and an empty list gives an empty result.
    static List<int> ListedItems() {
        List<int> ids;
        for (const Ref<ARender>& row : At(kBuffView)->GetComponentInChildren<SimpleVList>()->Rows()) {
            if (const auto item = row->data().As<ItemVO>()) ids.Add(item->ID);
        }
        return ids;
    }

    // Opens the window directly for one buff id. The Settle belongs to it, since the callers read
    // texts and rows straight afterwards.
    void OpenBuff(int id) {
        BuffQuickBuyView::Create()->InitView(BuffService::GetInstance()->GetBuffAdvancedVOByID(id), {});
        Settle();
    }
};

TEST_F(RulesViewsTest, AnEffectRowShowsTheSentenceWholeOrItsValueApart) {
    const auto view = FuncInfoView::Create();
    // Values are in basis points: 500 shows as 5.0% and 250 as 2.5%. The third argument picks the
    // resource of a narrowed effect: 3 gives "Crystal output", while 0 gives "All output" further
    // down.
    view->InitView(List<Ptr<FuncDescVO>>{New<FuncDescVO>(kOutput, 500, 3), New<FuncDescVO>(kConstruction, 250, 0)});
    Settle();
    Shot("func-info");
    const List<Ref<ARender>> rows = At("FuncInfoView(Clone)")->GetComponentInChildren<SimpleVList>()->Rows();
    // This has to stop the test on failure, because the lambda below indexes the rows without a
    // check.
    ASSERT_EQ(rows.Count(), 2);
    const auto text = [&](int row, std::string_view path) {
        return rows[row]->GetNode()->Find(path)->GetComponent<Label>()->Text();
    };
    // The value stands apart from the sentence.
    EXPECT_EQ(text(0, "Text_Desc"), "Crystal output +");
    EXPECT_EQ(text(0, "Text_Value"), "5.0%");
    EXPECT_EQ(text(1, "Text_Desc"), "Construction speed +");
    EXPECT_EQ(text(1, "Text_Value"), "2.5%");

    // A row with no value field shows the whole sentence; one with no field at all goes.
    const Ref<Node> node = Open("Whole", R"(<Node><BaseFuncRender m_DescText="Text"/><kit.Text name="Text"/></Node>)");
    // One renderer is used for several data values in turn. Each SetData is followed by a Frame
    // before the sentence is read.
    const auto whole = node->GetComponent<ARender>();
    const auto sentence = [&] { return node->Find("Text")->GetComponent<Label>()->Text(); };
    whole->SetData(New<FuncDescVO>(kOutput, 250, 0));
    Frame();
    EXPECT_EQ(sentence(), "All output +2.5%");
    // The antonym sentence carries the sign of a penalty, and the value has none.
    whole->SetData(New<FuncDescVO>(kOutput, -500, 3));
    Frame();
    EXPECT_EQ(sentence(), "Crystal output -5.0%");
    {
        // Data of the wrong type is reported as an error and costs the row its node, so the Ref
        // tests false afterwards. SetData and the Frame both stay inside the block, so the error
        // is expected whichever of them raises it.
        const ExpectError error("参数错误");
        whole->SetData(Value(7));
        Frame();
    }
    EXPECT_FALSE(node);
    // Declared outside the block so that it can be checked after the expected error has come.
    Ref<Node> bare;
    {
        const ExpectError error("控件缺失");
        bare = Open("Bare", "<Node><BaseFuncRender/></Node>");
    }
    EXPECT_FALSE(bare);
}

TEST_F(RulesViewsTest, AnIdleBuffHidesItsTimeAndListsTheItemsToBeHad) {
    // The count is set outright so that the account's starting bag cannot decide the result. As
    // the item is not on sale, holding one is the only way for it to be listed.
    ItemService::GetInstance()->SetUserItemCount(kLicenseItem, 0);
    OpenBuff(kLicense);
    EXPECT_EQ(TopAlpha(), 0);
    // Its one item is neither on sale nor held.
    EXPECT_TRUE(ListedItems().Empty());
    EXPECT_TRUE(At(std::string(kBuffView) + "/Panel/Panel/Empty")->ActiveSelf());
    // Both windows carry the same node name, so the first has to be gone before the paths below
    // can mean the second.
    At(kBuffView)->GetComponent<BuffQuickBuyView>()->DestroyCanvas();
    Settle();

    ItemService::GetInstance()->SetUserItemCount(kLicenseItem, 1);
    // For a counted buff end_time holds the uses left and not a moment in time, so 3 reads as
    // "Uses left: 3". Treated as a time it would lie far in the past and the buff would look idle.
    Receive(CmdRspNoticeBuffChange{
        .item_buff = {Share(ItemBuff{.item_id = kLicenseItem, .buff_id = kLicense, .end_time = 3})}});
    OpenBuff(kLicense);
    Shot("buff-quick-buy-count");
    EXPECT_EQ(TopAlpha(), 1);
    EXPECT_THAT(ListedItems(), ElementsAre(kLicenseItem));
    EXPECT_EQ(ViewText("Panel/Panel_Top/Panel/Text"), "Uses left: 3");
    // A count has no duration to measure against, so no bar may show.
    EXPECT_FALSE(Scene::Find(std::string(kBuffView) + "/Panel/Panel_Top/Panel/ProgressBar"));
    EXPECT_EQ(ViewText("Panel/Panel_Info/Text"), "Choose an item to see what it does.");
}

TEST_F(RulesViewsTest, TheShieldCountsDownAndFollowsTheNextRecord) {
    // Goes through the go-to command instead of OpenBuff, so the way from the type number to the
    // right window is covered as well.
    New<HandleGoToTypeCommand>()->Excute(kGoToBuff, {});
    Settle();
    Shot("buff-quick-buy-shield");
    EXPECT_EQ(TopAlpha(), 0);
    // These are item ids. The buff constant kLicense is also 201, but items and buffs are numbered
    // apart: below, item 201 runs buff 1.
    EXPECT_THAT(ListedItems(), ElementsAre(201, 202, 203));
    // The purchase is of the first item that grants it, in the table's order.
    const int first = ItemConfProxy::GetInstance()->GetItemVOListByFuncID(20).First()->ID;
    EXPECT_EQ(QuickBuySession::GetInstance()->ItemInfo()->item_id, first);

    // Using one of its items brings the shield's new record.
    Receive(
        CmdRspNoticeBuffChange{.item_buff = {Share(ItemBuff{.item_id = 201, .buff_id = 1, .end_time = Now() + 3600})}});
    // A little over a second has to pass for the countdown to tick: 3600 seconds less one reads
    // 00:59:59.
    Pass(1.1);
    EXPECT_EQ(TopAlpha(), 1);
    EXPECT_EQ(ViewText("Panel/Panel_Top/Text"), "");
    EXPECT_EQ(ViewText("Panel/Panel_Top/Panel/Text"), "00:59:59");
    // The bar needs the full duration as well as the time left, and it gets that from the item
    // named in the record. 3600 / 28800 is 0.125, and the tolerance covers the second that has
    // already gone by.
    const float left =
        At(std::string(kBuffView) + "/Panel/Panel_Top/Panel/ProgressBar")->GetComponent<Image>()->FillAmount();
    EXPECT_NEAR(left, 3600.0f / 28800, 0.001f); // of the 8-hour item that the record came from
    Shot("buff-quick-buy-running");

    // A selected item describes itself; none shows the hint again.
    ItemSelectSession::GetInstance()->SelectItem(ItemConfProxy::GetInstance()->FindDataVO(202));
    EXPECT_EQ(ViewText("Panel/Panel_Info/Text"), ItemConfProxy::GetInstance()->FindDataVO(202)->Desc);
    ItemSelectSession::GetInstance()->Reset();
    EXPECT_EQ(ViewText("Panel/Panel_Info/Text"), "Choose an item to see what it does.");

    // Without an alliance the store sends the player to find one first.
    Tap(std::string(kBuffView) + "/Panel/Panel_Info/Button_Shop");
    Settle();
    EXPECT_TRUE(Alert::HasInstance());
    EXPECT_EQ(TextAt("Alert(Clone)/Panel/Panel/Text"), "Join an alliance first.");
    // The window closes in favour of the alert and takes both sessions with it, so no selection or
    // half-made purchase is left for the next window to pick up.
    EXPECT_FALSE(Scene::Find(kBuffView));
    EXPECT_FALSE(QuickBuySession::HasInstance());
    EXPECT_FALSE(ItemSelectSession::HasInstance());
}

TEST_F(RulesViewsTest, TheBuffWindowPutsItsOwnCategoryFirst) {
    const List<int> listed = {1, 2, 3};
    // Category 3 is listed and moves to the front, with the rest keeping their order. Category 4
    // is not listed and is still put first, which makes the list longer by one. 0 and 5 leave the
    // list as it was.
    const std::pair<int, List<int>> cases[] = {{3, {3, 1, 2}}, {4, {4, 1, 2, 3}}, {0, {1, 2, 3}}, {5, {1, 2, 3}}};
    for (const auto& [index, order] : cases) EXPECT_EQ(BuffView::Order(listed, index), order) << index;

    // A count text shows the count with separators where it has a place for it.
    EXPECT_EQ(BuffSubRender::getIsNumBuffActiveDesc("buff.license.left", "1,200"), "1,200 hulls left");
    EXPECT_EQ(BuffSubRender::getIsNumBuffActiveDesc("com@NoSuchCount", "3"), "com@NoSuchCount");

    // An event buff's bar: what is left of its duration, and whole outside it.
    const std::tuple<int64_t, int64_t, float> bars[] = {{30, 120, 0.75f}, {0, 120, 1}, {121, 120, 1}, {120, 120, 0}};
    for (const auto& [passed, total, bar] : bars) EXPECT_FLOAT_EQ(BuffSubRender::EventBarOf(passed, total), bar);
}

TEST_F(RulesViewsTest, AnEventBuffRowCountsDownOnlyWhenItEnds) {
    const Ref<Node> row = Instantiate("ui/buff/BuffSubRender");
    const auto render = row->GetComponent<BuffSubRender>();
    // An end time of 0 stands for an event that does not end: the row then has no slider. The
    // group holds just one buff, so the row's time can only come from that one.
    const auto group = [](uint32_t end) {
        return New<EventBuffGroupVO>(
            List<Ptr<EventBuffVO>>{New<EventBuffVO>(Share(EventBuff{.buff_id = 302, .end_time = end}))});
    };
    render->SetData(group(0));
    Frame();
    EXPECT_FALSE(row->Find("Panel_Slider")->ActiveSelf());
    EXPECT_FALSE(row->Find("Image_Arrow")->ActiveSelf());
    render->SetData(group(Now() + 90));
    // Long enough for the row to update but well short of a second, so that the full 90 seconds
    // still read 00:01:30.
    Pass(0.1);
    EXPECT_TRUE(row->Find("Panel_Slider")->ActiveSelf());
    EXPECT_EQ(row->Find("Panel_Slider/Text")->GetComponent<Label>()->Text(), "00:01:30");
}

TEST_F(RulesViewsTest, TheMainScreenShowsTheCategoriesThatRunAndTheWindowListsThemRunningFirst) {
    // The category buttons are bound as one list, and their order is what ties a button to its
    // category: the fourth name belongs to category 4.
    const Ref<Node> panel = Open("Buffs", R"(<Node name="BuffPanel">
        <BuffPanel m_BuffButton="Button_Buff" m_VisaButton="Button_Visa"
                   m_CategoryButtons="Button_Buff1 | Button_Buff2 | Button_Buff3 | Button_Buff4"/>
        <Node name="Button_Buff"/><Node name="Button_Visa"/><Node name="Button_Buff1"/><Node name="Button_Buff2"/>
        <Node name="Button_Buff3"/><Node name="Button_Buff4"/></Node>)");
    // Collects names in the fixed order written here and not in the order of the tree, so the
    // expected lists can be compared as they stand.
    const auto shown = [&] {
        List<std::string> names;
        for (const char* name :
             {"Button_Buff", "Button_Visa", "Button_Buff1", "Button_Buff2", "Button_Buff3", "Button_Buff4"})
            if (panel->Find(name)->ActiveSelf()) names.Add(name);
        return names;
    };
    // The plain button shows only while no category runs. It gives way below as soon as one does.
    EXPECT_THAT(shown(), ElementsAre("Button_Buff"));
    // An idle record of category 3 shows nothing; a running one of category 4 shows its button alone.
    Receive(
        CmdRspNoticeBuffChange{.item_buff = {Share(ItemBuff{.buff_id = 4, .end_time = Now() - 5}),
                                             Share(ItemBuff{.item_id = 0, .buff_id = 10, .end_time = Now() + 600})}});
    EXPECT_THAT(shown(), ElementsAre("Button_Buff4"));
    // This notice names buff 901 alone and yet the fourth button stays, so a notice adds to the
    // records already held and does not replace them. Buff 901 brings up two buttons, the visa one
    // and that of category 1.
    Receive(CmdRspNoticeBuffChange{.item_buff = {Share(ItemBuff{.buff_id = 901, .end_time = Now() + 600})}});
    EXPECT_THAT(shown(), ElementsAre("Button_Visa", "Button_Buff1", "Button_Buff4"));

    Instantiate("ui/buff/BuffView");
    Settle();
    Shot("buff-view");
    const List<Ref<ARender>> blocks = Scene::FindComponent<BuffView>()->GetComponentInChildren<SimpleVList>()->Rows();
    // One block for each of the four categories, so index 3 is the one whose button showed above.
    ASSERT_EQ(blocks.Count(), 4);
    EXPECT_EQ(blocks[3]->GetNode()->Find("Panel/Text")->GetComponent<Label>()->Text(), "Fleet");
    const List<Ref<ARender>> fleet = blocks[3]->GetNode()->Find("List")->GetComponent<SimpleVList>()->Rows();
    ASSERT_GE(fleet.Count(), 2);
    // Buff 10 runs and buff 9 does not, so the running one comes first although its id is higher.
    EXPECT_EQ(fleet[0]->data().As<BuffAdvancedVO>()->BuffVO->ID, 10);
    EXPECT_EQ(fleet[1]->data().As<BuffAdvancedVO>()->BuffVO->ID, 9);
    EXPECT_EQ(fleet[0]->GetNode()->Find("Panel_Slider/Text")->GetComponent<Label>()->Text(), "00:10:00");
    EXPECT_FALSE(fleet[1]->GetNode()->Find("Panel_Slider")->ActiveSelf());

    // Touching a buff that can be had opens its quick-use window; the invasion buff cannot be touched.
    const List<Ref<ARender>> protection = blocks[0]->GetNode()->Find("List")->GetComponent<SimpleVList>()->Rows();
    ASSERT_GE(protection.Count(), 2);
    EXPECT_EQ(protection[0]->data().As<BuffAdvancedVO>()->BuffVO->ID, 901);
    EXPECT_FALSE(protection[0]->GetNode()->Find("Image_Arrow")->ActiveSelf());
    // The tap that must do nothing comes first. After the other tap a window would be open, and
    // its absence could no longer be checked.
    Tap(protection[0]->GetNode());
    Settle();
    EXPECT_FALSE(Scene::Find(kBuffView));
    Tap(protection[1]->GetNode());
    Settle();
    EXPECT_EQ(At(kBuffView)->GetComponent<BuffQuickBuyView>()->buff()->BuffVO->ID, 1);
}

TEST_F(RulesViewsTest, TheSafeZonePanelShowsTheCountInsideAndTheTicketsTimeOutside) {
    const int home = Login()->UserPosition()->s;
    // The map holds a single system, so its inst alone decides where the station stands: home puts
    // it inside the zone, home + 1 outside.
    const auto starCloud = [&](int safeGalaxy) {
        Receive(
            CmdRspCloudMap{.flag = 1, .sys_list = {New<MapSysInfo>(MapSysInfo{.inst = safeGalaxy, .union_id = 12})}});
    };
    // The ticket always began 100 seconds ago and the count is always 3. Only the ticket itself
    // varies, and 0 means that there is none.
    const auto protection = [&](int ticket) {
        Receive(CmdRspNoticeProtectInfo{
            Share(DBProtectInfo{.tickit = ticket, .tickit_begin_time = Now() - 100, .rob_times = 3})});
    };
    const Ref<Node> root = Open("Zone", R"(<Node><ProtectZonePanelControl ProtectZoneBuffPanel="Panel"
        DescText="Panel/Desc" numPanel="Panel/Num"/><Node name="Panel"><kit.Text name="Desc"/><kit.Text name="Num"/>
        </Node></Node>)");
    const auto control = root->GetComponent<ProtectZonePanelControl>();
    const auto text = [&](std::string_view path) { return root->Find(path)->GetComponent<Label>()->Text(); };
    const auto alertText = [&] {
        Settle();
        return TextAt("Alert(Clone)/Panel/Panel/Text");
    };

    // Outside the zone without a ticket the count does not show, and a touch explains why.
    starCloud(home + 1);
    protection(0);
    EXPECT_FALSE(root->Find("Panel")->ActiveSelf());
    // The markup has no button to tap, so the handler is called directly. It answers even while
    // the panel is hidden.
    control->OnProtectZonePanelBtnClick();
    EXPECT_THAT(alertText(), testing::StartsWith("Your station is outside"));
    // The alert has to be closed here, because alertText finds it by name and could read this one
    // again after the next touch.
    Tap("Alert(Clone)/Panel/Panel/Panel_Button/Button_OK");
    Settle();

    // A ticket counts down the time left to jump, and the jump lets the server choose the place.
    protection(1);
    // A day is 86400 seconds, so 100 gone and one more for the tick leave 86299, which is
    // 23:58:19. Only the hours and minutes are compared, so a few seconds more do not matter.
    Pass(1.1);
    EXPECT_TRUE(root->Find("Panel")->ActiveSelf());
    // The record still carries a count of 3, but outside the zone it must not be shown.
    EXPECT_EQ(text("Panel/Num"), "");
    EXPECT_THAT(text("Panel/Desc"), testing::StartsWith("23:58:")); // a day's ticket, 100 s after it was given
    control->OnProtectZonePanelBtnClick();
    EXPECT_THAT(alertText(), testing::StartsWith("Jump your station"));
    // Clears away the requests sent so far, so that the move found below is one sent after the
    // tap.
    TakeSent();
    Tap("Alert(Clone)/Panel/Panel/Panel_Button/Button_Yes");
    const auto move = LastSent<CmdReqMove>();
    ASSERT_TRUE(move);
    EXPECT_EQ(move->union_move_flag, 3);
    EXPECT_EQ(move->target_position->s, 0);
    Settle();

    // Inside the zone the count shows, ticket or not.
    starCloud(home);
    protection(0);
    EXPECT_TRUE(root->Find("Panel")->ActiveSelf());
    EXPECT_EQ(text("Panel/Num"), "3");
    EXPECT_EQ(text("Panel/Desc"), "Safe zone");
    control->OnProtectZonePanelBtnClick();
    EXPECT_THAT(alertText(), testing::StartsWith("Your station is in the safe zone"));
}

// A panel that opens before the game has logged in still hears the services that login starts.
class RulesViewsBeforeLoginTest : public ViewTest {};

TEST_F(RulesViewsBeforeLoginTest, TheSafeZonePanelOpenedBeforeItsServicesFollowsThemOnceTheyRun) {
    // Without this premise the test would prove nothing: with the service already running, the
    // panel could simply attach to it when it opens.
    ASSERT_FALSE(ProtectZoneBuffService::HasInstance());
    const Ref<Node> root = Open("Zone", R"(<Node><ProtectZonePanelControl ProtectZoneBuffPanel="Panel"
        DescText="Panel/Desc" numPanel="Panel/Num"/><Node name="Panel"><kit.Text name="Desc"/><kit.Text name="Num"/>
        </Node></Node>)");
    Settle();
    // The order is the point here. The panel is open and settled before the login, so it has to
    // notice the services when they appear.
    LogIn();
    const int home = Login()->UserPosition()->s;
    Receive(CmdRspCloudMap{.flag = 1, .sys_list = {New<MapSysInfo>(MapSysInfo{.inst = home, .union_id = 12})}});
    // No ticket is given, so the panel can only show because the station is inside the zone.
    Receive(CmdRspNoticeProtectInfo{Share(DBProtectInfo{.rob_times = 3})});
    EXPECT_TRUE(root->Find("Panel")->ActiveSelf());
    EXPECT_EQ(root->Find("Panel/Num")->GetComponent<Label>()->Text(), "3");
}

} // namespace
} // namespace zen
