#pragma once

#include "core/TService.h"

namespace zen {

/// Applies and announces the rewards that the server sends unasked.
class NoticeAwardInfoService : public TService<NoticeAwardInfoService> {
public:
    static constexpr EventName GET_AWARDINFO = "GET_AWARDINFO"; ///< List<Ptr<AwardInfo>>.

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

private:
    void OnAwards(const CmdNoticeChangeAward& notice);
};

} // namespace zen
