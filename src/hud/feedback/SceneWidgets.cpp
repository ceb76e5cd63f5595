/*
 * Small components for scene nodes: some follow the pointer, the camera or a press, others the
 * view manager or the placement session. Each works on its own and keeps just the state it needs
 * to undo or repeat its change, such as a mask, a size or a former visibility. What a component
 * restores is recorded before its first change; a later reading would pick up its own effect.
 * ZoomFadeMat's parser at the end turns one text field into a material with two colours.
 */
#include "hud/feedback/SceneWidgets.h"

#include "alliance/scene/SpaceBuildingSession.h"
#include "base/Strings.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "galaxy/camera/WorldMoveDamp.h"
#include "ui/view/ViewManager.h"

namespace zen {
namespace {

constexpr float kFrameGrowth = 20;
constexpr float kFrameTweenTime = 0.1f;
/// Sprites that fill a view are drawn among the last of the opaque ones.
constexpr int kFullSpriteQueue = 2980;

} // namespace

// SpriteFull

void SpriteFull::Describe(Type<SpriteFull>& type) {
    type.Field("m_Distance", &SpriteFull::m_Distance)
        .Field("m_SetOnce", &SpriteFull::m_SetOnce)
        .Field("m_Camera", &SpriteFull::m_Camera);
}

// The half angle's tangent gives half the height at distance 1, hence the factor 2. With 90
// degrees, aspect 2 and distance 1, the tangent is 1, so the view is 4 wide and 2 high.
Vec2 SpriteFull::ViewSize(float fieldOfView, float aspect, float distance) {
    const float height = 2 * distance * std::tan(glm::radians(fieldOfView) / 2);
    return {height * aspect, height};
}

void SpriteFull::OnStart() {
    if (!m_Camera) m_Camera = Camera::Main();
    m_SpriteRenderer = GetComponent<Sprite>();
    if (m_SpriteRenderer) m_SpriteRenderer->OwnMaterial()->SetQueue(kFullSpriteQueue);
    if (m_SetOnce) Fit();
}

void SpriteFull::OnUpdate() {
    if (!m_SetOnce) Fit();
}

void SpriteFull::Fit() {
    if (!m_Camera || !m_SpriteRenderer) return;
    const Ref<Node> camera = m_Camera->GetNode();
    camera->SetRotation({});
    const Vec2 sprite = m_SpriteRenderer->Size();
    if (sprite.x <= 0 || sprite.y <= 0) return;
    Vec2 view;
    if (m_Camera->Orthographic()) {
        // The orthographic size is half the view's height. Size 5 on a 1920 by 1080 screen gives a
        // height of 10 and a width of about 17.8; a screen without height gives width 0 instead of
        // a division by zero.
        const Vec2 screen = Screen::Size();
        const float height = 2 * m_Camera->OrthographicSize();
        view = {screen.y > 0 ? height / screen.y * screen.x : 0, height};
    } else {
        view = ViewSize(m_Camera->DrawnFieldOfView(), m_Camera->Aspect(), m_Distance);
    }
    // The camera's local x and y become this node's local ones, so the two line up when their
    // parents share one space.
    const Vec3 at = camera->LocalPosition();
    GetNode()->SetLocalPosition({at.x, at.y, m_Distance});
    GetNode()->SetLocalScale({view.x / sprite.x, view.y / sprite.y, 0});
}

// DisableWhenMouseDown

void DisableWhenMouseDown::Describe(Type<DisableWhenMouseDown>& type) {
    type.Field("canvas", &DisableWhenMouseDown::canvas);
}

// The order matters: a press first sets a new start point, then the drag is judged, then the
// canvas is set. Clearing the drag comes last, so the canvas stays hidden in the frame of the
// release.
void DisableWhenMouseDown::OnLateUpdate() {
    if (Input::WasPointerPressed()) {
        _downPos = Input::PointerPosition();
        _draging = false;
    }
    // Once set, the drag holds until the release, even if the pointer returns to its start. A move
    // by (6, 8) is 10 pixels and still a tap; (9, 12) is 15 and a drag.
    if (Input::IsPointerHeld() && !_draging && IsDrag(_downPos, Input::PointerPosition())) _draging = true;
    const Ref<Node> world = Scene::FindWithTag("World");
    const Ref<WorldMoveDamp> fling = world ? world->GetComponent<WorldMoveDamp>() : Ref<WorldMoveDamp>();
    const bool flinging = fling && fling->IsActiveAndEnabled();
    const bool shown = !_draging && !flinging && Input::TouchCount() <= 1;
    if (canvas && canvas->Enabled() != shown) canvas->SetEnabled(shown);
    if (Input::WasPointerReleased()) _draging = false;
}

// SetCameraCullingMask

void SetCameraCullingMask::OnStart() {
    m_Camera = GetComponent<Camera>();
    if (!m_Camera) return;
    // The mask is read before listening, since OnViewChange may replace it with 0. It is not read
    // again, so uncovering brings back the mask from the start.
    m_CullingMask = m_Camera->LayerMask();
    ViewManager::GetInstance()->Listen(ViewManager::ON_VIEW_CHANGE, {this, &SetCameraCullingMask::OnViewChange});
}

void SetCameraCullingMask::OnViewChange(bool covered) {
    if (!m_Camera) return;
    const uint32_t wanted = covered ? 0 : m_CullingMask;
    if (m_Camera->LayerMask() != wanted) m_Camera->SetLayerMask(wanted);
}

// DisableWhenChoosePosition

void DisableWhenChoosePosition::OnCreate() {
    if (const auto session = SpaceBuildingSession::Existing())
        session->Listen(SpaceBuildingSession::ON_SESSION_CHANGE, {this, &DisableWhenChoosePosition::OnSessionChange});
}

void DisableWhenChoosePosition::OnStart() {
    m_bLastStatus = GetNode()->ActiveSelf();
    Apply();
}

void DisableWhenChoosePosition::OnSessionChange() { Apply(); }

// A session change outside a placement finds m_bHiding false and leaves the node alone; without
// that test it would overwrite a visibility set by other code.
void DisableWhenChoosePosition::Apply() {
    const auto session = SpaceBuildingSession::Existing();
    if (!session) return;
    if (session->ShowCoverRange()) {
        // Only the visibility from before the placement counts: later changes while choosing find it hidden.
        if (!m_bHiding) m_bLastStatus = GetNode()->ActiveSelf();
        m_bHiding = true;
        GetNode()->SetActive(false);
    } else if (m_bHiding) {
        m_bHiding = false;
        GetNode()->SetActive(m_bLastStatus);
    }
}

// ChooseFrame

void ChooseFrame::OnCreate() { m_Size = GetNode()->SizeDelta(); }

// The target is counted from the size kept at creation, so quick presses do not add up: a width of
// 200 goes to 220 each time. Killing the old tween keeps two from writing the same size.
void ChooseFrame::OnPointerDown(const PointerEvent&) {
    m_Tweener.Kill();
    m_Tweener = Tween::Resize(GetNode(), m_Size + Vec2(kFrameGrowth, 0), kFrameTweenTime);
}

void ChooseFrame::OnPointerUp(const PointerEvent&) {
    m_Tweener.Kill();
    m_Tweener = Tween::Resize(GetNode(), m_Size, kFrameTweenTime);
}

// AlignInatanceObject

void AlignInatanceObject::Describe(Type<AlignInatanceObject>& type) {
    type.Field("m_Distance", &AlignInatanceObject::m_Distance);
}

void AlignInatanceObject::OnEnable() {
    const int count = GetNode()->ChildCount();
    for (int i = 0; i < count; ++i) {
        // With four children the second gets 90 degrees: it lies at x = m_Distance, z near 0, and
        // is turned by the same angle. Without children the loop does not run, so the count is no
        // zero divisor.
        const float degrees = 360.0f / static_cast<float>(count) * static_cast<float>(i);
        const float radians = glm::radians(degrees);
        const Ref<Node> child = GetNode()->Child(i);
        child->SetLocalPosition({m_Distance * std::sin(radians), 0, m_Distance * std::cos(radians)});
        child->SetEuler({0, degrees, 0});
    }
    // Being off again is what lets the next switch-on call OnEnable and repeat the layout.
    SetEnabled(false);
}

// ObjectToggle

void ObjectToggle::Describe(Type<ObjectToggle>& type) {
    type.Field("m_Toggle", &ObjectToggle::m_Toggle).Field("m_Sync", &ObjectToggle::m_Sync);
}

void ObjectToggle::Apply(bool active) {
    if (m_Toggle) m_Toggle->SetActive(m_Sync == active);
}

ZoomFadeMat FieldParser<ZoomFadeMat>::Parse(std::string_view text) {
    // The text is cut at spaces, so the material's path cannot contain one.
    const List<std::string> words = Split(text, ' ');
    if (words.Count() != 3) Fail("\"{}\" is no material with a near and a far colour", text);
    return {.mat = Resources::Load<Material>(words[0]),
            .nearColor = FieldParser<Color>::Parse(words[1]),
            .farColor = FieldParser<Color>::Parse(words[2])};
}

} // namespace zen
