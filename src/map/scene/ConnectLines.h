#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Line;
class NodeProxy;
class TileManager;
class ZoomControler;
struct StarNode;

/// A drawn line between two neighbouring galaxies of the star cloud.
struct ConnectLineVO : Object {
    Ref<Line> render;
    Ref<Node> lineObj;
    Ptr<StarNode> a;
    Ptr<StarNode> b;
};

/// Joins neighbouring galaxies of the star cloud with straight lines: those of the layout and those inside its PvP
/// and instance areas. A line shows only towards galaxies the player knows, fading out towards an unknown end, and
/// only in its own view (normal or PvP); its width follows the zoom. Sits on the grid's object; lines are pooled.
class ConnectLines : public Component {
public:
    static void Describe(Type<ConnectLines>& type);

    static constexpr char GalaxyConnectLine[] = "GalaxyConnectLine";
    static constexpr char GalaxyConnectLineForEditor[] = "GalaxyConnectLineForEditor";

    /// Asks for a refresh, 0.1 s away the first time and 1 s after.
    void refreshView();
    const List<Ptr<ConnectLineVO>>& lines() const { return _lines; }
    /// Whether the player knows the galaxy: in radar, the own one, or an open PvP area.
    bool getIsInRadarRange(const StarNode& node) const;
    float getAlpha(const StarNode& node) const { return getIsInRadarRange(node) ? 1.0f : 0.0f; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void realRefresh();
    void drawAllLines();
    void drawLine(const Ptr<StarNode>& a, const Ptr<StarNode>& b);
    void updateAllLines();
    Task updateLine(Ptr<ConnectLineVO> line, float delay);
    void onNodeChange() { refreshView(); }
    void onStarCloudChange() { refreshView(); }
    void onIsPvpViewChange();
    bool isPvPNode(const StarNode& node) const;

    Ref<TileManager> _tileManager;
    Ptr<NodeProxy> nodeProxy;
    Ref<ZoomControler> _zoomControler;
    bool isEditor = false;
    bool _firstRefersh = true;
    List<Ref<Node>> linesObjs;
    List<Ptr<ConnectLineVO>> _lines;
    float _lastZoomRation = -1;
};

} // namespace zen
