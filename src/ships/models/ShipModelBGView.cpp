/*
 * Places a picture behind a window's content and shows the viewer's models inside a rectangle of
 * that window. When enabled, the area hands its corner markers and two holding nodes to the
 * ShipModelCamera. Each frame it then collects newly loaded models and poses the holding nodes so
 * that the canvas shows what the camera would see. Disabling has to return the models, since until
 * then they are children of the area's own nodes.
 */
#include "ships/models/ShipModelBGView.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "ships/models/ShipModelCamera.h"
#include "ships/models/ShipModelCameraMove.h"
#include "ui/camera/UIViewport.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

void ShipModelBGView::Describe(Type<ShipModelBGView>& type) {
    type.Field("bgSpriteList", &ShipModelBGView::bgSpriteList);
}

Ref<Node> ShipModelBGView::Create(const Ref<Node>& window, int nSprite, std::string_view templatePath) {
    if (!ShipModelCamera::HasInstnace() || !window) return {};
    const Ref<Node> background = Instantiate(templatePath);
    Attach(window, background, nSprite);
    return background;
}

void ShipModelBGView::Attach(const Ref<Node>& window, const Ref<Node>& background, int nSprite) {
    if (!background) return;
    if (!ShipModelCamera::HasInstnace() || !window) return background->Destroy();
    background->SetParent(window, Keep::Local);
    const Ref<Node> backdrop = window->Find("Backdrop");
    // A Backdrop that is not a direct child has an index among other siblings, so it is ignored
    // and the background goes first. With a direct Backdrop at 0 the background lands at 1.
    background->SetSiblingIndex(backdrop && backdrop->Parent() == window ? backdrop->SiblingIndex() + 1 : 0);
    if (const auto view = background->GetComponentInChildren<ShipModelBGView>(Search::All)) view->SetBGSprite(nSprite);
}

void ShipModelBGView::OnCreate() { SetZoomButtonsOpacity(0); }

void ShipModelBGView::OnDestroy() { SetZoomButtonsOpacity(1); }

void ShipModelBGView::SetZoomButtonsOpacity(float alpha) {
    if (const Ref<Node> buttons = Scene::Find("SwitchZoomUI"))
        if (const auto group = buttons->GetComponent<FadeGroup>()) group->SetAlpha(alpha);
}

void ShipModelBGView::SetBGSprite(int id) {
    const Ref<Node> background = GetNode()->Find("ViewBG/BG");
    // An id outside the list keeps the picture that is already there.
    if (!background || !bgSpriteList.HasIndex(id)) return;
    if (const auto image = background->GetComponent<Image>()) image->SetPicture(bgSpriteList[id]);
}

void ShipModelArea::Describe(Type<ShipModelArea>& type) {
    type.Handler("OnPressModel", &ShipModelArea::OnPressModel)
        .Handler("OnReleaseModel", &ShipModelArea::OnReleaseModel);
}

void ShipModelArea::OnPressModel() {
    if (const auto viewer = ShipModelCamera::GetInstance()) viewer->CameraMove()->SetCanMove(true);
}

void ShipModelArea::OnReleaseModel() {
    if (const auto viewer = ShipModelCamera::GetInstance()) viewer->CameraMove()->SetCanMove(false);
}

// Divides the canvas height by the world height in view. An orthographic size is half that height:
// 600 units at size 5 give 60. In perspective the view grows with distance: 600 units at distance
// 3 and a 90 degree field give 600 / (2 * 3 * 1) = 100.
float ShipModelArea::Scale(const Camera& camera, float distance, float height) {
    constexpr float kHalf = 0.5f;
    if (camera.Orthographic()) return Divide(height * kHalf, camera.OrthographicSize());
    return Divide(height, 2 * distance * std::tan(glm::radians(camera.DrawnFieldOfView() * kHalf)));
}

void ShipModelArea::OnEnable() {
    const auto viewer = ShipModelCamera::GetInstance();
    if (!viewer || !viewer->Viewport()) return;
    // Made once and kept for later activations. The anchors tie the markers to the corners, so
    // they follow the area when it is resized.
    if (!m_TopLeft) {
        m_TopLeft = Node::Create("TopLeft", GetNode());
        m_BottomRight = Node::Create("BottomRight", GetNode());
        m_TopLeft->SetAnchors({0, 1}, {0, 1});
        m_BottomRight->SetAnchors({1, 0}, {1, 0});
        m_Stage = Node::Create("Stage", GetNode());
        m_CameraSpace = Node::Create("CameraSpace", GetNode());
    }
    viewer->Viewport()->SetMarkers(m_TopLeft, m_BottomRight);
    TakeModels();
}

void ShipModelArea::OnDisable() {
    const auto viewer = ShipModelCamera::GetInstance();
    if (!viewer) return;
    // Another area may have set its own markers since; those must stay.
    if (viewer->Viewport() && viewer->Viewport()->topLeft() == m_TopLeft) viewer->Viewport()->SetMarkers({}, {});
    viewer->GiveBack(m_Stage, m_CameraSpace);
}

void ShipModelArea::TakeModels() {
    if (const auto viewer = ShipModelCamera::GetInstance()) viewer->MoveModelsInto(m_Stage, m_CameraSpace);
}

// Each frame the area takes what the viewer has loaded since, and turns the models as the camera now sees them.
void ShipModelArea::OnLateUpdate() {
    const auto viewer = ShipModelCamera::GetInstance();
    if (!viewer || !m_Stage || !viewer->ShipModCamera()) return;
    TakeModels();
    const Camera& camera = *viewer->ShipModCamera();
    const auto move = viewer->CameraMove();
    const float distance = move ? move->Distance() : 1;
    // A narrow area fits a ship's length across: a hull, seen from the side or from a quarter with its wings, is up
    // to some 1.8 times as long as the view of it is high.
    constexpr float kHullAspect = 1.8f;
    const Vec2 size = GetNode()->Size();
    // At 900 by 1000 the width allows 500, so the models are sized for a height of 500.
    const float scale = Scale(camera, distance, std::min(size.y, size.x / kHullAspect));
    const Vec2 offset = move ? move->Offset() : Vec2();
    // The canvas does not turn with the camera, so the stage takes the inverse of the camera's
    // rotation, which gives the same view.
    m_Stage->SetLocalRotation(glm::inverse(viewer->GetNode()->Rotation()));
    m_Stage->SetLocalPosition(Vec3(offset * scale, 0));
    m_Stage->SetLocalScale(scale);
    m_CameraSpace->SetLocalScale(scale);
    // Brings the models' mean depth onto the canvas plane: at scale 100, children at z 4 and 6
    // move the node to -500, so they lie at -100 and 100. With no children the division is
    // skipped.
    float depth = 0;
    for (const Ptr<Node>& model : m_CameraSpace->Children()) depth += model->LocalPosition().z;
    const int count = m_CameraSpace->ChildCount();
    m_CameraSpace->SetLocalPosition({0, 0, count > 0 ? -scale * depth / float(count) : 0});
}

} // namespace zen
