#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"

namespace zen {

class Camera;
class Image;
class Texture;

/// Takes a picture of the screen and opens the community's article editor with it.
class GLinkScreenShot : public Component {
public:
    static constexpr std::string_view kFileName = "GLShareImage.png";

    static Ref<GLinkScreenShot> Create();
    /// Always the same file of the profile, so a second share replaces the first.
    static std::filesystem::path ImagePath();

    void OnStart() override { StartTask(Share()); }

private:
    Task Share();
};

class ScreenShot {
public:
    /// The pixels of that rectangle of the screen. The engine draws every camera into the one screen, so the picture
    /// holds all that `camera` shows over that rectangle. Empty while nothing draws.
    static Ptr<Texture> CaptureCamera(const Ref<Camera>& camera, const Rect& rect);
};

/// Shows a picture of the interface for a moment, as a camera's flash.
class ScreenShotCanvas : public Component {
public:
    static constexpr float kShownSeconds = 0.085f;

    static void Describe(Type<ScreenShotCanvas>& type);

    void showScreenshot();
    void hide();
    void shot() {}

private:
    Ref<Image> _img;
    Ptr<Texture> _tex;
};

} // namespace zen
