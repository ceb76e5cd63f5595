/*
 * Builds cores and core positions from their table rows, and derives from a core's fields what the
 * views draw: icons, colour, slots, skill cost and next level. The two OnParserNode methods fill
 * the plain fields, and the other methods work from these when called; only the next level is kept
 * after its first lookup. BuildingCoreStatu also reads the player's record, so its answer can
 * change while the row stays the same.
 */
#include "station/slots/tables/BuildingCoreProxy.h"

#include "items/awards/AwardVO.h"
#include "login/PlayerRecord.h"
#include "station/slots/model/SlotBuildingSlotVO.h"

namespace zen {
namespace {

constexpr float kChannel = 255;
constexpr int kColourParts = 3;

/// Points written x_y and joined by "|". A slot position takes the first two numbers and needs them; a title
/// position needs exactly two, or it is left out.
List<Vec2> PointsOf(const ConfRow& row, std::string_view column, bool isTitle) {
    List<Vec2> points;
    for (const std::string& piece : row.Split<std::string>(column)) {
        const List<float> numbers = SplitToList::Split<float>(piece, '_');
        // This test has to come before the count check, so that a malformed title is skipped
        // instead of failing the load. 10_20_5 is left out as a title but gives (10, 20) as a slot
        // position; a lone 10 is left out as a title and fails as a slot.
        if (isTitle && numbers.Count() != 2) continue;
        if (numbers.Count() < 2) Fail("{} needs x_y, not {}", column, piece);
        points.Add({numbers[0], numbers[1]});
    }
    return points;
}

} // namespace

std::string BuildingCoreVO::IconStr() const { return fmt::format("icon/slotbuilding/{}", ResID); }
std::string BuildingCoreVO::InactiveIconStr() const { return fmt::format("icon/slotbuilding/{}B", ResID); }

Ptr<AwardVO> BuildingCoreVO::SkillCostAwardVO() const {
    return New<AwardVO>(SkillCostType, SkillCostID, SkillCostCount);
}

List<Ptr<SlotBuildingSlotVO>> BuildingCoreVO::BSlotVOList() const {
    List<Ptr<SlotBuildingSlotVO>> slots;
    for (int i = 0; i < SlotPosList.Count(); ++i) {
        // The positions decide how many slots there are; GetOr covers a type or scale list that is
        // shorter.
        slots.Add(
            New<SlotBuildingSlotVO>(SlotPosList[i].x, SlotPosList[i].y, SlotTypeList.GetOr(i), SlotScaleList.GetOr(i)));
    }
    return slots;
}

// Scales table parts of 0 to 255 to the engine's 0 to 1, so 51 becomes 0.2. The colour is opaque
// black if the row gave no valid one.
Color BuildingCoreVO::TypeLightColor() const { return {Color_R / kChannel, Color_G / kChannel, Color_B / kChannel, 1}; }

Ptr<BuildingCoreVO> BuildingCoreVO::NextCoreVO() const {
    if (NextCoreID == 0) return nullptr;
    if (!nextCoreVO) nextCoreVO = BuildingCoreProxy::GetInstance()->GetDataVOByID(NextCoreID);
    return nextCoreVO;
}

int BuildingCoreVO::BuildingCoreStatu() const {
    const Ptr<DBNewBuildCore> state = FindPlayerRecord(&CUserData::db_new_build_core);
    // Found by type and not by ID, so a row of any level finds the same core of the player.
    const Ptr<DBBuildCore> core = state ? state->build_cores.FindBy(&DBBuildCore::type, CoreType) : nullptr;
    if (!core) return 0;
    if (core->build_id == 0) return 1;
    const int filled = core->build_model_ids.CountIf([](int id) { return id > 0; });
    // Ids of 0 are empty slots and do not count. With four slots, ids 5, 0, 7, 9 fill three and
    // give 2; a fourth id gives 3. The slot total is this row's own.
    return filled >= SlotPosList.Count() ? 3 : 2;
}

Ptr<BuildingCoreVO> BuildingCoreProxy::OnParserNode(const ConfRow& row) {
    const auto core = New<BuildingCoreVO>();
    core->ID = row.Int("bc_id");
    core->ResID = row.Int("bc_resid");
    core->Name = row.Lang("bc_name");
    core->Desc = row.Lang("bc_desc");
    core->CoreType = row.Int("bc_type");
    core->CoreLevel = row.Int("bc_level");
    core->CanBuildingID = row.Ints("bc_buildid");
    core->FuncID = row.Ints("bc_func");
    core->Param0 = row.Ints("bc_param0");
    core->Param1 = row.Ints("bc_param1");
    core->SkillName = row.Lang("bc_skilname");
    core->SkillDesc = row.Lang("bc_skilldesc");
    core->SkillCD = row.Int("bc_scolddown");
    core->SkillCostType = row.Int("bc_costtype");
    core->SkillCostID = row.Int("bc_costid");
    core->SkillCostCount = row.Int("bc_costcount");
    core->NextCoreID = row.Int("bc_nexteffect");
    // Anything but exactly three parts leaves all three at 0.
    if (const List<float> colour = row.Split<float>("bc_colour", '_'); colour.Count() == kColourParts) {
        core->Color_R = colour[0];
        core->Color_G = colour[1];
        core->Color_B = colour[2];
    }
    core->SlotPosList = PointsOf(row, "bc_prune", false);
    core->SlotTypeList = row.Ints("bc_pslots");
    core->SlotScaleList = row.Split<float>("bc_scale");
    for (const int type : core->SlotTypeList) {
        // Types start at 1 and the list at 0. The range check keeps an unknown type from indexing
        // outside the six entries. Slot types 1, 1, 3 give 2, 0, 1, 0, 0, 0.
        if (type >= 1 && type <= BuildingCoreVO::kSlotTypes) ++core->SlotNumTypeList[type - 1];
    }
    core->GetWay = row.Lang("bc_getway");
    core->BGResID = row.Int("bc_backres");
    core->BuffID = row.Int("bc_buffid");
    core->BuffTime = row.Int("bc_bufftime");
    return core;
}

Ptr<BuildingCorePosVO> BuildingCorePosProxy::OnParserNode(const ConfRow& row) {
    const auto place = New<BuildingCorePosVO>();
    place->ID = row.Int("cp_id");
    place->ResID = row.Int("cp_resid");
    const List<int> core = row.Split<int>("cp_pcore", '_');
    place->pos_x = core.GetOr(0);
    place->pos_y = core.GetOr(1);
    place->CanUseType = row.Ints("cp_coretype");
    place->TypeTextPosList = PointsOf(row, "cp_title", true);
    return place;
}

} // namespace zen
