#pragma once

#include "engine/scene/Component.h"

namespace zen {

class GalaxyObjectArmy;

/// The short effects of an instance's scripted events, each under a key of its caller's: a star under attack, a fleet
/// that vanishes or is carried off, and full-screen effects by number. A key in use is left alone. Only one manager
/// is registered.
class InstanceEffctManager : public Component {
public:
    static constexpr char kBundle[] = "instancestory/effct";

    static Ref<InstanceEffctManager> GetInstance() { return g_Instance; }
    static bool HasInstance() { return bool(g_Instance); }

    /// `aniTime` above 0 takes the effect away after that many seconds; otherwise it stays until removed.
    void OnAddEffct(int animID, float aniTime, const Ref<Node>& obj, int starID, const std::string& key,
                    const Ptr<ArmyShowInfo>& armyInfo);
    /// A full-screen effect in the station, where there are no map objects.
    void AddEffForStation(int animID, float aniTime, const std::string& key) {
        AddFullScreenEffct(key, aniTime, animID);
    }
    void AddFullScreenEffct(const std::string& key, float aniTime, int ID);
    /// A copy of the effect at that place. With a lifetime, or without a key, it goes after `aniTime` seconds; with no
    /// lifetime it is kept under the key, which must be free.
    Ref<Node> ShowEffct(const Ptr<Template>& effect, float aniTime, const Vec3& position, const Vec3& angles,
                        const std::string& key);
    void OnRemoveEffct(const std::string& key);
    void OnRemoveEffct(const Ref<Node>& effect);
    void OnRemoveAllEffct();

    void OnCreate() override;
    void OnDestroy() override;

private:
    void AddTokey(const std::string& key, const Ref<Node>& effect, float aniTime);
    void StarBeAttacked(float aniTime, const Ref<Node>& obj, int starID, const std::string& key,
                        const Ptr<ArmyShowInfo>& armyInfo);

    static inline Ref<InstanceEffctManager> g_Instance;

    OrderedMap<std::string, Ref<Node>> aniDic;
};

/// The flashes of a fleet that arrives in or leaves an instance galaxy.
class InstanceFleetEffct : public Component {
public:
    /// How long the flashes of a fleet's arrival or departure last.
    static constexpr float kLifetime = 2;

    static void Describe(Type<InstanceFleetEffct>& type);
    /// A copy of the effect that shows the fleet arrive, or leave, and goes by itself.
    static void Play(const Ref<Node>& army, bool appear);

    void ShowAppear(const Ref<Node>& army);
    void ShowDisappear(const Ref<Node>& army);

private:
    Task Appear(Ref<Node> army);
    Task Reveal();

    Ptr<Template> appearEffct;
    Ptr<Template> disapearEffct;
    Ref<Node> content;
};

/// Stands for a fleet that attacks a star: the fleet hides while the effect plays, and a touch on the effect opens
/// the fleet's menu.
class InstanceStarEffct : public Component {
public:
    static void Describe(Type<InstanceStarEffct>& type);

    const Ref<GalaxyObjectArmy>& Data() const { return armyObj; }
    void SetData(const Ref<GalaxyObjectArmy>& value) { armyObj = value; }
    void onClick();

    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    Task Reveal();

    Ref<GalaxyObjectArmy> armyObj;
    Ref<Node> effctObj;
};

/// Shows a fleet being carried off, and goes when the fleet does.
class InstanceTransportEffct : public Component {
public:
    void Init(const Ref<Node>& follow) { FollowObj = follow; }
    void OnUpdate() override;

private:
    Ref<Node> FollowObj;
};

} // namespace zen
