/*
 * Fills the side panel's dock: an entry for each fleet, a second list for lone civil ships that
 * are out, and the home port's strength with its repair button. The dock hands fleet and gathering
 * records to two lists, whose entries draw name, status, timer and buttons from them. After that
 * an entry keeps itself current: it listens for army and fleet changes, looks its record up again
 * by id, and recycles itself once nothing is found. The dock replaces a list's data when the set
 * of ids differs, so an ordinary change to a listed fleet does not rebuild the list. Disabling
 * empties both lists, and the next refresh fills them again.
 */
#include "hud/sidepanel/QuickHintShipPanel.h"

#include "core/LM.h"
#include "core/TExtensionMethods.h"
#include "core/TimeUtil.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "fleet/model/ArmyService.h"
#include "fleet/model/FleetManageService.h"
#include "fleet/views/FleetInfoView.h"
#include "fleet/views/FleetManageInDockView.h"
#include "login/LoginService.h"
#include "map/model/GalaxyService.h"
#include "map/route/FindPath.h"
#include "map/tables/GalaxyTables.h"
#include "platform/analytics/AnalyticsManager.h"
#include "rules/model/HandleProgressAccCommand.h"
#include "rules/model/ProgressService.h"
#include "rules/model/ProgressUpdateManager.h"
#include "ships/model/RepairShipSerivce.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignVO.h"
#include "ships/repair/RepairView.h"
#include "starcloud/model/NodeProxy.h"
#include "ui/list/SimpleVList.h"
#include "ui/sound/SoundManager.h"
#include "ui/view/Alert.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

using view_parts::Show;

// The values of ArmyShowInfo::status that this code tests. They are not the numbers DisplayStatus
// returns, though the ranges overlap: 8 here is kMovingFree, while a display 8 is a move within
// one galaxy.
enum RawStatus {
    kMarching = 1,
    kHalted = 2,
    kGathering = 3,
    kGarrisoned = 5,
    kHome = 6,
    kMovingFree = 8,
    kFrozen = 10
};
// Tested against show.type for a garrisoned fleet, where it selects status text 11 instead of 5.
constexpr int kReinforceType = 4;
/// A lone ship's record settles a moment after it changes; a newer change restarts the wait.
constexpr float kLoneShipLookUpDelay = 0.5f;

/// The galaxy's display name, or nothing when the star cloud of the position is not known.
std::string GalaxyName(const Ptr<Position>& position) {
    if (!position) return {};
    // The cloud comes from the position's own k, so a position outside the current cloud is named
    // as well.
    const auto cloud = NodeProxy::getProxyByK(position->k);
    const auto node = cloud ? cloud->getNodeAnyWay(position->s) : nullptr;
    return node ? node->sysNick() : std::string();
}

} // namespace

// m_ManageButton is absent from these bindings because OnCreate finds it by its node name.
void QuickHintFleetRender::Describe(Type<QuickHintFleetRender>& type) {
    type.Field("m_NameText", &QuickHintFleetRender::m_NameText)
        .Field("m_StatusText", &QuickHintFleetRender::m_StatusText)
        .Field("m_PosText", &QuickHintFleetRender::m_PosText)
        .Field("m_StrengthPanel", &QuickHintFleetRender::m_StrengthPanel)
        .Field("m_StrengthText", &QuickHintFleetRender::m_StrengthText)
        .Field("m_ProgressBar", &QuickHintFleetRender::m_ProgressBar)
        .Field("m_TimeText", &QuickHintFleetRender::m_TimeText)
        .Field("m_IdlePanel", &QuickHintFleetRender::m_IdlePanel)
        .Field("m_AccButton", &QuickHintFleetRender::m_AccButton)
        .Field("m_BtnBack", &QuickHintFleetRender::m_BtnBack)
        .Handler("OnButtonClick", &QuickHintFleetRender::OnButtonClick)
        .Handler("OnAccBtnClick", &QuickHintFleetRender::OnAccBtnClick)
        .Handler("OnManageBtnClick", &QuickHintFleetRender::OnManageBtnClick)
        .Handler("OnHomeBtnClick", &QuickHintFleetRender::OnHomeBtnClick);
}

// Turns a raw status into the number that ends the text key "ArmyShowInfo@Status". Halted gives 2
// without an end time and 10 with one, so frozen, whose raw value is 10, moves to 99. A march
// gives 8 within a galaxy and 9 between two. Gathering and home pass through as 3 and 6.
int QuickHintFleetRender::DisplayStatus(const ArmyShowInfo& show, bool sameGalaxy) {
    switch (show.status) {
    case kFrozen: return 99;
    case kGarrisoned: return show.type == kReinforceType ? 11 : kGarrisoned;
    case kHalted: return show.end_time != 0 ? 10 : kHalted;
    case kMarching:
    case kMovingFree: return sameGalaxy ? 8 : 9;
    default: return show.status;
    }
}

// Works out bar and text from the record alone. For ruins, getspeed is a duration: 900 of 3600
// seconds gives 0.25 with 2700 seconds left. For a mineral field it is an hourly amount: 1800
// seconds at 600 an hour gathers 300, which against a getnum of 1200 is also 0.25. The fraction
// can pass 1; Tick clamps it.
QuickHintFleetRender::Gathering QuickHintFleetRender::GatheringAt(const OutArmySourceInfo& record, int64_t elapsed) {
    // A start time slightly ahead of the server clock counts as just begun, not as negative
    // progress.
    elapsed = std::max<int64_t>(elapsed, 0);
    const auto row = SourceConfigProxy::GetInstance()->FindDataVO(record.param);
    if (row && row->isRuins) {
        const int64_t duration = record.getspeed;
        // A duration of zero counts as finished, which avoids a division by zero.
        return {duration > 0 ? static_cast<float>(elapsed) / static_cast<float>(duration) : 1,
                TimeUtil::GetTimeString(std::max<int64_t>(duration - elapsed, 0))};
    }
    // The speed of a mineral field is an amount an hour.
    const auto gathered = static_cast<int64_t>(static_cast<float>(elapsed * record.getspeed) / float(kSecondsPerHour));
    return {record.getnum > 0 ? static_cast<float>(gathered) / static_cast<float>(record.getnum) : 1,
            LM::GetSlashText(gathered, record.getnum)};
}

// Both conditions are needed: no fleet name and exactly one stack. A record without show_info
// counts as unnamed.
bool QuickHintFleetRender::IsLoneShip(const ArmyInfo& fleet) {
    return (!fleet.show_info || fleet.show_info->fleet_name.empty()) && fleet.army_desc.Count() == 1;
}

void QuickHintFleetRender::OnCreate() {
    // The repair lesson points at this button's first child, the mark of a fleet that needs repairs.
    m_ManageButton = TExtensionMethods::GetTransform(this, "Button_Manage");
}

void QuickHintFleetRender::OnEnable() {
    ArmyService::GetInstance()->Listen(ArmyService::ON_ARMY_CHANGE, {this, &QuickHintFleetRender::OnArmyChange});
    FleetManageService::GetInstance()->Listen(FleetManageService::FLEET_CHANGE,
                                              {this, &QuickHintFleetRender::OnFleetChange});
}

// Undoes OnEnable. Either service may be absent by now, so each is fetched with Existing and
// tested before the listener is removed.
void QuickHintFleetRender::OnDisable() {
    if (const auto army = ArmyService::Existing())
        army->RemoveEventListener(ArmyService::ON_ARMY_CHANGE, {this, &QuickHintFleetRender::OnArmyChange});
    if (const auto fleets = FleetManageService::Existing())
        fleets->RemoveEventListener(FleetManageService::FLEET_CHANGE, {this, &QuickHintFleetRender::OnFleetChange});
    // A delayed look-up still pending would otherwise run on a disabled entry, with its id already
    // reset to 0.
    CancelCall(&QuickHintFleetRender::LookUpFleet);
    m_Ticker.Cancel();
    // An id of 0 means the entry holds no fleet; both change handlers return at once on it.
    m_InstID = 0;
    m_ArmyInfo = {};
    m_ArmySourceInfo = {};
}

// Accepts either a gathering record or a plain fleet. m_ArmySourceInfo stays null for a plain
// fleet, and LookUpFleet and Tick later use that to tell the two apart.
void QuickHintFleetRender::OnSetData() {
    // The old ticker has to stop first, since ShowButtons starts a new one just for timed fleets
    // and the next fleet may have no timer.
    m_Ticker.Cancel();
    m_ArmySourceInfo = m_pData.As<OutArmySourceInfo>();
    m_ArmyInfo = m_ArmySourceInfo ? m_ArmySourceInfo->army_info : m_pData.As<zen::ArmyInfo>();
    if (!m_ArmyInfo || !m_ArmyInfo->show_info) return Recycle();
    const ArmyShowInfo& show = *m_ArmyInfo->show_info;
    m_InstID = show.inst_id;
    m_PosText->SetText(GalaxyName(show.target));
    const bool lone = IsLoneShip(*m_ArmyInfo);
    // A lone ship at home has no entry of its own; the dock counts it in the available number
    // instead.
    if (lone && show.status == kHome) return Recycle();
    m_NameText->SetText(lone ? LM::GetText("com@Engships") : show.fleet_name);
    Show(m_StrengthPanel, !lone);
    if (!lone) m_StrengthText->SetText(LM::GetFormat(show.power));
    ShowStatus(show);
    ShowButtons(show, lone);
}

// The record passed in serves to match the id and to tell a lone ship; the data shown is fetched
// again by LookUpFleet. Any waiting look-up is dropped first, so changes to a lone ship at 0 and
// 0.3 seconds lead to one look-up at 0.8.
void QuickHintFleetRender::OnArmyChange(const Ptr<ArmyInfo>& fleet) {
    if (m_InstID == 0 || !fleet || !fleet->show_info || fleet->show_info->inst_id != m_InstID) return;
    CancelCall(&QuickHintFleetRender::LookUpFleet);
    if (IsLoneShip(*fleet))
        CallLater(kLoneShipLookUpDelay, &QuickHintFleetRender::LookUpFleet);
    else
        LookUpFleet();
}

void QuickHintFleetRender::OnFleetChange(const Ptr<FleetChange>& change) {
    if (m_InstID == 0 || change->inst != m_InstID) return;
    // The entry must take over the id from Now() before the look-up, which searches by m_InstID.
    m_InstID = change->Now();
    LookUpFleet();
}

// Prefers the kind of record the entry already shows and falls back to the other. A gathering
// entry therefore keeps its source data while that record exists, and turns into a plain fleet
// entry when just the fleet is left.
void QuickHintFleetRender::LookUpFleet() {
    const auto army = ArmyService::GetInstance();
    const Ptr<OutArmySourceInfo> gathering = army->GetOutArmySourceInfo(m_InstID);
    const Ptr<ArmyInfo> fleet = army->GetArmyInfo(m_InstID);
    const Value found =
        m_ArmySourceInfo ? (gathering ? Value(gathering) : Value(fleet)) : (fleet ? Value(fleet) : Value(gathering));
    if (!found) return Recycle();
    SetData(found);
}

// Repair outranks work, and work outranks the plain status. Work means gathering or garrisoned at
// an instance node of the current cloud. With from or target missing, the galaxies count as
// different, so a march reads as status 9.
void QuickHintFleetRender::ShowStatus(const ArmyShowInfo& show) {
    const bool sameGalaxy = show.from && show.target && show.from->s == show.target->s;
    const bool repairing = RepairShipSerivce::GetInstance()->thisFleetIsUnderRepair(show.inst_id);
    const auto cloud = NodeProxy::getProxyByK(NodeProxy::K());
    const bool working = cloud && show.target && cloud->isInstanceNode(show.target->s) &&
                         (show.status == kGathering || show.status == kGarrisoned);
    const std::string state =
        repairing ? LM::GetText("com@Repairing")
        : working ? LM::GetText("com@working")
                  : LM::GetText("ArmyShowInfo@Status" + std::to_string(DisplayStatus(show, sameGalaxy)));
    m_StatusText->SetText(LM::GetText("com@Brackets", state));
}

void QuickHintFleetRender::ShowButtons(const ArmyShowInfo& show, bool lone) {
    // Gathering counts as timed even with no end time, as its progress comes from the source
    // record. A frozen fleet is untimed even when an end time is set, which leaves room for its
    // back button.
    const bool timed = (show.end_time != 0 && show.status != kFrozen) || show.status == kGathering;
    const bool manage = !timed && !lone && show.status == kHome;
    const bool back = !timed && !lone && (show.status == kHalted || show.status == kFrozen);
    // The bar's parent is switched, so whatever surrounds the bar disappears with it.
    m_ProgressBar->GetNode()->Parent()->SetActive(timed);
    Show(m_IdlePanel, !timed);
    // The idle line says "Docked" only of a fleet at home; one holding or stationed out there is told by its status.
    if (const auto idle = m_IdlePanel->GetComponent<Label>())
        idle->SetText(show.status == kHome ? LM::GetText("ArmyShowInfo@Status6") : std::string());
    // The speed-up button fills the place whenever neither manage nor back applies, but reacts
    // just for a timed march. A lone ship halted without a timer thus shows it disabled.
    Show(m_AccButton, !manage && !back);
    if (const auto button = m_AccButton->GetComponent<Control>()) {
        button->SetInteractable(timed && show.status == kMarching);
    }
    Show(m_ManageButton, manage);
    Show(m_BtnBack, back);
    if (timed) m_Ticker = CallEvery(0, 1, &QuickHintFleetRender::Tick);
}

// Redraws bar and time from the stored record and the server clock, without asking a service for
// the fleet again.
void QuickHintFleetRender::Tick() {
    if (!m_ArmyInfo || !m_ArmyInfo->show_info) return m_Ticker.Cancel();
    const ArmyShowInfo& show = *m_ArmyInfo->show_info;
    const int64_t now = LoginService::GetInstance()->ServerTimeInt64();
    float progress = 0;
    std::string text;
    if (show.end_time != 0) {
        // end_time is a length counted from end_begin_time, not a moment. With a start of 1000, a
        // length of 600 and a clock at 1150, 150 seconds have passed: the bar stands at 0.25 and
        // 450 seconds remain.
        const int64_t passed = std::max<int64_t>(now - show.end_begin_time, 0);
        progress = static_cast<float>(passed) / static_cast<float>(show.end_time);
        text = TimeUtil::GetTimeString(std::max<int64_t>(show.end_time - passed, 0));
    } else if (show.status == kGathering && m_ArmySourceInfo) {
        const Gathering gathering = GatheringAt(*m_ArmySourceInfo, now - m_ArmySourceInfo->begintime);
        progress = gathering.progress;
        text = gathering.text;
    } else {
        return;
    }
    // Time can run out before a change event replaces the record, so the fraction may exceed 1
    // here.
    m_ProgressBar->SetFillAmount(std::clamp(progress, 0.0f, 1.0f));
    m_TimeText->SetText(text);
}

// Returns the mark on the manage button for a fleet at home with a damaged stack, otherwise an
// empty reference. A stack is damaged when soldier_num exceeds full_soldier, for example 10
// against 8. The child count is tested because the button may have no children.
Ref<Node> QuickHintFleetRender::GetIsRepairFleet() const {
    if (!m_ArmyInfo || !m_ArmyInfo->show_info || m_ArmyInfo->show_info->status != kHome || !m_ManageButton) return {};
    const bool damaged = m_ArmyInfo->army_desc.Any(
        [](const Ptr<ArmyDesc>& stack) { return stack && stack->soldier_num > stack->full_soldier; });
    return damaged && m_ManageButton->ChildCount() > 0 ? m_ManageButton->Child(0) : Ref<Node>();
}

void QuickHintFleetRender::OnButtonClick() {
    if (m_ArmyInfo) FleetInfoView::Create(m_ArmyInfo);
}

void QuickHintFleetRender::OnAccBtnClick() {
    if (m_ArmyInfo) New<HandleProgressAccCommand>()->Excute(New<ProgressAccData>(m_ArmyInfo, InfoView()));
}

void QuickHintFleetRender::OnManageBtnClick() { FleetManageInDockView::create()->initView(m_InstID); }

// Recalling from a PvP node asks for confirmation first. With no target or an unknown cloud the
// recall goes ahead without a question.
void QuickHintFleetRender::OnHomeBtnClick() {
    if (!m_ArmyInfo || !m_ArmyInfo->show_info) return;
    const Ptr<Position>& target = m_ArmyInfo->show_info->target;
    const auto cloud = target ? NodeProxy::getProxyByK(target->k) : nullptr;
    if (!cloud || !cloud->isPvPNode(target->s)) return OnArmyBack();
    Alert::Show(LM::GetText("com@ComfirmBackFromPVPMap"), {this, [this](const Value&) { OnArmyBack(); }}, nullptr);
}

void QuickHintFleetRender::OnArmyBack() {
    // Checked again because the confirmation can be answered after OnDisable has cleared the
    // fleet.
    if (!m_ArmyInfo || !m_ArmyInfo->show_info) return;
    const ArmyShowInfo& show = *m_ArmyInfo->show_info;
    const int home = LoginService::GetInstance()->UserPosition()->s;
    // Without a from position the request is sent with an empty route.
    const List<int> route = show.from ? FindPath().getIntPath(NodeProxy::K(), show.from->s, home) : List<int>{};
    if (AnalyticsManager::HasInstance())
        AnalyticsManager::GetInstance()->CustomEvent("fleet_back", show.army_show == 0);
    // Sent before the sound manager is tested, so a missing manager costs the sound and not the
    // recall.
    GalaxyService::GetInstance()->reqArmyBack(show.inst_id, route);
    if (!SoundManager::HasInstance()) return;
    // The first stack decides which sound plays; the test for an empty list must come before the
    // index.
    const bool civil =
        !m_ArmyInfo->army_desc.Empty() &&
        ShipDesignService::GetInstance()->GetDesignVOByInstID(m_ArmyInfo->army_desc[0]->soldier_type)->isCivilShip();
    if (civil) {
        SoundManager::GetInstance()->PlayChooseShipSound();
    } else {
        SoundManager::GetInstance()->PlayChooseFleetSound();
    }
}

// The dock.

void QuickHintShipPanel::Describe(Type<QuickHintShipPanel>& type) {
    type.Field("m_EngshipText", &QuickHintShipPanel::m_EngshipText)
        .Field("m_HomeEngshipText", &QuickHintShipPanel::m_HomeEngshipText)
        .Field("m_FleetSimpleVList", &QuickHintShipPanel::m_FleetSimpleVList)
        .Field("m_FleetEmptyNote", &QuickHintShipPanel::m_FleetEmptyNote)
        .Field("m_EngshipSimpleVList", &QuickHintShipPanel::m_EngshipSimpleVList)
        .Handler("OnAddFleetBtnClick", &QuickHintShipPanel::OnAddFleetBtnClick);
}

// OnDisable leaves these listeners in place, so a change that arrives while the dock is hidden
// still marks it for a refresh.
void QuickHintShipPanel::OnCreate() {
    ArmyService::GetInstance()->Listen(ArmyService::ON_ARMY_CHANGE, {this, &QuickHintShipPanel::OnArmyChange});
    FleetManageService::GetInstance()->Listen(FleetManageService::FLEET_CHANGE,
                                              {this, &QuickHintShipPanel::OnFleetChange});
}

void QuickHintShipPanel::OnDisable() {
    if (m_FleetSimpleVList) m_FleetSimpleVList->SetDataProvider(List<Value>());
    if (m_EngshipSimpleVList) m_EngshipSimpleVList->SetDataProvider(List<Value>());
    // Dropping the ids goes with emptying the list. If they were kept, the next refresh could find
    // them equal and leave the lone ships blank. The fleet list needs no such step, as RefreshView
    // refills it whenever it is empty.
    m_EngshipInstList.reset();
}

void QuickHintShipPanel::OnUpdate() {
    if (!m_Invalidate) return;
    // Cleared before the refresh, so several changes between two updates cost one refresh, and a
    // request made during it survives to the next update.
    m_Invalidate = false;
    RefreshView();
}

// A ship already in the lone list is left to its entry, which listens for itself. An id outside
// the list, or a list not yet built, calls for a refresh.
void QuickHintShipPanel::RecheckFor(int inst) {
    if (!m_EngshipInstList || !m_EngshipInstList->Contains(inst)) Invalidate();
}

void QuickHintShipPanel::OnArmyChange(const Ptr<ArmyInfo>& fleet) {
    // Runs on each army change, because RecheckFor may decide against the refresh that would
    // update this number.
    SetHomeEngship();
    RecheckFor(fleet && fleet->show_info ? fleet->show_info->inst_id : 0);
}

void QuickHintShipPanel::OnFleetChange(const Ptr<FleetChange>& change) { RecheckFor(change->inst); }

// Orders by fleet id, read from either kind of record since the lone list mixes both. A record
// without an id counts as 0 and sorts first.
bool QuickHintShipPanel::OnSort(const Value& a, const Value& b) {
    const auto inst = [](const Value& record) {
        if (const auto fleet = record.As<ArmyInfo>()) return fleet->show_info ? fleet->show_info->inst_id : 0;
        if (const auto gathering = record.As<OutArmySourceInfo>()) {
            const Ptr<ArmyInfo>& fleet = gathering->army_info;
            return fleet && fleet->show_info ? fleet->show_info->inst_id : 0;
        }
        return 0;
    };
    return inst(a) < inst(b);
}

void QuickHintShipPanel::RefreshView() {
    const auto fleets = FleetManageService::GetInstance();
    const List<Ptr<ArmyInfo>> formed = fleets->getFleetList();
    // The fleets are compared, not counted: one gone and another new keep the count.
    const Ptr<List<Value>> shown = m_FleetSimpleVList->dataProvider();
    const auto sameFleets = [&] {
        if (!shown || shown->Count() != formed.Count()) return false;
        for (int i = 0; i < formed.Count(); ++i) {
            const Ptr<ArmyInfo> listed = (*shown)[i].As<ArmyInfo>();
            const auto idOf = [](const Ptr<ArmyInfo>& fleet) {
                return fleet && fleet->show_info ? fleet->show_info->inst_id : 0;
            };
            // Compares place by place, so order matters too: 4, 9 against 4, 12 differs at the
            // second place, and 9, 4 against 4, 9 at the first. The count test above keeps the
            // index in range.
            if (!listed || idOf(listed) != idOf(formed[i])) return false;
        }
        return true;
    };
    if (!shown || shown->Empty() || !sameFleets()) m_FleetSimpleVList->SetDataProvider(formed);
    m_FleetEmptyNote->SetActive(formed.Empty());

    const auto designs = ShipDesignService::GetInstance();
    // Goes by the ship's design, unlike IsLoneShip, which goes by the missing name.
    const auto loneCivil = [&](const Ptr<ArmyInfo>& fleet) {
        return fleet && fleet->army_desc.Count() == 1 &&
               designs->judgmentIsCivilShipByInstID(fleet->army_desc[0]->soldier_type);
    };
    List<int> insts;
    List<Value> records;
    // Adds id and record together so that both lists describe the same ships. Ships at home are
    // left out, matching the entry, which recycles itself for them.
    const auto take = [&](const Ptr<ArmyInfo>& fleet, const Value& record) {
        if (!loneCivil(fleet) || !fleet->show_info || fleet->show_info->status == kHome) return;
        insts.Add(fleet->show_info->inst_id);
        records.Add(record);
    };
    const Ptr<DBArmyDesc>& army = LoginService::GetInstance()->Home()->army_info;
    if (army) {
        for (const Ptr<ArmyInfo>& fleet : army->out_army_list) take(fleet, fleet);
        for (const Ptr<OutArmySourceInfo>& gathering : army->out_source_army_list) {
            // The gathering record itself goes in, not just its fleet, because the entry needs its
            // start time and speed for the progress.
            if (gathering) take(gathering->army_info, gathering);
        }
    }
    records.Sort(&QuickHintShipPanel::OnSort);
    // Sorting makes the comparison below independent of the order in the army's lists: 12, 5 and
    // 5, 12 count as the same ships and keep the current entries.
    insts.Sort([](int a, int b) { return a < b; });
    // The ids are compared, not only counted: a ship that comes home while another sets out keeps the count.
    if (!m_EngshipInstList || *m_EngshipInstList != insts) {
        m_EngshipInstList = insts;
        m_EngshipSimpleVList->SetDataProvider(Share(std::move(records)));
    }
    m_EngshipText->SetText(
        LM::GetText("com@TotalEngshipsNum", LM::GetSlashText(LM::GetFormat(fleets->GetCivilShipNum()),
                                                             LM::GetFormat(fleets->TotalEngships()))));
    SetHomeEngship();
}

void QuickHintShipPanel::SetHomeEngship() {
    m_HomeEngshipText->SetText(
        LM::GetText("com@AvailableNum:", FleetManageService::GetInstance()->getIdleCivilShipNumInMotherPort()));
}

void QuickHintShipPanel::OnAddFleetBtnClick() {
    SendAnalyticsEvent("btn_queue", {{"param", 5}});
    // Tested after the click is reported, so a refused attempt is still counted, and before any
    // view is created.
    if (!FleetManageInDockView::CanAddFleet()) return;
    // kNewFleet takes the place of the fleet id that an entry's manage button passes.
    FleetManageInDockView::create()->initView(FleetManageInDockView::kNewFleet);
}

void QuickHintMotherPortPanel::Describe(Type<QuickHintMotherPortPanel>& type) {
    type.Field("m_StrengthText", &QuickHintMotherPortPanel::m_StrengthText)
        .Field("m_Button", &QuickHintMotherPortPanel::m_Button)
        .Handler("OnRepairShipInMotherPortBtnClick", &QuickHintMotherPortPanel::OnRepairShipInMotherPortBtnClick);
}

void QuickHintMotherPortPanel::OnCreate() {
    ArmyService::GetInstance()->Listen(ArmyService::ON_ARMY_CHANGE, {this, &QuickHintMotherPortPanel::OnFleetChange});
    FleetManageService::GetInstance()->Listen(FleetManageService::FLEET_CHANGE,
                                              {this, &QuickHintMotherPortPanel::OnFleetChange});
}

// Does nothing until the player is logged in and the home army has arrived, so the label and
// button keep their earlier state.
void QuickHintMotherPortPanel::RefreshView() {
    const auto login = LoginService::Existing();
    if (!login || !login->IsLogined() || !login->Home()->army_info) return;
    const auto& dock = login->Home()->army_info->army;
    // The strength is written just when the fleet service already exists; the repair button below
    // does not depend on it.
    if (FleetManageService::HasInstance())
        m_StrengthText->SetText(LM::GetFormat(FleetManageService::GetInstance()->GetMotherPortZhanLi()));
    // Any difference between the two counts shows the button. An empty dock has no damaged stack
    // and hides it.
    const bool damaged =
        dock.Any([](const Ptr<ArmyDesc>& stack) { return stack && stack->full_soldier != stack->soldier_num; });
    m_Button->SetActive(damaged);
}

void QuickHintMotherPortPanel::OnRepairShipInMotherPortBtnClick() {
    // A repair already in progress blocks a second one, so the player gets a notice and the repair
    // view is not created.
    if (ProgressService::GetInstance()->GetProgressInfo(ProgressType::RepairProgrss)) {
        Alert::Show(nullptr, LM::GetText("com@OtherShipIsRepairing"));
        return;
    }
    QuickMotherPortRepairView::create();
}

} // namespace zen
