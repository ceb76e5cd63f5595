#pragma once

#include "base/Ptr.h"

namespace zen {

class Entity;

namespace detail {
/// Outlives an Entity for as long as a Ref watches it.
struct Lifeline {
    Entity* entity = nullptr;
    int watchers = 1;
    bool alive = true;
};

class Watch {
public:
    Watch() = default;
    explicit Watch(Lifeline* line) : m_Line(line) {
        if (m_Line) ++m_Line->watchers;
    }
    Watch(const Watch& other) : Watch(other.m_Line) {}
    Watch(Watch&& other) noexcept : m_Line(other.m_Line) { other.m_Line = nullptr; }
    Watch& operator=(Watch other) noexcept {
        std::swap(m_Line, other.m_Line);
        return *this;
    }
    ~Watch() {
        if (m_Line) Drop(m_Line);
    }

    static void Drop(Lifeline* line);
    Lifeline* Line() const { return m_Line; }

private:
    Lifeline* m_Line = nullptr;
};
} // namespace detail

/// An Object with a life of its own, which ends when it is destroyed rather than when its last owner lets go:
/// scene nodes and components. Main thread only.
class Entity : public Object {
public:
    Entity();
    ~Entity() override;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    bool IsDestroyed() const { return !m_Lifeline->alive; }

    /// Entities in memory, destroyed or not. For finding leaks.
    static int InstanceCount();

protected:
    void MarkDestroyed() { m_Lifeline->alive = false; }

private:
    template <class T>
    friend class Ref;
    detail::Lifeline* m_Lifeline;
};

/// Non-owning handle to an Entity. It tests false once that is destroyed. `->` goes on working while something
/// keeps the entity in memory (the rest of the frame, or a Delegate bound to it), and throws after.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* entity)
        : m_Target(entity), m_Watch(entity ? static_cast<const Entity*>(entity)->m_Lifeline : nullptr) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ptr<U>& entity) : Ref(entity.Get()) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : m_Target(other.Peek()), m_Watch(other.m_Watch) {}

    explicit operator bool() const { return m_Watch.Line() && m_Watch.Line()->alive; }
    T* operator->() const {
        if (!m_Watch.Line() || !m_Watch.Line()->entity) detail::FailEmpty(__PRETTY_FUNCTION__);
        return m_Target;
    }
    T& operator*() const { return *operator->(); }

    /// Null once destroyed. Never store the result.
    T* Get() const { return *this ? m_Target : nullptr; }

    /// Keeps the entity in memory, destroyed or not; empty if it is already freed.
    Ptr<T> Lock() const { return Peek() ? Ptr<T>(m_Target, Hold(m_Watch.Line()->entity)) : Ptr<T>(); }

    /// The same entity as a U; empty if it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Peek());
    }

    /// Identity, which outlasts the entity: a list can still find and remove a dead handle.
    bool operator==(const Ref& other) const { return m_Watch.Line() == other.m_Watch.Line(); }
    bool operator==(std::nullptr_t) const { return !*this; }
    const void* Identity() const { return m_Watch.Line(); }

private:
    template <class U>
    friend class Ref;
    T* Peek() const { return m_Watch.Line() && m_Watch.Line()->entity ? m_Target : nullptr; }

    T* m_Target = nullptr;
    detail::Watch m_Watch;
};

} // namespace zen

template <class T>
struct std::hash<zen::Ref<T>> {
    size_t operator()(const zen::Ref<T>& ref) const { return std::hash<const void*>()(ref.Identity()); }
};
