#pragma once

#include "map/scene/Tile.h"

namespace zen {

class Camera;
class NodeProxy;
class PathData;
class Template;
class TileManager;
struct StarNode;

/// The layout editor's hand on the map: a clicked hex finishes a pending connect or route test, or else opens the
/// node panel there. Escape leaves both modes. Sits on "World"; the preview disables it.
class NodeEditor : public Component {
public:
    static void Describe(Type<NodeEditor>& type);

    void onUserClickTile(const HexVO& hex);

private:
    void OnStart() override;
    void OnUpdate() override;
    /// True when a connect click was handled; the mode then ends.
    bool connect(const HexVO& hex);
    bool findPath(const HexVO& hex);

    Ptr<NodeProxy> _nodeProxy;
};

/// Route lines of the route test: one short-lived line a leg, from hex to hex. Sits on "World".
class PathManager : public Component {
public:
    static void Describe(Type<PathManager>& type);

    List<Ptr<PathData>> generatePathByStarNode(const List<Ptr<StarNode>>& nodes) const;
    void addPathList(const List<Ptr<PathData>>& paths);
    void addPath(const Ptr<PathData>& path);
    void refreshView() {}

    static constexpr float kLineLife = 3;
    Ptr<Template> movingPathPrefab;

private:
    void OnStart() override;

    Ref<TileManager> _tileManager;
};

/// Between two cameras that draw the same screen.
class PosIn2Cams {
public:
    /// The point of camera b's world that lies under the screen position where camera a shows the world point, at
    /// the same depth.
    static Vec3 trans(const Camera& a, const Camera& b, const Vec3& worldPoint);
};

/// The editor's marker of one hex: white and hidden while empty, yellow for a node (green once it shows a galaxy),
/// magenta for a task node, cyan for the zones, red while it waits for a second click; the label turns red on a
/// gate. Follows every layout change and mode change of the editor at once.
class TileForEditor : public Tile {
public:
    static void Describe(Type<TileForEditor>& type);

    /// Set by the new-layout dialog; the editor itself does not read it.
    static inline int BUNDARY = 3;

    void refreshView() override;

protected:
    void OnTileStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void subscribe();
    void unsubscribe();

    Ref<WorldText> sysTxt;
    Ref<WorldText> pvpTxt;
    Ptr<NodeProxy> _nodeProxy;
    bool _started = false;
    bool _subscribed = false;
};

} // namespace zen
