#pragma once

#include <string>
#include <string_view>

namespace zen {

/// The names of the scenes.
class LevelNameEnum {
public:
    static constexpr const char* InitScene = "InitScene";
    static constexpr const char* EmptyScene = "EmptyScene";
    static constexpr const char* LoginScene = "LoginScene";
    static constexpr const char* InitConfigScene = "InitConfigScene";
    static constexpr const char* StationScene = "StationScene";
    static constexpr const char* StarCloudScene = "StarCloudScene";
    static constexpr const char* ServerMapScene = "ServerMapScene";
    static constexpr const char* ReconnectingScene = "ReconnectingScene";
    static constexpr const char* StarCloudSceneForEditor = "StarCloudSceneForEditor";
    static constexpr const char* LoadingScene = "LoadingScene";
    static constexpr const char* ServerTerminatedScene = "ServerTerminatedScene";
    static constexpr const char* InstanceMissionScene = "InstanceMissionScene";
    static constexpr const char* _GalaxyScene = "GalaxyScene";
    static constexpr const char* _GalaxySceneMini = "GalaxySceneMini";

    /// The galaxy in the presentation that the player has chosen, 3D or flat.
    static std::string GalaxyScene();
    /// The same, without making a string of it.
    static std::string_view GalaxySceneName();
    /// Whether the player has chosen the flat galaxy; given by the galaxy.
    static void SetFlatGalaxyCheck(bool (*isFlat)());

    static const std::string& ActiveSceneName();
    static bool GetActiveSceneIs(std::string_view sceneName) { return ActiveSceneName() == sceneName; }
};

} // namespace zen
