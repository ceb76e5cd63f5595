#pragma once

#include "engine/scene/Component.h"

namespace zen {

class FadeGroup;
class Label;

/// A count on an icon (kit.Badge). It is invisible at 0, stops at 99, and follows a change by a moment.
class NumPanel : public Component {
public:
    static void Describe(Type<NumPanel>& type);

    int64_t Value() const { return m_Value; }
    void SetValue(int64_t value);
    const Ref<Label>& Text() const { return m_NumText; }

    void OnCreate() override;
    void OnEnable() override { SetValue(m_Value); }

private:
    void OnSetValue();

    bool m_ShortFormat = false;
    Ref<FadeGroup> m_CanvasGroup;
    Ref<Label> m_NumText;
    int64_t m_Value = 0;
};

} // namespace zen
