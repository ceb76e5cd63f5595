#pragma once

#include "core/TMonoInstance.h"

#include <map>
#include <optional>

namespace zen {

class Template;

/// The current scene's store of idle objects, filed by node name, so that map scenes reuse fleets, projectiles and
/// effects instead of making and destroying them by the hundred.
///
/// Each scene has its own pool, which does not survive a scene change; the newest pool is the one `GetInstance`
/// gives. A name's template is the scene's own (`prefabs`) or, for a registered name, an asset of a bundle that is
/// loaded when first needed. Owners must not rename what they take: it is filed back under the name it has then.
class ObjectPool : public TMonoInstanceLite<ObjectPool> {
public:
    static void Describe(Type<ObjectPool>& type);

    /// Marks a projectile, which `bulletNum` counts while it is out of the pool.
    static constexpr std::string_view bullet_prex = "Bullet_";

    /// An idle object of that name as it was handed back (inactive, under its last parent), or a new instance at the
    /// top of the scene. Nothing when the name has no template or the pool is torn down.
    Ref<Node> getObject(const std::string& name);
    /// Files the object under its name at once; `deactive` also switches it off. It is neither moved nor
    /// re-parented. An object that is idle already is not filed twice.
    void recycleObject(const Ref<Node>& object, bool deactive = true);
    /// The same after that many seconds of game time, unless the pool goes first.
    void recycleObject(const Ref<Node>& object, float delay);
    /// Whether the name has ever had a list here, not whether this object is idle.
    bool inPool(const Ref<Node>& object) const;
    /// Lets a name's template come from that bundle. The scene's own template of that name wins.
    void setPrefabBundleName(const std::string& assetName, const std::string& bundleName);
    Ptr<Template> getPrefabByName(const std::string& name) const;

    /// Projectiles out of the pool; never below 0.
    int bulletNum = 0;
    /// 0 when there is no pool.
    static int BulletCount();

private:
    void OnCreate() override;
    void OnDestroy() override;
    Task RecycleLater(Ref<Node> object, float delay);
    void CountOut(const std::string& name, int change);

    List<Ptr<Template>> prefabs;
    std::optional<std::map<std::string, Ptr<Template>, std::less<>>> _prefabDic;
    std::optional<std::map<std::string, List<Ref<Node>>, std::less<>>> _dic;
    std::map<std::string, std::string, std::less<>> _assetToBunldeNameDic;
};

/// Registers the bundles of the galaxy scene's projectiles, explosions, shields and map objects with a new pool.
class SetObjectPoolPrefabs {
public:
    static void create(ObjectPool& pool);
    /// Only the projectiles, for a scene that fires them without being a galaxy.
    static void registerBullets(ObjectPool& pool);
};

/// A pooled effect: each time it is switched on it plays again from the start, and after `duration` seconds of game
/// time it goes back to the pool.
class AutoRecycle : public Component {
public:
    static void Describe(Type<AutoRecycle>& type);

    void recycle();

    float duration = 2;

private:
    void OnEnable() override;
};

} // namespace zen
