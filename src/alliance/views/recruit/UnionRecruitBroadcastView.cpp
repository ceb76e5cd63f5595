/*
 * Three popups for alliance recruiting. The first takes a range of levels and a range of strength,
 * tidies the fields whenever an edit ends so that a maximum does not fall below its minimum, and
 * sends the broadcast with what the fields then hold. The second edits the recruit message and
 * hands it to its opener through a callback. The third shows a broadcast to a player: it starts
 * out transparent, loads the alliance's summary, then fades and slides in, and from there the
 * player can look at the alliance or ask to join it.
 */
#include "alliance/views/recruit/UnionRecruitBroadcastView.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/model/UnionRecruitService.h"
#include "alliance/views/UnionRecruitView.h"
#include "alliance/views/UnionTexts.h"
#include "alliance/views/emblem/UnionIcon.h"
#include "alliance/views/info/PlayerUnionInfoView.h"
#include "base/Strings.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "engine/anim/Tween.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "items/quickbuy/CashButton.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "social/model/SimpleInfoManager.h"
#include "ui/block/ButtonLoading.h"
#include "ui/view/Alert.h"
#include "ui/widgets/UISlideUtil.h"

namespace zen {
namespace {

// The level limits are left to the callers. The bounds here are those of a 32-bit int, so the cast
// loses nothing.
int ParseLevel(const std::string& text, int fallback) {
    return static_cast<int>(UnionTexts::TypedNumber(text, INT32_MIN, INT32_MAX, fallback));
}

/// Strength as typed, a whole number within the range.
int64_t ParseStrength(const std::string& text, int64_t low, int64_t fallback) {
    // The lower bound is a parameter because a maximum field is bounded by the current minimum and
    // not by S_MIN.
    return UnionTexts::TypedNumber(text, low, UnionRecruitBroadcastView::S_MAX, fallback);
}

/// A recruit message is a text key until the player writes one of their own.
std::string Readable(const std::string& message) {
    return message.find("com@") != std::string::npos ? LM::GetText(message) : message;
}

} // namespace

void UnionRecruitBroadcastView::Describe(Type<UnionRecruitBroadcastView>& type) {
    type.Field("m_pLevelMinInputField", &UnionRecruitBroadcastView::m_pLevelMinInputField)
        .Field("m_pLevelMaxInputField", &UnionRecruitBroadcastView::m_pLevelMaxInputField)
        .Field("m_pStrengthMinInputField", &UnionRecruitBroadcastView::m_pStrengthMinInputField)
        .Field("m_pStrengthMaxInputField", &UnionRecruitBroadcastView::m_pStrengthMaxInputField)
        .Field("m_pRecruitButton", &UnionRecruitBroadcastView::m_pRecruitButton)
        .Field("m_pRecruitCashButton", &UnionRecruitBroadcastView::m_pRecruitCashButton)
        .Handler("OnLevelMinEndEdit", &UnionRecruitBroadcastView::OnLevelMinEndEdit)
        .Handler("OnLevelMaxEndEdit", &UnionRecruitBroadcastView::OnLevelMaxEndEdit)
        .Handler("OnStrengthMinEndEdit", &UnionRecruitBroadcastView::OnStrengthMinEndEdit)
        .Handler("OnStrengthMaxEndEdit", &UnionRecruitBroadcastView::OnStrengthMaxEndEdit);
}

Ref<UnionRecruitBroadcastView> UnionRecruitBroadcastView::Create() {
    return Instantiate<UnionRecruitBroadcastView>(kTemplate);
}

void UnionRecruitBroadcastView::OnStart() {
    BaseCanvas::OnStart();
    m_pRecruitCashButton->SetValue(ParamConfProxy::GetInstance()->GetParam<int>("alliance_employ_gec"));
    // OnSendBtnClick is not among the handlers registered in Describe, so the click is connected
    // here.
    m_pRecruitCashButton->onClick().Add({this, &UnionRecruitBroadcastView::OnSendBtnClick});
}

void UnionRecruitBroadcastView::OnLevelMinEndEdit(const std::string& text) {
    const int low = std::clamp(ParseLevel(text, L_MIN), L_MIN, L_MAX);
    m_pLevelMinInputField->SetText(std::to_string(low));
    // A raised minimum pushes the maximum up: with a maximum of 2, typing 4 leaves 4 and 4, and
    // typing 9 leaves 6 and 6. The clamp needs low to be at most L_MAX, which the first line of
    // this method ensures.
    const int high = std::clamp(ParseLevel(m_pLevelMaxInputField->Text(), L_MIN), low, L_MAX);
    m_pLevelMaxInputField->SetText(std::to_string(high));
}

void UnionRecruitBroadcastView::OnLevelMaxEndEdit(const std::string& text) {
    const int low = ParseLevel(m_pLevelMinInputField->Text(), L_MIN);
    // An edit of the maximum leaves the minimum alone and gives way to it: with a minimum of 3,
    // typing 2 becomes 3 and typing 9 becomes 6. The clamp relies on a minimum field that
    // OnLevelMinEndEdit has already brought within the limits.
    m_pLevelMaxInputField->SetText(std::to_string(std::clamp(ParseLevel(text, L_MIN), low, L_MAX)));
}

void UnionRecruitBroadcastView::OnStrengthMinEndEdit(const std::string& text) {
    const int64_t low = ParseStrength(text, S_MIN, S_MIN);
    m_pStrengthMinInputField->SetText(std::to_string(low));
    // The new minimum serves as both lower bound and fallback, so a smaller maximum and an
    // unreadable one end alike: with 200 in the maximum field, a minimum of 500 makes both 500.
    const int64_t high = ParseStrength(m_pStrengthMaxInputField->Text(), low, low);
    m_pStrengthMaxInputField->SetText(std::to_string(high));
}

void UnionRecruitBroadcastView::OnStrengthMaxEndEdit(const std::string& text) {
    const int64_t low = ParseStrength(m_pStrengthMinInputField->Text(), S_MIN, S_MIN);
    // As with levels, the minimum stays put and the typed maximum is raised to it where needed.
    m_pStrengthMaxInputField->SetText(std::to_string(ParseStrength(text, low, low)));
}

void UnionRecruitBroadcastView::OnSendBtnClick() {
    const int levelMin = ParseLevel(m_pLevelMinInputField->Text(), L_MIN);
    // A maximum that cannot be read falls back to the top of the range here, while the end-edit
    // handlers fall back to the bottom. Fields left blank thus send levels 1 to 6 and strength 0
    // to 900,000,000.
    const int levelMax = ParseLevel(m_pLevelMaxInputField->Text(), L_MAX);
    // The lower bound of zero matters for the cast: a negative number would wrap to a huge
    // unsigned one.
    const auto strengthMin = static_cast<uint64_t>(ParseStrength(m_pStrengthMinInputField->Text(), S_MIN, S_MIN));
    const auto strengthMax = static_cast<uint64_t>(ParseStrength(m_pStrengthMaxInputField->Text(), S_MIN, S_MAX));
    // The event is skipped when there is no analytics manager; the broadcast does not depend on
    // it.
    if (const auto analytics = AnalyticsManager::Existing())
        analytics->CustomEvent("btn_alliance_recruitment_mass", levelMin, levelMax, strengthMin, strengthMax);
    const uint32_t trans = UnionRecruitService::GetInstance()->Recruit(levelMin, levelMax, strengthMin, strengthMax);
    // The view stays open while the transaction runs and closes from the callback.
    ButtonLoading::Show(trans, m_pRecruitButton, {this, [this] { DestroyCanvas(); }});
}

void UnionRecruitMessageView::Describe(Type<UnionRecruitMessageView>& type) {
    type.Field("m_InputField", &UnionRecruitMessageView::m_InputField)
        .Field("m_Button", &UnionRecruitMessageView::m_Button)
        .Handler("OnValueChanged", &UnionRecruitMessageView::OnValueChanged)
        .Handler("OnButtonClick", &UnionRecruitMessageView::OnButtonClick);
}

Ref<UnionRecruitMessageView> UnionRecruitMessageView::Create(Delegate<void(const std::string&)> hCallBack) {
    const Ref<UnionRecruitMessageView> view = Instantiate<UnionRecruitMessageView>(kTemplate);
    view->m_CallBack = std::move(hCallBack);
    return view;
}

void UnionRecruitMessageView::OnStart() {
    BaseCanvas::OnStart();
    // With no message stored yet, the default one, a text key, is taken and made readable for the
    // box.
    m_Message = UnionRecruitView::RecruitMessage().empty() ? UnionRecruitView::kDefaultMessage
                                                           : UnionRecruitView::RecruitMessage();
    m_InputField->SetText(Readable(m_Message));
    // Brings m_Message and the button in line with the box at once. From here on m_Message holds
    // the text shown, not the key.
    OnValueChanged();
}

void UnionRecruitMessageView::OnValueChanged() {
    m_Message = m_InputField->Text();
    // Text made of blanks alone counts as empty. The untrimmed text is kept while typing, and
    // trimming waits for the button.
    m_Button->SetInteractable(!Trim(m_Message).empty());
}

void UnionRecruitMessageView::OnButtonClick() {
    // The callback is taken out of the member first, so a further click before the canvas is gone
    // finds none and the opener is told once.
    const Delegate<void(const std::string&)> callBack = std::exchange(m_CallBack, nullptr);
    // The box takes several lines, so Enter at the end leaves a newline behind; lines inside stay.
    callBack.CallIfSet(Trim(m_Message));
    DestroyCanvas();
}

void UnionRecruitHintView::Describe(Type<UnionRecruitHintView>& type) {
    type.Field("m_pUISlideUtil", &UnionRecruitHintView::m_pUISlideUtil)
        .Field("m_pUnionIcon", &UnionRecruitHintView::m_pUnionIcon)
        .Field("m_pNameText", &UnionRecruitHintView::m_pNameText)
        .Field("m_pTitleText", &UnionRecruitHintView::m_pTitleText)
        .Field("m_pDescText", &UnionRecruitHintView::m_pDescText)
        .Handler("OnViewBtnClick", &UnionRecruitHintView::OnViewBtnClick)
        .Handler("OnJoinBtnClick", &UnionRecruitHintView::OnJoinBtnClick);
}

Ref<UnionRecruitHintView> UnionRecruitHintView::Create(int nUnionID, std::string strMessage) {
    const Ref<UnionRecruitHintView> view = Instantiate<UnionRecruitHintView>(kTemplate);
    view->m_nUnionID = nUnionID;
    view->m_strMessage = std::move(strMessage);
    return view;
}

void UnionRecruitHintView::OnStart() {
    BaseCanvas::OnStart();
    // Transparent until OnSummary has something to show. If no summary comes, the hint stays
    // unseen.
    if (canvasGroup()) canvasGroup()->SetAlpha(0);
    SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(m_nUnionID, {this, &UnionRecruitHintView::OnSummary});
}

void UnionRecruitHintView::OnDestroy() {
    // Set before the base class tears down: the summary may still be on its way, and OnSummary
    // checks this before it touches a label.
    m_bDestroyed = true;
    BaseCanvas::OnDestroy();
}

void UnionRecruitHintView::OnSummary(const Ptr<UnionSimpleInfo>& info) {
    if (m_bDestroyed || !info) return;
    m_pUnionIcon->SetUnionIconInfo(info->union_icon_info);
    m_pNameText->SetText(info->union_nick);
    // Built in two steps: the short and the full name are first joined by their own text, and the
    // result is put into the title.
    m_pTitleText->SetText(
        LM::GetText("com@UnionRecruitHintTitle", LM::GetText(LM::comNameLable, info->union_nick, info->union_name)));
    m_pDescText->SetText(Readable(m_strMessage));
    // Starts after the icon and the texts are filled in, so that the hint does not fade in half
    // empty.
    if (canvasGroup()) Tween::Fade(canvasGroup(), 1, kFadeTime);
    m_pUISlideUtil->Show();
}

void UnionRecruitHintView::OnViewBtnClick() { PlayerUnionInfoView::Create()->InitView(m_nUnionID, GetNode()); }

void UnionRecruitHintView::OnJoinBtnClick() {
    // Popups are cleared first, so that the alert below is not swept away with them.
    New<DestroyAllPopupViewsCommand>()->Excute();
    // Checked at the click and not when the hint appears, as the player may have joined an
    // alliance in between.
    if (!LoginService::GetInstance()->HasUnion()) {
        UnionCreateAndJoinService::GetInstance()->ReqJoinUnion(m_nUnionID);
    } else {
        Alert::Show(nullptr, LM::GetText("UnionRecruit@HasUnionAlert"));
    }
}

} // namespace zen
