// How a galaxy fleet moves: its tween along the route, the line ahead of it, and its ships' places in the formation.
#include "galaxy/fleet/GalaxyArmyCompanions.h"
#include "galaxy/fleet/GalaxyArmyShared.h"
#include "galaxy/fleet/GalaxyFightTarget.h"
#include "galaxy/fleet/GalaxyObjectArmy.h"
#include "galaxy/fleet/RefreshGalaxyArmyManager.h"
#include "galaxy/scene/GalaxySession.h"
#include "galaxy/scene/MovingPath.h"
#include "map/model/PositionUtil.h"
#include "map/scene/StarAndSourcePos.h"

namespace zen {
using namespace galaxy_army;
namespace {

/// A fleet that has no formation target to head for after arriving turns this way.
constexpr float kRestingYaw = 225;

bool ReferSet(const ArmyShowInfo& info) { return info.refer_pos && info.refer_pos->k != 0; }

/// A march after another fleet, whose line ends wherever that fleet is.
bool Chases(const ArmyShowInfo& info) { return info.total_time > 0 && !info.target_army.empty(); }

} // namespace

void GalaxyObjectArmy::ShowLine(bool show) {
    if (movingPathObj && movingPathObj->ActiveSelf() != show) movingPathObj->SetActive(show);
}

Quat GalaxyObjectArmy::FacingOf(const Vec3& direction) const { return Facing(direction, kUp); }

void GalaxyObjectArmy::resetPath(const Vec3& nowPos) {
    const ArmyShowInfo& info = *_data;
    const float duration = float(std::max<int64_t>(0, int64_t{info.begin_time} + info.total_time - Now()));
    GetNode()->SetPosition(nowPos);
    _arrived = false;
    RecordMarch(duration);
    // The facing is worked out only for a formation that takes it.
    if (Regroups()) {
        const bool inPlace = PositionUtil::isTheSame(info.from, info.target);
        if (inPlace && info.total_time != 0) {
            regroupUnits(FacingOf(offset - nowPos));
        } else if (glm::length(_endPos - nowPos) > 0) {
            regroupUnits(FacingOf(_endPos - nowPos));
        }
    }
    // A fight's record comes with every notice while the fleet holds its place: its move holds still and plays on,
    // timed anew, as a new one would. What its end calls leaves a fighting fleet as it is, so its turn among the ends
    // of others makes no difference.
    if (duration > 0 && info.status == kFighting && !Chases(info) && _moveTween.ReplayStill(_endPos, duration)) return;
    _moveTween.Kill();
    if (duration > 0) {
        _moveTween = Tween::Move(GetNode(), _endPos, duration)
                         .SetEase(Ease::Linear)
                         .OnComplete({this, &GalaxyObjectArmy::onArrive});
        // Only a line to a fleet that this one chases follows it each frame; a new record makes a new tween.
        if (Chases(info)) _moveTween.OnUpdate({this, &GalaxyObjectArmy::updateMovingPath});
    } else {
        updateMovingPath();
        onArrive();
    }
}

void GalaxyObjectArmy::RecordMarch(float seconds) {
    // The tween starts from where the node stands and takes its first step in this frame, unless the frame's tweens
    // have already gone by; what the place worked out from the clock may then be off by, and the rounding of both.
    constexpr float kSlackSeconds = 0.25f;
    constexpr float kRounding = 1e-5f;
    constexpr float kSlackUnits = 0.5f;
    const Vec3 from = GetNode()->Position();
    const Vec3 to = seconds > 0 ? _endPos : from;
    const float speed = seconds > 0 ? glm::distance(from, to) / seconds : 0;
    const float size = std::max(glm::length(from), glm::length(to));
    m_March = {.start = Time::Now() - Time::Delta(),
               .from = from,
               .to = to,
               .seconds = seconds,
               .slack = speed * (2 * Time::Delta() + kSlackSeconds) + size * kRounding + kSlackUnits,
               .known = true};
}

void GalaxyObjectArmy::onArrive() {
    if (!_data) return;
    ShowLine(false);
    _arrived = true;
    const ArmyShowInfo& info = *_data;
    const bool facesReferPos = info.status == kHiddenAtStart || info.status == kNoLine || info.status == kHidden;
    if (info.refer_pos && facesReferPos) {
        const Vec3 position = GetNode()->Position();
        const Vec3 direction = Vec3(info.refer_pos->x, position.y, info.refer_pos->y) - position;
        if (glm::length(direction) == 0) return;
        regroupUnits(FacingOf(direction));
        return;
    }
    regroupUnits(AroundAxis(kUp, kRestingYaw));
}

Vec3 GalaxyObjectArmy::getMovingPathStartPos() const {
    Vec3 direction = GetNode()->Forward();
    if (movingPath && movingPath->data && movingPath->data->targetPos != movingPath->data->startPos)
        direction = movingPath->data->targetPos - movingPath->data->startPos;
    direction = Normalized(Flat(direction));
    const Vec3 centre = m_Circle ? m_Circle->GetNode()->Position() : GetNode()->Position();
    return centre + direction * (m_Circle ? m_Circle->radius : 0.0f);
}

Vec3 GalaxyObjectArmy::getLineEndPos(const Vec3& endPos) const {
    if (!_data) return endPos;
    const ArmyShowInfo& info = *_data;
    if (ReferSet(info) && info.target && info.refer_pos->s == info.target->s && info.target_army.empty()) {
        const Ref<StarAndSourcePos> heights = StarAndSourcePos::instance();
        const float height = heights ? heights->getY(info.refer_pos->x, info.refer_pos->y) : 0;
        return {info.refer_pos->x, height, info.refer_pos->y};
    }
    return endPos;
}

void GalaxyObjectArmy::updateMovingPath() {
    if (!_data || !Chases(*_data) || _arrived) return;
    if (!Monster(*_data) && _data->status == kHalted && _data->end_time != 0) return;
    if (!movingPath) return;
    ShowLine(true);
    const Vec3 start = getMovingPathStartPos();
    const Ref<RefreshGalaxyArmyManager> manager = refreshGalaxyArmyManager();
    const Ref<GalaxyObjectArmy> chased =
        manager ? manager->getArmyObjectByDex(_data->target_army) : Ref<GalaxyObjectArmy>();
    if (!chased) return movingPath->setPath(start, _endPos);
    const Vec3 there = chased->GetNode()->Position();
    movingPath->setPath(start, {there.x, start.y, there.z});
}

void GalaxyObjectArmy::refreshEndIndicator() {
    if (!_data || _data->id != LoginService::GetInstance()->UID()) return;
    const Ptr<CUserData>& home = LoginService::GetInstance()->Home();
    if (!home || !home->army_info) return;
    const Ptr<ArmyInfo> own = home->army_info->out_army_list.Find([&](const Ptr<ArmyInfo>& fleet) {
        return fleet && fleet->show_info && fleet->show_info->index == _data->index;
    });
    if (!movingPath) return;
    movingPath->showEndIndicator = bool(own);
    movingPath->armyInfo = own;
}

bool GalaxyObjectArmy::Regroups() const { return _data && _data->status != kFighting && posDelegate; }

void GalaxyObjectArmy::regroupUnits(const Quat& rotation) {
    if (!Regroups()) return;
    posDelegate->SetLocalRotation(rotation);
    List<Ref<GalaxyFightTarget>> ships =
        gfts.Where([](const Ref<GalaxyFightTarget>& ship) { return ship && ship->GetNode()->ActiveSelf(); });
    ships.Sort([](const Ref<GalaxyFightTarget>& a, const Ref<GalaxyFightTarget>& b) { return a->CompareTo(&*b) < 0; });
    const bool near = GalaxySession::HasInstance() && GalaxySession::GetInstance()->isNear();
    const bool immediately = !(_rotateUnitsBefore && near);
    const bool arrive = _data->status == kHalted;
    for (int i = 0; i < ships.Count() && i < boatDelegates.Count(); ++i)
        ships[i]->followTrans(boatDelegates[i]->GetNode(), _endPos, immediately, arrive);
    _rotateUnitsBefore = true;
}

void GalaxyObjectArmy::toogleAttackMove(bool value) {
    if (!value) {
        regroupUnits(GetNode()->Rotation());
        return;
    }
    // Both lists are made with the fleet and stay as they are: each ship is read once, through its handle.
    const int count = std::min(gfts.Count(), boatDelegates.Count());
    const Ref<GalaxyFightTarget>* const ships = std::as_const(gfts).Data();
    const Ref<GalaxyBoatPosDelegate>* const marks = std::as_const(boatDelegates).Data();
    for (int i = 0; i < count; ++i) {
        GalaxyFightTarget& ship = *ships[i];
        if (ship.GetNode()->IsActive()) ship.attackMove(marks[i]->GetNode()->Position());
    }
}

} // namespace zen
