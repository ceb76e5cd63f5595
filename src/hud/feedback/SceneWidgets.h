#pragma once

#include "engine/anim/Tween.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldParser.h"
#include "engine/ui/PointerEvents.h"

namespace zen {

class Camera;
class Canvas;
class Material;
class Sprite;

/// Stretches its sprite over the whole view of a camera, at a distance in front of it: once, or every frame.
class SpriteFull : public Component {
public:
    static void Describe(Type<SpriteFull>& type);

    /// The view's width and height at `distance` in front of a camera with this field of view, in degrees.
    static Vec2 ViewSize(float fieldOfView, float aspect, float distance);

private:
    void OnStart() override;
    void OnUpdate() override;
    void Fit();

    float m_Distance = 1;
    bool m_SetOnce = true;
    Ref<Camera> m_Camera;
    Ref<Sprite> m_SpriteRenderer;
};

/// Hides its object while a building place is chosen on the map (while the placement shows its cover range), and
/// brings back the visibility it had when the placement began, so an object hidden before stays hidden after.
class DisableWhenChoosePosition : public Component {
private:
    void OnCreate() override;
    void OnStart() override;
    void OnSessionChange();
    void Apply();

    bool m_bLastStatus = true;
    /// Whether this component hid the object for the placement under way.
    bool m_bHiding = false;
};

/// Hides its object while the pointer drags the map, flings it, or more than one finger is down.
class DisableWhenMouseDown : public Component {
public:
    static void Describe(Type<DisableWhenMouseDown>& type);

    /// How far the pointer moves, in pixels, before a press becomes a drag.
    static constexpr float kDragDistance = 11;
    static bool IsDrag(Vec2 from, Vec2 to) { return glm::distance(from, to) > kDragDistance; }

private:
    void OnLateUpdate() override;

    Ref<Canvas> canvas;
    Vec2 _downPos;
    bool _draging = false;
};

/// Stops its camera from drawing while a full-screen view covers it.
class SetCameraCullingMask : public Component {
private:
    void OnStart() override;
    void OnViewChange(bool covered);

    Ref<Camera> m_Camera;
    uint32_t m_CullingMask = 0;
};

/// A frame that widens a little while it is pressed.
class ChooseFrame : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;

    Vec2 m_Size;
    Tween m_Tweener;
};

/// Lays its children out on a circle each time something switches it on, and then switches itself off.
class AlignInatanceObject : public Component {
public:
    static void Describe(Type<AlignInatanceObject>& type);

private:
    void OnCreate() override { SetEnabled(false); }
    void OnEnable() override;

    float m_Distance = 1.5f;
};

/// Shows or hides another object with its own, the same way or the other.
class ObjectToggle : public Component {
public:
    static void Describe(Type<ObjectToggle>& type);

private:
    void OnEnable() override { Apply(true); }
    void OnDisable() override { Apply(false); }
    void Apply(bool active);

    Ref<Node> m_Toggle;
    bool m_Sync = true;
};

/// A material that the zoom of a map blends between a near and a far colour.
struct ZoomFadeMat {
    Ptr<Material> mat;
    Color nearColor;
    Color farColor;
};

/// "path nearColour farColour": a material and its two tints.
template <>
struct FieldParser<ZoomFadeMat> {
    static ZoomFadeMat Parse(std::string_view text);
};

} // namespace zen
