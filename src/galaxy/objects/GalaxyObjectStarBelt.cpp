/*
 * Fits the asteroid ring to its layout row, at start and on each refresh, with the node itself
 * kept at the centre.
 */
#include "galaxy/objects/GalaxyObjectStarBelt.h"

#include "engine/render/AsteroidRing.h"
#include "map/galaxy/GalaxyDataParser.h"

namespace zen {

void GalaxyObjectStarBelt::OnStart() { refreshView(); }

void GalaxyObjectStarBelt::refreshView() {
    _needRefresh = false;
    if (!star()) return;
    GetNode()->SetPosition({0, kStarPlane, 0});
    // A place of (3, 0, 4) gives a radius of 5.
    radius = glm::length(star()->position());
    width = star()->radius;
    if (const auto ring = GetNode()->GetComponentInChildren<AsteroidRing>(Search::All)) {
        ring->SetRadius(radius);
        ring->SetWidth(width);
    }
}

} // namespace zen
