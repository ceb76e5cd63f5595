#pragma once

namespace zen {

class Stage;

/// Makes the interface's components and the palette's colour names known to templates.
void RegisterInterface();

/// Has a stage route input and lay canvases out in every frame. Needs no device.
void InstallInterface(Stage& stage);

} // namespace zen
