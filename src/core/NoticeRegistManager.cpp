/*
 * Keeps two lists of calls, one run at login and one at logout, each walked by place. Features
 * fill them through the static methods, which need no instance of the manager. An exception from
 * one call ends the walk, so the later places are not run.
 */
#include "core/NoticeRegistManager.h"

#include "base/Log.h"
#include "core/Registry.h"

namespace zen {
namespace {

Registry<NoticeRegistManager::Call>& Starts() {
    // A local static is made at the first call, so features may register during static
    // initialization, whatever the order of the source files.
    static Registry<NoticeRegistManager::Call> starts;
    return starts;
}

Registry<NoticeRegistManager::Call>& Resets() {
    static Registry<NoticeRegistManager::Call> resets;
    return resets;
}

} // namespace

void NoticeRegistManager::AddStart(int place, std::string name, Call start) {
    Starts().Add(place, std::move(name), start);
}

void NoticeRegistManager::AddReset(int place, std::string name, Call reset) {
    Resets().Add(place, std::move(name), reset);
}

List<std::string> NoticeRegistManager::StartNames() { return Starts().Names(); }

List<std::string> NoticeRegistManager::ResetNames() { return Resets().Names(); }

void NoticeRegistManager::OnInitialize() {
    TInstance::OnInitialize();
    Log::Info("NoticeRegistManager - Initialize");
    m_IsInit = true;
}

void NoticeRegistManager::Login() {
    Log::Info("NoticeRegistManager - Login");
    Starts().ForEach([](const std::string&, Call start) { start(); });
}

void NoticeRegistManager::Logout() {
    Log::Info("NoticeRegistManager - Logout");
    Resets().ForEach([](const std::string&, Call reset) { reset(); });
}

} // namespace zen
