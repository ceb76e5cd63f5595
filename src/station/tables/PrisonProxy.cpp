/*
 * Finds the ransom of a captured hero by level, then by rank. A row holds five amounts and five
 * resource types, and the rank picks the pair that belongs together. Rank 3 gives ransom_resource3
 * as the type and ransom_rank3 as the amount.
 */
#include "station/tables/PrisonProxy.h"

namespace zen {

RansomVO PrisonProxy::GetTheRansomByLevelAndRank(int nLevel, int nRank) {
    // The level is looked up before the rank is tested, so an unknown level throws even if the
    // rank would give nothing.
    const Ptr<PrisonerMoneyVO> ransom = GetDataVOByID(nLevel);
    switch (nRank) {
    case 1: return {ransom->rank1MoneyType, ransom->rank1Money};
    case 2: return {ransom->rank2MoneyType, ransom->rank2Money};
    case 3: return {ransom->rank3MoneyType, ransom->rank3Money};
    case 4: return {ransom->rank4MoneyType, ransom->rank4Money};
    case 5: return {ransom->rank5MoneyType, ransom->rank5Money};
    default: return {};
    }
}

Ptr<PrisonerMoneyVO> PrisonProxy::OnParserNode(const ConfRow& row) {
    const auto ransom = New<PrisonerMoneyVO>();
    ransom->ID = row.Int("ransom_level");
    ransom->rank1Money = row.Int("ransom_rank1");
    ransom->rank2Money = row.Int("ransom_rank2");
    ransom->rank3Money = row.Int("ransom_rank3");
    ransom->rank4Money = row.Int("ransom_rank4");
    ransom->rank5Money = row.Int("ransom_rank5");
    ransom->rank1MoneyType = row.Int("ransom_resource1");
    ransom->rank2MoneyType = row.Int("ransom_resource2");
    ransom->rank3MoneyType = row.Int("ransom_resource3");
    ransom->rank4MoneyType = row.Int("ransom_resource4");
    ransom->rank5MoneyType = row.Int("ransom_resource5");
    return ransom;
}

} // namespace zen
