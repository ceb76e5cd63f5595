#pragma once

#include "core/TService.h"

namespace zen {

/// The gift box: rewards that the server has posted and that wait to be received.
class SystemAwardService : public TService<SystemAwardService> {
public:
    static constexpr Event<> RSP_GET_NEW_SYSTEM_AWARD = "RSP_GET_NEW_SYSTEM_AWARD"; ///< Gifts have come.
    static constexpr Event<> RSP_Gift = "RSP_Gift";                                 ///< Gifts were received.
    static constexpr Event<> CHECK_OUT_SHOW = "CHECK_OUT_SHOW"; ///< The window has found the box empty.

    static constexpr int kAllGifts = 0;

    /// The box itself, in the login state.
    static List<Ptr<GiftInfo>>& Gifts();

    uint32_t ReqReceiveGift(int AwardInst);
    void CheckOutSystemAwardShow() { DispatchEvent(CHECK_OUT_SHOW); }

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

private:
    void OnReceived(const CmdRspGift& reply);
    void OnGiftsAdded(const CmdNoticeGiftAdd& notice);
};

} // namespace zen
