#pragma once

#include "base/Ref.h"

#include <cstring>

namespace zen {

/// The identity of a method or function, whatever its signature.
class MethodId {
public:
    MethodId() = default;
    template <class M>
    explicit MethodId(M method) {
        static_assert(sizeof(M) <= sizeof(m_Words));
        std::memcpy(m_Words, &method, sizeof(M));
    }

    /// M must be the type that this was made from.
    template <class M>
    M As() const {
        M method;
        std::memcpy(&method, m_Words, sizeof(M));
        return method;
    }

    bool operator==(const MethodId& other) const {
        return m_Words[0] == other.m_Words[0] && m_Words[1] == other.m_Words[1];
    }

private:
    uintptr_t m_Words[2] = {};
};

template <class Signature>
class Delegate;

/// A callback that can be compared, and that keeps its target in memory:
///
///     {this, &View::OnReply}           a method; equal to any other delegate of the same object and method
///     {this, [this, id] { Ask(id); }}  a closure that uses `this`; equal to its own copies
///     [id] { ... }  or  &Function      anything else callable
///
/// A callable that has no use for the arguments may take none. A target that is no Object is not kept alive.
template <class R, class... Args>
class Delegate<R(Args...)> {
    template <class>
    friend class Delegate;

    template <class F, class... Target>
    static constexpr bool kFits =
        std::is_invocable_r_v<R, F&, Target..., Args...> || std::is_invocable_r_v<R, F&, Target...>;

public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F>
    requires(!std::same_as<F, Delegate> && !std::is_member_pointer_v<F> && kFits<F>) Delegate(F callable) {
        Store(std::move(callable));
    }

    template <class T, class F>
    requires(std::is_member_function_pointer_v<F> ? kFits<F, T*> : kFits<F>) Delegate(T* target, F callable) {
        if constexpr (std::is_base_of_v<Object, T>) {
            m_Owner = Hold(target);
            m_Target = m_Owner.Get();
        } else {
            m_Target = target;
        }
        if constexpr (std::is_member_function_pointer_v<F>) {
            m_Subject = const_cast<std::remove_const_t<T>*>(target);
            m_Method = MethodId(callable);
            m_Call = &CallMethod<T, F>;
        } else {
            Store(std::move(callable));
        }
    }

    template <class T, class F>
    requires(std::is_member_function_pointer_v<F> ? kFits<F, T*> : kFits<F>) Delegate(const Ref<T>& target, F callable)
        : Delegate(&*target, std::move(callable)) {}

    template <class T, class F>
    requires(std::is_member_function_pointer_v<F> ? kFits<F, T*> : kFits<F>) Delegate(const Ptr<T>& target, F callable)
        : Delegate(&*target, std::move(callable)) {
        m_Owner = target.Holder();
    }

    Delegate(const Delegate&) = default;
    Delegate& operator=(const Delegate&) = default;

    /// `inner` behind this signature: a call runs `adapt(inner, args...)`. It has inner's target and compares as
    /// inner does, so that the same adapter around an equal delegate finds it again. Empty if inner is.
    template <class Signature, class F>
    requires std::is_invocable_r_v < R, F&, const Delegate<Signature>
    &, Args... > static Delegate Adapting(const Delegate<Signature>& inner, F adapt) {
        if (!inner) return {};
        Delegate outer([inner, adapt](Args... args) -> R { return adapt(inner, static_cast<Args&&>(args)...); });
        outer.m_Target = inner.m_Target;
        outer.m_Owner = inner.m_Owner;
        outer.m_Method = inner.m_Method;
        outer.m_Identity = inner.m_Identity;
        return outer;
    }

    explicit operator bool() const { return m_Call != nullptr; }

    /// Throws when empty. The callee may clear or replace this very delegate.
    R operator()(Args... args) const {
        if (!m_Call) Fail("call of an empty delegate");
        const Hold owner = m_Owner;
        const Hold closure = m_Closure;
        return m_Call(m_Subject, m_Method, static_cast<Args&&>(args)...);
    }

    void CallIfSet(Args... args) const {
        if (m_Call) (*this)(static_cast<Args&&>(args)...);
    }

    /// The identity of the target: for an Object, the address of its Object base. Null if there is no target.
    const void* Target() const { return m_Target; }
    /// The target, if it is an Object.
    Object* TargetObject() const { return m_Owner.Get(); }
    /// Empty for a closure.
    const MethodId& Method() const { return m_Method; }

    bool operator==(const Delegate& other) const {
        return m_Target == other.m_Target && m_Method == other.m_Method && m_Identity == other.m_Identity;
    }

private:
    template <class F>
    void Store(F callable) {
        if constexpr (std::is_pointer_v<F>) {
            m_Method = MethodId(callable);
            m_Call = callable ? &CallFunction<F> : nullptr;
        } else {
            const Ptr<F> closure = New<F>(std::move(callable));
            m_Subject = closure.Get();
            m_Closure = closure.Holder();
            m_Identity = closure.Get();
            m_Call = &CallClosure<F>;
        }
    }

    template <class T, class M>
    static R CallMethod(void* subject, MethodId method, Args&&... args) {
        if constexpr (std::is_invocable_v<M, T*, Args...>) {
            return static_cast<R>((static_cast<T*>(subject)->*method.As<M>())(static_cast<Args&&>(args)...));
        } else {
            return static_cast<R>((static_cast<T*>(subject)->*method.As<M>())());
        }
    }

    template <class F>
    static R CallClosure(void* subject, MethodId, Args&&... args) {
        if constexpr (std::is_invocable_v<F&, Args...>) {
            return static_cast<R>((*static_cast<F*>(subject))(static_cast<Args&&>(args)...));
        } else {
            return static_cast<R>((*static_cast<F*>(subject))());
        }
    }

    template <class F>
    static R CallFunction(void*, MethodId method, Args&&... args) {
        F function = method.As<F>();
        return CallClosure<F>(&function, method, static_cast<Args&&>(args)...);
    }

    R (*m_Call)(void*, MethodId, Args&&...) = nullptr;
    void* m_Subject = nullptr;
    const void* m_Target = nullptr;
    MethodId m_Method;
    Hold m_Owner;
    Hold m_Closure;
    /// The closure that tells this delegate apart; an adapted one keeps that of the delegate it wraps.
    const void* m_Identity = nullptr;
};

using Action = Delegate<void()>;

} // namespace zen
