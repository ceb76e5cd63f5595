/*
 * Shows one activity chest with its score, icon and glow, and lets the player claim it or look
 * inside. Data arrives from a list or through SetData, and both end in Bind; the daily service's
 * events then refresh the look. A click sends a request without changing the chest, which turns to
 * its collected look when the reply comes.
 */
#include "missions/views/daily/DailyActivityRewardRender.h"

#include "base/Strings.h"
#include "core/TResources.h"
#include "engine/render/Particles.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "items/awards/AwardInfoView.h"
#include "items/awards/AwardVO.h"
#include "missions/model/DailyService.h"
#include "missions/tables/AchieveVO.h"
#include "platform/analytics/AnalyticsManager.h"

namespace zen {

void DailyActivityRewardRender::Describe(Type<DailyActivityRewardRender>& type) {
    type.Field("edMaterial", &DailyActivityRewardRender::edMaterial)
        .Field("normalMaterial", &DailyActivityRewardRender::normalMaterial)
        .Field("m_Text", &DailyActivityRewardRender::m_Text)
        .Field("m_Image", &DailyActivityRewardRender::m_Image)
        .Field("m_Glow", &DailyActivityRewardRender::m_Glow)
        .Field("m_Emitters", &DailyActivityRewardRender::m_Emitters);
}

void DailyActivityRewardRender::OnCreate() {
    if (const auto daily = DailyService::Existing()) {
        daily->Listen(DailyService::RSP_GET_ACTIVITY_AWARD, {this, &DailyActivityRewardRender::OnGetActivityAward});
        // Both events can change whether the chest is claimable, so they share one refresh.
        daily->Listen(DailyService::RSP_GET_DAILY_TASK_AWARD, {this, &DailyActivityRewardRender::OnRefreshPoint});
        daily->Listen(DailyService::REFRESH_DAILY_TASK, {this, &DailyActivityRewardRender::OnRefreshPoint});
    }
}

void DailyActivityRewardRender::SetData(const Ptr<ActivityVO>& chest) { Bind(chest); }

void DailyActivityRewardRender::OnSetData() {
    ARender::OnSetData();
    if (const Ptr<ActivityVO> chest = m_pData.As<ActivityVO>()) Bind(chest);
}

// A null chest empties the text and hides the icon; OnRefreshPoint then turns the glow off.
void DailyActivityRewardRender::Bind(const Ptr<ActivityVO>& chest) {
    activityVO = chest;
    m_Text->SetText(chest ? FormatGrouped(chest->Score) : std::string());
    m_Image->GetNode()->SetActive(bool(chest));
    if (chest) TResources::LoadSprite(m_Image, chest->IconStr(), "png");
    OnRefreshPoint();
}

void DailyActivityRewardRender::OnRefreshPoint() {
    if (!activityVO) return m_Glow->SetActive(false);
    // Tested before CanGet, so a collected chest never glows.
    if (activityVO->Collected()) return ShowCollected();
    // Undoes the collected material left by a chest shown here earlier.
    m_Image->SetMaterial(normalMaterial);
    const bool claimable = activityVO->CanGet();
    m_Glow->SetActive(claimable);
    if (!claimable) return;
    for (const Ref<Particles>& particles : m_Emitters) particles->SetColor(activityVO->color());
}

void DailyActivityRewardRender::ShowCollected() {
    m_Image->SetMaterial(edMaterial);
    m_Glow->SetActive(false);
}

void DailyActivityRewardRender::OnGetActivityAward(const Ptr<CmdRspGetActivityAward>& reply) {
    if (!reply || !activityVO) return;
    // The id alone is not enough: the type must match too, as daily and weekly chests are told
    // apart by it.
    if (reply->type == activityVO->Type && reply->id == activityVO->ID) ShowCollected();
}

// A claimable chest is requested; one that is collected or not yet reached opens a preview of its
// contents.
void DailyActivityRewardRender::OnClickRender(const Vec3& /*position*/) {
    if (!activityVO) return;
    if (!activityVO->Collected() && activityVO->CanGet()) {
        if (const auto daily = DailyService::Existing()) daily->ReqActivityAward(activityVO->ID, activityVO->Type);
        return;
    }
    if (activityVO->dropIDList.Empty()) return;
    if (const auto analytics = AnalyticsManager::Existing()) {
        analytics->CustomEvent("daily_login_preview", activityVO->Type == ActivityVO::kWeek ? "WEEK" : "DAY",
                               activityVO->ID);
    }
    List<Ptr<AwardVO>> awards;
    // The three lists are read in parallel, so the shortest sets the limit: lengths 3, 3 and 2
    // give two awards.
    const int count =
        std::min({activityVO->dropTypeList.Count(), activityVO->dropIDList.Count(), activityVO->dropCountList.Count()});
    for (int i = 0; i < count; ++i)
        awards.Add(New<AwardVO>(activityVO->dropTypeList[i], activityVO->dropIDList[i], activityVO->dropCountList[i]));
    AwardInfoView::Creat()->InitView(awards, true);
}

} // namespace zen
