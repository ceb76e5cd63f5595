#pragma once

#include "core/TEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"
#include "protocol/Records.h"

namespace zen {

class GalaxyObjectArmy;
class RefreshGalaxyArmyManager;
class Template;

/// Plays the jump of fleets that warp into or out of the galaxy: the records of such fleets say so when their
/// objects are made or removed.
class ListenQusu : public Component {
public:
    void onAddArmy(const Ref<Node>& army);
    void onRemoveArmy(const Ptr<ArmyShowInfo>& info);
    static void showAppearEffect(const Ref<Node>& army);
    static void showAppearEffect2(const Ref<Node>& army);
    static void showDisappearEffect(const Ref<Node>& army);

private:
    void OnStart() override;
    void OnDestroy() override;

    Ref<RefreshGalaxyArmyManager> _m;
    bool _listening = false;
};

/// A fleet's jump: for 30 frames its ships are shown by jump copies that follow them, then by themselves again.
class WrapSpeedEffect : public Component {
public:
    static void Describe(Type<WrapSpeedEffect>& type);

    static constexpr int kFrames = 30;
    static constexpr float kLinger = 2;

    void appear(const Ref<Node>& army);
    void disappear(const Ref<Node>& army);
    /// Copies of the jump templates at the fleet's ships, one a ship, picked by model.
    List<Ref<Node>> CloneFromArmy(const Ref<Node>& army, bool appearing);
    static void showRealArmy(const Ref<Node>& army, bool show);

    List<Ptr<Template>> boatDisapperArr;
    List<Ptr<Template>> boatApperArr;

private:
    Task appearTick(Ref<Node> army);
};

/// A flash on every ship of a fleet that warps in, sized by the ship's class.
class WrapSpeedEffect2 : public Component {
public:
    static void Describe(Type<WrapSpeedEffect2>& type);

    static float getScale(int baseType);
    void appear(const Ref<Node>& army);

    Ptr<Template> flash;

private:
    Task appearTick(Ref<Node> army);
};

/// Plays the teleport effect where a station arrives in or leaves the galaxy, and keeps an arriving station hidden
/// while the effect plays.
class ListenTelport : public Component {
public:
    static Ref<ListenTelport> instance() { return g_Instance; }
    /// Whether an arrival effect plays at that place now.
    bool isShowing(const Position& position) const;
    void onTelportCome(const Ptr<MapCityNode>& city);
    void onTelportGo(const Ptr<MapCityNode>& city);

    List<Ptr<Position>> showingCitys;

private:
    void OnCreate() override { g_Instance = this; }
    void OnStart() override;
    void OnDestroy() override;
    Ref<Node> MakeEffect(const MapCityNode& city, bool arriving);

    static inline Ref<ListenTelport> g_Instance;
    bool _listening = false;
};

/// The look of a teleport, picked by the station's level.
class TelportEffect : public Component {
public:
    static void Describe(Type<TelportEffect>& type);

    void appear(int level);
    void disappear(int level);

    List<Ptr<Template>> appearArr;
    List<Ptr<Template>> disappearArr;

private:
    void Show(const List<Ptr<Template>>& templates, int level);
};

} // namespace zen
