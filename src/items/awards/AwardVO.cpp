/*
 * Works out the picture, name, description and quality of a reward from its type, id and count.
 * The public getters all go through Look, which picks the table for the type and builds a complete
 * Appearance, of which the getter returns one part. Reading four properties therefore means four
 * lookups. Constructors and list builders only set up the AwardInfo record; whether its id exists
 * shows first when a getter is called.
 */
#include "items/awards/AwardVO.h"

#include "alliance/tables/UnionShipConfProxy.h"
#include "core/ConfRow.h"
#include "core/LM.h"
#include "core/LMForConf.h"
#include "core/ParamConfProxy.h"
#include "heroes/model/DrawCardService.h"
#include "heroes/tables/PieceProxy.h"
#include "items/bag/ItemConfProxy.h"
#include "login/PlayerRecord.h"
#include "rules/tables/FuncDescVO.h"
#include "ships/model/ShipDesignVO.h"
#include "ships/tables/ShipDesignProxy.h"
#include "social/PlayerIconConfProxy.h"
#include "station/slots/tables/BuildingCoreProxy.h"
#include "station/slots/tables/ModuleVO.h"

namespace zen {
namespace {

struct ResourceTexts {
    std::string_view name;
    std::string_view description;
};

/// By the id of a resource award, from 1.
constexpr ResourceTexts kResourceTexts[] = {
    {"com@Energy", "item_desc_1"}, {"com@Mineral", "item_desc_2"}, {"com@Crystal", "item_desc_3"},
    {"com@Alloy", "item_desc_4"},  {"com@Power", "item_desc_8"},   {"com@Cash", "com@GECDes"},
};
// The one entry whose description comes from LM instead of LMForConf.
constexpr int kCashResource = 6;

// Keeps table values within 1 to 5, the range that callers use for picking colours.
int Clamped(int quality) { return std::clamp(quality, AwardVO::kLowestQuality, AwardVO::kHighestQuality); }

std::string ResourceIcon(int id) { return fmt::format("icon/resource/{}", id); }

} // namespace

// The type is written zen::AwardInfo because inside this class the plain name means the data
// member.
AwardVO::AwardVO(AwardType pAwardType, int nID, int nCount)
    : AwardInfo(Share(zen::AwardInfo{.type = pAwardType, .id = nID, .param = nCount})) {}

// Only the number of fields is checked. An unknown type number is accepted here and later gets the
// empty look from the default case of Look.
AwardVO::AwardVO(std::string_view strData, char cSeparator) {
    const List<int> numbers = SplitToList::Split(strData, cSeparator);
    if (numbers.Count() != 3) Fail("AwardVO 初始化错误!");
    AwardInfo =
        Share(zen::AwardInfo{.type = static_cast<AwardType>(numbers[0]), .id = numbers[1], .param = numbers[2]});
}

List<Ptr<AwardVO>> AwardVO::Parse(const ConfRow& row, std::string_view strTypePath, std::string_view strIDPath,
                                  std::string_view strParamPath) {
    const List<int> types = row.Ints(strTypePath);
    const List<int> ids = row.Ints(strIDPath);
    const List<int> counts = row.Ints(strParamPath);
    // Both lists are compared with types, so the loop below can use one index for all three. Three
    // empty lists pass and give an empty result without a log entry.
    if (ids.Count() != types.Count() || counts.Count() != types.Count()) {
        Log::Error("奖励解析错误!");
        return {};
    }
    List<Ptr<AwardVO>> awards;
    for (int i = 0; i < types.Count(); ++i) awards.Add(New<AwardVO>(types[i], ids[i], counts[i]));
    return awards;
}

// The new objects share the given records, so a later change to a record shows in what its AwardVO
// returns.
List<Ptr<AwardVO>> AwardVO::Wrap(const List<Ptr<zen::AwardInfo>>& awards) {
    return awards.Map([](const Ptr<zen::AwardInfo>& award) { return New<AwardVO>(award); });
}

std::string AwardVO::Type() const {
    return LM::GetText("com@AwardType" + std::to_string(static_cast<int>(AwardInfo->type)));
}

// Fields left out of a returned Appearance keep their defaults: empty text and the lowest quality.
// Results of FindDataVO are tested for null, while those of GetDataVOByID are used directly and
// depend on that call failing for a missing id.
AwardVO::Appearance AwardVO::Look() const {
    const int id = AwardInfo->id;
    switch (AwardInfo->type) {
    case AwardType::AWARD_RES: return LookOfResource();
    case AwardType::AWARD_ITEM:
    case AwardType::AWARD_BUFFER: return LookOfItem();
    case AwardType::AWARD_UEXP: return {"icon/other/UEXP", LM::GetText("com@UnionExperience")};
    case AwardType::AWARD_EXP: return {"icon/other/EXP", LM::GetText("com@Experience")};
    case AwardType::AWARD_CASH:
        // Has the picture and name of resource 6, but grades its count by gec_quality where an
        // AWARD_RES uses res_quality, and has no description.
        return {ResourceIcon(kCashResource), LM::GetText("com@Cash"), {}, QualityByCount("gec_quality")};
    case AwardType::AWARD_UNION: {
        const Appearance item = LookOfItem();
        // The item's name is placed inside a union text. Its quality is not passed on, so this
        // type always reports the lowest.
        return {item.icon, LM::GetText("com@UnionAward", item.name), item.description};
    }
    case AwardType::AWARD_UNION_RES: return {fmt::format("icon/resourceflat/{}", id), LM::GetText("com@UnionResouce")};
    case AwardType::AWARD_HERO: {
        const Ptr<HeroVO> hero = DrawCardService::GetInstance()->getHeroVOByGiftHeroID(id);
        return {hero->iconStr(), hero->nameStr(), {}, Clamped(hero->rank())};
    }
    case AwardType::AWARD_DEBRIS: {
        const Ptr<PieceVO> piece = PieceProxy::GetInstance()->GetDataVOByID(id);
        return {piece->IconStr(), piece->name, piece->PieceDesc, Clamped(piece->Rare)};
    }
    case AwardType::AWARD_SHIP: return LookOfShip();
    case AwardType::AWARD_UNION_SHIP: {
        const Ptr<DesignInitialShipVO> ship = UnionShipConfProxy::GetInstance()->GetDataVOByID(id)->shipDesignVO();
        if (!ship) return {};
        const Ptr<ShipDesignVO> design = ship->shipDesignVO();
        return {design->iconStr(), design->nameStr(), ship->Description, Clamped(ship->Rare)};
    }
    case AwardType::AWARD_UNION_ITEM: {
        const Ptr<ItemVO> item = UnionItemConfProxy::GetInstance()->GetDataVOByID(id)->ItemVO();
        return {item->Icon(), item->Name, item->Desc, Clamped(item->Quality)};
    }
    case AwardType::AWARD_USER_ICON: {
        const Ptr<PlayerIconVO> portrait = PlayerIconConfProxy::GetInstance()->FindDataVO(id);
        // Without a table row there is still a picture for the id, but no name or description.
        if (!portrait) return {PlayerIconConfProxy::GetInstance()->GetPlayerIcon(id)};
        return {portrait->Icon(), portrait->Name, portrait->Desc, Clamped(portrait->Rank)};
    }
    case AwardType::AWARD_MODEL_MATERIAL: {
        const Ptr<ModuleResourceVO> material = ModuleResourceConfProxy::GetInstance()->GetDataVOByID(id);
        return {material->IconStr(), material->Name, material->DesStr, Clamped(material->Grade)};
    }
    case AwardType::AWARD_BUILD_CORE: {
        const Ptr<BuildingCoreVO> core = BuildingCoreProxy::GetInstance()->GetDataVOByID(id);
        return {core->IconStr(), core->Name, core->Desc};
    }
    case AwardType::AWARD_KERNEL_MODEL: {
        const Ptr<ModuleVO> module = SlotBuildingModuleConfProxy::GetInstance()->GetDataVOByID(id);
        return {module->IconStr(), module->Name, module->FuncDes()->GetDesc(), Clamped(module->Grade)};
    }
    default: return {};
    }
}

// Ids start at 1 and the table at 0, so id 2 reads entry 1, the mineral. An id outside 1 to 6
// still gets a picture path and a quality, but no texts.
AwardVO::Appearance AwardVO::LookOfResource() const {
    const int id = AwardInfo->id;
    Appearance look{.icon = ResourceIcon(id), .quality = QualityByCount("res_quality")};
    if (id < 1 || id > std::ssize(kResourceTexts)) return look;

    const auto& [name, description] = kResourceTexts[id - 1];
    const std::string pattern = id == kCashResource ? LM::GetText(description) : LMForConf::GetText(description);
    look.name = LM::GetText(name);
    // The description states the amount: {d0} in the pattern becomes the formatted count.
    look.description = Replace(pattern, "{d0}", LM::GetFormat(AwardInfo->param));
    return look;
}

// The id is tried first as the inst_id of one of the player's own plans, then as the id of an
// initial design, so a plan wins if both match. A player without plan records goes straight to the
// table, and an id found in neither gives an empty look. Picture and name come from the design
// itself, description and rarity from the initial design behind it.
AwardVO::Appearance AwardVO::LookOfShip() const {
    const int id = AwardInfo->id;
    const Ptr<DBShipPlanningInfo> plans = FindPlayerRecord(&CUserData::plan_info);
    Ptr<WarShipPlanningInfo> plan = plans ? plans->planing_info.FindBy(&WarShipPlanningInfo::inst_id, id) : nullptr;
    Ptr<ShipDesignVO> design = plan ? New<ShipDesignVO>(plan) : nullptr;
    if (!design) {
        const Ptr<DesignInitialShipVO> startShip = ShipDesignProxy::GetInstance()->GetDesignInitialShipVOByID(id);
        if (!startShip) return {};
        design = startShip->shipDesignVO();
    }
    return {design->iconStr(), design->nameStr(), design->designInitialShipVO->Description,
            Clamped(design->designInitialShipVO->Rare)};
}

AwardVO::Appearance AwardVO::LookOfItem() const {
    const Ptr<ItemVO> item = ItemConfProxy::GetInstance()->GetDataVOByID(AwardInfo->id);
    return {item->Icon(), item->Name, item->Desc, Clamped(item->Quality)};
}

std::string AwardVO::WithCount(const std::string& name) const {
    // A count of 0 adds nothing to the name, and a buffer award never shows its count.
    if (AwardInfo->param == 0 || AwardInfo->type == AwardType::AWARD_BUFFER) return name;
    return name + LM::GetText("com@NumValue", LM::GetFormat(AwardInfo->param));
}

// Starts at 1 and adds one for each threshold that the count reaches, so the order of the
// thresholds does not matter. With steps of 100, 1000 and 10000, a count of 5000 reaches two and
// gives quality 3. From four steps reached onward the result stays at 5.
int AwardVO::QualityByCount(std::string_view thresholds) const {
    const List<int64_t> steps = ParamConfProxy::GetInstance()->GetListParam<int64_t>(thresholds);
    // A count of 0 would reach no positive step and rank lowest, so it is handled apart and ranks
    // highest.
    if (AwardInfo->param == 0) return kHighestQuality;
    return Clamped(kLowestQuality + steps.CountIf([&](int64_t step) { return AwardInfo->param >= step; }));
}

} // namespace zen
