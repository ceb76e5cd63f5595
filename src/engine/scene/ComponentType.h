#pragma once

#include "base/Multicast.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldParser.h"

namespace zen {

namespace detail {

/// How a template gives a value of some type.
struct ValueKind {
    enum Form { None, Constant, Link, Links, Event };

    Form form = None;
    Value (*parse)(std::string_view) = nullptr; ///< Of a Constant.
    void* (*cast)(Component&) = nullptr;        ///< What a link accepts; null for a node.
};

/// What an event field is handed for each handler that a template binds to it.
using BoundHandler = Delegate<void(const Value&)>;

struct FieldInfo {
    std::string name;
    ValueKind kind;
    Delegate<void(Component&, const Value&)> set;
    Delegate<Value(Component&)> get; ///< Empty if it can only be set.
    bool optional = false;           ///< A link that a template may leave unset.

    bool IsLink() const { return kind.form == ValueKind::Link || kind.form == ValueKind::Links; }
    /// A link to a part is set by every template that has the component, unless it is marked optional.
    bool IsRequired() const { return IsLink() && !optional; }
};

struct HandlerInfo {
    std::string name;
    ValueKind argument;
    Delegate<void(Component&, const Value&)> call;
};

/// Carries a V to and from a Value.
template <class V>
struct Carrier {
    static ValueKind Kind() {
        return {ValueKind::Constant, [](std::string_view text) { return Pack(FieldParser<V>::Parse(text)); }};
    }
    static Value Pack(const V& value) {
        if constexpr (std::is_constructible_v<Value, V>) {
            return value;
        } else {
            return Share(value);
        }
    }
    static V Unpack(const Value& value) { return value.To<V>(); }
};

template <class T>
struct Carrier<Ref<T>> {
    static ValueKind Kind() {
        if constexpr (std::is_same_v<T, Node>) return {ValueKind::Link};
        return {ValueKind::Link, nullptr, &CastComponent<T>};
    }
    static Value Pack(const Ref<T>& link) { return link; }
    static Ref<T> Unpack(const Value& value) { return value.As<T>(); }
};

template <class T>
struct Carrier<List<Ref<T>>> {
    static ValueKind Kind() { return {ValueKind::Links, nullptr, Carrier<Ref<T>>::Kind().cast}; }
    static Value Pack(const List<Ref<T>>& links) { return List<Value>::From(links); }
    static List<Ref<T>> Unpack(const Value& value) { return value.As<List<Value>>()->Map(&Carrier<Ref<T>>::Unpack); }
};

/// A parameter's kind. One that no template can give may still come with a message.
template <class V>
ValueKind ParameterKind() {
    constexpr bool isPlain = std::is_arithmetic_v<V> || std::is_enum_v<V> || std::is_same_v<V, std::string>;
    if constexpr (isPlain || requires(V link) { link.Identity(); }) return Carrier<V>::Kind();
    return {};
}

/// The type of a callable's last parameter.
template <class F>
struct LastParameter : LastParameter<decltype(&F::operator())> {};
template <class C, class R, class... Args>
struct LastParameter<R (C::*)(Args...)> {
    using Type = std::remove_cvref_t<typename decltype((std::type_identity<Args>(), ...))::type>;
};
template <class C, class R, class... Args>
struct LastParameter<R (C::*)(Args...) const> : LastParameter<R (C::*)(Args...)> {};

} // namespace detail

/// What the engine knows about a class of components at run time.
class ComponentType {
public:
    struct Traits {
        const std::type_info* id = nullptr;
        Ptr<Component> (*make)() = nullptr;
        void* (*cast)(Component&) = nullptr;
        void (*describe)(ComponentType&) = nullptr;
        bool ticks[3] = {};
    };

    explicit ComponentType(const Traits& traits);

    /// The registered class of that name, or null.
    static const ComponentType* Find(std::string_view name);

    const std::string& Name() const { return m_Name; }
    bool Ticks(TickKind kind) const { return m_Traits.ticks[static_cast<int>(kind)]; }
    /// Also for a component of a derived class.
    bool IsInstance(Component& component) const { return m_Traits.cast(component) != nullptr; }
    /// Whether it is that class or derives from it. False for an abstract class.
    bool IsKindOf(const ComponentType& base) const;
    /// Throws for an abstract class.
    Ptr<Component> Make() const;

    /// With those of its registered base classes; its own hide theirs.
    const List<const detail::FieldInfo*>& Fields() const;
    const detail::FieldInfo* FindField(std::string_view name) const;
    const detail::HandlerInfo* FindHandler(std::string_view name) const;

private:
    template <class T>
    friend class Type;

    void AddField(detail::FieldInfo field);
    void AddHandler(detail::HandlerInfo handler);
    /// Throws unless it is a link of its own.
    void MakeOptional(std::string_view field);
    void DescribeOnce();
    void Resolve() const;

    Traits m_Traits;
    std::string m_Name;
    List<Ptr<detail::FieldInfo>> m_OwnFields;
    List<Ptr<detail::HandlerInfo>> m_OwnHandlers;
    mutable List<const detail::FieldInfo*> m_Fields;
    mutable List<const detail::HandlerInfo*> m_Handlers;
    mutable int m_TypesWhenResolved = 0;
};

/// Where a component declares what templates may set and what templates and messages may call:
///
///     void PrisonView::Describe(Type<PrisonView>& type) {
///         type.Field("m_List", &PrisonView::m_List).Handler("OnReleaseClick", &PrisonView::OnReleaseClick);
///     }
///
/// What a registered base class describes is inherited. See docs/templates.md for the types a field can have.
///
/// Every template that has the component must set each `Ref<>` or `List<Ref<>>` field, so that the code can use it
/// without asking whether it is there; the content check fails on one that does not. A part that a template may leave
/// out is marked with `Optional`, and the code must then work without it.
template <class T>
class Type {
public:
    explicit Type(ComponentType& type) : m_Type(type) {}

    template <class C, class V>
    requires(!std::is_function_v<V>) Type& Field(const char* name, V C::*member) {
        return Accessors<V>(name, member, [member](T& self, V value) { self.*member = std::move(value); });
    }

    /// Through a getter and a setter. The setter runs before OnCreate.
    template <class Get, class Set>
    Type& Field(const char* name, Get get, Set set) {
        return Accessors<typename detail::LastParameter<Set>::Type>(name, get, set);
    }

    /// Through a setter alone, or a `[](T&, V value) {...}`. A copy of a live node gets the template's value.
    template <class Set>
    requires(!std::is_member_object_pointer_v<Set>) Type& Field(const char* name, Set set) {
        return Accessors<typename detail::LastParameter<Set>::Type>(name, nullptr, set);
    }

    /// An event to which templates bind handlers by name.
    template <class C, class... Args>
    Type& Field(const char* name, Multicast<void(Args...)> C::*event) {
        const auto bind = [event](Component& self, const Value& bound) {
            (static_cast<T&>(self).*event).Add([handler = bound.To<detail::BoundHandler>()](Args... args) {
                const Value arguments[] = {detail::Carrier<std::remove_cvref_t<Args>>::Pack(args)..., Value()};
                handler(arguments[0]);
            });
        };
        m_Type.AddField({name, {detail::ValueKind::Event}, bind});
        return *this;
    }

    /// Lets templates leave these links, described above, unset: `type.Optional({"m_Badge", "m_Glow"})`.
    Type& Optional(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) m_Type.MakeOptional(name);
        return *this;
    }

    /// A method of no or one parameter.
    template <class Method>
    Type& Handler(const char* name, Method method) {
        if constexpr (std::is_invocable_v<Method, T&>) {
            m_Type.AddHandler(
                {name, {}, [method](Component& self, const Value&) { std::invoke(method, static_cast<T&>(self)); }});
        } else {
            using V = typename detail::LastParameter<Method>::Type;
            m_Type.AddHandler({name, detail::ParameterKind<V>(), Calling<V>(method)});
        }
        return *this;
    }

private:
    template <class V, class F>
    static auto Calling(F function) {
        return [function](Component& self, const Value& value) {
            std::invoke(function, static_cast<T&>(self), detail::Carrier<V>::Unpack(value));
        };
    }

    template <class V, class Get, class Set>
    Type& Accessors(const char* name, Get get, Set set) {
        detail::FieldInfo field{name, detail::Carrier<V>::Kind(), Calling<V>(set)};
        if constexpr (!std::is_null_pointer_v<Get>) {
            field.get = [get](Component& self) {
                return detail::Carrier<V>::Pack(std::invoke(get, static_cast<T&>(self)));
            };
        }
        m_Type.AddField(std::move(field));
        return *this;
    }

    ComponentType& m_Type;
};

namespace detail {

template <class Describer>
Describer* DescriberOf(void (*)(Type<Describer>&));

template <class T>
ComponentType::Traits TraitsOf() {
    // An override has another type than the base's empty hook, or is out of reach because it is not public.
    using Inherited = void (Component::*)();
    ComponentType::Traits traits{.id = &typeid(T), .cast = &CastComponent<T>};
    traits.ticks[0] = !requires { requires std::same_as<decltype(&T::OnFixedUpdate), Inherited>; };
    traits.ticks[1] = !requires { requires std::same_as<decltype(&T::OnUpdate), Inherited>; };
    traits.ticks[2] = !requires { requires std::same_as<decltype(&T::OnLateUpdate), Inherited>; };

    if constexpr (std::is_default_constructible_v<T>) {
        traits.make = []() -> Ptr<Component> { return New<T>(); };
    }
    if constexpr (requires(Type<T> & type) { T::Describe(type); }) {
        traits.describe = [](ComponentType& described) {
            Type<T> type(described);
            T::Describe(type);
        };
    } else if constexpr (requires { DescriberOf(&T::Describe); }) {
        TypeOf<std::remove_pointer_t<decltype(DescriberOf(&T::Describe))>>();
    }
    return traits;
}

} // namespace detail

template <class T>
const ComponentType& TypeOf() {
    // Never destroyed: components may be released after main.
    static const ComponentType& type = *new ComponentType(detail::TraitsOf<T>());
    return type;
}

/// Makes classes known to templates by name. List a base class too if it has a Describe of its own.
template <class... T>
void RegisterComponents() {
    (TypeOf<T>(), ...);
}

} // namespace zen
