/*
 * Copies the view of `mainCam` onto this node's own camera in the late update, whenever both
 * cameras exist.
 */
#include "map/scene/CameraForTile.h"

#include "engine/render/Camera.h"

namespace zen {

void CameraForTile::Describe(Type<CameraForTile>& type) { type.Field("mainCam", &CameraForTile::mainCam); }

void CameraForTile::OnStart() { myCam = GetComponent<Camera>(); }

void CameraForTile::OnLateUpdate() {
    if (myCam && mainCam) myCam->CopyViewFrom(*mainCam);
}

} // namespace zen
