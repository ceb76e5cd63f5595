/*
 * Orders a group of fleets to one target. An InitView overload stores the target and order type,
 * OnStart fills the left list through InitArmy, and touches on rows or the toggle move fleets
 * between m_ArmyInfoList1 and m_ArmyInfoList2, each move ending in ShowLists. OnSendBtnClick turns
 * the chosen list into SendData orders, checks their routes and hands them to GalaxyService.
 * m_DontToggle keeps toggle changes made by code apart from those made by the player. The
 * remaining renders draw defenders and ship stacks and take no part in the sending.
 */
#include "fleet/views/ChooseArmyGroupView.h"

#include "core/LM.h"
#include "core/TResources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "fleet/model/FleetManageService.h"
#include "fleet/model/HandleArmyActionCommand.h"
#include "fleet/views/FleetManageInDockView.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxySession.h"
#include "heroes/tables/DrawCardProxy.h"
#include "login/LoginService.h"
#include "map/model/GalaxyService.h"
#include "map/route/FindPath.h"
#include "protocol/ProtoExtensionMethods.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignVO.h"
#include "social/model/SimpleInfoManager.h"
#include "starcloud/model/NodeProxy.h"
#include "ui/list/SimpleVList.h"
#include "ui/sound/SoundManager.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

using view_parts::Show;

constexpr int kAtHome = 6;
constexpr int kHalted = 2;
constexpr int kMarching = 1;
constexpr int kRarities = 5;
// Only the order of these ranks counts: StatusRank maps a status to one, and SortFleet puts the
// larger first.
constexpr int64_t kHomeRank = 10'000'000;
constexpr int64_t kHaltedRank = 1'000'000;
constexpr int64_t kMarchingRank = 100'000;

// A fleet without show_info counts as status 0 and so ranks last, with the statuses not listed
// here.
int64_t StatusRank(const ArmyInfo& fleet) {
    switch (fleet.show_info ? fleet.show_info->status : 0) {
    case kAtHome: return kHomeRank;
    case kHalted: return kHaltedRank;
    case kMarching: return kMarchingRank;
    default: return 0;
    }
}

Ptr<NodeProxy> Cloud() { return NodeProxy::getProxyByK(NodeProxy::K()); }

bool IsInstance(int s) {
    const auto cloud = Cloud();
    return cloud && cloud->isInstanceNode(s);
}

int InstOf(const Ptr<ArmyInfo>& fleet) { return fleet && fleet->show_info ? fleet->show_info->inst_id : 0; }

// Returns the fleet it removed, or empty when the id is not in the list; OnChooseArmy uses that as
// its test of which list a fleet is in.
Ptr<ArmyInfo> TakeOut(List<Ptr<ArmyInfo>>& list, int inst) {
    const auto found = list.Find([inst](const Ptr<ArmyInfo>& fleet) { return InstOf(fleet) == inst; });
    if (found) list.Remove(found);
    return found;
}

} // namespace

void ChooseArmyGroupView::Describe(Type<ChooseArmyGroupView>& type) {
    type.Field("m_SimpleVList1", &ChooseArmyGroupView::m_SimpleVList1)
        .Field("m_SimpleVList2", &ChooseArmyGroupView::m_SimpleVList2)
        .Field("m_ArrowImage1", &ChooseArmyGroupView::m_ArrowImage1)
        .Field("m_ArrowImage2", &ChooseArmyGroupView::m_ArrowImage2)
        .Field("m_Empty1", &ChooseArmyGroupView::m_Empty1)
        .Field("m_Empty2", &ChooseArmyGroupView::m_Empty2)
        .Field("m_Toggle", &ChooseArmyGroupView::m_Toggle)
        .Field("m_SendButton", &ChooseArmyGroupView::m_SendButton)
        .Handler("OnToggle", &ChooseArmyGroupView::OnToggle)
        .Handler("OnSendBtnClick", &ChooseArmyGroupView::OnSendBtnClick);
}

Ref<ChooseArmyGroupView> ChooseArmyGroupView::Create() { return Instantiate<ChooseArmyGroupView>(kTemplate); }

void ChooseArmyGroupView::InitView(const Ptr<MapSouceNode>& pMapSouceNode, int nArmyType) {
    InitView(pMapSouceNode->position, nArmyType);
    // Has to follow the call above, which clears m_TargetArmy. With id 12 and armyinst 3 the text
    // is "12_3".
    m_TargetArmy = fmt::format("{}_{}", pMapSouceNode->id, pMapSouceNode->armyinst);
}

void ChooseArmyGroupView::InitView(const Ptr<Position>& pPosition, int nArmyType) {
    m_Position = pPosition;
    m_ArmyType = nArmyType;
    // The optional parts are reset here so that nothing from an earlier order remains; the other
    // overloads fill theirs in after this call.
    m_Param = 0;
    m_ReferPosition = nullptr;
    m_ArmyShowInfo = nullptr;
    m_TargetArmy.clear();
}

void ChooseArmyGroupView::InitView(const Ptr<Position>& pPosition, int nArmyType,
                                   const Ptr<ArmyShowInfo>& pArmyShowInfo) {
    InitView(pPosition, nArmyType);
    m_ArmyShowInfo = pArmyShowInfo;
}

void ChooseArmyGroupView::InitView(const Ptr<Position>& pPosition, int nArmyType, int nParam,
                                   const Ptr<Position>& pReferPosition) {
    InitView(pPosition, nArmyType);
    m_Param = nParam;
    m_ReferPosition = pReferPosition;
}

void ChooseArmyGroupView::OnCreate() {
    BaseCanvas::OnCreate();
    g_Instance = this;
}

void ChooseArmyGroupView::OnStart() {
    BaseCanvas::OnStart();
    InitArmy();
}

void ChooseArmyGroupView::OnDestroy() {
    // A newer view may have taken over g_Instance; then this one leaves both the instance and the
    // camera alone.
    if (g_Instance == this) {
        g_Instance = {};
        const auto session = GalaxySession::GetInstance();
        if (session && session->isNear()) {
            if (const auto camera = CamControler::Main()) camera->zoomOut();
        }
    }
    m_ArmyType = 0;
    m_Position = nullptr;
    m_ArmyShowInfo = nullptr;
    BaseCanvas::OnDestroy();
}

// Starts the choice over: every fleet goes back to the left list and the chosen list is emptied.
// OnToggle uses it too when the toggle goes off. Without any fleet it asks through an alert and
// destroys the view, so ShowLists is not reached.
void ChooseArmyGroupView::InitArmy() {
    m_ArmyInfoList1 = ChooseArmyView::SortedFleets();
    m_ArmyInfoList2 = {};
    if (m_ArmyInfoList1.Empty()) {
        Alert::Show({[] {
                        const auto fleets = FleetManageService::GetInstance();
                        if (fleets->getFleetList().Count() < fleets->TotalFleets())
                            FleetManageInDockView::create()->initView(FleetManageInDockView::kNewFleet);
                    }},
                    LM::GetText("com@NoFleetAlert"));
        Destroy();
        return;
    }
    ShowLists(false);
}

void ChooseArmyGroupView::ShowLists(bool onlyChanged) {
    const auto give = [onlyChanged](const Ref<SimpleVList>& widget, const List<Ptr<ArmyInfo>>& list) {
        // With onlyChanged, a widget that already shows the same ids in the same order keeps its
        // provider; otherwise it is emptied and given the list anew.
        if (onlyChanged && ChooseArmyView::ShowsFleets(widget->dataProvider(), list)) return;
        widget->SetDataProvider(Ptr<List<Value>>());
        widget->SetDataProvider(list);
    };
    give(m_SimpleVList1, m_ArmyInfoList1);
    give(m_SimpleVList2, m_ArmyInfoList2);
    Show(m_ArrowImage1, !m_ArmyInfoList1.Empty());
    Show(m_ArrowImage2, !m_ArmyInfoList2.Empty());
    Show(m_Empty1, m_ArmyInfoList1.Empty());
    Show(m_Empty2, m_ArmyInfoList2.Empty());
    m_SendButton->SetInteractable(!m_ArmyInfoList2.Empty());
}

// OnToggle takes the flag back, so it must be set before SetOn; the other way round the handler
// would move fleets. Both callers test IsOn first, so the state really changes; a flag left
// standing would swallow the player's next touch.
void ChooseArmyGroupView::SetToggleQuietly(bool on) {
    m_DontToggle = true;
    m_Toggle->SetOn(on);
}

void ChooseArmyGroupView::OnChooseArmy(const Ptr<ArmyInfo>& pArmyInfo) {
    const int inst = InstOf(pArmyInfo);
    if (TakeOut(m_ArmyInfoList1, inst)) {
        m_ArmyInfoList2.Add(pArmyInfo);
        // Choosing the last fleet left turns the toggle on as if all had been chosen at once. With
        // two fleets, the first touch leaves it off and the second turns it on.
        if (m_ArmyInfoList1.Empty() && !m_Toggle->IsOn()) {
            SetToggleQuietly(true);
        } else {
            m_DontToggle = false;
        }
    } else {
        m_ArmyInfoList1.Add(pArmyInfo);
        TakeOut(m_ArmyInfoList2, inst);
        // One fleet going back means no longer all are chosen, so the toggle goes off. It must do
        // so quietly, as OnToggle(false) would run InitArmy and send back the other chosen fleets
        // too.
        if (m_Toggle->IsOn()) {
            SetToggleQuietly(false);
        } else {
            m_DontToggle = false;
        }
    }
    ShowLists(true);
}

// Status decides first and the name only among equals: a fleet at home named "Zeta" comes before a
// halted one named "Alpha".
bool ChooseArmyGroupView::SortFleet(const Ptr<ArmyInfo>& a, const Ptr<ArmyInfo>& b) {
    const int64_t ra = StatusRank(*a);
    const int64_t rb = StatusRank(*b);
    if (ra != rb) return ra > rb;
    return SortFleetByName(a, b);
}

// Names compare by character code, so "Beta" comes before "alpha"; a missing show_info counts as
// an empty name and goes first.
bool ChooseArmyGroupView::SortFleetByName(const Ptr<ArmyInfo>& a, const Ptr<ArmyInfo>& b) {
    const std::string& na = a->show_info ? a->show_info->fleet_name : std::string();
    const std::string& nb = b->show_info ? b->show_info->fleet_name : std::string();
    return na < nb;
}

bool ChooseArmyGroupView::CanAct(const ArmyInfo& fleet) {
    if (!fleet.show_info || !IsOperational(fleet.show_info)) return false;
    // A fleet under repair cannot be chosen by hand, nor by choosing all.
    if (FleetManageService::GetInstance()->getFleetIsRepairing(fleet.show_info->inst_id)) return false;
    const ArmyShowInfo& show = *fleet.show_info;
    const auto cloud = Cloud();
    if (show.target && cloud && cloud->isPvPNode(show.target->s)) return false;
    // A fleet at home passes. Any other must have started on the same kind of map as the one
    // shown: both instances or both not; without a start position it counts as not in an instance.
    return show.status == kAtHome || IsInstance(GalaxyCreator::S()) == (show.from && IsInstance(show.from->s));
}

void ChooseArmyGroupView::OnToggle(bool on) {
    // This change came from SetToggleQuietly: the flag is used up and the lists stay as they are.
    if (m_DontToggle) {
        m_DontToggle = false;
        return;
    }
    if (!on) {
        InitArmy();
        return;
    }
    for (const Ptr<ArmyInfo>& fleet : m_ArmyInfoList1) {
        if (!CanAct(*fleet)) continue;
        m_ArmyInfoList1.Remove(fleet);
        m_ArmyInfoList2.Add(fleet);
    }
    ShowLists(true);
}

void ChooseArmyGroupView::OnSendBtnClick() {
    List<Ptr<SendData>> orders;
    bool war = false;
    bool monsters = false;
    const auto galaxy = GalaxyService::GetInstance();
    const List<Ptr<ArmyInfo>> current = ChooseArmyView::SortedFleets();
    for (const Ptr<ArmyInfo>& chosen : m_ArmyInfoList2) {
        // Fleets change while the list is open: each goes out as it is now, and one that is gone goes not at all.
        const int inst = InstOf(chosen);
        const Ptr<ArmyInfo> fleet = current.Find([inst](const Ptr<ArmyInfo>& f) { return InstOf(f) == inst; });
        if (!fleet || fleet->army_desc.Empty() || !fleet->show_info || !IsOperational(fleet->show_info)) continue;
        const Ptr<Position> from = HandleArmyActionCommand::StartOf(*fleet->show_info);
        // A fleet entering an instance from outside gets an empty route; so does one without a
        // start or a target. Otherwise the path is worked out from the fleet's own start.
        const bool intoInstance = m_Position && IsInstance(m_Position->s) && !(from && IsInstance(from->s));
        const List<int> route =
            intoInstance || !from || !m_Position ? List<int>{} : FindPath().getIntPath(*from, *m_Position);
        // Both flags gather over all fleets, so a single route through monsters or a union battle
        // decides for the whole group.
        monsters |= galaxy->IsMonsterInRoad(route);
        war |= galaxy->IsUnionBattleInRoad(route);
        std::string target = m_ArmyShowInfo ? m_ArmyShowInfo->index : m_TargetArmy;
        orders.Add(Share(SendData{.troops = fleet->army_desc,
                                  .UID = LoginService::GetInstance()->UID(),
                                  .from = from,
                                  .to = m_Position,
                                  .type = m_ArmyType,
                                  .heroInstID = 0,
                                  .sysList = route,
                                  .targetArmyIndex = std::move(target),
                                  .param = m_Param,
                                  .armyInstID = fleet->show_info->inst_id,
                                  .referPos = m_ReferPosition}));
    }
    // A union battle on the road outranks monsters: the player is told and no order goes out, not
    // even for fleets with a clear route.
    if (war) {
        Alert::Show(nullptr, LM::GetText("com@BattleUnionInRoadTips"));
    } else if (monsters) {
        // The question outlives this view, so it carries the orders itself.
        Alert::Show(LM::GetText("com@monsterInRoad"), {[orders](const Value&) {
                        for (const Ptr<SendData>& order : orders) {
                            GalaxyService::GetInstance()->confrimReqArmyAction(
                                order->troops, order->UID, order->from, order->to, order->type, order->heroInstID,
                                order->sysList, order->targetArmyIndex, order->param, order->armyInstID,
                                order->referPos, false);
                        }
                        if (SoundManager::HasInstance()) SoundManager::GetInstance()->PlayChooseFleetSound();
                    }},
                    nullptr);
    } else {
        OnArmyAction(orders);
    }
    DestroyCanvas();
}

void ChooseArmyGroupView::OnArmyAction(const List<Ptr<SendData>>& pSendDataList) {
    for (const Ptr<SendData>& order : pSendDataList) {
        GalaxyService::GetInstance()->confrimReqArmyAction(
            order->troops, order->UID, order->from, order->to, order->type, order->heroInstID, order->sysList,
            order->targetArmyIndex, order->param, order->armyInstID, order->referPos, false);
    }
    if (SoundManager::HasInstance()) SoundManager::GetInstance()->PlayChooseFleetSound();
}

// The row of both lists.

void ChooseArmyGroupRender::OnClickRender(const Vec3& /*position*/) {
    // Unlike a row of the single choice, a touch here sends nothing; it hands the fleet to the
    // view, which moves it. The view is tested since it may be gone.
    const auto view = ChooseArmyGroupView::GetInstance();
    if (ArmyInPVP() || !CanActHere() || !view || !Fleet() || !IsOperational(Fleet()->show_info)) return;
    view->OnChooseArmy(Fleet());
}

// Defenders.

void ReinforceRender::Describe(Type<ReinforceRender>& type) {
    type.Field("heroRankIconList", &ReinforceRender::heroRankIconList)
        .Field("m_RankImage", &ReinforceRender::m_RankImage)
        .Field("m_PortraitImage", &ReinforceRender::m_PortraitImage)
        .Field("m_FleetNameText", &ReinforceRender::m_FleetNameText)
        .Field("m_PowerText", &ReinforceRender::m_PowerText)
        .Field("m_PlayerNameText", &ReinforceRender::m_PlayerNameText);
}

void ReinforceRender::OnSetData() {
    ARender::OnSetData();
    const auto army = m_pData.As<UnionProtectArmy>();
    if (!army) return;
    const auto proxy = DrawCardProxy::GetInstance();
    const auto kind = proxy->getHeroBaseVOByID(army->hero_rank);
    const int rarity = kind ? kind->raretype : 0;
    // Rarities 1 to 5 take frames 0 to 4, and anything else takes frame 0: rarity 4 gives frame 3,
    // rarity 7 gives 0.
    const int frame = rarity >= 1 && rarity <= kRarities ? rarity - 1 : 0;
    if (frame < heroRankIconList.Count()) m_RankImage->SetPicture(heroRankIconList[frame]);
    if (const auto portrait = proxy->getHeroIconVOByID(army->hero_icon))
        TResources::LoadSprite(m_PortraitImage, portrait->iconStr(), "png");
    m_FleetNameText->SetText(army->fleet_name);
    m_PowerText->SetText(LM::GetFormat(army->power));
    // Cleared until the reply comes, so a reused row does not show the former owner.
    m_PlayerNameText->SetText("");
    SimpleInfoManager::GetInstance()->LoadUserSimpleInfo(
        army->uin, {this, [this](const Ptr<UserSimpleInfo>& info) {
                        // A reused row may show another defender by now.
                        const auto shown = m_pData.As<UnionProtectArmy>();
                        if (m_Destroyed || !info || !shown || shown->uin != info->uin) return;
                        m_PlayerNameText->SetText(info->name);
                    }});
}

void MercenaryRender::Describe(Type<MercenaryRender>& type) {
    type.Field("m_NameText", &MercenaryRender::m_NameText).Field("m_PowerText", &MercenaryRender::m_PowerText);
}

void MercenaryRender::OnSetData() {
    ARender::OnSetData();
    const auto army = m_pData.As<UnionProtectArmy>();
    if (!army) return;
    // Here the fleet name is a text key to look up, whereas ReinforceRender shows it as it is.
    m_NameText->SetText(LM::GetText(army->fleet_name));
    m_PowerText->SetText(LM::GetFormat(army->power));
}

void BaseArmyDescRender::Describe(Type<BaseArmyDescRender>& type) {
    type.Field("m_ArmyIcon", &BaseArmyDescRender::m_ArmyIcon)
        .Field("m_ArmyName", &BaseArmyDescRender::m_ArmyName)
        .Field("m_ArmyCount", &BaseArmyDescRender::m_ArmyCount)
        .Field("m_ArmyHP", &BaseArmyDescRender::m_ArmyHP);
}

void BaseArmyDescRender::OnSetData() {
    ARender::OnSetData();
    const auto stack = m_pData.As<ArmyDesc>();
    // A row without a stack removes its own node instead of staying empty.
    if (!stack) {
        GetNode()->Destroy();
        return;
    }
    const auto design = ShipDesignService::GetInstance()->GetDesignVOByInstID(stack->soldier_type);
    TResources::LoadSprite(m_ArmyIcon, design->iconMiniStr(), "png");
    m_ArmyName->SetText(design->nameStr());
    m_ArmyCount->SetText(LM::GetFormat(stack->soldier_num));
    m_ArmyHP->SetText(LM::GetFormat(stack->total_hp));
}

} // namespace zen
