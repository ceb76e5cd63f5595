/*
 * Sells packs in two steps that share the player's pay record. An order puts a PayInfo with a
 * fresh serial in google_pay_info_list; a receipt is then checked against it, the goods are
 * granted and a blank PayInfo takes the order's place. There is room for one open order. Purchase
 * limits are tested when the order is made but counted when the pack is delivered.
 */
#include "base/Strings.h"
#include "sandbox/Features.h"
#include "sandbox/features/Cards.h"

namespace zen::sandbox {
namespace {

/// The game server's verdict on a receipt that it has seen already.
constexpr Result kAlreadyVerified = static_cast<Result>(3);
constexpr int kGiftPack = 2;
constexpr int kFirstCardPack = 3;

DBPay& Pay(const Player& player) {
    DBPay& pay = player.Data().pay.Ensure();
    // Callers read the open order without a null test, so a blank one stands in; its empty serial
    // means that nothing is open.
    if (!pay.google_pay_info_list) pay.google_pay_info_list = New<PayInfo>();
    return pay;
}

/// A gift pack with a purchase limit may be bought so many times in each cycle; the cycle starts with its first buy.
bool IsLimited(const Row& pack) {
    return pack["package_type"].Int() == kGiftPack &&
           (pack["package_timeleft"].Long() != 0 || pack["package_limitcount"].Int() != 0);
}

/// The pack's record of the running cycle, if one runs.
Ptr<LimitPay> CycleOf(const Player& player, DBPay& pay, int packId) {
    // Drops the ended cycles of every pack, not just this one. A cycle whose clear_time equals the
    // present second still runs.
    pay.limit_pay_list.RemoveAll([&](const Ptr<LimitPay>& limit) { return limit->clear_time < player.Now(); });
    return pay.limit_pay_list.FindBy(&LimitPay::product_id, packId);
}

void CountPurchase(const Player& player, DBPay& pay, const Row& pack) {
    if (!IsLimited(pack)) return;
    Ptr<LimitPay> cycle = CycleOf(player, pay, pack.Id());
    if (!cycle) {
        cycle = pay.limit_pay_list.Add(Share(LimitPay{
            .product_id = pack.Id(),
            .clear_time = player.Now() + static_cast<uint32_t>(pack["package_timeleft"].Long()),
        }));
    }
    ++cycle->num;
}

void CreateOrder(const CmdReqCreatTradeSeq& req, CmdRspCreatTradeSeq& rsp, Player& player) {
    const Row& pack = Table::Named("package_c").At(req.product_id);
    DBPay& pay = Pay(player);
    // A nonzero package_count makes the pack a single purchase: delivery adds its id to
    // product_id, and a later order stops here.
    Require(pack["package_count"].Int() == 0 || !pay.product_id.Contains(req.product_id), Result::LimitReached);
    if (IsLimited(pack)) {
        const Ptr<LimitPay> cycle = CycleOf(player, pay, req.product_id);
        const int allowed = pack["package_limitcount"].Int();
        // With 3 allowed, a count of 2 passes and 3 is refused; an allowance of 0 sets no ceiling.
        Require(!cycle || allowed == 0 || cycle->num < allowed, Result::LimitReached);
    }
    // Overwrites an order still open, whose serial no receipt can then match. Player 1001 with
    // order number 7 gets ZT1001-7.
    pay.google_pay_info_list =
        Share(PayInfo{.orderserial = fmt::format("ZT{}-{}", player.Uin(), player.NextId("order")),
                      .product_id = req.product_id,
                      .create_time = player.Now(),
                      .pay_type = req.pay_type});
    rsp.pay_info = pay.google_pay_info_list;
}

/// Delivers the pack of the open order whose serial the receipt carries.
void VerifyReceipt(const CmdReqGetBuyResult& req, CmdRspGetBuyResult& rsp, Player& player) {
    // The desktop store's receipts read "desktop|product|transaction|payload".
    const List<std::string> parts = Split(req.session, '|');
    Require(parts.Count() == 4 && parts[0] == "desktop" && parts[2] == req.guid, Result::BadRequest);
    std::string& verified = player.Saved().Text("verified-receipts");
    // Tested before the order, because delivery blanks the order and a repeated receipt would
    // otherwise be answered with NotFound.
    Require(!Split(verified, ' ').Contains(req.guid), kAlreadyVerified);
    DBPay& pay = Pay(player);
    // The test for an empty serial keeps a blank order from matching a receipt whose last field is
    // empty.
    Require(!pay.google_pay_info_list->orderserial.empty() && pay.google_pay_info_list->orderserial == parts[3],
            Result::NotFound);
    const int packId = pay.google_pay_info_list->product_id;
    const Row& pack = Table::Named("package_c").At(packId);
    const Row& charge = Table::Named("recharge_c").At(pack["package_chargeid"].Int());
    Require(charge["recharge_androidid"].Text() == parts[1], Result::BadRequest);

    verified += (verified.empty() ? "" : " ") + req.guid;
    Awards goods;
    if (const int contents = pack["package_package"].Int(); contents != 0) {
        const Row& inside = Table::Named("packagesub_c").At(contents);
        goods = MakeAwards(inside["ps_itemtype"], inside["ps_itemid"], inside["ps_itemcount"]);
        if (const int cash = inside["ps_gec"].Int(); cash > 0) goods.Add(MakeAward(AwardType::AWARD_CASH, 0, cash));
    }
    rsp.award_list = player.Grant(goods);
    if (const int type = pack["package_type"].Int(); type >= kFirstCardPack) {
        // Pack type 3 gives kMonthCard, type 4 the value after it.
        ExtendCard(player, type - kFirstCardPack + kMonthCard, pack["package_duration"].Long());
        rsp.card_list = player.Data().db_card_info;
    }
    pay.product_id.Add(packId);
    // Counted on delivery, so an order that is never paid uses up nothing of the limit.
    CountPurchase(player, pay, pack);
    pay.normal_points += Table::Named("recharge_c").At(pack["package_chargeid"].Int())["recharge_tier"].Int();
    // Closes the order before the reply takes the pay record, so that the client sees none open.
    pay.google_pay_info_list = New<PayInfo>();
    rsp.pay = Share(pay);
    rsp.guid = req.guid;
    rsp.orderserial = parts[3];
    rsp.product_id = packId;
    player.FillTotals(rsp);
}

} // namespace

void AddStore(Rulebook& rules) {
    rules.On(CreateOrder);
    rules.On(VerifyReceipt);
}

} // namespace zen::sandbox
