#pragma once

#include "core/TService.h"

namespace zen {

/// Requests that change the alliance as a whole: who may join, disbanding, leaving, the leadership, its names,
/// notices, emblem and language, and its buildings on the map. Replies about membership are the alliance service's.
class UnionManageService : public TService<UnionManageService> {
public:
    static constexpr Event<int> AL_LEADER_CHANGE = "AL_LEADER_CHANGE"; ///< The new leader.
    static constexpr Event<> ALCAJ_CHANGE_SUCCESS = "ALCAJ_CHANGE_SUCCESS";

    /// A negative flag or limit keeps the alliance's present one.
    uint32_t reqChangeOpenUnion(int flag, int limit);
    uint32_t reqCancelUnion();
    uint32_t reqQuitUnion();
    uint32_t reqChangeLeader(int newLeader);
    /// A text goes as the info, a number as the parameter. Throws for anything else.
    uint32_t ReqChangeUnionSimpleData(int type, const Value& value);
    /// Name, then tag.
    uint32_t reqChangeUnionName(const List<std::string>& names);
    uint32_t ReqDelUnionBuild(const Ptr<Position>& position);
    /// The server keeps no such list: nothing is sent.
    uint32_t reqAllUnionRank() { return 0; }

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

private:
    void OnLeaderChanged(const CmdRspChangeLeader& reply);
    void OnOpened(const CmdRspOpenUnion& reply);
    void OnInfoChanged(const Ptr<CmdRspNoticeUnionInfoChange>& notice);
    void OnRenamed(const Ptr<CmdRspChangeUnionName>& reply);
};

/// The alliance's two mute lists: alliances and players that may not speak to it.
class UnionBanService : public TService<UnionBanService> {
public:
    static constexpr Event<> ON_BAN_ALLIANCE_LIST_CHANGE = "ON_BAN_ALLIANCE_LIST_CHANGE";
    static constexpr Event<> ON_BAN_USER_LIST_CHANGE = "ON_BAN_USER_LIST_CHANGE";

    /// Each toggles: a second call lifts the mute.
    uint32_t banUser(int uid);
    uint32_t banAlliance(int nUnionID);

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

private:
    void OnToggled(const CmdRspRefuseSpeak& reply);
};

} // namespace zen
