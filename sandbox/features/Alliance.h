#pragma once

#include "sandbox/Features.h"

namespace zen::sandbox {

/// Every alliance of the world, as the game server keeps it.
List<Ptr<DBUnionData>>& Alliances(World& world);
/// A new alliance of the world, with its own id, led by `leader`.
Ptr<DBUnionData> FoundAlliance(World& world, DBUnionData alliance, Player& leader);
/// The alliance that uses that name (kind 1) or tag (kind 2), or 0.
int AllianceNameOwner(World& world, const std::string& name, int kind);

/// The player as others see them: in a profile, a member list or a chat line's author.
UserSimpleInfo PlayerSummary(const Player& player);

/// The legion of the player's alliance that the player is in, or 0.
int LegionIdOf(const Player& player);

/// The alliance's resources, rates and score, all absolute, as the notices of its resources carry them.
Ptr<UnionSourceChangeInfo> ResourcesOf(const DBUnionData& alliance);

/// Where a member's station lands when it moves into the alliance's territory: beside the station of the alliance's
/// leader, or of the first other member when the mover leads it. Refused without an alliance or another member.
Ptr<Position> TerritoryPlace(Player& player);

/// Takes the player out of their alliance, as a leave that the server decides: the player and the members are told,
/// and a leader hands the alliance on. Refused without an alliance.
void LeaveAlliance(Player& player);

/// One commander's side of a fight, as the alliance log tells it: the strength brought and what was left of it.
struct FightSide {
    const Player* commander = nullptr;
    uint64_t brought = 0;
    uint64_t left = 0;
};

/// Puts a fight between two commanders into the log of each one's alliance, told from that side: the first attacked
/// the second at `place`. Every member of those alliances hears that their log has a new entry.
void LogFight(World& world, const FightSide& attacker, const FightSide& defender, const std::string& place,
              bool attackerWon);

// What the seeds build their alliances with.

inline constexpr int kAllianceLeader = 4;
inline constexpr int kAllianceOfficer = 3;
inline constexpr int kAllianceMember = 1;

/// The id for the next alliance of the world.
int NextAllianceId(World& world);
/// The player's alliance; refused without one.
Ptr<DBUnionData> OwnAlliance(const Player& player);
/// Puts a player into an alliance at that rank: the newcomer learns it whole, the other members through a member
/// change.
void AdmitToAlliance(World& world, DBUnionData& alliance, Player& newcomer, int rank);
/// Hands every member the alliance as it now stands, for their next login.
void StoreAlliance(World& world, const DBUnionData& alliance);
/// A war between the two that begins now, in its preparation; both sides hear of it.
void BeginAllianceWar(Player& player, const Ptr<DBUnionData>& alliance, const Ptr<DBUnionData>& enemy);
List<Ptr<UnionGroupInfo>>& AllianceLegions(DBUnionData& alliance);
/// The help that a member has asked of the alliance for their jobs.
List<Ptr<UnionHelpInfo>>& HelpRequestsOfMember(const Player& member);
/// The alliance's log, oldest first.
List<Ptr<UnionLog>>& AllianceLog(World& world, int alliance);

} // namespace zen::sandbox
