/*
 * Keeps idle nodes in lists by name and hands them out again, making an instance from a template
 * only when a name's list has nothing usable. Templates come from the scene's list first, then
 * from a bundle registered under the name. OnCreate builds the dictionaries and then has the
 * bundles registered; OnDestroy empties the optionals, and that absence is how the other methods
 * know the pool is torn down. AutoRecycle closes the circle by handing its own node back after a
 * set time.
 */
#include "ui/pools/ObjectPool.h"

#include "engine/anim/Animator.h"
#include "engine/render/Particles.h"
#include "engine/scene/Template.h"
#include "startup/ABLoader.h"
#include "startup/LevelNameEnum.h"

namespace zen {

void ObjectPool::Describe(Type<ObjectPool>& type) { type.Field("prefabs", &ObjectPool::prefabs); }

int ObjectPool::BulletCount() {
    const Ref<ObjectPool> pool = Existing();
    return pool ? pool->bulletNum : 0;
}

void ObjectPool::OnCreate() {
    // Unlike other singletons it stays with its scene, and the newest pool takes over.
    ClaimInstance();
    // Both dictionaries must exist before the create call below, which already takes an object out
    // and files it again; without _dic that would pass for a pool torn down.
    _prefabDic.emplace();
    for (const Ptr<Template>& prefab : prefabs) {
        // Unset entries are skipped, and of two templates with one name the later wins.
        if (prefab) (*_prefabDic)[prefab->Name()] = prefab;
    }
    _dic.emplace();
    SetObjectPoolPrefabs::create(*this);
}

void ObjectPool::OnDestroy() {
    // Only idle objects are destroyed here; those still out stay with their takers, and
    // recycleObject destroys them if they come back later.
    if (_dic) {
        for (const auto& [name, idle] : *_dic) {
            for (const Ref<Node>& object : idle) {
                if (object) object->Destroy();
            }
        }
    }
    // Reset rather than cleared, since getObject and recycleObject test for the absence of _dic,
    // not for an empty one.
    _prefabDic.reset();
    _dic.reset();
}

Ref<Node> ObjectPool::getObject(const std::string& name) {
    if (!_dic) {
        Log::Error("try to get object {} after scene destroyed", name);
        return nullptr;
    }
    // The lookup makes an empty list for a name not seen before, even if no template is found
    // below. From then on inPool is true for that name and recycleObject takes it without asking
    // the scene's list.
    List<Ref<Node>>& idle = (*_dic)[name];
    Ref<Node> object;
    // An idle object may have been destroyed by its scene or by mistake; it is passed over.
    while (!object && !idle.Empty()) object = idle.RemoveLast();
    if (!object) {
        const Ptr<Template> prefab = getPrefabByName(name);
        if (!prefab) {
            Log::Warning("{} is not in objectpool", name);
            return nullptr;
        }
        object = prefab->Instantiate();
        // The name is the key recycleObject files by, so the new instance must bear the one it was
        // asked for.
        object->SetName(name);
    }
    CountOut(name, 1);
    return object;
}

void ObjectPool::recycleObject(const Ref<Node>& object, bool deactive) {
    if (!object) return;
    const std::string name = object->Name();
    if (!_dic) {
        Log::Warning("try to recycle object {} after scene destroyed", name);
        // The object leaves play all the same, so a projectile still comes off the count although
        // there is no list to file it in.
        CountOut(name, -1);
        object->Destroy();
        return;
    }
    auto list = _dic->find(name);
    if (list == _dic->end()) {
        // A name without a list is taken only if the scene has a template for it. One registered
        // for a bundle alone is refused until getObject has made its list; a refused object stays
        // switched on and is not counted back.
        const bool sceneHasIt =
            prefabs.Any([&](const Ptr<Template>& prefab) { return prefab && prefab->Name() == name; });
        if (!sceneHasIt) return Log::Warning("cant recycle {}", name);
        list = _dic->try_emplace(name).first;
    }
    // Filing an idle object twice would hand it to two takers.
    if (list->second.Contains(object)) return;
    list->second.Add(object);
    if (deactive) object->SetActive(false);
    CountOut(name, -1);
}

void ObjectPool::recycleObject(const Ref<Node>& object, float delay) { StartTask(RecycleLater(object, delay)); }

Task ObjectPool::RecycleLater(Ref<Node> object, float delay) {
    co_await Wait::Seconds(delay);
    // If the object was handed back during the wait and is still idle, the duplicate test there
    // drops this second return.
    recycleObject(object, true);
}

bool ObjectPool::inPool(const Ref<Node>& object) const { return object && _dic && _dic->contains(object->Name()); }

void ObjectPool::setPrefabBundleName(const std::string& assetName, const std::string& bundleName) {
    if (_prefabDic && _prefabDic->contains(assetName)) {
        return Log::Warning("{} is already defined in the pool of this scene", assetName);
    }
    // Registering a name again replaces its bundle, so the last call wins.
    _assetToBunldeNameDic[assetName] = bundleName;
}

Ptr<Template> ObjectPool::getPrefabByName(const std::string& name) const {
    if (_prefabDic) {
        if (const auto found = _prefabDic->find(name); found != _prefabDic->end()) return found->second;
    }
    const auto bundle = _assetToBunldeNameDic.find(name);
    if (bundle == _assetToBunldeNameDic.end()) return nullptr;
    // The loaded template is not stored in _prefabDic, so each new instance of a bundled name asks
    // the loader again.
    return ABLoader::loadAsset<Template>(name, bundle->second);
}

void ObjectPool::CountOut(const std::string& name, int change) {
    // Only names with the prefix count, such as Bullet_7. The floor matters because an object that
    // never came from getObject can be filed too: at 0, a change of -1 leaves 0.
    if (name.starts_with(bullet_prex)) bulletNum = std::max(0, bulletNum + change);
}

namespace {

// The bundle ends in the name in lower case: Bullet_12 with the prefix galaxy/bundle_bullets_
// gives galaxy/bundle_bullets_bullet_12.
void RegisterInOwnBundle(ObjectPool& pool, const std::string& name, std::string_view bundlePrefix) {
    pool.setPrefabBundleName(name, std::string(bundlePrefix) + ToLower(name));
}

void RegisterGalaxyTemplates(ObjectPool& pool) {
    SetObjectPoolPrefabs::registerBullets(pool);

    static constexpr int kExplodingHulls[] = {1,    2,    3,    4,    5,    6,    11,   101,  102,
                                              103,  104,  105,  106,  1401, 1402, 1403, 1404, 1405,
                                              1406, 1411, 1503, 1504, 1505, 1506, 1303, 1304, 1305};
    // All the hulls share one bundle and differ only by asset name, such as Boat_explosion_101.
    for (const int hull : kExplodingHulls) {
        pool.setPrefabBundleName(fmt::format("Boat_explosion_{}", hull), "galaxy/bundle_galaxy_explode");
    }
    for (const char* name : {"eff_Gunboat_blastEND_1", "eff_Frigate_blastEND_2", "eff_Destroyer_blastEND_3",
                             "eff_Cruiser_blastEND_4", "eff_Battleship_blastEND_5", "eff_Dreadnought_blastEND_6"}) {
        pool.setPrefabBundleName(name, "galaxy/bundle_galaxy_explode_end");
    }
    pool.setPrefabBundleName("ShieldEffect", "galaxy/bundle_galaxy_others_shieldeffect");
    for (const char* name : {"GalaxyObjectArmy", "GalaxyObjectArmyInHyper", "GalaxyObjectBuildingPosition",
                             "GalaxyObjectCity", "GalaxyObjectFightArea", "GalaxyObjectPersonalBuilding",
                             "GalaxyObjectSource", "GalaxyObjectUnionBuilding", "GalaxyObjectMiracle", "Telport",
                             "GalaxyObjectSourceMini", "GalaxyObjectCityMini", "GalaxyObjectUnionBuildingMini",
                             "GalaxyObjectMiracleMini", "GalaxyObjectFightAreaMini", "GalaxyObjectArmyMini"}) {
        RegisterInOwnBundle(pool, name, "galaxy/bundle_galaxy_others_");
    }
}

} // namespace

void SetObjectPoolPrefabs::registerBullets(ObjectPool& pool) {
    // Both ends are included, so this registers 49 names, Bullet_0 to Bullet_48.
    for (int id = 0; id <= 48; ++id) RegisterInOwnBundle(pool, fmt::format("Bullet_{}", id), "galaxy/bundle_bullets_");
    RegisterInOwnBundle(pool, "Bullet_101", "galaxy/bundle_bullets_");
}

// Registration comes first so that the fight area can be found in its bundle. Where no template
// exists, getObject gives null and recycleObject ignores it, so other scenes go on without one.
void SetObjectPoolPrefabs::create(ObjectPool& pool) {
    if (LevelNameEnum::GetActiveSceneIs(LevelNameEnum::GalaxyScene())) RegisterGalaxyTemplates(pool);
    // One fight area ready in the pool, where the scene knows that template.
    pool.recycleObject(pool.getObject("GalaxyObjectFightArea"), true);
}

void AutoRecycle::Describe(Type<AutoRecycle>& type) {
    type.Field("duration", &AutoRecycle::duration).Handler("recycle", &AutoRecycle::recycle);
}

void AutoRecycle::OnEnable() {
    for (const Ref<Particles>& particles : GetNode()->GetComponentsInChildren<Particles>()) particles->Play();
    for (const Ref<Animator>& animator : GetNode()->GetComponentsInChildren<Animator>()) animator->Restart();
    // The timer starts over with each switching on, as one node serves many showings.
    Reschedule(duration, &AutoRecycle::recycle);
}

void AutoRecycle::recycle() {
    // The node is switched off as it is filed, so that its next taker switches it on and OnEnable
    // plays it afresh.
    if (const Ref<ObjectPool> pool = ObjectPool::GetInstance()) pool->recycleObject(GetNode(), true);
}

} // namespace zen
