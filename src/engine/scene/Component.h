#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Task.h"
#include "engine/scene/Time.h"

namespace zen {

template <class T>
class Type;

enum class TickKind { Fixed, Update, Late };

namespace detail {
struct Timer;
struct Provenance;
} // namespace detail

/// A timed call that was armed. Dropping the handle does not cancel it.
class TimedCall {
public:
    TimedCall() = default;
    explicit TimedCall(Ptr<detail::Timer> timer) : m_Timer(std::move(timer)) {}

    bool IsPending() const;
    void Cancel() const;

private:
    Ptr<detail::Timer> m_Timer;
};

/// A piece of behaviour on a Node. Keep the constructor trivial and do the work in hooks. Each hook, timed call and
/// task runs under a guard: an error ends that one step. A class with fields or handlers for templates and messages
/// declares `static void Describe(Type<ItsName>& type);` (see ComponentType.h).
class Component : public Entity {
public:
    /// When its node is first active, enabled or not; template fields are set by then. Parents before children.
    virtual void OnCreate() {}
    /// Whenever it becomes both enabled and active.
    virtual void OnEnable() {}
    /// Once, before its first update and after its creator's code has returned.
    virtual void OnStart() {}
    /// The three ticks cost nothing unless overridden.
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    /// Also at once when it is destroyed.
    virtual void OnDisable() {}
    /// At the end of the frame in which it was destroyed, if OnCreate ever ran. Handles to it and to the rest of its
    /// tree test false by then, but `->` still works.
    virtual void OnDestroy() {}
    virtual void OnPause(bool paused) {}
    virtual void OnQuit() {}

    /// These four reach enabled, active components at once; they should only take note.
    virtual void OnResized() {}
    virtual void OnChildResized() {}
    /// A child came, went, changed its place in the order, or was switched on or off.
    virtual void OnChildrenChanged() {}
    /// Its node, or an ancestor, has a new parent.
    virtual void OnReparented() {}

    const Ref<Node>& GetNode() const { return m_Node; }
    const ComponentType& GetType() const { return *m_Type; }

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// True from OnEnable to OnDisable.
    bool IsActiveAndEnabled() const { return m_Live; }
    /// Destroys this component alone.
    void Remove();

    template <class T>
    Ref<T> GetComponent() const {
        return m_Node->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::Active) const {
        return m_Node->GetComponentInChildren<T>(search);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return m_Node->GetComponentInParent<T>();
    }

    // Timed calls count game time, go on while the component is disabled or inactive, and end when it is destroyed
    // (so a closure may capture `this`). Calls due at the same time fire in the order they were armed.

    TimedCall CallLater(float delay, const Action& call);
    /// At most once a frame.
    TimedCall CallEvery(float firstDelay, float interval, const Action& call);
    void CancelCalls();
    bool HasPendingCalls() const;

    /// A call of one's own method can be found again by that method: `CallLater(0.15f, &View::Refresh)`.
    template <class C, class R>
    TimedCall CallLater(float delay, R (C::*method)()) {
        return CallLater(delay, Action(static_cast<C*>(this), method));
    }
    template <class C, class R>
    TimedCall CallEvery(float firstDelay, float interval, R (C::*method)()) {
        return CallEvery(firstDelay, interval, Action(static_cast<C*>(this), method));
    }
    template <class C, class R>
    void CancelCall(R (C::*method)()) {
        CancelCallsOf(MethodId(method));
    }
    template <class C, class R>
    bool IsCallPending(R (C::*method)()) const {
        return HasCallOf(MethodId(method));
    }
    /// Cancels the pending calls of the method and arms a new one, so that a burst costs one call.
    template <class C, class R>
    TimedCall Reschedule(float delay, R (C::*method)()) {
        CancelCall(method);
        return CallLater(delay, method);
    }

    /// Runs the task up to its first wait. It ends when the node goes inactive; on an inactive node it never runs.
    TaskHandle StartTask(Task task);
    void StopTasks();

    /// Runs right after OnDestroy: for ending subscriptions.
    void AtDestroy(const Action& cleanUp);

    /// Components lie on pages of their own, one size to a page, in the order they were made.
    static void* operator new(size_t size);
    static void operator delete(void* component, size_t size);

private:
    friend class Node;
    friend class detail::World;
    friend struct detail::Assembly;

    void RunHook(void (Component::*hook)());
    /// Runs whatever hooks bring it in line with its own flags and its node's.
    void Reconcile();
    void Finish();
    void CancelCallsOf(const MethodId& method);
    bool HasCallOf(const MethodId& method) const;

    Ref<Node> m_Node;
    const ComponentType* m_Type = nullptr;
    Ptr<detail::Provenance> m_Provenance;
    List<Ptr<detail::Timer>> m_Timers;
    List<TaskHandle> m_Tasks;
    List<Action> m_CleanUps;
    int m_TickSlots[3] = {-1, -1, -1};
    bool m_Enabled = true;
    bool m_Creating = false;
    bool m_Created = false;
    bool m_Live = false;
    bool m_Started = false;
};

} // namespace zen

#include "engine/scene/ComponentType.h"
