#pragma once

#include "core/Callback.h"
#include "engine/scene/Component.h"

namespace zen {

class InputField;
class Slider;

/// One whole number, shared by a slider, a number field, and a plus and a minus button (kit.Stepper).
class SliderInputBindUtil : public Component {
public:
    static void Describe(Type<SliderInputBindUtil>& type);

    /// The start value is clamped by the bounds from before the call, and reported to the earlier callback.
    void Init(int nStartValue, int nMaxValue, int nMinValue, const Callback<int>& hSelectValueChangeFunction,
              const Callback<>& hBtnClickFunction = {});
    void SetMaxValue(int nMaxValue);
    void SetMinValue(int nMinValue);

    int SelectValue() const { return m_nSelectValue; }
    /// Clamped; where the bounds cross, the maximum wins.
    void SetSelectValue(int value);

    void OnAddBtnClick() { Step(1); }
    void OnSubBtnClick() { Step(-1); }
    void OnNumSliderChange();
    void OnNumInPutEditEnd();

private:
    void OnDestroy() override;
    void Step(int by);
    void ShowNumber(int value);

    Ref<InputField> NumberInput;
    Ref<Slider> NumberSlider;
    Callback<> m_hBtnClickFunction;
    Callback<int> m_hSelectValueChangeFunction;
    int m_nMaxValue = 0;
    int m_nMinValue = 0;
    int m_nSelectValue = 0;
};

} // namespace zen
