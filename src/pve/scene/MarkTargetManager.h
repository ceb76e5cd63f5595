#pragma once

#include "engine/scene/Component.h"

namespace zen {

class GalaxyObjectArmy;

/// The task marks of an instance galaxy, over map objects or at map points, each under a key of its caller's. A key in
/// use is left alone. Only one manager is registered; it leaves any galaxy that is not an instance's.
class MarkTargetManager : public Component {
public:
    static constexpr char kMark[] = "ui/missioninstance/MarkEffct";

    static Ref<MarkTargetManager> GetInstance() { return g_Instance; }
    static bool HasInstance() { return bool(g_Instance); }

    /// At a map position (its x and y on the map plane).
    void AddMark(const std::string& ID, int faction, const Ptr<Position>& position);
    /// Following a map object.
    void AddMark(const std::string& ID, int faction, const Ref<Node>& obj);
    void RemoveMark(const std::string& ID);
    void RemoveMark(const Ref<Node>& mark);
    void RemoveAllMark();
    Ref<Node> GetMarkObjectByID(const std::string& ID) const { return objMarkDic.GetOr(ID); }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static inline Ref<MarkTargetManager> g_Instance;

    OrderedMap<std::string, Ref<Node>> objMarkDic;
};

/// A task mark: a picture on the global canvas, held over what the mark follows.
class MarkEffct : public Component {
public:
    static void Describe(Type<MarkEffct>& type);

    /// The faction is not shown.
    void Init(int faction, const Ref<Node>& obj);

    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    Ref<Node> _indicator;
    Ref<Node> _effct;
    Ref<GalaxyObjectArmy> army;
    List<Color> factionColor;
    Ref<Node> followObj;
    bool m_Follows = false;
};

} // namespace zen
