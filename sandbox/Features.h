#pragma once

// The one header that a file in sandbox/features/ needs; docs/sandbox.md shows such a file.

#include "sandbox/World.h"

namespace zen::sandbox {

/// Calls `AddName` of every file features/Name.cpp, in alphabetical order. The build writes it.
void AddAllFeatures(Rulebook& rules);

} // namespace zen::sandbox
