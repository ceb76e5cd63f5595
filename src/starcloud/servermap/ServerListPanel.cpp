/*
 * Fills a searchable list of servers and sends the server map to the one that is chosen. The map
 * service's success event or a click on search rebuilds the rows; a default choice then has to
 * wait until the list has drawn them, so it runs as a task. The selection reaches OnRenderSelect,
 * where isMove decides whether the map follows or the row is merely highlighted. Each row draws
 * its own state, its own-server or enemy mark and its selected look.
 */
#include "starcloud/servermap/ServerListPanel.h"

#include "base/Strings.h"
#include "core/ParamConfProxy.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "events/model/PvPService.h"
#include "login/LoginService.h"
#include "starcloud/servermap/ServerMapCamera.h"
#include "starcloud/servermap/ServerMapManager.h"
#include "starcloud/servermap/ServerMapService.h"
#include "starcloud/tables/ServerConfProxy.h"
#include "ui/buttons/ButtonTransition.h"
#include "ui/effects/UIEffect.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/PartHelpers.h"

#include <charconv>
#include <optional>

namespace zen {
namespace {

using view_parts::Part;

// A row's anchored place is its middle: half a row and a margin put its top just below the top of the list.
constexpr float kScrollOffset = 36;
constexpr float kSlideTime = 0.01f;
constexpr float kSelectedBgX = -15;
constexpr float kIconX = 41;

// The whole text has to be a number that fits an int: "12" gives 12, while "12a", "+12" and an
// overflowing number give nothing and are searched for as names.
std::optional<int> ReadInteger(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int SelfK() {
    const Ptr<LoginService> login = LoginService::Existing();
    return login ? login->BaseK() : -1;
}

void SetX(const Ref<Node>& node, float x) {
    if (node) node->SetAnchoredPosition({x, node->AnchoredPosition().y});
}

} // namespace

void ServerListPanel::Describe(Type<ServerListPanel>& type) {
    type.Handler("OnSerchBtnClick", &ServerListPanel::OnSerchBtnClick);
}

void ServerListPanel::OnCreate() {
    const Ref<Node> node = GetNode();
    serverList = Part<SimpleVList>(node, "scrollPanel/Scroll View/Viewport/Content");
    scrollPanel = node->Find("scrollPanel");
    effect = Part<UIEffect>(node, "scrollPanel/panelEffct/UIEffect");
    searchInput = Part<InputField>(node, "searchInput");
    tips = node->Find("scrollPanel/Scroll View/tips");

    const Ptr<ServerMapService> service = ServerMapService::Started();
    // The full list is read once; RefreshView filters it again each time, so a change in which
    // servers are enabled shows up.
    pServerList = ServerConfProxy::GetInstance()->GetDataVOList();
    service->Listen(ServerMapService::ON_GET_SERVER_MAP_SUCCESS, {this, [this] { OnShowPanel(true); }});
    if (serverList) serverList->onSelectRenderHandler = {this, &ServerListPanel::OnRenderSelect};
}

bool ServerListPanel::HasListRefreshDone() const { return serverList && serverList->hasDoneRefresh(); }

void ServerListPanel::OnShowPanel(bool isShow) {
    if (!isShow) return;
    RefreshView();
    // The effect plays only when the panel goes from hidden to shown, so a refresh of an open list
    // does not replay it.
    if (scrollPanel && !scrollPanel->ActiveSelf()) {
        scrollPanel->SetActive(true);
        if (effect) effect->show();
    }
}

void ServerListPanel::RefreshView() {
    const Ptr<ServerMapService> service = ServerMapService::Started();
    enableServerList =
        pServerList.Where([&](const Ptr<ServerVO>& server) { return service->IsServerEnable(server->ID); });
    if (serverList) serverList->SetDataProvider(enableServerList);
}

void ServerListPanel::OnSerchBtnClick() {
    // Comes first so that the search runs on a fresh enableServerList and its result is visible
    // even if the panel was hidden.
    OnShowPanel(true);
    if (!serverList) return;
    const std::string key = ToLower(Trim(searchInput ? searchInput->Text() : std::string()));
    if (key.empty()) {
        // The rows still are those drawn before this click: after a search they are fewer.
        if (serverList->getRenderNum() == enableServerList.Count()) return;
        serverList->SetDataProvider(enableServerList);
        if (tips) tips->SetActive(false);
        const int self = SelfK();
        // An earlier choice may still be waiting for its rows; left running, it would apply its
        // index to the new list.
        m_DefaultChoice.Stop();
        // The player's own server is highlighted and scrolled to, but the map stays where it is.
        // If it is not among the enabled ones, the index is negative and nothing is picked.
        m_DefaultChoice = StartTask(
            DefaultChooice(enableServerList.FindIndex([&](const Ptr<ServerVO>& s) { return s->ID == self; }), false));
        return;
    }
    const std::optional<int> number = ReadInteger(key);
    const List<Ptr<ServerVO>> matches = enableServerList.Where([&](const Ptr<ServerVO>& server) {
        // A number matches the ID exactly: "12" finds server 12, but neither 112 nor a server with
        // 12 in its name. Other text matches any part of a name, ignoring case.
        if (number) return server->ID == *number;
        return ToLower(Trim(server->Name)).find(key) != std::string::npos;
    });
    if (tips) tips->SetActive(matches.Empty());
    serverList->SetDataProvider(matches);
    if (matches.Empty()) return;
    m_DefaultChoice.Stop();
    m_DefaultChoice = StartTask(DefaultChooice(0, true));
}

Task ServerListPanel::DefaultChooice(int index, bool choose) {
    // Parks the choice for OnRenderSelect, which reads isMove when the selection arrives.
    isMove = choose;
    while (!HasListRefreshDone()) co_await Wait::NextFrame();
    const List<Ref<ARender>> rows = serverList->Rows();
    // Rows are read only after the refresh is done, and the index may still lie outside them.
    if (index < 0 || index >= rows.Count()) co_return;
    const Ref<Node> row = rows[index]->GetNode();
    Log::Info("DefaultChoose");
    serverList->refreshSelectedRender(row);
    ScrollTo(row);
}

void ServerListPanel::ScrollTo(const Ref<Node>& row) {
    const Ref<Node> content = serverList->GetNode();
    // Rows lie at negative y below the top of the content, which has to move up by as much: a row
    // at -236 puts the content at 200.
    content->SetAnchoredPosition({content->AnchoredPosition().x, std::abs(row->AnchoredPosition().y) - kScrollOffset});
}

void ServerListPanel::ChooseRender(const Ptr<ServerVO>& server, bool isChoice) {
    if (!server || !serverList) return;
    const Ptr<List<Value>> shown = serverList->dataProvider();
    if (!shown) return;
    // Looks in the list on show, which a search may have shortened, and compares IDs so that a
    // different object for the same server matches too. The position found is then used as the
    // row's index.
    const int position = shown->FindIndex([&](const Value& item) {
        const auto row = item.As<ServerVO>();
        return row && row->ID == server->ID;
    });
    const List<Ref<ARender>> rows = serverList->Rows();
    if (position < 0 || position >= rows.Count()) return;
    const Ref<Node> row = rows[position]->GetNode();
    // Without isChoice the selection is cleared, yet the list still scrolls to the server.
    serverList->refreshSelectedRender(isChoice ? row : nullptr);
    ScrollTo(row);
}

void ServerListPanel::OnRenderSelect(const Ref<Node>& row) {
    // Choosing the same row again does not send the map there twice.
    if (!row || row == LastSelctRender) return;
    LastSelctRender = row;
    const Ref<ServerRender> render = row->GetComponent<ServerRender>();
    const auto server = render ? render->data().As<ServerVO>() : nullptr;
    if (ServerMapCamera::HasInstance() && isMove && ServerMapManager::HasInstance())
        ServerMapManager::Instance()->GotoServer(server);
    // A choice without map movement holds for one selection only; the next one moves the map
    // again.
    isMove = true;
}

void ServerRender::Describe(Type<ServerRender>& type) {
    type.Field("selfIcon", &ServerRender::selfIcon)
        .Field("enemyIcon", &ServerRender::enemyIcon)
        .Field("stateIconArray", &ServerRender::stateIconArray)
        .Field("highServerNormalIcon", &ServerRender::highServerNormalIcon)
        .Field("highServerDisableIcon", &ServerRender::highServerDisableIcon);
}

void ServerRender::OnCreate() {
    const Ref<Node> node = GetNode();
    darkBg = node->Find("darkbg");
    movebg = node->Find("bg");
    stateIcon = Part<Image>(node, "bg/stateicon");
    selfStateIcon = Part<Image>(node, "selfstateicon");
    nameLb = Part<Label>(node, "bg/namelb");
    idLb = Part<Label>(node, "bg/namelb/idlb");
    button = GetComponent<Button>();
}

// Only the last two thresholds count. With {100, 500}, 99 members give 0, 100 and 499 give 1, and
// 500 gives 2. A single threshold serves as both, so state 1 never occurs, and an empty list gives
// 0. A missing cluster counts as a normal one.
int ServerRender::GetServerState(const Ptr<ServerCluster>& cluster, int n) {
    const bool advanced = cluster && cluster->Type == ServerCluster::kAdvanced;
    const List<int> t =
        ParamConfProxy::GetInstance()->GetListParam<int>(advanced ? "server_status_advanced" : "server_status_normal");
    const int c = t.Count();
    if (c == 0) return 0;
    if (n < t[std::max(c - 2, 0)]) return 0;
    if (n < t[std::max(c - 1, 0)]) return 1;
    return 2;
}

void ServerRender::OnSetData() {
    ARender::OnSetData();
    const auto server = m_pData.As<ServerVO>();
    if (!server) return;
    const Ptr<ServerCluster> cluster = ServerGroupProxy::GetInstance()->FindDataVO(server->Cluster);
    SetClusterSprites(cluster);
    if (nameLb) nameLb->SetText(server->Name);
    if (idLb) idLb->SetText(std::to_string(server->ID));

    // A terminated server keeps 3, a value GetServerState never returns; its member count is not
    // asked for.
    int state = 3;
    if (!ServerConfProxy::GetInstance()->IsServerTerminated(server->ID)) {
        const Ptr<BigMapInfo> info = ServerMapService::Started()->GetBigMapInfo(server->ID);
        state = GetServerState(cluster, info ? info->member_num : 0);
    }
    // A state beyond the end of the array leaves the picture as it is.
    if (stateIcon && state < stateIconArray.Count()) stateIcon->SetPicture(stateIconArray[state]);

    if (selfStateIcon) {
        const Ptr<PvPService> pvp = PvPService::Existing();
        const bool enemy = pvp && pvp->IsEnemyServer(server->ID);
        const bool self = server->ID == SelfK();
        // The enemy mark wins if both apply. With neither, the icon is hidden, so a reused row
        // does not keep its former mark.
        if (enemy || self) selfStateIcon->SetPicture(enemy ? enemyIcon : selfIcon);
        selfStateIcon->GetNode()->SetActive(enemy || self);
    }
}

void ServerRender::SetClusterSprites(const Ptr<ServerCluster>& cluster) {
    if (!cluster || cluster->Type != ServerCluster::kAdvanced) return;
    const Ref<ButtonTransition> look = GetComponent<ButtonTransition>();
    if (!look) return;
    look->transition = ButtonTransition::Transition::SpriteSwap;
    look->spriteState = {highServerNormalIcon, highServerNormalIcon, highServerDisableIcon};
    look->DoStateTransition();
}

void ServerRender::RefreshView() {
    // A row filled while its list was hidden draws its look only once it shows.
    if (const Ref<ButtonTransition> look = GetComponent<ButtonTransition>()) look->DoStateTransition();
}

void ServerRender::OnEnable() {
    ARender::OnEnable();
    // A row taken back from the pool starts unselected.
    isSelect = false;
    if (button) button->SetInteractable(true);
    if (darkBg) darkBg->SetActive(false);
    Slide(0, kIconX);
}

void ServerRender::Slide(float bgX, float iconX) {
    // Only x changes, as y is taken from the present place. The background glides while the icon
    // jumps at once.
    if (movebg) Tween::MoveAnchored(movebg, {bgX, movebg->AnchoredPosition().y}, kSlideTime).SetEase(Ease::Linear);
    if (stateIcon) SetX(stateIcon->GetNode(), iconX);
}

bool ServerRender::IsCameraSwitching() {
    // HasInstance is asked first, so that without a map camera the answer is simply no.
    return ServerMapCamera::HasInstance() && ServerMapCamera::GetInstance()->IsSwitching();
}

void ServerRender::OnSelect() {
    // A row refuses selection while the camera switches, but OnDisSelect has no such test.
    if (isSelect || IsCameraSwitching()) return;
    // A chosen row cannot be pressed again until OnDisSelect or OnEnable gives its button back.
    if (button) button->SetInteractable(false);
    if (darkBg) darkBg->SetActive(true);
    Slide(kSelectedBgX, 0);
    isSelect = true;
}

// Runs during a cluster spin too: a row left looking chosen there would keep its button off for good.
void ServerRender::OnDisSelect() {
    if (button) button->SetInteractable(true);
    if (darkBg) darkBg->SetActive(false);
    Slide(0, kIconX);
    isSelect = false;
}

} // namespace zen
