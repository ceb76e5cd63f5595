#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace zen {

/// Cuts its node and all below it to the node's rectangle, for the eye and for the pointer. Costs no draw call.
class Mask final : public Component {
public:
    void OnEnable() override { GetNode()->Touch(); }
    void OnDisable() override { GetNode()->Touch(); }
};

} // namespace zen
