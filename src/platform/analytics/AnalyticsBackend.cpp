/*
 * Chooses the backend that takes the analytics calls and implements the recorder that stands in
 * when none is installed. Submitted calls go into a bounded queue, which Lines filters by service
 * and spells out as text.
 */
#include "platform/analytics/AnalyticsBackend.h"

#include "base/Strings.h"
#include "core/Singletons.h"

namespace zen {
namespace {

Ptr<AnalyticsBackend> g_Installed;
Ptr<AnalyticsRecorder> g_Recorder;

// Both references are dropped together, so after a reset Current falls back to a recorder without
// old calls or refusals.
const Singletons::ResetHook kReset([] {
    g_Installed = nullptr;
    g_Recorder = nullptr;
});

} // namespace

std::string AnalyticsCall::ToString() const {
    // Trim removes the space left when an operation has no name: "screen" with an empty name stays
    // "screen".
    const std::string head = operation == kEvent ? name : Trim(operation + ' ' + name);
    if (params.Empty()) return head;
    const auto spell = [](const AnalyticsParam& param) { return param.name + ": " + param.value.ToString(); };
    return head + '{' + Join(params.Map(spell), ", ") + '}';
}

AnalyticsBackend& AnalyticsBackend::Current() { return g_Installed ? *g_Installed : AnalyticsRecorder::Shared(); }

void AnalyticsBackend::Install(const Ptr<AnalyticsBackend>& backend) { g_Installed = backend; }

AnalyticsRecorder& AnalyticsRecorder::Shared() { return g_Recorder.Ensure(); }

bool AnalyticsRecorder::Submit(AnalyticsCall call) {
    // A refused call leaves no trace among the recorded ones.
    if (m_Refusing.contains(call.service)) return false;
    // At capacity the oldest call makes room, so the size never passes kCapacity.
    if (m_Calls.size() == kCapacity) m_Calls.pop_front();
    m_Calls.push_back(std::move(call));
    return true;
}

void AnalyticsRecorder::SetRefusing(AnalyticsService service, bool isRefusing) {
    m_Refusing.erase(service);
    if (isRefusing) m_Refusing.insert(service);
}

List<std::string> AnalyticsRecorder::Lines(AnalyticsService service) const {
    List<std::string> lines;
    for (const AnalyticsCall& call : m_Calls) {
        if (call.service == service) lines.Add(call.ToString());
    }
    return lines;
}

} // namespace zen
