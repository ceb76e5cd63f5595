#pragma once

#include "core/ACommand.h"

namespace zen {

/// Takes the server's snapshot of resources, rates and caps into the login state, from where UpdateSourceManager
/// counts on. Every reply that carries one hands it here.
class HandleSourceChangeInfoCommand : public ACommand {
public:
    /// Takes a SourceChangeInfo or a UnionSourceChangeInfo, and ignores anything else, such as an absent one.
    void Excute(const Value& pParam = {}) override { Run(pParam); }

    /// The same without an instance.
    static void Run(const Value& pParam);
};

} // namespace zen
