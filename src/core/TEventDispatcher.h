#pragma once

#include "core/IDispatcher.h"
#include "core/TInstance.h"

namespace zen {

/// A plain singleton with events, which end when it is disposed. Derive from TEventDispatcher<T>.
class EventDispatcher : public Instance, public IDispatcher {
protected:
    void OnDispose() override { ClearEvents(); }
};

template <class T>
class TEventDispatcher : public SharedInstance<T, EventDispatcher> {};

} // namespace zen
