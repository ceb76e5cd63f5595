#include "alliance/views/recruit/UnionRecruitBroadcastView.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/model/UnionRecruitService.h"
#include "alliance/views/UnionRecruitView.h"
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

std::string WithoutCommas(std::string text) {
    std::erase(text, ',');
    return text;
}

int ParseLevel(const std::string& text, int fallback) {
    return text.empty() ? fallback : ParseInt(WithoutCommas(text)).value_or(fallback);
}

/// Strength goes through a 32-bit float, as the fields show it.
float ParseStrength(const std::string& text, float fallback) {
    if (text.empty()) return fallback;
    const std::optional<uint64_t> value = ParseULong(WithoutCommas(text));
    return value ? static_cast<float>(*value) : fallback;
}

std::string StrengthText(float value) { return fmt::format("{:.0f}", value); }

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
    m_pRecruitCashButton->onClick().Add({this, &UnionRecruitBroadcastView::OnSendBtnClick});
}

void UnionRecruitBroadcastView::OnLevelMinEndEdit(const std::string& text) {
    const int low = std::clamp(ParseLevel(text, L_MIN), L_MIN, L_MAX);
    m_pLevelMinInputField->SetText(std::to_string(low));
    const int high = std::clamp(ParseLevel(m_pLevelMaxInputField->Text(), L_MIN), low, L_MAX);
    m_pLevelMaxInputField->SetText(std::to_string(high));
}

void UnionRecruitBroadcastView::OnLevelMaxEndEdit(const std::string& text) {
    const int low = ParseLevel(m_pLevelMinInputField->Text(), L_MIN);
    m_pLevelMaxInputField->SetText(std::to_string(std::clamp(ParseLevel(text, L_MIN), low, L_MAX)));
}

void UnionRecruitBroadcastView::OnStrengthMinEndEdit(const std::string& text) {
    constexpr auto kLow = static_cast<float>(S_MIN);
    constexpr auto kHigh = static_cast<float>(S_MAX);
    const float low = std::clamp(ParseStrength(text, kLow), kLow, kHigh);
    m_pStrengthMinInputField->SetText(StrengthText(low));
    const float high = std::clamp(ParseStrength(m_pStrengthMaxInputField->Text(), kLow), low, kHigh);
    m_pStrengthMaxInputField->SetText(StrengthText(high));
}

void UnionRecruitBroadcastView::OnStrengthMaxEndEdit(const std::string& text) {
    constexpr auto kLow = static_cast<float>(S_MIN);
    constexpr auto kHigh = static_cast<float>(S_MAX);
    const float low = ParseStrength(m_pStrengthMinInputField->Text(), kLow);
    m_pStrengthMaxInputField->SetText(StrengthText(std::clamp(ParseStrength(text, kLow), low, kHigh)));
}

void UnionRecruitBroadcastView::OnSendBtnClick() {
    const int levelMin = ParseLevel(m_pLevelMinInputField->Text(), L_MIN);
    const int levelMax = ParseLevel(m_pLevelMaxInputField->Text(), L_MAX);
    const auto strength = [](const Ref<InputField>& field, uint64_t fallback) {
        return ParseULong(WithoutCommas(field->Text())).value_or(fallback);
    };
    const uint64_t strengthMin = strength(m_pStrengthMinInputField, S_MIN);
    const uint64_t strengthMax = strength(m_pStrengthMaxInputField, S_MAX);
    if (const auto analytics = AnalyticsManager::Existing())
        analytics->CustomEvent("btn_alliance_recruitment_mass", levelMin, levelMax, strengthMin, strengthMax);
    const uint32_t trans = UnionRecruitService::GetInstance()->Recruit(levelMin, levelMax, strengthMin, strengthMax);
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
    m_Message = UnionRecruitView::RecruitMessage().empty() ? UnionRecruitView::kDefaultMessage
                                                           : UnionRecruitView::RecruitMessage();
    m_InputField->SetText(Readable(m_Message));
    OnValueChanged();
}

void UnionRecruitMessageView::OnValueChanged() {
    m_Message = m_InputField->Text();
    m_Button->SetInteractable(!Trim(m_Message).empty());
}

void UnionRecruitMessageView::OnButtonClick() {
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
    if (canvasGroup()) canvasGroup()->SetAlpha(0);
    SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(m_nUnionID, {this, &UnionRecruitHintView::OnSummary});
}

void UnionRecruitHintView::OnDestroy() {
    m_bDestroyed = true;
    BaseCanvas::OnDestroy();
}

void UnionRecruitHintView::OnSummary(const Ptr<UnionSimpleInfo>& info) {
    if (m_bDestroyed || !info) return;
    m_pUnionIcon->SetUnionIconInfo(info->union_icon_info);
    m_pNameText->SetText(info->union_nick);
    m_pTitleText->SetText(
        LM::GetText("com@UnionRecruitHintTitle", LM::GetText(LM::comNameLable, info->union_nick, info->union_name)));
    m_pDescText->SetText(Readable(m_strMessage));
    if (canvasGroup()) Tween::Fade(canvasGroup(), 1, kFadeTime);
    if (m_pUISlideUtil) m_pUISlideUtil->Show();
}

void UnionRecruitHintView::OnViewBtnClick() { PlayerUnionInfoView::Create()->InitView(m_nUnionID, GetNode()); }

void UnionRecruitHintView::OnJoinBtnClick() {
    New<DestroyAllPopupViewsCommand>()->Excute();
    if (!LoginService::GetInstance()->HasUnion()) {
        UnionCreateAndJoinService::GetInstance()->ReqJoinUnion(m_nUnionID);
    } else {
        Alert::Show(nullptr, LM::GetText("UnionRecruit@HasUnionAlert"));
    }
}

} // namespace zen
