#pragma once

#include "sandbox/Features.h"

namespace zen::sandbox {

/// Every alliance of the world, as the game server keeps it.
List<Ptr<DBUnionData>>& Alliances(World& world);
/// The alliance that uses that name (kind 1) or tag (kind 2), or 0.
int AllianceNameOwner(World& world, const std::string& name, int kind);

} // namespace zen::sandbox
