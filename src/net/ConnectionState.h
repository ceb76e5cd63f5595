#pragma once

// What the parts that watch the connections ask about the rest of the game.

#include "startup/LevelNameEnum.h"

namespace zen {

/// Never brings the login service into being.
bool IsPlayerLoggedIn();

bool IsSceneAnyOf(std::initializer_list<std::string_view> names);

/// In the login, reconnect and empty scenes, which see to their connections themselves or need none.
bool IsOutsideTheGame();

} // namespace zen
