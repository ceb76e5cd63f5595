#pragma once

#include "protocol/Records.h"

namespace zen {

/// What the fight animation and the menus read of anything that stands on the map and can be attacked.
struct BuildingCommonData {
    Ptr<Position> position;
    int64_t hp = 0;
    int64_t totalHp = 1;
    /// Index of the fleet it fights; empty when none.
    std::string fightArmy;
    /// The fight area it stands in, 0 when none.
    int64_t fightArea = 0;
    /// 4 while it fights.
    int status = 0;
    int id = 0;
    int unionID = 0;
};

/// One place of the galaxy on show. It holds one thing at most: storing a node empties the other slots.
class GalaxyMapInfoVO : public Object {
public:
#define ZEN_MAP_SLOT(Type, name, Setter)                                                                               \
    const Ptr<Type>& name() const { return m_##name; }                                                                 \
    void Setter(const Ptr<Type>& value) {                                                                              \
        if (value) reset();                                                                                            \
        m_##name = value;                                                                                              \
    }
    ZEN_MAP_SLOT(MapCityNode, cityInfo, SetcityInfo)
    ZEN_MAP_SLOT(MapSouceNode, sourceInfo, SetsourceInfo)
    ZEN_MAP_SLOT(MapCampNode, campInfo, SetcampInfo)
    ZEN_MAP_SLOT(MapCenterNode, miracleNode, SetmiracleNode)
    ZEN_MAP_SLOT(MapMonsterNode, monsterNode, SetmonsterNode)
    ZEN_MAP_SLOT(MapUnionCityNode, unionCityNode, SetunionCityNode)
    ZEN_MAP_SLOT(MapBuildNode, personalBuildNode, SetpersonalBuildNode)
    ZEN_MAP_SLOT(MapUnionBuildNode, unionBuildNode, SetunionBuildNode)
    ZEN_MAP_SLOT(MapFightAreaNode, mapFightAreaNode, SetmapFightAreaNode)
#undef ZEN_MAP_SLOT

    void reset();
    /// Made anew at every read, from the first filled slot.
    Ptr<BuildingCommonData> data() const;

private:
    Ptr<MapCityNode> m_cityInfo;
    Ptr<MapSouceNode> m_sourceInfo;
    Ptr<MapCampNode> m_campInfo;
    Ptr<MapCenterNode> m_miracleNode;
    Ptr<MapMonsterNode> m_monsterNode;
    Ptr<MapUnionCityNode> m_unionCityNode;
    Ptr<MapBuildNode> m_personalBuildNode;
    Ptr<MapUnionBuildNode> m_unionBuildNode;
    Ptr<MapFightAreaNode> m_mapFightAreaNode;
};

} // namespace zen
