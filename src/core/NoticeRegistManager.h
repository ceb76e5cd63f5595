#pragma once

#include "core/TInstance.h"

namespace zen {

/// Starts the services of a logged-in player. They get each server message in the order they were started.
class NoticeRegistManager : public TInstance<NoticeRegistManager> {
public:
    /// A service that runs already is left as it is.
    void Login();
    /// Clears what goes stale during a long absence. Every service keeps running.
    void Logout();

protected:
    void OnInitialize() override;
};

} // namespace zen
