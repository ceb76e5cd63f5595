#pragma once

#include "core/ResourceEnum.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class Image;
class InputField;
class Label;
class Slider;

/// Donating one kind of resource to the alliance on an idle civil ship: how much, by slider or typed, and the
/// alliance points it earns, at a rate that falls in three steps as the week's points grow.
class UnionDonationAlert : public BaseCanvas {
public:
    static void Describe(Type<UnionDonationAlert>& type);
    static constexpr char kTemplate[] = "ui/union/donation/UnionDonationAlert";
    static constexpr int kSlots = 4;

    /// The weekly steps of the points a donation earns: one point per `pam3` of resource up to `M` points of the
    /// week, `pam1` points per `pam3` up to `N`, and `pam2` beyond.
    struct Rates {
        int64_t M = 0;
        int64_t N = 0;
        float pam1 = 0;
        float pam2 = 0;
        int64_t pam3 = 0;
    };
    /// What `amount` earns on top of `week`, the points of the week so far. Nothing when the table gives no rate.
    static int64_t PointsFor(int64_t amount, int64_t week, const Rates& rates);

    static Ref<UnionDonationAlert> Create();
    int64_t GetPointValue() const;
    /// The amount that the field shows, within what may be given: what a donation sends.
    int64_t ShownAmount() const;

    void OnSliderValueChange();
    void OnInputValueChange();
    void OnBtnClick();

    void OnCreate() override;
    void OnStart() override;

private:
    void RefreshView();
    void Donate();
    int64_t Amount() const;
    void SetSliderTo(float amount);

    float TipsLimit = 0.2f;
    Color Color_1 = Color::White();
    Color Color_2 = Color::White();
    Ref<InputField> sendNumInputField;
    Ref<Slider> numSlider;
    Ref<Label> haveNum;
    Ref<Label> IdleShipNum;
    Ref<Button> sendBtn;
    Ref<Image> m_UnionResourceImage;
    Ref<Label> PointValueText;
    int64_t OwnMineralNum = 0;
    int64_t weekHelp = 0;
    Rates m_Rates;
    float m_MinDonationValue = 0;
    ResourceEnum m_Resource = ResourceEnum::None;
    int donIndex = 1;
    List<int> pParamList;
    std::string notenoughStr;
    /// While the view itself moves the slider or writes the amount.
    bool m_Setting = false;
};

} // namespace zen
