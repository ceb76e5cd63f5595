#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// The buff buttons of the station's main screen: one for each category with a running buff, the invasion buff's
/// while it runs, and a plain one when nothing runs. A touch on the panel opens the buff window.
class BuffPanel : public Component {
public:
    static void Describe(Type<BuffPanel>& type);
    static constexpr int kCategories = 4;

    void OnBuffChange();
    void OnBuffBtnClick(int index) {}
    void OnOpenBuffView();

    void OnCreate() override;
    void OnEnable() override;

private:
    Ref<Node> m_BuffButton;
    Ref<Node> m_VisaButton;
    /// A button for each kind of buff, in the order of the kinds.
    List<Ref<Node>> m_CategoryButtons;
};

} // namespace zen
