#pragma once

#include "core/TConfProxy.h"

namespace zen {

/// What it costs to buy a captured hero free.
struct RansomVO {
    /// 1 energy, 2 mineral, 3 crystal, 4 alloy; 0 for none.
    int MoneyType = 0;
    int Money = 0;
};

/// The ransoms for heroes of one level, which is the ID, by rank. The types are as in RansomVO.
class PrisonerMoneyVO : public TDataVO {
public:
    int rank1Money = 0;
    int rank2Money = 0;
    int rank3Money = 0;
    int rank4Money = 0;
    int rank5Money = 0;
    int rank1MoneyType = 0;
    int rank2MoneyType = 0;
    int rank3MoneyType = 0;
    int rank4MoneyType = 0;
    int rank5MoneyType = 0;
};

class PrisonProxy : public TConfProxy<PrisonProxy, PrisonerMoneyVO> {
public:
    PrisonProxy() : TConfProxy({"ransom_c", "Ransom_Tab", "Ransom"}) {}

    /// Nothing, for a rank outside 1 to 5. Throws for an unknown level.
    RansomVO GetTheRansomByLevelAndRank(int nLevel, int nRank);

protected:
    Ptr<PrisonerMoneyVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
