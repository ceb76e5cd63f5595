#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace zen {

/// What the lesson scripts' step checks share: where the player is, and what is shown.
namespace TutoSteps {

bool InGalaxy();
bool InStation();
bool InStarCloud();
/// A shown object at that path; a hidden or missing one gives none.
Ref<Node> Found(std::string_view path);
/// The player has at least one fleet.
bool HasFleet();
/// A question is up that the player must answer first, such as the warning before an attack on a stronger foe. The
/// lessons that lead to an attack keep their step meanwhile, so that an earlier step's line does not come back over it.
bool AlertAsks();
/// The object tagged "World" of the map scenes.
Ref<Node> World();
/// Whether the galaxy camera is zoomed in; none outside a galaxy scene.
std::optional<bool> Near();
/// The player has fleets and none of them is on its way, gathering, fighting or otherwise out.
bool HaveIdleFleet();
/// The row of the fleet chooser's list to point at: the first whose fleet is free to go, else the first; none in a
/// list without fleet rows.
Ref<Node> ChooserRow(const Ref<Node>& list);
/// Whether the side panel's hint text names the free finish of a building.
bool ReadsFreeFinish(const Ref<Node>& text);
/// No ship kind in the fleet editor's ship list shows a count below one; an empty list passes.
bool AllShipTypesManned(const Ref<Node>& list, std::string_view countPath);

/// The main menu's galaxy button at `path`, shown and away from the galaxy scene; none in it.
Ref<Node> GalaxyButtonOutside(std::string_view path);
/// The galaxy's zoom switch at `path` while the camera is zoomed in and nothing is shown at `menuPath`.
Ref<Node> ZoomSwitchWhileNear(std::string_view path, std::string_view menuPath);

/// The size of the pointer on the main menu's scene buttons.
constexpr float kMenuScale = 1.5f;
/// The pointer beside the galaxy's zoom switch.
constexpr Vec3 kZoomOffset{70, -35, 0};
/// The close buttons of the views sit at the top of the screen: the arrow points up at them from below.
constexpr float kFromBelow = 180;

} // namespace TutoSteps

} // namespace zen
