#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Button;

/// The prompt that moves a new player's station out of the tutorial galaxy to a place the game server picks. Once the
/// move is asked for, a missing answer after a few seconds closes the connection, so that the reconnect brings the
/// station's new place.
class TutoTransAlert : public Component {
public:
    static void Describe(Type<TutoTransAlert>& type);

    static constexpr char kTemplate[] = "ui/tuto/TutoTransAlert";
    /// Ticks, a second apart, after which the connection is closed.
    static constexpr int kTicksBeforeReload = 4;
    static constexpr int kLeaveLesson = 13;

    static Ref<TutoTransAlert> create();

    void OnBtnClick();

    Ref<Button> btn;
    int ReLoadTime = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;
    Task RetryTimer();
    void Tick();
    void OnTelportSuccess();
    void OnTelportFail();

    TaskHandle m_Timer;
};

} // namespace zen
