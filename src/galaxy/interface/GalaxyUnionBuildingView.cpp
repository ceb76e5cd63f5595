/*
 * Opens the menu for an alliance building or an event centre and decides its buttons, texts, costs
 * and click ring. Both Create overloads hand their node to the view, and OnRefreshView picks the
 * InitView that fits the node's type. m_isPVPBuilding tells Row, ShowCosts and the button handlers
 * which node to read, so each InitView sets it before using them. For an alliance building,
 * ChooseButtons makes a first offer, which InitView then adjusts before showing anything.
 * OnDestroy takes back the listener, the attack range display, the ring and the countdown.
 */
#include "galaxy/interface/GalaxyUnionBuildingView.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/scene/SpaceBuildingSession.h"
#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "alliance/tables/UnionLevelConfProxy.h"
#include "base/Log.h"
#include "core/ParamConfProxy.h"
#include "core/ResourceUtil.h"
#include "core/SplitToList.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "events/model/PvPService.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/interface/GalaxyMenuHelpers.h"
#include "galaxy/interface/GalaxyUnionBuildingShared.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxyOnClickEffect.h"
#include "galaxy/scene/GalaxySession.h"
#include "login/LoginService.h"
#include "map/model/PositionUtil.h"
#include "radar/model/RadarService.h"
#include "social/model/SimpleInfoManager.h"
#include "ui/SourceConfig.h"
#include "ui/text/TText.h"

namespace zen {
using namespace union_building_menu;
namespace {

// The row type whose buildings are never offered for removal.
constexpr int kBaseKind = 1;
// Divides alliance ids: a centre whose owner lies below it is shown as neutral, and scouting is
// offered only for owners above it.
constexpr int kPlayerAlliances = 10000;
// Wait between setting the buttons' visibility and placing them through checkButtonActive.
constexpr float kLayoutDelay = 0.01f;
/// The engineering ships' resource of alliance buildings, the second figure of the donation parameter.
ResourceEnum BuildResource() {
    const List<int> parts =
        SplitToList::Split<int>(ParamConfProxy::GetInstance()->GetParam<std::string>("union_donate_resource"), '_');
    // A parameter of "3_7" gives resource 7. With fewer than two parts the result is None.
    return parts.Count() > 1 ? static_cast<ResourceEnum>(parts[1]) : ResourceEnum::None;
}

} // namespace

// The buttons an alliance building may show, all off by default. Collecting them here lets later
// rules in InitView overrule earlier ones before any button is touched.
struct GalaxyUnionBuildingView::Offer {
    bool build = false, upgrade = false, repair = false, attack = false, groupAttack = false, spy = false,
         helpDefense = false, remove = false;
};

// Names are registered as text beside the member pointers, so renaming a member does not change
// its text. Both attack buttons share OnAttackBtnClick, whose bool argument tells a group attack
// from a single one.
void GalaxyUnionBuildingView::Describe(Type<GalaxyUnionBuildingView>& type) {
    type.Field("m_pAttackButton", &GalaxyUnionBuildingView::m_pAttackButton)
        .Field("m_pGroupAttackButton", &GalaxyUnionBuildingView::m_pGroupAttackButton)
        .Field("m_pBuildButton", &GalaxyUnionBuildingView::m_pBuildButton)
        .Field("m_pUpgradeButton", &GalaxyUnionBuildingView::m_pUpgradeButton)
        .Field("m_pRepairButton", &GalaxyUnionBuildingView::m_pRepairButton)
        .Field("m_pSpyButton", &GalaxyUnionBuildingView::m_pSpyButton)
        .Field("m_pHelpDefenseButton", &GalaxyUnionBuildingView::m_pHelpDefenseButton)
        .Field("m_pReinforceButton", &GalaxyUnionBuildingView::m_pReinforceButton)
        .Field("m_pViewButton", &GalaxyUnionBuildingView::m_pViewButton)
        .Field("m_pPosButton", &GalaxyUnionBuildingView::m_pPosButton)
        .Field("m_pRemoveBtn", &GalaxyUnionBuildingView::m_pRemoveBtn)
        .Field("NameText", &GalaxyUnionBuildingView::NameText)
        .Field("PowerText", &GalaxyUnionBuildingView::PowerText)
        .Field("titlePanel", &GalaxyUnionBuildingView::titlePanel)
        .Field("avoidTimeLb", &GalaxyUnionBuildingView::avoidTimeLb)
        .Field("posList", &GalaxyUnionBuildingView::posList)
        .Handler("OnAttackBtnClick", &GalaxyUnionBuildingView::OnAttackBtnClick)
        .Handler("OnSpyBtnClick", &GalaxyUnionBuildingView::OnSpyBtnClick)
        .Handler("OnHelpDefenseBtnClick", &GalaxyUnionBuildingView::OnHelpDefenseBtnClick)
        .Handler("OnBuildBtnClick", &GalaxyUnionBuildingView::OnBuildBtnClick)
        .Handler("OnUpgradBtnClick", &GalaxyUnionBuildingView::OnUpgradBtnClick)
        .Handler("OnRepairBtnClick", &GalaxyUnionBuildingView::OnRepairBtnClick)
        .Handler("RemoveBtnClickEvent", &GalaxyUnionBuildingView::RemoveBtnClickEvent)
        .Handler("OnViewBtnClick", &GalaxyUnionBuildingView::OnViewBtnClick)
        .Handler("OnPosBtnClick", &GalaxyUnionBuildingView::OnPosBtnClick)
        .Handler("OnZoomBtnClick", &GalaxyUnionBuildingView::OnZoomBtnClick)
        .Handler("OnReinforceBtnClick", &GalaxyUnionBuildingView::OnReinforceBtnClick);
}

Ref<GalaxyUnionBuildingView> GalaxyUnionBuildingView::Create(const Ptr<MapUnionBuildNode>& node,
                                                             const Vec3& clickPosition) {
    const bool open = HasInstnace();
    const Ref<GalaxyUnionBuildingView> view = OpenOrRetarget();
    // When an open menu moves to another place, the flag is cleared so that checkButtonActive lays
    // the buttons out again. The comparison needs the previous node, so m_pMapUnionBuildNode must
    // not be replaced before it.
    if (open &&
        !(view->m_pMapUnionBuildNode && PositionUtil::isTheSame(view->m_pMapUnionBuildNode->position, node->position)))
        view->isShowSameStarBtn = false;
    view->SetClickPosition(clickPosition);
    view->SetObjectPosition(node->position);
    view->HideObjectLabel();
    view->SetViewData(node);
    view->m_pMapUnionBuildNode = node;
    return view;
}

Ref<GalaxyUnionBuildingView> GalaxyUnionBuildingView::Create(const Ptr<MapCenterNode>& node,
                                                             const Vec3& clickPosition) {
    const bool open = HasInstnace();
    const Ref<GalaxyUnionBuildingView> view = OpenOrRetarget();
    // The same test as for alliance buildings, made against the previous centre. A menu that last
    // showed an alliance building has no centre node, so it also gets a new layout.
    if (open && !(view->m_pMapCenterNode && PositionUtil::isTheSame(view->m_pMapCenterNode->position, node->position)))
        view->isShowSameStarBtn = false;
    view->SetClickPosition(clickPosition);
    view->SetObjectPosition(node->position);
    view->HideObjectLabel();
    view->SetViewData(node);
    view->m_pMapCenterNode = node;
    return view;
}

void GalaxyUnionBuildingView::OnCreate() {
    GalaxyViewBase::OnCreate();
    // Read once for the menu's lifetime: ShowCosts prints it and OnSpyBtnClick compares the
    // player's energy with it.
    SpyCost = ParamConfProxy::GetInstance()->GetParam<std::string>("radar_detect_cost_unit");
    if (const auto session = SpaceBuildingSession::Existing()) session->SetShowAttackRange(true);
    // Receives the answer to the request InitView sends for the player's own centre. OnDestroy
    // must remove it with the same event and method.
    PvPService::GetInstance()->Listen(PvPService::RSP_GET_CENTER_DATA,
                                      {this, &GalaxyUnionBuildingView::OnGetCenterData});
}

void GalaxyUnionBuildingView::OnDestroy() {
    // Set before anything is taken down, because delayed orders and late answers test this flag
    // before they touch the menu.
    _destroyed = true;
    StopTimer();
    if (const auto ring = GalaxyOnClickEffect::GetInstance()) ring->closeEffect();
    if (const auto session = SpaceBuildingSession::Existing()) session->SetShowAttackRange(false);
    if (const auto pvp = PvPService::Existing())
        pvp->RemoveEventListener(PvPService::RSP_GET_CENTER_DATA, {this, &GalaxyUnionBuildingView::OnGetCenterData});
    GalaxyViewBase::OnDestroy();
}

// Finds the table row of the shown node and keeps it. A failed search is not remembered, so the
// next call tries again; callers must expect null for an unknown id. Whoever changes the node has
// to clear or replace the kept row, as both InitView overloads do.
Ptr<SpaceBuildingVO> GalaxyUnionBuildingView::Row() {
    if (!m_pSpaceBuildingVO) {
        const int id = m_isPVPBuilding ? (m_pMapCenterNode ? m_pMapCenterNode->build_id : 0)
                                       : (m_pMapUnionBuildNode ? m_pMapUnionBuildNode->build_id : 0);
        m_pSpaceBuildingVO = SpaceBuildingConfProxy::GetInstance()->FindDataVO(id);
    }
    return m_pSpaceBuildingVO;
}

void GalaxyUnionBuildingView::OnRefreshView() {
    if (const auto centre = ViewData().As<MapCenterNode>()) return InitView(centre);
    if (const auto building = ViewData().As<MapUnionBuildNode>()) InitView(building);
}

void GalaxyUnionBuildingView::OnGetCenterData(const Ptr<CenterData>& data) {
    // An empty answer leaves the earlier data in place. HelpCentre uses it to compare the number
    // of stationed fleets with the event's limit.
    if (data) m_pCenterData = data;
}

void GalaxyUnionBuildingView::getunionSimpleinfo(const Ptr<UnionSimpleInfo>& info) {
    // The menu may have moved on to another building since it asked.
    if (_destroyed || !info || !m_pMapCenterNode || info->union_id != m_pMapCenterNode->union_id) return;
    PowerText->SetText("(" + info->union_nick + ")");
}

void GalaxyUnionBuildingView::InitView(const Ptr<MapCenterNode>& node) {
    m_pMapCenterNode = node;
    // Drops the row of the previous node, so that Row looks up this centre further down.
    m_pSpaceBuildingVO = nullptr;
    const auto login = LoginService::GetInstance();
    const auto pvp = PvPService::GetInstance();
    const bool own = node->union_id == login->UnionID();
    const Position at = node->position ? *node->position : Position{};
    // Only the owner's side asks for the centre's data, since only it is offered the help button
    // that needs the fleet count.
    if (own) pvp->reqGetCenterData(at.k, at.s);
    // Must come before Row and ShowCosts: Row would otherwise take the id from the alliance
    // building's node.
    m_isPVPBuilding = true;
    checkCloseOtherView();
    const auto show = [](const Ref<Button>& button, bool shown) { button->GetNode()->SetActive(shown); };
    // These orders do not exist for a centre. They are switched off explicitly because the same
    // view may have shown an alliance building before.
    for (const Ref<Button>& button :
         {m_pBuildButton, m_pUpgradeButton, m_pRepairButton, m_pGroupAttackButton, m_pRemoveBtn})
        show(button, false);
    show(m_pViewButton, true);
    show(m_pPosButton, true);
    // Scouting needs a centre that is not the player's own, a level two radar and the event's
    // permission.
    show(m_pSpyButton, !own && RadarService::GetInstance()->IsLevelTwoRadarBuilding() && pvp->CanSpyPVPBuilding());
    if (const Ptr<SpaceBuildingVO> row = Row()) NameText->SetText(row->FullName);
    if (node->union_id < kPlayerAlliances) {
        PowerText->SetLangID("com@Neutral");
    } else {
        // The owner's short name arrives later through getunionSimpleinfo, so until then PowerText
        // keeps what it had.
        SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(node->union_id,
                                                              {this, &GalaxyUnionBuildingView::getunionSimpleinfo});
    }
    const bool fight = pvp->isPVPEventBeginFight();
    // Attack and help exclude each other: the owner's side sees only help, the others only attack,
    // and nobody sees either before the fight begins.
    show(m_pAttackButton, fight && !own);
    show(m_pHelpDefenseButton, fight && own);
    show(m_pReinforceButton, false);
    ShowCosts();
    CallLater(kLayoutDelay, [this] { checkButtonActive(); });
    // A near camera glides to the clicked place, while a distant one zooms in on it. Without a
    // camera or a galaxy session the view stays put.
    if (const Ref<CamControler> camera = CamControler::Main(); camera && GalaxySession::HasInstance()) {
        if (GalaxySession::GetInstance()->isNear())
            camera->moveTo(ClickPosition(), {}, true);
        else
            camera->zoomIn(ClickPosition());
    }
}

// Works out the first offer and the colour of the click ring from the owner, the status and the
// city_status list. It reads m_pSpaceBuildingVO directly and does not load it, so InitView must
// set the row first; without a row, removal and upgrade stay off. A player without an alliance
// gets a neutral ring and no offers.
GalaxyUnionBuildingView::Offer GalaxyUnionBuildingView::ChooseButtons(Color& ring) const {
    const MapUnionBuildNode& node = *m_pMapUnionBuildNode;
    const auto login = LoginService::GetInstance();
    const auto pvp = PvPService::GetInstance();
    const bool radar = RadarService::GetInstance()->IsLevelTwoRadarBuilding();
    const bool spyable = radar && node.union_id > kPlayerAlliances;
    const bool rising = node.status == kRising || node.status == kFirstRising;
    Offer offer;
    ring = SourceConfig::GalaxyNeutralColor;
    if (!login->HasUnion()) return offer;
    // With no city_status entry, union_id decides who owns the building. Otherwise the first entry
    // decides, and union_id is not consulted.
    if (node.city_status.Empty()) {
        if (node.union_id == login->UnionID()) {
            ring = SourceConfig::GalaxyFriendlyColor;
            offer.build = rising;
            offer.upgrade = UnionBuildCanUp();
            // A finished building with 800 of 1000 hp is offered repair, and UnionBuildCanUp
            // refuses the upgrade until it is whole. One already under repair keeps the button so
            // that others can help.
            offer.repair = (node.status == kComplete && node.hp != node.max_hp) || node.status == kRepairing;
            offer.helpDefense = !rising;
            // Removal needs a rank above 2, a finished or repairing building and a known row that
            // is not of the base kind.
            offer.remove = MyRank() > 2 && (node.status == kComplete || node.status == kRepairing) &&
                           m_pSpaceBuildingVO && m_pSpaceBuildingVO->Type != kBaseKind;
        } else if (UnionCreateAndJoinService::GetInstance()->IsEnemyUnion(node.union_id)) {
            ring = SourceConfig::GalaxyEnemyColor;
            offer.attack = offer.groupAttack = true;
            offer.spy = spyable;
        } else {
            // Neither own nor enemy: the ring is white, and attack opens only against an enemy
            // server and only if the player's alliance has buildings.
            ring = Color{1, 1, 1, 1};
            if (pvp->IsEnemyServer(ObjectPosition() ? ObjectPosition()->k : 0)) {
                offer.attack = offer.groupAttack = OwnAllianceHasBuildings();
                offer.spy = spyable;
            }
        }
        return offer;
    }
    const MapCityStatus& held = *node.city_status[0];
    // The entry's type is compared with an alliance id: here it holds the holder's alliance, not a
    // kind.
    const bool ours = held.type == login->UnionID();
    if (IsBaseServer()) {
        ring = SourceConfig::GalaxyEnemyColor;
        // Above this bound the holder's side may defend and the others may attack. At or below it
        // the holder does not matter, and attacking depends on IsSelfInFight instead.
        if (held.end_time > 10000) {
            offer.attack = offer.groupAttack = OwnAllianceHasBuildings() && !ours;
            offer.helpDefense = !rising && ours;
        } else {
            offer.attack = offer.groupAttack = OwnAllianceHasBuildings() && pvp->IsSelfInFight();
        }
    } else {
        ring = ours ? SourceConfig::GalaxyFriendlyColor : SourceConfig::GalaxyNeutralColor;
    }
    return offer;
}

void GalaxyUnionBuildingView::InitView(const Ptr<MapUnionBuildNode>& node) {
    m_pMapUnionBuildNode = node;
    // Cleared so that a late answer about the previous centre's owner is dropped by
    // getunionSimpleinfo and does not overwrite PowerText.
    m_pMapCenterNode = nullptr;
    const auto login = LoginService::GetInstance();
    const Position at = node->position ? *node->position : Position{};
    SendAnalyticsEvent("system_open_context_menu", "UnionBuilding", node->build_id, node->union_id, at.x, at.y);
    m_isPVPBuilding = false;
    checkCloseOtherView();
    // A building that the table does not know still gets its menu, without what the row would add.
    m_pSpaceBuildingVO = SpaceBuildingConfProxy::GetInstance()->FindDataVO(node->build_id);
    if (!m_pSpaceBuildingVO) Log::Warning("no row for alliance building {}", node->build_id);

    Color ring;
    // The offer is adjusted in a fixed order: the truce takes attacks away, then an event building
    // may give them back. An instance galaxy then sets the buttons anew. Swapping the steps
    // changes the result.
    Offer offer = ChooseButtons(ring);
    if (node->city_status.Empty() && node->union_id == login->UnionID()) ShowCosts();
    // The truce counts only during the player's own fight, before avoid_end_time and while
    // city_status is empty. It hides both attack buttons and starts the countdown.
    const bool truce = login->HasUnion() && PvPService::GetInstance()->IsSelfInFight() &&
                       login->ServerTimeUInt32() < node->avoid_end_time && node->city_status.Empty();
    if (truce) {
        offer.attack = offer.groupAttack = false;
        titlePanel->SetActive(false);
        StartTimer();
    }
    if (const auto effect = GalaxyOnClickEffect::GetInstance()) effect->show({at.x, 0, at.y}, ring);
    NameText->SetText("(" + node->unionnick + ") " + node->unionname);
    PowerText->SetLangID("com@Unknown");
    // Event buildings are never repaired or removed from here. Any alliance member who does not
    // own one may attack it, even during a truce, and may scout it without the radar check that
    // ChooseButtons makes.
    if (m_pSpaceBuildingVO && m_pSpaceBuildingVO->Type == kEventKind) {
        offer.repair = offer.remove = false;
        if (login->HasUnion() && node->union_id != login->UnionID()) {
            offer.attack = offer.groupAttack = true;
            if (node->union_id > kPlayerAlliances) offer.spy = true;
        }
    }
    const auto show = [](const Ref<Button>& button, bool shown) { button->GetNode()->SetActive(shown); };
    show(m_pBuildButton, offer.build);
    show(m_pUpgradeButton, offer.upgrade);
    show(m_pRepairButton, offer.repair);
    show(m_pAttackButton, offer.attack);
    show(m_pGroupAttackButton, offer.groupAttack);
    show(m_pSpyButton, offer.spy);
    show(m_pHelpDefenseButton, offer.helpDefense);
    show(m_pRemoveBtn, offer.remove);
    show(m_pPosButton, true);
    show(m_pViewButton, node->union_id >= ParamConfProxy::GetInstance()->GetParam<int>("npc_union_min_id"));
    // In an instance galaxy the offer no longer matters: hostile buildings get the two attack
    // buttons, others get reinforcement, viewing is always possible and the rest is hidden.
    if (GalaxyCreator::InInstanceGalaxy()) {
        // While the status is kRepairing, the first city_status entry names the real owner; at
        // other times union_id does.
        const bool occupied = node->status == kRepairing && !node->city_status.Empty();
        const int owner = occupied ? node->city_status[0]->type : node->union_id;
        // An owner below 1 is not hostile, so an unowned building shows the reinforce button and
        // no attack.
        const bool hostile = owner != login->UnionID() && owner >= 1;
        show(m_pAttackButton, hostile);
        show(m_pGroupAttackButton, hostile);
        show(m_pReinforceButton, !hostile);
        show(m_pViewButton, true);
        for (const Ref<Button>& button : {m_pSpyButton, m_pRemoveBtn, m_pBuildButton, m_pUpgradeButton, m_pRepairButton,
                                          m_pHelpDefenseButton, m_pPosButton})
            show(button, false);
    } else {
        show(m_pReinforceButton, false);
    }
    // Has to follow every change of visibility above, since those would overwrite what the filter
    // sets.
    if (const auto filter = GetComponent<GalaxyClickBtnShowWithRadar>()) filter->ShowBtnWithRadar();
    CallLater(kLayoutDelay, [this] { checkButtonActive(); });
    if (const Ref<CamControler> camera = CamControler::Main(); camera && GalaxySession::HasInstance()) {
        if (GalaxySession::GetInstance()->isNear())
            camera->moveTo(ClickPosition());
        else
            camera->zoomIn(ClickPosition());
    }
}

// The scouting price is written for both kinds of node. The rest needs an alliance building with a
// known row, so a centre stops after the first step.
void GalaxyUnionBuildingView::ShowCosts() {
    if (const Ref<Node> cost = m_pSpyButton->GetNode()->Find("Cost/Text"))
        if (const auto text = cost->GetComponent<TText>()) text->SetText(SpyCost);
    if (m_isPVPBuilding || !m_pMapUnionBuildNode || !m_pSpaceBuildingVO) return;
    const MapUnionBuildNode& node = *m_pMapUnionBuildNode;
    const ResourceEnum resource = BuildResource();
    const auto picture = TResources::LoadSprite(ResourceUtil::GetResourceFlatIconStr(resource), "png");
    // Writes the icon and the shortened amount into a button. A button without a Cost/Icon or
    // Cost/Text node simply goes without that part.
    const auto setCost = [&](const Ref<Button>& button, int64_t amount) {
        if (const Ref<Node> icon = button->GetNode()->Find("Cost/Icon"))
            if (const auto image = icon->GetComponent<Image>()) image->SetPicture(picture);
        if (const Ref<Node> text = button->GetNode()->Find("Cost/Text"))
            if (const auto label = text->GetComponent<TText>()) label->SetText(ResourceUtil::GetShortFormated(amount));
    };
    if (node.hp < node.max_hp) setCost(m_pRepairButton, m_pSpaceBuildingVO->RepairResourceCost);
    const Ref<Node> costLine = m_pUpgradeButton->GetNode()->Find("Cost");
    const Ref<Node> secondLine = m_pUpgradeButton->GetNode()->Find("Joining");
    // While an upgrade runs, the price gives way to the Joining line, because helpers start
    // nothing that would have to be paid for again.
    if (costLine) costLine->SetActive(node.status != kUpgrading);
    if (secondLine) secondLine->SetActive(node.status == kUpgrading);
    if (node.status == kUpgrading || m_pSpaceBuildingVO->IsMaxLevel() || m_pSpaceBuildingVO->NextBuildingID <= 0)
        return;
    // The price is taken from the next level's row, not from the current one: going from level 3
    // to 4 shows the ResourceCost of level 4.
    if (const auto next = SpaceBuildingConfProxy::GetInstance()->FindDataVO(m_pSpaceBuildingVO->NextBuildingID))
        setCost(m_pUpgradeButton, next->ResourceCost);
}

// Tells whether the upgrade button is offered, either to start an upgrade or to join one. The
// tests depend on their order: damage and unfitting states refuse first, then a running upgrade is
// accepted before any level limit is looked at.
bool GalaxyUnionBuildingView::UnionBuildCanUp() const {
    if (!m_pMapUnionBuildNode || !m_pSpaceBuildingVO) return false;
    const MapUnionBuildNode& node = *m_pMapUnionBuildNode;
    if (node.status == kComplete && node.hp != node.max_hp) return false;
    if (node.status == kRising || node.status == kRepairing || node.status == 4 || node.status == kFirstRising)
        return false;
    if (node.status == kUpgrading) return true;
    if (m_pSpaceBuildingVO->Level >= m_pSpaceBuildingVO->MaxLevel) return false;
    // Rows without this flag are limited only by their own MaxLevel.
    if (!m_pSpaceBuildingVO->UnionBaseControldLevel) return true;
    const Ptr<DBUnionData>& alliance = LoginService::GetInstance()->LoginInfo()->union_data;
    const int level = alliance ? UnionLevelConfProxy::GetInstance()->GetUnionLevel(alliance->union_exp) : 0;
    // The building must be below the alliance's level: at alliance level 4 a level 3 building may
    // rise, a level 4 one may not. Without alliance data the level counts as 0.
    return m_pSpaceBuildingVO->Level < level;
}

void GalaxyUnionBuildingView::checkButtonActive() {
    // Lays the buttons out only if the flag was cleared, and sets it in the same step. Reopening
    // the menu on the same place therefore keeps the existing layout.
    if (std::exchange(isShowSameStarBtn, true)) return;
    LayOutButtons({m_pAttackButton, m_pGroupAttackButton, m_pBuildButton, m_pUpgradeButton, m_pRepairButton,
                   m_pSpyButton, m_pHelpDefenseButton, m_pReinforceButton, m_pViewButton, m_pPosButton, m_pRemoveBtn},
                  posList);
}

void GalaxyUnionBuildingView::StartTimer() {
    if (!GetNode()->IsActive()) return;
    // Stops an earlier countdown first, so that two tasks never write to the same label.
    StopTimer();
    avoidTimeLb->GetNode()->SetActive(true);
    timer = StartTask(AvoidWarTimer());
}

void GalaxyUnionBuildingView::StopTimer() { timer.Stop(); }

Task GalaxyUnionBuildingView::AvoidWarTimer() {
    co_await Wait::EndOfFrame();
    // The end time is read once at the start, so a menu that moves to another building needs
    // StartTimer again to count to the new end.
    const int64_t end = m_pMapUnionBuildNode ? m_pMapUnionBuildNode->avoid_end_time : 0;
    for (;;) {
        const int64_t left = end - Now();
        // Zero is still shown: with 2 seconds left the label runs through 2, 1 and 0, and the task
        // ends once the time has passed.
        if (left < 0) co_return;
        avoidTimeLb->SetText(TimeUtil::GetTimeString(left));
        co_await Wait::Seconds(1);
    }
}

} // namespace zen
