/*
 * Checks that a canvas kept across scenes is given the new interface camera after the old one has
 * gone with its scene.
 */
#include "ui/camera/UICanvas.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "startup/LevelNameEnum.h"
#include "support/game/ViewTest.h"
#include "ui/camera/UICamera.h"

namespace zen {
namespace {

using UICanvasTest = ViewTest;

TEST_F(UICanvasTest, FollowsTheInterfaceCameraOfEachScene) {
    const Ref<Node> node = Node::Create("Overlay");
    node->KeepAcrossScenes();
    const Ref<Canvas> canvas = node->AddComponent<Canvas>();
    node->AddComponent<UICanvas>();
    const Ref<Camera> first = UICamera::GetInstance()->camera();
    EXPECT_EQ(canvas->GetCamera(), first);

    Scene::Load(LevelNameEnum::StationScene);
    Frame();
    Frame();
    // The old camera must really be dead, or the comparison below could pass without the canvas
    // having changed cameras.
    ASSERT_FALSE(first);
    EXPECT_TRUE(canvas->GetCamera());
    EXPECT_EQ(canvas->GetCamera(), UICamera::GetInstance()->camera());
}

} // namespace
} // namespace zen
