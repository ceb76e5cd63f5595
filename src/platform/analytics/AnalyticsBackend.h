#pragma once

#include "base/Ptr.h"
#include "platform/analytics/AnalyticsParams.h"

#include <deque>
#include <set>

namespace zen {

/// The outside services that take reports.
enum class AnalyticsService { Primary, Second, Engine, Attribution, Social };

/// One call to one of them.
struct AnalyticsCall {
    static constexpr std::string_view kEvent = "event";

    AnalyticsService service = AnalyticsService::Primary;
    /// kEvent, or what else is asked of the service: "user_id", "user_property", "screen"...
    std::string operation;
    /// The event's name, or the operation's subject.
    std::string name;
    AnalyticsParams params;

    /// `login_result{type: RspLogin, param: 0}`; an operation other than an event stands in front.
    std::string ToString() const;
};

/// What stands behind the analytics wrappers. Main thread only.
class AnalyticsBackend : public Object {
public:
    /// Whether the service took the call.
    virtual bool Submit(AnalyticsCall call) = 0;

    /// The recorder, unless another has been installed.
    static AnalyticsBackend& Current();
    static void Install(const Ptr<AnalyticsBackend>& backend);
};

/// The desktop's analytics: it keeps the latest calls in memory, and nothing leaves the process.
class AnalyticsRecorder : public AnalyticsBackend {
public:
    static constexpr size_t kCapacity = 2000;

    static AnalyticsRecorder& Shared();

    bool Submit(AnalyticsCall call) override;
    /// Makes a service turn every call down, or take them again.
    void SetRefusing(AnalyticsService service, bool isRefusing);

    /// Oldest first.
    const std::deque<AnalyticsCall>& Calls() const { return m_Calls; }
    /// One service's calls as text.
    List<std::string> Lines(AnalyticsService service) const;
    void Clear() { m_Calls.clear(); }

private:
    std::deque<AnalyticsCall> m_Calls;
    std::set<AnalyticsService> m_Refusing;
};

} // namespace zen
