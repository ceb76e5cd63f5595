/*
 * Works out a player's bonuses afresh on each request and keeps the records of item buffs that
 * feed them. Bonus hands a Tally to one collector per source (stations with research, timed buffs,
 * cards, modules), and the Tally keeps just the effects that were asked for. Raised and Lowered
 * then apply such a sum to a number. Buffs started by an item, an award or a seed all end in
 * Store, which replaces the old record, and a tick drops those that have ended. Changes to item
 * buffs are followed by fresh resource figures, since output may hang on them.
 */
#include "sandbox/features/Bonuses.h"

#include "sandbox/Features.h"
#include "sandbox/features/Cards.h"

namespace zen::sandbox {
namespace {

// A bonus of 10000 is 100%. Being a float, it keeps Raised and Lowered in single precision, so a
// change of type can shift the last units of large results.
constexpr float kWhole = 10000;
constexpr int kInvasionItem = -2;

/// Adds up the effects that are asked for, out of all that it is shown.
class Tally {
public:
    // Keeps references to both arguments, so a Tally must not outlive the call that owns them.
    Tally(const Effects& effects, const std::optional<About>& about) : m_Effects(effects), m_About(about) {}

    // An effect named twice in the request still adds its value once per source.
    void Add(int effect, int64_t value, int param) {
        if (std::ranges::count(m_Effects, effect) != 0 && Applies(effect, param)) m_Sum += value;
    }

    // Reads one effect from the named columns of a row. The value is multiplied by `times` for
    // stacked buffs: a value of 500 held 3 times adds 1500.
    void Add(const Row& row, std::string_view effect, std::string_view value, std::string_view param, int times = 1) {
        Add(row[effect].Int(), row[value].Long() * times, row[param].Int());
    }

    int64_t Sum() const { return m_Sum; }

private:
    // An effect with param 0 is not narrowed and counts for anything; without an About, narrowed
    // effects count too. Otherwise func_paramtype2 picks the slot of byKind to compare with, so
    // the order of that list is tied to the table. With 2 in that column and a param of 3, the
    // effect counts if `resource` is 3. Slot 0 holds the param itself and so matches whatever the
    // About says.
    bool Applies(int effect, int param) const {
        if (param == 0 || !m_About) return true;
        const List<int> byKind = {param,
                                  m_About->shipType,
                                  m_About->resource,
                                  m_About->monsterType,
                                  m_About->weaponType,
                                  m_About->partType,
                                  m_About->sizeType};
        return param == byKind.GetOr(Table::Named("func_c").At(effect)["func_paramtype2"].Int());
    }

    const Effects& m_Effects;
    const std::optional<About>& m_About;
    int64_t m_Sum = 0;
};

// For these buffs end_time holds an amount, not a moment.
bool IsCounted(int buffId) { return Table::Named("buffset_c").At(buffId)["buff_stype"].Int() == 1; }

// A counted buff runs until its end_time is 0, whatever the clock says; others, and those with
// kInvasionItem, stop at the very second of end_time. Either way an end_time of 0 means ended.
bool IsRunning(const Player& player, const ItemBuff& buff) {
    return buff.item_id != kInvasionItem && IsCounted(buff.buff_id) ? buff.end_time != 0 : player.Now() < buff.end_time;
}

// `onlyInst` narrows the buildings alone; research is added in full whichever building is asked
// about.
void AddStationEffects(Tally& tally, const Player& player, int onlyInst) {
    for (const Ptr<BuildingBaseInfo>& building : player.Data().building_info->building_list) {
        if (building->status <= 1 && (onlyInst == 0 || onlyInst == building->inst)) {
            tally.Add(Table::Named("build_c").At(building->type), "build_buff", "build_param0", "build_param1");
        }
    }
    for (const Ptr<ReaeachClassInfo>& line : player.Data().building_info->reseach_info.Ensure().id_list) {
        tally.Add(Table::Named("tech_c").At(line->id), "tech_func", "tech_param0", "tech_param1");
    }
}

// The sources disagree on an end_time of 0: for an item buff it means ended, for alliance and core
// buffs it means no end.
void AddTimedEffects(Tally& tally, const Player& player) {
    for (const Ptr<ItemBuff>& buff : player.Data().buff_info->item_buff) {
        // The effect is read from the item's row, so a buff held with an item id of 0 or below can
        // run but adds nothing here.
        if (buff->item_id > 0 && IsRunning(player, *buff)) {
            const Row& item = Table::Named("items_c").At(buff->item_id);
            tally.Add(item["item_functofunc"].Int(), item["item_param1"].Int(), 0);
        }
    }
    for (const Ptr<EventBuff>& buff : player.Data().union_user_info->union_buff_list) {
        if (buff->end_time == 0 || player.Now() < buff->end_time) {
            tally.Add(Table::Named("mapbuff").At(buff->buff_id), "mapbuff_func", "mapbuff_param0", "mapbuff_param1",
                      buff->buff_num);
        }
    }
    for (const Ptr<CoreBuff>& buff : player.Data().db_new_build_core->core_buff_list) {
        if (buff->end_time == 0 || player.Now() < buff->end_time)
            tally.Add(buff->func_id, buff->param, buff->func_param);
    }
}

void AddCardEffects(Tally& tally, const Player& player) {
    for (const Ptr<CardInfo>& card : player.Data().db_card_info->card_list) {
        if (!HasCard(player, card->type)) continue;
        const Row& pack = Table::Named("package_c").At(card->type * 10 + 11); // 21, 31 and 41
        // The three columns are parallel lists: entry i of each makes up one effect. at() throws
        // if the values or params are fewer than the effects.
        const std::vector<int> effects = pack["package_bufffunc"].Ints();
        const std::vector<int> values = pack["package_buffparam0"].Ints();
        const std::vector<int> params = pack["package_buffparam1"].Ints();
        for (size_t i = 0; i < effects.size(); ++i) tally.Add(effects[i], values.at(i), params.at(i));
    }
}

void AddModuleEffects(Tally& tally, const Player& player) {
    for (const Ptr<DBCoreModel>& module : player.Data().db_user_core_models->user_core_models) {
        const bool isFitted = module->model_status == 1 || module->model_status == 3;
        if (isFitted)
            tally.Add(Table::Named("buildingrune_c").At(module->model_id), "br_func", "br_param0", "br_param1");
    }
}

// Removing the old record first keeps one record per buff id, which RunningBuff relies on when it
// takes the first match.
Ptr<ItemBuff> Store(const Player& player, const ItemBuff& buff) {
    List<Ptr<ItemBuff>>& buffs = player.Data().buff_info->item_buff;
    buffs.RemoveAll([&](const Ptr<ItemBuff>& held) { return held->buff_id == buff.buff_id; });
    return buffs.Add(Share(buff));
}

/// Starts the buff that the item gives, lifting those it cannot run beside, and gives it as it is now held.
Ptr<ItemBuff> StartBuff(const Player& player, int itemId, int buffId) {
    const Row& item = Table::Named("items_c").At(itemId);
    const Row& buff = Table::Named("buffset_c").At(buffId);
    // The buff id can come straight from the client's request, so it has to fit the function of
    // the item being used.
    Require(buff["buff_itemfunc"].Int() == item["item_func"].Int());
    for (const int conflict : buff["buff_conflictbuff"].Ints()) {
        // With no end time given, this stores an ended record and tells the client; the next tick
        // removes it.
        if (RunningBuff(player, conflict)) SetBuff(player, {.buff_id = conflict});
    }
    // Time left on the same buff is not carried over: a 3600-second item used with 600 seconds
    // left ends 3600 seconds from now, not 4200.
    const uint32_t end = IsCounted(buffId) ? item["item_param1"].Int() : player.Now() + item["item_duration"].Int();
    return Store(player, {.item_id = itemId, .buff_id = buffId, .end_time = end});
}

// The reply itself carries the new buff, so notices go out just for conflicting buffs that were
// lifted. GiveBuff has no reply and must push its buff.
void UseBuffItem(const CmdReqAddBuff& req, CmdRspAddBuff& rsp, Player& player) {
    rsp.item_info = player.TakeItem(req.item_id);
    rsp.item_buff = StartBuff(player, req.item_id, req.buff_id);
    player.FillTotals(rsp);
}

/// A buff item given as an award is not put in the bag: its buff starts at once, as if it had been used.
void GiveBuff(Player& player, const AwardInfo& award) {
    const int buff = Table::Named("items_c").At(award.id)["item_buffid"].Int();
    Require(buff > 0, Result::NotFound);
    player.Push(CmdRspNoticeBuffChange{.item_buff = {StartBuff(player, award.id, buff)}});
    player.Push(CmdNoticeSourceChange{.source_change_info = player.Resources()});
}

/// Output and storage may have depended on a buff that has run out.
void DropSpentBuffs(Player& player) {
    const auto isSpent = [&](const Ptr<ItemBuff>& buff) { return !IsRunning(player, *buff); };
    if (player.Data().buff_info->item_buff.RemoveAll(isSpent) > 0) {
        player.Push(CmdNoticeSourceChange{.source_change_info = player.Resources()});
    }
}

/// buff BUFF SECONDS [ITEM]
void SeedBuff(Player& player, const SeedArgs& args) {
    // For a counted buff SECONDS is stored unchanged as the amount. For others, 60 at time 1000
    // gives an end of 1060.
    const uint32_t start = IsCounted(args[0].Int()) ? 0 : player.Now();
    SetBuff(player, {.item_id = args[2].Int(), .buff_id = args[0].Int(), .end_time = start + args[1].Int()});
}

/// protect-ticket COUNT
void SeedProtectTicket(Player& player, const SeedArgs& args) {
    *player.Data().protect_info = {.tickit = 1, .tickit_begin_time = player.Now(), .rob_times = args[0].Int()};
    player.Push(CmdRspNoticeProtectInfo{.protect_info = player.Data().protect_info});
}

} // namespace

// The building instance goes to the station collector alone; the other limits of the About are
// applied inside the Tally.
int64_t Bonus(const Player& player, const Effects& effects, const std::optional<About>& about) {
    Tally tally(effects, about);
    AddStationEffects(tally, player, about ? about->buildingInst : 0);
    AddTimedEffects(tally, player);
    AddCardEffects(tally, player);
    AddModuleEffects(tally, player);
    return tally.Sum();
}

// 1000 raised by 2500 is 1000 * 12500 / 10000 = 1250. A negative bonus goes to Lowered with its
// sign turned, so -2500 gives 800, not 750.
int64_t Raised(int64_t value, int64_t bonus) {
    if (bonus < 0) return Lowered(value, -bonus);
    return ToLong(static_cast<float>(value) * (static_cast<float>(bonus) + kWhole) / kWhole);
}

// Divides rather than subtracts: 1000 lowered by 2500 is 1000 * 10000 / 12500 = 800, and a bonus
// of 10000 halves the value. The divisor is at least 10000 here, so it can't be zero.
int64_t Lowered(int64_t value, int64_t bonus) {
    if (bonus < 0) return Raised(value, -bonus);
    return ToLong(static_cast<float>(value) * kWhole / (static_cast<float>(bonus) + kWhole));
}

// Lowers the four basic resources; power and cash keep their full price.
Cost Lowered(Cost cost, int64_t bonus) {
    for (int64_t* amount : {&cost.energy, &cost.mineral, &cost.crystal, &cost.alloy}) *amount = Lowered(*amount, bonus);
    return cost;
}

// Checks the end itself, so a buff that ran out since the last tick is already reported as gone.
Ptr<ItemBuff> RunningBuff(const Player& player, int buffId) {
    const Ptr<ItemBuff> buff = player.Data().buff_info->item_buff.FindBy(&ItemBuff::buff_id, buffId);
    return buff && IsRunning(player, *buff) ? buff : nullptr;
}

// Store runs while the first notice is built, so the resource figures in the second already reckon
// with the new record.
void SetBuff(const Player& player, const ItemBuff& buff) {
    player.Push(CmdRspNoticeBuffChange{.item_buff = {Store(player, buff)}});
    player.Push(CmdNoticeSourceChange{.source_change_info = player.Resources()});
}

void AddBonuses(Rulebook& rules) {
    rules.On(UseBuffItem);
    rules.OnAward(AwardType::AWARD_BUFFER, GiveBuff);
    rules.OnTick(DropSpentBuffs);
    rules.Seed("buff", SeedBuff);
    rules.Seed("protect-ticket", SeedProtectTicket);
}

} // namespace zen::sandbox
