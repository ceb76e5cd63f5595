#include "map/model/GalaxyMapInfoVO.h"

#include "alliance/tables/SpaceBuildingConfProxy.h"

namespace zen {

void GalaxyMapInfoVO::reset() {
    m_cityInfo = nullptr;
    m_sourceInfo = nullptr;
    m_campInfo = nullptr;
    m_miracleNode = nullptr;
    m_monsterNode = nullptr;
    m_unionCityNode = nullptr;
    m_personalBuildNode = nullptr;
    m_unionBuildNode = nullptr;
    m_mapFightAreaNode = nullptr;
}

Ptr<BuildingCommonData> GalaxyMapInfoVO::data() const {
    const auto data = New<BuildingCommonData>();
    if (const auto& b = m_personalBuildNode) {
        *data = {.position = b->position,
                 .hp = b->hp,
                 .totalHp = b->max_hp,
                 .fightArmy = b->fight_army,
                 .fightArea = b->fight_area,
                 .status = b->status,
                 .id = b->id,
                 .unionID = b->union_id};
    } else if (const auto& u = m_unionBuildNode) {
        *data = {.position = u->position,
                 .hp = u->hp,
                 .totalHp = u->max_hp,
                 .fightArmy = u->fight_army,
                 .fightArea = u->fight_area,
                 .status = u->status,
                 .id = u->build_id,
                 .unionID = u->union_id};
    } else if (const auto& c = m_cityInfo) {
        *data = {.position = c->position,
                 .hp = static_cast<int64_t>(c->hp),
                 .totalHp = static_cast<int64_t>(c->hp_max),
                 .fightArmy = c->fight_army,
                 .fightArea = c->fight_area,
                 .status = c->fight_area != 0 ? 4 : 1,
                 .id = c->id,
                 .unionID = c->union_id};
    } else if (const auto& m = m_miracleNode) {
        // A centre whose building row is unknown keeps the empty record's maximum.
        const auto row = SpaceBuildingConfProxy::GetInstance()->GetDataVOByID(m->build_id);
        *data = {.position = m->position,
                 .hp = static_cast<int64_t>(m->hp),
                 .totalHp = row ? row->HP : 1,
                 .fightArmy = m->fight_army,
                 .fightArea = static_cast<int64_t>(m->fight_area),
                 .status = m->status,
                 .unionID = m->union_id};
    }
    return data;
}

} // namespace zen
