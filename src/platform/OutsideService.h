#pragma once

#include "base/Ptr.h"
#include "core/Singletons.h"

#include <deque>

namespace zen {

/// How a desktop stand-in of an outside service answers a request.
enum class ServiceAnswer { Succeed, Fail, Cancel, Silent };

/// The answers that a desktop stand-in gives, one a request, in order; when none is queued it gives the standing one,
/// which is success unless a test says otherwise.
class AnswerScript {
public:
    explicit AnswerScript(ServiceAnswer standing = ServiceAnswer::Succeed) : m_Standing(standing) {}

    /// Queues the answer to one coming request.
    void Then(ServiceAnswer answer) { m_Queued.push_back(answer); }
    /// Forgets what is queued and answers every request so.
    void Always(ServiceAnswer answer) {
        m_Queued.clear();
        m_Standing = answer;
    }
    ServiceAnswer Next() {
        if (m_Queued.empty()) return m_Standing;
        const ServiceAnswer answer = m_Queued.front();
        m_Queued.pop_front();
        return answer;
    }

private:
    std::deque<ServiceAnswer> m_Queued;
    ServiceAnswer m_Standing;
};

/// What a desktop stand-in does when asked for one of the outside service's own screens: the real screen takes the
/// game to the background and back, and so does this, at once, so that whoever prepared for that absence sees it end.
void PassAnOutsideScreen();

/// Holds what stands behind one outside interface: the desktop version, made on first use, unless a test installed
/// another. Main thread only; Singletons::ResetAll empties it.
template <class Interface, class Desktop>
class ServiceSlot {
public:
    static Interface& Current() {
        Register();
        if (!g_Current) g_Current = New<Desktop>();
        return *g_Current;
    }
    /// The desktop version that is in use; made, and installed, if need be.
    static Desktop& StandIn() {
        if (auto* desktop = dynamic_cast<Desktop*>(&Current())) return *desktop;
        const Ptr<Desktop> desktop = New<Desktop>();
        g_Current = desktop;
        return *desktop;
    }
    static void Install(const Ptr<Interface>& service) {
        Register();
        g_Current = service;
    }

private:
    static void Register() {
        static const Singletons::ResetHook hook([] { g_Current = nullptr; });
    }

    static inline Ptr<Interface> g_Current;
};

/// The base of an outside interface, which gives it the one implementation in use:
/// `class HelpDeskSdk : public OutsideService<HelpDeskSdk, DesktopHelpDesk>`.
template <class Self, class Desktop>
class OutsideService : public Object {
public:
    static Self& Current() { return ServiceSlot<Self, Desktop>::Current(); }
    static void Install(const Ptr<Self>& service) { ServiceSlot<Self, Desktop>::Install(service); }
};

} // namespace zen
