/*
 * Fills one panel from the stored record of a chosen galaxy and sends the player's scouting or
 * core skill requests for it. Setgpd stores the galaxy and runs refreshView, which settles
 * isInRadar and m_nOwner before SetEightData and the owner callback read them. With no radar
 * charge left, refreshView also starts ScoutCountdown, a task that rewrites the waiting time each
 * second and hands over to CDOver. Button handlers look the record up again when pressed instead
 * of keeping the one that was drawn. Close ends the panel and clears the session flag that
 * refreshView raised.
 */
#include "starcloud/views/GalaxyPointDetailPanel.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "core/CP.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/ResourceUtil.h"
#include "core/TimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Palette.h"
#include "events/model/PvPService.h"
#include "fleet/model/FleetManageService.h"
#include "fleet/model/HandleArmyActionCommand.h"
#include "galaxy/interface/GalaxyStarInfoView.h"
#include "items/bag/ItemService.h"
#include "login/LoginService.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/hex/HexNameAndIndexUtil.h"
#include "platform/analytics/AnalyticsManager.h"
#include "radar/model/RadarService.h"
#include "social/model/SimpleInfoManager.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/scene/GalaxyPoint.h"
#include "starcloud/scene/GalaxyPointSession.h"
#include "starcloud/scene/StarCloudSession.h"
#include "starcloud/views/SelfFleetsInGalaxy.h"
#include "starcloud/views/StarCloudCutlineView.h"
#include "station/slots/model/AdvancedBuildingCoreVO.h"
#include "station/slots/model/SlotBuildingService.h"
#include "station/slots/tables/BuildingCoreProxy.h"
#include "tutorial/model/TutoSession.h"
#include "tutorial/scene/TutoIndicator.h"
#include "tutorial/views/TutoCheckBtnClick.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"
#include "ui/view/BaseCanvas.h"
#include "ui/view/PartHelpers.h"
#include "ui/widgets/NumPanel.h"

namespace zen {
namespace {

using view_parts::Show;

/// The station core whose skill works on a whole galaxy, and the storm that it leaves there.
constexpr int kGalaxyCore = 2;
constexpr int kStormBuff = 1101;
constexpr int kScoutGalaxy = 0;
/// The tutorial step that scouting a galaxy ends.
constexpr int kScoutTutorial = 10;
constexpr std::string_view kUnknown = "???";

void Tell(std::string_view key) { Alert::Show(nullptr, LM::GetText(key)); }
int64_t Now() { return LoginService::GetInstance()->ServerTimeInt64(); }
const Ptr<DBRadar>& Radar() { return LoginService::GetInstance()->Home()->db_radar; }
// Gives 0 for a player without a union, so callers must test for 0 before comparing it with a
// union id that may itself be 0.
int MyUnion() {
    const auto login = LoginService::GetInstance();
    const Ptr<CmdRspLogin>& reply = login->LoginInfo();
    return login->HasUnion() && reply->union_data ? reply->union_data->union_id : 0;
}
void Put(const Ref<TText>& text, std::string_view value) {
    if (text) text->SetText(value);
}
// A count that the radar has not seen reads in a quieter colour than a known one.
void Put(const Ref<TText>& text, std::string_view value, const Color& color) {
    if (!text) return;
    text->SetText(value);
    text->SetColor(color);
}
void Put(const Ref<TText>& text, int64_t value) { Put(text, std::to_string(value)); }
// Sets the ordinary colour along with the number, because the same text may have been left faint
// by the unknown mark of the galaxy shown before.
void PutCount(const Ref<TText>& text, int64_t value) { Put(text, std::to_string(value), Palette::kText); }

} // namespace

void GalaxyPointDetailPanel::Describe(Type<GalaxyPointDetailPanel>& type) {
    type.Handler("onClick", &GalaxyPointDetailPanel::onClick)
        .Handler("scoutBtn", &GalaxyPointDetailPanel::scoutBtn)
        .Handler("OnSaFenBtnClick", &GalaxyPointDetailPanel::OnSaFenBtnClick)
        .Handler("OnShowStarInfo", &GalaxyPointDetailPanel::OnShowStarInfo)
        .Handler("closePanelBtn", &GalaxyPointDetailPanel::closePanelBtn);
}

void GalaxyPointDetailPanel::OnCreate() {
    // The first entry is the energy price of one scan. An empty list counts as a price of 0, both
    // in the text and in the check made by scoutBtn.
    costList = ParamConfProxy::GetInstance()->GetListParam<int>("radar_detect_cost_galaxy");
    // A path that is not in the template gives an empty reference, which the Put helpers skip, so
    // a missing text costs only its own display.
    const auto text = [this](std::string_view path) {
        const Ref<Node> node = GetNode()->Find(path);
        return node ? node->GetComponent<TText>() : Ref<TText>();
    };
    nameText = text("Panel/Panel/Text_1");
    nickText = text("Panel/Panel/Text_2");
    descText = text("Panel/Panel/Text_3");
    BelongText = text("Panel/Panel/MPanel/Text");
    radarCDText = text("Panel/Panel/ButtonP/Panel/Btn_2/CDING/Image/Text");
    SaFenCostText = text("Panel/Panel/ButtonP/Panel/Btn_3/normal/textBG/Text");
    SpyCostText = text("Panel/Panel/ButtonP/Panel/Btn_2/normal/textBG/Text");
    // The order here is the link to the template: entry 0 takes Panel_1, so ResText is the first
    // box, and entry 7 takes Panel_8, so FightText is the last. Moving a name in this list moves
    // its number to another box.
    Ref<TText>* counts[] = {&ResText, &MonsText, &SelfText, &AllyText, &NeutralText, &EnemyText, &UBText, &FightText};
    for (size_t i = 0; i < std::size(counts); ++i)
        *counts[i] = text(fmt::format("Panel/Panel/Panel/Panel_{}/Text", i + 1));
    if (const Ref<Node> spy = GetNode()->Find("Panel/Panel/ButtonP/Panel/Btn_2")) SpyBtn = spy->GetComponent<Button>();
    SpyBtnNormal = GetNode()->Find("Panel/Panel/ButtonP/Panel/Btn_2/normal");
    SpyBtnCDING = GetNode()->Find("Panel/Panel/ButtonP/Panel/Btn_2/CDING");
    SaFenBtn = GetNode()->Find("Panel/Panel/ButtonP/Panel/Btn_3");
    m_pPanel = GetNode()->Find("Panel/Panel");
    if (const Ref<Node> num = GetNode()->Find("Panel/Panel/ButtonP/Panel/Btn_2/Panel"))
        m_pScoutNum = num->GetComponent<NumPanel>();
    // A successful core skill is announced by the service and not returned to the click handler,
    // so the storm button is hidden from this event.
    SlotBuildingService::GetInstance()->Listen(SlotBuildingService::ON_USE_CORE_BUFF_SUCCESS,
                                               {this, &GalaxyPointDetailPanel::OnUseBuffSuccess});
    GalaxyPointSession::GetInstance()->Listen(GalaxyPointSession::CLOSE_GALAXY_POINT_DETAIL_PANEL,
                                              {this, &GalaxyPointDetailPanel::closeThis});
}

// The countdown writes to members of this panel each second, so it must not outlive it. This also
// covers closeThis, which does not stop the task itself.
void GalaxyPointDetailPanel::OnDestroy() { _cor.Stop(); }

// A null galaxy is stored but draws nothing, and what was on the panel stays there.
void GalaxyPointDetailPanel::Setgpd(const Ptr<GalaxyPointData>& value) {
    _gpd = value;
    if (_gpd) refreshView();
}

// Looked up by node name on each call, so a record that arrived after drawing is found. Null means
// that no galaxy is set or that nothing is stored about it, and callers have to handle both.
Ptr<MapSysInfo> GalaxyPointDetailPanel::Record() const {
    return _gpd ? InfluenceService::GetInstance()->GetMapSysInfo(_gpd->node->name()) : nullptr;
}

// Needs a galaxy to be set, unlike Record; GalaxyK has the same precondition.
int GalaxyPointDetailPanel::Index() const { return HexNameAndIndexUtil::getIndexByName(_gpd->node->name()); }

// A node may have no galaxy data; the k of the star cloud now in use then stands in for it.
int GalaxyPointDetailPanel::GalaxyK() const {
    const Ptr<GalaxyVO> galaxy = _gpd->node->galaxyVO();
    return galaxy ? galaxy->k : NodeProxy::K();
}

// Decides first whether the galaxy has a record and is covered by the radar, then draws the texts,
// then picks the buttons. The two rules on k come last because they can only hide a button that
// the earlier steps have shown.
void GalaxyPointDetailPanel::refreshView() {
    GalaxyPointSession::GetInstance()->SetGalaxyPointDetailPanelIsOn(true);
    const auto login = LoginService::GetInstance();
    const auto radar = RadarService::GetInstance();
    // ScoutCountdown divides by r_cd, and it is started only further down in this method, so this
    // return keeps a zero divisor away from it.
    if (!Radar() || Radar()->r_cd < 1) return Log::Warning("后端bug ： db_radar.r_cd <= 0");
    // Stays true when there is no record. Code that needs to know whether counts exist must
    // therefore test the record as well, as SetEightData does.
    isInRadar = true;
    const Ptr<MapSysInfo> record = Record();
    m_nOwner = record ? record->union_id : 0;
    if (m_nOwner < 1) {
        Put(BelongText, LM::GetText("com@ZhongLiGalaxy"));
    } else {
        // The name comes later through the callback, so the text is emptied first; otherwise the
        // former galaxy's owner would stand there until the answer arrives.
        Put(BelongText, "");
        SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(
            m_nOwner, {this, &GalaxyPointDetailPanel::OnGetUnionSimpeinfo}, true);
    }
    if (const auto analytics = AnalyticsManager::Existing())
        analytics->CustomEvent("galaxy_click_system", record ? std::to_string(record->inst) : std::string());
    if (record) {
        Log::Info("##-MapSysInfo.inst : {}", record->inst);
        isInRadar = radar->IsInRadar(record);
    }
    if (!nameText || !nickText || !descText) return;
    const Ptr<GalaxyVO> galaxy = _gpd->node->galaxyVO();
    nameText->SetText(LM::GetText("com@sysName", galaxy ? galaxy->sysName : _gpd->node->sysNick()));
    descText->SetText("");
    nickText->SetText(LM::GetText("com@sysNumber", _gpd->node->sysName));

    const auto slots = SlotBuildingService::GetInstance();
    if (const Ptr<AdvancedBuildingCoreVO> core = slots->GetAdvancedBuildingCoreVOByType(kGalaxyCore);
        core && core->buildingCoreVO && SaFenCostText) {
        const int cost = core->buildingCoreVO->SkillCostCount;
        SaFenCostText->SetText(LM::GetFormat(Value(static_cast<int64_t>(cost))));
        // The price turns red when the bag holds less than one use needs: with a cost of 5, a
        // stock of 4 is red and a stock of 5 is white.
        const bool short_ = ItemService::GetInstance()->GetUserItemCountByID(core->buildingCoreVO->SkillCostID) < cost;
        SaFenCostText->SetFontColor(short_ ? FontColor::RED : FontColor::WHITE);
    }
    Put(SpyCostText, costList.Empty() ? 0 : costList[0]);

    // Scouting and the storm exclude each other. A recorded galaxy outside the radar offers the
    // scan, while one that is covered, or has no record, offers the storm if the core skill can be
    // used.
    if (!record || isInRadar) {
        Show(SpyBtn ? SpyBtn->GetNode() : Ref<Node>(), false);
        Show(SaFenBtn, slots->HaveCoreSkillAndCanUseByCoreType(kGalaxyCore));
    } else {
        Show(SpyBtn ? SpyBtn->GetNode() : Ref<Node>(), true);
        if (SpyBtn) SpyBtn->SetInteractable(true);
        Show(SaFenBtn, false);
        // Scan waits only while no charge is left; with one, a running scan answers with the busy message.
        if (radar->AvailableCharges() < 1) {
            RestartCountdown();
            if (SpyBtn) SpyBtn->SetInteractable(false);
            ShowScoutState(true);
        } else {
            ShowScoutState(false);
        }
    }
    SetEightData();
    Show(m_pPanel, true);
    // Scouting is offered only in the player's base k or in that of an enemy server, and the storm
    // only in the k where the player's station stands.
    const int k = NodeProxy::K();
    if (k != login->BaseK() && !PvPService::GetInstance()->IsEnemyServer(k))
        Show(SpyBtn ? SpyBtn->GetNode() : Ref<Node>(), false);
    if (k != login->UserPosition()->k) Show(SaFenBtn, false);
}

// Exactly one of the two faces of the scan button is active at a time; whether the button can be
// pressed is set separately by the callers.
void GalaxyPointDetailPanel::ShowScoutState(bool charging) {
    Show(SpyBtnCDING, charging);
    Show(SpyBtnNormal, !charging);
}

void GalaxyPointDetailPanel::SetEightData() {
    // Done before the early return, so the number of charges is right even for a galaxy whose
    // counts are unknown.
    if (m_pScoutNum) m_pScoutNum->SetValue(RadarService::GetInstance()->AvailableCharges());
    const Ptr<MapSysInfo> record = Record();
    // A galaxy the server sent nothing about is unknown too, rather than showing the counts of the one before.
    if (!record || !isInRadar) {
        for (const Ref<TText>& text :
             {ResText, MonsText, SelfText, AllyText, NeutralText, EnemyText, UBText, FightText})
            Put(text, kUnknown, Palette::kFaint);
        return;
    }
    const Ptr<SysRadarInfo>& info = record->radar_info;
    int resources = 0, monsters = 0, allies = 0, neutrals = 0, enemies = 0;
    const int mine = MyUnion();
    const auto unions = UnionCreateAndJoinService::GetInstance();
    // A record may come without radar details. The sums then stay 0 and are shown as 0, not as
    // unknown.
    if (info) {
        for (const Ptr<SysSrcInfo>& source : info->source_list) resources += source->num;
        for (const Ptr<SysSrcInfo>& monster : info->moster_list) monsters += monster->num;
        for (const Ptr<SysUnionInfo>& entry : info->union_list) {
            if (entry->user_num < 1) continue;
            // The enemy test comes first, so an entry is counted in one group only. A player
            // without a union has mine equal to 0, and the test for that keeps entries with union
            // id 0 among the neutrals instead of turning them into allies.
            if (unions->IsEnemyUnion(entry->union_id))
                enemies += entry->user_num;
            else if (mine != 0 && entry->union_id == mine)
                allies += entry->user_num;
            else
                neutrals += entry->user_num;
        }
    }
    const int index = Index();
    const auto login = LoginService::GetInstance();
    const Ptr<Position> station = login->UserPosition();
    const bool stationHere = station && station->s == index && station->k == GalaxyK();
    // Counts the station as one and adds the player's fleets: a station here with two fleets reads
    // 3. Both index and k must match, since the index alone does not tell one k from another.
    const int self = (stationHere ? 1 : 0) + SelfFleetsInGalaxy::Count(index, GalaxyK());
    // The player is taken out of the group that the union list would put them in, once, however
    // many fleets they have here. If the own union is listed with 5 users and the player has a
    // fleet here, 4 allies are shown.
    if (FleetManageService::GetInstance()->HaveSelfFleetOrCityInThisGalaxy(index, GalaxyK())) {
        if (mine != 0)
            --allies;
        else
            --neutrals;
    }
    PutCount(ResText, resources);
    PutCount(MonsText, monsters);
    PutCount(SelfText, self);
    // The subtraction can reach -1 when the list holds no entry for the player's group, hence the
    // floor at 0.
    PutCount(AllyText, std::max(allies, 0));
    PutCount(NeutralText, std::max(neutrals, 0));
    PutCount(EnemyText, enemies);
    PutCount(UBText, info ? info->union_build_num : 0);
    PutCount(FightText, record->fight_area_num);
}

// The former task is stopped first, so choosing several galaxies in a row never leaves two
// countdowns writing to the same text.
void GalaxyPointDetailPanel::RestartCountdown() {
    _cor.Stop();
    _cor = StartTask(ScoutCountdown());
}

// Works out the wait from the server clock on each pass instead of counting down a stored number,
// so a late wake-up causes no drift. The radar data is fetched anew each time too, because it may
// change during the wait.
Task GalaxyPointDetailPanel::ScoutCountdown() {
    while (true) {
        const Ptr<DBRadar>& radar = Radar();
        const int64_t now = Now();
        scoutPassedTime = now - int64_t(radar->charge_time);
        // Whole periods since charge_time are removed to find the place within the current one.
        // With charge_time 1000, r_cd 600 and now 2500, 1500 have passed, 2 periods are complete
        // and take 1200, 300 of the third are gone and 300 remain.
        scoutRecoveredNum = int(scoutPassedTime / radar->r_cd);
        recoveredNumTime = int64_t(scoutRecoveredNum) * radar->r_cd;
        CDPassedTime = now - recoveredNumTime - int64_t(radar->charge_time);
        const int64_t remaining = radar->r_cd - CDPassedTime;
        if (RadarService::GetInstance()->AvailableCharges() >= 1 || remaining <= 0) {
            CDOver();
            co_return;
        }
        Put(radarCDText, TimeUtil::GetTimeString(remaining));
        co_await Wait::Seconds(1);
    }
}

// Puts the scan button back into its ready state and redraws the counts, which also brings the
// number of charges up to date.
void GalaxyPointDetailPanel::CDOver() {
    _cor.Stop();
    Put(radarCDText, "");
    ShowScoutState(false);
    // The panel may have moved on to another galaxy while the countdown ran, since refreshView
    // does not stop it for a covered one. The button is therefore judged by the galaxy shown now.
    const Ptr<MapSysInfo> record = Record();
    if (!record || isInRadar)
        Show(SpyBtn ? SpyBtn->GetNode() : Ref<Node>(), false);
    else if (SpyBtn)
        SpyBtn->SetInteractable(true);
    SetEightData();
}

void GalaxyPointDetailPanel::OnGetUnionSimpeinfo(const Ptr<UnionSimpleInfo>& info) {
    // Answers may arrive after another galaxy was chosen. If owner 12 was asked for and the panel
    // now shows owner 15, the answer for 12 is dropped.
    if (info && info->union_id == m_nOwner) Put(BelongText, LM::GetText("com@GalaxyPointBeLong", info->union_nick));
}

// Checks that the radar is idle, then that the energy suffices, and only then ends the tutorial
// step and sends the request, so a refused press leaves the tutorial where it was and the panel
// open.
void GalaxyPointDetailPanel::scoutBtn() {
    TutoSession::GetInstance()->CustomAnalytics(GetNode()->Root()->Name() + "/ScoutBtn");
    CP::Record("GalaxyPointDetailPanelView/GalaxyPointDetailPanel/Panel/Panel/ButtonP/Panel/Btn_2", "", "");
    const auto radar = RadarService::GetInstance();
    if (const int64_t busy = radar->GetRadarBusyTime(); busy > 0) {
        Alert::Show(nullptr, LM::GetText("com@RadarIsBusy", TimeUtil::GetTimeLangString(busy)));
        return;
    }
    if (ResourceUtil::GetValue(ResourceEnum::Energy) < (costList.Empty() ? 0 : costList[0]))
        return Tell("com@EnergyNotEnough");
    const List<int>& pointing = TutoIndicator::currentTutoIDList();
    // The tip is shown only if the tutorial points at this step right now, which has to be read
    // before the next call finishes it.
    if (!pointing.Empty() && pointing[0] == kScoutTutorial) ZhenChaTipsView::CreatView();
    TutoCheckBtnClick::FinishTutoByTutoID(kScoutTutorial);
    const Ptr<MapSysInfo> record = Record();
    if (const auto analytics = AnalyticsManager::Existing(); analytics && record) {
        const int mine = MyUnion();
        analytics->CustomEvent("probe_system",
                               record->union_id == 0 ? 0 : (mine != 0 && record->union_id == mine ? 1 : 2));
    }
    const Ptr<GalaxyVO> galaxy = _gpd->node->galaxyVO();
    const Position target{.k = GalaxyK(), .s = galaxy ? galaxy->s : Index()};
    radar->ReqScout(target, kScoutGalaxy, Index());
    // The panel closes as soon as the request is sent, without waiting for the answer.
    closePanelBtn();
}

void GalaxyPointDetailPanel::OnSaFenBtnClick() {
    if (!_gpd || !_gpd->node->galaxyVO()) return;
    const Ptr<MapSysInfo> record = Record();
    // A second buff is refused while one is still running; once its end time equals the server
    // time, the way is free again.
    if (record && record->buff_info && int64_t(record->buff_info->end_time) > Now()) return Tell("com@CanCoverSaFen");
    const auto slots = SlotBuildingService::GetInstance();
    const Ptr<DBBuildCore> core = slots->GetDBBuildCoreByCoreType(kGalaxyCore);
    const Ptr<AdvancedBuildingCoreVO> advanced = slots->GetAdvancedBuildingCoreVOByType(kGalaxyCore);
    // A missing core gives the same message as too few items.
    if (!core || !advanced || !advanced->buildingCoreVO) return Tell("com@NeedMoreSkillItem");
    const Ptr<BuildingCoreVO>& row = advanced->buildingCoreVO;
    if (ItemService::GetInstance()->GetUserItemCountByID(row->SkillCostID) < row->SkillCostCount)
        return Tell("com@NeedMoreSkillItem");
    const Ptr<GalaxyVO> galaxy = _gpd->node->galaxyVO();
    // The button is left as it is here and goes away only when OnUseBuffSuccess hears of the
    // success.
    slots->ReqAddCoreBuff(core->build_core_id, galaxy->k, galaxy->s);
}

// The event carries a core id for any core, so the table row is consulted and only the storm hides
// the button.
void GalaxyPointDetailPanel::OnUseBuffSuccess(int core) {
    const Ptr<BuildingCoreVO> row = BuildingCoreProxy::GetInstance()->FindDataVO(core);
    if (row && row->BuffID == kStormBuff) Show(SaFenBtn, false);
}

void GalaxyPointDetailPanel::onClick() {
    CP::Record("GalaxyPointDetailPanelView/GalaxyPointDetailPanel/Panel/Panel/ButtonP/Panel/Btn_1", "", "");
    const auto session = StarCloudSession::instance();
    // Entry works only while the current star cloud session is on this very system; otherwise the
    // press does nothing.
    if (_gpd && session && session->sysName() == _gpd->node->sysName) GalaxyPoint::GoToGalaxy(_gpd->node);
}

void GalaxyPointDetailPanel::OnShowStarInfo() {
    // Arena galaxies have no star information to open here, so the press is ignored for them.
    if (!_gpd || NodeProxy::getProxyByK(NodeProxy::K())->isPvPNode(Index())) return;
    SendAnalyticsEvent("btn_system_details");
    const Ptr<GalaxyVO> galaxy = _gpd->node->galaxyVO();
    if (const Ptr<StarVO> sun = galaxy ? galaxy->sun() : nullptr) GalaxyStarInfoView::Create(sun, _gpd);
}

void GalaxyPointDetailPanel::closePanelBtn() {
    _cor.Stop();
    Close();
}

void GalaxyPointDetailPanel::closeThis() { Close(); }

// Destroys the whole pop-up when the panel sits in a canvas, and only its own node otherwise.
// After that only the session is used, no member of this panel.
void GalaxyPointDetailPanel::Close() {
    if (const auto view = GetNode()->GetComponentInParent<BaseCanvas>())
        view->Destroy();
    else
        GetNode()->Destroy();
    GalaxyPointSession::GetInstance()->SetGalaxyPointDetailPanelIsOn(false);
}

} // namespace zen
