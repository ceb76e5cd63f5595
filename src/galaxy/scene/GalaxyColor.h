#pragma once

#include "engine/math/Color.h"

namespace zen {

struct ArmyShowInfo;
struct Position;

/// How an owner on the map stands to the player, and the colours that follow. Codes: 0 own, 1 the player's side
/// (alliance, home server in a server fight, side in an instance), 2 enemy, 3 neutral player, 4 non-player. Every rule
/// reads the player's state at the call.
class GalaxyColor {
public:
    static constexpr int kSelf = 0;
    static constexpr int kFriend = 1;
    static constexpr int kEnemy = 2;
    static constexpr int kNeutral = 3;
    static constexpr int kMonster = 4;

    static constexpr Color selfColor = Color::FromBytes(78, 197, 78);
    static constexpr Color friendColor = Color::FromBytes(82, 201, 231);
    static constexpr Color enemeyColor = Color::FromBytes(220, 0, 0);
    static constexpr Color neutralColor = Color::FromBytes(233, 195, 96);
    static constexpr Color monsterColor = Color::FromBytes(255, 111, 0);
    static constexpr Color selfIconColor = selfColor;
    static constexpr Color friendIconColor = friendColor;
    static constexpr Color enemeyIconColor = enemeyColor;
    static constexpr Color neutralIconColor = neutralColor;
    static constexpr Color monsterIconColor = monsterColor;

    /// `baseK` 0: the owner's home server is not known.
    static int GetType(int uid, int unionID, int baseK);
    static int GetType(const ArmyShowInfo& army);
    static Color GetColor(int uid, int unionID, const Position& position, int baseK);
    static Color GetColor(const ArmyShowInfo& army);
    static Color GetIconColor(int uid, int unionID, const Position& position);
    static Color GetIconColor(const ArmyShowInfo& army);
    /// The colour of a fleet's fight tail in galaxy `s` of the shown star cloud.
    static Color GetTailColor(const ArmyShowInfo& army, int s);
    /// The same, for a caller that has already asked whether the shown galaxy is an instance's (a fleet takes its
    /// ring's, line's and tail's colours in one go).
    static int GetType(int uid, int unionID, int baseK, bool instance);
    static int GetType(const ArmyShowInfo& army, bool instance);
    static Color GetColor(const ArmyShowInfo& army, bool instance);
    static Color GetIconColor(const ArmyShowInfo& army, bool instance);
    static Color GetTailColor(const ArmyShowInfo& army, int s, bool instance);
    /// 0 to 3, by the fleet's power; players and monsters have their own steps.
    static int getArmyIconByArmyShow(const ArmyShowInfo& army);
};

} // namespace zen
