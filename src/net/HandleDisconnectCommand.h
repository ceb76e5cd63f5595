#pragma once

#include "core/ACommand.h"

namespace zen {

/// What a lost game connection means in the active scene: as a rule, the reconnect scene.
class HandleDisconnectCommand : public ACommand {
public:
    void Excute(const Value& pParam = {}) override;
};

} // namespace zen
