#pragma once

#include "base/Multicast.h"
#include "engine/scene/Component.h"

namespace zen {

/// Toggles as the bits of one number: the toggle at child position i is bit i, and binds `OnSelectChange`.
class SimpleMultiSelect : public Component {
public:
    static void Describe(Type<SimpleMultiSelect>& type);

    int Data() const { return m_nData; }
    /// Shows in the next update.
    void SetData(int bits);
    void OnSelectChange();

    /// With the bits, a moment after a change.
    Multicast<void(int)> OnToggleChangeEvent;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void SendMsg() { OnToggleChangeEvent(m_nData); }

    List<bool> m_DefaultSelectedStatus{true, true, true, true, true, true};
    int m_nData = 0;
    bool m_bInvalidate = false;
};

} // namespace zen
