#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// Where the one component of a class is kept.
class MonoSlot {
public:
    /// The kept one, else the first in the scene, else a new one on a node named after its class. Once the program
    /// is quitting: nothing, and a warning.
    Ref<Component> GetOrCreate(const std::type_info& type, Ref<Component> (*find)(const Node& top),
                               Ref<Component> (*add)(Node& node));
    Ref<Component> Peek() const { return m_IsApplicationQuit || !m_Instance ? nullptr : m_Instance; }
    /// Makes `component` the kept one, in place of any earlier one.
    void Claim(const Ref<Component>& component) { m_Instance = component; }
    void Quit();

private:
    Ref<Component> m_Instance;
    bool m_IsApplicationQuit = false;
};

/// What all component singletons do: they outlive scene changes. An override of a hook calls its base.
class MonoSingleton : public Component {
public:
    void OnCreate() override { GetNode()->KeepAcrossScenes(); }
    void OnQuit() override { Slot().Quit(); }
    /// Destroys its node. The next GetInstance makes a new one, even before this one's OnDestroy has run.
    void Destroy() { GetNode()->Destroy(); }

private:
    virtual MonoSlot& Slot() const = 0;
};

/// Derive from TMonoInstanceLite<T>.
class MonoInstanceLite : public MonoSingleton {
public:
    void OnQuit() override;
};

/// Derive from TMonoInstance<T>.
class MonoInstance : public MonoSingleton {
public:
    /// Runs OnInitialize, or only warns if that has been done.
    void Initialize();
    bool IsInit() const { return m_IsInit; }
    void OnDestroy() override { m_IsInit = false; }

protected:
    /// An override calls its base first and sets m_IsInit last.
    virtual void OnInitialize() {}
    std::string InitializeError() const;
    /// Throws InitializeError before initialisation.
    void RequireInit() const;

    bool m_IsInit = false;
};

/// Gives the component class T, which derives from it, its one instance. Main thread only.
template <class T, class Base>
class SharedComponent : public Base {
public:
    /// Found or made on first use. Empty once the program is quitting, so destroy hooks ask HasInstance first.
    static Ref<T> GetInstance() {
        const auto find = [](const Node& top) -> Ref<Component> { return top.GetComponentInChildren<T>(); };
        const auto add = [](Node& node) -> Ref<Component> { return node.AddComponent<T>(); };
        return static_cast<T*>(g_Instance.GetOrCreate(typeid(T), find, add).Get());
    }
    static bool HasInstance() { return bool(g_Instance.Peek()); }
    /// The instance if there is one; never makes it.
    static Ref<T> Existing() { return static_cast<T*>(g_Instance.Peek().Get()); }

protected:
    /// For a class whose every new instance takes over, such as one kept per scene.
    void ClaimInstance() { g_Instance.Claim(static_cast<T*>(this)); }

private:
    MonoSlot& Slot() const final { return g_Instance; }

    static inline MonoSlot g_Instance;
};

/// A singleton with ticks and timed calls: `class HeartBeatManager : public TMonoInstance<HeartBeatManager>`.
template <class T>
class TMonoInstance : public SharedComponent<T, MonoInstance> {};

/// The same without an initialise step.
template <class T>
class TMonoInstanceLite : public SharedComponent<T, MonoInstanceLite> {};

} // namespace zen
