/*
 * Captures the screen either to share it as a PNG or to flash it on a UI image. Sharing runs as a
 * task on a node that Create makes and the task itself destroys. The flash takes its texture from
 * ScreenShot::CaptureCamera and schedules hide, which lets go of it again.
 */
#include "platform/community/GLinkScreenShot.h"

#include "core/Profile.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "platform/community/CommunitySdk.h"
#include "ui/camera/UICamera.h"

namespace zen {

Ref<GLinkScreenShot> GLinkScreenShot::Create() {
    return Node::Create("GLinkScreenShot")->AddComponent<GLinkScreenShot>();
}

std::filesystem::path GLinkScreenShot::ImagePath() { return Profile::Folder() / kFileName; }

Task GLinkScreenShot::Share() {
    co_await Wait::EndOfFrame();
    Ptr<Texture> picture = Engine::CaptureScreen();
    co_await Wait::NextFrame();
    // Without a picture or a profile folder nothing is shared, but the node below still goes.
    if (picture && !Profile::Folder().empty()) {
        SavePng(*picture, ImagePath());
        picture = nullptr;
        CommunitySdk::Current().ShowArticlePost(ImagePath().string());
    }
    co_await Wait::EndOfFrame();
    GetNode()->Destroy();
}

Ptr<Texture> ScreenShot::CaptureCamera(const Ref<Camera>&, const Rect& rect) {
    const Ptr<Texture> screen = Engine::CaptureScreen();
    if (!screen) return nullptr;
    // The origin is clamped first, then the size to what is left beyond it: on a screen 100 wide,
    // x 80 and width 50 give left 80 and width 20.
    const int left = std::clamp(static_cast<int>(rect.x), 0, screen->Width());
    const int bottom = std::clamp(static_cast<int>(rect.y), 0, screen->Height());
    const int width = std::clamp(static_cast<int>(rect.width), 0, screen->Width() - left);
    const int height = std::clamp(static_cast<int>(rect.height), 0, screen->Height() - bottom);
    if (left == 0 && bottom == 0 && width == screen->Width() && height == screen->Height()) return screen;
    // An empty rectangle still gives a texture of 1 by 1, with nothing copied into it.
    const auto part = New<Texture>(std::max(width, 1), std::max(height, 1));
    const int pitch = screen->Width() * screen->BytesPerPixel();
    // The pitch stays that of the whole screen, so that Write steps from row to row past the
    // pixels outside the rectangle. At 100 pixels of 4 bytes, left 80 and bottom 2 start at byte 2
    // * 400 + 320 = 1120.
    const uint8_t* first = screen->Pixels().data() + bottom * pitch + left * screen->BytesPerPixel();
    if (width > 0 && height > 0) part->Write(0, 0, width, height, first, pitch);
    return part;
}

void ScreenShotCanvas::Describe(Type<ScreenShotCanvas>& type) {
    type.Field("_img", &ScreenShotCanvas::_img)
        .Handler("showScreenshot", &ScreenShotCanvas::showScreenshot)
        .Handler("hide", &ScreenShotCanvas::hide)
        .Handler("shot", &ScreenShotCanvas::shot);
}

void ScreenShotCanvas::showScreenshot() {
    // A hide still pending from an earlier flash would cut this one short.
    CancelCall(&ScreenShotCanvas::hide);
    const Ref<UICamera> camera = UICamera::GetInstance();
    if (!_img || !camera) return;
    _tex = ScreenShot::CaptureCamera(camera->camera(), {0, 0, float(Screen::Width()), float(Screen::Height())});
    if (!_tex) return;
    _img->SetPicture(Picture::FromTexture("screenshot", _tex));
    _img->GetNode()->SetActive(true);
    CallLater(kShownSeconds, &ScreenShotCanvas::hide);
}

void ScreenShotCanvas::hide() {
    if (!_img) return;
    _img->SetPicture(nullptr);
    _tex = nullptr;
    _img->GetNode()->SetActive(false);
}

} // namespace zen
