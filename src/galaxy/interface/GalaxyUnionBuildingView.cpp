#include "galaxy/interface/GalaxyUnionBuildingView.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/model/UnionManageService.h"
#include "alliance/model/UnionMemberService.h"
#include "alliance/scene/SpaceBuildingSession.h"
#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "alliance/tables/UnionLevelConfProxy.h"
#include "alliance/views/build/UnionBuildingView.h"
#include "base/Strings.h"
#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/ResourceUtil.h"
#include "core/SplitToList.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/math/Random.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "events/model/PvPService.h"
#include "events/tables/EventProxy.h"
#include "events/views/PVPBuildingView.h"
#include "fleet/model/FleetManageService.h"
#include "fleet/views/ChooseArmyGroupView.h"
#include "fleet/views/ChooseArmyView.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/interface/GalaxyMenuHelpers.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxyOnClickEffect.h"
#include "galaxy/scene/GalaxySession.h"
#include "hud/feedback/GameHint.h"
#include "login/LoginService.h"
#include "mail/views/MapMarkAlertView.h"
#include "map/model/GalaxyService.h"
#include "map/route/FindPath.h"
#include "map/route/GetNearBoatUtil.h"
#include "platform/analytics/AnalyticsManager.h"
#include "radar/model/RadarService.h"
#include "rules/model/BuffService.h"
#include "social/model/SimpleInfoManager.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "ui/SourceConfig.h"
#include "ui/sound/SoundManager.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

constexpr int kAttackOrder = 2;
constexpr int kDefendOrder = 4;
constexpr int kMoveOrder = 5;
constexpr int kHelpBuildOrder = 17;
constexpr int kUpgradeOrder = 18;
constexpr int kRepairOrder = 19;
constexpr int kScoutBuilding = 2;
constexpr int kScoutCentre = 3;
constexpr int kScoutEvent = 4;
constexpr int kEventKind = 9;
constexpr int kBaseKind = 1;
/// The alliance's first base, which is never pulled down.
constexpr int kFoundingBase = 101;
constexpr int kPlayerAlliances = 10000;
constexpr int kQuickJoinId = 10000;
constexpr int kFighting = 4;
constexpr int kDefending = 5;
constexpr float kLayoutDelay = 0.01f;
constexpr float kReinforceSpread = 28;

enum Status { kRising = 0, kComplete = 1, kUpgrading = 2, kRepairing = 3, kFirstRising = 5 };

void Tell(std::string_view key) { Alert::Show(nullptr, LM::GetText(key)); }
void Toast(std::string_view key) { GameHint::Show(LM::GetText(key)); }
void Ask(std::string_view key, std::string_view confirm, std::string_view cancel, const Callback<Value>& then) {
    Alert::Show(LM::GetText(key), then, nullptr, {}, LM::GetText(confirm),
                cancel.empty() ? std::string() : LM::GetText(cancel));
}
void ShipSound() {
    if (const auto sound = SoundManager::GetInstance()) sound->PlayChooseShipSound();
}
void Report(std::string_view name, const auto&... values) {
    if (const auto analytics = AnalyticsManager::Existing()) analytics->CustomEvent(name, values...);
}
bool InInstanceGalaxy() {
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    return cloud && cloud->isInstanceNode(GalaxyCreator::S());
}
int Ring(int s) {
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    return cloud ? cloud->getPvPNodeRing(s) : -1;
}
bool SamePlace(const Ptr<Position>& a, const Ptr<Position>& b) {
    return a && b && a->k == b->k && a->s == b->s && a->x == b->x && a->y == b->y;
}
int64_t Now() { return LoginService::GetInstance()->ServerTimeInt32(); }
int MyRank() {
    const Ptr<DBUnionUser> me = UnionMemberService::GetInstance()->MyUnionUser();
    return me ? me->user_level : 0;
}
bool OwnAllianceHasBuildings() {
    const Ptr<DBUnionData>& alliance = LoginService::GetInstance()->LoginInfo()->union_data;
    return alliance && !alliance->union_build_list.Empty();
}
/// The player's fleet on the event map, if any.
Ptr<ArmyInfo> FleetOnEventMap() {
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    const auto& army = LoginService::GetInstance()->Home()->army_info;
    if (!cloud || !army) return nullptr;
    return army->out_army_list.Find([&](const Ptr<ArmyInfo>& fleet) {
        return fleet->show_info && fleet->show_info->target && cloud->isPvPNode(fleet->show_info->target->s);
    });
}
/// The engineering ships' resource of alliance buildings, the second figure of the donation parameter.
ResourceEnum BuildResource() {
    const List<int> parts =
        SplitToList::Split<int>(ParamConfProxy::GetInstance()->GetParam<std::string>("union_donate_resource"), '_');
    return parts.Count() > 1 ? static_cast<ResourceEnum>(parts[1]) : ResourceEnum::None;
}

} // namespace

struct GalaxyUnionBuildingView::Offer {
    bool build = false, upgrade = false, repair = false, attack = false, groupAttack = false, spy = false,
         helpDefense = false, remove = false;
};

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
    if (open && !(view->m_pMapUnionBuildNode && SamePlace(view->m_pMapUnionBuildNode->position, node->position)))
        view->isShowSameStarBtn = false;
    view->SetClickPosition(clickPosition);
    view->SetObjectPosition(node->position);
    view->SetViewData(node);
    view->m_pMapUnionBuildNode = node;
    return view;
}

Ref<GalaxyUnionBuildingView> GalaxyUnionBuildingView::Create(const Ptr<MapCenterNode>& node,
                                                             const Vec3& clickPosition) {
    const bool open = HasInstnace();
    const Ref<GalaxyUnionBuildingView> view = OpenOrRetarget();
    if (open && !(view->m_pMapCenterNode && SamePlace(view->m_pMapCenterNode->position, node->position)))
        view->isShowSameStarBtn = false;
    view->SetClickPosition(clickPosition);
    view->SetObjectPosition(node->position);
    view->SetViewData(node);
    view->m_pMapCenterNode = node;
    return view;
}

void GalaxyUnionBuildingView::OnCreate() {
    GalaxyViewBase::OnCreate();
    SpyCost = ParamConfProxy::GetInstance()->GetParam<std::string>("radar_detect_cost_unit");
    if (const auto session = SpaceBuildingSession::Existing()) session->SetShowAttackRange(true);
    PvPService::GetInstance()->Listen(PvPService::RSP_GET_CENTER_DATA,
                                      {this, &GalaxyUnionBuildingView::OnGetCenterData});
}

void GalaxyUnionBuildingView::OnDestroy() {
    _destroyed = true;
    StopTimer();
    if (const auto ring = GalaxyOnClickEffect::GetInstance()) ring->closeEffect();
    if (const auto session = SpaceBuildingSession::Existing()) session->SetShowAttackRange(false);
    if (const auto pvp = PvPService::Existing())
        pvp->RemoveEventListener(PvPService::RSP_GET_CENTER_DATA, {this, &GalaxyUnionBuildingView::OnGetCenterData});
    GalaxyViewBase::OnDestroy();
}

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

void GalaxyUnionBuildingView::OnGetCenterData(TEvent& event) {
    if (const auto data = event.Data().As<CenterData>()) m_pCenterData = data;
}

void GalaxyUnionBuildingView::getunionSimpleinfo(const Ptr<UnionSimpleInfo>& info) {
    if (_destroyed || !info) return;
    PowerText->SetText("(" + info->union_nick + ")");
}

void GalaxyUnionBuildingView::InitView(const Ptr<MapCenterNode>& node) {
    m_pMapCenterNode = node;
    m_pSpaceBuildingVO = nullptr;
    const auto login = LoginService::GetInstance();
    const auto pvp = PvPService::GetInstance();
    const bool own = node->union_id == login->UnionID();
    const Position at = node->position ? *node->position : Position{};
    if (own) pvp->reqGetCenterData(at.k, at.s);
    m_isPVPBuilding = true;
    checkCloseOtherView();
    const auto show = [](const Ref<Button>& button, bool shown) { button->GetNode()->SetActive(shown); };
    for (const Ref<Button>& button :
         {m_pBuildButton, m_pUpgradeButton, m_pRepairButton, m_pGroupAttackButton, m_pRemoveBtn})
        show(button, false);
    show(m_pViewButton, true);
    show(m_pPosButton, true);
    show(m_pSpyButton, !own && RadarService::GetInstance()->IsLevelTwoRadarBuilding() && pvp->CanSpyPVPBuilding());
    if (const Ptr<SpaceBuildingVO> row = Row()) NameText->SetText(row->FullName);
    if (node->union_id < kPlayerAlliances) {
        PowerText->SetLangID("com@Neutral");
    } else {
        SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(node->union_id,
                                                              {this, &GalaxyUnionBuildingView::getunionSimpleinfo});
    }
    const bool fight = pvp->isPVPEventBeginFight();
    show(m_pAttackButton, fight && !own);
    show(m_pHelpDefenseButton, fight && own);
    show(m_pReinforceButton, false);
    ShowCosts();
    CallLater(kLayoutDelay, [this] { checkButtonActive(); });
    if (const Ref<CamControler> camera = CamControler::Main(); camera && GalaxySession::HasInstance()) {
        if (GalaxySession::GetInstance()->isNear())
            camera->moveTo(ClickPosition(), {}, true);
        else
            camera->zoomIn(ClickPosition());
    }
}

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
    if (node.city_status.Empty()) {
        if (node.union_id == login->UnionID()) {
            ring = SourceConfig::GalaxyFriendlyColor;
            offer.build = rising;
            offer.upgrade = UnionBuildCanUp();
            offer.repair = (node.status == kComplete && node.hp != node.max_hp) || node.status == kRepairing;
            offer.helpDefense = !rising;
            offer.remove = MyRank() > 2 && (node.status == kComplete || node.status == kRepairing) &&
                           m_pSpaceBuildingVO && m_pSpaceBuildingVO->Type != kBaseKind;
        } else if (UnionCreateAndJoinService::GetInstance()->IsEnemyUnion(node.union_id)) {
            ring = SourceConfig::GalaxyEnemyColor;
            offer.attack = offer.groupAttack = true;
            offer.spy = spyable;
        } else {
            ring = Color{1, 1, 1, 1};
            if (pvp->IsEnemyServer(ObjectPosition() ? ObjectPosition()->k : 0)) {
                offer.attack = offer.groupAttack = OwnAllianceHasBuildings();
                offer.spy = spyable;
            }
        }
        return offer;
    }
    const MapCityStatus& held = *node.city_status[0];
    const bool ours = held.type == login->UnionID();
    if (IsBaseServer()) {
        ring = SourceConfig::GalaxyEnemyColor;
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
    const auto login = LoginService::GetInstance();
    const Position at = node->position ? *node->position : Position{};
    Report("system_open_context_menu", "UnionBuilding", node->build_id, node->union_id, at.x, at.y);
    m_isPVPBuilding = false;
    checkCloseOtherView();
    m_pSpaceBuildingVO = SpaceBuildingConfProxy::GetInstance()->GetDataVOByID(node->build_id);

    Color ring;
    Offer offer = ChooseButtons(ring);
    if (node->city_status.Empty() && node->union_id == login->UnionID()) ShowCosts();
    const bool truce = login->HasUnion() && PvPService::GetInstance()->IsSelfInFight() &&
                       login->ServerTimeUInt32() < node->avoid_end_time && node->city_status.Empty();
    if (truce) {
        offer.attack = offer.groupAttack = false;
        titlePanel->SetActive(false);
        StartTimer();
    }
    if (const auto effect = GalaxyOnClickEffect::GetInstance()) effect->show({at.x, 0, at.y}, ring);
    NameText->SetText("(" + node->unionnick + ")" + node->unionname);
    PowerText->SetLangID("com@Unknown");
    if (m_pSpaceBuildingVO->Type == kEventKind) {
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
    if (InInstanceGalaxy()) {
        const bool occupied = node->status == kRepairing && !node->city_status.Empty();
        const int owner = occupied ? node->city_status[0]->type : node->union_id;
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
    if (const auto filter = GetComponent<GalaxyClickBtnShowWithRadar>()) filter->ShowBtnWithRadar();
    CallLater(kLayoutDelay, [this] { checkButtonActive(); });
    if (const Ref<CamControler> camera = CamControler::Main(); camera && GalaxySession::HasInstance()) {
        if (GalaxySession::GetInstance()->isNear())
            camera->moveTo(ClickPosition());
        else
            camera->zoomIn(ClickPosition());
    }
}

void GalaxyUnionBuildingView::ShowCosts() {
    if (const Ref<Node> cost = m_pSpyButton->GetNode()->Find("Cost/Text"))
        if (const auto text = cost->GetComponent<TText>()) text->SetText(SpyCost);
    if (m_isPVPBuilding || !m_pMapUnionBuildNode || !m_pSpaceBuildingVO) return;
    const MapUnionBuildNode& node = *m_pMapUnionBuildNode;
    const ResourceEnum resource = BuildResource();
    const auto picture = TResources::LoadSprite(ResourceUtil::GetResourceFlatIconStr(resource), "png");
    const auto setCost = [&](const Ref<Button>& button, int64_t amount) {
        if (const Ref<Node> icon = button->GetNode()->Find("Cost/Icon"))
            if (const auto image = icon->GetComponent<Image>()) image->SetPicture(picture);
        if (const Ref<Node> text = button->GetNode()->Find("Cost/Text"))
            if (const auto label = text->GetComponent<TText>()) label->SetText(ResourceUtil::GetShortFormated(amount));
    };
    if (node.hp < node.max_hp) setCost(m_pRepairButton, m_pSpaceBuildingVO->RepairResourceCost);
    const Ref<Node> costLine = m_pUpgradeButton->GetNode()->Find("Cost");
    const Ref<Node> secondLine = m_pUpgradeButton->GetNode()->Find("Joining");
    if (costLine) costLine->SetActive(node.status != kUpgrading);
    if (secondLine) secondLine->SetActive(node.status == kUpgrading);
    if (node.status == kUpgrading || m_pSpaceBuildingVO->IsMaxLevel() || m_pSpaceBuildingVO->NextBuildingID <= 0)
        return;
    if (const auto next = SpaceBuildingConfProxy::GetInstance()->FindDataVO(m_pSpaceBuildingVO->NextBuildingID))
        setCost(m_pUpgradeButton, next->ResourceCost);
}

bool GalaxyUnionBuildingView::UnionBuildCanUp() const {
    if (!m_pMapUnionBuildNode || !m_pSpaceBuildingVO) return false;
    const MapUnionBuildNode& node = *m_pMapUnionBuildNode;
    if (node.status == kComplete && node.hp != node.max_hp) return false;
    if (node.status == kRising || node.status == kRepairing || node.status == 4 || node.status == kFirstRising)
        return false;
    if (node.status == kUpgrading) return true;
    if (m_pSpaceBuildingVO->Level >= m_pSpaceBuildingVO->MaxLevel) return false;
    if (!m_pSpaceBuildingVO->UnionBaseControldLevel) return true;
    const Ptr<DBUnionData>& alliance = LoginService::GetInstance()->LoginInfo()->union_data;
    const int level = alliance ? UnionLevelConfProxy::GetInstance()->GetUnionLevel(alliance->union_exp) : 0;
    return m_pSpaceBuildingVO->Level < level;
}

void GalaxyUnionBuildingView::checkButtonActive() {
    if (std::exchange(isShowSameStarBtn, true)) return;
    LayOutButtons({m_pAttackButton, m_pGroupAttackButton, m_pBuildButton, m_pUpgradeButton, m_pRepairButton,
                   m_pSpyButton, m_pHelpDefenseButton, m_pReinforceButton, m_pViewButton, m_pPosButton, m_pRemoveBtn},
                  posList);
}

void GalaxyUnionBuildingView::StartTimer() {
    if (!GetNode()->IsActive()) return;
    StopTimer();
    avoidTimeLb->GetNode()->SetActive(true);
    timer = StartTask(AvoidWarTimer());
}

void GalaxyUnionBuildingView::StopTimer() { timer.Stop(); }

Task GalaxyUnionBuildingView::AvoidWarTimer() {
    co_await Wait::EndOfFrame();
    const int64_t end = m_pMapUnionBuildNode ? m_pMapUnionBuildNode->avoid_end_time : 0;
    for (;;) {
        const int64_t left = end - Now();
        if (left < 0) co_return;
        avoidTimeLb->SetText(TimeUtil::GetTimeString(left));
        co_await Wait::Seconds(1);
    }
}

// Combat orders.

void GalaxyUnionBuildingView::OnAttackBtnClick(bool bIsGroupAttack) {
    if (!IsSameServer()) return Tell("com@NotSameServerCantDo");
    if (m_isPVPBuilding) return AttackCentre();
    const MapUnionBuildNode& node = *m_pMapUnionBuildNode;
    const Ptr<MapSysInfo> record = InfluenceService::GetInstance()->GetMapSysInfo(node.position->s);
    const int64_t colTime = record ? int64_t(record->col_time) : 0;
    const int colUnion = record ? record->col_union_id : 0;
    if (Now() < int64_t(node.avoid_end_time) && colTime < Now() && colUnion == 0)
        return Tell("com@AvoidanceCantAttack");
    const bool allowed = node.union_id < 1 || GalaxyService::GetUnionType(node.union_id, -1) != 0 ||
                         InInstanceGalaxy() || OwnAllianceHasBuildings();
    if (!allowed) return Tell("com@gongjitishi1");
    const Ptr<SpaceBuildingVO> row = Row();
    const bool target = InInstanceGalaxy() || !node.city_status.Empty() ||
                        PvPService::GetInstance()->IsEnemyServer(ObjectPosition()->k) ||
                        (row && row->Type == kEventKind) ||
                        UnionCreateAndJoinService::GetInstance()->IsEnemyUnion(node.union_id);
    if (!target) return Tell("com@NoDeclareWarNoAtt");
    const auto go = [this, bIsGroupAttack] {
        DelayCall::Call({this, [this, bIsGroupAttack] { ComfirmToAttack(bIsGroupAttack); }}, kActionDelay);
    };
    if (BuffService::GetInstance()->isCityInInvincible())
        return Ask("com@AttackCancelShield", "com@CertainAttack", "", {this, [go](const Value&) { go(); }});
    go();
}

void GalaxyUnionBuildingView::ComfirmToAttack(bool bIsGroupAttack) {
    if (_destroyed) return;
    const MapUnionBuildNode& node = *m_pMapUnionBuildNode;
    if (bIsGroupAttack)
        ChooseArmyGroupView::Create()->InitView(node.position, kAttackOrder, node.build_id, node.position);
    else
        ChooseArmyView::Create()->InitView(node.position, kAttackOrder, node.build_id, node.position,
                                           int32_t(node.power));
    JustZoom();
}

void GalaxyUnionBuildingView::AttackCentre() {
    const auto login = LoginService::GetInstance();
    const auto pvp = PvPService::GetInstance();
    if (!login->HasUnion()) return Tell("com@NoUnionCantAtt");
    if (Ring(GalaxyCreator::S()) == 1 && pvp->isUnionOccupyShuNiu()) return Tell("com@CantOccupyAnotherConnection");
    const Ptr<ArmyInfo> fleet = FleetOnEventMap();
    if (!fleet) {
        if (pvp->IsPvpFight()) {
            const auto path = pvp->GetQuickPath(ObjectPosition()->s);
            QuickPath = path.value_or(List<int>{});
            if (path)
                Ask("com@Quicklysend", "com@kuaisupaiqian", "com@Cancel",
                    {this, [this](const Value&) { QuickDispatchEvnt(kAttackOrder); }});
            else
                Toast("com@noPath");
        } else {
            Toast("com@CanJoinEventMapWithoutBeginTime");
        }
    } else if (fleet->show_info->status == kFighting) {
        Tell("com@PVPFleetIsFighting");
    } else {
        const int from = fleet->show_info->target->s;
        if (Ring(from) != 0 && Ring(ObjectPosition()->s) == 0 && !pvp->isUnionOccupyShuNiu()) return Tell("com@noPath");
        const List<int> route = FindPath().getIntPath(*fleet->show_info->target, *ObjectPosition());
        GalaxyService::GetInstance()->reqArmyAction(fleet->army_desc, login->UID(), fleet->show_info->target,
                                                    ObjectPosition(), kAttackOrder, fleet->hero_inst_id, route, "",
                                                    m_pMapCenterNode->build_id, fleet->show_info->inst_id,
                                                    ObjectPosition(), false);
        Report("fracture_attack_building", m_pMapCenterNode->build_id, fleet->show_info->power);
    }
    if (pvp->isPvPOpen()) return JustZoom();
    CloseView();
}

void GalaxyUnionBuildingView::QuickDispatchEvnt(int type) {
    ChooseArmyView::Create()->InitView(kQuickJoinId, ObjectPosition()->s, QuickPath, type,
                                       {this, &GalaxyUnionBuildingView::QuickDispatch});
}

void GalaxyUnionBuildingView::QuickDispatch(const Ptr<ArmyInfo>& fleet, const List<int>& route, int type) {
    if (!fleet || !fleet->show_info) return;
    GalaxyService::GetInstance()->reqArmyAction(fleet->army_desc, LoginService::GetInstance()->UID(),
                                                fleet->show_info->target, ObjectPosition(), type, fleet->hero_inst_id,
                                                route, "", 0, fleet->show_info->inst_id, ObjectPosition(), false);
}

void GalaxyUnionBuildingView::OnSpyBtnClick() {
    const int64_t busy = RadarService::GetInstance()->GetRadarBusyTime();
    if (busy > 0) {
        Alert::Show(nullptr, LM::GetText("com@RadarIsBusy", TimeUtil::GetTimeLangString(busy)));
        return;
    }
    if (ResourceUtil::GetValue(ResourceEnum::Energy) < ParseInt(SpyCost).value_or(0))
        return Tell("com@EnergyNotEnough");
    const auto go = [this] { DelayCall::Call({this, [this] { ComfirmToSpy(); }}, kActionDelay); };
    if (BuffService::GetInstance()->isCityInInvincible())
        return Ask("com@SypCancelShield", "com@CertainSyp", "", {this, [go](const Value&) { go(); }});
    go();
}

void GalaxyUnionBuildingView::ComfirmToSpy() {
    if (_destroyed) return;
    const Ptr<SpaceBuildingVO> row = Row();
    const auto radar = RadarService::GetInstance();
    if (m_isPVPBuilding) {
        if (m_pMapCenterNode->union_id > 0)
            radar->ReqScout(*m_pMapCenterNode->position, kScoutCentre, m_pMapCenterNode->union_id);
    } else if (m_pMapUnionBuildNode->union_id > 0) {
        const int type = row && row->Type == kEventKind ? kScoutEvent : kScoutBuilding;
        radar->ReqScout(*m_pMapUnionBuildNode->position, type, m_pMapUnionBuildNode->union_id);
    }
    JustZoom();
}

void GalaxyUnionBuildingView::OnHelpDefenseBtnClick() {
    if (!IsSameServer()) return Tell("com@NotSameServerCantDo");
    if (m_isPVPBuilding) return HelpCentre();
    const Ptr<DBUnionData>& alliance = LoginService::GetInstance()->LoginInfo()->union_data;
    const Ptr<ExBuildingInfo> record = alliance ? alliance->union_build_list.Find([&](const Ptr<ExBuildingInfo>& b) {
        return SamePlace(b->pos, m_pMapUnionBuildNode->position);
    })
                                                : nullptr;
    const int there = record ? record->union_protesct_army.Count() : 0;
    if (there >= ParamConfProxy::GetInstance()->GetParam<int>("union_build_defense_army"))
        return Tell("com@HelpArmyFull");
    const auto go = [this] { DelayCall::Call({this, [this] { comfirmToReinforce(); }}, kActionDelay); };
    if (BuffService::GetInstance()->isCityInInvincible())
        return Ask("com@ReinforceCancelShield", "com@CertainReinforce", "", {this, [go](const Value&) { go(); }});
    go();
}

void GalaxyUnionBuildingView::comfirmToReinforce() {
    if (_destroyed) return;
    const MapUnionBuildNode& node = *m_pMapUnionBuildNode;
    Report("fleet_defend", node.build_id);
    ChooseArmyView::Create()->InitView(node.position, kDefendOrder, node.build_id, node.position, int32_t(node.power));
    JustZoom();
}

void GalaxyUnionBuildingView::HelpCentre() {
    const auto login = LoginService::GetInstance();
    const auto pvp = PvPService::GetInstance();
    if (m_pCenterData) {
        const Ptr<StarNode>& shown = GalaxyCreator::currentStarNode();
        const auto event = shown ? EventProxy::GetInstance()->GetEventVOByStarNodeSysName(shown->sysName) : nullptr;
        if (event && m_pCenterData->army_list.Count() >= event->Fleets) return Tell("com@HelpArmyFull");
    }
    if (const Ptr<ArmyInfo> fleet = FleetOnEventMap()) {
        if (fleet->show_info->status == kFighting) {
            Tell("com@PVPFleetIsFighting");
            return JustZoom();
        }
        if (fleet->show_info->status == kDefending) {
            Tell("com@HelpPVPHelpFleet");
            return JustZoom();
        }
        if (Ring(fleet->show_info->target->s) != 0 && Ring(ObjectPosition()->s) == 0 && !pvp->isUnionOccupyShuNiu())
            return Tell("com@noPath");
        const List<int> route = FindPath().getIntPath(*fleet->show_info->target, *ObjectPosition());
        GalaxyService::GetInstance()->reqArmyAction(fleet->army_desc, login->UID(), fleet->show_info->target,
                                                    ObjectPosition(), kDefendOrder, fleet->hero_inst_id, route, "", 0,
                                                    fleet->show_info->inst_id, ObjectPosition(), false);
        Report("fleet_defend", m_pMapCenterNode->build_id);
        return JustZoom();
    }
    if (!login->HasUnion()) return Toast("com@CanJoinEventMapWithoutUnion");
    if (pvp->IsPvpFight()) {
        const auto path = pvp->GetQuickPath(ObjectPosition()->s);
        QuickPath = path.value_or(List<int>{});
        if (path)
            Ask("com@Quicklysend", "com@kuaisupaiqian", "com@Cancel",
                {this, [this](const Value&) { QuickDispatchEvnt(kDefendOrder); }});
        else
            Toast("com@noPath");
    } else {
        Toast("com@CanJoinEventMapWithoutBeginTime");
    }
    JustZoom();
}

// Construction orders.

bool GalaxyUnionBuildingView::SendEngineers(int type, int param) {
    const Ptr<Position>& place = m_pMapUnionBuildNode->position;
    const Ptr<ArmyPosVO> ships = GetNearBoatUtil::getNearestArmy(place);
    if (!ships) return false;
    const List<int> route = FindPath().getIntPath(*ships->pos, *place);
    GalaxyService::GetInstance()->reqArmyAction(ships->armys, LoginService::GetInstance()->UID(), ships->pos, place,
                                                type, 0, route, "", param, ships->id, place, false);
    return true;
}

void GalaxyUnionBuildingView::OnBuildBtnClick() {
    if (!IsSameServer()) return Tell("com@NotSameServerCantDo");
    if (FleetManageService::GetInstance()->getIdleCivilShipNumInMotherPort() == 0)
        return Tell("com@NoAvailableEngships");
    Later([this] {
        const Ptr<SpaceBuildingVO> row = Row();
        if (m_pMapUnionBuildNode->help_num >= row->EngshipsCount)
            Tell("com@EngshipsCountMax");
        else if (!SendEngineers(kHelpBuildOrder, row->ID))
            Tell("com@NoAvailableEngships");
        JustZoom();
    });
}

void GalaxyUnionBuildingView::OnUpgradBtnClick() {
    if (!IsSameServer()) return Tell("com@NotSameServerCantDo");
    if (FleetManageService::GetInstance()->getIdleCivilShipNumInMotherPort() == 0)
        return Tell("com@NoAvailableEngships");
    const bool joining = m_pMapUnionBuildNode->status == kUpgrading;
    if (MyRank() < InitiatorRank && !joining) return Tell("com@Rank3CanBeginUpBuilding");
    if (LoginService::GetInstance()->UserPosition()->k != NodeProxy::K())
        return Tell("com@NotSameServerCantUpBuilding");
    Later([this, joining] {
        const Ptr<SpaceBuildingVO> row = Row();
        if (!joining) {
            if (!row->FillPreBuilding()) return Tell("com@InsufficientCondition");
            if (!row->FillSource()) return Tell("com@ShortageUnionResource");
        }
        UpGradArmyAction();
        JustZoom();
    });
}

void GalaxyUnionBuildingView::UpGradArmyAction() {
    const Ptr<SpaceBuildingVO> row = Row();
    const bool joining = m_pMapUnionBuildNode->status == kUpgrading;
    if (!SendEngineers(kUpgradeOrder, joining ? row->ID : row->NextBuildingID)) return Tell("com@NoAvailableEngships");
    ShipSound();
}

void GalaxyUnionBuildingView::OnRepairBtnClick() {
    if (!IsSameServer()) return Tell("com@NotSameServerCantDo");
    if (FleetManageService::GetInstance()->getIdleCivilShipNumInMotherPort() == 0)
        return Tell("com@NoAvailableEngships");
    if (MyRank() < InitiatorRank && m_pMapUnionBuildNode->status != kRepairing) return Tell("com@Rank3CanBeginRepair");
    if (LoginService::GetInstance()->UserPosition()->k != NodeProxy::K()) return Tell("com@NotSameServerCantRepair");
    Later([this] {
        const Ptr<SpaceBuildingVO> row = Row();
        if (m_pMapUnionBuildNode->help_num >= row->EngshipsCount) {
            Tell("com@EngshipsCountMax");
        } else if (!SendEngineers(kRepairOrder, row->ID)) {
            Tell("com@NoAvailableEngships");
        } else {
            ShipSound();
        }
        JustZoom();
    });
}

void GalaxyUnionBuildingView::RemoveBtnClickEvent() {
    if (!IsSameServer()) return Tell("com@NotSameServerCantDo");
    const Ptr<MapUnionBuildNode>& node = m_pMapUnionBuildNode;
    if (!node || node->build_id == kFoundingBase || node->union_id != LoginService::GetInstance()->UnionID()) return;
    if (node->status == kRepairing) return Toast("com@unionRemoveTips");
    if (node->status == kComplete)
        Ask("com@RemoveBuildingTips", "com@yes", "com@Cancel", {this, [this](const Value&) { RemoveBuilding(); }});
}

void GalaxyUnionBuildingView::RemoveBuilding() {
    UnionManageService::GetInstance()->ReqDelUnionBuild(m_pMapUnionBuildNode->position);
    Report("demolish_alliance_building", m_pMapUnionBuildNode->build_id);
    CloseView();
}

// Navigation.

void GalaxyUnionBuildingView::OnViewBtnClick() {
    if (m_isPVPBuilding) {
        const bool own = m_pMapCenterNode->union_id == LoginService::GetInstance()->UnionID();
        Report("btn_view", "alliance", m_pMapCenterNode->build_id, own ? "True" : "False");
        PVPBuildingView::Create()->InitView(m_pMapCenterNode);
        return JustZoom();
    }
    Later([this] {
        const Ptr<MapUnionBuildNode>& node = m_pMapUnionBuildNode;
        bool opened = false;
        if (node->union_id >= ParamConfProxy::GetInstance()->GetParam<int>("npc_union_min_id")) {
            const bool own = node->union_id == LoginService::GetInstance()->UnionID();
            Report("btn_view", "alliance", node->build_id, own ? "True" : "False");
            UnionBuildingView::create()->initView(node);
            opened = true;
        }
        if (InInstanceGalaxy() && !opened) UnionBuildingView::create()->initView(node);
        JustZoom();
    });
}

void GalaxyUnionBuildingView::OnPosBtnClick() {
    Later([this] {
        if (m_isPVPBuilding) {
            if (!m_pMapCenterNode) return;
            const Ptr<SpaceBuildingVO> row = Row();
            MapMarkAlertView::create()->initView(m_pMapCenterNode->position, row ? row->Name : "");
        } else {
            if (!m_pMapUnionBuildNode) return;
            MapMarkAlertView::create()->initView(m_pMapUnionBuildNode->position, m_pMapUnionBuildNode->unionnick);
        }
        JustZoom();
    });
}

void GalaxyUnionBuildingView::OnZoomBtnClick() { ZoomAt(ClickPosition()); }

void GalaxyUnionBuildingView::OnReinforceBtnClick() {
    CloseView();
    const Ptr<MapUnionBuildNode> node = m_pMapUnionBuildNode;
    DelayCall::Call({this,
                     [node] {
                         if (!node || !node->position) return;
                         const auto beside = Share(*node->position);
                         beside->x += Random::Range(-kReinforceSpread, kReinforceSpread);
                         beside->y += Random::Range(-kReinforceSpread, kReinforceSpread);
                         ChooseArmyGroupView::Create()->InitView(beside, kMoveOrder);
                     }},
                    kActionDelay);
}

} // namespace zen
