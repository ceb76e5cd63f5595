#pragma once

#include "engine/scene/Node.h"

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
/// The object tagged "World" of the map scenes.
Ref<Node> World();

} // namespace TutoSteps

} // namespace zen
