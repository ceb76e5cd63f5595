#pragma once

#include "core/TService.h"

#include <optional>

namespace zen {

/// The alliance's legions, small groups inside it, and its alliance missions, on which mission legions work. Both lists
/// live in the alliance record of the login reply, the player's own part in a mission in the player's alliance record;
/// this service merges the notices into them and sends the legion and mission requests.
class UnionLegionService : public TService<UnionLegionService> {
public:
    static constexpr Event<Ptr<UnionGroupInfo>> ON_CREATE_UNION_LEGION_SUCCESS = "ON_CREATE_UNION_LEGION_SUCCESS";
    static constexpr Event<> ON_CREATE_UNION_LEGION_FAIL = "ON_CREATE_UNION_LEGION_FAIL";
    /// Sent with the request's transaction.
    static constexpr Event<> ON_REQUEST_ADD_UNION_LEGION = "ON_REQUEST_ADD_UNION_LEGION";
    static constexpr Event<Ptr<UnionGroupInfo>> ON_ADD_UNION_LEGION_SUCCESS = "ON_ADD_UNION_LEGION_SUCCESS";
    static constexpr Event<> ON_ADD_UNION_LEGION_FAIL = "ON_ADD_UNION_LEGION_FAIL";
    static constexpr Event<Ptr<UnionGroupInfo>> ON_EXIT_UNION_LEGION_SUCCESS = "ON_EXIT_UNION_LEGION_SUCCESS";
    static constexpr Event<> ON_EXIT_UNION_LEGION_FAIL = "ON_EXIT_UNION_LEGION_FAIL";
    static constexpr Event<Ptr<UnionGroupInfo>> ON_UNION_LEGION_CHANGE = "ON_UNION_LEGION_CHANGE";
    static constexpr Event<Ptr<UnionGroupInfo>> ON_CREAT_LEGION_INVITE = "ON_CREAT_LEGION_INVITE";
    static constexpr Event<Ptr<UnionGroupInfo>> ON_LEGION_POS_CHANG = "ON_LEGION_POS_CHANG";
    static constexpr Event<List<Ptr<UnionMissionInfo>>> ON_UNION_MISSION_CHANGE = "ON_UNION_MISSION_CHANGE";
    static constexpr Event<Ptr<UnionMissionInfo>> On_UNION_MISSION_UPDATE = "On_UNION_MISSION_UPDATE";
    static constexpr Event<Ptr<UnionPerMissionInfo>> ON_PER_MISSION_CHANGE = "ON_PER_MISSION_CHANGE";
    static constexpr Event<> ON_UNION_MISSION_SHARE_SUCCESS = "ON_UNION_MISSION_SHARE_SUCCESS";
    static constexpr Event<> ON_UNION_MISSION_COMPELETE = "ON_UNION_MISSION_COMPELETE";

    enum MissionState { NotBegun = 0, Gathering = 1, Running = 2 };

    /// The alliance's legions; a new empty record, not kept, outside an alliance.
    Ptr<zen::DBUnionGroupInfo> DBUnionGroupInfo() const;
    List<Ptr<UnionGroupInfo>> UnionGroupInfoList() const;
    /// The legion the player is in.
    Ptr<UnionGroupInfo> UserUnionGroupInfo() const;
    Ptr<DBUnionMission> DBMissionInfo() const;
    Ptr<UnionMissionInfo> GetMissionByID(int nInstID) const;
    Ptr<UnionGroupInfo> GetUnionGroupInfo(int nInstID) const;
    Ptr<UnionGroupInfo> GetUnionGroupByMissionID(int nMissionInstID) const;

    /// Legions announced while the player was in none.
    List<Ptr<UnionGroupInfo>> InviteUnion;
    /// The last mission completion, until a view has shown it.
    Ptr<CmdNoticeUnionScoreChange> MissionCompeleteInfo;

    uint32_t ReqCreateUnionGroup(const std::optional<std::string>& name, const std::optional<std::string>& notice,
                                 int nMissionInstID, const Ptr<Position>& position);
    uint32_t ReqChangeUnionGroup(int nInstID, const std::optional<std::string>& name,
                                 const std::optional<std::string>& notice, int nBuffID,
                                 const Ptr<Position>& oldPosition, const Ptr<Position>& newPosition, int nKickUser);
    /// From no target.
    uint32_t ReqChangeUnionGroup(int nInstID, const std::optional<std::string>& name,
                                 const std::optional<std::string>& notice, int nBuffID, const Ptr<Position>& position,
                                 int nKickUser);
    uint32_t ReqAddUnionGroup(int nInstID);
    /// Leaves; the leader's disbands.
    uint32_t ReqExitUnionGroup(int nInstID);
    uint32_t ReqStartUnionMission(int nInstID);
    uint32_t ReqShareUnionMission(int nInstID);

    void UpdateUnionGroupInfo(const Ptr<UnionGroupInfo>& legion);
    /// The player's own part in a mission, and how many missions the player has joined.
    void UpdatePerUnionMissionInfo(const Ptr<CmdNoticePerUnionMissionChange>& notice);
    static bool isEqual(const Position& a, const Position& b);

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

protected:
    void OnInitialize() override;

private:
    void OnCreated(const Ptr<CsInfo>& pCsInfo);
    void OnJoined(const Ptr<CsInfo>& pCsInfo);
    void OnLeft(const Ptr<CsInfo>& pCsInfo);
    void JudgeIsSelfMissionStart(const UnionMissionInfo& mission);
    void ForgetAnotherAccount();

    int m_Account = 0;
    int m_Server = 0;
};

} // namespace zen
