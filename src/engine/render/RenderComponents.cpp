/*
 * Registers the renderer's component types in three calls: camera, light and environment first,
 * then the drawable ones from meshes and sprites to trails and particles, and last the colliders.
 * It keeps no state of its own here.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/AsteroidRing.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Line.h"
#include "engine/render/MeshBatch.h"
#include "engine/render/MeshDrawable.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/render/Trail.h"

namespace zen {

void RegisterRenderComponents() {
    RegisterComponents<Camera, Light, Environment>();
    RegisterComponents<Drawable, MeshDrawable, MeshBatch, AsteroidRing, Sprite, Ribbon, Line, Trail, Particles>();
    RegisterComponents<Collider, SphereCollider, BoxCollider>();
}

} // namespace zen
