#pragma once

#include "core/TMonoInstance.h"

namespace zen {

/// The title screen: the game's logo over a living sky. It stays behind the login and goes when the configuration has
/// been read.
class GameSplash : public TMonoInstanceLite<GameSplash> {
public:
    /// Becomes the instance.
    void OnCreate() override;
};

} // namespace zen
