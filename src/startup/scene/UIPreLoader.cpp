/*
 * Reads templates into a static map that outlives the node doing the reading. `load` puts the
 * component on a node of its own and hands over paths and callbacks; `OnStart` then drops the
 * paths already in the map and starts one task for each of the others. The last task to finish
 * calls `Complete`, which runs the callback and destroys the node.
 */
#include "startup/scene/UIPreLoader.h"

#include "core/Singletons.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"

namespace zen {
namespace {

const Singletons::ResetHook kReset([] { UIPreLoader::Reset(); });

} // namespace

const List<std::string> UIPreLoader::needPreLoadArr = {
    "ui/QuickHintInfoView",
    "ui/chat/ChatView",
    "ui/building/BuildingMainView",
    "ui/union/UnionFiveViewBG",
    "ui/item/ItemMainView",
    "ui/mail/MailView",
    "ui/more/MoreView",
    "ui/role/RoleView",
    "ui/mission/MissionView",
    "ui/building/BuildingUpgradeView",
    "ui/fleetdock/FleetManageInDockView",
    "ui/shipbuild/ShipBuildView",
    "ui/shipdesign/ShipDesignView",
    "ui/shipdesign/ShipDesignSubStepView",
    "ui/fightui/FightUI",
};

Ref<UIPreLoader> UIPreLoader::load(const List<std::string>& paths, Delegate<void(float)> onProgress,
                                   Action onComplete) {
    const Ref<UIPreLoader> loader = Node::Create("UIPreLoader")->AddComponent<UIPreLoader>();
    loader->m_Paths = paths;
    loader->m_OnProgress = std::move(onProgress);
    loader->m_OnComplete = std::move(onComplete);
    return loader;
}

void UIPreLoader::Reset() { loadedDic.Clear(); }

void UIPreLoader::ReleaseUnused() {
    List<std::string> kept;
    for (auto& entry : loadedDic) {
        if (entry.value) kept.Add(entry.key);
        // The map must let go before the sweep, or its own reference would keep the template in
        // use. Paths whose value was already null are not in `kept`, so they stay as known misses.
        entry.value = nullptr;
    }
    Resources::ReleaseUnused();
    for (const std::string& path : kept) loadedDic.Set(path, Resources::Load<Template>(path));
}

void UIPreLoader::OnStart() {
    m_Loaded = 0;
    m_Paths = m_Paths.Where([](const std::string& path) { return !loadedDic.Contains(path); });
    if (m_Paths.Empty()) return Complete();
    for (const std::string& path : m_Paths) StartTask(LoadOne(path));
}

Task UIPreLoader::LoadOne(std::string path) {
    // Without this wait a task could finish, and even destroy the node, while `OnStart` is still
    // looping over `m_Paths`.
    co_await Wait::NextFrame();
    // One that does not exist is kept as nothing, so that it is not looked for again.
    loadedDic.Set(path, Resources::Has<Template>(path) ? Resources::Load<Template>(path) : nullptr);
    ++m_Loaded;
    // With four paths left to read, the first to finish reports 0.25. A path listed twice counts
    // twice on both sides, so the end is still reached.
    m_OnProgress.CallIfSet(Clamp01(static_cast<float>(m_Loaded) / static_cast<float>(m_Paths.Count())));
    if (m_Loaded == m_Paths.Count()) Complete();
}

void UIPreLoader::Complete() {
    // The member is emptied before the call, so a second `Complete` finds nothing to run.
    if (const Action done = std::exchange(m_OnComplete, {})) done();
    GetNode()->Destroy();
}

void UIPreLoader::OnDestroy() {
    m_OnProgress = {};
    m_OnComplete = {};
}

} // namespace zen
