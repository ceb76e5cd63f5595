#pragma once

#include "engine/scene/Component.h"

#include <map>

namespace zen {

struct InfluenceChangeData;

class NodeProxy;
class TEvent;
struct StarNode;

/// Lays out the star cloud of the shown server: one galaxy point a galaxy, taken from the pool and built nearest
/// first, and hands each point the news that concerns it.
class GalaxyManager : public Component {
public:
    static void Describe(Type<GalaxyManager>& type);

    /// The point of the player's home galaxy, or nothing when the shown layout lacks it.
    Ref<Node> getSelfGalaxyPoingObj() const;
    /// The points of the home galaxy's neighbours, in the layout's order.
    List<Ref<Node>> getMyStarNeibours() const;

    /// The points by galaxy name ("<col>_<row>").
    const std::map<std::string, Ref<Node>, std::less<>>& dic() const { return _dic; }
    /// The order number that the next new point gets.
    int dex1() const { return _dex1; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void onChange() { _needRefreshView = true; }
    void refreshView();
    void createGalaxyPoint(const Ptr<StarNode>& node, int dex);
    Ptr<StarNode> homeNode() const;

    void OnStarCloudChange(const Ptr<InfluenceChangeData>& change);
    void OnScout(const Ptr<CmdRspScout>& reply);
    void OnPvPStatusChange();

    std::map<std::string, Ref<Node>, std::less<>> _dic;
    Ptr<NodeProxy> nodeProxy;
    bool _needRefreshView = false;
    int _dex1 = 1;
};

} // namespace zen
