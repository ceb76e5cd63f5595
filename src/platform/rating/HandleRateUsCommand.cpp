/*
 * Decides whether to ask for a rating, shows the platform's prompt and sends the choice to
 * analytics and the login service. On the desktop the prompt is RateUsView, where a button press
 * and the destruction of the view lead to the same callback. Whichever comes first takes the
 * callback out of the view, so one dialog gives one answer.
 */
#include "platform/rating/HandleRateUsCommand.h"

#include "core/DeviceInfo.h"
#include "core/LM.h"
#include "core/Singletons.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "login/LoginService.h"
#include "platform/PlatformConfig.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/links/LinkOpener.h"

namespace zen {
namespace {

// Indexed by RateResult: the order must match the enum, and a new result needs a name here.
constexpr std::array kResultNames = {"RATED", "REMIND", "DECLINED", "CLOSED"};

} // namespace

void DesktopRatePrompt::Show(const RatePromptForm& form, const Delegate<void(RateResult)>& onResult) {
    RateUsView::Create(form, onResult);
}

void HandleRateUsCommand::Excute(const Value&) {
    const Ptr<LoginService> login = LoginService::Existing();
    // Only status 0 is asked. OnResult stores 1 or -1 for a settled answer, and either one ends
    // the command here.
    if (!login || !login->IsLogined() || login->BaseInfo()->rate_status != 0) return;
    const Ref<PlatformConfig> config = PlatformConfig::GetInstance();
    const RatePromptForm form{
        .title = LM::GetText("com@giveReviewTitile"),
        .message = LM::GetText("com@giveReview"),
        .rateLabel = LM::GetText("com@giveYes"),
        .declineLabel = LM::GetText("com@giveNo"),
        .laterLabel = LM::GetText("com@giveLater"),
        .iosStoreUrl = config->AppleStoreURL(),
        .androidStoreUrl = config->GoogleStoreURL(),
    };
    RatePrompt::Current().Show(form, {this, &HandleRateUsCommand::OnResult});
}

void HandleRateUsCommand::OnResult(RateResult result) {
    if (const Ref<AnalyticsManager> analytics = AnalyticsManager::Existing()) {
        analytics->CustomEvent("review_prompt", kResultNames[static_cast<size_t>(result)]);
    }
    // REMIND sends 0, the value that lets Excute ask again. CLOSED is treated like DECLINED: both
    // send -1.
    const int status = result == RateResult::RATED ? 1 : result == RateResult::REMIND ? 0 : -1;
    LoginService::GetInstance()->ReqChangeRateStatus(status);
}

void RateUsView::Describe(Type<RateUsView>& type) {
    type.Field("m_TitleText", &RateUsView::m_TitleText)
        .Field("m_MessageText", &RateUsView::m_MessageText)
        .Field("m_RateText", &RateUsView::m_RateText)
        .Field("m_DeclineText", &RateUsView::m_DeclineText)
        .Field("m_LaterText", &RateUsView::m_LaterText)
        .Handler("OnRateClick", &RateUsView::OnRateClick)
        .Handler("OnLaterClick", &RateUsView::OnLaterClick)
        .Handler("OnDeclineClick", &RateUsView::OnDeclineClick)
        .Handler("OnCloseClick", &RateUsView::OnCloseClick);
}

Ref<RateUsView> RateUsView::Create(const RatePromptForm& form, const Delegate<void(RateResult)>& onResult) {
    const Ref<RateUsView> view = Instantiate<RateUsView>("ui/rating/RateUsView");
    // Form and callback are stored after Instantiate, so OnStart, which copies the texts into the
    // labels, has to run later than this.
    view->m_Form = form;
    view->m_OnResult = onResult;
    return view;
}

void RateUsView::OnStart() {
    BaseCanvas::OnStart();
    m_TitleText->SetText(m_Form.title);
    m_MessageText->SetText(m_Form.message);
    m_RateText->SetText(m_Form.rateLabel);
    m_DeclineText->SetText(m_Form.declineLabel);
    m_LaterText->SetText(m_Form.laterLabel);
}

void RateUsView::Answer(RateResult result) {
    // The member is emptied before the canvas goes. Otherwise OnDestroy would still find the
    // callback and report CLOSED on top of, say, RATED.
    const Delegate<void(RateResult)> onResult = std::exchange(m_OnResult, nullptr);
    if (result == RateResult::RATED) {
        const bool isIos = DeviceInfo::Platform() == RuntimePlatform::IPhonePlayer;
        const std::string page = isIos ? m_Form.iosStoreUrl : m_Form.androidStoreUrl;
        // Every platform but the iPhone takes the Android address; StoreURL steps in only when the
        // chosen address is empty.
        LinkOpener::Open(page.empty() ? PlatformConfig::GetInstance()->StoreURL() : page);
    }
    DestroyCanvas();
    // The callback is a local by now, so it can be called after the view has been told to go.
    onResult.CallIfSet(result);
}

void RateUsView::OnDestroy() {
    // The back key or any other way out counts as closing without a choice.
    if (const Delegate<void(RateResult)> onResult = std::exchange(m_OnResult, nullptr)) onResult(RateResult::CLOSED);
    BaseCanvas::OnDestroy();
}

} // namespace zen
