/*
 * Registers component classes by name and works out which fields and handlers each one has, its
 * bases' included. A ComponentType enters the registry when constructed, but its describe function
 * waits until fields or handlers are asked for. Resolve then finds the bases, has each describe
 * itself once and merges their lists.
 */
#include "engine/scene/ComponentType.h"

#include <unordered_map>

namespace zen {
namespace {

struct Registry {
    List<ComponentType*> types;
    // The keys are views of each type's own m_Name, so a registered type must stay alive and in
    // place.
    std::unordered_map<std::string_view, ComponentType*> byName;
};

Registry& TheRegistry() {
    static Registry& registry = *new Registry;
    return registry;
}

template <class Info>
const Info* Named(const List<const Info*>& infos, std::string_view name) {
    for (int i = 0; i < infos.Count(); ++i) {
        if (infos.Data()[i]->name == name) return infos.Data()[i];
    }
    return nullptr;
}

template <class Info>
void Inherit(List<const Info*>& all, const List<Ptr<Info>>& more) {
    for (const Ptr<Info>& info : more) {
        if (!Named(all, info->name)) all.Add(info.Get());
    }
}

} // namespace

ComponentType::ComponentType(const Traits& traits) : m_Traits(traits), m_Name(TypeName(*traits.id)) {
    TheRegistry().types.Add(this);
    TheRegistry().byName[m_Name] = this;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : found->second;
}

bool ComponentType::IsKindOf(const ComponentType& base) const { return m_Traits.make && base.m_Traits.cast(*Make()); }

Ptr<Component> ComponentType::Make() const {
    if (!m_Traits.make) Fail("{} is only a base class", m_Name);
    return m_Traits.make();
}

const List<const detail::FieldInfo*>& ComponentType::Fields() const {
    Resolve();
    return m_Fields;
}

const detail::FieldInfo* ComponentType::FindField(std::string_view name) const { return Named(Fields(), name); }

const detail::HandlerInfo* ComponentType::FindHandler(std::string_view name) const {
    Resolve();
    return Named(m_Handlers, name);
}

void ComponentType::AddField(detail::FieldInfo field) { m_OwnFields.Add(Share(std::move(field))); }

void ComponentType::AddHandler(detail::HandlerInfo handler) { m_OwnHandlers.Add(Share(std::move(handler))); }

void ComponentType::MakeOptional(std::string_view name) {
    const int index = m_OwnFields.FindIndex([&](const Ptr<detail::FieldInfo>& field) { return field->name == name; });
    if (index < 0 || !m_OwnFields[index]->IsLink()) Fail("{} describes no link {} to make optional", m_Name, name);
    m_OwnFields[index]->optional = true;
}

void ComponentType::DescribeOnce() {
    // Emptied before the call, so a second or nested call does nothing.
    if (const auto describe = std::exchange(m_Traits.describe, nullptr)) describe(*this);
}

// The bases of a class are found by trying a sample of it against every known class, so none has to name its own.
void ComponentType::Resolve() const {
    const List<ComponentType*>& types = TheRegistry().types;
    // Types are only added to the registry, so an equal count means that no new base can have
    // turned up.
    if (m_TypesWhenResolved == types.Count()) return;

    const Ptr<Component> sample = Make();
    List<ComponentType*> family = types.Where([&](const ComponentType* type) { return type->IsInstance(*sample); });
    // The key is false for this class and true for the others. With false sorted first, {Base,
    // Derived} becomes {Derived, Base}, and Inherit keeps the first entry of a name, so Derived's
    // own fields hide Base's.
    family.SortBy([this](const ComponentType* type) { return type != this; });

    // Taken before the describe functions run: should one register another class, the counts
    // differ and the next call resolves again.
    m_TypesWhenResolved = types.Count();
    m_Fields = {};
    m_Handlers = {};
    for (ComponentType* type : family) {
        type->DescribeOnce();
        Inherit(m_Fields, type->m_OwnFields);
        Inherit(m_Handlers, type->m_OwnHandlers);
    }
}

} // namespace zen
