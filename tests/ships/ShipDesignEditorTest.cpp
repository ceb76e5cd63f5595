/*
 * Drives the ship design editor by touch: parts are dragged from a list onto slots and off again,
 * the figures follow, and the finished plan is saved under a name. A part in flight is held by the
 * shared ShipDesignSession, where the slot under the drop finds it, so tests either make the whole
 * gesture or put a part there and call drop themselves. Saving runs through a chain of checks that
 * ends in a warning, a question or a request, and the server's reply closes the editor.
 */
#include "core/FontColor.h"
#include "core/LM.h"
#include "engine/assets/Preferences.h"
#include "engine/input/Input.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/InputField.h"
#include "login/LoginService.h"
#include "protocol/Codec.h"
#include "ships/DesignViewTest.h"
#include "ships/design/ShipDesignSubStepView.h"
#include "ships/design/Slot.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignSession.h"
#include "ships/model/ShipDesignVO.h"
#include "ships/tables/ShipDesignProxy.h"
#include "support/game/ViewTest.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

constexpr std::string_view kEditor = "ShipDesignSubStepView(Clone)";

class ShipDesignEditor : public DesignViewTest {
protected:
    ShipDesignEditor() { PutDesignCenter(); }

    // The empty node stands where a caller would pass the window it came from. With justShow set,
    // the design can be looked at but not changed.
    Ref<ShipDesignSubStepView> OpenEditor(int inst, bool justShow = false) {
        const auto editor = ShipDesignSubStepView::create();
        editor->initView(Plans()->GetDesignVOByInstID(inst), Ref<Node>(), justShow);
        Settle();
        return editor;
    }
    static std::string Path(std::string_view tail) { return fmt::format("{}/Panel/{}", kEditor, tail); }
    static std::string TextAt(std::string_view tail) { return At(Path(tail))->GetComponent<TText>()->Text(); }
    static std::string Figure(int n) { return TextAt(fmt::format("basePanel/Panel_{}/Text_2", n)); }
    // Searches from the editor's own node, since a node's Find also returns inactive children,
    // which the tests of hidden parts rely on.
    static Ref<Slot> SlotOf(bool weapon, int n) {
        return Scene::Find(kEditor)
            ->Find(fmt::format("Panel/{}/slotPanel/slot_{}", weapon ? "tab_weapon" : "tab_power", n))
            ->GetComponent<Slot>();
    }
    // Every slot node exists in the tab whatever the design, so the number in use is the number of
    // active ones.
    static int ShownSlots(bool weapon) {
        int shown = 0;
        const Ref<Node> tab =
            Scene::Find(kEditor)->Find(weapon ? "Panel/tab_weapon/slotPanel" : "Panel/tab_power/slotPanel");
        for (int n = 1; n <= ShipDesignSubStepView::kSlotsPerTab; ++n)
            shown += tab->Find(fmt::format("slot_{}", n))->IsActive();
        return shown;
    }
    // What gets dragged is a group of parts of one class, not a single part. The slot picks the
    // member that fits its size: on a slot of size 3, class 5 ends up as part 53 and class 1 as
    // part 13.
    static Ptr<DesignPowerPartGroupVO> PartGroup(int classID) {
        return ShipDesignProxy::packagingDesignPowerPartGroupVOList(
                   ShipDesignProxy::GetInstance()->GetDesignPowerPartVOListByClassID(classID))
            .First();
    }
    // Skips the touch gesture: the group must be in the session before drop is called, because the
    // slot takes it from there.
    void DropPart(int classID, int slot) {
        ShipDesignSession::GetInstance()->dragdppgVO = PartGroup(classID);
        SlotOf(false, slot)->drop();
        Settle();
    }
    // The first tap opens the name window, and the name has to be in its field before the second
    // tap confirms. After a refusal that window stays open with its warning, so tests call
    // CloseSave before they drag parts again.
    void Save(std::string_view name) {
        Tap(Path("Save_Button"));
        Settle();
        At(Path("savePanel/Window/InputField"))->GetComponent<InputField>()->SetText(name);
        Tap(Path("savePanel/Window/btn_save"));
        Settle();
    }
    void CloseSave() {
        Tap(Path("savePanel/Window/CloseBtn"));
        Settle();
    }
    /// Upwards first, so that the list lifts the part, then on to the drop.
    void Lift(Vec2 from, Vec2 to) {
        Input::FeedTouch(0, TouchPhase::Began, from);
        Frame();
        // Each offset is measured from the start, giving 12, 24, 36 and 48 units upwards, with a
        // frame after each so that the list sees a vertical movement. A sideways one would scroll
        // the list instead of lifting the part.
        for (int step = 1; step <= 4; ++step) {
            Input::FeedTouch(0, TouchPhase::Moved, from + Vec2(0, 12.0f * step));
            Frame();
        }
        Input::FeedTouch(0, TouchPhase::Moved, to);
        Frame();
        Input::FeedTouch(0, TouchPhase::Ended, to);
        Frame();
    }
    static std::string Warning() { return TextAt("savePanel/Window/warningText"); }
};

TEST_F(ShipDesignEditor, OpensAPlanInItsSlotsAndCountsTheRawFigures) {
    OpenEditor(1);
    EXPECT_EQ(ShownSlots(true), 2);
    EXPECT_EQ(ShownSlots(false), 4);
    EXPECT_EQ(At("ShipDesignSubStepView(Clone)/ViewTopUI/Panel/NamePanel/Name/Text")->GetComponent<TText>()->Text(),
              "Lancer");
    // Three sections, two pulse lasers, plate, shield and two reactors, then the five special parts: the battle
    // computer adds 2.5 % of the damage counted so far, cut down.
    EXPECT_EQ(Figure(1), "1,220");
    EXPECT_EQ(Figure(2), "120");
    EXPECT_EQ(Figure(3), "47");
    EXPECT_EQ(Figure(4), "87") << "82 from the lasers, 5 from the sensors";
    EXPECT_EQ(Figure(5), "108");
    EXPECT_EQ(Figure(6), "112");
    EXPECT_EQ(Figure(7), "370");
    // Two lasers of 30 make 60, and 2.5 % of that is 1.5, cut down to 1, hence 61.
    EXPECT_EQ(Figure(8), "61");
    EXPECT_EQ(TextAt("ShipPowerPanel/Text_1_2"), "3");
    EXPECT_EQ(At(Path("ShipPowerPanel/Text_1_2"))->GetComponent<TText>()->GetColor(),
              FontColorExtensionMethods::GetColor(FontColor::GREEN));
    EXPECT_EQ(TextAt("basePanel/block/ShipArmorPanel/Text"), "Ablative");
    EXPECT_TRUE(At(Path("tab_weapon/mask"))->IsActive());
    EXPECT_GT(At(Path("tab_weapon/mask/list"))->ChildCount(), 0);
    Shot("design-editor");
}

TEST_F(ShipDesignEditor, APartIsDraggedFromItsListOntoASlotAndOffAgain) {
    OpenEditor(1);
    const Ref<Slot> slot = SlotOf(true, 1);
    Drag(Middle(Path("tab_weapon/slotPanel/slot_1")), Middle(Path("costPanel")));
    Settle();
    EXPECT_EQ(slot->WeaponVO()->id, 0) << "dragged off, the slot keeps an empty weapon";
    // With one laser left the battle computer's share is 0.75, which is cut down to 0.
    EXPECT_EQ(Figure(8), "30");

    // The second entry of the list. The node is kept because the same entry is lifted twice and
    // then used for scrolling.
    const Ref<Node> railgun = At(Path("tab_weapon/mask/list"))->Child(1);
    // A part let go anywhere but on a slot is forgotten.
    Lift(HitTest::ScreenRect(*railgun)->Center(), Middle(Path("costPanel")));
    Settle();
    EXPECT_FALSE(ShipDesignSession::GetInstance()->dragdwgVO);
    Lift(HitTest::ScreenRect(*railgun)->Center(), Middle(Path("tab_weapon/slotPanel/slot_1")));
    Settle();
    EXPECT_EQ(slot->WeaponVO()->id, 21) << "the light railgun, the size of the slot";
    EXPECT_FALSE(Scene::Find(kEditor)->Find("Panel/moveImg")->IsActive());
    // The share of the battle computer here is 2.5 % of 54, or 1.35, cut down to 1.
    EXPECT_EQ(Figure(8), "55") << "24 from the railgun, 30 from the laser, 1 from the battle computer";

    const float before = At(Path("tab_weapon/mask/list"))->LocalPosition().x;
    Drag(HitTest::ScreenRect(*railgun)->Center(), HitTest::ScreenRect(*railgun)->Center() + Vec2(-200, 0));
    EXPECT_NE(At(Path("tab_weapon/mask/list"))->LocalPosition().x, before) << "sideways scrolls the list";
    EXPECT_FALSE(ShipDesignSession::GetInstance()->dragdwgVO);
}

TEST_F(ShipDesignEditor, AUniquePartFitsOnceAndItsSetIsMarked) {
    OpenEditor(4);
    const auto editor = Scene::Find(kEditor)->GetComponent<ShipDesignSubStepView>();
    int sizeThree = 0;
    // Takes the first power slot of size 3 and stops there; 0 means that none was found, which the
    // assertion below catches.
    for (int n = 1; n <= 4 && !sizeThree; ++n) sizeThree = SlotOf(false, n)->SlotSize() == 3 ? n : 0;
    ASSERT_NE(sizeThree, 0);
    DropPart(5, sizeThree);
    EXPECT_EQ(SlotOf(false, sizeThree)->PowerPartVO()->id, 53);
    EXPECT_EQ(editor->PartsUniqueTypeList(), List<int>{5});
    EXPECT_EQ(editor->ActiveSuitNumByID(1), 1);
    EXPECT_TRUE(SlotOf(false, sizeThree)->GetNode()->GetComponentInChildren<SlotSuit>());

    // Uniqueness is checked before the slot's present part is taken out, so even swapping the part
    // for itself is refused. The slot keeps its part and the dragged group is forgotten.
    DropPart(5, sizeThree);
    EXPECT_TRUE(Alert::HasInstance()) << "also onto the slot that holds it";
    EXPECT_EQ(SlotOf(false, sizeThree)->PowerPartVO()->id, 53);
    EXPECT_FALSE(ShipDesignSession::GetInstance()->dragdppgVO);
    Scene::Find("Alert(Clone)")->Destroy();

    // Replacing the part must undo all it had set: its class leaves the list of unique types, the
    // count of its set drops to 0 and the mark on the slot goes.
    DropPart(1, sizeThree);
    EXPECT_EQ(SlotOf(false, sizeThree)->PowerPartVO()->id, 13) << "a reactor replaces it";
    EXPECT_TRUE(editor->PartsUniqueTypeList().Empty());
    EXPECT_EQ(editor->ActiveSuitNumByID(1), 0);
    EXPECT_FALSE(SlotOf(false, sizeThree)->GetNode()->GetComponentInChildren<SlotSuit>());
}

TEST_F(ShipDesignEditor, SavingChecksInOrderThenSendsANewPlan) {
    OpenEditor(1);
    Home().plan_info->gec_num = 0;
    const int limit = Plans()->DIYDesignLimit();
    // A limit of 0 would bring up the warning about the number of designs before any of the checks
    // on the name.
    ASSERT_GT(limit, 0);
    Save("");
    EXPECT_EQ(Warning(), LM::GetText("com@MustInputName"));
    Save("ship_class_name_1");
    EXPECT_EQ(Warning(), LM::GetText("com@DesignNameMustBeUnique"));

    CloseSave();
    Drag(Middle(Path("tab_weapon/slotPanel/slot_2")), Middle(Path("costPanel")));
    Save("Raider");
    ASSERT_TRUE(Scene::Find("Alert(Clone)")) << "one weapon slot is empty: asked first";
    EXPECT_FALSE(LastSent<CmdReqSaveShipPlan>());
    Tap("Alert(Clone)/Panel/Panel/Panel_Button/Button_Yes");
    Settle();
    const auto sent = LastSent<CmdReqSaveShipPlan>();
    ASSERT_TRUE(sent);
    // Instance id 0 asks for a new plan, while first_inst_id ties it to plan 1, which it was drawn
    // from.
    EXPECT_EQ(sent->plan_info->inst_id, 0);
    EXPECT_EQ(sent->plan_info->first_inst_id, 1);
    EXPECT_EQ(sent->plan_info->name, "Raider");
    ASSERT_EQ(sent->plan_info->module_list.Count(), 3);
    // The emptied slot is sent as 0 and not left out, so the position in the list still tells
    // which slot a weapon is in.
    EXPECT_EQ(sent->plan_info->module_list[0]->weapon_list, (List<int>{11, 0}));
    EXPECT_EQ(sent->plan_info->module_list[2]->equip_list.Count(), 2);
    EXPECT_EQ(sent->plan_info->war_ship_component->fight_ai, 14);

    // Stands in for the server, which returns the plan with an id of its own. The clone leaves the
    // recorded request as it was sent.
    const auto saved = Clone(*sent->plan_info);
    saved->inst_id = 40;
    Receive(CmdRspSaveShipPlan{.plan_info = saved});
    Settle();
    EXPECT_FALSE(Scene::Find(kEditor));
    EXPECT_EQ(Preferences::GetInt("Set_Default_Design_Tuto"), 1) << "the hint on the first save";
}

TEST_F(ShipDesignEditor, RefusalsTakeTheirOwnWords) {
    OpenEditor(1);
    Home().plan_info->gec_num = 0;
    // The limit is read once, before the list grows. Every copy gets its own id and name, so that
    // the number of plans is what the save trips over.
    for (int n = 0, limit = Plans()->DIYDesignLimit(); n < limit; ++n) {
        const auto own = Clone(*Plans()->GetPlanningInfoByInstID(2));
        own->inst_id = 50 + n;
        own->name = fmt::format("Own {}", n);
        Home().plan_info->planing_info.Add(own);
    }
    Save("");
    EXPECT_EQ(Warning(), LM::GetText("com@ShipDesignPaperReachToLimit")) << "before the name is looked at";
    // Raising this from 0 to 1 makes room for another design, so that the later checks can be
    // reached.
    Home().plan_info->gec_num = 1;
    CloseSave();
    for (const int n : {1, 2})
        Drag(Middle(Path(fmt::format("tab_weapon/slotPanel/slot_{}", n))), Middle(Path("costPanel")));
    Save("Unarmed");
    EXPECT_EQ(Warning(), LM::GetText("com@CantSaveWithoutWeapon")) << "power parts alone do not do";
    CloseSave();

    // These two slots hold the plan's reactors; without them the power balance falls from 3 to
    // below 0.
    const int reactors[] = {3, 4};
    for (const int n : reactors) {
        Drag(Middle(Path(fmt::format("tab_power/slotPanel/slot_{}", n))), Middle(Path("costPanel")));
    }
    EXPECT_LT(Scene::Find(kEditor)->GetComponent<ShipDesignSubStepView>()->DesingShipPowerCost(), 0);
    EXPECT_EQ(At(Path("ShipPowerPanel/Text_1_2"))->GetComponent<TText>()->GetColor(),
              FontColorExtensionMethods::GetColor(FontColor::RED));
    // The weapons are still off from the step before, so this plan fails two checks at once. The
    // warning about power shows that power is checked before weapons.
    Save("Dark");
    EXPECT_EQ(Warning(), LM::GetText("com@ShipPowerCostMustBePositive"));
    EXPECT_FALSE(LastSent<CmdReqSaveShipPlan>());
}

TEST_F(ShipDesignEditor, AShownDesignCannotBeChanged) {
    OpenEditor(1, true);
    const Ref<Node> editor = Scene::Find(kEditor);
    EXPECT_FALSE(editor->Find("Panel/Save_Button")->IsActive());
    EXPECT_FALSE(editor->Find("Panel/tab_weapon/mask")->IsActive());
    Drag(Middle(Path("tab_weapon/slotPanel/slot_1")), Middle(Path("costPanel")));
    EXPECT_EQ(SlotOf(true, 1)->WeaponVO()->id, 11);
    ShipDesignSession::GetInstance()->dragdppgVO = PartGroup(2);
    // The list is hidden, so no part can be lifted by touch; calling drop directly reaches the
    // slot's own guard.
    SlotOf(false, 1)->drop();
    EXPECT_TRUE(ShipDesignSession::GetInstance()->dragdppgVO) << "ignored, so left in place";
}

} // namespace
} // namespace zen
