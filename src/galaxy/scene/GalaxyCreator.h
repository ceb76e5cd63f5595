#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "engine/scene/Component.h"

#include <string>

namespace zen {

class TEvent;
struct StarNode;
struct GalaxyVO;
struct StarVO;

/// Builds the suns, planets and belts of the shown galaxy, and keeps which galaxy that is for the whole process:
/// whoever opens a galaxy sets `currentStarNode` before the scene loads.
class GalaxyCreator : public Component {
public:
    static const Ptr<StarNode>& currentStarNode() { return _currentStarNode; }
    static void SetcurrentStarNode(const Ptr<StarNode>& node) { _currentStarNode = node; }
    /// The galaxy index of the shown node; -1 without one.
    static int S();
    /// Whether the shown galaxy is one of an instance of the shown star cloud.
    static bool InInstanceGalaxy();
    /// The name of the shown galaxy's layout; empty without a shown node.
    static std::string currentGalaxyName();
    /// Shows the galaxy of the player's station (its node or task node) when no galaxy is shown yet.
    static void showPlayersGalaxyIfNone();

    /// Every star row of the layout whose type is not 0, and the objects made for them.
    List<Ptr<StarVO>> stars;
    List<Ref<Node>> starObjects;

private:
    void OnStart() override;
    void OnDestroy() override;
    /// Places the legion target marker again for a change of the player's own legion; removes it for any change.
    void OnLegionChange(const Ptr<UnionGroupInfo>& changed);
    void CreateStar(const Ptr<StarVO>& star, const Ptr<GalaxyVO>& layout, int ring);

    bool m_ListensToLegions = false;

    static inline Ptr<StarNode> _currentStarNode;
};

} // namespace zen
