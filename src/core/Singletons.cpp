#include "core/Singletons.h"

#include "base/List.h"

namespace zen {
namespace {

struct Entry {
    SingletonSlot* slot = nullptr;
    Hold instance;
};

struct Registry {
    std::mutex lock;
    List<Entry> living; ///< Oldest first.
    List<void (*)()> hooks;
};

/// Never destroyed: a singleton must not end in the unknown order of static destructors.
Registry& TheRegistry() {
    static Registry& registry = *new Registry;
    return registry;
}

Entry Newest() {
    const std::lock_guard guard(TheRegistry().lock);
    const List<Entry>& living = TheRegistry().living;
    return living.GetOr(living.Count() - 1);
}

} // namespace

void Singletons::ResetAll() {
    for (Entry entry = Newest(); entry.slot; entry = Newest()) {
        if (auto* singleton = dynamic_cast<Singleton*>(entry.instance.Get())) {
            Guard("Singletons::ResetAll", [singleton] { singleton->TearDown(); });
        }
        entry.slot->Clear();
    }
    for (const auto reset : TheRegistry().hooks) reset();
}

Singletons::ResetHook::ResetHook(void (*reset)()) { TheRegistry().hooks.Add(reset); }

Hold SingletonSlot::GetOrCreate(Factory create) {
    const std::lock_guard guard(m_Lock);
    if (m_Instance) return Hold(m_Instance);
    if (m_IsCreating) Fail("a singleton was asked for while it was being made");

    m_IsCreating = true;
    Hold instance;
    try {
        instance = create();
    } catch (...) {
        m_IsCreating = false;
        throw;
    }
    m_IsCreating = false;
    m_Instance = instance.Get();

    const std::lock_guard registryGuard(TheRegistry().lock);
    TheRegistry().living.Add({this, instance});
    return instance;
}

Hold SingletonSlot::Peek() {
    const std::lock_guard guard(m_Lock);
    return Hold(m_Instance);
}

void SingletonSlot::Clear() {
    const Hold last = Peek(); // so that its destructor runs outside the locks
    const std::scoped_lock guard(m_Lock, TheRegistry().lock);
    m_Instance = nullptr;
    TheRegistry().living.RemoveAll([this](const Entry& entry) { return entry.slot == this; });
}

} // namespace zen
