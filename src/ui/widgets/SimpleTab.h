#pragma once

#include "base/Multicast.h"
#include "engine/scene/Component.h"

namespace zen {

/// A group of tabs. The button at child position i belongs to page i, and binds `OnBtnClick(i)`.
class SimpleTab : public Component {
public:
    static void Describe(Type<SimpleTab>& type);

    int SelectedIndex() const { return m_SelectedIndex; }
    /// Shows in the next update.
    void SetSelectedIndex(int index);
    /// Counts only before OnCreate.
    int DefaultSelectedIndex() const { return m_DefaultSelectedIndex; }
    void SetDefaultSelectedIndex(int index) { m_DefaultSelectedIndex = index; }
    Ref<Node> SelectedPage() const { return m_Pages.GetOr(m_SelectedIndex); }

    void OnBtnClick(int nIndex);

    /// With the index, a moment after the tab shows; also for the first one.
    Multicast<void(int)> OnTabChangeEvent;

    /// Every group of tabs whose node has been active, enabled or not, until it is destroyed; in the order they came.
    static const List<SimpleTab*>& Made() { return s_Made; }

private:
    void OnCreate() override;
    void OnDestroy() override { s_Made.Remove(this); }
    void OnUpdate() override;
    void SendMsg() { OnTabChangeEvent(m_SelectedIndex); }

    List<Ref<Node>> m_Pages;
    int m_DefaultSelectedIndex = 0;
    int m_SelectedIndex = 0;
    bool m_Invalidate = false;

    static inline List<SimpleTab*> s_Made;
};

} // namespace zen
