#pragma once

#include "core/TService.h"

#include <map>

namespace zen {

/// One row of the list of active alliances that the find view offers.
class UnionActivityItem {
public:
    UnionActivityItem(int nUnionID, uint64_t ulValue) : m_UnionId(nUnionID), m_UnionValue(ulValue) {}
    int UnionId() const { return m_UnionId; }
    uint64_t UnionValue() const { return m_UnionValue; }

private:
    int m_UnionId;
    uint64_t m_UnionValue;
};

/// The player's alliance. It keeps nothing of its own: the alliance record and the player's alliance record live in the
/// login reply, and this service patches them in place from replies and notices, then tells everyone through events.
/// It also holds the members' summaries, the answers of the name check and the find view's list.
class UnionCreateAndJoinService : public TService<UnionCreateAndJoinService> {
public:
    static constexpr Event<> ON_CREATE_UNION = "ON_CREATE_UNION";
    static constexpr Event<> ON_LEAVE_UNION = "ON_LEAVE_UNION";
    static constexpr Event<> ON_LEAVE_UNION_FAIL = "ON_LEAVE_UNION_FAIL";
    static constexpr Event<Ptr<DBUnionUser>> ON_UNION_MEMBER_CHANGE = "ON_UNION_MEMBER_CHANGE";
    /// The members whose summaries were stored.
    static constexpr Event<List<int>> ON_UNION_USER_SIMPLE_INFO_CHANGE = "ON_UNION_USER_SIMPLE_INFO_CHANGE";
    static constexpr Event<int> ON_USER_SENT_LIST_CHANGE = "ON_USER_SENT_LIST_CHANGE"; ///< The alliance.
    static constexpr Event<> ON_UNION_APPLY_LIST_CHANGE = "ON_UNION_APPLY_LIST_CHANGE";
    static constexpr Event<> ON_USER_INVITE_LIST_CHANGE = "ON_USER_INVITE_LIST_CHANGE";
    static constexpr Event<int> ON_UNION_INVITE_LIST_CHANGE = "ON_UNION_INVITE_LIST_CHANGE"; ///< The player.
    static constexpr Event<> ON_UNION_EXPERIENCE_CHANGE = "ON_UNION_EXPERIENCE_CHANGE";
    static constexpr Event<> ON_UNION_CASH_CHANGE = "ON_UNION_CASH_CHANGE";
    static constexpr Event<> ON_UNION_SCORE_CHANGE = "ON_UNION_SCORE_CHANGE";
    /// Busiest first.
    static constexpr Event<List<Ptr<UnionActivityItem>>> ON_SEARCH_ALL_UNION_IDS = "ON_SEARCH_ALL_UNION_IDS";
    static constexpr ReplyEvent<List<Ptr<UnionSimpleInfo>>> ON_GET_UNION_SIMPLE_INFO = "ON_GET_UNION_SIMPLE_INFO";
    static constexpr Event<int> ON_GET_UNION_SIMPLE_INFO_FAIL = "ON_GET_UNION_SIMPLE_INFO_FAIL";
    /// The find view's sorted list.
    static constexpr ReplyEvent<List<Ptr<UnionSimpleInfo>>> ON_C_A_J_U_V_UNIONSIMPLEINFO_LIST_CHANGE =
        "ON_C_A_J_U_V_UNIONSIMPLEINFO_LIST_CHANGE";
    static constexpr ReplyEvent<List<Ptr<UserSimpleInfo>>> ON_GET_USER_SIMPLE_INFO = "ON_GET_USER_SIMPLE_INFO";
    /// The result code, with the transaction of the request refused.
    static constexpr ReplyEvent<int> ON_GET_USER_SIMPLE_INFO_FAIL = "ON_GET_USER_SIMPLE_INFO_FAIL";
    static constexpr Event<Ptr<MapCityNode>> ON_GET_UNION_POS = "ON_GET_UNION_POS"; ///< The station's id and position.
    static constexpr Event<List<int>> ON_SEARCH_USER_IDS = "ON_SEARCH_USER_IDS";
    static constexpr Event<List<int>> ON_SEARCH_UNION_IDS = "ON_SEARCH_UNION_IDS";
    static constexpr Event<Ptr<CmdRspCheckName>> ON_CHECK_UNION_NAME_RESPONSE = "ON_CHECK_UNION_NAME_RESPONSE";
    static constexpr Event<Ptr<CmdRspCheckName>> ON_CHECK_UNION_NICK_RESPONSE = "ON_CHECK_UNION_NICK_RESPONSE";
    static constexpr Event<Ptr<CmdRspCheckName>> ON_CHECK_USER_NAME_RESPONSE = "ON_CHECK_USER_NAME_RESPONSE";
    static constexpr Event<List<Ptr<UnionComplexInfo>>> ON_GET_UNION_COMPLEX_INFO = "ON_GET_UNION_COMPLEX_INFO";
    static constexpr Event<> ON_UNION_WAR_INFO_CHANGE = "ON_UNION_WAR_INFO_CHANGE";
    static constexpr Event<> ON_UNION_BUILD_UPDATE = "ON_UNION_BUILD_UPDATE";
    static constexpr Event<> ON_UNION_BUILD_COMPLETE = "ON_UNION_BUILD_COMPLETE";
    static constexpr Event<> ON_UNION_BASE_LEVEL_UPDATE = "ON_UNION_BASE_LEVEL_UPDATE";
    static constexpr Event<> ONEVENT_BUILDING_CHANGE = "ONEVENT_BUILDING_CHANGE";

    enum NameKind { UnionName = 1, UnionNick = 2, UserName = 3 };
    /// The list of alliances worth joining, by activity.
    static constexpr int kActivityRank = 50;
    static constexpr int kPageSize = 20;
    /// How long after leaving an alliance the player may not go back to it.
    static constexpr int64_t kLeaveCooldown = 86'400;
    /// From this many joins on, joining is refused.
    static constexpr int kJoinLimit = 5;
    static constexpr uint64_t kJoinableWeight = 10'000'000'000ULL;
    static constexpr uint64_t kOwnLanguageWeight = 5'000'000'000ULL;

    // The alliance's totals; 0 without an alliance. Setting one raises its event.

    uint64_t UnionExperience() const;
    void SetUnionExperience(uint64_t value);
    uint64_t UnionCash() const;
    void SetUnionCash(uint64_t value);
    uint64_t UnionScore() const;
    void SetUnionScore(uint64_t value);

    // Members and their summaries.

    bool IsUnionMember(int uid) const;
    Ptr<DBUnionUser> GetUnionMemberByID(int uid) const;
    /// The stored summary; without one, none, or a stand-in named "???" that is not kept.
    Ptr<UserSimpleInfo> GetUserSimpleInfoByID(int userID, bool returnFakeWhenNull = true) const;
    void UpdateOwnPowerInUserSimpleInfo(uint64_t power);
    /// Keeps the summaries of members; the rest are ignored.
    void UpdateMyUnionUserInfo(const List<Ptr<UserSimpleInfo>>& list);
    /// Asks for the summaries of every member, forgetting those stored. 0 without an alliance.
    uint32_t ReqMyUnionUserSimpleInfo();
    /// Summaries of any players; the answer keeps only members' and passes all of them on.
    uint32_t reqUserSimpleInfo(const List<int>& idArr);

    // Applications and invitations, both ways. Each adds once or removes, then raises its event.

    void UpdateSentOfUser(int nUnionID, bool isRemove);
    void UpdateUsreApplyOfUnion(int userID, bool isRemove);
    void UpdateInviteOfUser(int nUnionID, bool isRemove);
    void UpdateSentInviteOfUnion(int userID, bool isRemove);

    // Requests.

    uint32_t ReqCreateUnion(const std::string& name, const std::string& nick, int lang, const Ptr<UnionIconInfo>& pic);
    /// Refused here, with an alert, after too many joins or within a day of leaving that alliance: then 0.
    uint32_t ReqJoinUnion(int nUnionID);
    uint32_t reqInviteUser(int userID);
    uint32_t ReqRefuseInviteFromUnion(int nUnionID);
    uint32_t reqRefuseUser(int userID);
    uint32_t ReqAgreeInviteFromUnion(int nUnionID);
    uint32_t reqAcceptUser(int userID);
    uint32_t ReqChangeUnionName(const std::string& strNick, const std::string& strName);
    uint32_t reqRevokeJoin(int nUnionID);
    uint32_t ReqUnionPosByID(int uid);
    uint32_t reqRevokeInvite(int userID);

    /// Whether the player left that alliance less than a day ago.
    bool IsUnionLimit(int unionID) const;
    /// The cooldown text for a leave at that time, or empty once it is over.
    std::optional<std::string> GetTimeStr(uint32_t leaveTime) const;

    // Finding alliances, and names.

    uint32_t ReqGetUnionList();
    uint32_t ReqGetUnionSimpleInfo(const List<int>& pUnionIDList);
    uint32_t ReqUnionComplexInfo(const List<int>& pUnionIDList);
    uint32_t ReqSearchUnion(const std::string& key);
    uint32_t reqSearchUser(const std::string& keyword);
    /// Asks whether a name of that kind is free.
    uint32_t reqCheckWordEnable(const std::string& strName, int nKind);
    /// Whether the server's last answer for exactly this name said it is free.
    bool getIsNameEnable(const std::string& strName, int nKind) const;
    void resetNameDic();
    bool ThisUnionIsFull(const UnionSimpleInfo& usi) const;
    /// Below 0 when the first belongs before the second: joinable first, then the player's language, then by score.
    int SortUnionSimpleInfo(const Ptr<UnionSimpleInfo>& usInfo1, const Ptr<UnionSimpleInfo>& usInfo2) const;
    /// The page after the first BIndex rows of the find view's list.
    List<Ptr<UnionSimpleInfo>> GetCAJUVDataListByBeginIndex(int BIndex) const;
    List<Ptr<UnionSimpleInfo>> CreateAndJoinUnionViewUnionSimpleInfoList;
    int CurrentLangID = 0;

    // Wars and alliance buildings.

    uint32_t ReqGetUnionFightList(int nUnionID);
    uint32_t AddUnionFight(int nUnionID);
    /// The live war with that alliance, if any.
    Ptr<FightInfo> GetFightInfoByUnionID(int nUnionID) const;
    /// The game's own alliances always; a player's alliance only while at war with it.
    bool IsEnemyUnion(int nUnionID) const;
    void UpdateUnionFightInfo(const Ptr<FightInfo>& pFightInfo, bool bDispatchEvent);
    void UpdateUnionFightInfo(const List<Ptr<FightInfo>>& pFightInfoList, bool bDispatchEvent);
    /// At most one sound: a war that has begun, or one newly declared.
    void UpdataUnionWarVoice(const List<Ptr<FightInfo>>& Oldfight_list, const List<Ptr<FightInfo>>& Newfight_list);
    void UpdateExBuildingInfo(const List<Ptr<ExBuildingInfo>>& pExBuildingInfoList, bool bCheckNewBuilding);
    void UpdateEventBuilding(const List<Ptr<ExBuildingInfo>>& build_list);
    /// Whether the alliance holds territory while the player's own galaxy is in someone else's.
    bool haveUnionZoneAndNotInIt() const;

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

protected:
    /// Also starts the war timer.
    void OnInitialize() override;

private:
    void OnCreated(const CmdRspCreateUnion& reply);
    void OnMemberChanged(const CmdRspUnionMemberChange& notice);
    void OnLeft(const Ptr<CsInfo>& pCsInfo);
    void OnSourceChanged(const CmdRspNoticeUnionSourceChange& notice);
    void OnUnionList(const CmdRspGetUnionList& reply);
    void OnRenamed(const Ptr<CsInfo>& pCsInfo);
    void OnUnionSummaries(const Ptr<CmdRspGetUnionSimpleInfo>& reply);
    void OnUserSummaries(const Ptr<CsInfo>& pCsInfo);
    void OnScoreChanged(const Ptr<CsInfo>& pCsInfo);
    void OnJoinLimit(const CmdRspJoinLimit& reply);
    void OnFightList(const Ptr<CsInfo>& pCsInfo);
    void OnCityStatus(const Ptr<CsInfo>& pCsInfo);
    void OnNameChecked(const Ptr<CmdRspCheckName>& reply);

    /// The alliance record, or an error when there is none.
    const Ptr<DBUnionData>& Union() const;
    Ptr<DBUnionUserData> UnionUser() const;
    uint64_t SortKey(const UnionSimpleInfo& info) const;

    std::map<int, Ptr<UserSimpleInfo>> _userDic;
    std::map<std::string, bool> _allianceNameDic;
    std::map<std::string, bool> _allianceNickDic;
    std::map<std::string, bool> _userNameDic;
};

} // namespace zen
