/*
 * Makes the classes of the view, camera and block folders known to the component system in one
 * call, and defines the layer that the sorting code hides things on. Nothing is created here.
 */
#include "engine/scene/Layers.h"
#include "ui/block/BlockCanvas.h"
#include "ui/block/ButtonLoading.h"
#include "ui/block/ClickMask.h"
#include "ui/block/DisableButton.h"
#include "ui/block/FollowRect.h"
#include "ui/camera/GlobalCanvas.h"
#include "ui/camera/NewGlobalCanvas.h"
#include "ui/camera/RendererSortingLayer.h"
#include "ui/camera/ScreenEdges.h"
#include "ui/camera/UICamera.h"
#include "ui/camera/UICanvas.h"
#include "ui/camera/UIViewport.h"
#include "ui/camera/WorldLabel.h"
#include "ui/view/Alert.h"
#include "ui/view/IconAlert.h"
#include "ui/view/KeyManager.h"
#include "ui/view/QuitGameCommand.h"
#include "ui/view/ViewParts.h"

namespace zen {

void RegisterViewComponents() {
    // The name "Hidden" is tied to the number in RendererSortingLayer, so code that uses the
    // constant and code that looks the layer up by name must mean the same layer.
    Layers::Define("Hidden", RendererSortingLayer::kHiddenLayer);
    // A component class added to these folders needs its place in one of these lists.
    RegisterComponents<BaseCanvas, Alert, IconAlert, KeyManager, QuitGameAlert>();
    RegisterComponents<CloseBtn, ViewTopUI, DestroyWhenBackKey, FakeBtn, PreView>();
    RegisterComponents<UICamera, UICanvas, UIViewport, ScreenEdges, RendererSortingLayer, NewGlobalCanvas,
                       NewUIDelegate>();
    RegisterComponents<GlobalCanvas, GlobalCanvasDelegate, GlobalCanvasDelegateForGalaxyPoint, WorldLabel>();
    RegisterComponents<BlockCanvas, ButtonLoading, DisableButton, ClickMask, FollowRect>();
}

} // namespace zen
