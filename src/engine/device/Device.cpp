/*
 * Opens an SDL window with an OpenGL ES 3 context, turns SDL's events into calls on `Input`, and
 * serves the clipboard, links, cursors and text entry. The constructor publishes the device in
 * `g_Device`, which static functions such as `SetCursor` look up through `Windowed`; without a
 * visible window they use a value kept in the process or do nothing. `PollEvents` drains SDL's
 * queue, passes input on with positions flipped to a lower left origin, and then measures the
 * window again.
 */
#include "engine/device/Device.h"

#include "base/Error.h"
#include "engine/input/Input.h"
#include "engine/render/Picture.h"
#include "engine/render/Screen.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace zen {
namespace {

constexpr int kSmallestWidth = 640;
constexpr int kSmallestHeight = 360;
// A point counts as 1/96 inch, so a screen with 2 pixels per point is reported as 192 dots per
// inch.
constexpr float kDotsPerInchOfAPoint = 96;

Device* g_Device = nullptr;
std::string g_PrivateClipboard;
std::string g_LastOpenedUrl;

// Null both without a device and with one that draws offscreen, so callers need a single test.
Device* Windowed() { return g_Device && g_Device->HasWindow() ? g_Device : nullptr; }

/// The graphics driver sets itself up once for the life of the process, and keeps what it made in its own data. So
/// it stays loaded when a window closes: loading it again would repeat that work, and what it had kept would be lost.
void KeepGraphicsDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const std::string_view path = info->dlpi_name ? info->dlpi_name : "";
            if (path.find("/dri/") != std::string_view::npos && path.ends_with("_dri.so")) {
                // RTLD_NOLOAD finds the library only if it is already loaded, and RTLD_NODELETE
                // then pins it. The handle can be dropped because no dlclose is to follow.
                dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

// SDL gives character keys their character code, so 'w' is 119 in both enumerations and a cast is
// enough. Keys without a character have codes far above SDLK_DELETE and become None unless they
// are listed here.
Key ToKey(SDL_Keycode code) {
    switch (code) {
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Key::Control;
    case SDLK_LALT:
    case SDLK_RALT: return Key::Alt;
    default: return code > 0 && code <= SDLK_DELETE ? Key(code) : Key::None; // both are ASCII
    }
}

void FeedKey(const SDL_KeyboardEvent& event) {
    if (const Key key = ToKey(event.keysym.sym); key != Key::None) {
        Input::FeedKey(key, event.state == SDL_PRESSED);
    }
}

void FeedButton(const SDL_MouseButtonEvent& event, Vec2 position) {
    const bool down = event.state == SDL_PRESSED;
    switch (event.button) {
    case SDL_BUTTON_LEFT: return Input::FeedMouseButton(MouseButton::Primary, down, position);
    case SDL_BUTTON_RIGHT: return Input::FeedMouseButton(MouseButton::Secondary, down, position);
    case SDL_BUTTON_MIDDLE: return Input::FeedMouseButton(MouseButton::Middle, down, position);
    default: return;
    }
}

void FeedFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // A touch pad reports fingers too, but they are not on the screen.
    const SDL_TouchDeviceType kind = SDL_GetTouchDeviceType(event.touchId);
    if (kind != SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE && kind != SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
        // SDL gives finger positions as fractions from the upper left: on a screen 1000 pixels
        // high, a y of 0.25 becomes 750.
        const Vec2 position{event.x * Screen::Width(), (1 - event.y) * Screen::Height()};
        // Clearing the sign bit keeps real fingers at 0 and up, apart from the negative numbers of
        // the mouse and the wheel's pinch.
        Input::FeedTouch(int(event.fingerId & INT32_MAX), phase, position);
    }
}

} // namespace

Device::Device(const Options& options) {
    if (g_Device) {
        Fail("A device is open already");
    }
    // A constructor that throws gets no destructor call, so what `Open` had already made is
    // released here. `g_Device` is set only after success, so static functions never see a
    // half-open device.
    try {
        Open(options);
    } catch (...) {
        Close();
        throw;
    }
    g_Device = this;
}

Device::~Device() {
    g_Device = nullptr;
    Close();
}

void Device::Open(const Options& options) {
    // With a window, SDL turns an interrupt or terminate signal into SDL_QUIT. Without one, the
    // signals keep their usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.window ? "0" : "1");
    // `Input` treats the mouse as a finger itself, so events that SDL made up from the other kind
    // would count a press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const bool onDisplay = options.window && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Reached when no window is wanted and also when the display could not be started.
    if (!onDisplay && SDL_VideoInit("offscreen") != 0) {
        Fail("This game needs OpenGL ES 3, but graphics could not be started: {}", SDL_GetError());
    }
    // The driver is asked for its name because SDL's environment variable can select the offscreen
    // one even when a window was requested.
    m_Visible = std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen";

    // These must be set before the window is created, since its pixel format is chosen from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    m_Window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    m_Context = m_Window ? SDL_GL_CreateContext(m_Window) : nullptr;
    if (!m_Context) {
        Fail("This game needs OpenGL ES 3, which this computer does not offer: {}", SDL_GetError());
    }
    KeepGraphicsDriverLoaded();
    if (m_Visible) {
        SDL_SetWindowMinimumSize(m_Window, kSmallestWidth, kSmallestHeight);
        SDL_GL_SetSwapInterval(1);
        // SDL may start with text input on; it stays off until `BeginTextInput`.
        SDL_StopTextInput();
        MeasureScreen();
    }
}

// Also runs after an `Open` that stopped partway, so the members may still be null. The context
// goes before the window it was made for.
void Device::Close() {
    GpuHandle::ForgetAll();
    SDL_FreeCursor(m_Cursor);
    if (m_Context) {
        SDL_GL_DeleteContext(m_Context);
    }
    if (m_Window) {
        SDL_DestroyWindow(m_Window);
    }
    // SDL_WasInit knows only of video started through SDL_InitSubSystem. The offscreen driver was
    // started with SDL_VideoInit, which has its own counterpart.
    SDL_WasInit(SDL_INIT_VIDEO) ? SDL_QuitSubSystem(SDL_INIT_VIDEO) : SDL_VideoQuit();
}

// A window 1280 points wide with 2560 pixels to draw on gives 2 pixels per point. Both sides are
// kept at 1 or more, so neither this division nor the one in `BeginTextInput` is by zero.
void Device::MeasureScreen() {
    int points = 0;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_Window, &points, nullptr);
    SDL_GL_GetDrawableSize(m_Window, &width, &height);
    m_PixelsPerPoint = float(std::max(width, 1)) / float(std::max(points, 1));
    Screen::Set(width, height, kDotsPerInchOfAPoint * m_PixelsPerPoint);
}

Vec2 Device::ToScreen(int x, int y) const { return {x * m_PixelsPerPoint, Screen::Height() - y * m_PixelsPerPoint}; }

Device::Events Device::PollEvents() {
    Events events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT: events.quit = true; break;
        case SDL_WINDOWEVENT: OnWindowEvent(event.window.event); break;
        default: FeedInput(event); break;
        }
    }
    // Measured after the loop, so this batch's mouse positions were converted with the previous
    // size. While minimized, `Screen` keeps the last size it had.
    if (m_Visible && !m_Minimized) {
        MeasureScreen();
    }
    events.minimized = m_Minimized;
    return events;
}

void Device::OnWindowEvent(int event) {
    switch (event) {
    case SDL_WINDOWEVENT_MINIMIZED: m_Minimized = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: m_Minimized = false; break;
    // Releases that happen while another window has the focus are not reported here, and keys
    // would seem held for good.
    case SDL_WINDOWEVENT_FOCUS_LOST: Input::FeedReleaseAll(); break;
    default: break;
    }
}

void Device::FeedInput(const SDL_Event& event) const {
    switch (event.type) {
    case SDL_MOUSEMOTION: return Input::FeedMouseMove(ToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return FeedButton(event.button, ToScreen(event.button.x, event.button.y));
    case SDL_MOUSEWHEEL: return Input::FeedWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN: return FeedFinger(event.tfinger, TouchPhase::Began);
    case SDL_FINGERMOTION: return FeedFinger(event.tfinger, TouchPhase::Moved);
    case SDL_FINGERUP: return FeedFinger(event.tfinger, TouchPhase::Ended);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return FeedKey(event.key);
    case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
    case SDL_TEXTEDITING: return Input::FeedComposition(event.edit.text);
    default: return;
    }
}

void Device::Present() { SDL_GL_SwapWindow(m_Window); }

namespace {

/// A context drawn with on another thread, with a hidden window of its own to be current with.
struct SharedContext {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

} // namespace

void* Device::MakeSharedContext() {
    if (!g_Device) {
        return nullptr;
    }
    auto shared = std::make_unique<SharedContext>();
    shared->window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!shared->window) {
        return nullptr;
    }
    // Sharing is with whichever context is current, so the calling thread must have the device's.
    // The attribute is global to SDL and is switched off again for later contexts.
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    shared->context = SDL_GL_CreateContext(shared->window);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    // SDL_GL_CreateContext makes the new context current here. Giving the thread back to the
    // device also frees the new one for another thread, as a context can be current on only one.
    SDL_GL_MakeCurrent(g_Device->m_Window, g_Device->m_Context);
    if (!shared->context) {
        SDL_DestroyWindow(shared->window);
        return nullptr;
    }
    return shared.release();
}

bool Device::MakeCurrent(void* context) {
    const auto* shared = static_cast<const SharedContext*>(context);
    return SDL_GL_MakeCurrent(shared ? shared->window : nullptr, shared ? shared->context : nullptr) == 0;
}

// SDL clears its per-thread data, such as the error text, by itself only for threads that it
// created.
void Device::EndThread() { SDL_TLSCleanup(); }

void Device::DeleteSharedContext(void* context) {
    const std::unique_ptr<SharedContext> shared(static_cast<SharedContext*>(context));
    if (shared) {
        SDL_GL_DeleteContext(shared->context);
        SDL_DestroyWindow(shared->window);
    }
}

std::string Device::Clipboard() {
    if (!Windowed()) {
        return g_PrivateClipboard;
    }
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Device::SetClipboard(const std::string& text) {
    if (Windowed()) {
        SDL_SetClipboardText(text.c_str());
    } else {
        g_PrivateClipboard = text;
    }
}

void Device::OpenUrl(const std::string& url) {
    g_LastOpenedUrl = url;
    if (Windowed() && SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

const std::string& Device::LastOpenedUrl() { return g_LastOpenedUrl; }

void Device::BeginTextInput(const Rect& field) {
    if (const Device* device = Windowed()) {
        // The reverse of `ToScreen`, measured from the field's top edge: with a screen height of
        // 1440, y 200, height 40 and 2 pixels per point, the top is at (1440 - 200 - 40) / 2 =
        // 600.
        const auto points = [&](float pixels) { return int(pixels / device->m_PixelsPerPoint); };
        const SDL_Rect place{points(field.x), points(Screen::Height() - field.y - field.height), points(field.width),
                             points(field.height)};
        SDL_SetTextInputRect(&place);
        SDL_StartTextInput();
    }
}

void Device::EndTextInput() {
    if (Windowed()) {
        SDL_StopTextInput();
    }
}

void Device::SetCursor(Picture* picture, Vec2 hotSpot) {
    Device* device = Windowed();
    if (!device) {
        return;
    }
    SDL_Cursor* cursor = nullptr;
    if (picture) {
        const Ptr<Texture> pixels = picture->Rasterise(1);
        // The surface borrows the texture's pixels, so `pixels` must outlive it. A row is 4 bytes
        // per pixel: 128 for a width of 32.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels->Pixels().data()), pixels->Width(),
                                               pixels->Height(), 32, pixels->Width() * 4, SDL_PIXELFORMAT_RGBA32);
        cursor = SDL_CreateColorCursor(surface, int(hotSpot.x), int(hotSpot.y));
        SDL_FreeSurface(surface);
    }
    SDL_SetCursor(cursor ? cursor : SDL_GetDefaultCursor());
    // The old cursor is freed only once another is showing. A null `cursor` is stored too, so the
    // old one is not freed again in `Close`.
    SDL_FreeCursor(std::exchange(device->m_Cursor, cursor));
}

bool Device::OpenAddress(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

} // namespace zen
