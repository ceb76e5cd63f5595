#include "app/Application.h"

#include "app/Features.h"
#include "core/Singletons.h"
#include "engine/assets/Preferences.h"
#include "engine/scene/Scene.h"
#include "net/PingCDN.h"
#include "net/StoredChoice.h"
#include "platform/links/LinkOpener.h"
#include "sandbox/Sandbox.h"
#include "startup/GameConfig.h"
#include "startup/LevelNameEnum.h"

namespace zen {
namespace {

void ReplaceContentServers(const std::string& url) {
    GameConfig::SOURCE_URL = url;
    PingCDN::SetServers({url}, url);
    Preferences::SetString(kContentServerChoice.hostKey, url);
}

} // namespace

Application::Application(const std::filesystem::path& profile, const EngineSettings& settings,
                         Profile::SecretPlace secrets) {
    Profile::Open(profile, secrets);
    m_Engine.emplace(settings);
    RegisterFeatures();
    // Only a game that the player sees hands addresses to the desktop's programs; a headless run notes them.
    DesktopLinkOpener::Shared().LaunchPrograms = settings.window;
}

Application::~Application() {
    m_Engine->GetStage().AnnounceQuit();
    Singletons::ResetAll();
    m_Engine.reset();
    Singletons::ResetAll();
    Profile::Close();
}

void Application::UseContentServer(const std::string& url) {
    if (Preferences::GetString(kContentServerChoice.hostKey) != url) {
        kGameServerChoice.Forget();
        kChatServerChoice.Forget();
    }
    ReplaceContentServers(url);
}

void Application::UseSandbox(sandbox::Sandbox& sandbox) {
    ReplaceContentServers(sandbox.Content().Url());
    GameConfig::IP = GameConfig::CHAT_IP = sandbox::kLoopback;
    GameConfig::PORT = sandbox.Game().Port();
    GameConfig::CHAT_PORT = sandbox.Chat().Port();

    // Its ports are new at every start, so what an earlier run has stored is of no use.
    Preferences::SetString(kGameServerChoice.hostKey, GameConfig::IP);
    Preferences::SetString(kChatServerChoice.hostKey, GameConfig::CHAT_IP);
    Preferences::SetInt("PORT", GameConfig::PORT);
    Preferences::SetInt("CHAT_PORT", GameConfig::CHAT_PORT);
}

void Application::Start() { Scene::Load(LevelNameEnum::InitScene); }

} // namespace zen
