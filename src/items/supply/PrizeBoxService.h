#pragma once

#include "core/TService.h"

namespace zen {

struct DBReward;

/// The supply box, a free reward that refills with time. It is initialised as soon as it exists.
class PrizeBoxService : public TService<PrizeBoxService> {
public:
    static constexpr Event<Ptr<DBReward>> PRIZE_BOX = "PRIZE_BOX"; ///< the new record

    static constexpr int kBoxesPerDay = 30;

    PrizeBoxService() { Initialize(); }

    /// Empty when nobody is logged in or the server has sent none.
    static Ptr<DBReward> Record();
    /// When the next box is ready, in server time.
    static int64_t ReadyTime(const DBReward& record) { return int64_t{record.last_get_time} + record.cost_time; }
    /// Whether no further box can come today.
    bool haveGetAllToday() const;

    /// Asks for the record of the new day.
    uint32_t reqPrizeOverDay() { return Send(CmdID::ReqGetAwardInfo); }
    /// Opens the box.
    uint32_t reqPrizeBox() { return Send(CmdID::ReqGetAward); }

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

private:
    void OnRecord(const CmdRspGetAwardInfo& reply);
    void OnOpened(const CmdRspGetAward& reply);
};

} // namespace zen
