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
                 .total = b->max_hp,
                 .fight_army = b->fight_army,
                 .fight_area = b->fight_area,
                 .status = b->status,
                 .id = b->id,
                 .union_id = b->union_id};
    } else if (const auto& u = m_unionBuildNode) {
        *data = {.position = u->position,
                 .hp = u->hp,
                 .total = u->max_hp,
                 .fight_army = u->fight_army,
                 .fight_area = u->fight_area,
                 .status = u->status,
                 .id = u->build_id,
                 .union_id = u->union_id};
    } else if (const auto& c = m_cityInfo) {
        *data = {.position = c->position,
                 .hp = static_cast<int64_t>(c->hp),
                 .total = static_cast<int64_t>(c->hp_max),
                 .fight_army = c->fight_army,
                 .fight_area = c->fight_area,
                 .status = c->fight_area != 0 ? 4 : 1,
                 .id = c->id,
                 .union_id = c->union_id};
    } else if (const auto& m = m_miracleNode) {
        *data = {.position = m->position,
                 .hp = static_cast<int64_t>(m->hp),
                 .total = SpaceBuildingConfProxy::GetInstance()->GetDataVOByID(m->build_id)->HP,
                 .fight_army = m->fight_army,
                 .fight_area = static_cast<int64_t>(m->fight_area),
                 .status = m->status,
                 .union_id = m->union_id};
    }
    return data;
}

} // namespace zen
