/*
 * Reads the power levels from their table and finds the one whose range holds a given power.
 */
#include "social/tables/PowerIconConfProxy.h"

namespace zen {

Ptr<PowerIconVO> PowerIconConfProxy::GetDataVOByValue(int64_t power) {
    const List<Ptr<PowerIconVO>> levels = GetDataVOList();
    // The lower bound belongs to the level and the upper one does not: with bounds 100 and 200,
    // 100 fits and 200 falls to the next level.
    const Ptr<PowerIconVO> level =
        levels.Find([&](const Ptr<PowerIconVO>& row) { return row->PowerMin <= power && power < row->PowerMax; });
    return level ? level : levels.GetOr(0);
}

Ptr<PowerIconVO> PowerIconConfProxy::OnParserNode(const ConfRow& row) {
    const auto level = New<PowerIconVO>();
    level->ID = row.Int("power_level");
    level->PowerMin = row.Long("power_power");
    level->PowerMax = row.Long("power_nextpower");
    level->ResID = row.Int("power_resid");
    return level;
}

} // namespace zen
