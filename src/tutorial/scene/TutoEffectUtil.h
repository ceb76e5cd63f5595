#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// Set up in a tutorial panel's template: while the panel is up it hides the shown objects at the scene paths it is
/// given, and brings them back when the panel goes. The first list can come back earlier, through `OnEventEnable`.
class TutoEffectUtil : public Component {
public:
    static void Describe(Type<TutoEffectUtil>& type);

    /// Shows again what the first list hid, where it still exists.
    void OnEventEnable();

    List<std::string> m_EventDisablePath;
    List<std::string> m_DisablePath;
    List<Ref<Node>> m_EventDisableList;
    List<Ref<Node>> m_DisableList;

private:
    void OnStart() override;
    void OnDisable() override;
};

} // namespace zen
