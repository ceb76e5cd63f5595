#pragma once

#include "core/TService.h"

namespace zen {

/// The month, lifetime and platinum cards that the player bought: whether each runs, and the daily award of the
/// first two. The cards live in the login reply.
class MonthCardService : public TService<MonthCardService> {
public:
    static constexpr Event<> ON_MONTH_CARD_CHANGE = "ON_MONTH_CARD_CHANGE";
    static constexpr Event<List<Ptr<AwardInfo>>> ON_MONTH_CARD_GIFT = "ON_MONTH_CARD_GIFT";

    enum CardType { kMonthCard = 1, kLifeCard = 2, kPlatinumCard = 3 };
    /// The packs that sell the cards, whose bonuses count while the card runs.
    static constexpr int kMonthCardPack = 21;
    static constexpr int kLifeCardPack = 31;
    static constexpr int kPlatinumCardPack = 41;

    bool isInMonthCard() const;
    bool isInLifeCard() const;
    bool isInPlatinumCard() const;
    bool isInMonthCardAndCanGetAward() const;
    bool isInLifeCardAndCanGetAward() const;

    uint32_t ReqGetCardAward(int type);
    /// Nothing happens without a list.
    void UpdateCardInfo(const Ptr<DBCardInfo>& cards);

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

private:
    void OnAward(const CmdRspGetCardAward& reply);
    void OnBought(const CmdRspGetBuyResult& reply);
};

} // namespace zen
