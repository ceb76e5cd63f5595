/*
 * Answers questions about a weapon or power part group by searching its five places in order. The
 * row templates serve both kinds of group, and the members only pass them their places. Places
 * without a size hold blank rows, so searches for class, set or uniqueness must skip ids below 1.
 */
#include "ships/tables/DesignPartGroupVO.h"

#include "ships/tables/ShipDesignSkillProxy.h"
#include "ui/SourceConfig.h"

namespace zen {
namespace {

// Null if no place has the size, which is what hasThisSize tests.
template <class Row>
Ptr<Row> FirstOfSize(const List<Ptr<Row>>& places, int size) {
    return places.Find([&](const Ptr<Row>& row) { return row->size == size; });
}

// Null for a group of blank places only; callers then fall back to false or 0.
template <class Row>
Ptr<Row> FirstReal(const List<Ptr<Row>>& places) {
    return places.Find([](const Ptr<Row>& row) { return row->id >= 1; });
}

// Takes one size's list whole and never merges sizes. With lists {}, {0} and {12, 15} in the first
// three places, the result is {12, 15}.
template <class Row>
List<int> FirstSkills(const List<Ptr<Row>>& places) {
    for (const Ptr<Row>& row : places) {
        if (!row->SkillIDList.Empty() && row->SkillIDList.First() >= 1) return row->SkillIDList;
    }
    return {};
}

List<Ptr<ShipDesignSkillVO>> SkillRows(const List<int>& ids) {
    const auto table = ShipDesignSkillProxy::GetInstance();
    return ids.Map([&](int id) { return table->GetDataVOByID(id); });
}

} // namespace

std::string SizeIconPath(int nSize) { return fmt::format("icon/shipdesign/size_{}", nSize); }

Color SlotFixedVO::BoxColor() const { return SourceConfig::getWeaponSizeColorBySize(Size); }

Ptr<DesignWeaponVO> DesignWeaponGroupVO::matchSizeVO(int nSize) const { return FirstOfSize(Places(), nSize); }
bool DesignWeaponGroupVO::hasThisSize(int nSize) const { return bool(matchSizeVO(nSize)); }

bool DesignWeaponGroupVO::IsUnique() const {
    const Ptr<DesignWeaponVO> first = FirstReal(Places());
    return first && first->IsUnique;
}

List<int> DesignWeaponGroupVO::skillList() const { return FirstSkills(Places()); }
List<Ptr<ShipDesignSkillVO>> DesignWeaponGroupVO::SkillVOList() const { return SkillRows(skillList()); }

Ptr<DesignPowerPartVO> DesignPowerPartGroupVO::matchSizeVO(int nSize) const { return FirstOfSize(Places(), nSize); }
bool DesignPowerPartGroupVO::hasThisSize(int nSize) const { return bool(matchSizeVO(nSize)); }

bool DesignPowerPartGroupVO::IsUnique() const {
    const Ptr<DesignPowerPartVO> first = FirstReal(Places());
    return first && first->IsUnique;
}

List<int> DesignPowerPartGroupVO::skillList() const { return FirstSkills(Places()); }
List<Ptr<ShipDesignSkillVO>> DesignPowerPartGroupVO::SkillVOList() const { return SkillRows(skillList()); }

int DesignPowerPartGroupVO::PartsClassID() const {
    const Ptr<DesignPowerPartVO> first = FirstReal(Places());
    return first ? first->classID : 0;
}

int DesignPowerPartGroupVO::SuitID() const {
    const Ptr<DesignPowerPartVO> first = FirstReal(Places());
    return first ? first->SuitID : 0;
}

// Searches from the last place, so it can name another set than SuitID gives: for real rows with
// sets 4, 0 and 7 this names set 7, while SuitID returns 4.
std::string DesignPowerPartGroupVO::SuitName() const {
    List<Ptr<DesignPowerPartVO>> places = Places();
    // Places builds a new list at each call, so reversing it leaves the group's own order alone.
    places.Reverse();
    const Ptr<DesignPowerPartVO> last = places.Find([](const Ptr<DesignPowerPartVO>& row) { return row->SuitID > 0; });
    return last ? SuitProxy::GetInstance()->GetDataVOByID(last->SuitID)->NameStr : std::string();
}

} // namespace zen
