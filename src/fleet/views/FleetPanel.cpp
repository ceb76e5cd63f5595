/*
 * Edits one fleet of the dock screen, or a draft of a new one while no fleet is set. A fleet
 * enters through OnSetData, SetarmyInfo looks up its captain, and SetheroVO then redraws the ship
 * rows, totals and captain card. Changes to an existing fleet are sent as requests, and the rsp
 * handlers put the answer on screen. A draft has no instance id, so its name and captain are kept
 * here until the fleet exists. Replies can concern a fleet that is no longer shown, so handlers
 * compare ids with the screen's view code first.
 */
#include "fleet/views/FleetPanel.h"

#include "base/Log.h"
#include "core/CP.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/TExtensionMethods.h"
#include "core/TResources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "fleet/model/ArmyService.h"
#include "fleet/model/FleetArmyVO.h"
#include "fleet/model/FleetManageService.h"
#include "fleet/views/FleetManageInDockView.h"
#include "fleet/views/FleetNameAlert.h"
#include "fleet/views/MotherPortSession.h"
#include "fleet/views/ShipFigures.h"
#include "galaxy/fleet/BoatModeProxy.h"
#include "galaxy/scene/HandleMoveToPosCommand.h"
#include "heroes/model/DrawCardService.h"
#include "heroes/model/HeroVO.h"
#include "heroes/tables/DrawCardProxy.h"
#include "heroes/views/DrawCardView.h"
#include "heroes/views/HeroSkillAlert.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "login/LoginService.h"
#include "map/model/GalaxyService.h"
#include "map/route/FindPath.h"
#include "platform/analytics/AnalyticsManager.h"
#include "rules/model/ProgressService.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignVO.h"
#include "ships/models/ShipModelCamera.h"
#include "ships/tables/ShipDesignProxy.h"
#include "starcloud/model/NodeProxy.h"
#include "station/model/AdvancedBuildingVO.h"
#include "station/model/BuildingService.h"
#include "ui/helpers/TRadarChart.h"
#include "ui/list/SimpleVList.h"
#include "ui/sound/SoundManager.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"
#include "ui/view/PartHelpers.h"
#include "ui/widgets/TProgressBar.h"

#include <tuple>

namespace zen {
namespace {

using view_parts::Part;
using view_parts::SetText;
using view_parts::Show;

constexpr int kClasses = 6;
// Places come in groups of three: currentBoats turns places 0 to 17 into groups 1 to 6.
constexpr int kFormationPlaces = 18;
// Up to 10 ships are drawn in m_Formation2, and 11 or more in m_Formation1.
constexpr int kSmallFormation = 10;
constexpr int kFleetNames = 1000;
// The fleet status for which a recall asks the player to confirm first.
constexpr int kFighting = 4;

// Both Home and its army_info are dereferenced without a check, so the login data must be loaded
// before this panel is used.
DBArmyDesc& Store() { return *LoginService::GetInstance()->Home()->army_info; }

Ptr<ShipDesignVO> DesignOf(int nInstID) { return ShipDesignService::GetInstance()->GetDesignVOByInstID(nInstID); }

// Gives 0 for a design without planning info, so the sort of the rows still has a key for it.
int StartShipOf(int nInstID) {
    const auto plan = ShipDesignService::GetInstance()->GetPlanningInfoByInstID(nInstID);
    return plan ? plan->start_ship_id : 0;
}

// The stack needs at least one ship that is not waiting for repair: 5 ships with a full_soldier of
// 0 do not count. The number is tested first, so the design is looked up just for stacks that
// pass, and that design must exist.
bool HealthyWarship(const ArmyDesc& stack) {
    return stack.full_soldier >= 1 && !DesignOf(stack.soldier_type)->isCivilShip();
}

int64_t LeadOf(const List<Ptr<ArmyDesc>>& stacks) {
    return FleetManageService::getThisArmyDescCostLeadHowManyByArmyDescList(stacks);
}

} // namespace

// The template binds by these strings, so a renamed member must keep its string here or have the
// template changed with it.
void FleetPanel::Describe(Type<FleetPanel>& type) {
    type.Field("LeaderShipHelpRedColor", &FleetPanel::LeaderShipHelpRedColor)
        .Field("LeaderShipHelpYellowColor", &FleetPanel::LeaderShipHelpYellowColor)
        .Field("LeaderShipHelpWhiteColor", &FleetPanel::LeaderShipHelpWhiteColor)
        .Field("LeaderShipHelpObj", &FleetPanel::LeaderShipHelpObj)
        .Field("LeaderShipHelpRedObj", &FleetPanel::LeaderShipHelpRedObj)
        .Field("LeaderShipHelpIcon", &FleetPanel::LeaderShipHelpIcon)
        .Field("LeaderShipHelpZhanLiIcon", &FleetPanel::LeaderShipHelpZhanLiIcon)
        .Field("ZhanLiChangeText", &FleetPanel::ZhanLiChangeText)
        .Field("ZhanLiChangeTextObj_1", &FleetPanel::ZhanLiChangeTextObj_1)
        .Field("ZhanLiChangeTextObj_2", &FleetPanel::ZhanLiChangeTextObj_2)
        .Field("ZhanLiBGRT_O_1", &FleetPanel::ZhanLiBGRT_O_1)
        .Field("ZhanLiBGRT_O_2", &FleetPanel::ZhanLiBGRT_O_2)
        .Field("ZhanLiBGRT_T_1", &FleetPanel::ZhanLiBGRT_T_1)
        .Field("ZhanLiBGRT_T_2", &FleetPanel::ZhanLiBGRT_T_2)
        .Field("m_PowerText", &FleetPanel::m_PowerText)
        .Field("m_PowerFlash", &FleetPanel::m_PowerFlash)
        .Field("m_LeadText", &FleetPanel::m_LeadText)
        .Field("m_LeadFlash", &FleetPanel::m_LeadFlash)
        .Field("m_EmptyNote", &FleetPanel::m_EmptyNote)
        .Field("m_OverViewPressBG", &FleetPanel::m_OverViewPressBG)
        .Field("m_HeroCard", &FleetPanel::m_HeroCard)
        .Field("m_HeroEffect", &FleetPanel::m_HeroEffect)
        .Field("m_ShipNumPanel", &FleetPanel::m_ShipNumPanel)
        .Field("m_MineUpkeepText", &FleetPanel::m_MineUpkeepText)
        .Field("m_PowerUpkeepText", &FleetPanel::m_PowerUpkeepText)
        .Field("m_HPLabel", &FleetPanel::m_HPLabel)
        .Field("m_HPText", &FleetPanel::m_HPText)
        .Field("m_HPBar", &FleetPanel::m_HPBar)
        .Field("m_ShieldBar", &FleetPanel::m_ShieldBar)
        .Field("m_Formation1", &FleetPanel::m_Formation1)
        .Field("m_Formation2", &FleetPanel::m_Formation2)
        .Field("m_OutHomePanel", &FleetPanel::m_OutHomePanel)
        .Field("m_BackButton", &FleetPanel::m_BackButton)
        .Field("m_RepairMask", &FleetPanel::m_RepairMask)
        .Field("descHaveText", &FleetPanel::descHaveText)
        .Field("descLeftText", &FleetPanel::descLeftText)
        .Field("wnumText", &FleetPanel::wnumText)
        .Field("m_WoundedLabel", &FleetPanel::m_WoundedLabel)
        .Field("m_WoundedButton", &FleetPanel::m_WoundedButton)
        .Field("m_DesignName", &FleetPanel::m_DesignName)
        .Field("m_Figures", &FleetPanel::m_Figures)
        .Field("radarDesc", &FleetPanel::radarDesc)
        .Field("ShipUpKeepText_1", &FleetPanel::ShipUpKeepText_1)
        .Field("ShipUpKeepText_2", &FleetPanel::ShipUpKeepText_2)
        .Field("ShipLeadCostText", &FleetPanel::ShipLeadCostText)
        .Handler("OnChangeNameBtnClick", &FleetPanel::OnChangeNameBtnClick)
        .Handler("OnRemoveFleetBtnClick", &FleetPanel::OnRemoveFleetBtnClick)
        .Handler("OnChangeHeroBtnClick", &FleetPanel::OnChangeHeroBtnClick)
        .Handler("OnShowHeroSkillBtnClick", &FleetPanel::OnShowHeroSkillBtnClick)
        .Handler("OnOverViewBtnClick", &FleetPanel::OnOverViewBtnClick)
        .Handler("OnBackBtnClick", &FleetPanel::OnBackBtnClick)
        .Handler("OnGoToFleetBtnClick", &FleetPanel::OnGoToFleetBtnClick)
        .Handler("chooseNumSliderChange", &FleetPanel::chooseNumSliderChange)
        .Handler("ChooseNumSliderBeginDrag", &FleetPanel::ChooseNumSliderBeginDrag)
        .Handler("ChooseNumSliderDraging", &FleetPanel::ChooseNumSliderDraging)
        .Handler("ChooseNumSliderEndDrag", &FleetPanel::ChooseNumSliderEndDrag)
        .Handler("chooseNumSliderChangeEnd", &FleetPanel::chooseNumSliderChangeEnd)
        .Handler("OnHurtBackBtnClick", &FleetPanel::OnHurtBackBtnClick)
        .Handler("OnLeaderShipHelpBtnClick", &FleetPanel::OnLeaderShipHelpBtnClick);
}

// Waking and the elements.

void FleetPanel::OnCreate() {
    g_Instance = this;
    // These parts are found before the listeners below are added, so a notice cannot reach a
    // handler while they are still unset.
    FindControls();
    SetText(m_HPLabel, LM::GetText("com@HP") + "\n(" + LM::GetText("com@Shield") + ")");
    const auto fleets = FleetManageService::GetInstance();
    fleets->Listen(FleetManageService::ADD_NEW_FLEET, {this, &FleetPanel::rspNewFleet});
    fleets->Listen(FleetManageService::EDIT_FLEET, {this, &FleetPanel::rspFleetChange});
    fleets->Listen(FleetManageService::DEL_FLEET, {this, &FleetPanel::rspFleetDelete});
    fleets->Listen(FleetManageService::ON_FLEET_HURT_BACK, {this, &FleetPanel::rspHurtBack});
    ArmyService::GetInstance()->Listen(ArmyService::ON_MY_OUT_ARMY_CHANGE, {this, &FleetPanel::outArmyChange});
    DrawCardService::GetInstance()->Listen(DrawCardService::ADD_HERO_EXP, {this, &FleetPanel::rspAddHeroExp});
    const auto session = MotherPortSession::GetInstance();
    session->Listen(MotherPortSession::FLEET_MANAGE_CHANGE, {this, &FleetPanel::fleetNameChange});
    session->Listen(MotherPortSession::SEND_HERO_TO_FLEET, {this, &FleetPanel::sendHeroSuccess});
    session->Listen(MotherPortSession::FMD_CLICK_OVER_VIEW, {this, &FleetPanel::OnOverViewClick});
    GalaxyService::GetInstance()->Listen(GalaxyService::ON_ARMY_BACK_FAIL,
                                         {this, [this](int, uint32_t transaction) {
                                              // Zero means that no recall is pending. A failure
                                              // that belongs to another transaction leaves the
                                              // mark alone; the matching one clears both values,
                                              // so ShowRecall can offer the button again for the
                                              // fleet.
                                              if (m_RecallTransaction == 0 || transaction != m_RecallTransaction)
                                                  return;
                                              m_RecalledInst = 0;
                                              m_RecallTransaction = 0;
                                              ShowRecall();
                                          }});
    ProgressService::GetInstance()->Listen(ProgressService::ON_PROGRESS_UPDATE, {this, [this] { rspRepairShip(); }});
}

// Other code finds these parts by the same paths, so they stay written here and a renamed one fails this panel's
// tests, naming the panel and the path: the first fleet lesson points at the ship list, the overview, the empty captain
// slot, the design panel and its number slider; the repair lesson at the overview button's background; the journeys
// read the name and tap the remove button and the slider. The template binds the rest.
void FleetPanel::FindControls() {
    using Parts = TExtensionMethods;
    m_NameText = Parts::GetTUI<TText>(this, "Panel/FleetNamePanel/Text");
    m_RemoveButton = Parts::GetTransform(this, "Panel/FleetNamePanel/RemoveButton");
    m_ShipList = Parts::GetTUI<SimpleVList>(this, "Panel/ShipListPanel/mask/list");
    m_OverViewBG = Parts::GetTransform(this, "Panel/ShipListPanel/Button/bg");
    m_OverViewPanel = Parts::GetTransform(this, "Panel/OverViewPanel");
    m_NoHero = Parts::GetTransform(this, "Panel/OverViewPanel/HeroShipNumPanel/HeroPanel/noPanel");
    m_ArmyDescPanel = Parts::GetTransform(this, "Panel/ArmyDescPanel");
    chooseNumSlider = Parts::GetTUI<Slider>(this, "Panel/ArmyDescPanel/NumPanel/Panel/Slider");
}

// Gives null when the panel does not sit under a dock screen, so callers test the result before
// they use it.
Ref<FleetManageInDockView> FleetPanel::Screen() const {
    return GetNode()->GetComponentInParent<FleetManageInDockView>();
}

// The result is 0 both without a fleet and for a fleet that has no show_info, which is why
// disbanding and the remove button require a positive id.
int FleetPanel::ShownInst() const { return _armyInfo && _armyInfo->show_info ? _armyInfo->show_info->inst_id : 0; }

// Searches the stored fleets and not the shown one, so an empty result tells the caller that the
// fleet is gone from the store even if the panel still holds it.
Ptr<ArmyInfo> FleetPanel::OwnFleet(int inst) const {
    return Store().out_army_list.Find(
        [inst](const Ptr<ArmyInfo>& fleet) { return fleet->show_info && fleet->show_info->inst_id == inst; });
}

// The fleet and its captain.

void FleetPanel::OnSetData(const Ptr<ArmyInfo>& ai) {
    // This goes first because ShownInst, ShowRecall and rspRepairShip read the fleet that it
    // stores.
    SetarmyInfo(ai);
    if (!ai) {
        _clickedBottomFleetArmyVO = nullptr;
        Show(m_OutHomePanel, false);
    } else {
        const bool away = ai->show_info && ai->show_info->status != FleetManageService::kAtHome;
        Show(m_OutHomePanel, away);
        // Home again, the fleet may be recalled on its next trip.
        if (!away && ShownInst() == m_RecalledInst) m_RecalledInst = 0;
    }
    ShowRecall();
    rspRepairShip();
    // The overview is opened for each fleet that is set. The argument 0 leaves the chosen row in
    // place, where 1 would drop it.
    OnOverViewBtnClick(0);
}

void FleetPanel::SetarmyInfo(const Ptr<ArmyInfo>& value) {
    // Compares the new fleet with the one still stored, so it has to run before _armyInfo is
    // replaced. A refresh of the same fleet keeps the help open; another fleet, or a draft on
    // either side, hides it.
    if (!value || !_armyInfo || ShownInst() != (value->show_info ? value->show_info->inst_id : 0)) HideLeaderShipHelp();
    SetText(m_PowerText, value && value->show_info ? ShipFigures::N0(double(value->show_info->power)) : "0");
    _armyInfo = value;
    MotherPortSession::GetInstance()->SetBeingEditFleetArmyInfo(value);
    Ptr<HeroInfo> record;
    if (value && value->hero_inst_id > 0) {
        record = LoginService::GetInstance()->Home()->hero_info->hero_list.FindBy(&HeroInfo::hero_inst_id,
                                                                                  value->hero_inst_id);
        // A captain missing from the records is logged; the panel still shows this fleet, without a captain.
        if (!record)
            Log::Error("FleetPanel - fleet {} has captain {}, who is not among the heroes", ShownInst(),
                       value->hero_inst_id);
    }
    _heroInfo = record;
    // This runs without a captain too, with the zero hero, because SetheroVO is also the step that
    // redraws the rows and totals of the fleet.
    SetheroVO(record ? New<HeroVO>(record, false) : DrawCardProxy::GetInstance()->getHeroVOZero());
}

// Until a captain has been set this gives a new default HeroVO, so callers read the id, limits and
// skills without a null check.
Ptr<HeroVO> FleetPanel::heroVO() const { return _heroVO ? _heroVO : New<HeroVO>(); }

void FleetPanel::SetheroVO(const Ptr<HeroVO>& value) {
    // The effect is for a captain replaced on the fleet already shown. Moving from fleet 3 to
    // fleet 5, refreshing the same captain or emptying the slot draws the card directly. The test
    // needs the old captain, so it stands before _heroVO is replaced.
    const bool effect = _armyInfo && OldHeroFleetInstID == ShownInst() && value->instID >= 1 &&
                        (!_heroVO || _heroVO->instID != value->instID);
    _heroVO = value;
    // setShowData adds the cost of the fleet to this field, so it must start from zero here.
    // Without the reset a fleet costing 40 would read 40 at first and 80 after the next refresh.
    m_leadCurrent = 0;
    setShowData();
    if (effect) {
        ShowChangeHeroEffT(value);
    } else {
        SetHeroData();
    }
    // Set last, since the test above needs the previous fleet. A draft leaves -2, so the first
    // fleet with a positive id after it shows its captain without the effect.
    OldHeroFleetInstID = _armyInfo ? ShownInst() : -2;
}

void FleetPanel::ShowLeadership(int64_t used) {
    const auto hero = heroVO();
    const int64_t limit = hero->fleetLimit();
    const int64_t buff = hero->fleetLimitWithBuffIncrement();
    // With 40 used, a limit of 100 and a buff of 20 the text is 40/120(20); without a buff it is
    // 40/100.
    SetText(m_LeadText,
            buff < 1 ? fmt::format("{}/{}", used, limit) : fmt::format("{}/{}({})", used, limit + buff, buff));
}

void FleetPanel::setShowData() {
    m_ShipList->SetDataProvider(Ptr<List<Value>>());
    Show(m_RemoveButton, ShownInst() > 0);
    List<Ptr<FleetArmyVO>> rows;
    if (_armyInfo) {
        m_leadCurrent += static_cast<int>(LeadOf(_armyInfo->army_desc));
        ShowLeadership(m_leadCurrent);
        SetText(m_NameText, _armyInfo->show_info ? _armyInfo->show_info->fleet_name : std::string());
        rows = getFleetArmyVOList(nullptr);
        const auto& skills = heroVO()->_skillVOList;
        int64_t hull = 0;
        int64_t left = 0;
        int64_t mine = 0;
        int64_t power = 0;
        for (const Ptr<ArmyDesc>& stack : _armyInfo->army_desc) {
            const auto design = DesignOf(stack->soldier_type);
            // The full hull depends on the captain's skills, so a new captain can move the bar
            // although total_hp stays the same. Ten ships of 100 hull each with 750 left fill the
            // bar to 0.75.
            hull += design->GetGainHP(skills) * stack->soldier_num;
            left += static_cast<int64_t>(stack->total_hp);
            mine += design->GainMineUpkeep() * stack->soldier_num;
            power += design->GainPowerUpkeep() * stack->soldier_num;
        }
        SetText(m_MineUpkeepText, ShipFigures::N0(double(mine)));
        SetText(m_PowerUpkeepText, ShipFigures::N0(double(power)));
        // A fleet without ships has a hull sum of 0, and the test keeps that out of the division.
        m_HPBar->SetValue(hull > 0 ? static_cast<float>(double(left) / double(hull)) : 0.f);
        // The bar is drawn full for a fleet whatever its shield is; the amount itself appears in
        // the text below.
        m_ShieldBar->SetValue(1);
        const uint64_t shield = _armyInfo->show_info ? _armyInfo->show_info->total_shiled : 0;
        SetText(m_HPText, ShipFigures::N0(double(left)) + "\n(" + ShipFigures::N0(double(shield)) + ")");
    } else {
        ShowLeadership(0);
        // A name typed for the draft wins over the numbered one. The number wraps at a thousand,
        // so an army_inst of 41 suggests fleet 42 and 999 suggests fleet 0.
        SetText(m_NameText, m_NewFleetName.empty() ? fmt::format("fleet {}", (Store().army_inst + 1) % kFleetNames)
                                                   : m_NewFleetName);
        // A draft has no ships of its own, so each row pairs an empty fleet side with a docked
        // stack. These rows keep the order of the store, unlike the sorted ones from
        // getFleetArmyVOList.
        for (const Ptr<ArmyDesc>& stack : Store().army) {
            if (HealthyWarship(*stack)) rows.Add(New<FleetArmyVO>(New<ArmyDesc>(), stack));
        }
        SetText(m_MineUpkeepText, "0");
        SetText(m_PowerUpkeepText, "0");
        m_HPBar->SetValue(0);
        m_ShieldBar->SetValue(0);
        SetText(m_HPText, "0 \n(0)");
    }
    m_ShipList->SetDataProvider(rows);
    Show(m_EmptyNote, rows.Empty());
    // The move comes after the list and the empty note have read the rows, because it leaves the
    // local list without dependable contents.
    m_ShownRows = std::move(rows);
}

List<Ptr<FleetArmyVO>> FleetPanel::getFleetArmyVOList(const Ptr<ArmyInfo>& ai) const {
    // The shown fleet takes precedence, and the argument counts just while a draft is shown.
    // Stacks of the fleet and healthy docked warships are then joined by design: a fleet with
    // designs 7 and 8 and a dock with 8 and 9 give three rows, where 8 has both sides filled.
    const Ptr<ArmyInfo> source = _armyInfo ? _armyInfo : ai;
    List<Ptr<FleetArmyVO>> rows;
    if (source) {
        for (const Ptr<ArmyDesc>& stack : source->army_desc) rows.Add(New<FleetArmyVO>(stack, New<ArmyDesc>()));
    }
    for (const Ptr<ArmyDesc>& docked : Store().army) {
        if (!HealthyWarship(*docked)) continue;
        const auto paired =
            rows.Find([&](const Ptr<FleetArmyVO>& row) { return row->soldier_type() == docked->soldier_type; });
        if (paired) {
            // A row is replaced and not altered, and its successor goes to the end. That disturbs
            // the order, so the sort has to follow this loop.
            rows.Remove(paired);
            rows.Add(New<FleetArmyVO>(paired->fleetedArmyDesc, docked));
        } else {
            rows.Add(New<FleetArmyVO>(New<ArmyDesc>(), docked));
        }
    }
    SortFleetArmy(rows);
    return rows;
}

void FleetPanel::SortFleetArmy(List<Ptr<FleetArmyVO>>& rows) {
    // Ships of the fleet before those only in the dock, then by start ship, then by the fleet's own design.
    const auto key = [](const FleetArmyVO& row) {
        // False sorts before true, which puts rows with ships in the fleet first. Rows from the
        // dock alone share the type of a fresh ArmyDesc in the last part, so two of them with the
        // same start ship compare as equal.
        return std::tuple(row.fleetedArmyDesc->soldier_num == 0, StartShipOf(row.soldier_type()),
                          row.fleetedArmyDesc->soldier_type);
    };
    rows.Sort([&](const Ptr<FleetArmyVO>& a, const Ptr<FleetArmyVO>& b) { return key(*a) < key(*b); });
}

// Each call builds and sorts the whole list again, so the row reflects the current stacks. The
// result is empty when the design is neither in the fleet nor docked with a healthy ship.
Ptr<FleetArmyVO> FleetPanel::GetFleetArmyVOBySoldierType(int soldierType, const Ptr<ArmyInfo>& ai) const {
    return getFleetArmyVOList(ai).Find(
        [soldierType](const Ptr<FleetArmyVO>& row) { return row->soldier_type() == soldierType; });
}

bool FleetPanel::IsRepair() const {
    if (!_armyInfo || !_armyInfo->show_info || _armyInfo->show_info->status != FleetManageService::kAtHome)
        return false;
    // One stack with damaged ships is enough: 10 ships with a full_soldier of 7 leave 3 to repair.
    // A fleet away from home has already been answered with false above.
    return _armyInfo->army_desc.Any(
        [](const Ptr<ArmyDesc>& stack) { return stack->soldier_num - stack->full_soldier > 0; });
}

// The overview.

void FleetPanel::OnOverViewBtnClick(int force) {
    const auto screen = Screen();
    if (screen) {
        // For a draft the repair panel gets the id 0 and a false last argument, so it is told that
        // there is no fleet behind the number.
        screen->SetRepairPanelData(false, ShownInst(), bool(_armyInfo));
        screen->ShowOrHideMaskBG(true);
    }
    SetMiniFleet();
    if (const auto viewer = ShipModelCamera::GetInstance()) viewer->destroyAllMod();
    const List<int> boats = currentBoats();
    if (boats.Empty()) {
        destroyAllLittleShip();
    } else {
        loadLittleShip(boats);
    }
    MotherPortSession::GetInstance()->SetFMDIsOverView(true);
    Show(m_OverViewPanel, true);
    Show(m_ArmyDescPanel, false);
    // A forced return forgets the chosen row. Otherwise the row is kept, so that a later reply can
    // still rebuild it through RebuildChosen.
    if (force == 1) _clickedBottomFleetArmyVO = nullptr;
}

void FleetPanel::SetMiniFleet() {
    std::array<int, kClasses + 1> counts{};
    if (_armyInfo) {
        for (const Ptr<ArmyDesc>& stack : _armyInfo->army_desc) {
            const auto design = DesignOf(stack->soldier_type);
            // The array has a spare slot 0 so that types 1 to 6 index it directly. The range is
            // checked before the write, so another type is left uncounted and cannot reach outside
            // the array.
            if (!design->isCivilShip() && design->type >= 1 && design->type <= kClasses)
                counts[design->type] += stack->soldier_num;
        }
    }
    for (int t = 1; t <= kClasses; ++t) {
        const Ref<Node> row = m_ShipNumPanel->Find(fmt::format("Panel_{}", t));
        if (!row) continue;
        SetText(Part<TText>(row, "valueText"), ShipFigures::N0(counts[t]));
        // An open class shows its name and number, and a closed one shows the second pair of texts
        // in the same row. Exactly one pair is visible for each row found.
        const bool open = NeedShowShipNum(t, counts[t]);
        Show(row->Find("Text"), open);
        Show(row->Find("valueText"), open);
        Show(row->Find("Text (1)"), !open);
        Show(row->Find("valueText (1)"), !open);
    }
}

bool FleetPanel::NeedShowShipNum(int t, int n) {
    // Type 1 is open from the start, and ships already in the fleet are shown even if the building
    // level would not open their type.
    if (t == 1 || n > 0) return true;
    const int centre = ParamConfProxy::GetInstance()->GetParam<int>("ship_design_center");
    const auto centres = BuildingService::GetInstance()->GetBuildingListByType(centre);
    // Once there is a design centre, the level of the first one decides alone: level 3 opens types
    // 1 to 3, and a docked ship of type 5 changes nothing. The dock is asked just when there is no
    // centre.
    if (!centres.Empty()) return centres[0]->BuildingBaseInfo->level >= t;
    return Store().army.Any([t](const Ptr<ArmyDesc>& stack) {
        return stack->soldier_num >= 1 && DesignOf(stack->soldier_type)->type == t;
    });
}

List<int> FleetPanel::currentBoats() const {
    List<int> ids;
    if (!_armyInfo || !_armyInfo->show_info) return ids;
    const ArmyShowInfo& show = *_armyInfo->show_info;
    // Each bit of army_show marks a taken place, and four bytes of army_model per place spell its
    // model number, highest bit first. Place 4 with the bytes 0, 1, 0, 1 gives n = 5 and group 4 /
    // 3 + 1 = 2, so the id is 502.
    for (int p = 0; p < kFormationPlaces; ++p) {
        if (((show.army_show >> p) & 1) == 0) continue;
        // A place whose model bytes did not come, or make no sense, or name a ship without a row, shows none.
        if (show.army_model.Count() < 4 * (p + 1)) continue;
        int n = 0;
        bool readable = true;
        for (int i = 0; i < 4 && readable; ++i) {
            const uint8_t bit = show.army_model[4 * p + i];
            // A byte above 1 ends the loop and marks the place as unreadable, so the half-built
            // number is thrown away below.
            readable = bit <= 1;
            n = n * 2 + bit;
        }
        const int id = n * 100 + (p / 3 + 1);
        if (!readable || !BoatModeProxy::GetInstance()->FindDataVO(id)) continue;
        ids.Add(id);
    }
    return ids;
}

void FleetPanel::destroyAllLittleShip() {
    for (const Ref<Node>& formation : {m_Formation1, m_Formation2}) {
        if (!formation) continue;
        // The places are hidden and not destroyed, because loadLittleShip finds the same nodes by
        // name and makes them active again.
        for (const Ref<Node> place : formation->Children()) place->SetActive(false);
    }
}

void FleetPanel::loadLittleShip(const List<int>& ids) {
    destroyAllLittleShip();
    // Either formation may be missing from the template. The other one is hidden at the end, so
    // the two are not seen together.
    const Ref<Node> used = ids.Count() > kSmallFormation ? m_Formation1 : m_Formation2;
    const Ref<Node> other = used == m_Formation1 ? m_Formation2 : m_Formation1;
    // Ships fill the places in list order, so gaps in the formation close up: ships from places 0
    // and 5 go to pos_1 and pos_2. One without a design or a node is passed over, and its place
    // stays hidden.
    for (int i = 0; i < ids.Count(); ++i) {
        const Ref<Node> place = used ? used->Find(fmt::format("pos_{}", i + 1)) : Ref<Node>();
        const auto ship = ShipDesignProxy::GetInstance()->GetDesignInitialShipVOByID(ids[i]);
        if (!place || !ship) continue;
        TResources::LoadSprite(place->Find("Icon")->GetComponent<Image>(), ship->IconStr(), "png");
        place->SetActive(true);
    }
    Show(used, true);
    Show(other, false);
}

void FleetPanel::OnOverViewClick(bool pressed) {
    // The two backgrounds swap places with the press that the session reports, so one of them is
    // visible at a time.
    Show(m_OverViewBG, !pressed);
    Show(m_OverViewPressBG, pressed);
}

// The captain card.

void FleetPanel::SetHeroData() {
    const auto hero = heroVO();
    // An id of 0 or less means an empty slot. Leaving here keeps the code below from loading
    // pictures for a captain who does not exist.
    if (hero->instID <= 0) {
        Show(m_HeroCard, false);
        Show(m_NoHero, true);
        return;
    }
    TResources::LoadSprite(m_HeroCard->Find("heroMASK/heroRankIcon")->GetComponent<Image>(), hero->BGIconStr(), "png");
    TResources::LoadSprite(m_HeroCard->Find("heroMASK/Icon")->GetComponent<Image>(), hero->iconPortraitForDrawCardStr(),
                           "png");
    TResources::LoadSprite(m_HeroCard->Find("heroBg (1)")->GetComponent<Image>(), hero->FMBoxIconStr(), "png");
    SetText(Part<TText>(m_HeroCard, "Text_1"), hero->nameStr());
    SetText(Part<TText>(m_HeroCard, "lvPanel/Text"), "");
    SetText(Part<TText>(m_HeroCard, "lvPanel/ValueText"), LM::GetText("com@LevelText", hero->level));
    SetText(Part<TText>(m_HeroCard, "lvPanel/MaxText"), std::to_string(hero->maxLevel()));
    const int need = hero->nextLevelNeedExp();
    // A captain at the top level gets a full bar without looking at the experience needed. Below
    // that, 30 of 120 gives 0.25, and a need of 0 gives an empty bar in place of a division by
    // zero.
    m_HeroCard->Find("ProgressBar")
        ->GetComponent<TProgressBar>()
        ->SetValue(hero->isMaxLevel() ? 1.f
                   : need > 0         ? float(hero->currentExp()) / float(need)
                                      : 0.f);
    const auto& skills = hero->_skillVOList;
    for (int i = 0; i < HeroVO::kSkillPlaces; ++i) {
        const Ref<Node> icon = m_HeroCard->Find(fmt::format("skillPanel/sk_{}", i + 1));
        if (!icon) continue;
        // The index is tested before the skill is read. A list shorter than kSkillPlaces shows
        // each skill it has, while in a full list an entry with an id of 0 or less marks an empty
        // place and is hidden.
        const bool shown = i < skills.Count() && (skills.Count() < HeroVO::kSkillPlaces || skills[i]->id > 0);
        icon->SetActive(shown);
        if (shown) TResources::LoadSprite(icon->GetComponent<Image>(), skills[i]->iconStr(), "png");
    }
    Show(m_HeroCard, true);
    Show(m_NoHero, false);
}

void FleetPanel::ShowChangeHeroEffT(const Ptr<HeroVO>& hero) {
    TResources::LoadSprite(m_HeroEffect->Find("Image/Image")->GetComponent<Image>(), hero->BGIconStr(), "png");
    TResources::LoadSprite(m_HeroEffect->Find("Image/Hero_Flash_01")->GetComponent<Image>(),
                           hero->iconPortraitForDrawCardStr(), "png");
    // Both pending calls are dropped first. Otherwise, after two quick changes, the hide call of
    // the first would cut the second effect short.
    CancelCall(&FleetPanel::showChangeHeroEff);
    CancelCall(&FleetPanel::CloseChangeHeroEff);
    CallLater(kEffectShow, &FleetPanel::showChangeHeroEff);
    // Until this call the card keeps its old contents. It must come later than the show call, or
    // the effect would open with nothing left to close it.
    CallLater(kEffectHide, &FleetPanel::CloseChangeHeroEff);
}

void FleetPanel::showChangeHeroEff() {
    Show(m_HeroEffect, true);
    Show(m_HeroCard, false);
}

void FleetPanel::CloseChangeHeroEff() {
    Show(m_HeroEffect, false);
    // Draws the captain who is set by now, who can differ from the one the effect was started for.
    SetHeroData();
}

void FleetPanel::OnChangeHeroBtnClick() {
    CP::Record(_heroInfo ? "FleetManageView/Panel/heroPanel/Panel/Panel/Button"
                         : "FleetManageView/Panel/heroPanel/Panel/noPanel");
    // Without heroes there is nobody to choose, so the player is offered the way to recruit one. A
    // choice made for the fleet comes back through SEND_HERO_TO_FLEET to sendHeroSuccess.
    if (!DrawCardService::GetInstance()->getOwnHeroVOList().Empty()) {
        MotherPortSession::GetInstance()->SetCRendisSend(true);
        const auto screen = Screen();
        DrawCardView::create()->initView(0, screen ? screen->GetNode() : Ref<Node>());
        return;
    }
    Alert::Show(LM::GetText("com@NoHeroNeedRecruit"), {this, [this](const Value&) { goToDrawCardView(); }}, nullptr, {},
                LM::GetText("com@GotoDrawCardView"));
}

void FleetPanel::goToDrawCardView() { DrawCardView::create()->initView(1, GetNode()); }

// A null hero is turned into a default HeroVO, so reqChangeHero can read an id from it in either
// case.
void FleetPanel::sendHeroSuccess(const Ptr<HeroVO>& hero) { reqChangeHero(hero ? hero : New<HeroVO>()); }

void FleetPanel::reqChangeHero(const Ptr<HeroVO>& hero) {
    // A draft keeps its captain on the panel and sends nothing. For an existing fleet the request
    // repeats the same ships and id with the new captain, and the card waits for the reply.
    if (!_armyInfo) {
        SetheroVO(hero);
        return;
    }
    Send(_armyInfo->army_desc, ShownInst(), hero->instID);
}

void FleetPanel::OnShowHeroSkillBtnClick() {
    CP::Record("FleetPanel/OverViewPanel/HeroShipNumPanel/HeroPanel/Panel/skillPanel");
    if (heroVO()->instID > 0) HeroSkillAlert::create()->InitView(heroVO()->_skillVOList);
}

void FleetPanel::rspAddHeroExp(const Ptr<CmdRspAddHeroExp>& reply) {
    // Experience for a hero other than this captain is ignored. The last test also stops a reply
    // with the id 0 from matching an empty slot.
    if (!reply || !reply->hero_info || reply->hero_info->hero_inst_id != heroVO()->instID || heroVO()->instID <= 0)
        return;
    // The captain is read again from the service to get the new level and experience. The id is
    // unchanged, so SetheroVO redraws the card without the effect.
    if (const auto hero = DrawCardService::GetInstance()->getOwnHeroVOByInstID(reply->hero_info->hero_inst_id))
        SetheroVO(hero);
}

// The name.

void FleetPanel::OnChangeNameBtnClick() {
    CP::Record("FleetManageView/Panel/namePanel");
    // The box opens with the name on screen. A confirmed one returns by way of the session to
    // fleetNameChange.
    FleetNameAlert::Create()->initView(m_NameText ? m_NameText->Text() : std::string());
}

void FleetPanel::fleetNameChange(const std::string& name) {
    SetText(m_NameText, name);
    if (!_armyInfo) {
        // The draft's name is kept because setShowData writes the label again at each redraw and
        // would otherwise bring back the numbered default.
        m_NewFleetName = name;
        return;
    }
    // Ships and captain are repeated as they are. A negative captain id goes out as 0.
    Send(_armyInfo->army_desc, ShownInst(), std::max(0, heroVO()->instID));
}

// Disbanding, recall and going to the fleet.

void FleetPanel::OnRemoveFleetBtnClick() {
    if (ShownInst() <= 0) return;
    CP::Record("FleetManageView/Panel/TotalDescPanel/RemoveBtn");
    // Nothing changes on the panel yet; the switch to a new fleet waits for DEL_FLEET, which
    // rspFleetDelete answers.
    FleetManageService::GetInstance()->ReqDelFleet(ShownInst());
}

void FleetPanel::OnBackBtnClick() {
    if (!_armyInfo || !_armyInfo->show_info) return;
    const ArmyShowInfo& show = *_armyInfo->show_info;
    const auto cloud = NodeProxy::getProxyByK(NodeProxy::K());
    const Callback<Value> ok{this, [this](const Value&) { okBack(); }};
    // The node is tested before the status, so a fleet that is fighting in a PvP node gets the PvP
    // question and not both. Any other fleet is recalled without asking.
    if (show.target && cloud && cloud->isPvPNode(show.target->s)) {
        Alert::Show(LM::GetText("com@ComfirmBackFromPVPMap"), ok, nullptr);
    } else if (show.status == kFighting) {
        Alert::Show(LM::GetText("com@confirmBack"), ok, nullptr);
    } else {
        comfirmToReqBack();
    }
}

void FleetPanel::okBack() { comfirmToReqBack(); }

void FleetPanel::comfirmToReqBack() {
    // The fleet is checked again because the player may answer the question after the panel has
    // moved on to a draft.
    if (!_armyInfo || !_armyInfo->show_info) return;
    const ArmyShowInfo& show = *_armyInfo->show_info;
    const int home = LoginService::GetInstance()->UserPosition()->s;
    // A fleet without a from position is recalled with an empty route.
    const List<int> route = show.from ? FindPath().getIntPath(NodeProxy::K(), show.from->s, home) : List<int>{};
    if (AnalyticsManager::HasInstance())
        AnalyticsManager::GetInstance()->CustomEvent("fleet_back", show.army_show != 0);
    const uint32_t transaction = GalaxyService::GetInstance()->reqArmyBack(show.inst_id, route);
    // With a transaction of 0 nothing is marked, so the button stays on offer. Otherwise the fleet
    // id hides the button until the fleet is home, and the transaction number lets
    // ON_ARMY_BACK_FAIL find this recall and undo the mark.
    if (transaction == 0) return;
    m_RecalledInst = show.inst_id;
    m_RecallTransaction = transaction;
    ShowRecall();
    if (!SoundManager::HasInstance()) return;
    if (ShipDesignService::judgmentIsCivilShipByArmyShowInfo(_armyInfo->show_info)) {
        SoundManager::GetInstance()->PlayChooseShipSound();
    } else {
        SoundManager::GetInstance()->PlayChooseFleetSound();
    }
}

void FleetPanel::ShowRecall() {
    // The button needs a fleet that is away and whose recall is not already under way, which
    // prevents a second request for the same trip.
    const bool offered = _armyInfo && _armyInfo->show_info &&
                         _armyInfo->show_info->status != FleetManageService::kAtHome && ShownInst() != m_RecalledInst;
    m_BackButton->SetActive(offered);
    if (const auto button = m_BackButton->GetComponent<Control>()) button->SetInteractable(offered);
}

void FleetPanel::OnGoToFleetBtnClick() {
    New<DestroyAllPopupViewsCommand>()->Excute();
    if (_armyInfo && _armyInfo->show_info) HandleMoveToPosCommand().Excute(_armyInfo->show_info->target);
}

// Replies and notices.

void FleetPanel::RebuildChosen(const Ptr<ArmyInfo>& fleet) {
    if (!_clickedBottomFleetArmyVO) return;
    // The player's choice is kept across a reply by looking up its design again. If the fleet no
    // longer has that design, the old row is left alone and the caller decides what to show.
    const int design = _clickedBottomFleetArmyVO->soldier_type();
    if (!fleet->army_desc.FindBy(&ArmyDesc::soldier_type, design)) return;
    SetclickedBottomFleetArmyVO(GetFleetArmyVOBySoldierType(design, fleet));
}

void FleetPanel::rspFleetChange(const Ptr<CmdRspCreateFleet>& reply) {
    if (!reply) return;
    // A reply may give the fleet another id: an inst_id of 12 with a new_inst_id of 15 means fleet
    // 15, while a new_inst_id of 0 leaves it at 12.
    const int id = reply->new_inst_id >= 1 ? reply->new_inst_id : reply->inst_id;
    const auto fleet = OwnFleet(id);
    if (!fleet) return;
    RebuildChosen(fleet);
    const auto screen = Screen();
    if (!screen) return;
    if (screen->ManageFleetInst() == FleetManageInDockView::kNewFleet) {
        screen->ChangeView(id);
    } else if (screen->ManageFleetInst() == reply->inst_id) {
        SetarmyInfo(fleet);
        screen->SetManageFleetInst(id);
    }
}

void FleetPanel::rspNewFleet(int fleet) {
    // The row is built afresh because ships have moved from the dock to the new fleet. It can come
    // back empty if no healthy ship of that design is left to list.
    if (_clickedBottomFleetArmyVO)
        _clickedBottomFleetArmyVO = GetFleetArmyVOBySoldierType(_clickedBottomFleetArmyVO->soldier_type(), nullptr);
    const auto screen = Screen();
    if (screen && screen->ManageFleetInst() == FleetManageInDockView::kNewFleet) {
        // Cleared once the draft has become a fleet, so that the next draft starts from the
        // numbered name.
        m_NewFleetName.clear();
        screen->ChangeView(fleet);
    }
}

void FleetPanel::rspFleetDelete() {
    // The chosen row goes before the view changes, since its fleet side belongs to the fleet that
    // was disbanded.
    _clickedBottomFleetArmyVO = nullptr;
    if (const auto screen = Screen()) screen->ChangeView(FleetManageInDockView::kNewFleet);
}

void FleetPanel::rspHurtBack(const Ptr<CmdRspHurtBack>& reply) {
    if (!reply) return;
    const auto fleet = OwnFleet(reply->inst_id);
    if (!fleet) return;
    RebuildChosen(fleet);
    const auto screen = Screen();
    if (screen && screen->ManageFleetInst() == FleetManageInDockView::kNewFleet) {
        // A draft on screen gives way to the fleet named in the reply; the same fleet is redrawn
        // in place, and a different one is left as it is.
        screen->ChangeView(reply->inst_id);
    } else if (screen && screen->ManageFleetInst() == reply->inst_id) {
        SetarmyInfo(fleet);
    }
    if (!reply->army) return;
    const int design = reply->army->soldier_type;
    const auto docked = Store().army.FindBy(&ArmyDesc::soldier_type, design);
    // When the last ships of the design have left the fleet and the dock has no healthy one
    // either, there is nothing left to adjust. The overview then opens, and the 1 drops the chosen
    // row.
    if (!fleet->army_desc.FindBy(&ArmyDesc::soldier_type, design) && (!docked || docked->full_soldier == 0))
        OnOverViewBtnClick(1);
}

void FleetPanel::outArmyChange(const Ptr<ArmyInfo>& changed) {
    if (!_armyInfo || !changed || !changed->show_info || changed->show_info->inst_id != ShownInst()) return;
    // The notice covers both a change and an end, and the store tells them apart: a fleet still
    // listed is redrawn, and one that is gone leads to the view for a new fleet.
    if (OwnFleet(ShownInst())) {
        // Everything that shows the fleet's state follows, the away panel too.
        OnSetData(changed);
        return;
    }
    _clickedBottomFleetArmyVO = nullptr;
    if (const auto screen = Screen()) screen->ChangeView(FleetManageInDockView::kNewFleet);
}

void FleetPanel::rspRepairShip() {
    const auto& repair = Store().army_repair_info;
    // The mask needs a running repair that belongs to the shown fleet. The test for a fleet
    // matters because ShownInst gives 0 for a draft, which would match a repair_army_inst of 0.
    // OnSetData calls this too, since another fleet changes the answer without any progress
    // notice.
    const bool repairing = ProgressService::HasInstance() &&
                           ProgressService::GetInstance()->GetProgressInfo(ProgressType::RepairProgrss) && _armyInfo &&
                           repair && repair->repair_army_inst == ShownInst();
    Show(m_RepairMask, repairing);
}

} // namespace zen
