#pragma once

#include "core/TService.h"

namespace zen {

/// The welcome for a player who comes back: a small gift after a shorter absence, at most once a cool-down, and after
/// a long one five days of return missions with their awards and a free move of the station. The server starts and
/// counts both; this answers who is eligible, sends the claims and applies what comes back.
class BackFlowService : public TService<BackFlowService> {
public:
    static constexpr Event<> ON_BACKFLOWGUID_OVER = "ON_BACKFLOWGUID_OVER";
    static constexpr Event<List<Ptr<AwardInfo>>> ON_GET_BACKFLOWAWARD_SUCCESS = "ON_GET_BACKFLOWAWARD_SUCCESS";
    static constexpr Event<> ON_GET_BACKFLOWAWARD_FAIL = "ON_GET_BACKFLOWAWARD_FAIL";
    static constexpr Event<Ptr<DBMissionValueReward>> ON_BACKFLOWAWARD_LARGE_CHANGE = "ON_BACKFLOWAWARD_LARGE_CHANGE";
    static constexpr Event<int> ON_GET_BACKFLOWAWARD_LARGE_SUCCESS = "ON_GET_BACKFLOWAWARD_LARGE_SUCCESS";
    static constexpr Event<> ON_GET_BACKFLOWAWARD_LARGE_FAIL = "ON_GET_BACKFLOWAWARD_LARGE_FAIL";
    /// The preference that keeps when the large view last came up by itself.
    static constexpr std::string_view kPopUpTimeKey = "BackFlowPopUpTime";

    /// The player's records; new empty ones, not kept, when there are none.
    Ptr<DBUserReflux> SmallBackFlow() const;
    Ptr<DBPlayerReturnMissionInfo> LargeBackFlow() const;

    int64_t LastLoginStamp() const;
    int64_t LastSmallRewardTime() const { return SmallBackFlow()->last_reward_time; }
    int64_t LastLargeRewardTime() const { return LargeBackFlow()->init_mission_day; }

    bool m_CanBackFlow() const;
    bool m_CanBackSmallBackFlow() const;
    bool m_CanBackLargeBackFlow() const;
    bool IsOverSmallDays() const;
    bool IsOverSmallCD() const;
    bool IsOverLargeDays() const;
    bool IsOverLargeCD() const;
    bool IsSmallBackFlow() const;
    /// May note the time as that of a pop-up.
    bool IsLargeBackFlow();
    bool IsAnyBackFlow() { return IsSmallBackFlow() || IsLargeBackFlow(); }
    /// The five days are running.
    bool IsLargeBackFlowConstance() const;
    bool CanPushNotification() const { return m_CanBackSmallBackFlow() && IsOverSmallCD(); }

    bool IsGuidOver() const { return m_IsSmallGuidOver; }
    void SetIsGuidOver(bool value);
    bool IsLargePopup() const { return m_IsLargePopup; }
    void SetIsLargePopup(bool value);

    bool IsGetLargeBackFlowMissionAward(int nMissionID) const;
    /// The record, or a new one at 0 that is not kept.
    Ptr<DBMissionValueReward> GetLargeBackFlowMissionInfo(int nMissionID) const;

    uint32_t ReqGetBackFlowAward();
    uint32_t ReqPlayerReturnReward(int nID);
    uint32_t ReqPlayReturnMove();

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

    int m_SmallBackFlowTime = 0;
    int m_LargeBackFlowTime = 0;
    int m_LargePopupTime = 0;

protected:
    void OnInitialize() override;

private:
    void OnSmallAward(const Ptr<CsInfo>& pCsInfo);
    void OnLargeAward(const Ptr<CsInfo>& pCsInfo);
    void OnLargeProgress(const Ptr<CsInfo>& pCsInfo);
    /// What one account has seen is not the next one's.
    void OnLoggedIn();
    void NotePopUp();

    bool m_IsSmallGuidOver = false;
    bool m_IsLargePopup = false;
    int64_t m_Account = 0;
};

} // namespace zen
