#pragma once

#include "engine/render/Camera.h"

namespace zen {

/// The tutorial's own world canvas, made once and kept across scenes: pointers and flashes on objects of a scene
/// without a global canvas are drawn here. A second one destroys itself.
class TutoCanvas : public Component {
public:
    static constexpr char kTemplate[] = "ui/tuto/TutoCanvas";

    static inline Ref<TutoCanvas> instance;
    /// The canvas, made from its template when there is none yet.
    static Ref<TutoCanvas> Ensure();
    /// Where marks on world objects go: the scene's global canvas, or else this canvas.
    static Ref<Node> ForWorld();
    /// Turns a mark lying on this canvas to face its camera; marks elsewhere are left alone.
    static void Face(const Ref<Node>& mark);
    /// Something besides its camera lies on it.
    bool HoldsAnything() const;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

/// The camera of the tutorial canvas, kept across scenes: after each frame's updates it takes the field of view and
/// the place of the scene's main camera, so that what lies on the canvas is seen as if in the world. It draws only
/// while the canvas holds something and the scene has no global canvas of its own.
class TutoCamera : public Component {
public:
    static void Describe(Type<TutoCamera>& type);

    static inline Ref<TutoCamera> instance;

    Ref<Camera> camForWorld;
    Ref<Camera> mainCam;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
};

} // namespace zen
