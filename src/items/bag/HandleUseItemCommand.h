#pragma once

#include "core/ACommand.h"

namespace zen {

/// Turns the use of an item into what its function asks for: a speed-up of a job or a fleet, a buff, a rename, a
/// transfer, hero experience, a recruitment draw, or a plain use request. It never looks at the held count.
class HandleUseItemCommand : public ACommand {
public:
    /// Takes a UseItemData. Use Run for the transaction to wait for.
    void Excute(const Value& pParam = {}) override { Run(pParam); }
    /// The transaction of the request that it sent, or 0 when there is none to wait for: nothing was sent, or a
    /// question, a view or another service took over.
    uint32_t Run(const Value& pParam);

    static bool IsAccFunc(int nFuncID);
    static bool IsBuffFunc(int nFuncID);
    /// Functions whose items are bought first and then used, rather than bought and used by one request.
    static bool HasSpecialFunc(int nFuncID);
};

} // namespace zen
