/*
 * Runs two popups that each show one radar entry. RadarWarningAlert passes through fixed stages:
 * Show, a delayed Refresh, Leave, Closeview and at last Destroy, while g_Instance keeps Show from
 * making a second one; a touch jumps straight to Closeview. RadarAlert rewrites its text every
 * second until the fleet arrives, but gives a cloaked entry a fixed text and no timer. Both
 * receive their entry just after Instantiate and read it only in later steps.
 */
#include "radar/views/RadarWarningAlert.h"

#include "core/ParamConfProxy.h"
#include "core/TimeUtil.h"
#include "engine/anim/Tween.h"
#include "engine/ui/FadeGroup.h"
#include "radar/model/RadarService.h"
#include "radar/tables/RadarProxy.h"
#include "radar/views/RadarEntryText.h"
#include "radar/views/RadarView.h"
#include "ui/text/TText.h"

namespace zen {

namespace {

// The size the moving box shrinks to on its way to Target.
constexpr Vec2 kLeftSize = {10, 10};

} // namespace

void RadarWarningAlert::Describe(Type<RadarWarningAlert>& type) {
    type.Field("Target", &RadarWarningAlert::Target)
        .Field("MoveTrans", &RadarWarningAlert::MoveTrans)
        .Field("DescText", &RadarWarningAlert::DescText)
        .Handler("OnClick", &RadarWarningAlert::OnClick);
}

Ref<RadarWarningAlert> RadarWarningAlert::Show(const Ptr<DBRadarInfo>& radarinfo) {
    if (g_Instance) return g_Instance;
    const auto warning = Instantiate<RadarWarningAlert>(kTemplate);
    warning->DataInfo = radarinfo;
    return warning;
}

void RadarWarningAlert::OnCreate() {
    BaseCanvas::OnCreate();
    g_Instance = Ref<RadarWarningAlert>(this);
    // Replaces the default of 3 seconds from the class before Refresh uses it.
    ShowTime = ParamConfProxy::GetInstance()->GetParam<float>("warning_tips_time");
}

void RadarWarningAlert::OnStart() {
    BaseCanvas::OnStart();
    Reschedule(SHOW_VIEW_DELAY, &RadarWarningAlert::Refresh);
}

void RadarWarningAlert::OnDestroy() {
    // Frees the place only if this warning holds it, so destroying another one leaves the current
    // one registered.
    if (g_Instance == this) g_Instance = {};
    BaseCanvas::OnDestroy();
}

void RadarWarningAlert::Refresh() {
    // The entry's type must have a row in RadarProxy, as its title is read without a test.
    if (DataInfo) DescText->SetText(RadarProxy::GetInstance()->GetDataVOByID(DataInfo->type)->TitleText);
    m_Leave.Cancel();
    m_Leave = CallLater(ShowTime, &RadarWarningAlert::Leave);
}

void RadarWarningAlert::Leave() {
    if (!MoveTrans || !Target) return;
    Tween::MoveLocal(MoveTrans, Target->LocalPosition(), kLeaveTime);
    Tween::Resize(MoveTrans, kLeftSize, kLeaveTime);
    // The end of the fade leads to Closeview; without a FadeGroup a timer of the same length does.
    // With a ShowTime of 3 the warning is destroyed 3 + 0.5 + 1 = 4.5 seconds after Refresh.
    if (const auto group = MoveTrans->GetComponent<FadeGroup>()) {
        Tween::Fade(group, 0, kLeaveTime).OnComplete({this, &RadarWarningAlert::Closeview});
    } else {
        CallLater(kLeaveTime, &RadarWarningAlert::Closeview);
    }
}

void RadarWarningAlert::OnClick() {
    if (!RadarService::GetInstance()->GetAdvancedRadarVOList().Empty()) RadarView::Create();
    Closeview();
}

void RadarWarningAlert::Closeview() {
    // Both a touch and the end of the flight come here. The later call starts the second anew, so
    // only one OnClose is pending.
    m_Close.Cancel();
    m_Close = CallLater(kCloseDelay, &RadarWarningAlert::OnClose);
}

void RadarAlert::Describe(Type<RadarAlert>& type) {
    type.Field("m_Text", &RadarAlert::m_Text)
        .Handler("OnGotoWarningBtnClick", &RadarAlert::OnGotoWarningBtnClick)
        .Handler("Close", &RadarAlert::DestroyCanvas);
}

Ref<RadarAlert> RadarAlert::Create(const Ptr<DBRadarInfo>& pDBRadarInfo) {
    const auto alert = Instantiate<RadarAlert>(kTemplate);
    alert->m_RadarInfo = pDBRadarInfo;
    return alert;
}

void RadarAlert::OnStart() {
    BaseCanvas::OnStart();
    if (!m_RadarInfo || m_RadarInfo->type < 1) return Destroy();
    // Without a timer nothing closes this popup at the arrival; it stays until one of its buttons
    // is used.
    if (RadarEntryText::IsCloaked(*m_RadarInfo)) {
        m_Text->SetText(RadarEntryText::CloakedText(*m_RadarInfo));
        return;
    }
    // Built once before the timer starts, since each tick only adds the time to it.
    m_Content = RadarEntryText::Content(*m_RadarInfo);
    m_Countdown = CallEvery(0, 1, &RadarAlert::Tick);
}

void RadarAlert::Tick() {
    const int64_t left = RadarEntryText::SecondsLeft(*m_RadarInfo);
    if (left <= 0) {
        m_Countdown.Cancel();
        return DestroyCanvas();
    }
    m_Text->SetText(m_Content + TimeUtil::GetTimeString(left));
}

void RadarAlert::OnGotoWarningBtnClick() {
    if (m_RadarInfo) RadarEntryText::GoTo(*m_RadarInfo);
    DestroyCanvas();
}

} // namespace zen
