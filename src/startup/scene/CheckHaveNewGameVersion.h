#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Alert;
class TEvent;

/// Outside the login scene, stops the player when the server announces a version that this program or its resources
/// are too old for: a prompt that leads to the store or closes the game. Placed by a start-up scene; it stays.
class CheckHaveNewGameVersion : public Component {
public:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void TrySubscribe();
    void OnMeetNewVersion();
    void Prompt(const std::string& text, const Action& action);

    static inline Ref<CheckHaveNewGameVersion> g_Instance;

    bool m_HasListener = false;
    Ref<Alert> m_Alert;
};

} // namespace zen
