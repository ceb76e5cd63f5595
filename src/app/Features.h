#pragma once

namespace zen {

/// Makes the game's components known to templates, and hands the frame what each feature brings to it: its services,
/// tables, loading steps and notification sources, each at the place that keeps the frame's fixed order. The build
/// writes it: for every file NameComponents.cpp or NameWiring.cpp of a feature, it calls the `void
/// RegisterNameComponents()` or `void RegisterNameWiring()` which that file defines. Calling it again replaces what it
/// registered.
void RegisterFeatures();

} // namespace zen
