#pragma once

#include "engine/scene/Component.h"

namespace zen {

class GalaxyCreator;
class RefreshGalaxyArmyManager;
class RefreshGalaxyObjectManager;
struct Position;

/// The map target pointer: sent ahead of the player to the galaxy that holds a target (a fleet, a resource node or a
/// star), it survives the scene change, looks for the target's object five times a second for a while, then moves the
/// camera onto it and leaves a step pointer there, which the idle guide owns. One at most; a second request while
/// one searches is dropped.
class IdleGuide : public Component {
public:
    static constexpr char kTemplate[] = "ui/idletuto/IdleGuide";
    static constexpr float kStepSeconds = 0.2f;
    static constexpr float kBeforePointer = 0.1f;

    /// `target` is an ArmyShowInfo, a MapSouceNode or a StarVO; k and s are its server and galaxy.
    static void Create(const Value& target, int k, int s);
    static Ref<IdleGuide> Instance() { return g_Instance; }

    void StartTimer();
    void StopTiemr();
    /// One search pass over the galaxy on show.
    void GuideStart();
    void CreateIndicator(const Ref<Node>& target);
    void DestroySelf();
    /// The target fleet's index; empty when the target is no fleet.
    std::string GetGuideArmyIndex() const;
    /// The target node's place; none when the target is no resource node.
    Ptr<Position> GetGuideSourcePos() const;
    static bool IsOnePosition(const Position& a, const Position& b);

    Value Guide_Target;
    int k = 0;
    int s = 0;
    float liveTime = 8;
    float alreadyTime = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    Task Searching();
    /// The object of the target, when the galaxy on show has drawn it.
    Ref<Node> FindArmy();
    Ref<Node> FindSource();
    Ref<Node> FindStar();
    void Found(const Ref<Node>& target);

    static inline Ref<IdleGuide> g_Instance;
    TaskHandle Timer;
    Ref<Node> xcz;
    Ref<RefreshGalaxyArmyManager> _RefreshGalaxyArmyManager;
    Ref<RefreshGalaxyObjectManager> _RefreshGalaxyObjectManager;
    Ref<GalaxyCreator> _GalaxyCreator;
};

} // namespace zen
