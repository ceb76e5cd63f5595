/*
 * Draws the menu for one star and carries out its buttons. Create stores the star, galaxy and
 * click point; OnRefreshView derives the position, the fleet and the visibility of the buttons
 * from them, and the click handlers reuse those results. A handler makes its own checks before
 * acting, because the state may have changed since the menu was drawn. Refusals show a text and
 * stop; accepted actions mostly run inside Later and open another view or send a request.
 * Positions here are flat: the scene's z is stored as y.
 */
#include "galaxy/interface/GalaxyStarView.h"

#include "alliance/scene/SpaceBuildingSession.h"
#include "alliance/views/build/ChooseSpaceBuildingView.h"
#include "galaxy/interface/GalaxyUnionBuildingView.h"

#include "base/Strings.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "events/model/PvPService.h"
#include "fleet/model/FleetManageService.h"
#include "fleet/views/ChooseArmyGroupView.h"
#include "fleet/views/ChooseArmyView.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/interface/GalaxyMenuHelpers.h"
#include "galaxy/interface/GalaxyStarInfoView.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxyOnClickEffect.h"
#include "galaxy/scene/GalaxySession.h"
#include "hud/feedback/GameHint.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemService.h"
#include "items/quickbuy/QuickBuyDetectedView.h"
#include "login/LoginService.h"
#include "mail/views/MapMarkAlertView.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/model/GalaxyService.h"
#include "map/route/GetNearBoatUtil.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/milestones/SpecialEventManager.h"
#include "protocol/ProtoExtensionMethods.h"
#include "pve/model/InstanceEventService.h"
#include "radar/model/DetectService.h"
#include "radar/model/RadarService.h"
#include "radar/tables/DetectConfProxy.h"
#include "rules/model/BuffService.h"
#include "social/profile/RoleView.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "station/slots/model/AdvancedBuildingCoreVO.h"
#include "station/slots/model/SlotBuildingService.h"
#include "station/slots/tables/BuildingCoreProxy.h"
#include "tutorial/idle/IdletutoBtn.h"
#include "tutorial/model/TutoSession.h"
#include "ui/SourceConfig.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

constexpr int kSun = 1;
constexpr int kAttackOrder = 2;
constexpr int kHuntOrder = 12;
constexpr int kExploreOrder = 13;
// Army status of a fleet that is exploring. It blocks a second exploration of the star and makes a
// recall ask for confirmation first.
constexpr int kExploring = 7;
/// Star types that can be explored, and the one whose kind is told on the menu.
constexpr int kPlanet = 2;
// Can be explored like kPlanet, but the type panel stays hidden for it.
constexpr int kStoryStar = 5;
/// The storm of the core of type 2, and that core type.
constexpr int kStormBuff = 1101;
// This type is the key for the skill checks, the cost lookup and the final request, so all three
// concern the same core.
constexpr int kStormCore = 2;
/// An instance planet that can still be explored.
constexpr int kExplorable = 1;
// Seconds between drawing the view and placing its buttons.
constexpr float kLayoutDelay = 0.01f;

// Tell opens an alert and Toast a passing hint. Both return void, so a void handler can refuse in
// one statement with `return Tell(...)`.
void Tell(std::string_view key) { Alert::Show(nullptr, LM::GetText(key)); }
void Toast(std::string_view key) { GameHint::Show(LM::GetText(key)); }
// Expiry times are compared with the server's clock, not the device's, so a wrong local clock
// doesn't shift them.
int64_t Now() { return LoginService::GetInstance()->ServerTimeInt64(); }
// A missing buff counts as not in effect, and so does one that ends this very moment: with
// end_time 1000 it holds at 999 and is over at 1000.
bool InEffect(const Ptr<SysBuffInfo>& buff, int id) {
    return buff && buff->buff_id == id && int64_t(buff->end_time) > Now();
}

} // namespace

// The strings are the names the members are registered under. They are separate from the C++
// names, so renaming a member here doesn't rename its registered field or handler.
void GalaxyStarView::Describe(Type<GalaxyStarView>& type) {
    type.Field("m_pAttackButton", &GalaxyStarView::m_pAttackButton)
        .Field("m_pGroupAttackButton", &GalaxyStarView::m_pGroupAttackButton)
        .Field("m_pBackButton", &GalaxyStarView::m_pBackButton)
        .Field("m_pBuildButton", &GalaxyStarView::m_pBuildButton)
        .Field("m_pDetectButton", &GalaxyStarView::m_pDetectButton)
        .Field("m_pViewButton", &GalaxyStarView::m_pViewButton)
        .Field("m_pViewBuildingButton", &GalaxyStarView::m_pViewBuildingButton)
        .Field("m_pSaFenButton", &GalaxyStarView::m_pSaFenButton)
        .Field("m_pPosButton", &GalaxyStarView::m_pPosButton)
        .Field("NameText", &GalaxyStarView::NameText)
        .Field("PowerText", &GalaxyStarView::PowerText)
        .Field("m_pTypePanel", &GalaxyStarView::m_pTypePanel)
        .Field("m_pTypeText", &GalaxyStarView::m_pTypeText)
        .Field("m_pDetectNumPanel", &GalaxyStarView::m_pDetectNumPanel)
        .Field("posList", &GalaxyStarView::posList)
        .Handler("OnAttackBtnClick", &GalaxyStarView::OnAttackBtnClick)
        .Handler("OnBackBtnClick", &GalaxyStarView::OnBackBtnClick)
        .Handler("OnBuildBtnClick", &GalaxyStarView::OnBuildBtnClick)
        .Handler("OnDetectBtnClick", &GalaxyStarView::OnDetectBtnClick)
        .Handler("OnViewBtnClick", &GalaxyStarView::OnViewBtnClick)
        .Handler("OnViewBuildingBtnClick", &GalaxyStarView::OnViewBuildingBtnClick)
        .Handler("OnSaFenBtnClick", &GalaxyStarView::OnSaFenBtnClick)
        .Handler("OnPosBtnClick", &GalaxyStarView::OnPosBtnClick)
        .Handler("OnZoomBtnClick", &GalaxyStarView::OnZoomBtnClick);
}

Ref<GalaxyStarView> GalaxyStarView::Create(const Ptr<StarVO>& pStarVO, const Ptr<GalaxyVO>& pGalaxyVO,
                                           const Vec3& pClickPosition) {
    // Must be read before OpenOrRetarget, after which a view exists in either case and a fresh
    // menu could no longer be told from a re-targeted one.
    const bool open = HasInstnace();
    const Ref<GalaxyStarView> view = OpenOrRetarget();
    // Clearing the flag makes checkButtonActive place the buttons again. Re-opening the menu on
    // the same x and z leaves it set, so the existing layout is kept.
    if (open && view->m_pStarVO && (view->m_pStarVO->x != pStarVO->x || view->m_pStarVO->z != pStarVO->z))
        view->isShowSameStarBtn = false;
    // Star, galaxy and click point must all be in place before the view is drawn, because
    // OnRefreshView dereferences the first two without a check and moves the ring and camera to
    // the third.
    view->m_pStarVO = pStarVO;
    view->m_pGalaxyVO = pGalaxyVO;
    view->m_pClickPosition = pClickPosition;
    view->SetClickPosition(pClickPosition);
    view->SetViewData(pStarVO);
    return view;
}

void GalaxyStarView::OnCreate() {
    GalaxyViewBase::OnCreate();
    // A changed exploration count redraws only the explore button, through OnDetectChange, rather
    // than the whole menu.
    DetectService::GetInstance()->Listen(DetectService::ON_DETECT_COUNT_CHANGE,
                                         {this, [this] { OnDetectChange(true); }});
}

bool GalaxyStarView::IsSun() const { return m_pStarVO->type == kSun; }

// May be called before the first draw, so it fetches the node table itself when none is held. In
// an instance galaxy the result is a constant 1, which means the check for having none left in
// OnDetectBtnClick can't trigger there.
int64_t GalaxyStarView::DetectCount() {
    if (!nodp) nodp = NodeProxy::getProxyByK(NodeProxy::K());
    if (nodp && nodp->isInstanceNode(GalaxyCreator::S())) return 1;
    return DetectService::GetInstance()->DetectCount();
}

// Matches on x and y alone, with the star's z standing for y; k and s matter only in the test for
// an unset position. The loop doesn't stop at a hit, so a later fleet replaces an earlier one.
// Returns null when no fleet refers to the star.
Ptr<zen::ArmyShowInfo> GalaxyStarView::FleetAtStar() const {
    Ptr<zen::ArmyShowInfo> found;
    for (const Ptr<zen::ArmyShowInfo>& army : GalaxyService::GetInstance()->armyInfoList()) {
        const Ptr<Position>& refer = army->refer_pos;
        // An all-zero position means the fleet refers to no place. Without this skip such a fleet
        // would match a star at x 0, z 0.
        if (!refer || (refer->k == 0 && refer->s == 0 && refer->x == 0 && refer->y == 0)) continue;
        if (refer->x == m_pStarVO->x && refer->y == m_pStarVO->z) found = army;
    }
    return found;
}

// Button visibility is settled in layers: the star and its fleet first, then task node, radar,
// foreign server, PvP galaxy, storm and instance. A later layer overrides an earlier one, so the
// order of the blocks is part of the rules. A new rule belongs after the ones it must win over.
void GalaxyStarView::OnRefreshView() {
    const StarVO& star = *m_pStarVO;
    const auto login = LoginService::GetInstance();
    const auto influence = InfluenceService::GetInstance();
    const auto pvp = PvPService::GetInstance();
    const int shown = GalaxyCreator::S();
    ReportOpening("", star.x, star.z);
    checkCloseOtherView();
    // Fetched afresh on each draw, since the shown server may differ from the one the menu was
    // last drawn for. The click handlers keep using this copy.
    nodp = NodeProxy::getProxyByK(NodeProxy::K());
    const bool pvpGalaxy = nodp && nodp->isPvPNode(shown);
    const bool instance = nodp && nodp->isInstanceNode(shown);
    if (const auto ring = GalaxyOnClickEffect::GetInstance())
        ring->show(m_pClickPosition, SourceConfig::GalaxyNeutralColor);

    // A star without a name of its own, and any star in a PvP galaxy, goes by the galaxy's name.
    NameText->SetText(star.name.empty() || pvpGalaxy ? m_pGalaxyVO->sysName : star.name);
    m_pTypePanel->SetActive(star.type == kPlanet);
    if (star.type == kPlanet) {
        m_pTypeText->SetLangID("com@StartTypeDesc");
        PowerText->SetText(LM::GetText("com@StartType") + std::to_string(star.param));
    }
    // An s of -1 in the galaxy data means it isn't filled in, and the shown galaxy is used: with
    // -1 there and 57 shown, s becomes 57. This must precede OnDetectChange, which looks the
    // exploration up by this position.
    m_pPosition =
        Share(Position{.k = star.k, .s = m_pGalaxyVO->s == -1 ? shown : m_pGalaxyVO->s, .x = star.x, .y = star.z});
    SetObjectPosition(m_pPosition);
    m_nOwnUnionID = 0;

    const Ptr<MapSysInfo> record = influence->GetMapSysInfo(shown);
    const bool hasBuilding = SpaceBuildingSession::GetInstance()->IsStarHasBuilding(m_pStarVO, m_pGalaxyVO);
    const auto show = [](const Ref<Button>& button, bool shown) { button->GetNode()->SetActive(shown); };
    for (const Ref<Button>& button : {m_pAttackButton, m_pGroupAttackButton, m_pViewButton, m_pPosButton})
        show(button, true);
    // A building can be started only on a sun of subtype 1 on the player's home server, in a
    // galaxy that no alliance holds and whose col_time has passed. Without an influence record the
    // button stays hidden, as neither can be known.
    show(m_pBuildButton, !hasBuilding && IsSun() && login->HasUnion() && star.k == login->BaseK() &&
                             star.subType == 1 && record && record->col_union_id == 0 &&
                             int64_t(record->col_time) < Now());

    // Suns never get a fleet. Their fight and recall buttons therefore stay off below, and the
    // view button leads to the sun's information rather than to a player.
    m_pArmyShowInfo = IsSun() ? nullptr : FleetAtStar();
    const auto& army = m_pArmyShowInfo;
    // Away from a sun the view button shows a fleet's owner, so it needs another player's fleet;
    // monsters have an ani_param of 1 or more. A sun reaches neither branch and keeps the button
    // turned on above.
    if (army && army->id != login->UID() && army->ani_param < 1)
        show(m_pViewButton, true);
    else if (!IsSun())
        show(m_pViewButton, false);
    show(m_pViewBuildingButton, hasBuilding);
    if (army) {
        const bool own = army->id == login->UID();
        show(m_pBackButton, own);
        // The alliance comparison counts only if the player has one. Otherwise two players without
        // an alliance, both with the same empty id, would be taken for allies.
        bool attackable = !own && !(login->HasUnion() && army->union_id == login->UnionID());
        const bool allianceMonster = army->union_id >= 1 && army->ani_param > 0;
        // While the player's own position is in a protected zone, players' fleets and alliance
        // monsters can't be attacked, but ordinary monsters can. With ani_param 3, union_id 0
        // leaves the buttons on and union_id 8 turns them off.
        if (influence->isInProtectZone(login->UserPosition()->s) && (army->ani_param == 0 || allianceMonster))
            attackable = false;
        show(m_pAttackButton, attackable);
        show(m_pGroupAttackButton, attackable);
    } else {
        for (const Ref<Button>& button : {m_pAttackButton, m_pGroupAttackButton, m_pBackButton}) show(button, false);
    }
    // Turns the explore button on by star type alone, so it has to come before the blocks below
    // that hide it for a foreign server, a PvP galaxy or a finished instance planet.
    OnDetectChange(false);
    if (nodp && nodp->isTaskNode(shown)) {
        show(m_pBuildButton, false);
        show(m_pPosButton, false);
    }
    if (const auto radar = GetComponent<GalaxyClickBtnShowWithRadar>()) radar->ShowBtnWithRadar();
    const int k = NodeProxy::K();
    // Applies when the shown server is neither where the player is nor the home server. If both
    // are 3 and server 7 is shown, the menu is cut down to looking and bookmarking, and even those
    // need 7 to be an enemy server.
    if (k != login->UserPosition()->k && k != login->BaseK()) {
        const bool enemy = pvp->IsEnemyServer(k);
        show(m_pPosButton, enemy);
        show(m_pBuildButton, false);
        show(m_pDetectButton, false);
        show(m_pViewButton, IsSun() && enemy);
        for (const Ref<Button>& button : {m_pAttackButton, m_pGroupAttackButton, m_pBackButton}) show(button, false);
    }
    if (pvpGalaxy) {
        for (const Ref<Button>& button : {m_pBuildButton, m_pDetectButton, m_pViewButton}) show(button, false);
    }
    // Sets the storm button whatever its earlier state, so it runs before the instance block,
    // which may still have to hide it.
    ShowSaFen(record);
    if (instance) {
        show(m_pPosButton, false);
        // Instance planets are found by galaxy and star index, not by position. A star that isn't
        // one of them loses all nine buttons.
        const auto planet = InstanceEventService::GetInstance()->GetPvePlanetBySAndIndex(m_pGalaxyVO->s, star.index);
        if (planet) {
            if (planet->status != kExplorable) show(m_pDetectButton, false);
            // For a monster in an instance this replaces the result reached above, protected zone
            // included: it can be attacked exactly when it belongs to no alliance.
            if (army && army->ani_param > 0) {
                show(m_pBackButton, false);
                show(m_pAttackButton, army->union_id < 1);
                show(m_pGroupAttackButton, army->union_id < 1);
            }
        } else {
            for (const Ref<Button>& button :
                 {m_pBuildButton, m_pDetectButton, m_pViewButton, m_pViewBuildingButton, m_pPosButton, m_pBackButton,
                  m_pAttackButton, m_pGroupAttackButton, m_pSaFenButton})
                show(button, false);
        }
    }
    // Delayed so that placement starts only after this draw has decided which buttons show.
    CallLater(kLayoutDelay, [this] { checkButtonActive(); });
    // A camera that is already near only slides to the star; from farther away it zooms in on it.
    if (const Ref<CamControler> camera = CamControler::Main(); camera && GalaxySession::HasInstance()) {
        if (GalaxySession::GetInstance()->isNear())
            camera->moveTo(m_pClickPosition, {}, true, false);
        else
            camera->zoomIn(m_pClickPosition);
    }
}

// The button shows on a sun within radar range, on the server where the player is, if the core has
// the skill, cooldown aside. It then wears one of three faces: in effect, ready with its cost, or
// cooling down. `shown` includes the test for a record, so the code after the early return may
// dereference it.
void GalaxyStarView::ShowSaFen(const Ptr<MapSysInfo>& record) {
    const auto slots = SlotBuildingService::GetInstance();
    const auto login = LoginService::GetInstance();
    const bool pvpGalaxy = nodp && nodp->isPvPNode(GalaxyCreator::S());
    const bool shown = record && !pvpGalaxy && RadarService::GetInstance()->IsInRadar(record) && IsSun() &&
                       slots->HaveCoreSkillAndCanUseByCoreTypeWithOutCD(kStormCore) &&
                       NodeProxy::K() == login->UserPosition()->k;
    m_pSaFenButton->GetNode()->SetActive(shown);
    if (!shown) return;
    const Ref<Node> button = m_pSaFenButton->GetNode();
    const auto part = [&](std::string_view name, bool on) {
        if (const Ref<Node> node = button->Find(name)) node->SetActive(on);
    };
    // Tested before readiness, so a running storm is reported as such even when the core could be
    // used again.
    if (InEffect(record->buff_info, kStormBuff)) {
        part("normal", false);
        part("TextCD", false);
        part("TextING", true);
    } else if (slots->HaveCoreSkillAndCanUseByCoreType(kStormCore)) {
        part("normal", true);
        part("TextCD", false);
        part("TextING", false);
        const auto core = slots->GetAdvancedBuildingCoreVOByType(kStormCore);
        if (core && core->buildingCoreVO) {
            const int cost = core->buildingCoreVO->SkillCostCount;
            // Holding exactly the cost is enough: at a cost of 5, 4 items turn the number red and
            // 5 leave it white.
            const bool short_ =
                ItemService::GetInstance()->GetUserItemCountByID(core->buildingCoreVO->SkillCostID) < cost;
            if (const Ref<Node> label = button->Find("normal/textBG/Text")) {
                const auto text = label->GetComponent<TText>();
                text->SetText(LM::GetFormat(Value(static_cast<int64_t>(cost))));
                text->SetFontColor(short_ ? FontColor::RED : FontColor::WHITE);
            }
        }
    } else {
        part("normal", false);
        part("TextING", false);
        part("TextCD", true);
    }
}

// Runs during a draw and again when the count changes. JustZoom is kept for the second case, as
// during a draw OnRefreshView moves the camera itself.
void GalaxyStarView::OnDetectChange(bool counted) {
    const bool explorable = m_pStarVO->type == kPlanet || m_pStarVO->type == kStoryStar;
    m_pDetectButton->GetNode()->SetActive(explorable);
    if (explorable) {
        // An exploration left undone at this position switches the button to its "again" picture
        // and label.
        const bool again = DetectService::GetInstance()->HasUndonePosition(m_pPosition);
        const Ref<Node> button = m_pDetectButton->GetNode();
        if (const Ref<Node> image = button->Find("Image")) image->SetActive(!again);
        if (const Ref<Node> image = button->Find("ImageAgain")) image->SetActive(again);
        if (const Ref<Node> label = button->Find("Text"))
            label->GetComponent<TText>()->SetLangID(again ? "com@DetectAgain" : "com@Detect");
        m_pDetectNumPanel->SetText(std::to_string(DetectCount()));
    }
    if (counted) JustZoom();
}

void GalaxyStarView::checkButtonActive() {
    // Reads the flag and sets it in one step. It starts false, so the first draw places the
    // buttons; later draws return here until Create clears it for a different star.
    if (std::exchange(isShowSameStarBtn, true)) return;
    LayOutButtons({m_pAttackButton, m_pGroupAttackButton, m_pBackButton, m_pBuildButton, m_pDetectButton, m_pViewButton,
                   m_pViewBuildingButton, m_pSaFenButton, m_pPosButton},
                  posList);
    MarkForLessons(*this, m_pDetectButton);
}

bool GalaxyStarView::thisStarCanDetectForTuto() {
    const Ptr<ExploreInfo> entry = DetectService::GetInstance()->GetExploreInfo(m_pPosition);
    return (!entry || entry->status == DetectService::kOpen) && DetectCount() > 0;
}

// Refusals come first, then the shield warning, then the attack. The protected zone is checked
// again here, this time for the shown galaxy, and PvP galaxies are exempt.
void GalaxyStarView::OnAttackBtnClick(bool bIsGroupAttack) {
    if (!IsSameServer()) return Tell("com@NotSameServerCantDo");
    if (!m_pArmyShowInfo) return;
    const auto influence = InfluenceService::GetInstance();
    const auto& army = *m_pArmyShowInfo;
    const bool allianceMonster = army.union_id >= 1 && army.ani_param > 0;
    // A player's fleet is protected by the shown galaxy alone. An alliance monster is refused only
    // if the player's own galaxy is protected as well.
    if (influence->isInProtectZone(GalaxyCreator::S()) && !(nodp && nodp->isPvPNode(GalaxyCreator::S())) &&
        (army.ani_param == 0 ||
         (allianceMonster && influence->isInProtectZone(LoginService::GetInstance()->UserPosition()->s))))
        return Tell(army.ani_param != 0 ? "com@gongjitishi1" : "com@gongjitishi");
    // Attacking another player while shielded needs a confirmation; hunting a monster doesn't. The
    // group flag travels through the alert as its value and comes back to the callback, so the
    // choice between single and group attack survives the question.
    if (BuffService::GetInstance()->isCityInInvincible() && army.ani_param < 1) {
        Alert::Show(LM::GetText("com@AttackCancelShield"),
                    {this, [this](const Value& group) { ComfirmToAttack(group.As<bool>()); }}, nullptr, bIsGroupAttack,
                    LM::GetText("com@CertainAttack"), "");
        return;
    }
    ComfirmToAttack(bIsGroupAttack);
}

Ptr<Position> GalaxyStarView::ClickedPlace() const {
    return Share(
        Position{.k = NodeProxy::K(), .s = GalaxyCreator::S(), .x = m_pClickPosition.x, .y = m_pClickPosition.z});
}

// Needs a fleet: m_pArmyShowInfo is dereferenced unchecked. An ani_param of 0 gives the attack
// order, 1 or more the hunt order.
int GalaxyStarView::AttackOrder() const { return m_pArmyShowInfo->ani_param < 1 ? kAttackOrder : kHuntOrder; }

// Reached directly or from the shield alert. Both paths start in OnAttackBtnClick after its test
// for a fleet, which the code here relies on.
void GalaxyStarView::ComfirmToAttack(bool bIsGroupAttack) {
    Later([this, bIsGroupAttack] {
        if (bIsGroupAttack) {
            ChooseArmyGroupView::Create()->InitView(ClickedPlace(), AttackOrder(), m_pArmyShowInfo);
            return;
        }
        const auto place = Share(
            Position{.k = NodeProxy::K(), .s = GalaxyCreator::S(), .x = m_pClickPosition.x, .y = m_pClickPosition.z});
        ChooseArmyView::Create()->InitView(place, m_pArmyShowInfo->ani_param < 1 ? kAttackOrder : kHuntOrder,
                                           m_pArmyShowInfo, m_pArmyShowInfo->power);
    });
    CloseView();
}

void GalaxyStarView::OnBackBtnClick() {
    if (!m_pArmyShowInfo) return;
    Later([this] {
        // Calling back an exploring fleet asks first, with a wording that depends on the event's
        // Class. In an instance galaxy, or with any other status, the fleet is recalled at once.
        if (m_pArmyShowInfo->status == kExploring && !(nodp && nodp->isInstanceNode(GalaxyCreator::S()))) {
            const Ptr<ExploreInfo> entry = DetectService::GetInstance()->GetExploreInfo(m_pPosition);
            const auto event = entry ? DetectConfProxy::GetInstance()->FindDataVO(entry->id) : nullptr;
            // Without the exploration entry or its table row there is no wording to choose, and
            // the fleet stays where it is.
            if (!event) return;
            Alert::Show(LM::GetText(event->Class == 2 ? "com@DetectCallBackAlert2" : "com@DetectCallBackAlert1"),
                        {this, [this](const Value&) { OnCallArmyBack(); }}, nullptr);
            return;
        }
        OnCallArmyBack();
    });
}

void GalaxyStarView::OnCallArmyBack() {
    RecallFleet(m_pArmyShowInfo);
    JustZoom();
}

void GalaxyStarView::OnBuildBtnClick() {
    if (!IsSameServer()) return Tell("com@NotSameServerCantDo");
    if (FleetManageService::GetInstance()->getIdleCivilShipNumInMotherPort() == 0)
        return Tell("com@NoAvailableEngships");
    const auto login = LoginService::GetInstance();
    if (login->UserPosition()->k != NodeProxy::K()) return Tell("com@NotSameServerCantBuild");
    // The radar and ownership checks need a record and are passed over without one. A union_id of
    // 0 means nobody holds the galaxy, which is no obstacle.
    if (const auto record = InfluenceService::GetInstance()->GetMapSysInfo(GalaxyCreator::S())) {
        if (!RadarService::GetInstance()->IsInRadar(record)) return Tell("com@buildingTips3");
        if (record->union_id != 0 && record->union_id != login->UnionID()) return Tell("com@buildingTips2");
    }
    SendAnalyticsEvent("alliance_build", "Star");
    Later([this] {
        // The ship is chosen when the deferred step runs. The earlier count covered idle ships in
        // the mother port, while this search may still find none, so null is handled with the same
        // message.
        const Ptr<ArmyPosVO> ship = GetNearBoatUtil::getNearestArmy(m_pPosition);
        if (!ship) return Tell("com@NoAvailableEngships");
        ChooseSpaceBuildingView::Create()->InitView(m_pStarVO, m_pPosition, ship, m_nOwnUnionID);
        JustZoom();
    });
}

void GalaxyStarView::OnDetectBtnClick() {
    if (!IsSameServer()) return Tell("com@NotSameServerCantDo");
    if (m_pArmyShowInfo && m_pArmyShowInfo->status == kExploring) return Toast("com@OtherGuyDetect");
    TutoSession::GetInstance()->CustomAnalytics("GalaxyStarView/Panel/mask/Panel/Button_Detect");
    const Ptr<ExploreInfo> entry = DetectService::GetInstance()->GetExploreInfo(m_pPosition);
    const bool instance = nodp && nodp->isInstanceNode(GalaxyCreator::S());
    // An entry that isn't open again means the planet is still cooling down. Instance galaxies are
    // exempt from this wait.
    if (entry && entry->status != DetectService::kOpen && !instance) return Toast("com@DetectInCD");
    // With no explorations left, owning at least one item of the configured function opens the
    // quick-use window and closes the menu. Owning none gives only a hint.
    if (DetectCount() <= 0) {
        const int func = ParamConfProxy::GetInstance()->GetParam<int>("detected_item_func");
        const auto items = ItemConfProxy::GetInstance()->GetItemVOListByFuncID(func);
        const auto bag = ItemService::GetInstance();
        if (items.Any([&](const Ptr<ItemVO>& item) { return bag->GetUserItemCountByID(item->ID) > 0; })) {
            QuickBuyDetectedView::Creat(items);
            return CloseView();
        }
        return Toast("com@LackOfExploration");
    }
    const auto& home = LoginService::GetInstance()->Home()->instance_monster;
    // A guard blocks exploration when its position equals the star's. Guards without display data
    // or a position are passed over.
    const bool guarded = home && home->monster_node_list.Any([&](const Ptr<ArmyInfo>& guard) {
        return guard->show_info && guard->show_info->refer_pos && IsEquals(*guard->show_info->refer_pos, *m_pPosition);
    });
    if (guarded) return Tell("com@DestroyGuardsToExplore");
    // Placed after the last refusal, so only clicks that lead on to choosing a fleet are reported
    // and counted.
    SendAnalyticsEvent("btn_scan", m_pStarVO->param);
    if (const auto milestones = SpecialEventManager::Existing()) milestones->OnDetect();
    Later([this] {
        ChooseArmyView::Create()->InitView(m_pPosition, kExploreOrder, 0, m_pPosition, 0);
        JustZoom();
    });
    IdletutoBtn::ValidOperation();
}

void GalaxyStarView::OnViewBtnClick() {
    Later([this] {
        if (const auto analytics = AnalyticsManager::Existing())
            analytics->CustomEvent("btn_view", "Star", m_pStarVO->subType);
        // The fleet comes first, but a sun never has one, so the two branches don't compete. A
        // planet without a fleet opens nothing.
        if (m_pArmyShowInfo) {
            RoleView::create()->initView(m_pArmyShowInfo->id, m_pArmyShowInfo->union_id, true, nullptr);
        } else if (IsSun()) {
            GalaxyStarInfoView::Create(m_pStarVO);
        }
        JustZoom();
    });
}

void GalaxyStarView::OnViewBuildingBtnClick() {
    Later([this] {
        SendAnalyticsEvent("btn_system_planetview");
        // The building is looked up again on the click, since it may be gone since the menu was
        // drawn; then nothing opens.
        if (const auto building =
                SpaceBuildingSession::GetInstance()->IsStarHasBuildingAndGetIt(m_pStarVO, m_pGalaxyVO))
            GalaxyUnionBuildingView::Create(building, m_pClickPosition);
    });
}

void GalaxyStarView::OnSaFenBtnClick() {
    const auto slots = SlotBuildingService::GetInstance();
    const auto record = InfluenceService::GetInstance()->GetMapSysInfo(GalaxyCreator::S());
    // The cost matters only if the storm could be used now, so it is skipped while one is in
    // effect or the core is cooling down.
    if (!InEffect(record ? record->buff_info : nullptr, kStormBuff) &&
        slots->HaveCoreSkillAndCanUseByCoreType(kStormCore)) {
        const auto core = slots->GetAdvancedBuildingCoreVOByType(kStormCore);
        if (core && core->buildingCoreVO &&
            ItemService::GetInstance()->GetUserItemCountByID(core->buildingCoreVO->SkillCostID) <
                core->buildingCoreVO->SkillCostCount)
            return Tell("com@NeedMoreSkillItem");
    }
    Later([this, record] {
        // Any running buff on the galaxy refuses the storm, whatever its id, whereas InEffect
        // above looks for the storm alone. With a different buff running, the cost is checked
        // first and the refusal comes here.
        if (record && record->buff_info && int64_t(record->buff_info->end_time) > Now())
            return Tell("com@CanCoverSaFen");
        const auto core = SlotBuildingService::GetInstance()->GetAdvancedBuildingCoreVOByType(kStormCore);
        if (IsSun() && m_pGalaxyVO && core && core->dbBuildCore)
            SlotBuildingService::GetInstance()->ReqAddCoreBuff(core->dbBuildCore->build_core_id, m_pGalaxyVO->k,
                                                               m_pPosition->s);
        JustZoom();
    });
}

void GalaxyStarView::OnPosBtnClick() {
    Later([this] {
        // The bookmark uses the star's derived position, not the clicked point, and its name may
        // be empty.
        if (m_pStarVO && m_pGalaxyVO) MapMarkAlertView::create()->initView(m_pPosition, m_pStarVO->name);
        JustZoom();
    });
}

void GalaxyStarView::OnZoomBtnClick() { ZoomAt(m_pClickPosition); }

} // namespace zen
