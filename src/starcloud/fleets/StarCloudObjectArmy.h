#pragma once

#include "engine/scene/Component.h"

namespace zen {

class FadeGroup;
class Image;
class Picture;
class MovingPath;
class PathData;
class TText;
class TileManager;
class Template;
struct ArmyInfo;
struct ArmyShowInfo;

/// A fleet travelling over the star cloud: a small panel with its name and relation icon that moves in a straight
/// line from the middle of one galaxy to the next, placed by server time and then moved on locally each frame, with
/// a route line for the hop it is on and fainter ones for the rest of its route. A foreign fleet under a hiding
/// effect, and any end that lies beyond the player's radar, is drawn transparent.
class StarCloudObjectArmy : public Component {
public:
    static void Describe(Type<StarCloudObjectArmy>& type);

    const Ptr<ArmyInfo>& data() const { return _data; }
    /// Redraws on the next frame.
    void Setdata(const Ptr<ArmyInfo>& value);
    /// The show info of the data, or none.
    Ptr<ArmyShowInfo> showInfo() const;
    /// The hop's seconds; 0 for a negative one.
    int totalTime() const;
    /// How far the fleet goes each second along its hop; nothing for a hop shorter than a second.
    Vec3 getSpd() const;
    bool arrived() const { return _arrived; }
    const List<Ref<Node>>& totalPathsObj() const { return m_TotalPaths; }
    const Ref<Node>& movingPath() const { return m_MovingPath; }
    const Ref<Node>& view() const { return _view; }

    void onClick();

    /// The grid that places the galaxies; given by the manager that made the fleet.
    Ref<TileManager> tileManager;
    /// Where a galaxy's middle lies, a little above the ground; the origin for a galaxy the layout lacks.
    virtual Vec3 getPos(int galaxy) const;
    /// A foreign fleet whose hiding effect lasts, unless its owner is of the player's alliance.
    bool shouleBeInvisble() const;
    /// The home galaxy always; another one when its star-cloud record is in radar range.
    static bool getIsInRadarRange(int galaxy);
    /// How opaque a route end in that galaxy is.
    virtual float getAlpha(int galaxy) const;

protected:
    virtual void refreshView();
    virtual void updatePos();
    virtual void resetPath();
    virtual void refreshTotalPath();
    /// Gives a route line its colour, look and ends; nothing without a line.
    virtual void setMovingPath(const Ptr<PathData>& path, const Ref<Node>& line) const;
    /// Gives a route line the fleet's relation colour, the star-cloud look and the route.
    void SetRoute(MovingPath& route, const Ptr<PathData>& path) const;
    void ShowPanel(bool on);

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    Ptr<Template> movingPathPrefab;
    Ptr<Template> m_ViewTemplate;
    List<Ptr<Picture>> m_ShipSprites;

    Ref<Node> m_MovingPath;
    Ref<Node> _view;
    Ref<FadeGroup> m_pCanvasGroup;
    Ref<TText> _nameTxt;
    Ref<Image> _icon;
    Ptr<ArmyInfo> _data;
    bool _needRefresh = false;
    bool _arrived = false;
    Vec3 _startPos{0};
    Vec3 _nowPos{0};
    Vec3 _endPos{0};
    List<Ref<Node>> m_TotalPaths;

private:
    void onArrive();
    void ClearTotalPath();
};

} // namespace zen
