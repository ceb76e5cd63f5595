/*
 * Lets the player choose one fleet for an order and passes it on. InitView stores the order in
 * statics, FillList gives the sorted fleets to the list, and each ChooseArmyRender row draws its
 * fleet and reads those statics when touched. OnClickRender refuses or accepts; it may first open
 * FleetTipsView, whose two callbacks are oneKeyFormation and ClickEvent. After a one-key
 * formation, OnAutoFormationSuccess waits for the changed fleet and then calls ClickEvent itself.
 * ClickEvent joins an event map, runs the quick callback or executes HandleArmyActionCommand, and
 * closes the view.
 */
#include "fleet/views/ChooseArmyView.h"

#include "base/Log.h"
#include "core/FontColor.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/TResources.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "fleet/model/ArmyService.h"
#include "fleet/model/FleetArmyVO.h"
#include "fleet/model/FleetManageService.h"
#include "fleet/model/HandleArmyActionCommand.h"
#include "fleet/views/ChooseArmyGroupView.h"
#include "fleet/views/FleetInfoView.h"
#include "fleet/views/FleetManageInDockView.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxySession.h"
#include "heroes/model/DrawCardService.h"
#include "heroes/model/HeroVO.h"
#include "heroes/tables/DrawCardProxy.h"
#include "hud/feedback/GameHint.h"
#include "login/LoginService.h"
#include "map/model/GalaxyService.h"
#include "protocol/ProtoExtensionMethods.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignVO.h"
#include "starcloud/model/NodeProxy.h"
#include "ui/list/SimpleVList.h"
#include "ui/sound/SoundManager.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"
#include "ui/widgets/TProgressBar.h"

namespace zen {
namespace {

constexpr int kAtHome = 6;
constexpr int kMarching = 1;
constexpr int kInTransit = 8;
constexpr int kInMission = 10;

// Needs the player's home data to be loaded, since both pointers are followed without a test. In
// it, army holds the ships in dock and out_army_list the fleets.
DBArmyDesc& Store() { return *LoginService::GetInstance()->Home()->army_info; }

Ptr<ShipDesignVO> DesignOf(int nInstID) { return ShipDesignService::GetInstance()->GetDesignVOByInstID(nInstID); }

Ptr<NodeProxy> Cloud() { return NodeProxy::getProxyByK(NodeProxy::K()); }

bool IsInstance(int s) {
    const auto cloud = Cloud();
    return cloud && cloud->isInstanceNode(s);
}

// Ids below 1 mean no captain and give null, as does an id not in the player's list.
Ptr<HeroInfo> OwnHero(int inst) {
    if (inst <= 0) return nullptr;
    const auto& heroes = LoginService::GetInstance()->Home()->hero_info;
    return heroes ? heroes->hero_list.FindBy(&HeroInfo::hero_inst_id, inst) : nullptr;
}

void OpenNewFleet() {
    const auto fleets = FleetManageService::GetInstance();
    if (fleets->getFleetList().Count() < fleets->TotalFleets())
        FleetManageInDockView::create()->initView(FleetManageInDockView::kNewFleet);
}

} // namespace

// The view.

void ChooseArmyView::Describe(Type<ChooseArmyView>& type) {
    type.Field("m_SimpleVList", &ChooseArmyView::m_SimpleVList);
}

Ref<ChooseArmyView> ChooseArmyView::Create() { return Instantiate<ChooseArmyView>(kTemplate); }

void ChooseArmyView::InitView(const Ptr<MapSouceNode>& pMapSouceNode, int nArmyType, int64_t nTargetFPower) {
    g_Position = pMapSouceNode->position;
    g_ArmyType = nArmyType;
    g_Param = 0;
    g_ReferPosition = nullptr;
    g_ArmyShowInfo = nullptr;
    g_TargetArmy = fmt::format("{}_{}", pMapSouceNode->id, pMapSouceNode->armyinst);
    g_TargetFightPower = nTargetFPower;
    g_IsTeleport = false;
}

void ChooseArmyView::InitView(const Ptr<zen::Position>& pPosition, int nArmyType, int64_t nTargetFPower,
                              bool bIsTeleport) {
    g_Position = pPosition;
    g_ArmyType = nArmyType;
    g_Param = 0;
    g_ReferPosition = nullptr;
    g_ArmyShowInfo = nullptr;
    g_TargetArmy.clear();
    g_TargetFightPower = nTargetFPower;
    g_IsTeleport = bIsTeleport;
}

void ChooseArmyView::InitView(const Ptr<zen::Position>& pPosition, int nArmyType,
                              const Ptr<zen::ArmyShowInfo>& pArmyShowInfo, int64_t nTargetFPower) {
    // Comes first because it clears every optional part; setting g_ArmyShowInfo before it would
    // lose the value.
    InitView(pPosition, nArmyType, nTargetFPower, false);
    g_ArmyShowInfo = pArmyShowInfo;
}

void ChooseArmyView::InitView(const Ptr<zen::Position>& pPosition, int nArmyType, int nParam,
                              const Ptr<zen::Position>& pReferPosition, int64_t nTargetFPower) {
    InitView(pPosition, nArmyType, nTargetFPower, false);
    g_Param = nParam;
    g_ReferPosition = pReferPosition;
}

void ChooseArmyView::InitView(int id, int s) {
    // From here on the order is an event map join: ClickEvent then uses the id and s below and not
    // the position or order type.
    g_IsEventMapJoin = true;
    g_EventMapJoin_ID = id;
    g_EventMapJoin_S = s;
    g_IsTeleport = false;
}

void ChooseArmyView::InitView(int id, int s, const List<int>& quickPath, int type, const QuickCallback& call) {
    // A quick join is an event map join with a callback. The path, type and callback belong to
    // this view object and not to the statics, so ResetStatics leaves them out.
    InitView(id, s);
    m_IsQuickPvp = true;
    m_QuickType = type;
    m_QuickPath = quickPath;
    m_QuickCall = call;
}

void ChooseArmyView::OnCreate() {
    BaseCanvas::OnCreate();
    g_Instance = this;
    ArmyService::GetInstance()->Listen(ArmyService::ON_ARMY_CHANGE, {this, [this] { FillList(); }});
}

void ChooseArmyView::OnStart() {
    BaseCanvas::OnStart();
    FillList();
}

void ChooseArmyView::OnDestroy() {
    // Only the current instance clears the statics; a view already replaced would otherwise wipe
    // the order of its successor.
    if (g_Instance == this) {
        ResetStatics();
        const auto session = GalaxySession::GetInstance();
        if (session && session->isNear()) {
            if (const auto camera = CamControler::Main()) camera->zoomOut();
        }
    }
    BaseCanvas::OnDestroy();
}

void ChooseArmyView::ResetStatics() {
    g_Instance = {};
    g_ArmyType = 0;
    g_Position = nullptr;
    g_ArmyShowInfo = nullptr;
    g_TargetArmy.clear();
    g_Param = 0;
    g_ReferPosition = nullptr;
    g_TargetFightPower = 0;
    g_IsTeleport = false;
    g_IsEventMapJoin = false;
    g_EventMapJoin_ID = 0;
    g_EventMapJoin_S = 0;
}

// Sorts only when the parameter fleet_ship_sort is 1; otherwise the fleets keep the order of the
// service. ChooseArmyGroupView uses the same list.
List<Ptr<ArmyInfo>> ChooseArmyView::SortedFleets() {
    List<Ptr<ArmyInfo>> fleets = FleetManageService::GetInstance()->getFleetList();
    if (ParamConfProxy::GetInstance()->GetParam<int>("fleet_ship_sort") == 1)
        fleets.Sort(&ChooseArmyGroupView::SortFleet);
    return fleets;
}

// Compares count and ids in order, not the contents: 4, 7 against 7, 4 is false, while the same
// ids with new hit points are true. A list not yet filled never matches.
bool ChooseArmyView::ShowsFleets(const Ptr<List<Value>>& shown, const List<Ptr<ArmyInfo>>& fleets) {
    if (!shown || shown->Count() != fleets.Count()) return false;
    const auto inst = [](const Ptr<ArmyInfo>& fleet) {
        return fleet && fleet->show_info ? fleet->show_info->inst_id : 0;
    };
    for (int i = 0; i < fleets.Count(); ++i) {
        const Ptr<ArmyInfo> row = (*shown)[i].As<ArmyInfo>();
        if (!row || inst(row) != inst(fleets[i])) return false;
    }
    return true;
}

// Rebuilds the list only when ids or order differ; a change inside a fleet is left to its row,
// which listens to the same event in OnEvent. With no fleet left, the view offers a new one and
// destroys itself.
void ChooseArmyView::FillList() {
    const List<Ptr<ArmyInfo>> fleets = SortedFleets();
    if (fleets.Empty()) {
        Alert::Show({[] { OpenNewFleet(); }}, LM::GetText("com@NoFleetAlert"));
        Destroy();
        return;
    }
    // One fleet gone and another new leaves the count as it was: the ids tell.
    if (ShowsFleets(m_SimpleVList->dataProvider(), fleets)) return;
    m_SimpleVList->SetDataProvider(fleets);
}

// A row.

void ChooseArmyRender::Describe(Type<ChooseArmyRender>& type) {
    type.Field("m_HeroRankSprites", &ChooseArmyRender::m_HeroRankSprites)
        .Field("m_Button", &ChooseArmyRender::m_Button)
        .Field("m_HeroRankImage", &ChooseArmyRender::m_HeroRankImage)
        .Field("m_HeroImage", &ChooseArmyRender::m_HeroImage)
        .Field("m_HeroText", &ChooseArmyRender::m_HeroText)
        .Field("m_NameText", &ChooseArmyRender::m_NameText)
        .Field("m_StatusText", &ChooseArmyRender::m_StatusText)
        .Field("m_TextAnimator", &ChooseArmyRender::m_TextAnimator)
        .Field("m_NoteText", &ChooseArmyRender::m_NoteText)
        .Field("m_StrengthText", &ChooseArmyRender::m_StrengthText)
        .Field("m_SheildBar", &ChooseArmyRender::m_SheildBar)
        .Field("m_LifeBar1", &ChooseArmyRender::m_LifeBar1)
        .Field("m_LifeBar2", &ChooseArmyRender::m_LifeBar2)
        .Field("m_PvpMaskObj", &ChooseArmyRender::m_PvpMaskObj)
        .Field("m_SneakObj", &ChooseArmyRender::m_SneakObj)
        .Handler("OnButtonClick", &ChooseArmyRender::OnButtonClick);
}

void ChooseArmyRender::OnEnable() {
    // The flag keeps one registration however often the row is enabled, and tells OnDisable
    // whether there is one to take back.
    if (!m_Listening) {
        ArmyService::GetInstance()->AddEventListener(ArmyService::ON_ARMY_CHANGE, {this, &ChooseArmyRender::OnEvent});
        m_Listening = true;
    }
}

void ChooseArmyRender::OnDisable() {
    if (ArmyService::HasInstance() && m_Listening)
        ArmyService::GetInstance()->RemoveEventListener(ArmyService::ON_ARMY_CHANGE,
                                                        {this, &ChooseArmyRender::OnEvent});
    m_Listening = false;
}

void ChooseArmyRender::OnDestroy() {
    // ClickEvent and oneKeyFormation can still be called by an open FleetTipsView and test this
    // flag first. The fleet listener was added by oneKeyFormation and would otherwise stay
    // registered with a dead row.
    m_Destroyed = true;
    OnDisable();
    if (FleetManageService::HasInstance())
        FleetManageService::GetInstance()->RemoveEventListener(FleetManageService::FLEET_CHANGE,
                                                               {this, &ChooseArmyRender::OnAutoFormationSuccess});
}

void ChooseArmyRender::SetheroInfo(const Ptr<HeroInfo>& value) {
    m_heroInfo = value;
    m_heroVO = value ? New<HeroVO>(value, false) : Ptr<HeroVO>();
}

// Gives a blank HeroVO for a fleet without a captain, so callers need no null check.
Ptr<HeroVO> ChooseArmyRender::heroVO() const { return m_heroVO ? m_heroVO : New<HeroVO>(); }

// Lead still free under the present captain, never below 0: a limit of 100 with 70 used gives 30,
// with 120 used gives 0.
int64_t ChooseArmyRender::leftLead() const {
    const int64_t used =
        m_ArmyInfo ? FleetManageService::getThisArmyDescCostLeadHowManyByArmyDescList(m_ArmyInfo->army_desc) : 0;
    return std::max<int64_t>(0, heroVO()->fleetLimitTotal() - used);
}

void ChooseArmyRender::OnSetData() {
    ARender::OnSetData();
    CancelCalls();
    m_ArmyInfo = m_pData.As<ArmyInfo>();
    if (!m_ArmyInfo) return;
    Draw();
}

void ChooseArmyRender::Draw() {
    const ArmyInfo& fleet = *m_ArmyInfo;
    const auto cloudOfTarget = fleet.show_info && fleet.show_info->target
                                   ? NodeProxy::getProxyByK(fleet.show_info->target->k)
                                   : Ptr<NodeProxy>();
    m_IsArmyInPVP = cloudOfTarget && cloudOfTarget->isPvPNode(fleet.show_info->target->s);
    SetheroInfo(OwnHero(fleet.hero_inst_id));
    if (fleet.army_desc.Empty() || !fleet.show_info) {
        Log::Error("ChooseArmyRender: fleet {} has no ships", fleet.show_info ? fleet.show_info->inst_id : 0);
        Recycle();
        return;
    }
    const ArmyShowInfo& show = *fleet.show_info;
    auto hero = DrawCardService::GetInstance()->getOwnHeroVOByInstID(fleet.hero_inst_id);
    if (!hero) hero = New<HeroVO>();
    const int rank = std::max(0, hero->rank() - 1);
    if (rank < m_HeroRankSprites.Count()) m_HeroRankImage->SetPicture(m_HeroRankSprites[rank]);
    TResources::LoadSprite(m_HeroImage, hero->iconStr(), "png");
    m_HeroImage->GetNode()->SetActive(fleet.hero_inst_id > 0);
    m_HeroText->SetText(fleet.hero_inst_id > 0 ? hero->nameStr() : LM::GetText("fleet@CaptainNone"));
    m_StrengthText->SetText(LM::GetFormat(show.power));
    m_NameText->SetText(fleet.army_desc.Count() == 1 && show.fleet_name.empty() ? LM::GetText("com@Engships")
                                                                                : show.fleet_name);
    m_SneakObj->SetActive(LoginService::GetInstance()->ServerTimeUInt32() < show.buff_end_time);

    // Stopped on every draw, so a row that showed a moving fleet does not go on animating for a
    // resting one; only marching and in-transit fleets get speed 1 below.
    m_TextAnimator->SetSpeed(0);
    m_TextAnimator->Restart();
    const int status = GetStatus(show);
    if (FleetManageService::GetInstance()->getFleetIsRepairing(show.inst_id)) {
        m_Button->SetInteractable(false);
        m_StatusText->SetText(LM::GetText("com@Repairing"));
        m_StatusText->SetFontColor(FontColor::RED);
    } else {
        const bool operational = IsOperational(show);
        m_Button->SetInteractable(operational);
        if (operational && (show.status == kMarching || show.status == kInTransit)) {
            m_StatusText->SetFontColor(FontColor::YELLOW);
            m_TextAnimator->SetSpeed(1);
        } else {
            m_StatusText->SetFontColor(operational ? FontColor::GREEN : FontColor::RED);
        }
        m_StatusText->SetText(LM::GetText(fmt::format("ArmyShowInfo@Status{}", status)));
    }

    const int shown = GalaxyCreator::S();
    const bool shownInstance = IsInstance(shown);
    const bool fromInstance = show.from && IsInstance(show.from->s);
    const bool targetInstance = show.target && IsInstance(show.target->s);
    // True at home, or when the shown map and the fleet's start are both instances or both not.
    // OnClickRender refuses the touch when this is false.
    m_IsDanRenFuBenTongBuHuoZaiJia = show.status == kAtHome || shownInstance == fromInstance;
    const bool masked = m_IsArmyInPVP || !m_IsDanRenFuBenTongBuHuoZaiJia || show.status == kInMission;
    m_NoteText->GetNode()->SetActive(masked);
    m_PvpMaskObj->SetActive(masked);
    // The two cases differ by where the player looks: from inside an instance a fleet bound
    // elsewhere reads as not at home; from outside, one bound for an instance reads as in mission.
    if (shownInstance && !targetInstance && show.status != kAtHome) {
        m_NoteText->SetText(LM::GetText("com@NotAtHome"));
    } else if (!shownInstance && targetInstance) {
        m_NoteText->SetText(show.status == kInMission ? LM::GetText(fmt::format("ArmyShowInfo@Status{}", status))
                                                      : LM::GetText("com@InMission"));
    }
    // An event map join takes only fleets at home, so this comes last and overrides the note and
    // mask set above.
    if (ChooseArmyView::IsEventMapJoin() && show.status != kAtHome) {
        m_NoteText->SetText(LM::GetText("com@NotAtHome"));
        m_NoteText->GetNode()->SetActive(true);
        m_PvpMaskObj->SetActive(true);
    }

    const bool home = show.status == kAtHome;
    // At home the shield bar is full whatever the numbers say. Away, 30 of 120 gives 0.25, and a
    // total of 0 gives 0 instead of a division by zero.
    m_SheildBar->SetValue(home ? 1.f : show.total_shiled > 0 ? float(show.shiled) / float(show.total_shiled) : 0.f);
    // Away from home both bars are measured against begin_hp: with begin_hp 1000, total_hp 800 and
    // hp 600 they show 0.8 and 0.6. At home the measure is total_hp, so the first bar is full and
    // the second shows 0.75.
    const double base = home ? double(show.total_hp) : double(show.begin_hp);
    m_LifeBar1->SetValue(base > 0 ? float(double(show.total_hp) / base) : 0.f);
    m_LifeBar2->SetValue(base > 0 ? float(double(show.hp) / base) : 0.f);
}

void ChooseArmyRender::OnClickRender(const Vec3& /*position*/) {
    if (!m_ArmyInfo || !m_ArmyInfo->show_info) return;
    const ArmyShowInfo& show = *m_ArmyInfo->show_info;
    if (m_IsArmyInPVP || !m_IsDanRenFuBenTongBuHuoZaiJia) return;
    if (ChooseArmyView::IsEventMapJoin() && show.status != kAtHome) return;
    // A teleport is refused for a fleet that is away with a true target whose k differs from that
    // of the player's position.
    if (ChooseArmyView::IsTeleport() && show.status != kAtHome && m_ArmyInfo->true_target &&
        m_ArmyInfo->true_target->k != LoginService::GetInstance()->UserPosition()->k) {
        Alert::Show(nullptr, LM::GetText("com@CantTeleportServer"));
        return;
    }
    // The tips view opens only for a fleet at home that lacks a captain or has room for more
    // ships, outside the tutorial galaxy and unless the stored preference is 1. Other fleets go
    // straight to ClickEvent.
    const bool ask = Preferences::GetInt(FleetTipsView::kSkipPreference) != 1 &&
                     !LoginService::GetInstance()->IsInTutoGalaxy() && GetStatus(show) == kAtHome &&
                     (IsGuideHero() || IsAutoFormation());
    if (ask) {
        m_FleetTipsView =
            FleetTipsView::CreatView({this, &ChooseArmyRender::oneKeyFormation}, {this, &ChooseArmyRender::ClickEvent});
    } else {
        ClickEvent();
    }
}

bool ChooseArmyRender::IsGuideHero() const {
    if (m_ArmyInfo->hero_inst_id >= 1) return false;
    return DrawCardService::GetInstance()->getOwnHeroVOList().Any(
        [](const Ptr<HeroVO>& hero) { return hero->ServiceFleetID() == 0; });
}

bool ChooseArmyRender::IsAutoFormation() const {
    // True when at least one docked ship that is not civil still fits: with 30 lead free, a cost
    // of 30 fits and 40 does not.
    const int64_t left = leftLead();
    return Store().army.Any([left](const Ptr<ArmyDesc>& stack) {
        if (stack->full_soldier < 1) return false;
        const auto design = DesignOf(stack->soldier_type);
        return !design->isCivilShip() && design->BaseShipVO->leadCost <= left;
    });
}

void ChooseArmyRender::ClickEvent() {
    // Checked again because time may pass in the tips view before this runs: the row may be gone
    // or the fleet no longer operational.
    if (m_Destroyed || !m_ArmyInfo || !IsOperational(m_ArmyInfo->show_info)) return;
    const auto view = ChooseArmyView::GetInstance();
    if (ChooseArmyView::IsEventMapJoin()) {
        ChooseArmyView::SetIsEventMapJoin(false);
        if (view && view->IsQuickPvp()) {
            if (view->QuickCall()) view->QuickCall()(m_ArmyInfo, view->QuickPath(), view->QuickType());
        } else {
            GalaxyService::GetInstance()->reqEventMapJoin(
                ChooseArmyView::EventMapJoin_ID(), ChooseArmyView::EventMapJoin_S(), m_ArmyInfo->show_info->inst_id);
        }
    } else {
        const auto data = New<ArmyActionCommandData>();
        data->SetArmyInfo(m_ArmyInfo);
        data->SetArmyShowInfo(ChooseArmyView::ArmyShowInfo());
        data->SetArmyType(ChooseArmyView::ArmyType());
        data->SetParam(ChooseArmyView::Param());
        data->SetPosition(ChooseArmyView::Position());
        data->SetReferPosition(ChooseArmyView::ReferPosition());
        data->SetTargetArmy(ChooseArmyView::TargetArmy());
        data->SetTargetFightPower(ChooseArmyView::TargetFightPower());
        data->SetIsTeleport(ChooseArmyView::IsTeleport());
        New<HandleArmyActionCommand>()->Excute(data);
    }
    if (SoundManager::HasInstance()) SoundManager::GetInstance()->PlayChooseFleetSound();
    if (view) view->DestroyCanvas();
}

// The highest rank wins, then the highest level, among captains in no fleet; empty when all are in
// use.
Ptr<HeroVO> ChooseArmyRender::OutChooseHero() {
    List<Ptr<HeroVO>> heroes = DrawCardService::GetInstance()->getOwnHeroVOList();
    heroes.Sort([](const Ptr<HeroVO>& a, const Ptr<HeroVO>& b) {
        if (a->rank() != b->rank()) return a->rank() > b->rank();
        return a->level > b->level;
    });
    return heroes.Find([](const Ptr<HeroVO>& hero) { return hero->ServiceFleetID() == 0; });
}

// Matches the fleet's stacks with the docked ones by ship type; a missing side is a blank
// ArmyDesc. A fleet with types 1 and 2 and a dock with 2 and 3 give three pairs: 1 without dock, 2
// with both, 3 without fleet.
List<Ptr<FleetArmyVO>> ChooseArmyRender::getFleetArmyVOList(const Ptr<ArmyInfo>& fleet) {
    List<Ptr<FleetArmyVO>> pairs;
    if (fleet) {
        for (const Ptr<ArmyDesc>& stack : fleet->army_desc) pairs.Add(New<FleetArmyVO>(stack, New<ArmyDesc>()));
    }
    for (const Ptr<ArmyDesc>& docked : Store().army) {
        if (docked->full_soldier < 1 || DesignOf(docked->soldier_type)->isCivilShip()) continue;
        const auto paired =
            pairs.Find([&](const Ptr<FleetArmyVO>& pair) { return pair->soldier_type() == docked->soldier_type; });
        if (paired) {
            pairs.Remove(paired);
            pairs.Add(New<FleetArmyVO>(paired->fleetedArmyDesc, docked));
        } else {
            pairs.Add(New<FleetArmyVO>(New<ArmyDesc>(), docked));
        }
    }
    return pairs;
}

void ChooseArmyRender::oneKeyFormation() {
    if (m_Destroyed || !m_ArmyInfo) return;
    // The captain is settled first because the limit depends on that choice. leftLead would not do
    // below: it uses the present captain, not one just picked.
    Ptr<HeroVO> captain = heroVO()->instID >= 1 ? heroVO() : OutChooseHero();
    if (!captain) captain = New<HeroVO>();
    const int64_t used = FleetManageService::getThisArmyDescCostLeadHowManyByArmyDescList(m_ArmyInfo->army_desc);
    int64_t left = std::max<int64_t>(0, captain->fleetLimitTotal() - used);
    List<Ptr<FleetArmyVO>> pairs = getFleetArmyVOList(m_ArmyInfo);
    // Dearest ships first, so the big ones get the room before the small ones fill it.
    pairs.Sort([](const Ptr<FleetArmyVO>& a, const Ptr<FleetArmyVO>& b) {
        return a->sdVO()->BaseShipVO->leadCost > b->sdVO()->BaseShipVO->leadCost;
    });
    List<Ptr<ArmyDesc>> stacks;
    // Additions go into copies; m_ArmyInfo keeps its counts until the changed fleet arrives.
    for (const Ptr<ArmyDesc>& stack : m_ArmyInfo->army_desc) stacks.Add(New<ArmyDesc>(*stack));
    for (const Ptr<FleetArmyVO>& pair : pairs) {
        const int cost = pair->sdVO()->BaseShipVO->leadCost;
        // A cost of 0 or less is passed over, as it would break the division below; a ship too
        // dear is skipped so that cheaper ones can still fit.
        if (left <= 0 || cost > left || cost <= 0) continue;
        // With 100 free, a cost of 30 and 2 in port gives min(3, 2) = 2 and leaves 40; the next
        // type at cost 20 with 10 in port gives 2 and leaves 0.
        const int n = static_cast<int>(std::min<int64_t>(left / cost, pair->inPortNum()));
        if (const auto stack = stacks.FindBy(&ArmyDesc::soldier_type, pair->soldier_type())) {
            stack->full_soldier += n;
            stack->soldier_num += n;
        } else {
            stacks.Add(Share(ArmyDesc{.soldier_type = pair->soldier_type(), .soldier_num = n, .full_soldier = n}));
        }
        left -= int64_t{n} * cost;
    }
    const int inst = m_ArmyInfo->army_desc.Empty() ? 0 : m_ArmyInfo->show_info->inst_id;
    FleetManageService::GetInstance()->ReqChangeFleet(inst, captain->instID, m_ArmyInfo->show_info->fleet_name, stacks);
    // Removed before it is added, so a second formation from this row leaves one registration and
    // one answer.
    FleetManageService::GetInstance()->RemoveEventListener(FleetManageService::FLEET_CHANGE,
                                                           {this, &ChooseArmyRender::OnAutoFormationSuccess});
    FleetManageService::GetInstance()->AddEventListener(FleetManageService::FLEET_CHANGE,
                                                        {this, &ChooseArmyRender::OnAutoFormationSuccess});
}

void ChooseArmyRender::OnAutoFormationSuccess(const Ptr<FleetChange>& change) {
    // A disband names no fleet.
    if (change->inst == 0 || !m_ArmyInfo || !m_ArmyInfo->show_info) return;
    const int mine = m_ArmyInfo->show_info->inst_id;
    if (change->inst != mine) return;
    // The id may differ after the change, so the fleet is looked up under Now() and not under the
    // old id.
    const int wanted = change->Now();
    if (m_FleetTipsView) m_FleetTipsView->DestroyCanvas();
    const auto fleet = Store().out_army_list.Find(
        [wanted](const Ptr<ArmyInfo>& each) { return each->show_info && each->show_info->inst_id == wanted; });
    if (!fleet) return;
    SetData(fleet);
    // ClickEvent sends what m_ArmyInfo holds, so it must be the new fleet before the call below.
    m_ArmyInfo = fleet;
    Draw();
    GameHint::Show(LM::GetText("com@FormationSuccess"));
    ClickEvent();
    FleetManageService::GetInstance()->RemoveEventListener(FleetManageService::FLEET_CHANGE,
                                                           {this, &ChooseArmyRender::OnAutoFormationSuccess});
}

// Looks the fleet up by id, first in out_army_list and then in out_source_army_list; a fleet in
// neither is gone, and the row gives itself back.
void ChooseArmyRender::OnEvent() {
    const auto fleet = m_pData.As<ArmyInfo>();
    if (!fleet || !fleet->show_info) return;
    const int inst = fleet->show_info->inst_id;
    const auto out = Store().out_army_list.Find(
        [inst](const Ptr<ArmyInfo>& each) { return each->show_info && each->show_info->inst_id == inst; });
    if (out) {
        SetData(out);
        return;
    }
    const auto source = Store().out_source_army_list.Find([inst](const Ptr<OutArmySourceInfo>& each) {
        return each->army_info && each->army_info->show_info && each->army_info->show_info->inst_id == inst;
    });
    if (source) {
        SetData(source->army_info);
    } else {
        Recycle();
    }
}

} // namespace zen
