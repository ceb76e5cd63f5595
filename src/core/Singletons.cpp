#include "core/Singletons.h"

#include "base/List.h"

#include <thread>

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

/// How many look-ups of an instance, in any slot, are between reading the slot and counting themselves an owner. A
/// look-up of an instance that is there takes no lock, as the game asks for its services thousands of times a frame;
/// an instance taken out of its slot is let go of only once this has come to none, so the object a look-up read has
/// its count raised before it can end.
std::atomic<int> g_Reading = 0;

Object* Kept(Object*& slot) { return std::atomic_ref(slot).load(); }
void Place(Object*& slot, Object* instance) { std::atomic_ref(slot).store(instance); }

Hold Read(Object*& slot) {
    g_Reading.fetch_add(1);
    Hold instance(Kept(slot));
    g_Reading.fetch_sub(1);
    return instance;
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
    if (Hold instance = Read(m_Instance); instance.Get()) return instance;
    const std::lock_guard guard(m_Lock);
    if (Object* made = Kept(m_Instance)) return Hold(made);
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
    Place(m_Instance, instance.Get());

    const std::lock_guard registryGuard(TheRegistry().lock);
    TheRegistry().living.Add({this, instance});
    return instance;
}

Hold SingletonSlot::Peek() { return Read(m_Instance); }

void SingletonSlot::Clear() {
    Hold last; // so that its destructor runs outside the locks
    {
        const std::scoped_lock guard(m_Lock, TheRegistry().lock);
        last = Hold(Kept(m_Instance));
        Place(m_Instance, nullptr);
        TheRegistry().living.RemoveAll([this](const Entry& entry) { return entry.slot == this; });
    }
    // A look-up that read the instance before it left the slot holds it once this is none; any later finds none.
    while (g_Reading.load() != 0) std::this_thread::yield();
}

} // namespace zen
