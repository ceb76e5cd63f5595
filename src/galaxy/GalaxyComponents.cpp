#include "galaxy/objects/GalaxyObjectStar.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxySession.h"
#include "galaxy/scene/ZoomControler.h"

namespace zen {

void RegisterGalaxyComponents() {
    RegisterComponents<GalaxySession, GalaxyCreator, ZoomControler, GalaxyObject, GalaxyObjectStar>();
}

} // namespace zen
