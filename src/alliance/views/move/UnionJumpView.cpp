/*
 * Asks the server to move the player's station and follows up on the answer. A press on the jump
 * button leads straight to the request when all ships are docked, and otherwise through a
 * confirming alert. The button is locked while a request is out; the failure event unlocks it, and
 * the success event picks the star node of the new position and loads the star cloud scene.
 */
#include "alliance/views/move/UnionJumpView.h"

#include "core/CP.h"
#include "core/LM.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "fleet/model/FleetManageService.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "login/LoginService.h"
#include "map/model/GalaxyService.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/LevelNameEnum.h"
#include "startup/scene/ThroughLoading.h"
#include "ui/view/Alert.h"

namespace zen {

void UnionJumpView::Describe(Type<UnionJumpView>& type) {
    type.Field("btn", &UnionJumpView::btn)
        .Handler("OnJumpNowBtn", &UnionJumpView::OnJumpNowBtn)
        .Handler("cancelJump", &UnionJumpView::cancelJump);
}

Ref<UnionJumpView> UnionJumpView::Create() { return Instantiate<UnionJumpView>(kTemplate); }

void UnionJumpView::OnStart() {
    BaseCanvas::OnStart();
    const auto galaxy = GalaxyService::GetInstance();
    galaxy->Listen(GalaxyService::ON_TELPORT_SUCESS, {this, &UnionJumpView::rspmove});
    galaxy->Listen(GalaxyService::ON_TELPORT_FAIL, {this, &UnionJumpView::movefail});
}

void UnionJumpView::OnJumpNowBtn() {
    CP::Record("UnionJumpView/Panel/Panel/Panel_Button/Button_OK", "", "");
    if (FleetManageService::GetInstance()->isAllShipInDock()) return comfirmToJunm();
    // The second answer closes this view too, not just the alert.
    Alert::Show(LM::GetText("com@UnionJumpAlert"), {this, [this](const Value&) { comfirmToJunm(); }},
                {this, [this](const Value&) { DestroyCanvas(); }}, {}, LM::GetText("com@UnionJumpAlertBtn_1"),
                LM::GetText("com@UnionJumpAlertBtn_2"));
}

void UnionJumpView::comfirmToJunm() {
    // Locked before the request goes out, so a second press cannot send another one.
    btn->SetInteractable(false);
    // Refused before it was sent (the station is fighting): the alert said why, and the jump may be tried again.
    if (GalaxyService::GetInstance()->reqTelport(New<Position>(), 1, false) == 0) btn->SetInteractable(true);
}

void UnionJumpView::rspmove() {
    const auto login = LoginService::GetInstance();
    const Ptr<Position> place = login->UserPosition();
    // The node is set before the scene load starts. Without a cloud or a position the current node
    // stays as it was, and the scene is loaded all the same.
    if (const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K()); cloud && place)
        GalaxyCreator::SetcurrentStarNode(cloud->getNodeOrTaskNode(place->s));
    ThroughLoading::LoadScene(LevelNameEnum::StarCloudScene);
}

void UnionJumpView::movefail() { btn->SetInteractable(true); }

} // namespace zen
