#pragma once

namespace zen {

/// Makes the game's components known to templates. The build writes it: for every file NameComponents.cpp of a
/// feature, it calls the `void RegisterNameComponents()` which that file defines.
void RegisterFeatures();

} // namespace zen
