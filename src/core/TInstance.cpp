/*
 * Runs the life of plain singletons: initialise once, dispose once, then empty the class's slot.
 * Both Dispose methods warn on misuse and end in TearDown.
 */
#include "core/TInstance.h"

#include "base/Log.h"

namespace zen {

void InstanceLite::Dispose() {
    if (m_IsDisposed) return Log::Warning("TInstanceLite Warning - {},Has already disposed!", TypeName(typeid(*this)));
    TearDown();
}

void InstanceLite::TearDown() {
    if (m_IsDisposed) return;
    // Clearing the slot may drop the last reference, and m_IsDisposed is still written after that.
    const Hold self(this);
    OnDispose();
    Slot().Clear();
    m_IsDisposed = true;
}

void Instance::Initialize() {
    // OnInitialize has to set m_IsInit itself; nothing here does.
    if (m_IsInit) return Log::Warning("TInstance Warning - {},Has already initialized!", TypeName(typeid(*this)));
    OnInitialize();
}

void Instance::Dispose() {
    const std::string name = TypeName(typeid(*this));
    if (!m_IsInit) Log::Warning("TInstance Warning - {},Has not initialized but now request dispose!", name);
    if (IsDisposed()) return Log::Warning("TInstance Warning - {},Has already disposed!", name);
    TearDown();
}

std::string Instance::InitializeError() const {
    return fmt::format("TInstance Error - {},Has not initialized!", TypeName(typeid(*this)));
}

void Instance::RequireInit() const {
    if (!m_IsInit) Fail("{}", InitializeError());
}

} // namespace zen
