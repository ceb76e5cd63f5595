#pragma once

#include "core/Profile.h"
#include "engine/Engine.h"

#include <optional>

namespace zen {

namespace sandbox {
class Sandbox;
}

/// The client put together: a profile, the engine and the game's features. One exists at a time.
class Application {
public:
    Application(const std::filesystem::path& profile, const EngineSettings& settings,
                Profile::SecretPlace secrets = Profile::SecretPlace::SecretService);
    /// Announces the quit and ends every singleton.
    ~Application();

    /// Where a sandbox that belongs to a profile keeps its world.
    static std::filesystem::path SandboxFile(const std::filesystem::path& profile) { return profile / "sandbox.world"; }

    Engine& GetEngine() { return *m_Engine; }

    /// Takes the place of all built-in content servers. Call it before Start.
    void UseContentServer(const std::string& url);
    /// Takes the place of all built-in servers. Call it before Start; the caller pumps the sandbox.
    void UseSandbox(sandbox::Sandbox& sandbox);

    /// The first scene opens in the next frame.
    void Start();

private:
    std::optional<Engine> m_Engine;
};

} // namespace zen
