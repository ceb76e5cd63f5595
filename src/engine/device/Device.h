#pragma once

#include "engine/math/Rect.h"

#include <string>

struct SDL_Window;
union SDL_Event;
struct SDL_Cursor;

namespace zen {

class Picture;

/// The window and its OpenGL ES 3 context, or just the context when there is to be no window. At most one exists.
///
/// The static functions are what the rest of the program may ask of the machine. They also work with no device.
class Device {
public:
    struct Options {
        std::string title;
        /// In points; a high-density screen has more pixels.
        int width = 1280;
        int height = 720;
        /// False, or no display to show it on, draws offscreen.
        bool window = true;
    };

    /// What happened to the window, as opposed to in it.
    struct Events {
        bool quit = false;
        bool minimized = false;
    };

    /// Throws, with a message for the player, when there is no OpenGL ES 3.
    explicit Device(const Options& options);
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    bool HasWindow() const { return m_Visible; }
    /// Hands waiting input to `Input` and keeps `Screen` up to date.
    Events PollEvents();
    /// Shows what was drawn to the default framebuffer.
    void Present();

    static std::string Clipboard();
    static void SetClipboard(const std::string& text);
    /// Opens the address in the system's browser. Without a window nothing opens; the address is only kept.
    static void OpenUrl(const std::string& url);
    /// What OpenUrl was last given.
    static const std::string& LastOpenedUrl();
    /// Turns on composed text and any on-screen keyboard. `field` is where the text goes, in screen pixels.
    static void BeginTextInput(const Rect& field);
    static void EndTextInput();
    /// Null brings back the system's pointer. The hot spot is in the picture's units from its top left.
    static void SetCursor(Picture* picture, Vec2 hotSpot = {});
    /// Hands an address to the desktop's program for it, started directly rather than through a shell. Whether the
    /// address is one to open is the caller's to judge.
    static bool OpenAddress(const std::string& url);

    /// Another context of the device's share group, to draw with on another thread: null without a device, or if the
    /// driver gives none. The device's own context stays current on the calling thread.
    static void* MakeSharedContext();
    /// Makes the context current on the calling thread, or none with null; false if it cannot be.
    static bool MakeCurrent(void* context);
    /// What the calling thread, one that the program started, holds of the device's for itself goes: before it ends.
    static void EndThread();
    /// One that `MakeSharedContext` gave, current on no thread.
    static void DeleteSharedContext(void* context);

private:
    void Open(const Options& options);
    void Close();
    void MeasureScreen();
    void OnWindowEvent(int event);
    void FeedInput(const SDL_Event& event) const;
    Vec2 ToScreen(int x, int y) const;

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    SDL_Cursor* m_Cursor = nullptr;
    bool m_Visible = false;
    bool m_Minimized = false;
    float m_PixelsPerPoint = 1;
};

} // namespace zen
