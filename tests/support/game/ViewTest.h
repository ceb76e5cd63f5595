#pragma once

#include "engine/scene/Scene.h"
#include "support/game/GameTest.h"

namespace zen {

/// A GameTest in a scene that has what views need, with a finger and a back key.
class ViewTest : public GameTest {
protected:
    ViewTest();

    /// Instantiates a template that is given as text, and lets it fade in.
    Ref<Node> Open(const std::string& name, const std::string& text);
    /// The station scene with the main screen over an empty world.
    void EnterMainScreen();
    /// Long enough for a view to open or to close.
    void Settle() { Pass(0.8); }

    /// By a path as Scene::Find takes it. Throws if there is none.
    static Ref<Node> At(std::string_view path);
    static Vec2 Middle(std::string_view path);

    /// These go through hit testing, as the player's do.
    void Tap(std::string_view path);
    /// For one of several nodes on the same path.
    void Tap(const Ref<Node>& node);
    void Drag(Vec2 from, Vec2 to);
    void PressBack();
    /// Saves a picture if ZEN_SHOTS names a folder.
    void Shot(std::string_view name);
};

} // namespace zen
