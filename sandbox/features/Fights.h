#pragma once

#include "sandbox/Player.h"

// Fights: how a round between two groups of ships is settled, and the fights that the player's fleets start on the
// galaxy map when they reach a pirate band or another commander's fleet or station.
namespace zen::sandbox {

/// What one stack lost in a round: its place in the list, whole ships gone and hull taken off.
struct StackLoss {
    int stack = 0;
    int ships = 0;
    uint64_t hull = 0;
};

struct RoundLosses {
    std::vector<StackLoss> attacker;
    std::vector<StackLoss> defender;
};

/// Ships of a stack that still have hull: whole ones and at most one that is damaged.
int ShipsLeft(const ArmyDesc& stack);
uint64_t HullOf(const List<Ptr<ArmyDesc>>& stacks);
int ShipsOf(const List<Ptr<ArmyDesc>>& stacks);

/// One round. Both sides fire at once: each ship still flying deals a twentieth of its own whole hull, and a side's
/// fire goes into the other side's stacks in order, wearing one down before the next. Stacks are changed in place; a
/// stack whose hull is gone stays in the list with no ships.
RoundLosses FightRound(List<Ptr<ArmyDesc>>& attacker, List<Ptr<ArmyDesc>>& defender);

/// How the map names a ship kind: its class, plus a hundred for each step of variant. Stacks of players hold plan
/// ids, and those of pirates rows of the enemy ship table.
int UnitOfPlan(const Player& owner, int plan);
int UnitOfEnemyShip(int enemyShip);

/// The models that the map shows of a fleet: up to three ships of each class, each with its variant.
void ShowFleetModels(ArmyShowInfo& show, const List<Ptr<ArmyDesc>>& stacks, const std::function<int(int)>& unitOf);

/// The losses of a round as the fight notice tells them, one entry a stack that lost anything.
List<Ptr<FightArmyLose>> LossesOf(const std::vector<StackLoss>& losses, const List<Ptr<ArmyDesc>>& stacks,
                                  const std::function<int(int)>& unitOf);

/// Ships that a commander lost in a round: the hospital takes in as many as the station has room for (with the repair
/// boost's while it runs), one leadership a ship, and the rest are gone. The commander hears of the hospital whenever
/// it changed.
void TakeIntoHospital(const Player& owner, const List<Ptr<ArmyDesc>>& stacks, const std::vector<StackLoss>& losses);

/// The fight area of the player's attack on that commander's station, or 0.
uint64_t FightAreaAtStation(const Player& player, int owner);

/// The player's fights in galaxy `s`, as they stand now, into a map reply.
void AddFightsTo(const Player& player, int s, CmdRspMapInfo& rsp);

/// The bands of pirates about the player's station that are not beaten, as they stand now.
List<Ptr<ArmyInfo>> PirateBands(const Player& player);

/// Those bands, into the map reply of the station's galaxy.
void AddPiratesTo(const Player& player, CmdRspMapInfo& rsp);

} // namespace zen::sandbox
