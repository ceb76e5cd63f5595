/*
 * Runs the server map's overlay and the info panel inside it. The view reads the cluster's name,
 * numbers and arrows from the map manager, and OnShowInfo swaps the way back for the panel. The
 * panel fills in two steps: OnInit writes what the server table knows and resets the colours, then
 * OnEvent adds age and crowd from the map service, and OnSetEnemy lays the war state on top.
 * Entering a server stores its number and loads the star cloud scene.
 */
#include "starcloud/servermap/ServerMapView.h"

#include "base/Strings.h"
#include "core/FontColor.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "events/model/PvPService.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "login/LoginService.h"
#include "map/hex/HexNameAndIndexUtil.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/servermap/ServerMapCamera.h"
#include "starcloud/servermap/ServerMapManager.h"
#include "starcloud/servermap/ServerMapService.h"
#include "starcloud/tables/ServerConfProxy.h"
#include "startup/LevelNameEnum.h"
#include "startup/scene/ThroughLoading.h"
#include "ui/effects/UIEffect.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

using view_parts::Part;
using view_parts::Show;

/// The info panel's crowd icons part at these numbers of players.
constexpr int kBusyPlayers = 4000;
constexpr int kFullPlayers = 5000;
// A month is a flat 30 days, 2,592,000 seconds, whatever the calendar says.
constexpr double kSecondsAMonth = 60.0 * 60 * 24 * 30;
constexpr Color kOwnIconColor = Palette::kAccent;

/// The colours of the crowd levels, quiet to full.
constexpr FontColor kCrowdColors[] = {FontColor::GREEN,  FontColor::YELLOW, FontColor::YELLOW,
                                      FontColor::ORANGE, FontColor::RED,    FontColor::RED};

void Write(const Ref<TText>& label, const std::string& text, FontColor color) {
    if (!label) return;
    label->SetText(text);
    label->SetFontColor(color);
}

/// The service, when the map has made it and it is ready.
Ptr<ServerMapService> ReadyService() {
    const Ptr<ServerMapService> service = ServerMapService::Existing();
    return service && service->IsInit() ? service : nullptr;
}

bool IsEnemy(int k) {
    const Ptr<PvPService> pvp = PvPService::Existing();
    return pvp && pvp->IsEnemyServer(k);
}

// Null without a server; GetCrowdLevel then falls back to the normal thresholds.
Ptr<ServerCluster> ClusterOf(const Ptr<ServerVO>& server) {
    return server ? ServerGroupProxy::GetInstance()->FindDataVO(server->Cluster) : nullptr;
}

} // namespace

void ServerInfoPanel::Describe(Type<ServerInfoPanel>& type) {
    type.Field("selfImage", &ServerInfoPanel::selfImage)
        .Field("enemyImage", &ServerInfoPanel::enemyImage)
        .Field("stateIconArray", &ServerInfoPanel::stateIconArray)
        .Handler("OnEnterBtnClick", &ServerInfoPanel::OnEnterBtnClick)
        .Handler("OnBackBtnClick", &ServerInfoPanel::OnBackBtnClick);
}

void ServerInfoPanel::OnCreate() {
    const Ref<Node> state = GetNode()->Find("panelState");
    nameLb = Part<TText>(state, "namelb");
    idLb = Part<TText>(state, "serveridlb");
    stateLb = Part<TText>(state, "statelb");
    openTimelb = Part<TText>(state, "opentimelb");
    stateIcon = Part<Image>(state, "stateicon");
    selfIcon = Part<Image>(state, "selficon");
    popularLb = Part<TText>(state, "popularLb");
    recommendPanel = state ? state->Find("tittle") : nullptr;
    tips = state ? state->Find("serverdestroytips") : nullptr;
    enterBtn = state ? state->Find("enterbtn") : nullptr;
    const Ptr<PvPService> pvp = PvPService::GetInstance();
    // The war state can change while the panel is open, so the enemy look is laid on again at each
    // change. OnSetEnemy returns at once while the panel is closed or has no server.
    pvp->Listen(PvPService::ON_FIGHT_EVENT_INFO_STATUS_CHANGE, {this, [this] { OnSetEnemy(); }});
}

// 3999 players give 0, 4000 and 4999 give 1, 5000 gives 2. The result indexes stateIconArray.
int ServerInfoPanel::GetServerState(int n) {
    if (n < kBusyPlayers) return 0;
    if (n >= kFullPlayers) return 2;
    return 1;
}

int ServerInfoPanel::GetCrowdLevel(const Ptr<ServerCluster>& cluster, int n) {
    const bool advanced = cluster && cluster->Type == ServerCluster::kAdvanced;
    const List<int> thresholds =
        ParamConfProxy::GetInstance()->GetListParam<int>(advanced ? "server_status_advanced" : "server_status_normal");
    // The thresholds must ascend for the index to work as a level. With 100, 200, 300, a count of
    // 99 is level 0, 200 is already level 2, and 300 finds no higher threshold and becomes level
    // 3. An empty list makes everything level 0.
    const int first = thresholds.FindIndex([n](int threshold) { return threshold > n; });
    return first >= 0 ? first : thresholds.Count();
}

std::string ServerInfoPanel::GetNumText(const Ptr<ServerCluster>& cluster, int n) {
    const List<std::string> names = Split(LM::GetText("com@ServerNum_2"), '|');
    if (names.Empty()) return {};
    const int level = GetCrowdLevel(cluster, n);
    // A level without a name of its own falls back to the sixth name, or to the last when there
    // are fewer: with three names, level 4 takes the third.
    return level < names.Count() ? names[level] : names[std::min(5, names.Count() - 1)];
}

Color ServerInfoPanel::GetNumTextColor(const Ptr<ServerCluster>& cluster, int n) {
    const int level = GetCrowdLevel(cluster, n);
    // Levels past the six colours stay red, so a longer threshold list cannot read beyond the
    // array.
    return FontColorExtensionMethods::GetColor(level < std::ssize(kCrowdColors) ? kCrowdColors[level] : FontColor::RED);
}

std::string ServerInfoPanel::GetTimeText(int64_t openTime) {
    // 45 days make 1.5 months and are shown as 2, while 40 days make 1.33 and are shown as 1.
    // Below 30 days the "in month" text is used, and an opening time ahead of the server clock
    // lands there too.
    const double months = double(LoginService::GetInstance()->ServerTimeInt64() - openTime) / kSecondsAMonth;
    if (months < 1) return LM::GetText("com@inMonth", 1);
    return LM::GetText("com@preMonth", FormatGrouped(std::llround(months)));
}

void ServerInfoPanel::OnInit(const Ptr<ServerVO>& server) {
    if (!server) return;
    serverData = server;
    // Number and name go back to white first, since the panel is reused and the last server may
    // have left them red. OnSetEnemy reddens them again if needed, so it has to run after this.
    Write(idLb, std::to_string(server->ID), FontColor::WHITE);
    Write(nameLb, server->Name, FontColor::WHITE);
    const bool ended = ServerConfProxy::GetInstance()->IsServerTerminated(server->ID);
    Show(tips, ended);
    Show(enterBtn, !ended);
    Show(openTimelb, !ended);
    Show(popularLb, !ended);
    Show(stateLb, !ended);
    Show(stateIcon, !ended);
    Show(recommendPanel, !ended && server->Recommend == 1);
    const bool own = server->ID == LoginService::GetInstance()->BaseK();
    Show(selfIcon, !ended && own);
    // Picture and colour are both set again, because an enemy shown earlier leaves its own picture
    // and red on the same icon.
    if (selfIcon && own) {
        selfIcon->SetPicture(selfImage);
        selfIcon->SetColor(kOwnIconColor);
    }
    if (!ended) OnEvent();
}

void ServerInfoPanel::OnEvent() {
    const Ptr<ServerMapService> service = ReadyService();
    if (!GetNode()->IsActive() || !service || !serverData || !service->IsServerEnable(serverData->ID)) return;
    // Not null here: IsServerEnable has just found the number, and the service stores no empty
    // entries.
    const Ptr<BigMapInfo> info = service->GetBigMapInfo(serverData->ID);
    if (openTimelb) openTimelb->SetText(GetTimeText(info->open_time));
    const int state = GetServerState(info->member_num);
    // The icons come from the scene; if it lists fewer than three, a state without one leaves the
    // picture as it is.
    if (stateIcon && state < stateIconArray.Count()) stateIcon->SetPicture(stateIconArray[state]);
    if (popularLb) {
        const Ptr<ServerCluster> cluster = ClusterOf(serverData);
        popularLb->SetText(LM::GetText("com@ServerNum_1") + GetNumText(cluster, info->member_num));
        popularLb->SetColor(GetNumTextColor(cluster, info->member_num));
    }
    OnSetEnemy();
}

void ServerInfoPanel::OnSetEnemy() {
    if (!GetNode()->IsActive() || !serverData) return;
    const bool enemy = IsEnemy(serverData->ID);
    if (enemy) {
        if (selfIcon) {
            selfIcon->SetPicture(enemyImage);
            selfIcon->SetColor(FontColorExtensionMethods::GetColor(FontColor::RED));
            Show(selfIcon, true);
        }
        if (idLb) idLb->SetFontColor(FontColor::RED);
        if (nameLb) nameLb->SetFontColor(FontColor::RED);
    }
    const Ptr<PvPService> pvp = PvPService::Existing();
    const bool own = serverData->ID == LoginService::GetInstance()->BaseK();
    // Red needs both a coming fight of the player's side and a server that takes part in it, the
    // own one or an enemy. During such a fight a third server still shows the green status.
    if (pvp && pvp->IsSelfWillInFight() && (own || enemy))
        Write(stateLb, LM::GetText("com@ServerMapStatus1"), FontColor::RED);
    else
        Write(stateLb, LM::GetText("com@ServerMapStatus2"), FontColor::GREEN);
}

void ServerInfoPanel::OnEnterBtnClick() {
    const Ptr<ServerMapService> service = ReadyService();
    if (!service || !serverData) return;
    if (!service->IsServerEnable(serverData->ID)) {
        Alert::Show(nullptr, LM::GetText("ServerMap@NotOpen"));
        return;
    }
    // Looked up before SetK below replaces the number, because the galaxy to leave belongs to the
    // server shown until now.
    const Ptr<NodeProxy> shown = NodeProxy::getProxyByK(NodeProxy::K());
    if (shown && shown->isInstanceNode(GalaxyCreator::S())) {
        // The star cloud opens on a galaxy of its own, not on the instance that was shown last.
        const Ptr<Position> home = LoginService::GetInstance()->UserPosition();
        // Without a home position, or a name for it, the current star node stays as it was.
        const auto name = home ? HexNameAndIndexUtil::getNameByIndex(home->s) : std::nullopt;
        if (name) GalaxyCreator::SetcurrentStarNode(shown->getNodeOrTaskNode(*name));
    }
    // Set before the load starts, so the star cloud scene finds the chosen server's number in
    // place.
    NodeProxy::SetK(serverData->ID);
    ThroughLoading::LoadScene(LevelNameEnum::StarCloudScene);
}

void ServerInfoPanel::OnBackBtnClick() {
    // Only starts the camera's way out; the panel is closed by OnShowInfo without a server.
    if (ServerMapCamera::HasInstance()) ServerMapCamera::GetInstance()->ZoomOut();
}

void ServerMapView::Describe(Type<ServerMapView>& type) {
    type.Handler("OnSwitchBtnClick", &ServerMapView::OnSwitchBtnClick);
}

void ServerMapView::OnCreate() {
    const Ref<Node> node = GetNode();
    nextBtn = node->Find("ServerCloudSwitchPanel/nextBtn");
    lastBtn = node->Find("ServerCloudSwitchPanel/lastBtn");
    backSceneBtn = node->Find("ViewTopUI/Panel/CloseBtn");
    cloudNameLb = Part<TText>(node, "ServerCloudSwitchPanel/nameLb");
    couldAreaLb = Part<TText>(node, "ServerCloudSwitchPanel/arealb");
    infoPanel = Part<ServerInfoPanel>(node, "ServerInfoPanel");
    // The effect sits inside the info panel, so it can be looked up only once the panel is found.
    effct = infoPanel ? Part<UIEffect>(infoPanel->GetNode(), "paneleffct/bg") : nullptr;
}

void ServerMapView::OnStart() { InitNameLb(); }

void ServerMapView::OnSwitchBtnClick(bool isNext) {
    if (const Ref<ServerMapManager> manager = ServerMapManager::Instance()) manager->SwitchCloud(isNext);
    // Read back from the manager after the request, so the labels and arrows follow the cluster it
    // really holds and not one assumed from the button.
    InitNameLb();
}

void ServerMapView::InitNameLb() {
    const Ref<ServerMapManager> manager = ServerMapManager::Instance();
    if (!manager) return;
    if (cloudNameLb) cloudNameLb->SetText(manager->CurrentCloudName());
    if (couldAreaLb) couldAreaLb->SetText(manager->CurrentCloudAreaStr());
    Show(nextBtn, manager->HaveNext());
    Show(lastBtn, manager->HaveLast());
}

void ServerMapView::OnShowInfo(const Ptr<ServerVO>& server) {
    if (!server) {
        if (infoPanel) infoPanel->GetNode()->SetActive(false);
        Show(backSceneBtn, true);
        return;
    }
    Show(backSceneBtn, false);
    if (!infoPanel) return;
    // Must come before OnInit: OnEvent and OnSetEnemy do nothing on an inactive node, so age,
    // crowd and war state would stay unfilled.
    infoPanel->GetNode()->SetActive(true);
    if (effct) effct->show();
    infoPanel->OnInit(server);
}

} // namespace zen
