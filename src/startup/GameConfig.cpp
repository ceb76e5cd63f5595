/*
 * Gives the adjustable settings of the build their starting values and takes a copy of them, which
 * a reset hook later writes back over whatever was changed.
 */
#include "startup/GameConfig.h"

#include "core/Singletons.h"
#include "net/BuildHosts.h"

namespace zen {

std::string GameConfig::AppVer = "1.7.2";
std::string GameConfig::SourceVer = "1.72.0";

bool GameConfig::diableLog = true;
bool GameConfig::diableGM = true;
bool GameConfig::enableTuto = true;
bool GameConfig::autoLoginEnable = true;
bool GameConfig::enableMusic = true;

std::string GameConfig::SOURCE_URL = BuildHosts::CDN_AWS;
std::string GameConfig::IP = BuildHosts::kGame;
int GameConfig::PORT = kDefaultPort;
std::string GameConfig::CHAT_IP = BuildHosts::kChat;
int GameConfig::CHAT_PORT = kDefaultChatPort;

namespace {

auto Variables() {
    using C = GameConfig;
    // A variable left out of this list would keep its changed value through a reset.
    return std::tie(C::AppVer, C::SourceVer, C::diableLog, C::diableGM, C::enableTuto, C::autoLoginEnable,
                    C::enableMusic, C::SOURCE_URL, C::IP, C::PORT, C::CHAT_IP, C::CHAT_PORT);
}

// Must stay below the variables, since one file's dynamic initialisation runs in order of
// definition. The tuple built here holds copies, where Variables() holds references.
const auto kAsBuilt = std::apply([](const auto&... values) { return std::tuple(values...); }, Variables());
const Singletons::ResetHook kReset([] { Variables() = kAsBuilt; });

} // namespace
} // namespace zen
