/*
 * Answers from the login service and the active scene's name whether the player is logged in and
 * whether a lost or silent connection matters where the game stands now.
 */
#include "net/ConnectionState.h"

#include "engine/scene/Scene.h"
#include "login/LoginService.h"

#include <algorithm>

namespace zen {

bool IsPlayerLoggedIn() { return LoginService::HasInstance() && LoginService::GetInstance()->IsLogined(); }

bool IsSceneAnyOf(std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, Scene::ActiveName()) != names.end();
}

bool IsOutsideTheGame() {
    return IsSceneAnyOf({LevelNameEnum::LoginScene, LevelNameEnum::ReconnectingScene, LevelNameEnum::EmptyScene});
}

} // namespace zen
