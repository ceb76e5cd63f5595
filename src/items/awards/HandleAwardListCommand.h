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

    /// For a reward answer that also carries the new premium balance: the awards first, then the balance, which
    /// already counts any premium currency among them. A reward never lowers the balance, and an answer that leaves
    /// the balance out reads 0 for it, so 0 keeps the balance the player has.
    static void RunWithBalance(const List<Ptr<AwardInfo>>& awards, int64_t cash);
};

} // namespace zen
