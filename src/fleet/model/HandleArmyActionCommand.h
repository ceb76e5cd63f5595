#pragma once

#include "core/ACommand.h"
#include "protocol/Records.h"

namespace zen {

/// One map order for one of the player's own fleets, as the fleet choice hands it over.
class ArmyActionCommandData : public Object {
public:
    /// The player's fleet that carries out the order.
    const Ptr<zen::ArmyInfo>& ArmyInfo() const { return m_ArmyInfo; }
    void SetArmyInfo(const Ptr<zen::ArmyInfo>& value) { m_ArmyInfo = value; }
    /// The fleet that is the target, when the target is one; else empty.
    const Ptr<zen::ArmyShowInfo>& ArmyShowInfo() const { return m_ArmyShowInfo; }
    void SetArmyShowInfo(const Ptr<zen::ArmyShowInfo>& value) { m_ArmyShowInfo = value; }
    /// The map key of a target fleet that is known only by its key.
    const std::string& TargetArmy() const { return m_TargetArmy; }
    void SetTargetArmy(std::string value) { m_TargetArmy = std::move(value); }
    /// The order's type, as the map-action request takes it: 2 attack, 4 reinforce, 5 move, 12 hunt, 13 explore...
    int ArmyType() const { return m_ArmyType; }
    void SetArmyType(int value) { m_ArmyType = value; }
    /// The order's parameter, such as the id of the building it is about; 0 for none.
    int Param() const { return m_Param; }
    void SetParam(int value) { m_Param = value; }
    /// Where the fleet goes.
    const Ptr<zen::Position>& Position() const { return m_Position; }
    void SetPosition(const Ptr<zen::Position>& value) { m_Position = value; }
    /// Where the thing that the order is about stands; may be empty.
    const Ptr<zen::Position>& ReferPosition() const { return m_ReferPosition; }
    void SetReferPosition(const Ptr<zen::Position>& value) { m_ReferPosition = value; }
    /// The target's strength, for the warning before an attack; 0 when unknown.
    int64_t TargetFightPower() const { return m_TargetFightPower; }
    void SetTargetFightPower(int64_t value) { m_TargetFightPower = value; }
    /// The fleet jumps there, without a route.
    bool IsTeleport() const { return m_IsTeleport; }
    void SetIsTeleport(bool value) { m_IsTeleport = value; }

private:
    Ptr<zen::ArmyInfo> m_ArmyInfo;
    Ptr<zen::ArmyShowInfo> m_ArmyShowInfo;
    std::string m_TargetArmy;
    int m_ArmyType = 0;
    int m_Param = 0;
    Ptr<zen::Position> m_Position;
    Ptr<zen::Position> m_ReferPosition;
    int64_t m_TargetFightPower = 0;
    bool m_IsTeleport = false;
};

/// Gives a map order: warns first when an attack's target is not clearly weaker than the fleet, ends the tutorial
/// steps that the order completes, and hands the order with its route to the galaxy's map-action request, which may
/// still refuse it. Takes an ArmyActionCommandData: `New<HandleArmyActionCommand>()->Excute(data)`.
class HandleArmyActionCommand : public ACommand {
public:
    void Excute(const Value& pParam = {}) override;

    /// Asks before an attack whose target is about as strong as the fleet or stronger; else orders at once.
    void RiskAssessment(const Ptr<ArmyActionCommandData>& pData);
    /// The warning's confirmation: orders when given the order's data.
    void alertComfirm(const Value& pParam);
    void ComFirmToArmyAction(const Ptr<ArmyActionCommandData>& pData);

    /// Where a fleet's order starts: the station for a fleet at home, else its target, at the place where the fleet is
    /// drawn when it is on the map.
    static Ptr<Position> StartOf(const ArmyShowInfo& show);

    /// The warning's text key for a fleet of strength P against a target of strength T; empty when it is safe.
    static std::string RiskText(int64_t P, int64_t T);
};

} // namespace zen
