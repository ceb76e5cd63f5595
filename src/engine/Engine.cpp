#include "engine/Engine.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Preferences.h"
#include "engine/audio/SoundDevice.h"
#include "engine/audio/SoundSource.h"
#include "engine/device/Device.h"
#include "engine/device/FrameLimiter.h"
#include "engine/render/PictureAtlas.h"
#include "engine/render/PictureRasteriser.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/WorldText.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"

#include <malloc.h>

#include <thread>

namespace zen {
namespace {

constexpr int kDefaultFrameRate = 60;
/// Blocks from this size on are mapped apart and go back to the system when freed.
constexpr int kMappedBlockSize = 1 << 20;

struct Pace {
    int framesPerSecond = kDefaultFrameRate;
};

Engine* g_Running = nullptr;

/// Textures' pixels and the driver's copies of them come and go by the megabyte. The C library would raise its
/// threshold for mapping a block apart each time such a block is freed, and then carve the next ones from the heap,
/// where freed space stays with the process and scatters. A fixed threshold maps large blocks apart, though only
/// those that the heap has no free room for: after much was freed, the next large ones still come out of that room.
void KeepLargeBlocksApart() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kMappedBlockSize);
#endif
}

void StopRasterising(const std::string&) { PictureRasteriser::Shared().Stop(); }

void ShowDrawn(Renderer& renderer, Device& device) {
    renderer.CopyToWindow();
    device.Present();
}

/// A frame drawn in strips goes to the window once the driver has shaded it, even if something else, such as a
/// screenshot or a scene loaded after drawing, waited for it first.
void ShowUnshown(Renderer* renderer, Device& device) {
    if (renderer && renderer->Unshown()) {
        ShowDrawn(*renderer, device);
    }
}

void LetGoOfPicturesLeftBehind(const std::string&) { PictureAtlas::Shared().LeaveScene(); }

} // namespace

Engine::Engine(const EngineSettings& settings) : m_Stage(std::make_unique<Stage>(settings.stage)) {
    g_Running = this;
    KeepLargeBlocksApart();
    Screen::Set(settings.width, settings.height);
    if (settings.window) {
        m_Device = std::make_unique<Device>(Device::Options{settings.title, settings.width, settings.height});
        m_Sound = std::make_unique<SoundDevice>();
    }
    RegisterComponents();
    AddSystems();
}

Engine::~Engine() {
    if (g_Running == this) g_Running = nullptr;
    PictureRasteriser::Shared().Stop();
    m_Stage->AnnounceQuit();
    m_Stage.reset();
    Guard("preferences", [] { Preferences::Save(); });
}

void Engine::RegisterComponents() {
    RegisterRenderComponents();
    RegisterInterface();
    zen::RegisterComponents<Animator>();
    zen::RegisterComponents<Label, InputField, WorldText, SoundSource>();
}

void Engine::AddSystems() {
    InstallInterface(*m_Stage);
    m_Stage->AddSystem(Stage::Phase::Draw, [this] { Show(); });
    m_Stage->AddSystem(Stage::Phase::FrameEnd, [this] {
        if (m_Renderer) m_Renderer->ForgetBakesOfSceneLeftBehind();
        GlyphAtlas::Shared().LetGoOfUnheld(Time::Real());
        Font::GiveBackOutlinePagesOfAll();
        PictureAtlas::Shared().LetGoOfUnasked(Time::Real());
        PictureRasteriser::Shared().LetGoOfUntaken(Time::Real());
    });
    m_Stage->AddSystem(Stage::Phase::FrameEnd, [] { Preferences::Save(); });
    // What the last scene waited for is no longer wanted, mostly; what is still drawn asks again.
    Scene::OnLoaded().Add(&StopRasterising);
    Scene::OnLoaded().Add(&LetGoOfPicturesLeftBehind);
}

int Engine::FrameRate() { return Stage::Local<Pace>().framesPerSecond; }

void Engine::SetFrameRate(int framesPerSecond) {
    Stage::Local<Pace>().framesPerSecond = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

void Engine::Run() {
    FrameLimiter limiter;
    auto previous = FrameLimiter::Clock::now();
    while (!m_Stage->QuitRequested()) {
        const auto due = limiter.Advance(FrameLimiter::Clock::now(), FrameRate());
        // A frame still shading goes to the window before a wait, not after it.
        if (due > FrameLimiter::Clock::now() && m_Device && m_Device->HasWindow() && !m_Minimized) {
            ShowUnshown(m_Renderer.get(), *m_Device);
        }
        std::this_thread::sleep_until(due);
        const auto now = FrameLimiter::Clock::now();
        Step(std::chrono::duration<double>(now - std::exchange(previous, now)).count());
    }
}

void Engine::Step(double realSeconds) {
    if (m_Device) {
        const Device::Events events = m_Device->PollEvents();
        if (events.quit) {
            m_Stage->RequestQuit();
        }
        if (std::exchange(m_Minimized, events.minimized) != events.minimized) {
            m_Stage->SetPaused(m_Minimized);
        }
    }
    m_Stage->Step(realSeconds);
}

void Engine::Resize(int width, int height) { Screen::Set(width, height, Screen::Dpi()); }

void Engine::Show() {
    if (m_Device && m_Device->HasWindow() && !m_Minimized) {
        // The software driver's threads shade a frame drawn in strips while the game steps the next one: it goes to
        // the window here, before the next is drawn, or before the loop sleeps if that comes first.
        ShowUnshown(m_Renderer.get(), *m_Device);
        Draw();
        if (!m_Renderer->Unshown()) {
            ShowDrawn(*m_Renderer, *m_Device);
        }
    }
}

void Engine::Draw() { GetRenderer().Render(); }

// Pictures drawn at a new scale let another rendition stand in for a frame or two; a screenshot waits for what was
// asked for and makes the rest at once, so that its pixels do not depend on how fast the rasteriser's thread was.
Ptr<Texture> Engine::Screenshot() {
    // The frame before, if still to be shown, goes first: the screenshot draws over it.
    if (m_Device && m_Device->HasWindow() && !m_Minimized) {
        ShowUnshown(m_Renderer.get(), *m_Device);
    }
    PictureRasteriser::Shared().Drain();
    const PictureRasteriser::AtOnce atOnce;
    Draw();
    return m_Renderer->ReadPixels();
}

Ptr<Texture> Engine::CaptureScreen() { return g_Running ? g_Running->Screenshot() : nullptr; }

void Engine::SaveScreenshot(const std::filesystem::path& file) { SavePng(*Screenshot(), file); }

Renderer& Engine::GetRenderer() {
    if (!m_Device) {
        m_Device = std::make_unique<Device>(Device::Options{.window = false});
    }
    if (!m_Renderer) {
        m_Renderer = std::make_unique<Renderer>();
    }
    return *m_Renderer;
}

} // namespace zen
