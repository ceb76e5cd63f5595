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
namespace {

constexpr std::string_view kGlow = "ActivityGiftAni";
constexpr std::array<std::string_view, 3> kEmitters = {"ActivityGiftAni/ActiveGiftBag_gy_01",
                                                       "ActivityGiftAni/ActiveGiftBag_sdx_01",
                                                       "ActivityGiftAni/ActiveGiftBag_sdx_02"};

} // namespace

void DailyActivityRewardRender::Describe(Type<DailyActivityRewardRender>& type) {
    type.Field("edMaterial", &DailyActivityRewardRender::edMaterial)
        .Field("normalMaterial", &DailyActivityRewardRender::normalMaterial);
}

void DailyActivityRewardRender::OnCreate() {
    if (const auto daily = DailyService::Existing()) {
        daily->Listen(DailyService::RSP_GET_ACTIVITY_AWARD, {this, &DailyActivityRewardRender::OnGetActivityAward});
        daily->Listen(DailyService::RSP_GET_DAILY_TASK_AWARD, {this, &DailyActivityRewardRender::OnRefreshPoint});
        daily->Listen(DailyService::REFRESH_DAILY_TASK, {this, &DailyActivityRewardRender::OnRefreshPoint});
    }
}

void DailyActivityRewardRender::SetData(const Ptr<ActivityVO>& chest) { Bind(chest); }

void DailyActivityRewardRender::OnSetData() {
    ARender::OnSetData();
    if (const Ptr<ActivityVO> chest = m_pData.As<ActivityVO>()) Bind(chest);
}

void DailyActivityRewardRender::Bind(const Ptr<ActivityVO>& chest) {
    activityVO = chest;
    const Ref<Node> root = GetNode();
    if (const Ref<Node> text = root->Find("Text"))
        text->GetComponent<Label>()->SetText(chest ? FormatGrouped(chest->Score) : std::string());
    if (const Ref<Node> image = root->Find("Image")) {
        image->SetActive(bool(chest));
        if (chest) TResources::LoadSprite(image->GetComponent<Image>(), chest->IconStr(), "png");
    }
    OnRefreshPoint();
}

void DailyActivityRewardRender::OnRefreshPoint() {
    const Ref<Node> glow = GetNode()->Find(kGlow);
    const Ref<Node> image = GetNode()->Find("Image");
    if (!activityVO) {
        if (glow) glow->SetActive(false);
        return;
    }
    if (activityVO->Collected()) return ShowCollected();
    if (image) image->GetComponent<Image>()->SetMaterial(normalMaterial);
    const bool claimable = activityVO->CanGet();
    if (glow) glow->SetActive(claimable);
    if (!claimable) return;
    for (const std::string_view path : kEmitters) {
        if (const Ref<Node> emitter = GetNode()->Find(path)) {
            if (const auto particles = emitter->GetComponent<Particles>()) particles->SetColor(activityVO->color());
        }
    }
}

void DailyActivityRewardRender::ShowCollected() {
    if (const Ref<Node> image = GetNode()->Find("Image")) image->GetComponent<Image>()->SetMaterial(edMaterial);
    if (const Ref<Node> glow = GetNode()->Find(kGlow)) glow->SetActive(false);
}

void DailyActivityRewardRender::OnGetActivityAward(const Ptr<CmdRspGetActivityAward>& reply) {
    if (!reply || !activityVO) return;
    if (reply->type == activityVO->Type && reply->id == activityVO->ID) ShowCollected();
}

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
    const int count =
        std::min({activityVO->dropTypeList.Count(), activityVO->dropIDList.Count(), activityVO->dropCountList.Count()});
    for (int i = 0; i < count; ++i)
        awards.Add(New<AwardVO>(activityVO->dropTypeList[i], activityVO->dropIDList[i], activityVO->dropCountList[i]));
    AwardInfoView::Creat()->InitView(awards, true);
}

} // namespace zen
