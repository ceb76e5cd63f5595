#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// A watchdog for the login request: it ends quietly at any outcome, or runs its action after ten seconds without one.
class LoginTimeOut : public Component {
public:
    static void check(const Action& callBack);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void End() { GetNode()->Destroy(); }

    Action timeOutCallBack;
    double _startTime = 0;
};

} // namespace zen
