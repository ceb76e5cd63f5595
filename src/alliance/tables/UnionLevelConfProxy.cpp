/*
 * Builds alliance level records from table rows and answers level questions from them. A level is
 * derived from an experience total by walking the rows in ID order, and the full row is then
 * fetched by that ID. The member limit joins a level with the class of a server, which comes from
 * the server table.
 */
#include "alliance/tables/UnionLevelConfProxy.h"

#include "starcloud/tables/ServerConfProxy.h"

#include <stdexcept>

namespace zen {

Ptr<UnionLevelVO> UnionLevelConfProxy::OnParserNode(const ConfRow& row) {
    const auto level = New<UnionLevelVO>();
    level->ID = row.Int("union_rank");
    level->Experience = row.ULong("union_expall");
    level->ExperienceRange = row.ULong("union_exp");
    level->Population = row.Int("union_pop");
    level->Population_1 = row.Int("union_pop_1");
    level->Population_2 = row.Int("union_pop_2");
    level->FortressCount = row.Int("union_fortress");
    level->BaseCount = row.Int("union_base");
    level->DefenseCount = row.Int("union_defense");
    level->WarCash = row.Int("union_forced_war");
    return level;
}

List<Ptr<UnionLevelVO>> UnionLevelConfProxy::GetUnionLevelVOList() {
    List<Ptr<UnionLevelVO>> levels = GetDataVOList();
    // GetUnionLevel depends on this order, and on Experience rising with ID.
    levels.SortBy(&TDataVO::ID);
    return levels;
}

int UnionLevelConfProxy::GetUnionLevel(uint64_t ulPoint) {
    const List<Ptr<UnionLevelVO>> levels = GetUnionLevelVOList();
    // Going down from the top makes the first match the highest level reached. With starts 0, 100
    // and 300, a total of 250 fails 300 and stops at 100; exactly 300 already counts.
    for (int i = levels.Count() - 1; i >= 0; --i) {
        if (levels[i]->Experience <= ulPoint) return levels[i]->ID;
    }
    // Below the first start (a table that does not begin at 0): the lowest level, not the highest.
    return levels.First()->ID;
}

Ptr<UnionLevelVO> UnionLevelConfProxy::GetUnionLevelVO(uint64_t ulPoint) {
    return GetDataVOByID(GetUnionLevel(ulPoint));
}

int UnionLevelConfProxy::GetUnionPopulationLimitByKAndLevel(int k, int level) {
    const Ptr<ServerVO> server = ServerConfProxy::GetInstance()->GetDataVOByID(k);
    const Ptr<UnionLevelVO> row = GetDataVOByID(level);
    switch (server->ABList.First()) {
    case 0: return row->Population;
    case 1: return row->Population_1;
    case 2: return row->Population_2;
    default: throw std::runtime_error("kingdom_abindex 第一个不是0、1、2");
    }
}

} // namespace zen
