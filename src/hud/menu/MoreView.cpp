/*
 * Runs the "more" menu, a list of rows that lead to other screens. Setup has two steps: OnCreate
 * removes the rows of features that are still locked, then OnStart fills in the achievement count
 * and effect and decides whether the invite row shows. After that the view only reacts to taps,
 * and each handler reports an analytics event, opens its target and closes the menu. Rows are
 * found by node name through one helper and may be absent, so setup checks each before use. A
 * small separate component keeps a fade group from staying fully transparent.
 */
#include "hud/menu/MoreView.h"

#include "engine/assets/Preferences.h"
#include "engine/device/Device.h"
#include "engine/ui/FadeGroup.h"
#include "events/views/story/PokedexView.h"
#include "heroes/views/DrawCardView.h"
#include "hud/menu/OptionView.h"
#include "items/awards/InviteCodeView.h"
#include "login/LoginService.h"
#include "login/views/AccountView.h"
#include "mail/views/MapMarkView.h"
#include "missions/model/AchieveService.h"
#include "missions/views/achieve/AchieveView.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/community/PlugManager.h"
#include "platform/helpdesk/HelpShiftManager.h"
#include "ships/design/ShipDesignChooseTypeView.h"
#include "social/blacklist/BlackListView.h"
#include "social/ranking/RankingListView.h"
#include "startup/GameConfig.h"
#include "station/views/PrisonView.h"
#include "tutorial/unlock/OpenFuncManager.h"
#include "ui/widgets/NumPanel.h"

namespace zen {
namespace {

constexpr std::string_view kTemplate = "ui/more/MoreView";
// Path from the view's own node to the parent of the rows. Moving the list in the template means
// changing it here, or no row is found and the setup steps skip them silently.
constexpr std::string_view kList = "Panel/Panel/mask/list";

} // namespace

// Binds handler names to methods. The names are plain strings, so the compiler does not notice
// when one no longer matches what the template asks for.
void MoreView::Describe(Type<MoreView>& type) {
    type.Handler("OnNoticeBtnClick", &MoreView::OnNoticeBtnClick)
        .Handler("OnGoToDrawCardView", &MoreView::OnGoToDrawCardView)
        .Handler("OnGoToShipDesign", &MoreView::OnGoToShipDesign)
        .Handler("OnGoToPrison", &MoreView::OnGoToPrison)
        .Handler("OnAchieveBtnClick", &MoreView::OnAchieveBtnClick)
        .Handler("OnRankingListBtnClick", &MoreView::OnRankingListBtnClick)
        .Handler("OnAccountBtnClick", &MoreView::OnAccountBtnClick)
        .Handler("OnFeedbackBtnClick", &MoreView::OnFeedbackBtnClick)
        .Handler("OnSettingsBtnClick", &MoreView::OnSettingsBtnClick)
        .Handler("OnPokedexBtnClick", &MoreView::OnPokedexBtnClick)
        .Handler("OnInviteCode", &MoreView::OnInviteCode)
        .Handler("OnBlackListBtnClick", &MoreView::OnBlackListBtnClick)
        .Handler("OnMapMark", &MoreView::OnMapMark)
        .Handler("OnSocialPageBtnClick", &MoreView::OnSocialPageBtnClick);
}

Ref<MoreView> MoreView::Create() { return Instantiate<MoreView>(kTemplate); }

// Joins the list path and the row name: "Panel_Prison" gives "Panel/Panel/mask/list/Panel_Prison".
// Callers must test the result, since a row may have been removed.
Ref<Node> MoreView::Row(std::string_view name) const {
    return GetNode()->Find(std::string(kList) + "/" + std::string(name));
}

void MoreView::OnCreate() {
    BaseCanvas::OnCreate();
    // Without a login the lock checks are skipped and the rows stay as the template has them.
    if (!LoginService::GetInstance()->IsLogined()) return;
    // Holds the checks as function pointers, not results, so a check runs only when its row
    // exists. To lock another row, add its node name and check here.
    const std::pair<std::string_view, bool (*)()> locks[] = {
        {"Panel_DrawCard", &OpenFuncManager::getDrawCardCanShow},
        {"Panel_ShipDesign", &OpenFuncManager::getShipDesignCanShow},
        {"Panel_Prison", &OpenFuncManager::getPrisonCanShow},
        {"Panel_Achieve", &OpenFuncManager::getAchieveCanShow}};
    for (const auto& [name, open] : locks) {
        // A locked row is destroyed, not hidden, so this view cannot bring it back if the feature
        // unlocks while the menu is open.
        if (const Ref<Node> row = Row(name); row && !open()) row->Destroy();
    }
}

void MoreView::OnStart() {
    BaseCanvas::OnStart();
    // The row may be gone if OnCreate found achievements locked.
    if (const Ref<Node> achieve = Row("Panel_Achieve")) {
        const Ptr<AchieveService> service = AchieveService::Existing();
        if (const Ref<Node> badge = achieve->Find("Button/Image/Panel")) {
            // Without an achievement service the badge is set to 0 instead of keeping the
            // template's value.
            if (const Ref<NumPanel> count = badge->GetComponent<NumPanel>())
                count->SetValue(service ? service->HowManyAchieveCanR() : 0);
        }
        if (const Ref<Node> effect = achieve->Find("eff_shopTiny_03")) {
            // Needs both a stored flag of 0 and a reward to claim. With the flag at 1 the effect
            // stays off even if the badge counts 3.
            effect->SetActive(Preferences::GetInt("AchieveShowFlag") == 0 && service &&
                              service->HaveAchieveCanReceive());
        }
    }
    if (const Ref<Node> invite = Row("Panel_InviteCode")) invite->SetActive(!LoginService::IsVerifyVersion());
}

void MoreView::OnNoticeBtnClick() {
    SendAnalyticsEvent("moreview_btn_notice");
    // The menu closes even when there is no notice manager to show anything.
    if (const Ref<NoticeManager> notices = NoticeManager::GetInstance()) notices->ShowNotice();
    Destroy();
}

void MoreView::OnGoToDrawCardView() {
    SendAnalyticsEvent("moreview_btn_drawcard");
    DrawCardView::create()->initView(DrawCardView::kRecruitTab);
    Destroy();
}

void MoreView::OnGoToShipDesign() {
    SendAnalyticsEvent("moreview_btn_shipdesign");
    ShipDesignChooseTypeView::create()->initView(Ref<Node>());
    Destroy();
}

void MoreView::OnGoToPrison() {
    SendAnalyticsEvent("moreview_btn_prison");
    PrisonView::create()->initView(Ref<Node>());
    Destroy();
}

void MoreView::OnAchieveBtnClick() {
    // Event names do not always follow the method names (OnMapMark sends "btn_favorite"), so look
    // them up by string.
    SendAnalyticsEvent("btn_achivements");
    AchieveView::Create();
    DestroyCanvas();
}

void MoreView::OnRankingListBtnClick() {
    SendAnalyticsEvent("btn_ranklist");
    RankingListView::create()->initView(0);
    DestroyCanvas();
}

void MoreView::OnAccountBtnClick() {
    SendAnalyticsEvent("btn_account");
    AccountView::Create();
    DestroyCanvas();
}

void MoreView::OnFeedbackBtnClick() {
    SendAnalyticsEvent("btn_feedback");
    // Uses the help desk only if it already exists; otherwise the tap just closes the menu.
    if (const Ref<HelpShiftManager> helpDesk = HelpShiftManager::Existing()) helpDesk->ShowFAQ();
    DestroyCanvas();
}

void MoreView::OnSettingsBtnClick() {
    SendAnalyticsEvent("btn_settings");
    OptionView::Create();
    DestroyCanvas();
}

void MoreView::OnPokedexBtnClick() {
    // The extra value "more" goes along with the event, unlike the other events sent here.
    SendAnalyticsEvent("btn_story", std::string("more"));
    PokedexView::Create();
    DestroyCanvas();
}

void MoreView::OnInviteCode() {
    SendAnalyticsEvent("btn_promocode");
    InviteCodeView::create();
    DestroyCanvas();
}

void MoreView::OnBlackListBtnClick() {
    SendAnalyticsEvent("btn_blacklist");
    BlackListView::Create();
    DestroyCanvas();
}

void MoreView::OnMapMark() {
    SendAnalyticsEvent("btn_favorite");
    MapMarkView::create();
    DestroyCanvas();
}

void MoreView::OnSocialPageBtnClick() {
    SendAnalyticsEvent("btn_facebook");
    Device::OpenUrl(GameConfig::FACEBOOK_URL);
    DestroyCanvas();
}

// Checked on each update, with an exact comparison: an alpha of 0 jumps to 1, while 0.01 is left
// alone. A fade of this group that reaches 0 is therefore undone.
void MoreViewSetAlpha::OnUpdate() {
    const auto group = GetComponent<FadeGroup>();
    if (group && group->Alpha() == 0) group->SetAlpha(1);
}

} // namespace zen
