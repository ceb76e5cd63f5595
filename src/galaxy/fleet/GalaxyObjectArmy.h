#pragma once

#include "core/TEvent.h"
#include "engine/anim/Tween.h"
#include "engine/render/Lookout.h"
#include "engine/scene/Component.h"
#include "protocol/Records.h"

namespace zen {

class Camera;
class ExploreEffect;
class GalaxyFightTarget;
class GalaxyFollowingArmy;
class GalaxyObjectArmyBuff;
class GalaxyObjectArmyBuffMini;
class GalaxyBoatPosDelegate;
class GalaxyObjectArmyCircle;
class GalaxyObjectArmyFight;
class Image;
class Label;
class MovingPath;
class Picture;
class RefreshGalaxyArmyManager;
class Sprite;
class TProgressBar;

/// One fleet or monster on the galaxy map, drawn from the server's record of it. It stands where server time says
/// its march has got to and glides on to the target so as to arrive when the server says, turns its formation,
/// shows its icon, name and bars, hides or freezes as its status asks, and opens the fleet menu when touched.
/// The fleet manager takes it from the pool and sets `data`; a new record is applied on the next frame, once.
class GalaxyObjectArmy : public Component {
public:
    static void Describe(Type<GalaxyObjectArmy>& type);

    /// A march shorter than this draws no route line.
    static constexpr float kShortestLine = 10;
    /// A shown fleet nearer than this to where it should be glides on instead of jumping.
    static constexpr float kSnapDistance = 200;

    const Ptr<ArmyShowInfo>& data() const { return _data; }
    /// Whether the shown galaxy is an instance's: asked once for all the colours of a refresh.
    bool InInstance() const;
    void Setdata(const Ptr<ArmyShowInfo>& value);

    virtual void refreshView();
    virtual void refreshUI();
    void resetPath(const Vec3& nowPos);
    void onArrive();
    void updateMovingPath();
    Vec3 getMovingPathStartPos() const;
    Vec3 getLineEndPos(const Vec3& endPos) const;
    void refreshEndIndicator();
    /// Turns the formation frame; the fleet object itself never turns.
    virtual void regroupUnits(const Quat& rotation);
    /// Whether `regroupUnits` turns anything: a fleet in a fight keeps its formation to the fight.
    bool Regroups() const;
    virtual void toogleAttackMove(bool value);
    virtual void UpdateHpProgress(const ArmyShowInfo& info);
    virtual bool visible() const { return _visible; }
    virtual void Setvisible(bool value);
    virtual void showAppearEffect();
    virtual void showDisappearEffect();
    virtual void onClick();
    void onBeginDrag() { _draging = true; }
    void onMouseDown() { _draging = false; }

    bool isInFight() const;
    bool isBuildingUnit() const { return _data && _data->army_show == 0; }
    bool IsbuffArmy() const;
    bool IsSelfRankEventMonster() const;
    /// The ship places whose own active flag is set, taken once.
    const List<Ref<GalaxyFightTarget>>& GalaxyFightTargetList();
    /// The fleet manager of the scene, found once.
    Ref<RefreshGalaxyArmyManager> refreshGalaxyArmyManager();
    Vec3 startPos() const { return _startPos; }
    Vec3 endPos() const { return _endPos; }
    bool arrived() const { return _arrived; }
    const Ref<GalaxyObjectArmyCircle>& circle() const { return m_Circle; }

    /// Whether the main camera may see the fleet, looked at each frame. A marching fleet out of sight keeps moving,
    /// and its ships keep their places in the formation, but what only shows on screen rests: its ships and ring are
    /// not drawn, its ships do not bank and its ring does not turn, until it comes back into sight as if it had never
    /// stopped. A fleet in a fight is left to the fight.
    bool inSight() const { return !m_LooksResting; }
    /// Whether the route line may be seen; out of sight it is neither worked out nor drawn.
    bool lineInSight() const { return !m_LineResting; }
    /// Takes note of a ship model put in: how far it reaches, and, while the fleet is out of sight, rests it with the
    /// others.
    void onNewShip(const Ref<Node>& ship);

    /// Added to every map position of the fleet.
    Vec3 offset{};

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { m_Destroyed = true; }
    void OnUpdate() override;
    virtual void initUI();
    virtual void tutoChange();
    /// The first lessons are still ahead: fleet icons wait for the lesson that reveals them.
    static bool InFirstLesson();
    virtual void OnGetUnionSimpleInfo(const Ptr<UnionSimpleInfo>& info);

    Vec3 ToWorld(const Position& pos) const;
    const List<Ptr<Picture>>& IconSet() const;
    Color IconColor() const;
    /// Its fight's part, found once: asked each frame while it fights.
    Ref<GalaxyObjectArmyFight> fight() const;

    // What each frame's update reads of every fleet comes first, in as few cache lines as it takes, the first of
    // them asked for from memory with the component by the walk of the ticks. Most fleets are quiet, and that look
    // reads only the flags, the reach, the march, the line's end and the camera, which lead.
    /// Set while both looks rest and nothing but its march moves the fleet, once a whole look found so: a frame then
    /// looks at the place that the march gives, widened by how far the node may be from it, and at the line's end
    /// kept here, and only if that may be seen does the whole look again. Each look of that kind is one that would
    /// leave all as it was.
    bool m_Quiet = false;
    bool m_QuietLine = false;
    uint8_t m_QuietFrames = 0;
    bool _needRefresh = false;
    bool _draging = false;
    Lookout m_Sight;
    Lookout m_LineSight;
    bool m_LooksResting = false;
    bool m_LineResting = false;
    bool m_ReachKnown = false;
    /// The reach last worked out, and what it was worked out from.
    float m_Reach = 0;
    /// The march as the tween carries the fleet: from where to where, from when (the clock less the step in which it
    /// began, as the tween counts) and for how long, and how far the place that it works out may lie from the node's.
    struct March {
        double start = 0;
        Vec3 from{};
        Vec3 to{};
        float seconds = 0;
        float slack = 0;
        bool known = false;
    };
    March m_March;
    Vec3 m_QuietLineEnd{};
    Ref<Camera> m_Camera;
    Ptr<ArmyShowInfo> _data;
    uint32_t m_ReachPlaces = 0;
    float m_ReachRing = 0;
    /// The farthest any ship model put in reaches from its own place.
    float m_ShipSize = 0;
    Ref<MovingPath> movingPath;
    Ref<GalaxyObjectArmyCircle> m_Circle;
    Ref<Node> posDelegate;
    mutable Ref<GalaxyObjectArmyFight> m_Fight;

    List<Ptr<Picture>> m_ArmySprites;
    List<Ptr<Picture>> m_ArmySpritesMonster;
    List<Ptr<Picture>> m_FleetPowerNearIcon;
    List<Ptr<Picture>> m_VoidPowerNearIcon;
    List<Ptr<Picture>> m_EliteArmySpritesIcon;
    List<Ptr<Picture>> m_RevengeArmySpritesIcon;
    List<Ptr<Picture>> m_SpecialArmySpritesIcon;
    List<Ptr<Picture>> m_BoosRankArmySpritesIcon;
    List<Ptr<Picture>> m_PirateWorkingShipSpritesIcon;
    Ptr<Template> m_FreezeObj;
    Ref<Node> m_InsFreezeObj;
    List<Ref<TProgressBar>> m_SheildBars;
    List<Ref<TProgressBar>> m_LifeBar1s;
    List<Ref<TProgressBar>> m_LifeBar2s;
    Ref<Node> m_pView;
    Ref<Image> m_pSmallIconImage;
    Ref<Label> m_pNText;
    /// The same name on the plate of the near and middle views.
    Ref<Label> m_pMText;
    Ref<Image> FleetPowerImage;
    /// What the fleet last painted its plate with. Only the fleet paints these parts, so while what it would paint is
    /// what it painted last, painting again would change nothing: a hundred fleets of a fight's round take new
    /// records whose bars the notices showed already and whose names and icons stay, and their plates' memory is
    /// long gone from the caches.
    struct PaintedBars {
        float shield;
        float hull;
        float hullLeft;
        Color color;
        bool operator==(const PaintedBars&) const = default;
    };
    struct PaintedImage {
        Ptr<Picture> picture;
        Color color;
        bool operator==(const PaintedImage&) const = default;
    };
    struct PaintedLabel {
        std::optional<Color> color;
        std::optional<std::string> text;
        /// A band's name is a text key: the text stands while the key and the texts' revision it was read at do.
        std::optional<std::string> key;
        uint32_t revision = 0;
    };
    std::optional<PaintedBars> m_PaintedBars;
    /// The icon's colour is also set by the instance look and the buff's alpha, which forget this.
    std::optional<PaintedImage> m_PaintedIcon;
    std::optional<PaintedImage> m_PaintedPower;
    PaintedLabel m_PaintedLabel;
    Ptr<Template> movingPathPrefab;
    Ref<Node> movingPathObj;
    Ptr<Template> appearEffect;
    Ptr<Template> disapperEffect;

    bool _stated = false;
    List<Ref<GalaxyFightTarget>> gfts;
    List<Ref<GalaxyBoatPosDelegate>> boatDelegates;
    Ref<GalaxyObjectArmyBuff> m_ArmyBuff;
    Ref<ExploreEffect> m_Explore;
    Ptr<UnionSimpleInfo> unionsi;
    bool m_Destroyed = false;
    bool isFristRefreshFromEnable = false;
    std::optional<List<Ref<GalaxyFightTarget>>> _GalaxyFightTargetList;
    bool _visible = true;
    Ref<RefreshGalaxyArmyManager> _refreshGalaxyArmyManager;
    Vec3 _endPos{};
    Vec3 _startPos{};
    bool _arrived = false;
    Tween _moveTween;
    bool _rotateUnitsBefore = false;
    /// The follower this fleet added, while it has one.
    Ref<GalaxyFollowingArmy> m_Following;
    /// The icon's colour while a refresh paints the fleet with it.
    std::optional<Color> m_RefreshingIcon;
    /// Whether the shown galaxy is an instance's, while a refresh colours the fleet.
    std::optional<bool> m_RefreshingInstance;
    /// What was switched off while out of sight, to be switched on again.
    List<Ref<Component>> m_RestingLooks;
    List<Ref<Component>> m_RestingLine;

private:
    void OnOutArmyChange() { refreshEndIndicator(); }
    void MarkForRefresh() { _needRefresh = true; }
    void ShowLine(bool show);
    void LookAround();
    /// True when the fleet is quiet and a whole look could change nothing.
    bool StaysUnseen();
    /// Keeps the march that a tween of that many seconds, or none, will carry the fleet on from where it stands.
    void RecordMarch(float seconds);
    /// How many frames a quiet fleet goes at most between whole looks.
    static constexpr uint8_t kWholeLookEvery = 16;
    /// Whether a whole look that just left both looks resting may be spared until the march may bring the fleet in.
    bool MayRestQuietly() const;
    /// How far from the fleet's place its ships and ring reach in formation.
    float Reach();
    void RestLooks(bool rest);
    void RestLine(bool rest);
    void ApplyInstanceLook();
    void RefreshLabel(const Color& color);
    /// The shield and hull bars, in the icon's colour.
    void PaintHpBars(const ArmyShowInfo& info, const Color& color);
    void SetLabel(const std::string& text);
    Quat FacingOf(const Vec3& direction) const;
    Task realShowAppearEffect();
};

/// The fleet of the 2D galaxy map: one flat sprite, "graphic", in place of ships, panel and bars.
class GalaxyObjectArmyMini : public GalaxyObjectArmy {
public:
    void refreshView() override;
    void refreshUI() override;
    void regroupUnits(const Quat&) override {}
    void toogleAttackMove(bool) override {}
    void UpdateHpProgress(const ArmyShowInfo&) override {}
    bool visible() const override;
    void Setvisible(bool value) override;

protected:
    void OnCreate() override;
    void initUI() override {}
    void tutoChange() override {}

private:
    Ref<Sprite> Graphic() const;

    Ref<GalaxyObjectArmyBuffMini> m_ArmyBuffMini;
};

/// The ring under a fleet; its radius is where the fleet's route line begins.
class GalaxyObjectArmyCircle : public Component {
public:
    void setData(const ArmyShowInfo& info);
    /// The ring in the fleet's icon colour, as `setData` paints it.
    void SetIconColor(const Color& color);
    /// Grows the ring with the number of ship models, by its square root.
    void setBoatsNum(int n);

    /// While it rests the ring does not turn, but it keeps count, and turns as far at once when it stops resting.
    void SetResting(bool resting);

private:
    /// While it rests its tick rests too, from the first that finds it resting: the turns it owes are made up, as it
    /// wakes or leaves, from the walks of the ticks that passed it meanwhile.
    bool m_Resting = false;
    bool m_TickResting = false;
    int m_TurnsOwed = 0;
    uint64_t m_RestedAt = 0;

public:
    Ref<Node> render;
    Vec3 orgScale{1, 1, 1};
    Ref<Sprite> sprite;
    float radius = 10;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;
    /// Counts the walks that passed its resting tick as turns owed.
    void CatchUp();
};

} // namespace zen
