#pragma once

#include "engine/math/Vec2.h"

#include <string>

namespace zen {

/// The settings of this build. The variables are for the command line and for tests to change before the game starts;
/// Singletons::ResetAll puts them back.
class GameConfig {
public:
    static std::string AppVer;
    /// The oldest resources that this program works with.
    static std::string SourceVer;

    /// False turns the full log on at start-up.
    static bool diableLog;
    /// False brings up the game-master console.
    static bool diableGM;
    /// False counts the tutorial as finished.
    static bool enableTuto;
    /// False never logs in by itself, shows the server chooser, and takes the default servers without a ping.
    static bool autoLoginEnable;
    static bool enableMusic;

    /// The content server's base address; it ends in '/'.
    static std::string SOURCE_URL;
    static constexpr int kDefaultPort = 5222;
    static constexpr int kDefaultChatPort = 1883;
    static std::string IP;
    static int PORT;
    static std::string CHAT_IP;
    static int CHAT_PORT;

    static std::string SERVER_CONF_URL() { return SOURCE_URL + "server_config.xml"; }
    static std::string EVENT_CONF_URL() { return SOURCE_URL + "event/eventtime.xml"; }

    static constexpr const char* home_url = "https://zentarion.example/";
    static constexpr const char* support_url = "https://zentarion.example/support";
    static constexpr const char* support_email = "support@zentarion.example";
    static constexpr const char* FACEBOOK_URL = "https://zentarion.example/community";

    static constexpr Vec2 STANDARD_RESOLUTION{1280, 720};
    static constexpr int DEFAULT_FPS = 30;

    /// In world units.
    static constexpr float GALAXY_WIDTH = 5000;
    static constexpr float GALAXY_HEIGHT = 5000;
    static constexpr float GALAXY_CIRCLE_OFFSET = 300;
    static constexpr float STAR_OFFSET_Y = 110;
    static constexpr float RUIN_OFFSET_Y = 10;
    static constexpr float galaxyMaxFov = 10.5f;
    static constexpr float galaxyMinFov = 2.5f;

    /// Columns and rows of a new star cloud in the editor, and of one that states none.
    static constexpr int startCloudQ = 145;
    static constexpr int startCloudR = 145;
    static constexpr int orgStartCloudQ = 125;
    static constexpr int orgStartCloudR = 125;
    /// The hex name of the tutorial galaxy.
    static constexpr const char* tutoSysName = "-1_-1";

    /// Server numbers from PVP_K on are PvP zones, and from INSTANCE_K on instances.
    static constexpr int PVP_K = 10000;
    static constexpr int INSTANCE_K = 30000;
    static constexpr int SINGLE_PLAYER_K = 2500;
};

} // namespace zen
