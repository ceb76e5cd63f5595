/*
 * Turns the hand-placed sources into a table of territory strength per hex. Starting empties the
 * shared source list and subscribes to it; calInfluence rebuilds the table from nothing by
 * spreading one source after another outwards in rings. Where sources overlap, the stronger value
 * holds the hex, and getInfluence answers from the result.
 */
#include "tools/mapeditor/InfluenceManagerForEditor.h"

#include "map/hex/HexagonsUtil.h"
#include "map/scene/TileManager.h"
#include "tools/mapeditor/InfluenceServiceForEditor.h"

#include <cmath>

namespace zen {
namespace {

constexpr float kDecay = 10;

} // namespace

void InfluenceManagerForEditor::Describe(Type<InfluenceManagerForEditor>&) {}

void InfluenceManagerForEditor::OnStart() {
    _tileManager = GetComponent<TileManager>();
    InfluenceServiceForEditor& service = InfluenceServiceForEditor::instance();
    // Cleared before subscribing, so the notice that clear() sends does not reach this object; the
    // handler is run once by hand below instead.
    service.clear();
    service.onChangeHandler.Add({this, &InfluenceManager::onDataChangeHandler});
    onDataChangeHandler();
}

void InfluenceManagerForEditor::OnDestroy() {
    InfluenceServiceForEditor::instance().onChangeHandler.RemoveTarget(this);
}

Ptr<InfluenceVO> InfluenceManagerForEditor::getInfluence(const std::string& nodeName) const {
    if (const auto found = dic.find(nodeName); found != dic.end()) return found->second;
    // A hex that no source reached gets a fresh record carrying just its name. It is not stored in
    // the table, so a lookup never adds territory.
    const auto empty = New<InfluenceVO>();
    empty->nodeName = nodeName;
    return empty;
}

void InfluenceManagerForEditor::calInfluence() {
    dic.clear();
    for (const Ptr<InfluenceVO>& source : InfluenceServiceForEditor::instance().influenceNodes()) Spread(*source);
}

void InfluenceManagerForEditor::Spread(const InfluenceVO& source) {
    const Ptr<HexVO> centre = _tileManager ? _tileManager->getHexVOByOffsetCoord(source.nodeName) : nullptr;
    if (!centre) return;
    for (int ring = 0;; ++ring) {
        // An influence of 250 gives 250, 25 and 2 on rings 0 to 2; ring 3 truncates to 0 and ends
        // the loop.
        const float value = std::trunc(source.influence / std::pow(kDecay, float(ring)));
        if (!(value >= 1)) return;
        for (const OffsetCoord& coord : HexagonsUtil::getInRingTiles(centre->offsetCoord.col, centre->offsetCoord.row,
                                                                     ring, OffsetCoord::ODD, OffsetCoord::Q)) {
            Ptr<InfluenceVO>& entry = dic[coord.ToString()];
            if (!entry) {
                entry = New<InfluenceVO>();
                entry->nodeName = coord.ToString();
            } else if (!(entry->influence < value)) {
                // On a tie the source placed earlier keeps the hex.
                continue;
            }
            entry->influence = value;
            entry->unionID = source.unionID;
            // The territory outline grows its zones from owned galaxies only; a source's own hex is one.
            if (ring == 0) entry->build_union = source.unionID;
        }
    }
}

} // namespace zen
