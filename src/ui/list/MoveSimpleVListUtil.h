#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// Moves the SimpleVList on its node so that one row is in view, waiting a little for the rows if need be.
class MoveSimpleVListUtil : public Component {
public:
    /// The offset counts only in a horizontal list.
    void Move(int nIndex, bool isVer, int nOffSetparam);

private:
    Task MoveWhenReady(int nIndex, bool isVer, int nOffSetparam);
};

} // namespace zen
