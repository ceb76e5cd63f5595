/*
 * Runs the registered configuration steps in order and disposes of the tables at the end. It also
 * holds the server type, which decides the bundle that `LoadConfig` reads for CONF_PATH; a change
 * of type calls the reset handlers. The steps, disposals, handlers and server type are shared by
 * the process, while progress and failure belong to one Configuration object.
 */
#include "startup/Configuration.h"

#include "base/Log.h"
#include "core/Registry.h"
#include "core/Singletons.h"
#include "core/TConfProxy.h"
#include "startup/ABLoader.h"

namespace zen {
namespace {

constexpr int kDefaultServerType = 1;

std::atomic<int> g_ServerType = kDefaultServerType;
std::mutex g_HandlerLock;
List<Action> g_OnResetConf;

// Returns a copy, so that handlers run without the lock and may themselves add or remove handlers.
List<Action> ResetHandlers() {
    const std::lock_guard guard(g_HandlerLock);
    return g_OnResetConf;
}

void DropResetHandlers() {
    const List<Action> last = ResetHandlers(); // so that their targets end outside the lock
    const std::lock_guard guard(g_HandlerLock);
    g_OnResetConf.Clear();
}

// Built at first use, so that static initializers in other files can add steps whatever order they
// run in.
Registry<Configuration::Step>& Steps() {
    static Registry<Configuration::Step> steps;
    return steps;
}

Registry<Configuration::Call>& Disposals() {
    static Registry<Configuration::Call> disposals;
    return disposals;
}

std::atomic<Configuration::ServerTypeLookup> g_ServerTypeLookup = nullptr;

/// Parses on its own thread, while the loading view goes on drawing; one such parse runs at a time.
Task ParseInBackground(const Ptr<ConfProxy>& table) {
    table->ParseConfigAync();
    while (!table->IsDone()) co_await Wait::FixedStep();
}

void ParseNow(const Ptr<ConfProxy>& table) { table->ParseConfig(); }

void DisposeTables() {
    Disposals().ForEach([](const std::string&, Configuration::Call dispose) { dispose(); });
}

const Singletons::ResetHook kReset([] {
    // The type is then set directly rather than through `SetServerType`, so no handler is called
    // during a reset.
    DropResetHandlers();
    g_ServerType = kDefaultServerType;
});

} // namespace

// An empty name gives an empty text, but a missing text throws, which ends `Run` if a step asked
// for it. With server type 2, CONF_PATH is read from the bundle of that name with "_2" appended.
std::string Configuration::LoadConfig(std::string_view strName, std::string_view strBundleName) {
    if (strName.empty() || strBundleName.empty()) return {};
    std::string bundle(strBundleName);
    if (bundle == CONF_PATH) bundle += fmt::format("_{}", ServerType());
    if (std::optional<std::string> text = ABLoader::ReadText(strName, bundle)) return *std::move(text);

    Log::Error("Can't find {} from {}", strName, bundle);
    Fail("Can't find {} from {}", strName, bundle);
}

void Configuration::AddStep(int place, std::string name, Step step) { Steps().Add(place, std::move(name), step); }

void Configuration::AddDisposal(int place, std::string name, Call dispose) {
    Disposals().Add(place, std::move(name), dispose);
}

void Configuration::SetServerTypeLookup(ServerTypeLookup lookup) { g_ServerTypeLookup = lookup; }

List<std::string> Configuration::StepNames() { return Steps().Names(); }

List<std::string> Configuration::DisposalNames() { return Disposals().Names(); }

int Configuration::ServerType() { return g_ServerType; }

void Configuration::SetServer(int k) {
    // Read once, so that the test and the call use the same function.
    const ServerTypeLookup lookup = g_ServerTypeLookup;
    SetServerType(lookup ? lookup(k).value_or(kDefaultServerType) : kDefaultServerType);
}

void Configuration::SetServerType(int type) {
    // `exchange` gives the previous type, so setting the current type again calls no handler.
    if (g_ServerType.exchange(type) == type) return;
    for (const Action& handler : ResetHandlers()) Guard("configuration reset", handler);
}

void Configuration::AddResetHandler(const Action& handler) {
    const std::lock_guard guard(g_HandlerLock);
    g_OnResetConf.Add(handler);
}

void Configuration::RemoveResetHandler(const Action& handler) {
    const std::lock_guard guard(g_HandlerLock);
    g_OnResetConf.Remove(handler);
}

void Configuration::OnStart() { StartTask(Run()); }

Task Configuration::Run() {
    try {
        co_await LoadAll();
    } catch (const std::exception& error) {
        // The remaining steps are dropped, `m_IsDone` stays false and the progress stays at the
        // last finished step.
        m_HasFailed = true;
        Log::Warning("The configuration stops at {:.0f}%: {}", m_Progress * 100, error.what());
    }
}

Task Configuration::LoadAll() {
    // Collected up front, so the total stays fixed while the loop is suspended between steps.
    List<Step> steps;
    Steps().ForEach([&](const std::string&, const Step& step) { steps.Add(step); });
    int done = 0;
    for (const Step& step : steps) {
        if (step.call) {
            step.call();
        } else if (step.inBackground) {
            co_await ParseInBackground(step.table());
        } else {
            ParseNow(step.table());
        }
        // The first of four steps gives 0.25. Without steps the loop is skipped, so nothing is
        // divided by zero.
        m_Progress = static_cast<float>(++done) / steps.Count();
        co_await Wait::NextFrame();
    }
    m_IsDone = true;
}

void Configuration::Close() {
    // Set first, so that the `OnDestroy` that follows does not dispose of the tables again.
    if (std::exchange(m_IsClosed, true)) return;
    // Comes before the disposal, so that no running step goes on to fill tables already disposed
    // of.
    StopTasks();
    DisposeTables();
    Destroy();
}

void Configuration::OnDestroy() {
    // Covers an object that is destroyed without `Close`.
    if (!std::exchange(m_IsClosed, true)) DisposeTables();
}

void Configuration::OnQuit() {
    DropResetHandlers();
    TMonoInstanceLite::OnQuit();
}

} // namespace zen
