/*
 * Runs the tap menu of a player's building on the map. Create replaces any open menu and passes
 * the building to InitView, which switches the buttons by owner, alliance, status and health, then
 * places and lays them out. Most taps go through Later, so their checks run after a short delay
 * against the record as it is then. Build, upgrade and repair end in Send, which finds ships and a
 * route, sends the order and destroys the menu; attack leaves the choice of fleet to another view.
 */
#include "galaxy/interface/GalaxyPersonalBuildingView.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "alliance/views/info/PlayerUnionInfoView.h"
#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "fleet/views/ChooseArmyView.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/interface/GalaxyMenuHelpers.h"
#include "galaxy/interface/GalaxyViewBase.h"
#include "galaxy/scene/GalaxySession.h"
#include "galaxy/scene/SwitchZoomUI.h"
#include "login/LoginService.h"
#include "mail/views/MapMarkAlertView.h"
#include "map/model/GalaxyService.h"
#include "map/route/FindPath.h"
#include "map/route/GetNearBoatUtil.h"
#include "ui/sound/SoundManager.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

// The order values travel as the action type of a fleet order. kComplete and kRepairing are
// compared with the building's status instead, so the two groups must not be mixed.
constexpr int kAttackOrder = 2;
constexpr int kBuildOwnOrder = 14;
constexpr int kUpgradeOrder = 15;
constexpr int kRepairOrder = 16;
constexpr int kHelpBuildOrder = 20;
constexpr int kComplete = 1;
constexpr int kRepairing = 3;
constexpr float kActionDelay = 0.15f;

void Tell(std::string_view key) { Alert::Show(nullptr, LM::GetText(key)); }

} // namespace

void GalaxyPersonalBuildingView::Describe(Type<GalaxyPersonalBuildingView>& type) {
    type.Field("m_pBuildButton", &GalaxyPersonalBuildingView::m_pBuildButton)
        .Field("m_pUpgradeButton", &GalaxyPersonalBuildingView::m_pUpgradeButton)
        .Field("m_pRepairButton", &GalaxyPersonalBuildingView::m_pRepairButton)
        .Field("m_pAttackButton", &GalaxyPersonalBuildingView::m_pAttackButton)
        .Field("m_pViewButton", &GalaxyPersonalBuildingView::m_pViewButton)
        .Field("m_pPosButton", &GalaxyPersonalBuildingView::m_pPosButton)
        .Field("posList", &GalaxyPersonalBuildingView::posList)
        .Handler("OnBuildBtnClick", &GalaxyPersonalBuildingView::OnBuildBtnClick)
        .Handler("OnUpgradBtnClick", &GalaxyPersonalBuildingView::OnUpgradBtnClick)
        .Handler("OnRepairBtnClick", &GalaxyPersonalBuildingView::OnRepairBtnClick)
        .Handler("OnAttackBtnClick", &GalaxyPersonalBuildingView::OnAttackBtnClick)
        .Handler("OnViewBtnClick", &GalaxyPersonalBuildingView::OnViewBtnClick)
        .Handler("OnPosBtnClick", &GalaxyPersonalBuildingView::OnPosBtnClick)
        .Handler("OnZoomBtnClick", &GalaxyPersonalBuildingView::OnZoomBtnClick);
}

Ref<GalaxyPersonalBuildingView> GalaxyPersonalBuildingView::Create(const Ptr<MapBuildNode>& node,
                                                                   const Vec3& clickPosition) {
    if (g_Instance) g_Instance->Destroy();
    const Ref<GalaxyPersonalBuildingView> view = Instantiate<GalaxyPersonalBuildingView>(kTemplate);
    // Stored before InitView, so the new menu is already the current one while it is being filled.
    g_Instance = view;
    view->InitView(node, clickPosition);
    return view;
}

void GalaxyPersonalBuildingView::OnCreate() { BaseCanvas::OnCreate(); }

void GalaxyPersonalBuildingView::OnDestroy() {
    // Clears the pointer only if it still names this menu; a menu that goes after its successor
    // was stored must not wipe that one out.
    if (g_Instance == this) g_Instance = nullptr;
    BaseCanvas::OnDestroy();
}

void GalaxyPersonalBuildingView::InitView(const Ptr<MapBuildNode>& node, const Vec3& clickPosition) {
    if (GalaxySession::HasInstance() && GalaxySession::GetInstance()->isNear()) {
        if (const Ref<Node> label = GetNode()->Find("Button_Zoom/Text"))
            if (const auto text = label->GetComponent<TText>()) text->SetLangID("com@ReturnPanoramicMap");
    }
    m_pMapBuildNode = node;
    m_pClickPosition = clickPosition;
    const auto login = LoginService::GetInstance();
    const bool mine = node->id == login->UID();
    // Alliance ids are compared only when the player has an alliance, so two owners without one
    // never count as friends.
    const bool friendly = mine || (login->HasUnion() && node->union_id == login->UnionID());
    const auto show = [](const Ref<Button>& button, bool shown) { button->GetNode()->SetActive(shown); };
    if (friendly) {
        // The building's table entry is loaded for friendly buildings alone. Build, upgrade and
        // repair read it without a check, which works because those buttons are hidden in the
        // other branch; attack, view and bookmark must do without it.
        m_pSpaceBuildingVO = SpaceBuildingConfProxy::GetInstance()->GetDataVOByID(node->build_id);
        // A finished building with 800 of 1000 health offers repair but not build, and one under
        // repair offers neither. Allies may build and repair, but only the owner may upgrade.
        show(m_pBuildButton, node->status != kComplete && node->status != kRepairing);
        show(m_pUpgradeButton, mine && !m_pSpaceBuildingVO->IsMaxLevel());
        show(m_pRepairButton, node->status == kComplete && node->hp != node->max_hp);
        show(m_pAttackButton, false);
    } else {
        show(m_pBuildButton, false);
        show(m_pUpgradeButton, false);
        show(m_pRepairButton, false);
        show(m_pAttackButton, UnionCreateAndJoinService::GetInstance()->IsEnemyUnion(node->union_id));
    }
    // Has to follow the switches above, since it only hides buttons and a later show would undo
    // it. It comes before the layout so that positions are worked out from the final set.
    if (const auto filter = GetComponent<GalaxyClickBtnShowWithRadar>()) filter->ShowBtnWithRadar();
    Layout::Flush();
    GalaxyViewCommon::PlaceAt(GetNode()->Find("Panel"), clickPosition);
    GalaxyViewCommon::LayOutButtons(
        *this, {m_pBuildButton, m_pAttackButton, m_pUpgradeButton, m_pRepairButton, m_pViewButton, m_pPosButton},
        posList);
}

// The steps capture the menu, not its values, so they see the building's fields as they are when
// the delay ends.
void GalaxyPersonalBuildingView::Later(std::function<void()> step) {
    DelayCall::Call({this, [step = std::move(step)] { step(); }}, kActionDelay);
}

// On success the menu is destroyed before this returns, so a caller must not use its fields after
// a true result. On false nothing was sent and the menu stays open for the caller's message.
bool GalaxyPersonalBuildingView::Send(int type, int param) {
    const Ptr<Position>& place = m_pMapBuildNode->position;
    const Ptr<ArmyPosVO> ships = GetNearBoatUtil::getNearestArmy(place);
    if (!ships) return false;
    // The route starts from where the chosen ships are, so they have to be found first.
    const List<int> route = FindPath().getIntPath(*ships->pos, *place);
    GalaxyService::GetInstance()->reqArmyAction(ships->armys, LoginService::GetInstance()->UID(), ships->pos, place,
                                                type, 0, route, "", param, 0, place, false);
    // The order is out: the menu has done its job, and a second tap cannot send it again.
    Destroy();
    return true;
}

void GalaxyPersonalBuildingView::OnBuildBtnClick() {
    Later([this] {
        // Refuses once the helpers reach the building's limit: with EngshipsCount 3, a help_num of
        // 3 is already full.
        if (m_pMapBuildNode->help_num >= m_pSpaceBuildingVO->EngshipsCount) return Tell("com@EngshipsCountMax");
        const bool mine = m_pMapBuildNode->id == LoginService::GetInstance()->UID();
        // The owner and an ally send different orders for the same work; both name the building's
        // current ID.
        if (!Send(mine ? kBuildOwnOrder : kHelpBuildOrder, m_pSpaceBuildingVO->ID)) Tell("com@NoAvailableEngships");
    });
}

void GalaxyPersonalBuildingView::OnUpgradBtnClick() {
    Later([this] {
        if (!m_pSpaceBuildingVO->FillAll()) return Tell("com@InsufficientCondition");
        // An upgrade names the building it will become, not the present one. The sound below plays
        // only after the order went out and needs nothing from the destroyed menu.
        if (!Send(kUpgradeOrder, m_pSpaceBuildingVO->NextBuildingID)) return Tell("com@NoAvailableEngships");
        if (const auto sound = SoundManager::GetInstance()) sound->PlayChooseShipSound();
    });
}

void GalaxyPersonalBuildingView::OnRepairBtnClick() {
    Later([this] {
        if (m_pMapBuildNode->help_num >= m_pSpaceBuildingVO->EngshipsCount) return Tell("com@EngshipsCountMax");
        // Unlike building, repair uses the same order for owner and ally.
        if (!Send(kRepairOrder, m_pSpaceBuildingVO->ID)) return Tell("com@NoAvailableEngships");
        if (const auto sound = SoundManager::GetInstance()) sound->PlayChooseShipSound();
    });
}

void GalaxyPersonalBuildingView::OnAttackBtnClick() {
    Later([this] {
        const Ptr<Position>& place = m_pMapBuildNode->position;
        // Doesn't go through Send, as the player picks the fleet; the menu therefore isn't closed
        // here.
        ChooseArmyView::Create()->InitView(place, kAttackOrder, m_pMapBuildNode->build_id, place, 0);
    });
}

void GalaxyPersonalBuildingView::OnViewBtnClick() {
    Later([this] {
        // Owners with an id below this limit have no page to open, so the tap does nothing.
        if (m_pMapBuildNode->union_id >= ParamConfProxy::GetInstance()->GetParam<int>("npc_union_min_id"))
            PlayerUnionInfoView::Create()->InitView(m_pMapBuildNode->union_id);
    });
}

void GalaxyPersonalBuildingView::OnPosBtnClick() {
    Later([this] {
        if (m_pMapBuildNode) MapMarkAlertView::create()->initView(m_pMapBuildNode->position, m_pMapBuildNode->name);
    });
}

// Acts at once, without the usual delay. From the far view it zooms in on the tapped point that
// InitView stored; in the near view it zooms out through SwitchZoomUI, or does nothing if there is
// none.
void GalaxyPersonalBuildingView::OnZoomBtnClick() {
    const Ref<CamControler> camera = CamControler::Main();
    const bool near = GalaxySession::HasInstance() && GalaxySession::GetInstance()->isNear();
    if (!near) {
        if (camera) camera->zoomIn(m_pClickPosition);
    } else if (const Ref<SwitchZoomUI> zoom = SwitchZoomUI::instance()) {
        zoom->onZoomOut();
    }
}

} // namespace zen
