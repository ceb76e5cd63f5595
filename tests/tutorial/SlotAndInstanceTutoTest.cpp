#include "base/Strings.h"
#include "core/Cookie.h"
#include "engine/scene/Scene.h"
#include "missions/model/MissionService.h"
#include "pve/model/InstanceEventService.h"
#include "startup/LevelNameEnum.h"
#include "station/slots/model/SlotBuildingService.h"
#include "station/slots/views/SlotBuildingView.h"
#include "support/game/ViewTest.h"
#include "tutorial/scene/TutoIndicator.h"
#include "tutorial/scripts/AccountTuto.h"
#include "tutorial/scripts/CoreTuto.h"
#include "tutorial/scripts/InstanceTuto.h"
#include "tutorial/views/TutoCheckBtnClick.h"

namespace zen {
namespace {

constexpr int kNexusPosition = 30;
constexpr int kTutorialGalaxy = 5734;
constexpr int kHarvestCore = 101;

struct SlotAndInstanceTutoTest : ViewTest {
    /// A player out of the tutorial galaxy, with the Module Nexus on the third ring and the harvest core installed
    /// in it with an empty slot.
    static Ptr<CmdRspLogin> NexusOwner() {
        const auto reply = NewPlayer();
        CUserData& home = *reply->home_user_data;
        home.base_info->level = 3;
        home.building_info->building_list.Add(
            Share(BuildingBaseInfo{.inst = 1030, .pos = kNexusPosition, .type = 901, .level = 1}));
        // The third entry, 0, is the empty slot. The entries 7 and 8 are instance ids of owned
        // modules, not model ids.
        home.db_new_build_core->build_cores.Add(Share(
            DBBuildCore{.build_core_id = kHarvestCore, .build_id = 901, .build_model_ids = {7, 8, 0}, .type = 1}));
        return reply;
    }

    // A bare scene under the wanted name will do, because these tests build the objects the
    // lessons look for themselves. It must be defined before it is loaded.
    static void LoadScene(const std::string& name) {
        Scene::Define(name, New<Template>(name, "<Scene><ui.SceneBasics/></Scene>"));
        Scene::Load(name);
    }

    /// An object at a lesson's path, made of plain nodes.
    static Ref<Node> Stand(std::string_view path) {
        // Walks the path one name at a time, the first name through the scene and the others under
        // the node before. Existing nodes are reused, so two paths with a common start share their
        // parents: after "A/B", standing "A/C" adds C under the same A.
        Ref<Node> node;
        for (const std::string& name : Split(path, '/')) {
            const Ref<Node> found = node ? node->Find(name) : Scene::Find(name);
            node = found ? found : Node::Create(name, node);
        }
        return node;
    }

    // Gives an empty reference both when the node is missing and when it carries no pointer, so a
    // negative check does not tell these apart.
    static Ref<TutoIndicator> PointerOn(std::string_view path) {
        const Ref<Node> node = Scene::Find(path);
        return node ? node->GetComponent<TutoIndicator>() : Ref<TutoIndicator>();
    }
};

TEST_F(SlotAndInstanceTutoTest, TheCoreLessonStartsOnlyOutsideTheTutorialGalaxyWithNothingElseWaiting) {
    // Each case changes one thing in a reply that would otherwise start the lesson, so a refusal
    // can be traced to that change. The lambdas capture nothing, which lets them be kept as plain
    // function pointers.
    const struct {
        const char* what;
        void (*change)(CUserData&);
        bool starts;
    } cases[] = {
        {"the Nexus stands outside the tutorial galaxy", [](CUserData&) {}, true},
        {"still in the tutorial galaxy", [](CUserData& home) { home.base_info->position->s = kTutorialGalaxy; }, false},
        {"no Nexus", [](CUserData& home) { home.building_info->building_list.Clear(); }, false},
        {"a reward waits", [](CUserData& home) { home.mission_info->base_complete_mission = {1001}; }, false},
        {"an instance is held",
         [](CUserData& home) { home.db_pve_instance.Ensure().pve_ins_list.Add(Share(PveInstance{.id = 30000})); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Built afresh for each case; a reply carried over would keep the earlier changes and
        // block the later cases for the wrong reason.
        auto reply = NexusOwner();
        c.change(*reply->home_user_data);
        LogIn(reply);
        LoadScene(LevelNameEnum::_GalaxyScene);
        Frame();
        const Ref<Tuto27> lesson = Node::Create("Tuto27")->AddComponent<Tuto27>();
        // The start check does not run at once, so the answer is read after a wait.
        Pass(1.5);
        EXPECT_EQ(lesson->canStart(), c.starts);
        EXPECT_FALSE(lesson->HasCoreActive());
        // Destroyed before the next round, and the frame lets that take effect, so no two lessons
        // listen at once.
        lesson->GetNode()->Destroy();
        Frame();
    }
}

TEST_F(SlotAndInstanceTutoTest, ActivatingTheCoreMakesTheSlotViewTakeTheCoveredViewAlongWhenItCloses) {
    LogIn(NexusOwner());
    EnterMainScreen();
    const Ref<Tuto27> lesson = Node::Create("Tuto27")->AddComponent<Tuto27>();
    const Ref<Node> covered = Node::Create("CoveredView");
    const Ref<SlotBuildingView> view = SlotBuildingView::Create(0, nullptr);
    view->InitView(covered);
    Frame();
    ASSERT_TRUE(view->isBack());

    // The core's slots are still {7, 8, 0} here, so the event by itself must not count as an
    // activation.
    SlotBuildingService::GetInstance()->DispatchEvent(SlotBuildingService::RSP_CORE_CHANGE);
    EXPECT_TRUE(view->isBack()) << "a slot is still empty";

    // Filling the third slot is what makes the core active. The view changes only at the event
    // that follows, so the data must be in place before it is sent.
    Login()->Home()->db_new_build_core->build_cores[0]->build_model_ids = {7, 8, 9};
    EXPECT_TRUE(lesson->HasCoreActive());
    SlotBuildingService::GetInstance()->DispatchEvent(SlotBuildingService::RSP_CORE_CHANGE);
    EXPECT_FALSE(view->isBack());
}

TEST_F(SlotAndInstanceTutoTest, FittedSlotsGlowOnceAndTheLastEmptySlotGetsThePointer) {
    auto reply = NexusOwner();
    auto& owned = reply->home_user_data->db_user_core_models->user_core_models;
    // The instance ids 7 and 8 match the core's first two slots. This is how those slots find
    // their modules, of models 11 and 31.
    owned.Add(Share(DBCoreModel{.model_id = 11, .inst_id = 7}));
    owned.Add(Share(DBCoreModel{.model_id = 31, .inst_id = 8}));
    LogIn(reply);
    LoadScene(LevelNameEnum::StationScene);
    Frame();
    const Ref<Tuto27> lesson = Node::Create("Tuto27")->AddComponent<Tuto27>();
    Pass(1.5);
    ASSERT_TRUE(lesson->canStart());

    // Counts the glow copies under a slot by name, so a glow added twice shows up as 2 and does
    // not pass as present.
    const auto glows = [](const Ref<Node>& slot) {
        return slot->Children().CountIf(
            [](const Ptr<Node>& child) { return child->Name() == "UI_eff_BuildingUnlock_Modular(Clone)"; });
    };
    // The second round reopens the view with the same lesson. Both fitted slots must again have
    // exactly one glow, neither missing nor doubled.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        const Ref<SlotBuildingView> view = SlotBuildingView::Create(0, nullptr);
        Pass(1);
        const Ref<Node> list = Scene::Find(lesson->step8Path);
        ASSERT_TRUE(list);
        ASSERT_EQ(list->ChildCount(), 3);
        EXPECT_EQ(lesson->currentStep(), 8);
        EXPECT_EQ(glows(list->Child(0)), 1);
        EXPECT_EQ(glows(list->Child(1)), 1);
        EXPECT_EQ(glows(list->Child(2)), 0);
        EXPECT_TRUE(list->Child(2)->GetComponent<TutoIndicator>()) << "the empty slot";
        // The frame completes the destruction, so the next round's path lookup cannot find the old
        // list.
        view->GetNode()->Destroy();
        Frame();
    }
}

TEST_F(SlotAndInstanceTutoTest, TheInstanceLessonStartsOnItsEventAndPointsFromTheMenuToTheEnterButton) {
    LogIn();
    // Outside the map scenes the start check needs no instance galaxy on show.
    LoadScene(LevelNameEnum::StarCloudScene);
    Frame();
    const Ref<Tuto28> lesson = Node::Create("Tuto28")->AddComponent<Tuto28>();
    Pass(1.5);
    EXPECT_FALSE(lesson->canStart()) << "nothing asked for it";

    const auto events = InstanceEventService::GetInstance();
    // The same event serves both lessons and the flags tell them apart, so they have to be set
    // before the event is sent. With StartTuto27 alone this lesson stays idle.
    events->StartTuto27 = true;
    events->DispatchEvent(InstanceEventService::START_TUTO);
    EXPECT_FALSE(lesson->canStart()) << "the core lesson's start leaves it to the opening mission";
    events->StartTuto28 = true;
    events->DispatchEvent(InstanceEventService::START_TUTO);
    ASSERT_TRUE(lesson->canStart());

    // Each step begins once its object exists, so the test creates them one by one and gives the
    // lesson a frame to notice.
    Stand(lesson->step1Path);
    Frame();
    EXPECT_EQ(lesson->currentStep(), 1);
    ASSERT_TRUE(PointerOn(lesson->step1Path));
    EXPECT_EQ(PointerOn(lesson->step1Path)->offset, Vec3(0, -42.5f, 0));

    // Gate is created before Deep and is therefore the first child, which is what the pointer goes
    // by.
    Stand(lesson->step2Path_1 + "/Gate/GalaxyIcon");
    Stand(lesson->step2Path_1 + "/Deep/GalaxyIcon");
    Frame();
    EXPECT_EQ(lesson->currentStep(), 2);
    EXPECT_TRUE(PointerOn(lesson->step2Path_1 + "/Gate/GalaxyIcon")) << "the first region";
    EXPECT_FALSE(PointerOn(lesson->step2Path_1 + "/Deep/GalaxyIcon"));

    Stand(lesson->step3Path);
    Frame();
    EXPECT_EQ(lesson->currentStep(), 3);
    EXPECT_TRUE(PointerOn(lesson->step3Path));

    // The scan button counts only in the galaxy, and only while the star map is closed.
    Stand(lesson->step4Path);
    Frame();
    EXPECT_EQ(lesson->currentStep(), 3);

    // Finishing by number ends the lesson from outside: its reference turns empty after a frame,
    // and the server is told that guide 28 is done.
    TutoCheckBtnClick::FinishTutoByTutoID(28);
    Frame();
    EXPECT_FALSE(lesson) << "the scan records it";
    EXPECT_EQ(LastSent<CmdReqGuideSet>()->guide_id, 28);
}

TEST_F(SlotAndInstanceTutoTest, InAnOrdinaryGalaxyTheInstanceLessonKeepsWhatItWasDoing) {
    LogIn();
    LoadScene(LevelNameEnum::_GalaxyScene);
    Frame();
    const Ref<Tuto28> lesson = Node::Create("Tuto28")->AddComponent<Tuto28>();
    // Forces the start without the event, so the wait below tests whether the running check takes
    // it back.
    lesson->SetcanStart(true);
    Pass(6);
    EXPECT_TRUE(lesson->canStart()) << "no instance galaxy is shown, so the check stops early";
    // The same object left the step unchanged in the star cloud scene; in the galaxy it takes the
    // lesson straight to step 4, without the earlier ones.
    Stand(lesson->step4Path);
    Frame();
    EXPECT_EQ(lesson->currentStep(), 4);
    EXPECT_EQ(PointerOn(lesson->step4Path)->offset, Vec3(0, -44, 0));
}

TEST_F(SlotAndInstanceTutoTest, TheAccountLessonEndsOnceTheRememberedAccountCannotBeLost) {
    // With login type 0 both a password and a mail are needed, and either one alone is not enough.
    // Types 1 and 2 count as secured even with both fields empty.
    const struct {
        const char* what;
        int loginType;
        const char* password;
        const char* mail;
        bool secured;
    } cases[] = {
        {"a guest", 0, "", "", false},
        {"a password but no mail", 0, "starfall42", "", false},
        {"a mail but no password", 0, "", "vega@example.org", false},
        {"both", 0, "starfall42", "vega@example.org", true},
        {"a social network's sign-in", 1, "", "", true},
        {"a games service's sign-in", 2, "", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round overwrites the whole remembered record, so nothing from the previous case
        // remains. The check is static and needs neither a lesson nor a login.
        Cookie::SetData(Cookie::USER_DATA,
                        UserData{.Name = "vega.thorn", .Pwd = c.password, .LoginType = c.loginType, .Mail = c.mail});
        EXPECT_EQ(Tuto25::IsAccountSecured(), c.secured);
    }
}

} // namespace
} // namespace zen
