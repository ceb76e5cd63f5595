/*
 * Shows what a building level gains over the one below it. SetData stores the table row and
 * schedules OnSetData, which has MakeRows build the list. FiguresOf picks the figures for the
 * row's class, and RowOf turns each into a label, the earlier value, the gain and two bar lengths.
 * BuildingIncrementRender reads those five values by position, so their order in RowOf and in the
 * renderer must stay the same.
 */
#include "station/views/BuildingIncrementPanel.h"

#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "engine/ui/Image.h"
#include "station/tables/BuildingLevelTables.h"
#include "station/tables/BuildingVO.h"
#include "station/tables/DefenseBuildingConfProxy.h"
#include "station/tables/StationBuildingConfProxy.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

// Percent figures are stored in hundredths and scaled in Format, while Integer figures are printed
// as they are.
enum class Kind { Integer, Percent };

/// How a bar is scaled against its parameter.
enum class Scale { Linear, Log, EnergyLog };

// One line of the panel before formatting. The value is the one reached at this level, with the
// increment already included. The parameter is the maximum for a linear scale and the base of the
// logarithm for the other two.
struct Figure {
    std::string_view label;
    int value = 0;
    int increment = 0;
    Kind kind = Kind::Integer;
    Scale scale = Scale::Linear;
    std::string_view parameter;
};

std::string Format(int64_t number, Kind kind) {
    if (kind == Kind::Integer) return LM::GetFormat(number);
    // A stored 150 becomes 1.5 before the percent text is made from it.
    return LM::GetPercentText(LM::GetFormat(static_cast<float>(number) * 0.01f, 1));
}

float BarOf(float figure, const Figure& line) {
    const auto param = ParamConfProxy::GetInstance()->GetParam<float>(line.parameter);
    // The stored numbers are divided directly, so percent figures need no scaling: 150 against 300
    // gives 0.5. This result may exceed 1, and the renderer limits it.
    if (line.scale == Scale::Linear) return param == 0 ? 0 : figure / param;
    // Adding 1 makes a figure of 0 give a logarithm of 0 and so an empty bar. With a parameter of
    // 1.05, a figure of 200 on the Log scale gives an argument of 21, a logarithm of about 62 and
    // a bar of about 0.62.
    const float argument = line.scale == Scale::EnergyLog ? figure * 0.125f + 1 : figure / 10 + 1;
    const float log = std::log(argument) / std::log(param);
    return std::isfinite(log) ? std::clamp(log / 100, 0.0f, 1.0f) : 0.0f;
}

List<Value> RowOf(const Figure& line) {
    // Works back to the level below: a value of 12 with an increment of 2 gives 10, the gain reads
    // + 2, and the bars stand for 12 and 10. The subtraction is done in 64 bits so it can't
    // overflow.
    const int64_t below = int64_t(line.value) - line.increment;
    // An increment below 1 leaves the gain text empty, but the row itself is still shown.
    std::string gain = line.increment < 1 ? "" : "+ " + Format(line.increment, line.kind);
    return {LM::GetText(line.label), Format(below, line.kind), std::move(gain),
            BarOf(static_cast<float>(line.value), line), BarOf(static_cast<float>(below), line)};
}

template <class Proxy>
auto LevelRow(const BuildingVO& row) {
    return Proxy::GetInstance()->GetDataVOByID(row.ID);
}

List<Figure> FiguresOf(const BuildingVO& row) {
    if (row.IsClass("space_station")) {
        const auto level = LevelRow<StationBuildingConfProxy>(row);
        // For the building area, Slots is the part added at this level and SlotsTotal the sum, so
        // a total of 20 with 4 slots shows 16 and a gain of 4.
        return {{"com@UnLockArea", level->SlotsTotal, level->Slots, Kind::Integer, Scale::Linear, "max_build_area"},
                {"com@AvailableFleets", level->Fleets, level->FleetsIncrement, Kind::Integer, Scale::Linear,
                 "max_fleet_num"},
                {"com@AvailableEngships", level->Engships, level->EngshipsIncrement, Kind::Integer, Scale::Linear,
                 "max_work_ship"}};
    }
    if (row.IsClass("energy_station")) {
        const auto level = LevelRow<EStationBuildingConfProxy>(row);
        return {{"com@EnergyOutput", level->Energy, level->EnergyIncrement, Kind::Integer, Scale::EnergyLog,
                 "max_per_energy_output_log"}};
    }
    if (row.IsClass("trading_station")) {
        const auto level = LevelRow<TStationBuildingConfProxy>(row);
        List<Figure> lines = {{"com@MineralOutput", level->Mineral, level->MineralIncrement, Kind::Integer, Scale::Log,
                               "max_per_mineral_output_log"}};
        // Tests the output reached and not the increment, so a product that didn't grow at this
        // level still has its line.
        if (level->Crystal > 0) {
            lines.Add({"com@CrystalOutput", level->Crystal, level->CrystalIncrement, Kind::Integer, Scale::Log,
                       "max_crystal_output_log"});
        }
        if (level->Alloy > 0) {
            lines.Add({"com@AlloyOutput", level->Alloy, level->AlloyIncrement, Kind::Integer, Scale::Log,
                       "max_alloy_output_log"});
        }
        return lines;
    }
    if (row.IsClass("shipyard")) {
        const auto level = LevelRow<ShipyardBuildingConfProxy>(row);
        return {{"com@ShipyardQueue", level->Queue, level->QueueIncrement, Kind::Integer, Scale::Linear,
                 "max_shipbuild_index"},
                {"com@ShipyardSpeed", level->Speed, level->SpeedIncrement, Kind::Percent, Scale::Linear,
                 "max_shipbuild_speed"}};
    }
    if (row.IsClass("ship_design_center")) return {};
    if (row.IsClass("research_center")) {
        const auto level = LevelRow<RCenterBuildingConfProxy>(row);
        return {{"com@RCenterSpeed", level->Speed, level->SpeedIncrement, Kind::Percent, Scale::Linear,
                 "max_researchcenter_speedup"}};
    }
    if (row.IsClass("defense_system")) {
        const auto level = LevelRow<DefenseBuildingConfProxy>(row);
        return {{"com@HP", level->HP, level->HPIncrement, Kind::Integer, Scale::Linear, "max_defense_hp"},
                {"com@HPRegain", level->HPR, level->HPRIncrement, Kind::Integer, Scale::Linear, "max_defense_hpr"},
                {"com@Armor", level->Armor, level->ArmorIncrement, Kind::Integer, Scale::Linear, "max_defense_ac"}};
    }
    if (row.IsClass("navy_school")) {
        const auto level = LevelRow<SchoolBuildingConfProxy>(row);
        return {{"com@MaxCaptainCount", level->Captain, level->CaptainIncrement, Kind::Integer, Scale::Linear,
                 "max_caiptain_num"}};
    }
    if (row.IsClass("plus_module")) return {};
    if (row.IsClass("prison")) {
        const auto level = LevelRow<PrisonBuildingConfProxy>(row);
        return {{"com@NumberOfPrisoners", level->Count, level->CountIncrement, Kind::Integer, Scale::Linear,
                 "max_posion_count"}};
    }
    if (row.IsClass("detector")) {
        const auto level = LevelRow<DetectorBuildingConfProxy>(row);
        return {{"com@Duration", level->Duration, level->DurationIncrement, Kind::Integer, Scale::Linear,
                 "max_radar_detectedtime_duration"}};
    }
    // A class without figures gives an empty list, which makes OnSetData hide the panel.
    return {};
}

} // namespace

void BuildingIncrementPanel::Describe(Type<BuildingIncrementPanel>& type) {
    type.Field("m_SimpleVList", &BuildingIncrementPanel::m_SimpleVList);
}

void BuildingIncrementPanel::OnCreate() {}

// The building is read when the delayed call runs, so after several calls in quick succession the
// rows are made for the last one. Until then the panel keeps its earlier contents.
void BuildingIncrementPanel::SetData(const Ptr<BuildingVO>& pBuildingVO) {
    m_pBuildingVO = pBuildingVO;
    Reschedule(0.085f, &BuildingIncrementPanel::OnSetData);
}

List<List<Value>> BuildingIncrementPanel::MakeRows(const BuildingVO& row) {
    List<List<Value>> rows;
    for (const Figure& line : FiguresOf(row)) rows.Add(RowOf(line));
    return rows;
}

void BuildingIncrementPanel::OnSetData() {
    // A null building is treated like one without figures and hides the panel.
    const List<List<Value>> rows = m_pBuildingVO ? MakeRows(*m_pBuildingVO) : List<List<Value>>();
    GetNode()->SetActive(!rows.Empty());
    // An empty result isn't passed on, so the hidden list keeps its old rows until new ones
    // replace them.
    if (!rows.Empty()) m_SimpleVList->SetDataProvider(rows);
}

void BuildingIncrementRender::Describe(Type<BuildingIncrementRender>& type) {
    type.Field("m_LabelText", &BuildingIncrementRender::m_LabelText)
        .Field("m_ValueText", &BuildingIncrementRender::m_ValueText)
        .Field("m_GainText", &BuildingIncrementRender::m_GainText)
        .Field("m_NewBar", &BuildingIncrementRender::m_NewBar)
        .Field("m_OldBar", &BuildingIncrementRender::m_OldBar);
}

void BuildingIncrementRender::OnSetData() {
    const Ptr<List<Value>> row = m_pData.As<List<Value>>();
    if (!row || row->Count() != 5) return;
    const List<Value>& values = *row;
    const auto text = [&](int index) {
        // A value that isn't a string becomes an empty text instead of being converted.
        return values[index].Is<std::string>() ? values[index].As<std::string>() : std::string();
    };
    m_LabelText->SetText(text(0));
    m_ValueText->SetText(text(1));
    m_GainText->SetText(text(2));
    // The new bar is the length at this level and the old bar the length at the level below, so
    // the difference between them is the gain. The clamp is needed for linear bars, which arrive
    // without a limit.
    m_NewBar->SetFillAmount(std::clamp(values[3].As<float>(), 0.0f, 1.0f));
    m_OldBar->SetFillAmount(std::clamp(values[4].As<float>(), 0.0f, 1.0f));
    m_ValueText->DoText();
    m_GainText->DoText();
}

} // namespace zen
