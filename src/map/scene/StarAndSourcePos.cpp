/*
 * Builds a lookup from exact (x, z) places to heights, out of GalaxyService's map cells and the
 * galaxy's own bodies. getY fills it on first use, and each map-info change rebuilds it from
 * nothing, so nodes that are gone drop out.
 */
#include "map/scene/StarAndSourcePos.h"

#include "galaxy/scene/GalaxyCreator.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/model/GalaxyService.h"
#include "map/tables/GalaxyTables.h"

namespace zen {
namespace {

/// Heights are kept above the star plane, 110 below the galaxy plane.
constexpr float kStarPlaneDepth = 110;
constexpr float kResource = 20;
constexpr float kRuinRise = 100;
constexpr float kAboveBody = 30;

} // namespace

void StarAndSourcePos::OnCreate() { g_Instance = this; }

void StarAndSourcePos::OnStart() {
    GalaxyService::GetInstance()->Listen(GalaxyService::ON_MAP_INFO_CHANGE, {this, &StarAndSourcePos::onMapInfoChange});
}

void StarAndSourcePos::OnDestroy() {
    if (const auto map = GalaxyService::Existing()) {
        map->RemoveEventListener(GalaxyService::ON_MAP_INFO_CHANGE, {this, &StarAndSourcePos::onMapInfoChange});
    }
    // Cleared only while it still points here, so a newer component keeps its place.
    if (g_Instance == this) g_Instance = {};
}

void StarAndSourcePos::onMapInfoChange() { updateDic(); }

void StarAndSourcePos::updateDic() {
    dic.emplace();
    for (const auto& [key, cell] : GalaxyService::GetInstance()->mapInfoDic()) {
        const Ptr<MapSouceNode>& source = cell->sourceInfo();
        if (!source || !source->position) continue;
        float height = kResource;
        const auto row = SourceConfigProxy::GetInstance()->FindDataVO(source->type);
        if (row && row->isRuins) height += kRuinRise;
        (*dic)[{source->position->x, source->position->y}] = height;
    }
    // The galaxy's bodies are parsed once and kept. While no galaxy name is known, the table holds
    // resource nodes alone.
    if (!_gvo) {
        const std::string name = GalaxyCreator::currentGalaxyName();
        if (!name.empty()) _gvo = GalaxyDataParser(name, true).data();
    }
    if (!_gvo) return;
    // Bodies come last and overwrite a node at the same place.
    for (const Ptr<StarVO>& star : _gvo->starList) {
        if (star->type == 0 || (star->x == 0 && star->z == 0)) continue;
        (*dic)[{star->x, star->z}] = star->radius + kAboveBody;
    }
}

float StarAndSourcePos::getY(float x, float y) {
    if (!dic) updateDic();
    const auto found = dic->find({x, y});
    // A ruin is stored as 20 + 100 = 120 and comes out as 10; a plain node is stored as 20 and
    // comes out as -90, below the galaxy plane.
    return found == dic->end() ? 0 : found->second - kStarPlaneDepth;
}

} // namespace zen
