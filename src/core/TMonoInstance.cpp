/*
 * Keeps one component per class in a MonoSlot, which finds or makes it on demand and closes when
 * the program quits. Closed slots are listed so that the reset hook can open them again.
 */
#include "core/TMonoInstance.h"

#include "base/Log.h"
#include "core/Singletons.h"
#include "engine/scene/Scene.h"

namespace zen {
namespace {

List<MonoSlot*> g_ClosedSlots;

const Singletons::ResetHook kReset([] {
    // The exchange empties the list while each listed slot goes back to its initial, open state.
    for (MonoSlot* slot : std::exchange(g_ClosedSlots, {})) *slot = {};
});

} // namespace

Ref<Component> MonoSlot::GetOrCreate(const std::type_info& type, Ref<Component> (*find)(const Node&),
                                     Ref<Component> (*add)(Node&)) {
    if (m_IsApplicationQuit) {
        Log::Warning("{} is already destroyed. Returning null. Please check HasInstance first before accessing "
                     "instance in destructor.",
                     TypeName(type));
        return nullptr;
    }
    // The scene is searched before a node is made, so a component already placed there is not
    // doubled.
    if (!m_Instance) m_Instance = find(Scene::Top());
    if (!m_Instance) m_Instance = add(*Node::Create(TypeName(type)));
    return m_Instance;
}

void MonoSlot::Quit() {
    m_IsApplicationQuit = true;
    g_ClosedSlots.Add(this);
}

void MonoInstanceLite::OnQuit() {
    // Closing the slot first keeps destroy hooks from making a new instance.
    MonoSingleton::OnQuit();
    Destroy();
}

void MonoInstance::Initialize() {
    if (m_IsInit) return Log::Warning("TMonoInstance Warning - {},Has already initialized!", TypeName(typeid(*this)));
    OnInitialize();
}

std::string MonoInstance::InitializeError() const {
    return fmt::format("TMonoInstance Error - {},Has not initialized!", TypeName(typeid(*this)));
}

void MonoInstance::RequireInit() const {
    if (!m_IsInit) Fail("{}", InitializeError());
}

} // namespace zen
