/*
 * Lets the player choose an amount and sends it with an idle civil ship. OnCreate reads the
 * resource, its limits, the rates and the week's points; RefreshView then fills the controls after
 * a short delay. Slider and input field each update the other under the m_Setting guard, and the
 * points shown are worked out from the slider. The amount sent comes from the field instead, and
 * Donate checks stock and ships again just before the request. The view closes when the service
 * reports the donation's answer.
 */
#include "alliance/views/donation/UnionDonationAlert.h"

#include "alliance/model/UnionDonationService.h"
#include "base/Strings.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/ResourceUtil.h"
#include "core/TResources.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "fleet/model/FleetManageService.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "ui/block/ButtonLoading.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

// One resource that can be given: its place in the list of amounts that Donate sends, and the text
// key shown when too little is held.
struct Donatable {
    ResourceEnum resource;
    int slot;
    const char* notEnough;
};
constexpr Donatable kDonatable[] = {
    {ResourceEnum::Mineral, 1, "com@MineralNotEnough"},
    {ResourceEnum::Crystal, 2, "com@CrystalNotEnough"},
    {ResourceEnum::Alloy, 3, "com@AlloyNotEnough"},
};

int IdleShips() { return FleetManageService::GetInstance()->getIdleCivilShipNumInMotherPort(); }

} // namespace

// Splits the donation over the weekly steps and adds up the points of each part. Take M 100, N
// 200, pam1 0.5, pam2 0.25 and pam3 10, with W 50 and X 3000. The first 500 of resource earn 50
// points up to M, the next 2000 earn 100 up to N, and the last 500 earn 12.5, so 162.5 is cut to
// 162.
int64_t UnionDonationAlert::PointsFor(int64_t X, int64_t W, const Rates& rates) {
    const int64_t M = rates.M;
    const int64_t N = rates.N;
    const int64_t R = rates.pam3;
    const float r2 = rates.pam1;
    const float r3 = rates.pam2;
    // Every branch divides by R, so a missing or zero rate has to end here.
    if (R <= 0) return 0;
    // The resource that is left beyond the second step, turned into third-step points.
    const auto beyond = [&](float resource, int64_t stepped) {
        // Without a second-step rate the resource used up by that step can't be worked out, and
        // the division below would be by zero.
        if (r2 <= 0) return 0.0f;
        return r3 * ((resource - static_cast<float>(R * stepped) / r2) / static_cast<float>(R));
    };
    float points = 0;
    // The week is already past the second step, so all of the donation earns the lowest rate. X /
    // R is a whole division: a remainder smaller than R earns nothing here.
    if (W >= N) {
        points = r3 * static_cast<float>(X / R);
    } else if (W > M) {
        // With the numbers above and W 150, an X of 800 gives B 40 and stays within N. An X of
        // 2000 gives B 100, which would pass N, so 50 points fill the step and the remaining 1000
        // of resource earn 25 more.
        const float B = r2 * static_cast<float>(X / R);
        points = static_cast<float>(W) + B <= static_cast<float>(N)
                     ? B
                     : static_cast<float>(N - W) + beyond(static_cast<float>(X), N - W);
    } else {
        const int64_t Q = X / R;
        // With W 50 and X 400, Q is 40 and the total of 90 stays within M, so each full R earns
        // one point.
        if (W + Q <= M) return Q;
        // The resource left once the first step is filled; the later steps are measured from this
        // and not from X.
        const int64_t D = X - R * (M - W);
        const float B = r2 * static_cast<float>(D / R);
        points = B < static_cast<float>(N - M) ? static_cast<float>(M - W) + B
                                               : static_cast<float>(N - W) + beyond(static_cast<float>(D), N - M);
    }
    return static_cast<int64_t>(points);
}

void UnionDonationAlert::Describe(Type<UnionDonationAlert>& type) {
    type.Field("TipsLimit", &UnionDonationAlert::TipsLimit)
        .Field("Color_1", &UnionDonationAlert::Color_1)
        .Field("Color_2", &UnionDonationAlert::Color_2)
        .Handler("OnSliderValueChange", &UnionDonationAlert::OnSliderValueChange)
        .Handler("OnInputValueChange", &UnionDonationAlert::OnInputValueChange)
        .Handler("OnBtnClick", &UnionDonationAlert::OnBtnClick);
}

Ref<UnionDonationAlert> UnionDonationAlert::Create() { return Instantiate<UnionDonationAlert>(kTemplate); }

void UnionDonationAlert::OnCreate() {
    BaseCanvas::OnCreate();
    const auto find = [this]<class T>(Ref<T>& field, const char* path) {
        if (const Ref<Node> node = GetNode()->Find(path)) field = node->GetComponent<T>();
    };
    find(sendNumInputField, "Panel/Panel/Panel/InputField");
    find(numSlider, "Panel/Panel/Panel/Slider");
    find(haveNum, "Panel/Panel/Panel/Text_have");
    find(IdleShipNum, "Panel/Panel/Text_2");
    find(sendBtn, "Panel/Panel/Button_OK");
    find(m_UnionResourceImage, "Panel/Panel/Panel/icon");
    find(PointValueText, "Panel/Panel/Panel/PointText");

    const auto params = ParamConfProxy::GetInstance();
    // A piece that is no number becomes 0 instead of being skipped, so the later pieces keep their
    // positions. Entry 1 is the resource and entry 2 the smallest donation.
    for (const std::string& item : Split(params->GetParam("union_donate_resource"), '_'))
        pParamList.Add(ParseInt(item).value_or(0));
    m_Resource = static_cast<ResourceEnum>(pParamList.GetOr(1));
    m_MinDonationValue = static_cast<float>(pParamList.GetOr(2));
    TResources::LoadSprite(m_UnionResourceImage, ResourceUtil::GetResourceFlatIconStr(m_Resource), "png");
    // The full length of the slider stands for this number, whichever resource is donated and not
    // just for mineral.
    OwnMineralNum = std::min(ResourceUtil::GetValue(m_Resource), params->GetParam<int64_t>("union_donate_ limit"));
    for (const Donatable& kind : kDonatable) {
        if (kind.resource != m_Resource) continue;
        donIndex = kind.slot;
        notenoughStr = LM::GetText(kind.notEnough);
    }
    const Ptr<DBUnionUserData>& own = LoginService::GetInstance()->Home()->union_user_info;
    weekHelp = own ? static_cast<int64_t>(own->week_union_help_) : 0;
    // The second and third rates are percentages in the table: 50 becomes 0.5 points for each pam3
    // of resource.
    m_Rates = {.M = params->GetParam<int64_t>("rank1_resdonate_limit"),
               .N = params->GetParam<int64_t>("rank2_resdonate_limit"),
               .pam1 = params->GetParam<float>("rank2_resdonate_rate") / 100,
               .pam2 = params->GetParam<float>("rank3_resdonate_rate") / 100,
               .pam3 = params->GetParam<int64_t>("res_to_union_point")};
    UnionDonationService::Started()->Listen(UnionDonationService::RSP_UNION_SOURCE_HELP,
                                            {this, [this] { DestroyCanvas(); }});
}

void UnionDonationAlert::OnStart() {
    BaseCanvas::OnStart();
    Reschedule(SHOW_VIEW_DELAY, &UnionDonationAlert::RefreshView);
}

void UnionDonationAlert::RefreshView() {
    // Writing the field and moving the slider can call the change handlers, which return at once
    // while this is set.
    m_Setting = true;
    sendNumInputField->SetText(std::to_string(static_cast<int64_t>(m_MinDonationValue)));
    haveNum->SetText(LM::GetFormat(OwnMineralNum));
    const int idle = IdleShips();
    IdleShipNum->SetText(LM::GetText("com@UnionResEndowmentIdleShip", idle));
    sendBtn->SetInteractable(idle > 0);
    SetSliderTo(m_MinDonationValue);
    m_Setting = false;
    // The second colour tells that the first step is used up; a week of exactly M points still has
    // the first colour.
    PointValueText->SetColor(weekHelp > m_Rates.M ? Color_2 : Color_1);
    PointValueText->SetText(LM::GetFormat(GetPointValue()));
}

// An amount of 500 out of 2000 puts the slider at 0.25. With nothing to give the share is 1, which
// avoids a division by zero, and a larger amount stops at the end.
void UnionDonationAlert::SetSliderTo(float amount) {
    const float share = OwnMineralNum > 0 ? amount / static_cast<float>(OwnMineralNum) : 1.0f;
    numSlider->SetValue(std::min(1.0f, share));
}

int64_t UnionDonationAlert::Amount() const {
    return static_cast<int64_t>(static_cast<float>(OwnMineralNum) * numSlider->GetValue());
}

int64_t UnionDonationAlert::GetPointValue() const { return PointsFor(Amount(), weekHelp, m_Rates); }

void UnionDonationAlert::OnSliderValueChange() {
    if (m_Setting) return;
    m_Setting = true;
    int64_t amount = Amount();
    if (static_cast<float>(amount) < m_MinDonationValue) {
        SetSliderTo(m_MinDonationValue);
        // Uses the minimum itself and doesn't read it back from the slider, where float rounding
        // could leave it one short.
        amount = static_cast<int64_t>(m_MinDonationValue);
    }
    sendNumInputField->SetText(std::to_string(amount));
    PointValueText->SetText(LM::GetFormat(GetPointValue()));
    m_Setting = false;
}

void UnionDonationAlert::OnInputValueChange() {
    if (m_Setting) return;
    m_Setting = true;
    // Text that is no number counts as the minimum for the slider but stays in the field; a number
    // below the minimum is overwritten.
    float typed = ParseFloat(Trim(sendNumInputField->Text())).value_or(m_MinDonationValue);
    if (typed < m_MinDonationValue) {
        typed = m_MinDonationValue;
        sendNumInputField->SetText(std::to_string(static_cast<int64_t>(typed)));
    }
    SetSliderTo(typed);
    PointValueText->SetText(LM::GetFormat(GetPointValue()));
    m_Setting = false;
}

void UnionDonationAlert::OnBtnClick() {
    // A share of TipsLimit or more needs a confirmation first: at 0.2 the alert names 20 and
    // Donate runs from its callback.
    if (numSlider->GetValue() < TipsLimit) return Donate();
    Alert::Show(LM::GetText("com@juanxianTips", static_cast<int>(TipsLimit * 100)),
                {this, [this](const Value&) { Donate(); }}, {}, {}, LM::GetText("com@yes"), LM::GetText("com@Cancel"));
}

int64_t UnionDonationAlert::ShownAmount() const {
    // The whole number in the field is what the player agreed to; the slider's share of it, in floats, may differ.
    const int64_t typed = ParseLong(Trim(sendNumInputField->Text())).value_or(Amount());
    return std::clamp<int64_t>(typed, static_cast<int64_t>(m_MinDonationValue), std::max<int64_t>(OwnMineralNum, 0));
}

void UnionDonationAlert::Donate() {
    // Stock and ships are read afresh, as both may have changed while the view or the confirmation
    // was open. With enough stock but no idle ship, nothing is sent and no alert appears.
    const int64_t held = ResourceUtil::GetValue(m_Resource);
    const int64_t wanted = ShownAmount();
    if (held >= wanted && IdleShips() > 0) {
        const int64_t amount = wanted;
        if (const auto analytics = AnalyticsManager::Existing())
            analytics->CustomEvent("alliance_donate", LM::GetFormat(amount));
        // One place per slot, all zero but the chosen one: 500 of crystal is sent as 0, 0, 500, 0.
        List<int64_t> amounts = {0, 0, 0, 0};
        amounts[donIndex] = amount;
        const uint32_t trans = UnionDonationService::Started()->ReqUnionSourceHelp(
            FleetManageService::GetInstance()->getAIdleCivilShipInstIDInMotherPort(), amounts);
        ButtonLoading::Show(trans, sendBtn);
    } else if (held < wanted) {
        Alert::Show(nullptr, notenoughStr);
    }
}

} // namespace zen
