#pragma once

#include "base/Value.h"

namespace zen {

/// A job that is made, run once and dropped: `New<HandleAwardListCommand>()->Excute(awards)`. Making it with New
/// lets its own callbacks keep it alive.
class ACommand : public Object {
public:
    virtual void Excute(const Value& /*pParam*/ = {}) {}
};

} // namespace zen
