/*
 * Runs a one-second timer while the player is idle and hangs a light effect on the button once
 * ai_interval_time is reached. OnUpdate shows or hides the button as the guide's state changes,
 * and that switch also starts or stops the count. ValidOperation reaches the current button
 * through the static g_View and restarts it from zero. A set _EffectObj means the button is
 * already lit, so no new count starts until DestroyEffect has cleared it.
 */
#include "tutorial/idle/IdletutoBtn.h"

#include "base/Log.h"
#include "core/CanvasGroupExtensionMethods.h"
#include "core/ParamConfProxy.h"
#include "core/TEvent.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "hud/sidepanel/QuickHintView.h"
#include "platform/analytics/AnalyticsManager.h"
#include "startup/ABLoader.h"
#include "station/model/BuildingService.h"
#include "tutorial/help/BuildingImageConfigProxy.h"
#include "tutorial/idle/IdletutoConfigProxy.h"
#include "tutorial/idle/IdletutoManager.h"
#include "tutorial/idle/IdletutoServer.h"
#include "tutorial/idle/IdletutoView.h"

#include <algorithm>

namespace zen {
namespace {

constexpr int kStationPosition = 11;
constexpr int kStationLevel = 2;
constexpr int kUpgrading = 1;

bool Visible(const Ref<FadeGroup>& group) { return group && group->Alpha() != 0 && group->GetNode()->IsActive(); }

} // namespace

void IdletutoBtn::Describe(Type<IdletutoBtn>& type) {
    type.Field("btn", &IdletutoBtn::btn).Field("BeMovePanel", &IdletutoBtn::BeMovePanel);
    type.Optional({"btn"});
}

void IdletutoBtn::ValidOperation() {
    if (g_View) g_View->ResetTiming();
}

void IdletutoBtn::OnCreate() {
    m_CanvasGroup = GetComponent<FadeGroup>();
    if (!IdletutoConfigProxy::HasInstance()) IdletutoConfigProxy::GetInstance()->ParseConfig();
    if (!IdletutoManager::HasInstance()) IdletutoManager::GetInstance()->Initialize();
    if (!BuildingImageConfigProxy::HasInstance()) BuildingImageConfigProxy::GetInstance()->Initialize();
    if (!IdletutoServer::HasInstance()) IdletutoServer::GetInstance()->Initialize();
    const auto buildings = BuildingService::GetInstance();
    buildings->Listen(BuildingService::ON_BUILDING_CHANGE, {this, &IdletutoBtn::BuildingChange});
    _IdletutoManager = IdletutoManager::GetInstance();
    g_View = this;
    if (!btn) btn = GetComponent<Button>();
    if (btn) btn->onClick.Add({this, &IdletutoBtn::BtnClickEvent});
    const List<int> intervals = ParamConfProxy::GetInstance()->GetListParam<int>("ai_interval_time");
    // Level 1 reads the first entry, level 0 is clamped to it too, and levels past the end share
    // the last one. An empty list leaves 0, which lights the button on the first tick.
    if (!intervals.Empty()) ai_interval_time = intervals[std::clamp(IdlePlayerLevel() - 1, 0, intervals.Count() - 1)];
}

void IdletutoBtn::OnEnable() { g_View = this; }

void IdletutoBtn::OnStart() {
    if (const Ptr<IdletutoVO> waiting = _IdletutoManager->GotoIdle) {
        // Cleared before the call, because GotoEvent may store the hint again when another scene
        // change is needed, and clearing afterwards would lose it.
        _IdletutoManager->GotoIdle = {};
        _IdletutoManager->GotoEvent(waiting, {});
    }
}

void IdletutoBtn::OnUpdate() {
    if (Visible(BeMovePanel) || !_IdletutoManager->IsTips()) {
        Hide();
    } else {
        Show();
    }
}

void IdletutoBtn::OnDestroy() {
    StopTimer();
    // Another button may have taken over g_View by now, so it is cleared only while it still
    // points here.
    if (g_View == this) g_View = {};
}

void IdletutoBtn::ResetTiming() {
    timing = 0;
    // The effect has to go first: StartTimer refuses to count while _EffectObj is set.
    DestroyEffect();
    StartTimer();
}

void IdletutoBtn::StartTimer() {
    // Stopping before the checks means that a refused start also leaves the count at zero.
    StopTimer();
    if (IdletutoView::View() || _EffectObj || !_IdletutoManager->IsShowEffect() || !_IdletutoManager->IsTips()) return;
    if (!GetNode()->ActiveSelf() || !GetNode()->IsActive()) return;
    // The first tick comes at once, so with an interval of 5 the effect appears on the fourth
    // timer call. With 1 it appears here and no timer is needed.
    Tick();
    if (_EffectObj) return;
    Timer = CallEvery(1, 1, &IdletutoBtn::Tick);
}

void IdletutoBtn::Tick() {
    ++timing;
    if (timing < ai_interval_time) return;
    StopTimer();
    CreateEffect();
}

void IdletutoBtn::StopTimer() {
    Timer.Cancel();
    Timer = {};
    timing = 0;
}

void IdletutoBtn::Hide() {
    // OnUpdate asks again and again; the alpha test keeps the work below to the moment when the
    // button is still visible.
    if (!m_CanvasGroup || m_CanvasGroup->Alpha() <= 0) return;
    CanvasGroupExtensionMethods::SetActive(m_CanvasGroup, false, true);
    HideEffect();
    StopTimer();
}

void IdletutoBtn::Show() {
    if (!m_CanvasGroup || m_CanvasGroup->Alpha() >= 1) return;
    CanvasGroupExtensionMethods::SetActive(m_CanvasGroup, true, true);
    ShowEffect();
    StartTimer();
}

void IdletutoBtn::CreateEffect() {
    if (_EffectObj || !_IdletutoManager->IsTips()) return;
    const auto effect = ABLoader::loadAsset<Template>(kEffectName, kEffectBundle);
    if (!effect) {
        Log::Error("PrizeBoxEffectCtr - IdletutoBtnEffect is missing!");
        return;
    }
    _EffectObj = effect->Instantiate(GetNode());
    const auto panel = QuickHintView::GetInstance();
    const auto group = panel ? panel->GetComponent<FadeGroup>() : nullptr;
    // Lit only while the QuickHintView panel has some alpha; otherwise the effect waits inactive
    // for ShowEffect.
    _EffectObj->SetActive(group && group->Alpha() != 0);
}

void IdletutoBtn::ShowEffect() {
    if (_EffectObj) _EffectObj->SetActive(true);
}

void IdletutoBtn::HideEffect() {
    if (_EffectObj) _EffectObj->SetActive(false);
}

void IdletutoBtn::DestroyEffect() {
    if (_EffectObj) _EffectObj->Destroy();
    _EffectObj = {};
}

void IdletutoBtn::BuildingChange(const Ptr<BuildingBaseInfo>& info) {
    if (info && info->pos == kStationPosition && info->level == kStationLevel && info->status == kUpgrading) {
        // This lights the button without waiting for the count. A count still running does no
        // harm, as its CreateEffect finds _EffectObj set and returns.
        CreateEffect();
    }
}

void IdletutoBtn::BtnClickEvent() {
    SendAnalyticsEvent("btn_ai_tap");
    DestroyEffect();
    IdletutoView::CreatView();
}

} // namespace zen
