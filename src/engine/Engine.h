#pragma once

#include "engine/scene/Stage.h"

#include <filesystem>
#include <memory>

namespace zen {

class Device;
class Renderer;
class SoundDevice;
class Texture;

struct EngineSettings {
    /// Without a window nothing is drawn, and no graphics are started, until `Draw` or a screenshot asks for it.
    bool window = false;
    std::string title;
    int width = 1280;
    int height = 720;
    StageSettings stage;
};

/// The whole engine put together: a stage with every engine component and system on it, and the means to show it.
/// The game, a test or a script makes one, and one exists at a time.
class Engine {
public:
    /// With a window, throws if there is no OpenGL ES 3; the message is meant for the player.
    explicit Engine(const EngineSettings& settings = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Announces the quit, destroys the scene and saves the preferences.
    ~Engine();

    /// Makes the engine's components known to templates. Only for a tool that makes no engine.
    static void RegisterComponents();
    /// The most frames a second that `Run` shows; 60 at first.
    static int FrameRate();
    static void SetFrameRate(int framesPerSecond);

    Stage& GetStage() { return *m_Stage; }

    /// Steps frames by the wall clock until the window is closed or the stage is asked to quit.
    void Run();
    /// One frame. With a window it takes in input, pauses the stage while minimised, and is drawn and shown.
    void Step(double realSeconds = 1.0 / 60);
    /// Changes the size of the screen when there is no window. The interface follows in the next step.
    void Resize(int width, int height);

    /// Draws the scene as it stands, without moving time. Throws if there is no OpenGL ES 3.
    void Draw();
    /// Draws, and returns the pixels.
    Ptr<Texture> Screenshot();
    /// The same of the engine that runs, for the game's own pictures of the screen; empty while none runs.
    static Ptr<Texture> CaptureScreen();
    /// Draws, and writes a PNG file, making its folder if need be.
    void SaveScreenshot(const std::filesystem::path& file);
    /// Starts the graphics if need be.
    Renderer& GetRenderer();

private:
    void AddSystems();
    void Show();

    std::unique_ptr<Device> m_Device;
    std::unique_ptr<SoundDevice> m_Sound; ///< Only with a window.
    std::unique_ptr<Renderer> m_Renderer;
    std::unique_ptr<Stage> m_Stage;
    bool m_Minimized = false;
};

} // namespace zen
