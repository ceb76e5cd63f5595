#pragma once

#include "core/TService.h"

namespace zen {

struct AwardInfo;

/// Applies and announces the rewards that the server sends unasked.
class NoticeAwardInfoService : public TService<NoticeAwardInfoService> {
public:
    static constexpr Event<List<Ptr<AwardInfo>>> GET_AWARDINFO = "GET_AWARDINFO";

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

private:
    void OnAwards(const CmdNoticeChangeAward& notice);
};

} // namespace zen
