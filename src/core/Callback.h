#pragma once

#include "base/Delegate.h"

namespace zen {

/// A completion or confirmation callback: `Callback<>`, `Callback<bool>`, `Callback<int, Value>`.
template <class... Args>
using Callback = Delegate<void(Args...)>;

} // namespace zen
