/*
 * Keeps a craft flying along a chain of waypoints. The chain is laid out into a list once at the
 * start; the end of each leg's move calls MoveOn, which steps the index round the list and starts
 * the next leg, so the flight drives itself.
 */
#include "station/scene/StationMovingAvatar.h"

namespace zen {

void StationMovingPath::Describe(Type<StationMovingPath>& type) {
    type.Field("m_NextPath", &StationMovingPath::m_NextPath);
    type.Optional({"m_NextPath"});
}

void StationMovingAvatar::Describe(Type<StationMovingAvatar>& type) {
    type.Field("node", &StationMovingAvatar::node)
        .Field("random", &StationMovingAvatar::random)
        .Field("spd", &StationMovingAvatar::spd)
        .Field("rotateTime", &StationMovingAvatar::rotateTime);
}

List<Ref<StationMovingPath>> StationMovingAvatar::RouteFrom(const Ref<StationMovingPath>& first) {
    List<Ref<StationMovingPath>> route;
    for (Ref<StationMovingPath> at = first; at; at = at->NextPath()) {
        // Either back at the start, or round a loop that does not pass it again.
        if (route.Contains(at)) return route;
        route.Add(at);
    }
    // An open route gets its inner waypoints again in reverse: A B C D becomes A B C D C B, and
    // the wrap of the index leads back to A. Repeating an end would add a leg of no length.
    for (int i = route.Count() - 2; i >= 1; --i) route.Add(route[i]);
    return route;
}

void StationMovingAvatar::OnStart() {
    paths = RouteFrom(node);
    const int start = random && paths.Count() > 1 ? Random::Range(0, paths.Count() - 1) : 0;
    _index = start;
    GetNode()->SetPosition(paths[start]->GetNode()->Position());
    GetNode()->SetRotation(FromEuler({0, random ? Random::Range(0.0f, 360.0f) : 0.0f, 0}));
    MoveOn();
}

void StationMovingAvatar::MoveOn() {
    constexpr float kFirstTurn = 0.01f;
    if (paths.Empty()) return;
    _index = (_index + 1) % paths.Count();
    const Vec3 goal = paths[_index]->GetNode()->Position();
    const Vec3 here = GetNode()->Position();
    const float seconds = LegSeconds(glm::distance(here, goal));
    if (glm::length(goal - here) > 1e-5f) {
        // The turn has to fit inside its leg: at spd 0.2 and rotateTime 1.2, a leg of 0.1 takes
        // 0.5 s, and so does its turn.
        const float turn = _isFirstMove ? kFirstTurn : std::min(seconds, rotateTime);
        Tween::Rotate(GetNode(), Facing(goal - here), turn);
    }
    _tween.Kill();
    _tween =
        Tween::Move(GetNode(), goal, seconds).SetEase(Ease::Linear).OnComplete({this, &StationMovingAvatar::MoveOn});
    _isFirstMove = false;
}

void StationMovingAvatar::stopMove(float time) {
    _tween.SetPaused(true);
    // Drops a resume still pending, so the latest stop decides when the flight goes on.
    CancelCall(&StationMovingAvatar::resumeMove);
    CallLater(time, &StationMovingAvatar::resumeMove);
}

void StationMovingAvatar::resumeMove() { _tween.SetPaused(false); }

} // namespace zen
