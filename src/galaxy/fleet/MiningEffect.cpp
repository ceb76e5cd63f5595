/*
 * Runs a beam between a drifting emitter and a deposit, and an effect stretched from a fleet to
 * its reference point. The beam is worked out anew on each update: the emitter moves, the end
 * point is found from where the beam now starts, and both ends are written into its lines and end
 * nodes. The fleet's effect instead waits for news: a changed record sets a flag and wakes the
 * late update, which shows or hides the effect and goes back to rest.
 */
#include "galaxy/fleet/MiningEffect.h"

#include "engine/render/Collider.h"
#include "engine/render/Line.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "galaxy/fleet/GalaxyObjectArmy.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/scene/StarAndSourcePos.h"

#include <glm/gtc/noise.hpp>

namespace zen {
namespace {

// Whatever their names say, these three statuses are the ones for which ExploreEffect shows its
// effect.
constexpr int kHiddenAtStart = 3;
constexpr int kNoLine = 5;
constexpr int kHidden = 7;

} // namespace

// `targetPos` is not among the described fields, so it has to be set in code.
void MiningEffect::Describe(Type<MiningEffect>& type) {
    type.Field("linePrefab", &MiningEffect::linePrefab)
        .Field("p1", &MiningEffect::p1)
        .Field("mineRadius", &MiningEffect::mineRadius)
        .Field("radius", &MiningEffect::radius)
        .Field("tp1String", &MiningEffect::tp1String)
        .Field("tp2String", &MiningEffect::tp2String)
        .Field("r1String", &MiningEffect::r1String)
        .Field("r2String", &MiningEffect::r2String)
        .Field("noise", &MiningEffect::noise)
        .Field("randomValue", &MiningEffect::randomValue)
        .Field("randomScale", &MiningEffect::randomScale);
}

void MiningEffect::OnStart() {
    if (linePrefab) {
        line1 = linePrefab->Instantiate();
        line1->SetParent(GetNode(), Keep::World);
    }
    GetNode()->SetPosition(targetPos);
    initPos = targetPos;
    // Only the emitter's base takes its height from the map. `targetPos` keeps its own, and the
    // beam goes on aiming there.
    if (const Ref<StarAndSourcePos> heights = StarAndSourcePos::instance())
        initPos.y = heights->getY(targetPos.x, targetPos.z);
    GetNode()->SetPosition(initPos);
    // Gives the beam its ends at once instead of leaving it as the template has it until the next
    // update.
    OnUpdate();
}

void MiningEffect::OnUpdate() {
    // Noise of about -1 to 1 becomes 0 to `randomScale`. At `noise` 0 the Perlin value is 0, so
    // with a scale of 20 `n` is 10 and the emitter heads for 10 to the right and 100 up.
    const float n = (glm::perlin(glm::vec2(noise, noise)) + 1) / 2 * randomScale;
    const Vec3 wanted = initPos + kRight * n + kUp * (n * n);
    // A frame of 0.02 seconds covers 2% of the way left. The clamp keeps a frame longer than a
    // second from overshooting.
    GetNode()->SetPosition(Lerp(GetNode()->Position(), wanted, Clamp01(Time::Delta())));
    // Advances per update, not per second, so the wandering follows the frame rate.
    noise += randomValue;
    if (!p1) return;
    const Vec3 start = p1->Position();
    refreshLine(line1, start, getTargetPos(start));
}

Vec3 MiningEffect::getTargetPos(const Vec3& start) const {
    const Vec3 offset = targetPos - start;
    const Vec3 direction = Normalized(offset);
    const float distance = glm::length(offset);
    // With the target 30 away and a radius of 5, the beam ends 25 from its start.
    if (radius > 0) return start + direction * (distance - radius);
    const float reach = distance - mineRadius;
    if (reach > 0) {
        // The ray stops `mineRadius` short of the target: 30 away with 4 gives a reach of 26. Only
        // colliders on the default layer can end it sooner.
        const auto hit = Collider::RayCast({start, direction}, reach, 1u << Layers::kDefault);
        if (hit) return hit->point;
    }
    return start + direction * reach;
}

void MiningEffect::refreshLine(const Ref<Node>& beam, const Vec3& start, const Vec3& end) const {
    if (!beam) return;
    for (const std::string* name : {&r1String, &r2String}) {
        const Ref<Node> node = beam->Find(*name);
        // The points run from the deposit back to the emitter, the reverse of the parameters.
        if (const Ref<Line> line = node ? node->GetComponent<Line>() : Ref<Line>()) line->SetPoints({end, start});
    }
    if (const Ref<Node> from = beam->Find(tp1String)) from->SetPosition(start);
    if (const Ref<Node> to = beam->Find(tp2String)) to->SetPosition(end);
}

void ExploreEffect::OnStart() {
    if (const Ref<Node> parent = GetNode()->Parent()) army = parent->GetComponentInParent<GalaxyObjectArmy>();
    if (GetNode()->ChildCount() > 0) {
        effect = GetNode()->Child(0);
        effect->SetActive(false);
    }
    _isShow = false;
    if (!army) SetEnabled(false);
}

// Needs a fleet with a record; OnLateUpdate has made sure of both before it calls this. The
// record's y is the scene's z, at height 0. Without a reference point it gives the node's own
// position, so the distance comes to 0.
Vec3 ExploreEffect::getTargetPos() const {
    const Ptr<Position>& refer = army->data()->refer_pos;
    return refer ? Vec3(refer->x, 0, refer->y) : GetNode()->Position();
}

// How many times the box's longest side fits into the distance: 30 away with a side of 6 gives 5.
// Without a box the side counts as 1, and a box without any extent gives 1 rather than a division
// by zero.
float ExploreEffect::getScale(const Vec3& target) const {
    const Ref<BoxCollider> box = GetNode()->GetComponentInChildren<BoxCollider>(Search::All);
    const Vec3 size = box ? box->WorldBounds().Size() : Vec3(1);
    const float largest = std::max({size.x, size.y, size.z});
    return largest > 0 ? glm::distance(GetNode()->Position(), target) / largest : 1;
}

float ExploreEffect::getTargetRadius() const {
    const Ptr<Position>& refer = army && army->data() ? army->data()->refer_pos : nullptr;
    const std::string name = GalaxyCreator::currentGalaxyName();
    if (!refer || name.empty()) return 0;
    for (const Ptr<StarVO>& star : GalaxyDataParser(name, true).data()->starList) {
        // The coordinates must match exactly; a reference point that is no star's place gives 0.
        if (star->x == refer->x && star->z == refer->y) return star->radius;
    }
    return 0;
}

void ExploreEffect::RecordChanged() {
    m_RecordChanged = true;
    RestTick(*this, TickKind::Late, false);
}

void ExploreEffect::OnLateUpdate() {
    // What it shows changes with the record alone, and a record is replaced whole rather than changed: nothing to do
    // until the next.
    RestTick(*this, TickKind::Late, true);
    // The flag starts out true, so a record that the fleet already has is looked at without a call
    // to RecordChanged.
    if (!std::exchange(m_RecordChanged, false)) return;
    const Ptr<ArmyShowInfo>& info = army ? army->data() : nullptr;
    const bool working = info && (info->status == kHiddenAtStart || info->status == kNoLine || info->status == kHidden);
    if (working) {
        if (_isShow || !effect) return;
        effect->SetActive(true);
        const Vec3 target = getTargetPos();
        // A fleet standing on its target has no direction to face, so it keeps its rotation.
        if (glm::length(target - GetNode()->Position()) > 0)
            GetNode()->SetRotation(Facing(target - GetNode()->Position()));
        _isShow = true;
        effect->SetLocalScale(getScale(target));
    } else if (_isShow) {
        // `_isShow` is set only once there is an effect, so none needs checking for here.
        effect->SetActive(false);
        _isShow = false;
    }
}

} // namespace zen
