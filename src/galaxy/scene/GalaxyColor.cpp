/*
 * Sorts the owner of a map object or a fleet into one of five relations to the player and turns
 * that relation into a colour. The colour getters ask `GetType` first and then bend its answer by
 * place: a neutral shows as an enemy in a PvP galaxy, and a guarding alliance can show as a friend
 * in a protected zone. The fleet getters come in pairs, one that asks `GalaxyCreator` whether an
 * instance is shown and one that is handed the answer. No result is kept, so a caller has to ask
 * again after the player's alliance or the shown galaxy changes.
 */
#include "galaxy/scene/GalaxyColor.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "core/ParamConfProxy.h"
#include "events/model/PvPService.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "login/LoginService.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"

#include <array>

namespace zen {
namespace {

/// Alliances from 1 to this are the game's own; in a protected zone they guard the player.
constexpr int kGuardUnionMax = 8999;

// Without a proxy for the current star cloud the answer is false, and a neutral then keeps its
// neutral colour.
bool InPvPGalaxy(int s) {
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    return cloud && cloud->isPvPNode(s);
}

bool InPvPGalaxy(const Position& position) {
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    return cloud && cloud->isPvPNode(position);
}

bool Guard(int unionID) { return unionID >= 1 && unionID <= kGuardUnionMax; }

// Gives -1 while the login service has no position for the player.
int StationGalaxy() {
    const auto position = LoginService::GetInstance()->UserPosition();
    return position ? position->s : -1;
}

// The service is asked only when it already exists; until then no galaxy counts as protected.
bool ProtectZone(int s) {
    return InfluenceService::HasInstance() && InfluenceService::GetInstance()->isInProtectZone(s);
}

bool ProtectZone(const Position& position) {
    return InfluenceService::HasInstance() && InfluenceService::GetInstance()->isInProtectZone(position);
}

// An `ani_param` above 0 marks a non-player fleet, and `GetType` then looks at neither its owner
// id nor its home server.
bool IsPlayerFleet(const ArmyShowInfo& army) { return army.ani_param <= 0; }

} // namespace

int GalaxyColor::GetType(int uid, int unionID, int baseK) {
    return GetType(uid, unionID, baseK, GalaxyCreator::InInstanceGalaxy());
}

// The first check that fits wins. In an instance only the owner id and the sign of the alliance id
// matter: alliance -5 is a friend, while 0 and 12 are monsters.
int GalaxyColor::GetType(int uid, int unionID, int baseK, bool instance) {
    const auto login = LoginService::GetInstance();
    if (instance) {
        if (uid == login->UID()) return kSelf;
        return unionID < 0 ? kFriend : kMonster;
    }
    if (uid == login->UID()) return kSelf;
    // Comes before the alliance and server checks, so that neither can make such an owner a friend
    // or an enemy. Ids of 0 and below pass on to those checks.
    if (unionID > 0 && unionID < ParamConfProxy::GetInstance()->GetParam<int>("npc_union_min_id")) return kMonster;
    if (login->HasUnion()) {
        // An ally stays a friend even from an enemy server, as alliances are settled before
        // servers.
        if (unionID == login->UnionID()) return kFriend;
        if (UnionCreateAndJoinService::HasInstance() && UnionCreateAndJoinService::GetInstance()->IsEnemyUnion(unionID))
            return kEnemy;
    }
    // Callers that pass 0, such as the icon colours, stop here and get no relation from a server
    // fight.
    if (baseK == 0) return kNeutral;
    const auto pvp = PvPService::HasInstance() ? PvPService::GetInstance() : nullptr;
    if (pvp && pvp->IsEnemyServer(baseK)) return kEnemy;
    if (pvp && pvp->IsSelfInFight() && baseK == login->BaseK()) return kFriend;
    return kNeutral;
}

int GalaxyColor::GetType(const ArmyShowInfo& army) { return GetType(army, GalaxyCreator::InInstanceGalaxy()); }

// A non-player fleet is a friend only in an instance with a negative alliance id, and a monster
// otherwise; it never comes out as own, enemy or neutral.
int GalaxyColor::GetType(const ArmyShowInfo& army, bool instance) {
    if (IsPlayerFleet(army)) return GetType(army.id, army.union_id, army.base_k, instance);
    return instance && army.union_id < 0 ? kFriend : kMonster;
}

Color GalaxyColor::GetColor(int uid, int unionID, const Position& position, int baseK) {
    switch (GetType(uid, unionID, baseK)) {
    case kSelf: return selfColor;
    case kFriend: return friendColor;
    case kEnemy: return enemeyColor;
    case kNeutral: return InPvPGalaxy(position) ? enemeyColor : neutralColor;
    case kMonster:
        // All three conditions must hold. A monster of alliance 500 in protected galaxy 12 gets
        // the friend colour while the player's station is in galaxy 12, and the monster colour
        // while it is in galaxy 13.
        return Guard(unionID) && ProtectZone(position) && position.s == StationGalaxy() ? friendColor : monsterColor;
    default: return neutralColor;
    }
}

Color GalaxyColor::GetColor(const ArmyShowInfo& army) { return GetColor(army, GalaxyCreator::InInstanceGalaxy()); }

Color GalaxyColor::GetColor(const ArmyShowInfo& army, bool instance) {
    // A fleet is judged by the galaxy it is heading for, not the one it left; without a target the
    // index is -1.
    const int s = army.target ? army.target->s : -1;
    switch (GetType(army, instance)) {
    case kSelf: return selfColor;
    case kFriend: return friendColor;
    case kEnemy: return enemeyColor;
    case kNeutral: return InPvPGalaxy(s) ? enemeyColor : neutralColor;
    case kMonster: return Guard(army.union_id) && ProtectZone(s) && s == StationGalaxy() ? friendColor : monsterColor;
    default: return neutralColor;
    }
}

// Home server 0 keeps server fights out of the icons: a player who is an enemy only through their
// server is neutral here but an enemy in `GetColor`.
Color GalaxyColor::GetIconColor(int uid, int unionID, const Position& position) {
    switch (GetType(uid, unionID, 0)) {
    case kSelf: return selfIconColor;
    case kFriend: return friendIconColor;
    case kEnemy: return enemeyIconColor;
    case kNeutral: return InPvPGalaxy(position) ? enemeyIconColor : neutralIconColor;
    case kMonster:
        // Here the station only has to lie in some protected galaxy, while `GetColor` wants it in
        // the same one.
        return Guard(unionID) && ProtectZone(position) && ProtectZone(StationGalaxy()) ? friendColor : monsterIconColor;
    default: return neutralIconColor;
    }
}

Color GalaxyColor::GetIconColor(const ArmyShowInfo& army) {
    return GetIconColor(army, GalaxyCreator::InInstanceGalaxy());
}

Color GalaxyColor::GetIconColor(const ArmyShowInfo& army, bool instance) {
    const int s = army.target ? army.target->s : -1;
    // Like a map object's, the relation of a player's fleet is taken without its home server.
    switch (IsPlayerFleet(army) ? GetType(army.id, army.union_id, 0, instance) : GetType(army, instance)) {
    case kSelf: return selfIconColor;
    case kFriend: return friendIconColor;
    case kEnemy: return enemeyIconColor;
    case kNeutral: return InPvPGalaxy(s) ? enemeyIconColor : neutralIconColor;
    case kMonster:
        return Guard(army.union_id) && ProtectZone(s) && ProtectZone(StationGalaxy()) ? friendColor : monsterIconColor;
    default: return neutralIconColor;
    }
}

Color GalaxyColor::GetTailColor(const ArmyShowInfo& army, int s) {
    return GetTailColor(army, s, GalaxyCreator::InInstanceGalaxy());
}

// The galaxy comes from the caller, not from the fleet's target. Neutrals and monsters share the
// default branch, so guards get no friendly tail.
Color GalaxyColor::GetTailColor(const ArmyShowInfo& army, int s, bool instance) {
    static constexpr Color kOwnSide = Color::FromBytes(69, 109, 148, 127);
    static constexpr Color kHostile = Color::FromBytes(200, 0, 0, 127);
    static constexpr Color kOutsider = Color::FromBytes(255, 131, 0, 255);
    switch (GetType(army, instance)) {
    case kSelf:
    case kFriend: return kOwnSide;
    case kEnemy: return kHostile;
    default: return InPvPGalaxy(s) ? kHostile : kOutsider;
    }
}

// Counts the steps the power has reached, and meeting a step exactly counts. A player's fleet of
// 10000 passes 2000 and 10000 and gets 2; a monster of 99 gets 0 and one of 300 gets 3.
int GalaxyColor::getArmyIconByArmyShow(const ArmyShowInfo& army) {
    static constexpr std::array<int64_t, 3> kPlayerSteps{2000, 10000, 100000};
    static constexpr std::array<int64_t, 3> kMonsterSteps{100, 200, 300};
    // A non-player fleet with a non-zero `army_show` is measured by the player steps: at power 250
    // it gets 0 instead of 2.
    const auto& steps = IsPlayerFleet(army) || army.army_show != 0 ? kPlayerSteps : kMonsterSteps;
    // A negative power takes the highest icon; the loop below would give it 0.
    if (army.power < 0) return 3;
    // The bound of 3 also keeps the index inside the array of steps.
    int tier = 0;
    while (tier < 3 && army.power >= steps[size_t(tier)]) ++tier;
    return tier;
}

} // namespace zen
