/*
 * Picks the packs that the shop may show this player now. ReadShopper takes one snapshot of the
 * login data, and OnSale holds each pack against it: level, server group and earlier purchases
 * first, then the event condition, the chain and the sale window, all of which must pass. The
 * survivors are returned with the highest Sort first. The player must be logged in before the list
 * is asked for.
 */
#include "base/Log.h"
#include "events/model/PvPService.h"
#include "login/LoginService.h"
#include "missions/model/BackFlowService.h"
#include "platform/firebase/FirebaseManager.h"
#include "starcloud/tables/ServerConfProxy.h"
#include "store/tables/ProductConfProxy.h"

namespace zen {
namespace {

enum Condition {
    kNone = 0,
    kPvPEvent = 1,
    kWorldEvent = 2,
    kAllianceBuffEvent = 3,
    kFightEventValue = 4,
    kRankEvent = 5,
    kNeverPaid = 6,
    kFightEventStatus = 8,
    kReturning = 9,
};
constexpr int kAnyFightStatus = 6;
constexpr int kPaidBefore = 1;
constexpr int kNeverPaidBefore = 2;

/// What the rules read of the player, once per filtering.
struct Shopper {
    int level = 0;
    int64_t now = 0;
    int64_t windowTime = 0;
    int64_t registered = 0;
    int payments = 0;
    int paidPoints = 0;
    List<int> bought;
};

Shopper ReadShopper() {
    const auto login = LoginService::GetInstance();
    const Ptr<DBBaseInfo>& base = login->BaseInfo();
    Shopper shopper;
    shopper.level = base->level;
    shopper.now = login->ServerTimeInt64();
    const auto offset = ServerModifyConfProxy::GetInstance()->FindDataVO(login->BaseK());
    // Only the sale window uses this shifted clock; the age test for kNeverPaid reads the plain
    // server time.
    shopper.windowTime = shopper.now + (offset ? offset->ServerTime : 0);
    shopper.registered = base->regist_time;
    shopper.payments = base->pay_count;
    if (const Ptr<DBPay>& pay = login->Home()->pay) {
        shopper.bought = pay->product_id;
        shopper.paidPoints = pay->normal_points;
    }
    return shopper;
}

// An id of 0 accepts whichever fight the player has.
bool InSelfFightEvent(const PvPService& events, int id) {
    const auto fight = events.GetSelfFightEventInfo();
    return fight && (id == 0 || fight->id == id);
}

// An event pack stays hidden while the event service does not exist, and so does a pack whose
// condition type is not listed here. For the event types a first parameter of 0 means any event of
// that kind.
bool MeetsCondition(const ProductVO& pack, const Shopper& shopper) {
    const int p1 = pack.ConditionParam1;
    const int p2 = pack.ConditionParam2;
    const auto events = PvPService::Existing();
    switch (pack.ConditionType) {
    case kNone: return true;
    case kPvPEvent: return events && events->isPvPOpen() && (p1 == 0 || events->KeLaKenID() == p1);
    case kWorldEvent: return events && events->IsWorldEventOpen() && (p1 == 0 || events->WorldEInfo()->main_id == p1);
    case kAllianceBuffEvent: return events && events->IsEventBuffOpen();
    case kFightEventValue: return events && InSelfFightEvent(*events, p1) && events->FightEventStatus() == p2;
    case kRankEvent: return events && events->IsRankEventOpen() && (p1 == 0 || events->RankEventInfo()->id == p1);
    // The first parameter is an age that the account must exceed: registered at 1000 with a
    // parameter of 600, the pack shows from 1601 on, as long as nothing was paid.
    case kNeverPaid: return shopper.payments <= 0 && shopper.now - shopper.registered > p1;
    case kFightEventStatus:
        return events && InSelfFightEvent(*events, p1) &&
               (p2 == kAnyFightStatus || events->GetSelfFightEventInfo()->status == p2);
    case kReturning: {
        const auto returns = BackFlowService::Existing();
        // A mission day below 1 means that the player does not count as returning.
        if (!returns || returns->LargeBackFlow()->mission_day < 1) return false;
        if (p1 == kPaidBefore) return shopper.paidPoints != 0;
        if (p1 == kNeverPaidBefore) return shopper.paidPoints <= 0;
        return true;
    }
    default: return false;
    }
}

// A pack in a chain waits for the one before it. In the chain 11, 12, 13, pack 11 passes at once
// and 12 only after 11 was bought; a pack that its chain does not list is hidden. Without a rule
// or the remote configuration there is no chain to keep, and the pack passes.
bool InChain(const ProductVO& pack, const Shopper& shopper) {
    if (pack.ABRule == 0 || !ProductRuleConfigProxy::Existing() || !FirebaseRemoteConfigManager::Available())
        return true;
    const auto rule = ProductRuleConfigProxy::GetInstance()->FindDataVO(pack.ABRule);
    if (!rule) return true;
    const List<int>& chain = rule->GetRule(FirebaseRemoteConfigManager::GetABRuleIndex());
    const int at = chain.IndexOf(pack.ID);
    if (at < 0) return false;
    return at == 0 || shopper.bought.Contains(chain[at - 1]);
}

bool InSaleWindow(const ProductVO& pack, const Shopper& shopper) {
    if (pack.BeginTime == 0 && pack.EndTime == 0 && pack.RegistTime == 0) return true;
    // A registration limit replaces EndTime: registered at 1000 with a limit of 500, the sale ends
    // at 1500 whatever EndTime says. Both bounds are exclusive, and an end of 0 leaves the sale
    // open.
    const int64_t end = pack.RegistTime != 0 ? shopper.registered + pack.RegistTime : pack.EndTime;
    return shopper.windowTime > pack.BeginTime && (end == 0 || shopper.windowTime < end);
}

bool OnSale(const ProductVO& pack, const Shopper& shopper, int serverGroup, bool hasServerRow) {
    if (!pack.ShowLevel.Empty() && !pack.ShowLevel.Contains(shopper.level)) return false;
    // An empty group list admits all servers, and a server without a row of its own skips the
    // test.
    if (!pack.ServerGroup.Empty() && hasServerRow && !pack.ServerGroup.Contains(serverGroup)) return false;
    if (pack.BuyCount != 0 && shopper.bought.Contains(pack.ID)) return false;
    if (pack.ShowRelyon != 0 && !shopper.bought.Contains(pack.ShowRelyon)) return false;
    return MeetsCondition(pack, shopper) && InChain(pack, shopper) && InSaleWindow(pack, shopper);
}

} // namespace

List<Ptr<ProductVO>> ProductConfProxy::GetAvailableDataVOList() {
    const Shopper shopper = ReadShopper();
    const auto server = ServerConfProxy::GetInstance()->FindDataVO(LoginService::GetInstance()->BaseK());
    List<Ptr<ProductVO>> packs = GetDataVOList().Where(
        [&](const Ptr<ProductVO>& pack) { return OnSale(*pack, shopper, server ? server->Group : 0, bool(server)); });
    packs.Sort([](const Ptr<ProductVO>& a, const Ptr<ProductVO>& b) { return a->Sort > b->Sort; });
    return packs;
}

} // namespace zen
