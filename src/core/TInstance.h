#pragma once

#include "core/Singletons.h"

#include <atomic>
#include <string>

namespace zen {

/// The life of a plain singleton that needs no initialise step. Derive from TInstanceLite<T>.
class InstanceLite : public Object, public Singleton {
public:
    /// Runs OnDispose and forgets the instance: the next GetInstance makes a fresh one.
    virtual void Dispose();
    bool IsDisposed() const { return m_IsDisposed; }

protected:
    virtual void OnDispose() {}
    virtual SingletonSlot& Slot() const = 0;
    void TearDown() final;

private:
    bool m_IsDisposed = false;
};

/// The life of a plain singleton that is initialised apart from being made. Derive from TInstance<T>.
class Instance : public InstanceLite {
public:
    /// Runs OnInitialize, or only warns if that has been done.
    void Initialize();
    bool IsInit() const { return m_IsInit; }
    void Dispose() override;

protected:
    /// An override calls its base first and sets m_IsInit last.
    virtual void OnInitialize() {}
    std::string InitializeError() const;
    /// Throws InitializeError before initialisation.
    void RequireInit() const;

    std::atomic<bool> m_IsInit = false;
};

/// Gives the class T, which derives from it, its one instance. Any thread may ask for that.
template <class T, class Base>
class SharedInstance : public Base {
public:
    using Base::Base;

    /// Made on first use.
    static Ptr<T> GetInstance() {
        Hold instance = g_Instance.GetOrCreate([] { return Hold::Adopt(new T); });
        T* const typed = static_cast<T*>(instance.Get());
        return {typed, std::move(instance)};
    }
    static bool HasInstance() { return g_Instance.Peek().Get() != nullptr; }
    /// The instance if there is one; never makes it.
    static Ptr<T> Existing() { return static_cast<T*>(g_Instance.Peek().Get()); }
    /// The instance, made and initialised first when it is not yet.
    static Ptr<T> Started() requires std::derived_from<Base, Instance> {
        const Ptr<T> instance = GetInstance();
        if (!instance->IsInit()) instance->Initialize();
        return instance;
    }

private:
    SingletonSlot& Slot() const final { return g_Instance; }

    static inline SingletonSlot g_Instance;
};

/// `class Session : public TInstance<Session>`; T needs a public default constructor.
template <class T>
class TInstance : public SharedInstance<T, Instance> {};

template <class T>
class TInstanceLite : public SharedInstance<T, InstanceLite> {};

} // namespace zen
