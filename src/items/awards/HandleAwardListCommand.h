#pragma once

#include "core/ACommand.h"

namespace zen {

struct AwardInfo;

/// Adds the rewards of a reply to the login state: items, premium currency, pieces and portraits. All other kinds
/// arrive as totals elsewhere in the reply. A reward that cannot be applied is logged, and the rest still count.
class HandleAwardListCommand : public ACommand {
public:
    /// Takes a List<Ptr<AwardInfo>>.
    void Excute(const Value& pParam = {}) override;

    /// The same without an instance.
    static void Run(const List<Ptr<AwardInfo>>& awards);
};

} // namespace zen
