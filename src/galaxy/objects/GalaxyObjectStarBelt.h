#pragma once

#include "galaxy/objects/GalaxyObjectStar.h"

namespace zen {

/// An asteroid belt round the galaxy centre, drawn by the asteroid ring among its children: as wide as the row's
/// radius, and as far out as the row's place.
class GalaxyObjectStarBelt : public GalaxyObjectStar {
public:
    void refreshView() override;

    float radius = 10;
    float width = 4;

protected:
    void OnStart() override;
};

} // namespace zen
