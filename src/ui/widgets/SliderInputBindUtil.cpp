/*
 * Binds a text field, a slider and step buttons to one whole number. All inputs end in
 * SetSelectValue, which clamps, corrects the text, and only on a real change calls the listener
 * and moves the slider. The slider's answering change event comes back with the same number and
 * stops there.
 */
#include "ui/widgets/SliderInputBindUtil.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"

namespace zen {

void SliderInputBindUtil::Describe(Type<SliderInputBindUtil>& type) {
    type.Field("NumberInput", &SliderInputBindUtil::NumberInput)
        .Field("NumberSlider", &SliderInputBindUtil::NumberSlider)
        .Handler("OnAddBtnClick", &SliderInputBindUtil::OnAddBtnClick)
        .Handler("OnSubBtnClick", &SliderInputBindUtil::OnSubBtnClick)
        .Handler("OnNumSliderChange", &SliderInputBindUtil::OnNumSliderChange)
        .Handler("OnNumInPutEditEnd", &SliderInputBindUtil::OnNumInPutEditEnd);
}

void SliderInputBindUtil::Init(int nStartValue, int nMaxValue, int nMinValue,
                               const Callback<int>& hSelectValueChangeFunction, const Callback<>& hBtnClickFunction) {
    SetSelectValue(nStartValue);
    SetMaxValue(nMaxValue);
    SetMinValue(nMinValue);
    // Set after the value and limits, so the new listener hears nothing of the changes made above.
    m_hSelectValueChangeFunction = hSelectValueChangeFunction;
    m_hBtnClickFunction = hBtnClickFunction;
}

void SliderInputBindUtil::SetMaxValue(int nMaxValue) {
    m_nMaxValue = nMaxValue;
    NumberSlider->SetMax(static_cast<float>(nMaxValue));
}

void SliderInputBindUtil::SetMinValue(int nMinValue) {
    m_nMinValue = nMinValue;
    NumberSlider->SetMin(static_cast<float>(nMinValue));
}

void SliderInputBindUtil::SetSelectValue(int value) {
    // The maximum is applied last and wins if the limits cross: minimum 1 and maximum 0 give 0.
    value = std::min(std::max(value, m_nMinValue), m_nMaxValue);
    // Written even when the number stays the same: with 50 selected as the maximum, a typed 80
    // must turn back into 50.
    ShowNumber(value);
    if (std::exchange(m_nSelectValue, value) == value) return;

    m_hSelectValueChangeFunction.CallIfSet(value);
    // The listener may have selected another number meanwhile, so the member is shown here, not
    // the local value.
    NumberSlider->SetValue(static_cast<float>(m_nSelectValue));
    ShowNumber(m_nSelectValue);
}

void SliderInputBindUtil::ShowNumber(int value) { NumberInput->SetText(std::to_string(value)); }

void SliderInputBindUtil::Step(int by) {
    m_hBtnClickFunction.CallIfSet();
    // The sum stops at the limits of int instead of overflowing, and is then clamped to the range.
    SetSelectValue(SaturatingAdd(m_nSelectValue, by));
}

void SliderInputBindUtil::OnNumSliderChange() { SetSelectValue(ToInt(NumberSlider->GetValue())); }

// Text that is no number counts as 0, which a minimum of 1 raises to 1.
void SliderInputBindUtil::OnNumInPutEditEnd() { SetSelectValue(ToInt(ParseDouble(NumberInput->Text()).value_or(0))); }

void SliderInputBindUtil::OnDestroy() {
    // A change that still comes in after this finds no callback to call.
    m_hSelectValueChangeFunction = nullptr;
    m_hBtnClickFunction = nullptr;
}

} // namespace zen
