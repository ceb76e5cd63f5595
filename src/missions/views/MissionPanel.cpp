/*
 * Drives the mission button, its line of text and four resource marks. Service events lead to
 * MissionPanel::OnEvent, which chooses between the running emergency, an instance goal and the
 * ordinary goal, and hands the choice to the text component, which redraws on its next update. A
 * tap opens the emergency, claims the first completed goal or opens the mission list. The claim's
 * reply adds rewards to a queue, and a task turns them into flying icons one by one. That queue
 * outlives a disabled panel and also holds back the mission list until it is empty.
 */
#include "missions/views/MissionPanel.h"
#include "missions/views/special/SpecialMissionView.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "core/LM.h"
#include "core/TResources.h"
#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Palette.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "items/awards/AwardVO.h"
#include "missions/model/BackFlowService.h"
#include "missions/model/MissionService.h"
#include "missions/model/SpecialMissionService.h"
#include "missions/tables/MissionConfProxy.h"
#include "missions/tables/SpecialMissionProxy.h"
#include "missions/views/MissionView.h"
#include "net/SocketWrapper.h"
#include "platform/analytics/AnalyticsManager.h"
#include "pve/model/AdvancedInstanceVO.h"
#include "pve/model/InstanceMissionService.h"
#include "pve/scene/InstanceEntranceEffect.h"
#include "pve/tables/InstanceConfProxy.h"
#include "pve/tables/InstanceMissionConfProxy.h"
#include "rules/model/BuffService.h"
#include "startup/ABLoader.h"
#include "startup/LevelNameEnum.h"
#include "tutorial/model/TutoSession.h"
#include "tutorial/views/TutoCheckBtnClick.h"
#include "ui/sound/SoundManager.h"
#include "ui/text/TText.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

constexpr std::string_view kStationLight = "Station_Directional light";
constexpr std::string_view kEffectBundle = "bundle_ui";
constexpr int kInstanceMainType = 1;
constexpr int kInstanceSideType = 2;
constexpr float kClickEffectLife = 1;
// Seconds during which both text panels are hidden before the award panel appears.
constexpr float kShowDelay = 0.085f;
// Seconds between an event and the work that follows it, used for the station light and for the
// resource marks.
constexpr float kRefreshDelay = 0.15f;

Ref<Node> FindLight() { return Scene::Find(kStationLight); }

// Null until the service both exists and is initialised; asking here does not create it.
Ptr<MissionService> Missions() {
    const auto service = MissionService::Existing();
    return service && service->IsInit() ? service : nullptr;
}

// Null when nothing waits to be claimed. RefreshView and OnClick both use this, so the goal shown
// as finished is the one that a tap claims.
Ptr<MissionVO> FirstClaimable() {
    const auto missions = Missions();
    return missions && !missions->CompleteMissionList().Empty() ? missions->CompleteMissionList().First() : nullptr;
}

using view_parts::Part;

} // namespace

void MissionPanelTextEffect::Describe(Type<MissionPanelTextEffect>& type) {
    type.Field("m_NewMissionPanel", &MissionPanelTextEffect::m_NewMissionPanel)
        .Field("m_AwardPanel", &MissionPanelTextEffect::m_AwardPanel)
        .Field("m_NewMissionText", &MissionPanelTextEffect::m_NewMissionText)
        .Field("m_NewMissionText_2", &MissionPanelTextEffect::m_NewMissionText_2)
        .Field("m_AwardText", &MissionPanelTextEffect::m_AwardText)
        .Field("m_AwardText_2", &MissionPanelTextEffect::m_AwardText_2)
        .Field("m_EffectParent", &MissionPanelTextEffect::m_EffectParent)
        .Field("m_NormalPanel", &MissionPanelTextEffect::m_NormalPanel)
        .Field("m_InstancePanel", &MissionPanelTextEffect::m_InstancePanel);
}

void MissionPanelTextEffect::OnCreate() {}

void MissionPanelTextEffect::Show(const Ptr<CurrentSpecialMissionVO>& mission) { SetMissions(mission, nullptr); }

void MissionPanelTextEffect::Show(const Ptr<InstanceMissionVO>& mission) { SetMissions(nullptr, mission); }

// Both pointers are replaced together, so a goal of the other kind cannot linger from an earlier
// call. Drawing is left to OnUpdate, so several calls within one frame cost a single redraw.
void MissionPanelTextEffect::SetMissions(const Ptr<CurrentSpecialMissionVO>& special,
                                         const Ptr<InstanceMissionVO>& instance) {
    m_SpecialMissionVO = special;
    m_InstanceMissionVO = instance;
    m_Invalidate = true;
}

void MissionPanelTextEffect::OnUpdate() {
    if (m_Invalidate) RefreshView();
}

// Length is counted in UTF-16 units, not bytes, so text outside ASCII is not cut early. A text of
// 20 units stays whole; one of 25 becomes its first 20 plus three dots.
std::string MissionPanelTextEffect::Shortened(const std::string& text) {
    if (Utf16Length(text) <= kMaxLength) return text;
    return Utf16Substring(text, 0, kMaxLength) + "...";
}

void MissionPanelTextEffect::SetTexts(const std::string& text, const Color& color) {
    // Without an objective the line goes; it comes back with the next one.
    GetNode()->SetActive(!text.empty());
    if (text.empty()) return;
    const std::string shown = Shortened(text);
    // The labels of both panels are written, including the hidden ones, because SetFinishMission
    // later only switches the award panel on and sets no text.
    for (const Ref<TText>& label : {m_NewMissionText, m_NewMissionText_2, m_AwardText, m_AwardText_2}) {
        label->SetText(shown);
        label->SetColor(color);
    }
}

// Picks what to show in a fixed order: the emergency, a goal ready to claim, the instance goal,
// the current mission, then the first goal to track. An emergency therefore hides a waiting
// reward, and a waiting reward hides the instance goal.
void MissionPanelTextEffect::RefreshView() {
    m_Invalidate = false;
    if (m_SpecialMissionVO) {
        const bool finished = m_SpecialMissionVO->IsFinished();
        m_NewMissionPanel->SetActive(!finished);
        m_AwardPanel->SetActive(finished);
        const Ptr<SpecialMissionVO>& row = m_SpecialMissionVO->pSpecialMissionVO;
        return SetTexts(row ? row->Title : std::string(), finished ? Palette::kGood : Palette::kText);
    }
    const Ptr<MissionVO> claimable = FirstClaimable();
    if (!claimable) {
        m_AwardPanel->SetActive(false);
        m_NewMissionPanel->SetActive(true);
        // Nothing waits to be claimed any more. The reference is cleared along with the effect,
        // because a null reference is what makes the next finished goal create a new one.
        if (m_FinishEffect) m_FinishEffect->Destroy();
        m_FinishEffect = nullptr;
        std::string text;
        if (m_InstanceMissionVO) {
            text = m_InstanceMissionVO->Content2;
        } else if (const auto missions = Missions()) {
            if (missions->CurrentMission()) {
                text = missions->CurrentMission()->FuncDesc;
            } else if (const Ptr<MissionVO> next = missions->FirstToTrack()) {
                // Tracking is being asked for: the goal it will track, in its order.
                text = next->FuncDesc;
            }
        }
        m_NormalPanel->SetActive(!m_InstanceMissionVO);
        m_InstancePanel->SetActive(bool(m_InstanceMissionVO));
        return SetTexts(text, Palette::kText);
    }
    m_AwardPanel->SetActive(false);
    m_NewMissionPanel->SetActive(false);
    // The award panel comes on only after the delay; until then neither text panel is visible.
    Reschedule(kShowDelay, &MissionPanelTextEffect::SetFinishMission);
    // The effect is made once and kept across redraws for as long as a reward waits. If it cannot
    // be loaded, the normal and instance panels stay as they were and the text is still set.
    if (!m_FinishEffect) {
        if (const Ptr<Template> effect =
                ABLoader::loadAsset<Template>("MissionFinishEffect", std::string(kEffectBundle))) {
            m_FinishEffect = effect->Instantiate(m_EffectParent);
            m_NormalPanel->SetActive(false);
            m_InstancePanel->SetActive(false);
        } else {
            Log::Error("MissionPanel - MissionFinishEffect is missing!");
        }
    }
    SetTexts(claimable->FuncDesc, Palette::kGood);
}

void MissionPanelTextEffect::SetFinishMission() { m_AwardPanel->SetActive(true); }

void MissionPanel::Describe(Type<MissionPanel>& type) {
    type.Field("m_MissionPanelTextEffect", &MissionPanel::m_MissionPanelTextEffect)
        .Field("m_ButtonImage", &MissionPanel::m_ButtonImage)
        .Field("m_SpecialMissionButtonEffect", &MissionPanel::m_SpecialMissionButtonEffect)
        .Field("m_MissionInstanceBtnEffect", &MissionPanel::m_MissionInstanceBtnEffect)
        .Field("m_EffectPositionDelegate", &MissionPanel::m_EffectPositionDelegate)
        .Handler("OnClick", &MissionPanel::OnClick);
}

// Most changes lead to the same full refresh in OnEvent; only a successful claim goes to
// OnGetAward, since it carries rewards to show.
void MissionPanel::OnCreate() {
    const auto missions = MissionService::GetInstance();
    missions->Listen(MissionService::ON_MISSION_CHANGE, {this, &MissionPanel::OnEvent});
    missions->Listen(MissionService::ON_CURRENT_MISSION_CHANGE_SUCCESS, {this, &MissionPanel::OnEvent});
    missions->Listen(MissionService::ON_MISSION_AWARD_SUCCESS, {this, &MissionPanel::OnGetAward});
    if (const auto backFlow = BackFlowService::Existing())
        backFlow->Listen(BackFlowService::ON_BACKFLOWGUID_OVER, {this, &MissionPanel::OnEvent});
    SpecialMissionService::GetInstance()->Listen(SpecialMissionService::SPECIAL_MISSION_CHANGE,
                                                 {this, &MissionPanel::OnEvent});
    m_SpecialStationLight = FindLight();
}

void MissionPanel::OnEnable() {
    // Must be set before OnEvent runs, which reads it directly and again through
    // ChooseInstanceMission. OnStart relies on it too.
    m_InStationScene = LevelNameEnum::GetActiveSceneIs(LevelNameEnum::StationScene);
    OnEvent();
    // Rewards still to fly when the panel was switched off go on now: the button waits for them.
    if (!m_AwardInfoList.Empty()) StartAwardFlights();
}

// The empty handle counts as not running, so StartAwardFlights can start a new task when the panel
// is enabled again. Rewards not yet shown stay in m_AwardInfoList.
void MissionPanel::OnDisable() { m_Coroutine = {}; }

void MissionPanel::OnStart() {
    const auto special = SpecialMissionService::Existing();
    // InSpecialMission is tested before the flag because it also proves that the service pointer
    // is not null.
    if (m_InStationScene && InSpecialMission() && !special->IsShowThisPlay) {
        SpecialMissionView::create();
    }
}

bool MissionPanel::InSpecialMission() {
    const auto special = SpecialMissionService::Existing();
    return special && special->IsInit() && special->isInSpecialMission();
}

void MissionPanel::OnEvent() {
    // An earlier poll is stopped first, so repeated events never leave two running.
    m_SpecialMissionCoroutine.Stop();
    if (InSpecialMission() && m_InStationScene) {
        const Ptr<CurrentSpecialMissionVO> mission = SpecialMissionService::GetInstance()->GetCurrentSpecialMissionVO();
        const Ptr<SpecialMissionVO>& row = mission ? mission->pSpecialMissionVO : nullptr;
        // A timed row finishes by the clock alone, so it is polled while it is unfinished. A
        // finished row starts no poll, which also ends the cycle when the poll itself asks for
        // this refresh.
        if (row && row->SMFunc == SpecialMissionVO::kTimedRow && !mission->IsFinished())
            m_SpecialMissionCoroutine = StartTask(SetProgressPercent());
        m_ButtonImage->GetNode()->SetActive(false);
        m_SpecialMissionButtonEffect->SetActive(true);
        m_MissionInstanceBtnEffect->SetActive(false);
        // The lambda holds the mission chosen now, so the light gets this mission's stage even if
        // the current one changes during the delay.
        if (GetNode()->IsActive()) CallLater(kRefreshDelay, {this, [this, mission] { SetStationLightColor(mission); }});
        m_MissionPanelTextEffect->SetMissions(mission, nullptr);
        return;
    }
    m_ButtonImage->GetNode()->SetActive(true);
    // Null outside the station scene, where this branch also runs during an emergency; the
    // ordinary goal is shown there.
    const Ptr<InstanceMissionVO> instance = ChooseInstanceMission();
    m_MissionInstanceBtnEffect->SetActive(bool(instance));
    if (instance) InstanceEntranceEffect::Create(instance);
    m_SpecialMissionButtonEffect->SetActive(false);
    m_MissionPanelTextEffect->SetMissions(nullptr, instance);
}

// Looks through the current missions of the unlocked instances and skips those without a table
// row. The first row found is kept unless it is a side goal and a main goal follows: side A, main
// B, main C gives B, while side A, side D gives A.
Ptr<InstanceMissionVO> MissionPanel::ChooseInstanceMission() const {
    if (!m_InStationScene || InSpecialMission()) return nullptr;
    const auto pve = InstanceMissionService::Existing();
    if (!pve || !pve->IsInit() || !pve->HasPveInstance()) return nullptr;
    Ptr<InstanceMissionVO> chosen;
    for (const Ptr<AdvancedInstanceVO>& instance : InstanceConfProxy::GetInstance()->GetUnLockDataVOList()) {
        if (!instance->PveInstance) continue;
        for (const Ptr<PveMission>& mission : instance->PveInstance->pve_current_mission) {
            const Ptr<InstanceMissionVO> row = InstanceMissionConfProxy::GetInstance()->FindDataVO(mission->mission_id);
            if (!row) continue;
            // A side goal gives way to the first main goal found after it.
            if (!chosen || (chosen->Type == kInstanceSideType && row->Type == kInstanceMainType)) chosen = row;
        }
    }
    return chosen;
}

// Checks every kPollSeconds, so the end of a wait can be noticed up to about five seconds late.
// The mission is fetched anew each round, and its disappearance ends the poll just as finishing
// does.
Task MissionPanel::SetProgressPercent() {
    while (true) {
        const auto special = SpecialMissionService::Existing();
        const Ptr<CurrentSpecialMissionVO> mission = special ? special->GetCurrentSpecialMissionVO() : nullptr;
        if (!mission || mission->IsFinished()) {
            CloseSpecialMissionCoroutine();
            co_return;
        }
        co_await Wait::Seconds(kPollSeconds);
    }
}

void MissionPanel::CloseSpecialMissionCoroutine() {
    // The poll ends itself; the refresh runs once it has.
    CallLater(0, &MissionPanel::OnEvent);
}

// Fades from pure red at stage 0 to a pale warm tone at kLastStage. Stage 7 is half way: 0.5 * 231
// is cut to 115 and 0.5 * 206 is 103, giving (255, 115, 103). The cast to float matters, because
// integer division would give 0 for every stage below 14.
Color MissionPanel::StageColor(int stage) {
    const float share = static_cast<float>(stage) / kLastStage;
    return Color::FromBytes(255, static_cast<int>(share * 231), static_cast<int>(share * 206), 255);
}

void MissionPanel::SetStationLightColor(const Ptr<CurrentSpecialMissionVO>& mission) {
    // The search in OnCreate may have found nothing, so it is repeated here once the station scene
    // is active.
    if (!m_SpecialStationLight && LevelNameEnum::GetActiveSceneIs(LevelNameEnum::StationScene))
        m_SpecialStationLight = FindLight();
    // Without a light or a mission row the colour is left as it is.
    if (!m_SpecialStationLight || !mission || !mission->pSpecialMissionVO) return;
    if (const auto light = m_SpecialStationLight->GetComponent<Light>())
        light->SetColor(StageColor(mission->pSpecialMissionVO->Stage));
}

// New rewards join the end of the queue, behind those still waiting. An empty reply adds nothing
// but still plays the sound and starts any flights left over.
void MissionPanel::OnGetAward(const Ptr<CmdRspMissionGift>& reply) {
    if (reply) m_AwardInfoList.AddRange(reply->award_list);
    if (SoundManager::HasInstance()) SoundManager::PlaySound(SoundManager::GetInstance()->m_station_zoom_in);
    StartAwardFlights();
}

void MissionPanel::StartAwardFlights() {
    if (!m_AwardEffect) {
        m_AwardEffect = ABLoader::loadAsset<Template>("MissionAwardEffect", std::string(kEffectBundle));
        if (!m_AwardEffect) {
            // The rewards are in the stock already; without their flight there is nothing to wait for.
            Log::Error("MissionPanel - MissionAwardEffect is missing!");
            m_AwardInfoList.Clear();
            return;
        }
    }
    // A running task checks the queue before each flight and so picks up rewards added meanwhile;
    // a second task would only compete for the same anchors.
    if (!m_Coroutine.IsRunning()) m_Coroutine = StartTask(OnCoroutine());
}

Task MissionPanel::OnCoroutine() {
    while (!m_AwardInfoList.Empty() && m_AwardEffect) {
        // A flight is created as a child of its anchor, so an anchor without children is free.
        // With two anchors, the first two rewards leave 0.1 seconds apart and the third waits
        // until the first flight is destroyed after about 2 seconds. While no anchor is free, the
        // reward stays in the queue.
        const Ref<Node> anchor =
            m_EffectPositionDelegate.Find([](const Ref<Node>& place) { return place && place->ChildCount() == 0; });
        if (anchor) {
            const auto award = New<AwardVO>(m_AwardInfoList.First());
            m_AwardInfoList.RemoveAt(0);
            const Ref<Node> flight = m_AwardEffect->Instantiate(anchor);
            // Icon and count are each optional: if the effect lacks that part, the flight goes on
            // without it.
            if (const auto icon = Part<Image>(flight, "eff_ui_Click_3/Click_2/1"))
                TResources::LoadSprite(icon, award->Icon(), "png");
            if (const auto count = Part<Label>(flight, "eff_ui_Click_3/eff_tex_word/1"))
                count->SetText("x" + LM::GetFormat(award->AwardInfo->param, 0));
            CallLater(kFlyLife, {this, [flight] {
                                     // The node may have gone before the timer fires, so it is
                                     // tested first.
                                     if (flight) flight->Destroy();
                                 }});
        }
        co_await Wait::Seconds(kFlyStep);
    }
    // Letting go of the template makes StartAwardFlights load it again for the next batch, and the
    // empty handle allows a new task to start.
    m_AwardEffect = nullptr;
    m_Coroutine = {};
}

// The tap effect comes first and plays whatever the tap leads to, even nothing. After that an
// emergency takes precedence over a claim, and a claim over opening the mission list.
void MissionPanel::OnClick() {
    if (const Ptr<Template> tap = ABLoader::loadAsset<Template>("MissionClickEffect", std::string(kEffectBundle))) {
        const Ref<Node> effect = tap->Instantiate(GetNode());
        // If the pointer cannot be mapped into the button's space, the effect stays where it was
        // created.
        if (const auto place = HitTest::ScreenToLocal(*GetNode(), Input::PointerPosition()))
            effect->SetAnchoredPosition(*place);
        CallLater(kClickEffectLife, {this, [effect] {
                                         if (effect) effect->Destroy();
                                     }});
    } else {
        Log::Error("MissionPanel - MissionClickEffect is missing!");
    }
    if (InSpecialMission()) {
        DestroyAllPopupViewsCommand().Excute();
        SpecialMissionView::create();
        return;
    }
    const Ptr<MissionVO> claimable = FirstClaimable();
    if (!claimable) {
        // The list stays closed while rewards are still queued to fly out.
        if (!m_AwardInfoList.Empty()) return;
        DestroyAllPopupViewsCommand().Excute();
        SendAnalyticsEvent("btn_mission_ui");
        MissionView::Create();
        return;
    }
    // While the last claim is still in progress, further taps send nothing, so a double tap claims
    // once.
    if (SocketWrapper::GetInTrans(m_TransIndex)) return;
    constexpr int kRewardLesson = 15;
    TutoSession::GetInstance()->CustomAnalytics(GetNode()->Root()->Name() + "/" + GetNode()->Name(), kRewardLesson);
    // The lesson of the goal ends on the claim, before its reward arrives.
    if (claimable->TutoID > 0) TutoCheckBtnClick::FinishTutoByTutoID(claimable->TutoID);
    // Missions cannot be null here, because claimable came from the same service. The returned
    // index is what the check above tests on the next tap.
    m_TransIndex = Missions()->ReqMissionGift(claimable->ID);
}

void MainMenuSpecialMissionPanel::Describe(Type<MainMenuSpecialMissionPanel>& type) {
    type.Field("m_SpecialImage1", &MainMenuSpecialMissionPanel::m_SpecialImage1)
        .Field("m_SpecialImage2", &MainMenuSpecialMissionPanel::m_SpecialImage2)
        .Field("m_SpecialImage3", &MainMenuSpecialMissionPanel::m_SpecialImage3)
        .Field("m_SpecialImage4", &MainMenuSpecialMissionPanel::m_SpecialImage4);
}

void MainMenuSpecialMissionPanel::OnCreate() {
    BuffService::GetInstance()->Listen(BuffService::ON_BUFF_CHANGE, {this, &MainMenuSpecialMissionPanel::OnBuffChange});
}

// The marks are not set from the event itself: SetResIcon reads the debuff state when the delay is
// over.
void MainMenuSpecialMissionPanel::OnBuffChange() {
    Reschedule(kRefreshDelay, &MainMenuSpecialMissionPanel::SetResIcon);
}

// Also called from OnStart, so the marks are right before the first buff change. Without the
// service they keep their present state.
void MainMenuSpecialMissionPanel::SetResIcon() {
    const auto special = SpecialMissionService::Existing();
    if (!special) return;
    m_SpecialImage1->SetActive(special->IsInResourceDebuff_E());
    m_SpecialImage2->SetActive(special->IsInResourceDebuff_M());
    m_SpecialImage3->SetActive(special->IsInResourceDebuff_C());
    m_SpecialImage4->SetActive(special->IsInResourceDebuff_A());
}

} // namespace zen
