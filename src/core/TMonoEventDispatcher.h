#pragma once

#include "core/IDispatcher.h"
#include "core/TMonoInstance.h"

namespace zen {

/// A component singleton with events, which end when it is destroyed. Derive from TMonoEventDispatcher<T>.
class MonoEventDispatcher : public MonoInstance, public IDispatcher {
public:
    void OnDestroy() override {
        ClearEvents();
        MonoInstance::OnDestroy();
    }
};

template <class T>
class TMonoEventDispatcher : public SharedComponent<T, MonoEventDispatcher> {};

} // namespace zen
