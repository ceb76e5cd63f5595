/*
 * Switches between the tabs of the side panel and fills its two bonus tabs. The chosen tab lives
 * in the static g_Index, so it outlasts the view; RefreshView turns it into one active page and
 * one button that cannot be pressed. The bonus panels are components of their own: each listens to
 * its service, rebuilds its lists in RefreshView and does so again when enabled. Buffs are first
 * grouped or filtered by static functions that touch no view, and then handed to the lists.
 */
#include "hud/sidepanel/QuickHintInfoView.h"

#include "events/model/EventBuffVO.h"

#include "core/ParamConfProxy.h"
#include "core/Singletons.h"
#include "core/TExtensionMethods.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "events/model/EventBuffVO.h"
#include "galaxy/scene/SwitchZoomUI.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "rules/model/BuffService.h"
#include "station/model/BuildingService.h"
#include "station/slots/model/SlotBuildingService.h"
#include "station/slots/views/SlotBuildingView.h"
#include "ui/list/SimpleVList.h"
#include "ui/sound/SoundManager.h"
#include "ui/view/PartHelpers.h"

namespace zen {

// g_Index is private, so the reset goes through this friend of the view. kReset below registers it
// with Singletons, which puts the panel back on its first tab when the reset hooks run.
struct QuickHintInfoViewReset {
    static void Reset() { QuickHintInfoView::g_Index = 0; }
};

namespace {

constexpr std::string_view kTemplate = "ui/QuickHintInfoView";
constexpr float kBackgroundFade = 0.6f;
constexpr int kCoreTutorialStep = 27;
/// A core bonus of this function lasts as long as its core.
constexpr int kLastingCoreFunction = 7;
constexpr int kBeOccupyBuff = 301;
constexpr int kAvoidanceBuff = 302;

const Singletons::ResetHook kReset(&QuickHintInfoViewReset::Reset);

// The whole value becomes a single row: three groups of buffs make one row holding a list of
// three, not three rows. A hidden list is given an empty provider as well, so no old row is left
// in it.
void ShowList(const Ref<SimpleVList>& list, bool shown, const Value& row) {
    if (!list) return;
    list->GetNode()->SetActive(shown);
    List<Value> rows;
    if (shown) rows.Add(row);
    list->SetDataProvider(Share(std::move(rows)));
}

/// Each group of buffs of one id as one entry, the way the buff rows show them.
List<Ptr<EventBuffGroupVO>> AsGroups(const List<List<Ptr<EventBuff>>>& groups) {
    List<Ptr<EventBuffGroupVO>> entries;
    for (const List<Ptr<EventBuff>>& group : groups) {
        // An empty group is dropped here, so each entry stands for at least one buff.
        if (group.Empty()) continue;
        List<Ptr<EventBuffVO>> buffs;
        for (const Ptr<EventBuff>& buff : group) buffs.Add(New<EventBuffVO>(buff));
        entries.Add(New<EventBuffGroupVO>(buffs));
    }
    return entries;
}

} // namespace

void QuickHintInfoView::Describe(Type<QuickHintInfoView>& type) {
    type.Field("m_BGImage", &QuickHintInfoView::m_BGImage)
        .Handler("OnFuncBtnClick", &QuickHintInfoView::OnFuncBtnClick)
        .Handler("OnShow", &QuickHintInfoView::OnShow)
        .Handler("OnHide", &QuickHintInfoView::OnHide);
}

Ref<QuickHintInfoView> QuickHintInfoView::Create() {
    const auto view = Instantiate<QuickHintInfoView>(kTemplate);
    g_Instance = view;
    return view;
}

// Paths count tabs from 1 while the lists count from 0, so kEventBuffTab, 3, belongs to Panel_4
// and Button_4. The result of each lookup is added even when the node is missing, which keeps the
// indexes aligned; later code therefore checks for null before using an entry.
void QuickHintInfoView::OnCreate() {
    BaseCanvas::OnCreate();
    g_Instance = this;
    // The lessons find the tabs and their pages by these paths, and tell them apart by their numbers.
    for (int tab = 1; tab <= kTabCount; ++tab) {
        m_TabPanels.Add(TExtensionMethods::GetTransform(this, "Panel/Panel/Panel_" + std::to_string(tab)));
        m_TabButtons.Add(TExtensionMethods::GetTransform(this, "Panel/Panel/FuncTab/Button_" + std::to_string(tab)));
    }
    const auto buffs = BuffService::GetInstance();
    buffs->Listen(BuffService::ON_EVENT_BUFF_CHANGE, {this, &QuickHintInfoView::OnEventBuffChange});
}

void QuickHintInfoView::OnStart() {
    BaseCanvas::OnStart();
    // The zoom button stays hidden for as long as this view exists; OnDestroy brings it back.
    SwitchZoomUI::HideBtn();
    if (m_TabButtons[kEventBuffTab]) m_TabButtons[kEventBuffTab]->SetActive(HasAllianceBuffs());
    if (m_TabButtons[kCoreBuffTab]) m_TabButtons[kCoreBuffTab]->SetActive(ShowsCoreTab());
    RefreshView();
}

void QuickHintInfoView::OnDestroy() {
    // Create can open a second view, which takes over g_Instance. An older view that is destroyed
    // afterwards must not clear the newer one's entry.
    if (g_Instance == this) g_Instance = {};
    SwitchZoomUI::ShowBtn();
    BaseCanvas::OnDestroy();
}

bool QuickHintInfoView::HasAllianceBuffs() {
    const auto buffs = BuffService::Existing();
    return buffs && buffs->IsInit() && (buffs->HaveEventBuff() || buffs->HaveSpecialUnionBuff());
}

// Two rules, split by the tutorial. Once step 27 is in the player's step list, the tab needs a
// building of the plus_module type; until then it needs an active core of type 1.
bool QuickHintInfoView::ShowsCoreTab() {
    const auto login = LoginService::Existing();
    if (!login || !login->IsLogined()) return false;
    if (login->BaseInfo()->step_list.Contains(kCoreTutorialStep)) {
        const int type = ParamConfProxy::GetInstance()->GetParam<int>("plus_module");
        return !BuildingService::GetInstance()->GetBuildingListByType(type).Empty();
    }
    const auto slots = SlotBuildingService::Existing();
    const Ptr<AdvancedBuildingCoreVO> core = slots ? slots->GetAdvancedBuildingCoreVOByType(1) : nullptr;
    return core && core->IsActive();
}

void QuickHintInfoView::RefreshView() {
    // The remembered tab may have lost its content since the last visit, for instance when the
    // bonuses ran out, so the first tab is shown instead.
    if (g_Index == kEventBuffTab && !HasAllianceBuffs()) g_Index = 0;
    for (int tab = 0; tab < kTabCount; ++tab) {
        if (m_TabPanels[tab]) m_TabPanels[tab]->SetActive(tab == g_Index);
        if (const auto button = m_TabButtons[tab] ? m_TabButtons[tab]->GetComponent<Control>() : Ref<Control>()) {
            // The current tab's button is made unpressable, and the others pressable again.
            button->SetInteractable(tab != g_Index);
        }
    }
    // Runs on each refresh that leaves the core tab selected, whether by a click or because the
    // view reopened there.
    if (g_Index == kCoreBuffTab) {
        if (const auto slots = SlotBuildingService::Existing()) slots->FinishTuto27();
    }
}

// The click is reported before it is checked, so a press on the current tab is counted too, though
// it changes nothing. An index outside 0 to 4 is ignored, which protects the lookups in
// RefreshView.
void QuickHintInfoView::OnFuncBtnClick(int nIndex) {
    SendAnalyticsEvent("btn_queue_tab", nIndex);
    if (nIndex == g_Index || nIndex < 0 || nIndex >= kTabCount) return;
    g_Index = nIndex;
    SoundManager::PlaySound(&SoundManager::m_TabClickSound);
    RefreshView();
}

void QuickHintInfoView::OnEventBuffChange() {
    if (m_TabButtons[kEventBuffTab]) m_TabButtons[kEventBuffTab]->SetActive(HasAllianceBuffs());
    const auto buffs = BuffService::Existing();
    if (!buffs || !buffs->HaveEventBuff()) OnFuncBtnClick(0);
    RefreshView();
}

void QuickHintInfoView::OnShow() {
    const auto group = m_BGImage->GetComponent<FadeGroup>();
    if (!group) return;
    // Starting from 0 makes the background fade in fully each time; OnHide instead fades from
    // whatever alpha it finds.
    group->SetAlpha(0);
    Tween::Fade(group, 1, kBackgroundFade);
}

void QuickHintInfoView::OnHide() {
    const auto group = m_BGImage->GetComponent<FadeGroup>();
    if (group) Tween::Fade(group, 0, kBackgroundFade);
}

// The fourth tab.

QuickHintInfoEventBuffPanel::Sections QuickHintInfoEventBuffPanel::Group(const List<Ptr<EventBuff>>& buffs) {
    Sections sections;
    const auto add = [](Groups& groups, const Ptr<EventBuff>& buff) {
        for (auto& group : groups) {
            // Reading the first element is valid because a group is created with one buff and
            // never shrinks.
            if (group[0]->buff_id != buff->buff_id) continue;
            group.Add(buff);
            return;
        }
        groups.Add(List<Ptr<EventBuff>>{buff});
    };
    for (const auto& buff : buffs) {
        // An end time of 0 means the buff does not end.
        if (buff) add(buff->end_time != 0 ? sections.timed : sections.untimed, buff);
    }
    return sections;
}

void QuickHintInfoEventBuffPanel::Describe(Type<QuickHintInfoEventBuffPanel>& type) {
    type.Field("m_SpecialUnionBuffSimpleVList", &QuickHintInfoEventBuffPanel::m_SpecialUnionBuffSimpleVList)
        .Field("m_EventSimpleVList", &QuickHintInfoEventBuffPanel::m_EventSimpleVList)
        .Field("m_GalaxySimpleVList", &QuickHintInfoEventBuffPanel::m_GalaxySimpleVList);
}

void QuickHintInfoEventBuffPanel::OnStart() {
    const auto buffs = BuffService::GetInstance();
    buffs->Listen(BuffService::ON_BUFF_CHANGE, {this, &QuickHintInfoEventBuffPanel::RefreshView});
    buffs->Listen(BuffService::ON_EVENT_BUFF_CHANGE, {this, &QuickHintInfoEventBuffPanel::RefreshView});
    RefreshView();
}

void QuickHintInfoEventBuffPanel::RefreshView() {
    const auto login = LoginService::Existing();
    const auto buffs = BuffService::Existing();
    // Without an alliance, an active node or an initialised service the lists are left as they
    // are. OnEnable calls this again, so a change missed while the panel was inactive is caught up
    // then.
    if (!login || !login->HasUnion() || !GetNode()->IsActive() || !buffs || !buffs->IsInit()) return;
    const List<Ptr<EventBuff>> running = buffs->GetEventBuffList();
    const Sections sections = Group(running);
    Groups special;
    for (const auto& [has, id] :
         {std::pair{buffs->HaveBeOccupyBuff(), kBeOccupyBuff}, std::pair{buffs->HaveAvoidanceBuff(), kAvoidanceBuff}}) {
        if (!has) continue;
        // These two states are flags of the service, not entries of its buff list, so a buff
        // carrying just the id is made for each that is set. With both set, 301 comes before 302.
        const auto buff = New<EventBuff>();
        buff->buff_id = id;
        special.Add(List<Ptr<EventBuff>>{buff});
    }
    ShowList(m_SpecialUnionBuffSimpleVList, buffs->HaveSpecialUnionBuff(), Value(AsGroups(special)));
    // Both lists are shown or hidden by the event buffs as a whole, not by their own section.
    ShowList(m_EventSimpleVList, !running.Empty(), Value(AsGroups(sections.timed)));
    ShowList(m_GalaxySimpleVList, !running.Empty(), Value(AsGroups(sections.untimed)));
}

// The fifth tab.

void QuickHintInfoSlotBuffPanel::Describe(Type<QuickHintInfoSlotBuffPanel>& type) {
    type.Field("NoSkillObj", &QuickHintInfoSlotBuffPanel::NoSkillObj)
        .Handler("OnGoToActiveCoreBuff", &QuickHintInfoSlotBuffPanel::OnGoToActiveCoreBuff);
}

List<Ptr<CoreBuff>> QuickHintInfoSlotBuffPanel::RunningBuffs(const List<Ptr<CoreBuff>>& buffs, int64_t now) {
    List<Ptr<CoreBuff>> running;
    for (const auto& buff : buffs) {
        // The end is exclusive: at now = 1000 a bonus ending at 1000 is dropped and one ending at
        // 1001 stays. Bonuses of function 7 stay whatever their end time says. Null entries are
        // skipped.
        if (buff && (buff->func_id == kLastingCoreFunction || int64_t{buff->end_time} > now)) running.Add(buff);
    }
    return running;
}

// The lists must be found before the first RefreshView. Bonus and core changes arrive from the
// service and a renewed bonus list from the session, and all of them lead to the same full
// rebuild.
void QuickHintInfoSlotBuffPanel::OnStart() {
    // A skin may leave the running bonuses out of their section; this one does.
    m_BuffSimpleVList = view_parts::Part<SimpleVList>(GetNode(), "Scroll View/Viewport/Content/CoreBuff");
    // The core lesson finds the skills' list by this path.
    m_SkillSimpleVList = TExtensionMethods::GetTUI<SimpleVList>(this, "Scroll View/Viewport/Content/CoreSkill");
    const auto slots = SlotBuildingService::GetInstance();
    slots->Listen(SlotBuildingService::ON_CORE_BUFF_CHANGE, {this, &QuickHintInfoSlotBuffPanel::RefreshView});
    slots->Listen(SlotBuildingService::RSP_CORE_CHANGE, {this, &QuickHintInfoSlotBuffPanel::RefreshView});
    SlotBuildingSession::GetInstance()->Listen(SlotBuildingSession::ON_REGET_CORE_BUFF,
                                               {this, &QuickHintInfoSlotBuffPanel::RefreshView});
    RefreshView();
}

void QuickHintInfoSlotBuffPanel::RefreshView() {
    const auto login = LoginService::Existing();
    if (!login || !login->IsLogined() || !login->Home()->db_new_build_core) return;
    const auto& cores = login->Home()->db_new_build_core;
    // Server time is used because the end times come with the player's server data; the device
    // clock may differ from it.
    const List<Ptr<CoreBuff>> running = RunningBuffs(cores->core_buff_list, login->ServerTimeInt64());
    if (m_BuffSimpleVList) {
        m_BuffSimpleVList->SetDataProvider(running);
        m_BuffSimpleVList->GetNode()->SetActive(!running.Empty());
    }
    List<Value> skills;
    if (const auto slots = SlotBuildingService::Existing()) {
        for (const Ptr<DBBuildCore>& core : cores->build_cores) {
            // A core needs a build id and a type other than 0 before the service is asked about
            // its skill.
            if (core->build_id >= 1 && core->type != 0 &&
                slots->HaveCoreSkillAndCanUseByCoreTypeWithOutCD(core->type)) {
                skills.Add(New<AdvancedBuildingCoreVO>(core));
            }
        }
    }
    if (m_SkillSimpleVList) m_SkillSimpleVList->SetDataProvider(skills);
    // The note for no skills also appears when the slot service does not exist, since the list
    // then stays empty.
    NoSkillObj->SetActive(skills.Empty());
}

void QuickHintInfoSlotBuffPanel::OnGoToActiveCoreBuff() {
    SlotBuildingView::Create(SlotBuildingView::kSlotsTab, nullptr)->InitView(GetNode()->Root());
}

} // namespace zen
