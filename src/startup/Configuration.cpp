#include "startup/Configuration.h"

#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "alliance/tables/UnionMissionProxy.h"
#include "base/Log.h"
#include "core/LanguageFilter.h"
#include "core/Singletons.h"
#include "events/tables/EventWithXMLProxy.h"
#include "items/awards/DropConfProxy.h"
#include "items/awards/RewardDropConfProxy.h"
#include "items/bag/ItemConfProxy.h"
#include "missions/tables/AchieveProxy.h"
#include "missions/tables/MissionConfProxy.h"
#include "platform/notifications/NotificationManager.h"
#include "radar/tables/DetectConfProxy.h"
#include "rules/tables/BuffConfProxy.h"
#include "rules/tables/FuncConfProxy.h"
#include "social/tables/SystemMessageConfProxy.h"
#include "starcloud/tables/ServerConfProxy.h"
#include "startup/ABLoader.h"
#include "station/research/tables/ResearchConfProxy.h"
#include "station/scene/BuildingPositionUtil.h"
#include "station/tables/BuildingConfProxy.h"
#include "station/tables/StationBuildingConfProxy.h"
#include "store/tables/ProductConfProxy.h"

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

constexpr int kStepCount = 22;

/// Parses on its own thread, while the loading view goes on drawing; one such parse runs at a time.
Task ParseInBackground(const Ptr<ConfProxy>& table) {
    table->ParseConfigAync();
    while (!table->IsDone()) co_await Wait::FixedStep();
}

void ParseNow(const Ptr<ConfProxy>& table) { table->ParseConfig(); }

/// The tables that the next loading must read afresh, in the order in which they go.
void DisposeTables() {
    const auto dispose = []<class T>(std::type_identity<T>) {
        if (const auto table = T::Existing(); table && !table->IsDisposed()) table->Dispose();
    };
    dispose(std::type_identity<FuncConfProxy>());
    dispose(std::type_identity<BuildingConfProxy>());
    dispose(std::type_identity<BuildingPositionUtil>());
    dispose(std::type_identity<StationBuildingConfProxy>());
    dispose(std::type_identity<SpaceBuildingConfProxy>());
    dispose(std::type_identity<ItemConfProxy>());
    dispose(std::type_identity<ProductConfProxy>());
    dispose(std::type_identity<PackageConfProxy>());
    dispose(std::type_identity<ResearchConfProxy>());
    dispose(std::type_identity<MissionConfProxy>());
    dispose(std::type_identity<NotificationConfProxy>());
    dispose(std::type_identity<LanguageFilter>());
    dispose(std::type_identity<SystemMessageConfProxy>());
    dispose(std::type_identity<ProductResourceConfProxy>());
    dispose(std::type_identity<ProductRuleConfigProxy>());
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

void Configuration::OnStart() { StartTask(Run()); }

Task Configuration::Run() {
    try {
        co_await LoadAll();
    } catch (const std::exception& error) {
        m_HasFailed = true;
        Log::Warning("The configuration stops at {:.0f}%: {}", m_Progress * 100, error.what());
    }
}

Task Configuration::LoadAll() {
    int done = 0;
    const auto step = [&] {
        m_Progress = static_cast<float>(++done) / kStepCount;
        return Wait::NextFrame();
    };
    co_await ParseInBackground(FuncConfProxy::GetInstance());
    co_await step();
    co_await ParseInBackground(BuildingConfProxy::GetInstance());
    co_await step();
    co_await ParseInBackground(StationBuildingConfProxy::GetInstance());
    co_await step();
    co_await ParseInBackground(SpaceBuildingConfProxy::GetInstance());
    co_await step();
    co_await ParseInBackground(ItemConfProxy::GetInstance());
    co_await step();
    co_await ParseInBackground(ProductConfProxy::GetInstance());
    co_await step();
    co_await ParseInBackground(PackageConfProxy::GetInstance());
    co_await step();
    co_await ParseInBackground(ResearchConfProxy::GetInstance());
    co_await step();
    co_await ParseInBackground(MissionConfProxy::GetInstance());
    co_await step();
    co_await ParseInBackground(BuffConfProxy::GetInstance());
    co_await step();
    co_await ParseInBackground(NotificationConfProxy::GetInstance());
    co_await step();
    BuildingPositionUtil::Started();
    co_await step();
    AchieveProxy::Started();
    co_await step();
    LanguageFilter::Started();
    co_await step();
    co_await ParseInBackground(SystemMessageConfProxy::GetInstance());
    co_await step();
    ParseNow(ProductResourceConfProxy::GetInstance());
    co_await step();
    ParseNow(ProductRuleConfigProxy::GetInstance());
    co_await step();
    ParseNow(DropConfProxy::GetInstance());
    co_await step();
    ParseNow(UnionMissionProxy::GetInstance());
    co_await step();
    ParseNow(RewardDropConfProxy::GetInstance());
    co_await step();
    ParseNow(DetectConfProxy::GetInstance());
    co_await step();
    ParseNow(EventWithXMLProxy::GetInstance());
    co_await step();
    m_IsDone = true;
}

void Configuration::Close() {
    if (std::exchange(m_IsClosed, true)) return;
    StopTasks();
    DisposeTables();
    Destroy();
}

void Configuration::OnDestroy() {
    if (!std::exchange(m_IsClosed, true)) DisposeTables();
}

void Configuration::OnQuit() {
    DropResetHandlers();
    TMonoInstanceLite::OnQuit();
}

} // namespace zen
