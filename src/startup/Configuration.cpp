#include "startup/Configuration.h"

#include "base/Log.h"
#include "core/Singletons.h"
#include "starcloud/tables/ServerConfProxy.h"
#include "startup/ABLoader.h"

namespace zen {
namespace {

constexpr int kDefaultServerType = 1;

std::atomic<int> g_ServerType = kDefaultServerType;
std::mutex g_HandlerLock;
List<Action> g_OnResetConf;

List<Action> ResetHandlers() {
    const std::lock_guard guard(g_HandlerLock);
    return g_OnResetConf;
}

void DropResetHandlers() {
    const List<Action> last = ResetHandlers(); // so that their targets end outside the lock
    const std::lock_guard guard(g_HandlerLock);
    g_OnResetConf.Clear();
}

const Singletons::ResetHook kReset([] {
    DropResetHandlers();
    g_ServerType = kDefaultServerType;
});

} // namespace

std::string Configuration::LoadConfig(std::string_view strName, std::string_view strBundleName) {
    if (strName.empty() || strBundleName.empty()) return {};
    std::string bundle(strBundleName);
    if (bundle == CONF_PATH) bundle += fmt::format("_{}", ServerType());
    if (std::optional<std::string> text = ABLoader::ReadText(strName, bundle)) return *std::move(text);

    Log::Error("Can't find {} from {}", strName, bundle);
    Fail("Can't find {} from {}", strName, bundle);
}

int Configuration::ServerType() { return g_ServerType; }

void Configuration::SetServer(int k) {
    const Ptr<ServerVO> server = ServerConfProxy::GetInstance()->FindDataVO(k);
    SetServerType(server ? server->Type : kDefaultServerType);
}

void Configuration::SetServerType(int type) {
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

void Configuration::OnQuit() {
    DropResetHandlers();
    TMonoInstanceLite::OnQuit();
}

} // namespace zen
