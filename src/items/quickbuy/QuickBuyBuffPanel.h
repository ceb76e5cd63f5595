#pragma once

#include "engine/scene/Component.h"
#include "protocol/Records.h"

namespace zen {

class BuffAdvancedVO;
class Label;

/// Shows, inside a speed-up window, the boost that is running for the kind of job at hand, and how long it lasts.
class QuickBuyBuffPanel : public Component {
public:
    static void Describe(Type<QuickBuyBuffPanel>& type);

    /// The boost that speeds up jobs of that type, or 0.
    static int GetBuffID(ProgressType type);

    void OnStart() override;

private:
    void Tick();
    void Hide();

    Ref<Label> m_NameText;
    Ref<Label> m_TimeText;
    Ptr<BuffAdvancedVO> m_BuffAdvancedVO;
};

} // namespace zen
