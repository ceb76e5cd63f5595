/*
 * Shows one building and keeps the view in step with the model. Create stores the building,
 * OnCreate subscribes to building and job changes, and OnStart does the first Refresh. Refresh
 * fills the texts, sends the rows from MakeRows to the list and decides whether the award panel
 * shows. RefreshProgress looks up the building's job and keeps ShowJob repeating while there is
 * one. A change at the building's position either refreshes the view or, once the place is empty,
 * replaces it with the upgrade view. BuildingDetailRender draws the rows, telling them apart by
 * their number of values.
 */
#include "station/views/BuildingDetailView.h"

#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/ResourceUtil.h"
#include "core/TResources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "login/LoginService.h"
#include "rules/model/HandleProgressAccCommand.h"
#include "rules/model/ProgressService.h"
#include "rules/model/ProgressUpdateManager.h"
#include "ships/model/ShipDesignService.h"
#include "station/model/BuildingService.h"
#include "station/tables/BuildingLevelTables.h"
#include "station/tables/DefenseBuildingConfProxy.h"
#include "station/tables/StationBuildingConfProxy.h"
#include "station/views/BuildingAwardPanel.h"
#include "station/views/BuildingUpgradeView.h"
#include "station/views/JobButtons.h"
#include "ui/block/ButtonLoading.h"
#include "ui/block/DisableButton.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

using Rows = List<List<Value>>;

/// Between the figures and the list of what the building holds.
constexpr float kPanelGap = 16;

/// A bar that a maximum of 0 leaves empty.
float Ratio(double value, double maximum) {
    // The check for 0 prevents a division by zero, and the clamp keeps a value above its maximum
    // at a full bar. A value of 5 against 20 gives 0.25, and 30 against 20 gives 1.
    return maximum == 0 ? 0.0f : std::clamp(static_cast<float>(value / maximum), 0.0f, 1.0f);
}

// Fills a bar by the logarithm of the value, so small outputs remain visible beside large ones.
// The parameter is the base of the logarithm, and a result of 100 is a full bar. With a base of
// 1.05, a value of 1000 and a factor of 0.125, the argument is 126, its logarithm about 99 and the
// bar about 0.99.
float LogBar(double value, double factor, std::string_view baseParameter) {
    const double base = ParamConfProxy::GetInstance()->GetParam<float>(baseParameter);
    const double log = std::log(value * factor + 1) / std::log(base);
    // A base of 1 makes the divisor 0, and a negative argument has no logarithm. Both give a
    // result that isn't finite, which becomes an empty bar.
    return std::isfinite(log) ? std::clamp(static_cast<float>(log / 100), 0.0f, 1.0f) : 0.0f;
}

List<Value> Plain(std::string_view label, std::string value) { return {LM::GetText(label), std::move(value)}; }

// Builds the row of four values. The order must match BuildingDetailRender::OnSetData, which reads
// the value, the maximum and the fraction by index 1, 2 and 3.
List<Value> Bar(std::string_view label, std::string value, std::string maximum, float fraction) {
    return {LM::GetText(label), std::move(value), std::move(maximum), fraction};
}

/// A value and a maximum, both shown as figures of a single float.
List<Value> RatioRow(std::string_view label, float value, float maximum) {
    return Bar(label, LM::GetFormat(value), LM::GetFormat(maximum), Ratio(value, maximum));
}

template <class T = float>
T Param(std::string_view key) {
    return ParamConfProxy::GetInstance()->GetParam<T>(key);
}

const CityCount& City() {
    // Stands in when the home data has no city record, so the row builders can read its fields
    // without a check. It is static because the function returns a reference to it.
    static const CityCount empty;
    const auto& city = LoginService::GetInstance()->Home()->city_count;
    return city ? *city : empty;
}

int64_t Upkeep(const BuildingVO& row) { return row.GainResourceConsume().GetOr(0); }

Rows CoreRows(const BuildingVO& row) {
    const auto level = StationBuildingConfProxy::GetInstance()->GetDataVOByID(row.ID);
    // The number of building records is the value of the second row and the level's slot total is
    // its maximum: 15 records against 20 slots fill the bar to 0.75.
    const float count = static_cast<float>(BuildingService::GetInstance()->GetBuildingBaseInfoList().Count());
    return {RatioRow("com@UnLockArea", float(level->SlotsTotal), float(Param<int>("max_build_area"))),
            RatioRow("com@AvailableArea", count, float(level->SlotsTotal)),
            RatioRow("com@AvailableFleets", float(level->Fleets), float(Param<int>("max_fleet_num"))),
            RatioRow("com@AvailableEngships", float(level->Engships), float(Param<int>("max_work_ship")))};
}

Rows EnergyRows(const BuildingVO& row) {
    const auto level = EStationBuildingConfProxy::GetInstance()->GetDataVOByID(row.ID);
    const CityCount& city = City();
    const auto perMax = Param<int64_t>("max_per_energy_output");
    const auto allMax = Param<int64_t>("max_energy_output");
    // The bars don't come from the printed maxima. LogBar takes its base from a separate
    // parameter, so the text of the maximum and the length of the bar are set independently.
    return {Bar("com@EnergyOutput", LM::GetFormat(float(level->Energy)), LM::GetFormat(perMax),
                LogBar(level->Energy, 0.125, "max_per_energy_output_log")),
            Bar("com@EnergyOutputAll", LM::GetFormat(float(city.energy_recover)), LM::GetFormat(allMax),
                LogBar(city.energy_recover, 0.125, "max_energy_output_log")),
            Plain("com@EnergyStoreAll", ResourceUtil::GetShortFormated(static_cast<float>(city.energy_max))),
            Plain("com@EnergyCost", LM::GetFormat(static_cast<float>(city.upkeep)))};
}

Rows TradeRows(const BuildingVO& row) {
    const auto level = TStationBuildingConfProxy::GetInstance()->GetDataVOByID(row.ID);
    const CityCount& city = City();
    const auto output = [](std::string_view label, int value, std::string_view maximum, std::string_view log) {
        return Bar(label, LM::GetFormat(float(value)), LM::GetFormat(Param<int>(maximum)), LogBar(value, 0.1, log));
    };
    Rows rows = {output("com@MineralOutput", level->Mineral, "max_per_mineral_output", "max_per_mineral_output_log")};
    // Crystal and alloy get a row only at levels that produce them, so a trading station shows
    // between four and six rows.
    if (level->Crystal > 0) {
        rows.Add(output("com@CrystalOutput", level->Crystal, "max_crystal_output", "max_crystal_output_log"));
    }
    if (level->Alloy > 0) rows.Add(output("com@AlloyOutput", level->Alloy, "max_alloy_output", "max_alloy_output_log"));
    rows.Add(Plain("com@MineralStoreAll", ResourceUtil::GetShortFormated(static_cast<float>(city.mineral_max))));
    rows.Add(Plain("com@TStionCostPerHour", LM::GetFormat(static_cast<float>(Upkeep(row)))));
    rows.Add(Plain("com@MineralConsume", LM::GetFormat(static_cast<float>(city.m_upkeep))));
    return rows;
}

Rows ShipyardRows(const BuildingVO& row) {
    const auto level = ShipyardBuildingConfProxy::GetInstance()->GetDataVOByID(row.ID);
    const CityCount& city = City();
    // Speeds are held in hundredths: 150 becomes 1.5. The value and its maximum are scaled alike,
    // so the bar's ratio isn't affected.
    const float speed = float(level->Speed) * 0.01f;
    const float maxSpeed = float(Param<int>("max_shipbuild_speed")) * 0.01f;
    return {RatioRow("com@ShipyardQueue", float(level->Queue), float(Param<int>("max_shipbuild_index"))),
            Bar("com@ShipyardSpeed", LM::GetFormat(speed, 1), LM::GetFormat(maxSpeed, 1), Ratio(speed, maxSpeed)),
            Plain("com@ShipyardCostPerHour", LM::GetFormat(static_cast<float>(Upkeep(row)))),
            Plain("com@ShipyardTotalECostPerHour", LM::GetFormat(static_cast<float>(city.army_upkeep))),
            Plain("com@ShipyardTotalMCostPerHour", LM::GetFormat(static_cast<float>(city.army_mupkeep)))};
}

Rows SchoolRows(const BuildingVO& row) {
    const auto level = SchoolBuildingConfProxy::GetInstance()->GetDataVOByID(row.ID);
    const auto& heroes = LoginService::GetInstance()->Home()->hero_info;
    const auto count = [&](int status) {
        // Without hero data each count is 0, and the list isn't touched.
        return heroes ? heroes->hero_list.CountIf([&](const auto& hero) { return hero->status == status; }) : 0;
    };
    const float captains = float(level->Captain);
    const int ownMax = heroes ? heroes->hero_max : 0;
    // The maximum is raised to the level's own number when the parameter is lower, so the row
    // can't show a value above its maximum.
    return {RatioRow("com@MaxCaptainCount", captains, std::max(captains, Param<float>("max_caiptain_num"))),
            Plain("com@MaxCaptainCountExt", LM::GetFormat(float(ownMax - level->Captain))),
            Plain("com@working", LM::GetFormat(count(1))), Plain("com@Idle", LM::GetFormat(count(0))),
            Plain("com@HeroCaught", LM::GetFormat(count(2)))};
}

} // namespace

// Picks the rows by the class of the table row. A building without a table row, or of a class not
// named here, gets no rows, and the list is then given an empty set. A new class needs its own
// branch here before it can show figures.
Rows BuildingDetailView::MakeRows(const AdvancedBuildingVO& building) {
    const auto row = building.BuildingVO();
    if (!row) return {};
    if (row->IsClass("space_station")) return CoreRows(*row);
    if (row->IsClass("energy_station")) return EnergyRows(*row);
    if (row->IsClass("trading_station")) return TradeRows(*row);
    if (row->IsClass("shipyard")) return ShipyardRows(*row);
    if (row->IsClass("ship_design_center")) {
        const auto designs = ShipDesignService::GetInstance();
        return {RatioRow("com@DesignCount", float(designs->DIYDesignNum()), float(designs->DIYDesignLimit()))};
    }
    if (row->IsClass("research_center")) {
        const auto level = RCenterBuildingConfProxy::GetInstance()->GetDataVOByID(row->ID);
        const float speed = float(level->Speed) * 0.01f;
        // The parameter is in hundredths like the level's speed, so both are scaled before they
        // are formatted as percentages.
        const float maximum = Param<float>("max_researchcenter_speedup") * 0.01f;
        return {Bar("com@RCenterSpeed", LM::GetPercentText(LM::GetFormat(speed, 1)),
                    LM::GetPercentText(LM::GetFormat(maximum, 1)), Ratio(speed, maximum))};
    }
    if (row->IsClass("defense_system")) {
        const auto level = DefenseBuildingConfProxy::GetInstance()->GetDataVOByID(row->ID);
        return {RatioRow("com@HP", float(level->HP), Param<float>("max_defense_hp")),
                RatioRow("com@HPRegain", float(level->HPR), Param<float>("max_defense_hpr")),
                RatioRow("com@Armor", float(level->Armor), Param<float>("max_defense_ac"))};
    }
    if (row->IsClass("navy_school")) return SchoolRows(*row);
    if (row->IsClass("prison")) {
        const auto level = PrisonBuildingConfProxy::GetInstance()->GetDataVOByID(row->ID);
        return {RatioRow("com@NumberOfPrisoners", float(level->Count), Param<float>("max_posion_count"))};
    }
    if (row->IsClass("detector")) {
        const auto level = DetectorBuildingConfProxy::GetInstance()->GetDataVOByID(row->ID);
        return {RatioRow("com@Duration", float(level->Duration), Param<float>("max_radar_detectedtime_duration"))};
    }
    return {};
}

List<Ptr<ArmyDesc>> BuildingDetailView::MergedShips() {
    List<Ptr<ArmyDesc>> merged;
    const auto add = [&](const List<Ptr<ArmyDesc>>& stacks) {
        for (const Ptr<ArmyDesc>& stack : stacks) {
            // A design that is already in the result has its number and hit points added to the
            // first stack. Ten ships at home and five of the same design in a fleet become one
            // stack of 15.
            if (const auto known = merged.FindBy(&ArmyDesc::soldier_type, stack->soldier_type)) {
                known->soldier_num += stack->soldier_num;
                known->total_hp += stack->total_hp;
            } else {
                // Stores a copy, because later stacks are added to it. With the original pointer,
                // the sums would be written into the player's own army data and grow with each
                // call.
                merged.Add(Share(ArmyDesc(*stack)));
            }
        }
    };
    const auto& army = LoginService::GetInstance()->Home()->army_info;
    if (!army) return merged;
    // The stacks at home go in first, then the fleets, then the armies at sources, and this sets
    // the order of the icons in the panel.
    add(army->army);
    for (const auto& fleet : army->out_army_list) add(fleet->army_desc);
    for (const auto& source : army->out_source_army_list) {
        if (source->army_info) add(source->army_info->army_desc);
    }
    return merged;
}

void BuildingDetailView::Describe(Type<BuildingDetailView>& type) {
    type.Field("m_TitleText", &BuildingDetailView::m_TitleText)
        .Field("m_DescText", &BuildingDetailView::m_DescText)
        .Field("m_NameText", &BuildingDetailView::m_NameText)
        .Field("m_Icon", &BuildingDetailView::m_Icon)
        .Field("m_BuildingAwardPanel", &BuildingDetailView::m_BuildingAwardPanel)
        .Field("m_SimpleVList", &BuildingDetailView::m_SimpleVList)
        .Field("m_ProgressPanel", &BuildingDetailView::m_ProgressPanel)
        .Field("m_ProgressBar", &BuildingDetailView::m_ProgressBar)
        .Field("m_ProgressText", &BuildingDetailView::m_ProgressText)
        .Field("m_HelpButton", &BuildingDetailView::m_HelpButton)
        .Field("m_FreeButton", &BuildingDetailView::m_FreeButton)
        .Field("m_SpeedButton", &BuildingDetailView::m_SpeedButton)
        .Field("m_DestructButton", &BuildingDetailView::m_DestructButton)
        .Handler("OnProgressBtnClick", &BuildingDetailView::OnProgressBtnClick)
        .Handler("OnDestructBtnClick", &BuildingDetailView::OnDestructBtnClick);
}

Ref<BuildingDetailView> BuildingDetailView::Create(const Ptr<AdvancedBuildingVO>& pAdvancedBuildingVO) {
    const auto view = Instantiate<BuildingDetailView>(kTemplate);
    // The building is set after Instantiate returns, so the first fill is left to OnStart instead
    // of OnCreate.
    view->m_AdvancedBuildingVO = pAdvancedBuildingVO;
    return view;
}

void BuildingDetailView::OnCreate() {
    BaseCanvas::OnCreate();
    BuildingService::GetInstance()->Listen(BuildingService::ON_BUILDING_CHANGE,
                                           {this, &BuildingDetailView::OnBuildingChange});
    ProgressService::GetInstance()->Listen(ProgressService::ON_PROGRESS_UPDATE,
                                           {this, &BuildingDetailView::RefreshProgress});
}

void BuildingDetailView::OnStart() {
    BaseCanvas::OnStart();
    Refresh();
}

void BuildingDetailView::Refresh() {
    if (!m_AdvancedBuildingVO) return;
    // Comes before the check of the table row, so the job panel and the demolish button are
    // updated even when there is no row to describe.
    RefreshProgress();
    const auto row = m_AdvancedBuildingVO->BuildingVO();
    if (!row) return;
    m_TitleText->SetText(row->ShortName);
    m_DescText->SetText(row->Desc);
    m_NameText->SetText(row->Name);
    TResources::LoadSprite(m_Icon, row->Icon(), "png");
    m_SimpleVList->SetDataProvider(MakeRows(*m_AdvancedBuildingVO));
    if (row->IsClass("space_station")) {
        List<List<Ptr<AdvancedBuildingVO>>> groups;
        // Runs parallel to groups: order[i] is the type of the buildings in groups[i]. Types met
        // as 3, 5, 3 give order {3, 5} and groups of two and one.
        List<int> order;
        for (const auto& building : BuildingService::GetInstance()->GetAdvancedBuildingVOList()) {
            const int type = building->BuildingVO()->Type;
            // The core is the building being described here, so it isn't listed among what the
            // station holds.
            if (building->BuildingBaseInfo->pos == StationPosition::kCore) continue;
            const int index = order.IndexOf(type);
            if (index < 0) {
                order.Add(type);
                groups.Add({building});
            } else {
                groups[index].Add(building);
            }
        }
        m_BuildingAwardPanel->SetData(groups);
    } else if (row->IsClass("shipyard")) {
        m_BuildingAwardPanel->SetData(MergedShips());
    } else {
        m_BuildingAwardPanel->GetNode()->SetActive(false);
    }
    // Without that list the figures reach down into its room.
    const Ref<Node> awards = m_BuildingAwardPanel->GetNode();
    if (const Ref<Node> figures = awards->Parent()->Find("List")) {
        // Must come after the award panel got its data, because that decides whether the panel is
        // active. A shown panel 120 high puts the bottom of the figures at 136, and a hidden one
        // puts it at 0.
        const float bottom = awards->ActiveSelf() ? awards->Size().y + kPanelGap : 0;
        figures->SetOffsets({figures->OffsetMin().x, bottom}, figures->OffsetMax());
    }
}

// Runs from Refresh and on each progress update. The repeating call is cancelled first, so
// repeated updates can't leave several running, and the job is looked up afresh instead of being
// kept from before.
void BuildingDetailView::RefreshProgress() {
    CancelCall(&BuildingDetailView::ShowJob);
    m_ProgressInfo = nullptr;
    if (!m_AdvancedBuildingVO) return;
    const auto& record = m_AdvancedBuildingVO->BuildingBaseInfo;
    m_ProgressInfo = ProgressService::GetInstance()->GetProgressInfo(ProgressType::BuildProgress, record->pos);
    m_ProgressPanel->SetActive(bool(m_ProgressInfo));
    // Demolition isn't offered while a build job runs at this position, even if the building could
    // otherwise be demolished.
    m_DestructButton->GetNode()->SetActive(!m_ProgressInfo && m_AdvancedBuildingVO->CanDestruct());
    // Without a job nothing repeats. The next progress update comes back through this method and
    // starts the calls when a job has appeared.
    if (m_ProgressInfo) CallEvery(0, 1, &BuildingDetailView::ShowJob);
}

void BuildingDetailView::ShowJob() {
    if (!m_ProgressInfo) return;
    m_ProgressBar->SetFillAmount(ProgressUpdateManager::GetProgress(m_ProgressInfo));
    m_ProgressText->SetText(ProgressUpdateManager::GetTimeString(m_ProgressInfo));
    JobButtons{m_HelpButton, m_FreeButton, m_SpeedButton}.Show(m_ProgressInfo);
}

void BuildingDetailView::OnProgressBtnClick() {
    if (!m_ProgressInfo) return;
    // The command receives the job and this view's node. The handler has no argument for the
    // button pressed, so the command isn't told which one it was.
    HandleProgressAccCommand().Excute(New<ProgressAccData>(m_ProgressInfo, GetNode()));
    JobButtons{m_HelpButton, m_FreeButton, m_SpeedButton}.Lock();
}

void BuildingDetailView::OnDestructBtnClick() {
    if (!m_AdvancedBuildingVO) return;
    const auto& record = m_AdvancedBuildingVO->BuildingBaseInfo;
    const bool isTraining = m_AdvancedBuildingVO->BuildingVO()->IsClass("shipyard") &&
                            ProgressService::GetInstance()->GetProgressInfo(ProgressType::TraningProgrss, record->inst);
    if (isTraining) {
        // A shipyard with ships in training gets a notice without the Demolish callback, so no
        // request can follow from it.
        Alert::Show(nullptr, LM::GetText("com@ShipyardDisassembleAlert"));
        return;
    }
    Alert::Show(LM::GetText("com@DisassembleBuildingAlert"), {this, &BuildingDetailView::Demolish}, nullptr);
}

void BuildingDetailView::Demolish() {
    // Runs when the player confirms, some time after the click, so the building and the button are
    // checked again.
    if (!m_AdvancedBuildingVO || !m_DestructButton) return;
    const uint32_t transaction =
        BuildingService::GetInstance()->ReqBuildCancel(m_AdvancedBuildingVO->BuildingBaseInfo->inst);
    // Ties the loading state of the button to the transaction of this request.
    ButtonLoading::Show(transaction, m_DestructButton);
}

// Hears of changes to every building and keeps to the position it shows. A record with a type
// replaces the stored building and refreshes the whole view. Type 0 means that the position has
// become empty, so the view has nothing left to describe.
void BuildingDetailView::OnBuildingChange(const Ptr<BuildingBaseInfo>& record) {
    if (!record || !m_AdvancedBuildingVO || record->pos != m_AdvancedBuildingVO->BuildingBaseInfo->pos) return;
    if (record->type != 0) {
        m_AdvancedBuildingVO = New<AdvancedBuildingVO>(record);
        Refresh();
        return;
    }
    // The order matters: the covered view is handed to the upgrade view first, then this view lets
    // go of it, and only then is this view destroyed.
    BuildingUpgradeView::Create()->InitView(record->pos, m_PreView);
    SetPreView(nullptr, true);
    Destroy();
}

void BuildingDetailRender::Describe(Type<BuildingDetailRender>& type) {
    type.Field("m_LabelText", &BuildingDetailRender::m_LabelText)
        .Field("m_ValueText", &BuildingDetailRender::m_ValueText)
        .Field("m_BarPanel", &BuildingDetailRender::m_BarPanel)
        .Field("m_BarValueText", &BuildingDetailRender::m_BarValueText)
        .Field("m_BarMaxText", &BuildingDetailRender::m_BarMaxText)
        .Field("m_Bar", &BuildingDetailRender::m_Bar);
}

// Returns the bar to its hidden state, so a row that is enabled again waits and scrambles its
// figures as it did the first time.
void BuildingDetailRender::OnEnable() {
    m_IsBarOn = false;
    m_Bar->SetFillAmount(0);
    m_Bar->GetNode()->SetActive(false);
}

void BuildingDetailRender::OnSetData() {
    // Drops a ShowBar still waiting from earlier data. Otherwise it could fire after the row has
    // been given new contents.
    CancelCalls();
    const Ptr<List<Value>> row = m_pData.As<List<Value>>();
    // Other lengths leave the row as it was. Two values make a plain text row and four make a row
    // with a bar.
    if (!row || (row->Count() != 2 && row->Count() != 4)) return;
    const List<Value>& values = *row;
    m_LabelText->SetText(values[0].As<std::string>());
    // Figures scramble in only when the row first shows; later changes simply appear.
    const auto scramble = [this](const Ref<TText>& text) {
        if (!m_IsBarOn) text->DoText(ScrambleMode::Numerals, 0);
    };
    if (values.Count() == 2) {
        // Both branches set alignment, wrapping and visibility in full, since the same row object
        // may have shown the other form before.
        m_LabelText->SetAlign(TextAlign::Left);
        m_LabelText->SetWrap(true);
        m_ValueText->GetNode()->SetActive(true);
        m_BarPanel->SetActive(false);
        m_ValueText->SetText(values[1].As<std::string>());
        scramble(m_ValueText);
        return;
    }
    m_LabelText->SetAlign(TextAlign::TopLeft);
    m_LabelText->SetWrap(false);
    m_ValueText->GetNode()->SetActive(false);
    m_BarPanel->SetActive(true);
    m_BarValueText->SetText(values[1].As<std::string>());
    m_BarMaxText->SetText(values[2].As<std::string>());
    // Kept in a field because ShowBar may run later, and it then uses the newest fraction.
    m_Fraction = values[3].As<float>();
    scramble(m_BarValueText);
    scramble(m_BarMaxText);
    // A bar that is already visible moves to its new length at once. The first one waits until the
    // view's opening effect has had its time.
    if (m_IsBarOn) return ShowBar();
    CallLater(BaseCanvas::EFFECT_SHOW_TIME, &BuildingDetailRender::ShowBar);
}

void BuildingDetailRender::ShowBar() {
    m_IsBarOn = true;
    m_Bar->GetNode()->SetActive(true);
    m_Bar->SetFillAmount(m_Fraction);
}

} // namespace zen
