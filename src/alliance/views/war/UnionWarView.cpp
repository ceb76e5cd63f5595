/*
 * Confirms and declares a war, and lists the wars under way with a running clock. The confirmation
 * chooses between a free and a paid button by whether the player's alliance has an entry in its
 * building list, then sends the target's id to the service. The list takes the wars from the login
 * data, when it is enabled and again on the service's war event. A row asks for the other
 * alliance's summary when it gets a war, stays disabled until that arrives, and is then refreshed
 * with the full details.
 */
#include "alliance/views/war/UnionWarView.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/model/UnionWarUpdateManager.h"
#include "alliance/tables/UnionLevelConfProxy.h"
#include "alliance/views/emblem/UnionIcon.h"
#include "alliance/views/info/PlayerUnionInfoView.h"
#include "core/DataProviderUtil.h"
#include "core/LM.h"
#include "core/TimeUtil.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Task.h"
#include "engine/ui/Label.h"
#include "items/quickbuy/CashButton.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "social/model/SimpleInfoManager.h"
#include "ui/block/DisableButton.h"
#include "ui/list/SimpleVList.h"

namespace zen {

void UnionWarAlert::Describe(Type<UnionWarAlert>& type) {
    type.Field("m_TitleText", &UnionWarAlert::m_TitleText)
        .Field("m_AlertText", &UnionWarAlert::m_AlertText)
        .Field("m_WarButton", &UnionWarAlert::m_WarButton)
        .Field("m_ForceWarButton", &UnionWarAlert::m_ForceWarButton)
        .Field("m_CashButton", &UnionWarAlert::m_CashButton)
        .Handler("OnWarButtonClick", &UnionWarAlert::OnWarButtonClick);
}

// The target is stored after the template is instantiated and read in OnStart without a test, so
// it must not be null.
Ref<UnionWarAlert> UnionWarAlert::Create(const Ptr<UnionComplexInfo>& target) {
    const Ref<UnionWarAlert> alert = Instantiate<UnionWarAlert>(kTemplate);
    alert->m_UnionComplexInfo = target;
    return alert;
}

void UnionWarAlert::OnStart() {
    BaseCanvas::OnStart();
    const Ptr<DBUnionData>& own = LoginService::GetInstance()->LoginInfo()->union_data;
    // Having no alliance data counts as having no building. The result is kept because the click
    // handler names its analytics event by it.
    m_HasUnionBuilding = own && !own->union_build_list.Empty();
    m_TitleText->SetText(LM::GetText("com@WarConfirmAlert", m_UnionComplexInfo->union_name));
    // Exactly one of the two buttons is visible, and the extra text goes with the paid one.
    m_AlertText->GetNode()->SetActive(!m_HasUnionBuilding);
    m_WarButton->SetActive(m_HasUnionBuilding);
    m_ForceWarButton->SetActive(!m_HasUnionBuilding);
    if (!m_HasUnionBuilding) {
        // The price follows the target's experience, not that of the player's own alliance.
        const Ptr<UnionLevelVO> level =
            UnionLevelConfProxy::GetInstance()->GetUnionLevelVO(m_UnionComplexInfo->union_exp);
        m_CashButton->SetValue(level->WarCash);
        // Connected in the paid case alone. The handler is also registered by name in Describe,
        // and it serves the free and the paid declaration alike.
        m_CashButton->onClick().Add({this, &UnionWarAlert::OnWarButtonClick});
    }
}

void UnionWarAlert::OnWarButtonClick() {
    // Read again because the alliance may have changed since the alert opened. Without one nothing
    // is sent and the alert stays open.
    const Ptr<DBUnionData>& own = LoginService::GetInstance()->LoginInfo()->union_data;
    if (!own) return;
    if (const auto analytics = AnalyticsManager::Existing()) {
        analytics->CustomEvent(m_HasUnionBuilding ? "alliance_declare_war" : "alliance_force_declare_war",
                               own->union_id, own->union_score, m_UnionComplexInfo->union_id,
                               m_UnionComplexInfo->union_score);
    }
    // Sends just the target's id, neither the price nor which button was used, and closes without
    // waiting for the answer.
    UnionCreateAndJoinService::GetInstance()->AddUnionFight(m_UnionComplexInfo->union_id);
    DestroyCanvas();
}

void UnionWarView::Describe(Type<UnionWarView>& type) { type.Field("m_pSimpleVList", &UnionWarView::m_pSimpleVList); }

Ref<UnionWarView> UnionWarView::Create() { return Instantiate<UnionWarView>(kTemplate); }

void UnionWarView::OnCreate() {
    BaseCanvas::OnCreate();
    UnionCreateAndJoinService::GetInstance()->Listen(UnionCreateAndJoinService::ON_UNION_WAR_INFO_CHANGE,
                                                     {this, &UnionWarView::RefreshView});
}

void UnionWarView::OnEnable() {
    BaseCanvas::OnEnable();
    RefreshView();
}

void UnionWarView::RefreshView() {
    const Ptr<DBUnionData>& own = LoginService::GetInstance()->LoginInfo()->union_data;
    // Without an alliance the list is given an empty list, so rows of earlier wars do not stay on
    // screen.
    m_pSimpleVList->SetDataProvider(DataProviderUtil::GetDataProvier(own ? own->fight_list : List<Ptr<FightInfo>>()));
}

void UnionWarRender::Describe(Type<UnionWarRender>& type) {
    type.Field("m_pUnionIcon", &UnionWarRender::m_pUnionIcon)
        .Field("m_pNameText", &UnionWarRender::m_pNameText)
        .Field("m_pLevelText", &UnionWarRender::m_pLevelText)
        .Field("m_pPowerText", &UnionWarRender::m_pPowerText)
        .Field("m_pPopulationText", &UnionWarRender::m_pPopulationText)
        .Field("m_pWarStatusText", &UnionWarRender::m_pWarStatusText)
        .Field("m_pWarTimeText", &UnionWarRender::m_pWarTimeText)
        .Handler("OnViewBtnClick", &UnionWarRender::OnViewBtnClick);
}

void UnionWarRender::OnSetData() {
    ARender::OnSetData();
    // Drops the summary of the war shown before; RefreshView would otherwise draw that alliance
    // next to the new war's phase and time.
    m_pUnionSimpleInfo = nullptr;
    SetDisableRenderDuration(DisableButton::kUntilClosed);
    // Lifted in RefreshView once the summary is there. If none arrives, the row stays disabled.
    SetDisableRender(true);
    if (const auto war = data().As<FightInfo>())
        SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(war->union_id, {this, &UnionWarRender::OnSummary});
}

void UnionWarRender::OnSummary(const Ptr<UnionSimpleInfo>& info) {
    // The row may show another war by now.
    const auto war = data().As<FightInfo>();
    // If the row has moved on from alliance 7 to alliance 9, a late answer for 7 is dropped here.
    // The flag covers an answer that comes after the row was destroyed.
    if (m_bDestroyed || !info || !war || info->union_id != war->union_id) return;
    m_pUnionSimpleInfo = info;
    // Has the row refreshed once more, this time with the summary at hand.
    SetInvalidate(true);
}

void UnionWarRender::RefreshView() {
    // A war can be refreshed more than once, before and after its summary comes. Stopping the old
    // countdown first keeps two of them from writing to the same label.
    m_Timer.Stop();
    const auto war = data().As<FightInfo>();
    if (!war) return;
    // The phase number is part of the text key: type 2 reads com@UnionWarStatus2.
    m_pWarStatusText->SetText(LM::GetText("com@UnionWarStatus" + std::to_string(war->type)));
    m_Timer = StartTask(CountDown());
    // The phase and the clock need just the war itself; everything below waits for the summary.
    if (!m_pUnionSimpleInfo) return;
    SetDisableRender(false);
    const UnionSimpleInfo& info = *m_pUnionSimpleInfo;
    m_pUnionIcon->SetUnionIconInfo(info.union_icon_info);
    m_pNameText->SetText(LM::GetNameFormat(info.union_nick, info.union_name));
    const auto levels = UnionLevelConfProxy::GetInstance();
    const int level = levels->GetUnionLevel(info.union_exp);
    m_pLevelText->SetText(LM::GetFormat(level));
    m_pPowerText->SetText(LM::GetFormat(info.union_score));
    // The member limit combines the BaseK of the player's login with the other alliance's level.
    m_pPopulationText->SetText(LM::GetSlashText(
        LM::GetFormat(info.union_member_num),
        LM::GetFormat(levels->GetUnionPopulationLimitByKAndLevel(LoginService::GetInstance()->BaseK(), level))));
}

// Writes the time at once and then every second. The time left is asked for anew in each round,
// not counted down here, so late ticks do not add up. The loop ends when the row no longer holds a
// war.
Task UnionWarRender::CountDown() {
    while (const auto war = data().As<FightInfo>()) {
        m_pWarTimeText->SetText(TimeUtil::GetTimeString(UnionWarUpdateManager::GetLeftTime(war)));
        co_await Wait::Seconds(1);
    }
}

void UnionWarRender::OnViewBtnClick() {
    const auto war = data().As<FightInfo>();
    if (!war) return;
    // The info view also gets the node of the list this row sits in, or an empty reference if
    // there is no such parent.
    const Ref<BaseCanvas> list = GetNode()->GetComponentInParent<UnionWarView>();
    PlayerUnionInfoView::Create()->InitView(war->union_id, list ? list->GetNode() : Ref<Node>());
}

} // namespace zen
