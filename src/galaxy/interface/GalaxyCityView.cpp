/*
 * Fills the menu of a tapped station and runs what its buttons start. Create puts the station and
 * the tapped point into the single menu, and OnRefreshView derives buttons, ring colour, name and
 * camera move from them. A button that acts on the station first goes through its refusals, each
 * ending in a message, then through questions the player has to confirm, and only then reaches the
 * method that opens a chooser or sends the request. The handlers read the current station when
 * they run, so re-targeting the menu changes what they act on.
 */
#include "galaxy/interface/GalaxyCityView.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/ResourceUtil.h"
#include "core/TimeUtil.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "events/model/PvPService.h"
#include "fleet/views/ChooseArmyGroupView.h"
#include "fleet/views/ChooseArmyView.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/interface/GalaxyMenuHelpers.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxyOnClickEffect.h"
#include "galaxy/scene/GalaxySession.h"
#include "login/LoginService.h"
#include "mail/views/MapMarkAlertView.h"
#include "map/model/PositionUtil.h"
#include "platform/analytics/AnalyticsManager.h"
#include "radar/model/RadarService.h"
#include "rules/model/BuffService.h"
#include "social/model/SimpleInfoManager.h"
#include "social/profile/RoleView.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/LevelNameEnum.h"
#include "startup/scene/ThroughLoading.h"
#include "ui/SourceConfig.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"

#include <charconv>

namespace zen {
namespace {

/// Scouting a station.
constexpr int kScoutStation = 1;
constexpr int kAttackOrder = 2;
constexpr int kReinforceOrder = 4;
// Time between switching buttons on or off in OnRefreshView and laying out those that are left.
constexpr float kLayoutDelay = 0.01f;

void Tell(std::string_view key) { Alert::Show(nullptr, LM::GetText(key)); }
bool OwnShielded() { return BuffService::GetInstance()->isCityInInvincible(); }
// Reads the leading digits and ignores what follows, so "250 x" gives 250. Text that is empty,
// starts with no number or overflows leaves the result at 0, which makes the energy test in
// OnSpyBtnClick pass for any balance that is not negative.
int64_t ParseCost(const std::string& text) {
    int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

void GalaxyCityView::Describe(Type<GalaxyCityView>& type) {
    type.Field("m_pAttackButton", &GalaxyCityView::m_pAttackButton)
        .Field("m_pGroupAttackButton", &GalaxyCityView::m_pGroupAttackButton)
        .Field("m_pEnterStationButton", &GalaxyCityView::m_pEnterStationButton)
        .Field("m_pReinforceButton", &GalaxyCityView::m_pReinforceButton)
        .Field("m_pResourceHelpButton", &GalaxyCityView::m_pResourceHelpButton)
        .Field("m_pSpyButton", &GalaxyCityView::m_pSpyButton)
        .Field("m_pViewButton", &GalaxyCityView::m_pViewButton)
        .Field("m_pPosButton", &GalaxyCityView::m_pPosButton)
        .Field("NameText", &GalaxyCityView::NameText)
        .Field("PowerText", &GalaxyCityView::PowerText)
        .Field("m_SpyCostText", &GalaxyCityView::m_SpyCostText)
        .Field("posList", &GalaxyCityView::posList)
        .Handler("OnAttackBtnClick", &GalaxyCityView::OnAttackBtnClick)
        .Handler("OnSpyBtnClick", &GalaxyCityView::OnSpyBtnClick)
        .Handler("OnReinforceBtnClick", &GalaxyCityView::OnReinforceBtnClick)
        .Handler("OnResourceHelpBtnClick", &GalaxyCityView::OnResourceHelpBtnClick)
        .Handler("OnEnterStationBtnClick", &GalaxyCityView::OnEnterStationBtnClick)
        .Handler("OnViewBtnClick", &GalaxyCityView::OnViewBtnClick)
        .Handler("OnPosBtnClick", &GalaxyCityView::OnPosBtnClick)
        .Handler("OnZoomBtnClick", &GalaxyCityView::OnZoomBtnClick);
}

Ref<GalaxyCityView> GalaxyCityView::Create(const Ptr<MapCityNode>& pMapCityNode, const Vec3& pClickPosition) {
    // Has to be read before OpenOrRetarget, since afterwards a menu exists in either case.
    const bool open = HasInstnace();
    const Ref<GalaxyCityView> view = OpenOrRetarget();
    // Compares with the previous station, so it must run before the new one is stored. A different
    // place clears the flag and lets checkButtonActive lay the buttons out again; tapping the same
    // place keeps the present layout.
    if (open && view->m_pMapCityNode &&
        !PositionUtil::isTheSame(view->m_pMapCityNode->position, pMapCityNode->position))
        view->isShowSameStarBtn = false;
    // OnRefreshView dereferences the station without a null test, so it is stored before
    // SetViewData is called.
    view->m_pMapCityNode = pMapCityNode;
    view->m_pClickPosition = pClickPosition;
    view->SetClickPosition(pClickPosition);
    view->SetObjectPosition(pMapCityNode->position);
    view->HideObjectLabel();
    view->SetViewData(pMapCityNode);
    return view;
}

void GalaxyCityView::OnCreate() {
    GalaxyViewBase::OnCreate();
    // Kept as text because the label shows it as it stands; OnSpyBtnClick turns it into a number
    // when it compares it with the player's energy.
    SpyCost = ParamConfProxy::GetInstance()->GetParam<std::string>("radar_detect_cost_unit");
}

// Asks about the shield of the station on show. OwnShielded asks about the player's own, which
// leads to a question instead of a refusal.
bool GalaxyCityView::IsShielded() const {
    return BuffService::GetInstance()->isCityInInvincibleByMapCityNode(m_pMapCityNode);
}

void GalaxyCityView::OnRefreshView() {
    const MapCityNode& city = *m_pMapCityNode;
    const auto login = LoginService::GetInstance();
    const auto pvp = PvPService::GetInstance();
    // A station without a position falls back to a default one here, which serves the opening
    // report and the ring. The attack and scout paths dereference the position itself.
    const Position at = city.position ? *city.position : Position{};
    Log::Info("station {} {} {} {}", city.name, city.id, city.union_id, city.hp_max);
    ReportOpening(std::to_string(city.id), at.x, at.y);
    checkCloseOtherView();
    m_SpyCostText->SetText(SpyCost);

    const auto show = [](const Ref<Button>& button, bool shown) { button->GetNode()->SetActive(shown); };
    // The branches below only switch these five on, so all are switched off first; otherwise a
    // re-targeted menu would keep buttons of the station shown before.
    for (const Ref<Button>& button :
         {m_pAttackButton, m_pGroupAttackButton, m_pEnterStationButton, m_pReinforceButton, m_pSpyButton})
        show(button, false);
    show(m_pViewButton, true);
    const bool radar = RadarService::GetInstance()->IsLevelTwoRadarBuilding();
    // Shared by enemy and neutral stations, which differ in ring colour but offer the same
    // actions. Spying also depends on the player's radar.
    const auto attackable = [&] {
        show(m_pAttackButton, true);
        show(m_pGroupAttackButton, true);
        show(m_pSpyButton, radar);
    };
    Color colour = SourceConfig::GalaxyNeutralColor;
    // The order of the tests matters. The player's own station can also carry the player's union
    // id, so it is tested first and gets the way inside rather than reinforcement. Union members
    // come before the enemy test, so an ally is never offered for attack even if its server counts
    // as an enemy.
    if (city.id == login->UID()) {
        colour = Color::White();
        show(m_pEnterStationButton, true);
        show(m_pViewButton, false);
    } else if (login->HasUnion() && city.union_id == login->UnionID()) {
        colour = SourceConfig::GalaxyFriendlyColor;
        show(m_pReinforceButton, true);
    } else if (UnionCreateAndJoinService::GetInstance()->IsEnemyUnion(city.union_id) ||
               pvp->IsEnemyServer(city.base_k)) {
        colour = SourceConfig::GalaxyEnemyColor;
        // Either reason is enough: a hostile union, or a home server that the event treats as an
        // enemy.
        attackable();
    } else if (pvp->IsSelfInFight() && city.base_k == login->BaseK()) {
        // During the event a station of the player's own server is coloured as friendly but gets
        // no attack, spy or reinforce button, because it is not in the player's union.
        colour = SourceConfig::GalaxyFriendlyColor;
    } else {
        attackable();
    }
    // The map position's y becomes the scene's z, with height 0: a station at (3, 4) is ringed at
    // (3, 0, 4).
    if (const auto ring = GalaxyOnClickEffect::GetInstance()) ring->show({at.x, 0, at.y}, colour);
    // The bare name stands until the union's data arrives, and stays if the station has no union
    // or the reply brings nothing.
    NameText->SetText(city.name);
    if (city.union_id > 0)
        SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(city.union_id,
                                                              {this, &GalaxyCityView::GCVgetunionsimpleinfoSuccess});
    PowerText->SetLangID("com@Unknown");
    show(m_pResourceHelpButton, false);
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    if (cloud && cloud->isTaskNode(GalaxyCreator::S())) show(m_pPosButton, false);
    // Runs after the choices above, so the filter works on the buttons they left.
    if (const auto filter = GetComponent<GalaxyClickBtnShowWithRadar>()) filter->ShowBtnWithRadar();
    // Laying out waits a moment, after every visibility change of this refresh has been made.
    CallLater(kLayoutDelay, [this] { checkButtonActive(); });
    // A camera that is already near only moves to the tapped point; from farther out it zooms in
    // on it.
    if (const Ref<CamControler> camera = CamControler::Main(); camera && GalaxySession::HasInstance()) {
        if (GalaxySession::GetInstance()->isNear())
            camera->moveTo(m_pClickPosition);
        else
            camera->zoomIn(m_pClickPosition);
    }
}

void GalaxyCityView::checkButtonActive() {
    // Sets the flag and tests its former value, so the layout runs once per place. Opening at (3,
    // 4) finds false and lays out; a refresh at (3, 4) finds true and returns; moving to (5, 6)
    // has Create clear the flag, and the layout runs again.
    if (std::exchange(isShowSameStarBtn, true)) return;
    LayOutButtons({m_pAttackButton, m_pGroupAttackButton, m_pEnterStationButton, m_pReinforceButton,
                   m_pResourceHelpButton, m_pSpyButton, m_pViewButton, m_pPosButton},
                  posList);
}

void GalaxyCityView::GCVgetunionsimpleinfoSuccess(const Ptr<UnionSimpleInfo>& info) {
    // The reply may arrive after the menu has moved to another station, so one for a different
    // union is dropped. If both stations share the union it still fits, as the name is taken from
    // the current station.
    if (!info || !NameText || m_pMapCityNode->union_id != info->union_id) return;
    NameText->SetText(fmt::format("({}) {}", info->union_nick, m_pMapCityNode->name));
}

// Refusals come first: a shielded target, another server, a protected zone. The question about
// losing the player's own shield comes last, so nobody is asked to give it up for an attack that
// would be refused anyway.
void GalaxyCityView::OnAttackBtnClick(bool bIsGroupAttack) {
    if (IsShielded()) return Tell("com@Gezibunengda");
    if (!IsSameServer()) return Tell("com@NotSameServerCantDo");
    const int s = m_pMapCityNode->position->s;
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    // A protected system refuses the attack unless the current star cloud counts it as a PvP node.
    // With no cloud data, protection holds.
    if (InfluenceService::GetInstance()->isInProtectZone(s) && !(cloud && cloud->isPvPNode(s)))
        return Tell("com@gongjitishi");
    if (OwnShielded()) {
        // The choice between single and group attack travels through the alert as its value and is
        // read back on confirmation.
        Alert::Show(LM::GetText("com@AttackCancelShield"),
                    {this, [this](const Value& group) { ComfirmToAttackPre(group.As<bool>()); }}, nullptr,
                    bIsGroupAttack, LM::GetText("com@CertainAttack"), "");
        return;
    }
    ComfirmToAttackPre(bIsGroupAttack);
}

void GalaxyCityView::ComfirmToAttackPre(bool bIsGroupAttack) {
    const auto influence = InfluenceService::GetInstance();
    // Asks only when the attack leads from a protected zone to an unprotected one; with both
    // inside, or the player outside, it goes straight on. It can follow the shield question, so a
    // player may confirm twice.
    if (influence->isInProtectZone(LoginService::GetInstance()->UserPosition()->s) &&
        !influence->isInProtectZone(m_pMapCityNode->position->s)) {
        Alert::Show(LM::GetText("com@ProtectZoneBuffWarning"),
                    {this, [this](const Value& group) { ComfirmToAttack(group.As<bool>()); }}, nullptr, bIsGroupAttack,
                    LM::GetText("com@CertainAttack"));
        return;
    }
    ComfirmToAttack(bIsGroupAttack);
}

void GalaxyCityView::ComfirmToAttack(bool bIsGroupAttack) {
    // The group chooser takes the same order and place as the single one, but is not given the
    // station's fight power.
    Later([this, bIsGroupAttack] {
        if (bIsGroupAttack) {
            ChooseArmyGroupView::Create()->InitView(m_pMapCityNode->position, kAttackOrder, 0,
                                                    m_pMapCityNode->position);
            return;
        }
        ChooseArmyView::Create()->InitView(m_pMapCityNode->position, kAttackOrder, 0, m_pMapCityNode->position,
                                           m_pMapCityNode->fight_power);
    });
    CloseView();
}

// Tests the target's shield, then whether the radar is still busy, then energy, and asks about the
// player's own shield last. Unlike attacking, it does not test for the same server.
void GalaxyCityView::OnSpyBtnClick() {
    if (IsShielded()) return Tell("com@Gezibunengzhencha");
    const int64_t busy = RadarService::GetInstance()->GetRadarBusyTime();
    if (busy > 0) {
        Alert::Show(nullptr, LM::GetText("com@RadarIsBusy", TimeUtil::GetTimeLangString(busy)));
        return;
    }
    // Having exactly the cost is enough: with a cost of 500, a balance of 500 passes and 499 is
    // refused. Nothing is deducted here.
    if (ResourceUtil::GetValue(ResourceEnum::Energy) < ParseCost(SpyCost)) return Tell("com@EnergyNotEnough");
    if (OwnShielded()) {
        Alert::Show(LM::GetText("com@SypCancelShield"), {this, [this] { ComfirmToSpy(); }}, nullptr, {},
                    LM::GetText("com@CertainSyp"), "");
        return;
    }
    ComfirmToSpy();
}

void GalaxyCityView::ComfirmToSpy() {
    Later([this] {
        // Analytics may not exist, and the scout request goes out either way.
        if (const auto analytics = AnalyticsManager::Existing())
            analytics->CustomEvent("scout_player", m_pMapCityNode->level);
        RadarService::GetInstance()->ReqScout(*m_pMapCityNode->position, kScoutStation, m_pMapCityNode->id);
        JustZoom();
    });
}

// The target's shield is not tested here, as it is for attacking and spying; only another server
// refuses. The player's own shield still needs a confirmation.
void GalaxyCityView::OnReinforceBtnClick() {
    if (!IsSameServer()) return Tell("com@NotSameServerCantDo");
    if (OwnShielded()) {
        Alert::Show(LM::GetText("com@ReinforceCancelShield"), {this, [this] { comfirmToReinforce(); }}, nullptr, {},
                    "com@CertainReinforce", "");
        return;
    }
    comfirmToReinforce();
}

void GalaxyCityView::comfirmToReinforce() {
    Later([this] {
        ChooseArmyView::Create()->InitView(m_pMapCityNode->position, kReinforceOrder, 0, m_pMapCityNode->position,
                                           m_pMapCityNode->fight_power);
        JustZoom();
    });
}

void GalaxyCityView::OnResourceHelpBtnClick() {
    if (!IsSameServer()) return Tell("com@NotSameServerCantDo");
    Later([this] { CloseView(); });
}

void GalaxyCityView::OnEnterStationBtnClick() {
    // The menu closes before the scene change is queued, and the queued call captures nothing, so
    // it does not depend on the menu still existing.
    CloseView();
    Later([] { ThroughLoading::LoadScene(LevelNameEnum::StationScene); });
}

void GalaxyCityView::OnViewBtnClick() {
    Later([this] {
        SendAnalyticsEvent("btn_view", "City");
        if (m_pMapCityNode)
            RoleView::create()->initView(m_pMapCityNode->id, m_pMapCityNode->union_id, true, m_pMapCityNode);
        JustZoom();
    });
}

void GalaxyCityView::OnPosBtnClick() {
    Later([this] {
        // The bookmark gets the station's own name, without the union nick that the label may
        // show.
        MapMarkAlertView::create()->initView(m_pMapCityNode->position, m_pMapCityNode->name);
        JustZoom();
    });
}

void GalaxyCityView::OnZoomBtnClick() { ZoomAt(m_pClickPosition); }

} // namespace zen
