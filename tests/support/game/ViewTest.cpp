/*
 * Gives view tests a small scene and turns gestures into raw touch and key input, with a frame
 * after each step so that the game sees it before the next.
 */
#include "support/game/ViewTest.h"

#include "engine/input/Input.h"
#include "engine/ui/HitTest.h"
#include "startup/LevelNameEnum.h"
#include "ui/view/ViewManager.h"

namespace zen {

ViewTest::ViewTest() {
    ViewManager::GetInstance()->Initialize();
    // A bare scene takes the station scene's name, so code that asks for that scene finds it
    // without the real one's content.
    Scene::Define(LevelNameEnum::StationScene, New<Template>("Bare", "<Scene><ui.SceneBasics/></Scene>"));
    Scene::Load(LevelNameEnum::StationScene);
    Frame();
}

Ref<Node> ViewTest::Open(const std::string& name, const std::string& text) {
    const Ref<Node> root = Template(name, text).Instantiate();
    Settle();
    return root;
}

void ViewTest::EnterMainScreen() {
    Scene::Define(
        LevelNameEnum::StationScene,
        New<Template>("Station", "<Scene><ui.SceneBasics/><Include template=\"ui/hud/MainScreen\"/></Scene>"));
    Scene::Load(LevelNameEnum::StationScene);
    Settle();
}

Ref<Node> ViewTest::At(std::string_view path) {
    if (const Ref<Node> node = Scene::Find(path)) return node;
    Fail("nothing is active at {}", path);
}

Vec2 ViewTest::Middle(std::string_view path) { return HitTest::ScreenRect(*At(path)).value().Center(); }

void ViewTest::Tap(std::string_view path) { Tap(At(path)); }

void ViewTest::Tap(const Ref<Node>& node) {
    // Measured once before the touch, so press and release hit the same point even if the node
    // moves under the finger.
    const Vec2 point = HitTest::ScreenRect(*node).value().Center();
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        Input::FeedTouch(0, phase, point);
        Frame();
    }
}

void ViewTest::Drag(Vec2 from, Vec2 to) {
    constexpr int kMovingFrames = 10;
    // The finger then rests, so that nothing is flung.
    for (int frame = 0; frame <= 3 * kMovingFrames; ++frame) {
        // Frame 5 gives a factor of 0.5 and frame 10 gives 1. Frames 11 to 30 give up to 3, so the
        // rest at the end relies on Lerp stopping at `to`.
        Input::FeedTouch(0, frame == 0 ? TouchPhase::Began : TouchPhase::Moved,
                         Lerp(from, to, float(frame) / kMovingFrames));
        Frame();
    }
    Input::FeedTouch(0, TouchPhase::Ended, to);
    Frame();
}

void ViewTest::PressBack() {
    for (const bool down : {true, false}) {
        Input::FeedKey(Key::Back, down);
        Frame();
    }
}

void ViewTest::Shot(std::string_view name) {
    if (const char* folder = std::getenv("ZEN_SHOTS"))
        GetEngine().SaveScreenshot(fmt::format("{}/{}.png", folder, name));
}

} // namespace zen
