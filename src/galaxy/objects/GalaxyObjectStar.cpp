#include "galaxy/objects/GalaxyObjectStar.h"

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/interface/GalaxyStarView.h"
#include "galaxy/scene/GalaxyCreator.h"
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

void GalaxyObjectStar::onClick() {
    GalaxyObjectBase::onClick();
    const Ref<CamControler> camera = CamControler::Main();
    if (!m_Star || (camera && camera->zooming())) return;
    if (Input::IsKeyHeld(Key::Shift)) {
        if (camera) camera->zoomIn(GetNode()->Position());
        return;
    }
    // TODO(galaxy): the story star's instance row, and the resource menu GalaxySourceView::Create for a star that
    // carries a resource node
    const std::string name = GalaxyCreator::currentGalaxyName();
    if (name.empty()) return;
    GalaxyStarView::Create(m_Star, GalaxyDataParser(name, true).data(), GetNode()->Position());
}

} // namespace zen
