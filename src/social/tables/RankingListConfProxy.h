#pragma once

#include "core/TConfProxy.h"

namespace zen {

/// A ranking of the ranking window, or of an event.
struct RankingListVO : TDataVO {
    static constexpr int kPlayers = 0;
    static constexpr int kAlliances = 1;
    /// Another list whose entries are alliances.
    static constexpr int kAllianceEntries = 4;

    int Type = 0;
    std::string Name;
    bool IsPercent = false;
    bool IsTime = false;

    bool IsUnionRank() const { return Type == kAlliances; }
};

class RankingListConfProxy : public TConfProxy<RankingListConfProxy, RankingListVO> {
public:
    RankingListConfProxy()
        : TConfProxy({"conf_ranklist_c", "Conf_RankList_Tab", "Conf_RankList", ConfBundle::kPerServer}) {}

    /// In table order.
    List<Ptr<RankingListVO>> GetRankingListVOListByType(int type);
    List<int> GetRankingListIDListByType(int type);

private:
    Ptr<RankingListVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
