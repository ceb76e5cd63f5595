#pragma once

#include "base/Object.h"

namespace zen {

/// A row of a list of interface languages.
struct LangRenderVO : Object {
    LangRenderVO(int id, bool forAlliance) : id(id), forAlliance(forAlliance) {}
    /// The index in LM::LANG_ARR.
    int id = 0;
    /// The list chooses an alliance's language rather than the player's.
    bool forAlliance = false;
};

} // namespace zen
