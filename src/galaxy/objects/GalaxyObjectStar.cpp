#include "galaxy/objects/GalaxyObjectStar.h"

#include "engine/scene/Node.h"
#include "map/galaxy/GalaxyDataParser.h"

#include <algorithm>

namespace zen {

void GalaxyObjectStar::setData(const Ptr<StarVO>& star, int s) {
    m_Star = star;
    m_S = s;
    _needRefresh = true;
}

void GalaxyObjectStar::refreshView() {
    GalaxyObjectBase::refreshView();
    if (!m_Star) return;
    GetNode()->SetLocalPosition({m_Star->x, kStarPlane, m_Star->z});
    const bool sun = m_Star->type == 1 || m_Star->type == 6;
    if (const Ref<Node> body = GetNode()->Find("Sun")) body->SetActive(sun);
    if (const Ref<Node> body = GetNode()->Find("Planet")) body->SetActive(!sun);
    // The layout gives a body's size as the radius of its circle.
    const float size = std::max(m_Star->radius, 1.0f) * 2;
    GetNode()->SetLocalScale(Vec3(size));
    // TODO(galaxy): the body's model and colour by its kind, its orbit, belt and label
}

} // namespace zen
