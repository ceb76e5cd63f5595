#pragma once

#include "engine/scene/Component.h"

namespace zen {

class FadeGroup;
class Label;

/// Shows on the login screen what the busy overlay is waiting for, since the overlay itself draws nothing there.
class LoginLoadingInfo : public Component {
private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Ref<Label> m_Text;
    Ref<FadeGroup> m_CanvasGroup;
    std::string m_Message;
};

} // namespace zen
