#pragma once

#include "base/Error.h"
#include "base/Object.h"

#include <concepts>
#include <functional>
#include <type_traits>

namespace zen {

namespace detail {
/// Gives a plain struct the count that an Object has by itself.
template <class T>
struct Box : Object {
    template <class... Args>
    explicit Box(std::in_place_t, Args&&... args) : value(static_cast<Args&&>(args)...) {}
    std::string ToString() const override { return TypeName(typeid(T)); }

    T value;
};
} // namespace detail

/// Shared owner of a record, row or value object. May be empty; `->` and `*` on an empty one throw.
/// T may be any type, and may be incomplete wherever the Ptr is only stored, copied or tested.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}

    /// Shares an Object that already exists, usually `this`.
    template <std::derived_from<Object> U>
    requires std::convertible_to<U*, T*> Ptr(U* object) : m_Value(object), m_Hold(object) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ptr(const Ptr<U>& other)
        : m_Value(other.Get()), m_Hold(other.Holder()) {}

    /// Points at `value`, which `hold` keeps alive.
    Ptr(T* value, Hold hold) : m_Value(value), m_Hold(static_cast<Hold&&>(hold)) {}

    Ptr(const Ptr&) = default;
    Ptr(Ptr&& other) noexcept : m_Value(other.m_Value), m_Hold(static_cast<Hold&&>(other.m_Hold)) {
        other.m_Value = nullptr;
    }
    Ptr& operator=(Ptr other) noexcept {
        m_Value = other.m_Value;
        m_Hold = static_cast<Hold&&>(other.m_Hold);
        return *this;
    }

    explicit operator bool() const { return m_Value != nullptr; }
    T* operator->() const {
        if (!m_Value) detail::FailEmpty(__PRETTY_FUNCTION__);
        return m_Value;
    }
    T& operator*() const { return *operator->(); }
    T* Get() const { return m_Value; }
    const Hold& Holder() const { return m_Hold; }

    /// The value, made first if there is none: `reply.position.Ensure().k = 1`.
    T& Ensure();

    /// The same object as a U; empty if it is none.
    template <class U>
    Ptr<U> As() const {
        U* cast = dynamic_cast<U*>(m_Value);
        return cast ? Ptr<U>(cast, m_Hold) : Ptr<U>();
    }

    /// Identity, not content.
    bool operator==(const Ptr& other) const { return m_Value == other.m_Value; }
    bool operator==(std::nullptr_t) const { return m_Value == nullptr; }

private:
    T* m_Value = nullptr;
    Hold m_Hold;
};

template <class T, class... Args>
Ptr<T> New(Args&&... args) {
    if constexpr (std::is_base_of_v<Object, T>) {
        T* object = new T(static_cast<Args&&>(args)...);
        return {object, Hold::Adopt(object)};
    } else {
        auto* box = new detail::Box<T>(std::in_place, static_cast<Args&&>(args)...);
        return {&box->value, Hold::Adopt(box)};
    }
}

/// Moves or copies a value into shared ownership: `Share(Position{.k = 1})`.
template <class T>
Ptr<std::remove_cvref_t<T>> Share(T&& value) {
    return New<std::remove_cvref_t<T>>(static_cast<T&&>(value));
}

template <class T>
T& Ptr<T>::Ensure() {
    if (!m_Value) *this = New<T>();
    return *m_Value;
}

} // namespace zen

template <class T>
struct std::hash<zen::Ptr<T>> {
    size_t operator()(const zen::Ptr<T>& ptr) const { return std::hash<const void*>()(ptr.Get()); }
};
