#include "galaxy/fleet/GalaxyFightTarget.h"

#include "engine/scene/World.h"
#include "galaxy/fleet/GalaxyObjectArmy.h"
#include "galaxy/fleet/GalaxyObjectArmyFight.h"
#include "galaxy/scene/GalaxySession.h"
#include "ui/pools/ObjectPool.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace zen {
namespace {

struct ShipMotion {
    int baseType;
    float move;
    float rotate;
    float shield;
};

/// Per frame: units and degrees.
constexpr ShipMotion kMotions[] = {
    {1, 0.1f, 1, 0.3f},  {2, 0.075f, 0.75f, 0.5f}, {3, 0.06f, 0.6f, 0.5f},  {4, 0.045f, 0.45f, 1},
    {5, 0.03f, 0.3f, 1}, {6, 0.02f, 0.2f, 1.2f},   {11, 0.05f, 0.5f, 0.6f},
};
constexpr ShipMotion kOtherMotion{0, 0, 0.5f, 0.6f};

/// By base type, which is under 100: each circling ship asks twice a frame.
constexpr std::array<ShipMotion, 100> kMotionByType = [] {
    std::array<ShipMotion, 100> byType{};
    byType.fill(kOtherMotion);
    for (const ShipMotion& motion : kMotions) byType[size_t(motion.baseType)] = motion;
    return byType;
}();

const ShipMotion& MotionOf(int baseType) {
    return baseType >= 0 && baseType < int(kMotionByType.size()) ? kMotionByType[size_t(baseType)] : kOtherMotion;
}

constexpr float kFarAway = 100;
constexpr float kSettledDegrees = 2;
constexpr float kRampSeconds = 2;
constexpr float kAtOnce = 100000;
constexpr float kShieldPause = 0.35f;

Vec3 Flat(Vec3 v) {
    v.y = 0;
    return v;
}

/// The heading of a node in the world, in degrees as ToEuler gives it, read off its world matrix, which drawing needs
/// anyway, rather than worked out from the root through every parent's rotation.
float HeadingOf(const Mat4& world) {
    constexpr double kGimbalLock = 0.9999999;
    constexpr double kNoise = 1e-4;
    const glm::dvec3 right = glm::normalize(glm::dvec3(world[0]));
    const glm::dvec3 forward = glm::normalize(glm::dvec3(world[2]));
    const double sinX = Clamp(-forward.y, -1.0, 1.0);
    const double radians =
        std::abs(sinX) > kGimbalLock ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    const double degrees = glm::degrees(radians);
    return std::abs(degrees) < kNoise ? 0 : Repeat(float(degrees), 360);
}

} // namespace

/// The enabled ships, in as many turns as there are frames between two looks at one ship: each frame takes the next
/// turn, so that a ship is looked at in the first frame after it is enabled and every so many frames from then on,
/// without a hook of its own each frame for thousands of ships. A look switches the ship's model on in the near view
/// only, and reads no more than the ship's node and its model's.
struct ShipRoster {
    static constexpr int kTurns = 10;

    /// A ship's node stays the same while it is enabled, and outlives that.
    struct Entry {
        GalaxyFightTarget* ship;
        Node* node;
        /// The ship's subtree as the last look left it, and the view it was looked at for: while both stand, its
        /// first child is the one looked at then, switched as it was left, and a look would change nothing.
        uint32_t revision = 0;
        bool near = false;
        bool looked = false;
    };

    ShipRoster() { Stage::Current().AddSystem(Stage::Phase::Input, {this, &ShipRoster::Look}); }

    void Add(GalaxyFightTarget& ship) {
        std::vector<Entry>& turn = turns[next];
        ship._rosterTurn = next;
        ship._rosterSlot = static_cast<int>(turn.size());
        turn.push_back({&ship, ship.GetNode().Get()});
    }

    /// Leaves a gap, closed when its turn next comes.
    void Remove(GalaxyFightTarget& ship) {
        turns[ship._rosterTurn][ship._rosterSlot] = {};
        ++gaps[ship._rosterTurn];
        ship._rosterTurn = ship._rosterSlot = -1;
    }

    void Look() {
        std::vector<Entry>& turn = turns[next];
        const bool left = std::exchange(gaps[next], 0) > 0;
        next = (next + 1) % kTurns;
        // The ships keep their places unless some left.
        if (left && std::erase_if(turn, [](const Entry& entry) { return !entry.ship; }) > 0) {
            for (size_t i = 0; i < turn.size(); ++i) turn[i].ship->_rosterSlot = static_cast<int>(i);
        }
        if (!GalaxySession::HasInstance()) return;
        const bool near = GalaxySession::GetInstance()->isNear();
        // Switching a model may enable or disable ships, which join another turn or leave a gap in this one. Most
        // ships have not changed since their last look, which their node's revision tells: the looks some places on
        // ask memory for it, and only a ship that changed is followed to its list of children and its model.
        constexpr size_t kAhead = 6;
        const size_t count = turn.size();
        for (size_t i = 0; i < count; ++i) {
            if (i + kAhead < count && turn[i + kAhead].node) __builtin_prefetch(&turn[i + kAhead].node->Children());
            Entry& entry = turn[i];
            GalaxyFightTarget* const ship = entry.ship;
            if (!ship) continue;
            const Node& node = *entry.node;
            if (entry.looked && entry.near == near && entry.revision == node.SubtreeRevision()) continue;
            const auto model = [&node]() -> Node* {
                const List<Ptr<Node>>& children = node.Children();
                return children.Empty() ? nullptr : children.Data()[0].Get();
            };
            if (Node* shown = model(); shown && shown->ActiveSelf() != near) shown->SetActive(near);
            // What the switch set off may have left the ship (a gap in its place) or its model otherwise: only a ship
            // left as a look leaves it may be passed over.
            if (entry.ship != ship) continue;
            const Node* shown = model();
            entry.looked = !shown || shown->ActiveSelf() == near;
            entry.revision = node.SubtreeRevision();
            entry.near = near;
        }
    }

    std::vector<Entry> turns[kTurns];
    /// The gaps each turn holds, so that a turn no ship left is not walked for them.
    int gaps[kTurns] = {};
    int next = 0;
};

void GalaxyFightTarget::Describe(Type<GalaxyFightTarget>& type) {
    type.Field("boatType", &GalaxyFightTarget::boatType)
        .Field("realBoatType", &GalaxyFightTarget::realBoatType)
        .Field("radius", &GalaxyFightTarget::radius)
        .Field("distanceToTarget", &GalaxyFightTarget::distanceToTarget);
}

int GalaxyFightTarget::CompareTo(const Component* other) const {
    if (!other) return 1;
    const auto* ship = dynamic_cast<const GalaxyFightTarget*>(other);
    if (!ship) throw std::invalid_argument("Object is not a GalaxyFightTarget");
    return orgType() < ship->orgType() ? -1 : orgType() > ship->orgType() ? 1 : 0;
}

float GalaxyFightTarget::getMoveSpd() const { return MotionOf(orgType()).move; }
float GalaxyFightTarget::getRotateSpd() const { return MotionOf(orgType()).rotate; }
float GalaxyFightTarget::shieldScale() const { return MotionOf(orgType()).shield; }

Ref<GalaxyObjectArmy> GalaxyFightTarget::army() {
    if (!_armyFound) {
        _armyFound = true;
        const Ref<Node> parent = GetNode()->Parent();
        if (parent) _army = parent->GetComponentInParent<GalaxyObjectArmy>();
    }
    return _army;
}

void GalaxyFightTarget::OnEnable() { Stage::Local<ShipRoster>().Add(*this); }

void GalaxyFightTarget::OnDisable() {
    if (_rosterTurn >= 0) Stage::Local<ShipRoster>().Remove(*this);
    _circling = false;
    StopCircling();
    _cor.Stop();
    _cor = {};
}

void GalaxyFightTarget::OnDestroy() {
    _destroyed = true;
    // A ship leaves its fight's circling as it is disabled; one destroyed while disabled may not have.
    if (_fight) _fight->LeaveCircling(*this);
}

void GalaxyFightTarget::Run(Task task) {
    _cor.Stop();
    _cor = StartTask(std::move(task));
}

void GalaxyFightTarget::followTrans(const Ref<Node>& marker, const Vec3& endPos, bool immediately, bool arrive) {
    if (!GetNode()->IsActive()) return;
    _circling = false;
    StopCircling();
    if (arrive) {
        Run(tick3(marker, immediately));
    } else {
        Run(tick(marker, endPos, immediately));
    }
}

void GalaxyFightTarget::attackMove(const Vec3& pos) {
    orgPos = pos;
    if (!GetNode()->IsActive()) return;
    // Each record of the fleet asks again; a ship already circling goes on as it was.
    if (_circling && _steps) {
        if (_fight) _fight->KeepCircling();
        return;
    }
    if (!_circling) {
        // A fight begun anew spreads its ships again, out of sight too, until its fight holds them once more.
        _circlingSince = Time::Now();
        _outOfSight = false;
    }
    _circling = true;
    if (_outOfSight && Time::Now() - _circlingSince >= kSpreadSeconds) {
        _cor.Stop();
        _cor = {};
        StopCircling();
        return;
    }
    StartCircling();
}

void GalaxyFightTarget::SetInSight(bool seen) {
    if (_outOfSight != seen) return;
    if (!seen && _circling && Time::Now() - _circlingSince < kSpreadSeconds) return;
    _outOfSight = !seen;
    if (!_circling) return;
    if (!seen) {
        _cor.Stop();
        _cor = {};
        StopCircling();
    } else if (GetNode()->IsActive()) {
        StartCircling();
    }
}

Task GalaxyFightTarget::tick(Ref<Node> marker, Vec3 endPos, bool immediately) {
    const Ref<Node> self = GetNode();
    float rotateSpd = 5 * getRotateSpd();
    float moveSpd = 2 * getMoveSpd();
    if (immediately) {
        rotateSpd *= kAtOnce;
        moveSpd *= kAtOnce;
    }
    const double start = Time::Now();
    while (marker) {
        const float ramp = immediately ? 1 : std::min(1.0f, float(Time::Now() - start) / kRampSeconds);
        const float move = moveSpd * ramp;
        const Vec3 pos = self->Position();
        const Vec3 markerPos = marker->Position();
        const float distance = glm::distance(pos, markerPos);
        const Vec3 toMarker = Flat(markerPos - pos);
        const Vec3 toEnd = endPos - pos;
        const Quat rotation = self->Rotation();
        const Quat wanted = glm::length(toMarker) > 0 ? Facing(toMarker) : rotation;
        if (distance > kFarAway && glm::dot(toMarker, toEnd) > 0) {
            self->SetRotation(RotateTowards(rotation, wanted, std::min(rotateSpd, AngleBetween(rotation, wanted))));
            // Never past the mark: at once, the step is a hundred thousand times the ship's speed.
            self->SetPosition(pos + self->Forward() * std::min(move, distance));
            co_await Wait::NextFrame();
            continue;
        }
        self->SetPosition(MoveTowards(pos, markerPos, distance / kFarAway * move * 0.9f + 0.1f));
        const Quat markerRotation = marker->Rotation();
        const float turn = std::max(0.5f, std::min(rotateSpd, AngleBetween(wanted, markerRotation)));
        self->SetRotation(RotateTowards(rotation, markerRotation, turn));
        if (AngleBetween(self->Rotation(), markerRotation) < kSettledDegrees && distance < 2 * move) co_return;
        co_await Wait::NextFrame();
    }
}

Task GalaxyFightTarget::tick3(Ref<Node> marker, bool immediately) {
    const Ref<Node> self = GetNode();
    const float rotateSpd = 5 * getRotateSpd();
    const float moveSpd = getMoveSpd() > 0 ? 2 * getMoveSpd() : 0.1f;
    if (!marker) co_return;
    if (immediately) {
        self->SetPosition(marker->Position());
        self->SetRotation(marker->Rotation());
        co_return;
    }
    while (marker) {
        const Vec3 pos = self->Position();
        const Vec3 markerPos = marker->Position();
        const Vec3 toMarker = Flat(markerPos - pos);
        const Vec3 direction = Normalized(toMarker);
        const Quat wanted = glm::dot(direction, direction) > 0.0001f ? Facing(toMarker) : Quat(1, 0, 0, 0);
        if (glm::distance(pos, markerPos) <= 2 * moveSpd) {
            self->SetPosition(markerPos);
            break;
        }
        self->SetPosition(MoveTowards(pos, markerPos, moveSpd));
        self->SetRotation(RotateTowards(self->Rotation(), wanted, rotateSpd));
        co_await Wait::NextFrame();
    }
    while (marker) {
        self->SetRotation(RotateTowards(self->Rotation(), marker->Rotation(), rotateSpd));
        if (AngleBetween(self->Rotation(), marker->Rotation()) < kSettledDegrees) co_return;
        co_await Wait::NextFrame();
    }
}

namespace {

/// The sine and cosine of an angle in one call, each to the bit what its own call gives: a few thousand ships a frame
/// work out both of the same angle, two or three times each.
struct SinCos {
    explicit SinCos(float radians) { ::sincosf(radians, &sine, &cosine); }
    float sine = 0;
    float cosine = 0;
};

Vec3 Ahead(float heading) {
    const SinCos turn(heading);
    return {turn.sine, 0, turn.cosine};
}

/// Into -pi..pi, from within a turn either side.
float WrapRadians(float radians) {
    constexpr float kHalf = float(kPi);
    if (radians > kHalf) return radians - 2 * kHalf;
    return radians < -kHalf ? radians + 2 * kHalf : radians;
}

/// The turn about the up axis by `heading`, in the local space of the squad's parent.
Quat Turned(float heading, const GalaxyFightTarget::Squad& squad) {
    const SinCos half(heading / 2);
    const Quat turn(half.cosine, 0, half.sine, 0);
    return squad.rotation == Quat(1, 0, 0, 0) ? turn : squad.inverse * turn;
}

/// In degrees, as the model's banking reads a heading off a world matrix.
float HeadingDegrees(float heading) {
    constexpr float kNoise = 1e-4f;
    const float degrees = heading * kRadToDeg;
    return std::abs(degrees) < kNoise ? 0 : Repeat(degrees, 360);
}

} // namespace

Vec3 GalaxyFightTarget::Circle(CirclingPose& pose, const CirclingFoe* foe, const CirclingCourse& course) {
    return Circle(pose, Ahead(pose.heading), foe, course);
}

Vec3 GalaxyFightTarget::Circle(CirclingPose& pose, const Vec3& ahead, const CirclingFoe* foe,
                               const CirclingCourse& course) {
    // Level flight turns only about the up axis, so the course is the ship's old one worked out on its heading: the
    // turns between rotations that it took are the shortest ways between two headings.
    const Vec3 pos = pose.position;
    const Vec3 forward = ahead;
    const Vec3 right{forward.z, 0, -forward.x};
    const Vec3& centre = course.centre;
    const float toCentre = glm::distance(pos, centre);
    Vec3 enemyDirection = forward;
    float enemyDistance = 0;
    if (foe && foe->active) {
        enemyDirection = foe->position - pos;
        enemyDistance = glm::length(enemyDirection);
    }
    enemyDirection = Normalized(Flat(enemyDirection));
    Vec3 way = Normalized(glm::cross(enemyDirection, kUp));
    if (glm::dot(way, forward) < 0) way = -way;
    if (!pose.back) {
        if (enemyDistance < 0.9f * course.keepAt) way -= 0.2f * enemyDirection;
        if (enemyDistance > 1.1f * course.keepAt) way += 0.2f * enemyDirection;
        if (foe) {
            if (glm::dot(forward, foe->forward) >= -0.1f && glm::dot(right, enemyDirection) >= 0) way = -way;
        } else {
            way = forward;
        }
    } else {
        if (toCentre < 0.8f * course.radius && glm::dot(forward, Normalized(centre - pos)) > 0.9f) pose.back = false;
        way = centre - pos;
    }
    if (toCentre > course.radius) {
        way = centre - pos;
        pose.back = true;
    }
    if (course.move <= 0) return forward;
    const Vec3 unit = Normalized(way);
    const float wanted = glm::dot(unit, unit) < 0.00001f ? 0 : std::atan2(unit.x, unit.z);
    // A blend of a frame's seconds towards the wanted heading, the shorter way round, and no more than the ship turns.
    const float towards = WrapRadians(wanted - WrapRadians(pose.heading));
    const float turn = std::clamp(Clamp01(course.delta) * towards, -course.turnRadians, course.turnRadians);
    pose.heading = WrapRadians(pose.heading + turn);
    const Vec3 after = Ahead(pose.heading);
    pose.position = pos + after * course.move;
    return after;
}

void GalaxyFightTarget::ReadPose() {
    const Ref<Node> self = GetNode();
    const Vec3 forward = self->Rotation() * kForward;
    _pose.position = self->Position();
    _pose.heading = forward.x == 0 && forward.z == 0 ? 0 : std::atan2(forward.x, forward.z);
    _forward = Ahead(_pose.heading);
}

CirclingFoe GalaxyFightTarget::AsFoe() const {
    const Node& node = _node ? *_node : *GetNode();
    CirclingFoe foe{.active = node.IsActive()};
    if (foe.active) foe.position = node.Position();
    // A foe that circles heads as its pose says, as long as nothing else turned it since.
    foe.forward = _steps && node.LocalRotation() == _givenRotation ? _forward : Normalized(Vec3(node.WorldMatrix()[2]));
    return foe;
}

void GalaxyFightTarget::StartCircling() {
    _cor.Stop();
    _cor = {};
    if (!_fight) {
        const Ref<GalaxyObjectArmy> fleet = army();
        _fight = fleet ? fleet->GetNode()->GetComponent<GalaxyObjectArmyFight>() : Ref<GalaxyObjectArmyFight>();
    }
    if (!_fight) return;
    const bool resumed = _steps;
    _steps = true;
    _node = GetNode().Get();
    _fight->JoinCircling(*this);
    // Each start of the circling starts it afresh, as the routine it was did, with a first step at once.
    _pose.back = false;
    ReadPose();
    if (!resumed) {
        _lastHeading = HeadingDegrees(_pose.heading);
        _givenBank = Quat(0, 0, 0, 0);
    }
    _givenRotation = GetNode()->LocalRotation();
    _left = Left::Unknown;
    _steppedFrame = -1;
    _fight->KeepCircling();
    StepCircling(Squad(GetNode()->ParentNode()));
}

GalaxyFightTarget::Squad::Squad(const Node* parent) : frame(Time::Frame()), delta(Time::Delta()) {
    if (!parent) return;
    rotation = parent->Rotation();
    inverse = glm::inverse(rotation);
    if (glm::mat3(parent->WorldMatrix()) == glm::mat3(1)) plainAt = parent->Position();
}

void GalaxyFightTarget::StopCircling() {
    if (!std::exchange(_steps, false)) return;
    if (_fight) _fight->LeaveCircling(*this);
    if (_banking && _banking->steered()) _banking->SetSteered(false);
}

namespace {

/// Asks memory for every cache line of the bytes from `begin` to `end`: one a line's length from the other, and the
/// last byte's. The sizes asked for are known where this is inlined, so it takes no loop.
void Ask(const void* begin, const void* end) {
    constexpr ptrdiff_t kLine = 64;
    const char* const from = static_cast<const char*>(begin);
    const ptrdiff_t bytes = static_cast<const char*>(end) - from;
    for (ptrdiff_t at = 0; at < bytes; at += kLine) __builtin_prefetch(from + at);
    __builtin_prefetch(from + bytes - 1);
}

/// What a step reads and writes of a node: its links, placement, world matrix and subtree revision, which lie in
/// about its first 232 bytes, before its lists.
void AskNode(const Node* node) {
    constexpr size_t kFront = 232;
    if (node) Ask(node, reinterpret_cast<const char*>(node) + std::min(kFront, sizeof(Node)));
}

} // namespace

void GalaxyFightTarget::AwaitSteps(const GalaxyFightTarget* next, const GalaxyFightTarget* second,
                                   const GalaxyFightTarget* third, const GalaxyFightTarget* fourth) {
    if (fourth) Ask(&fourth->_node, &fourth->_modelNode + 1);
    if (third) __builtin_prefetch(third->target.Identity());
    if (second) {
        AskNode(second->_node);
        AskNode(second->_modelNode);
        if (const GalaxyFightTarget* foe = second->target.Get()) Ask(&foe->_node, &foe->_givenRotation + 1);
    }
    if (next) {
        if (const GalaxyFightTarget* foe = next->target.Get()) AskNode(foe->_node);
    }
}

void GalaxyFightTarget::StepCircling(const Squad& squad) {
    if (!_steps || _steppedFrame == squad.frame) return;
    _steppedFrame = squad.frame;
    // Some five hundred ships a frame: the nodes are reached without taking a hold of each one on the way.
    Node& self = *_node;
    // Turned or placed from outside since its last step, it takes up its circling from there.
    if (self.LocalRotation() != _givenRotation) ReadPose();
    const bool asLeft = _left != Left::Unknown && self.SubtreeRevision() == _leftRevision;
    // Under a plain parent the place in the world is the offset from it, to the bit, without working out the matrix.
    _pose.position = squad.plainAt ? self.LocalPosition() + *squad.plainAt : self.Position();
    const float delta = squad.delta;
    const ShipMotion& motion = MotionOf(orgType());
    const float moveSpd = motion.move;
    // A component lives no longer than its node.
    const GalaxyFightTarget* foeShip = target.Get();
    const bool hasFoe = foeShip != nullptr;
    const CirclingFoe foe = hasFoe ? foeShip->AsFoe() : CirclingFoe{};
    _forward = Circle(_pose, _forward, hasFoe ? &foe : nullptr,
                      {.centre = centerPos,
                       .radius = radius,
                       .keepAt = distanceToTarget,
                       .move = moveSpd,
                       .turnRadians = motion.rotate * kDegToRad,
                       .delta = delta});
    if (moveSpd > 0) {
        _givenRotation = Turned(_pose.heading, squad);
        self.SetLocalRotation(_givenRotation);
        _givenRotation = self.LocalRotation();
        // As placing it in the world would, without asking the parent again for each ship.
        if (squad.plainAt) {
            self.SetLocalPosition(_pose.position - *squad.plainAt);
        } else {
            self.SetPosition(_pose.position);
        }
    }
    if (delta > 0) _realMoveSpd = moveSpd / delta;
    Bank(HeadingDegrees(_pose.heading), asLeft, delta);
    _leftRevision = self.SubtreeRevision();
}

Ref<BoatRotateWhenTurn> GalaxyFightTarget::Banking() {
    const Ref<Node> self = GetNode();
    const Ref<Node> model = self->ChildCount() > 0 ? self->Child(0) : Ref<Node>();
    if (model != _model || (_banking && _banking->GetNode() != model)) {
        _model = model;
        _modelNode = model.Get();
        _banking = model ? model->GetComponent<BoatRotateWhenTurn>() : Ref<BoatRotateWhenTurn>();
        _givenBank = Quat(0, 0, 0, 0);
    }
    return _banking;
}

void GalaxyFightTarget::Bank(float headingDegrees, bool asLeft, float delta) {
    constexpr float kFastestTurn = 30;
    constexpr float kBankPerFrame = 0.5f;
    const float yawChange = headingDegrees - std::exchange(_lastHeading, headingDegrees);
    // Nothing below the ship changed since its last step: no other model, no banking switched (which marks its node)
    // and no other bank given, so neither the model's children nor its node need be read again to know that.
    if (asLeft && _left == Left::Unbanked) return;
    const bool known = asLeft && _left == Left::Banked;
    _left = Left::Unbanked;
    if (!known) {
        const Ref<BoatRotateWhenTurn> banking = Banking();
        // Resting out of sight, or with its model hidden in the far view, it does not bank; woken, it starts level.
        if (!banking || !banking->IsActiveAndEnabled()) return;
        if (!banking->steered()) banking->SetSteered(true);
        _maxBank = banking->maxRotZ;
        _bankScale = banking->rotateScale;
    }
    if (delta <= 0) {
        _left = Left::Unknown;
        return;
    }
    _left = Left::Banked;
    // Found again above unless nothing below the ship changed, which would have touched the ship's node.
    Node& model = *_modelNode;
    if (!known && model.LocalRotation() != _givenBank) {
        const float roll = model.LocalEuler().z;
        _bank = roll > 180 ? roll - 360 : roll;
    }
    const float rate = std::clamp(yawChange / delta, -kFastestTurn, kFastestTurn);
    const float wanted = std::clamp(-(rate * _bankScale), -_maxBank, _maxBank);
    const float bank = MoveTowards(_bank, wanted, kBankPerFrame);
    if (bank == _bank && (known || model.LocalRotation() == _givenBank)) return;
    _bank = bank;
    // About the model's nose.
    const SinCos half(bank * kDegToRad / 2);
    model.SetLocalRotation(Quat(half.cosine, 0, 0, half.sine));
    _givenBank = model.LocalRotation();
}

void GalaxyFightTarget::onHit() {
    if (Time::Now() - _lastHitTime < kShieldPause) return;
    const Ref<GalaxyObjectArmy> fleet = army();
    if (!fleet || !fleet->data()) return;
    const ArmyShowInfo& info = *fleet->data();
    if (info.shiled == 0 || double(info.shiled) / double(std::max<uint64_t>(1, info.total_shiled)) < 0.01) return;
    _lastHitTime = Time::Now();
    if (_destroyed || _outOfSight || !GetNode()->IsActive() || !ObjectPool::HasInstance()) return;
    const Ref<Node> shield = ObjectPool::GetInstance()->getObject("ShieldEffect");
    if (!shield) return;
    shield->SetParent(GetNode(), Keep::Local);
    shield->SetLocalPosition({});
    shield->SetLocalScale(shieldScale());
    shield->SetActive(true);
}

void ShieldEffect::OnEnable() {
    if (ObjectPool::HasInstance()) ObjectPool::GetInstance()->recycleObject(GetNode(), kShowSeconds);
}

void BoatRotateWhenTurn::Describe(Type<BoatRotateWhenTurn>& type) {
    type.Field("maxRotZ", &BoatRotateWhenTurn::maxRotZ).Field("rotateScale", &BoatRotateWhenTurn::rotateScale);
}

void BoatRotateWhenTurn::OnEnable() {
    // A ship that steers the banking looks again at what lies below it once the node is marked.
    GetNode()->Touch();
    GetNode()->SetLocalRotation(Quat(1, 0, 0, 0));
    Heading();
    _settled = false;
}

void BoatRotateWhenTurn::OnDisable() { GetNode()->Touch(); }

void BoatRotateWhenTurn::OnStart() { Heading(); }

float BoatRotateWhenTurn::Heading() {
    const Mat4& world = GetNode()->WorldMatrix();
    const Vec3 forward(world[2]);
    const Vec3 right(world[0]);
    // Flying straight, as most ships do most of the time, the heading is the last frame's.
    if (forward == _lastForward && right == _lastRight) return _lastYaw;
    _lastForward = forward;
    _lastRight = right;
    return _lastYaw = HeadingOf(world);
}

void BoatRotateWhenTurn::SetSteered(bool steered) {
    if (std::exchange(_steered, steered) == steered) return;
    // Steered, it has nothing to do each frame: its late tick rests until it is let go, keeping its place.
    RestTick(*this, TickKind::Late, steered);
    if (steered) return;
    Heading();
    _settled = false;
}

void BoatRotateWhenTurn::OnLateUpdate() {
    // Listed again while steered (enabled anew, or steered before it started).
    if (_steered) return RestTick(*this, TickKind::Late, true);
    constexpr float kFastestTurn = 30;
    constexpr float kBankPerFrame = 0.5f;
    const float lastYaw = _lastYaw;
    const float yawChange = Heading() - lastYaw;
    const float delta = Time::Delta();
    if (delta <= 0) return;
    const float rate = std::clamp(yawChange / delta, -kFastestTurn, kFastestTurn);
    const float bank = std::clamp(-(rate * rotateScale), -maxRotZ, maxRotZ);
    // Most ships fly straight most of the time: once a ship has reached its bank, and nothing else has turned its
    // model since, another step would only set the same rotation again.
    const Ref<Node>& node = GetNode();
    if (_settled && bank == _settledBank && node->LocalRotation() == _settledRotation) return;
    const Vec3 local = node->LocalEuler();
    const Quat wanted = FromEuler({local.x, local.y, bank});
    const Quat from = node->LocalRotation();
    node->SetLocalRotation(RotateTowards(from, wanted, kBankPerFrame));
    _settled = AngleBetween(from, wanted) <= kBankPerFrame;
    _settledBank = bank;
    _settledRotation = node->LocalRotation();
}

} // namespace zen
