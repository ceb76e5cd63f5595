/*
 * Serves the sky and ambient light from the last Environment in the roster of enabled ones;
 * without one, reading yields no sky and the default ambient, while setting creates a node to hold
 * them.
 */
#include "engine/render/Environment.h"

#include "engine/render/Roster.h"

namespace zen {

void Environment::Describe(Type<Environment>& type) {
    type.Field("sky", &Environment::m_Sky).Field("ambient", &Environment::m_Ambient);
}

Ptr<Material> Environment::Sky() { return Current() ? Current()->m_Sky : nullptr; }

void Environment::SetSky(const Ptr<Material>& sky) { Ensure().m_Sky = sky; }

Color Environment::Ambient() { return Current() ? Current()->m_Ambient : kDefaultAmbient; }

void Environment::SetAmbient(const Color& ambient) { Ensure().m_Ambient = ambient; }

void Environment::OnEnable() { Roster<Environment>::Add(this); }

void Environment::OnDisable() { Roster<Environment>::Remove(this); }

Environment* Environment::Current() {
    const auto all = Roster<Environment>::All();
    return all.empty() ? nullptr : all.back().Get();
}

Environment& Environment::Ensure() {
    // A sky set first thus leaves the new component's ambient at kDefaultAmbient.
    return Current() ? *Current() : *Node::Create("Environment")->AddComponent<Environment>();
}

} // namespace zen
