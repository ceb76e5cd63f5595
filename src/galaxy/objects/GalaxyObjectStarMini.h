#pragma once

#include "galaxy/objects/GalaxyObjectStar.h"
#include "galaxy/objects/GalaxyObjectStarBelt.h"

namespace zen {

class Line;

/// A body of the galaxy on the flat map: an icon by kind, as wide as the body, or a blank one beyond radar range.
class GalaxyObjectStarMini : public GalaxyObjectStar {
public:
    static void Describe(Type<GalaxyObjectStarMini>& type);

    /// The smallest a planet's or a resource planet's icon is drawn, in map units.
    static constexpr float kLeastPlanet = 50;
    static constexpr float kLeastResourcePlanet = 20;

    void refreshView() override;
    /// The flat map has no labels and no resource marks.
    void initUI() override {}
    void refreshIsSource() override {}
    /// Marks a body whose exploration is done.
    void OnRefreshName() override;
    /// Marks a body that the player's fleets explore or have explored, tinted by the exploring fleet.
    void refreshIsExplore() override;
    /// Marks a body where an exploration of the player waits, twice as wide as the body's icon.
    void OnRefreshDetect() override;
    /// The flat form of a sun's storm, from the galaxy's own buff record.
    void OnRefreshBuff() override;
    /// Sizes a flat sprite to span the body, as the body's icon is.
    void SetRenderScale(const Ref<Node>& sprite);

    /// Entry 0 a sun, then the planets by their `param` from 1 to 4.
    List<Ptr<Picture>> starIconArray;
    Ptr<Picture> defaulImage;
    float scale = 2;

protected:
    void OnEnable() override;

private:
    void InitIcon(bool inRadar);
    void initStarScale();
    void initCollider();

    Ref<Node> m_BuffStormObjectMini;
};

/// An asteroid belt on the flat map: a line round the galaxy centre.
class GalaxyObjectStarBeltMini : public GalaxyObjectStarBelt {
public:
    void refreshView() override;

    int segments = 0;

private:
    Ref<Line> line;
};

} // namespace zen
