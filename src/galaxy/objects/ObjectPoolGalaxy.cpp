/*
 * Instantiates a fixed list of templates one after another and keeps the hidden results under a
 * single node that outlives scene changes. OnStart launches the Preload coroutine, which names
 * each asset and its bundle; both createInstance forms and the fight panel end in Hold, where the
 * instance is parented, switched off and listed. Progress goes out at set stages, and an asset
 * that fails to load is skipped without stopping the run.
 */
#include "galaxy/objects/ObjectPoolGalaxy.h"

#include "engine/scene/Template.h"
#include "galaxy/fight/FightUI.h"
#include "galaxy/fight/MovingBullet.h"
#include "galaxy/objects/GalaxyObjectSource.h"
#include "startup/ABLoader.h"

namespace zen {
namespace {

Ref<ObjectPoolGalaxy> g_Instance;

constexpr std::string_view kBulletBundlePrefix = "galaxy/bundle_bullets_";
constexpr std::string_view kOthersBundlePrefix = "galaxy/bundle_galaxy_others_";
constexpr const char* kBoatBundle = "galaxy/bundle_galaxy_boats";
constexpr const char* kFightPanel = "ui/fightui/FightUI";
constexpr int kBulletIds[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                              18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34,
                              35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 101};

// Bundle names are lower case while asset names are not: "Bullet_7" lies in
// "galaxy/bundle_bullets_bullet_7".
std::string InOwnBundle(std::string_view prefix, const std::string& name) {
    return std::string(prefix) + ToLower(name);
}

} // namespace

void ObjectPoolGalaxy::create(DoneCallback onDone, ProgressCallback onUpdate) {
    if (g_Instance) return;
    // OnCreate sets g_Instance, which is what turns later calls away. The callbacks are stored
    // only after the component is added, so this relies on OnStart, and with it Preload, running
    // after this function.
    const Ref<ObjectPoolGalaxy> holder = Node::Create("ObjectPoolGalaxy")->AddComponent<ObjectPoolGalaxy>();
    holder->onDone = std::move(onDone);
    holder->onUpdate = std::move(onUpdate);
}

Ref<ObjectPoolGalaxy> ObjectPoolGalaxy::instance() { return g_Instance; }

void ObjectPoolGalaxy::OnCreate() {
    GetNode()->KeepAcrossScenes();
    g_Instance = this;
}

void ObjectPoolGalaxy::OnStart() { StartTask(Preload()); }

Ref<Node> ObjectPoolGalaxy::createInstance(const std::string& assetName, const std::string& bundleName) {
    const Ptr<Template> prefab = ABLoader::loadAsset<Template>(assetName, bundleName);
    if (!prefab) {
        Log::Warning("{} can not be loaded from {}", assetName, bundleName);
        return nullptr;
    }
    const Ref<Node> object = Hold(prefab->Instantiate());
    object->SetName(assetName);
    return object;
}

// A null template gives null without a warning, so Preload can pass on optional prefab fields
// unchecked. Templates are not compared: one shared by two bullets is instantiated twice.
Ref<Node> ObjectPoolGalaxy::createInstance(const Ptr<Template>& prefab) {
    if (!prefab) return nullptr;
    const Ref<Node> object = Hold(prefab->Instantiate());
    object->SetName(prefab->Name());
    return object;
}

// The node must exist, as it is used unchecked. Listing it here keeps objList in the order of
// creation.
Ref<Node> ObjectPoolGalaxy::Hold(const Ref<Node>& object) {
    object->SetParent(GetNode(), Keep::Local);
    object->SetActive(false);
    m_ObjList.Add(object);
    return object;
}

void ObjectPoolGalaxy::Report(float progress) const {
    if (onUpdate) onUpdate(progress);
}

Task ObjectPoolGalaxy::Preload() {
    constexpr int kBulletCount = static_cast<int>(std::size(kBulletIds));
    for (int i = 0; i < kBulletCount; ++i) {
        const std::string name = fmt::format("Bullet_{}", kBulletIds[i]);
        const Ref<Node> bullet = createInstance(name, InOwnBundle(kBulletBundlePrefix, name));
        if (const auto moving = bullet ? bullet->GetComponent<MovingBullet>() : Ref<MovingBullet>()) {
            createInstance(moving->fireEffectPrefab);
            createInstance(moving->graphicPrefab);
            createInstance(moving->hitEffectPrefab);
        }
        co_await Wait::NextFrame();
        // The 49 bullets fill the first half of the bar: the first reports 0 and the last 48 / 49
        // * 0.5, about 0.49. The stages after them report fixed steps.
        Report(static_cast<float>(i) / kBulletCount * 0.5f);
    }
    Report(0.6f);
    co_await Wait::NextFrame();

    for (const char* name : {"GalaxyObjectFightArea", "GalaxyObjectCity", "GalaxyObjectSource"}) {
        const Ref<Node> object = createInstance(name, InOwnBundle(kOthersBundlePrefix, name));
        const auto source = object ? object->GetComponent<GalaxyObjectSource>() : Ref<GalaxyObjectSource>();
        // The three names share one loop, but only an object that carries a GalaxyObjectSource has
        // stones to add.
        if (!source) continue;
        for (const Ptr<Template>& stone : source->stones) createInstance(stone);
    }
    co_await Wait::NextFrame();
    Report(0.7f);
    createInstance("GalaxyObjectArmy", InOwnBundle(kOthersBundlePrefix, "GalaxyObjectArmy"));
    co_await Wait::NextFrame();
    createInstance("ShieldEffect", "galaxy/bundle_galaxy_others_shieldeffect");
    co_await Wait::NextFrame();
    for (int boat = 1; boat <= 6; ++boat) {
        createInstance(fmt::format("Boat{}", boat), kBoatBundle);
        co_await Wait::NextFrame();
    }
    Report(0.8f);
    createInstance("Boat11", kBoatBundle);
    for (int n = 1; n <= 6; ++n) {
        createInstance(fmt::format("SB_{}", n), fmt::format("galaxy/bundle_sbs_sb_{}", n));
        co_await Wait::NextFrame();
    }

    if (const Ptr<Template> panel = Resources::Load<Template>(kFightPanel)) {
        // The panel comes from Resources and not from a bundle, so it goes to Hold directly and
        // keeps the name it was instantiated with.
        const Ref<Node> held = Hold(panel->Instantiate());
        if (const auto fight = held ? held->GetComponentInChildren<FightUI>(Search::All) : Ref<FightUI>()) {
            createInstance(fight->unitRenderPrefab);
            createInstance(fight->loseRenderPrefab);
        }
    }
    // The full bar is reported before onDone, and both come even when some assets were missing.
    Report(1);
    if (onDone) onDone();
}

} // namespace zen
