/*
 * Leads the player through moving to another server as a chain of confirmations. OnChangeServerBtn
 * first offers to recall fleets that set out from instance nodes, ConfirmMove asks for the move
 * itself, WarnOfFleetsOutside asks once more if fleets are out, and RequestMove sends the request.
 * Each step runs from the confirm callback of the one before, or directly when there is nothing to
 * ask. The button that starts the chain is shown or hidden by RefreshButton, when the panel is
 * enabled and when an alliance is created.
 */
#include "hud/menu/ZhuanFuPanel.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "core/LM.h"
#include "events/model/PvPService.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "login/LoginService.h"
#include "map/hex/HexNameAndIndexUtil.h"
#include "map/model/GalaxyService.h"
#include "map/route/FindPath.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/servermap/ServerMapMainView.h"
#include "startup/LevelNameEnum.h"
#include "startup/scene/ThroughLoading.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

/// Only a player up to this level may move to another server.
constexpr int kHighestLevelToMove = 3;

// Any missing link, from the fleet to its start position or that position's star cloud, gives
// false. A fleet that passes therefore has show_info, which the recall loop relies on.
bool LeftFromInstance(const Ptr<ArmyInfo>& fleet) {
    const Ptr<Position> from = fleet && fleet->show_info ? fleet->show_info->from : nullptr;
    const auto cloud = from ? NodeProxy::getProxyByK(from->k) : nullptr;
    return cloud && cloud->isInstanceNode(from->s);
}

} // namespace

void ZhuanFuPanel::Describe(Type<ZhuanFuPanel>& type) {
    type.Field("m_Button", &ZhuanFuPanel::m_Button)
        .Handler("OnChangeServerBtn", &ZhuanFuPanel::OnChangeServerBtn)
        .Handler("BackToServerMap", &ZhuanFuPanel::BackToServerMap);
}

void ZhuanFuPanel::OnCreate() {
    const auto alliance = UnionCreateAndJoinService::GetInstance();
    alliance->Listen(UnionCreateAndJoinService::ON_CREATE_UNION, {this, &ZhuanFuPanel::RefreshButton});
}

// Not being logged in or having no army data gives an empty list, which OnChangeServerBtn treats
// as nothing to recall.
List<Ptr<ArmyInfo>> ZhuanFuPanel::FleetsToRecall() {
    List<Ptr<ArmyInfo>> fleets;
    const auto login = LoginService::Existing();
    if (!login || !login->IsLogined() || !login->Home()->army_info) return fleets;
    const DBArmyDesc& army = *login->Home()->army_info;
    for (const auto& fleet : army.out_army_list) {
        if (LeftFromInstance(fleet)) fleets.Add(fleet);
    }
    for (const auto& gathering : army.out_source_army_list) {
        if (gathering && LeftFromInstance(gathering->army_info)) fleets.Add(gathering->army_info);
    }
    return fleets;
}

// All conditions must hold together: logged in, level 3 or lower, the galaxy service agreeing, and
// no fight of the player's own. The galaxy and PvP services are asked only if they exist; a
// missing galaxy service hides the button, a missing PvP service does not.
void ZhuanFuPanel::RefreshButton() {
    if (!m_Button) return;
    const auto login = LoginService::GetInstance();
    const bool young = login->IsLogined() && login->BaseInfo()->level <= kHighestLevelToMove;
    const bool allowed = young && GalaxyService::HasInstance() && GalaxyService::GetInstance()->CanZhuanfu();
    const bool atWar = PvPService::HasInstance() && PvPService::GetInstance()->IsSelfWillInFight();
    m_Button->SetActive(allowed && !atWar);
}

void ZhuanFuPanel::OnChangeServerBtn() {
    // The list is taken once and captured by value, so the fleets recalled are the ones found when
    // the button was pressed.
    const List<Ptr<ArmyInfo>> fleets = FleetsToRecall();
    if (fleets.Empty()) return ConfirmMove();
    Alert::Show(LM::GetText("com@ZhuanFuQianFan"),
                {this,
                 [this, fleets](const Value&) {
                     const Ptr<Position> home = LoginService::GetInstance()->UserPosition();
                     for (const Ptr<ArmyInfo>& fleet : fleets) {
                         const Ptr<Position>& from = fleet->show_info->from;
                         // The route runs from the fleet's start back to the player's home, within
                         // the start's star cloud. If the start is gone by the time the player
                         // confirms, the recall is sent with an empty route.
                         const List<int> route = from ? FindPath().getIntPath(from->k, from->s, home->s) : List<int>{};
                         GalaxyService::GetInstance()->reqArmyBack(fleet->show_info->inst_id, route);
                     }
                     ConfirmMove();
                 }},
                nullptr, Value(fleets), LM::GetText("com@ZhuanFuQueRenQianFan"));
}

void ZhuanFuPanel::ConfirmMove() {
    Alert::Show(LM::GetText("com@ChangeServerDesc"), {this, [this](const Value&) { WarnOfFleetsOutside(); }}, nullptr,
                {}, LM::GetText("com@ChangeServerBtn"));
}

// Reads the army lists afresh, so a fleet that was just recalled still raises the warning while it
// is listed with a status other than 6. Gatherings count through the fleet they carry.
void ZhuanFuPanel::WarnOfFleetsOutside() {
    const auto login = LoginService::GetInstance();
    const auto& army = login->Home()->army_info;
    const auto outside = [](const Ptr<ArmyInfo>& fleet) {
        return fleet && fleet->show_info && fleet->show_info->status != 6;
    };
    const bool any = army && (army->out_army_list.Any(outside) ||
                              army->out_source_army_list.Any([&](const Ptr<OutArmySourceInfo>& gathering) {
                                  return gathering && outside(gathering->army_info);
                              }));
    if (!any) return RequestMove();
    Alert::Show(LM::GetText("com@ChangeServerDesc_2"), {this, [this](const Value&) { RequestMove(); }}, nullptr, {},
                LM::GetText("com@ChangeServerBtn"));
}

void ZhuanFuPanel::RequestMove() {
    // The target holds nothing but the k of the star cloud currently in NodeProxy, the same one
    // BackToServerMap opens the server map for.
    GalaxyService::GetInstance()->reqTelport(New<Position>(Position{.k = NodeProxy::K()}), 0, true);
}

void ZhuanFuPanel::BackToServerMap() {
    if (LevelNameEnum::GetActiveSceneIs(LevelNameEnum::StarCloudScene)) return ServerMapMainView::Open(NodeProxy::K());
    const Ptr<LoginService> login = LoginService::GetInstance();
    const Ptr<NodeProxy> home = NodeProxy::getProxyByK(login->BaseK());
    // The home node must be set before the scene loads. If the home cloud, position or name cannot
    // be found, the scene is loaded all the same and the current node stays as it was.
    if (const Ptr<Position> position = login->UserPosition(); home && position) {
        if (const auto name = HexNameAndIndexUtil::getNameByIndex(position->s))
            GalaxyCreator::SetcurrentStarNode(home->getNodeOrTaskNode(*name));
    }
    ThroughLoading::LoadScene(LevelNameEnum::StarCloudScene);
}

} // namespace zen
