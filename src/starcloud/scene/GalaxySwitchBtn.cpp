/*
 * Fills in the sign's name and server icon, and runs callBack when a tap lands on the sign outside
 * the normal view. OnUpdate does its own hit test: it tells taps from drags while the pointer is
 * held, then on release casts a ray and looks for the sign among the hits.
 */
#include "starcloud/scene/GalaxySwitchBtn.h"

#include "core/LM.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layers.h"
#include "engine/text/WorldText.h"
#include "starcloud/scene/MouseManager.h"
#include "starcloud/scene/SwitchFromPvPAndNormal.h"
#include "startup/Configuration.h"
#include "ui/camera/UICamera.h"

namespace zen {
namespace {

constexpr float kRayLength = 1000;
constexpr int kHighServerType = 2;

} // namespace

void GalaxySwitchBtn::Describe(Type<GalaxySwitchBtn>& type) {
    type.Field("normalServerIcon", &GalaxySwitchBtn::normalServerIcon)
        .Field("highServerIcon", &GalaxySwitchBtn::highServerIcon);
}

void GalaxySwitchBtn::OnCreate() {
    if (const Ref<Node> name = GetNode()->Find("GalaxySwitchBtnRoot/Name")) text = name->GetComponent<WorldText>();
    if (const Ref<Node> sys = GetNode()->Find("GalaxySwitchBtnRoot/sys")) icon = sys->GetComponent<Sprite>();
    if (text) text->SetText(LM::GetText("com@StarCloud"));
    if (icon) icon->SetPicture(Configuration::ServerType() == kHighServerType ? highServerIcon : normalServerIcon);
}

void GalaxySwitchBtn::onClick() {
    if (callBack) callBack();
}

void GalaxySwitchBtn::OnUpdate() {
    const Vec2 pointer = Input::PointerPosition();
    if (Input::WasPointerPressed()) {
        _isDraging = false;
        _lastPos = Vec3(pointer, 0);
    } else if (Input::IsPointerHeld() && glm::distance(Vec3(pointer, 0), _lastPos) > kDragSlop) {
        // Latched until the next press. Moving from (100, 100) to (106, 108) is exactly 10 pixels
        // and still a tap.
        _isDraging = true;
    }
    if (!Input::WasPointerReleased() || _isDraging) return;
    const auto view = SwitchFromPvPAndNormal::instance;
    if (!view || view->isNormal() || UICamera::IsHitUI()) return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // The sign may lie inside the arena's own tap zone, so every hit on the layer is looked at.
    const List<RayHit> hits =
        Collider::RayCastAll(camera->ScreenPointToRay(pointer), kRayLength, Layers::Mask(kClickLayer));
    // The sign is recognised by the name of the hit node's parent; an empty hit list ends here
    // too.
    if (!hits.Any([](const RayHit& hit) {
            const Ref<Node> parent = hit.node ? hit.node->Parent() : Ref<Node>();
            return parent && parent->Name() == "GalaxySwitchBtnRoot";
        }))
        return;
    // MouseManager acts on a release only while its down flag is set, so clearing it first keeps
    // this tap from also choosing a tile if that component updates later in the frame.
    if (view->mouseManager()) view->mouseManager()->SetIsDown(false);
    onClick();
}

} // namespace zen
