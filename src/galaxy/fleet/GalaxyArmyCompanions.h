#pragma once

#include "engine/scene/Component.h"

#include <map>

namespace zen {

class GalaxyFightTarget;
class GalaxyObjectArmy;
class GalaxyObjectSource;
class Material;
class RefreshGalaxyArmyManager;
class Sprite;
class Camera;

/// Gives a fleet under a buff its ghostly look until the buff ends, at that very second, then its own look again.
class GalaxyObjectArmyBuff : public Component {
public:
    static void Describe(Type<GalaxyObjectArmyBuff>& type);

    /// Server seconds. Several records in a row are applied once, a moment later.
    void SetData(int64_t lBuffEndTime);
    void OnRefresh();
    virtual void HideArmy();
    virtual void ShowArmy();
    bool isHide() const { return m_IsHide; }

    Ptr<Material> m_BuffMaterial;

protected:
    int64_t m_BuffEndTime = 0;
    bool m_IsHide = false;

private:
    std::map<const void*, Ptr<Material>> m_Materials;
};

/// The same on the flat map: the fleet's sprite fades.
class GalaxyObjectArmyBuffMini : public GalaxyObjectArmyBuff {
public:
    static void Describe(Type<GalaxyObjectArmyBuffMini>& type);

    void HideArmy() override;
    void ShowArmy() override;

    Ref<Sprite> m_Graphic;
    float m_HideColor = 0.5f;
    float m_ShowColor = 1;
};

/// Keeps a fleet that follows another just beside it, its ships heading the same way.
class GalaxyFollowingArmy : public Component {
public:
    static constexpr float kBeside = 30;

    const std::string& TargetArmy() const { return _TargetArmy; }
    void SetTargetArmy(const std::string& value);
    const Ref<GalaxyObjectArmy>& TargetObjectData() const { return _TargetObjectData; }
    Ref<GalaxyObjectArmy> SelfObjectData();
    void CheckFollowingArmy();
    void CheckFollowingArmy2();

    float cheDlatime = 1;

private:
    void OnUpdate() override;
    bool Find();

    Ref<RefreshGalaxyArmyManager> _refreshGalaxyArmyManager;
    List<Ref<GalaxyFightTarget>> TagetGalaxyFightTargetList;
    std::string _TargetArmy;
    Ref<GalaxyObjectArmy> _TargetObjectData;
    Ref<GalaxyObjectArmy> _SelfObjectData;
    bool NeedUpdate = false;
    bool NeedSetForward = true;
    float XOffSet = -100000;
    float ZOffSet = -100000;
};

/// Hides an object's label while the object is hidden or fighting, and, in the near view, while it is out of sight.
class HideUIWhenOutOfCam : public Component {
public:
    static void Describe(Type<HideUIWhenOutOfCam>& type);

    void check();
    bool IsVisibleFrom() const;

private:
    void OnStart() override;
    void OnDisable() override;
    void OnUpdate() override;

    /// Counts its ticks; it looks whenever the count comes round, and between two looks its tick rests, woken for the
    /// next: the count is made up as it wakes or leaves, from the walks of the ticks that passed it meanwhile.
    int m_Frame = 0;
    bool m_Resting = false;
    /// The walks that had reached it when it began to rest, and its place in the queue of those resting.
    uint64_t m_RestedAt = 0;
    uint64_t m_Rest = 0;

    friend struct LabelLooks;

public:
    Ref<Node> uiObject;

private:
    Ref<Camera> m_Camera;
    Ref<GalaxyObjectArmy> m_GalaxyObjectArmy;
    Ref<GalaxyObjectSource> m_GalaxyObjectSource;
};

} // namespace zen
