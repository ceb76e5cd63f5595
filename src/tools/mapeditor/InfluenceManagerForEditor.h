#pragma once

#include "starcloud/territory/InfluenceManager.h"

namespace zen {

/// The layout editor's territory source: in place of the server's galaxy records it spreads the sources placed by
/// hand (`InfluenceServiceForEditor`) over the grid of its own object, a tenth less with every ring, so that the
/// territory outline can be judged before any server holds the layout. Empties the source list when it starts.
class InfluenceManagerForEditor : public InfluenceManager {
public:
    static void Describe(Type<InfluenceManagerForEditor>& type);

    Ptr<InfluenceVO> getInfluence(const std::string& nodeName) const override;
    void calInfluence() override;

    /// Every hex a source reached with at least 1, by its name; hexes off the grid too.
    std::map<std::string, Ptr<InfluenceVO>, std::less<>> dic;

private:
    void OnStart() override;
    void OnDestroy() override;
    void Spread(const InfluenceVO& source);

    Ref<TileManager> _tileManager;
};

} // namespace zen
