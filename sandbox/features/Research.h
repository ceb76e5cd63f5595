#pragma once

#include "sandbox/Player.h"

namespace zen::sandbox {

/// Whether that row of "tech_c", or a higher level of its line, is finished. Finishing one is the deed "research",
/// whose subject is the row.
bool HasResearch(const Player& player, int rowId);

} // namespace zen::sandbox
