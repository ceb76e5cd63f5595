/*
 * Buys, uses and gives out items, and keeps the box of gifts waiting to be claimed. Requests reach
 * the handlers registered in `AddItems`; purchases by item id go through `Buy`, and uses go
 * through `Consume`, which takes the items out of the bag before their effect is applied. What an
 * item does is read from its row in "items_c": `Unpack` applies some effects at once and returns
 * others as awards, which the caller must pass to `Player::Grant`. Replies are filled last,
 * because they report the balances after payment and rewards.
 */
#include "sandbox/features/Items.h"

#include "base/Date.h"
#include "sandbox/Features.h"
#include "sandbox/features/Cards.h"
#include "sandbox/features/Heroes.h"
#include "sandbox/features/Jobs.h"

namespace zen::sandbox {
namespace {

/// The item functions that no parameter names.
enum ItemFunction { kChest = 13, kCash = 15, kCard = 16, kBundle = 17, kTradeTokens = 18, kRecruitmentDraw = 29 };
enum BatchKind { kOnPlayer = 1, kOnHero = 2, kOnJob = 3 };

constexpr int kResourceKinds = 5;
// Upper bound on the count of one purchase or use, which also keeps the products of price and
// count small enough for 64 bits.
constexpr int kMostAtOnce = 9999;
constexpr float kPlatinumShare = 0.8f;

const Row& ItemRow(int itemId) { return Table::Named("items_c").At(itemId); }

// Multiplies the row's count into a single award: a row with count 3 and `times` 4 gives one award
// of 12.
Ptr<AwardInfo> AwardOfDrop(const Row& drop, int times) {
    return MakeAward(static_cast<AwardType>(drop["di_droptype"].Int()), drop["di_dropid"].Int(),
                     drop["di_dropcount"].Int() * times);
}

// The count is checked before it is multiplied, so the price cannot turn negative. The price is
// widened first because int would overflow: 300,000 times 9,999 is 2,999,700,000. Payment comes
// before the item is added.
Ptr<DBItemInfo> Buy(const Player& player, int itemId, int count) {
    Require(count > 0 && count <= kMostAtOnce);
    player.Pay({.cash = int64_t{PriceOfItem(player, itemId)} * count});
    player.Did("buy-item", itemId, count);
    return player.AddItem(itemId, count);
}

// With `buyFirst` the whole count is bought, not just the shortfall: a player who holds 3 and uses
// 5 pays for 5 and still holds 3. `Buy` also refuses items that the shop does not sell.
Ptr<DBItemInfo> Consume(const Player& player, int itemId, int count, bool buyFirst) {
    Require(count <= kMostAtOnce);
    if (buyFirst) Buy(player, itemId, count);
    const Ptr<DBItemInfo> left = player.TakeItem(itemId, count);
    player.Did("use-item", itemId, count);
    return left;
}

// The effect of one item times the count, multiplied in 64 bits and refused when it does not fit
// an int. With `item_param1` at 500,000, a count of 100 gives 50,000,000, while 9,999 would give
// 4,999,500,000 and is refused.
int AmountOf(const Row& item, int count) {
    const int64_t amount = item["item_param1"].Long() * count;
    Require(amount <= std::numeric_limits<int>::max());
    return static_cast<int>(amount);
}

/// Does what the items do, and gives the rewards that are still to be granted.
Awards Unpack(const Player& player, const Row& item, int count) {
    const int amount = AmountOf(item, count);
    // The numbers of these functions come from parameters, not from `ItemFunction`, so they cannot
    // be cases of the switch and are compared first.
    for (int resource = 1; resource <= kResourceKinds; ++resource) {
        if (ItemDoes(item.Id(), fmt::format("func_add_res{}", resource))) {
            return {MakeAward(AwardType::AWARD_RES, resource, amount)};
        }
    }
    if (ItemDoes(item.Id(), "detected_item_func")) {
        player.Data().explore_info->explore_time += amount;
        return {};
    }
    Awards awards;
    switch (item["item_func"].Int()) {
    // Here the amount is a number of draws: `item_param1` 2 and a count of 3 make 6 draws.
    case kChest: player.Did("open-chest", item.Id(), count); return DrawFrom(player, item.Id(), amount);
    case kCash: return {MakeAward(AwardType::AWARD_CASH, 0, amount)};
    // The amount counts days. It may be close to the int limit, so the conversion to seconds is
    // done in 64 bits.
    case kCard: ExtendCard(player, item["item_funcparam"].Int(), int64_t{amount} * kSecondsPerDay); return {};
    case kTradeTokens: player.Gain({.blackCoin = amount}); return {};
    case kRecruitmentDraw: DrawCandidatesForItem(player); return {};
    case kBundle:
        // A bundle gives every one of its rows, without weights or chance, and scales each by the
        // item count rather than by `amount`.
        for (const Row* drop : Table::Named("dropitem_c").Where({{"di_type", item.Id()}})) {
            awards.Add(AwardOfDrop(*drop, count));
        }
        return awards;
    default: Refuse(Result::NotAllowed);
    }
}

// A template because the single and the batch request are different types that share these field
// names.
template <class Request, class Reply>
void TakeItems(const Request& req, Reply& rsp, const Player& player) {
    rsp.item_info = Consume(player, req.item_id, req.use_num, req.buy_flag == 1);
    rsp.buy_flag = req.buy_flag;
    rsp.use_num = req.use_num;
}

template <class Request, class Reply>
void UseOnPlayer(const Request& req, Reply& rsp, Player& player) {
    const Row& item = ItemRow(req.item_id);
    TakeItems(req, rsp, player);
    rsp.award_list = player.Grant(Unpack(player, item, req.use_num));
    if (item["item_func"].Int() == kCard) rsp.card_list = player.Data().db_card_info;
    rsp.source_change_info = player.Resources();
    // Must follow `Grant`: it starts from the balance that already holds the rewards and subtracts
    // the cash among them.
    rsp.cash = CashBefore(player, rsp.award_list);
}

void UseOnJob(const CmdReqBatchOperation& req, CmdRspBatchOperation& rsp, Player& player) {
    const Ptr<ProgressInfo> job = player.Job(req.progress_inst_id);
    // Worked out before the items are taken, so an item that does not fit the job is refused
    // first. Four items of 300 seconds save 1,200.
    const int64_t seconds = SecondsSavedBy(req.item_id, *job) * req.use_num;
    TakeItems(req, rsp, player);
    player.Did("speed-up", static_cast<int>(job->type), seconds);
    ApplySaving(player, job, seconds);
    rsp.progress_info = job;
    player.FillTotals(rsp);
}

void UseBatch(const CmdReqBatchOperation& req, CmdRspBatchOperation& rsp, Player& player) {
    rsp.item_id = req.item_id;
    rsp.svr_time = player.Now();
    switch (req.batch_id) {
    case kOnPlayer: return UseOnPlayer(req, rsp, player);
    case kOnHero: {
        // Computed before the items are taken, so that an amount too large for an int is refused
        // first.
        const int experience = AmountOf(ItemRow(req.item_id), req.use_num);
        TakeItems(req, rsp, player);
        rsp.hero_info = GiveHeroExperience(player, req.hero_inst_id, experience);
        return player.FillTotals(rsp);
    }
    case kOnJob: return UseOnJob(req, rsp, player);
    default: Refuse(Result::BadRequest);
    }
}

void BuyItem(const CmdReqBuyItem& req, CmdRspBuyItem& rsp, Player& player) {
    rsp.item_info = Buy(player, req.item_id, req.item_num);
    player.FillTotals(rsp);
}

void BuyChest(const CmdReqBuyBox& req, CmdRspBuyBox& rsp, Player& player) {
    const Row& offer = Table::Named("boxshop_c").At(req.id);
    const std::vector<int> levels = offer["bs_lv"].Ints();
    Require(req.num > 0 && req.num <= kMostAtOnce);
    // An empty list opens the offer to every level; otherwise the player's exact level must be
    // listed, so levels 5 and 6 shut out a player at 7.
    Require(levels.empty() || std::ranges::count(levels, player.Base().level) > 0, Result::Quiet);

    List<Ptr<BoxInfo>>& records = player.Data().box_info->box_list;
    // Expired records go first, so that the lookup below starts a fresh count for a new period. A
    // `clear_time` of 0 never expires. A period of 3,600 begun at 1,000 ends at 4,600; the record
    // still counts at 4,600 and is dropped from 4,601.
    records.RemoveAll([&](const Ptr<BoxInfo>& box) { return box->clear_time != 0 && player.Now() > box->clear_time; });
    Ptr<BoxInfo> bought = records.FindBy(&BoxInfo::id, req.id);
    if (!bought) {
        const uint32_t period = offer["bs_refreshtime"].Int();
        bought = records.Add(Share(BoxInfo{.id = req.id, .clear_time = period == 0 ? 0 : player.Now() + period}));
    }
    bought->num += req.num;
    const int limit = offer["bs_count"].Int();
    const int64_t price = offer["bs_price"].Long() * req.num;
    // `num` already includes this purchase: with a limit of 10 and 8 bought before, 3 more make 11
    // and are refused. A limit of 0 means no limit.
    Require((limit == 0 || bought->num <= limit) && price <= player.Cash(), Result::Quiet);

    player.Pay({.cash = price});
    rsp.box_list = player.Data().box_info;
    rsp.item_info = player.AddItem(offer["bs_itemid"].Int(), req.num);
    player.FillTotals(rsp);
}

// A `gift_inst` of 0 claims the whole box, any other value just the gift with that instance.
// Claiming nothing, from an empty box or with an unknown instance, ends in `NotFound`.
void ReceiveGifts(const CmdReqGift& req, CmdRspGift& rsp, Player& player) {
    List<Ptr<GiftInfo>>& box = player.Data().gift->gift_list;
    for (const Ptr<GiftInfo>& gift : box) {
        if (req.gift_inst != 0 && gift->inst != req.gift_inst) continue;
        rsp.gift_inst_list.Add(gift->inst);
        rsp.award_list.AddRange(player.Grant(gift->award_list));
        box.Remove(gift);
    }
    Require(!rsp.gift_inst_list.Empty(), Result::NotFound);
    player.FillTotals(rsp);
}

// Replaces whatever `inst` the caller set with a new id, the one by which `ReceiveGifts` later
// finds the gift.
Ptr<GiftInfo> AddGift(const Player& player, GiftInfo gift) {
    gift.inst = player.NextId("gift");
    return player.Data().gift->gift_list.Add(Share(std::move(gift)));
}

void PackBag(Player& player) {
    for (const Row& item : Table::Named("items_c").Rows()) player.AddItem(item.Id(), item["item_start"].Int());
    // The three cells are parallel lists, so the second award has type 2, id 19 and count 3.
    // `AddGift` is used instead of `PostGift`, so no notice is pushed.
    AddGift(player, {
                        .award_list = MakeAwards(Cell("6|2|2"), Cell("0|19|2101"), Cell("100|3|1")),
                        .title = "gift_welcome_title",
                        .word = "gift_welcome_body",
                        .gift_param = {Share(GiftParam{"100"}), Share(GiftParam{"com@Cash"})},
                    });
}

/// Brings the bag to that many of every item.
void SetAllCounts(const Player& player, int count) {
    Awards changes;
    for (const Row& item : Table::Named("items_c").Rows()) {
        // The difference is signed: for a target of 25, holding 30 gives -5 and holding 10 gives
        // 15. Items already at the target are left out.
        const int missing = count - player.ItemCount(item.Id());
        if (missing != 0) changes.Add(MakeAward(AwardType::AWARD_ITEM, item.Id(), missing));
    }
    player.Push(CmdNoticeChangeAward{.award_info = player.Grant(changes)});
}

/// gift [TYPES IDS COUNTS]
void SeedGift(Player& player, const SeedArgs& args) {
    const Awards awards = args.Count() == 0 ? DrawFrom(player, 2102, 2) : MakeAwards(args[0], args[1], args[2]);
    PostGift(player, "gift_supplies_title", "gift_supplies_body", awards);
}

} // namespace

// The card holder's price is cut to a whole number, not rounded: 99 becomes 79.2 and then 79.
int PriceOfItem(const Player& player, int itemId) {
    const Row& item = ItemRow(itemId);
    Require(item["item_isgoods"].Int() == 1, Result::NotAllowed);
    const int price = item["item_price"].Int();
    return HasCard(player, kPlatinumCard) ? static_cast<int>(static_cast<float>(price) * kPlatinumShare) : price;
}

Ptr<DBItemInfo> SpendItem(const Player& player, int itemId) {
    // Must be read before `Consume`, since using up the last item held also leaves a count of
    // zero.
    const bool isLacking = player.ItemCount(itemId) == 0;
    const Ptr<DBItemInfo> left = Consume(player, itemId, 1, isLacking);
    if (isLacking) player.Push(CmdNoticeCashChange{.cash = player.Cash()});
    return left;
}

bool ItemDoes(int itemId, std::string_view function) {
    return ItemRow(itemId)["item_func"].Int() == Table::Param(function).Int();
}

// Each row enters `lots` as many times as its weight, so with weights 1 and 3 the second row fills
// three of four places. A weight of 0 is never drawn. Lots are not used up, so a row can come up
// repeatedly.
Awards DrawFrom(const Player& player, int itemId, int draws) {
    std::vector<const Row*> lots;
    for (const Row* drop : Table::Named("dropitem_c").Where({{"di_type", itemId}})) {
        lots.insert(lots.end(), (*drop)["di_weight"].Int(), drop);
    }
    // Refuses an item without rows or with zero weights throughout, which would leave nothing to
    // index below.
    Require(!lots.empty(), Result::NotFound);
    Awards awards;
    for (int i = 0; i < draws; ++i) awards.Add(AwardOfDrop(*lots[player.GetWorld().Roll(std::ssize(lots))], 1));
    return awards;
}

// The gift is stored before the notice is built, so the client receives the instance id it needs
// to claim it.
void PostGift(const Player& player, std::string title, std::string body, Awards awards,
              const List<std::string>& params) {
    const Ptr<GiftInfo> gift =
        AddGift(player, {
                            .award_list = std::move(awards),
                            .title = std::move(title),
                            .word = std::move(body),
                            .gift_param = params.Map([](const std::string& param) { return Share(GiftParam{param}); }),
                        });
    player.Push(CmdNoticeGiftAdd{.gift_add_list = {gift}});
}

// If 50 cash was granted and the balance is now 150, the result is 100. Awards of other types do
// not count.
int CashBefore(const Player& player, const Awards& granted) {
    int cash = player.Cash();
    for (const Ptr<AwardInfo>& award : granted) {
        if (award->type == AwardType::AWARD_CASH) cash -= award->param;
    }
    return cash;
}

void AddItems(Rulebook& rules) {
    rules.On(BuyItem);
    // The batch form of `UseOnPlayer` is not registered here; `UseBatch` calls it.
    rules.On(UseOnPlayer<CmdReqUseItem, CmdRspUseItem>);
    rules.On(UseBatch);
    rules.On(BuyChest);
    rules.On(ReceiveGifts);
    rules.OnNewPlayer(PackBag);
    rules.Seed("empty-bag", [](Player& player) { SetAllCounts(player, 0); });
    rules.Seed("full-bag", [](Player& player) { SetAllCounts(player, 25); });
    rules.Seed("gift", SeedGift);
}

} // namespace zen::sandbox
