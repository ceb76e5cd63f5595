#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Task.h"

#include <optional>

namespace zen {

class BoatRotateWhenTurn;
class GalaxyObjectArmy;
class GalaxyObjectArmyFight;

/// Where a ship circling in a fight is and which way it heads: the heading in radians about the up axis, 0 along the
/// world's forward axis, as ships in a fight fly level. `back` while it heads for the centre again.
struct CirclingPose {
    Vec3 position{};
    float heading = 0;
    bool back = false;
};

/// What a circling ship reads of its foe: where it is, whether it is there at all, and which way it faces.
struct CirclingFoe {
    Vec3 position{};
    Vec3 forward{};
    bool active = false;
};

/// How a ship circles: round `centre` within `radius`, keeping about `keepAt` from its foe, if it has one, and
/// crossing its course; it turns by at most `turnRadians` and flies `move` a frame. `delta` is the frame's seconds.
struct CirclingCourse {
    Vec3 centre{};
    float radius = 0;
    float keepAt = 0;
    float move = 0;
    float turnRadians = 0;
    float delta = 0;
};

/// Whatever a projectile can hit on the galaxy map.
class ICanbeHit {
public:
    virtual ~ICanbeHit() = default;
    virtual void onHit() = 0;
    /// How fast the target moves, in units a second, so that a shot can lead it.
    virtual float realMoveSpd() const = 0;
};

/// One ship place of a fleet: it holds one ship model as its first child, flies to its formation mark while the
/// fleet marches, settles on it when the fleet halts, circles its foe in a fight and flashes its shield when hit.
/// Speeds are per frame, as the routines step once a frame.
class GalaxyFightTarget : public Component, public ICanbeHit {
    /// What its last step left below it: the node's subtree revision after it, and whether its model then had no
    /// banking to steer, or was steered and left at the bank given, with the banking's limits; unknown until stepped.
    enum class Left : uint8_t { Unknown, Unbanked, Banked };

    // What a ship's step of circling reads and writes of it, and what a ship that has it for its foe reads, lie
    // together at its front, public fields among them: some five hundred ships are stepped each frame, one after
    // another, and the step reads nothing else of the component.
    /// Its node, which stays the same for the component's life; known once it first circles.
    Node* _node = nullptr;
    /// While its fleet's fight steps it: the frame of its last step, its pose, and the local rotation it was last
    /// given (anything else means it was turned from outside and is read again).
    int64_t _steppedFrame = -1;
    bool _steps = false;
    Left _left = Left::Unknown;
    CirclingPose _pose;
    Vec3 _forward{};
    Quat _givenRotation{0, 0, 0, 0};

public:
    Ref<GalaxyFightTarget> target;
    Vec3 centerPos{};
    float radius = 50;
    float distanceToTarget = 50;
    /// The model number it shows; -1 marks an empty place.
    int boatType = 1;

private:
    float _realMoveSpd = 0;
    /// The banking it is steered to: the bank in degrees, the heading of the last frame in degrees, and the rotation
    /// last given to the model; the subtree revision its last step left, and the banking's limits.
    float _bank = 0;
    float _lastHeading = 0;
    uint32_t _leftRevision = 0;
    float _maxBank = 0;
    float _bankScale = 0;
    Quat _givenBank{0, 0, 0, 0};
    /// Its model as last found, read without a handle while nothing below the ship changed.
    Node* _modelNode = nullptr;

public:
    static void Describe(Type<GalaxyFightTarget>& type);

    /// Orders by base ship type, smallest first; a missing other counts as smaller. Throws for anything but a ship.
    virtual int CompareTo(const Component* other) const;
    void onHit() override;
    float realMoveSpd() const override { return _realMoveSpd; }

    /// Types from 100 up carry their own base type in the last two digits.
    static int BaseType(int type) { return type < 100 ? type : type % 100; }
    int orgType() const { return BaseType(boatType); }
    int orgBoatType() const { return BaseType(boatType); }
    float getMoveSpd() const;
    float getRotateSpd() const;
    float shieldScale() const;
    /// The fleet this ship belongs to, found once.
    Ref<GalaxyObjectArmy> army();

    /// Flies to `marker`: settles on it when `arrive`, else follows it; `immediately` places it in one step.
    void followTrans(const Ref<Node>& marker, const Vec3& endPos, bool immediately, bool arrive);
    /// Starts circling in the fight round `centerPos`, coming from `pos`; out of sight it waits to be seen first.
    void attackMove(const Vec3& pos);
    /// Out of the camera's sight a ship of a fight holds still where it is, and takes up circling from there when it is
    /// seen again; a ship on its way to its mark goes on regardless. A ship new to a fight first circles for
    /// `kSpreadSeconds`, flying in from its formation and spreading about the fight, so that a fight first seen later
    /// looks as though it had gone on; until then it is asked again.
    void SetInSight(bool seen);
    static constexpr float kSpreadSeconds = 40;
    bool inSight() const { return !_outOfSight; }

    /// One frame of a ship's circling, `foe` null when it has none; gives the way it heads after it, along the ground.
    static Vec3 Circle(CirclingPose& pose, const CirclingFoe* foe, const CirclingCourse& course);
    /// The same, for a ship whose way `ahead` is known, as its heading gives it.
    static Vec3 Circle(CirclingPose& pose, const Vec3& ahead, const CirclingFoe* foe, const CirclingCourse& course);
    /// Whether its fleet's fight steps it round the fight each frame.
    bool circles() const { return _steps; }
    /// What the ships of a fleet share: their parent's rotation in the world and its inverse, where the parent
    /// stands when it is neither turned nor scaled, which makes a ship's place in the world its offset from there, and
    /// the frame with its seconds.
    struct Squad {
        Quat rotation{1, 0, 0, 0};
        Quat inverse{1, 0, 0, 0};
        std::optional<Vec3> plainAt;
        int64_t frame = 0;
        float delta = 0;
        explicit Squad(const Node* parent);
    };
    /// Its frame of circling, unless it had it already.
    void StepCircling(const Squad& squad);
    /// Asks memory, while one ship steps, for what the next four steps read of their ships, models and foes: each
    /// ship goes through four stages, a step apart, each reading only what the one before asked for (its own front,
    /// then the handle of its foe, then the foe's front and its own nodes, then the foe's node). The ships are those
    /// that step next, the nearest first; any of them may be null.
    static void AwaitSteps(const GalaxyFightTarget* next, const GalaxyFightTarget* second,
                           const GalaxyFightTarget* third, const GalaxyFightTarget* fourth);

    /// The ship unit it shows.
    int realBoatType = 1;
    Vec3 orgPos{};

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Run(Task task);
    Task tick(Ref<Node> marker, Vec3 endPos, bool immediately);
    Task tick3(Ref<Node> marker, bool immediately);
    /// Hands its circling to its fleet's fight, with a first step at once; and takes it back.
    void StartCircling();
    void StopCircling();
    /// Its heading in the world and where it is, as the node has them, and the way ahead that the heading gives.
    void ReadPose();
    /// How a foe looks to a ship that circles: a foe that circles too is read off its pose.
    CirclingFoe AsFoe() const;
    /// Banks its model as its heading changed, as the model's own banking would, which stands aside meanwhile.
    /// `asLeft` when nothing below the ship changed since its last step, so its model and banking are as it left them.
    void Bank(float headingDegrees, bool asLeft, float delta);
    /// The banking of its model, found again when the model changed; it steers it while it circles.
    Ref<BoatRotateWhenTurn> Banking();

    /// Its model and the model's banking, as handles.
    Ref<Node> _model;
    Ref<BoatRotateWhenTurn> _banking;
    Ref<GalaxyObjectArmyFight> _fight;

    TaskHandle _cor;
    /// Its place in the roster of ships while enabled, else -1: its model is shown in the near view only, looked at
    /// every few frames.
    int _rosterTurn = -1;
    int _rosterSlot = -1;
    double _lastHitTime = -1000;
    Ref<GalaxyObjectArmy> _army;
    bool _armyFound = false;
    bool _destroyed = false;
    /// Whether its routine is the circling of a fight, and whether that is held while nobody can see it.
    bool _circling = false;
    bool _outOfSight = false;
    double _circlingSince = 0;

    friend struct ShipRoster;
};

/// A place of a formation: where one ship of it goes.
class GalaxyBoatPosDelegate : public Component {};

/// Banks a ship model about its nose while it turns, by at most `maxRotZ` degrees.
class BoatRotateWhenTurn : public Component {
public:
    static void Describe(Type<BoatRotateWhenTurn>& type);

    float maxRotZ = 30;
    float rotateScale = 1;

    /// While a ship circles in a fight, the fight banks the model and this stands aside; released, it takes up the
    /// banking from the heading and bank the model has then.
    void SetSteered(bool steered);
    bool steered() const { return _steered; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnLateUpdate() override;
    /// The heading in the world, in degrees, kept with the axes it was read from.
    float Heading();

    // The first of its own fields are those the walk of the late ticks asks memory for with the component, ahead:
    // most ships that bank are steered by their fight or have settled.
    bool _steered = false;
    /// Whether the model reached the bank of the last frame, and the rotation it was left at then.
    bool _settled = false;
    float _settledBank = 0;
    /// The heading of the last frame, in degrees, and the world axes it was read from.
    float _lastYaw = 0;
    Vec3 _lastForward{};
    Vec3 _lastRight{};
    Quat _settledRotation{1, 0, 0, 0};
};

/// The pooled flash shown where a shield is struck; it goes back to the pool shortly after each showing.
class ShieldEffect : public Component {
public:
    static constexpr float kShowSeconds = 0.6f;

private:
    void OnEnable() override;
};

/// The cargo of a hauling unit, inside its model.
class BoatContainer : public Component {};
/// The head of a unit's model, whose child "tail" is its exhaust.
class BoatHead : public Component {};

} // namespace zen
